// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The skin sheets' drawing: the upper picture and the lower sheet with the band and every
// picture the start screen and the tell-a-friend dialog cut out of it, each drawn and
// labelled where the screens expect it. The demo's generator and vurpack's templates both
// draw with it.
#include "tools/skins/SkinDrawing.h"

#include <string>

#include "platform/UniqueHandle.h"
#include "tools/skins/SkinPainter.h"
#include "tools/skins/SkinSheet.h"

namespace skins {
namespace {

// Paints the two labelled skin pictures with cairo and writes a picture to a PNG file. The lower
// sheet is built in layers, background first, then the band, the screen pictures, the dialog
// pieces and the legend; later layers cover earlier ones, so the order matters. Positions come
// mostly from the shared sheet tables, while colours and caption texts are set here. The drawing
// functions share nothing but the cairo context, and the PNG writer takes any drawing function and
// gives it a context on a new surface.
constexpr Colour kWhite = {1.0, 1.0, 1.0};

void DrawBand(cairo_t* cr) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 150);
  cairo_pattern_add_color_stop_rgb(gradient, 0.0, 0.10, 0.12, 0.28);
  cairo_pattern_add_color_stop_rgb(gradient, 1.0, 0.03, 0.04, 0.10);
  cairo_set_source(cr, gradient);
  cairo_rectangle(cr, 0, 0, 700, 150);
  cairo_fill(cr);
  // The context holds its own reference from cairo_set_source, so this gives up only the local
  // one.
  cairo_pattern_destroy(gradient);
  OutlineRect(cr, {0, 0, 700, 150}, {0.4, 0.4, 0.6});
  CentredText(cr, "lower band  0,0  700x150", 335, 12, 9, 240, {0.6, 0.6, 0.8});
  ButtonFace(cr, kPlayInBand, false, "PLAY");
}

void DrawSheetBackground(cairo_t* cr) {
  // A dim checker shows at once which parts of the sheet no screen uses.
  for (int y = 150; y < kLowerHeight; y += 10) {
    for (int x = 0; x < kLowerWidth; x += 10) {
      // Neighbouring tiles differ by one in the sum, so they alternate: (0,150) gives 15, light,
      // and (10,150) gives 16, dark.
      const bool dark = ((x + y) / 10) % 2 == 0;
      FillRect(cr, {x, y, 10, 10}, dark ? Colour{0.16, 0.16, 0.16} : Colour{0.22, 0.22, 0.22});
    }
  }
}

void DrawPanel(cairo_t* cr, Rect panel) {
  // Mid-light, so both colours of the already-subscribed text (olive grey, and light
  // yellow under the pointer) read over it with their dark edge.
  const Colour ink = {0.05, 0.10, 0.20};
  FillRect(cr, panel, {0.60, 0.68, 0.76});
  OutlineRect(cr, panel, kWhite);
  const double cx = panel.x + panel.width / 2.0;
  CentredText(cr, "Newsletter", cx, panel.y + 18, 14, panel.width - 10, ink);
  // The numbers are plain text and don't follow the rectangle passed in; moving the panel means
  // editing them too.
  CentredText(cr, "Subscription panel  474,150  226x131", cx, panel.y + 31, 8, panel.width - 10,
              ink);
  CentredText(cr, "Your e-mail address:", cx, panel.y + 52, 10, panel.width - 10, ink);
  // The edit box and the button are stored relative to the panel's corner, so both are shifted by
  // its place on the sheet.
  const Rect edit = {panel.x + kPanelEditBox.x, panel.y + kPanelEditBox.y, kPanelEditBox.width,
                     kPanelEditBox.height};
  FillRect(cr, edit, {0.95, 0.95, 0.95});
  OutlineRect(cr, edit, {0.3, 0.3, 0.3});
  CentredText(cr, "(edit box)", edit.x + edit.width / 2.0, edit.y + 12, 9, edit.width,
              {0.6, 0.6, 0.6});
  const Rect button = {panel.x + kPanelButton.x, panel.y + kPanelButton.y, kPanelButton.width,
                       kPanelButton.height};
  ButtonFace(cr, button, false, "Send");
}

void DrawBadge(cairo_t* cr, Rect badge) {
  FillRect(cr, badge, {0.10, 0.45, 0.15});
  OutlineRect(cr, badge, kWhite);
  const double cx = badge.x + badge.width / 2.0;
  CentredText(cr, "SUBSCRIBED", cx, badge.y + 34, 22, badge.width - 10, kWhite);
  CentredText(cr, "Thank you for joining!", cx, badge.y + 54, 12, badge.width - 10, kWhite);
  CentredText(cr, "Subscribed badge  0,153  221x85", cx, badge.y + 77, 9, badge.width - 10,
              {0.85, 1.0, 0.85});
}

// The label is compared first and the look only decides for the rest. Renaming a panel or badge
// entry in the table without changing the text here would draw it as a banner or a button.
void DrawScreenPictures(cairo_t* cr, const SheetWords& words) {
  for (const SheetPicture& p : kScreenPictures) {
    if (p.label == "Subscription panel") {
      DrawPanel(cr, p.where);
    } else if (p.label == "Subscribed badge") {
      DrawBadge(cr, p.where);
    } else if (p.look == Look::Sheet) {
      LabelledPanel(cr, p.where, {0.40, 0.18, 0.45}, p.label);
      CentredText(cr, words.banner, p.where.x + p.where.width / 2.0, p.where.y + 55, 30,
                  p.where.width - 10, {1.0, 0.9, 0.4});
    } else {
      ButtonFace(cr, p.where, p.look == Look::ButtonHigh, p.label);
    }
  }
}

// The function a piece has in its assembled button, drawn under its code where it fits.
std::string_view PieceCaption(std::string_view code) {
  if (code == "S1") return ">";
  if (code == "S3") return "Send";
  if (code == "D") return "i";
  if (code == "C2") return "Close";
  if (code == "C4") return "x";
  // Other codes, such as S2, get no caption, and the piece shows only its code.
  return "";
}

void DrawPiece(cairo_t* cr, const CodedPiece& coded, bool high) {
  const ButtonPiece& p = coded.piece;
  // Both looks share one size; only the corner on the sheet differs.
  const Rect r =
      high ? Rect{p.xHi, p.yHi, p.width, p.height} : Rect{p.xNormal, p.yNormal, p.width, p.height};
  FillRect(cr, r, high ? Colour{0.95, 0.60, 0.10} : Colour{0.20, 0.35, 0.70});
  OutlineRect(cr, r, high ? Colour{1.0, 1.0, 0.8} : Colour{0.05, 0.08, 0.2});
  const Colour ink = high ? Colour{0.2, 0.05, 0.0} : kWhite;
  const double cx = r.x + r.width / 2.0;
  CentredText(cr, coded.code, cx, r.y + 8, 7, r.width - 2, ink);
  CentredText(cr, PieceCaption(coded.code), cx, r.y + r.height - 4, 11, r.width - 2, ink);
}

void DrawLegend(cairo_t* cr) {
  const Colour ink = {0.9, 0.9, 0.9};
  // Starts at row 400, so on a surface of 397 rows cairo clips the whole legend away and no height
  // check is needed.
  FillRect(cr, {0, 400, 700, 50}, {0.08, 0.08, 0.08});
  LeftText(cr,
           "Tell-a-friend button pieces: S1-S4 send, D details, C1-C4 close "
           "(C3 = the first 5 columns of S2).",
           6, 416, 11, ink);
  // The colour names describe the fills chosen in DrawPiece and have to change with them.
  LeftText(cr, "Each piece is drawn twice: normal look (blue) and highlighted look (orange).", 6,
           431, 11, ink);
  LeftText(cr, "Rows 0-149: the start screen's band. Checkered areas are not used.", 6, 446, 11,
           ink);
}

}  // namespace

void DrawLower(cairo_t* cr, const SheetWords& words) {
  // The tiles are opaque and cover everything from row 150 down, so they would hide any picture
  // drawn before them.
  DrawSheetBackground(cr);
  DrawBand(cr);
  DrawScreenPictures(cr, words);
  for (const CodedPiece& piece : kDialogPieces) {
    DrawPiece(cr, piece, false);
    DrawPiece(cr, piece, true);
  }
  DrawLegend(cr);
}

namespace {

void DrawRulers(cairo_t* cr) {
  for (int x = 0; x < kUpperWidth; x += 50) {
    // Ticks at full hundreds are twice as long and alone carry a number: x = 150 gets 5 pixels and
    // no text, x = 200 gets 10 pixels and "200" starting at 202. Zero stays unnumbered.
    FillRect(cr, {x, 0, 1, x % 100 == 0 ? 10 : 5}, kWhite);
    if (x % 100 == 0 && x > 0) LeftText(cr, std::to_string(x), x + 2, 18, 9, kWhite);
  }
  for (int y = 0; y < kUpperHeight; y += 50) {
    FillRect(cr, {0, y, y % 100 == 0 ? 10 : 5, 1}, kWhite);
    // Text at x = 12 clears the 10-pixel tick beside it.
    if (y % 100 == 0 && y > 0) LeftText(cr, std::to_string(y), 12, y + 4, 9, kWhite);
  }
}

}  // namespace

void DrawUpper(cairo_t* cr, const SheetWords& words) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kUpperHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.20, 0.45, 0.85);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.45, 0.15, 0.50);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // A few planets, so the artwork reads as a game's title picture.
  const struct {
    double x, y, r;
    Colour c;
  } planets[] = {{120, 90, 40, {1.0, 0.8, 0.3}},
                 {580, 70, 25, {0.6, 0.9, 1.0}},
                 {520, 220, 55, {0.9, 0.4, 0.5}}};
  for (const auto& p : planets) {
    cairo_set_source_rgb(cr, p.c.r, p.c.g, p.c.b);
    // The end angle is slightly more than two pi, so the circle closes fully.
    cairo_arc(cr, p.x, p.y, p.r, 0, 6.2832);
    // Filling also clears the path; otherwise the next arc would be joined to this planet by a
    // line.
    cairo_fill(cr);
  }
  CentredText(cr, words.title, 350, 160, 72, 600, {1.0, 1.0, 1.0});
  CentredText(cr, "upper skin picture  0,0  700x300", 350, 190, 14, 600, {0.9, 0.9, 1.0});
  // Drawn last so that neither the sky nor a planet covers the ticks.
  DrawRulers(cr);
}

// Cairo reports a failed surface through an error status instead of a null pointer, and writing
// such a surface fails too, so a bad size also ends in false. An empty draw function throws when
// called.
bool WritePicture(int width, int height, const std::function<void(cairo_t*)>& draw,
                  const std::string& path, cairo_format_t format) {
  platform::CairoSurface surface(cairo_image_surface_create(format, width, height));
  {
    // The inner block ends the context's life before the surface is flushed and written.
    platform::CairoContext cr(cairo_create(surface.get()));
    draw(cr.get());
  }
  // Completes any pending drawing before the pixels are read for the file.
  cairo_surface_flush(surface.get());
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace skins
