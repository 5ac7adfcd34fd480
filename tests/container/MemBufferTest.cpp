// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The container reader: unscrambling, the checksum, sizes, and every field reader,
// against containers made by the writer from the inverse steps.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "product/MemBuffer.h"
#include "tests/support/TempDir.h"
#include "tools/vurpack/ContainerWriter.h"

namespace {

using vurpack::RecordWriter;
using vurpack::ScrambleContainer;

// These are the first eight bytes of a clear container. Bytes from offset 8 on are XORed with the
// mask byte at their offset modulo 8, so the 0x00 entry leaves its bytes alone in that pass and
// the 0xFF entry inverts them.
constexpr std::array<uint8_t, 8> kMask = {0x13, 0x37, 0xA5, 0x5A, 0x00, 0xFF, 0x42, 0x99};
// A key whose length divides 8 meets itself again through the mask and drops out from offset 8 on.
// With three bytes, offset 8 is left with key[2] ^ key[0], so the checksum test depends on the
// key.
const std::string kKey = "\x21\x7F\xC3";  // three bytes: does not cancel in the mask pass

std::vector<uint8_t> Container(const RecordWriter& record, const std::string& key = kKey) {
  return ScrambleContainer(record.Bytes(), key, kMask);
}

// The key is passed as a C string without a length, so a key used here must not contain a zero
// byte.
bool Open(MemBuffer& buffer, const std::vector<uint8_t>& bytes, const std::string& key = kKey) {
  return buffer.InitFromBytes(bytes, key.c_str());
}

using testsupport::TempDir;

// Fields carry no type tag, so they must be read in the order they were written. The offsets run
// 19, 20 after the flag, 34 after six UTF-16 units and their terminator, 41 and 50 after the two
// narrow texts, 54 after the raw integer and 55 after the last flag.
TEST(MemBuffer, RoundTripOfEveryFieldKind) {
  RecordWriter record;
  record.Flag(true);
  record.Utf16(u"Caf\u00e9 \u0142");
  record.Narrow("narrow");
  record.Narrow("  -42xyz");
  record.Int32(-7);
  record.Flag(false);
  MemBuffer buffer;
  ASSERT_TRUE(Open(buffer, Container(record)));
  // A successful load leaves the position at the first record byte: 16 bytes of mask, checksum and
  // reserved word, then three more that belong to no field.
  EXPECT_EQ(buffer.m_position, 19);

  bool flag = false;
  std::unique_ptr<std::u16string> text;
  char* narrow = nullptr;
  int number = 0;
  int raw = 0;
  ASSERT_TRUE(buffer.ReadBool(&flag));
  EXPECT_TRUE(flag);
  ASSERT_TRUE(buffer.ReadString(&text));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, u"Caf\u00e9 \u0142");
  ASSERT_TRUE(buffer.ReadString(&narrow));
  ASSERT_NE(narrow, nullptr);
  EXPECT_STREQ(narrow, "narrow");
  // The narrow reader hands over an array that the caller must free with delete[]; the UTF-16
  // reader fills a unique_ptr instead.
  delete[] narrow;
  ASSERT_TRUE(buffer.ReadIntStr(&number));
  EXPECT_EQ(number, -42);
  ASSERT_TRUE(buffer.ReadInt32(&raw));
  EXPECT_EQ(raw, -7);
  ASSERT_TRUE(buffer.ReadBool(&flag));
  EXPECT_FALSE(flag);
  // Ending exactly at the container's size shows that each reader consumed its field whole,
  // terminators included.
  EXPECT_EQ(buffer.m_position, static_cast<int>(Container(record).size()));
}

TEST(MemBuffer, DamagedByteFailsFromOffset16AndInTheChecksumButNotInTheReservedWord) {
  RecordWriter record;
  record.Utf16(u"Product");
  record.Narrow("some settings");
  const std::vector<uint8_t> intact = Container(record);
  struct Case {
    size_t offset;
    bool passes;
  };
  // Offsets 8 to 11 hold the stored checksum and 12 to 15 the reserved word, which is not compared
  // with anything. From 16 on every byte is summed, including 16 to 18, which lie before the first
  // field.
  const Case cases[] = {
      {8, false}, {11, false}, {12, true},  {13, true},  {14, true},
      {15, true}, {16, false}, {18, false}, {19, false}, {intact.size() - 1, false}};
  for (const auto& c : cases) {
    std::vector<uint8_t> damaged = intact;
    // The XOR passes and the complement carry a flipped bit through to the clear byte, so one
    // damaged byte moves the sum by exactly 4 and cannot cancel out.
    damaged[c.offset] ^= 0x04;
    MemBuffer buffer;
    EXPECT_EQ(Open(buffer, damaged), c.passes) << "offset " << c.offset;
  }
  MemBuffer buffer;
  EXPECT_TRUE(Open(buffer, intact));
}

TEST(MemBuffer, KeysOfAnotherLengthOrEmptyFail) {
  RecordWriter record;
  record.Narrow("x");
  const auto bytes = Container(record);
  MemBuffer wrongLength, empty, oneByte;
  // This key starts with the three right bytes but repeats after five, so the two keys part at
  // offset 3 and the summed bytes come out differently.
  EXPECT_FALSE(Open(wrongLength, bytes, "\x21\x7F\xC3\x10\x11"));
  EXPECT_FALSE(Open(empty, bytes, ""));
  EXPECT_TRUE(Open(oneByte, Container(record, "\x5C"), "\x5C"));
}

TEST(MemBuffer, EmptyFileIsAnEmptyRecord) {
  MemBuffer buffer;
  // With no bytes at all both the stored checksum and the sum are 0, so the load succeeds.
  ASSERT_TRUE(buffer.InitFromBytes({}, kKey.c_str()));
  bool flag = true;
  std::unique_ptr<std::u16string> text = std::make_unique<std::u16string>(u"old");
  // The outputs start with values no reader would give here, so the checks below prove that each
  // reader writes its result even when the field is empty.
  char* narrow = reinterpret_cast<char*>(1);
  int number = 5;
  EXPECT_TRUE(buffer.ReadBool(&flag));
  EXPECT_FALSE(flag);
  EXPECT_TRUE(buffer.ReadString(&text));
  EXPECT_FALSE(text);
  EXPECT_TRUE(buffer.ReadString(&narrow));
  EXPECT_EQ(narrow, nullptr);
  EXPECT_TRUE(buffer.ReadIntStr(&number));
  EXPECT_EQ(number, 0);
}

// A clear block of 16 bytes (mask, checksum, reserved) scrambled by hand.
std::vector<uint8_t> SixteenByteContainer(uint32_t checksum) {
  std::vector<uint8_t> block(16, 0);
  std::copy(kMask.begin(), kMask.end(), block.begin());
  // The checksum is stored with its low byte first.
  for (int b = 0; b < 4; ++b) block[8 + b] = static_cast<uint8_t>(checksum >> (8 * b));
  // The reader takes the key off first and the mask second, so the mask has to go on first here.
  // Bytes 0 to 7 get only the key, because they are the mask itself.
  for (size_t i = 8; i < 16; ++i) block[i] ^= kMask[i % 8];
  for (size_t i = 0; i < 16; ++i) block[i] ^= static_cast<uint8_t>(kKey[i % kKey.size()]);
  return block;
}

TEST(MemBuffer, SizesAroundTheLimits) {
  MemBuffer sixteenZero, sixteenOther, nineteen, full, over;
  // Nothing follows offset 15, so the sum is 0 and only a stored checksum of 0 can match.
  EXPECT_TRUE(Open(sixteenZero, SixteenByteContainer(0)));
  EXPECT_FALSE(Open(sixteenOther, SixteenByteContainer(1)));
  EXPECT_TRUE(Open(nineteen, Container(RecordWriter())));
  EXPECT_EQ(nineteen.m_length, 19);

  RecordWriter big;
  // 19 bytes come before the record, so this filler makes the container exactly kCapacity bytes
  // long, the largest size that loads.
  std::vector<uint8_t> filler(MemBuffer::kCapacity - 19, 0xAB);
  big.Raw(filler);
  const auto exactly = Container(big);
  ASSERT_EQ(exactly.size(), static_cast<size_t>(MemBuffer::kCapacity));
  EXPECT_TRUE(Open(full, exactly));

  RecordWriter bigger = big;
  bigger.Flag(true);
  EXPECT_FALSE(Open(over, Container(bigger)));
  // A container refused for its size leaves the buffer with no bytes to look at.
  EXPECT_EQ(over.Bytes().size(), 0u);
}

TEST(MemBuffer, FilesOverTheLimitMissingOrNotRegularAreRejected) {
  TempDir dir;
  RecordWriter big;
  // 19 bytes before the record plus kCapacity - 18 gives kCapacity + 1.
  big.Raw(std::vector<uint8_t>(MemBuffer::kCapacity - 18, 0x01));  // one byte over
  dir.Write("over.vur", Container(big));
  RecordWriter small;
  small.Narrow("fine");
  dir.Write("ok.vur", Container(small));
  // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test instead
  // of failing.
  ASSERT_EQ(mkfifo(dir.File("fifo.vur").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.vur"));

  for (const char* name : {"over.vur", "missing.vur", "fifo.vur", "folder.vur"}) {
    MemBuffer buffer;
    EXPECT_FALSE(buffer.InitFromPath(dir.File(name), kKey.c_str())) << name;
    // A refused path must leave no data behind, whatever the reason for refusing it.
    EXPECT_EQ(buffer.m_data, nullptr) << name;
  }
  MemBuffer buffer;
  EXPECT_TRUE(buffer.InitFromPath(dir.File("ok.vur"), kKey.c_str()));
}

TEST(MemBuffer, Utf16TextAtAnOddOffset) {
  RecordWriter record;
  record.Narrow("a");  // 2 bytes: the text starts at offset 21
  // Three units and a terminator take 8 bytes, so the read ends at 29. Starting at an odd offset,
  // the units cannot be read through an aligned char16_t pointer.
  record.Utf16(u"\u00e9t\u00e9");
  MemBuffer buffer;
  ASSERT_TRUE(Open(buffer, Container(record)));
  char* narrow = nullptr;
  ASSERT_TRUE(buffer.ReadString(&narrow));
  delete[] narrow;
  EXPECT_EQ(buffer.m_position, 21);
  std::unique_ptr<std::u16string> text;
  ASSERT_TRUE(buffer.ReadString(&text));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, u"\u00e9t\u00e9");
  EXPECT_EQ(buffer.m_position, 21 + 8);
}

TEST(MemBuffer, NarrowTextOf255BytesReadsWholeAnd256HasNoRoom) {
  // A narrow field may take 256 bytes with its terminator. 255 characters just fit and move the
  // position to 275; 256 characters leave no room for the terminator, and the read fails. The
  // number reader is held to the same limit.
  for (size_t length : {255u, 256u}) {
    RecordWriter record;
    record.Narrow(std::string(length, 'n'));
    MemBuffer buffer;
    ASSERT_TRUE(Open(buffer, Container(record)));
    char* text = nullptr;
    const bool ok = buffer.ReadString(&text);
    EXPECT_EQ(ok, length == 255) << length;
    if (ok) {
      EXPECT_EQ(std::string(text), std::string(255, 'n'));
      EXPECT_EQ(buffer.m_position, 19 + 256);
    }
    delete[] text;
    MemBuffer numbers;
    ASSERT_TRUE(Open(numbers, Container(record)));
    int value = 1;
    EXPECT_EQ(numbers.ReadIntStr(&value), length == 255) << length;
  }
}

TEST(MemBuffer, NumberReadersKeepTheirWidths) {
  RecordWriter record;
  // Texts wider than the target are narrowed, not refused: 70000 becomes 4464 in a short and -1
  // becomes the largest unsigned int, while 5000000000 needs the 64-bit unsigned long. Text
  // without leading digits and empty text both read as 0.
  for (const char* text : {"70000", " -12x", "-1", "5000000000", "abc", ""}) record.Narrow(text);
  MemBuffer buffer;
  ASSERT_TRUE(Open(buffer, Container(record)));
  short s = 0;
  int i = 0;
  unsigned u = 0;
  unsigned long ul = 0;
  int empty = 9;
  ASSERT_TRUE(buffer.ReadShortStr(&s));
  EXPECT_EQ(s, static_cast<short>(70000 - 65536));
  ASSERT_TRUE(buffer.ReadIntStr(&i));
  EXPECT_EQ(i, -12);
  ASSERT_TRUE(buffer.ReadUIntStr(&u));
  EXPECT_EQ(u, 4294967295u);
  ASSERT_TRUE(buffer.ReadUnsLongStr(&ul));
  EXPECT_EQ(ul, 5000000000ul);
  ASSERT_TRUE(buffer.ReadIntStr(&i));
  EXPECT_EQ(i, 0);
  ASSERT_TRUE(buffer.ReadIntStr(&empty));
  EXPECT_EQ(empty, 0);
}

TEST(MemBuffer, ReadsPastTheFileGiveZeros) {
  RecordWriter record;
  // The container is 20 bytes long, so the position stands at its end after this flag. The later
  // reads meet zeros: the empty UTF-16 text takes two bytes (22), the narrow text, the number and
  // the flag one each (25).
  record.Flag(true);
  MemBuffer buffer;
  ASSERT_TRUE(Open(buffer, Container(record)));
  bool flag = false;
  ASSERT_TRUE(buffer.ReadBool(&flag));
  ASSERT_TRUE(flag);
  std::unique_ptr<std::u16string> text;
  char* narrow = nullptr;
  int number = 3;
  ASSERT_TRUE(buffer.ReadString(&text));
  EXPECT_FALSE(text);
  EXPECT_EQ(buffer.m_position, 22);
  ASSERT_TRUE(buffer.ReadString(&narrow));
  EXPECT_EQ(narrow, nullptr);
  ASSERT_TRUE(buffer.ReadIntStr(&number));
  EXPECT_EQ(number, 0);
  ASSERT_TRUE(buffer.ReadBool(&flag));
  EXPECT_FALSE(flag);
  EXPECT_EQ(buffer.m_position, 25);
}

// A buffer given back is reused by the next load; nothing of a longer container, of a failed
// read or of a whole-buffer file may show past a shorter one's end.
TEST(MemBuffer, AReusedBufferReadsAsZerosPastTheNewEnd) {
  TempDir dir;
  const std::vector<uint8_t> full(MemBuffer::kCapacity, 0xEE);
  const std::string fullPath = dir.Write("full", full);
  const std::string tooLong =
      dir.Write("long", std::vector<uint8_t>(MemBuffer::kCapacity + 1, 0xDD));
  RecordWriter shortRecord;
  shortRecord.Flag(true);
  const std::vector<uint8_t> shortBytes = Container(shortRecord);
  const std::string shortPath = dir.Write("short", shortBytes);
  // Bytes() reaches beyond the loaded container, so this looks at all that lies behind the short
  // one.
  const auto tailIsZero = [&](const MemBuffer& buffer) {
    const auto bytes = buffer.Bytes();
    return std::all_of(bytes.begin() + static_cast<long>(shortBytes.size()), bytes.end(),
                       [](unsigned char b) { return b == 0; });
  };
  // The first file fills the whole buffer and the second is one byte larger than it, so both the
  // checksum failure and the size failure are followed by a reuse.
  for (const std::string& before : {fullPath, tooLong}) {
    {
      // The inner block ends this object's life before the next load; otherwise its buffer would
      // still be in use and could not be handed on.
      MemBuffer first;
      first.InitFromPath(before,
                         kKey.c_str());  // fails its checksum or its size: bytes stay behind
    }
    MemBuffer second;
    ASSERT_TRUE(second.InitFromPath(shortPath, kKey.c_str())) << before;
    EXPECT_TRUE(tailIsZero(second)) << before;
  }
  // Once the kept buffer is given back, a load makes a fresh one.
  MemBuffer::DropSpare();
  MemBuffer fresh;
  ASSERT_TRUE(fresh.InitFromPath(shortPath, kKey.c_str()));
  EXPECT_TRUE(tailIsZero(fresh));
}

TEST(MemBuffer, Utf16TextIsCutAt65536Units) {
  RecordWriter record;
  // One unit more than the limit. The read keeps 65536 units and moves past 65537, so it ends at
  // 19 + 131072 + 2 = 131093, where the terminator lies.
  record.Utf16(std::u16string(65537, u'x'));
  MemBuffer buffer;
  ASSERT_TRUE(Open(buffer, Container(record)));
  std::unique_ptr<std::u16string> text;
  ASSERT_TRUE(buffer.ReadString(&text));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), 65536u);
  EXPECT_EQ(buffer.m_position, 19 + 2 * 65536 + 2);
  // The unit after the cut is skipped; the next read starts on the real terminator.
  ASSERT_TRUE(buffer.ReadString(&text));
  EXPECT_FALSE(text);
}

TEST(MemBuffer, NoReaderReadsPastTheBuffer) {
  RecordWriter record;
  // The filler has no zero byte, so no text reader can find a terminator before the end of the
  // buffer.
  record.Raw(std::vector<uint8_t>(MemBuffer::kCapacity - 19, 0x41));
  MemBuffer buffer;
  ASSERT_TRUE(Open(buffer, Container(record)));
  const int end = MemBuffer::kCapacity;
  struct Case {
    const char* reader;
    int position;
  };
  // With 300 bytes left the narrow reader runs into its own 256-byte limit, with 10 left into the
  // end of the buffer. The 10 and 11 bytes for UTF-16 end on a whole unit and on half a unit.
  // Three bytes are one too few for an int32, and -1 lies before the start.
  const Case cases[] = {{"narrow", end - 300}, {"narrow", end - 10}, {"utf16", end - 10},
                        {"utf16", end - 11},   {"int32", end - 3},   {"bool", end},
                        {"number", end - 1},   {"bool", -1}};
  for (const auto& c : cases) {
    buffer.m_position = c.position;
    const std::string reader = c.reader;
    bool ok = true;
    if (reader == "narrow") {
      char* out = nullptr;
      ok = buffer.ReadString(&out);
      delete[] out;
    } else if (reader == "utf16") {
      std::unique_ptr<std::u16string> out;
      ok = buffer.ReadString(&out);
    } else if (reader == "int32") {
      int out;
      ok = buffer.ReadInt32(&out);
    } else if (reader == "bool") {
      bool out;
      ok = buffer.ReadBool(&out);
    } else {
      int out;
      ok = buffer.ReadIntStr(&out);
    }
    EXPECT_FALSE(ok) << c.reader << " at " << c.position;
    // A failed read must not move the position, so the caller still knows where the bad field
    // starts.
    EXPECT_EQ(buffer.m_position, c.position) << c.reader;
  }
  // Exactly four bytes are left, so the last int32 in the buffer is still readable.
  buffer.m_position = end - 4;
  int raw = 0;
  EXPECT_TRUE(buffer.ReadInt32(&raw));
  EXPECT_EQ(raw, 0x41414141);
}

}  // namespace

namespace {

// The format's steps one by one, byte by byte: what the reader must agree with.
bool ReferenceUnscramble(std::vector<uint8_t>& b, const std::string& key) {
  // The key goes over the whole container first, since the next pass needs bytes 0 to 7 already in
  // the clear as its mask.
  for (size_t i = 0; i < b.size(); ++i) b[i] ^= static_cast<uint8_t>(key[i % key.size()]);
  for (size_t i = 8; i < b.size(); ++i) b[i] ^= b[i % 8];
  // Containers shorter than 12 bytes lack part of the checksum, and the missing bytes count as 0.
  // A 9-byte one therefore passes only if its single checksum byte comes out as 0.
  auto at = [&](size_t i) -> uint32_t { return i < b.size() ? b[i] : 0; };
  const uint32_t stored = at(8) | (at(9) << 8) | (at(10) << 16) | (at(11) << 24);
  uint32_t sum = 0;
  for (size_t i = 16; i < b.size(); ++i) {
    b[i] = static_cast<uint8_t>(~b[i]);
    // The sum is taken after the complement and wraps modulo 2^32.
    sum += b[i];
  }
  return stored == sum;
}

TEST(MemBuffer, UnscramblingAgreesWithTheStepsByteForByte) {
  for (const bool wide : {true, false}) {
    MemBuffer::AllowWideVectors(wide);
    // The seed starts again for each setting, so both see the same keys and the same bytes.
    uint32_t seed = 12345;
    auto next = [&] {
      // The comma operator advances the seed first and then returns bits 16 to 23 of the new
      // value.
      return seed = seed * 1103515245u + 12345u, static_cast<uint8_t>(seed >> 16);
    };
    const size_t keyLengths[] = {1, 2, 3, 5, 7, 8, 9, 13, 16, 24, 100, 254, 255};
    // The sizes lie on and next to the 8-byte mask period, the 12-byte end of the checksum and the
    // 16-byte start of the summed part, then go on to lengths that are no multiple of 8.
    const size_t sizes[] = {0,  1,  7,  8,  9,  12,   15,   16,   17,
                            23, 24, 25, 31, 40, 1000, 1029, 4099, 70001};
    for (size_t k : keyLengths) {
      std::string key;
      // The result lies between 1 and 255, so no zero byte can cut the key short.
      for (size_t i = 0; i < k; ++i) key.push_back(static_cast<char>(1 + next() % 255));
      for (size_t size : sizes) {
        // Random bytes (almost always a checksum mismatch) and a container that passes.
        std::vector<uint8_t> random(size);
        for (auto& byte : random) byte = next();
        vurpack::RecordWriter record;
        record.Raw(std::vector<uint8_t>(random.begin(), random.end()));
        const auto valid = ScrambleContainer(record.Bytes(), key, kMask);
        const std::vector<uint8_t>* inputs[] = {&random, &valid};
        for (const auto* input : inputs) {
          std::vector<uint8_t> expected = *input;
          const bool expectedResult = ReferenceUnscramble(expected, key);
          MemBuffer buffer;
          // Only agreement is asked for here, so a random input that happens to match its checksum
          // does no harm. The bytes are compared even when the load fails, so they must be
          // unscrambled by then.
          ASSERT_TRUE(buffer.InitFromBytes(*input, key.c_str()) == expectedResult)
              << "key length " << k << " size " << input->size();
          const auto bytes = buffer.Bytes();
          ASSERT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()))
              << "key length " << k << " size " << input->size();
          ASSERT_TRUE(std::all_of(bytes.begin() + static_cast<long>(expected.size()), bytes.end(),
                                  [](uint8_t v) { return v == 0; }));
        }
        MemBuffer buffer;
        // The loop above would also accept both sides refusing the container, so this checks that
        // the valid one really loads.
        EXPECT_TRUE(buffer.InitFromBytes(valid, key.c_str())) << k << " " << size;
      }
    }
  }
  // The setting belongs to the class, not to one buffer, so it is put back for the tests that run
  // after this one.
  MemBuffer::AllowWideVectors(true);
}

}  // namespace
