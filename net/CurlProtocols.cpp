// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/CurlProtocols.h"

namespace {

// The options by number: the headers of an older libcurl lack the first, a newer one marks
// the second as deprecated, and the numbers are part of libcurl's stable ABI.
constexpr auto kProtocolsText = static_cast<CURLoption>(10000 + 318);  // CURLOPT_PROTOCOLS_STR
constexpr auto kProtocolsMask = static_cast<CURLoption>(0 + 181);      // CURLOPT_PROTOCOLS
constexpr long kHttpAndHttps = (1L << 0) | (1L << 1);  // CURLPROTO_HTTP | CURLPROTO_HTTPS

}  // namespace

bool RestrictToHttp(const CurlLibrary& lib, CURL* curl) {
  const CURLcode text = lib.easy_setopt(curl, kProtocolsText, "http,https");
  if (text != CURLE_UNKNOWN_OPTION) {
    return text == CURLE_OK;
  }
  return lib.easy_setopt(curl, kProtocolsMask, kHttpAndHttps) == CURLE_OK;
}
