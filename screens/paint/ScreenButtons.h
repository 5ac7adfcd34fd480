// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's drawn buttons, once: where each is hot, what it paints while the
// pointer is over it, where the focus ring goes round it, its place in the ring and its
// name for screen readers and the publisher's preview. The painting, the hit test, the
// focus ring, the accessible objects and vurpack's preview all read this table.
#pragma once

#include <array>

#include "draw/DrawTypes.h"
#include "screens/paint/ScreenLayout.h"

namespace screen {

// A drawn button, and the index of its hover flag in ScreenState::hover.
enum class ScreenButton : int { kPlay, kLink, kJoined, kPanel };
inline constexpr int kScreenButtonCount = 4;

// The commands the screen's drawn buttons send with WM_COMMAND when pressed by key, and
// the sign-up box's slot in the ring.
enum FocusCommand : int {
  kFocusPlay = 1,
  kFocusLink = 2,
  kFocusSignup = 3,
  kFocusJoined = 4,
  kFocusPanel = 5,
};

// An accessible name: the string-table key a publisher may translate it with, and the
// English default a table without the key gives; no default: the key's text as it is.
struct ButtonName {
  const char* key;
  const char16_t* fallback;
};

struct DrawnButton {
  ScreenButton id;
  int command;                // its WM_COMMAND, and its place in the ring (FocusCommand order)
  Zone zone;                  // where the pointer sets its hover flag
  Copy high;                  // painted over the screen while hovered; none (width 0): the text's
                              // colour changes instead
  tagRECT ring;               // the focus ring's bounds (exclusive ends)
  ButtonName name;            // for screen readers
  ButtonName nameAlt;         // the panel button's name once the sign-up box is gone
  const char* shortName;      // the screen's reports and the preview's picture, screen-<name>.png
  unsigned long zoneOutline;  // the preview's zone map draws its zone in this colour (0xRRGGBB)
};

namespace detail {
constexpr tagRECT Bounds(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}
constexpr tagRECT TargetOf(const Copy& c, int top = 0) {
  return Bounds(c.x, top + c.y, c.width, c.height);
}
inline constexpr Copy kNoPiece = {0, 0, 0, 0, 0, 0};
}  // namespace detail

// In the ring's order (the sign-up box's slot, kFocusSignup, comes after the link).
inline constexpr std::array<DrawnButton, kScreenButtonCount> kScreenButtons = {{
    {ScreenButton::kPlay,
     kFocusPlay,
     kPlayZone,
     kPlayHigh,
     detail::TargetOf(kPlayHigh),
     {"accplay", u"Play"},
     {"accplay", u"Play"},
     "play",
     0xff0000},
    // The ring goes round the band's own button, not its highlight.
    {ScreenButton::kLink,
     kFocusLink,
     kLinkZone,
     kLinkHigh,
     detail::TargetOf(kLinkButton, kBandTop),
     {"acclink", u"Visit the web site"},
     {"acclink", u"Visit the web site"},
     "link",
     0x00ff00},
    // Only while not subscribed; its name is its own text.
    {ScreenButton::kJoined,
     kFocusJoined,
     kJoinedZone,
     detail::kNoPiece,
     {474, 385, 675, 397},
     {"clifyhalsub", nullptr},
     {"clifyhalsub", nullptr},
     "joined",
     0xff00ff},
    {ScreenButton::kPanel,
     kFocusPanel,
     kPanelButtonZone,
     kPanelButtonHigh,
     detail::TargetOf(kPanelButtonHigh),
     {"accsubscribe", u"Subscribe"},
     {"acctellafriend", u"Tell a friend"},
     "panel",
     0x0099ff},
}};

// Whether the screen shows the button (draws it, hit-tests it, rings it): the
// already-subscribed text only while the player has not subscribed (nor, with no settings
// object, could).
constexpr bool ButtonShown(const DrawnButton& button, bool subscribedOrNoProduct) {
  return button.id != ScreenButton::kJoined || !subscribedOrNoProduct;
}

constexpr const DrawnButton& ScreenButtonOf(ScreenButton id) {
  return kScreenButtons[static_cast<int>(id)];
}

// The sign-up box's ring bounds: the box itself.
inline constexpr tagRECT kSignupRing =
    detail::Bounds(kEditBox.x, kEditBox.y, kEditBox.width, kEditBox.height);

}  // namespace screen
