// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The buffer's memory: a guarded anonymous mapping per buffer, and one released buffer kept
// for the next load. Kept apart from the reading, which only sees a buffer of kCapacity bytes.
#include "product/MemBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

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
