// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the screen's flows (the sign-up, tell-a-friend) read and change of the screen,
// handed to them, so a flow reaches nothing else of it. The calls under the classic names
// (HandleSubscribe and the like) hand in the screen as it stands (CurrentScreen).
#pragma once

#include "winlayer/WinTypes.h"

class Vur;

namespace screen {

struct ScreenContext {
  Vur* vur = nullptr;               // texts, the templates, the subscription
  WindowRef window = nullptr;       // the start screen: boxes' parent, repaints
  ControlRef* signupBox = nullptr;  // the sign-up box; a sign-up destroys it and clears this
  CGContextRef band = nullptr;      // the lower skin picture, where the badge goes
};

// The screen as the launcher's globals hold it now.
ScreenContext CurrentScreen();

}  // namespace screen
