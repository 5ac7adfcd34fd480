// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The container figure: MemBuffer's load of a 1 MiB container from a file (one read into
// the zero-filled buffer, the unscrambling passes, the checksum) plus the whole record read
// (settings items, string table, picture blocks), against memcpy of 1 MiB, the least any
// reader of that file has to do. scripts/bench runs both interleaved and compares medians.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include "product/MemBuffer.h"
#include "product/ProductRecord.h"
#include "tools/vurpack/ContainerWriter.h"

#include "bench/MonotonicClock.h"

namespace {

constexpr size_t kSize = MemBuffer::kCapacity;
constexpr const char* kKeyText = "123045067089";

std::u16string Text(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::vector<uint8_t> Noise(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(n);
  for (uint8_t& b : bytes) {
    b = static_cast<uint8_t>(random());
  }
  return bytes;
}

// A realistic record (every screen text, two long URL templates) whose two picture blocks
// fill the container to exactly 1 MiB.
std::vector<uint8_t> OneMebibyteContainer() {
  vurpack::RecordWriter head;
  head.Flag(false);
  head.Utf16(u"Benchmark Product");
  head.Utf16(u"http://127.0.0.1:9/product");
  head.Utf16(u"http://127.0.0.1:9/subscribe?email=%s&product=%%s");
  head.Utf16(u"http://127.0.0.1:9/tell?to=%s&product=%%s");
  head.Flag(false);
  head.Narrow("BenchStrings");
  constexpr int kEntries = 40;
  head.Int32(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    head.Utf16(Text("key" + std::to_string(i) + "=A text of the screens, number " +
                    std::to_string(i) + "\\nwith a second line"));
  }
  const size_t fixed = MemBuffer::kHeaderSize + head.Bytes().size() + 2 * (6 + 4);
  const size_t pictures = kSize - fixed;
  const size_t lower = pictures / 2;
  const size_t upper = pictures - lower;
  head.Narrow("lower");
  head.Int32(static_cast<int32_t>(lower));
  head.Raw(Noise(lower, 1));
  head.Narrow("upper");
  head.Int32(static_cast<int32_t>(upper));
  head.Raw(Noise(upper, 2));
  const std::array<uint8_t, 8> mask = {0x5a, 0x17, 0xc3, 0xe8, 0x0f, 0x66, 0xb2, 0x91};
  return vurpack::ScrambleContainer(head.Bytes(), BuildContainerKey(kKeyText), mask);
}

// The container in a file, as the launcher finds it (in the page cache after the first run).
class ContainerFile {
 public:
  ContainerFile() {
    char pattern[] = "/tmp/vur-bench-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
      std::perror("mkstemp");
      std::exit(1);
    }
    m_path = pattern;
    const std::vector<uint8_t> bytes = OneMebibyteContainer();
    if (bytes.size() != kSize ||
        write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(kSize)) {
      std::fputs("cannot write the benchmark container\n", stderr);
      std::exit(1);
    }
    close(fd);
  }
  ~ContainerFile() { unlink(m_path.c_str()); }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

const ContainerFile& TheFile() {
  static const ContainerFile file;
  return file;
}

void BM_ContainerLoadAndRecord(benchmark::State& state) {
  const std::string key = BuildContainerKey(kKeyText);
  const std::string& path = TheFile().path();
  for (auto _ : state) {
    MemBuffer buffer;
    if (!buffer.InitFromPath(path, key.c_str())) {
      state.SkipWithError("the container did not load");
      return;
    }
    product::ProductRecord record;
    if (!product::ReadProductRecord(buffer, &record, nullptr) || record.upper.length == 0) {
      state.SkipWithError("the record did not read");
      return;
    }
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_ContainerLoadAndRecord);

// The floor: one copy of 1 MiB between two buffers that already exist.
void BM_MemcpyFloor(benchmark::State& state) {
  std::vector<uint8_t> source = Noise(kSize, 3);
  std::vector<uint8_t> target(kSize);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), kSize);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_MemcpyFloor);

// Parts of the load, to show where its time goes.
void BM_PartReadFileIntoFreshBuffer(benchmark::State& state) {
  const std::string& path = TheFile().path();
  for (auto _ : state) {
    MemBuffer buffer;
    benchmark::DoNotOptimize(buffer.InitFromPath(path, ""));  // an empty key stops after the read
  }
}
BENCHMARK(BM_PartReadFileIntoFreshBuffer);

void BM_PartUnscrambleInMemory(benchmark::State& state) {
  const std::string key = BuildContainerKey(kKeyText);
  const std::vector<uint8_t> bytes = OneMebibyteContainer();
  MemBuffer buffer;
  for (auto _ : state) {
    state.PauseTiming();
    buffer.InitFromBytes(bytes, "");  // load without unscrambling
    state.ResumeTiming();
    benchmark::DoNotOptimize(buffer.UnHaxorData666(key.c_str()));
  }
}
BENCHMARK(BM_PartUnscrambleInMemory);

// The cold figures: one operation in a fresh process, as the launcher meets it at start,
// the file in the page cache. The driver runs each mode many times, interleaved.
int ColdMode(const std::string& mode, const char* path) {
  if (mode == "--cold-write") {
    const std::vector<uint8_t> bytes = OneMebibyteContainer();
    FILE* out = std::fopen(path, "wb");
    const bool written =
        out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return out != nullptr && std::fclose(out) == 0 && written ? 0 : 1;
  }
  if (mode == "--cold-load") {
    const std::string key = BuildContainerKey(kKeyText);
    const long long start = MonotonicNs();
    MemBuffer buffer;
    product::ProductRecord record;
    const bool read = buffer.InitFromPath(path, key.c_str()) &&
                      product::ReadProductRecord(buffer, &record, nullptr) &&
                      record.upper.length > 0;
    const long long end = MonotonicNs();
    std::printf("ns %lld\n", end - start);
    return read ? 0 : 1;
  }
  // --cold-memcpy: 1 MiB from memory already touched into pages the process never touched.
  const std::vector<uint8_t> source = Noise(kSize, 3);
  void* target = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (target == MAP_FAILED) return 1;
  const long long start = MonotonicNs();
  std::memcpy(target, source.data(), kSize);
  benchmark::DoNotOptimize(target);
  benchmark::ClobberMemory();
  const long long end = MonotonicNs();
  std::printf("ns %lld\n", end - start);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]).rfind("--cold-", 0) == 0) {
    return ColdMode(argv[1], argc > 2 ? argv[2] : "");
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
