#include "pivlet/SystemLog.h"

#include <syslog.h>
#include <unistd.h>

#include <string>

namespace pivlet {

void LogLine(const char* line) {
  syslog(LOG_USER | LOG_NOTICE, "%s", line);
  // One write per line, so lines of other threads or processes never cut into it.
  const std::string withNewline = std::string(line) + "\n";
  const ssize_t written = write(STDERR_FILENO, withNewline.data(), withNewline.size());
  static_cast<void>(written);  // nowhere left to report a failing stderr
}

}  // namespace pivlet
