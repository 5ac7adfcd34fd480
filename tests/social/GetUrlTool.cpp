// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Sends one request with SimpleGetURL and prints its result, so that tests can drive the
// request helper against a loopback server: social_geturl URL-as-UTF-8
#include <cstdio>
#include <string_view>

#include "net/SimpleGetURL.h"
#include "platform/TextCodec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: social_geturl URL\n", stderr);
    return 2;
  }
  const auto url = platform::Utf8ToUtf16(argv[1]);
  if (!url) {
    std::fputs("social_geturl: URL is not UTF-8\n", stderr);
    return 2;
  }
  const bool ok = SimpleGetURL(&*url);
  std::printf("%s\n", ok ? "true" : "false");
  return ok ? 0 : 1;
}
