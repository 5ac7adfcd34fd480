// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The one checker of a publisher's files that build, bundle, check and preview all run:
// each mistake one line naming its file and line. Errors stop build and bundle before
// anything is written; warnings do too under --strict. The launcher's own reading is not
// changed by any of it: it is the publisher's help.
#pragma once

#include <span>
#include <string>

#include "tools/vurpack/Findings.h"
#include "tools/vurpack/PublisherFiles.h"

namespace vurpack {

struct ContainerReport;
struct Manifest;
struct PreviewRequest;

// One check: looks at the files and adds what it finds. A new check is one more function
// and one more line in PublisherChecks().
using PublisherCheck = void (*)(const PublisherFiles& files, Findings& findings);
std::span<const PublisherCheck> PublisherChecks();

// Every check over files.
void RunPublisherChecks(const PublisherFiles& files, Findings& findings);

PublisherFiles FilesOfManifest(const Manifest& manifest);
// A container the launcher accepts (report.accepted), named by path.
PublisherFiles FilesOfContainer(const std::string& path, const ContainerReport& report);

// For build and bundle: every check over the manifest, each finding printed; false, after a
// summary line saying nothing was written, when the files must not ship.
bool ManifestPasses(const Manifest& manifest, bool strict, const std::string& command,
                    const std::string& launcher = "");

// For preview: the checks over what is previewed (the manifest, or the container with its
// key text); false when it has an error.
bool PreviewSourcePasses(const PreviewRequest& request, const std::string& container,
                         const std::string& keyText);

}  // namespace vurpack
