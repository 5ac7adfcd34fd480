// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The checks of the string-table entries: what the launcher would read differently from
// what the publisher wrote.
#include <map>
#include <set>
#include <vector>

#include "tools/vurpack/Checks.h"
#include "tools/vurpack/NearestKey.h"
#include "tools/vurpack/StringKeys.h"

namespace vurpack {

namespace {

// Compares the string-table entries with the table in StringKeys, by four separate checks that
// each split the entries anew. They share no state, but they divide the mistakes between them: a
// key with blanks around it gets its error from CheckEntryForms, and the unknown-key and
// required-key checks leave it alone. A change to SplitEntry or HasOuterSpace therefore affects
// several checks at once. Blank means a space or a tab here, nothing else.
constexpr const char* kBlank = " \t";

// hasEquals tells "thx" from "thx=", which both have the key "thx" and an empty value.
struct Split {
  std::string key;
  std::string value;
  bool hasEquals = false;
};

// As the launcher splits an entry: at its first "=".
Split SplitEntry(const std::string& text) {
  const size_t equals = text.find('=');
  // Only the first "=" counts: "a=b=c" gives the key "a" and the value "b=c".
  if (equals == std::string::npos) return {text, "", false};
  return {text.substr(0, equals), text.substr(equals + 1), true};
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(kBlank);
  // A text of blanks only must return here, because substr throws when it starts at npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Without its leading blanks: a value's trailing ones show nowhere and may be meant.
std::string WithoutLeadingBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(kBlank);
  return first == std::string::npos ? "" : text.substr(first);
}

// Blanks inside the key do not count. The test for an empty key is needed: size() - 1 would wrap
// round to npos, which is also what find_last_of returns when it finds nothing, and the key would
// count as spaced.
bool HasOuterSpace(const std::string& key) {
  return !key.empty() &&
         (key.find_first_of(kBlank) == 0 || key.find_last_of(kBlank) == key.size() - 1);
}

std::vector<std::string_view> KnownKeys() {
  std::vector<std::string_view> keys;
  for (const StringKey& entry : StringKeys()) keys.push_back(entry.key);
  return keys;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Adds at most one finding per entry, the first that applies: no "=", blanks around the key, a
// value that starts with a blank, an empty value. The last two concern known keys only.
void CheckEntryForms(const PublisherFiles& files, Findings& findings) {
  for (const EntryText& entry : files.entries) {
    const Split split = SplitEntry(entry.text);
    if (!split.hasEquals) {
      findings.Error(entry.where, Quoted(entry.text) + " has no \"=\"",
                     "an entry is key=value; the launcher reads this whole line as a key "
                     "with no text");
      continue;
    }
    if (HasOuterSpace(split.key)) {
      // For "thx = Thank you" the key is "thx " and the line offered is "thx=Thank you".
      const std::string corrected = Trimmed(split.key) + "=" + WithoutLeadingBlanks(split.value);
      findings.Error(entry.where,
                     "space around \"=\": the key is " + Quoted(split.key) +
                         ", which the launcher never looks up",
                     "write " + Quoted(corrected));
      continue;
    }
    const StringKey* known = FindStringKey(split.key);
    if (known != nullptr && !split.value.empty() && split.value.find_first_of(kBlank) == 0) {
      findings.Warning(entry.where,
                       "the text of " + Quoted(split.key) +
                           " starts with a space, which shows on the screen; "
                           "if it is not meant, write " +
                           Quoted(split.key + "=" + WithoutLeadingBlanks(split.value)));
    }
    // A value of blanks only is not empty, so it gets the warning above and stops here.
    if (known == nullptr || !split.value.empty()) continue;
    const std::string shows = std::string(known->where) + ": " + std::string(known->meaning);
    if (known->optional) {
      findings.Warning(entry.where, "the text of " + Quoted(split.key) + " is empty (" + shows +
                                        "): screen readers say nothing for it");
    } else {
      findings.Error(entry.where, "the text of " + Quoted(split.key) + " is empty",
                     shows + " shows nothing");
    }
  }
}

// emplace keeps the place already stored, so a third entry also points back to the first. Keys are
// compared exactly: "thx " and "thx" are different keys here, while a bare line "thx" does clash
// with "thx=...".
void CheckDuplicateKeys(const PublisherFiles& files, Findings& findings) {
  std::map<std::string, std::string> first;  // key -> where it was first given
  for (const EntryText& entry : files.entries) {
    const Split split = SplitEntry(entry.text);
    const auto placed = first.emplace(split.key, entry.where);
    if (!placed.second) {
      findings.Error(entry.where,
                     Quoted(split.key) + " is given twice, first at " + placed.first->second,
                     "the launcher uses the first and never shows this one; remove one of them");
    }
  }
}

void CheckUnknownKeys(const PublisherFiles& files, Findings& findings) {
  const std::vector<std::string_view> known = KnownKeys();
  // Each unknown key is warned about once, at its first entry. The insert stands last in the
  // condition below, so only well-formed unknown keys get into this set.
  std::set<std::string> named;
  for (const EntryText& entry : files.entries) {
    const Split split = SplitEntry(entry.text);
    // A line without "=" or with space around it has its own error.
    if (!split.hasEquals || HasOuterSpace(split.key) || FindStringKey(split.key) != nullptr ||
        !named.insert(split.key).second) {
      continue;
    }
    findings.Warning(entry.where, Quoted(split.key) + " is a key the launcher never reads" +
                                      DidYouMean(split.key, known, "\"", "\""));
  }
}

void CheckRequiredKeys(const PublisherFiles& files, Findings& findings) {
  if (files.launchAtOnce) return;  // the start screen, its boxes and dialog never show
  std::set<std::string> given, spaced;
  for (const EntryText& entry : files.entries) {
    const Split split = SplitEntry(entry.text);
    // A line without "=" counts as given too: it has its own error and should not be reported as
    // missing as well.
    given.insert(split.key);
    if (HasOuterSpace(split.key)) spaced.insert(Trimmed(split.key));
  }
  // Goes through the table, not the entries, so missing keys are reported in table order. They
  // have no line of their own, hence the place in stringsWhere.
  for (const StringKey& entry : StringKeys()) {
    const std::string key(entry.key);
    // A key written with space around "=" has its own error, with the corrected line.
    if (entry.optional || given.count(key) > 0 || spaced.count(key) > 0) continue;
    findings.Error(files.stringsWhere,
                   "no entry for " + Quoted(key) + " (" + std::string(entry.where) + ": " +
                       std::string(entry.meaning) + ")",
                   "it shows \"String not Found\"; add a line " + Quoted(key + "=..."));
  }
}

}  // namespace vurpack
