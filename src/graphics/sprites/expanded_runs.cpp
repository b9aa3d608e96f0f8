#include "graphics/sprites/expanded_runs.h"

#include "graphics/sprites/sprite_types.h"

#include <algorithm>
#include <atomic>
#include <vector>

size_t ExpandedFrameKeyHash::operator()(const ExpandedFrameKey& k) const {
  uint64_t h = k.Serial * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<uint64_t>(static_cast<uint32_t>(k.Frame)) + 0x632BE59BD9B4E019ull + (h << 6) +
       (h >> 2);
  h ^= reinterpret_cast<uintptr_t>(k.Palette) + (h << 6) + (h >> 2);
  h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.Dye)) << 9 |
        static_cast<uint64_t>(k.Small) << 1 | k.Phase) +
       (h << 6) + (h >> 2);
  return static_cast<size_t>(h);
}

uint64_t NextSpriteSerial() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

const TKeyedRuns* TExpandedRunsCache::Find(const ExpandedFrameKey& key) {
  for (const Recent& r : recent_)
    if (r.Found && r.Key == key) {
      r.Found->LastUse = ++clock_;
      return &r.Found->Runs;
    }
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.LastUse = ++clock_;
  recent_[recentNext_++ % recent_.size()] = {key, &it->second};
  return &it->second.Runs;
}

const TKeyedRuns* TExpandedRunsCache::Store(const ExpandedFrameKey& key, const uint16_t* pixels,
                                            int32_t width, int32_t height) {
  TKeyedRuns runs;
  if (!runs.Encode(pixels, width, height, width * 2, 0)) return nullptr;
  const size_t bytes = runs.Bytes();
  if (bytes > budget_) return nullptr;
  recent_ = {};
  const auto old = entries_.find(key);
  if (old != entries_.end()) {
    bytes_ -= old->second.Runs.Bytes();
    entries_.erase(old);
  }
  if (bytes_ + bytes > budget_) Trim(bytes);
  Entry& e = entries_[key];
  e.Runs = std::move(runs);
  e.LastUse = ++clock_;
  bytes_ += bytes;
  return &e.Runs;
}

void TExpandedRunsCache::Clear() {
  recent_ = {};
  entries_.clear();
  bytes_ = 0;
}

void TExpandedRunsCache::Trim(size_t incoming) {
  std::vector<std::pair<uint64_t, ExpandedFrameKey>> byAge;
  byAge.reserve(entries_.size());
  for (const auto& [key, e] : entries_) byAge.emplace_back(e.LastUse, key);
  std::sort(byAge.begin(), byAge.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  const size_t target = budget_ / 4 * 3;
  for (const auto& [use, key] : byAge) {
    if (bytes_ + incoming <= target) break;
    const auto it = entries_.find(key);
    bytes_ -= it->second.Runs.Bytes();
    entries_.erase(it);
  }
}
