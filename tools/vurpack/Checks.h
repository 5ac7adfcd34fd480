// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The checks of a publisher's files, one function each (PublisherChecks() lists them).
#pragma once

#include "tools/vurpack/Findings.h"
#include "tools/vurpack/PublisherFiles.h"

namespace vurpack {

// Each string-table entry's own form: a "=", no space around it, a value that is not empty.
void CheckEntryForms(const PublisherFiles& files, Findings& findings);
// A key given twice: the launcher uses the first and never shows the other.
void CheckDuplicateKeys(const PublisherFiles& files, Findings& findings);
// A key the launcher never reads, with the known key it was likely meant to be.
void CheckUnknownKeys(const PublisherFiles& files, Findings& findings);
// A key the screens read that has no entry.
void CheckRequiredKeys(const PublisherFiles& files, Findings& findings);
// Each skin picture decodes, whole, at the size the screen is drawn for.
void CheckPictures(const PublisherFiles& files, Findings& findings);
// A file reached through a link that leads out of the product folder.
void CheckLinkedFiles(const PublisherFiles& files, Findings& findings);
// A request template that sends the player's addresses in the clear over the network.
void CheckPlainHttpTemplates(const PublisherFiles& files, Findings& findings);

}  // namespace vurpack
