// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The classic calls of the message layer: attaching a window procedure to the main
// window, the translation of its events, repaint requests, the pointer-tracking region,
// synchronous sending and sleeping.
//
// Use (the start screen):
//   g_hWnd = winlayer::LoadWindow("VUR");
//   InstallMacHandler(g_hWnd, reinterpret_cast<void*>(VurWndProc));
//   winlayer::PresentFixedWindow(g_hWnd); TrackMouse();
//   ... InvalidateRect(g_hWnd, nullptr, false);  // WM_PAINT follows from the main loop
#pragma once

#include "winlayer/WinTypes.h"

namespace winlayer {
struct MacEvent;  // winlayer/internal/MacEvent.h, which only the window layer needs
}  // namespace winlayer

// Attaches proc (a WndProc) to window: its window, pointer and key events and its
// content view's draws become messages. Makes window the main window. Returns 0, or -50
// when window or proc is missing. A second call replaces the first.
int InstallMacHandler(WindowRef window, void* proc);

// Translates one event into calls of the procedure userData (a WndProc); returns the
// status for the event: the procedure's result, or kNotHandled.
int GameWndProc(const winlayer::MacEvent& event, void* userData);

// Asks for the content view (or the rectangle of it) to be drawn; never draws inside the
// call. The erase flag has no effect.
void InvalidateRect(WindowRef window, const tagRECT* rect, bool erase);

// Enter and leave notifications on the main window's content view; they are passed on.
void TrackMouse();

// The pointer's moves over control (an edit box lying on the content view, which hears
// nothing under it) reach window's procedure as WM_MOUSEMOVE, so a button the pointer
// left for the box is no longer lit; presses stay the control's.
void TrackControlPointer(WindowRef window, ControlRef control);

// Delivers a message synchronously: WM_COMMAND as a command event to the window's
// command handler, any other number as a custom message to the window's procedure when
// the window lists it. Returns the receiver's result; kNotHandled when nobody took it.
int SendMessage(WindowRef window, int message, int wParam, int lParam);

// Blocks the calling thread until milliseconds from now (monotonic clock).
void Sleep(unsigned long milliseconds);
