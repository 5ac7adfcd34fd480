// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Showing a window to the player: its title, putting it on screen, where its content lies
// on the screen, and a picture of its content as drawn.
#pragma once

#include <optional>
#include <string>

#include "winlayer/WinTypes.h"

namespace winlayer {

// Sets window's title bar text; nothing for a window GTK has ended.
void SetWindowTitle(WindowRef window, const std::u16string& title);

// Shows window at a fixed size in the middle of the screen and brings it to the front.
void PresentFixedWindow(WindowRef window);

// Takes window off the screen now (the request reaches the display before this returns);
// the window itself stays until it is disposed of.
void HideWindowNow(WindowRef window);

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The screen position of the top left corner of window's content view; nullopt before
// the window is on screen.
std::optional<ScreenPoint> ContentOrigin(WindowRef window);

// Draws window's content view (without the controls laid over it) into a width x height
// picture and writes it to path as PNG. False when there is no content view or the file
// cannot be written.
bool WriteContentPng(WindowRef window, int width, int height, const std::string& path);

}  // namespace winlayer
