#pragma once
// The find-or-load walk and the byte-budget trimming shared by the composer's
// three caches (bodies, parts, creatures). In each cache the used slots form
// a prefix of the slots in use, and the byte count is the sum of the used
// slots' ByteSize.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

// Empties a used slot: releases its pixels and takes its bytes off the
// cache's count. A free slot is left alone.
template <class Slot>
void FreeSpriteSlot(Slot& slot, int32_t& bytes) {
  if (!slot.Used()) return;
  bytes -= slot.ByteSize;
  slot = Slot{};
}

// Walks slots 0..count-1: the index of the slot that matches, or -1. A free
// slot ends the walk; its index goes to firstFree (-1 when all are used).
template <class Slot, class Match>
int32_t FindSpriteSlot(const Slot* slots, int32_t count, Match matches, int32_t& firstFree) {
  firstFree = -1;
  for (int32_t i = 0; i < count; ++i) {
    if (!slots[i].Used()) {
      firstFree = i;
      return -1;
    }
    if (matches(slots[i])) return i;
  }
  return -1;
}

// What a cache slot holds, packed for the slot index: the figure or
// creature number, the action, the direction and what else tells two
// entries apart (the shadow flag, or a part code of up to four characters
// and its length). Keys made from a request and from a stored slot are
// equal exactly when the slot's fields equal the request's.
struct SpriteSlotKey {
  uint64_t A = 0, B = 0;
  bool operator==(const SpriteSlotKey&) const = default;
};

inline SpriteSlotKey MakeSpriteSlotKey(int32_t figure, int32_t action, int32_t direction,
                                       uint8_t extra = 0, uint32_t code = 0) {
  return {(uint64_t{static_cast<uint32_t>(figure)} << 32) | static_cast<uint32_t>(action),
          (uint64_t{code} << 40) | (uint64_t{extra} << 32) | static_cast<uint32_t>(direction)};
}

// Up to four characters of a part code in 32 bits (the length goes apart).
inline uint32_t PackPartCode(const char* chars, size_t length) {
  uint32_t v = 0;
  for (size_t i = 0; i < length && i < 4; ++i)
    v |= uint32_t{static_cast<uint8_t>(chars[i])} << (8 * i);
  return v;
}

struct SpriteSlotKeyHash {
  size_t operator()(const SpriteSlotKey& k) const {
    return static_cast<size_t>((k.A * 0x9E3779B97F4A7C15ull) ^ (k.B + (k.B >> 29)));
  }
};

// Which slot holds which key, so that a lookup costs one hash probe instead
// of a walk over up to 400 slots. The cache keeps it in step: a key goes in
// when a slot is filled and out when it is freed, and trimming, which moves
// slots, rebuilds it. Since the used slots are a prefix, their number is
// also the first free slot.
class SpriteSlotIndex {
 public:
  // As FindSpriteSlot: the matching slot or -1; firstFree the first free
  // slot of count, -1 when all are used.
  int32_t Find(const SpriteSlotKey& key, int32_t count, int32_t& firstFree) const {
    const int32_t used = static_cast<int32_t>(slots_.size());
    firstFree = used < count ? used : -1;
    const auto it = slots_.find(key);
    if (it == slots_.end()) return -1;
    firstFree = -1;
    return it->second;
  }
  void Put(const SpriteSlotKey& key, int32_t slot) { slots_[key] = slot; }
  void Remove(const SpriteSlotKey& key) { slots_.erase(key); }
  template <class Slot, class KeyOf>
  void Rebuild(const Slot* slots, int32_t count, KeyOf keyOf) {
    slots_.clear();
    for (int32_t i = 0; i < count && slots[i].Used(); ++i) slots_[keyOf(slots[i])] = i;
  }
  size_t Size() const { return slots_.size(); }

 private:
  std::unordered_map<SpriteSlotKey, int32_t, SpriteSlotKeyHash> slots_;
};

// The slot a new load goes to: the first free one, or after the last load
// when every slot is used.
inline int32_t NextSpriteCursor(int32_t firstFree, int32_t cursor, int32_t count) {
  return firstFree >= 0 ? firstFree : (cursor + 1) % count;
}

// Brings a cache whose byte count exceeds its budget back under it, keeping
// the slot just loaded (at cursor): first the slots after it are freed, then
// those before it, oldest first; the survivors close up so that the used
// slots stay a prefix. A slot that alone exceeds the budget ends up alone in
// slot 0.
template <class Slot>
void TrimSpriteSlots(Slot* slots, int32_t count, int32_t& cursor, int32_t& bytes, int32_t budget) {
  if (bytes <= budget) return;
  const int32_t c = cursor;
  for (int32_t i = c + 1; i < count; ++i) {
    FreeSpriteSlot(slots[i], bytes);
    if (bytes <= budget) {
      int32_t to = c + 1;
      for (int32_t from = i + 1; from < count; ++from) slots[to++] = std::move(slots[from]);
      for (int32_t k = count - (i - c); k < count; ++k) slots[k] = Slot{};
      return;
    }
  }
  for (int32_t k = 0; k < c; ++k) {
    FreeSpriteSlot(slots[k], bytes);
    if (bytes <= budget) {
      int32_t to = 0;
      for (int32_t from = k + 1; from <= c; ++from) slots[to++] = std::move(slots[from]);
      for (int32_t j = c - k; j <= c; ++j) slots[j] = Slot{};
      cursor = c - (k + 1);
      return;
    }
  }
  if (c != 0) {
    slots[0] = std::move(slots[c]);
    slots[c] = Slot{};
  }
  cursor = 0;
}
