// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Texts from the product are laid out whole, and laying out tens of thousands of
// characters takes seconds and makes a box taller than any screen. A text beyond what a
// window or a box can show is cut, and an ellipsis says so; shorter texts stay exactly as
// they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace draw {

struct TextLimit {
  size_t units;  // UTF-16 code units kept at most (a surrogate pair is never split)
  size_t lines;  // lines kept at most ("\n", "\r" and "\r\n" end a line); 0: any number
};

// One line of the 700-pixel screen holds some 230 characters of the smallest text drawn;
// the units bound the lines TextOut starts at line breaks too.
inline constexpr TextLimit kDrawnTextLimit{512, 0};
// A box's explanation and headline: GtkMessageDialog wraps at about 50 characters.
inline constexpr TextLimit kBoxTextLimit{600, 16};
inline constexpr TextLimit kBoxCaptionLimit{160, 2};

// text itself when it is within limit; otherwise its first lines and units within the
// limit (without the line end where the cut falls) followed by "…" (U+2026).
std::u16string BoundText(std::u16string_view text, TextLimit limit);

}  // namespace draw
