// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A program to start, as bytes: what the launcher hands a reaper that was started before
// it knew the program (WaitingReaper.h). The lock's descriptor travels beside the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Reaper.h"

namespace platform {

// Everything of program but its lock descriptor.
std::vector<char> EncodeProgram(const ProgramToStart& program);

// The program encoded in bytes (its lockFd -1); nullopt for bytes EncodeProgram did not make.
std::optional<ProgramToStart> DecodeProgram(std::span<const char> bytes);

}  // namespace platform
