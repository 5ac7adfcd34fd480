/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* Pivlet.h: the two entry points of libPivlet.so, the cursor plug-in a game loads into its
   own process to give its main window cursors taken from Windows cursor (.cur) files.

   A game either links with -lPivlet, or dlopen()s the library and looks both names up with
   dlsym(); the function pointer types below are for the second way:

       void* pivlet = dlopen("libPivlet.so.1", RTLD_NOW | RTLD_LOCAL);
       PivletInitializeCursorFn init =
           (PivletInitializeCursorFn)dlsym(pivlet, "InitializeCursor");
       PivletSetCurrentCursorFn choose =
           (PivletSetCurrentCursorFn)dlsym(pivlet, "SetCurrentCursor");
       init(0, "/path/to/arrow.cur");
       choose(0);

   Cursors live in 16 numbered slots, ids 0 to 15. The plug-in keeps one set of slots per
   process; a dlclose() leaves the library loaded, since the game's window keeps the
   plug-in's handlers. It links no toolkit: at each call, until it has found one, it looks
   in the game's process for SDL 2 with its video running, then GTK 3, then an X11 window of
   the process, and works with what it finds (docs/pivlet.md). Cursors loaded before then
   are kept and show once it has found one. In a GTK game, call InitializeCursor after the
   main window exists and shows its content.

   Threads: in a GTK 3 game, calls belong on the thread that runs the GTK main loop; one
   made on another thread is queued, carried out on the main loop in the order made, and
   returns at once. In an SDL 2 game, the thread of the first call counts as the event-loop
   thread; a call from another thread is queued and carried out at the next call from that
   thread. With X11 calls act at once on any thread. Neither function returns a result or
   lets an exception through; what goes wrong is written to stderr. */
#ifndef PIVLET_H
#define PIVLET_H

#include <stdint.h>

#if defined(__GNUC__)
#define PIVLET_API __attribute__((visibility("default")))
#else
#define PIVLET_API
#endif

#ifdef __cplusplus
#define PIVLET_NOEXCEPT noexcept
extern "C" {
#else
#define PIVLET_NOEXCEPT
#endif

/* Loads the cursor file at path (a NUL-terminated UTF-8 path, absolute or relative to the
   game's working folder) into slot id, replacing what the slot held; the hot spot is read
   from the file's first directory entry. The file must be a regular file in the Windows
   icon or cursor format, at most 4 MiB, with a picture of at most 256 x 256 pixels.

   Each call writes the line "InitializeCursor called" to the system log (syslog, user
   facility) and to stderr. In a GTK game the first call that finds the main window fixes
   the tracking rectangle at the content's size at that moment: outside it the cursor is
   taken away, inside it the chosen one shows again. With SDL and X11 the cursor shows over
   the game's windows, and the pointer leaving them shows other windows' cursors.

   Failures: an id outside 0 to 15 loads nothing. A missing, unreadable, too short, too
   large or undecodable file leaves the slot as it was and writes one line to stderr
   naming the file, the slot and what is wrong. */
PIVLET_API void InitializeCursor(int32_t id, const char* path) PIVLET_NOEXCEPT;

/* Shows the cursor of slot id over the game's content, or none for id -1. The id is
   remembered even when its slot is still empty: once the slot is loaded, the next entry of
   the pointer into the content (or the next call) shows it. The id starts at 0, so before
   any call slot 0's cursor shows once the pointer enters. Any other id outside 0 to 15 is
   ignored and changes nothing. */
PIVLET_API void SetCurrentCursor(int32_t id) PIVLET_NOEXCEPT;

typedef void (*PivletInitializeCursorFn)(int32_t id, const char* path);
typedef void (*PivletSetCurrentCursorFn)(int32_t id);

#ifdef __cplusplus
}
#endif

#endif /* PIVLET_H */
