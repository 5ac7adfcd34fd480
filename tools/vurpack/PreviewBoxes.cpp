// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The message boxes' likenesses: which boxes a product can show, with the texts its string
// table gives them, drawn as the toolkit lays out a stop alert (the icon before the texts,
// the caption bold over the explanation, the button at the trailing edge below).
#include <algorithm>

#include "draw/TextBound.h"
#include "platform/StopIconPicture.h"
#include "platform/UniqueHandle.h"
#include "product/Vur.h"
#include "screens/paint/ScreenTexts.h"
#include "tools/vurpack/PreviewLikeness.h"
#include "tools/vurpack/PreviewText.h"

namespace vurpack {
namespace {

constexpr int kMargin = 18;
constexpr int kIconSize = 48;  // the toolkit's dialog icon size, as the live box asks for
constexpr int kIconGap = 12;
constexpr int kTextWidth = 340;  // some 50 characters: where the live box wraps
constexpr int kCaptionGap = 8;
constexpr int kButtonWidth = 86;
constexpr int kButtonHeight = 32;
constexpr TextLook kCaptionLook{11, true, kTextWidth, false};
constexpr TextLook kTextLook{10, false, kTextWidth, false};
constexpr TextLook kButtonLook{10, false, -1, false};

// When the product can show a box at all.
enum class Shown {
  kAlways,
  kWithSignupUrl,
  kWithoutSignupUrl,
  kWithDialog,  // the tell-a-friend dialog is on
  kWithDialogUrl,
  kWithDialogWithoutUrl,
  kWithoutDialog,
};

struct Situation {
  const char* file;
  const char* when;
  const char* captionKey;
  const char* textKey;  // null: the not-available text
  Shown shown;
};

// In the order the screen offers them; the dialog's in the order it checks (the first
// check that fails names its box).
constexpr Situation kSituations[] = {
    {"box-signup-unavailable.png", "Subscribe, the product has no sign-up URL", "cannsu", "funav",
     Shown::kWithoutSignupUrl},
    {"box-signup-bad-address.png", "Subscribe with an address that is not one", "cannsu",
     "validemail", Shown::kWithSignupUrl},
    {"box-signup-failed.png", "Subscribe, the request fails", "cnsm", "cnrcmms",
     Shown::kWithSignupUrl},
    {"box-signup-done.png", "Subscribe, the request succeeds", "congrats", "succsub",
     Shown::kWithSignupUrl},
    {"box-joined.png", "the already-subscribed text", "thx", "thxfjnew", Shown::kAlways},
    {"box-tell-not-available.png", "Tell a friend, the product has none", "fnaval", nullptr,
     Shown::kWithoutDialog},
    {"box-tell-details.png", "Details in the tell-a-friend dialog", "tellafrdetti", "tellafrexp",
     Shown::kWithDialog},
    {"box-tell-unavailable.png", "Send, the product has no tell-a-friend URL", "unabltosen",
     "thfiunav", Shown::kWithDialogWithoutUrl},
    {"box-tell-your-name.png", "Send without the player's name", "unabltosen", "plzprvynam",
     Shown::kWithDialogUrl},
    {"box-tell-bad-address.png",
     "Send with an address (the player's or the friend's) that is not one", "unabltosen",
     "plzprovalem", Shown::kWithDialogUrl},
    {"box-tell-friend-name.png", "Send without the friend's name", "unabltosen", "plzprvurfnam",
     Shown::kWithDialogUrl},
    {"box-tell-sent.png", "Send, the request succeeds", "congrats", "telafok",
     Shown::kWithDialogUrl},
    {"box-tell-failed.png", "Send, the request fails", "cnotsubem", "cnrcminser",
     Shown::kWithDialogUrl},
};

bool CanShow(const Vur& vur, Shown shown) {
  const bool signupUrl = vur.m_cfSubscribeUrl != nullptr;
  const bool dialog = !vur.m_bNoTellAFriend;
  const bool dialogUrl = vur.m_cfTellAFriendUrl != nullptr;
  switch (shown) {
    case Shown::kAlways: return true;
    case Shown::kWithSignupUrl: return signupUrl;
    case Shown::kWithoutSignupUrl: return !signupUrl;
    case Shown::kWithDialog: return dialog;
    case Shown::kWithDialogUrl: return dialog && dialogUrl;
    case Shown::kWithDialogWithoutUrl: return dialog && !dialogUrl;
    case Shown::kWithoutDialog: return !dialog;
  }
  return false;
}

BoxLikeness Likeness(const Vur& vur, const Situation& s, const std::string& icon) {
  const std::u16string text =
      s.textKey != nullptr ? vur.GetS(s.textKey) : screen::NotAvailableText(vur);
  return {s.file,
          s.when,
          icon,
          draw::BoundText(vur.GetS(s.captionKey), draw::kBoxCaptionLimit),
          draw::BoundText(text, draw::kBoxTextLimit),
          {u"OK"}};
}

// The measures of a box's parts, from a scratch context.
struct Measures {
  int captionWidth, captionHeight, textWidth, textHeight;
};

Measures Measure(const BoxLikeness& box) {
  const platform::CairoSurface scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  const platform::CairoContext cr(cairo_create(scratch.get()));
  Measures m{};
  MeasureText(cr.get(), box.caption, kCaptionLook, &m.captionWidth, &m.captionHeight);
  MeasureText(cr.get(), box.text, kTextLook, &m.textWidth, &m.textHeight);
  return m;
}

int ContentHeight(const Measures& m) {
  return std::max(kIconSize, m.captionHeight + kCaptionGap + m.textHeight);
}

}  // namespace

std::vector<BoxLikeness> MessageBoxes(const Vur& vur) {
  std::string icon;
  { const platform::CairoSurface probe(platform::NewStopIconPicture(kIconSize, &icon)); }
  std::vector<BoxLikeness> boxes;
  for (const Situation& s : kSituations) {
    if (CanShow(vur, s.shown)) boxes.push_back(Likeness(vur, s, icon));
  }
  return boxes;
}

void BoxSize(const BoxLikeness& box, int* width, int* height) {
  const Measures m = Measure(box);
  const int texts = std::max({m.captionWidth, m.textWidth, kButtonWidth});
  *width = kMargin + kIconSize + kIconGap + texts + kMargin;
  *height = kMargin + ContentHeight(m) + kMargin + kButtonHeight + kMargin;
}

void DrawBox(cairo_t* cr, const BoxLikeness& box) {
  const Measures m = Measure(box);
  int width = 0;
  int height = 0;
  BoxSize(box, &width, &height);
  cairo_set_source_rgb(cr, 0xf6 / 255.0, 0xf5 / 255.0, 0xf4 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
  cairo_stroke(cr);

  const platform::CairoSurface icon(platform::NewStopIconPicture(kIconSize, nullptr));
  cairo_set_source_surface(cr, icon.get(), kMargin, kMargin);
  cairo_paint(cr);

  const int textX = kMargin + kIconSize + kIconGap;
  cairo_set_source_rgb(cr, 0x2e / 255.0, 0x34 / 255.0, 0x36 / 255.0);
  DrawText(cr, textX, kMargin, box.caption, kCaptionLook);
  DrawText(cr, textX, kMargin + m.captionHeight + kCaptionGap, box.text, kTextLook);

  // The buttons from the trailing edge back, the last one (the default) rightmost.
  int right = width - kMargin;
  const int top = height - kMargin - kButtonHeight;
  for (auto it = box.buttons.rbegin(); it != box.buttons.rend(); ++it) {
    const int left = right - kButtonWidth;
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_rectangle(cr, left + 0.5, top + 0.5, kButtonWidth - 1, kButtonHeight - 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.72, 0.72, 0.72);
    cairo_stroke(cr);
    int labelWidth = 0;
    int labelHeight = 0;
    MeasureText(cr, *it, kButtonLook, &labelWidth, &labelHeight);
    cairo_set_source_rgb(cr, 0x2e / 255.0, 0x34 / 255.0, 0x36 / 255.0);
    DrawText(cr, left + (kButtonWidth - labelWidth) / 2.0,
             top + (kButtonHeight - labelHeight) / 2.0, *it, kButtonLook);
    right = left - 6;
  }
}

}  // namespace vurpack
