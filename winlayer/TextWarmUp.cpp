// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/TextWarmUp.h"

#include <gtk/gtk.h>

#include <string>

#include "draw/TextBound.h"
#include "draw/TextLayout.h"
#include "platform/UniqueHandle.h"

namespace winlayer {

TextWarmUp::TextWarmUp() : m_fontMap(pango_cairo_font_map_get_default()) {}

TextWarmUp::~TextWarmUp() {
  if (m_options != nullptr) cairo_font_options_destroy(m_options);
}

void TextWarmUp::DisplayReady() {
  // A window's drawing surface takes its font options from its screen; a surface like it
  // made for the root window has the same ones.
  cairo_font_options_t* options = cairo_font_options_create();
  if (GdkWindow* root = gdk_get_default_root_window()) {
    const platform::CairoSurface like(
        gdk_window_create_similar_surface(root, CAIRO_CONTENT_COLOR_ALPHA, 1, 1));
    if (like) cairo_surface_get_font_options(like.get(), options);
  }
  const std::lock_guard<std::mutex> hold(m_lock);
  if (m_ready || m_cancelled) {
    cairo_font_options_destroy(options);
    return;
  }
  m_options = options;
  m_ready = true;
  m_decided.notify_all();
}

void TextWarmUp::Cancel() {
  const std::lock_guard<std::mutex> hold(m_lock);
  if (m_ready) return;
  m_cancelled = true;
  m_decided.notify_all();
}

void TextWarmUp::Warm(std::u16string_view text, const char* face, int size) {
  {
    std::unique_lock<std::mutex> hold(m_lock);
    m_decided.wait(hold, [this] { return m_ready || m_cancelled; });
    if (m_cancelled || m_fontMap == nullptr || face == nullptr) return;
  }
  const platform::CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  const platform::CairoContext cr(cairo_create(surface.get()));
  cairo_set_font_options(cr.get(), m_options);  // not written after m_ready
  const platform::GObjectPtr<PangoContext> context(
      pango_font_map_create_context(static_cast<PangoFontMap*>(m_fontMap)));
  TextStyle style;
  style.fontName = face;
  style.size = size;
  const std::u16string shown =
      draw::BoundText(std::u16string(text), draw::kDrawnTextLimit);  // as TextOut
  const PangoLayoutHolder layout = MakeTextLayoutIn(context.get(), cr.get(), shown, style);
  if (layout) LineBaselines(layout.get());  // lays it out: the face chosen, loaded, shaped
}

}  // namespace winlayer
