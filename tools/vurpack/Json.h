// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A small JSON writer for inspect's output: objects, arrays, UTF-16 strings (unpaired
// surrogates written as \u escapes so nothing is lost), numbers, booleans and null.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vurpack {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);     // ASCII keys of our own
  void Key(std::u16string_view key);  // any text, escaped as a string is
  void String(std::u16string_view text);
  void Number(int64_t value);
  void Bool(bool value);
  void Null();
  const std::string& Text() const { return m_text; }

 private:
  void BeforeValue();
  void AppendString(std::u16string_view text);
  void Indent();

  std::string m_text;
  std::vector<bool> m_first;  // per open container: nothing written in it yet
  bool m_afterKey = false;
};

}  // namespace vurpack
