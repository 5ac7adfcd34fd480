// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/BusyWait.h"

#include <glib.h>

#include "winlayer/internal/BusyCursor.h"
#include "winlayer/internal/DialogLoop.h"
#include "winlayer/internal/HeldClose.h"

namespace winlayer {
namespace {

// Pairs the two calls by scope, so an exception from done() still releases the input; a copy would
// release it twice.
class InputHold {
 public:
  InputHold() { HoldInput(); }
  ~InputHold() { ReleaseInput(); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
};

}  // namespace

BusyWaitEnd RunBusyWait(const std::function<bool()>& done) {
  bool cancelled = false;
  {
    const InputHold hold;
    const BusyCursor busy;
    // done() is asked first, so finished work wins over a held close.
    GMainContext* context = g_main_context_default();
    while (!done() && !(cancelled = HeldCloseKept())) g_main_context_iteration(context, TRUE);
  }
  // The block above has ended, so the cursors are restored and input released before this.
  DeliverHeldClose();
  return cancelled ? BusyWaitEnd::kCancelled : BusyWaitEnd::kDone;
}

}  // namespace winlayer
