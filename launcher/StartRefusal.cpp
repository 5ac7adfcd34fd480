// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "launcher/StartRefusal.h"

#include <linux/limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/BundlePath.h"
#include "platform/DiagnosticText.h"

namespace {

// Ends without a full stop because one message goes on with "than" and the bundle's present path.
constexpr const char* kMove = "move the bundle to a folder with a shorter path";

std::string Quoted(const std::string& path) { return "\"" + platform::PrintableLine(path) + "\""; }

}  // namespace

// Main calls this before it opens the configuration; any text returned ends the launch with status
// 1.
std::string PathTooLongLine() {
  if (platform::MainBundlePath().empty()) {
    // The kernel cannot name a program whose path does not fit in its limit.
    char ignored[1];
    errno = 0;
    // readlink cuts a long result to the buffer without failing, so one byte is enough: only the
    // error matters here, not the path.
    if (readlink("/proc/self/exe", ignored, sizeof ignored) < 0 && errno == ENAMETOOLONG) {
      return "vur: the bundle's path is longer than the system's limit of " +
             std::to_string(PATH_MAX - 1) + " bytes, so its files cannot be opened; " +
             "nothing was started: " + kMove;
    }
    return std::string("vur: the launcher cannot find its own file (/proc/self/exe: ") +
           std::strerror(errno) + "), so it cannot find its bundle; nothing was started";
  }
  const std::string longest = platform::ResourcesPath() + "/" + platform::kContainerFile;
  // PATH_MAX counts the terminating zero byte, so with its Linux value of 4096 a path of 4095
  // bytes passes and one of 4096 is refused.
  if (longest.size() >= PATH_MAX) {
    return "vur: the bundle's path is too long: its container's path is " +
           std::to_string(longest.size()) + " bytes, more than the system's limit of " +
           std::to_string(PATH_MAX - 1) + "; nothing was started: " + kMove + " than " +
           Quoted(platform::MainBundlePath());
  }
  return "";
}

std::string NoConfigurationLine(const std::string& configPath, const LaunchConfiguration& config) {
  // An openErrno of 0 means no system error was recorded, so the file's kind is given as the
  // reason.
  const std::string why = config.openErrno != 0 ? std::string("cannot be opened (") +
                                                      std::strerror(config.openErrno) + ")"
                                                : std::string("is not a regular file");
  // The same reason gets different advice: outside a bundle, start the game from its own; inside
  // one, make the bundle again.
  if (!platform::EnclosingBundle(platform::ExecutablePath())) {
    return "vur: this launcher is not inside a game's bundle and its launch configuration " +
           Quoted(configPath) + " " + why +
           "; nothing was started: start the game from its bundle, where the launcher is "
           "<bundle>/Contents/MacOS/vur";
  }
  return "vur: the bundle's launch configuration " + Quoted(configPath) + " " + why +
         "; nothing was started: make the bundle again with \"vurpack bundle\"";
}

std::string NoDisplayLine() {
  std::string tried;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, and a null value must not reach Quoted, which
    // needs a string.
    if (value == nullptr || *value == '\0') continue;
    // With both set, tried becomes WAYLAND_DISPLAY="wayland-0" or DISPLAY=":0".
    tried += (tried.empty() ? "" : " or ") + std::string(name) + "=" + Quoted(value);
  }
  return "vur: the start screen needs a display and " +
         (tried.empty() ? std::string("neither DISPLAY nor WAYLAND_DISPLAY is set")
                        : "none could be opened at " + tried) +
         "; nothing was started: start the game from a desktop session";
}
