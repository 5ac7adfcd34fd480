// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/TellAFriend.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "product/AccessibleName.h"
#include "product/Vur.h"
#include "screens/ScreenGlobals.h"
#include "screens/TellAFriendParts.h"
#include "screens/paint/PaintTellAFriend.h"
#include "screens/paint/ScreenTexts.h"
#include "screens/paint/TellAFriendLayout.h"
#include "winlayer/Dialog.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/MessageBox.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowShow.h"

bool g_bTaFDlgBtnHI = false;
bool g_bTaFDlgInfoHI = false;
bool g_bTaFDlgCloseHI = false;

namespace {

using taf::kCloseCommand;
using taf::kDetailsCommand;
using taf::kSendCommand;

constexpr unsigned long kRingDark = 0;  // the ring's outer line, black

// The hover flags by taf::DialogButton, in the table's order.
bool* const kHoverFlags[taf::kDialogButtonCount] = {&g_bTaFDlgBtnHI, &g_bTaFDlgInfoHI,
                                                    &g_bTaFDlgCloseHI};

bool& HoverFlag(taf::DialogButton id) { return *kHoverFlags[static_cast<int>(id)]; }

void Track(WindowRef window, bool& flag, const taf::HotZone& zone, int x, int y) {
  const bool inside = zone.Contains(x, y);
  if (inside != flag) {
    flag = inside;
    InvalidateRect(window, nullptr, false);
  }
}

void OnMouseMove(WindowRef window, long lParam) {
  const auto packed = static_cast<uint32_t>(lParam);
  const int x = static_cast<int>(packed & 0xFFFF);
  const int y = static_cast<int16_t>(packed >> 16);
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    Track(window, HoverFlag(button.id), button.zone, x, y);
  }
}

void Paint(WindowRef window, CGContextRef target) {
  taf::DialogState state;
  state.sheet = g_hBmpDc;
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    state.hover[static_cast<int>(button.id)] = HoverFlag(button.id);
  }
  state.vur = g_pVur;
  taf::PaintTellAFriendDialog(target, state);
  winlayer::DrawFocusRing(target, window, taf::kLabelColour, kRingDark);
}

// The drawn close button, and the close box the window manager draws.
void Close(WindowRef window) { EndDialog(window, 0); }

void ShowDetails(WindowRef window) {
  DisplayMessageBox(window, g_pVur->GetS("tellafrexp"), g_pVur->GetS("tellafrdetti"), 0, 0,
                    nullptr);
}

void OnPress(WindowRef window) {
  if (g_bTaFDlgBtnHI) {
    SendTellAFriend(window, screen::CurrentScreen());
  } else if (g_bTaFDlgInfoHI) {
    ShowDetails(window);
  } else if (g_bTaFDlgCloseHI) {
    Close(window);
  }
}

void OnCommand(WindowRef window, unsigned long command) {
  switch (command) {
    case kSendCommand: SendTellAFriend(window, screen::CurrentScreen()); break;
    case kDetailsCommand: ShowDetails(window); break;
    case kCloseCommand: Close(window); break;
    default: break;
  }
}

// The fields, each named by the label painted above it, then the three drawn buttons
// (as painted, exclusive ends). Enter in a field sends; Escape closes.
void ListFocusItems(WindowRef window) {
  using winlayer::FocusItem;
  std::vector<FocusItem> items;
  for (auto [id, label] : {std::pair{4, "ynmae"}, {8, "yemail"}, {15, "fname"}, {16, "femail"}}) {
    ControlRef field = nullptr;
    GetDialogControl(window, id, &field);
    if (field != nullptr) {
      items.push_back(
          {id, {}, field, kSendCommand, g_pVur->GetS(label), winlayer::FocusRole::Field});
    }
  }
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    items.push_back({button.command, taf::RingOf(button), nullptr, 0,
                     AccessibleName(g_pVur, button.name.key, button.name.fallback)});
  }
  winlayer::SetCancelButton(window, kCloseCommand, true);
  winlayer::SetFocusItems(window, std::move(items));
}

void OnInitDialog(WindowRef window) {
  winlayer::SetWindowTitle(window, TellAFriendTitle());
  ListFocusItems(window);
}

}  // namespace

std::u16string TellAFriendTitle() { return screen::TellAFriendTitle(*g_pVur); }

int DisplayTellAFriendDialog(void* /*reserved*/, WindowRef parent, WndProc proc) {
  return DialogBox(nullptr, "TellAFriend", parent, proc);
}

int TellAFriendProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  if (g_pVur == nullptr) {
    return 0;
  }
  switch (message) {
    case WM_PAINT: Paint(window, reinterpret_cast<CGContextRef>(wParam)); break;
    case WM_INITDIALOG: OnInitDialog(window); break;
    case WM_MOUSEMOVE: OnMouseMove(window, lParam); break;
    case WM_LBUTTONDOWN: OnPress(window); break;
    case WM_COMMAND: OnCommand(window, wParam); break;
    case WM_CLOSE: Close(window); break;
    default: break;
  }
  return 0;
}
