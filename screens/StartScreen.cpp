// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's window procedure: it paints the whole screen from the two skin
// pictures, tracks which button the pointer is over, and acts on presses by those flags
// alone, never by the press's own position.
#include "screens/StartScreen.h"

#include <cstdint>

#include "draw/Bitmap.h"
#include "platform/UriOpener.h"
#include "product/Vur.h"
#include "screens/ScreenFocus.h"
#include "screens/ScreenGlobals.h"
#include "screens/ScreenReport.h"
#include "screens/SignupEditBox.h"
#include "screens/Subscription.h"
#include "screens/TellAFriend.h"
#include "screens/paint/PaintStartScreen.h"
#include "screens/paint/ScreenButtons.h"
#include "screens/paint/ScreenLayout.h"
#include "screens/paint/ScreenTexts.h"
#include "winlayer/ApplicationLoop.h"
#include "winlayer/EditControl.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/MessageBox.h"
#include "winlayer/Messages.h"
#include "winlayer/PictureOnDisplay.h"
#include "winlayer/UploadReuse.h"
#include "winlayer/WindowHandle.h"
#include "winlayer/WindowShow.h"

bool g_ButtonHi = false;
bool g_ButtonHiBrowser = false;
bool g_ButtonHiTaF = false;
bool g_ButtonHiJoined = false;

namespace {

// The hover flags by screen::ScreenButton, in the table's order.
bool* const kHoverFlags[screen::kScreenButtonCount] = {&g_ButtonHi, &g_ButtonHiBrowser,
                                                       &g_ButtonHiJoined, &g_ButtonHiTaF};

bool& HoverFlag(screen::ScreenButton id) { return *kHoverFlags[static_cast<int>(id)]; }

// The screen as it stands now, for this frame.
screen::ScreenState CurrentState() {
  screen::ScreenState state;
  state.upper = g_hGameBmpDc;
  state.band = g_hBmpDc;
  for (const screen::DrawnButton& button : screen::kScreenButtons) {
    state.hover[static_cast<int>(button.id)] = HoverFlag(button.id);
  }
  state.signupStandIn = screen::SignupStandInDrawn();
  state.signupFocused = state.signupStandIn && screen::SignupStandInFocused();
  state.subscribed = g_pVur != nullptr && g_pVur->m_bSubscribed;
  state.vur = g_pVur;
  return state;
}

int Paint(CGContextRef target) {
  if (target == nullptr) return 0;
  screen::ScreenState state = CurrentState();
  // On the display the pictures cost no upload per paint; where one cannot be kept there,
  // the band goes up through the upper picture's shared memory.
  CGContextRef upper = winlayer::PictureOnDisplay(target, state.upper);
  CGContextRef band = winlayer::PictureOnDisplay(target, state.band);
  if (upper == state.upper || band == state.band) {
    state.betweenPictures = &winlayer::ReuseUploadMemory;
  }
  state.upper = upper;
  state.band = band;
  screen::PaintStartScreen(target, state);
  if (state.signupStandIn) screen::SignupStandInPainted();
  return 0;
}

// A flag follows the pointer into and out of its zone; only a change asks for a repaint.
void Track(bool& flag, const screen::Zone& zone, int x, int y) {
  const bool inside = zone.Holds(x, y);
  if (inside == flag) return;
  flag = inside;
  InvalidateRect(g_hWnd, nullptr, false);
}

int MouseMove(long lParam) {
  const int x = static_cast<int>(static_cast<unsigned long>(lParam) & 0xFFFF);
  const int y = static_cast<int16_t>((static_cast<unsigned long>(lParam) >> 16) & 0xFFFF);
  const bool subscribedOrNoProduct = g_pVur == nullptr || g_pVur->m_bSubscribed;
  for (const screen::DrawnButton& button : screen::kScreenButtons) {
    // A button is hot only while it is shown.
    if (screen::ButtonShown(button, subscribedOrNoProduct)) {
      Track(HoverFlag(button.id), button.zone, x, y);
    }
  }
  screen::ReportMove(x, y);
  return 0;
}

void ShowNotAvailable() {
  const std::u16string text = NotAvailableText();
  screen::ReportBox(g_pVur->GetS("fnaval"), text);
  DisplayMessageBox(g_hWnd, text, g_pVur->GetS("fnaval"), 16, 0, nullptr);
}

void PanelButton() {
  screen::MakeSignupEditBoxNow();  // what was typed into the box counts
  if (g_EditWnd != nullptr) {
    HandleSubscribe();
  } else if (g_pVur->m_bNoTellAFriend) {
    ShowNotAvailable();
  } else {
    DisplayTellAFriendDialog(nullptr, g_hWnd, TellAFriendProc);
  }
  // A sign-up ends the box and the already-subscribed text: the ring loses them.
  screen::UpdateFocusList();
}

void Joined() {
  screen::ReportBox(g_pVur->GetS("thx"), g_pVur->GetS("thxfjnew"));
  DisplayMessageBox(g_hWnd, g_pVur->GetS("thxfjnew"), g_pVur->GetS("thx"), 0, 0, nullptr);
  screen::DropSignupEditBox();
  HandleJoined();
  screen::UpdateFocusList();
}

int Press() {
  if (g_pVur == nullptr) return 0;
  screen::ReportPress();
  if (g_ButtonHiTaF) PanelButton();
  if (g_ButtonHiJoined && !g_pVur->m_bSubscribed) Joined();
  if (g_ButtonHiBrowser) LaunchURL(g_pVur->m_cfLinkUrl.get());
  if (g_ButtonHi) {
    HandlePlay();
    return 0;
  }
  return 0;
}

// A drawn button pressed by key or by a screen reader: what a pointer press on it does.
int PressCommand(unsigned long command) {
  if (g_pVur == nullptr) return 0;
  screen::ReportKeyPress(screen::FocusName(static_cast<int>(command)));
  switch (command) {
    case screen::kFocusPanel: PanelButton(); break;
    case screen::kFocusJoined:
      if (!g_pVur->m_bSubscribed) Joined();
      break;
    case screen::kFocusLink: LaunchURL(g_pVur->m_cfLinkUrl.get()); break;
    case screen::kFocusPlay: HandlePlay(); break;
    default: break;
  }
  return 0;
}

}  // namespace

int VurWndProc(WindowRef, unsigned long message, unsigned long wParam, long lParam) {
  switch (message) {
    case WM_PAINT: {
      auto* target = reinterpret_cast<CGContextRef>(wParam);
      const int result = Paint(target);
      if (target != nullptr) {
        winlayer::DrawFocusRing(target, g_hWnd, screen::kLightYellow, screen::kEdgeColour);
        screen::ReportFocus(screen::FocusName(winlayer::FocusedCommand(g_hWnd)));
        screen::ReportPaint();
      }
      return result;
    }
    case WM_MOUSEMOVE: return MouseMove(lParam);
    case WM_LBUTTONDOWN: return Press();
    case WM_COMMAND: return PressCommand(wParam);
    case WM_CHAR: screen::ReportChar(wParam); return 0;
    case WM_ACTIVATE: screen::ReportActive(wParam != 0); return 0;
    case WM_CLOSE: DestroyVurWindow(); return 0;
    case WM_DESTROY: return kNotHandled;
    default: return 0;
  }
}

bool DestroyVurWindow() {
  if (g_hWnd != nullptr) winlayer::QuitApplicationLoop();
  screen::DropSignupEditBox();
  winlayer::DestroyControl(g_EditWnd);
  g_EditWnd = nullptr;
  if (g_hWnd != nullptr) {
    winlayer::DisposeWindow(g_hWnd);
    g_hWnd = nullptr;
  }
  ReleaseBitmap(g_hGameBmpDc);
  g_hGameBmpDc = nullptr;
  ReleaseBitmap(g_hBmpDc);
  g_hBmpDc = nullptr;
  return true;
}

bool HandlePlay() {
  if (g_pVur != nullptr) g_pVur->SetRunGame(true);
  if (g_hWnd == nullptr) return DestroyVurWindow();
  // The player sees the screen go at once; the rest of its end (the box, the window, the
  // pictures) waits until the game has started (FinishVurWindow), so the game starts
  // sooner.
  winlayer::HideWindowNow(g_hWnd);
  winlayer::QuitApplicationLoop();
  screen::DropSignupEditBox();
  return true;
}

void LaunchURL(const std::u16string* url) { platform::OpenUri(url, winlayer::ToplevelOf(g_hWnd)); }

std::u16string NotAvailableText() { return screen::NotAvailableText(*g_pVur); }
