// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack check: exit 0 when the launcher would accept the container, else exit 1 with one
// line saying what is wrong. Warnings name what the launcher accepts but the player would
// see as broken.
#include <cstdio>

#include "product/MemBuffer.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"

namespace vurpack {

int Check(const std::string& container, const std::string& keyText, bool strict) {
  const ContainerReport report = ReportContainer(container, keyText);
  if (!report.accepted) {
    std::fprintf(stderr, "error: %s: %s\n", container.c_str(), report.error.c_str());
    return 1;
  }
  for (const std::string& warning : report.warnings) {
    std::fprintf(stderr, "warning: %s\n", warning.c_str());
  }
  if (strict && !report.warnings.empty()) {
    std::fprintf(stderr, "vurpack check: %s: %zu warnings (--strict)\n", container.c_str(),
                 report.warnings.size());
    return 1;
  }
  std::printf("ok: %s (%zu warnings)\n", container.c_str(), report.warnings.size());
  return 0;
}

int Dump(const std::string& container, const std::string& keyText, const std::string& out) {
  const std::string key = BuildContainerKey(keyText);
  MemBuffer buffer;
  if (key.empty() || !buffer.InitFromPath(container, key.c_str())) {
    std::fprintf(stderr, "vurpack dump: %s does not open with that key text\n", container.c_str());
    return 1;
  }
  FILE* file = std::fopen(out.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "vurpack dump: cannot write %s\n", out.c_str());
    return 1;
  }
  const auto bytes = buffer.Bytes().first(static_cast<size_t>(buffer.m_length));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::fprintf(stderr, "vurpack dump: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace vurpack
