// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/Metainfo.h"

#include <glib.h>

#include "platform/UniqueHandle.h"

namespace vurpack {

namespace {

std::string Escaped(const std::string& text) {
  const platform::GText escaped(g_markup_escape_text(text.c_str(), -1));
  return escaped.get();
}

// A link worth listing: an http or https address; anything else is left out.
bool IsWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

std::string MetainfoText(const MetainfoFields& fields) {
  const std::string name = Escaped(fields.name);
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<component type=\"desktop-application\">\n"
      "  <id>" +
      Escaped(fields.id) +
      "</id>\n"
      // The file vurpack writes carries no creative work of the publisher's: free to copy.
      "  <metadata_license>CC0-1.0</metadata_license>\n"
      "  <name>" +
      name +
      "</name>\n"
      "  <summary>A casual game</summary>\n"
      "  <description>\n"
      "    <p>" +
      name +
      " is a casual game. Its start screen offers to play, to sign up "
      "for the newsletter and to tell a friend.</p>\n"
      "  </description>\n"
      "  <launchable type=\"desktop-id\">" +
      Escaped(fields.id) + ".desktop</launchable>\n";
  if (IsWebAddress(fields.homepage))
    text += "  <url type=\"homepage\">" + Escaped(fields.homepage) + "</url>\n";
  text +=
      "  <categories>\n"
      "    <category>Game</category>\n"
      "  </categories>\n"
      "  <content_rating type=\"oars-1.1\"/>\n"
      "</component>\n";
  return text;
}

}  // namespace vurpack
