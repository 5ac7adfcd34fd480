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

// Keeps one forked child waiting on a socket pair and hands it a program to run. SendProgram
// writes a fixed-size header, with the lock and relay descriptors attached, and then the encoded
// program; AwaitProgram reads them in that same order in the child. g_waiting is the launcher's
// record of the child: StartWaitingReaper fills it, and TakeWaitingReaper empties it, leaving the
// socket and the pid to the caller. Closing the launcher's end before a header is sent tells the
// child to exit.
std::optional<WaitingReaper> g_waiting;

// A stream socket may take only part of the bytes, so the loop goes on from where send stopped.
// MSG_NOSIGNAL turns a reaper that has died into a false return, where SIGPIPE could end the
// launcher.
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
    // End of stream before n bytes is a failure too: a program cut short must not be decoded.
    if (got <= 0) return false;
    bytes += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

// What comes first on the socket: the length of the program's bytes and which of the
// program's descriptors travel beside it, in this order.
struct RequestHeader {
  uint32_t length;
  uint32_t descriptors;
};
constexpr uint32_t kLockBeside = 1;
constexpr uint32_t kRelayBeside = 2;
constexpr int kMostBeside = 2;

// The descriptors that came beside a request, -1 for none.
struct Beside {
  int lockFd = -1;
  int relayFd = -1;
};

// Descriptor numbers mean nothing in another process, so SCM_RIGHTS has the kernel install copies
// in the reaper. The bits in header.descriptors say which ones were sent, lock before relay;
// ReceiveHeader relies on that order.
bool SendHeader(int fd, uint32_t length, const ProgramToStart& program) {
  RequestHeader header{length, 0};
  int beside[kMostBeside];
  int count = 0;
  if (program.lockFd >= 0) {
    header.descriptors |= kLockBeside;
    beside[count++] = program.lockFd;
  }
  if (program.relayFd >= 0) {
    header.descriptors |= kRelayBeside;
    beside[count++] = program.relayFd;
  }
  iovec part{&header, sizeof header};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof beside)] = {};
  if (count > 0) {
    message.msg_control = control;
    // The buffer's length counts the padding after the data (CMSG_SPACE); cmsg_len below does not
    // (CMSG_LEN), and the receiver works out the number of descriptors from it.
    message.msg_controllen = CMSG_SPACE(count * sizeof(int));
    cmsghdr* cmsg = CMSG_FIRSTHDR(&message);
    cmsg->cmsg_level = SOL_SOCKET;
    cmsg->cmsg_type = SCM_RIGHTS;
    cmsg->cmsg_len = CMSG_LEN(count * sizeof(int));
    std::memcpy(CMSG_DATA(cmsg), beside, count * sizeof(int));
  }
  for (;;) {
    const ssize_t sent = sendmsg(fd, &message, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    // A short send counts as failure: sending again would attach the descriptors a second time.
    return sent == static_cast<ssize_t>(sizeof header);
  }
}

// 0: the launcher closed its end; -1: nothing usable came (the descriptors that came are
// closed); 1: the header, and in beside its descriptors.
int ReceiveHeader(int fd, uint32_t* length, Beside* beside) {
  RequestHeader header{};
  iovec part{&header, sizeof header};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(kMostBeside * sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got = 0;
  do {
    // Close-on-exec: the program and its helpers never hold the lock or the relay.
    got = recvmsg(fd, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL);
  } while (got < 0 && errno == EINTR);
  int fds[kMostBeside];
  int count = 0;
  // Received descriptors are already open in this process, so they are gathered before the header
  // is judged; each must be kept or closed, or it would leak.
  for (cmsghdr* h = CMSG_FIRSTHDR(&message); h != nullptr; h = CMSG_NXTHDR(&message, h)) {
    if (h->cmsg_level != SOL_SOCKET || h->cmsg_type != SCM_RIGHTS) continue;
    const size_t n = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < n; ++i) {
      int one = -1;
      std::memcpy(&one, CMSG_DATA(h) + i * sizeof(int), sizeof one);
      if (count < kMostBeside) {
        fds[count++] = one;
      } else {
        close(one);
      }
    }
  }
  if (got == 0) return 0;
  const int promised = ((header.descriptors & kLockBeside) != 0 ? 1 : 0) +
                       ((header.descriptors & kRelayBeside) != 0 ? 1 : 0);
  // The bits must agree with what arrived, or a descriptor could be taken for the other kind.
  // MSG_CTRUNC says that some control data did not fit.
  if (got != static_cast<ssize_t>(sizeof header) || promised != count ||
      (message.msg_flags & MSG_CTRUNC) != 0) {
    for (int i = 0; i < count; ++i) close(fds[i]);
    return -1;
  }
  // With only the relay sent, descriptors is 2, the lock's line is skipped and fds[0] becomes
  // relayFd.
  int next = 0;
  if ((header.descriptors & kLockBeside) != 0) beside->lockFd = fds[next++];
  if ((header.descriptors & kRelayBeside) != 0) beside->relayFd = fds[next++];
  *length = header.length;
  return 1;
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
    // The child must not keep the launcher's end open, or it would never see end of stream when
    // the launcher closes its own. AwaitProgram does not return, so the lines below run in the
    // launcher alone.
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
  return SendHeader(reaper.socket, static_cast<uint32_t>(bytes.size()), program) &&
         WriteAll(reaper.socket, bytes.data(), bytes.size());
}

void DismissWaitingReaper() {
  const std::optional<WaitingReaper> reaper = TakeWaitingReaper();
  if (!reaper) return;
  // Closing comes first: it is what makes the child exit, and waitpid would otherwise block for
  // good.
  close(reaper->socket);
  while (waitpid(reaper->pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

[[noreturn]] void AwaitProgram(int socket) {
  // What does not depend on the program is done while waiting, off the player's Play.
  const int subreaperError = SetUpReaperProcess(socket);
  uint32_t length = 0;
  Beside beside;
  const int header = ReceiveHeader(socket, &length, &beside);
  // _exit leaves the exit handlers and unflushed output inherited from the launcher alone.
  if (header == 0) _exit(0);  // no game this run
  std::vector<char> bytes;
  std::optional<ProgramToStart> program;
  // The length is checked before resize allocates it. A bad header, an excessive length or a short
  // read leaves program empty, and EPROTO is reported.
  if (header > 0 && length <= kLargestRequest) {
    bytes.resize(length);
    if (ReadAll(socket, bytes.data(), bytes.size())) program = DecodeProgram(bytes);
  }
  if (!program) FailReaperStart(socket, StartStep::kForkReaper, EPROTO);
  // A setup error is held until a program has come, so a run without a game ends quietly above.
  if (subreaperError != 0) FailReaperStart(socket, StartStep::kSubreaper, subreaperError);
  // These are the numbers valid in this process, -1 where none came.
  program->lockFd = beside.lockFd;
  program->relayFd = beside.relayFd;
  RunSetUpReaperFor(*program, socket);
}

}  // namespace platform
