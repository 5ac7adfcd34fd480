/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* Pings a window as a window manager does (_NET_WM_PING, a WM_PROTOCOLS client message)
 * and waits for the answer the client sends to the root window. Prints "pong MS" and
 * exits 0 when it came within the limit, prints "no pong" and exits 1 otherwise.
 *
 *   social_wmping WINDOW [LIMIT_MS]
 */
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static long NowMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: social_wmping WINDOW [LIMIT_MS]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fputs("social_wmping: no display\n", stderr);
    return 2;
  }
  const Window window = (Window)strtoul(argv[1], NULL, 0);
  const long limit = argc > 2 ? atol(argv[2]) : 5000;
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  /* The answer goes to the root window with the substructure masks. */
  XSelectInput(display, root, SubstructureNotifyMask);
  const long stamp = (long)(getpid() & 0xFFFF) << 12 | (NowMs() & 0xFFF);
  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)ping;
  event.xclient.data.l[1] = stamp;
  event.xclient.data.l[2] = (long)window;
  const long start = NowMs();
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent answer;
      XNextEvent(display, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
          (Atom)answer.xclient.data.l[0] == ping && answer.xclient.data.l[1] == stamp) {
        printf("pong %ld\n", NowMs() - start);
        XCloseDisplay(display);
        return 0;
      }
    }
    const long left = start + limit - NowMs();
    if (left <= 0) break;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, (int)left);
  }
  puts("no pong");
  XCloseDisplay(display);
  return 1;
}
