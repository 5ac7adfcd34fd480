// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Opening a URL through GIO's default handler for its scheme.
#include "platform/UriOpener.h"

#include <dlfcn.h>
#include <gtk/gtk.h>

#include <string_view>

#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "platform/UriSyntax.h"

namespace platform {

namespace {

// The characters a URL may hold as written (RFC 3986: unreserved, reserved and "%").
bool IsUrlCharacter(char16_t c) {
  if (c >= u'a' && c <= u'z') return true;
  if (c >= u'A' && c <= u'Z') return true;
  if (c >= u'0' && c <= u'9') return true;
  return std::u16string_view(u"-._~:/?#[]@!$&'()*+,;=%").find(c) != std::u16string_view::npos;
}

// GLib's own URI parser came with 2.66; older ones get the launcher's check of the form.
using UriIsValid = gboolean (*)(const gchar*, int flags, GError**);

UriIsValid GlibUriIsValid() {
  static const auto found = reinterpret_cast<UriIsValid>(dlsym(RTLD_DEFAULT, "g_uri_is_valid"));
  return found;
}

}  // namespace

bool IsAbsoluteUri(const std::u16string& text) {
  // A URL is made from text as it stands: spaces, other characters a URL cannot hold
  // unescaped and relative references (no scheme) make none.
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (!IsUrlCharacter(c)) return false;
  }
  const std::string utf8 = Utf16ToUtf8(text);
  if (const UriIsValid isValid = GlibUriIsValid()) {
    return isValid(utf8.c_str(), 0 /* G_URI_FLAGS_NONE */, nullptr) != FALSE;
  }
  return IsAbsoluteUriSyntax(utf8);
}

bool OpenUri(const std::u16string* uri, GtkWindow* parent) {
  if (uri == nullptr || !IsAbsoluteUri(*uri)) return false;
  const std::string utf8 = Utf16ToUtf8(*uri);
  ErrorSlot error;
  // The handler is spawned and left to run; nothing here waits for it to end.
  return gtk_show_uri_on_window(parent, utf8.c_str(), GDK_CURRENT_TIME, error.out()) != FALSE;
}

}  // namespace platform
