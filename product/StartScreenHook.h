// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// How the settings object opens the start screen without knowing it. The screen sits above
// the product, so the program's entry hands the opener down before it makes the settings
// object; programs that need no screen (tools, tests) hand none, and then none is shown.
#pragma once

class Vur;

// Shows the start screen for vur and runs it until it closes; false when the window
// cannot be made (nothing is shown then).
using StartScreenOpener = bool (*)(Vur* vur);

// The opener the settings object calls when the product does not launch at once; null
// (the default) opens nothing.
void SetStartScreenOpener(StartScreenOpener opener);

// Calls the opener set last; false when there is none.
bool OpenStartScreen(Vur* vur);
