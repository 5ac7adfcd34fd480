// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/InterfaceFileGuard.h"

#include <glib.h>

#include "platform/UniqueHandle.h"

namespace winlayer {
namespace {

struct DepthScan {
  int depth = 0;
};

void OnStart(GMarkupParseContext*, const char*, const char**, const char**, gpointer data,
             GError** error) {
  // Counts before comparing, so the 64th open level passes and the 65th sets the error. GMarkup
  // stops at a callback's error, and the parse call below returns false.
  if (++static_cast<DepthScan*>(data)->depth > kMaxInterfaceDepth) {
    g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT,
                "elements nest deeper than %d levels", kMaxInterfaceDepth);
  }
}

void OnEnd(GMarkupParseContext*, const char*, gpointer data, GError**) {
  // Taking the level off again makes the count one of open ancestors, so any number of siblings
  // can follow each other.
  --static_cast<DepthScan*>(data)->depth;
}

using ParseContext = platform::UniqueHandle<GMarkupParseContext, g_markup_parse_context_free>;

}  // namespace

std::optional<std::string> CheckInterfaceFile(std::span<const std::byte> bytes) {
  // Tested before any parsing: exactly 1048576 bytes pass, one more is refused.
  if (bytes.size() > kMaxInterfaceFileBytes) {
    return "is over " + std::to_string(kMaxInterfaceFileBytes) + " bytes";
  }
  static const GMarkupParser parser = {OnStart, OnEnd, nullptr, nullptr, nullptr};
  DepthScan scan;
  // GMarkup parses without recursion, so the scan itself is safe at any depth.
  ParseContext context(
      g_markup_parse_context_new(&parser, G_MARKUP_PREFIX_ERROR_POSITION, &scan, nullptr));
  platform::ErrorSlot error;
  const auto* text = reinterpret_cast<const char*>(bytes.data());
  // The second call is needed for input that breaks off early: elements still open at the end, or
  // an empty file, are only reported there. It is skipped if the first fails, so the error slot is
  // filled once.
  if (!g_markup_parse_context_parse(context.get(), text, static_cast<gssize>(bytes.size()),
                                    error.out()) ||
      !g_markup_parse_context_end_parse(context.get(), error.out())) {
    return std::string(error.message());
  }
  return std::nullopt;
}

}  // namespace winlayer
