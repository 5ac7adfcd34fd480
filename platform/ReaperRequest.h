// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A program to start, as bytes: what the launcher hands a reaper that was started before
// it knew the program (WaitingReaper.h). Its descriptors (the lock, the relay's end) travel
// beside the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Reaper.h"

namespace platform {

// Everything of program but its descriptors.
std::vector<char> EncodeProgram(const ProgramToStart& program);

// The program encoded in bytes (its descriptors -1); nullopt for bytes EncodeProgram did not make.
std::optional<ProgramToStart> DecodeProgram(std::span<const char> bytes);

}  // namespace platform
