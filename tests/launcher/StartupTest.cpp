// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The real launcher copied into temporary bundles: what its exit status says about the
// launch configuration and the product container, with no display at all.
#include <linux/limits.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "product/MemBuffer.h"
#include "tests/support/TempDir.h"
#include "tools/vurpack/ContainerWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<uint8_t, 8> kMask = {9, 8, 7, 6, 5, 4, 3, 2};

// A record that launches at once, has no texts and no pictures.
std::vector<uint8_t> LaunchAtOnceRecord() {
  vurpack::RecordWriter record;
  record.Flag(true);
  for (int i = 0; i < 4; ++i) record.Utf16(u"");
  record.Flag(false);
  record.Narrow("");  // string table without a name: empty
  for (int i = 0; i < 2; ++i) {
    record.Narrow("");
    record.Int32(0);
  }
  return record.Bytes();
}

class Bundle {
 public:
  Bundle() {
    fs::create_directories(m_root + "/Contents/MacOS");
    fs::create_directories(m_root + "/Contents/Resources/vur_mac");
    const char* bin = std::getenv("VUR_BIN_DIR");
    fs::copy_file(std::string(bin ? bin : ".") + "/vur", m_root + "/Contents/MacOS/vur");
  }
  std::string Config() const { return m_root + "/Contents/Resources/.cfg.txt"; }
  std::string Container() const { return m_root + "/Contents/Resources/vur_mac/vur.vur"; }

  void WriteConfig(const std::string& content) const {
    std::ofstream(Config(), std::ios::binary) << content;
  }
  void WriteContainer(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Container(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  void WriteContainerFor(const std::string& keyText) const {
    WriteContainer(
        vurpack::ScrambleContainer(LaunchAtOnceRecord(), BuildContainerKey(keyText), kMask));
  }

  // Runs the launcher with no display and no preferences of the user's; its exit status.
  // heapLimit, when given, bounds the launcher's data segment (not under a sanitizer, whose
  // own mappings would not fit).
  int Run(rlim_t heapLimit = RLIM_INFINITY) const {
    const pid_t pid = fork();
    if (pid == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
      const rlimit heap{heapLimit, heapLimit};
      setrlimit(RLIMIT_DATA, &heap);
#else
      (void)heapLimit;
#endif
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
      if (chdir("/") != 0) _exit(126);
      const std::string vur = m_root + "/Contents/MacOS/vur";
      execl(vur.c_str(), vur.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  testsupport::TempDir m_temp;
  const std::string m_root = m_temp.Path();
};

TEST(Startup, IntactContainerThatLaunchesAtOnceExitsZero) {
  Bundle bundle;
  bundle.WriteConfig("123456789\n/NoSuchGame\nNoSuchGame\n");
  bundle.WriteContainerFor("123456789");
  EXPECT_EQ(bundle.Run(), 0);
}

TEST(Startup, RejectedContainersExitOne) {
  struct Case {
    const char* name;
    void (*prepare)(const Bundle&);
  };
  const Case cases[] = {
      {"damaged byte at 20",
       [](const Bundle& b) {
         auto bytes = vurpack::ScrambleContainer(LaunchAtOnceRecord(),
                                                 BuildContainerKey("123456789"), kMask);
         bytes[20] ^= 1;
         b.WriteConfig("123456789\n/G\nG\n");
         b.WriteContainer(bytes);
       }},
      {"missing container", [](const Bundle& b) { b.WriteConfig("123456789\n/G\nG\n"); }},
      {"missing launch configuration", [](const Bundle& b) { b.WriteContainerFor("123456789"); }},
      {"empty key line",
       [](const Bundle& b) {
         b.WriteConfig("\n/G\nG\n");
         b.WriteContainerFor("123456789");
       }},
      {"wrong key",
       [](const Bundle& b) {
         b.WriteConfig("12345\n/G\nG\n");
         b.WriteContainerFor("123456789");
       }},
      {"key line without the carriage return it was made with",
       [](const Bundle& b) {
         b.WriteConfig("123456\n/G\nG\n");
         b.WriteContainerFor("123456\r");
       }},
      {"container is a folder",
       [](const Bundle& b) {
         b.WriteConfig("123456789\n/G\nG\n");
         fs::create_directory(b.Container());
       }},
      {"container is a FIFO",
       [](const Bundle& b) {
         b.WriteConfig("123456789\n/G\nG\n");
         mkfifo(b.Container().c_str(), 0600);
       }},
      {"launch configuration is a folder",
       [](const Bundle& b) {
         fs::create_directory(b.Config());
         b.WriteContainerFor("123456789");
       }},
  };
  for (const auto& c : cases) {
    Bundle bundle;
    c.prepare(bundle);
    EXPECT_EQ(bundle.Run(), 1) << c.name;
  }
}

// A line longer than it can mean ends the run at once with status 1, in bounded memory:
// a 1 GiB line without a line end (a sparse file) once took 21 s and 6.3 GB, and under a
// memory limit ended in an uncaught bad_alloc.
TEST(Startup, ALaunchConfigurationLineLongerThanItCanBeExitsOneAtOnce) {
  struct Case {
    const char* name;
    std::string config;
    off_t sparseSize;  // the file grown to this size with zeros when not 0
  };
  const std::string key = "123456789";
  const Case cases[] = {
      {"1 GiB line 1 without a line end", "", off_t{1} << 30},
      {"key line of 763 characters", std::string(763, '1') + "\n/G\nG\n", 0},
      {"game path one byte past PATH_MAX", key + "\n/" + std::string(PATH_MAX, 'g') + "\nG\n", 0},
      {"game name without a line end, past PATH_MAX",
       key + "\n/G\n" + std::string(PATH_MAX + 1, 'G'), 0},
  };
  for (const auto& c : cases) {
    Bundle bundle;
    bundle.WriteConfig(c.config);
    bundle.WriteContainerFor(key);
    if (c.sparseSize != 0) {
      ASSERT_EQ(truncate(bundle.Config().c_str(), c.sparseSize), 0);
    }
    EXPECT_EQ(bundle.Run(rlim_t{256} << 20), 1) << c.name;
  }
}

TEST(Startup, CarriageReturnOfTheKeyLineIsPartOfTheKey) {
  Bundle bundle;
  bundle.WriteConfig("123456\r\n/NoSuchGame\r\nNoSuchGame\r\n");
  bundle.WriteContainerFor("123456\r");
  EXPECT_EQ(bundle.Run(), 0);
}

}  // namespace
