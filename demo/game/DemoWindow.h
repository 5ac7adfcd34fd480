// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The demo game's one window: 640x480, titled "DemoGame", a few lines of text saying
// what it is. It quits on its close box, on Escape, and after VUR_DEMO_GAME_EXIT_MS
// milliseconds when that is set.
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDemoWidth = 640;
inline constexpr int kDemoHeight = 480;

// The lines drawn, top to bottom: the game's own, then the cursor help lines.
std::vector<std::string> DemoTextLines(std::string_view cursorHelp);

// VUR_DEMO_GAME_EXIT_MS as a count of milliseconds; nullopt when unset or not a plain
// decimal number that fits (a mistyped value must not quit the game at once).
std::optional<unsigned> ParseExitAfter(const char* text);

// Makes and shows the window; the main loop quits when the window should close.
GtkWidget* ShowDemoWindow();
