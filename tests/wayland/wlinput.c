/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* wlinput: one virtual pointer and one virtual keyboard, held for the whole test, driven
 * by commands on standard input. The compositor's seat has no input device until a client
 * attaches one, and a device made and dropped per command is gone before the toolkit acts
 * on what it sent, so this program keeps both until its input ends.
 *
 * Commands, one a line; each answers one line on standard output once the compositor has
 * handled everything sent so far ("ok", or "error: ..."):
 *   move X Y             pointer to (X, Y) in pixels of the output layout
 *   button N down|up     N: 1 primary, 2 middle, 3 secondary
 *   click N [COUNT [MS]] COUNT presses and releases of button N (default 1), the
 *                        presses MS apart by their event times (default 0)
 *   key CODE down|up     an evdev key code (KEY_A is 30), modifiers follow from the keymap
 *   sync                 nothing but the answer
 * It prints "ready WIDTH HEIGHT" (the first output's size) once both devices exist.
 * With --pointer-only it makes no keyboard: a seat without one gives no window the
 * keyboard focus, which is how a front gate that reads focus instead of the toplevel's
 * active state goes wrong. */
#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

struct input {
  struct wl_display* display;
  struct wl_seat* seat;
  struct wl_output* output;
  struct zwlr_virtual_pointer_manager_v1* pointerManager;
  struct zwp_virtual_keyboard_manager_v1* keyboardManager;
  struct zwlr_virtual_pointer_v1* pointer;
  struct zwp_virtual_keyboard_v1* keyboard;
  struct xkb_context* xkb;
  struct xkb_keymap* keymap;
  struct xkb_state* state;
  int32_t width, height;
};

/* Event times: the monotonic clock plus what clicks spaced apart have added, so that a
 * slow double click needs no waiting and times never go back. */
static uint32_t g_timeAhead = 0;

static uint32_t Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000) + g_timeAhead;
}

static void OutputGeometry(void* d, struct wl_output* o, int32_t x, int32_t y, int32_t pw,
                           int32_t ph, int32_t sub, const char* make, const char* model,
                           int32_t transform) {
  (void)d, (void)o, (void)x, (void)y, (void)pw, (void)ph, (void)sub, (void)make, (void)model,
      (void)transform;
}

static void OutputMode(void* data, struct wl_output* o, uint32_t flags, int32_t w, int32_t h,
                       int32_t refresh) {
  struct input* in = data;
  (void)o, (void)refresh;
  if (flags & WL_OUTPUT_MODE_CURRENT) in->width = w, in->height = h;
}

static void OutputDone(void* d, struct wl_output* o) { (void)d, (void)o; }
static void OutputScale(void* d, struct wl_output* o, int32_t f) { (void)d, (void)o, (void)f; }

static const struct wl_output_listener kOutputListener = {
    .geometry = OutputGeometry,
    .mode = OutputMode,
    .done = OutputDone,
    .scale = OutputScale,
};

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  struct input* in = data;
  (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0 && !in->seat) {
    in->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  } else if (strcmp(interface, wl_output_interface.name) == 0 && !in->output) {
    in->output = wl_registry_bind(registry, name, &wl_output_interface, 2);
    wl_output_add_listener(in->output, &kOutputListener, in);
  } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    in->pointerManager =
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    in->keyboardManager =
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
  }
}

static void GlobalRemove(void* d, struct wl_registry* r, uint32_t n) { (void)d, (void)r, (void)n; }

static const struct wl_registry_listener kRegistryListener = {Global, GlobalRemove};

/* The keyboard needs a keymap before its first key: the US layout, handed over in a
 * sealed memory file as the protocol asks. */
static int SendKeymap(struct input* in) {
  struct xkb_rule_names names = {.layout = "us"};
  in->xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  in->keymap = in->xkb ? xkb_keymap_new_from_names(in->xkb, &names, 0) : NULL;
  if (!in->keymap) return -1;
  in->state = xkb_state_new(in->keymap);
  char* text = xkb_keymap_get_as_string(in->keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
  if (!text || !in->state) return -1;
  const size_t size = strlen(text) + 1;
  int fd = memfd_create("keymap", MFD_CLOEXEC);
  int ok = fd >= 0 && write(fd, text, size) == (ssize_t)size;
  free(text);
  if (!ok) return -1;
  zwp_virtual_keyboard_v1_keymap(in->keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                 (uint32_t)size);
  close(fd);
  return 0;
}

static int Connect(struct input* in, int withKeyboard) {
  in->display = wl_display_connect(NULL);
  if (!in->display) return fprintf(stderr, "wlinput: no Wayland display\n"), -1;
  struct wl_registry* registry = wl_display_get_registry(in->display);
  wl_registry_add_listener(registry, &kRegistryListener, in);
  wl_display_roundtrip(in->display);
  wl_display_roundtrip(in->display); /* the output's mode */
  if (!in->seat || !in->pointerManager || !in->keyboardManager || in->width <= 0) {
    return fprintf(stderr,
                   "wlinput: the compositor lacks a seat, an output or a virtual-input protocol\n"),
           -1;
  }
  in->pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in->pointerManager, in->seat);
  if (withKeyboard) {
    in->keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(in->keyboardManager, in->seat);
    if (SendKeymap(in) != 0) return fprintf(stderr, "wlinput: no keymap\n"), -1;
  }
  return wl_display_roundtrip(in->display) < 0 ? -1 : 0;
}

static void Move(struct input* in, uint32_t x, uint32_t y) {
  zwlr_virtual_pointer_v1_motion_absolute(in->pointer, Now(), x, y, (uint32_t)in->width,
                                          (uint32_t)in->height);
  zwlr_virtual_pointer_v1_frame(in->pointer);
}

static int ButtonCode(int n) {
  return n == 1 ? BTN_LEFT : n == 2 ? BTN_MIDDLE : n == 3 ? BTN_RIGHT : -1;
}

static void Button(struct input* in, int code, int down) {
  zwlr_virtual_pointer_v1_button(
      in->pointer, Now(), (uint32_t)code,
      down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(in->pointer);
}

/* The key, then the modifier state it leaves, as a real keyboard's compositor would tell. */
static void Key(struct input* in, uint32_t code, int down) {
  zwp_virtual_keyboard_v1_key(
      in->keyboard, Now(), code,
      down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  xkb_state_update_key(in->state, code + 8, down ? XKB_KEY_DOWN : XKB_KEY_UP);
  zwp_virtual_keyboard_v1_modifiers(
      in->keyboard, xkb_state_serialize_mods(in->state, XKB_STATE_MODS_DEPRESSED),
      xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LATCHED),
      xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LOCKED),
      xkb_state_serialize_layout(in->state, XKB_STATE_LAYOUT_EFFECTIVE));
}

static int IsDown(const char* word, int* down) {
  if (strcmp(word, "down") == 0) return *down = 1, 1;
  if (strcmp(word, "up") == 0) return *down = 0, 1;
  return 0;
}

/* Runs one command line; returns the error text, or NULL. */
static const char* Run(struct input* in, const char* line) {
  char verb[16] = "", word[16] = "";
  long a = 0, b = 0;
  int down = 0, fields = sscanf(line, "%15s %ld %15s", verb, &a, word);
  if (fields <= 0) return "empty command";
  if (strcmp(verb, "sync") == 0) return NULL;
  if (strcmp(verb, "move") == 0) {
    if (sscanf(line, "%*s %ld %ld", &a, &b) != 2 || a < 0 || b < 0 || a >= in->width ||
        b >= in->height) {
      return "move wants X Y inside the output";
    }
    Move(in, (uint32_t)a, (uint32_t)b);
    return NULL;
  }
  if (strcmp(verb, "button") == 0) {
    if (fields != 3 || ButtonCode((int)a) < 0 || !IsDown(word, &down))
      return "button wants N down|up";
    Button(in, ButtonCode((int)a), down);
    return NULL;
  }
  if (strcmp(verb, "click") == 0) {
    long count = 1, spacing = 0;
    if (fields < 2 || ButtonCode((int)a) < 0) return "click wants N [COUNT [MS]]";
    const int given = sscanf(line, "%*s %*d %ld %ld", &count, &spacing);
    if (given >= 1 && (count < 1 || count > 3)) return "click count 1 to 3";
    if (given == 2 && (spacing < 0 || spacing > 5000)) return "click spacing 0 to 5000 ms";
    for (long i = 0; i < count; i++) {
      if (i > 0) g_timeAhead += (uint32_t)spacing;
      Button(in, ButtonCode((int)a), 1);
      Button(in, ButtonCode((int)a), 0);
    }
    return NULL;
  }
  if (strcmp(verb, "key") == 0) {
    if (!in->keyboard) return "no keyboard (--pointer-only)";
    if (fields != 3 || a < 1 || a > 247 || !IsDown(word, &down)) return "key wants CODE down|up";
    Key(in, (uint32_t)a, down);
    return NULL;
  }
  return "unknown command";
}

int main(int argc, char** argv) {
  struct input in = {0};
  const int pointerOnly = argc == 2 && strcmp(argv[1], "--pointer-only") == 0;
  if (argc > 2 || (argc == 2 && !pointerOnly)) {
    return fprintf(stderr, "usage: wlinput [--pointer-only]\n"), 2;
  }
  if (Connect(&in, !pointerOnly) != 0) return 1;
  setvbuf(stdout, NULL, _IOLBF, 0);
  printf("ready %d %d\n", in.width, in.height);
  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    const char* error = Run(&in, line);
    if (wl_display_roundtrip(in.display) < 0)
      return fprintf(stderr, "wlinput: the compositor went away\n"), 1;
    if (error)
      printf("error: %s\n", error);
    else
      printf("ok\n");
  }
  zwlr_virtual_pointer_v1_destroy(in.pointer);
  if (in.keyboard) zwp_virtual_keyboard_v1_destroy(in.keyboard);
  wl_display_roundtrip(in.display);
  wl_display_disconnect(in.display);
  return 0;
}
