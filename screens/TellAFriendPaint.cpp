// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The dialog's own drawing: a dark background, four shadowed labels and three buttons cut
// from the lower skin picture, each in its normal or highlighted look.
#include <cairo.h>

#include "draw/Text.h"
#include "product/Vur.h"
#include "screens/ButtonSheet.h"
#include "screens/TellAFriend.h"
#include "screens/TellAFriendLayout.h"
#include "screens/TellAFriendParts.h"

namespace {

using taf::kClose;
using taf::kDetails;
using taf::kSend;

constexpr unsigned long kShadow = 0;

void Label(CGContextRef target, int y, const char* key) {
  TextOutHelp(target, 10, y, g_pVur->GetS(key), g_pVur->GetSL(key), kShadow, taf::kLabelColour);
}

}  // namespace

void PaintTellAFriend(CGContextRef target) {
  if (target == nullptr) {
    return;
  }
  cairo_save(target);
  cairo_set_source_rgba(target, 27 / 255.0, 18 / 255.0, 9 / 255.0, 1.0);
  cairo_rectangle(target, 0, 0, taf::kWidth, taf::kHeight);
  cairo_fill(target);
  cairo_restore(target);

  // Font, size and alignment are shared with the screen and stay so afterwards.
  SetTextFont("Arial", 12);
  g_TextAlign = 0;
  Label(target, 20, "ynmae");
  Label(target, 70, "yemail");
  Label(target, 120, "fname");
  Label(target, 170, "femail");

  BltBtn(target, taf::kSendX, taf::kButtonsY, g_bTaFDlgBtnHI, 4, &kSend[0], &kSend[1], &kSend[2],
         &kSend[3]);
  BltBtn(target, taf::kDetailsX, taf::kButtonsY, g_bTaFDlgInfoHI, 1, &kDetails);
  BltBtn(target, taf::kCloseX, taf::kButtonsY, g_bTaFDlgCloseHI, 4, &kClose[0], &kClose[1],
         &kClose[2], &kClose[3]);
}
