#include "features/housing/pelk_kbuilding_npc.h"

#include <algorithm>

#include "features/housing/hq_object_groups.h"
#include "features/housing/pelk_zone_forms.h"
#include "foundation/files/program_logs.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/world_services.h"

TPelk_KBuildingNPC* qel_KBuildingNPC = nullptr;
TPelk_KDraw* qel_KDraw = nullptr;

namespace {

constexpr size_t kHQCountBytes = 4;

struct HQKindRange {
  int first, last;
  int32_t value;
};
constexpr HQKindRange kModels[] = {
    {1, 1, 45001},     {2, 2, 45002},     {3, 3, 45004},     {4, 5, 45005},     {6, 8, 45012},
    {12, 12, 45006},   {13, 13, 45007},   {14, 25, 45008},   {26, 28, 45009},   {29, 30, 45005},
    {31, 32, 45006},   {33, 34, 45003},   {35, 35, 45004},   {36, 37, 45015},   {38, 39, 45012},
    {40, 41, 45016},   {42, 43, 45010},   {44, 45, 45011},   {46, 49, 45005},   {50, 58, 45012},
    {59, 62, 45013},   {63, 64, 45014},   {65, 65, 45015},   {66, 66, 45016},   {67, 67, 45015},
    {68, 71, 45016},   {72, 72, 45017},   {73, 74, 45018},   {75, 76, 45019},   {77, 78, 45020},
    {79, 79, 46001},   {80, 80, 45017},   {85, 85, 46002},   {87, 87, 46003},   {91, 91, 45012},
    {92, 92, 45015},   {93, 93, 44003},   {94, 94, 44004},   {95, 95, 44005},   {96, 96, 44006},
    {97, 97, 44007},   {98, 98, 45028},   {99, 99, 45029},   {100, 100, 45025}, {101, 101, 45026},
    {102, 102, 45027}, {103, 103, 45023}, {104, 104, 45024}, {155, 155, 45028}, {156, 156, 45029},
    {160, 160, 41391}, {161, 161, 41392}, {162, 162, 41393}};
constexpr HQKindRange kMargins[] = {{1, 2, 6},     {12, 12, 9},   {13, 13, 12},  {36, 37, 5},
                                  {42, 43, 5},   {75, 76, 11},  {77, 78, 15},  {79, 86, 1},
                                  {93, 93, 7},   {95, 95, 7},   {97, 97, 7},   {161, 162, 7},
                                  {94, 94, 8},   {96, 96, 8},   {160, 160, 8}};

int32_t HQLookup(const HQKindRange* rows, size_t n, int kind) {
  for (size_t i = 0; i < n; ++i)
    if (kind >= rows[i].first && kind <= rows[i].last) return rows[i].value;
  return 0;
}

bool InHQSlots(int s) {
  return s >= 0 && s < kHQSlots;
}

bool InHQEntries(int n) {
  return n >= 0 && n < kHQLayoutEntries;
}

struct HQFixed {
  int kind, x, y;
};

}  // namespace

FurnitureEntry ParseHQLayoutEntry(const uint8_t* b) {
  FurnitureEntry e;
  e.Model = lebytes::U16(b, 0);
  e.Kind = static_cast<int16_t>(lebytes::U16(b, 2));
  e.X = lebytes::U16(b, 4);
  e.Y = lebytes::U16(b, 6);
  e.Blocks = lebytes::U8(b, 8);
  e.State = lebytes::U8(b, 9);
  e.XExtent = lebytes::I32(b, 10);
  e.YExtent = lebytes::I32(b, 14);
  e.DrawMargin = lebytes::I32(b, 18);
  return e;
}

uint16_t HQModelOfKind(int kind) {
  return static_cast<uint16_t>(HQLookup(kModels, std::size(kModels), kind));
}

int32_t HQDrawMarginOfKind(int kind) {
  return HQLookup(kMargins, std::size(kMargins), kind);
}

bool IsHolyBeastKind(int kind) {
  return (kind >= 93 && kind <= 97) || (kind >= 160 && kind <= 162);
}

int HQSlotOfMap(int32_t m) {
  int slot = 0;
  if (m / 100 == 96)
    slot = (m % 100) * 2;
  else if (m / 100 == 97)
    slot = (m % 100) * 2 + 1;
  return InHQSlots(slot) ? slot : -1;
}

int HQCurrentSlot() {
  if (HQSiegeRunning() && qel_BattleStateService) {
    const int32_t map = HQMappedBattleMap(qel_BattleStateService->BattleMap());
    const int slot = (map % 100) * 2;
    return InHQSlots(slot) ? slot : -1;
  }
  return HQSlotOfMap(OwnMapNumber());
}

// ------------------------------------------------------------------ store

TPelk_KBuildingNPC::TPelk_KBuildingNPC(TPelk_KDraw* draw)
    : FDraw(draw),
      FSlots(THQLayout(kHQLayoutEntries)),
      FEdit(kHQLayoutEntries),
      FBackup(kHQLayoutEntries) {
  for (int k : {3, 33, 34, 35, 72, 73, 74, 80, 93, 94, 95, 96, 97, 160, 161, 162})
    FMarkers[static_cast<size_t>(k)] = std::make_unique<TPelk_NPCModule>(static_cast<int16_t>(k));
}

TPelk_KBuildingNPC::~TPelk_KBuildingNPC() = default;

TPelk_NPCModule* TPelk_KBuildingNPC::Marker(int kind) const {
  return kind >= 0 && kind < kHQKinds ? FMarkers[static_cast<size_t>(kind)].get() : nullptr;
}

bool TPelk_KBuildingNPC::LoadLayout(const std::string& stored) {
  const int cur = std::max(HQCurrentSlot(), 0);
  for (int s : {0, cur}) {
    THQLayout& layout = FSlots.Made(static_cast<size_t>(s));
    std::fill(layout.begin(), layout.end(), FurnitureEntry{});
    FCounts[static_cast<size_t>(s)] = 0;
  }
  if (stored.size() < kHQCountBytes) return false;
  const int32_t count = lebytes::I32(lebytes::Bytes(stored), 0);
  if (count < 0) return false;
  const size_t held = (stored.size() - kHQCountBytes) / kHQLayoutEntryBytes;
  const size_t n = std::min<size_t>(held, kHQLayoutEntries);
  for (int s : {0, cur}) {
    for (size_t i = 0; i < n; ++i)
      FSlots.Made(static_cast<size_t>(s))[i] =
          ParseHQLayoutEntry(lebytes::Bytes(stored) + kHQCountBytes + i * kHQLayoutEntryBytes);
    FCounts[static_cast<size_t>(s)] = std::min(count, kHQLayoutEntries);
  }
  return true;
}

const FurnitureEntry& TPelk_KBuildingNPC::Entry(int i) const {
  static const FurnitureEntry kNone{};
  if (!InHQEntries(i)) return kNone;
  return FSlots[0][static_cast<size_t>(i)];
}

int TPelk_KBuildingNPC::KindAt(int n) const {
  const int s = HQCurrentSlot();
  if (!InHQEntries(n) || s < 0) return 0;
  return FSlots[static_cast<size_t>(s)][static_cast<size_t>(n)].Kind;
}

void TPelk_KBuildingNPC::SetObjectState(int n, uint8_t state) {
  if (!InHQEntries(n)) return;
  FSlots.Made(0)[static_cast<size_t>(n)].State = state;
  const int s = HQCurrentSlot();
  if (s >= 0) FSlots.Made(static_cast<size_t>(s))[static_cast<size_t>(n)].State = state;
}

uint8_t TPelk_KBuildingNPC::StoredState(int n) const {
  const int s = HQCurrentSlot();
  if (!InHQEntries(n) || s < 0) return 0;
  return FSlots[static_cast<size_t>(s)][static_cast<size_t>(n)].State;
}

int TPelk_KBuildingNPC::AddStoredObject(int kind, int x, int y, uint8_t blockClass, int width,
                                        int height) {
  const int s = HQCurrentSlot();
  if (s < 0 || kind < 1 || kind >= kHQKinds) return -1;
  THQLayout& slot = FSlots.Made(static_cast<size_t>(s));
  int n = -1;
  for (int i = 0; i < kHQLayoutEntries && n < 0; ++i)
    if (slot[static_cast<size_t>(i)].Kind == 0) n = i;
  if (n < 0) return -1;
  FurnitureEntry e;
  e.Model = HQModelOfKind(kind);
  e.Kind = static_cast<int16_t>(kind);
  e.X = static_cast<uint16_t>(x);
  e.Y = static_cast<uint16_t>(y);
  e.Blocks = blockClass;
  e.XExtent = width;
  e.YExtent = height;
  e.DrawMargin = HQDrawMarginOfKind(kind);
  slot[static_cast<size_t>(n)] = e;
  ++FCounts[static_cast<size_t>(s)];
  if (s != 0) {
    // The mirror's altar keeps the footprint the battle expects of it.
    if (kind == 93 || kind == 95 || kind == 97 || kind == 161 || kind == 162) {
      e.XExtent = 3;
      e.YExtent = 2;
    } else if (kind == 94) {
      e.XExtent = e.YExtent = 1;
    } else if (kind == 96 || kind == 160) {
      e.XExtent = e.YExtent = 2;
    }
    FSlots.Made(0)[static_cast<size_t>(n)] = e;
    ++FCounts[0];
  }
  return n;
}

void TPelk_KBuildingNPC::LoadStoredLayout(int slot) {
  if (!InHQSlots(slot)) {
    WriteRepeatedErrorLogLine("headquarters layout slot",
                              "headquarters layout: slot " + std::to_string(slot) + " refused");
    return;
  }
  FSlots.Made(0) = FSlots[static_cast<size_t>(slot)];
  FCounts[0] = FCounts[static_cast<size_t>(slot)];
}

void TPelk_KBuildingNPC::ClearLayout() {
  if (FDraw) {
    FDraw->ClearDrawing();
    FDraw->SetAllWalk(false);
  }
  // Only the slot shown and its mirror: the other maps' layouts stay.
  const int s = HQCurrentSlot();
  for (int i : {0, s}) {
    if (!InHQSlots(i)) continue;
    // A slot not yet made holds free entries only.
    if (FSlots.IsMade(static_cast<size_t>(i)))
      for (FurnitureEntry& e : FSlots.Made(static_cast<size_t>(i))) e.Kind = 0;
    FCounts[static_cast<size_t>(i)] = 0;
  }
}

int TPelk_KBuildingNPC::PutAll(const THQLayout& layout) {
  int count = 0;
  if (!FDraw) return 0;
  for (int i = 0; i < kHQLayoutEntries; ++i) {
    const FurnitureEntry& e = layout[static_cast<size_t>(i)];
    if (e.Kind == 0) continue;
    if (e.Kind != FDraw->FKind) FDraw->SelectPiece(e.Kind);
    FDraw->PutPieceCells(e.X, e.Y, i);
    ++count;
  }
  FDraw->SortAllLists();
  return count;
}

void TPelk_KBuildingNPC::ShowLayout() {
  const int s = HQCurrentSlot();
  if (FDraw) {
    FDraw->ClearDrawing();
    FDraw->SetAllWalk(false);
  }
  if (s < 0) return;
  const int count = PutAll(FSlots[static_cast<size_t>(s)]);
  FCounts[static_cast<size_t>(s)] = count;
  if (s != 0) FCounts[0] = count;
  // A slot that holds its altar holds the built-in objects already: they
  // are placed once, whatever order the grounds add them in.
  bool altar = false;
  for (const FurnitureEntry& e : FSlots[static_cast<size_t>(s)])
    altar = altar || IsHolyBeastKind(e.Kind);
  if (count == 0 || !altar) PlaceFixedObjects();
  if (FDraw) FDraw->RebuildWalkMap();
}

void TPelk_KBuildingNPC::PlaceFixedObjects() {
  const int s = HQCurrentSlot();
  if (!FDraw || s < 0) return;
  auto add = [this](int kind, int x, int y) {
    if (kind != FDraw->FKind) FDraw->SelectPiece(kind);
    FDraw->AddStoredPiece(x, y);
  };
  if (!HQSiegeRunning() && s % 2 == 0) {
    struct Row {
      int first, last, x, y0, n;
    };
    static constexpr Row kBanners[] = {{0, 11, 90, 45, 8},  {12, 12, 148, 87, 8},
                                       {14, 14, 152, 96, 5}, {16, 16, 150, 92, 7},
                                       {18, 18, 151, 93, 5}, {20, 22, 146, 96, 5},
                                       {24, 24, 150, 92, 7}, {26, 26, 151, 93, 5}};
    for (const Row& r : kBanners) {
      if (s < r.first || s > r.last) continue;
      for (int k = 0; k < r.n; ++k) add(42, r.x, r.y0 + 5 * k);
    }
  }
  static const std::vector<HQFixed> k9610 = {{144, 150, 118}, {145, 140, 118}, {147, 129, 117},
                                           {148, 99, 118},  {149, 92, 117},  {150, 76, 118},
                                           {151, 88, 100},  {152, 114, 119}, {154, 84, 108}};
  static const std::vector<HQFixed> k9609 = {{137, 143, 118}, {138, 130, 117}, {139, 111, 117},
                                           {140, 92, 117},  {141, 86, 107},  {142, 86, 97}};
  std::vector<HQFixed> objects;
  switch (OwnMapNumber()) {
    case 9601:
      objects = {{93, 32, 64}};
      break;
    case 9602:
      objects = {{94, 32, 64}};
      break;
    case 9603:
      objects = {{95, 32, 64}};
      break;
    case 9604:
      objects = {{97, 32, 64}};
      break;
    case 9605:
      objects = {{96, 32, 64}};
      break;
    case 9606:
      objects = {{126, 81, 100}, {93, 83, 102},  {122, 110, 123},
                 {123, 89, 120}, {124, 78, 106}, {125, 77, 98}};
      break;
    case 9607:
      objects = {{127, 82, 101},  {153, 83, 104},  {94, 83, 101}, {128, 146, 121},
                 {129, 128, 122}, {130, 107, 121}, {131, 86, 121}};
      break;
    case 9608:
      objects = {{95, 88, 106}, {133, 117, 125}, {134, 104, 128}, {135, 95, 128}, {136, 84, 123}};
      break;
    case 9609:
      objects = {{97, 83, 101}};
      objects.insert(objects.end(), k9609.begin(), k9609.end());
      break;
    case 9610:
      objects = {{96, 83, 101}};
      objects.insert(objects.end(), k9610.begin(), k9610.end());
      break;
    case 9611:
      objects = {{160, 83, 101}};
      objects.insert(objects.end(), k9610.begin(), k9610.end());
      break;
    case 9612:
      objects = {{161, 88, 106}, {133, 117, 125}, {134, 104, 128}, {135, 161, 128}, {136, 84, 123}};
      break;
    case 9613:
      objects = {{162, 83, 101}};
      objects.insert(objects.end(), k9609.begin(), k9609.end());
      break;
    default:
      break;
  }
  for (const HQFixed& f : objects) add(f.kind, f.x, f.y);
  FCounts[static_cast<size_t>(s)] = FCounts[0];
}

// ------------------------------------------------------------------ edit layout

bool TPelk_KBuildingNPC::EditFull() const {
  for (int i = 0; i < kHQEditEntries; ++i)
    if (FEdit[static_cast<size_t>(i)].Kind == 0) return false;
  return true;
}

int TPelk_KBuildingNPC::AddEditObject(int kind, int x, int y, uint8_t blockClass, int width,
                                      int height) {
  if (kind < 1 || kind >= kHQKinds) return -1;
  for (int i = 0; i < kHQEditEntries; ++i) {
    FurnitureEntry& e = FEdit[static_cast<size_t>(i)];
    if (e.Kind != 0) continue;
    e = FurnitureEntry{};
    e.Model = HQModelOfKind(kind);
    e.Kind = static_cast<int16_t>(kind);
    e.X = static_cast<uint16_t>(x);
    e.Y = static_cast<uint16_t>(y);
    e.Blocks = blockClass;
    e.XExtent = width;
    e.YExtent = height;
    ++FEditCount;
    return i;
  }
  PostNoticeUtf8("布置物不能超过1400个物品");
  return -1;
}

void TPelk_KBuildingNPC::RemoveEditObject(int n) {
  if (!InHQEntries(n)) return;
  FurnitureEntry& e = FEdit[static_cast<size_t>(n)];
  if (e.Kind == 0) return;
  if (FDraw) FDraw->Groups().ReturnHQGroupPiece(HQGroupSetNow(), FDraw->GroupOfKind(e.Kind));
  if (qel_ZoneWorkForm) qel_ZoneWorkForm->RefreshPalette();
  e.Kind = 0;
}

void TPelk_KBuildingNPC::RedrawEditLayout() {
  if (FDraw) {
    FDraw->ClearDrawing();
    FDraw->SetAllWalk(false);
  }
  FEditCount = PutAll(FEdit);
  if (FDraw) FDraw->RebuildEditWalkMap();
}

void TPelk_KBuildingNPC::BeginHQLayoutEdit() {
  const int s = HQCurrentSlot();
  FEditCount = 0;
  std::fill(FEdit.begin(), FEdit.end(), FurnitureEntry{});
  if (s >= 0 && FDraw) {
    const THQLayout slot = FSlots[static_cast<size_t>(s)];
    for (const FurnitureEntry& e : slot) {
      if (e.Kind == 0) continue;
      // Kinds and cells travel as bytes.
      if (e.Kind > 255 || e.X > 255 || e.Y > 255) continue;
      if (FDraw->PlaceHQEditObject(static_cast<uint8_t>(e.Kind), static_cast<uint8_t>(e.X),
                                   static_cast<uint8_t>(e.Y)) < 0)
        break;
    }
  }
  RedrawEditLayout();
}

void TPelk_KBuildingNPC::SwapHQEditBackup() {
  std::swap(FEdit, FBackup);
  std::swap(FEditCount, FBackupCount);
  RedrawEditLayout();
}

void TPelk_KBuildingNPC::SnapshotHQEdit() {
  FBackup = FEdit;
  FBackupCount = FEditCount;
}

bool TPelk_KBuildingNPC::IsTransferableHQEntry(int n) const {
  if (!InHQEntries(n)) return false;
  const FurnitureEntry& e = FEdit[static_cast<size_t>(n)];
  const int k = e.Kind;
  if (k == 0 || IsHolyBeastKind(k) || (k == 42 && e.X == 90)) return false;
  const int32_t m = OwnMapNumber();
  if (m >= 9606 && m <= 9613 && (k == 42 || (k >= 105 && k <= 154))) return false;
  return true;
}
