// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The newsletter sign-up edit box: a single-line edit control laid over the start
// screen's content view at exactly the bounds the screen gives it.
#pragma once

#include "winlayer/WinTypes.h"

namespace screen {

// Creates the empty, visible edit box over window's content view and gives it the
// keyboard focus. Null when the window has no content view. Ended with
// winlayer::DestroyControl.
ControlRef CreateSignupEditBox(WindowRef window);

}  // namespace screen
