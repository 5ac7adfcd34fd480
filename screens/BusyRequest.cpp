// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/BusyRequest.h"

#include "net/SimpleGetURL.h"
#include "net/TransferWait.h"
#include "winlayer/BusyWait.h"

namespace screen {
namespace {

// Runs SimpleGetURL with WaitBusily as its transfer wait, which reports success only when the busy
// wait ends with kDone. The UsingTransferWait object is a named local so that it lasts until the
// request returns.
bool WaitBusily(const std::function<bool()>& done) {
  return winlayer::RunBusyWait(done) == winlayer::BusyWaitEnd::kDone;
}

}  // namespace

bool SimpleGetURLWhileBusy(const std::u16string& url) {
  const net::UsingTransferWait busily(&WaitBusily);
  return SimpleGetURL(&url);
}

}  // namespace screen
