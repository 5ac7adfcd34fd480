// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/ContainerRefusal.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/DiagnosticText.h"
#include "platform/RegularFile.h"
#include "product/MemBuffer.h"

namespace product {
namespace {

constexpr const char* kRemake = "make the bundle again with \"vurpack bundle\"";

// Paths and key text reach the refusal line through here, so that what they hold passes
// PrintableLine before it is set between quotes.
std::string Quoted(const std::string& text) { return "\"" + platform::PrintableLine(text) + "\""; }

// Why the file did not load, found again now that it matters (the load keeps no reason).
std::string WhyNotLoaded(const std::string& path) {
  platform::RegularFileError error = platform::RegularFileError::kNone;
  // Cleared first so that a value left by an earlier call is not reported as the reason. If it is
  // still 0 after a refused open, the wording comes from Describe instead.
  errno = 0;
  const platform::FileDescriptor fd = platform::OpenRegularFile(path, &error);
  // Copied at once, because later library calls may overwrite errno.
  const int openErrno = errno;
  if (!fd.valid()) {
    if (error == platform::RegularFileError::kCannotOpen && openErrno != 0) {
      return std::string("cannot be opened (") + std::strerror(openErrno) + ")";
    }
    return platform::Describe(error);
  }
  struct stat info {};
  // The same limit as the load uses: a file of exactly 1048576 bytes passes, one of 1048577 does
  // not.
  if (fstat(fd.get(), &info) == 0 && info.st_size > MemBuffer::kCapacity) {
    return "is larger than 1 MiB, more than a product container can be";
  }
  // The file opens now and its size is not known to be too large, so no narrower reason can be
  // given.
  return "cannot be read";
}

}  // namespace

bool IsWellFormedKeyText(const std::string& keyText) {
  // An empty text passes, since 0 is a multiple of 3; the caller catches it through the empty key
  // it gives.
  if (keyText.size() % 3 != 0 || keyText.size() > kMaxKeyTextLength) {
    return false;
  }
  for (size_t i = 0; i < keyText.size(); i += 3) {
    for (size_t j = i; j < i + 3; ++j) {
      // Only digits are checked, not the value of a group, so "999" passes.
      if (keyText[j] < '0' || keyText[j] > '9') return false;
    }
  }
  return true;
}

std::string ContainerRefusalLine(ContainerStage stage, const std::string& containerPath,
                                 const std::string& configPath, const std::string& keyText) {
  const std::string keyLine = "line 1 of the launch configuration " + Quoted(configPath);
  switch (stage) {
    case ContainerStage::kNotLoaded:
      return "vur: the product container " + Quoted(containerPath) + " " +
             WhyNotLoaded(containerPath) + "; nothing was started: " + kRemake;
    case ContainerStage::kNotUnlocked:
      // Neither test covers the other. "255" is well formed, but its byte is ~255, which is zero
      // and ends the key before it starts. A group that is not all digits may still give a key
      // byte.
      if (BuildContainerKey(keyText).empty() || !IsWellFormedKeyText(keyText)) {
        return "vur: " + keyLine + ", " + Quoted(keyText) +
               ", is not a container key text (groups of three digits); "
               "nothing was started: put there the key text the container was built with, "
               "or " +
               kRemake;
      }
      // With a usable key only the checksum is left to fail, and it cannot tell damaged bytes from
      // a wrong key, so the line names both.
      return "vur: the product container " + Quoted(containerPath) +
             " is damaged or was built with another key than " + keyLine +
             "; nothing was started: " + kRemake;
    case ContainerStage::kCutShort:
      return "vur: the product container " + Quoted(containerPath) +
             " is damaged (its record cannot be read to its end); nothing was started: " + kRemake;
  }
  // Reached only by a stage value outside the enumeration; each named stage returns above.
  return "vur: the product container " + Quoted(containerPath) + " cannot be read";
}

}  // namespace product
