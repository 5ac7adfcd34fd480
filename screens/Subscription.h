// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The newsletter sign-up of the start screen: the address in the sign-up box is checked
// and sent, and a successful sign-up replaces the box by the "subscribed" badge for good.
#pragma once

#include "screens/ScreenContext.h"

// Reads the sign-up box, checks the template and the address, sends the request and tells
// the player how it went; on success ends with HandleJoined once the box is dismissed.
// The start screen calls it while g_EditWnd is not null.
void HandleSubscribe();
void HandleSubscribe(const screen::ScreenContext& screen);

// Marks the player as subscribed (stored for later runs), copies the badge into the lower
// skin picture, destroys the sign-up box and repaints the whole screen. When the
// subscription cannot be stored (said on stderr) the screen stays as it is.
void HandleJoined();
void HandleJoined(const screen::ScreenContext& screen);
