#pragma once
// Expanded sprite frames kept as runs. Expanding a frame (palette, dye and
// checker lookups for every pixel) costs several times what drawing it does,
// and a crowded scene draws the same few frames of the same figures again and
// again, so each expanded frame is encoded once into runs of skipped and
// copied pixels and drawn from them until it falls out of use.
//
// An entry is known by the load serial of the cache slot that holds the
// frame's palette indices (a slot that is loaded again gets a new serial, so
// an entry never outlives the pixels it was made from), the frame, the
// palette, the dye, the size and, under the checker, the position's parity.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "graphics/pictures/keyed_runs.h"

struct ExpandedFrameKey {
  uint64_t Serial = 0;
  int32_t Frame = 0;
  const uint16_t* Palette = nullptr;
  int32_t Dye = 0;
  bool Small = false;
  uint8_t Phase = 0;
  bool operator==(const ExpandedFrameKey&) const = default;
};

struct ExpandedFrameKeyHash {
  size_t operator()(const ExpandedFrameKey& k) const;
};

class TExpandedRunsCache {
 public:
  // Bytes of runs kept before the least recently drawn entries are let go.
  explicit TExpandedRunsCache(size_t budgetBytes = size_t{24} << 20) : budget_(budgetBytes) {}
  // The recent entries point into the cache's own map.
  TExpandedRunsCache(const TExpandedRunsCache&) = delete;
  TExpandedRunsCache& operator=(const TExpandedRunsCache&) = delete;

  // The entry, marked as just used, or null.
  const TKeyedRuns* Find(const ExpandedFrameKey& key);
  // Encodes width x height expanded pixels (key colour 0) under key; null
  // when the pixels cannot be encoded. May let older entries go first.
  const TKeyedRuns* Store(const ExpandedFrameKey& key, const uint16_t* pixels, int32_t width,
                          int32_t height);
  void Clear();

  size_t Count() const { return entries_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    TKeyedRuns Runs;
    uint64_t LastUse = 0;
  };
  // Lets the least recently used entries go until the rest fit in three
  // quarters of the budget, so that trimming is rare.
  void Trim(size_t incoming);

  size_t budget_;
  size_t bytes_ = 0;
  uint64_t clock_ = 0;
  std::unordered_map<ExpandedFrameKey, Entry, ExpandedFrameKeyHash> entries_;
  // The last entries found: a layer of many lanterns or ground lights asks
  // for the same few frames in turn, and comparing a key is cheaper than
  // hashing it. Forgotten whenever an entry may be let go.
  struct Recent {
    ExpandedFrameKey Key;
    Entry* Found = nullptr;
  };
  std::array<Recent, 4> recent_{};
  size_t recentNext_ = 0;
};
