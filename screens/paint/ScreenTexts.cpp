// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/paint/ScreenTexts.h"

#include <array>

#include "net/TemplateExpander.h"
#include "platform/TextCodec.h"
#include "product/Vur.h"

namespace screen {

std::u16string NotAvailableText(const Vur& vur) {
  const std::array<std::u16string, 1> name = {u"Tessa Marlo"};
  return ExpandTemplate(vur.GetS("wesorryfnavb"), name);
}

std::u16string TellAFriendTitle(const Vur& vur) {
  std::u16string product;
  if (vur.m_cfProductName && platform::Utf16ToMacRoman(*vur.m_cfProductName)) {
    product = *vur.m_cfProductName;
  }
  const std::array<std::u16string, 1> args = {product};
  return ExpandTemplate(vur.GetS("tellafabg"), args);
}

}  // namespace screen
