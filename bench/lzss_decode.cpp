// LZSS decode throughput in bytes of output per second, on 4 MB of
// picture-like data, beside memcpy of the same output (the limit) and a
// plain decoder that copies its matches from its own output 16 bytes at a
// time.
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

// The plain fast form a programmer would write: no ring buffer, the output
// is the window. Literals go straight to the output; a match copies from
// the output's own earlier bytes, 16 at a time when it starts 16 or more
// bytes back (each chunk then lies wholly behind the write point; the last
// may write up to 15 bytes past the match, into room the next items
// overwrite), byte by byte when nearer, and spaces where it reaches back
// before the first byte. The caller's buffer has 16 bytes to spare.
int32_t OutputCopyDecode(int32_t length, const uint8_t* in, uint8_t* out) {
  unsigned flags = 0;
  int32_t i = LzssUnpackedSize(in, length) != 0 ? 8 : 0;
  size_t n = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (i >= length) break;
      flags = in[i++] | 0xFF00u;
    }
    if (flags & 1) {
      if (i >= length) break;
      out[n++] = in[i++];
      continue;
    }
    if (i + 1 >= length) break;
    const size_t pos = in[i] | ((in[i + 1] & 0xF0u) << 4), count = (in[i + 1] & 0x0Fu) + 3;
    i += 2;
    const size_t dist = ((4078 - 1 + n - pos) & 4095) + 1;
    uint8_t* to = out + n;
    if (dist > n) {
      for (size_t k = 0; k < count; ++k) to[k] = n + k < dist ? 0x20 : out[n + k - dist];
    } else if (dist >= 16) {
      const uint8_t* from = to - dist;
      for (size_t k = 0; k < count; k += 16) std::memcpy(to + k, from + k, 16);
    } else {
      const uint8_t* from = to - dist;
      for (size_t k = 0; k < count; ++k) to[k] = from[k];
    }
    n += count;
  }
  return static_cast<int32_t>(n);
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

void BM_OutputCopyDecode(benchmark::State& state) {
  const Input& in = TheInput();
  std::vector<uint8_t> out(kSize + 16);
  const auto* packed = reinterpret_cast<const uint8_t*>(in.packed.data());
  const auto length = static_cast<int32_t>(in.packed.size());
  for (auto _ : state) {
    int32_t n = OutputCopyDecode(length, packed, out.data());
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  Check(out, OutputCopyDecode(length, packed, out.data()), "output-copy decoder");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

void BM_MemcpyOfTheOutput(benchmark::State& state) {
  const Input& in = TheInput();
  std::vector<uint8_t> out(kSize);
  for (auto _ : state) {
    std::memcpy(out.data(), in.data.data(), kSize);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

BENCHMARK(BM_LzssDecode);
BENCHMARK(BM_OutputCopyDecode);
BENCHMARK(BM_MemcpyOfTheOutput);

}  // namespace
