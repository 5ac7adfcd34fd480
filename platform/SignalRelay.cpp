// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/SignalRelay.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr int kStopCount = static_cast<int>(sizeof kStopSignals / sizeof kStopSignals[0]);

int StopIndex(int signal) {
  for (int i = 0; i < kStopCount; ++i) {
    if (kStopSignals[i] == signal) return i;
  }
  return -1;
}

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int sig : kStopSignals) sigaddset(&set, sig);
  return set;
}

// The launcher's ends of the relays that live, as fd + 1 (0: a free slot). The handler may
// run on any thread, so only lock-free atomics are shared with it.
constexpr int kSlots = 16;
std::atomic<int> g_relayEnds[kSlots];
std::atomic<int> g_firstStop{0};
int g_relays = 0;                              // main thread only
struct sigaction g_formerActions[kStopCount];  // as they were before the first relay
bool g_handled[kStopCount];                    // whether we put our handler there

void OnStopSignal(int signal) {
  const int savedErrno = errno;
  int none = 0;
  g_firstStop.compare_exchange_strong(none, signal);
  const unsigned char byte = static_cast<unsigned char>(signal);
  for (std::atomic<int>& slot : g_relayEnds) {
    const int fd = slot.load() - 1;
    // A reaper that has ended is no error: the game is over, nothing is left to tell.
    if (fd >= 0) send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  errno = savedErrno;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = SA_RESTART;
  action.sa_mask = StopSet();
  for (int i = 0; i < kStopCount; ++i) {
    sigaction(kStopSignals[i], nullptr, &g_formerActions[i]);
    // A signal the launcher was told to ignore (nohup) stays ignored, for it and the game.
    g_handled[i] =
        (g_formerActions[i].sa_flags & SA_SIGINFO) != 0 || g_formerActions[i].sa_handler != SIG_IGN;
    if (g_handled[i]) sigaction(kStopSignals[i], &action, nullptr);
  }
}

void RestoreHandlers() {
  for (int i = 0; i < kStopCount; ++i) {
    if (g_handled[i]) sigaction(kStopSignals[i], &g_formerActions[i], nullptr);
  }
}

bool Earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

timespec Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

// What the reaper's socket wakes it with: a real-time signal, queued, apart from the stop
// signals themselves.
int WakeSignal() { return SIGRTMIN; }

// How long the reaper waits for a group's signal that the launcher told of first: the kernel
// hands a group's signal to its processes one after the other.
constexpr long kGroupStragglerNanoseconds = 50000000L;

}  // namespace

StopSignalRelay::StopSignalRelay() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  m_launcherEnd = FileDescriptor(ends[0]);
  m_reaperEnd = FileDescriptor(ends[1]);
  for (int i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (g_relayEnds[i].compare_exchange_strong(expected, m_launcherEnd.get() + 1)) {
      m_slot = i;
      break;
    }
  }
  if (m_slot < 0) {  // more games at once than slots: these are not relayed
    m_launcherEnd.Close();
    m_reaperEnd.Close();
    return;
  }
  const sigset_t stops = StopSet();
  m_blocked = pthread_sigmask(SIG_BLOCK, &stops, &m_formerMask) == 0;
  if (g_relays++ == 0) InstallHandlers();
}

void StopSignalRelay::Started() {
  m_reaperEnd.Close();
  if (m_blocked) pthread_sigmask(SIG_SETMASK, &m_formerMask, nullptr);
  m_blocked = false;
}

StopSignalRelay::~StopSignalRelay() {
  if (m_slot < 0) return;
  g_relayEnds[m_slot].store(0);
  if (--g_relays == 0) RestoreHandlers();
  Started();  // a signal held back until now takes its former course
}

int RelayedStopSignal() { return g_firstStop.load(); }

void RaiseRelayedStopSignal() {
  const int signal = g_firstStop.load();
  if (signal == 0) return;
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigaction(signal, &defaults, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

ReaperSignalRelay::ReaperSignalRelay(int fd) : m_fd(fd) {}

void ReaperSignalRelay::AddSignals(sigset_t* set) {
  for (const int sig : kStopSignals) sigaddset(set, sig);
  sigaddset(set, WakeSignal());
  sigaddset(set, SIGIO);  // what the socket sends instead when the queue is full
}

void ReaperSignalRelay::Listen() {
  if (m_fd < 0) return;
  fcntl(m_fd, F_SETOWN, getpid());
  fcntl(m_fd, F_SETSIG, WakeSignal());
  fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_ASYNC | O_NONBLOCK);
}

void ReaperSignalRelay::Take(const siginfo_t* info, PassOn passOn, void* context) {
  if (m_fd < 0) return;  // no relay: a stop signal the reaper got is dropped, not died of
  const int index = info != nullptr ? StopIndex(info->si_signo) : -1;
  if (index >= 0) {
    m_gotItself[index] = Now();  // the game's share of it is the game's business
    return;
  }
  while (!m_launcherGone) {
    unsigned char signals[16];
    const ssize_t n = recv(m_fd, signals, sizeof signals, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;  // nothing more for now
    if (n == 0) {       // the launcher has gone without waiting for the game
      m_launcherGone = true;
      if (!m_passedTerm) Pass(SIGTERM, passOn, context);
      return;
    }
    for (ssize_t i = 0; i < n; ++i) Requested(signals[i], passOn, context);
  }
}

void ReaperSignalRelay::Requested(int signal, PassOn passOn, void* context) {
  const int index = StopIndex(signal);
  if (index < 0) return;
  timespec& got = m_gotItself[index];
  if (got.tv_sec == 0 && got.tv_nsec == 0) {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    const timespec wait{0, kGroupStragglerNanoseconds};
    if (sigtimedwait(&only, nullptr, &wait) == signal) got = Now();
  }
  // A stop signal that reached the reaper itself within the last second was the group's.
  timespec recent = Now();
  recent.tv_sec -= 1;
  const bool sentToTheGroup = (got.tv_sec != 0 || got.tv_nsec != 0) && !Earlier(got, recent);
  got = timespec{};
  if (!sentToTheGroup) Pass(signal, passOn, context);
}

void ReaperSignalRelay::Pass(int signal, PassOn passOn, void* context) {
  if (signal == SIGTERM) m_passedTerm = true;
  passOn(signal, context);
}

}  // namespace platform
