// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The parts of the launcher that the toolkit draws live, drawn here as likenesses for the
// preview: every message box the product can show, the tell-a-friend dialog whole (its
// title, drawn labels and buttons, and the fields over them) and the start screen's window
// title. Each likeness is one list of what it shows, in order; the PNG is drawn from it and
// preview.json lists it, so a test can hold both to the live windows.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

class Vur;

namespace vurpack {

struct BoxLikeness {
  std::string file;  // box-<situation>.png
  std::string when;  // what the player did to see it
  std::string icon;  // "dialog-error" (the theme's icon) or "drawn" (our stop sign)
  std::u16string caption;
  std::u16string text;
  std::vector<std::u16string> buttons;
};

struct FieldLikeness {
  int control;              // the field's number in the interface file
  std::u16string label;     // the text drawn above it, which also names it to a screen reader
  int x, y, width, height;  // in the dialog's content, as the interface file places it
};

struct DialogLikeness {
  std::u16string title;
  std::vector<FieldLikeness> fields;    // in the order the keyboard visits them
  std::vector<std::u16string> buttons;  // the drawn buttons, by their accessible names
};

// Every box vur's product can show, with the texts from its string table (cut as the live
// box cuts them), in the order the screen offers them: sign-up, then tell a friend.
std::vector<BoxLikeness> MessageBoxes(const Vur& vur);
// Draws a box; its size comes from its texts.
void BoxSize(const BoxLikeness& box, int* width, int* height);
void DrawBox(cairo_t* cr, const BoxLikeness& box);

DialogLikeness TellAFriendLikeness(const Vur& vur);
// The dialog with a title bar above the content that paintContent draws, and its fields.
inline constexpr int kTitleBarHeight = 30;
void DrawDialogWhole(cairo_t* cr, const DialogLikeness& dialog,
                     const std::function<void(cairo_t*)>& paintContent);

// The start screen's title as the live window sets it, and a 700-pixel title bar with it
// as a window manager shows it (cut with "…" where it does not fit).
std::u16string ScreenTitle(const Vur& vur);
void DrawTitleBar(cairo_t* cr, const std::u16string& title, int width);

// Writes window-title.png, dialog-whole.png, a box-*.png for each box and preview.json
// into folder; the number of boxes written, or -1 (with *error) when a file cannot be.
int WriteLikenesses(const std::string& folder, const Vur& vur,
                    const std::function<void(cairo_t*)>& paintDialog, std::string* error);

}  // namespace vurpack
