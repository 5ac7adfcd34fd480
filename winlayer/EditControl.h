// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Edit controls on a window's content view: a single-line field laid over the view at the
// bounds its screen gives, read back as UTF-16 text, and destroyed again.
#pragma once

#include <optional>
#include <string>

#include "winlayer/WinTypes.h"

namespace winlayer {

// Where a control lies in its window's content view, in pixels.
struct ControlFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Readies window's content view to carry edit fields, so that making one later (after the
// first frame) does not move the view; false when the window has no content view.
bool PrepareEditControls(WindowRef window);

// Creates an empty, visible single-line edit field over window's content view at frame;
// the caller gives it the keyboard focus. Its look fits the 16 pixels classic artwork
// leaves for an edit box: plain dark text on white. Null when the window has no content
// view.
ControlRef CreateEditControl(WindowRef window, const ControlFrame& frame);

// Makes the look of CreateEditControl's fields (drawn without a display by
// draw/EmptyField.h) available to every entry carrying the style class "vur-edit", such
// as the fields a dialog's interface file declares; once per process.
void InstallEditStyle();

// Destroys control; null is ignored.
void DestroyControl(ControlRef control);

// The field's text as a new string; nullopt when there is no field or it holds no text
// that can be read (it is not an edit field).
std::optional<std::u16string> ReadControlText(ControlRef control);

// control's place and size in window's content view as laid out now (the place 0, 0
// until both are realized); nullopt when either is missing.
std::optional<ControlFrame> FrameInContent(ControlRef control, WindowRef window);

}  // namespace winlayer
