// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's focus ring: Play, the link, the sign-up box, the already-subscribed
// text and the panel button, in that order, with the names screen readers give them.
#pragma once

namespace screen {

// The commands the screen's drawn buttons send with WM_COMMAND when pressed by key.
enum FocusCommand : int {
  kFocusPlay = 1,
  kFocusLink = 2,
  kFocusSignup = 3,
  kFocusJoined = 4,
  kFocusPanel = 5,
};

// Lists what the screen shows now; called when it opens and whenever a press changed it.
void UpdateFocusList();

// "play", "link", "signup", "joined", "panel", or "none": for the screen's reports.
const char* FocusName(int command);

}  // namespace screen
