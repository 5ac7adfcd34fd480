// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The newsletter sign-up edit box: a single-line edit control laid over the start
// screen's content view at exactly the bounds the screen gives it. The first frame does
// not wait for it: until the real control is made (at the first idle after that frame),
// the screen draws the box's resting look in its place, the focus ring lists its slot,
// and keys typed for it are held and handed to it in order once it exists.
#pragma once

#include "winlayer/WinTypes.h"

namespace screen {

// Lists the box as to come on window (nothing is made yet) and puts the focus ring on
// it. The control is made after the first frame that drew its stand-in, or at
// once by MakeSignupEditBoxNow.
void PlanSignupEditBox(WindowRef window);

// The box is on the screen: made (g_EditWnd) or still drawn in its place.
bool SignupBoxShown();
bool SignupBoxPending();

// Whether the frame painted now draws the box's resting look in its place (the control is
// still to come), and whether with its caret (the ring is on it).
bool SignupStandInDrawn();
bool SignupStandInFocused();

// After a frame that drew the stand-in: asks for the control once this frame is out.
void SignupStandInPainted();

// Makes the control now if it is still to come (a press that needs it acts at once):
// g_EditWnd, the focus ring's field, the held keys typed into it.
void MakeSignupEditBoxNow();

// Forgets a box still to come (the screen ends, or the player signed up).
void DropSignupEditBox();

}  // namespace screen
