// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The demo game writes nothing unless asked: with VUR_DEMO_GAME_REPORT naming a file it
// appends one line per event there ("started", "shown", "quit escape", ...), so that
// headless runs can see what it did.
#pragma once

#include <string_view>

void ReportDemoEvent(std::string_view event);
