// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/ScreenFocus.h"

#include <vector>

#include "product/AccessibleName.h"
#include "product/Vur.h"
#include "screens/ScreenGlobals.h"
#include "screens/ScreenLayout.h"
#include "screens/SignupEditBox.h"
#include "winlayer/FocusKeys.h"

namespace screen {
namespace {

using winlayer::FocusItem;
using winlayer::FocusRole;

// Ring bounds: the pictures as painted (exclusive ends), so a ring follows its picture.
constexpr tagRECT Bounds(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}
constexpr tagRECT TargetOf(const Copy& c, int top = 0) {
  return Bounds(c.x, top + c.y, c.width, c.height);
}

constexpr tagRECT kPlayBounds = TargetOf(kPlayHigh);
constexpr tagRECT kLinkBounds = TargetOf(kLinkButton, kBandTop);  // the band's own button
constexpr tagRECT kSignupBounds = Bounds(kEditBox.x, kEditBox.y, kEditBox.width, kEditBox.height);
constexpr tagRECT kJoinedBounds = {474, 385, 675, 397};
constexpr tagRECT kPanelBounds = TargetOf(kPanelButtonHigh);

std::u16string PanelName(const Vur* vur) {
  if (SignupBoxShown()) return AccessibleName(vur, "accsubscribe", u"Subscribe");
  return AccessibleName(vur, "acctellafriend", u"Tell a friend");
}

}  // namespace

void UpdateFocusList() {
  if (g_hWnd == nullptr) return;
  const Vur* vur = g_pVur;
  std::vector<FocusItem> items;
  items.push_back({kFocusPlay, kPlayBounds, nullptr, 0, AccessibleName(vur, "accplay", u"Play")});
  items.push_back(
      {kFocusLink, kLinkBounds, nullptr, 0, AccessibleName(vur, "acclink", u"Visit the web site")});
  if (SignupBoxShown()) {  // its slot is there before the box is made
    items.push_back({kFocusSignup, kSignupBounds, g_EditWnd, kFocusPanel,
                     AccessibleName(vur, "accsignup", u"Your e-mail address"), FocusRole::Field});
  }
  if (vur != nullptr && !vur->m_bSubscribed) {
    items.push_back({kFocusJoined, kJoinedBounds, nullptr, 0, vur->GetS("clifyhalsub")});
  }
  items.push_back({kFocusPanel, kPanelBounds, nullptr, 0, PanelName(vur)});
  // The default focus: the sign-up box while it is there, else Play.
  winlayer::SetFocusItems(g_hWnd, std::move(items),
                          g_EditWnd != nullptr ? kFocusSignup : kFocusPlay);
}

const char* FocusName(int command) {
  switch (command) {
    case kFocusPlay: return "play";
    case kFocusLink: return "link";
    case kFocusSignup: return "signup";
    case kFocusJoined: return "joined";
    case kFocusPanel: return "panel";
    default: return "none";
  }
}

}  // namespace screen
