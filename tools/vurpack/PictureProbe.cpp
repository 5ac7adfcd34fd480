#include "tools/vurpack/PictureProbe.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>

namespace vurpack {

namespace {

struct ObjectDeleter {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using Loader = std::unique_ptr<GdkPixbufLoader, ObjectDeleter>;

bool TryLoader(const char* type, std::span<const uint8_t> bytes, PictureProbe* probe) {
  Loader loader(gdk_pixbuf_loader_new_with_type(type, nullptr));
  if (!loader) {
    return false;
  }
  const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), nullptr);
  // A loader is closed whether or not the bytes were accepted.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!written || !closed || pixbuf == nullptr) {
    return false;
  }
  probe->decodes = true;
  probe->format = type;
  probe->width = gdk_pixbuf_get_width(pixbuf);
  probe->height = gdk_pixbuf_get_height(pixbuf);
  return true;
}

std::string LooksLike(std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    return "empty";
  }
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, bytes.begin())) {
    return "png";
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return "jpeg";
  }
  return "unknown";
}

}  // namespace

PictureProbe ProbePicture(std::span<const uint8_t> bytes) {
  PictureProbe probe;
  if (!bytes.empty() && (TryLoader("jpeg", bytes, &probe) || TryLoader("png", bytes, &probe))) {
    return probe;
  }
  probe.format = LooksLike(bytes);
  return probe;
}

}  // namespace vurpack
