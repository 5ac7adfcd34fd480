// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Reports of the start screen for test harnesses; see ScreenReport.h.
#include "screens/ScreenReport.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/TextCodec.h"
#include "product/Vur.h"
#include "screens/ScreenGlobals.h"
#include "screens/SignupEditBox.h"
#include "screens/StartScreen.h"
#include "screens/paint/ScreenLayout.h"
#include "winlayer/ApplicationLoop.h"
#include "winlayer/EditControl.h"
#include "winlayer/WindowShow.h"

namespace screen {

namespace {

// Prints the start screen's events as lines on stdout and can save its frames as PNG files, for a
// harness that drives the program. StartReports sets both choices from the environment in one
// shared state; until it runs, the event reports stay silent. A paint is numbered, reported with
// the geometry, and then queued for DumpFrame, which draws the view once more. The dumping counter
// marks that extra draw, as counting it as a paint would queue another dump without end.
struct ReportState {
  bool lines = false;
  std::string dumpDir;
  int frames = 0;
  int dumping = 0;  // the dump draws the view again; that frame is not reported
  std::string lastOrigin;
  std::string lastEditBox;
  std::string lastFocus = "vur: focus none";
};

ReportState& State() {
  static ReportState state;
  return state;
}

void Say(const std::string& line) {
  // Flushed line by line because stdout is normally block buffered when it goes to a pipe, and a
  // waiting reader would otherwise see nothing until the buffer filled.
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// Four highlight digits in the order of the list, a space, then the subscribed and sign-up box
// marks. "0100 -e" means that only g_ButtonHiBrowser is set, there is no subscription, and the box
// is shown.
std::string Flags() {
  std::string f;
  for (bool b : {g_ButtonHi, g_ButtonHiBrowser, g_ButtonHiTaF, g_ButtonHiJoined}) {
    f += b ? '1' : '0';
  }
  f += ' ';
  f += (g_pVur != nullptr && g_pVur->m_bSubscribed) ? 's' : '-';
  f += SignupBoxShown() ? 'e' : '-';
  return f;
}

// Lines are compared whole with the one remembered in last, so an unchanged position is not
// repeated at each paint. lastFocus starts as "vur: focus none", so a screen that opens without
// focus prints no focus line.
void SayIfChanged(std::string& last, const std::string& now) {
  if (now == last) return;
  last = now;
  Say(now);
}

void ReportGeometry() {
  const std::optional<winlayer::ScreenPoint> origin = winlayer::ContentOrigin(g_hWnd);
  if (!origin) return;
  SayIfChanged(State().lastOrigin, "vur: content origin " + std::to_string(origin->x) + " " +
                                       std::to_string(origin->y));
  std::optional<winlayer::ControlFrame> box = winlayer::FrameInContent(g_EditWnd, g_hWnd);
  // While the box is still pending, its layout rectangle stands in for the control's frame, so a
  // harness learns where the box belongs before the control is made.
  if (SignupBoxPending())
    box = winlayer::ControlFrame{kEditBox.x, kEditBox.y, kEditBox.width, kEditBox.height};
  // lastEditBox is kept when the box is gone, so a box that comes back at the same place prints no
  // new line.
  if (!box) return;
  SayIfChanged(State().lastEditBox, "vur: edit box " + std::to_string(box->x) + " " +
                                        std::to_string(box->y) + " " + std::to_string(box->width) +
                                        " " + std::to_string(box->height));
}

// Only the content view: drawing the edit box outside its window's frame cycle makes it
// ask for another frame, and the dump would then never end.
void DumpFrame(int frame) {
  const std::string path = State().dumpDir + "/render-" + std::to_string(frame) + ".png";
  ++State().dumping;
  const bool written = winlayer::WriteContentPng(g_hWnd, kWidth, kHeight, path);
  --State().dumping;
  if (written) Say("vur: render " + std::to_string(frame) + " " + path);
}

}  // namespace

void StartReports(VurWindow*) {
  ReportState& s = State();
  const char* origin = std::getenv("VUR_REPORT_ORIGIN");
  const char* dump = std::getenv("VUR_RENDER_DUMP");
  // A variable that is set but empty counts as off, while any other value, even "0", turns the
  // lines on.
  s.lines = origin != nullptr && *origin != '\0';
  s.dumpDir = dump != nullptr ? dump : "";
}

void ReportMove(int x, int y) {
  if (!State().lines) return;
  Say("vur: move " + std::to_string(x) + " " + std::to_string(y) + " " + Flags());
}

void ReportPress() {
  if (State().lines) Say("vur: press " + Flags());
}

void ReportActive(bool active) {
  if (State().lines) Say(active ? "vur: active 1" : "vur: active 0");
}

void ReportFocus(const char* name) {
  ReportState& s = State();
  // The focus is also left unreported during a dump's redraw, and lastFocus then stays unchanged,
  // so the next ordinary report is still compared with the last line printed.
  if (s.dumping == 0 && s.lines) SayIfChanged(s.lastFocus, std::string("vur: focus ") + name);
}

void ReportKeyPress(const char* name) {
  if (State().lines) Say(std::string("vur: key press ") + name);
}

void ReportBox(const std::u16string& caption, const std::u16string& text) {
  if (!State().lines) return;
  Say("vur: box " + platform::Utf16ToUtf8(caption) + " | " + platform::Utf16ToUtf8(text));
}

void ReportChar(unsigned long code) {
  if (State().lines) Say("vur: char " + std::to_string(code));
}

void ReportEditBoxMade(int heldKeys) {
  if (State().lines) Say("vur: real edit box " + std::to_string(heldKeys));
}

bool DrawingForDump() { return State().dumping > 0; }

bool EditBoxHeldBack() {
  // Read from the environment at each call rather than kept in ReportState, so the answer does not
  // depend on StartReports having run.
  const char* hold = std::getenv("VUR_HOLD_EDIT_BOX");
  return hold != nullptr && *hold != '\0';
}

void ReportPaint() {
  ReportState& s = State();
  if (s.dumping > 0 || (!s.lines && s.dumpDir.empty())) return;
  // Numbers start at 1 and are shared by both outputs: "vur: paint 3" belongs with render-3.png. A
  // paint skipped above uses up no number.
  const int frame = ++s.frames;
  if (s.lines) {
    ReportGeometry();
    Say("vur: paint " + std::to_string(frame) + " " + Flags());
  }
  // After the frame: drawing the view again from inside its own draw would nest.
  if (!s.dumpDir.empty()) winlayer::CallWhenIdle(DumpFrame, frame);
}

}  // namespace screen
