// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack init DIR: a starting product that builds as it stands. Every manifest item is
// there with a comment, every string key with where it shows and its arguments, the two
// template skins with each piece's rectangle and name drawn where the screens cut it out,
// and a stand-in game, so the first bundle runs before any artwork exists.
#include <glib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/UniqueHandle.h"
#include "tools/skins/SkinDrawing.h"
#include "tools/skins/SkinSheet.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/KeyText.h"
#include "tools/vurpack/StringKeys.h"

namespace vurpack {

namespace {

namespace fs = std::filesystem;

// Writes the starting files of a new product into a folder. Init first checks that none of the six
// names is taken, then makes the folder and a key text, and WriteAll writes the files from the
// constants here, StringKeys and the skin drawing functions. An error text travels back through
// the error pointer to Fail, whose result becomes the exit status. Files written before a failure
// stay, and a second run in that folder then refuses to replace them.
constexpr skins::SheetWords kTemplateWords = {"YOUR GAME", "ART"};

// Written to the file byte for byte, never used as a printf format, so "%%s" keeps both percent
// signs there. The file names in it must match those WriteAll writes: strings.txt, lower.png and
// upper.png. The raw literal ends at the first closing parenthesis followed by a double quote, so
// the text must not contain that pair.
constexpr const char* kManifest =
    R"(# The product: every item the launcher reads from its container. `vurpack build` packs
# it; `vurpack bundle` makes the whole bundle around it. Whole-line comments start with
# "#"; a "#" after a value is part of the value. Relative file names are taken from this
# file's folder.

[product]
# true: no start screen, the game starts at once.
launch_at_once=false
# Drawn on the start screen (centred on x 350, baseline y 345, Arial 12) and the window's
# title; it also names the window on the desktop and the .desktop entry.
name=My Game
# The link button opens this address with the player's web browser.
link_url=https://example.com/my-game
# The newsletter sign-up: one GET request. "%%s" takes a text: first the product name,
# then the typed address.
subscribe_url=https://example.com/subscribe?product=%%s&email=%%s
# Tell a friend: one GET request. In order: the player's name (%%s), the product name
# as bytes (%s), the player's address (%%s), the friend's name (%%s), the friend's
# address (%%s). Spaces become "+"; nothing else is escaped.
tell_a_friend_url=https://example.com/tell?from=%%s&product=%s&from_email=%%s&to=%%s&to_email=%%s
# true: the panel button says telling a friend is not available (key wesorryfnavb).
no_tell_a_friend=false

[strings]
# The table's block name (the launcher writes it on stderr when it starts).
name=MyGameStrings
# Every text the player sees, one key=value a line; see the file's comments.
file=strings.txt

# More entries after those of the file, one key=value a line.
[entries]

[pictures]
# The lower band and every button piece: 700x397 (or larger), JPEG or PNG.
lower=lower.png
# The game's artwork above the band: 700x300 (or larger), JPEG or PNG.
upper=upper.png
# The pictures' block names; default: the file's base name.
lower_name=lower.png
upper_name=upper.png
)";

// The "#!" must stay the first two bytes for the system to run it as a script; WriteAll adds the
// execute bits.
constexpr const char* kGame =
    "#!/bin/sh\necho \"The game starts here: put your game in its place.\"\n";

// Builds the head comment, then one block for each key: a blank line, a comment with place and
// meaning, a line for the arguments if there are any, and key=text. The texts are added as they
// stand, so a raw line break inside one would end its entry early.
std::string StringsText() {
  std::string text =
      "# Every text the launcher shows, one key=value a line. \\n is a line break, \\t a tab.\n"
      "# \"%%s\" in a text takes a text argument, \"%s\" a byte-string one, in order; \"%%\"\n"
      "# is a percent sign. A key left out shows \"String not Found\", except the optional\n"
      "# screen-reader names, which fall back to the English text given here.\n";
  for (const StringKey& entry : StringKeys()) {
    text += "\n# " + std::string(entry.where) + ": " + std::string(entry.meaning);
    if (!entry.arguments.empty()) text += "\n#   arguments: " + std::string(entry.arguments);
    text += "\n" + std::string(entry.key) + "=" + std::string(entry.text) + "\n";
  }
  return text;
}

// Returns the failing exit status, so a caller can report and leave in one statement.
int Fail(const std::string& what) {
  std::fprintf(stderr, "vurpack init: %s\n", what.c_str());
  return 1;
}

// GLib writes a temporary file and renames it over the path, so a failure does not leave half a
// text there. It would also replace an existing file, which is why Init looks for the names first.
bool WriteText(const fs::path& path, const std::string& text, std::string* error) {
  platform::ErrorSlot writeError;
  if (!g_file_set_contents(path.c_str(), text.data(), static_cast<gssize>(text.size()),
                           writeError.out())) {
    *error = writeError.message();
    return false;
  }
  return true;
}

bool WriteAll(const fs::path& dir, const std::string& keyText, std::string* error) {
  // The chain stops at the first failure, whose message is already in *error. The line break ends
  // the line in key.txt and is not part of the key text that Init prints.
  if (!WriteText(dir / "manifest.ini", kManifest, error) ||
      !WriteText(dir / "key.txt", keyText + "\n", error) ||
      !WriteText(dir / "strings.txt", StringsText(), error) ||
      !WriteText(dir / "game", kGame, error)) {
    return false;
  }
  std::error_code code;
  // The add option keeps the read and write bits: a file made 0644 becomes 0755. Without it the
  // mode would be replaced by 0111, and a shell could not read the script.
  fs::permissions(dir / "game",
                  fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add, code);
  auto lower = [](cairo_t* cr) { skins::DrawLower(cr, kTemplateWords); };
  auto upper = [](cairo_t* cr) { skins::DrawUpper(cr, kTemplateWords); };
  // The upper picture is tried only once the lower one is written; both are drawn with the same
  // words.
  if (!skins::WritePicture(skins::kLowerWidth, skins::kLowerUsedHeight, lower,
                           (dir / "lower.png").string()) ||
      !skins::WritePicture(skins::kUpperWidth, skins::kUpperHeight, upper,
                           (dir / "upper.png").string())) {
    *error = "cannot write the template skins in " + dir.string();
    return false;
  }
  return !code;
}

}  // namespace

int Init(const std::string& folder) {
  const fs::path dir(folder);
  std::error_code code;
  // This list must name every file WriteAll writes, or an existing one would be replaced
  // unnoticed. All names are checked before anything is made, so a refusal leaves the disk as it
  // was.
  for (const char* name :
       {"manifest.ini", "key.txt", "strings.txt", "lower.png", "upper.png", "game"}) {
    // The status of the entry itself is taken, so a link whose target is gone counts as existing
    // too.
    if (fs::exists(fs::symlink_status(dir / name, code))) {
      return Fail((dir / name).string() +
                  " already exists; init never replaces a file (choose a new folder)");
    }
  }
  // A folder that already exists is accepted. The call also resets code, where the lookups above
  // may have left a "not found".
  fs::create_directories(dir, code);
  if (code || !fs::is_directory(dir)) return Fail("cannot make the folder " + folder);
  std::string error;
  // Made here, for this product alone: a key text copied from a guide protects nothing.
  const std::string keyText = RandomKeyText();
  if (!WriteAll(dir, keyText, &error)) return Fail(error);
  std::printf("init: %s: manifest.ini, key.txt, strings.txt, lower.png, upper.png, game\n",
              folder.c_str());
  std::printf("init: the key text of this product (in key.txt): %s\n", keyText.c_str());
  return 0;
}

}  // namespace vurpack
