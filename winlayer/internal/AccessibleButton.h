// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// One drawn button of a focus ring as screen readers see it: a push button with the item's
// name, bounds and focused state, whose press sends the item's WM_COMMAND. Its content view
// (AccessibleView.cpp) makes and holds it; the button does not hold the view.
#pragma once

#include <atk/atk.h>

#include "winlayer/FocusRing.h"

namespace winlayer {

// A new button for item on view, whose child it is (the caller holds the reference).
AtkObject* NewAccessibleButton(AtkObject* view, const FocusItem& item);

// The command of the focus-ring item the button stands for.
int AccessibleButtonCommand(AtkObject* button);

// The view lets the button go: a button a reader still holds is defunct from then on.
void ReleaseAccessibleButton(AtkObject* button);

// Takes the sensitive and enabled states off states, as a request that holds all input
// does to every button and field.
void DropSensitive(AtkStateSet* states);

}  // namespace winlayer
