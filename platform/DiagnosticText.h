// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The launcher's diagnostics on the standard error stream. Bytes made safe for one line on
// a terminal, and a writer that keeps each line of ours on a line of its own even after
// text written without a line end (the string table's block name).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Control characters and DEL shown as escapes (\r, \n, \t, \xHH), so a stray carriage
// return from a file saved with CR LF line ends is visible instead of rewriting the line.
// A backslash is doubled unless keepBackslashes: a line quoted from a file whose own
// escapes (\n) a person copies back as they are shown keeps them single.
std::string PrintableLine(std::string_view bytes, bool keepBackslashes = false);

// Writes bytes to the standard error stream as they stand, with or without a line end.
void WriteDiagnosticText(std::string_view bytes);

// Writes line and a line end to the standard error stream, starting a new line first when
// the last byte written through here was not a line end.
void WriteDiagnosticLine(std::string_view line);

}  // namespace platform
