// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack: the publisher's tool, from a starting product to a checked, shipped bundle.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/vurpack/Commands.h"

namespace {

// usage carries no final newline because the code that prints it adds one, while text ends with
// its own and goes out as it stands. Both point at string literals, so nothing here is freed.
struct CommandHelp {
  const char* usage;
  const char* text;
};

// The table is built on the first call and kept for the whole run. It is also the list of known
// commands, since main refuses a name that has no entry here.
const std::map<std::string, CommandHelp>& Helps() {
  static const std::map<std::string, CommandHelp> helps = {
      {"init",
       {"vurpack init DIR",
        "Makes a starting product in DIR (made when missing; existing files are never\n"
        "replaced): manifest.ini with every item commented, strings.txt with every key\n"
        "and where it shows, lower.png (700x397) and upper.png (700x300) template skins\n"
        "with each piece's rectangle and name drawn on it, and a stand-in game \"game\".\n"}},
      {"build",
       {"vurpack build MANIFEST KEYTEXT OUT [--mask HEX16] [--strict] [--unchecked]",
        "Writes the container MANIFEST describes, scrambled for KEYTEXT (line 1 of the\n"
        "bundle's .cfg.txt), after checking the manifest and the files it names: each\n"
        "mistake is one line \"error: FILE:LINE: ...\" or \"warning: ...\"; an error (with\n"
        "--strict also a warning) writes nothing. A key text is groups of three digits, each\n"
        "000 to 254; one whose key has 1, 2, 4 or 8 bytes is refused. --mask fixes the 8 mask\n"
        "bytes for reproducible builds. --unchecked skips the checks and the key text's form\n"
        "(not the weak keys), to make damaged test containers: never for a product.\n"}},
      {"bundle",
       {"vurpack bundle MANIFEST KEYTEXT --game PATH --out DIR [--icon PNG]\n"
        "               [--app-id ID] [--launcher FILE] [--ui FILE] [--mask HEX16] [--strict]",
        "Makes the whole bundle folder DIR (it must not exist): Contents/MacOS/vur, the\n"
        "game (an executable file or a <Name>.app folder), Contents/Resources/.cfg.txt,\n"
        "VUR.ui, vur_mac/vur.vur, the icon as vur_mac/icon.png, and <id>.desktop. The\n"
        "launcher and VUR.ui come from beside vurpack unless --launcher / --ui name them.\n"
        "The manifest is checked as by build; folders get mode 0755, files 0644, programs\n"
        "0755, whatever the umask.\n"
        "--app-id names the product reverse-DNS (com.example.Game): the entry is <ID>.desktop,\n"
        "<ID>.metainfo.xml is its AppStream metainfo, vur_mac/app-id gives the launcher its\n"
        "Wayland app id, and the icon goes into Contents/Resources/icons/hicolor in 48, 64,\n"
        "128 and 256 pixels (the sizes not larger than the picture).\n"}},
      {"check",
       {"vurpack check BUNDLE [--strict]\n"
        "vurpack check MANIFEST [--strict]\n"
        "vurpack check CONTAINER KEYTEXT [--strict]",
        "A bundle folder: every step of the launcher's start-up, in its order; each fault is\n"
        "one line, \"error: FILE[:LINE]: what is wrong: what the player sees\". A manifest:\n"
        "the checks build and bundle make. A container: whether the launcher accepts it, and\n"
        "the same checks. Exit 1 on an error; with --strict also on a warning.\n"}},
      {"preview",
       {"vurpack preview MANIFEST|BUNDLE --out DIR\n"
        "vurpack preview CONTAINER KEYTEXT --out DIR",
        "Draws the start screen (plain, each hover, subscribed) and the tell-a-friend dialog\n"
        "(plain, each hover) with the launcher's own drawing code into PNGs in DIR, plus\n"
        "screen-zones.png and dialog-zones.png with the hover zones outlined. No display "
        "needed.\n"}},
      {"inspect",
       {"vurpack inspect CONTAINER KEYTEXT",
        "Prints JSON of everything the launcher would read from the container.\n"}},
      {"dump",
       {"vurpack dump CONTAINER KEYTEXT OUT",
        "Writes the unscrambled block (header and record) to OUT.\n"}},
  };
  return helps;
}

// The map iterates alphabetically, so the overview takes its order from this array instead. Each
// name needs an entry in Helps(), because PrintOverview looks it up with at(), which throws on a
// missing key.
constexpr const char* kOrder[] = {"init", "build", "bundle", "check", "preview", "inspect", "dump"};

// The caller picks the stream: stdout when help was asked for, stderr after a usage error.
void PrintOverview(FILE* to) {
  std::fputs("vurpack: the publisher's tool for vur bundles.\n\n", to);
  for (const char* command : kOrder) {
    std::string usage = Helps().at(command).usage;
    // Continuation lines keep their place under the first line's words.
    for (size_t at = usage.find('\n'); at != std::string::npos; at = usage.find('\n', at + 1)) {
      // The outer printf indents only the first line, so two spaces go in after each newline to
      // match. The search resumes at at + 1, past the newline just handled, so the loop ends.
      usage.insert(at + 1, "  ");
    }
    std::fprintf(to, "  %s\n", usage.c_str());
  }
  std::fputs(
      "  vurpack --version\n"
      "\n'vurpack COMMAND --help' says more; docs/publishing.md walks through a whole bundle.\n",
      to);
}

// A usage error: what was wrong with the words given, then how the command is used.
int Usage(const std::string& command, const std::string& problem) {
  const auto found = Helps().find(command);
  // Without a known command there is no single usage to show, so the whole overview follows the
  // problem.
  if (found == Helps().end()) {
    if (!problem.empty()) std::fprintf(stderr, "vurpack: %s\n\n", problem.c_str());
    PrintOverview(stderr);
  } else {
    std::fprintf(stderr, "vurpack %s: %s\nusage: %s\n", command.c_str(), problem.c_str(),
                 found->second.usage);
  }
  // Status 2 keeps a badly worded command line apart from the 1 that check gives for an error it
  // found.
  return 2;
}

// What is wrong with the words left once the options are taken: an option the command
// does not have, one word too many, or too few.
std::string Problem(const std::vector<std::string>& args, size_t fewest, size_t most) {
  // Options come before the word counts, so a misspelled one is named as such. With "build M K OUT
  // --msk 00" the message is about "--msk", not about an unexpected word. A word with a single
  // dash counts as an ordinary one.
  for (const std::string& arg : args) {
    if (arg.size() > 1 && arg.rfind("--", 0) == 0) return "unknown option \"" + arg + "\"";
  }
  // args[most] is the first word too many: with most at 3 and four words it is the fourth,
  // args[3].
  if (args.size() > most) return "unexpected \"" + args[most] + "\"";
  if (args.size() < fewest) return "too few arguments";
  return "";
}

// The words are searched before any option is taken out, so --help counts wherever it stands, even
// where an option's value would be.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

// Takes "--name VALUE" out of args; false, with *problem, when the value is missing.
bool TakeOption(std::vector<std::string>& args, const std::string& name,
                std::optional<std::string>* value, std::string* problem) {
  // Only the first occurrence is taken. A repeated option stays in args, where Problem later
  // reports it as unknown.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) {
      *problem = name + " needs a value";
      return false;
    }
    *value = args[i + 1];
    // Removes the name and its value together: {M, --mask, X, K, OUT} with i at 1 becomes {M, K,
    // OUT}. The erase shifts the later words down, so the function returns instead of going on
    // with the loop.
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  // An absent option is no error here and leaves *value untouched; the caller decides whether it
  // was required.
  return true;
}

// Like TakeOption, this removes one occurrence only, so a flag given twice ends as an unknown
// option.
bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

// args is a copy, because taking options out changes it; what remains must be the positional words
// in order.
int RunBuild(std::vector<std::string> args) {
  std::optional<std::string> mask;
  std::string problem;
  vurpack::BuildChecks checks;
  // Flags go first so that none is swallowed as an option's value: in "--mask --strict" at the end
  // of the line, --strict is removed and --mask is then reported as lacking its value.
  checks.strict = TakeFlag(args, "--strict");
  checks.unchecked = TakeFlag(args, "--unchecked");
  if (!TakeOption(args, "--mask", &mask, &problem)) return Usage("build", problem);
  problem = Problem(args, 3, 3);
  if (!problem.empty()) return Usage("build", problem);
  return vurpack::Build(args[0], args[1], args[2], mask, checks);
}

int RunBundle(std::vector<std::string> args) {
  vurpack::BundleRequest request;
  std::optional<std::string> game, out;
  std::string problem;
  request.strict = TakeFlag(args, "--strict");
  // The chain stops at the first option without a value, so problem names that one. The required
  // --game and --out go into local optionals, which can show that they were never given.
  if (!TakeOption(args, "--game", &game, &problem) || !TakeOption(args, "--out", &out, &problem) ||
      !TakeOption(args, "--icon", &request.icon, &problem) ||
      !TakeOption(args, "--app-id", &request.applicationId, &problem) ||
      !TakeOption(args, "--launcher", &request.launcher, &problem) ||
      !TakeOption(args, "--ui", &request.interfaceFile, &problem) ||
      !TakeOption(args, "--mask", &request.maskHex, &problem)) {
    return Usage("bundle", problem);
  }
  problem = Problem(args, 2, 2);
  // Each test runs only while problem is still empty, so the first fault found is the one
  // reported.
  if (problem.empty() && !game) problem = "--game is missing";
  if (problem.empty() && !out) problem = "--out is missing";
  if (!problem.empty()) return Usage("bundle", problem);
  request.manifest = args[0];
  request.keyText = args[1];
  request.game = *game;
  request.out = *out;
  return vurpack::Bundle(request);
}

int RunCheck(std::vector<std::string> args) {
  const bool strict = TakeFlag(args, "--strict");
  const std::string problem = Problem(args, 1, 2);
  if (!problem.empty()) return Usage("check", problem);
  // Two words can only be a container and its key text.
  if (args.size() == 2) return vurpack::Check(args[0], args[1], strict);
  // With an error code is_directory does not throw; a path that does not exist gives false and
  // goes on to CheckManifest.
  std::error_code code;
  // A folder is a bundle; a file alone can only be a manifest (a container needs its key).
  if (std::filesystem::is_directory(args[0], code)) return vurpack::CheckBundle(args[0], strict);
  return vurpack::CheckManifest(args[0], strict);
}

int RunPreview(std::vector<std::string> args) {
  vurpack::PreviewRequest request;
  std::optional<std::string> out;
  std::string problem;
  if (!TakeOption(args, "--out", &out, &problem)) return Usage("preview", problem);
  problem = Problem(args, 1, 2);
  if (problem.empty() && !out) problem = "--out is missing";
  if (!problem.empty()) return Usage("preview", problem);
  request.source = args[0];
  // With a single word keyText stays as PreviewRequest sets it up, since a manifest or a bundle is
  // named alone.
  if (args.size() == 2) request.keyText = args[1];
  request.out = *out;
  return vurpack::Preview(request);
}

// Serves the commands without options of their own, so any word starting with "--" is refused.
// Whatever is neither init nor inspect is treated as dump, so main must dispatch every other
// command before calling this.
int RunSimple(const std::string& command, const std::vector<std::string>& args) {
  const size_t count = command == "init" ? 1 : command == "inspect" ? 2 : 3;
  const std::string problem = Problem(args, count, count);
  if (!problem.empty()) return Usage(command, problem);
  if (command == "init") return vurpack::Init(args[0]);
  if (command == "inspect") return vurpack::Inspect(args[0], args[1]);
  return vurpack::Dump(args[0], args[1], args[2]);
}

}  // namespace

int main(int argc, char** argv) {
  // std::min keeps the start within the array: with argc 1 both ends are argv + 1 and args is
  // empty.
  std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
  const std::string command = argc >= 2 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    // "vurpack help build" prints what "vurpack build --help" does; an unknown name after help
    // gets the overview, still with status 0.
    if (!args.empty() && Helps().count(args[0]) > 0) {
      const CommandHelp& help = Helps().at(args[0]);
      std::printf("usage: %s\n\n%s", help.usage, help.text);
    } else {
      PrintOverview(stdout);
    }
    return 0;
  }
  if (command == "--version" || command == "-V") {
    std::printf("vurpack %s\n", VUR_VERSION);
    return 0;
  }
  const auto found = Helps().find(command);
  // This comes before the search for --help, so an unknown command followed by --help is still a
  // usage error.
  if (found == Helps().end()) {
    return Usage(command,
                 command.empty() ? "no command given" : "unknown command \"" + command + "\"");
  }
  // Help is answered before the words are checked, so it works on an incomplete command line too.
  if (AsksForHelp(args)) {
    std::printf("usage: %s\n\n%s", found->second.usage, found->second.text);
    return 0;
  }
  if (command == "build") return RunBuild(args);
  if (command == "bundle") return RunBundle(args);
  if (command == "check") return RunCheck(args);
  if (command == "preview") return RunPreview(args);
  return RunSimple(command, args);
}
