#include "launcher/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/TextCodec.h"

namespace {

constexpr size_t kChunkSize = 4095;
constexpr size_t kLinesKept = 3;

struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Opens path for reading only when it is a regular file, so that a folder or a FIFO in
// its place reads as nothing instead of failing or blocking.
FilePtr OpenRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return nullptr;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  FILE* file = fdopen(fd, "r");
  if (file == nullptr) {
    close(fd);
  }
  return FilePtr(file);
}

}  // namespace

std::u16string readLineAsNSString(FILE* file) {
  std::u16string line;
  line.reserve(256);
  char chunk[kChunkSize];
  for (;;) {
    size_t n = 0;
    bool endOfLine = false;
    int c = 0;
    // Byte by byte rather than fgets, so that a zero byte in the line loses nothing.
    while (n < kChunkSize && (c = getc(file)) != EOF) {
      if (c == '\n') {
        endOfLine = true;
        break;
      }
      chunk[n++] = static_cast<char>(c);
    }
    line += platform::MacRomanToUtf16(std::string_view(chunk, n));
    if (endOfLine || c == EOF) {
      return line;
    }
  }
}

std::vector<std::u16string> ReadLaunchConfiguration(const std::string& path) {
  std::vector<std::u16string> lines(kLinesKept);
  FilePtr file = OpenRegularFile(path);
  if (!file) {
    return lines;
  }
  size_t count = 0;
  while (!feof(file.get()) && !ferror(file.get())) {
    std::u16string line = readLineAsNSString(file.get());
    if (count < kLinesKept) {
      lines[count] = std::move(line);
    }
    ++count;
  }
  return lines;
}
