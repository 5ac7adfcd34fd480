// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The settings object built from real container files: every record item, the picture
// offsets, the block name on stderr, and exit status 1 for every container it cannot read.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw/TextStyle.h"
#include "product/MemBuffer.h"
#include "product/Vur.h"
#include "tests/product/TestContainers.h"

namespace {

using producttest::Record;

class VurTest : public ::testing::Test {
 protected:
  std::string Write(const Record& record) {
    return m_dir.Write("vur.vur", producttest::Scramble(producttest::EncodeRecord(record)));
  }
  std::unique_ptr<Vur> Make(const Record& record) {
    const std::string path = Write(record);
    ::testing::internal::CaptureStderr();
    auto vur = std::make_unique<Vur>(producttest::kKeyText, path);
    m_stderr = ::testing::internal::GetCapturedStderr();
    return vur;
  }
  producttest::TempDir m_dir;
  std::string m_stderr;
};

std::u16string OrEmpty(const std::unique_ptr<std::u16string>& text) {
  return text ? *text : u"<null>";
}

TEST_F(VurTest, EveryItemPresent) {
  Record record;
  record.productName = u"Caf\u00e9 \u0142";
  record.noTellAFriend = true;
  record.entries = {u"thx=Thanks\\n!", u"thx=later", u"x=1"};
  const auto vur = Make(record);
  EXPECT_EQ(g_pVur, vur.get());
  EXPECT_NE(g_style, nullptr);
  EXPECT_TRUE(vur->m_bRunGame);  // launch at once: no window
  EXPECT_EQ(OrEmpty(vur->m_cfProductName), u"Caf\u00e9 \u0142");
  EXPECT_EQ(OrEmpty(vur->m_cfLinkUrl), record.linkUrl);
  EXPECT_EQ(OrEmpty(vur->m_cfSubscribeUrl), record.subscribeUrl);
  EXPECT_EQ(OrEmpty(vur->m_cfTellAFriendUrl), record.tellAFriendUrl);
  EXPECT_TRUE(vur->m_bNoTellAFriend);
  EXPECT_FALSE(vur->m_bSubscribed);
  EXPECT_EQ(vur->GetS("thx"), u"Thanks\n!");
  EXPECT_EQ(vur->m_stringMap.size(), 2u);
  EXPECT_EQ(m_stderr, "Table");
  const std::string key = BuildContainerKey(producttest::kKeyText);
  ASSERT_NE(vur->m_szContainerKey, nullptr);
  EXPECT_EQ(std::string(vur->m_szContainerKey), key);
}

TEST_F(VurTest, EmptyItemsGiveNullMembers) {
  Record record;
  record.productName.clear();
  record.linkUrl.clear();
  record.subscribeUrl.clear();
  record.tellAFriendUrl.clear();
  record.tableName.clear();
  const auto vur = Make(record);
  EXPECT_EQ(vur->m_cfProductName, nullptr);
  EXPECT_EQ(vur->m_cfLinkUrl, nullptr);
  EXPECT_EQ(vur->m_cfSubscribeUrl, nullptr);
  EXPECT_EQ(vur->m_cfTellAFriendUrl, nullptr);
  EXPECT_FALSE(vur->m_bNoTellAFriend);
  EXPECT_TRUE(vur->m_stringMap.empty());
  EXPECT_EQ(m_stderr, "");
  // The pictures still follow the empty table's single terminator.
  EXPECT_EQ(g_imageOffesets[1], 3);
}

TEST_F(VurTest, DestructorDisposesTheStyleAndKeepsGlobalPointer) {
  auto vur = Make(Record{});
  Vur* const address = vur.get();
  vur.reset();
  EXPECT_EQ(g_style, nullptr);
  EXPECT_EQ(g_pVur, address);  // left as it was
}

// The bytes at offset, length of the unscrambled block.
std::vector<uint8_t> BytesAt(const std::string& path, int offset, int length) {
  MemBuffer buffer;
  EXPECT_TRUE(buffer.InitFromPath(path, BuildContainerKey(producttest::kKeyText).c_str()));
  const auto bytes = buffer.Bytes();
  return {bytes.begin() + offset, bytes.begin() + offset + length};
}

TEST_F(VurTest, PictureOffsetsCountFromByteZero) {
  Record record;
  record.lower.bytes = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  record.upper.bytes = {0x11, 0x22};
  const std::string path = Write(record);
  Vur vur(producttest::kKeyText, path);
  const auto encoded = producttest::EncodeRecord(record);
  const int lowerAt = 19 + static_cast<int>(encoded.size()) - (6 + 4 + 5) - (6 + 4 + 2) + 6 + 4;
  EXPECT_EQ(g_imageOffesets[0], lowerAt);
  EXPECT_EQ(g_imageOffesets[1], 5);
  EXPECT_EQ(g_imageOffesets[2], lowerAt + 5 + 6 + 4);
  EXPECT_EQ(g_imageOffesets[3], 2);
  EXPECT_EQ(BytesAt(path, g_imageOffesets[0], 5), record.lower.bytes);
  EXPECT_EQ(BytesAt(path, g_imageOffesets[2], 2), record.upper.bytes);
}

struct PictureCase {
  const char* what;
  std::optional<int32_t> lowerLength;
  std::optional<int32_t> upperLength;
  bool lowerPresent;
  bool upperPresent;
};

TEST_F(VurTest, UnusablePictureLengths) {
  const std::vector<PictureCase> cases = {
      {"both fine", std::nullopt, std::nullopt, true, true},
      {"lower negative: both absent", -1, std::nullopt, false, false},
      {"lower most negative", INT32_MIN, std::nullopt, false, false},
      {"lower past the end: both absent", 1000, std::nullopt, false, false},
      {"lower huge", INT32_MAX, std::nullopt, false, false},
      {"upper negative: lower kept", std::nullopt, -7, true, false},
      {"upper one byte past the end", std::nullopt, 5, true, false},
  };
  for (const auto& c : cases) {
    Record record;
    record.lower.bytes = {1, 2, 3};
    record.upper.bytes = {4, 5, 6, 7};
    record.lower.length = c.lowerLength;
    record.upper.length = c.upperLength;
    Vur vur(producttest::kKeyText, Write(record));
    EXPECT_EQ(g_imageOffesets[1] != 0, c.lowerPresent) << c.what;
    EXPECT_EQ(g_imageOffesets[3] != 0, c.upperPresent) << c.what;
    if (!c.lowerPresent) {
      EXPECT_EQ(g_imageOffesets[0], 0) << c.what;
    }
    if (!c.upperPresent) {
      EXPECT_EQ(g_imageOffesets[2], 0) << c.what;
      EXPECT_EQ(g_imageOffesets[3], 0) << c.what;
    }
  }
}

TEST_F(VurTest, ZeroLengthPictureAndTheNextStartsRightAfterItsLength) {
  Record record;
  record.lower.bytes.clear();
  record.upper.bytes = {9, 8};
  const std::string path = Write(record);
  Vur vur(producttest::kKeyText, path);
  EXPECT_EQ(g_imageOffesets[1], 0);
  EXPECT_NE(g_imageOffesets[0], 0);  // the position after the length field is noted
  EXPECT_EQ(g_imageOffesets[2], g_imageOffesets[0] + 6 + 4);  // "upper\0" + length
  EXPECT_EQ(BytesAt(path, g_imageOffesets[2], 2), record.upper.bytes);
}

TEST_F(VurTest, SubscribedCarriesIntoTheNextRun) {
  Record record;
  record.productName = u"Carried Over";
  {
    const auto first = Make(record);
    EXPECT_FALSE(first->m_bSubscribed);
    first->Subscribed();
    EXPECT_TRUE(first->m_bSubscribed);
  }
  // One settings object at a time, as in a run: each owns the shared text style.
  EXPECT_TRUE(Make(record)->m_bSubscribed);
  record.productName = u"Another One";
  EXPECT_FALSE(Make(record)->m_bSubscribed);
}

TEST_F(VurTest, SetRunGame) {
  Record record;
  const auto vur = Make(record);
  vur->SetRunGame(false);
  EXPECT_FALSE(vur->m_bRunGame);
  vur->SetRunGame(true);
  EXPECT_TRUE(vur->m_bRunGame);
}

TEST_F(VurTest, ExactlyTheLongestNarrowTextIsRead) {
  Record longName;
  longName.upper.name = std::string(255, 'p');
  const auto vur = Make(longName);
  EXPECT_EQ(g_imageOffesets[3], 4);
}

// Each of these ends the run with status 1 before anything is shown.
using VurDeathTest = VurTest;

TEST_F(VurDeathTest, UnreadableContainersExitWithStatusOne) {
  const std::string good = Write(Record{});
  EXPECT_EXIT(Vur("12", good), ::testing::ExitedWithCode(1), "") << "wrong key";
  EXPECT_EXIT(Vur("", good), ::testing::ExitedWithCode(1), "") << "empty key";
  EXPECT_EXIT(Vur("255", good), ::testing::ExitedWithCode(1), "") << "key of no bytes";
  EXPECT_EXIT(Vur(producttest::kKeyText, m_dir.Path() + "/missing"), ::testing::ExitedWithCode(1),
              "");
  EXPECT_EXIT(Vur(producttest::kKeyText, m_dir.Path()), ::testing::ExitedWithCode(1), "")
      << "a folder";

  auto damaged = producttest::Scramble(producttest::EncodeRecord(Record{}));
  damaged[20] ^= 0x01;
  const std::string broken = m_dir.Write("damaged.vur", damaged);
  EXPECT_EXIT(Vur(producttest::kKeyText, broken), ::testing::ExitedWithCode(1), "");
}

TEST_F(VurDeathTest, ReaderFailuresInsideTheRecordExitWithStatusOne) {
  Record longName;
  longName.upper.name = std::string(256, 'p');  // no room in the scratch buffer
  const std::string tooLong = Write(longName);
  EXPECT_EXIT(Vur(producttest::kKeyText, tooLong), ::testing::ExitedWithCode(1), "");

  // A last entry whose terminator would lie past the 1 MiB buffer.
  Record filled;
  filled.entries = {};
  auto record = producttest::EncodeRecord(filled);
  const size_t tableEnd = record.size() - (6 + 4 + 3) - (6 + 4 + 4);
  record.resize(tableEnd);
  record[tableEnd - 4] = 1;  // the count: one slot
  record.resize(MemBuffer::kCapacity - 19, 'a');
  const std::string endless = m_dir.Write("endless.vur", producttest::Scramble(record));
  EXPECT_EXIT(Vur(producttest::kKeyText, endless), ::testing::ExitedWithCode(1), "");
}

}  // namespace
