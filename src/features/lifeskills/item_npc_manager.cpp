// The map item NPCs' manager: placement from the server's messages, finding
// by (id, type), progress, removal, footprints, resource cells and the
// pictures of each type.
#include "features/lifeskills/item_npc_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <random>
#include "platform/errors.h"

#include "features/growth/high_level_skill.h"
#include "features/lifeskills/barbecue.h"
#include "world/world_services.h"
#include "foundation/tables/item_table.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "foundation/util/frame_clock.h"
#include "net/link_services.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/crafting_service.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/ground/ground_items.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

TMorv_ItemNpcManager* Morv_ItemNpcManager1 = nullptr;

namespace {

uint64_t NpcKey(uint32_t id, uint8_t type) { return (uint64_t{id} << 8) | type; }
uint64_t CellKey(int32_t x, int32_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

uint16_t NpcLe16(const std::string& b, size_t at) {
  if (at + 2 > b.size()) throw ERangeError("item NPC body: record cut short");
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}
uint32_t NpcLe32(const std::string& b, size_t at) {
  return NpcLe16(b, at) | (uint32_t{NpcLe16(b, at + 2)} << 16);
}
uint8_t NpcByte(const std::string& b, size_t at) {
  if (at >= b.size()) throw ERangeError("item NPC body: record cut short");
  return static_cast<uint8_t>(b[at]);
}

constexpr std::array<std::array<int16_t, 4>, 6> kCellOffsets = {{
    {-40, -25, 50, -30},
    {-40, -25, 40, 30},
    {-40, 25, 40, 30},
    {-40, 25, 50, -30},
    {-50, 0, 50, 0},
    {0, -40, 0, 40},
}};

// The picture variant of a resource item.
int ResourceVariant(uint16_t item) {
  struct R {
    uint16_t First, Last;
    int N;
  };
  constexpr R kRows[] = {{59034, 59063, 2},  {59067, 59096, 3},  {59301, 59330, 4},
                         {59334, 59363, 6},  {59367, 59396, 8},  {59501, 59510, 9},
                         {59511, 59520, 10}, {59521, 59530, 11}, {59601, 59630, 12},
                         {59634, 59663, 13}, {59667, 59696, 14}};
  for (const R& r : kRows)
    if (item >= r.First && item <= r.Last) return r.N;
  return 1;
}

int32_t OwnRoleId() { return qel_Role1 ? qel_Role1->FRoleId : 0; }

// The chat log's system channel, where the seasonal objects tell everyone.
constexpr uint8_t kSystemChannel = 14;

void SystemChannelLine(const std::string& gbk) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(gbk, kSystemChannel, 1, -1);
}

// A player of the online list; null when not listed.
const Tqel_Player* OnlinePlayer(int32_t roleId) {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) : nullptr;
}

// The name of the organisation of an online player, when the organisation
// table holds it; empty otherwise.
std::string OrgNameOfPlayer(int32_t roleId) {
  const Tqel_Player* p = OnlinePlayer(roleId);
  if (!p || p->FOrgId == 0 || !qel_Orgs ||
      qel_Orgs->IndexOfOrg(static_cast<int16_t>(p->FOrgId)) < 0)
    return {};
  return qel_Orgs->OrgName(p->FOrgId);
}

bool IsSeasonalType(uint8_t type) {
  return type == kItemNpcPumpkin || type == kItemNpcSnowman || type == kItemNpcPeaceTree ||
         type == kItemNpcSandCastle;
}

}  // namespace

int NpcRandom(int n) {
  static std::minstd_rand random{20260401u};
  return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n));
}

TMorv_ItemNpcManager::TMorv_ItemNpcManager()
    : FPreviousService(qel_ItemNpcService), FPreviousGoodsKept(qel_StallGoodsKept) {
  qel_ItemNpcService = this;
  qel_StallGoodsKept = [] { return Morv_ItemNpcManager1 && Morv_ItemNpcManager1->StallPicturesLoaded(); };
}

TMorv_ItemNpcManager::~TMorv_ItemNpcManager() {
  Clear();
  if (qel_ItemNpcService == this) qel_ItemNpcService = FPreviousService;
  qel_StallGoodsKept = FPreviousGoodsKept;
}

const std::array<int16_t, 4>& TMorv_ItemNpcManager::CellOffsets(uint8_t row) {
  return kCellOffsets[row < kCellOffsets.size() ? row : 0];
}

int TMorv_ItemNpcManager::FindFreeSlot() const {
  for (int i = 0; i < kSlots; ++i)
    if (!FSlots[static_cast<size_t>(i)]) return i;
  return -1;
}

TMorv_ItemNpc* TMorv_ItemNpcManager::GetItemNpc(int index) const {
  return index >= 0 && index < kSlots ? FSlots[static_cast<size_t>(index)].get() : nullptr;
}

int TMorv_ItemNpcManager::IndexOf(uint32_t id, uint8_t type) const {
  const auto it = FIndex.find(NpcKey(id, type));
  return it == FIndex.end() ? -1 : it->second;
}

namespace {

// The growth stage of a progress value in the bounds of its type; values
// above 120 keep the stage as it is.
template <size_t N>
void SetStageFromProgress(TMorv_ItemNpc* n, uint8_t progress, const uint8_t (&upTo)[N]) {
  if (!n || progress > 120) return;
  uint8_t stage = 1;
  for (uint8_t bound : upTo)
    if (progress > bound) ++stage;
  n->FStage = stage;
}

}  // namespace

void TMorv_ItemNpcManager::StageOfPumpkin(int slot, uint8_t progress) {
  static constexpr uint8_t kUpTo[] = {25, 50, 75};
  SetStageFromProgress(GetItemNpc(slot), progress, kUpTo);
}

void TMorv_ItemNpcManager::StageOfSnowman(int slot, uint8_t progress) {
  static constexpr uint8_t kUpTo[] = {20, 40, 60, 80, 99};
  SetStageFromProgress(GetItemNpc(slot), progress, kUpTo);
}

void TMorv_ItemNpcManager::StageOfSandCastle(int slot, uint8_t progress) {
  StageOfSnowman(slot, progress);
}

void TMorv_ItemNpcManager::StageOfPeaceTree(int slot, uint8_t progress) {
  static constexpr uint8_t kUpTo[] = {25, 50, 75, 99};
  SetStageFromProgress(GetItemNpc(slot), progress, kUpTo);
}

void TMorv_ItemNpcManager::SetStageOfType(int slot, uint8_t type, uint8_t progress) {
  switch (type) {
    case kItemNpcPumpkin:
      return StageOfPumpkin(slot, progress);
    case kItemNpcSnowman:
      return StageOfSnowman(slot, progress);
    case kItemNpcSandCastle:
      return StageOfSandCastle(slot, progress);
    case kItemNpcPeaceTree:
      return StageOfPeaceTree(slot, progress);
    default:
      return;
  }
}

int TMorv_ItemNpcManager::AddItemNpc(uint32_t id, uint8_t type, int32_t x, int32_t y, uint8_t kind,
                                     uint8_t state) {
  // Every object is one record per (id, type): a repeat updates it in place.
  int slot = IndexOf(id, type);
  const bool fresh = slot < 0;
  if (fresh) {
    slot = FindFreeSlot();
    if (slot < 0) return -1;
    ++FCount;
    if (slot >= FHighWater) FHighWater = slot + 1;
    FSlots[static_cast<size_t>(slot)] = std::make_unique<TMorv_ItemNpc>(*this, type);
    FIndex[NpcKey(id, type)] = slot;
  }
  TMorv_ItemNpc& n = *FSlots[static_cast<size_t>(slot)];
  n.FId = id;
  n.FKind = kind;
  n.FState = state;
  switch (type) {
    case kItemNpcCampfire:
      n.FX = x - 52;
      n.FY = y - 76;
      n.FAnchorX = x;
      n.FAnchorY = y;
      n.FStage = state == 0 ? 2 : state == 1 ? 3 : state == 2 ? 1 : 2;
      break;
    case kItemNpcPumpkin:
      n.FX = x - 20;
      n.FY = y - 76;
      n.FAnchorX = n.FX + 52;
      n.FAnchorY = n.FY + 76;
      break;
    case kItemNpcXmasTree:
      n.FX = x;
      n.FY = y;
      n.FAnchorX = x + 110;
      n.FAnchorY = y + 320;
      n.FDelta = static_cast<int16_t>(kind + state);
      break;
    case kItemNpcSnowman:
      n.FX = x - 65;
      n.FY = y - 90;
      n.FAnchorX = n.FX;
      n.FAnchorY = n.FY + 90;
      break;
    case kItemNpcPeaceTree:
      n.FX = x - 140;
      n.FY = y - 227;
      n.FAnchorX = n.FX;
      n.FAnchorY = n.FY + 227;
      break;
    case kItemNpcSandCastle:
      n.FX = x - 40;
      n.FY = y - 146;
      n.FAnchorX = n.FX + 52;
      n.FAnchorY = n.FY + 76;
      break;
    case kItemNpcResourceArea:
    case kItemNpcResourceArea4:
      if (state == 1) {
        n.FX = x - 96;
        n.FY = y - 220;
        n.FAnchorX = n.FX;
        n.FAnchorY = n.FY + 235;
        n.FCellRow = 0;
        n.FCells[0] = {static_cast<int16_t>((n.FX + 80) / 16), static_cast<int16_t>((n.FY + 208) / 16)};
        n.FCells[1] = n.FCells[2] = n.FCells[0];
      } else if (state == 3 || state == 4) {
        n.FX = x - 25;
        n.FY = y - 32;
        n.FAnchorX = n.FX;
        n.FAnchorY = n.FY + 32;
        n.FCellRow = state == 3 ? 2 : 0;
        const auto& o = CellOffsets(n.FCellRow);
        n.FCells[0] = {static_cast<int16_t>(x / 16), static_cast<int16_t>(y / 16)};
        n.FCells[1] = {static_cast<int16_t>((x + o[0]) / 16), static_cast<int16_t>((y + o[1]) / 16)};
        n.FCells[2] = {static_cast<int16_t>((x + o[2]) / 16), static_cast<int16_t>((y + o[3]) / 16)};
      } else {
        n.FX = x - 32;
        n.FY = y - 25;
        n.FAnchorX = n.FX + 32;
        n.FAnchorY = n.FY;
        n.FCellRow = 2;
        n.FFrameInterval = 250;
        n.FCells[0] = n.FCells[1] = n.FCells[2] = {static_cast<int16_t>(x / 16),
                                                   static_cast<int16_t>(y / 16)};
      }
      break;
    case kItemNpcStall:
      n.FX = x - 140;
      n.FY = y - 70;
      n.FAnchorX = n.FX;
      n.FAnchorY = n.FY;
      n.FCells[0] = {static_cast<int16_t>(n.FX / 16), static_cast<int16_t>(n.FY / 16)};
      break;
    default:
      break;
  }
  if (fresh && (type == kItemNpcPumpkin || type == kItemNpcSnowman || type == kItemNpcSandCastle))
    n.FDropped = state < 15 ? 1 : 0;
  SetStageOfType(slot, type, state);
  if (IsSeasonalType(type)) n.FName = OrgNameOfPlayer(static_cast<int32_t>(id));
  if (n.IsResourceArea()) RebuildCells();
  return slot;
}

void TMorv_ItemNpcManager::RemoveItemNpc(uint32_t id, uint8_t type) {
  const int slot = IndexOf(id, type);
  if (slot < 0) return;
  TMorv_ItemNpc& n = *FSlots[static_cast<size_t>(slot)];
  if ((type == kItemNpcPumpkin || type == kItemNpcSandCastle) && n.FFinishing) return;
  const bool area = n.IsResourceArea();
  std::erase(FListed, &n);
  if (qel_MenuHandler) {
    if (qel_MenuHandler->Hovered == &n) qel_MenuHandler->Hovered = nullptr;
    if (qel_MenuHandler->PrevHovered == &n) qel_MenuHandler->PrevHovered = nullptr;
  }
  FSlots[static_cast<size_t>(slot)].reset();
  FIndex.erase(NpcKey(id, type));
  --FCount;
  while (FHighWater > 0 && !FSlots[static_cast<size_t>(FHighWater - 1)]) --FHighWater;
  if (area) RebuildCells();
}

void TMorv_ItemNpcManager::UpdateProgress(uint8_t type, uint32_t id, uint8_t value,
                                          uint8_t threshold) {
  const int slot = IndexOf(id, type);
  TMorv_ItemNpc* n = GetItemNpc(slot);
  if (!n) return;
  n->FDropped = value < n->FState ? 1 : 0;
  n->FDelta = static_cast<int16_t>(value - n->FState);
  n->FRise = 0;
  n->FState = value;
  SetStageOfType(slot, type, value);
  // Another organisation's finished object plays its finish here; the own
  // organisation's waits for the server's word (sand castles: sub 95).
  if (value < threshold || !qel_Role1) return;
  const Tqel_Player* own = OnlinePlayer(OwnRoleId());
  if (!own || own->FOrgId == 0 || !qel_Orgs ||
      qel_Orgs->IndexOfOrg(static_cast<int16_t>(own->FOrgId)) < 0)
    return;
  if (n->FName != qel_Orgs->OrgName(own->FOrgId)) n->FFinishing = 1;
}

void TMorv_ItemNpcManager::SetFood(uint32_t id, uint8_t food) {
  if (TMorv_ItemNpc* n = GetItemNpc(IndexOf(id, kItemNpcCampfire)))
    n->FKind = food == 0 ? 255 : food;
}

void TMorv_ItemNpcManager::SetFire(uint32_t id, uint8_t fire) {
  if (TMorv_ItemNpc* n = GetItemNpc(IndexOf(id, kItemNpcCampfire))) {
    n->FState = fire;
    n->FStage = fire == 1 ? 3 : 1;
  }
}

// ------------------------------------------------------------- messages

void TMorv_ItemNpcManager::AddCampfires(const std::string& body) {
  LoadPictures(kItemNpcCampfire);
  for (size_t at = 0; at + 10 <= body.size(); at += 10) {
    const uint32_t id = NpcLe32(body, at);
    // A negative id is no camp fire: the message ends there, with the
    // records before it placed.
    if (id > static_cast<uint32_t>(INT32_MAX)) throw ERangeError("camp fire id out of range");
    if (IndexOf(id, kItemNpcCampfire) >= 0) continue;
    const uint8_t food = NpcByte(body, at + 8);
    AddItemNpc(id, kItemNpcCampfire, NpcLe16(body, at + 4), NpcLe16(body, at + 6),
               food == 0 ? 255 : food, NpcByte(body, at + 9));
  }
}

void TMorv_ItemNpcManager::AddCampfire(const std::string& body) {
  LoadPictures(kItemNpcCampfire);
  const uint32_t id = NpcLe32(body, 0);
  const int32_t x = NpcLe16(body, 4), y = NpcLe16(body, 6);
  if (IndexOf(id, kItemNpcCampfire) < 0) AddItemNpc(id, kItemNpcCampfire, x, y, 255, 0);
}

void TMorv_ItemNpcManager::AddXmasTree(const std::string& body) {
  LoadPictures(kItemNpcXmasTree);
  const uint16_t id = NpcLe16(body, 0), x = NpcLe16(body, 2), y = NpcLe16(body, 4);
  const uint16_t seconds = NpcLe16(body, 6);
  const int delta = seconds != 0 ? seconds : 301;
  // kind + state carry the seconds into the light show.
  const uint8_t kind = static_cast<uint8_t>(std::min(delta, 255));
  const uint8_t state = static_cast<uint8_t>(std::min(delta - kind, 255));
  const int slot = AddItemNpc(id, kItemNpcXmasTree, x - 110, y - 290, kind, state);
  if (TMorv_ItemNpc* n = GetItemNpc(slot)) n->FDelta = static_cast<int16_t>(delta);
}

void TMorv_ItemNpcManager::ShowXmasWish(const std::string& body) {
  const uint16_t map = qel_SceneCtrl ? qel_SceneCtrl->CurrentMap() : 0;
  TMorv_ItemNpc* tree = GetItemNpc(IndexOf(map, kItemNpcXmasTree));
  if (!tree) return;
  const int32_t player = static_cast<int32_t>(NpcLe32(body, 0));
  const std::string wish = body.substr(4);
  // The wish item is spent only by the one who made the wish.
  if (player == OwnRoleId() && qel_Role1) qel_Role1->RemoveItem(58108, 0, 200, 0);
  tree->FDelta = 1;
  // The wish goes up in text fireworks somewhere over the tree's middle.
  const int32_t x = tree->FX + 85 + NpcRandom(30), y = tree->FY + 270 + NpcRandom(60);
  if (qel_SceneService) qel_SceneService->LaunchTextFireworks(x, y, wish);
  const Tqel_Player* wisher = OnlinePlayer(player);
  SystemChannelLine(plat::Utf8ToGbk("<圣诞心愿>") + (wisher ? wisher->GetName() : std::string()) + ":" + wish);
}

void TMorv_ItemNpcManager::HandleSandCastleMessage(uint8_t sub, const std::string& body) {
  LoadPictures(kItemNpcSandCastle);
  switch (sub) {
    case 90:
      for (size_t at = 0; at + 10 <= body.size(); at += 10)
        AddItemNpc(NpcLe32(body, at), kItemNpcSandCastle, NpcLe16(body, at + 4),
                   NpcLe16(body, at + 6), NpcByte(body, at + 8), NpcByte(body, at + 9));
      break;
    case 91:
      UpdateProgress(kItemNpcSandCastle, NpcLe32(body, 0), NpcByte(body, 4), 100);
      break;
    case 92: {
      const uint32_t id = NpcLe32(body, 0);
      AddItemNpc(id, kItemNpcSandCastle, NpcLe16(body, 4), NpcLe16(body, 6), NpcByte(body, 8), 15);
      if (static_cast<int32_t>(id) == OwnRoleId() && qel_Cursor) qel_Cursor->Reset();
      break;
    }
    case 93:
      RemoveItemNpc(NpcLe32(body, 0), kItemNpcSandCastle);
      break;
    case 94:
      if (NpcByte(body, 0) == 1) {
        if (qel_Role1) qel_Role1->RemoveItem(63012, 0, 200, 0);
      } else {
        PostNoticeUtf8("堆沙堡失败");
      }
      break;
    case 95: {
      const uint32_t id = NpcLe32(body, 0);
      const uint32_t total = NpcLe32(body, 4);
      if (TMorv_ItemNpc* n = GetItemNpc(IndexOf(id, kItemNpcSandCastle))) n->FFinishing = 1;
      if (static_cast<int32_t>(id) == OwnRoleId()) PlaySoundEffect("sg16", false);
      // Only a builder in the online list is told of.
      if (const Tqel_Player* builder = OnlinePlayer(static_cast<int32_t>(id)))
        SystemChannelLine(plat::Utf8ToGbk("<沙堡讯息>") + builder->GetName() +
                          plat::Utf8ToGbk("堆好沙堡，目前组织累计沙堡数为") + std::to_string(total / 100) +
                          plat::Utf8ToGbk("个"));
      break;
    }
    default:
      break;
  }
}

void TMorv_ItemNpcManager::HandleResourceAreas(const std::string& body) {
  for (size_t at = 0; at + 13 <= body.size(); at += 13) {
    const uint16_t item = NpcLe16(body, at);
    const int32_t owner = static_cast<int32_t>(NpcLe32(body, at + 2));
    const uint16_t area = NpcLe16(body, at + 6);
    const int32_t x = NpcLe16(body, at + 8), y = NpcLe16(body, at + 10);
    const uint8_t op = NpcByte(body, at + 12);
    // Any word on an own area ends the radar that tracks it.
    if (qel_CraftingService && qel_Role1 && owner == qel_Role1->FRoleId)
      qel_CraftingService->CloseRadarOfArea(area);
    if (op == 1) {
      const int n = ResourceVariant(item);
      uint8_t kind = 3, variant = static_cast<uint8_t>(n);
      if (n >= 4 && n <= 8) {
        kind = 1;
        variant = static_cast<uint8_t>(n - 3 + NpcRandom(2));
      } else if (n >= 9 && n <= 11) {
        kind = 2;
      } else if (n >= 12) {
        kind = 4;
        variant = static_cast<uint8_t>(n - 11);
      }
      LoadPictures(kItemNpcResourceArea);
      const int slot = AddItemNpc(area, kItemNpcResourceArea, x, y, variant, kind);
      if (TMorv_ItemNpc* rec = GetItemNpc(slot)) {
        rec->FResourceCode = item;
        rec->FOwnerId = owner;
        rec->FName = GetItemIndex(item) ? GetItemRecord(item).Name.Text() : std::string();
      }
    } else if (op == 2) {
      Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
      const bool permitted = qel_Role1 && qel_Role1->FResourceZoneId == area;
      const bool working = skill && skill->FWorkArea == area && skill->FWorkArea != 0;
      if (permitted || working) {
        if (qel_Role1) {
          qel_Role1->FResourceZoneId = 0;
          qel_Role1->FActionState = 0;
        }
        if (skill) {
          skill->SetState(1);
          skill->SetSceneWork(false);
          skill->FWorkKind = 0;
          skill->FWorkArea = 0;
        }
        if (qel_Cursor) {
          qel_Cursor->SetKind(0);
          qel_Cursor->SetCarrying(false);
        }
        PostNoticeUtf8("你的工作区已被回收了");
      }
      RemoveItemNpc(area, kItemNpcResourceArea);
    }
  }
}

// ---------------------------------------------------------------- stalls

namespace {

// Goods layouts 1..6: (dx, dy) of entries 1..10.
constexpr int16_t kGoodsLayouts[6][10][2] = {
    {{47, 13}, {28, 47}, {87, 21}, {135, 4}, {73, 63}, {127, 44}, {182, 22}, {128, 83}, {176, 63}, {221, 45}},
    {{40, 31}, {87, 14}, {122, 0}, {95, 40}, {134, 19}, {134, 53}, {171, 39}, {140, 75}, {192, 62}, {219, 35}},
    {{21, 34}, {67, 9}, {109, 3}, {151, 3}, {191, 16}, {230, 36}, {188, 57}, {145, 72}, {102, 66}, {61, 54}},
    {{35, 53}, {76, 34}, {118, 24}, {160, 6}, {203, 0}, {106, 74}, {146, 63}, {183, 47}, {222, 37}, {208, 88}},
    {{37, 35}, {81, 19}, {121, 8}, {74, 56}, {118, 46}, {162, 28}, {123, 85}, {164, 67}, {203, 34}, {207, 72}},
    {{89, 0}, {140, 0}, {188, 4}, {228, 28}, {217, 74}, {173, 91}, {125, 94}, {75, 87}, {32, 61}, {42, 15}},
};

// The goods layout (1..6) of a stall style; 0 for a style without one.
int GoodsLayoutOf(uint8_t style) {
  switch (style) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 4;
    case 9: return 5;
    case 10: return 6;
    case 3: case 4: case 6: case 7: case 8: return 3;
    default: return 0;
  }
}

// Where a style's sign stands from the stall's picture corner.
bool SignOffset(uint8_t style, int32_t& dx, int32_t& dy) {
  switch (style) {
    case 1: dx = 140, dy = -42; return true;
    case 2: dx = 162, dy = -26; return true;
    case 4: case 5: dx = 174, dy = -50; return true;
    case 6: dx = 172, dy = -47; return true;
    case 9: dx = 150, dy = -30; return true;
    case 10: dx = 168, dy = -57; return true;
    case 3: case 7: case 8: dx = 151, dy = -46; return true;
    default: return false;
  }
}

}  // namespace

void TMorv_ItemNpcManager::AddStall(int32_t ownerId, int32_t x, int32_t y, uint8_t style,
                                    uint8_t state, const std::string& goods) {
  LoadPictures(kItemNpcStall);
  // A style without a goods layout shows no goods.
  if (const int layout = GoodsLayoutOf(style); layout != 0 && qel_GdItemManager) {
    for (size_t k = 0; k < 10 && (k + 1) * 3 <= goods.size(); ++k) {
      const uint8_t variant = NpcByte(goods, k * 3);
      const uint16_t item = NpcLe16(goods, k * 3 + 1);
      const int32_t gx = x - 115 + kGoodsLayouts[layout - 1][k][0];
      const int32_t gy = y + 25 + kGoodsLayouts[layout - 1][k][1];
      if (gx < 0 || gy < 0 || gx > 0xFFFF || gy > 0xFFFF) continue;
      qel_GdItemManager->AddOwnedGroundItem(item, 0, static_cast<uint16_t>(gx),
                                            static_cast<uint16_t>(gy), 200, ownerId,
                                            static_cast<uint8_t>(variant + 20));
    }
  }
  const int slot = AddItemNpc(static_cast<uint32_t>(ownerId), kItemNpcStall, x, y + 60, style, state);
  if (TMorv_ItemNpc* n = GetItemNpc(slot)) {
    int32_t dx = 0, dy = 0;
    if (SignOffset(style, dx, dy)) {
      n->FSignX = n->FX + dx;
      n->FSignY = n->FY + dy;
    }
  }
}

void TMorv_ItemNpcManager::AddStallWithAdverts(int32_t ownerId, int32_t x, int32_t y, uint8_t style,
                                               uint8_t state, const std::string& goods) {
  AddStall(ownerId, x, y, style, state, goods);
  if (TMorv_ItemNpc* n = GetItemNpc(IndexOf(static_cast<uint32_t>(ownerId), kItemNpcStall))) {
    n->FAdverts = FPendingAdverts.Lines;
    n->FAdvertCount = FPendingAdverts.Count;
    n->FAdvertLine = FPendingAdverts.Line < 5 ? FPendingAdverts.Line : 0;
    n->FAdvertTick = FPendingAdverts.Tick;
    n->FAdvertColour = FPendingAdverts.Colour;
    n->FOwnerName = FPendingAdverts.OwnerName;
  }
}

void TMorv_ItemNpcManager::RemoveStall(int32_t ownerId) {
  RemoveItemNpc(static_cast<uint32_t>(ownerId), kItemNpcStall);
  if (qel_GdItemManager) qel_GdItemManager->RemoveOwnerItems(ownerId, -1);
}

uint8_t TMorv_ItemNpcManager::NextAdvertLine(const TMorv_ItemNpc& stall) {
  for (int step = 1; step <= 5; ++step) {
    const uint8_t k = static_cast<uint8_t>((stall.FAdvertLine + step) % 5);
    if (!stall.FAdverts[k].empty()) return k;
  }
  return stall.FAdvertLine;
}

// ------------------------------------------------------------ footprints

bool TMorv_ItemNpcManager::IsSpotTaken(int32_t x, int32_t y) const {
  for (int i = 0; i < FHighWater; ++i) {
    const TMorv_ItemNpc* n = FSlots[static_cast<size_t>(i)].get();
    if (!n) continue;
    int32_t cx = 0, cy = 0, hw = 0, hh = 0;
    switch (n->FType) {
      case kItemNpcPumpkin:
        cx = n->FX + 47, cy = n->FY + 48, hw = 144, hh = 144;
        break;
      case kItemNpcSnowman:
      case kItemNpcSandCastle:
        cx = n->FX + 65, cy = n->FY + 65, hw = 100, hh = 100;
        break;
      case kItemNpcPeaceTree:
        cx = n->FX + 138, cy = n->FY + 164, hw = 83, hh = 130;
        break;
      case kItemNpcResourceArea:
        if (n->FState != 3) continue;
        cx = n->FX + 30, cy = n->FY + 40, hw = 90, hh = 40;
        break;
      case kItemNpcStall: {
        const bool overlap = n->FX + 15 < x + 125 && x - 125 < n->FX + 265 && n->FY + 10 < y + 150 &&
                             y < n->FY + 140;
        if (overlap) return true;
        continue;
      }
      default:
        continue;
    }
    if (x >= cx - hw && x < cx + hw && y >= cy - hh && y < cy + hh) return true;
  }
  return false;
}

void TMorv_ItemNpcManager::RebuildCells() {
  FResourceCells.clear();
  for (int i = 0; i < FHighWater; ++i) {
    const TMorv_ItemNpc* n = FSlots[static_cast<size_t>(i)].get();
    if (!n || !n->IsResourceArea()) continue;
    for (const auto& c : n->FCells)
      for (int dx = 0; dx < 5; ++dx)
        for (int dy = 0; dy < 2; ++dy) FResourceCells.insert(CellKey(c[0] + dx, c[1] + dy));
  }
}

bool TMorv_ItemNpcManager::IsResourceCell(int32_t cellX, int32_t cellY) const {
  return FResourceCells.count(CellKey(cellX, cellY)) != 0;
}

void TMorv_ItemNpcManager::SetAreaWorkers(uint16_t area, const std::array<int32_t, 4>& ids) {
  if (TMorv_ItemNpc* npc = GetItemNpc(IndexOf(area, kItemNpcResourceArea))) npc->FWorkers = ids;
}

// -------------------------------------------------------------- pictures

void TMorv_ItemNpcManager::LoadPictures(uint8_t type) {
  const uint8_t slot = type == kItemNpcResourceArea4 ? kItemNpcResourceArea : type;
  if (slot >= FLoaded.size() || FLoaded[slot]) return;
  FLoaded[slot] = true;
  std::vector<std::string> first, second;
  switch (slot) {
    case kItemNpcCampfire:
      first = {"bfire", "mfire", "sfire", "gempty", "gother", "gfish", "gchick", "gpig"};
      break;
    case kItemNpcPumpkin:
      first.push_back("pump00");
      for (int v = 1; v <= 4; ++v)
        for (int p = 1; p <= 3; ++p) first.push_back("pump" + std::to_string(v) + std::to_string(p));
      for (int v = 1; v <= 3; ++v)
        for (int p = 1; p <= 3; ++p)
          first.push_back("pumpfc" + std::to_string(v) + std::to_string(p));
      break;
    case kItemNpcXmasTree:
      first.push_back("XMasTree");
      for (int k = 1; k <= 39; ++k) first.push_back((k < 10 ? "TL0" : "TL") + std::to_string(k));
      for (int v = 1; v <= 5; ++v) first.push_back("snowpm" + std::to_string(v));
      break;
    case kItemNpcSnowman:
      for (int v = 1; v <= 4; ++v) first.push_back("snowp" + std::to_string(v));
      for (int v = 1; v <= 5; ++v) first.push_back("snowpm" + std::to_string(v));
      break;
    case kItemNpcPeaceTree:
      for (int v = 1; v <= 10; ++v) first.push_back("PeaceT" + std::to_string(v));
      break;
    case kItemNpcSandCastle:
      second.push_back("ksand00");
      for (int v = 1; v <= 3; ++v)
        for (int p = 1; p <= 6; ++p)
          second.push_back("ksand" + std::to_string(v) + std::to_string(p));
      break;
    case kItemNpcResourceArea:
      first = {"sun",    "moon",   "star",   "rTree1", "rTree2", "yTree1",
               "yTree2", "bTree1", "bTree2", "yfish",  "rfish",  "bfish"};
      second = {"rSeed", "ySeed", "bSeed"};
      break;
    case kItemNpcStall:
      for (int s = 1; s <= 10; ++s) second.push_back((s < 10 ? "Vendor0" : "Vendor") + std::to_string(s));
      for (int g = 11; g <= 20; ++g) second.push_back("goods" + std::to_string(g));
      second.push_back("Vendor22");
      break;
    default:
      break;
  }
  const auto load = [this](const char* archive, const std::vector<std::string>& names) {
    if (names.empty()) return;
    std::unique_ptr<Tqel_MrgFile> file = OpenArchiveIfPresent(archive);
    if (!file) return;
    for (const std::string& name : names) {
      if (FPictures.count(name)) continue;
      std::unique_ptr<Tqel_Mem8bit>& pic = FPictures[name];
      pic = LoadPalettePicture(*file, name);
      if (pic && pic->FPixels && pic->FTransparent) {
        TKeyedRuns runs;
        if (runs.Encode(pic->FPixels, pic->FWidth, pic->FHeight, pic->FPitch, pic->FKeyColor))
          FPictureRuns[name] = std::move(runs);
      }
    }
  };
  load("pic\\ItemNpc1.mrg", first);
  load("pic\\ItemNpc2.mrg", second);
  // The finishing effects come from the martial-art effect archives.
  switch (slot) {
    case kItemNpcPumpkin:
    case kItemNpcSandCastle:
      load("pic\\KongFu.mrg", {"012", "014"});
      load("pic\\KongFu6.mrg", {"374"});
      break;
    case kItemNpcSnowman:
      load("pic\\KongFu4.mrg", {"281", "282", "283"});
      break;
    case kItemNpcPeaceTree:
      load("pic\\KongFu3.mrg", {"198", "175"});
      break;
    default:
      break;
  }
}

const Tqel_Mem8bit* TMorv_ItemNpcManager::Picture(const std::string& name) const {
  const auto it = FPictures.find(name);
  return it == FPictures.end() ? nullptr : it->second.get();
}

const TKeyedRuns* TMorv_ItemNpcManager::PictureRuns(const std::string& name) const {
  const auto it = FPictureRuns.find(name);
  return it == FPictureRuns.end() ? nullptr : &it->second;
}

void TMorv_ItemNpcManager::Clear() {
  if (qel_MenuHandler)
    for (int i = 0; i < FHighWater; ++i) {
      TMorv_ItemNpc* n = FSlots[static_cast<size_t>(i)].get();
      if (!n) continue;
      if (qel_MenuHandler->Hovered == n) qel_MenuHandler->Hovered = nullptr;
      if (qel_MenuHandler->PrevHovered == n) qel_MenuHandler->PrevHovered = nullptr;
    }
  for (auto& s : FSlots) s.reset();
  FIndex.clear();
  FResourceCells.clear();
  FListed.clear();
  FPictures.clear();
  FPictureRuns.clear();
  FLoaded = {};
  FCount = 0;
  FHighWater = 0;
}

// ------------------------------------------------------------ the frame

void TMorv_ItemNpcManager::Tick() {
  bool hovered = false;
  const Tqel_HoverTarget* h = qel_MenuHandler ? qel_MenuHandler->Hovered : nullptr;
  // Animate may remove its own object: walk a copy of the occupied slots.
  std::vector<TMorv_ItemNpc*> live;
  for (int i = 0; i < FHighWater; ++i)
    if (TMorv_ItemNpc* n = FSlots[static_cast<size_t>(i)].get()) live.push_back(n);
  for (TMorv_ItemNpc* n : live) {
    if (h == n) hovered = true;
    n->Animate();
  }
  if (!hovered && qel_Cursor && qel_Cursor->Kind == 52) qel_Cursor->SetKind(51);
  // The roasting window goes with its campfire.
  if (Morv_Barbecue1 && (Morv_Barbecue1->FCampfireSlot < 0 || !GetItemNpc(Morv_Barbecue1->FCampfireSlot)))
    Morv_Barbecue1->Close();
}

void TMorv_ItemNpcManager::AddToDrawList(int32_t ox, int32_t oy) {
  FListed.clear();
  const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  if ((kind != 0 && kind != 1) || !qel_MapCtrl) return;
  for (int i = 0; i < FHighWater; ++i) {
    TMorv_ItemNpc* n = FSlots[static_cast<size_t>(i)].get();
    if (!n || n->FAnchorX < ox - 150 || n->FAnchorX >= ox + 950 || n->FAnchorY < oy - 150 ||
        n->FAnchorY >= oy + 690)
      continue;
    qel_MapCtrl->AddDrawItem(n, 0, n->FAnchorX, n->FAnchorY);
    FListed.push_back(n);
  }
}

void TMorv_ItemNpcManager::DrawOverlays(int32_t ox, int32_t oy) {
  const Tqel_HoverTarget* h = qel_MenuHandler ? qel_MenuHandler->Hovered : nullptr;
  TMorv_ItemNpc* hovered = nullptr;
  for (TMorv_ItemNpc* n : FListed) {
    n->DrawOverlay(ox, oy);
    if (h == n) hovered = n;
  }
  if (hovered) hovered->DrawHoverText(ox, oy);
}

// ---------------------------------------------------------- the global

TMorv_ItemNpcManager& ItemNpcManager() {
  if (!Morv_ItemNpcManager1) Morv_ItemNpcManager1 = new TMorv_ItemNpcManager();
  return *Morv_ItemNpcManager1;
}

void FreeItemNpcManager() {
  delete Morv_ItemNpcManager1;
  Morv_ItemNpcManager1 = nullptr;
}

TMorv_ItemNpc* ItemNpcOf(uint32_t id, uint8_t type) {
  TMorv_ItemNpcManager* m = Morv_ItemNpcManager1;
  return m ? m->GetItemNpc(m->IndexOf(id, type)) : nullptr;
}
