// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/BusyWait.h"

#include <glib.h>

#include "winlayer/BusyCursor.h"
#include "winlayer/DialogLoop.h"

namespace winlayer {
namespace {

class InputHold {
 public:
  InputHold() { HoldInput(); }
  ~InputHold() { ReleaseInput(); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
};

}  // namespace

void RunBusyWait(const std::function<bool()>& done) {
  const InputHold hold;
  const BusyCursor busy;
  GMainContext* context = g_main_context_default();
  while (!done()) g_main_context_iteration(context, TRUE);
}

}  // namespace winlayer
