// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/HicolorIcons.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <utility>

#include "platform/UniqueHandle.h"

namespace vurpack {

namespace {

using Pixbuf = platform::GObjectPtr<GdkPixbuf>;

// Turns PNG bytes into a set of smaller square PNGs, wholly in memory. HicolorIcons decodes the
// bytes, adds alpha, has Squared pad the picture, then scales and encodes once per size. Each step
// hands on an owning pointer, null on failure, which HicolorIcons turns into an error text. Decode
// takes its own reference to the picture because the loader owns the one it returns.
Pixbuf Decode(const std::string& png) {
  const platform::GObjectPtr<GdkPixbufLoader> loader(
      gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (loader == nullptr) return Pixbuf(nullptr);
  const bool written = gdk_pixbuf_loader_write(
      loader.get(), reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
  // Closed either way before the loader goes.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  if (!written || !closed) return Pixbuf(nullptr);
  return platform::NewReference(gdk_pixbuf_loader_get_pixbuf(loader.get()));
}

// The picture with an alpha channel, centred on a transparent square of its longer side.
Pixbuf Squared(GdkPixbuf* picture) {
  const int width = gdk_pixbuf_get_width(picture);
  const int height = gdk_pixbuf_get_height(picture);
  const int side = std::max(width, height);
  // Null when there is no memory; the caller reports it.
  Pixbuf square(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, side, side));
  if (square == nullptr) return square;
  // A new pixbuf's memory is not cleared, so without this fill the borders would show stray
  // pixels.
  gdk_pixbuf_fill(square.get(), 0x00000000);
  // Half the spare space goes before the picture, rounded down: a picture of 100x61 has side 100,
  // so x is 0 and y is 39 / 2 = 19, leaving 20 rows below.
  gdk_pixbuf_copy_area(picture, 0, 0, width, height, square.get(), (side - width) / 2,
                       (side - height) / 2);
  return square;
}

std::optional<std::string> Encoded(GdkPixbuf* picture) {
  gchar* buffer = nullptr;
  gsize length = 0;
  if (!gdk_pixbuf_save_to_buffer(picture, &buffer, &length, "png", nullptr, nullptr))
    return std::nullopt;
  // The toolkit allocates the buffer and the caller must free it; owned does so after the copy is
  // made. The length is passed along because PNG data holds zero bytes.
  const platform::GText owned(buffer);
  return std::string(buffer, length);
}

}  // namespace

std::optional<std::vector<SizedIcon>> HicolorIcons(const std::string& png, std::string* error) {
  const Pixbuf decoded = Decode(png);
  if (decoded == nullptr) {
    *error = "the icon does not decode";
    return std::nullopt;
  }
  // copy_area needs both sides alike; a picture without alpha gets one.
  const Pixbuf withAlpha(gdk_pixbuf_add_alpha(decoded.get(), FALSE, 0, 0, 0));
  const Pixbuf square = withAlpha != nullptr ? Squared(withAlpha.get()) : Pixbuf(nullptr);
  if (square == nullptr) {
    *error = "no memory for the icon's square";
    return std::nullopt;
  }
  const int side = gdk_pixbuf_get_width(square.get());
  std::vector<SizedIcon> icons;
  for (int size : kHicolorSizes) {
    // The sizes rise, so the first one too large ends the work. A side of 128 gives 48, 64 and
    // 128; a side under 48 returns an empty list, which is not a failure.
    if (size > side) break;
    // Each size is scaled from the full square, not from the size before, so losses do not add up.
    // An equal size shares the square instead of filtering it again.
    const Pixbuf scaled =
        size == side ? platform::NewReference(square.get())
                     : Pixbuf(gdk_pixbuf_scale_simple(square.get(), size, size, GDK_INTERP_HYPER));
    auto bytes = scaled != nullptr ? Encoded(scaled.get()) : std::nullopt;
    if (!bytes) {
      *error = "cannot make the icon's " + std::to_string(size) + "-pixel picture";
      return std::nullopt;
    }
    icons.push_back({size, std::move(*bytes)});
  }
  return icons;
}

}  // namespace vurpack
