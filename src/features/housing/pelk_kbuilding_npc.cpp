#include "features/housing/pelk_kbuilding_npc.h"

#include <algorithm>

#include "platform/le_bytes.h"

TPelk_KBuildingNPC* qel_KBuildingNPC = nullptr;
TPelk_KDraw* qel_KDraw = nullptr;

namespace {

constexpr size_t kCountBytes = 4;
constexpr size_t kStateOffset = 9;

}  // namespace

THQLayoutEntry ParseHQLayoutEntry(const uint8_t* b) {
  THQLayoutEntry e;
  e.NpcKind = lebytes::U16(b, 0);
  e.PieceKind = static_cast<int16_t>(lebytes::U16(b, 2));
  e.X = lebytes::U16(b, 4);
  e.Y = lebytes::U16(b, 6);
  e.Blocking = lebytes::U8(b, 8);
  e.State = lebytes::U8(b, kStateOffset);
  e.Width = lebytes::I32(b, 10);
  e.Depth = lebytes::I32(b, 14);
  for (size_t i = 0; i < 4; ++i) e.Spare[i] = lebytes::U8(b, 18 + i);
  return e;
}

bool TPelk_KBuildingNPC::LoadLayout(const std::string& stored) {
  FObjectCount = 0;
  std::fill(FCurrent.begin(), FCurrent.end(), THQLayoutEntry{});
  FStored.clear();
  if (stored.size() < kCountBytes) return false;
  const int32_t count = lebytes::I32(lebytes::Bytes(stored), 0);
  if (count < 0) return false;
  FObjectCount = std::min(count, kHQLayoutEntries);
  const size_t held = (stored.size() - kCountBytes) / kHQLayoutEntryBytes;
  const size_t n = std::min(held, static_cast<size_t>(FObjectCount));
  for (size_t i = 0; i < n; ++i)
    FCurrent[i] =
        ParseHQLayoutEntry(lebytes::Bytes(stored) + kCountBytes + i * kHQLayoutEntryBytes);
  FStored = stored.substr(0, kCountBytes + n * kHQLayoutEntryBytes);
  return true;
}

const THQLayoutEntry& TPelk_KBuildingNPC::Entry(int i) const {
  static const THQLayoutEntry kNone{};
  if (i < 0 || i >= kHQLayoutEntries) return kNone;
  return FCurrent[static_cast<size_t>(i)];
}

void TPelk_KBuildingNPC::SetObjectState(int n, uint8_t state) {
  if (n < 0 || n >= kHQLayoutEntries) return;
  FCurrent[static_cast<size_t>(n)].State = state;
  const size_t at = kCountBytes + static_cast<size_t>(n) * kHQLayoutEntryBytes + kStateOffset;
  if (at < FStored.size()) FStored[at] = static_cast<char>(state);
}

uint8_t TPelk_KBuildingNPC::StoredState(int n) const {
  if (n < 0 || n >= kHQLayoutEntries) return 0;
  const size_t at = kCountBytes + static_cast<size_t>(n) * kHQLayoutEntryBytes + kStateOffset;
  return at < FStored.size() ? static_cast<uint8_t>(FStored[at]) : 0;
}

int TPelk_KDraw::ObjectsAtCell(const TPelk_KBuildingNPC& layout, int major, int minor) {
  FResults.clear();
  const int count = std::min(layout.ObjectCount(), kHQLayoutEntries);
  for (int i = 0; i < count; ++i) {
    const THQLayoutEntry& e = layout.Entry(i);
    if (e.PieceKind == 0) continue;
    // Widths and depths are taken as 64-bit sums, so a huge one holds no
    // surprise.
    const int64_t m0 = int64_t{e.X} - e.Width + 1, n0 = int64_t{e.Y} - e.Depth + 1;
    if (major >= m0 && major <= e.X && minor >= n0 && minor <= e.Y) FResults.push_back(i);
  }
  return static_cast<int>(FResults.size());
}
