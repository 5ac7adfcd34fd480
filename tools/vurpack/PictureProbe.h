// What the start screen would make of a picture's bytes: decoded with the JPEG loader,
// then the PNG loader, as the launcher tries them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vurpack {

struct PictureProbe {
  bool decodes = false;
  std::string format;     // the loader that decoded it ("jpeg", "png"), else what the
                          // first bytes look like ("png", "jpeg", "unknown", "empty")
  int width = 0;
  int height = 0;
};

PictureProbe ProbePicture(std::span<const uint8_t> bytes);

}  // namespace vurpack
