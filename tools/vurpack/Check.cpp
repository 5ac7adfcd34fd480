// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack check: exit 0 when the launcher would accept the container, else exit 1 with one
// line saying what is wrong. Warnings name what the launcher accepts but the player would
// see as broken.
#include <cstdio>

#include "product/MemBuffer.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/Findings.h"
#include "tools/vurpack/Manifest.h"
#include "tools/vurpack/PublisherCheck.h"

namespace vurpack {

int Check(const std::string& container, const std::string& keyText, bool strict) {
  const ContainerReport report = ReportContainer(container, keyText);
  Findings findings;
  if (!report.accepted) {
    findings.Error(container, report.error);
    return 1;
  }
  for (const std::string& warning : report.warnings) findings.Warning(container, warning);
  RunPublisherChecks(FilesOfContainer(container, report), findings);
  if (!findings.Passes(strict)) {
    findings.Summarise("check", container, strict, "not fit to ship");
    return 1;
  }
  std::printf("ok: %s (%d warnings)\n", container.c_str(), findings.warnings());
  return 0;
}

int CheckManifest(const std::string& manifestPath, bool strict) {
  Findings findings;
  std::string error;
  const auto manifest = LoadManifest(manifestPath, &error);
  if (!manifest) {
    // The loader's error starts with the file (and line) it is about.
    const size_t split = error.find(": ");
    findings.Error(error.substr(0, split),
                   split == std::string::npos ? "" : error.substr(split + 2));
    return 1;
  }
  RunPublisherChecks(FilesOfManifest(*manifest), findings);
  if (!findings.Passes(strict)) {
    findings.Summarise("check", manifestPath, strict, "not fit to ship");
    return 1;
  }
  std::printf("ok: %s (%d warnings)\n", manifestPath.c_str(), findings.warnings());
  return 0;
}

int Dump(const std::string& container, const std::string& keyText, const std::string& out) {
  const std::string key = BuildContainerKey(keyText);
  MemBuffer buffer;
  if (key.empty() || !buffer.InitFromPath(container, key.c_str())) {
    return FailWith("dump", container + " does not open with that key text");
  }
  FILE* file = std::fopen(out.c_str(), "wb");
  if (file == nullptr) {
    return FailWith("dump", "cannot write " + out);
  }
  const auto bytes = buffer.Bytes().first(static_cast<size_t>(buffer.m_length));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    return FailWith("dump", "cannot write " + out);
  }
  return 0;
}

}  // namespace vurpack
