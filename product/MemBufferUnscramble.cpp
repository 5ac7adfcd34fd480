// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The container's unscrambling: the key pass, the mask pass and the complement in one pass
// over the loaded bytes, with the checksum summed on the way; the widest vectors the
// processor has do the bulk. Kept apart from the reading, which sees only plain bytes.
#include "product/MemBuffer.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/LittleEndian.h"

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
