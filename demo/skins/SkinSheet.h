// Where every picture of the demo's lower skin lies: the rectangles the start screen and
// the tell-a-friend dialog cut out of it. The generator draws and labels each one, so a
// person looking at the screen sees which rectangle ended up where.
#pragma once

#include <array>
#include <string_view>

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
inline constexpr int kUpperWidth = 700;
inline constexpr int kUpperHeight = 300;

// The start screen's pictures; the band (0, 0, 700 x 150) is drawn separately.
inline constexpr std::array kScreenPictures = {
    SheetPicture{"Subscribed badge", {0, 153, 221, 85}, Look::Sheet},
    SheetPicture{"Left banner", {223, 153, 170, 92}, Look::Sheet},
    SheetPicture{"Subscription panel", {474, 150, 226, 131}, Look::Sheet},
    SheetPicture{"Panel button (hi)", {302, 270, 107, 35}, Look::ButtonHigh},
    SheetPicture{"PLAY (hi)", {478, 281, 222, 51}, Look::ButtonHigh},
    SheetPicture{"Visit the web site", {0, 311, 209, 39}, Look::ButtonNormal},
    SheetPicture{"Visit the web site (hi)", {209, 311, 210, 39}, Look::ButtonHigh},
};

// Play's normal look is part of the band, at (236, 79).
inline constexpr Rect kPlayInBand = {236, 79, 222, 51};

// Inside the subscription panel (panel coordinates): where the screen lays the edit box,
// the already-subscribed text and the panel button's normal look over it.
inline constexpr Rect kPanelEditBox = {13, 57, 200, 16};
inline constexpr Rect kPanelButton = {59, 94, 107, 35};

// One piece of a tell-a-friend button: its normal and highlighted sources share a size.
struct ButtonPiece {
  std::string_view code;  // short label; the legend says what it means
  int xNormal;
  int yNormal;
  int xHi;
  int yHi;
  int width;
  int height;
};

inline constexpr std::array kDialogPieces = {
    ButtonPiece{"S1", 417, 152, 445, 152, 28, 27},
    ButtonPiece{"S2", 0, 350, 116, 350, 10, 23},
    ButtonPiece{"S3", 136, 374, 172, 374, 36, 23},
    ButtonPiece{"S4", 96, 350, 212, 350, 20, 23},
    ButtonPiece{"D", 417, 206, 445, 206, 27, 27},
    ButtonPiece{"C1", 232, 350, 344, 350, 15, 23},
    ButtonPiece{"C2", 400, 374, 447, 374, 47, 23},
    // C3 is the first five columns of S2: the same source, drawn narrower.
    ButtonPiece{"C4", 417, 179, 445, 179, 28, 27},
};

}  // namespace skins
