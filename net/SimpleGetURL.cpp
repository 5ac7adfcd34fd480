// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/SimpleGetURL.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "net/CurlLibrary.h"
#include "net/CurlProtocols.h"
#include "net/CurlTransfer.h"
#include "platform/TextCodec.h"

namespace {

constexpr long kConnectTimeoutMs = 10000;
constexpr long kTotalTimeoutMs = 15000;

struct CurlDeleter {
  void (*cleanup)(CURL*);
  void operator()(CURL* handle) const { cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

// The answer is none of the launcher's business; taking all of it keeps the transfer going.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

bool Configure(const CurlLibrary& lib, CURL* curl, const std::string& url) {
  const auto set = lib.easy_setopt;
  bool ok = set(curl, CURLOPT_URL, url.c_str()) == CURLE_OK;
  ok = ok && set(curl, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  ok = ok && RestrictToHttp(lib, curl);
  ok = ok && set(curl, CURLOPT_FAILONERROR, 1L) == CURLE_OK;
  ok = ok && set(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && set(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs) == CURLE_OK;
  ok = ok && set(curl, CURLOPT_TIMEOUT_MS, HttpTotalTimeoutMs()) == CURLE_OK;
  ok = ok && set(curl, CURLOPT_WRITEFUNCTION, &DiscardBody) == CURLE_OK;
  return ok;
}

}  // namespace

long HttpTotalTimeoutMs() {
  const char* text = std::getenv("VUR_HTTP_TIMEOUT_MS");
  if (text == nullptr) {
    return kTotalTimeoutMs;
  }
  long value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc() || stop != end || value < 1 || value > kTotalTimeoutMs) {
    return kTotalTimeoutMs;
  }
  return value;
}

bool SimpleGetURL(const std::u16string* url) {
  const CurlLibrary* lib = LoadCurlLibrary();
  if (lib == nullptr || url == nullptr) {
    return false;
  }
  CurlHandle curl(lib->easy_init(), CurlDeleter{lib->easy_cleanup});
  if (!curl) {
    return false;
  }
  const std::optional<std::string> bytes = platform::Utf16ToMacRoman(*url);
  // A NUL would cut the URL short of what the caller built.
  if (!bytes || bytes->find('\0') != std::string::npos || !Configure(*lib, curl.get(), *bytes)) {
    return false;
  }
  // The caller waits for the answer; the windows go on painting meanwhile.
  return PerformWhileLooping(*lib, curl.get()) == CURLE_OK;
}
