// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Every run of the product tests gets its own XDG_CONFIG_HOME, set before anything asks
// GLib for it (GLib keeps the first answer), and removed when the run ends.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class ConfigHome {
 public:
  ConfigHome() {
    char pattern[] = "/tmp/vur-config-XXXXXX";
    if (mkdtemp(pattern) != nullptr) {
      m_path = pattern;
      setenv("XDG_CONFIG_HOME", pattern, 1);
    }
  }
  ~ConfigHome() {
    if (!m_path.empty() && getpid() == m_owner) {
      std::error_code ignored;
      std::filesystem::remove_all(m_path, ignored);
    }
  }

 private:
  std::string m_path;
  pid_t m_owner = getpid();  // forked death-test children leave it to their parent
};

const ConfigHome g_configHome;

}  // namespace
