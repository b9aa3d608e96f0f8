// The raw-material list of the material store (a list prompt): a full bag
// 3 of materials grouped by item in the order they first appear, with the
// idle count of each, beside a plain sort of the same (item, count) pairs,
// which is what grouping by item costs at the least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/role/role.h"

namespace {

struct PromptBench {
  PromptBench() {
    role = std::make_unique<Tqel_Role>();
    qel_Role1 = role.get();
    qel_MorvForm = &list;
    // Every cell of bag 3 holds a material, sixty kinds in turn.
    for (int i = 0; i < kBagSize; ++i) role->Bag(3)[i].ItemCode = static_cast<uint16_t>(41051 + (i * 7) % 60);
    role->FBagLength[3] = kBagSize;
    for (int i = 0; i < kBagSize; ++i) pairs.emplace_back(role->Bag(3)[i].ItemCode, 1);
  }
  std::unique_ptr<Tqel_Role> role;
  TMorv_Form list;
  std::vector<std::pair<uint16_t, int32_t>> pairs;
};

PromptBench& Bench() {
  static PromptBench b;
  return b;
}

void BM_MaterialListFullBag(benchmark::State& state) {
  PromptBench& b = Bench();
  for (auto _ : state) {
    FillChoiceListByPrompt(0, 21, std::string());
    benchmark::DoNotOptimize(b.list.FLines.data());
    b.list.CloseForm();
  }
  state.counters["lines"] = static_cast<double>(b.list.FLines.size());
}

void BM_PlainSortOfTheSamePairs(benchmark::State& state) {
  PromptBench& b = Bench();
  for (auto _ : state) {
    std::vector<std::pair<uint16_t, int32_t>> v = b.pairs;
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}

BENCHMARK(BM_MaterialListFullBag);
BENCHMARK(BM_PlainSortOfTheSamePairs);

}  // namespace
