// The title over a man's head: the sect title of 200 men a frame (a tenth
// of them title holders, the others scanning the whole table in vain)
// beside a hash map from the 119 title holders' ids to their titles. The
// goal is within twice the hash map.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "foundation/tables/common_data.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "world/lists/sect_org_lists.h"

namespace {

constexpr int kMen = 200;

struct TitleBench {
  TitleBench() {
    // Every title position held, by the message that names the holders;
    // the men's ids are the holders' for every tenth man and unknown
    // otherwise.
    std::string body;
    lebytes::PutU8(body, static_cast<uint8_t>(kSectTitleRows));
    int32_t id = 100000;
    for (int r = 1; r <= kSectTitleRows; ++r) {
      lebytes::PutU8(body, SectCodes[static_cast<size_t>(r)]);
      lebytes::PutU8(body, static_cast<uint8_t>(kSectTitlePositions));
      for (int p = 0; p < kSectTitlePositions; ++p) lebytes::PutI32(body, id++);
    }
    TNetMsgReader reader(body);
    sects.ReadTitleHolders(reader);
    for (int i = 0; i < kMen; ++i)
      men[static_cast<size_t>(i)] = i % 10 == 0 ? 100000 + (i * 7) % 119 : 500000 + i;
  }
  Tqel_FactionManager sects;
  std::array<int32_t, kMen> men{};
};

TitleBench& Bench() {
  static TitleBench b;
  return b;
}

void BM_TitleNamesOfTwoHundredMen(benchmark::State& state) {
  TitleBench& b = Bench();
  size_t bytes = 0;
  for (auto _ : state) {
    for (int32_t man : b.men) bytes += b.sects.GetTitleName(man, 1).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_TitleNamesOfTwoHundredMen);

// The well-known fast look-up by id: a hash map from each holder's id to
// the title it shows, built before the timing; it must give the same
// titles as the client's look-up.
void BM_HashMapOfTheHoldersTitles(benchmark::State& state) {
  TitleBench& b = Bench();
  std::unordered_map<int32_t, std::string> titles;
  for (const auto& row : b.sects.TitleHolders())
    for (int32_t holder : row) titles.emplace(holder, b.sects.GetTitleName(holder, 1));
  auto lookUp = [&](int32_t man) -> const std::string* {
    const auto it = titles.find(man);
    return it == titles.end() ? nullptr : &it->second;
  };
  for (int32_t man : b.men) {
    const std::string* title = lookUp(man);
    if ((title ? *title : std::string()) != b.sects.GetTitleName(man, 1)) {
      state.SkipWithError("the hash map and the client give different titles");
      return;
    }
  }
  size_t bytes = 0;
  for (auto _ : state) {
    for (int32_t man : b.men)
      if (const std::string* title = lookUp(man)) bytes += title->size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_HashMapOfTheHoldersTitles);

}  // namespace
