/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* Prints the cursor the X server shows right now as XFixes reports it:
     cursor NAME WIDTH HEIGHT SERIAL
   NAME is the name the cursor was loaded under ("-" for an unnamed cursor). */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  int eventBase = 0;
  int errorBase = 0;
  if (display == NULL || !XFixesQueryExtension(display, &eventBase, &errorBase)) {
    fputs("social_cursor: no display with XFixes\n", stderr);
    return 1;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == NULL) {
    fputs("social_cursor: no cursor image\n", stderr);
    return 1;
  }
  const char* name = image->name != NULL && image->name[0] != '\0' ? image->name : "-";
  printf("cursor %s %d %d %lu\n", name, image->width, image->height,
         (unsigned long)image->cursor_serial);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
