// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack check BUNDLE: the launcher's start-up walked step by step, in its own order,
// over a bundle folder: the launcher, .cfg.txt, the container, the interface file, the
// game. Each fault is one line naming the file (and line), what is wrong and what the
// player would meet: an exit before any window, a screen with a missing picture, a Play
// that starts nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ApplicationPath.h"
#include "platform/BundlePath.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "product/ApplicationId.h"
#include "product/LineReader.h"
#include "tools/vurpack/CheckCLibrary.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/Findings.h"
#include "tools/vurpack/InterfaceFileScan.h"
#include "tools/vurpack/KeyText.h"
#include "tools/vurpack/PictureProbe.h"
#include "tools/vurpack/PublisherCheck.h"

namespace vurpack {

namespace {

constexpr const char* kExitsBeforeWindow = "the launcher exits 1 before any window";
constexpr const char* kPlayStartsNothing = "Play starts nothing";

// Where the launcher looks for its files, worked out once from the bundle folder. Trailing slashes
// are cut so that the joined paths and the messages hold a single slash; a lone "/" is kept.
struct Paths {
  std::string bundle, launcher, config, resources, container, interfaceFile, icon, appId;
  explicit Paths(std::string b) : bundle(std::move(b)) {
    while (bundle.size() > 1 && bundle.back() == '/') bundle.pop_back();
    launcher = bundle + "/" + platform::kProgramFolder + "/" + platform::kLauncherName;
    resources = bundle + "/" + platform::kResourcesFolder;
    config = resources + "/" + platform::kConfigurationFile;
    container = resources + "/" + platform::kContainerFile;
    interfaceFile = resources + "/" + platform::kInterfaceFile;
    icon = resources + "/" + platform::kIconFile;
    appId = resources + "/" + platform::kApplicationIdFile;
  }
};

// Follows links. A folder or a device under the name gives false just as an absent file does, so
// callers report both as missing.
bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Quoted(const std::u16string& text) { return "\"" + platform::Utf16ToUtf8(text) + "\""; }

// The tests go from coarse to fine, and one fault is reported at most: the C library is looked at
// when the launcher is there and can be run.
void CheckLauncher(const Paths& p, Findings& f) {
  if (!IsRegularFile(p.launcher)) {
    f.Error(p.launcher, "missing", "there is no launcher to open the bundle with");
  } else if (access(p.launcher.c_str(), X_OK) != 0) {
    f.Error(p.launcher, "not executable", "the bundle does not open");
  } else {
    // What CheckCLibrary finds comes in as warnings, so it does not by itself count as an error.
    CheckCLibrary(p.launcher,
                  [&f](const std::string& w, const std::string& m) { f.Warning(w, m); });
  }
}

// The three lines, or nullopt when the file is not there to give them.
std::optional<std::vector<std::u16string>> CheckConfiguration(const Paths& p, Findings& f) {
  if (!IsRegularFile(p.config)) {
    f.Error(p.config, "missing", std::string(kExitsBeforeWindow) + " (it has no key text)");
    return std::nullopt;
  }
  const LaunchConfiguration config = ReadLaunchConfiguration(p.config);
  if (config.tooLongLine != 0) {
    f.Error(p.config + ":" + std::to_string(config.tooLongLine),
            "longer than " + std::to_string(MaxLaunchConfigurationLine(config.tooLongLine - 1)) +
                " bytes, more than that line can mean",
            kExitsBeforeWindow);
    return std::nullopt;
  }
  const std::vector<std::u16string>& lines = config.lines;
  // An empty game path or name is not judged here; CheckGame does that. CheckBundle reads entries
  // 0 to 2 of what is returned, so the list must hold at least three lines.
  if (lines[0].empty()) {
    f.Error(p.config + ":1", "the key text is empty", kExitsBeforeWindow);
    return std::nullopt;
  }
  return lines;
}

// The key text of line 1 as the launcher hands it on: back to its Mac Roman bytes.
std::string KeyTextOf(const std::u16string& line) {
  // A line with a character that Mac Roman lacks gives an empty key text, and the container is
  // then tried with that.
  return platform::Utf16ToMacRoman(line).value_or(std::string());
}

// Returns a report just for an accepted container, so the caller may read its settings. Warnings
// about the key text, the pictures or the rest do not hold the report back.
std::optional<ContainerReport> CheckContainer(const Paths& p, const std::u16string& line1,
                                              Findings& f) {
  const std::string keyText = KeyTextOf(line1);
  if (!IsRegularFile(p.container)) {
    f.Error(p.container, "missing", kExitsBeforeWindow);
    return std::nullopt;
  }
  ContainerReport report = ReportContainer(p.container, keyText);
  if (!report.accepted) {
    std::string what = report.error;
    // A prefix test on the wording of ReportContainer's error. If that wording changes, this
    // branch no longer matches and the plain error is shown without the hint about the key text.
    if (report.error.rfind("checksum mismatch", 0) == 0) {
      what = "does not open with the key text of .cfg.txt line 1 (" + report.error + ")";
      // An invisible carriage return is part of the key text, so the key is wrong although the
      // line looks right in an editor.
      if (!line1.empty() && line1.back() == u'\r')
        what += "; line 1 ends with a carriage return (CR LF line ends)";
    }
    f.Error(p.container, what, kExitsBeforeWindow);
    return std::nullopt;
  }
  if (const auto weak = KeyTextProblem(keyText)) {
    f.Warning(p.config + ":1", *weak);
  }
  for (const std::string& warning : report.warnings) f.Warning(p.container, warning);
  PublisherFiles files = FilesOfContainer(p.container, report);
  files.launcher = p.launcher;
  RunPublisherChecks(files, f);
  return report;
}

// Parts missing from "VUR" are errors because the start screen needs them; those missing from
// "TellAFriend" are warnings because they cost the player one dialog. The loops report all missing
// parts, not just the first.
void CheckInterfaceFile(const Paths& p, Findings& f) {
  const std::string noScreen =
      "the start screen never opens and the launcher ends without starting the game";
  if (!IsRegularFile(p.interfaceFile)) {
    f.Error(p.interfaceFile, "missing", noScreen);
    return;
  }
  std::string error;
  const auto scan = ScanInterfaceFile(p.interfaceFile, &error);
  if (!scan) {
    f.Error(p.interfaceFile, "not a well-formed interface file (" + error + ")", noScreen);
    return;
  }
  for (const std::string& part : MissingParts(*scan, "VUR")) {
    f.Error(p.interfaceFile, part, noScreen);
  }
  for (const std::string& part : MissingParts(*scan, "TellAFriend")) {
    f.Warning(p.interfaceFile, part + ": the tell-a-friend dialog does not open");
  }
}

void CheckGame(const Paths& p, const std::u16string& line2, const std::u16string& line3,
               Findings& f) {
  const std::string where2 = p.config + ":2", where3 = p.config + ":3";
  // The path is appended to the bundle folder as it stands, and p.bundle has lost its trailing
  // slash, so without a leading "/" the two names would run together.
  if (line2.empty() || line2.front() != u'/') {
    f.Error(where2, "the game path " + Quoted(line2) + " does not start with \"/\"",
            kPlayStartsNothing);
    return;
  }
  // File names are bytes, so the line goes back to Mac Roman first; a character without a place
  // there cannot name the file.
  const std::optional<std::string> relative = platform::Utf16ToMacRoman(line2);
  if (!relative) {
    f.Error(where2, "the game path " + Quoted(line2) + " cannot be a file name",
            kPlayStartsNothing);
    return;
  }
  std::string why;
  const auto app = platform::ResolveApplication(p.bundle + *relative, &why);
  if (!app) {
    f.Error(where2, p.bundle + *relative + ": " + why, kPlayStartsNothing);
    return;
  }
  if (!IsRegularFile(app->executable)) {
    f.Error(where2, app->executable + " is missing", kPlayStartsNothing);
    return;
  }
  if (access(app->executable.c_str(), X_OK) != 0) {
    f.Error(where2, app->executable + " is not executable", kPlayStartsNothing);
    return;
  }
  const std::u16string name = platform::MacRomanToUtf16(app->name);
  if (line3 != name) {
    f.Error(where3,
            "names the game " + Quoted(line3) + ", but the game at line 2 is " + Quoted(name),
            "when the game ends the launcher complains on stderr that the names differ");
  }
}

// The icon is optional, so its absence is no finding. A failed read leaves data empty, and the
// probe then judges the empty data.
void CheckIcon(const Paths& p, Findings& f) {
  if (!IsRegularFile(p.icon)) return;
  const auto bytes = platform::ReadRegularFile(p.icon, kMaxIconBytes);
  std::vector<uint8_t> data;
  if (bytes) {
    const auto* first = reinterpret_cast<const uint8_t*>(bytes->data());
    data.assign(first, first + bytes->size());
  }
  if (!ProbePicture(data).decodes) {
    f.Warning(p.icon, "does not decode: the windows show the desktop's generic icon");
  }
}

// The optional id the launcher takes for its windows; one it cannot use is passed over.
void CheckApplicationId(const Paths& p, Findings& f) {
  if (!IsRegularFile(p.appId)) return;
  std::string why;
  if (!product::ApplicationIdInFile(p.appId, &why))
    f.Warning(p.appId, why + ": the windows carry the id made from the product name");
}

}  // namespace

// Steps share one Findings and go on after a fault, so a single run names as many problems as it
// can. Returns 0 when the findings pass, with strict deciding how they are judged, and 1
// otherwise.
int CheckBundle(const std::string& bundle, bool strict) {
  const Paths p(bundle);
  Findings f;
  CheckLauncher(p, f);
  const auto lines = CheckConfiguration(p, f);
  std::optional<ContainerReport> report;
  // Without usable lines there is no key text and no game path, so this check and CheckGame are
  // skipped.
  if (lines) report = CheckContainer(p, (*lines)[0], f);
  // A product that launches at once does not need the start screen, so its interface file is not
  // checked. If the container did not open, the setting is unknown, atOnce is false and the file
  // is checked after all.
  const bool atOnce = report && report->record && report->record->settings.launchAtOnce;
  if (!atOnce) CheckInterfaceFile(p, f);
  if (lines) CheckGame(p, (*lines)[1], (*lines)[2], f);
  CheckIcon(p, f);
  CheckApplicationId(p, f);
  if (!f.Passes(strict)) {
    f.Summarise("check", p.bundle, strict, "not fit to ship");
    return 1;
  }
  std::printf("ok: %s (%d warnings)\n", p.bundle.c_str(), f.warnings());
  return 0;
}

}  // namespace vurpack
