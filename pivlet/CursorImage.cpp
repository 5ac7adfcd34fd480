// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/CursorImage.h"

#include <algorithm>

#include "pivlet/GtkApi.h"

namespace pivlet {
namespace {

// Turns a cursor file's bytes into a picture, and a picture with its hot spot into a GDK cursor.
// DecodeCursorImage checks the layout first, then feeds the loader, whose size-prepared signal
// fills a SizeCheck on the decoder's stack that is read once the loader is closed. MakeCursor is a
// separate step that reaches GDK through Gtk(), so it needs a successful FindGtkInProcess before
// it, while decoding does not.
struct SizeCheck {
  int width = 0;
  int height = 0;
  bool refused = false;
};

// Called before the loader allocates its picture; a size of 0 x 0 makes it decode nothing.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<SizeCheck*>(data);
  check->width = width;
  check->height = height;
  if (width <= 0 || height <= 0 || width > kMaxCursorSide || height > kMaxCursorSide) {
    check->refused = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

void Say(std::string* problem, std::string text) {
  if (problem != nullptr) {
    *problem = std::move(text);
  }
}

}  // namespace

platform::GObjectPtr<GdkPixbuf> DecodeCursorImage(std::span<const std::byte> bytes,
                                                  std::string* problem) {
  if (std::optional<std::string> fault = FindLayoutFault(bytes)) {
    Say(problem, *fault);
    return nullptr;
  }
  platform::ErrorSlot error;
  const platform::GObjectPtr<GdkPixbufLoader> loader(
      gdk_pixbuf_loader_new_with_type("ico", error.out()));
  if (!loader) {
    Say(problem, std::string("cannot be decoded: ") + error.message());
    return nullptr;
  }
  SizeCheck check;
  // The handler writes through this address while the loader is written to or closed, so check has
  // to stay alive until the close below.
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(&OnSizePrepared), &check);
  const bool written = gdk_pixbuf_loader_write(
      loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), error.out());
  // Closed in any case, so the loader ends cleanly; its verdict counts only after a good write.
  platform::ErrorSlot closeError;
  const bool closed = gdk_pixbuf_loader_close(loader.get(), closeError.out());
  GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(loader.get());
  // Tested before the write and close results: a picture cut to 0 x 0 can also leave no image, and
  // the general message would then hide the real reason.
  if (check.refused) {
    Say(problem, "holds a picture of " + std::to_string(check.width) + "x" +
                     std::to_string(check.height) + "; a cursor is at most " +
                     std::to_string(kMaxCursorSide) + "x" + std::to_string(kMaxCursorSide));
    return nullptr;
  }
  if (!written || !closed || image == nullptr) {
    const char* why = !written ? error.message() : closeError.message();
    Say(problem,
        std::string("is not a Windows cursor or icon file the loader can read (") + why + ")");
    return nullptr;
  }
  // The loader owns the picture it hands out and lets go of it when it is destroyed on return, so
  // the caller gets a reference of its own.
  return platform::NewReference(image);
}

HotSpot ClampHotSpot(HotSpot hotSpot, int width, int height) {
  const auto clamp = [](uint16_t value, int size) {
    // The last valid pixel is size - 1: in an image 32 wide, x = 40 becomes 31. The inner max
    // keeps the upper bound from falling below 0, which std::clamp does not allow; a size of 0
    // gives 0.
    return static_cast<uint16_t>(std::clamp<int>(value, 0, std::max(size - 1, 0)));
  };
  return HotSpot{clamp(hotSpot.x, width), clamp(hotSpot.y, height)};
}

platform::GObjectPtr<GdkCursor> MakeCursor(GdkDisplay* display, GdkPixbuf* image, HotSpot hotSpot) {
  if (display == nullptr || image == nullptr) {
    return nullptr;
  }
  const int width = gdk_pixbuf_get_width(image);
  const int height = gdk_pixbuf_get_height(image);
  if (width <= 0 || height <= 0) {
    return nullptr;
  }
  const HotSpot inside = ClampHotSpot(hotSpot, width, height);
  return platform::GObjectPtr<GdkCursor>(
      Gtk().gdk_cursor_new_from_pixbuf(display, image, inside.x, inside.y));
}

}  // namespace pivlet
