// The dialog's own drawing: a dark background, four shadowed labels and three buttons cut
// from the lower skin picture, each in its normal or highlighted look.
#include <cairo.h>

#include "product/Vur.h"
#include "social/ButtonSheet.h"
#include "social/TellAFriend.h"
#include "social/TellAFriendParts.h"
#include "winlayer/Text.h"

namespace {

constexpr ButtonPiece kSend[] = {
    {417, 152, 445, 152, 28, 27, -2},
    {0, 350, 116, 350, 10, 23, 0},
    {136, 374, 172, 374, 36, 23, 0},
    {96, 350, 212, 350, 20, 23, 0},
};
constexpr ButtonPiece kDetails = {417, 206, 445, 206, 27, 27, -2};
constexpr ButtonPiece kClose[] = {
    {232, 350, 344, 350, 15, 23, 0},
    {400, 374, 447, 374, 47, 23, 0},
    {0, 350, 116, 350, 5, 23, 0},
    {417, 179, 445, 179, 28, 27, -2},
};

constexpr unsigned long kShadow = 0;
constexpr unsigned long kLabel = 0xafffff;

void Label(CGContextRef target, int y, const char* key) {
  TextOutHelp(target, 10, y, g_pVur->GetS(key), g_pVur->GetSL(key), kShadow, kLabel);
}

}  // namespace

void PaintTellAFriend(CGContextRef target) {
  if (target == nullptr) {
    return;
  }
  cairo_save(target);
  cairo_set_source_rgba(target, 27 / 255.0, 18 / 255.0, 9 / 255.0, 1.0);
  cairo_rectangle(target, 0, 0, 340, 280);
  cairo_fill(target);
  cairo_restore(target);

  // Font, size and alignment are shared with the screen and stay so afterwards.
  SetTextFont("Arial", 12);
  g_TextAlign = 0;
  Label(target, 20, "ynmae");
  Label(target, 70, "yemail");
  Label(target, 120, "fname");
  Label(target, 170, "femail");

  BltBtn(target, 10, 230, g_bTaFDlgBtnHI, 4, &kSend[0], &kSend[1], &kSend[2], &kSend[3]);
  BltBtn(target, 132, 230, g_bTaFDlgInfoHI, 1, &kDetails);
  BltBtn(target, 185, 230, g_bTaFDlgCloseHI, 4, &kClose[0], &kClose[1], &kClose[2],
         &kClose[3]);
}
