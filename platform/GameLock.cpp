// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/GameLock.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/UserFolders.h"

namespace platform {
namespace {

// Named from the file's real path, so every way of naming the game gives one lock.
std::string LockPathFor(const std::string& executable) {
  const std::string runtime = UserRuntimeFolder();
  char* real = runtime.empty() ? nullptr : realpath(executable.c_str(), nullptr);
  if (real == nullptr) return {};
  const GText digest(g_compute_checksum_for_string(G_CHECKSUM_SHA256, real, -1));
  free(real);
  return runtime + "/vur-game-" + std::string(digest.get(), 32) + ".lock";
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Our own regular file, never one a link points to.
FileDescriptor OpenLockFile(const std::string& path) {
  FileDescriptor fd(
      open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600));
  struct stat info {};
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_uid != geteuid()) {
    return {};
  }
  return fd;
}

struct Waiter {
  FileDescriptor fd;
  void (*done)(void*);
  void* data;
};

gboolean TellReleased(gpointer raw) {
  auto* waiter = static_cast<Waiter*>(raw);
  waiter->done(waiter->data);
  delete waiter;
  return G_SOURCE_REMOVE;
}

gpointer WaitForRelease(gpointer raw) {
  auto* waiter = static_cast<Waiter*>(raw);
  while (flock(waiter->fd.get(), LOCK_EX) != 0 && errno == EINTR) {
  }
  waiter->fd.Close();  // at once: a launch that comes now must find the game ended
  g_idle_add(TellReleased, waiter);
  return nullptr;
}

}  // namespace

GameLock TakeGameLock(const std::string& executable) {
  GameLock lock;
  lock.path = LockPathFor(executable);
  if (lock.path.empty()) return lock;
  g_mkdir_with_parents(UserRuntimeFolder().c_str(), 0700);
  // The last holder removes the file as it ends; a lock taken on a file already removed
  // protects nothing, so it is taken again on the file now at the path.
  for (int attempt = 0; attempt < 8; ++attempt) {
    FileDescriptor fd = OpenLockFile(lock.path);
    if (!fd.valid()) return lock;
    if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) return lock;
      lock.state = GameLock::State::kHeld;
      lock.fd = std::move(fd);
      return lock;
    }
    struct stat held {
    }, atPath{};
    if (fstat(fd.get(), &held) == 0 && lstat(lock.path.c_str(), &atPath) == 0 &&
        SameFile(held, atPath)) {
      lock.state = GameLock::State::kTaken;
      lock.fd = std::move(fd);
      return lock;
    }
  }
  return lock;
}

pid_t LockHolder(int lockFd) {
  char text[24] = {};
  const ssize_t n = pread(lockFd, text, sizeof text - 1, 0);
  if (n <= 0) return -1;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return end != text && pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : -1;
}

void WhenLockReleased(FileDescriptor lockFd, void (*done)(void*), void* data) {
  const int flags = fcntl(lockFd.get(), F_GETFL);
  if (flags >= 0) fcntl(lockFd.get(), F_SETFL, flags & ~O_NONBLOCK);
  auto* waiter = new Waiter{std::move(lockFd), done, data};
  g_thread_unref(g_thread_new("vur-game-lock", WaitForRelease, waiter));
}

}  // namespace platform
