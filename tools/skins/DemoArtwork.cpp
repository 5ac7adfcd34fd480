// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A pixel of a piece shows on the screen where the piece goes, so each piece is drawn over
// what lies behind it there (the band, or the panel for the panel button's highlight):
// rounded corners then blend into the screen instead of showing the sheet.
#include "tools/skins/DemoArtwork.h"

#include <cmath>
#include <functional>
#include <span>
#include <string_view>

#include "platform/CairoSave.h"
#include "tools/skins/SkinPainter.h"
#include "tools/skins/SkinSheet.h"

namespace skins {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr Colour kGold = {0.93, 0.76, 0.35};
constexpr Colour kInk = {0.10, 0.08, 0.16};
constexpr Colour kDialogBackground = {27 / 255.0, 18 / 255.0, 9 / 255.0};  // the dialog's own

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void RoundedPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double top, double bottom, Colour from, Colour to) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(gradient, 0.0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1.0, to.r, to.g, to.b);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
}

// A rounded card with a gradient face and a gold rim, inset by one pixel in r.
void Card(cairo_t* cr, Rect r, double inset, double radius, Colour top, Colour bottom) {
  RoundedPath(cr, r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset, radius);
  VerticalGradient(cr, r.y, r.y + r.height, top, bottom);
  cairo_fill_preserve(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Text with a dark edge below it, so it reads over any part of the artwork.
void ShadowedText(cairo_t* cr, std::string_view text, double cx, double y, double size,
                  double maxWidth, Colour colour) {
  CentredText(cr, text, cx + 1, y + 1.5, size, maxWidth, {0.0, 0.0, 0.0});
  CentredText(cr, text, cx, y, size, maxWidth, colour);
}

// Draws paint, made for the place `at` of a picture, into the sheet's rectangle `where`.
void Behind(cairo_t* cr, Rect where, double atX, double atY,
            const std::function<void(cairo_t*)>& paint) {
  const platform::CairoSaved saved(cr);
  cairo_rectangle(cr, where.x, where.y, where.width, where.height);
  cairo_clip(cr);
  cairo_translate(cr, where.x - atX, where.y - atY);
  paint(cr);
}

// --- the band ------------------------------------------------------------------------

void PaintBand(cairo_t* cr) {
  VerticalGradient(cr, 0, 150, {0.13, 0.16, 0.33}, {0.05, 0.05, 0.13});
  cairo_rectangle(cr, 0, 0, 700, 150);
  cairo_fill(cr);
  // Faint waves across, like the lake of the title picture at night.
  cairo_set_line_width(cr, 1.0);
  for (int row = 0; row < 6; ++row) {
    cairo_set_source_rgba(cr, 0.55, 0.65, 1.0, 0.05 + 0.01 * row);
    const double y = 22 + row * 22;
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= 700; x += 10) cairo_line_to(cr, x, y + 3 * std::sin(x / 35.0 + row));
    cairo_stroke(cr);
  }
  FillRect(cr, {0, 0, 700, 2}, kGold);
  FillRect(cr, {0, 2, 700, 1}, {0.45, 0.32, 0.10});
}

void PaintInBand(cairo_t* cr, Rect where, int bandX, int bandY) {
  Behind(cr, where, bandX, bandY, PaintBand);
}

// A rounded button: a gradient face, a light rim on top, the label with a dark edge.
void Pill(cairo_t* cr, Rect r, Colour top, Colour bottom, std::string_view label, double size,
          Colour ink) {
  const double radius = r.height / 2.0 - 1;
  RoundedPath(cr, r.x + 1, r.y + 1, r.width - 2, r.height - 2, radius);
  VerticalGradient(cr, r.y, r.y + r.height, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ShadowedText(cr, label, r.x + r.width / 2.0, r.y + r.height / 2.0 + size * 0.36, size,
               r.width - 16, ink);
}

void DrawPlay(cairo_t* cr, Rect where, int bandX, int bandY, bool high) {
  PaintInBand(cr, where, bandX, bandY);
  if (high) {
    Pill(cr, where, {0.62, 0.95, 0.40}, {0.16, 0.60, 0.12}, "PLAY", 26, {1.0, 1.0, 0.85});
  } else {
    Pill(cr, where, {0.36, 0.75, 0.30}, {0.08, 0.40, 0.10}, "PLAY", 26, {1.0, 1.0, 1.0});
  }
}

void DrawLink(cairo_t* cr, Rect where, int bandX, int bandY, bool high) {
  PaintInBand(cr, where, bandX, bandY);
  if (high) {
    Pill(cr, where, {0.72, 0.62, 1.0}, {0.40, 0.28, 0.80}, "Visit our web site", 16,
         {1.0, 1.0, 0.85});
  } else {
    Pill(cr, where, {0.50, 0.42, 0.85}, {0.24, 0.16, 0.52}, "Visit our web site", 16,
         {1.0, 1.0, 1.0});
  }
}

// Three cut gems on a dark card: the demo's little emblem beside the name.
void DrawBanner(cairo_t* cr, Rect where, int bandX, int bandY) {
  PaintInBand(cr, where, bandX, bandY);
  Card(cr, where, 2, 10, {0.22, 0.12, 0.30}, {0.10, 0.05, 0.16});
  const Colour gems[] = {{0.95, 0.25, 0.35}, {0.30, 0.85, 0.55}, {0.35, 0.60, 1.0}};
  for (int i = 0; i < 3; ++i) {
    const double cx = where.x + 45 + i * 40;
    const double cy = where.y + 36;
    cairo_move_to(cr, cx, cy - 18);
    cairo_line_to(cr, cx + 15, cy - 4);
    cairo_line_to(cr, cx, cy + 18);
    cairo_line_to(cr, cx - 15, cy - 4);
    cairo_close_path(cr);
    SetColour(cr, gems[i]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 15, cy - 4);
    cairo_line_to(cr, cx + 15, cy - 4);
    cairo_stroke(cr);
  }
  ShadowedText(cr, "Play the demo free", where.x + where.width / 2.0, where.y + 78, 13,
               where.width - 16, kGold);
}

// --- the sign-up panel and what lies on it --------------------------------------------

void PanelButtonFace(cairo_t* cr, Rect r, bool high) {
  if (high) {
    Pill(cr, r, {1.0, 0.86, 0.45}, {0.90, 0.55, 0.12}, "", 15, {1.0, 1.0, 0.90});
  } else {
    Pill(cr, r, {0.90, 0.70, 0.30}, {0.66, 0.40, 0.08}, "", 15, {1.0, 1.0, 1.0});
  }
  // An envelope and "Send": one picture serves the sign-up and tell a friend alike.
  const double x = r.x + 14;
  const double y = r.y + r.height / 2.0 - 7;
  cairo_rectangle(cr, x, y, 22, 14);
  SetColour(cr, {1.0, 1.0, 0.96});
  cairo_fill_preserve(cr);
  SetColour(cr, {0.35, 0.22, 0.05});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 11, y + 8);
  cairo_line_to(cr, x + 22, y);
  cairo_stroke(cr);
  ShadowedText(cr, "Send", r.x + 68, r.y + r.height / 2.0 + 5.5, 15, 56,
               high ? Colour{1.0, 1.0, 0.90} : Colour{1.0, 1.0, 1.0});
}

// The panel in its own coordinates, as it sits in the band, with its button's normal look.
void PaintPanel(cairo_t* cr) {
  const int width = screen::kPanel.width;
  const int height = screen::kPanel.height;
  {
    const platform::CairoSaved saved(cr);
    cairo_translate(cr, -screen::kPanel.x, -screen::kPanel.y);
    PaintBand(cr);  // under the rounded corners
  }
  // Mid-light, so both colours of the already-subscribed text read over it with their edge.
  Card(cr, {0, 0, width, height}, 1, 12, {0.70, 0.75, 0.82}, {0.52, 0.58, 0.68});
  const double cx = width / 2.0;
  CentredText(cr, "Newsletter", cx, 22, 17, width - 20, kInk);
  CentredText(cr, "News of our next games, now and then", cx, 37, 9, width - 20,
              {0.22, 0.22, 0.32});
  CentredText(cr, "Your e-mail address:", cx, 53, 10, width - 20, kInk);
  FillRect(cr, kPanelEditBox, {1.0, 1.0, 1.0});  // the slot the live sign-up box covers
  OutlineRect(cr, kPanelEditBox, {0.30, 0.30, 0.40});
  PanelButtonFace(cr, kPanelButton, false);
}

// Once subscribed it lies over the panel's top, the sign-up box gone.
void PaintBadge(cairo_t* cr, Rect at) {
  PaintPanel(cr);
  Card(cr, at, 1, 10, {0.25, 0.62, 0.32}, {0.10, 0.38, 0.16});
  // A check mark.
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, {1.0, 1.0, 0.9});
  cairo_move_to(cr, at.x + 22, at.y + 40);
  cairo_line_to(cr, at.x + 32, at.y + 52);
  cairo_line_to(cr, at.x + 52, at.y + 26);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double cx = at.x + 60 + (at.width - 60) / 2.0;
  ShadowedText(cr, "Subscribed", cx, at.y + 36, 20, at.width - 70, {1.0, 1.0, 0.9});
  ShadowedText(cr, "Thank you for joining!", cx, at.y + 58, 11, at.width - 70, {0.85, 1.0, 0.85});
}

// --- the tell-a-friend buttons ---------------------------------------------------------

// Where the dialog draws a button's pieces, left to right from x.
void PieceRects(std::span<const ButtonPiece> pieces, int x, Rect* out) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    out[i] = {x, taf::kButtonsY + pieces[i].yOffset, pieces[i].width, pieces[i].height};
    x += pieces[i].width;
  }
}

void Cap(cairo_t* cr, double cx, double cy, double radius, Colour top, Colour bottom) {
  cairo_new_path(cr);  // text leaves a current point, which an arc would join with a line
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  VerticalGradient(cr, cy - radius, cy + radius, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

struct ButtonColours {
  Colour top, bottom, ink;
};

ButtonColours ButtonLook(bool high) {
  return high ? ButtonColours{{1.0, 0.85, 0.45}, {0.85, 0.52, 0.12}, {0.25, 0.10, 0.0}}
              : ButtonColours{{0.80, 0.60, 0.28}, {0.50, 0.30, 0.08}, {1.0, 0.97, 0.88}};
}

void Body(cairo_t* cr, double left, double right, const ButtonColours& look, bool roundLeft,
          bool roundRight) {
  const double top = taf::kButtonsY + 0.5;
  const double height = 22;
  const double radius = height / 2;
  cairo_new_path(cr);
  if (roundRight) {
    cairo_arc(cr, right - radius, top + radius, radius, -kPi / 2, kPi / 2);
  } else {
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right, top + height);
  }
  if (roundLeft) {
    cairo_arc(cr, left + radius, top + radius, radius, kPi / 2, 3 * kPi / 2);
  } else {
    cairo_line_to(cr, left, top + height);
    cairo_line_to(cr, left, top);
  }
  cairo_close_path(cr);
  VerticalGradient(cr, top, top + height, look.top, look.bottom);
  cairo_fill(cr);
}

void Glyph(cairo_t* cr, std::string_view text, double cx, double cy, Colour ink) {
  CentredText(cr, text, cx, cy + 5, 15, 20, ink);
}

// The three buttons whole, in the dialog's coordinates over its background.
void PaintDialogButtons(cairo_t* cr, bool high) {
  FillRect(cr, {0, 0, taf::kWidth, taf::kHeight}, kDialogBackground);
  const ButtonColours look = ButtonLook(high);
  const double cy = taf::kButtonsY + 11.5;
  Rect send[4];
  PieceRects(taf::kSend, taf::kSendX, send);
  Body(cr, send[1].x - 4, send[3].x + send[3].width, look, false, true);
  Cap(cr, send[0].x + 13.5, cy, 13, look.top, look.bottom);
  Glyph(cr, ">", send[0].x + 13.5, cy, look.ink);
  CentredText(cr, "Send", send[2].x + send[2].width / 2.0 + 4, cy + 4.5, 12, 40, look.ink);

  const double dx = taf::kDetailsX + taf::kDetails.width / 2.0;
  Cap(cr, dx, cy, 13, look.top, look.bottom);
  Glyph(cr, "i", dx, cy, look.ink);

  Rect close[4];
  PieceRects(taf::kClose, taf::kCloseX, close);
  Body(cr, close[0].x, close[3].x + 4, look, true, false);
  Cap(cr, close[3].x + 14, cy, 13, look.top, look.bottom);
  Glyph(cr, "x", close[3].x + 14, cy, look.ink);
  CentredText(cr, "Close", close[1].x + close[1].width / 2.0, cy + 4.5, 12, 45, look.ink);
}

// Each piece, in both looks, cut from the whole buttons where the dialog draws it.
void DrawDialogPieces(cairo_t* cr) {
  Rect send[4];
  Rect close[4];
  PieceRects(taf::kSend, taf::kSendX, send);
  PieceRects(taf::kClose, taf::kCloseX, close);
  const Rect details = {taf::kDetailsX, taf::kButtonsY + taf::kDetails.yOffset, taf::kDetails.width,
                        taf::kDetails.height};
  struct Cut {
    const ButtonPiece& piece;
    Rect at;
  };
  const Cut cuts[] = {
      {taf::kSend[0], send[0]},   {taf::kSend[1], send[1]},   {taf::kSend[2], send[2]},
      {taf::kSend[3], send[3]},   {taf::kDetails, details},   {taf::kClose[0], close[0]},
      {taf::kClose[1], close[1]}, {taf::kClose[3], close[3]},
      // kClose[2] is the first columns of kSend[1]: the send button's body serves it.
  };
  for (const Cut& cut : cuts) {
    for (const bool high : {false, true}) {
      const Rect source =
          high ? Rect{cut.piece.xHi, cut.piece.yHi, cut.piece.width, cut.piece.height}
               : Rect{cut.piece.xNormal, cut.piece.yNormal, cut.piece.width, cut.piece.height};
      Behind(cr, source, cut.at.x, cut.at.y, [high](cairo_t* c) { PaintDialogButtons(c, high); });
    }
  }
}

}  // namespace

void DrawDemoLower(cairo_t* cr) {
  FillRect(cr, {0, 0, kLowerWidth, kLowerHeight}, {0.08, 0.07, 0.10});
  // The band, with Play's normal look in it.
  PaintBand(cr);
  DrawPlay(cr, kPlayInBand, kPlayInBand.x, kPlayInBand.y, false);

  using screen::kBandTop;
  DrawBanner(cr, SourceOf(screen::kLeftBanner), screen::kLeftBanner.x, screen::kLeftBanner.y);
  DrawLink(cr, SourceOf(screen::kLinkButton), screen::kLinkButton.x, screen::kLinkButton.y, false);
  DrawLink(cr, SourceOf(screen::kLinkHigh), screen::kLinkHigh.x, screen::kLinkHigh.y - kBandTop,
           true);
  DrawPlay(cr, SourceOf(screen::kPlayHigh), screen::kPlayHigh.x, screen::kPlayHigh.y - kBandTop,
           true);
  Behind(cr, SourceOf(screen::kPanel), 0, 0, PaintPanel);
  Behind(cr, SourceOf(screen::kPanelButtonHigh), kPanelButton.x, kPanelButton.y, [](cairo_t* c) {
    PaintPanel(c);
    PanelButtonFace(c, kPanelButton, true);
  });
  // The badge goes to the band at (kBadge.x, kBadge.y): in the panel's coordinates here.
  const Rect badge = {screen::kBadge.x - screen::kPanel.x, screen::kBadge.y - screen::kPanel.y,
                      screen::kBadge.width, screen::kBadge.height};
  Behind(cr, SourceOf(screen::kBadge), badge.x, badge.y,
         [badge](cairo_t* c) { PaintBadge(c, badge); });
  DrawDialogPieces(cr);
}

void DrawDemoUpper(cairo_t* cr) {
  // Dusk over a lake: sky, stars, a moon, hills and their reflection.
  VerticalGradient(cr, 0, 210, {0.05, 0.07, 0.22}, {0.55, 0.30, 0.45});
  cairo_rectangle(cr, 0, 0, kUpperWidth, 210);
  cairo_fill(cr);
  unsigned seed = 20261231u;
  for (int i = 0; i < 90; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % kUpperWidth;
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % 150;
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.35 + 0.5 * ((seed >> 4) % 100) / 100.0);
    cairo_arc(cr, x, y, ((seed >> 12) % 3 == 0) ? 1.4 : 0.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_set_source_rgba(cr, 1.0, 0.95, 0.75, 0.15);
  cairo_arc(cr, 585, 62, 42, 0, 2 * kPi);
  cairo_fill(cr);
  SetColour(cr, {1.0, 0.95, 0.78});
  cairo_arc(cr, 585, 62, 28, 0, 2 * kPi);
  cairo_fill(cr);

  const struct {
    double base, height, wave;
    Colour c;
  } hills[] = {{200, 55, 90, {0.22, 0.16, 0.36}}, {210, 38, 60, {0.12, 0.10, 0.24}}};
  for (const auto& h : hills) {
    cairo_move_to(cr, 0, h.base);
    for (int x = 0; x <= kUpperWidth; x += 5) {
      cairo_line_to(cr, x, h.base - h.height * (0.55 + 0.45 * std::sin(x / h.wave + h.height)));
    }
    cairo_line_to(cr, kUpperWidth, 212);
    cairo_line_to(cr, 0, 212);
    cairo_close_path(cr);
    SetColour(cr, h.c);
    cairo_fill(cr);
  }
  // The lake, with the moon's path on it.
  VerticalGradient(cr, 210, kUpperHeight, {0.20, 0.16, 0.36}, {0.06, 0.06, 0.16});
  cairo_rectangle(cr, 0, 210, kUpperWidth, kUpperHeight - 210);
  cairo_fill(cr);
  for (int row = 0; row < 9; ++row) {
    const double y = 216 + row * 9;
    const double half = 30 - row * 2.5;
    cairo_set_source_rgba(cr, 1.0, 0.93, 0.70, 0.45 - row * 0.04);
    cairo_rectangle(cr, 585 - half, y, 2 * half, 2);
    cairo_fill(cr);
  }

  ShadowedText(cr, "Demo Game", 350, 135, 76, 560, {1.0, 0.90, 0.55});
  ShadowedText(cr, "a little adventure by the lake", 350, 170, 20, 500, {0.95, 0.90, 1.0});
}

}  // namespace skins
