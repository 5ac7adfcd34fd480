// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// bench_press X Y: the Play figure's press. Moves the pointer to (X, Y) of the root window,
// waits until the screen under it changes (the program under test has seen the move and
// repainted its highlight), then takes CLOCK_MONOTONIC and sends a button-1 press through
// XTest at once, and the release after it. Prints "press <ns>" on stdout. Exits 1 when the
// screen does not change within 10 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/MonotonicClock.h"

namespace {

constexpr int kProbeWidth = 24;
constexpr int kProbeHeight = 8;

std::vector<unsigned long> Probe(Display* display, int x, int y) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, kProbeWidth, kProbeHeight,
                            AllPlanes, ZPixmap);
  if (image == nullptr) {
    return pixels;
  }
  for (int row = 0; row < kProbeHeight; ++row) {
    for (int column = 0; column < kProbeWidth; ++column) {
      pixels.push_back(XGetPixel(image, column, row));
    }
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bench_press X Y\n", stderr);
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("bench_press: cannot open the display\n", stderr);
    return 2;
  }
  const std::vector<unsigned long> before = Probe(display, x, y);
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  const long long deadline = MonotonicNs() + 10000000000LL;
  while (Probe(display, x, y) == before) {
    if (MonotonicNs() > deadline) {
      std::fputs("bench_press: the screen did not change under the pointer\n", stderr);
      return 1;
    }
  }
  const long long stamp = MonotonicNs();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  std::printf("press %lld\n", stamp);
  XCloseDisplay(display);
  return 0;
}
