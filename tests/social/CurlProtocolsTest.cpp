// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The http/https restriction on a newer and an older libcurl: each answers the other's
// option with "unknown option"; a transfer is never left unrestricted.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "net/CurlProtocols.h"

namespace {

// What the fake library answers each option, and what it was set to.
struct FakeCurl {
  CURLcode textAnswer = CURLE_OK;
  CURLcode maskAnswer = CURLE_OK;
  std::vector<std::string> calls;
};
FakeCurl g_fake;

// libcurl's own signature, an enum before the "...": libcurl reads its arguments the same
// way, so clang's warning about the enum's promotion says nothing of use here.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
CURLcode FakeSetopt(CURL*, CURLoption option, ...) {
  va_list args;
  va_start(args, option);
  CURLcode answer = CURLE_UNKNOWN_OPTION;
  if (option == 10318) {  // CURLOPT_PROTOCOLS_STR
    g_fake.calls.push_back(std::string("text ") + va_arg(args, const char*));
    answer = g_fake.textAnswer;
  } else if (option == 181) {  // CURLOPT_PROTOCOLS
    g_fake.calls.push_back("mask " + std::to_string(va_arg(args, long)));
    answer = g_fake.maskAnswer;
  }
  va_end(args);
  return answer;
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

TEST(CurlProtocols, TextOnNewLibrariesMaskOnOldOnesNeverNone) {
  struct Case {
    CURLcode text, mask;
    bool restricted;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {CURLE_OK, CURLE_OK, true, {"text http,https"}},                        // 7.85 and later
      {CURLE_UNKNOWN_OPTION, CURLE_OK, true, {"text http,https", "mask 3"}},  // older
      {CURLE_UNKNOWN_OPTION, CURLE_UNKNOWN_OPTION, false, {"text http,https", "mask 3"}},
      {CURLE_OUT_OF_MEMORY, CURLE_OK, false, {"text http,https"}},  // a failure, not an age
  };
  CurlLibrary lib{};
  lib.easy_setopt = &FakeSetopt;
  for (const Case& c : cases) {
    g_fake = FakeCurl{c.text, c.mask, {}};
    EXPECT_EQ(RestrictToHttp(lib, nullptr), c.restricted);
    EXPECT_EQ(g_fake.calls, c.calls);
  }
}

}  // namespace
