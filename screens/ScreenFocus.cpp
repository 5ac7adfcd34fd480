// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/ScreenFocus.h"

#include <vector>

#include "product/AccessibleName.h"
#include "product/Vur.h"
#include "screens/ScreenGlobals.h"
#include "screens/SignupEditBox.h"
#include "winlayer/FocusKeys.h"

namespace screen {
namespace {

using winlayer::FocusItem;
using winlayer::FocusRole;

std::u16string NameOf(const Vur* vur, const ButtonName& name) {
  if (name.fallback == nullptr) return vur != nullptr ? vur->GetS(name.key) : std::u16string();
  return AccessibleName(vur, name.key, name.fallback);
}

}  // namespace

void UpdateFocusList() {
  if (g_hWnd == nullptr) return;
  const Vur* vur = g_pVur;
  std::vector<FocusItem> items;
  for (const DrawnButton& button : kScreenButtons) {
    if (ButtonShown(button, vur == nullptr || vur->m_bSubscribed)) {
      // The panel button subscribes while the box is there, else it tells a friend.
      const ButtonName& name = SignupBoxShown() ? button.name : button.nameAlt;
      items.push_back({button.command, button.ring, nullptr, 0, NameOf(vur, name)});
    }
    // The sign-up box comes after the link; its slot is there before the box is made.
    if (button.id == ScreenButton::kLink && SignupBoxShown()) {
      items.push_back({kFocusSignup, kSignupRing, g_EditWnd, kFocusPanel,
                       AccessibleName(vur, "accsignup", u"Your e-mail address"), FocusRole::Field});
    }
  }
  // The default focus: the sign-up box while it is there, else Play.
  winlayer::SetFocusItems(g_hWnd, std::move(items),
                          g_EditWnd != nullptr ? kFocusSignup : kFocusPlay);
}

const char* FocusName(int command) {
  if (command == kFocusSignup) return "signup";
  for (const DrawnButton& button : kScreenButtons) {
    if (button.command == command) return button.shortName;
  }
  return "none";
}

}  // namespace screen
