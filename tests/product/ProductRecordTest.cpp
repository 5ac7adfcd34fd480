// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The whole record read without a settings object, as the publisher's tool and the fuzz
// targets use it: empty containers, the launch-at-once flag, and what a failure reports.
#include <gtest/gtest.h>

#include "product/MemBuffer.h"
#include "product/ProductRecord.h"
#include "tests/product/TestContainers.h"

namespace {

using producttest::Record;

bool ReadRecord(const std::vector<uint8_t>& container, product::ProductRecord* record,
                product::RecordFailure* failure) {
  MemBuffer buffer;
  if (!buffer.InitFromBytes(container, BuildContainerKey(producttest::kKeyText).c_str())) {
    return false;
  }
  return product::ReadProductRecord(buffer, record, failure);
}

TEST(ProductRecord, EmptyContainersReadAsEmptyRecord) {
  for (const auto& container : {producttest::Scramble({}), std::vector<uint8_t>{}}) {
    product::ProductRecord record;
    product::RecordFailure failure;
    ASSERT_TRUE(ReadRecord(container, &record, &failure)) << container.size();
    EXPECT_FALSE(record.settings.launchAtOnce);
    EXPECT_EQ(record.settings.productName, nullptr);
    EXPECT_FALSE(record.settings.noTellAFriend);
    EXPECT_TRUE(record.tableName.empty());
    EXPECT_TRUE(record.table.empty());
    EXPECT_EQ(record.lower.length, 0);
    EXPECT_EQ(record.upper.length, 0);
  }
}

TEST(ProductRecord, LaunchAtOnceFlag) {
  for (bool launch : {false, true}) {
    Record spec;
    spec.launchAtOnce = launch;
    product::ProductRecord record;
    ASSERT_TRUE(
        ReadRecord(producttest::Scramble(producttest::EncodeRecord(spec)), &record, nullptr));
    EXPECT_EQ(record.settings.launchAtOnce, launch);
  }
  // Any non-zero byte sets it.
  Record spec;
  auto bytes = producttest::EncodeRecord(spec);
  bytes[0] = 0x80;
  product::ProductRecord record;
  ASSERT_TRUE(ReadRecord(producttest::Scramble(bytes), &record, nullptr));
  EXPECT_TRUE(record.settings.launchAtOnce);
}

TEST(ProductRecord, FailureNamesTheFieldAndOffset) {
  Record spec;
  spec.lower.name = std::string(300, 'n');
  product::ProductRecord record;
  product::RecordFailure failure;
  const auto bytes = producttest::EncodeRecord(spec);
  ASSERT_FALSE(ReadRecord(producttest::Scramble(bytes), &record, &failure));
  EXPECT_EQ(failure.field, "lower picture name");
  EXPECT_EQ(failure.offset, 19 + static_cast<int>(bytes.size()) - (301 + 4 + 3) - (6 + 4 + 4));
  EXPECT_EQ(failure.reason, "is 300 bytes, over the 255-byte limit");
}

}  // namespace
