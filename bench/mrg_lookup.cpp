// Name lookups per second in an archive of 5,000 entries, asked for in
// another case than stored (one in eight absent), beside a hash map of the
// same names that does the archive's whole work: it folds each query's case
// as the archive must (ASCII letters to lower case, the trail bytes of
// double-byte characters left alone) and then finds the folded name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/archive/qel_file.h"
#include "sampledata/mrg_writer.h"

namespace {

constexpr int kEntries = 5000;

struct Fixture {
  std::filesystem::path folder;
  std::unique_ptr<Tqel_MrgFile> mrg;
  std::vector<std::string> stored, asked;
  Fixture() {
    folder =
        std::filesystem::temp_directory_path() / ("qel_mrg_lookup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<sampledata::MrgEntryData> entries;
    std::mt19937 rng(7);
    for (int k = 0; k < kEntries; ++k) {
      char name[32];
      std::snprintf(name, sizeof name, "Item%05d_%c.Bmp", (k * 7919) % 100000, 'a' + k % 26);
      stored.push_back(name);
      entries.push_back({name, std::string(4, static_cast<char>(k))});
    }
    for (int k = 0; k < 4096; ++k) {
      std::string n = stored[rng() % kEntries];
      for (char& c : n)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      if (k % 8 == 0) n += "x";  // some names are not there
      asked.push_back(n);
    }
    const std::string path = (folder / "lookup.mrg").string();
    sampledata::WriteMrg(path, std::move(entries));
    mrg = std::make_unique<Tqel_MrgFile>(path);
  }
  ~Fixture() {
    mrg.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Fixture& TheFixture() {
  static Fixture f;
  return f;
}

void BM_MrgIndexOf(benchmark::State& state) {
  Fixture& f = TheFixture();
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.mrg->IndexOf(f.asked[k]));
    k = (k + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
}

std::string FoldedForThePeer(const std::string& name) {
  std::string key = name;
  for (size_t k = 0; k < key.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(key[k]);
    if (c >= 0x81 && c <= 0xFE && k + 1 < key.size())
      ++k;
    else if (c >= 'A' && c <= 'Z')
      key[k] = static_cast<char>(c + ('a' - 'A'));
  }
  return key;
}

void BM_HashMapFoldingTheQuery(benchmark::State& state) {
  Fixture& f = TheFixture();
  std::unordered_map<std::string, int32_t> map;
  map.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) map.emplace(FoldedForThePeer(f.stored[i]), i);
  size_t k = 0;
  for (auto _ : state) {
    auto it = map.find(FoldedForThePeer(f.asked[k]));
    benchmark::DoNotOptimize(it == map.end() ? -1 : it->second);
    k = (k + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_MrgIndexOf);
BENCHMARK(BM_HashMapFoldingTheQuery);

}  // namespace
