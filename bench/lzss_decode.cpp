// LZSS decode throughput in bytes of output per second, on 4 MB of
// picture-like data, beside memcpy of the same output (the limit) and the
// plain decoder that goes through a 4096-byte ring one byte at a time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/archive/lzss.h"
#include "sampledata/lzss_encoder.h"

namespace {

constexpr size_t kSize = 4 << 20;

struct Input {
  std::string data;
  std::string packed;
  Input() : data(sampledata::SamplePictureBytes(kSize, 42)), packed(sampledata::LzssEncode(data)) {}
};

const Input& TheInput() {
  static const Input input;
  return input;
}

// The plain form: every byte through the ring buffer, every index masked.
int32_t TextbookDecode(int32_t length, const uint8_t* in, uint8_t* out) {
  static uint8_t window[4096];
  std::memset(window, 0x20, sizeof window);
  unsigned r = 4078, flags = 0;
  int32_t i = LzssUnpackedSize(in, length) != 0 ? 8 : 0, n = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (i >= length) break;
      flags = in[i++] | 0xFF00u;
    }
    if (flags & 1) {
      if (i >= length) break;
      out[n++] = window[r] = in[i++];
      r = (r + 1) & 4095;
    } else {
      if (i + 1 >= length) break;
      const unsigned pos = in[i] | ((in[i + 1] & 0xF0u) << 4), count = (in[i + 1] & 0x0Fu) + 3;
      i += 2;
      for (unsigned k = 0; k < count; ++k) {
        out[n++] = window[r] = window[(pos + k) & 4095];
        r = (r + 1) & 4095;
      }
    }
  }
  return n;
}

void Check(const std::vector<uint8_t>& out, int32_t n, const char* who) {
  const Input& in = TheInput();
  if (static_cast<size_t>(n) != in.data.size() || std::memcmp(out.data(), in.data.data(), n) != 0) {
    std::fprintf(stderr, "%s decoded wrongly\n", who);
    std::abort();
  }
}

void BM_LzssDecode(benchmark::State& state) {
  const Input& in = TheInput();
  std::vector<uint8_t> out(kSize);
  const auto* packed = reinterpret_cast<const uint8_t*>(in.packed.data());
  const auto length = static_cast<int32_t>(in.packed.size());
  for (auto _ : state) {
    int32_t n = LzssDecode(length, packed, out.data(), static_cast<int32_t>(out.size()));
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  Check(out, LzssDecode(length, packed, out.data(), static_cast<int32_t>(out.size())),
        "LzssDecode");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
  state.counters["packed_ratio"] = static_cast<double>(in.packed.size()) / kSize;
}

void BM_TextbookDecode(benchmark::State& state) {
  const Input& in = TheInput();
  std::vector<uint8_t> out(kSize);
  const auto* packed = reinterpret_cast<const uint8_t*>(in.packed.data());
  const auto length = static_cast<int32_t>(in.packed.size());
  for (auto _ : state) {
    int32_t n = TextbookDecode(length, packed, out.data());
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  Check(out, TextbookDecode(length, packed, out.data()), "textbook decoder");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

void BM_Memcpy(benchmark::State& state) {
  const Input& in = TheInput();
  std::vector<uint8_t> out(kSize);
  for (auto _ : state) {
    std::memcpy(out.data(), in.data.data(), kSize);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

BENCHMARK(BM_LzssDecode);
BENCHMARK(BM_TextbookDecode);
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
