// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// One libcurl transfer carried out while the main loop goes on: the caller waits, the
// windows keep painting and answering the window manager
// (net/TransferWait.h).
#pragma once

#include "net/CurlLibrary.h"

// Runs the transfer set up on easy to its end, driving libcurl's multi interface from
// watches of its sockets and a timeout for its timer on the default main context, and
// returns its result (what curl_easy_perform would have returned). The handle's own
// time limits apply. The wait in use (net/TransferWait.h) runs meanwhile.
CURLcode PerformWhileLooping(const CurlLibrary& lib, CURL* easy);

// Whether a transfer was cut short by a close the player asked for during it
// (the wait ended early) since this was last asked: the caller of a failed request then
// shows nothing and records nothing.
bool TakeTransferCancelled();
