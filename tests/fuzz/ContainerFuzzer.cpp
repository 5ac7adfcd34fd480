// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Fuzzes the container load and the whole record read. The input is tried twice: as a
// container file as it is (mostly failing the checksum), and as a clear block that is
// scrambled first, so that the record reader sees every input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "product/MemBuffer.h"
#include "product/ProductRecord.h"
#include "tools/vurpack/ContainerWriter.h"

namespace {

const char kKeyText[] = "123456789";

void ReadRecord(MemBuffer& buffer) {
  product::ProductRecord record;
  product::RecordFailure failure;
  if (!product::ReadProductRecord(buffer, &record, &failure)) {
    return;
  }
  // What the screen will later take as picture bytes must lie inside the data.
  for (const product::PictureBlock* picture : {&record.lower, &record.upper}) {
    if (picture->length < 0 || picture->offset < 0 ||
        int64_t{picture->offset} + picture->length > buffer.m_length) {
      if (picture->length != 0) {
        __builtin_trap();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(MemBuffer::kCapacity)) {
    return 0;
  }
  static const std::string key = BuildContainerKey(kKeyText);
  const std::span<const uint8_t> input(data, size);

  MemBuffer raw;
  if (raw.InitFromBytes(input, key.c_str())) {
    ReadRecord(raw);
  }

  if (size >= 19 && size <= static_cast<size_t>(MemBuffer::kCapacity)) {
    std::array<uint8_t, 8> mask;
    std::copy(data, data + 8, mask.begin());
    const std::vector<uint8_t> container = vurpack::ScrambleContainer(input.subspan(19), key, mask);
    MemBuffer clear;
    if (!clear.InitFromBytes(container, key.c_str())) {
      __builtin_trap();  // the writer and the reader disagree
    }
    ReadRecord(clear);
  }
  return 0;
}
