#pragma once
// The find-or-load walk and the byte-budget trimming shared by the composer's
// three caches (bodies, parts, creatures). In each cache the used slots form
// a prefix of the slots in use, and the byte count is the sum of the used
// slots' ByteSize.
#include <cstdint>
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
