// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/InterfaceFileScan.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

#include "platform/RegularFile.h"
#include "platform/UniqueHandle.h"

#include "platform/ControlId.h"

namespace vurpack {

namespace {

// An interface file is a few kilobytes; a bound keeps a wrong file from being read whole.
constexpr size_t kMaxBytes = 4 * 1024 * 1024;

// Reads an interface file's XML and finds which needed controls its windows lack.
// ScanInterfaceFile runs GLib's markup parser, which hands this state to StartElement and
// EndElement at each tag; they fill a map from each top-level object's id to the ids of the
// objects nested in it. MissingParts then looks one window up in that finished map.
struct ScanState {
  InterfaceFileScan scan;
  int depth = 0;       // of <object> elements
  std::string window;  // the top-level object being read
};

void StartElement(GMarkupParseContext*, const gchar* element, const gchar** names,
                  const gchar** values, gpointer data, GError**) {
  if (std::strcmp(element, "object") != 0) return;
  ScanState& state = *static_cast<ScanState*>(data);
  std::string id;
  // The names and values are parallel arrays ended by a null name. An object without an id is
  // recorded with an empty one.
  for (int i = 0; names[i] != nullptr; ++i) {
    if (std::strcmp(names[i], "id") == 0) id = values[i];
  }
  // The depth is tested before it is raised: 0 means a top-level object. A box at depth 1 and an
  // entry inside it at depth 2 both land in the same flat list of their window.
  if (state.depth++ == 0) {
    state.window = id;
    // Makes the entry even if nothing follows, so MissingParts finds a window without children.
    state.scan.windows[id];
  } else {
    state.scan.windows[state.window].push_back(id);
  }
}

// The parser rejects tags that do not match, so the depth cannot fall below zero.
void EndElement(GMarkupParseContext*, const gchar* element, gpointer data, GError**) {
  if (std::strcmp(element, "object") == 0) --static_cast<ScanState*>(data)->depth;
}

// Ids are compared after parsing, not as text; those that do not parse are passed over.
bool Holds(const std::vector<std::string>& ids, const platform::ControlId& wanted) {
  return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
    const auto parsed = platform::ParseControlId(id);
    return parsed && *parsed == wanted;
  });
}

}  // namespace

std::optional<InterfaceFileScan> ScanInterfaceFile(const std::string& path, std::string* error) {
  platform::RegularFileError why = platform::RegularFileError::kNone;
  const auto bytes = platform::ReadRegularFile(path, kMaxBytes, &why);
  if (!bytes) {
    *error = std::string("it ") + platform::Describe(why);
    return std::nullopt;
  }
  const char* text = reinterpret_cast<const char*>(bytes->data());
  const size_t length = bytes->size();
  platform::ErrorSlot parseError;
  ScanState state;
  const GMarkupParser parser = {StartElement, EndElement, nullptr, nullptr, nullptr};
  GMarkupParseContext* context =
      g_markup_parse_context_new(&parser, static_cast<GMarkupParseFlags>(0), &state, nullptr);
  // end_parse reports a document that stops early, and runs only if the parse succeeded, so the
  // error slot is filled at most once. The result is kept in a variable so that the context is
  // freed on both paths.
  const bool parsed =
      g_markup_parse_context_parse(context, text, static_cast<gssize>(length), parseError.out()) &&
      g_markup_parse_context_end_parse(context, parseError.out());
  g_markup_parse_context_free(context);
  if (!parsed) {
    *error = parseError.message();
    return std::nullopt;
  }
  return state.scan;
}

// An empty list means nothing is missing. Without the window itself, that is the only line
// returned.
std::vector<std::string> MissingParts(const InterfaceFileScan& scan, const std::string& window) {
  const auto found = scan.windows.find(window);
  if (found == scan.windows.end()) return {"has no window \"" + window + "\""};
  std::vector<std::string> missing;
  const std::string named = "window \"" + window + "\" has no ";
  const platform::ControlId view = *platform::ParseControlId("mVue:101");
  if (!Holds(found->second, view)) missing.push_back(named + "content view mVue:101");
  if (window != "TellAFriend") return missing;
  // Only the number is compared here, so the rest of the id may differ. If 15 is absent, the line
  // reads: window "TellAFriend" has no field number 15.
  for (int number : {4, 8, 15, 16}) {
    const bool any =
        std::any_of(found->second.begin(), found->second.end(), [&](const std::string& id) {
          const auto parsed = platform::ParseControlId(id);
          return parsed && parsed->number == number && !(*parsed == view);
        });
    if (!any) missing.push_back(named + "field number " + std::to_string(number));
  }
  return missing;
}

}  // namespace vurpack
