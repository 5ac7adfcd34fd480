// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The pieces of the tell-a-friend dialog procedure, one job each.
#pragma once

#include "screens/ScreenContext.h"
#include "winlayer/WinTypes.h"

// Reads the four fields, checks them, sends the request and reports how it went, the
// outcome's box over the screen's window.
void SendTellAFriend(WindowRef dialog, const screen::ScreenContext& screen);
