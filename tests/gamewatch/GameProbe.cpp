// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A compiled game for the watcher's process tests that leaves a daemon behind the way
// real programs do it: fork, setsid, fork again, the middle process exits at once, and
// the daemon closes its standard streams, moves to "/", waits until a line can be read
// from the FIFO $GW_PROBE_DIR/release, writes its pid to $GW_PROBE_DIR/last and ends.
// The game itself writes its working folder to $GW_PROBE_DIR/game and exits 0 as soon as
// the middle process has gone.
//
// With GW_PROBE_SIGNALS set it does nothing else but write its SigIgn and SigBlk lines of
// /proc/self/status to $GW_PROBE_DIR/signals: the signal state it was started with.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

void WriteMarker(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t n = write(fd, text.data(), text.size());
    close(fd);
  }
}

[[noreturn]] void RunDaemon(const std::string& dir) {
  close(STDIN_FILENO);
  close(STDOUT_FILENO);
  close(STDERR_FILENO);
  if (chdir("/") != 0) {
    _exit(1);
  }
  const int release = open((dir + "/release").c_str(), O_RDONLY | O_CLOEXEC);
  char line[16];
  if (release >= 0) {
    [[maybe_unused]] const ssize_t n = read(release, line, sizeof line);
    close(release);
  }
  WriteMarker(dir + "/last", std::to_string(getpid()) + "\n");
  _exit(0);
}

// The "Sig...:" lines of our status that name the ignored and the blocked signals.
std::string SignalLines() {
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  std::string status;
  char buffer[4096];
  for (ssize_t n = 0; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;) {
    status.append(buffer, static_cast<size_t>(n));
  }
  if (fd >= 0) close(fd);
  std::string lines;
  for (const char* name : {"SigBlk:", "SigIgn:"}) {
    const size_t at = status.find(name);
    if (at != std::string::npos) lines += status.substr(at, status.find('\n', at) - at + 1);
  }
  return lines;
}

}  // namespace

int main() {
  const char* dirText = std::getenv("GW_PROBE_DIR");
  if (dirText == nullptr) {
    return 2;
  }
  const std::string dir = dirText;
  if (std::getenv("GW_PROBE_SIGNALS") != nullptr) {
    WriteMarker(dir + "/signals", SignalLines());
    return 0;
  }
  char cwd[4096] = {};
  WriteMarker(dir + "/game", std::string(getcwd(cwd, sizeof cwd) ? cwd : "?") + "\n");
  const pid_t middle = fork();
  if (middle == 0) {
    setsid();
    if (fork() == 0) {
      RunDaemon(dir);
    }
    _exit(0);
  }
  waitpid(middle, nullptr, 0);
  return 0;
}
