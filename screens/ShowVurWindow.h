// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The one way into the start screen: shows it for the settings object and runs it until
// it closes. False when the window cannot be made (nothing is shown then).
#pragma once

class Vur;

bool ShowVurWindow(Vur* vur);

// Whether the toolkit found a display to show the screen on (after ShowVurWindow tried).
bool VurWindowHasDisplay();

// Ends what is left of the screen: after Play, the hidden window, its box and pictures,
// which wait until the game has started; nothing when the screen has ended already.
void FinishVurWindow();
