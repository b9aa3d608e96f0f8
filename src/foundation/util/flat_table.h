#pragma once
// A map from 64-bit keys to values kept in one array with linear probing:
// lists that are filled by the thousand and dropped whole with every new
// map (ground places, men by role id) cost no allocation per entry, and
// Clear is one pass over a byte per entry. Values of cleared entries stay
// in the array until their entry is used again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Value>
class TFlatTable {
 public:
  Value* Find(uint64_t key) {
    if (FCount == 0) return nullptr;
    const size_t i = Probe(key);
    return FUsed[i] ? &FValues[i] : nullptr;
  }
  const Value* Find(uint64_t key) const { return const_cast<TFlatTable*>(this)->Find(key); }

  // The value of key, a default one added when it is new.
  Value& FindOrAdd(uint64_t key) {
    // At most half full, so every run of used entries stays short.
    if ((FCount + 1) * 2 > FKeys.size()) Grow();
    const size_t i = Probe(key);
    if (!FUsed[i]) {
      FUsed[i] = 1;
      FKeys[i] = key;
      FValues[i] = Value{};
      ++FCount;
    }
    return FValues[i];
  }

  void Erase(uint64_t key) {
    if (FCount == 0) return;
    const size_t mask = FKeys.size() - 1;
    size_t hole = Probe(key);
    if (!FUsed[hole]) return;
    // Later entries of the run move back into the hole unless that would
    // put them before their home entry, so no search stops short at it.
    for (size_t j = (hole + 1) & mask; FUsed[j]; j = (j + 1) & mask) {
      const size_t home = Home(FKeys[j]);
      const bool staysAfterHole =
          hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (staysAfterHole) continue;
      FKeys[hole] = FKeys[j];
      FValues[hole] = std::move(FValues[j]);
      hole = j;
    }
    FUsed[hole] = 0;
    FValues[hole] = Value{};
    --FCount;
  }

  void Clear() {
    std::fill(FUsed.begin(), FUsed.end(), uint8_t{0});
    FCount = 0;
  }

  size_t Size() const { return FCount; }

 private:
  // Fibonacci hashing: keys that differ only in their low bits (places
  // side by side, role ids in a row) land far apart.
  size_t Home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (FKeys.size() - 1);
  }
  // The entry holding key, or the empty entry that ends its run.
  size_t Probe(uint64_t key) const {
    const size_t mask = FKeys.size() - 1;
    size_t i = Home(key);
    while (FUsed[i] && FKeys[i] != key) i = (i + 1) & mask;
    return i;
  }
  void Grow() {
    std::vector<uint64_t> keys(std::max<size_t>(64, FKeys.size() * 2));
    std::vector<Value> values(keys.size());
    std::vector<uint8_t> used(keys.size(), 0);
    keys.swap(FKeys);
    values.swap(FValues);
    used.swap(FUsed);
    const size_t mask = FKeys.size() - 1;
    for (size_t k = 0; k < used.size(); ++k) {
      if (!used[k]) continue;
      size_t i = Home(keys[k]);
      while (FUsed[i]) i = (i + 1) & mask;
      FUsed[i] = 1;
      FKeys[i] = keys[k];
      FValues[i] = std::move(values[k]);
    }
  }

  std::vector<uint64_t> FKeys;
  std::vector<Value> FValues;
  std::vector<uint8_t> FUsed;
  size_t FCount = 0;
};
