// The game the Play and waiting figures start: its first instruction takes CLOCK_MONOTONIC
// and writes it to the file named by VUR_BENCH_STAMP; then it holds for VUR_BENCH_HOLD_MS
// milliseconds (0 when unset) without using the processor, and exits.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long stamp = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;

  if (const char* path = std::getenv("VUR_BENCH_STAMP")) {
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n", stamp);
    // Written to a temporary name and renamed, so a reader never sees half a line.
    char temporary[4096];
    std::snprintf(temporary, sizeof temporary, "%s.part", path);
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      const bool written = write(fd, line, static_cast<size_t>(n)) == n;
      close(fd);
      if (written) {
        rename(temporary, path);
      }
    }
  }
  const char* hold = std::getenv("VUR_BENCH_HOLD_MS");
  const long ms = hold != nullptr ? std::strtol(hold, nullptr, 10) : 0;
  if (ms > 0) {
    timespec until = now;
    until.tv_sec += ms / 1000;
    until.tv_nsec += (ms % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
      until.tv_sec += 1;
      until.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
    }
  }
  return 0;
}
