// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The string-table block: entries split, escapes resolved, first duplicate winning, the
// positions after the block, limits, and fields that run past the end of the data.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "product/StringTable.h"
#include "product/Vur.h"
#include "tests/product/TestContainers.h"
#include "tools/vurpack/ContainerWriter.h"

namespace {

using Table = std::map<std::string, std::u16string>;

std::vector<uint8_t> Block(const std::string& name, int32_t count,
                           const std::vector<std::u16string>& entries) {
  vurpack::RecordWriter w;
  w.Narrow(name);
  w.Int32(count);
  for (const auto& entry : entries) {
    w.Utf16(entry);
  }
  return w.Bytes();
}

std::vector<uint8_t> Block(const std::vector<std::u16string>& entries) {
  return Block("Names", static_cast<int32_t>(entries.size()), entries);
}

int Read(const std::vector<uint8_t>& data, Table* table, int position = 0,
         product::StringTableInfo* info = nullptr) {
  std::string name;
  return product::ReadStringTable(data, position, &name, table, info);
}

struct EntryCase {
  const char* what;
  std::vector<std::u16string> entries;
  Table expected;
};

TEST(StringTable, EntriesGiveKeysAndValues) {
  const std::vector<EntryCase> cases = {
      {"plain", {u"thx=Thank you"}, {{"thx", u"Thank you"}}},
      {"splits at the first equals sign", {u"a=b=c"}, {{"a", u"b=c"}}},
      {"leading equals sign gives the empty key", {u"=value"}, {{"", u"value"}}},
      {"no equals sign: all key, empty value", {u"lonely"}, {{"lonely", u""}}},
      {"empty value", {u"k="}, {{"k", u""}}},
      {"backslash n is a line feed", {u"k=one\\ntwo"}, {{"k", u"one\ntwo"}}},
      {"backslash t is a tab", {u"k=a\\tb"}, {{"k", u"a\tb"}}},
      {"other backslashes stay", {u"k=\\p\\q"}, {{"k", u"\\p\\q"}}},
      {"trailing backslash dropped", {u"k=end\\"}, {{"k", u"end"}}},
      {"lone backslash value", {u"k=\\"}, {{"k", u""}}},
      {"backslash before backslash n", {u"k=\\\\n"}, {{"k", u"\\\n"}}},
      {"double backslash at the end", {u"k=\\\\"}, {{"k", u"\\"}}},
      {"escapes only in the value", {u"a\\nb=x"}, {{"a\\nb", u"x"}}},
      {"key in Mac Roman", {u"caf\u00e9=x"}, {{"caf\x8e", u"x"}}},
      {"value keeps any unit", {u"k=\u0142\U0001F600"}, {{"k", u"\u0142\U0001F600"}}},
      {"first duplicate wins", {u"d=first", u"d=second", u"e=1"}, {{"d", u"first"}, {"e", u"1"}}},
      {"no Mac Roman key is skipped", {u"\u0142=x", u"y=1"}, {{"y", u"1"}}},
      {"empty slots skipped", {u"", u"a=1", u"", u"b=2"}, {{"a", u"1"}, {"b", u"2"}}},
  };
  for (const auto& c : cases) {
    Table table;
    const auto data = Block(c.entries);
    EXPECT_EQ(Read(data, &table), static_cast<int>(data.size())) << c.what;
    EXPECT_EQ(table, c.expected) << c.what;
  }
}

TEST(StringTable, PositionAfterTheBlock) {
  Table table;
  // An empty name ends the block after its terminator: no count is read, even when the
  // data ends right there.
  EXPECT_EQ(Read({'\0'}, &table), 1);
  EXPECT_EQ(Read({'x', '\0', 0, 0}, &table, 2), 3);
  // A zero or negative count ends it after the count.
  EXPECT_EQ(Read(Block("N", 0, {u"a=1"}), &table), 2 + 4);
  EXPECT_EQ(Read(Block("N", -3, {u"a=1"}), &table), 2 + 4);
  EXPECT_TRUE(table.empty());
  // Empty slots are two bytes each; the count decides how many slots are read.
  product::StringTableInfo info;
  EXPECT_EQ(Read(Block("N", 3, {u"", u"", u"a=1", u"b=2"}), &table, 0, &info), 2 + 4 + 2 + 2 + 8);
  EXPECT_EQ(info.emptySlots, 2);
  EXPECT_EQ(table, (Table{{"a", u"1"}}));

  // Runs of empty slots between entries, and a count that ends inside a run.
  product::StringTableInfo runs;
  Table mixed;
  const auto data = Block("N", 9, {u"", u"", u"", u"a=1", u"", u"", u"b=2", u"", u"", u""});
  EXPECT_EQ(Read(data, &mixed, 0, &runs), static_cast<int>(data.size()) - 2);
  EXPECT_EQ(runs.emptySlots, 7);
  EXPECT_EQ(mixed, (Table{{"a", u"1"}, {"b", u"2"}}));
  // A count far beyond the data: the zeros run out before the slots do.
  auto zeros = Block("N", INT32_MAX, {});
  zeros.resize(zeros.size() + 100001, 0);
  EXPECT_EQ(Read(zeros, &mixed), -1);
}

TEST(StringTable, OddStartPosition) {
  auto data = Block({u"k=v"});
  data.insert(data.begin(), 0x7F);
  Table table;
  EXPECT_EQ(Read(data, &table, 1), static_cast<int>(data.size()));
  EXPECT_EQ(table, (Table{{"k", u"v"}}));
}

TEST(StringTable, FieldsRunningPastTheEnd) {
  Table table;
  product::StringTableInfo info;
  EXPECT_EQ(Read({'N', 'a'}, &table, 0, &info), -1);  // name without terminator
  EXPECT_EQ(info.failedField, "string table name");
  auto counted = Block("N", 1, {});
  counted.resize(counted.size() - 1);  // count cut short
  EXPECT_EQ(Read(counted, &table, 0, &info), -1);
  EXPECT_EQ(info.failedField, "string table entry count");
  auto entry = Block({u"k=v"});
  entry.resize(entry.size() - 1);  // terminator cut in half
  EXPECT_EQ(Read(entry, &table, 0, &info), -1);
  EXPECT_EQ(info.failedField, "string table entry");
  EXPECT_EQ(info.failedAt, 6 + 4);                       // after "Names" and the count
  EXPECT_EQ(Read(Block("N", 2, {u"a=1"}), &table), -1);  // fewer slots than counted
  EXPECT_EQ(Read({'\0'}, &table, 1), -1);                // position at the end
  EXPECT_EQ(Read({'\0'}, &table, -1), -1);
}

TEST(StringTable, LongEntriesAndNamesAreCutAndReadingGoesOn) {
  const std::u16string atLimit = u"k=" + std::u16string(product::kMaxTableEntry - 2, u'x');
  const std::u16string over = u"l=" + std::u16string(product::kMaxTableEntry + 500, u'y');
  Table table;
  product::StringTableInfo info;
  const auto data = Block({atLimit, over, u"after=1"});
  EXPECT_EQ(Read(data, &table, 0, &info), static_cast<int>(data.size()));
  EXPECT_EQ(table["k"].size(), product::kMaxTableEntry - 2);
  EXPECT_EQ(table["l"], std::u16string(product::kMaxTableEntry - 2, u'y'));
  EXPECT_EQ(table["after"], u"1");
  EXPECT_EQ(info.cutEntries, 1);

  const std::string longName(product::kMaxTableName + 100, 'n');
  const auto named = Block(longName, 1, {u"a=1"});
  std::string name;
  Table other;
  EXPECT_EQ(product::ReadStringTable(named, 0, &name, &other, &info),
            static_cast<int>(named.size()));
  EXPECT_EQ(name, std::string(product::kMaxTableName, 'n'));
  EXPECT_EQ(other, (Table{{"a", u"1"}}));
}

// A settings object from a container whose table is empty, so that its own construction
// writes nothing; LoadStringMap is then called on it directly.
class LoadStringMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    producttest::Record record;
    record.tableName = "";
    m_path = m_dir.Write("vur.vur", producttest::Scramble(producttest::EncodeRecord(record)));
    m_vur = std::make_unique<Vur>(producttest::kKeyText, m_path);
  }
  producttest::TempDir m_dir;
  std::string m_path;
  std::unique_ptr<Vur> m_vur;
};

TEST_F(LoadStringMapTest, WritesExactlyTheBlockNameToStderr) {
  const auto data = Block("Names Of Things", 2, {u"a=1", u"b=x\\ny"});
  ::testing::internal::CaptureStderr();
  const int next = m_vur->LoadStringMap(data, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Names Of Things");
  EXPECT_EQ(next, static_cast<int>(data.size()));
  EXPECT_EQ(m_vur->GetS("b"), u"x\ny");
  EXPECT_EQ(m_vur->GetSL("b"), 3);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(m_vur->LoadStringMap(std::vector<uint8_t>{'\0'}, 0), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(m_vur->LoadStringMap(std::vector<uint8_t>{'N'}, 0), -1);
}

TEST_F(LoadStringMapTest, MissingKeys) {
  EXPECT_TRUE(m_vur->m_stringMap.empty());
  EXPECT_EQ(m_vur->GetS("nothing"), u"String not Found");
  EXPECT_EQ(m_vur->GetSL("nothing"), 16);
  EXPECT_EQ(m_vur->GetS(nullptr), u"String not Found");
  EXPECT_EQ(m_vur->GetSL(nullptr), 16);
}

}  // namespace
