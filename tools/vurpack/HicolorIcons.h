// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The publisher's icon in the sizes of the desktop's hicolor icon theme, so menus, task
// bars and app stores each find a sharp picture: icons/hicolor/<N>x<N>/apps/<id>.png.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vurpack {

// The theme's sizes that bundle makes, smallest first.
inline constexpr int kHicolorSizes[] = {48, 64, 128, 256};

struct SizedIcon {
  int size;         // width and height in pixels
  std::string png;  // the PNG file's bytes
};

// From the bytes of a PNG that decodes: the picture centred on a transparent square (a
// picture that is not square keeps its shape), scaled down with the toolkit's finest
// filter to each size of kHicolorSizes not larger than that square. Only downscaled, so
// a 100-pixel picture gives 48 and 64; one under 48 pixels gives none. nullopt with
// *error when a step fails.
std::optional<std::vector<SizedIcon>> HicolorIcons(const std::string& png, std::string* error);

}  // namespace vurpack
