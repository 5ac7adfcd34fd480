#include "pivlet/CursorHeader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pivlet {
namespace {

constexpr size_t kHotSpotXOffset = 10;
constexpr size_t kHotSpotYOffset = 12;

std::optional<uint16_t> ReadU16LE(std::span<const std::byte> bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 2) {
    return std::nullopt;
  }
  return static_cast<uint16_t>(std::to_integer<uint16_t>(bytes[offset]) |
                               std::to_integer<uint16_t>(bytes[offset + 1]) << 8);
}

// Closes the descriptor however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (m_fd >= 0) {
      close(m_fd);
    }
  }
  int get() const { return m_fd; }

 private:
  int m_fd;
};

// Fills as much of buffer as the file holds; nothing on a read error.
std::optional<size_t> ReadUpTo(int fd, std::span<std::byte> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t n = read(fd, buffer.data() + filled, buffer.size() - filled);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    filled += static_cast<size_t>(n);
  }
  return filled;
}

}  // namespace

std::optional<HotSpot> ReadCursorHotSpot(std::span<const std::byte> header) {
  const std::optional<uint16_t> x = ReadU16LE(header, kHotSpotXOffset);
  const std::optional<uint16_t> y = ReadU16LE(header, kHotSpotYOffset);
  if (!x || !y) {
    return std::nullopt;
  }
  return HotSpot{*x, *y};
}

std::optional<std::span<const std::byte>> ReadCursorHeader(
    const char* path, std::span<std::byte, kCursorHeaderBytes> buffer) {
  if (path == nullptr) {
    return std::nullopt;
  }
  // O_NONBLOCK only so that opening a FIFO cannot block; regular files ignore it.
  const FileDescriptor file(open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (file.get() < 0 || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  const std::optional<size_t> filled = ReadUpTo(file.get(), buffer);
  if (!filled) {
    return std::nullopt;
  }
  return std::span<const std::byte>(buffer.data(), *filled);
}

}  // namespace pivlet
