// Receive-side throughput of the server link: descrambling, cutting blocks
// and parsing frames (MB/s), and messages per second through the received
// queue, each beside a memcpy of the same bytes as the physical limit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/qel_commute.h"
#include "net/wire_scramble.h"

namespace {

std::string Stream(const wire::TWireKeySchedule& keys, size_t bodySize, size_t count) {
  std::string s;
  const std::string body(bodySize, 'm');
  // Short frames (marker, length, code, body) or long ones, scrambled whole.
  std::string f;
  if (bodySize + 4 <= 255) {
    f = {'\x8E', '\x63', static_cast<char>(bodySize + 4), '\x04'};
  } else {
    const size_t L = bodySize + 5;
    f = {'\xFB', '\x93', static_cast<char>(L & 0xFF), static_cast<char>(L >> 8), '\x04'};
  }
  f += body;
  wire::ScrambleString(f, keys.Variant());
  const std::string block =
      std::string{static_cast<char>(f.size() & 0xFF), static_cast<char>(f.size() >> 8)} + f;
  for (size_t i = 0; i < count; ++i) s += block;
  return s;
}

void BM_Descramble(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  std::string frame(4096, 'x');
  for (auto _ : state) {
    wire::DescrambleString(frame, variant);
    benchmark::DoNotOptimize(frame.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_Descramble)->DenseRange(0, 6);

void BM_NetMemcpy(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<char> a(n, 'x'), b(n);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::DoNotOptimize(b.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_NetMemcpy)->Arg(4096)->Arg(1 << 20);

// Whole receive path: blocks of the given body size, cut, descrambled,
// parsed and queued, then taken off the queue.
void BM_ReceivePath(benchmark::State& state) {
  Tqel_Commute link;
  link.FHandshake = false;
  link.KeySchedule().Seed(0x1234u);
  const std::string stream = Stream(link.KeySchedule(), static_cast<size_t>(state.range(0)), 256);
  int code;
  std::string body;
  int64_t messages = 0;
  for (auto _ : state) {
    link.FRawBuffer = stream;
    link.ProcessRawBuffer();
    while (link.TakeMessage(code, body)) ++messages;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
  state.counters["msgs/s"] =
      benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceivePath)->Arg(16)->Arg(200)->Arg(4000);

}  // namespace
