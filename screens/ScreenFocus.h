// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's focus ring: Play, the link, the sign-up box, the already-subscribed
// text and the panel button, in that order, with the names screen readers give them.
#pragma once

#include "screens/paint/ScreenButtons.h"

namespace screen {

// Lists what the screen shows now; called when it opens and whenever a press changed it.
void UpdateFocusList();

// "play", "link", "signup", "joined", "panel", or "none": for the screen's reports.
const char* FocusName(int command);

}  // namespace screen
