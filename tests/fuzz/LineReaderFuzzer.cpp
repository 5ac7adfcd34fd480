// Fuzzes the launch-configuration line reader: whatever the bytes, the lines read back
// joined by line feeds are exactly the file's text, no byte lost or doubled.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "launcher/LineReader.h"
#include "platform/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (file == nullptr) {
    return 0;
  }
  std::u16string joined;
  bool first = true;
  while (!feof(file) && !ferror(file)) {
    if (!first) {
      joined.push_back(u'\n');
    }
    first = false;
    joined += readLineAsNSString(file);
  }
  fclose(file);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (joined != platform::MacRomanToUtf16(bytes)) {
    __builtin_trap();
  }
  return 0;
}
