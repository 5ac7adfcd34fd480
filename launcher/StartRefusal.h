// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The launcher's refusals before the product container: the one line on the standard error
// stream that says what is wrong with where it was started and what to do, then status 1.
#pragma once

#include <string>

#include "product/LineReader.h"

// The line for a bundle whose path is longer than the system lets a program open (the
// launcher's own path, or the longest file it reads in the bundle); "" when it fits.
std::string PathTooLongLine();

// The line for a launch configuration at configPath that could not be opened: the
// launcher outside a bundle, or a bundle without its .cfg.txt.
std::string NoConfigurationLine(const std::string& configPath, const LaunchConfiguration& config);

// The line for a start screen that cannot be shown because no display could be opened.
std::string NoDisplayLine();
