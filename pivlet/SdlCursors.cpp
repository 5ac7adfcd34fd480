// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/SdlCursors.h"

#include <cstdint>
#include <vector>

#include "pivlet/CursorImage.h"
#include "pivlet/RuntimeSymbols.h"
#include "pivlet/SlotImage.h"

namespace pivlet {
namespace {

// SDL's types are only passed through, never looked into.
struct SdlSurface;
struct SdlCursor;

// SDL's fixed numbers, the same in SDL 2 and 3.
constexpr uint32_t kSdlInitVideo = 0x20;
constexpr uint32_t kSdlPixelFormatArgb8888 = 0x16362004;  // one 0xAARRGGBB value per pixel

using WasInitFn = uint32_t (*)(uint32_t flags);
using CreateColorCursorFn = SdlCursor* (*)(SdlSurface* surface, int hotX, int hotY);
using SetCursorFn = void (*)(SdlCursor* cursor);
using GetDefaultCursorFn = SdlCursor* (*)();
using FreeCursorFn = void (*)(SdlCursor* cursor);
using FreeSurfaceFn = void (*)(SdlSurface* surface);

struct SdlApi;
// Wraps pixels in a surface without copying them; the versions order the arguments apart.
using WrapPixelsFn = SdlSurface* (*)(const SdlApi& api, uint32_t* pixels, int width, int height);

// One SDL major version: the names of what the plug-in calls, and how it wraps pixels.
// marker is a name only this version has, so a process that holds another (or SDL 3 with
// its SDL 2 compatibility layer, which answers to SDL 2's names) is told apart. SDL 3 is one
// more entry of this table (SDL_CreateSurfaceFrom(width, height, format, pixels, pitch),
// SDL_DestroySurface, SDL_DestroyCursor, and an SDL_SetCursor that returns a bool); it is
// left out until a test can run it.
struct SdlVersion {
  const char* marker;
  const char* wasInit;
  const char* wrapPixels;
  const char* freeSurface;
  const char* createColorCursor;
  const char* setCursor;
  const char* getDefaultCursor;
  const char* freeCursor;
  WrapPixelsFn wrap;
};

struct SdlApi {
  const SdlVersion* version = nullptr;
  WasInitFn wasInit = nullptr;
  void* wrapPixels = nullptr;  // its type depends on the version; wrap knows it
  FreeSurfaceFn freeSurface = nullptr;
  CreateColorCursorFn createColorCursor = nullptr;
  SetCursorFn setCursor = nullptr;
  GetDefaultCursorFn getDefaultCursor = nullptr;
  FreeCursorFn freeCursor = nullptr;
};

SdlSurface* WrapPixelsSdl2(const SdlApi& api, uint32_t* pixels, int width, int height) {
  using Fn =
      SdlSurface* (*)(void* pixels, int width, int height, int depth, int pitch, uint32_t format);
  return reinterpret_cast<Fn>(api.wrapPixels)(pixels, width, height, 32, width * 4,
                                              kSdlPixelFormatArgb8888);
}

constexpr SdlVersion kSdlVersions[] = {
    {"SDL_CreateRGBSurfaceWithFormatFrom", "SDL_WasInit", "SDL_CreateRGBSurfaceWithFormatFrom",
     "SDL_FreeSurface", "SDL_CreateColorCursor", "SDL_SetCursor", "SDL_GetDefaultCursor",
     "SDL_FreeCursor", &WrapPixelsSdl2},
};

bool Load(const SdlVersion& version, SdlApi& api) {
  api.version = &version;
  bool complete = FindInProcess(version.marker) != nullptr;
  complete = Resolve(api.wasInit, version.wasInit, FindInProcess) && complete;
  api.wrapPixels = FindInProcess(version.wrapPixels);
  complete = api.wrapPixels != nullptr && complete;
  complete = Resolve(api.freeSurface, version.freeSurface, FindInProcess) && complete;
  complete = Resolve(api.createColorCursor, version.createColorCursor, FindInProcess) && complete;
  complete = Resolve(api.setCursor, version.setCursor, FindInProcess) && complete;
  complete = Resolve(api.getDefaultCursor, version.getDefaultCursor, FindInProcess) && complete;
  complete = Resolve(api.freeCursor, version.freeCursor, FindInProcess) && complete;
  return complete;
}

class SdlCursors final : public CursorBackend {
 public:
  explicit SdlCursors(const SdlApi& api) : m_api(api), m_default(api.getDefaultCursor()) {}

  NativeCursor Make(GdkPixbuf* image, HotSpot hotSpot) override {
    if (!Running()) {
      return 0;
    }
    std::vector<uint32_t> pixels = ArgbPixels(image, Alpha::kStraight);
    const int width = gdk_pixbuf_get_width(image);
    const int height = gdk_pixbuf_get_height(image);
    if (pixels.empty()) {
      return 0;
    }
    SdlSurface* surface = m_api.version->wrap(m_api, pixels.data(), width, height);
    if (surface == nullptr) {
      return 0;
    }
    // SDL copies the pixels into a cursor of its own, so the surface goes at once.
    const HotSpot inside = ClampHotSpot(hotSpot, width, height);
    SdlCursor* cursor = m_api.createColorCursor(surface, inside.x, inside.y);
    m_api.freeSurface(surface);
    return reinterpret_cast<NativeCursor>(cursor);
  }

  void Show(NativeCursor cursor) override {
    if (Running()) {
      m_api.setCursor(cursor != 0 ? reinterpret_cast<SdlCursor*>(cursor)
                                  : m_api.getDefaultCursor());
    }
  }

  void Release(NativeCursor cursor) override {
    if (Running()) {
      m_api.freeCursor(reinterpret_cast<SdlCursor*>(cursor));
    }
  }

  // SDL frees every cursor when its video shuts down, and makes a new default cursor when it
  // starts again; the video that made ours runs while its default cursor is still the one.
  bool Running() const override {
    return m_api.wasInit(kSdlInitVideo) != 0 && m_api.getDefaultCursor() == m_default;
  }

 private:
  SdlApi m_api;
  SdlCursor* m_default;
};

}  // namespace

std::unique_ptr<CursorBackend> FindSdlCursors() {
  for (const SdlVersion& version : kSdlVersions) {
    SdlApi api;
    if (Load(version, api) && api.wasInit(kSdlInitVideo) != 0) {
      return std::make_unique<SdlCursors>(api);
    }
  }
  return nullptr;
}

}  // namespace pivlet
