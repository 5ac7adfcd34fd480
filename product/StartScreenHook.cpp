// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/StartScreenHook.h"

namespace {

StartScreenOpener g_startScreenOpener = nullptr;

}  // namespace

void SetStartScreenOpener(StartScreenOpener opener) { g_startScreenOpener = opener; }

bool OpenStartScreen(Vur* vur) {
  return g_startScreenOpener != nullptr && g_startScreenOpener(vur);
}
