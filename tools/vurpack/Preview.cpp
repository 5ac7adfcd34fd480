// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack preview: the start screen and the tell-a-friend dialog drawn by the launcher's
// own window procedures into image surfaces, as PNGs, with no display: the same pictures
// decoded and the band composed by the screen's own steps, then one WM_PAINT per state.
#include <cairo.h>
#include <glib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/BundlePath.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "product/LineReader.h"
#include "product/MemBuffer.h"
#include "product/Vur.h"
#include "screens/ScreenGlobals.h"
#include "screens/ScreenLayout.h"
#include "screens/SkinPictures.h"
#include "screens/StartScreen.h"
#include "screens/TellAFriend.h"
#include "screens/TellAFriendLayout.h"
#include "tools/skins/SkinDrawing.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/PreviewLikeness.h"
#include "tools/vurpack/PublisherCheck.h"
#include "winlayer/Messages.h"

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

void PaintScreen(cairo_t* cr) {
  VurWndProc(nullptr, WM_PAINT, reinterpret_cast<unsigned long>(cr), 0);
}

void PaintDialog(cairo_t* cr) {
  TellAFriendProc(nullptr, WM_PAINT, reinterpret_cast<unsigned long>(cr), 0);
}

void SetScreenFlags(bool play, bool link, bool panel, bool joined) {
  g_ButtonHi = play;
  g_ButtonHiBrowser = link;
  g_ButtonHiTaF = panel;
  g_ButtonHiJoined = joined;
}

void SetDialogFlags(bool send, bool details, bool close) {
  g_bTaFDlgBtnHI = send;
  g_bTaFDlgInfoHI = details;
  g_bTaFDlgCloseHI = close;
}

void Outline(cairo_t* cr, double x, double y, double width, double height, double r, double g,
             double b) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Inclusive ends: a zone covers right - left + 1 columns.
void OutlineZone(cairo_t* cr, const screen::Zone& z, double r, double g, double b) {
  Outline(cr, z.left, z.top, z.right - z.left + 1, z.bottom - z.top + 1, r, g, b);
}

void PaintScreenZones(cairo_t* cr) {
  PaintScreen(cr);
  OutlineZone(cr, screen::kPlayZone, 1, 0, 0);
  OutlineZone(cr, screen::kLinkZone, 0, 1, 0);
  OutlineZone(cr, screen::kPanelButtonZone, 0, 0.6, 1);
  OutlineZone(cr, screen::kJoinedZone, 1, 0, 1);
  const screen::Rect& e = screen::kEditBox;
  Outline(cr, e.x, e.y, e.width, e.height, 1, 1, 0);
}

// Strict lower, inclusive upper bounds: the zone starts one pixel in.
void OutlineHotZone(cairo_t* cr, const taf::HotZone& z, double r, double g, double b) {
  Outline(cr, z.left + 1, z.top + 1, z.right - z.left, z.bottom - z.top, r, g, b);
}

void PaintDialogZones(cairo_t* cr) {
  PaintDialog(cr);
  OutlineHotZone(cr, taf::kSendZone, 1, 0, 0);
  OutlineHotZone(cr, taf::kDetailsZone, 0, 1, 0);
  OutlineHotZone(cr, taf::kCloseZone, 0, 0.6, 1);
}

struct Picture {
  const char* file;
  std::function<void()> setUp;
  std::function<void(cairo_t*)> paint;
  int width;
  int height;
};

void Reopen(const Source& source, bool subscribed) {
  ReleaseBitmap(g_hGameBmpDc);
  ReleaseBitmap(g_hBmpDc);
  g_hGameBmpDc = nullptr;
  g_hBmpDc = nullptr;
  MemBuffer buffer;
  if (buffer.InitFromPath(source.container, g_pVur->m_szContainerKey)) {
    const screen::PictureRanges ranges = {g_imageOffesets[0], g_imageOffesets[1],
                                          g_imageOffesets[2], g_imageOffesets[3]};
    screen::DecodeSkinPictures(buffer, ranges, &g_hGameBmpDc, &g_hBmpDc);
  }
  g_pVur->m_bSubscribed = subscribed;
  screen::ComposeBand(subscribed);
}

std::vector<Picture> Pictures(const Source& source) {
  using screen::kHeight;
  using screen::kWidth;
  auto plain = [&source] { Reopen(source, false); };
  return {
      {"screen.png",
       [=] {
         plain();
         SetScreenFlags(false, false, false, false);
       },
       PaintScreen, kWidth, kHeight},
      {"screen-play.png", [] { SetScreenFlags(true, false, false, false); }, PaintScreen, kWidth,
       kHeight},
      {"screen-link.png", [] { SetScreenFlags(false, true, false, false); }, PaintScreen, kWidth,
       kHeight},
      {"screen-panel.png", [] { SetScreenFlags(false, false, true, false); }, PaintScreen, kWidth,
       kHeight},
      {"screen-joined.png", [] { SetScreenFlags(false, false, false, true); }, PaintScreen, kWidth,
       kHeight},
      {"screen-zones.png", [] { SetScreenFlags(false, false, false, false); }, PaintScreenZones,
       kWidth, kHeight},
      {"dialog.png", [] { SetDialogFlags(false, false, false); }, PaintDialog, taf::kWidth,
       taf::kHeight},
      {"dialog-send.png", [] { SetDialogFlags(true, false, false); }, PaintDialog, taf::kWidth,
       taf::kHeight},
      {"dialog-details.png", [] { SetDialogFlags(false, true, false); }, PaintDialog, taf::kWidth,
       taf::kHeight},
      {"dialog-close.png", [] { SetDialogFlags(false, false, true); }, PaintDialog, taf::kWidth,
       taf::kHeight},
      {"dialog-zones.png", [] { SetDialogFlags(false, false, false); }, PaintDialogZones,
       taf::kWidth, taf::kHeight},
      // Last: the badge goes into the band for good.
      {"screen-subscribed.png",
       [&source] {
         Reopen(source, true);
         SetScreenFlags(false, false, false, false);
       },
       PaintScreen, kWidth, kHeight},
  };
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
  for (const Picture& picture : Pictures(source)) {
    picture.setUp();
    const fs::path path = fs::path(request.out) / picture.file;
    // The launcher's frames are ARGB32 too, starting transparent.
    if (!skins::WritePicture(picture.width, picture.height, picture.paint, path.string(),
                             CAIRO_FORMAT_ARGB32)) {
      return Fail("cannot write " + path.string());
    }
  }
  // What the toolkit and the window manager add: the boxes, the dialog whole, the title.
  SetDialogFlags(false, false, false);
  const int boxes = WriteLikenesses(request.out, vur, PaintDialog, &error);
  if (boxes < 0) return Fail(error);
  ReleaseBitmap(g_hGameBmpDc);
  ReleaseBitmap(g_hBmpDc);
  g_hGameBmpDc = nullptr;
  g_hBmpDc = nullptr;
  std::printf(
      "preview: %s: screen, 4 hovers, subscribed; dialog, 3 hovers; both zone maps; "
      "window title; dialog whole; %d message boxes (preview.json lists them)\n",
      request.out.c_str(), boxes);
  return 0;
}

}  // namespace vurpack
