// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// How the desktop tells the launcher's windows apart from other programs': the program
// name and class (WM_CLASS on X11, the app id on Wayland) and the windows' icon.
#pragma once

#include <string>

namespace platform {

// After the toolkit has started (it sets the class from the program name as it starts)
// and before the first window: the program name (WM_CLASS instance and Wayland app id)
// and the WM_CLASS class of every window made afterwards and of the client leader.
void SetApplicationIdentity(const std::string& applicationId, const std::string& windowClass);

// After the toolkit has started: the icon of every window made from now on, read from a
// picture file. False, and the toolkit's own icon kept, when there is no such file or it
// does not decode.
bool SetDefaultWindowIcon(const std::string& path);

}  // namespace platform
