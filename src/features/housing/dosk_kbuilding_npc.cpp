#include "features/housing/dosk_kbuilding_npc.h"

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_work_form.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/world_services.h"

TDOSK_KBuildingNPC* qel_HomeLayout = nullptr;

bool IsHomeFloorMap(uint32_t map) {
  return map / 1000 == 23 || map / 1000 == 24;
}

int HomeSlotOfMap(uint32_t map) {
  if (!IsHomeFloorMap(map)) return 0;
  const int slot = static_cast<int>(map % 100) * 2 + (map / 1000 == 24 ? 1 : 0);
  return slot < kHomeSlots ? slot : -1;
}

TDOSK_KBuildingNPC::TDOSK_KBuildingNPC(TDOSK_KDraw& draw) : FDraw(draw) {
  for (int i = 0; i < kHomeEntries; ++i)
    FMarkers[static_cast<size_t>(i)] = std::make_unique<TDOSK_NPCModule>(static_cast<int16_t>(i));
}

int TDOSK_KBuildingNPC::OwnSlot() {
  return HomeSlotOfMap(OwnMapNumber());
}

const FurnitureEntry& TDOSK_KBuildingNPC::CurrentEntry(int i) const {
  static const FurnitureEntry kEmpty;
  if (i < 0 || i >= kHomeEntries || FCurrentSlot >= static_cast<uint32_t>(kHomeSlots))
    return kEmpty;
  return FSlots[FCurrentSlot][static_cast<size_t>(i)];
}

void TDOSK_KBuildingNPC::ClearFloor() {
  FDraw.ClearDrawLists();
  FDraw.ClearWalkMap(false);
  const int own = OwnSlot();
  // Slot 0 is the mirror of the floor shown; it holds no floor of its own.
  if (own > 0) {
    if (FSlots.IsMade(static_cast<size_t>(own)))
      FSlots.Made(static_cast<size_t>(own)).fill(FurnitureEntry());
    FCounts[static_cast<size_t>(own)] = 0;
  }
  if (FSlots.IsMade(0)) FSlots.Made(0).fill(FurnitureEntry());
  FCounts[0] = 0;
}

int TDOSK_KBuildingNPC::AddToFloor(int kind, int x, int y, int xExtent, int yExtent,
                                   uint8_t blocks) {
  const int own = OwnSlot();
  if (own <= 0) return -1;
  FurnitureList& slot = FSlots.Made(static_cast<size_t>(own));
  for (int i = 0; i < kHomeEntries; ++i) {
    FurnitureEntry& e = slot[static_cast<size_t>(i)];
    if (e.Kind != 0) continue;
    e = FurnitureEntry();
    e.Kind = static_cast<int16_t>(kind);
    e.X = static_cast<uint16_t>(x);
    e.Y = static_cast<uint16_t>(y);
    e.Blocks = blocks;
    e.XExtent = xExtent;
    e.YExtent = yExtent;
    ++FCounts[static_cast<size_t>(own)];
    FSlots.Made(0)[static_cast<size_t>(i)] = e;
    ++FCounts[0];
    return i;
  }
  return -1;
}

bool TDOSK_KBuildingNPC::WorkingFull() const {
  for (const FurnitureEntry& e : FWorking)
    if (e.Kind == 0) return false;
  return true;
}

int TDOSK_KBuildingNPC::AddToWorking(int kind, int x, int y, int xExtent, int yExtent) {
  for (int i = 0; i < kHomeEntries; ++i) {
    FurnitureEntry& e = FWorking[static_cast<size_t>(i)];
    if (e.Kind != 0) continue;
    e = FurnitureEntry();
    e.Kind = static_cast<int16_t>(kind);
    e.X = static_cast<uint16_t>(x);
    e.Y = static_cast<uint16_t>(y);
    e.Blocks = IsCarpetKind(kind) ? 0 : 1;
    e.XExtent = xExtent;
    e.YExtent = yExtent;
    ++FWorkingCount;
    return i;
  }
      PostNoticeUtf8("布置物不能超过120件物品");
  return -1;
}

void TDOSK_KBuildingNPC::RemoveFromWorking(int index) {
  if (index < 0 || index >= kHomeEntries) return;
  FurnitureEntry& e = FWorking[static_cast<size_t>(index)];
  if (e.Kind >= 17 && e.Kind <= 20) --FDraw.FBuyingStalls;
  if (e.Kind >= 21 && e.Kind <= 24) --FDraw.FSellingStalls;
  if (qel_HomeWorkForm) qel_HomeWorkForm->ReturnToStock(FDraw.GroupOfKind(e.Kind));
  if (e.Kind != 0) {
    e.Kind = 0;
    --FWorkingCount;
  }
}

void TDOSK_KBuildingNPC::CommitWorking() {
  if (FCurrentSlot >= static_cast<uint32_t>(kHomeSlots)) return;
  FurnitureList& slot = FSlots.Made(FCurrentSlot);
  slot.fill(FurnitureEntry());
  FCounts[FCurrentSlot] = 0;
  // Only kind and anchor go over: the blocks flag and the footprint come
  // with the floor's list the next time it is sent (or the floor is set up
  // again). The walk bitmap the editor left stays until then.
  for (int i = 0; i < kHomeEntries; ++i) {
    const FurnitureEntry& e = FWorking[static_cast<size_t>(i)];
    if (e.Kind == 0) continue;
    FurnitureEntry& to = slot[static_cast<size_t>(i)];
    to.Kind = e.Kind;
    to.X = e.X;
    to.Y = e.Y;
    ++FCounts[FCurrentSlot];
  }
}

void TDOSK_KBuildingNPC::CountFloorByGroup() {
  for (TModelGroup& g : FDraw.FGroups) g.Stock = 0;
  if (FCurrentSlot >= static_cast<uint32_t>(kHomeSlots)) return;
  for (const FurnitureEntry& e : FSlots[FCurrentSlot]) {
    const int g = HomeGroupOfKind(e.Kind);
    if (g) ++FDraw.FGroups[static_cast<size_t>(g - 1)].Stock;
  }
}

void TDOSK_KBuildingNPC::RebuildFromFloor() {
  FDraw.ClearDrawLists();
  FDraw.ClearWalkMap(false);
  const int own = OwnSlot();
  FCounts[0] = 0;
  if (own > 0) {
    FCounts[static_cast<size_t>(own)] = 0;
    FurnitureList& slot = FSlots.Made(static_cast<size_t>(own));
    for (int i = 0; i < kHomeEntries; ++i) {
      FurnitureEntry& e = slot[static_cast<size_t>(i)];
      if (e.Kind == 0) continue;
      FDraw.SelectPiece(e.Kind);
      // A piece saved in the editor has no footprint until the floor's list
      // comes again; the walk bitmap rebuilt now would let walkers through
      // it. Its definition gives the footprint the list would bring.
      if (e.XExtent == 0 && e.YExtent == 0) {
        e.XExtent = FDraw.FPiece.XExtent;
        e.YExtent = FDraw.FPiece.YExtent;
        e.Blocks = IsCarpetKind(e.Kind) ? 0 : 1;
      }
      FDraw.AddPieceCells(e.X, e.Y, i);
      ++FCounts[static_cast<size_t>(own)];
      ++FCounts[0];
    }
  }
  FDraw.RebuildWalkMap();
}

void TDOSK_KBuildingNPC::RebuildFromWorking() {
  FDraw.ClearDrawLists();
  FDraw.ClearWalkMap(false);
  FWorkingCount = 0;
  for (int i = 0; i < kHomeEntries; ++i) {
    const FurnitureEntry& e = FWorking[static_cast<size_t>(i)];
    if (e.Kind == 0) continue;
    FDraw.SelectPiece(e.Kind);
    FDraw.AddPieceCells(e.X, e.Y, i);
    ++FWorkingCount;
  }
  FDraw.RebuildWalkMapFromWorking();
}

void TDOSK_KBuildingNPC::SaveFloorCount() {
  const int own = OwnSlot();
  if (own > 0) FCounts[static_cast<size_t>(own)] = FCounts[0];
}

void TDOSK_KBuildingNPC::UpdateModuleFlags() {
  for (int i = 0; i < kHomeEntries; ++i) {
    const int kind = CurrentEntry(i).Kind;
    FMarkers[static_cast<size_t>(i)]->FClickable = kind != 0 && !IsCarpetKind(kind) ? 1 : 0;
  }
}

void TDOSK_KBuildingNPC::SnapshotFloor() {
  FSnapshot.fill(FurnitureEntry());
  FSnapshotCount = 0;
  if (FCurrentSlot >= static_cast<uint32_t>(kHomeSlots)) return;
  for (int i = 0; i < kHomeEntries; ++i) {
    const FurnitureEntry& e = FSlots[FCurrentSlot][static_cast<size_t>(i)];
    FSnapshot[static_cast<size_t>(i)].Kind = e.Kind;
    FSnapshot[static_cast<size_t>(i)].X = e.X;
    FSnapshot[static_cast<size_t>(i)].Y = e.Y;
  }
  FSnapshotCount = FCounts[FCurrentSlot];
}

void TDOSK_KBuildingNPC::BackupHomeLayout() {
  FBackup = FWorking;
  FBackupCount = FWorkingCount;
}

void TDOSK_KBuildingNPC::ClearWorking() {
  FWorking.fill(FurnitureEntry());
  FWorkingCount = 0;
}
