// The message families' second level: 10,000 mixed family messages (the
// low-cost switch, the foe counter, a claim flag, a reward counter, and
// sub-codes no route covers) through the stage's dispatcher, beside a
// plain copy of the same bodies, which is what handling them cannot beat.
// Goal: the whole queue in under 10% of a 20 ms frame (2 ms), and no
// allocation per message on the way.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/stage_ctrl.h"
#include "counting_new.h"
#include "foundation/files/resource_paths.h"

namespace {

constexpr int kMessages = 10000;

std::vector<std::pair<int, std::string>> MixedFamilyMessages() {
  const std::vector<std::pair<int, std::string>> kinds = {
      {169, std::string{char(47), char(1)}},
      {169, std::string{char(102), char(44), char(1)}},
      {169, std::string{char(151), char(47), char(8), char(0), char(1)}},
      {169, std::string{char(151), char(49), char(2), char(5), char(9), char(0)}},
      {169, std::string{char(250), 'x'}},
      {186, std::string{char(250)}},
      {191, std::string{char(250), 'y', 'z'}},
  };
  std::vector<std::pair<int, std::string>> out;
  for (int i = 0; i < kMessages; ++i) out.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
  return out;
}

Tqel_StageCtrl& Stage() {
  static Tqel_StageCtrl* stage = [] {
    const auto folder = std::filesystem::temp_directory_path() / "qel_family_dispatch_bench";
    std::filesystem::create_directories(folder);
    qel_SharePath = folder.string() + "/";
    qel_VevivPath = qel_SharePath;
    return new Tqel_StageCtrl();
  }();
  return *stage;
}

void BM_FamilyDispatch10k(benchmark::State& state) {
  const auto messages = MixedFamilyMessages();
  Tqel_StageCtrl& stage = Stage();
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = g_allocations.load();
    for (const auto& [code, body] : messages) stage.DispatchMessage(code, body);
    allocations += g_allocations.load() - before;
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_message"] =
      static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kMessages);
}

// The peer: the same bodies copied into one buffer.
void BM_FamilyBodiesCopied10k(benchmark::State& state) {
  const auto messages = MixedFamilyMessages();
  std::vector<char> buffer(static_cast<size_t>(kMessages) * 8);
  for (auto _ : state) {
    size_t at = 0;
    for (const auto& [code, body] : messages) {
      std::memcpy(buffer.data() + at, body.data(), body.size());
      at += body.size();
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_FamilyDispatch10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyBodiesCopied10k)->Unit(benchmark::kMicrosecond);
