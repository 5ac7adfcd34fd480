// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's geometry: where each picture lies in the lower skin picture, where
// it goes on the screen, and the hover zones. All in whole pixels, origin top left.
#pragma once

#include "screens/paint/BandCopy.h"

namespace screen {

struct Rect {
  int x;
  int y;
  int width;
  int height;
};

// Both ends inclusive.
struct Zone {
  int left;
  int right;
  int top;
  int bottom;
  constexpr bool Holds(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

inline constexpr int kWidth = 700;
inline constexpr int kHeight = 450;
inline constexpr int kUpperHeight = 300;
inline constexpr int kBandTop = 300;
inline constexpr int kBandHeight = 150;

// Copied into the band when the screen opens.
inline constexpr Copy kLeftBanner = {223, 153, 42, 6, 170, 92};
inline constexpr Copy kLinkButton = {0, 311, 24, 99, 209, 39};
inline constexpr Copy kPanel = {474, 150, 458, 3, 226, 131};
// kBadge (screens/paint/BandCopy.h) too, once subscribed: the subscription copies it as well.

// Painted over the screen while their hover flag is set.
inline constexpr Copy kPlayHigh = {478, 281, 236, 379, 222, 51};
inline constexpr Copy kLinkHigh = {209, 311, 23, 399, 210, 39};
inline constexpr Copy kPanelButtonHigh = {302, 270, 517, 397, 107, 35};

// The sign-up edit box: left 471, top 360, right 671, bottom 376.
inline constexpr Rect kEditBox = {471, 360, 200, 16};

inline constexpr Zone kPlayZone = {246, 457, 381, 432};
inline constexpr Zone kLinkZone = {27, 228, 404, 433};
inline constexpr Zone kPanelButtonZone = {520, 620, 397, 427};
inline constexpr Zone kJoinedZone = {474, 674, 387, 396};

// Texts: centred on x, baseline at y.
inline constexpr int kJoinedTextX = 570;
inline constexpr int kJoinedTextY = 392;
inline constexpr int kJoinedTextSize = 11;
inline constexpr int kNameX = 350;
inline constexpr int kNameY = 345;
// The face of the screen's texts (the toolkit's default face too).
inline constexpr const char* kTextFace = "Arial";
inline constexpr int kNameSize = 12;

inline constexpr unsigned long kEdgeColour = 0;
inline constexpr unsigned long kLightYellow = 0xafffff;
inline constexpr unsigned long kJoinedColour = 0x588080;

}  // namespace screen
