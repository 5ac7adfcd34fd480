// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/RequestUrl.h"

#include <array>

#include "net/TemplateExpander.h"
#include "net/UrlLiteral.h"
#include "platform/TextCodec.h"

namespace {

// Builds request URLs by percent-encoding each value first and placing it in its template second.
// PercentEncode turns text into Mac Roman bytes and writes the bytes out as URL-ready characters;
// both builders pass their values through it and give up before expansion when a value they
// require cannot be encoded. They treat the template's own spaces differently: one replaces them
// after expansion, the other escapes the template before it.
bool IsUnreserved(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
         b == '.' || b == '_' || b == '~';
}

}  // namespace

std::optional<std::u16string> PercentEncode(std::u16string_view value,
                                            std::u16string_view spaceAs) {
  const std::optional<std::string> bytes = platform::Utf16ToMacRoman(value);
  if (!bytes) {
    return std::nullopt;
  }
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out;
  // Three units a byte covers the longest escape, and both forms of spaceAs used below; a longer
  // spaceAs would only make the string grow.
  out.reserve(bytes->size() * 3);
  for (const char ch : *bytes) {
    // A byte of 0x80 or more can be negative as a plain char, and the shift below would then index
    // outside kHex.
    const auto b = static_cast<unsigned char>(ch);
    if (IsUnreserved(b)) {
      out.push_back(static_cast<char16_t>(b));
    } else if (b == ' ') {
      out.append(spaceAs);
    } else {
      // The high half of the byte comes first: "&" is 0x26, so kHex[2] and kHex[6] give "%26".
      out.push_back(u'%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0x0F]);
    }
  }
  return out;
}

std::optional<std::u16string> BuildTellAFriendUrl(std::u16string_view templ,
                                                  std::u16string_view playerName,
                                                  const std::u16string* productName,
                                                  std::u16string_view playerMail,
                                                  std::u16string_view friendName,
                                                  std::u16string_view friendMail) {
  // The product name is inserted as a byte string: without a Mac Roman form it has no
  // bytes to give, and the empty text takes its place.
  std::u16string product;
  if (productName != nullptr) {
    product = PercentEncode(*productName, u"+").value_or(std::u16string());
  }
  const std::array<std::optional<std::u16string>, 4> values = {
      PercentEncode(playerName, u"+"), PercentEncode(playerMail, u"+"),
      PercentEncode(friendName, u"+"), PercentEncode(friendMail, u"+")};
  // The dereferences below rely on this check, since reading an empty optional is undefined.
  for (const auto& v : values) {
    if (!v) {
      return std::nullopt;
    }
  }
  // The order must match the template's placeholders. The product name goes in second although
  // values does not hold it, because its failure is not an error here.
  const std::array<std::u16string, 5> args = {*values[0], product, *values[1], *values[2],
                                              *values[3]};
  // Encoded values hold no spaces, so only the template's own spaces are left to change.
  return ReplaceAll(ExpandTemplate(templ, args), u" ", u"+");
}

std::optional<std::u16string> BuildSubscribeUrl(std::u16string_view templ,
                                                const std::u16string* productName,
                                                std::u16string_view mail) {
  // A name that is present but cannot be encoded fails the whole URL here, unlike in
  // BuildTellAFriendUrl.
  const std::optional<std::u16string> product =
      PercentEncode(productName != nullptr ? std::u16string_view(*productName) : u"", u"%20");
  const std::optional<std::u16string> address = PercentEncode(mail, u"%20");
  if (!product || !address) {
    return std::nullopt;
  }
  const std::array<std::u16string, 2> args = {*product, *address};
  // Only the template goes through EncodeUrlLiteral; the values are encoded already. With product
  // "A B", the template "l=a b&p=%@" gives "l=a%20b&p=A%20B".
  return ExpandTemplate(EncodeUrlLiteral(templ), args);
}
