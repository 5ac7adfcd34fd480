// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/DesktopEntry.h"

#include <glib.h>

#include "platform/UniqueHandle.h"

namespace vurpack {

namespace {

constexpr const char* kGroup = "Desktop Entry";

bool Writable(const std::string& text) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// One argument of an Exec line, quoted by that key's own rules when it needs it.
std::string QuoteExecArgument(const std::string& argument) {
  // Characters the Exec key reserves: an argument holding one must be quoted.
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string out;
  const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
  if (quote) out += '"';
  for (char c : argument) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    if (c == '%') out += '%';  // a lone % would start a field code
    out += c;
  }
  if (quote) out += '"';
  return out;
}

}  // namespace

std::optional<std::string> DesktopEntryText(const DesktopEntryFields& fields, std::string* error) {
  for (const std::string* field :
       {&fields.name, &fields.executable, &fields.icon, &fields.windowClass}) {
    if (!Writable(*field)) {
      *error =
          "\"" + *field + "\" cannot go into a .desktop entry (not UTF-8, or a control character)";
      return std::nullopt;
    }
  }
  const platform::KeyFile file(g_key_file_new());
  GKeyFile* f = file.get();
  g_key_file_set_string(f, kGroup, "Type", "Application");
  g_key_file_set_string(f, kGroup, "Version", "1.4");
  // The key file's own escapes (backslashes, leading blanks) come from set_string.
  g_key_file_set_string(f, kGroup, "Name", fields.name.c_str());
  g_key_file_set_string(f, kGroup, "Exec", QuoteExecArgument(fields.executable).c_str());
  if (!fields.icon.empty()) g_key_file_set_string(f, kGroup, "Icon", fields.icon.c_str());
  g_key_file_set_string(f, kGroup, "Terminal", "false");
  g_key_file_set_string(f, kGroup, "Categories", "Game;");
  g_key_file_set_string(f, kGroup, "StartupWMClass", fields.windowClass.c_str());
  gsize length = 0;
  const platform::GText text(g_key_file_to_data(f, &length, nullptr));
  return std::string(text.get(), length);
}

}  // namespace vurpack
