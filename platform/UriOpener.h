// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Opening a URL with the default handler for its scheme, as the player's desktop has it
// configured. The launcher does not wait for the handler: it starts and runs on its own.
#pragma once

#include <string>

typedef struct _GtkWindow GtkWindow;

namespace platform {

// True when text parses as an absolute URI (a scheme, then a valid rest) in strict form.
bool IsAbsoluteUri(const std::u16string& text);

// Asks the default handler of the URI's scheme to open it, for the window parent (may be
// null). An absent text or one that is not an absolute URI opens nothing. Returns whether
// a handler was started; callers that report nothing may ignore it.
bool OpenUri(const std::u16string* uri, GtkWindow* parent);

}  // namespace platform
