// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/ContainerReport.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/LittleEndian.h"
#include "platform/TextCodec.h"
#include "product/MemBuffer.h"
#include "tools/vurpack/StringKeys.h"

namespace vurpack {

namespace {

std::string Printable(const std::u16string& key) { return platform::Utf16ToUtf8(key); }

bool CheckFile(const std::string& path, ContainerReport* report) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    report->error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    report->error = path + " is not a regular file";
    return false;
  }
  report->fileSize = info.st_size;
  if (info.st_size > MemBuffer::kCapacity) {
    report->error = "container is " + std::to_string(info.st_size) + " bytes, over the " +
                    std::to_string(MemBuffer::kCapacity) + "-byte (1 MiB) limit";
    return false;
  }
  return true;
}

void NoteChecksums(const MemBuffer& buffer, ContainerReport* report) {
  const auto bytes = buffer.Bytes();
  std::copy(bytes.begin(), bytes.begin() + 8, report->mask.begin());
  report->storedChecksum = platform::DecodeU32LE(bytes.data() + 8);
  uint32_t sum = 0;
  for (int i = 16; i < buffer.m_length; ++i) {
    sum += bytes[static_cast<size_t>(i)];
  }
  report->computedChecksum = sum;
}

// A block the launcher cannot use; what it holds is the checker's to judge.
void WarnPicture(const char* which, const product::PictureBlock& block, int dataLength,
                 ContainerReport* report) {
  const std::string name = which;
  if (block.absent) {
    if (block.rawLength < 0) {
      report->warnings.push_back(name + " picture: length " + std::to_string(block.rawLength) +
                                 " of the block at offset " + std::to_string(block.position) +
                                 " is negative; the picture counts as absent");
    } else if (block.rawLength > 0) {
      report->warnings.push_back(name + " picture: length " + std::to_string(block.rawLength) +
                                 " of the block at offset " + std::to_string(block.position) +
                                 " reaches past the end of the data (" +
                                 std::to_string(dataLength) +
                                 " bytes); the picture counts as absent");
    } else {
      report->warnings.push_back(name + " picture is absent: the block before it is unusable");
    }
  }
}

void WarnRecord(const MemBuffer& buffer, ContainerReport* report) {
  const product::ProductRecord& record = *report->record;
  if (record.end > buffer.m_length) {
    report->warnings.push_back("the record ends at offset " + std::to_string(record.end) +
                               ", past the container's " + std::to_string(buffer.m_length) +
                               " bytes: what lies beyond reads as zeros");
  }
  const product::StringTableInfo& info = record.tableInfo;
  if (info.nameCut) {
    report->warnings.push_back("string table name is longer than 4095 bytes and is cut");
  }
  if (info.cutEntries > 0) {
    report->warnings.push_back(std::to_string(info.cutEntries) +
                               " string table entries are longer than 2047 units and are cut");
  }
  for (const std::u16string& key : info.unconvertibleKeys) {
    report->warnings.push_back("string table key \"" + Printable(key) +
                               "\" has no Mac Roman form and is skipped");
  }
  WarnPicture("lower", record.lower, buffer.m_length, report);
  WarnPicture("upper", record.upper, buffer.m_length, report);
}

PictureProbe Probe(const MemBuffer& buffer, const product::PictureBlock& block) {
  if (block.absent) {
    return PictureProbe{false, false, "absent", 0, 0};
  }
  const auto bytes =
      buffer.Bytes().subspan(static_cast<size_t>(block.offset), static_cast<size_t>(block.length));
  return ProbePicture(bytes);
}

}  // namespace

const std::vector<std::string>& ScreenKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const StringKey& entry : StringKeys()) {
      if (!entry.optional) all.emplace_back(entry.key);
    }
    return all;
  }();
  return keys;
}

ContainerReport ReportContainer(const std::string& path, const std::string& keyText) {
  ContainerReport report;
  if (!CheckFile(path, &report)) {
    return report;
  }
  if (keyText.size() > kMaxKeyTextLength) {
    report.error = "key text is " + std::to_string(keyText.size()) + " characters, over the " +
                   std::to_string(kMaxKeyTextLength) + "-character limit";
    return report;
  }
  const std::string key = BuildContainerKey(keyText);
  if (key.empty()) {
    report.error = "key text \"" + keyText + "\" gives an empty key";
    return report;
  }
  report.keyUsable = true;

  MemBuffer buffer;
  const bool valid = buffer.InitFromPath(path, key.c_str());
  if (buffer.Bytes().empty()) {
    report.error = "cannot read " + path;
    return report;
  }
  report.loaded = true;
  NoteChecksums(buffer, &report);
  if (!valid) {
    report.error = "checksum mismatch: stored " + std::to_string(report.storedChecksum) +
                   ", computed " + std::to_string(report.computedChecksum) +
                   " (damaged container or wrong key)";
    return report;
  }

  product::ProductRecord record;
  product::RecordFailure failure;
  if (!product::ReadProductRecord(buffer, &record, &failure)) {
    report.error =
        failure.field + " at offset " + std::to_string(failure.offset) + " " + failure.reason;
    return report;
  }
  report.record = std::move(record);
  report.accepted = true;
  report.lowerProbe = Probe(buffer, report.record->lower);
  report.upperProbe = Probe(buffer, report.record->upper);
  WarnRecord(buffer, &report);
  return report;
}

}  // namespace vurpack
