// The shipyard's model: message 186's subs 1..13 and 40, the hull layout
// by ship kind, the part stock's rows, the captain's drag and drop and the
// requests it sends, and entering and leaving the yard.
#include "features/sea/build_ship.h"

#include <algorithm>
#include <set>

#include "features/sea/build_stock.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_world.h"
#include "features/sea/ship_item_making.h"
#include "foundation/tables/sect_skill_tables.h"
#include "graphics/pictures/qel_graph.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/ground/ground_shared.h"
#include "world/role/role.h"

TMorv_BuildShip* qel_BuildShip = nullptr;

namespace {

constexpr uint32_t kYardMoneyAttribute = 60;
constexpr uint64_t kYardMoneyCap = 6000000;

struct YardTShipCost {
  uint32_t Money;
  uint16_t Item[3];
  uint8_t Count[3];
};
constexpr YardTShipCost kYardShipCost[6] = {
    {50000, {44155, 0, 0}, {10, 0, 0}},
    {80000, {44154, 0, 0}, {20, 0, 0}},
    {150000, {44153, 44152, 44019}, {20, 10, 20}},
    {200000, {44153, 44152, 44018}, {30, 20, 20}},
    {500000, {44151, 44169, 44017}, {30, 10, 30}},
    {800000, {44151, 44169, 44016}, {40, 20, 30}},
};

// ShipKindLayout: ten single cells (0 none), then row A's and row B's
// first and last cells (0, 0 none), then 13.
constexpr uint8_t kYardLayout[6][15] = {
    {5, 10, 9, 0, 0, 0, 0, 0, 0, 0, 14, 17, 0, 0, 13},
    {2, 5, 10, 9, 11, 0, 0, 0, 0, 0, 14, 17, 28, 30, 13},
    {1, 4, 6, 10, 9, 11, 12, 0, 0, 0, 14, 19, 28, 33, 13},
    {1, 3, 4, 6, 10, 9, 11, 12, 0, 0, 14, 22, 28, 33, 13},
    {1, 2, 3, 4, 5, 6, 10, 9, 11, 0, 14, 22, 28, 37, 13},
    {1, 3, 4, 5, 6, 10, 9, 11, 12, 0, 14, 23, 28, 38, 13},
};

constexpr plat::TRect kYardBuilderRects[4] = {
    {730, 77, 790, 137}, {730, 181, 790, 241}, {730, 286, 790, 346}, {730, 386, 790, 446}};
constexpr plat::TRect kYardHullRects[12] = {
    {143, 96, 203, 156},  {330, 84, 390, 144},  {487, 150, 547, 210}, {108, 202, 168, 262},
    {328, 190, 388, 250}, {523, 226, 583, 286}, {22, 110, 82, 170},   {610, 110, 670, 170},
    {81, 296, 141, 356},  {563, 296, 623, 356}, {36, 422, 96, 482},   {609, 422, 669, 482}};
constexpr plat::TRect kYardDiscard{716, 540, 748, 584};

bool YardInside(const plat::TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

std::string YardPictureKey(uint16_t code) {
  char b[8];
  std::snprintf(b, sizeof b, "B%.3d", code);
  return b;
}

bool YardWorksInWood(uint16_t code) {
  return (code >= 10 && code <= 19) || (code >= 60 && code <= 69);
}

// A role id read from a body: ids are never negative.
bool YardReadId(TNetMsgReader& body, int32_t& id) {
  id = body.ReadInt32();
  return id >= 0;
}

}  // namespace

std::vector<int> ShipKindLayoutCells(int kind) {
  std::vector<int> cells;
  if (kind < 1 || kind > 6) return cells;
  const uint8_t* row = kYardLayout[kind - 1];
  for (int i = 0; i < 10; ++i)
    if (row[i] != 0) cells.push_back(row[i]);
  for (int r = 0; r < 2; ++r)
    if (row[10 + 2 * r] != 0)
      for (int c = row[10 + 2 * r]; c <= row[11 + 2 * r]; ++c) cells.push_back(c);
  cells.push_back(row[14]);
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

int32_t ShipCellKind(int cell) {
  if (cell >= 1 && cell <= 3) return 1;
  if (cell >= 4 && cell <= 6) return 2;
  if (cell == 7 || cell == 8) return 1;
  if (cell == 9) return 4;
  if (cell == 10) return 3;
  if (cell == 11 || cell == 12) return 5;
  return cell >= 13 && cell <= kShipCells ? 6 : 0;
}

uint32_t NewShipMoney(int kind) {
  return kind >= 1 && kind <= 6 ? kYardShipCost[kind - 1].Money : 0;
}

TMorv_BuildShip::TMorv_BuildShip() {
  FTable = LoadShipItemFile();
  qel_ShipYardScene = this;
}

TMorv_BuildShip::~TMorv_BuildShip() {
  if (qel_ShipYardScene == this) qel_ShipYardScene = nullptr;
  if (qel_BuildShip == this) qel_BuildShip = nullptr;
}

TMorv_BuildShip& EnsureBuildShip() {
  if (!qel_BuildShip) qel_BuildShip = new TMorv_BuildShip();
  return *qel_BuildShip;
}

void FreeBuildShip() {
  if (qel_DoShipItem) qel_DoShipItem->CloseWindow();
  if (qel_BuildStock) qel_BuildStock->CloseWindow();
  delete qel_BuildShip;
  qel_BuildShip = nullptr;
}

const ShipItemRecord* TMorv_BuildShip::PartRecord(uint16_t code) const {
  if (code > 255) return nullptr;
  const int i = LastShipItemIndex(FTable, static_cast<uint8_t>(code));
  return i < 0 ? nullptr : &FTable[static_cast<size_t>(i)];
}

std::string TMorv_BuildShip::PartName(uint16_t code) const {
  const ShipItemRecord* r = PartRecord(code);
  return r ? r->Name : std::string();
}

int32_t TMorv_BuildShip::PartKind(uint16_t code) const {
  const ShipItemRecord* r = PartRecord(code);
  return r ? r->CellKind : 0;
}

bool TMorv_BuildShip::IsCaptain() const {
  return FCaptainId >= 0 && FCaptainId == sea::OwnId();
}

void TMorv_BuildShip::FillFromTable(TShipPartSlot& slot, uint16_t code) {
  slot.Code = code;
  slot.Kind = PartKind(code);
  slot.Name = PartName(code);
  slot.Picture = YardPictureKey(code);
  slot.Filled = 1;
  slot.Present = 1;
}

TShipPartSlot& TMorv_BuildShip::SelectedEntry(int row) {
  static TShipPartSlot none;
  none = TShipPartSlot();
  if (row < 1 || row > kStockRows) return none;
  const int e = FRowEntry[static_cast<size_t>(row)];
  if (e < 1 || e > kStockEntries) return none;
  return FStock[static_cast<size_t>(row)][static_cast<size_t>(e)];
}

int TMorv_BuildShip::StockCount() const {
  int n = 0;
  for (int r = 1; r <= kStockRows; ++r)
    for (int e = 1; e <= kStockEntries; ++e)
      if (FStock[static_cast<size_t>(r)][static_cast<size_t>(e)].Filled) ++n;
  return n;
}

// --- messages

void TMorv_BuildShip::HandleMessage(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 1: {
      if (body.ReadByte() != 1) return;
      FCaptainId = sea::OwnId();
      FShipKind = static_cast<uint8_t>(SeaPendingValue());
      SetSeaPendingValue(0);
      PayShipCost(FShipKind);
      return;
    }
    case 2: {
      int32_t captain = 0;
      if (!YardReadId(body, captain)) return;
      const uint8_t code = body.ReadByte();
      const uint32_t salary = body.ReadUInt32();
      const uint8_t ship = body.ReadByte(), job = body.ReadByte();
      if (ship > 127 || job > 127) return;
      FShip = ship;
      FJob = job;
      const std::string name = sea::PlayerName(captain);
      if (name.empty()) return;
      FCaptainId = captain;
      const std::string q = name + plat::Utf8ToGbk("愿意出价 ") + std::to_string(salary) +
                            plat::Utf8ToGbk("元") + plat::Utf8ToGbk("聘雇你帮他制造") +
                            PartName(code) + plat::Utf8ToGbk("，你是否答应？");
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(code, q, [](bool ok, int32_t tag) {
          if (qel_BuildShip) qel_BuildShip->AnswerHire(ok, static_cast<uint16_t>(tag));
        });
      return;
    }
    case 3: {
      const uint8_t answer = body.ReadByte();
      int32_t builder = 0;
      if (!YardReadId(body, builder)) return;
      const std::string name = sea::PlayerName(builder);
      if (name.empty()) return;
      if (answer == 2) TellPlayer(name + plat::Utf8ToGbk("不答应"));
      if (answer == 3) TellPlayer(name + plat::Utf8ToGbk("条件不足"));
      return;
    }
    case 4: {
      const uint8_t ship = body.ReadByte();
      const uint8_t kind = body.ReadByte();
      const std::string name = body.ReadString8();
      if (ship > 127) return;
      if (FCaptainId == -1) {
        FCaptainId = SeaPendingValue();
        SetSeaPendingValue(0);
      }
      FShip = ship;
      FShipKind = kind;
      FShipName = name;
      LoadPictures();
      EnterYard();
      // An opened yard starts every row on its first entry; the reset
      // alone leaves them at none.
      FRowEntry.fill(1);
      LayOutHull();
      if (kind >= 1 && kind <= 6) {
        while (body.Remaining() >= 3) {
          const uint8_t cell = body.ReadByte(), code = body.ReadByte(),
                        durability = body.ReadByte();
          if (cell < 1 || cell > kShipCells) break;
          TShipPartSlot& c = FCells[cell];
          FillFromTable(c, code);
          c.Durability = durability;
        }
      }
      TShipPartSlot& room = FCells[kCaptainsRoom];
      room.Code = 99;
      room.Picture = "B070";
      room.Present = 1;
      return;
    }
    case 5:
      while (body.Remaining() >= 6) {
        const uint8_t slot = body.ReadByte();
        int32_t builder = 0;
        if (!YardReadId(body, builder)) return;
        const uint8_t code = body.ReadByte();
        if (slot < 1 || slot > kBuilderSlots) return;
        FillBuilder(slot, builder, code);
      }
      return;
    case 6:
      ReadStock(body);
      return;
    case 7: {
      int32_t builder = 0;
      if (!YardReadId(body, builder)) return;
      const uint8_t slot = body.ReadByte(), code = body.ReadByte();
      if (slot < 1 || slot > kBuilderSlots) return;
      FillBuilder(slot, builder, code);
      const int32_t own = sea::OwnId();
      if ((IsCaptain() || builder == own) && qel_BuildStock) qel_BuildStock->StartBar(slot);
      return;
    }
    case 8: {
      int32_t builder = 0;
      if (!YardReadId(body, builder)) return;
      const uint8_t slot = body.ReadByte();
      if (slot < 1 || slot > kBuilderSlots) return;
      if (qel_BuildStock) qel_BuildStock->FreeBar(slot);
      if (builder == sea::OwnId()) return LeaveAsBuilder();
      FBuilders[slot] = TShipPartSlot();
      FAnim[slot] = TBuilderAnimation();
      return;
    }
    case 9: {
      int32_t builder = 0;
      if (!YardReadId(body, builder)) return;
      const uint8_t slot = body.ReadByte(), durability = body.ReadByte();
      if (slot < 1 || slot > kBuilderSlots) return;
      const bool own = builder == sea::OwnId();
      if (own) RemoveMaterials(FBuilders[slot].Code);
      if (own && !IsCaptain()) return LeaveAsBuilder();
      TShipPartSlot part = FBuilders[slot];
      part.Durability = durability;
      part.Worker.clear();
      part.Kind = PartKind(part.Code);
      if (part.Filled) StorePart(part, false);
      FBuilders[slot] = TShipPartSlot();
      FAnim[slot] = TBuilderAnimation();
      if (FOwnBuildSlot == slot) FOwnBuildSlot = 0;
      return;
    }
    case 10: {
      const uint32_t refund = body.ReadUInt32();
      const uint8_t cell = body.ReadByte(), code = body.ReadByte(), durability = body.ReadByte();
      if (cell > kShipCells) return;
      // Both amounts are 32-bit: their sum is taken in 64 bits so that it
      // cannot wrap under the cap.
      if (IsCaptain() && qel_Role1 && uint64_t{qel_Role1->FMoney} + refund < kYardMoneyCap)
        qel_Role1->SetAttribute(kYardMoneyAttribute, qel_Role1->FMoney + refund);
      if (cell != 0) {
        const int32_t kind = FCells[cell].Kind;
        const uint8_t present = FCells[cell].Present;
        FCells[cell] = TShipPartSlot();
        FCells[cell].Kind = kind;
        FCells[cell].Present = present;
      } else {
        for (int r = 1; r <= kStockRows; ++r)
          for (int e = 1; e <= kStockEntries; ++e) {
            const TShipPartSlot& s = FStock[static_cast<size_t>(r)][static_cast<size_t>(e)];
            if (s.Filled && s.Code == code && s.Durability == durability) {
              RemoveStockEntry(r, e);
              r = kStockRows + 1;
              break;
            }
          }
      }
      TellPlayer(plat::Utf8ToGbk("船长已成功丢弃") + PartName(code));
      return;
    }
    case 11: {
      const uint8_t cell = body.ReadByte(), code = body.ReadByte(), durability = body.ReadByte();
      if (cell < 1 || cell > kShipCells) return;
      for (int r = 1; r <= kStockRows; ++r)
        for (int e = 1; e <= kStockEntries; ++e) {
          const TShipPartSlot& s = FStock[static_cast<size_t>(r)][static_cast<size_t>(e)];
          if (s.Filled && s.Code == code && s.Durability == durability) {
            RemoveStockEntry(r, e);
            r = kStockRows + 1;
            break;
          }
        }
      if (FHasHeld) StorePart(FHeld, true);
      TShipPartSlot& c = FCells[cell];
      c.Code = code;
      c.Durability = durability;
      c.Name = PartName(code);
      c.Picture = YardPictureKey(code);
      c.Filled = 1;
      MoveWindowTo(cell);
      FDrag = 0;
      return;
    }
    case 12:
      if (sea::OwnId() != FCaptainId) LeaveYard();
      return;
    case 13: {
      const uint8_t result = body.ReadByte();
      if (result == 1)
        TellPlayer(plat::Utf8ToGbk("恭喜你建造「") + FShipName +
                       plat::Utf8ToGbk("」号，大功告成"));
      else
        TellPlayer(plat::Utf8ToGbk("建造「") + FShipName +
                       plat::Utf8ToGbk("」号，尚未完成，加油！"));
      LeaveYard();
      return;
    }
    case 40: {
      const uint8_t cell = body.ReadByte(), result = body.ReadByte();
      if (cell < 1 || cell > kShipCells) return;
      if (result == 1) {
        const int32_t kind = FCells[cell].Kind;
        const uint8_t present = FCells[cell].Present;
        FCells[cell] = TShipPartSlot();
        FCells[cell].Kind = kind;
        FCells[cell].Present = present;
        if (FHasHeld) StorePart(FHeld, true);
      } else if (result == 2) {
        TellPlayerUtf8("仓库已满");
        FHasHeld = false;
        FHeld = TShipPartSlot();
      }
      return;
    }
    default:
      return;
  }
}

void TMorv_BuildShip::PayShipCost(uint8_t kind) {
  if (kind < 1 || kind > 6 || !qel_Role1) return;
  const YardTShipCost& c = kYardShipCost[kind - 1];
  if (qel_Role1->FMoney < c.Money) return;
  qel_Role1->SetAttribute(kYardMoneyAttribute, qel_Role1->FMoney - c.Money);
  for (size_t i = 0; i < 3; ++i)
    for (int n = 0; n < c.Count[i]; ++n)
      if (!qel_Role1->RemoveItem(c.Item[i], 0, 200, 0))
        qel_Role1->RemoveItem(c.Item[i], 0, 200, 20);
}

void TMorv_BuildShip::RemoveMaterials(uint16_t code) {
  const ShipItemRecord* r = PartRecord(code);
  if (!r || !qel_Role1) return;
  for (size_t i = 0; i < 5; ++i)
    for (int n = 0; n < r->MaterialCount[i] && r->MaterialCode[i] != 0; ++n)
      if (!qel_Role1->RemoveItem(r->MaterialCode[i], 0, 200, 0))
        qel_Role1->RemoveItem(r->MaterialCode[i], 0, 200, 20);
}

void TMorv_BuildShip::FillBuilder(int slot, int32_t builder, uint16_t code) {
  if (builder == FCaptainId) FOwnBuildSlot = static_cast<uint8_t>(slot);
  TShipPartSlot& s = FBuilders[static_cast<size_t>(slot)];
  FillFromTable(s, code);
  s.Kind = slot;
  s.Worker = sea::PlayerName(builder);
  FWorkerPic[static_cast<size_t>(slot)] = YardWorksInWood(code) ? "P004" : "P003";
  FAnim[static_cast<size_t>(slot)] = TBuilderAnimation();
}

void TMorv_BuildShip::ReadStock(TNetMsgReader& body) {
  std::multiset<std::string> texts;
  std::vector<std::pair<uint8_t, uint8_t>> entries;
  while (body.Remaining() >= 2) {
    const uint8_t code = body.ReadByte(), durability = body.ReadByte();
    entries.push_back({code, durability});
  }
  // The stock arrives sorted as texts "code#durability", as the server's
  // own list keeps it.
  std::vector<std::pair<std::string, std::pair<uint8_t, uint8_t>>> sorted;
  for (const auto& e : entries)
    sorted.push_back({std::to_string(e.first) + "#" + std::to_string(e.second), e});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& row : FStock) row = {};
  FRowEntry.fill(0);
  FStockHasRoom = entries.size() < static_cast<size_t>(kStockEntries);
  int row = 0, entry = 0, lastCategory = -1;
  for (const auto& [text, e] : sorted) {
    const int category = e.first / 10;
    if (row == 0 || category != lastCategory) {
      ++row;
      entry = 1;
      if (row > kStockRows) break;
      FRowEntry[static_cast<size_t>(row)] = 1;
    } else {
      ++entry;
    }
    lastCategory = category;
    if (entry > kStockEntries) continue;
    TShipPartSlot& s = FStock[static_cast<size_t>(row)][static_cast<size_t>(entry)];
    FillFromTable(s, e.first);
    s.Durability = e.second;
  }
  FFirstRow = 1;
}

bool TMorv_BuildShip::StorePart(const TShipPartSlot& part, bool heldCopy) {
  const int category = part.Code / 10;
  int row = 0, entry = 0;
  for (int r = 1; r <= kStockRows && row == 0; ++r) {
    auto& entries = FStock[static_cast<size_t>(r)];
    if (!entries[1].Filled || entries[1].Code / 10 != category) continue;
    for (int e = 1; e <= kStockEntries; ++e)
      if (!entries[static_cast<size_t>(e)].Filled) {
        row = r;
        entry = e;
        break;
      }
  }
  if (row == 0)
    for (int r = 1; r <= kStockRows; ++r)
      if (!FStock[static_cast<size_t>(r)][1].Filled) {
        row = r;
        entry = 1;
        break;
      }
  if (row == 0) {
    if (heldCopy) FHasHeld = false;
    return false;
  }
  TShipPartSlot& s = FStock[static_cast<size_t>(row)][static_cast<size_t>(entry)];
  s = part;
  s.Kind = PartKind(part.Code);
  s.Worker.clear();
  s.Filled = 1;
  s.Present = 1;
  FRowEntry[static_cast<size_t>(row)] = entry;
  if (row < FFirstRow) FFirstRow = row;
  if (row > FFirstRow + kStockSlotsShown - 1) FFirstRow = row - kStockSlotsShown + 1;
  FSelectedSlot = row - FFirstRow + 1;
  FStockHasRoom = StockCount() < kStockEntries;
  if (qel_BuildStock) qel_BuildStock->FShownEntry = static_cast<uint8_t>(entry);
  if (heldCopy) {
    FHasHeld = false;
    FHeld = TShipPartSlot();
    if (entry >= 2 && qel_BuildStock) qel_BuildStock->ShowEntryArrows(true);
  }
  return true;
}

void TMorv_BuildShip::RemoveStockEntry(int row, int entry) {
  if (row < 1 || row > kStockRows || entry < 1 || entry > kStockEntries) return;
  auto& entries = FStock[static_cast<size_t>(row)];
  for (int e = entry; e < kStockEntries; ++e)
    entries[static_cast<size_t>(e)] = entries[static_cast<size_t>(e + 1)];
  entries[kStockEntries] = TShipPartSlot();
  if (!entries[1].Filled) FSelectedSlot = 0;
  FRowEntry[static_cast<size_t>(row)] = std::max(1, entry - 1);
  if (qel_BuildStock)
    qel_BuildStock->FShownEntry = static_cast<uint8_t>(FRowEntry[static_cast<size_t>(row)]);
  FStockHasRoom = StockCount() < kStockEntries;
}

void TMorv_BuildShip::MoveWindowTo(int cell) {
  if (cell >= 13 && cell <= 27 && (cell < FRowAStart || cell > FRowAStart + 4))
    FRowAStart = std::min(cell, 23);
  if (cell >= 28 && cell <= kShipCells && (cell < FRowBStart || cell > FRowBStart + 3))
    FRowBStart = std::min(cell, 39);
}

void TMorv_BuildShip::ResetLayout() {
  FBuilders = {};
  FCells = {};
  for (auto& row : FStock) row = {};
  FRowEntry.fill(0);
  FAnim = {};
  FRowAStart = 13;
  FRowBStart = 28;
  FFirstRow = 1;
  FSelectedSlot = 0;
  FDrag = 0;
  FHasHeld = false;
  FOwnBuildSlot = 0;
}

void TMorv_BuildShip::EnterYard() {
  ResetLayout();
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindShipEditor;
  qel_FrameBuffer.SetSize(800, 600);
  sea::SetControlBarVisible(false);
  OpenBuildStock();
}

void TMorv_BuildShip::LayOutHull() {
  for (int c = 1; c <= kShipCells; ++c) {
    FCells[static_cast<size_t>(c)].Present = 0;
    FCells[static_cast<size_t>(c)].Kind = ShipCellKind(c);
  }
  for (int c : ShipKindLayoutCells(FShipKind)) FCells[static_cast<size_t>(c)].Present = 1;
  FCells[kCaptainsRoom].Present = 1;
}

void TMorv_BuildShip::LeaveAsBuilder() {
  ResetLayout();
  if (qel_DoShipItem) qel_DoShipItem->CloseWindow();
  if (qel_BuildStock) qel_BuildStock->CloseWindow();
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindElement;
  sea::SetControlBarVisible(true);
}

void TMorv_BuildShip::LeaveYard() {
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindElement;
  qel_FrameBuffer.SetSize(800, 600);
  sea::SetControlBarVisible(true);
  FreeBuildShip();
}

// --- input

int TMorv_BuildShip::BuilderSlotAt(int32_t x, int32_t y) {
  for (int i = 1; i <= kBuilderSlots; ++i)
    if (YardInside(BuilderRect(i), x, y)) return i;
  return -1;
}

int TMorv_BuildShip::StockSlotAt(int32_t x, int32_t y) {
  for (int i = 1; i <= kStockSlotsShown; ++i)
    if (YardInside(StockRect(i), x, y)) return i;
  return -1;
}

int TMorv_BuildShip::HullPositionAt(int32_t x, int32_t y) {
  for (int i = 1; i <= kHullPositions; ++i)
    if (YardInside(HullRect(i), x, y)) return i;
  return -1;
}

plat::TRect TMorv_BuildShip::BuilderRect(int slot) {
  return slot >= 1 && slot <= kBuilderSlots ? kYardBuilderRects[slot - 1] : plat::TRect{};
}

plat::TRect TMorv_BuildShip::StockRect(int slot) {
  const int32_t l = 77 + 83 * (slot - 1);
  return plat::TRect{l, 529, l + 60, 589};
}

plat::TRect TMorv_BuildShip::HullRect(int p) {
  if (p >= 1 && p <= 12) return kYardHullRects[p - 1];
  if (p >= 13 && p <= 17) return plat::TRect{79 * p - 865, 367, 79 * p - 805, 427};
  if (p >= 18 && p <= 21) return plat::TRect{83 * p - 1301, 433, 83 * p - 1241, 493};
  return plat::TRect{};
}

int TMorv_BuildShip::CellOfPosition(int p) const {
  if (p >= 1 && p <= 12) return p;
  if (p >= 13 && p <= 17) return FRowAStart + p - 13;
  if (p >= 18 && p <= 21) return FRowBStart + p - 18;
  return -1;
}

void TMorv_BuildShip::Press(int button, int32_t x, int32_t y) {
  if (button != 0) return;
  // The stock window passes its own presses on.
  if (qel_BuildStock && qel_BuildStock->Visible && y >= qel_BuildStock->Top) return;
  MouseDown(x, y);
}

void TMorv_BuildShip::Release(int button, int32_t x, int32_t y) {
  if (button == 0) MouseUp(x, y);
}

void TMorv_BuildShip::MouseDown(int32_t x, int32_t y) {
  if (FMaking) return;
  const int slot = BuilderSlotAt(x, y);
  if (slot > 0 && !FBuilders[static_cast<size_t>(slot)].Filled) {
    if (IsCaptain())
      OpenPartMaking();
    else
      TellPlayerUtf8("你不是船长，无法使用");
    return;
  }
  PickUp(x, y);
}

void TMorv_BuildShip::PickUp(int32_t x, int32_t y) {
  if (FMaking) return;
  const int slot = StockSlotAt(x, y);
  if (slot > 0) {
    if (!SelectedEntry(RowOfSlot(slot)).Filled) return;
    if (!IsCaptain()) return TellPlayerUtf8("你不是船长，无法使用");
    FDrag = slot;
    if (slot != FSelectedSlot && qel_BuildStock) {
      qel_BuildStock->ShowEntryArrows(true);
      qel_BuildStock->FShownEntry =
          static_cast<uint8_t>(FRowEntry[static_cast<size_t>(RowOfSlot(slot))]);
    }
    FSelectedSlot = slot;
    return;
  }
  const int p = HullPositionAt(x, y);
  if (p < 0 || p == 7 || p == 8) return;
  const int cell = CellOfPosition(p);
  if (cell == kCaptainsRoom) return;
  if (!IsCaptain()) return TellPlayerUtf8("你不是船长，无法使用");
  if (cell >= 1 && cell <= kShipCells && FCells[static_cast<size_t>(cell)].Filled) FDrag = 100 + p;
}

void TMorv_BuildShip::MouseUp(int32_t x, int32_t y) {
  if (FMaking || FDrag == 0 || !IsCaptain()) return;
  const bool fromStock = FDrag >= 1 && FDrag <= kStockSlotsShown;
  const int fromCell = FDrag > 100 ? CellOfPosition(FDrag - 100) : -1;
  const std::string ship(1, static_cast<char>(FShip));
  const int slot = StockSlotAt(x, y);
  const int p = HullPositionAt(x, y);
  if (slot > 0 && fromCell > 0) {
    FHeld = FCells[static_cast<size_t>(fromCell)];
    FHasHeld = true;
    sea::SendShip(20, ship + static_cast<char>(fromCell));
    FDrag = 0;
    return;
  }
  if (p > 0 && p != 7 && p != 8 && fromStock) {
    const int cell = CellOfPosition(p);
    if ((p == 13 && FRowAStart == 13) || cell < 1 || cell > kShipCells ||
        !FCells[static_cast<size_t>(cell)].Present) {
      FDrag = 0;
      return;
    }
    RequestPlace(RowOfSlot(FDrag), cell);
    return;
  }
  if (YardInside(kYardDiscard, x, y)) {
    if (fromStock) {
      const TShipPartSlot& e = SelectedEntry(RowOfSlot(FDrag));
      sea::SendShip(5, ship + '\0' + static_cast<char>(e.Code) + static_cast<char>(e.Durability));
    } else if (fromCell > 0) {
      const TShipPartSlot& c = FCells[static_cast<size_t>(fromCell)];
      sea::SendShip(5, ship + static_cast<char>(fromCell) + static_cast<char>(c.Code) +
                           static_cast<char>(c.Durability));
    }
  }
  FDrag = 0;
}

void TMorv_BuildShip::RequestPlace(int row, int cell) {
  const TShipPartSlot& e = SelectedEntry(row);
  TShipPartSlot& c = FCells[static_cast<size_t>(cell)];
  if (e.Kind != c.Kind) {
    TellPlayerUtf8("装错位置");
    FDrag = 0;
    return;
  }
  if (c.Filled) {
    FHeld = c;
    FHasHeld = true;
  }
  sea::SendShip(6, std::string{static_cast<char>(FShip), static_cast<char>(cell),
                               static_cast<char>(e.Code), static_cast<char>(e.Durability)});
}

void TMorv_BuildShip::OpenPartMaking() {
  if (!FStockHasRoom) return TellPlayerUtf8("仓库已满，无法建造");
  if (qel_DoShipItem) return;
  FMaking = true;
  OpenShipItemMaking();
}

void TMorv_BuildShip::AnswerHire(bool ok, uint16_t partCode) {
  std::string data;
  lebytes::PutI32(data, FCaptainId);
  data += static_cast<char>(FShip);
  if (!ok) {
    data += '\x02';
    data += static_cast<char>(FJob);
    sea::SendShip(3, data);
    FCaptainId = -1;
    return;
  }
  const bool can = CanBuildPart(partCode);
  data += can ? '\x01' : '\x03';
  data += static_cast<char>(FJob);
  sea::SendShip(3, data);
  if (!can) FCaptainId = -1;
}

bool TMorv_BuildShip::CanBuildPart(uint16_t code) {
  const ShipItemRecord* r = PartRecord(code);
  if (!r || !qel_Role1) return true;
  for (size_t i = 0; i < 5; ++i) {
    if (r->MaterialCode[i] == 0) continue;
    if (!qel_Role1->TestItemCount(r->MaterialCode[i], 0, r->MaterialCount[i])) {
      TellPlayer(GroundItemName(r->MaterialCode[i]) + plat::Utf8ToGbk("原料不够"));
      return false;
    }
  }
  for (size_t i = 0; i < 3; ++i) {
    const uint8_t skill = r->Skill[i];
    if (skill == 0 || skill > 11) continue;
    if (qel_Role1->FLifeSkills[skill - 1u].Level < r->SkillLevel[i]) {
      TellPlayer(LifeSkillNamesC.At(skill) + plat::Utf8ToGbk("技能不足"));
      return false;
    }
  }
  return true;
}
