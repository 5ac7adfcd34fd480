// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Where every picture of the lower skin lies: the rectangles the start screen and the
// tell-a-friend dialog cut out of it, taken from their own layouts. The demo's generator
// and vurpack's templates draw and label each one, so a person looking at the screen sees
// which rectangle ended up where.
#pragma once

#include <array>
#include <string_view>

#include "screens/paint/ScreenLayout.h"
#include "screens/paint/TellAFriendLayout.h"

namespace skins {

struct Rect {
  int x;
  int y;
  int width;
  int height;
};

enum class Look { Band, Sheet, ButtonNormal, ButtonHigh };

struct SheetPicture {
  std::string_view label;  // drawn inside the rectangle
  Rect where;
  Look look;
};

inline constexpr int kLowerWidth = 700;
inline constexpr int kLowerHeight = 450;  // 397 rows hold every piece; the rest is a legend
inline constexpr int kLowerUsedHeight = 397;
inline constexpr int kUpperWidth = 700;
inline constexpr int kUpperHeight = 300;

constexpr Rect SourceOf(const screen::Copy& c) { return {c.xSource, c.ySource, c.width, c.height}; }

// The start screen's pictures; the band (0, 0, 700 x 150) is drawn separately.
inline constexpr std::array kScreenPictures = {
    SheetPicture{"Subscribed badge", SourceOf(screen::kBadge), Look::Sheet},
    SheetPicture{"Left banner", SourceOf(screen::kLeftBanner), Look::Sheet},
    SheetPicture{"Subscription panel", SourceOf(screen::kPanel), Look::Sheet},
    SheetPicture{"Panel button (hi)", SourceOf(screen::kPanelButtonHigh), Look::ButtonHigh},
    SheetPicture{"PLAY (hi)", SourceOf(screen::kPlayHigh), Look::ButtonHigh},
    SheetPicture{"Visit the web site", SourceOf(screen::kLinkButton), Look::ButtonNormal},
    SheetPicture{"Visit the web site (hi)", SourceOf(screen::kLinkHigh), Look::ButtonHigh},
};

// Play's normal look is part of the band, where its highlight goes on the screen.
inline constexpr Rect kPlayInBand = {screen::kPlayHigh.x, screen::kPlayHigh.y - screen::kBandTop,
                                     screen::kPlayHigh.width, screen::kPlayHigh.height};

// Inside the subscription panel (panel coordinates): where the screen lays the edit box,
// the already-subscribed text and the panel button's normal look over it.
inline constexpr int kPanelLeft = screen::kPanel.x;
inline constexpr int kPanelTop = screen::kBandTop + screen::kPanel.y;
inline constexpr Rect kPanelEditBox = {screen::kEditBox.x - kPanelLeft,
                                       screen::kEditBox.y - kPanelTop, screen::kEditBox.width,
                                       screen::kEditBox.height};
inline constexpr Rect kPanelButton = {
    screen::kPanelButtonHigh.x - kPanelLeft, screen::kPanelButtonHigh.y - kPanelTop,
    screen::kPanelButtonHigh.width, screen::kPanelButtonHigh.height};

// One piece of a tell-a-friend button as the dialog draws it, with a short code that the
// sheet shows on it (the legend says what it means).
struct CodedPiece {
  std::string_view code;
  ButtonPiece piece;  // its normal and highlighted sources share a size
};

constexpr CodedPiece Coded(std::string_view code, const ButtonPiece& piece) {
  return {code, piece};
}

inline constexpr std::array kDialogPieces = {
    Coded("S1", taf::kSend[0]),
    Coded("S2", taf::kSend[1]),
    Coded("S3", taf::kSend[2]),
    Coded("S4", taf::kSend[3]),
    Coded("D", taf::kDetails),
    Coded("C1", taf::kClose[0]),
    Coded("C2", taf::kClose[1]),
    // C3 is the first five columns of S2: the same source, drawn narrower.
    Coded("C4", taf::kClose[3]),
};

}  // namespace skins
