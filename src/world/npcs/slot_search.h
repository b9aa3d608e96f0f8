#pragma once
// The slot an addition to a fixed list of owned records takes: the first
// hole below the list end while the live count is short of the end, else the
// end itself while it is below the capacity (the end then moves up); -1 when
// the list is full.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

template <class T, size_t N>
int32_t TakeFreeSlot(const std::array<std::unique_ptr<T>, N>& items, int32_t liveCount,
                     int32_t& count) {
  if (liveCount != count)
    for (int32_t i = 0; i < count; ++i)
      if (!items[static_cast<size_t>(i)]) return i;
  if (count >= static_cast<int32_t>(N)) return -1;
  return count++;
}

// The records of a list are separate allocations that a frame's passes
// (ticks, then the draw list) visit in slot order: asking for the first
// cache line of the record a few slots ahead (and for its second when the
// record's walk lies there) keeps the walk from waiting on every record.
template <class T, size_t N>
void PrefetchAhead(const std::array<std::unique_ptr<T>, N>& items, int32_t i, int32_t count,
                   bool secondLine) {
  constexpr int32_t kAhead = 6;
  if (i + kAhead >= count) return;
  const char* p = reinterpret_cast<const char*>(items[static_cast<size_t>(i + kAhead)].get());
  if (!p) return;
  __builtin_prefetch(p);
  if (secondLine) __builtin_prefetch(p + 64);
}
