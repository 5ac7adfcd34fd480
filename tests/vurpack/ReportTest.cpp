// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The report check and inspect are made from: every single damaged byte from offset 16
// on is rejected as a checksum mismatch, the reserved bytes 12 to 15 are not checked, and
// the basic fixture passes without warnings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "product/MemBuffer.h"
#include "tests/support/TempDir.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/ContainerWriter.h"
#include "tools/vurpack/Manifest.h"

namespace {

const std::string kKeyText = "123456789";
constexpr std::array<uint8_t, 8> kMask = {1, 2, 3, 4, 5, 6, 7, 8};

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const auto manifest =
        vurpack::LoadManifest(std::string(VUR_FIXTURES) + "/basic/manifest.ini", &error);
    ASSERT_TRUE(manifest) << error;
    m_container = vurpack::ScrambleContainer(vurpack::EncodeRecord(*manifest),
                                             BuildContainerKey(kKeyText), kMask);
  }

  vurpack::ContainerReport Report(const std::vector<uint8_t>& bytes) {
    return vurpack::ReportContainer(m_temp.Write("c.vur", bytes), kKeyText);
  }

  testsupport::TempDir m_temp;
  std::vector<uint8_t> m_container;
};

TEST_F(ReportTest, IntactFixtureIsAcceptedWithoutWarnings) {
  const auto report = Report(m_container);
  EXPECT_TRUE(report.accepted) << report.error;
  EXPECT_EQ(report.warnings, std::vector<std::string>{});
  EXPECT_EQ(report.storedChecksum, report.computedChecksum);
}

TEST_F(ReportTest, EveryDamagedByteFromOffset16IsRejected) {
  for (size_t offset = 8; offset < m_container.size(); ++offset) {
    auto damaged = m_container;
    damaged[offset] ^= static_cast<uint8_t>(1u << (offset % 8));
    const auto report = Report(damaged);
    if (offset >= 12 && offset < 16) {
      EXPECT_TRUE(report.accepted) << offset;
    } else {
      ASSERT_FALSE(report.accepted) << offset;
      ASSERT_EQ(report.error.rfind("checksum mismatch: stored ", 0), 0u) << report.error;
    }
  }
}

}  // namespace
