// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The tell-a-friend dialog's geometry: the pieces its three buttons are cut from in the
// lower skin picture, where the buttons start, and their hot zones, and the table of its
// drawn buttons. The dialog, the demo's skin sheet and the publisher's preview all read it
// from here.
#pragma once

#include <array>
#include <span>

#include "draw/BitmapButton.h"
#include "draw/DrawTypes.h"
#include "screens/paint/ScreenButtons.h"

namespace taf {

inline constexpr int kWidth = 340;  // the area the dialog procedure paints
inline constexpr int kHeight = 280;

inline constexpr ButtonPiece kSend[] = {
    {417, 152, 445, 152, 28, 27, -2},
    {0, 350, 116, 350, 10, 23, 0},
    {136, 374, 172, 374, 36, 23, 0},
    {96, 350, 212, 350, 20, 23, 0},
};
inline constexpr ButtonPiece kDetails = {417, 206, 445, 206, 27, 27, -2};
inline constexpr ButtonPiece kClose[] = {
    {232, 350, 344, 350, 15, 23, 0},
    {400, 374, 447, 374, 47, 23, 0},
    {0, 350, 116, 350, 5, 23, 0},  // the first five columns of the send button's second piece
    {417, 179, 445, 179, 28, 27, -2},
};

// The labels' light yellow; the focus ring is drawn in it too.
inline constexpr unsigned long kLabelColour = 0xafffff;

inline constexpr int kButtonsY = 230;
inline constexpr int kSendX = 10;
inline constexpr int kDetailsX = 132;
inline constexpr int kCloseX = 185;

// Where a button's pieces lie side by side from (x, kButtonsY): their widths, the tallest
// one's height (exclusive ends). The focus ring goes round it.
constexpr tagRECT ButtonBounds(int x, std::span<const ButtonPiece> pieces) {
  int width = 0;
  int height = 0;
  for (const ButtonPiece& piece : pieces) {
    width += piece.width;
    height = piece.height > height ? piece.height : height;
  }
  return {x, kButtonsY, x + width, kButtonsY + height};
}

// A hot zone: strict lower bounds, inclusive upper bounds.
struct HotZone {
  int left;
  int right;
  int top;
  int bottom;
  constexpr bool Contains(int x, int y) const {
    return left < x && x <= right && top < y && y <= bottom;
  }
};

inline constexpr HotZone kSendZone{10, 104, 230, 252};
inline constexpr HotZone kDetailsZone{131, 158, 229, 253};
inline constexpr HotZone kCloseZone{185, 279, 230, 252};

// A drawn button, and the index of its hover flag in DialogState::hover.
enum class DialogButton : int { kSend, kDetails, kClose };
inline constexpr int kDialogButtonCount = 3;

// The commands the drawn buttons send with WM_COMMAND when pressed by key; the fields'
// control numbers are below them.
enum : int { kSendCommand = 1001, kDetailsCommand = 1002, kCloseCommand = 1003 };

struct DrawnDialogButton {
  DialogButton id;
  int command;                          // its WM_COMMAND
  int x;                                // where its pieces start, on kButtonsY
  std::span<const ButtonPiece> pieces;  // left to right
  HotZone zone;                         // where the pointer sets its hover flag
  screen::ButtonName name;              // for screen readers
  const char* shortName;                // the preview's picture, dialog-<name>.png
  unsigned long zoneOutline;            // the preview's zone map draws its zone in this colour
};

// In the ring's order, after the four fields.
inline constexpr std::array<DrawnDialogButton, kDialogButtonCount> kDialogButtons = {{
    {DialogButton::kSend,
     kSendCommand,
     kSendX,
     kSend,
     kSendZone,
     {"accsend", u"Send"},
     "send",
     0xff0000},
    {DialogButton::kDetails,
     kDetailsCommand,
     kDetailsX,
     {&kDetails, 1},
     kDetailsZone,
     {"accdetails", u"Details"},
     "details",
     0x00ff00},
    {DialogButton::kClose,
     kCloseCommand,
     kCloseX,
     kClose,
     kCloseZone,
     {"accclose", u"Close"},
     "close",
     0x0099ff},
}};

// The focus ring's bounds of a drawn button.
constexpr tagRECT RingOf(const DrawnDialogButton& button) {
  return ButtonBounds(button.x, button.pieces);
}

}  // namespace taf
