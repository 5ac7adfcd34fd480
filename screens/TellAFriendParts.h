// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The pieces of the tell-a-friend dialog procedure, one job each.
#pragma once

#include "winlayer/WinTypes.h"

// Reads the four fields, checks them, sends the request and reports how it went.
void SendTellAFriend(WindowRef dialog);
