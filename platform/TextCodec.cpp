#include "platform/TextCodec.h"

#include <glib.h>

#include <memory>

namespace platform {
namespace {

struct GFreeDeleter {
  void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

std::optional<std::string> Convert(const char* data, gssize length, const char* to,
                                   const char* from) {
  gsize written = 0;
  GError* error = nullptr;
  GCharPtr out(g_convert(data, length, to, from, nullptr, &written, &error));
  if (error != nullptr) {
    g_error_free(error);
    return std::nullopt;
  }
  if (!out) {
    return std::nullopt;
  }
  return std::string(out.get(), written);
}

}  // namespace

std::u16string MacRomanToUtf16(std::string_view bytes) {
  if (bytes.empty()) {
    return {};
  }
  auto utf16 = Convert(bytes.data(), static_cast<gssize>(bytes.size()), "UTF-16LE", "MACINTOSH");
  if (!utf16) {
    return {};
  }
  std::u16string text(utf16->size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>((*utf16)[2 * i]) |
                                    (static_cast<unsigned char>((*utf16)[2 * i + 1]) << 8));
  }
  return text;
}

std::optional<std::string> Utf16ToMacRoman(std::u16string_view text) {
  if (text.empty()) {
    return std::string();
  }
  std::string utf16le(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    utf16le[2 * i] = static_cast<char>(text[i] & 0xFF);
    utf16le[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return Convert(utf16le.data(), static_cast<gssize>(utf16le.size()), "MACINTOSH", "UTF-16LE");
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    char buffer[6];
    const gint n = g_unichar_to_utf8(static_cast<gunichar>(c), buffer);
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
  const char* end = nullptr;
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end)) {
    return std::nullopt;
  }
  std::u16string out;
  out.reserve(text.size());
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

}  // namespace platform
