/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* bench_frame_watch X Y RRGGBB [TIMEOUT_S]: the end point of the start-up figure.
 * Watches the X screen's damage and, after each damage event, reads the one screen pixel at
 * (X, Y). Prints "ready" once it watches, then "frame <CLOCK_MONOTONIC ns>" at the first
 * damage after which the pixel shows RRGGBB (it waits first until the pixel does not show
 * it, so a window of an earlier run cannot count): the moment the frame is really on the screen,
 * whatever the program under test thinks it drew. Exits 1 on time-out. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include "bench/MonotonicClock.h"

static unsigned long PixelAt(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == NULL) return 0xFFFFFFFFul;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
  XDestroyImage(image);
  return pixel;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fputs("usage: bench_frame_watch X Y RRGGBB [TIMEOUT_S]\n", stderr);
    return 2;
  }
  const int x = atoi(argv[1]), y = atoi(argv[2]);
  const unsigned long want = strtoul(argv[3], NULL, 16);
  const long long deadline = MonotonicNs() + (argc > 4 ? atoll(argv[4]) : 30) * 1000000000LL;
  Display* display = XOpenDisplay(NULL);
  int eventBase = 0, errorBase = 0;
  if (display == NULL || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
    fputs("bench_frame_watch: no display with the DAMAGE extension\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
  XSync(display, False);
  struct pollfd watch = {ConnectionNumber(display), POLLIN, 0};
  /* A window of an earlier run may still show the picture there: ready once it is gone. */
  int ready = 0;
  for (;;) {
    if (!ready && PixelAt(display, root, x, y) != want) {
      ready = 1;
      printf("ready\n");
      fflush(stdout);
    }
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != eventBase + XDamageNotify) continue;
      XDamageSubtract(display, damage, None, None);
      if (ready && PixelAt(display, root, x, y) == want) {
        printf("frame %lld\n", MonotonicNs());
        fflush(stdout);
        return 0;
      }
    }
    const long long left = (deadline - MonotonicNs()) / 1000000;
    if (left <= 0 || poll(&watch, 1, (int)left) == 0) {
      fputs("bench_frame_watch: no frame in time\n", stderr);
      return 1;
    }
  }
}
