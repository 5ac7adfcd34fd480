// A compiled game for the watcher's process tests that leaves a daemon behind the way
// real programs do it: fork, setsid, fork again, the middle process exits at once, and
// the daemon closes its standard streams, moves to "/", lives a second, writes its pid to
// $GW_PROBE_DIR/last and ends. The game itself writes its working folder to
// $GW_PROBE_DIR/game and exits 0 as soon as the middle process has gone.
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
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
  const timespec second{1, 0};
  clock_nanosleep(CLOCK_MONOTONIC, 0, &second, nullptr);
  WriteMarker(dir + "/last", std::to_string(getpid()) + "\n");
  _exit(0);
}

}  // namespace

int main() {
  const char* dirText = std::getenv("GW_PROBE_DIR");
  if (dirText == nullptr) {
    return 2;
  }
  const std::string dir = dirText;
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
