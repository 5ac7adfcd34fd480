// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  function = reinterpret_cast<Function>(symbol);
  return symbol != nullptr;
}

std::optional<CurlLibrary> Open(const char* name) {
  // RTLD_LOCAL: its symbols serve this table only, never another library's lookups.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return std::nullopt;
  }
  CurlLibrary curl{};
  if (!Resolve(library, "curl_easy_init", curl.easy_init) ||
      !Resolve(library, "curl_easy_setopt", curl.easy_setopt) ||
      !Resolve(library, "curl_easy_perform", curl.easy_perform) ||
      !Resolve(library, "curl_easy_cleanup", curl.easy_cleanup) ||
      !Resolve(library, "curl_multi_init", curl.multi_init) ||
      !Resolve(library, "curl_multi_setopt", curl.multi_setopt) ||
      !Resolve(library, "curl_multi_add_handle", curl.multi_add_handle) ||
      !Resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle) ||
      !Resolve(library, "curl_multi_socket_action", curl.multi_socket_action) ||
      !Resolve(library, "curl_multi_info_read", curl.multi_info_read) ||
      !Resolve(library, "curl_multi_cleanup", curl.multi_cleanup)) {
    dlclose(library);
    return std::nullopt;
  }
  // Left open on purpose: handles made from it may live until the process ends.
  return curl;
}

// The OpenSSL flavour most systems carry, else the GnuTLS one that many Debian and Ubuntu
// desktops carry alone: the same API under another name.
std::optional<CurlLibrary> OpenEither() {
  for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"}) {
    if (std::optional<CurlLibrary> curl = Open(name)) {
      return curl;
    }
  }
  return std::nullopt;
}

}  // namespace

const CurlLibrary* LoadCurlLibrary() {
  static const std::optional<CurlLibrary> library = OpenEither();
  return library ? &*library : nullptr;
}
