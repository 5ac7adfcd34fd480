// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/WaitingReaper.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/ReaperChild.h"
#include "platform/ReaperRequest.h"

namespace platform {
namespace {

std::optional<WaitingReaper> g_waiting;

bool WriteAll(int fd, const char* bytes, size_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, bytes, n, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

bool ReadAll(int fd, char* bytes, size_t n) {
  while (n > 0) {
    const ssize_t got = read(fd, bytes, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

// The length of the program's bytes, with the lock's descriptor beside it when there is one.
bool SendHeader(int fd, uint32_t length, int lockFd) {
  iovec part{&length, sizeof length};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  if (lockFd >= 0) {
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &lockFd, sizeof lockFd);
  }
  for (;;) {
    const ssize_t sent = sendmsg(fd, &message, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    return sent == static_cast<ssize_t>(sizeof length);
  }
}

// 0: the launcher closed its end; -1: nothing usable came.
int ReceiveHeader(int fd, uint32_t* length, int* lockFd) {
  *lockFd = -1;
  iovec part{length, sizeof *length};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got = 0;
  do {
    // Close-on-exec: the program and its helpers never hold the lock.
    got = recvmsg(fd, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL);
  } while (got < 0 && errno == EINTR);
  for (cmsghdr* h = CMSG_FIRSTHDR(&message); h != nullptr; h = CMSG_NXTHDR(&message, h)) {
    if (h->cmsg_level == SOL_SOCKET && h->cmsg_type == SCM_RIGHTS) {
      std::memcpy(lockFd, CMSG_DATA(h), sizeof *lockFd);
    }
  }
  if (got == 0) return 0;
  return got == static_cast<ssize_t>(sizeof *length) ? 1 : -1;
}

// The program's bytes are the launcher's own: a bound keeps a broken one from eating memory.
constexpr uint32_t kLargestRequest = 64u << 20;

}  // namespace

bool StartWaitingReaper() {
  if (g_waiting) return true;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    AwaitProgram(ends[1]);
  }
  close(ends[1]);
  g_waiting = WaitingReaper{pid, ends[0]};
  return true;
}

std::optional<WaitingReaper> TakeWaitingReaper() {
  std::optional<WaitingReaper> taken = g_waiting;
  g_waiting.reset();
  return taken;
}

bool SendProgram(const WaitingReaper& reaper, const ProgramToStart& program) {
  const std::vector<char> bytes = EncodeProgram(program);
  return SendHeader(reaper.socket, static_cast<uint32_t>(bytes.size()), program.lockFd) &&
         WriteAll(reaper.socket, bytes.data(), bytes.size());
}

void DismissWaitingReaper() {
  const std::optional<WaitingReaper> reaper = TakeWaitingReaper();
  if (!reaper) return;
  close(reaper->socket);
  while (waitpid(reaper->pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

[[noreturn]] void AwaitProgram(int socket) {
  // What does not depend on the program is done while waiting, off the player's Play.
  const int subreaperError = SetUpReaperProcess(socket);
  uint32_t length = 0;
  int lockFd = -1;
  const int header = ReceiveHeader(socket, &length, &lockFd);
  if (header == 0) _exit(0);  // no game this run
  std::vector<char> bytes;
  std::optional<ProgramToStart> program;
  if (header > 0 && length <= kLargestRequest) {
    bytes.resize(length);
    if (ReadAll(socket, bytes.data(), bytes.size())) program = DecodeProgram(bytes);
  }
  if (!program) FailReaperStart(socket, StartStep::kForkReaper, EPROTO);
  if (subreaperError != 0) FailReaperStart(socket, StartStep::kSubreaper, subreaperError);
  program->lockFd = lockFd;
  RunSetUpReaperFor(*program, socket);
}

}  // namespace platform
