// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/Json.h"

#include <cstdio>

#include "platform/TextCodec.h"

namespace vurpack {

namespace {

void AppendEscape(std::string* out, unsigned unit) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", unit & 0xFFFF);
  out->append(buffer);
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void JsonWriter::Indent() {
  m_text.push_back('\n');
  m_text.append(2 * m_first.size(), ' ');
}

void JsonWriter::BeforeValue() {
  if (m_afterKey) {
    m_afterKey = false;
    return;
  }
  if (!m_first.empty()) {
    if (!m_first.back()) {
      m_text.push_back(',');
    }
    m_first.back() = false;
    Indent();
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  m_text.push_back('{');
  m_first.push_back(true);
}

void JsonWriter::EndObject() {
  const bool empty = m_first.back();
  m_first.pop_back();
  if (!empty) {
    Indent();
  }
  m_text.push_back('}');
  if (m_first.empty()) {
    m_text.push_back('\n');
  }
}

void JsonWriter::BeginArray() {
  BeforeValue();
  m_text.push_back('[');
  m_first.push_back(true);
}

void JsonWriter::EndArray() {
  const bool empty = m_first.back();
  m_first.pop_back();
  if (!empty) {
    Indent();
  }
  m_text.push_back(']');
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  m_text.push_back('"');
  m_text.append(key);
  m_text.append("\": ");
  m_afterKey = true;
}

void JsonWriter::Key(std::u16string_view key) {
  BeforeValue();
  AppendString(key);
  m_text.append(": ");
  m_afterKey = true;
}

void JsonWriter::String(std::u16string_view text) {
  BeforeValue();
  AppendString(text);
}

void JsonWriter::AppendString(std::u16string_view text) {
  m_text.push_back('"');
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u'"' || unit == u'\\') {
      m_text.push_back('\\');
      m_text.push_back(static_cast<char>(unit));
    } else if (unit == u'\n') {
      m_text.append("\\n");
    } else if (unit == u'\t') {
      m_text.append("\\t");
    } else if (unit < 0x20 || unit == 0x7F) {
      AppendEscape(&m_text, unit);
    } else if (unit < 0x80) {
      m_text.push_back(static_cast<char>(unit));
    } else if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
      m_text.append(platform::Utf16ToUtf8(text.substr(i, 2)));
      ++i;
    } else if (IsHigh(unit) || IsLow(unit)) {
      AppendEscape(&m_text, unit);  // unpaired: kept as the unit it is
    } else {
      m_text.append(platform::Utf16ToUtf8(text.substr(i, 1)));
    }
  }
  m_text.push_back('"');
}

void JsonWriter::Number(int64_t value) {
  BeforeValue();
  m_text.append(std::to_string(value));
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  m_text.append(value ? "true" : "false");
}

void JsonWriter::Null() {
  BeforeValue();
  m_text.append("null");
}

}  // namespace vurpack
