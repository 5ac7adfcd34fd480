// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack inspect: what the launcher would read from a container, as JSON.
#include <cstdio>

#include "platform/TextCodec.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/Findings.h"
#include "tools/vurpack/Json.h"
#include "tools/vurpack/PublisherCheck.h"

namespace vurpack {

namespace {

// Writes one JSON object on stdout that describes a container. Inspect gets everything from
// ReportContainer and passes one JsonWriter through the helpers, so the order of the calls is the
// order of the output and every Begin needs its End. The writer is given text as UTF-16: FromUtf8
// takes bytes as UTF-8 and falls back to Mac Roman when they are not valid, while names from the
// container are converted from Mac Roman directly.
std::u16string FromUtf8(const std::string& text) {
  return platform::Utf8ToUtf16(text).value_or(platform::MacRomanToUtf16(text));
}

// A null pointer becomes JSON null, so a reader can tell an item that is not set from an empty
// one, which is written as "".
void OptionalText(JsonWriter& json, const char* key, const std::unique_ptr<std::u16string>& text) {
  json.Key(key);
  if (text) {
    json.String(*text);
  } else {
    json.Null();
  }
}

void Header(JsonWriter& json, const ContainerReport& report) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::u16string mask;
  // Two digits a byte, high half first: 0xa7 gives 10 and 7, so "a7". Leading zeros are kept, so
  // the text is always twice as long as the mask.
  for (uint8_t byte : report.mask) {
    mask.push_back(static_cast<char16_t>(kHex[byte >> 4]));
    mask.push_back(static_cast<char16_t>(kHex[byte & 15]));
  }
  json.Key("header");
  json.BeginObject();
  json.Key("length");
  json.Number(report.fileSize);
  json.Key("mask");
  json.String(mask);
  json.Key("stored_checksum");
  json.Number(report.storedChecksum);
  json.Key("computed_checksum");
  json.Number(report.computedChecksum);
  json.EndObject();
}

// The count and the empty slots come from the table's own info, not from counting the entries
// written, so the figures can be held against each other. Keys that could not be converted are
// listed apart.
void Table(JsonWriter& json, const product::ProductRecord& record) {
  const product::StringTableInfo& info = record.tableInfo;
  json.Key("string_table");
  json.BeginObject();
  json.Key("offset");
  json.Number(record.tablePosition);
  json.Key("name");
  json.String(platform::MacRomanToUtf16(record.tableName));
  json.Key("count");
  json.Number(info.count);
  json.Key("empty_slots");
  json.Number(info.emptySlots);
  json.Key("entries");
  json.BeginObject();
  for (const auto& [key, value] : record.table) {
    // The converted key is a temporary that lives until this statement ends, so the view must not
    // be kept beyond the call.
    json.Key(std::u16string_view(platform::MacRomanToUtf16(key)));
    json.String(value);
  }
  json.EndObject();
  json.Key("skipped_keys");
  json.BeginArray();
  for (const std::u16string& key : info.unconvertibleKeys) {
    json.String(key);
  }
  json.EndArray();
  json.EndObject();
}

// The block says where the picture lies in the container, the probe what came of decoding it.
// Every field is written even for an absent picture, so the object always has the same shape.
void Picture(JsonWriter& json, const char* key, const product::PictureBlock& block,
             const PictureProbe& probe) {
  json.Key(key);
  json.BeginObject();
  json.Key("name");
  json.String(platform::MacRomanToUtf16(block.name));
  json.Key("block_offset");
  json.Number(block.position);
  json.Key("raw_length");
  json.Number(block.rawLength);
  json.Key("offset");
  json.Number(block.offset);
  json.Key("length");
  json.Number(block.length);
  json.Key("absent");
  json.Bool(block.absent);
  json.Key("format");
  json.String(FromUtf8(probe.format));
  json.Key("decodes");
  json.Bool(probe.decodes);
  json.Key("too_large");
  json.Bool(probe.tooLarge);
  json.Key("width");
  json.Number(probe.width);
  json.Key("height");
  json.Number(probe.height);
  json.EndObject();
}

void Record(JsonWriter& json, const ContainerReport& report) {
  // Dereferenced without a test: call this only when report.record is set, as Inspect does.
  const product::ProductRecord& record = *report.record;
  const product::SettingsItems& items = record.settings;
  json.Key("record");
  json.BeginObject();
  json.Key("launch_at_once");
  json.Bool(items.launchAtOnce);
  OptionalText(json, "product_name", items.productName);
  OptionalText(json, "link_url", items.linkUrl);
  OptionalText(json, "subscribe_url", items.subscribeUrl);
  OptionalText(json, "tell_a_friend_url", items.tellAFriendUrl);
  json.Key("no_tell_a_friend");
  json.Bool(items.noTellAFriend);
  Table(json, record);
  Picture(json, "lower_picture", record.lower, report.lowerProbe);
  Picture(json, "upper_picture", record.upper, report.upperProbe);
  json.Key("end");
  json.Number(record.end);
  json.EndObject();
}

}  // namespace

// The keys file, accepted, error, warnings and findings are always present; header and record
// appear only when that much was read.
int Inspect(const std::string& container, const std::string& keyText) {
  const ContainerReport report = ReportContainer(container, keyText);
  JsonWriter json;
  json.BeginObject();
  json.Key("file");
  json.String(FromUtf8(container));
  json.Key("accepted");
  json.Bool(report.accepted);
  json.Key("error");
  if (report.error.empty()) {
    json.Null();
  } else {
    json.String(FromUtf8(report.error));
  }
  // These two tests do not ask whether the container was accepted, so a refused one still shows
  // the parts that were read.
  if (report.loaded) {
    Header(json, report);
  }
  if (report.record) {
    Record(json, report);
  }
  json.Key("warnings");
  json.BeginArray();
  for (const std::string& warning : report.warnings) {
    json.String(FromUtf8(warning));
  }
  json.EndArray();
  // What the publisher's checker says of it, as check prints it.
  Findings findings(false);
  // A refused container is not checked, so its findings array is empty.
  if (report.accepted) RunPublisherChecks(FilesOfContainer(container, report), findings);
  json.Key("findings");
  json.BeginArray();
  for (const std::string& line : findings.lines()) json.String(FromUtf8(line));
  json.EndArray();
  json.EndObject();
  std::fwrite(json.Text().data(), 1, json.Text().size(), stdout);
  // The status tells only whether the container was accepted; findings, even errors, do not change
  // it.
  return report.accepted ? 0 : 1;
}

}  // namespace vurpack
