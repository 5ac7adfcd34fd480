// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack preview: the start screen and the tell-a-friend dialog drawn by the launcher's
// own painting into image surfaces, as PNGs, with no display: the same pictures decoded
// and the band composed by the screen's own steps, then one drawing per state.
#include <cairo.h>
#include <glib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "draw/Bitmap.h"
#include "draw/Fill.h"
#include "platform/BundlePath.h"
#include "platform/CairoSave.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "product/LineReader.h"
#include "product/MemBuffer.h"
#include "product/Vur.h"
#include "screens/paint/PaintStartScreen.h"
#include "screens/paint/PaintTellAFriend.h"
#include "screens/paint/ScreenButtons.h"
#include "screens/paint/SkinSheet.h"
#include "tools/skins/SkinDrawing.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/PreviewLikeness.h"
#include "tools/vurpack/PublisherCheck.h"

namespace vurpack {

namespace {

namespace fs = std::filesystem;

// A manifest is previewed through a container built for this key text alone.
constexpr const char* kPreviewKey = "101202203";
constexpr const char* kPreviewMask = "0000000000000000";

int Fail(const std::string& what) {
  std::fprintf(stderr, "vurpack preview: %s\n", what.c_str());
  return 1;
}

// What to open: a container on disk and its key text; a temporary one for a manifest.
struct Source {
  std::string container;
  std::string keyText;
  std::string temporaryFolder;  // removed at the end; empty when none was made
  ~Source() {
    std::error_code ignored;
    if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
  }
};

bool FromManifest(const std::string& manifest, Source* source, std::string* error) {
  const auto bytes = MakeContainer(manifest, kPreviewKey, std::string(kPreviewMask), error);
  if (!bytes) return false;
  const platform::GText folder(g_dir_make_tmp("vurpack-preview-XXXXXX", nullptr));
  if (folder == nullptr) {
    *error = "cannot make a temporary folder";
    return false;
  }
  source->temporaryFolder = folder.get();
  source->container = source->temporaryFolder + "/vur.vur";
  source->keyText = kPreviewKey;
  if (!g_file_set_contents(source->container.c_str(), reinterpret_cast<const char*>(bytes->data()),
                           static_cast<gssize>(bytes->size()), nullptr)) {
    *error = "cannot write " + source->container;
    return false;
  }
  return true;
}

bool Resolve(const PreviewRequest& request, Source* source, std::string* error) {
  std::error_code code;
  if (fs::is_directory(request.source, code)) {
    const std::string resources = request.source + "/" + platform::kResourcesFolder;
    source->container = resources + "/" + platform::kContainerFile;
    source->keyText =
        platform::Utf16ToMacRoman(
            ReadLaunchConfiguration(resources + "/" + platform::kConfigurationFile).lines[0])
            .value_or("");
    return true;
  }
  if (request.keyText) {
    source->container = request.source;
    source->keyText = *request.keyText;
    return true;
  }
  return FromManifest(request.source, source, error);
}

// The two skins as the screen would show them, for one preview; the band with the badge
// once subscribed.
struct Skins {
  BitmapHolder upper;
  BitmapHolder band;
};

Skins Decode(const Source& source, const Vur& vur, bool subscribed) {
  Skins skins;
  MemBuffer buffer;
  if (buffer.InitFromPath(source.container, vur.m_szContainerKey)) {
    const screen::PictureRanges ranges = {g_imageOffesets[0], g_imageOffesets[1],
                                          g_imageOffesets[2], g_imageOffesets[3]};
    CGContextRef upper = nullptr;
    CGContextRef band = nullptr;
    screen::DecodeSkinPictures(buffer, ranges, &upper, &band);
    skins.upper.reset(upper);
    skins.band.reset(band);
  }
  screen::ComposeBand(skins.band.get(), subscribed);
  return skins;
}

void Outline(cairo_t* cr, double x, double y, double width, double height, unsigned long rgb) {
  const platform::CairoSaved saved(cr);
  draw::SetSourceRgb(cr, rgb);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1);
  cairo_stroke(cr);
}

// Inclusive ends: a zone covers right - left + 1 columns.
void OutlineZone(cairo_t* cr, const screen::Zone& z, unsigned long rgb) {
  Outline(cr, z.left, z.top, z.right - z.left + 1, z.bottom - z.top + 1, rgb);
}

// Strict lower, inclusive upper bounds: the zone starts one pixel in.
void OutlineHotZone(cairo_t* cr, const taf::HotZone& z, unsigned long rgb) {
  Outline(cr, z.left + 1, z.top + 1, z.right - z.left, z.bottom - z.top, rgb);
}

constexpr unsigned long kEditBoxOutline = 0xffff00;

void PaintScreenZones(cairo_t* cr, const screen::ScreenState& state) {
  screen::PaintStartScreen(cr, state);
  for (const screen::DrawnButton& button : screen::kScreenButtons) {
    OutlineZone(cr, button.zone, button.zoneOutline);
  }
  const screen::Rect& e = screen::kEditBox;
  Outline(cr, e.x, e.y, e.width, e.height, kEditBoxOutline);
}

void PaintDialogZones(cairo_t* cr, const taf::DialogState& state) {
  taf::PaintTellAFriendDialog(cr, state);
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    OutlineHotZone(cr, button.zone, button.zoneOutline);
  }
}

struct Picture {
  std::string file;
  std::function<void(cairo_t*)> paint;
  int width;
  int height;
};

// Every state of the screen and of the dialog: plain, each button hovered, the zone maps;
// the screen once more with the badge, as a subscribed player sees it.
std::vector<Picture> Pictures(const Skins& plain, const Skins& subscribed, const Vur* vur) {
  using screen::kHeight;
  using screen::kWidth;
  screen::ScreenState screenState;
  screenState.upper = plain.upper.get();
  screenState.band = plain.band.get();
  screenState.vur = vur;
  taf::DialogState dialogState;
  dialogState.sheet = plain.band.get();
  dialogState.vur = vur;

  auto screenPicture = [](std::string file, screen::ScreenState state) {
    return Picture{std::move(file), [state](cairo_t* cr) { screen::PaintStartScreen(cr, state); },
                   kWidth, kHeight};
  };
  auto dialogPicture = [](std::string file, taf::DialogState state) {
    return Picture{std::move(file),
                   [state](cairo_t* cr) { taf::PaintTellAFriendDialog(cr, state); }, taf::kWidth,
                   taf::kHeight};
  };
  std::vector<Picture> pictures = {screenPicture("screen.png", screenState)};
  for (const screen::DrawnButton& button : screen::kScreenButtons) {
    screen::ScreenState hovered = screenState;
    hovered.hover[static_cast<int>(button.id)] = true;
    pictures.push_back(screenPicture(std::string("screen-") + button.shortName + ".png", hovered));
  }
  pictures.push_back({"screen-zones.png",
                      [screenState](cairo_t* cr) { PaintScreenZones(cr, screenState); }, kWidth,
                      kHeight});
  pictures.push_back(dialogPicture("dialog.png", dialogState));
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    taf::DialogState hovered = dialogState;
    hovered.hover[static_cast<int>(button.id)] = true;
    pictures.push_back(dialogPicture(std::string("dialog-") + button.shortName + ".png", hovered));
  }
  pictures.push_back({"dialog-zones.png",
                      [dialogState](cairo_t* cr) { PaintDialogZones(cr, dialogState); },
                      taf::kWidth, taf::kHeight});
  screen::ScreenState joined = screenState;
  joined.upper = subscribed.upper.get();
  joined.band = subscribed.band.get();
  joined.subscribed = true;
  pictures.push_back(screenPicture("screen-subscribed.png", joined));
  return pictures;
}

}  // namespace

int Preview(const PreviewRequest& request) {
  Source source;
  std::string error;
  if (!Resolve(request, &source, &error)) return Fail(error);
  // The settings object ends the process on a container it cannot read; say why first.
  const ContainerReport report = ReportContainer(source.container, source.keyText);
  if (!report.accepted) return Fail(source.container + ": " + report.error);
  if (!PreviewSourcePasses(request, source.container, source.keyText)) return 1;
  std::error_code code;
  fs::create_directories(request.out, code);
  if (!fs::is_directory(request.out, code)) return Fail("cannot make the folder " + request.out);

  // No start-screen opener is set in this program, so the settings object opens nothing.
  Vur vur(source.keyText.c_str(), source.container);
  std::fputc('\n', stderr);  // the table's name, which the settings object writes, gets its line
  const Skins plain = Decode(source, vur, false);
  const Skins subscribed = Decode(source, vur, true);
  for (const Picture& picture : Pictures(plain, subscribed, &vur)) {
    const fs::path path = fs::path(request.out) / picture.file;
    // The launcher's frames are ARGB32 too, starting transparent.
    if (!skins::WritePicture(picture.width, picture.height, picture.paint, path.string(),
                             CAIRO_FORMAT_ARGB32)) {
      return Fail("cannot write " + path.string());
    }
  }
  // What the toolkit and the window manager add: the boxes, the dialog whole, the title.
  taf::DialogState dialogState;
  dialogState.sheet = plain.band.get();
  dialogState.vur = &vur;
  const int boxes = WriteLikenesses(
      request.out, vur,
      [&dialogState](cairo_t* cr) { taf::PaintTellAFriendDialog(cr, dialogState); }, &error);
  if (boxes < 0) return Fail(error);
  std::printf(
      "preview: %s: screen, 4 hovers, subscribed; dialog, 3 hovers; both zone maps; "
      "window title; dialog whole; %d message boxes (preview.json lists them)\n",
      request.out.c_str(), boxes);
  return 0;
}

}  // namespace vurpack
