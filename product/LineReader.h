// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Reading the launch configuration: lines of Mac Roman text ending with a line feed.
#pragma once

#include <cstddef>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "product/MemBuffer.h"

// The next line of file without its line feed (a carriage return before it stays), read in
// chunks of at most 4095 bytes; "" at the end of the file.
std::u16string readLineAsNSString(FILE* file);

// The same, but a line of more than maxBytes bytes is not read to its end: nullopt, with
// the file left somewhere inside that line.
std::optional<std::u16string> readLineAsNSString(FILE* file, size_t maxBytes);

// The longest line 1 (the container key text, kMaxKeyTextLength) and the longest lines 2
// and 3 (a path inside the bundle, a name in it) that can mean anything.
size_t MaxLaunchConfigurationLine(size_t lineIndex);

struct LaunchConfiguration {
  std::vector<std::u16string> lines;  // always three; missing ones are empty
  int tooLongLine = 0;                // 1, 2 or 3 when that line is longer than it can be
  bool opened = false;                // false: no regular file could be opened at the path
  int openErrno = 0;                  // why not, when the open call said (0: not a regular file)
};

// The first three lines of the launch configuration at path; nothing after them is read.
// A file that cannot be opened, or is not a regular file, reads as no lines (opened false). Reading
// stops at the first line longer than it can be, so a damaged file costs neither time nor memory.
LaunchConfiguration ReadLaunchConfiguration(const std::string& path);
