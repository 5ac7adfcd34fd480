// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// One libcurl transfer carried out while the main loop goes on: the caller waits, the
// windows keep painting and answering the window manager (winlayer/BusyWait.h).
#pragma once

#include "social/CurlLibrary.h"

// Runs the transfer set up on easy to its end, driving libcurl's multi interface from
// watches of its sockets and a timeout for its timer on the default main context, and
// returns its result (what curl_easy_perform would have returned). The handle's own
// time limits apply. Input to the application's windows is held off meanwhile.
CURLcode PerformWhileLooping(const CurlLibrary& lib, CURL* easy);
