// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/PublisherCheck.h"

#include <array>
#include <filesystem>

#include "platform/TextCodec.h"
#include "tools/vurpack/Checks.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/ContainerReport.h"
#include "tools/vurpack/Manifest.h"

namespace vurpack {

namespace {

// Turns a manifest or an accepted container into one PublisherFiles and runs the same list of
// checks over it. FilesOfManifest and FilesOfContainer do the conversion, so a check need not know
// which source it has. The checks add to a Findings, which then decides whether the files pass.
// ManifestPasses and PreviewSourcePasses join these steps, and print a summary line when the
// findings do not pass.
constexpr int kLowerWidth = 700, kLowerHeight = 397;
constexpr int kUpperWidth = 700, kUpperHeight = 300;

// The checks run in this order, which is also the order in which they add their findings. The
// array takes its type and length from the list, so each function needs the PublisherCheck
// signature.
constexpr std::array kChecks = {
    &CheckEntryForms, &CheckDuplicateKeys, &CheckUnknownKeys,        &CheckRequiredKeys,
    &CheckPictures,   &CheckLinkedFiles,   &CheckPlainHttpTemplates,
};

// A picture counts as given when the manifest names a path, whatever its bytes hold; what is wrong
// with the bytes is for the probe to tell. Without a path the probe keeps its default state.
PictureFile FromSource(const char* which, const PictureSource& source, int width, int height) {
  PictureFile picture;
  picture.which = which;
  picture.where = source.where;
  picture.given = !source.path.empty();
  if (picture.given) picture.probe = ProbePicture(source.bytes);
  picture.width = width;
  picture.height = height;
  picture.path = source.path;
  return picture;
}

// The probe comes ready from the container report, and path stays empty because no separate file
// is involved.
PictureFile FromBlock(const char* which, const std::string& container,
                      const product::PictureBlock& block, const PictureProbe& probe, int width,
                      int height) {
  PictureFile picture;
  picture.which = which;
  picture.where = container;
  // An unusable block is the container's own fault, reported with it.
  picture.given = !block.absent && block.length > 0;
  picture.probe = probe;
  picture.width = width;
  picture.height = height;
  return picture;
}

// A null or empty text adds nothing, so a check that goes through the templates meets only those
// with text.
void AddTemplate(const char* item, const std::string& where, const std::u16string* text,
                 PublisherFiles* files) {
  if (text != nullptr && !text->empty())
    files->templates.push_back({item, where, platform::Utf16ToUtf8(*text)});
}

}  // namespace

std::span<const PublisherCheck> PublisherChecks() { return kChecks; }

void RunPublisherChecks(const PublisherFiles& files, Findings& findings) {
  for (const PublisherCheck check : PublisherChecks()) check(files, findings);
}

PublisherFiles FilesOfManifest(const Manifest& manifest) {
  PublisherFiles files;
  files.subject = manifest.path;
  files.folder = manifest.folder;
  files.launchAtOnce = manifest.launchAtOnce;
  // Findings about missing entries point at the strings file if there is one, else at the place
  // the manifest gives.
  files.stringsWhere = manifest.stringsPath.empty() ? manifest.stringsWhere : manifest.stringsPath;
  files.stringsPath = manifest.stringsPath;
  for (size_t i = 0; i < manifest.entries.size(); ++i) {
    // entryPlaces runs parallel to entries; at() throws if it is shorter.
    files.entries.push_back(
        {manifest.entryPlaces.at(i), platform::Utf16ToUtf8(manifest.entries[i])});
  }
  files.pictures = {FromSource("lower", manifest.lower, kLowerWidth, kLowerHeight),
                    FromSource("upper", manifest.upper, kUpperWidth, kUpperHeight)};
  AddTemplate("subscribe_url", manifest.subscribeWhere, &manifest.subscribeUrl, &files);
  AddTemplate("tell_a_friend_url", manifest.tellAFriendWhere, &manifest.tellAFriendUrl, &files);
  return files;
}

PublisherFiles FilesOfContainer(const std::string& path, const ContainerReport& report) {
  // report.record must be set: it is dereferenced without a test, so call this only for an
  // accepted report.
  const product::ProductRecord& record = *report.record;
  PublisherFiles files;
  files.subject = path;
  files.launchAtOnce = record.settings.launchAtOnce;
  files.stringsWhere = path;
  for (const auto& [key, value] : record.table) {
    // Joins key and value again so that the checks can split container entries just as they split
    // lines of a strings file. The place reads, for instance, FILE: entry "thx".
    const std::string text = key + "=" + platform::Utf16ToUtf8(value);
    files.entries.push_back({path + ": entry \"" + key + "\"", text});
  }
  files.pictures = {
      FromBlock("lower", path, record.lower, report.lowerProbe, kLowerWidth, kLowerHeight),
      FromBlock("upper", path, record.upper, report.upperProbe, kUpperWidth, kUpperHeight)};
  AddTemplate("subscribe_url", path, record.settings.subscribeUrl.get(), &files);
  AddTemplate("tell_a_friend_url", path, record.settings.tellAFriendUrl.get(), &files);
  return files;
}

bool ManifestPasses(const Manifest& manifest, bool strict, const std::string& command,
                    const std::string& launcher) {
  PublisherFiles files = FilesOfManifest(manifest);
  // Set before the checks run, since they read the launcher from files.
  files.launcher = launcher;
  Findings findings;
  RunPublisherChecks(files, findings);
  if (findings.Passes(strict)) return true;
  findings.Summarise(command, manifest.path, strict, "nothing written");
  return false;
}

bool PreviewSourcePasses(const PreviewRequest& request, const std::string& container,
                         const std::string& keyText) {
  Findings findings;
  std::error_code code;
  // The source is read as a manifest only when there is no key text and it is not a directory.
  // With the error code, is_directory returns false for a missing path instead of throwing, so
  // such a path goes to LoadManifest, which fills in the error.
  if (!request.keyText && !std::filesystem::is_directory(request.source, code)) {
    std::string error;
    const auto manifest = LoadManifest(request.source, &error);
    if (!manifest) return FailWith("preview", error) == 0;
    RunPublisherChecks(FilesOfManifest(*manifest), findings);
  } else {
    const ContainerReport report = ReportContainer(container, keyText);
    // Without acceptance there may be no record to read, so the publisher checks are skipped.
    if (report.accepted) RunPublisherChecks(FilesOfContainer(container, report), findings);
  }
  // Not strict: warnings alone do not stop a preview.
  if (findings.Passes(false)) return true;
  findings.Summarise("preview", request.source, false, "nothing drawn");
  return false;
}

}  // namespace vurpack
