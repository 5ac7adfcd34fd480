// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// A probe's commands read from stdin in the GLib main loop, one line at a time, each run
// through the probe's CommandTable (ProbeCommands.h).
#pragma once

#include <glib.h>

#include <functional>

#include "tests/support/ProbeCommands.h"

namespace testsupport {

enum class CommandTiming {
  // From the stdin watch itself: a command that runs a loop of its own (a dialog, a box)
  // holds the next line back until it has ended, as a real caller's next call would be.
  kAtOnce,
  // From an idle callback: the watch keeps reading while a command runs a loop of its own,
  // so the next lines run inside that loop (a field filled in a dialog that is open).
  kFromIdle,
};

class StdinCommands {
 public:
  // Watches stdin until this ends; at stdin's end (the test is gone) onEnd runs once. The
  // table must outlive the watch.
  StdinCommands(const CommandTable& table, CommandTiming timing, std::function<void()> onEnd);
  ~StdinCommands();
  StdinCommands(const StdinCommands&) = delete;
  StdinCommands& operator=(const StdinCommands&) = delete;

 private:
  static gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer self);

  const CommandTable& m_table;
  CommandTiming m_timing;
  std::function<void()> m_onEnd;
  GIOChannel* m_channel = nullptr;
  guint m_watch = 0;
};

}  // namespace testsupport
