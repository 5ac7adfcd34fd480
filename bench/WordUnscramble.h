// A word-at-a-time form of the container's unscrambling (key pass, mask pass, complement
// with checksum), fused into one pass, that the container benchmark measures beside
// MemBuffer's own to show what the format allows. It gives the same bytes and the same
// checksum as MemBuffer::UnHaxorData666; the benchmark checks that before timing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bench {

// Unscrambles block[0, length) in place (block holds at least 12 bytes, zeros past length) with key (1 to 254 bytes) and returns the sum of
// the bytes from 16 on; *stored gets the checksum held at bytes 8 to 11.
uint32_t WordUnscramble(unsigned char* block, size_t length, std::string_view key,
                        uint32_t* stored);

}  // namespace bench
