#include "features/housing/quov_home_handle.h"

#include "features/housing/dosk_kdraw.h"

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/effects/npc_service_world.h"
#include "scene/effects/npc_services.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_homeHandle* qel_HomeHandle = nullptr;

namespace {

constexpr uint16_t kLabelWhite = 0xFFFF;
constexpr uint16_t kLabelYellow = 0xFFE0;
// The sign board stands above and right of the door.
constexpr int32_t kSignDx = 25, kSignDy = -218;
// The house-owner list window's mode that lists the house styles.
constexpr int32_t kStylePickerMode = 6;

bool IsTown(int32_t landMap) {
  return landMap >= 22000;
}

}  // namespace

THomeDialogs& HomeDialogs() {
  static THomeDialogs dialogs;
  return dialogs;
}

Tquov_homeHandle& EnsureHomeHandle() {
  if (!qel_HomeHandle) qel_HomeHandle = new Tquov_homeHandle();
  return *qel_HomeHandle;
}

void FreeHomeHandle() {
  Tquov_homeHandle* h = qel_HomeHandle;
  qel_HomeHandle = nullptr;
  delete h;
}

int FurnitureModelOfKind(int kind) {
  if (kind >= 1 && kind <= 72) return (kind - 1) / 4 + 1;
  if (kind == 73 || kind == 74) return 19;
  if (kind >= 75 && kind <= 77) return kind - 55;
  return 0;
}

Tquov_homeHandle::Tquov_homeHandle() {
  ResetSelection();
}

uint16_t Tquov_homeHandle::CurrentMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->CurrentMap() : 0;
}

void Tquov_homeHandle::ResetSelection() {
  FClickedIndex = 0;
  FClickedLotNo = 0;
  FClickedOwnerId = 0;
  FClickedHasHouse = 0;
}

void Tquov_homeHandle::ClickLandMap(int32_t x, int32_t y) {
  FClickedLotNo = 0;
  FClickedLandMap = 0;
  FClickedIndex = 0;
  const uint16_t map = CurrentMap();
  const auto& table = HomeLotTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const Rquov_EmptySpace& lot = table[i];
    const TLotRect& r = lot.ClickRect;
    if (lot.LandMap != map || x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) continue;
    FClickedIndex = static_cast<int32_t>(i) + 1;
    FClickedLotNo = lot.LotNo;
    FClickedLandMap = static_cast<int16_t>(lot.LandMap);
    FLotClicked = 1;
    break;
  }
  if (FClickedLotNo != 0) OpenLotChoice();
}

bool Tquov_homeHandle::FindClickedLot() {
  FClickedHasHouse = 0;
  for (const Rquov_EmptySpace& lot : FLots) {
    if (lot.LotNo != FClickedLotNo || lot.LandMap != static_cast<uint16_t>(FClickedLandMap))
      continue;
    FClickedOwnerId = lot.OwnerId;
    FClickedHasHouse = lot.Style != 0;
    return true;
  }
  return false;
}

void Tquov_homeHandle::OpenLotChoice() {
  if (!FindClickedLot()) {
    // For sale. The own-lots answer tells the dialog whether the player may
    // hold one more.
    if (qel_MsgSender) qel_MsgSender->SendHouseInfoQuery();
    AskBuyLot();
    return;
  }
  if (FClickedHasHouse) return;
  if (!IsOwnId(FClickedOwnerId)) return PostNoticeUtf8("此空地不属于你的");
  FChoiceKind = 5;
  if (HomeDialogs().Choice) HomeDialogs().Choice();
}

void Tquov_homeHandle::AskBuyLot() {
  FConfirmKind = 0;
  if (HomeDialogs().Confirm) HomeDialogs().Confirm();
}

void Tquov_homeHandle::OpenHouseStylePicker() {
  if (FClickedIndex < 1 || FClickedIndex > kHomeLotCount) return;
  const Rquov_EmptySpace& lot = HomeLotTable()[static_cast<size_t>(FClickedIndex - 1)];
  int first = 0, last = 0;
  StyleRangeOfLot(lot.LandMap, lot.LotNo, first, last);
  if (first == 0) return;
  // The house-owner list window shows the styles in its mode 6 from the
  // group's first style, its picture the style's cell of "home07". It is
  // the social area's; it is asked for by name as the NPC services do.
  const TLotRect cell = HomeStyleCell(first);
  npcsvc::OpenAsk(TServiceWindowAsk{
      "Tzuvy_MercenaryForm",
      {kStylePickerMode, first, cell.Left, cell.Top, cell.Right, cell.Bottom, FClickedLotNo},
      {}});
  if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
}

void Tquov_homeHandle::SetLotFromHouseMap(int16_t houseMap) {
  const int32_t m = static_cast<uint16_t>(houseMap);
  FLandMap = LandMapOfHouseMap(m);
  FLotNo = static_cast<uint8_t>(LotOfHouseMap(m));
}

uint16_t Tquov_homeHandle::HouseMapOf(int16_t landMap, uint8_t lot) const {
  return ::HouseMapOfLot(static_cast<uint16_t>(landMap), lot);
}

uint8_t Tquov_homeHandle::GetUpperDoorState(int16_t floor1Map) const {
  for (const Rquov_EmptySpace& lot : FLots)
    if (lot.FloorMap[0] == floor1Map) return lot.Door2;
  return 0;
}

void Tquov_homeHandle::ComputeExitPosition(int16_t houseMap) {
  const int32_t m = static_cast<uint16_t>(houseMap);
  if (m % 2 == 0) return;
  const uint16_t land = LandMapOfHouseMap(m);
  const int lotNo = LotOfHouseMap(m);
  uint8_t style = 0;
  for (const Rquov_EmptySpace& lot : FLots)
    if (lot.LandMap == land && lot.LotNo == lotNo) {
      style = lot.Style;
      break;
    }
  struct ExitOfStyles {
    uint8_t first, last, exitStyle, direction;
  };
  static constexpr ExitOfStyles kExits[] = {{1, 2, 1, 1},   {3, 6, 4, 1},   {7, 8, 1, 2},
                                            {9, 11, 4, 2},  {12, 13, 5, 1}, {14, 16, 7, 1},
                                            {17, 18, 5, 2}, {19, 20, 7, 2}};
  for (const ExitOfStyles& e : kExits)
    if (style >= e.first && style <= e.last) {
      FExitStyle = e.exitStyle;
      FExitDirection = e.direction;
    }
  // A house map whose lot number its land map does not have belongs to no
  // house: the door position stays as it was.
  TLotDoor door;
  if (LotDoor(IsTown(land), lotNo, door)) {
    FExitX = door.X;
    FExitY = door.Y;
  }
}

void Tquov_homeHandle::SelectHouseByMap() {
  const uint16_t m = CurrentMap();
  for (size_t i = 0; i < FLots.size(); ++i) {
    Rquov_EmptySpace& lot = FLots[i];
    if (static_cast<uint16_t>(lot.FloorMap[0]) != m && static_cast<uint16_t>(lot.FloorMap[1]) != m)
      continue;
    FLotIndex = static_cast<uint8_t>(i);
    FLandMap = lot.LandMap;
    FLotNo = lot.LotNo;
    FOwnerId = lot.OwnerId;
    FRenterId = lot.RenterId;
    FStyle = lot.Style;
    lot.InstalmentsLeft = FInstalmentsLeft;
    FDoor1 = lot.Door1;
    FDoor2 = lot.Door2;
    FExtraState = lot.ExtraState;
    FSign = lot.Sign;
    break;
  }
  for (const Rquov_HomeStyle& s : HomeStyleTable())
    if (s.StyleNo == FStyle && FStyle != 0) {
      FStyleName = s.Name;
      FFloors = s.Floors;
      FPrice = static_cast<int32_t>(s.TotalPrice);
      FHouseTax = static_cast<int32_t>(s.HouseTax);
      FInstalment = static_cast<int32_t>(s.Instalment);
      break;
    }
  const int index = HomeLotIndex(FLandMap, FLotNo);
  if (index > 0) FAddress = HomeLotTable()[static_cast<size_t>(index - 1)].Address;
}

void Tquov_homeHandle::OpenFurnitureOptions(uint8_t index) {
  // A layout holds 120 pieces in each of its 120 slots.
  if (!qel_HomeLayout || index >= kHomeEntries ||
      qel_HomeLayout->FCurrentSlot >= static_cast<uint32_t>(kHomeSlots))
    return;
  const int kind = qel_HomeLayout->CurrentEntry(index).Kind;
  FFurnitureIndex = static_cast<uint8_t>(index + 1);
  // A kind without a model keeps the model of the piece chosen before.
  if (kind >= 1 && kind <= 77) FFurnitureModel = FurnitureModelOfKind(kind);
  // Cabinets and bookcases get the rights menu, beds and the game board the
  // price entry; other pieces have no rights.
  if (FFurnitureModel >= 1 && FFurnitureModel <= 4) {
    FChoiceKind = 3;
    if (HomeDialogs().Choice) HomeDialogs().Choice();
  } else if (FFurnitureModel == 7 || FFurnitureModel == 8 || FFurnitureModel == 22) {
    FInputPurpose = 6;
    if (HomeDialogs().Input) HomeDialogs().Input();
  }
}

void Tquov_homeHandle::ComputeLabelPositions() {
  for (Rquov_EmptySpace& lot : FLots) {
    const int index = HomeLotIndex(lot.LandMap, lot.LotNo);
    if (index == 0) continue;
    const TLotRect& r = HomeLotTable()[static_cast<size_t>(index - 1)].ClickRect;
    lot.LabelX = r.Left;
    lot.LabelY = r.Top;
  }
}

void Tquov_homeHandle::ComputeSignPositions() {
  for (Rquov_EmptySpace& lot : FLots) {
    TLotDoor door;
    if (!LotDoor(IsTown(lot.LandMap), lot.LotNo, door)) continue;
    lot.SignX = door.X + kSignDx;
    lot.SignY = door.Y + kSignDy;
  }
}

void Tquov_homeHandle::DrawSoldLabels(int32_t sx, int32_t sy) {
  if (!qel_Chinese || !qel_BackSurface) return;
  static const std::string sold = plat::Utf8ToGbk("此空地已售出");
  for (const Rquov_EmptySpace& lot : FLots)
    if (lot.Style == 0)
      qel_Chinese->DrawText(lot.LabelX - sx + 30, lot.LabelY - sy + 20, 0, kLabelWhite, 0, 168, 18,
                            sold, *qel_BackSurface, true);
}

void Tquov_homeHandle::DrawSigns(int32_t sx, int32_t sy) {
  if (!qel_Chinese || !qel_BackSurface) return;
  for (const Rquov_EmptySpace& lot : FLots)
    if (!lot.Sign.empty())
      qel_Chinese->DrawText(lot.SignX - sx, lot.SignY - sy, 0, kLabelYellow, 0, 16, 20, lot.Sign,
                            *qel_BackSurface, true);
}

void Tquov_homeHandle::DrawHoverLabel(int32_t sx, int32_t sy) {
  Rquov_EmptySpace* lot = nullptr;
  for (Rquov_EmptySpace& l : FLots)
    if (l.FloorMap[0] == FHoverMap) {
      lot = &l;
      break;
    }
  if (!lot) return;
  const bool house = lot->Style != 0;
  const int at = qel_Players ? qel_Players->IndexOfPlayer(lot->OwnerId) : -1;
  const Tqel_Player* owner = at >= 0 && qel_Players ? qel_Players->GetPlayer(at) : nullptr;
  std::string first;
  if (!owner) {
    lot->OwnerName = house ? plat::Utf8ToGbk("主人不在家") : std::string();
    first = lot->OwnerName;
  } else {
    lot->OwnerName = owner->GetName();
    first = lot->OwnerName + plat::Utf8ToGbk(house ? "的家" : "的空地");
  }
  const int index = HomeLotIndex(lot->LandMap, lot->LotNo);
  const std::string address =
      index > 0 ? HomeLotTable()[static_cast<size_t>(index - 1)].Address : std::string();
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t x = lot->LabelX - sx + 30;
  qel_Chinese->DrawLargeText(x, lot->LabelY - sy - 30, 0, kLabelYellow, 0, 220, 18, first,
                             *qel_BackSurface, true);
  qel_Chinese->DrawLargeText(x, lot->LabelY - sy, 0, kLabelYellow, 0, 220, 18, address,
                             *qel_BackSurface, true);
  if (qel_Role1 && qel_Role1->FGmFlag != 0)
    qel_Chinese->DrawLargeText(x, lot->LabelY - sy - 60, 0, kLabelYellow, 0, 220, 18,
                               std::to_string(lot->OwnerId), *qel_BackSurface, true);
}

bool Tquov_homeHandle::IsOwnId(int32_t roleId) const {
  return qel_Role1 && roleId != 0 && qel_Role1->FRoleId == roleId;
}

bool Tquov_homeHandle::HasMaxLots() const {
  return OwnLotCount() >= 3;
}

bool Tquov_homeHandle::HasHouseAt(int32_t floor1Map) const {
  for (const Rquov_EmptySpace& lot : FLots)
    if (static_cast<uint16_t>(lot.FloorMap[0]) == floor1Map && lot.Style != 0) return true;
  return false;
}

int Tquov_homeHandle::OwnLotCount() const {
  int n = 0;
  for (const Rquov_EmptySpace& lot : FOwnLots) n += lot.LotNo != 0;
  return n;
}

int Tquov_homeHandle::OwnHouseCount() const {
  int n = 0;
  for (const Rquov_EmptySpace& lot : FOwnLots) n += lot.Style != 0;
  return n;
}

Rquov_EmptySpace Tquov_homeHandle::LotFromEntry(uint16_t landMap, const PlotRecord& e) const {
  Rquov_EmptySpace lot;
  lot.LandMap = landMap;
  lot.OwnerId = e.OwnerId;
  lot.RenterId = e.RenterId;
  lot.LotNo = e.LotNo;
  lot.Style = e.Style;
  lot.Door1 = e.Door1;
  lot.Door2 = e.Door2;
  lot.ExtraState = e.ExtraState;
  const uint16_t floor1 = ::HouseMapOfLot(landMap, e.LotNo);
  lot.FloorMap = {static_cast<int16_t>(floor1), static_cast<int16_t>(floor1 + 1)};
  lot.Sign = e.Sign;
  return lot;
}

namespace {
bool LotFitsLandMap(uint16_t landMap, uint8_t lot) {
  return lot >= 1 && lot <= LotCountOfLandMap(landMap);
}
// A GBK text without its first character: two bytes for a lead byte with
// its trail, one otherwise.
std::string DropFirstCharacter(const std::string& gbk) {
  if (gbk.empty()) return gbk;
  const auto lead = static_cast<uint8_t>(gbk[0]);
  const size_t n = lead >= 0x81 && lead <= 0xFE && gbk.size() >= 2 ? 2 : 1;
  return gbk.substr(n);
}
}  // namespace

void Tquov_homeHandle::SetLots(uint16_t landMap, const std::vector<PlotRecord>& entries) {
  FRawLots.clear();
  FLots.clear();
  for (const PlotRecord& e : entries) {
    if (!LotFitsLandMap(landMap, e.LotNo)) continue;
    FRawLots.push_back(e);
    FLots.push_back(LotFromEntry(landMap, e));
  }
  FRawLotsCopy = FRawLots;
  ComputeLabelPositions();
  ComputeSignPositions();
}

void Tquov_homeHandle::UpdateLot(uint16_t landMap, const PlotRecord& entry) {
  if (!LotFitsLandMap(landMap, entry.LotNo)) return;
  FRawLots = {entry};
  FRawLotsCopy = FRawLots;
  // A lot the list does not hold yet comes in with its owner's name short
  // of the first character, as the server's update has always been read.
  auto added = [&] {
    Rquov_EmptySpace lot = LotFromEntry(landMap, entry);
    lot.Sign = DropFirstCharacter(lot.Sign);
    return lot;
  };
  if (FLots.empty()) {
    FLots = {added()};
  } else {
    bool listed = false;
    for (const Rquov_EmptySpace& lot : FLots) listed = listed || lot.LotNo == entry.LotNo;
    if (listed && entry.OwnerId != 0) {
      for (Rquov_EmptySpace& lot : FLots)
        if (lot.LotNo == entry.LotNo) lot = LotFromEntry(landMap, entry);
    } else if (listed) {
      // The lots after the one given up move down, now counted to this map.
      for (size_t i = 0; i < FLots.size(); ++i) {
        if (FLots[i].LotNo != entry.LotNo) continue;
        FLots.erase(FLots.begin() + static_cast<std::ptrdiff_t>(i));
        for (size_t j = i; j < FLots.size(); ++j) FLots[j].LandMap = landMap;
        break;
      }
    } else if (entry.OwnerId != 0) {
      FLots.push_back(added());
    }
  }
  ComputeLabelPositions();
  ComputeSignPositions();
}

void Tquov_homeHandle::SetOwnLots(const std::vector<TOwnLot>& lots) {
  FOwnLots = {};
  for (size_t i = 0; i < lots.size() && i < FOwnLots.size(); ++i) {
    Rquov_EmptySpace& own = FOwnLots[i];
    own.LandMap = lots[i].LandMap;
    own.LotNo = lots[i].LotNo;
    own.Style = lots[i].Style;
    const uint16_t floor1 = ::HouseMapOfLot(own.LandMap, own.LotNo);
    own.FloorMap = {static_cast<int16_t>(floor1), static_cast<int16_t>(floor1 + 1)};
  }
}
