// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// How a request waits for its transfer. The network code knows no window: whoever shows
// windows while a request runs hands in a wait that keeps them painting and holds their
// input off (the screens' busy wait); without one, the main context simply runs.
#pragma once

#include <functional>

namespace net {

// Runs the default main context until done() holds; false when the wait was cut short
// (a close the player asked for), which ends the transfer.
using TransferWait = bool (*)(const std::function<bool()>& done);

// The wait the transfers of a scope use (null: the plain one); the one before is put back
// when the scope ends.
class UsingTransferWait {
 public:
  explicit UsingTransferWait(TransferWait wait);
  ~UsingTransferWait();
  UsingTransferWait(const UsingTransferWait&) = delete;
  UsingTransferWait& operator=(const UsingTransferWait&) = delete;

 private:
  TransferWait m_previous;
};

// The wait in use: the one set, or the plain one.
TransferWait CurrentTransferWait();

}  // namespace net
