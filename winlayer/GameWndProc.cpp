// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The translation of one platform event into window messages, in the order of its
// steps: the front gate, paint, custom messages, keys, pointer, window changes.
#include "winlayer/KeyCodes.h"
#include "winlayer/Messages.h"
#include "winlayer/ModifierWalk.h"
#include "winlayer/internal/MacEvent.h"

namespace {

using winlayer::EventClass;
using winlayer::MacEvent;

// Paint requests and custom messages always get through; the rest only while the
// launcher is in front.
bool PassesFrontGate(const MacEvent& event) {
  return event.eventClass == EventClass::Control || event.eventClass == EventClass::Custom ||
         winlayer::ApplicationIsActive();
}

int TranslateControl(const MacEvent& event, WndProc proc) {
  if (event.kind != winlayer::kEventControlDraw) return kNotHandled;
  // The drawing context and the view travel as integers in the two parameters. The paint sent for
  // kEventWindowDrawContent has 0 in both, so a procedure must not take them as given.
  return proc(winlayer::WindowOf(event.view), WM_PAINT,
              reinterpret_cast<unsigned long>(event.context), reinterpret_cast<long>(event.view));
}

int TranslateKeyboard(const MacEvent& event, WndProc proc) {
  // Hardware codes outside 0..127, kNoMacKey among them, arrive here as 0, and the message is
  // still sent with that code.
  const unsigned long code = static_cast<unsigned long>(winlayer::TranslateKeyCode(event.keyCode));
  switch (event.kind) {
    case winlayer::kEventRawKeyDown:
      // The key-down goes out before its character, and the results of both calls are dropped. Key
      // messages name no window, so the procedure can't tell from them which one had the keyboard.
      proc(nullptr, WM_KEYDOWN, code, 0);
      proc(nullptr, WM_CHAR, event.charCode, 0);
      return kNotHandled;  // a focused edit field still gets the key
    case winlayer::kEventRawKeyUp: return proc(nullptr, WM_KEYUP, code, 0);
    case winlayer::kEventRawKeyModifiersChanged:
      winlayer::WalkModifiers(event.modifiers, proc);
      return kNotHandled;
    default: return kNotHandled;
  }
}

int TranslateMouse(const MacEvent& event, WndProc proc) {
  if (!event.pointer) return kNotHandled;  // on the title bar
  const winlayer::PointerInput& p = *event.pointer;
  switch (event.kind) {
    case winlayer::kEventMouseDown:
      // A press takes its flags from PressFlags, while releases and moves pass p.flags as they
      // are.
      return proc(event.window, winlayer::PressMessage(p), winlayer::PressFlags(p), p.point);
    case winlayer::kEventMouseUp:
      return proc(event.window, winlayer::ReleaseMessage(p), p.flags, p.point);
    case winlayer::kEventMouseMoved:
    case winlayer::kEventMouseDragged: return proc(event.window, WM_MOUSEMOVE, p.flags, p.point);
    default: return kNotHandled;
  }
}

// Packs the width into the upper 16 bits and the height into the lower 16. 800 by 600 becomes 800
// * 65536 + 600 = 52429400. The shift is done unsigned, and the mask stops a height beyond 16 bits
// from spilling into the width.
long PackSize(const winlayer::Bounds& b) {
  return static_cast<long>((static_cast<uint32_t>(b.right - b.left) << 16) |
                           (static_cast<uint32_t>(b.bottom - b.top) & 0xFFFF));
}

int TranslateBoundsChanged(const MacEvent& event, WndProc proc) {
  if (!event.bounds) return kNotHandled;
  const winlayer::Bounds& b = *event.bounds;
  if (event.attributes & winlayer::kBoundsOriginChanged) {
    // Left goes into the upper half and top into the lower, the reverse of the order Windows uses.
    // A window at left -10, top 20 gives 0xFFF60014, so a reader must sign-extend each 16-bit half
    // to get -10 back.
    return proc(event.window, WM_MOVE, 0,
                static_cast<long>((static_cast<uint32_t>(b.left) << 16) |
                                  (static_cast<uint32_t>(b.top) & 0xFFFF)));
  }
  if (event.attributes & winlayer::kBoundsSizeChanged) {
    return proc(event.window, WM_SIZE, 0, PackSize(b));
  }
  return kNotHandled;
}

int TranslateWindow(const MacEvent& event, WndProc proc) {
  VurWindow* w = event.window;
  switch (event.kind) {
    case winlayer::kEventWindowDrawContent: return proc(w, WM_PAINT, 0, 0);
    case winlayer::kEventWindowActivated: return proc(w, WM_ACTIVATE, 1, 0);
    case winlayer::kEventWindowDeactivated: return proc(w, WM_ACTIVATE, 0, 0);
    case winlayer::kEventWindowShowing: return proc(w, WM_SHOWWINDOW, 1, 0);
    case winlayer::kEventWindowHiding: return proc(w, WM_SHOWWINDOW, 0, 0);
    case winlayer::kEventWindowBoundsChanged: return TranslateBoundsChanged(event, proc);
    case winlayer::kEventWindowClose: return proc(w, WM_CLOSE, 0, 0);
    case winlayer::kEventWindowClosed: return proc(w, WM_DESTROY, 0, 0);
    case winlayer::kEventWindowZoom:
      // SIZE_MAXIMIZED in the first parameter tells a zoom from an ordinary resize, which sends 0
      // there. Without bounds the size is sent as 0, so the procedure has to cope with an empty
      // one.
      return proc(w, WM_SIZE, SIZE_MAXIMIZED, event.bounds ? PackSize(*event.bounds) : 0);
    default: return kNotHandled;
  }
}

}  // namespace

// userData must be the window procedure itself, cast to a pointer. With a null one every event is
// reported as not handled. Otherwise the procedure's own result is returned, except for key-downs
// and modifier changes, which stay unhandled.
int GameWndProc(const MacEvent& event, void* userData) {
  auto proc = reinterpret_cast<WndProc>(userData);
  if (!proc || !PassesFrontGate(event)) return kNotHandled;
  switch (event.eventClass) {
    case EventClass::Control: return TranslateControl(event, proc);
    // For a custom event the kind is already the message number, so it is passed on untranslated
    // and without a window.
    case EventClass::Custom: return proc(nullptr, event.kind, event.wParam, event.lParam);
    case EventClass::Keyboard: return TranslateKeyboard(event, proc);
    case EventClass::Mouse: return TranslateMouse(event, proc);
    case EventClass::Window: return TranslateWindow(event, proc);
    default: return kNotHandled;
  }
}
