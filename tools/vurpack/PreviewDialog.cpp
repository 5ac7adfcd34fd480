// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The tell-a-friend dialog whole and the screen's window title, as likenesses: what the
// window manager and the toolkit add to what the launcher draws itself.
#include "draw/EmptyField.h"
#include "draw/Fill.h"
#include "platform/CairoSave.h"
#include "product/AccessibleName.h"
#include "product/Vur.h"
#include "screens/paint/ScreenTexts.h"
#include "screens/paint/TellAFriendLayout.h"
#include "tools/vurpack/PreviewLikeness.h"
#include "tools/vurpack/PreviewText.h"

namespace vurpack {
namespace {

// The fields of the dialog "TellAFriend" in resources/VUR.ui: their numbers, the labels
// painted above them, and where the interface file puts them (margin-start, margin-top,
// width-request, height-request).
struct FieldPlace {
  int control;
  const char* labelKey;
  int x, y, width, height;
};
constexpr FieldPlace kFields[] = {
    {4, "ynmae", 10, 28, 200, 16},
    {8, "yemail", 10, 78, 200, 16},
    {15, "fname", 10, 128, 200, 16},
    {16, "femail", 10, 178, 200, 16},
};

// Room a title bar keeps for its window buttons on each side.
constexpr int kTitleButtonsRoom = 40;

}  // namespace

DialogLikeness TellAFriendLikeness(const Vur& vur) {
  DialogLikeness dialog;
  dialog.title = screen::TellAFriendTitle(vur);
  for (const FieldPlace& f : kFields) {
    dialog.fields.push_back({f.control, vur.GetS(f.labelKey), f.x, f.y, f.width, f.height});
  }
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    dialog.buttons.push_back(AccessibleName(&vur, button.name.key, button.name.fallback));
  }
  return dialog;
}

void DrawTitleBar(cairo_t* cr, const std::u16string& title, int width) {
  draw::FillRgb(cr, 0xdedede, 0, 0, width, kTitleBarHeight);
  draw::FillRgb(cr, 0xb8b8b8, 0, kTitleBarHeight - 1, width, 1);
  const int room = width - 2 * kTitleButtonsRoom;
  const TextLook look{10, true, room, true};
  int textWidth = 0;
  int textHeight = 0;
  MeasureText(cr, title, look, &textWidth, &textHeight);
  cairo_set_source_rgb(cr, 0x2e / 255.0, 0x34 / 255.0, 0x36 / 255.0);
  DrawText(cr, (width - textWidth) / 2.0, (kTitleBarHeight - textHeight) / 2.0, title, look);
  // The close box at the trailing edge, as the window manager draws one.
  const double cx = width - kTitleBarHeight / 2.0;
  const double cy = kTitleBarHeight / 2.0;
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, cx - 4, cy - 4);
  cairo_line_to(cr, cx + 4, cy + 4);
  cairo_move_to(cr, cx + 4, cy - 4);
  cairo_line_to(cr, cx - 4, cy + 4);
  cairo_stroke(cr);
}

void DrawDialogWhole(cairo_t* cr, const DialogLikeness& dialog,
                     const std::function<void(cairo_t*)>& paintContent) {
  DrawTitleBar(cr, dialog.title, taf::kWidth);
  const platform::CairoSaved saved(cr);
  cairo_translate(cr, 0, kTitleBarHeight);
  cairo_rectangle(cr, 0, 0, taf::kWidth, taf::kHeight);
  cairo_clip(cr);
  paintContent(cr);
  // The fields in the launcher's own resting look of an empty field.
  for (const FieldLikeness& f : dialog.fields) {
    draw::DrawEmptyField(cr, f.x, f.y, f.width, f.height, false);
  }
}

std::u16string ScreenTitle(const Vur& vur) {
  // As the live screen titles its window: the product's name, or the program's.
  if (vur.m_cfProductName && !vur.m_cfProductName->empty()) return *vur.m_cfProductName;
  return u"vur";
}

}  // namespace vurpack
