// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/TransferWait.h"

#include <glib.h>

namespace net {
namespace {

// Holds one process-wide choice of how to wait for a transfer, which a UsingTransferWait object
// swaps in and later puts back; with none set, the wait runs GLib's default context, blocking
// until a source is ready before it asks done again.
bool PlainWait(const std::function<bool()>& done) {
  while (!done()) g_main_context_iteration(nullptr, TRUE);
  return true;
}

TransferWait g_wait = nullptr;

}  // namespace

// Nested scopes must end in reverse order, since each restores the wait it found.
UsingTransferWait::UsingTransferWait(TransferWait wait) : m_previous(g_wait) { g_wait = wait; }

UsingTransferWait::~UsingTransferWait() { g_wait = m_previous; }

TransferWait CurrentTransferWait() { return g_wait != nullptr ? g_wait : &PlainWait; }

}  // namespace net
