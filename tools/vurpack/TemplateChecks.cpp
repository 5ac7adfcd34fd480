// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The request templates: the player's e-mail addresses and names go out in them.
#include <arpa/inet.h>
#include <glib.h>

#include "tools/vurpack/Checks.h"

namespace vurpack {

namespace {

// The host of an http:// address as written: after the scheme, before the path, the
// query, a fragment or the port; without a user part.
std::string HostOf(const std::string& url) {
  std::string rest = url.substr(7);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  const size_t at = rest.rfind('@');
  if (at != std::string::npos) rest = rest.substr(at + 1);
  if (!rest.empty() && rest[0] == '[') return rest.substr(1, rest.find(']') - 1);
  return rest.substr(0, rest.find(':'));
}

// The host names and addresses that never leave this machine.
bool IsLoopback(const std::string& host) {
  std::string lower;
  for (const char c : host) lower += g_ascii_tolower(c);
  if (lower == "localhost" || g_str_has_suffix(lower.c_str(), ".localhost")) return true;
  in_addr v4{};
  if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, lower.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

void CheckPlainHttpTemplates(const PublisherFiles& files, Findings& findings) {
  for (const TemplateText& url : files.templates) {
    if (g_ascii_strncasecmp(url.text.c_str(), "http://", 7) != 0) continue;
    const std::string host = HostOf(url.text);
    if (IsLoopback(host)) continue;
    findings.Warning(url.where, "[product] " + url.item + " is plain http:// to " + host +
                                    ": the player's e-mail address and name cross the network "
                                    "unencrypted; use https://");
  }
}

}  // namespace vurpack
