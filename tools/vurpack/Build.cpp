// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack build: a manifest and a key text in, a container the launcher accepts out.
#include <glib.h>

#include <array>
#include <random>

#include "platform/UniqueHandle.h"
#include "product/MemBuffer.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerWriter.h"
#include "tools/vurpack/Findings.h"
#include "tools/vurpack/KeyText.h"
#include "tools/vurpack/Manifest.h"
#include "tools/vurpack/PublisherCheck.h"

namespace vurpack {

namespace {

int Fail(const std::string& what) { return FailWith("build", what); }

// Takes exactly 16 hex digits in either case, without prefix or separators; other input gives
// nullopt.
std::optional<std::array<uint8_t, 8>> ParseMask(const std::string& hex) {
  if (hex.size() != 16) {
    return std::nullopt;
  }
  std::array<uint8_t, 8> mask = {};
  for (size_t i = 0; i < 8; ++i) {
    // g_ascii_xdigit_value gives -1 for a character that is no hex digit, hence the signed ints
    // and the test below.
    const int high = g_ascii_xdigit_value(hex[2 * i]);
    const int low = g_ascii_xdigit_value(hex[2 * i + 1]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    // The first digit of a pair is the high half: "af" gives 10 * 16 + 15 = 175.
    mask[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return mask;
}

std::array<uint8_t, 8> RandomMask() {
  std::random_device source;
  std::array<uint8_t, 8> mask = {};
  for (uint8_t& byte : mask) {
    byte = static_cast<uint8_t>(source());
  }
  return mask;
}

}  // namespace

// Shared by Build and by bundle's GatherParts. It writes no file: the container comes back in
// memory, or nullopt with the reason in *error. The mask and the key text are checked before the
// manifest is loaded, so their problems are reported first.
std::optional<std::vector<uint8_t>> MakeContainer(const std::string& manifestPath,
                                                  const std::string& keyText,
                                                  const std::optional<std::string>& maskHex,
                                                  std::string* error, Manifest* loaded,
                                                  bool unchecked) {
  // The mask used when none is given; a parsed maskHex replaces it.
  std::array<uint8_t, 8> mask = RandomMask();
  if (maskHex) {
    const auto parsed = ParseMask(*maskHex);
    if (!parsed) {
      *error = "--mask needs 16 hex digits (8 bytes), got \"" + *maskHex + "\"";
      return std::nullopt;
    }
    mask = *parsed;
  }
  // Unchecked does not switch the key test off; it asks WeakKeyProblem instead of KeyTextProblem.
  if (const auto problem = unchecked ? WeakKeyProblem(keyText) : KeyTextProblem(keyText)) {
    *error = *problem;
    return std::nullopt;
  }
  const std::optional<Manifest> manifest = LoadManifest(manifestPath, error);
  if (!manifest) {
    return std::nullopt;
  }
  // Handed over before the size check, so *loaded can be filled even when the call ends in
  // nullopt. Callers that do not want the manifest pass null.
  if (loaded != nullptr) *loaded = *manifest;
  std::vector<uint8_t> container =
      ScrambleContainer(EncodeRecord(*manifest), BuildContainerKey(keyText), mask);
  // Measured on the finished container, because that is what has to fit into a MemBuffer. Exactly
  // kCapacity bytes still pass.
  if (container.size() > static_cast<size_t>(MemBuffer::kCapacity)) {
    *error = "container would be " + std::to_string(container.size()) +
             " bytes, over the 1048576-byte (1 MiB) limit";
    return std::nullopt;
  }
  return container;
}

int Build(const std::string& manifestPath, const std::string& keyText, const std::string& out,
          const std::optional<std::string>& maskHex, const BuildChecks& checks) {
  std::string error;
  Manifest manifest;
  const auto container =
      MakeContainer(manifestPath, keyText, maskHex, &error, &manifest, checks.unchecked);
  if (!container) {
    return Fail(error);
  }
  // Runs before the output is touched, so a manifest that fails here leaves an earlier container
  // at that path as it was.
  if (!checks.unchecked && !ManifestPasses(manifest, checks.strict, "build")) return 1;
  platform::ErrorSlot writeError;
  // Written to a temporary file and renamed, so a failed build leaves no half container.
  if (!g_file_set_contents(out.c_str(), reinterpret_cast<const char*>(container->data()),
                           static_cast<gssize>(container->size()), writeError.out())) {
    return Fail("cannot write " + out + ": " + writeError.message());
  }
  return 0;
}

}  // namespace vurpack
