// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/SignupEditBox.h"

#include "screens/ScreenLayout.h"
#include "winlayer/EditControl.h"

namespace screen {

ControlRef CreateSignupEditBox(WindowRef window) {
  return winlayer::CreateEditControl(window,
                                     {kEditBox.x, kEditBox.y, kEditBox.width, kEditBox.height});
}

}  // namespace screen
