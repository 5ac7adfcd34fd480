// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The screens' requests: sent with SimpleGetURL while the windows keep painting, show the
// busy cursor and take no input (winlayer/BusyWait.h); a close asked for meanwhile cuts
// the transfer and is carried out after it.
#pragma once

#include <string>

namespace screen {

// SimpleGetURL(&url) under the busy wait; true when the request went through.
bool SimpleGetURLWhileBusy(const std::u16string& url);

}  // namespace screen
