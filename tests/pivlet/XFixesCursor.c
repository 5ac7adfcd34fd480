/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* Prints the cursor the X server is showing right now, as XFixes reports it:
     cursor WIDTH HEIGHT XHOT YHOT [PIXEL...]
   one PIXEL (AARRGGBB, premultiplied) for each X,Y argument, "-" where it lies outside. */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fputs("cannot open the display\n", stderr);
    return 1;
  }
  int eventBase = 0;
  int errorBase = 0;
  if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
    fputs("no XFixes on this display\n", stderr);
    return 1;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == NULL) {
    fputs("no cursor image\n", stderr);
    return 1;
  }
  printf("cursor %d %d %d %d", image->width, image->height, image->xhot, image->yhot);
  for (int i = 1; i < argc; ++i) {
    int x = -1;
    int y = -1;
    if (sscanf(argv[i], "%d,%d", &x, &y) == 2 && x >= 0 && y >= 0 && x < image->width &&
        y < image->height) {
      printf(" %08lx", image->pixels[y * image->width + x] & 0xFFFFFFFFUL);
    } else {
      printf(" -");
    }
  }
  printf("\n");
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
