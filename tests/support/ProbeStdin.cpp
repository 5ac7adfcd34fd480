// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tests/support/ProbeStdin.h"

#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

namespace testsupport {
namespace {

// Turns lines on stdin into CommandTable runs inside a GLib main loop. A channel watch calls
// OnInput, which reads one line and either runs it there or passes it to RunLater in a
// heap-allocated LaterCommand. End of input or a read error ends the watch and calls the end
// callback.
struct LaterCommand {
  const CommandTable* table;
  std::string line;
};

gboolean RunLater(gpointer data) {
  // Takes over the object OnInput allocated, so it is freed once the command returns.
  const std::unique_ptr<LaterCommand> command(static_cast<LaterCommand*>(data));
  command->table->Run(command->line);
  return G_SOURCE_REMOVE;
}

}  // namespace

StdinCommands::StdinCommands(const CommandTable& table, CommandTiming timing,
                             std::function<void()> onEnd)
    : m_table(table), m_timing(timing), m_onEnd(std::move(onEnd)) {
  m_channel = g_io_channel_unix_new(STDIN_FILENO);
  // Bytes as they come: a test's text is taken as it stands, never refused as bad UTF-8.
  g_io_channel_set_encoding(m_channel, nullptr, nullptr);
  m_watch = g_io_add_watch(m_channel, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                           &StdinCommands::OnInput, this);
}

StdinCommands::~StdinCommands() {
  if (m_watch != 0) {
    g_source_remove(m_watch);
  }
  g_io_channel_unref(m_channel);
}

gboolean StdinCommands::OnInput(GIOChannel* channel, GIOCondition, gpointer data) {
  auto* self = static_cast<StdinCommands*>(data);
  gchar* text = nullptr;
  gsize length = 0;
  const GIOStatus status = g_io_channel_read_line(channel, &text, &length, nullptr, nullptr);
  if (status == G_IO_STATUS_AGAIN) {
    g_free(text);
    return G_SOURCE_CONTINUE;
  }
  if (status != G_IO_STATUS_NORMAL || text == nullptr) {
    g_free(text);
    // Returning G_SOURCE_REMOVE destroys the watch, so its id is cleared to keep the destructor
    // from removing it again.
    self->m_watch = 0;
    self->m_onEnd();  // stdin closed: the test is gone
    return G_SOURCE_REMOVE;
  }
  std::string line = WithoutLineEnd(std::string(text, length));
  g_free(text);
  if (self->m_timing == CommandTiming::kFromIdle) {
    // Each line gets its own idle source, since GLib does not re-enter one that is still being
    // dispatched.
    g_idle_add(&RunLater, new LaterCommand{&self->m_table, std::move(line)});
  } else {
    self->m_table.Run(line);
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace testsupport
