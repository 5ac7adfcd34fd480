// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// One HTTP GET request whose answer the launcher does not need, only whether it went through.
#pragma once

#include <string>

// Sends one GET to url (converted to Mac Roman bytes, sent byte for byte, no escaping)
// and returns true when an answer with a status below 400 has arrived in full.
//
// Failures (false): a null url or one without a Mac Roman form, a scheme other than http
// or https, no name, no connection, a transfer error, an HTTP status of 400 or above, and
// running out of time. The time limits keep a silent server from freezing the screen:
// at most 10 s to connect and 15 s for the whole transfer. The environment variable
// VUR_HTTP_TIMEOUT_MS (a whole number of milliseconds, at least 1) may lower the whole-transfer
// limit, never raise it. Redirects are not followed; the environment's proxy settings apply.
// The response body is read and dropped. The call blocks its caller, but while the request
// runs the main loop goes on: the application's windows keep painting and answering the
// window manager, show the busy cursor and take no pointer or key input.
bool SimpleGetURL(const std::u16string* url);

// The whole-transfer limit in milliseconds that SimpleGetURL uses, after VUR_HTTP_TIMEOUT_MS.
long HttpTotalTimeoutMs();
