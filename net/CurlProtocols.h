// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Restricting a transfer to http and https on whichever libcurl the player's machine has:
// 7.85 and later take the protocols as text, older ones only as a bit mask, and each
// answers the other's option with "unknown option".
#pragma once

#include "net/CurlLibrary.h"

// Sets the restriction on curl through lib; false when neither form is taken, and the
// transfer must then not be made.
bool RestrictToHttp(const CurlLibrary& lib, CURL* curl);
