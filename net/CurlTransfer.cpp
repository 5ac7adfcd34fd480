// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/CurlTransfer.h"

#include <glib-unix.h>
#include <glib.h>

#include <map>

#include "net/TransferWait.h"

namespace {

bool g_cancelled = false;

struct Transfer {
  explicit Transfer(const CurlLibrary& library) : lib(library) {}

  const CurlLibrary& lib;
  CURLM* multi = nullptr;
  std::map<curl_socket_t, guint> watches;  // the main-loop source watching each socket
  guint timer = 0;
  bool done = false;
  CURLcode result = CURLE_FAILED_INIT;

  void Act(curl_socket_t socket, int events) {
    int running = 0;
    lib.multi_socket_action(multi, socket, events, &running);
    int left = 0;
    while (CURLMsg* message = lib.multi_info_read(multi, &left)) {
      if (message->msg == CURLMSG_DONE) {
        result = message->data.result;
        done = true;
      }
    }
  }

  void Unwatch(curl_socket_t socket) {
    const auto found = watches.find(socket);
    if (found == watches.end()) return;
    g_source_remove(found->second);
    watches.erase(found);
  }

  void StopTimer() {
    if (timer != 0) g_source_remove(timer);
    timer = 0;
  }
};

gboolean OnSocketReady(gint fd, GIOCondition condition, gpointer data) {
  int events = 0;
  if ((condition & G_IO_IN) != 0) events |= CURL_CSELECT_IN;
  if ((condition & G_IO_OUT) != 0) events |= CURL_CSELECT_OUT;
  if ((condition & (G_IO_ERR | G_IO_HUP)) != 0) events |= CURL_CSELECT_ERR;
  // libcurl may drop or replace this very watch on the way (OnSocket).
  static_cast<Transfer*>(data)->Act(fd, events);
  return G_SOURCE_CONTINUE;
}

int OnSocket(CURL*, curl_socket_t socket, int what, void* data, void*) {
  auto* transfer = static_cast<Transfer*>(data);
  transfer->Unwatch(socket);
  if (what == CURL_POLL_REMOVE) return 0;
  int condition = G_IO_ERR | G_IO_HUP;
  if ((what & CURL_POLL_IN) != 0) condition |= G_IO_IN;
  if ((what & CURL_POLL_OUT) != 0) condition |= G_IO_OUT;
  transfer->watches[socket] =
      g_unix_fd_add(socket, static_cast<GIOCondition>(condition), OnSocketReady, transfer);
  return 0;
}

gboolean OnTimeout(gpointer data) {
  auto* transfer = static_cast<Transfer*>(data);
  transfer->timer = 0;  // this source ends here; libcurl may ask for the next one now
  transfer->Act(CURL_SOCKET_TIMEOUT, 0);
  return G_SOURCE_REMOVE;
}

int OnTimer(CURLM*, long milliseconds, void* data) {
  auto* transfer = static_cast<Transfer*>(data);
  transfer->StopTimer();
  if (milliseconds >= 0) {
    transfer->timer = g_timeout_add(static_cast<guint>(milliseconds), OnTimeout, transfer);
  }
  return 0;
}

}  // namespace

CURLcode PerformWhileLooping(const CurlLibrary& lib, CURL* easy) {
  Transfer transfer(lib);
  transfer.multi = lib.multi_init();
  if (transfer.multi == nullptr) return CURLE_OUT_OF_MEMORY;
  bool ok = lib.multi_setopt(transfer.multi, CURLMOPT_SOCKETFUNCTION, &OnSocket) == CURLM_OK;
  ok = ok && lib.multi_setopt(transfer.multi, CURLMOPT_SOCKETDATA, &transfer) == CURLM_OK;
  ok = ok && lib.multi_setopt(transfer.multi, CURLMOPT_TIMERFUNCTION, &OnTimer) == CURLM_OK;
  ok = ok && lib.multi_setopt(transfer.multi, CURLMOPT_TIMERDATA, &transfer) == CURLM_OK;
  // Adding the handle asks for the first timeout, which starts the transfer.
  ok = ok && lib.multi_add_handle(transfer.multi, easy) == CURLM_OK;
  if (ok) {
    if (!net::CurrentTransferWait()([&transfer] { return transfer.done; })) {
      // Removing the handle below cuts the connection: the server sees the request end.
      g_cancelled = true;
      transfer.result = CURLE_ABORTED_BY_CALLBACK;
    }
    lib.multi_remove_handle(transfer.multi, easy);
  }
  // Removing the handle closes its sockets through OnSocket; whatever is left goes here.
  for (const auto& [socket, source] : transfer.watches) g_source_remove(source);
  transfer.watches.clear();
  transfer.StopTimer();
  lib.multi_cleanup(transfer.multi);
  return ok ? transfer.result : CURLE_FAILED_INIT;
}

bool TakeTransferCancelled() {
  const bool cancelled = g_cancelled;
  g_cancelled = false;
  return cancelled;
}
