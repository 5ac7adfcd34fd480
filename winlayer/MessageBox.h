// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The standard alert screens and dialogs use to tell the player something or to ask yes
// or no.
#pragma once

#include <string>

#include "winlayer/WinTypes.h"

// The style bit that asks for "Yes" and "No" instead of "OK".
inline constexpr long MB_YESNO = 4;

// Shows a modal alert with the stop icon, caption as its bold headline and text as the
// explanation under it, and waits for a button. With the style bit 4: "Yes" (default) and
// "No", returning 2 for "No" and 1 otherwise; without it: "OK", returning 1. Other style
// bits change nothing. The running dialog's state, if any, is left as it is. A text of
// more than 600 units or 16 lines, or a caption of more than 160 units or 2 lines, is cut
// there with an ellipsis (draw/TextBound.h). The window and the last two arguments
// are not used.
int DisplayMessageBox(WindowRef ignored, const std::u16string& text, const std::u16string& caption,
                      long style, int ignored2, void* ignored3);
