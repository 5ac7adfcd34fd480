// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/TellAFriend.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/TemplateExpander.h"
#include "platform/TextCodec.h"
#include "product/AccessibleName.h"
#include "product/Vur.h"
#include "screens/TellAFriendLayout.h"
#include "screens/TellAFriendParts.h"
#include "winlayer/Dialog.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/MessageBox.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowShow.h"

bool g_bTaFDlgBtnHI = false;
bool g_bTaFDlgInfoHI = false;
bool g_bTaFDlgCloseHI = false;

namespace {

using taf::HotZone;
using taf::kCloseZone;
using taf::kDetailsZone;
using taf::kSendZone;

void Track(WindowRef window, bool& flag, const HotZone& zone, int x, int y) {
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
  Track(window, g_bTaFDlgBtnHI, kSendZone, x, y);
  Track(window, g_bTaFDlgInfoHI, kDetailsZone, x, y);
  Track(window, g_bTaFDlgCloseHI, kCloseZone, x, y);
}

// The drawn close button, and the close box the window manager draws.
void Close(WindowRef window) { EndDialog(window, 0); }

// The commands the drawn buttons send with WM_COMMAND when pressed by key; the fields'
// control numbers are below them.
enum : int { kSendCommand = 1001, kDetailsCommand = 1002, kCloseCommand = 1003 };
constexpr unsigned long kRingDark = 0;  // the ring's outer line, black

void ShowDetails(WindowRef window) {
  DisplayMessageBox(window, g_pVur->GetS("tellafrexp"), g_pVur->GetS("tellafrdetti"), 0, 0,
                    nullptr);
}

void OnPress(WindowRef window) {
  if (g_bTaFDlgBtnHI) {
    SendTellAFriend(window);
  } else if (g_bTaFDlgInfoHI) {
    ShowDetails(window);
  } else if (g_bTaFDlgCloseHI) {
    Close(window);
  }
}

void OnCommand(WindowRef window, unsigned long command) {
  switch (command) {
    case kSendCommand: SendTellAFriend(window); break;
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
  items.push_back({kSendCommand, taf::ButtonBounds(taf::kSendX, taf::kSend), nullptr, 0,
                   AccessibleName(g_pVur, "accsend", u"Send")});
  items.push_back({kDetailsCommand, taf::ButtonBounds(taf::kDetailsX, {&taf::kDetails, 1}), nullptr,
                   0, AccessibleName(g_pVur, "accdetails", u"Details")});
  items.push_back({kCloseCommand, taf::ButtonBounds(taf::kCloseX, taf::kClose), nullptr, 0,
                   AccessibleName(g_pVur, "accclose", u"Close")});
  winlayer::SetCancelButton(window, kCloseCommand, true);
  winlayer::SetFocusItems(window, std::move(items));
}

void OnInitDialog(WindowRef window) {
  winlayer::SetWindowTitle(window, TellAFriendTitle());
  ListFocusItems(window);
}

}  // namespace

// The title names the product, which goes in as a byte string: without a Mac Roman form
// (or without a name at all) the empty text takes its place.
std::u16string TellAFriendTitle() {
  std::u16string product;
  if (g_pVur->m_cfProductName && platform::Utf16ToMacRoman(*g_pVur->m_cfProductName)) {
    product = *g_pVur->m_cfProductName;
  }
  const std::array<std::u16string, 1> args = {product};
  return ExpandTemplate(g_pVur->GetS("tellafabg"), args);
}

int DisplayTellAFriendDialog(void* /*reserved*/, WindowRef parent, WndProc proc) {
  return DialogBox(nullptr, "TellAFriend", parent, proc);
}

int TellAFriendProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  if (g_pVur == nullptr) {
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      PaintTellAFriend(reinterpret_cast<CGContextRef>(wParam));
      winlayer::DrawFocusRing(reinterpret_cast<CGContextRef>(wParam), window, taf::kLabelColour,
                              kRingDark);
      break;
    case WM_INITDIALOG: OnInitDialog(window); break;
    case WM_MOUSEMOVE: OnMouseMove(window, lParam); break;
    case WM_LBUTTONDOWN: OnPress(window); break;
    case WM_COMMAND: OnCommand(window, wParam); break;
    case WM_CLOSE: Close(window); break;
    default: break;
  }
  return 0;
}
