// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Draws the demo product's two skin pictures at build time: the upper picture (the game's
// artwork above the band) and the lower sheet with the band and every picture that the
// start screen and the tell-a-friend dialog cut out of it, each drawn where the screens
// expect it, as a player would see a product (tools/skins/DemoArtwork).
//
//   vur_skingen OUTDIR    writes OUTDIR/lower.png and OUTDIR/upper.png
#include <cairo.h>

#include <cstdio>
#include <string>

#include "platform/UniqueHandle.h"
#include "tools/skins/DemoArtwork.h"
#include "tools/skins/SkinDrawing.h"
#include "tools/skins/SkinSheet.h"

namespace skins {
namespace {

bool Write(int width, int height, void (*draw)(cairo_t*), const std::string& path) {
  if (WritePicture(width, height, draw, path)) return true;
  std::fputs(("vur_skingen: cannot write " + path + "\n").c_str(), stderr);
  return false;
}

}  // namespace
}  // namespace skins

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: vur_skingen OUTDIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = skins::Write(skins::kLowerWidth, skins::kLowerHeight, skins::DrawDemoLower,
                               dir + "/lower.png") &&
                  skins::Write(skins::kUpperWidth, skins::kUpperHeight, skins::DrawDemoUpper,
                               dir + "/upper.png");
  return ok ? 0 : 1;
}
