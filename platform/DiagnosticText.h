// Bytes made safe for one line on a terminal: control characters and DEL are shown as
// escapes (\r, \n, \t, \xHH), so a stray carriage return from a file saved with CR LF
// line ends is visible instead of rewriting the line.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string PrintableLine(std::string_view bytes);

}  // namespace platform
