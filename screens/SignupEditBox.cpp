// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/SignupEditBox.h"

#include "screens/ScreenFocus.h"
#include "screens/ScreenGlobals.h"
#include "screens/ScreenReport.h"
#include "screens/paint/ScreenLayout.h"
#include "winlayer/ApplicationLoop.h"
#include "winlayer/EditControl.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/HeldKeys.h"

namespace screen {
namespace {

constexpr winlayer::ControlFrame kFrame = {kEditBox.x, kEditBox.y, kEditBox.width, kEditBox.height};

struct Plan {
  bool pending = false;
  bool asked = false;     // the idle call is queued, or the harness's go-ahead awaited
  bool heldBack = false;  // a test harness holds the control back until it says go
  bool signalSet = false;
};

Plan& State() {
  static Plan plan;
  return plan;
}

void MakeWhenIdle(int) { MakeSignupEditBoxNow(); }

// Signal and first frame may come in either order: if the frame came first, asked is set and the
// call is queued here; otherwise SignupStandInPainted queues it.
void GoAhead(int) {
  Plan& p = State();
  p.heldBack = false;
  if (p.pending && p.asked) winlayer::CallWhenIdle(MakeWhenIdle, 0);
}

}  // namespace

void PlanSignupEditBox(WindowRef window) {
  Plan& p = State();
  if (!winlayer::PrepareEditControls(window)) return;
  p = Plan{};
  p.pending = true;
  p.heldBack = EditBoxHeldBack();
  if (p.heldBack) winlayer::CallOnUserSignal(GoAhead, 0);
  UpdateFocusList();
  winlayer::PlaceRing(window, kFocusSignup);
}

bool SignupBoxPending() { return State().pending; }

bool SignupBoxShown() { return g_EditWnd != nullptr || State().pending; }

bool SignupStandInDrawn() { return State().pending && !DrawingForDump(); }

bool SignupStandInFocused() { return winlayer::HasKeyboardFocus(g_hWnd, kFocusSignup); }

void SignupStandInPainted() {
  Plan& p = State();
  // Later frames stop at asked, so repaints queue no second idle call.
  if (!SignupStandInDrawn() || p.asked) return;
  p.asked = true;
  if (!p.heldBack) winlayer::CallWhenIdle(MakeWhenIdle, 0);
}

void MakeSignupEditBoxNow() {
  Plan& p = State();
  // A press may have made the box, or the screen ended, before the queued idle call runs; it then
  // does nothing.
  if (!p.pending || g_hWnd == nullptr) return;
  p.pending = false;
  g_EditWnd = winlayer::CreateEditControl(g_hWnd, kFrame);
  UpdateFocusList();
  winlayer::FollowRingIntoField(g_hWnd);
  // Counted before the replay hands the keys on, for the report below.
  const int held = winlayer::HeldKeyCount(g_hWnd);
  winlayer::ReplayHeldKeys(g_hWnd, g_EditWnd);
  ReportEditBoxMade(held);
}

void DropSignupEditBox() { State().pending = false; }

}  // namespace screen
