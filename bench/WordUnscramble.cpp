#include "bench/WordUnscramble.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace bench {


uint32_t WordUnscramble(unsigned char* block, size_t length, std::string_view key,
                        uint32_t* stored) {
  const size_t k = key.size();
  const size_t head = length < 16 ? length : 16;
  for (size_t i = 0; i < head; ++i) {
    block[i] ^= static_cast<unsigned char>(key[i % k]);
  }
  unsigned char mask[8] = {};
  std::memcpy(mask, block, head < 8 ? head : 8);
  for (size_t i = 8; i < head; ++i) {
    block[i] ^= mask[i % 8];
  }
  // From byte 16 on every byte gets key[i % k] ^ mask[i % 8] and is complemented: one
  // stream whose period is a multiple of k and of the 64-byte chunk, read without a division.
  size_t period = 64;
  while (period % k != 0) {
    period += 64;
  }
  std::vector<unsigned char> stream(period);
  for (size_t j = 0; j < period; ++j) {
    const size_t i = 16 + j;
    stream[j] = static_cast<unsigned char>(~(static_cast<unsigned char>(key[i % k]) ^ mask[i % 8]));
  }
  uint32_t sum = 0;
  size_t i = 16;
  size_t phase = 0;
  for (; i + 64 <= length; i += 64) {
    const unsigned char* s = stream.data() + phase;
    unsigned char* d = block + i;
#if defined(__SSE2__)
    // psadbw against zero sums 8 bytes into each 64-bit half: the checksum costs one
    // instruction per 16 bytes.
    __m128i sums = _mm_setzero_si128();
    for (int j = 0; j < 64; j += 16) {
      const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + j)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + j), v);
      sums = _mm_add_epi64(sums, _mm_sad_epu8(v, _mm_setzero_si128()));
    }
    sum += static_cast<uint32_t>(_mm_cvtsi128_si32(sums) +
                                 _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
#else
    uint32_t chunk = 0;
    for (int j = 0; j < 64; ++j) {
      d[j] ^= s[j];
      chunk += d[j];
    }
    sum += chunk;
#endif
    phase += 64;
    if (phase == period) {
      phase = 0;
    }
  }
  for (size_t j = phase; i < length; ++i, ++j) {
    block[i] ^= stream[j];
    sum += block[i];
  }
  *stored = static_cast<uint32_t>(block[8]) | (static_cast<uint32_t>(block[9]) << 8) |
            (static_cast<uint32_t>(block[10]) << 16) |
            (static_cast<uint32_t>(block[11]) << 24);
  return sum;
}

}  // namespace bench
