// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The one line the launcher writes when its product container cannot be read, before it
// ends with status 1: what is wrong (the file, the key line or the record) and what to do.
#pragma once

#include <string>

namespace product {

// How far the container got before it failed.
enum class ContainerStage {
  kNotLoaded,    // the file could not be opened or read, or is larger than a container can be
  kNotUnlocked,  // the key text gives no key, or the checksum does not match with its key
  kCutShort,     // unlocked, but its record cannot be read to its end
};

// The line for a container at containerPath that failed at stage with keyText (line 1 of
// the launch configuration at configPath), without its line end.
std::string ContainerRefusalLine(ContainerStage stage, const std::string& containerPath,
                                 const std::string& configPath, const std::string& keyText);

// Whether keyText has the shape of a key text: groups of three decimal digits. The launcher
// reads any text as the format says; this only words the line when the key does not fit.
bool IsWellFormedKeyText(const std::string& keyText);

}  // namespace product
