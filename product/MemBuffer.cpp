// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/MemBuffer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numeric>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/BundlePath.h"
#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

namespace {

constexpr size_t kMaxUtf16Units = 65536;

// Reads the whole file into the buffer; false on a read error or when it holds more than fits.
bool ReadWhole(int fd, unsigned char* buffer, size_t capacity, size_t* length) {
  const std::optional<size_t> filled =
      platform::ReadUpTo(fd, std::span(reinterpret_cast<std::byte*>(buffer), capacity));
  std::byte extra;
  if (!filled || (*filled == capacity && read(fd, &extra, 1) > 0)) {
    return false;
  }
  *length = *filled;
  return true;
}

}  // namespace

MemBuffer::~MemBuffer() { Release(); }

namespace {

// One released buffer kept for the next load: a process that loads twice (the launcher does)
// or many times (tools, benchmarks) reuses its pages instead of faulting in fresh ones.
// Only bytes below its dirty mark can be other than zero.
struct SpareBuffer {
  std::mutex lock;
  unsigned char* data = nullptr;
  size_t dirty = 0;
};

// The inaccessible page on each side of a buffer's mapping.
size_t GuardBytes() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// Gives back the whole mapping of a buffer Allocate made, guard pages included.
void Unmap(unsigned char* data) {
  const size_t guard = GuardBytes();
  munmap(data - guard, static_cast<size_t>(MemBuffer::kCapacity) + 2 * guard);
}

SpareBuffer& Spare() {
  static SpareBuffer spare;
  return spare;
}

}  // namespace

// A new buffer is fresh anonymous memory: it reads as zeros without a fill, only the pages
// the container touches cost memory, and giving it back leaves the allocator's thresholds
// alone (freeing a 1 MiB new[] raises glibc's mmap threshold, so later large buffers stay
// resident). used: how many leading bytes the caller is about to fill.
bool MemBuffer::Allocate(size_t used) {
  used = std::min(used, static_cast<size_t>(kCapacity));
  {
    SpareBuffer& spare = Spare();
    const std::lock_guard<std::mutex> hold(spare.lock);
    if (spare.data != nullptr) {
      m_data = std::exchange(spare.data, nullptr);
      // Whatever the last container left past this one's end reads as zeros again.
      if (spare.dirty > used) {
        std::memset(m_data + used, 0, spare.dirty - used);
      }
      return true;
    }
  }
  // A page no access may touch on each side: a read past either end of the buffer faults at
  // once, in every build, as the allocator's red zones would catch it in a checked one.
  const size_t guard = GuardBytes();
  void* whole = mmap(nullptr, static_cast<size_t>(kCapacity) + 2 * guard, PROT_NONE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (whole == MAP_FAILED) {
    return false;
  }
  void* pages = static_cast<unsigned char*>(whole) + guard;
  if (mprotect(pages, static_cast<size_t>(kCapacity), PROT_READ | PROT_WRITE) != 0) {
    munmap(whole, static_cast<size_t>(kCapacity) + 2 * guard);
    return false;
  }
  m_data = static_cast<unsigned char*>(pages);
#if defined(MADV_POPULATE_WRITE)
  // The pages about to be filled are made in one call rather than one fault at a time; an
  // older kernel refuses the advice and the faults come as usual.
  if (used > 0) {
    madvise(pages, used, MADV_POPULATE_WRITE);
  }
#endif
  return true;
}

void MemBuffer::DropSpare() {
  SpareBuffer& spare = Spare();
  const std::lock_guard<std::mutex> hold(spare.lock);
  if (spare.data != nullptr) Unmap(std::exchange(spare.data, nullptr));
}

void MemBuffer::Release() {
  if (m_data == nullptr) {
    return;
  }
  SpareBuffer& spare = Spare();
  const std::lock_guard<std::mutex> hold(spare.lock);
  if (spare.data == nullptr) {
    spare.data = std::exchange(m_data, nullptr);
    // A failed read may have filled up to the whole buffer.
    spare.dirty = m_length > 0 ? static_cast<size_t>(m_length) : static_cast<size_t>(kCapacity);
  } else {
    Unmap(std::exchange(m_data, nullptr));
  }
}

std::span<const unsigned char> MemBuffer::Bytes() const {
  if (m_data == nullptr) {
    return {};
  }
  return {m_data, static_cast<size_t>(kCapacity)};
}

bool MemBuffer::Init(const char* /*name*/, const char* key) {
  return InitFromPath(platform::ResourcesPath() + "/" + platform::kContainerFile, key);
}

bool MemBuffer::InitFromPath(const std::string& path, const char* key) {
  if (!LoadFile(path)) {
    return false;
  }
  return UnHaxorData666(key);
}

bool MemBuffer::InitFromBytes(std::span<const unsigned char> bytes, const char* key) {
  if (!Load(bytes)) {
    return false;
  }
  return UnHaxorData666(key);
}

bool MemBuffer::Load(std::span<const unsigned char> bytes) {
  m_scratch[0] = '\0';
  Release();
  m_length = 0;
  m_position = kHeaderSize;
  if (bytes.size() > static_cast<size_t>(kCapacity)) {
    return false;
  }
  if (!Allocate(bytes.size())) {
    return false;
  }
  if (!bytes.empty()) {
    std::memcpy(m_data, bytes.data(), bytes.size());
  }
  m_length = static_cast<int>(bytes.size());
  return true;
}

bool MemBuffer::LoadFile(const std::string& path) {
  m_scratch[0] = '\0';
  Release();
  m_length = 0;
  m_position = kHeaderSize;
  // Only a regular file is a container: a FIFO in its place cannot hang the launcher.
  const platform::FileDescriptor fd = platform::OpenRegularFile(path);
  struct stat info;
  size_t length = 0;
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || info.st_size > kCapacity ||
      !Allocate(static_cast<size_t>(info.st_size)) ||
      !ReadWhole(fd.get(), m_data, static_cast<size_t>(kCapacity), &length)) {
    Release();
    return false;
  }
  m_length = static_cast<int>(length);
  return true;
}

// The key pass, the mask pass and the complement of the format, done in one pass: from
// byte 16 on, each byte is XORed with key[i mod k] ^ mask[i mod 8] and complemented, a
// stream that repeats with a period that is a multiple of k and of 64, so it is applied
// 64 bytes at a time with no division per byte.
bool MemBuffer::UnHaxorData666(const char* key) {
  if (m_data == nullptr || key == nullptr) {
    return false;
  }
  const size_t k = strnlen(key, 255);
  if (k == 0) {
    return false;
  }
  const size_t length = static_cast<size_t>(m_length);
  unsigned char* block = m_data;

  // Bytes 0 to 7 take the key pass only and then serve as the mask of bytes 8 on.
  const size_t head = std::min<size_t>(length, 16);
  for (size_t i = 0; i < head; ++i) {
    block[i] ^= static_cast<unsigned char>(key[i % k]);
  }
  for (size_t i = 8; i < head; ++i) {
    block[i] ^= block[i % 8];
  }
  // Bytes 8 to 11 lie inside the 1 MiB buffer even for a shorter file (zeros there).
  const uint32_t stored = platform::DecodeU32LE(block + 8);
  if (length <= 16) {
    return stored == 0;
  }
  const size_t period = std::lcm(k, size_t{64});
  std::vector<unsigned char> stream(period);
  for (size_t j = 0; j < period; ++j) {
    const size_t i = 16 + j;
    stream[j] =
        static_cast<unsigned char>(~(static_cast<unsigned char>(key[i % k]) ^ block[i % 8]));
  }
  return stored == static_cast<uint32_t>(ComplementAndSum(block, length, stream));
}

namespace {

constexpr size_t kChunk = 64;  // the stream's period is a multiple of it

#if defined(__x86_64__)
// The same chunks 32 bytes at a time where the processor has AVX2: the pass runs at the
// speed of the caches rather than of the instructions.
__attribute__((target("avx2"))) uint64_t ComplementChunksAvx2(unsigned char* block, size_t* at,
                                                              size_t length,
                                                              const unsigned char* stream,
                                                              size_t period, size_t* phase) {
  __m256i sums = _mm256_setzero_si256();
  size_t i = *at;
  for (; i + kChunk <= length; i += kChunk) {
    unsigned char* d = block + i;
    const unsigned char* s = stream + *phase;
    for (size_t j = 0; j < kChunk; j += 32) {
      const __m256i v =
          _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + j)),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + j)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + j), v);
      sums = _mm256_add_epi64(sums, _mm256_sad_epu8(v, _mm256_setzero_si256()));
    }
    *phase += kChunk;
    if (*phase == period) *phase = 0;
  }
  *at = i;
  uint64_t quarters[4];
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(quarters), sums);
  return quarters[0] + quarters[1] + quarters[2] + quarters[3];
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

bool g_wideVectorsAllowed = true;

#if defined(__SSE2__)
// psadbw against zero sums eight bytes into each 64-bit half: one instruction per 16.
uint64_t ComplementChunksSse2(unsigned char* block, size_t* at, size_t length,
                              const unsigned char* stream, size_t period, size_t* phase) {
  __m128i sums = _mm_setzero_si128();
  size_t i = *at;
  for (; i + kChunk <= length; i += kChunk) {
    unsigned char* d = block + i;
    const unsigned char* s = stream + *phase;
    for (size_t j = 0; j < kChunk; j += 16) {
      const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + j)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + j), v);
      sums = _mm_add_epi64(sums, _mm_sad_epu8(v, _mm_setzero_si128()));
    }
    *phase += kChunk;
    if (*phase == period) *phase = 0;
  }
  *at = i;
  uint64_t halves[2];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), sums);
  return halves[0] + halves[1];
}
#endif

}  // namespace

void MemBuffer::AllowWideVectors(bool allowed) { g_wideVectorsAllowed = allowed; }

// Applies the stream to bytes 16 to length - 1 and returns their sum: whole chunks with
// the widest vectors the processor has, the rest byte by byte.
uint64_t MemBuffer::ComplementAndSum(unsigned char* block, size_t length,
                                     std::span<const unsigned char> stream) {
  uint64_t total = 0;
  size_t i = 16;
  size_t phase = 0;
#if defined(__x86_64__)
  if (g_wideVectorsAllowed && HasAvx2()) {
    total = ComplementChunksAvx2(block, &i, length, stream.data(), stream.size(), &phase);
  }
#endif
#if defined(__SSE2__)
  total += ComplementChunksSse2(block, &i, length, stream.data(), stream.size(), &phase);
#endif
  for (; i < length; ++i) {
    block[i] ^= stream[phase];
    total += block[i];
    if (++phase == stream.size()) {
      phase = 0;
    }
  }
  return total;
}

bool MemBuffer::ReadNarrow(size_t* count) {
  m_scratch[0] = '\0';
  if (m_data == nullptr || m_position < 0 || m_position >= kCapacity) {
    return false;
  }
  const size_t start = static_cast<size_t>(m_position);
  const size_t room = static_cast<size_t>(kCapacity) - start;
  const void* zero = std::memchr(m_data + start, 0, room);
  if (zero == nullptr) {
    return false;  // runs past the end of the buffer
  }
  const size_t n = static_cast<size_t>(static_cast<const unsigned char*>(zero) - (m_data + start));
  if (n >= static_cast<size_t>(kScratchSize)) {
    return false;  // no room for it in the scratch buffer
  }
  std::memcpy(m_scratch, m_data + start, n + 1);
  m_position += static_cast<int>(n + 1);
  *count = n;
  return true;
}

bool MemBuffer::ReadString(char** out) {
  size_t n = 0;
  if (!ReadNarrow(&n)) {
    return false;
  }
  if (n == 0) {
    *out = nullptr;
    return true;
  }
  *out = new char[n + 1];
  std::memcpy(*out, m_scratch, n + 1);
  return true;
}

bool MemBuffer::ReadString(std::unique_ptr<std::u16string>* out) {
  if (m_data == nullptr || m_position < 0 || m_position >= kCapacity) {
    return false;
  }
  const size_t start = static_cast<size_t>(m_position);
  const size_t units = (static_cast<size_t>(kCapacity) - start) / 2;
  const unsigned char* p = m_data + start;
  size_t n = 0;
  while (n < kMaxUtf16Units) {
    if (n >= units) {
      return false;  // no terminator before the end of the buffer
    }
    if (p[2 * n] == 0 && p[2 * n + 1] == 0) {
      break;
    }
    ++n;
  }
  if (n == 0) {
    out->reset();
  } else {
    auto text = std::make_unique<std::u16string>(n, u'\0');
    for (size_t i = 0; i < n; ++i) {
      (*text)[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    }
    *out = std::move(text);
  }
  m_position += static_cast<int>(2 * n + 2);
  return true;
}

template <typename T>
bool MemBuffer::ReadNumber(T* out) {
  size_t n = 0;
  if (!ReadNarrow(&n)) {
    return false;
  }
  // strtol stops at the first byte that is not part of the number and gives 0 for none.
  *out = static_cast<T>(std::strtol(m_scratch, nullptr, 10));
  return true;
}

bool MemBuffer::ReadShortStr(short* out) {
  int value = 0;
  if (!ReadNumber(&value)) {
    return false;
  }
  *out = static_cast<short>(value);
  return true;
}

bool MemBuffer::ReadIntStr(int* out) { return ReadNumber(out); }

bool MemBuffer::ReadUIntStr(unsigned* out) {
  int value = 0;
  if (!ReadNumber(&value)) {
    return false;
  }
  *out = static_cast<unsigned>(value);
  return true;
}

bool MemBuffer::ReadUnsLongStr(unsigned long* out) {
  long value = 0;
  if (!ReadNumber(&value)) {
    return false;
  }
  *out = static_cast<unsigned long>(value);
  return true;
}

bool MemBuffer::ReadBool(bool* out) {
  if (m_data == nullptr || m_position < 0 || m_position >= kCapacity) {
    return false;
  }
  *out = m_data[m_position] != 0;
  m_position += 1;
  return true;
}

bool MemBuffer::ReadInt32(int* out) {
  if (m_data == nullptr || m_position < 0 || m_position > kCapacity - 4) {
    return false;
  }
  const unsigned char* p = m_data + m_position;
  *out = static_cast<int>(platform::DecodeU32LE(p));
  m_position += 4;
  return true;
}
