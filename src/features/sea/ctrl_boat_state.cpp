// The sailing panel's ship and crew state and the server's replies to it.
#include <algorithm>
#include <cmath>

#include "app/stage_ctrl.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_deck.h"
#include "features/sea/sea_invitation.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "scene/scene_ctrl.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr int kBasePower[9] = {0, 50, 55, 60, 70, 80, 90, 55, 50};
// The work with a tool that goes on at sea, and its cursor's slot.
constexpr uint8_t kWorkAtSea = 4;
constexpr int kWorkCursorSlot = 22;
constexpr uint8_t kFirstSailIndex[9] = {5, 3, 1, 15, 5, 3, 1, 15, 5};
// 100 sin a, a = 0..90, as the panel's table holds it.
constexpr uint8_t kSinPercent[91] = {
    0,  2,  3,  5,  7,  9,  10, 12, 14, 16, 17, 19, 21, 22, 24, 26, 28, 29, 31, 33, 34, 36, 37,
    39, 41, 42, 44, 45, 47, 48, 50, 52, 53, 54, 56, 57, 59, 60, 62, 63, 64, 66, 67, 68, 69, 71,
    72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 87, 88, 89, 90, 91, 91, 92, 93,
    93, 94, 96, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};
// The first of the eight headings a wind sector turns to the opposite.
constexpr uint8_t kUpwindStart[8] = {6, 4, 1, 16, 13, 11, 9, 7};

bool ValidPost(uint8_t c) {
  return c <= 3 || (c >= 10 && c <= 16) || (c >= 20 && c <= 26);
}

int32_t Nearest(double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}

bool DeckPoint(uint8_t kind, int32_t& x, int32_t& y) {
  if (kind == 1 || kind == 2 || kind == 7) {
    x = 790;
    y = 590;
    return true;
  }
  if (kind >= 3 && kind <= 6) {
    x = 560;
    y = 540;
    return true;
  }
  return false;
}

TMorv_BoatManager* Boats() {
  return qel_BoatManager;
}

int32_t OwnBoatId() {
  return qel_BoatManager ? qel_BoatManager->FOwnBoatId : 0;
}

}  // namespace

bool TMorv_CtrlBoat::IsCaptain() const {
  return OwnBoatId() != 0 && sea::OwnId() == OwnBoatId();
}

bool TMorv_CtrlBoat::OwnAt(int32_t id) const {
  return id != 0 && id == sea::OwnId();
}

void TMorv_CtrlBoat::LoadShipItems() {
  FParts = LoadShipItemFile();
}

uint8_t TMorv_CtrlBoat::GetPartCapacity(uint8_t partId) const {
  const int i = FirstShipItemIndex(FParts, partId);
  return i >= 0 ? FParts[static_cast<size_t>(i)].Load : 0;
}

std::string TMorv_CtrlBoat::GetPartName(uint8_t partId) const {
  const int i = FirstShipItemIndex(FParts, partId);
  return i >= 0 ? FParts[static_cast<size_t>(i)].Name : std::string();
}

void TMorv_CtrlBoat::LoadParts(const std::string& list) {
  const size_t count = list.size() / 3;
  const uint8_t* p = lebytes::Bytes(list);
  // A mast outside slots 4..6 or a sail outside 1..3 would index past the
  // three mast values: such a list is not applied at all.
  for (size_t e = 0; e < count; ++e) {
    const uint8_t slot = p[3 * e], kind = p[3 * e + 1] / 10;
    if ((kind == 1 && (slot < 4 || slot > 6)) || (kind == 6 && (slot < 1 || slot > 3))) return;
  }
  // A second part list replaces the first rather than adding to it.
  FFoodCapacity = FSailorCapacity = FAmmoCapacity = 0;
  FPostParts.clear();
  FCannons.clear();
  FMannedMasts = 0;
  FPowerBonus = 0;
  FMastPower.fill(0);
  int32_t sails[4] = {0, 0, 0, 0};
  uint32_t total = 0;
  for (size_t e = 0; e < count; ++e) {
    const uint8_t slot = p[3 * e], id = p[3 * e + 1], durability = p[3 * e + 2];
    const int k = id / 10;
    if (k == 3) FFoodCapacity = static_cast<uint16_t>(FFoodCapacity + GetPartCapacity(id));
    if (k == 8) FSailorCapacity = static_cast<uint16_t>(FSailorCapacity + GetPartCapacity(id));
    if (k == 9) FAmmoCapacity = static_cast<uint16_t>(FAmmoCapacity + GetPartCapacity(id));
    if (k == 1 || k == 2 || k == 5) FPostParts.push_back(std::to_string(id));
    total += durability;
    int32_t v = 0;
    if (TMorv_BoatManager* m = Boats()) {
      const int i = m->FindShipItemByKind(id);
      if (i >= 0) v = m->ShipItems()[static_cast<size_t>(i)].Power;
    }
    if (k == 1) {
      FMastPower[static_cast<size_t>(slot - 3)] = v;
      ++FMannedMasts;
    }
    if (k == 6) sails[slot] = v;
    if ((k >= 2 && k <= 5) || k == 8 || k == 9) FPowerBonus += v;
  }
  std::sort(FPostParts.begin(), FPostParts.end());
  FCrew[1].Id = OwnBoatId();
  FCrew[1].Name = sea::PlayerName(OwnBoatId());
  for (size_t i = 1; i <= 3; ++i) FMastPower[i] += sails[i];
  FDurability = FMaxDurability = static_cast<uint16_t>(std::min<uint32_t>(total, 65535));
  if (TMorv_BoatManager* m = Boats())
    if (TMorv_Boat* own = m->BoatById(m->FOwnBoatId)) own->FHp = own->FMaxHp = FDurability;
  for (const std::string& id : FPostParts)
    if (std::stoi(id) / 10 == 2) FCannons.push_back(std::stoi(id));
  if (!IsCaptain()) BuildPostLists();
}

int TMorv_CtrlBoat::IndexOfCrew(int32_t id) const {
  for (int s = 1; s <= 7; ++s)
    if (FCrew[static_cast<size_t>(s)].Id == id) return s;
  return 0;
}

int TMorv_CtrlBoat::FirstFreeCrewSlot() const {
  return IndexOfCrew(0);
}

void TMorv_CtrlBoat::BuildPostLists() {
  FMastList.fill({});
  FGunList.fill({});
  FRepairList.fill({});
  FStandbyList.fill({});
  size_t standby = 1;
  const uint8_t sail = kFirstSailIndex[std::min<uint8_t>(FWindSector, 8)];
  const int32_t own = sea::OwnId();
  const std::string ownName = sea::PlayerName(own);
  if (IsCaptain()) {
    FOwnOnStandby = true;
    FStandbyList[standby++] = {own, ownName, 0};
    if (FOwnMastPost >= 1 && FOwnMastPost <= 3) FMastList[FOwnMastPost] = {own, ownName, sail};
    if (FOwnGunPost >= 10 && FOwnGunPost <= 16)
      FGunList[FOwnGunPost - 9u] = {own, ownName, FOwnGunPost};
    if (FOwnRepairPost >= 20 && FOwnRepairPost <= 26)
      FRepairList[FOwnRepairPost - 19u] = {own, ownName, FOwnRepairPost};
  } else {
    FOwnAtMast = FOwnAtGun = FOwnInRepair = FOwnOnStandby = false;
    FOwnMastPost = FOwnGunPost = FOwnRepairPost = 0;
    const int32_t captain = OwnBoatId();
    FStandbyList[standby++] = {captain, sea::ManById(captain) ? sea::PlayerName(captain) : "", 0};
  }
  for (size_t s = 2; s <= 7; ++s) {
    const TCrewSlot& c = FCrew[s];
    const bool me = OwnAt(c.Id);
    if (c.Post == 0) {
      if (standby <= 7) FStandbyList[standby++] = {c.Id, c.Name, 0};
      if (me) FOwnOnStandby = true;
    } else if (c.Post <= 3) {
      FMastList[c.Post] = {c.Id, c.Name, sail};
      if (me) {
        FOwnAtMast = true;
        FOwnMastPost = c.Post;
      }
    } else if (c.Post >= 10 && c.Post <= 16) {
      FGunList[c.Post - 9u] = {c.Id, c.Name, c.Post};
      if (me) {
        FOwnAtGun = true;
        FOwnGunPost = c.Post;
      }
    } else if (c.Post >= 20 && c.Post <= 26) {
      FRepairList[c.Post - 19u] = {c.Id, c.Name, c.Post};
      if (me) {
        FOwnInRepair = true;
        FOwnRepairPost = c.Post;
      }
    }
  }
  PlaceCrewOnDeck();
  if (FOwnAtGun) {
    const size_t n = FOwnGunPost - 10u;
    if (n < FCannons.size()) {
      const int32_t id = FCannons[n];
      if (id == 20) FCannonClass = 3;
      else if (id == 21 || id == 22) FCannonClass = 2;
      else if (id == 23 || id == 24) FCannonClass = 1;
    }
  }
  ShowGunButtons(FOwnAtGun);
}

void TMorv_CtrlBoat::SetupMasts() {
  FMannedMasts = 0;
  for (size_t s = 1; s <= 7; ++s)
    if (FCrew[s].Post >= 1 && FCrew[s].Post <= 3) ++FMannedMasts;
  const uint16_t angle = kHeadingAngles[FTargetHeading - 1u];
  for (uint8_t m = 1; m <= std::min<uint8_t>(FMannedMasts, 3); ++m) {
    for (size_t s = 1; s <= 7; ++s) {
      if (FCrew[s].Post != m) continue;
      int32_t power = FMastPower[m];
      if (FShipKind == 2 || FShipKind == 7) power = FMastPower[2];
      if (FShipKind == 4 || FShipKind == 6) power = m == 1 ? FMastPower[1] : FMastPower[3];
      FMasts[m] = {angle, static_cast<uint8_t>(std::clamp(power, 0, 255))};
    }
  }
  ComputeMaxPower();
}

void TMorv_CtrlBoat::RemoveFromPosts(int32_t id) {
  auto clear = [id](auto& list, size_t last) {
    for (size_t i = 1; i <= last; ++i)
      if (list[i].Id == id) {
        list[i] = {};
        return true;
      }
    return false;
  };
  if (clear(FMastList, 4) || clear(FGunList, 7) || clear(FRepairList, 7)) return;
  clear(FStandbyList, 7);
}

std::string TMorv_CtrlBoat::BuildCaptainPosts() const {
  std::string out;
  bool seen[3] = {false, false, false};
  const int32_t own = OwnBoatId();
  for (const std::string& text : FPostParts) {
    const int k = std::stoi(text) / 10;
    const int which = k == 1 ? 0 : k == 2 ? 1 : k == 5 ? 2 : -1;
    if (which < 0 || seen[which]) continue;
    seen[which] = true;
    lebytes::PutI32(out, own);
    lebytes::PutU8(out, which == 0 ? 1 : which == 1 ? 10 : 20);
  }
  return out;
}

void TMorv_CtrlBoat::SendCaptainPosts() {
  if (FCrew[1].Post != 0) return;
  const std::string posts = BuildCaptainPosts();
  if (!posts.empty()) sea::SendShip(15, posts);
}

void TMorv_CtrlBoat::MarkCrewAboard() {
  for (size_t s = 1; s <= 7; ++s)
    if (Tqel_Man* man = sea::ManById(FCrew[s].Id)) man->FBoatID = OwnBoatId();
}

void TMorv_CtrlBoat::UnmarkCrewAboard() {
  for (size_t s = 1; s <= 7; ++s)
    if (Tqel_Man* man = sea::ManById(FCrew[s].Id)) man->FBoatID = 0;
}

void TMorv_CtrlBoat::PlaceCrewOnDeck() {
  int32_t x = 0, y = 0;
  if (!DeckPoint(FShipKind, x, y)) return;
  for (size_t s = 1; s <= 7; ++s) {
    Tqel_Man* man = sea::ManById(FCrew[s].Id);
    if (!man || (man->FBoatX != 0 && man->FBoatY != 0)) continue;
    man->FBoatX = x;
    man->FBoatY = y;
    if (man->FHasChild && qel_Children) qel_Children->SetChildBoatPosition(FCrew[s].Id, x, y);
  }
}

void TMorv_CtrlBoat::SaveSteerPoint() {
  TMorv_BoatManager* m = Boats();
  const TMorv_Boat* own = m ? m->FOwnBoat : nullptr;
  if (!own) return;
  FLastSteerX = own->FX;
  FLastSteerY = own->FY;
}

void TMorv_CtrlBoat::ApplySupplies() {
  FCounters[0] = FSupplies[1];
  FCounters[2] = FSupplies[2];
  int32_t ammo = 0;
  for (size_t k = 3; k <= 8; ++k) ammo += FSupplies[k];
  FCounters[1] = ammo;
  FCounters[3] = 0;
  SelectFirstAmmunition();
}

void TMorv_CtrlBoat::SelectFirstAmmunition() {
  for (uint8_t k = 1; k <= 6; ++k)
    if (FSupplies[k + 2u] > 0) {
      FAmmoKind = k;
      FHasAmmo = true;
      return UpdateAmmunitionIcon();
    }
  FHasAmmo = false;
}

void TMorv_CtrlBoat::UseAmmunition(uint8_t kind) {
  if (kind < 1 || kind > 6 || FSupplies[kind + 2u] == 0) return;
  --FSupplies[kind + 2u];
  --FCounters[1];
  if (FSupplies[kind + 2u] == 0) SelectFirstAmmunition();
}

void TMorv_CtrlBoat::SetWind() {
  const int a = FWindAngle;
  if (a <= 23 || (a >= 339 && a <= 360)) FWindSector = 0;
  else if (a >= 294 && a <= 338) FWindSector = 1;
  else if (a >= 249) FWindSector = a <= 293 ? 2 : 8;
  else if (a >= 204) FWindSector = 3;
  else if (a >= 159) FWindSector = 4;
  else if (a >= 114) FWindSector = 5;
  else if (a >= 69) FWindSector = 6;
  else FWindSector = 7;
  if (a > 360) FWindSector = 8;
  FEffectiveHeading = EffectiveHeading(FTargetHeading);
}

uint8_t TMorv_CtrlBoat::EffectiveHeading(uint8_t h) const {
  if (FWindSector > 7 || h < 1 || h > 16) return h;
  const int start = kUpwindStart[FWindSector];
  const int offset = (h - start + 16) % 16;
  if (offset >= 8) return h;
  return static_cast<uint8_t>(h <= 8 ? h + 8 : h - 8);
}

uint8_t TMorv_CtrlBoat::AngleToHeading(uint16_t angle) {
  int a = angle;
  if (a > 360) a -= 360;
  if (a >= 90 && a <= 359) {
    static constexpr int kStarts[12] = {90, 113, 135, 158, 180, 203, 225, 248, 270, 293, 315, 338};
    int h = 1;
    for (int i = 0; i < 12; ++i)
      if (a >= kStarts[i]) h = i + 1;
    return static_cast<uint8_t>(h);
  }
  if (a >= 0 && a <= 22) return 13;
  if (a >= 23 && a <= 44) return 14;
  if (a >= 45 && a <= 67) return 15;
  return 16;
}

float TMorv_CtrlBoat::SinDeg(int a) {
  if (a == 360) a = 0;
  if (a >= 0 && a <= 90) return kSinPercent[a] / 100.0f;
  if (a >= 91 && a <= 180) return kSinPercent[180 - a] / 100.0f;
  if (a >= 181 && a <= 270) return -(kSinPercent[a - 180] / 100.0f);
  if (a >= 271 && a <= 359) return -(kSinPercent[360 - a] / 100.0f);
  return 0.0f;
}

void TMorv_CtrlBoat::ComputeMaxPower() {
  int32_t sum = 0;
  for (size_t m = 1; m <= std::min<size_t>(FMannedMasts, 3); ++m) sum += FMasts[m].Power;
  const int base = FShipKind <= 8 ? kBasePower[FShipKind] : 0;
  FMaxPower = sum + Nearest(0.1 * FSupplies[2]) + base + FPowerBonus;
}

void TMorv_CtrlBoat::ComputePower() {
  int32_t s = 0;
  if (!FSailsFurled && FWindAngle != 65535)
    for (size_t m = 1; m <= std::min<size_t>(FMannedMasts, 3); ++m)
      s += Nearest(SinDeg(std::abs(int{FWindAngle} - int{FMasts[m].SailAngle})) *
                   static_cast<float>(FMasts[m].Power));
  const int32_t r = FRowing ? Nearest(0.1 * FSupplies[2]) : 0;
  const int base = FShipKind <= 8 ? kBasePower[FShipKind] : 0;
  FPower = FSupplies[2] > 0 ? s + r + base + FPowerBonus : s + Nearest(0.5 * base) + FPowerBonus;
  if (FPower < 0) FPower = 0;
}

uint16_t TMorv_CtrlBoat::GetLandingPlace(uint16_t seaMap) {
  switch (seaMap) {
    case 9801: return 10400;
    case 9804: return 66;
    case 9812: return 10200;
    case 9813: return 10100;
    case 9823: return 10300;
    default: return 0;
  }
}

// --- replies

void TMorv_CtrlBoat::ReadSupplies(TNetMsgReader& body, std::array<uint16_t, 9>& into) const {
  while (body.Remaining() >= 3) {
    const uint8_t n = body.ReadByte();
    const uint16_t amount = body.ReadWord();
    // A supply number outside 1..8 spoils the whole list.
    if (n < 1 || n > 8) throw ERangeError("supply number out of range");
    into[n] = amount;
  }
}

void TMorv_CtrlBoat::LeaveShipScene() {
  TMorv_BoatManager* m = Boats();
  if (m) {
    m->FSailing = false;
    m->FOwnBoatId = 0;
  }
  GoToLandingMap();
}

void TMorv_CtrlBoat::GoToLandingMap() {
  const uint16_t landing = GetLandingPlace(sea::CurrentMap());
  if (landing == 0 || !qel_SceneService) return;
  qel_SceneService->ResetInteraction();
  qel_SceneService->EnterScene(landing);
  // The harbour is a new scene: a ground click within its first quarter of
  // a second is left over from the sea and walks no one.
  if (qel_MenuHandler) {
    qel_MenuHandler->PrevHovered = nullptr;
    qel_MenuHandler->SceneEnterTick = qel_NowTime;
  }
  // The landing is the client's own scene change: no scene-ready message
  // follows it.
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FSceneKind = kSceneKindElement;
    qel_SceneCtrl->FWaitSceneReady = false;
  }
}

void TMorv_CtrlBoat::ResumeWorkAtSea() {
  if (!qel_StageCtrl || qel_StageCtrl->ResumeActivity.Kind != kWorkAtSea) return;
  if (TMorv_BoatManager* m = Boats()) m->EnterDeck();
  if (qel_Role1) qel_Role1->ReequipAutoTool(2);
  if (!qel_Cursor) return;
  const uint16_t item = qel_StageCtrl->ResumeActivity.WorkItem;
  const bool ownTool = item == 45002 || item == 45405 || item == 45425;
  qel_Cursor->LoadSlot(kWorkCursorSlot, ownTool ? "cursor\\cur14_02.ani" : "cursor\\cur43_01.ani");
  qel_Cursor->SetKind(kWorkCursorSlot);
}

void TMorv_CtrlBoat::HandleSeaMessage(uint8_t sub, TNetMsgReader& body) {
  TMorv_BoatManager* m = Boats();
  const int32_t own = sea::OwnId();
  switch (sub) {
    case 16: {
      const int32_t id = body.ReadInt32();
      const uint8_t answer = body.ReadByte();
      const std::string name = sea::PlayerName(id);
      if (answer == 1 && qel_InvitManGetOnShip) qel_InvitManGetOnShip->AddGuest(name);
      return TellPlayer(name + plat::Utf8ToGbk(answer == 1 ? "愿意跟你一起遨游大海"
                                                               : "不愿意上你的船"));
    }
    case 18: {
      const int32_t id = body.ReadInt32();
      if ((m && m->FSailing) || id == own) return;
      const int slot = FirstFreeCrewSlot();
      if (slot == 0) return;
      FCrew[static_cast<size_t>(slot)] = {id, sea::PlayerName(id), 0};
      if (Tqel_Man* man = sea::ManById(id)) man->FBoatID = OwnBoatId();
      if (IsCaptain() && qel_InvitManGetOnShip) qel_InvitManGetOnShip->AddGuest(sea::PlayerName(id));
      return TellPlayer(sea::PlayerName(id) + plat::Utf8ToGbk("已经登上船"));
    }
    case 19: {
      const int32_t id = body.ReadInt32();
      if (Tqel_Man* man = sea::ManById(id)) man->FBoatID = 0;
      if (id == own) {
        LeaveShipScene();
        UnmarkCrewAboard();
        ClosePanel();
        sea::SetRoleAndOwnBoatId(0);
        if (qel_BoatManager) qel_BoatManager->ClearBoats();
        return TellPlayerUtf8("船长请你下船");
      }
      const int slot = IndexOfCrew(id);
      if (slot == 0) return;
      RemoveFromPosts(id);
      const std::string name = FCrew[static_cast<size_t>(slot)].Name;
      if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->RemoveGuest(name);
      FCrew[static_cast<size_t>(slot)] = {};
      return TellPlayer(name + plat::Utf8ToGbk("已经离开船"));
    }
    case 20: {
      const uint8_t result = body.ReadByte();
      if (result != 1) return TellPlayerUtf8("分配工作失败");
      std::vector<std::pair<int32_t, uint8_t>> pairs;
      while (body.Remaining() >= 5) {
        const int32_t id = body.ReadInt32();
        const uint8_t code = body.ReadByte();
        if (!ValidPost(code)) return;  // never half applied
        pairs.emplace_back(id, code);
      }
      const bool wasOnStandby = FOwnOnStandby;
      for (size_t s = 1; s <= 7; ++s) FCrew[s].Post = 0;
      FOwnAtMast = FOwnAtGun = FOwnInRepair = false;
      FOwnMastPost = FOwnGunPost = FOwnRepairPost = 0;
      const bool captain = IsCaptain();
      uint8_t captainMast = 0;
      for (const auto& [id, code] : pairs) {
        const int slot = IndexOfCrew(id);
        if (slot == 0) continue;
        if (captain && id == own) {
          if (code >= 1 && code <= 3) {
            FOwnAtMast = true;
            FOwnMastPost = code;
          } else if (code >= 10 && code <= 16) {
            FOwnAtGun = true;
            FOwnGunPost = code;
          } else if (code >= 20) {
            FOwnInRepair = true;
            FOwnRepairPost = code;
          }
        }
        FCrew[static_cast<size_t>(slot)].Post = code;
        if (slot == 1 && code >= 1 && code <= 3) captainMast = code;
        // Given a post, he leaves the deck for it.
        if (id == own && wasOnStandby && m && m->FOnDeck) LeaveDeck();
      }
      FCrew[1].Post = captainMast;
      BuildPostLists();
      return SetupMasts();
    }
    case 21:
    case 22:
    case 54:
      return;
    case 23: {
      const uint16_t heading = body.ReadWord();
      const int32_t x = body.ReadWord(), y = body.ReadWord();
      const uint8_t facing = body.ReadByte();
      TMorv_Boat* boat = m ? m->FOwnBoat : nullptr;
      if (!boat) return;
      boat->FHeading = heading;
      if (facing <= 7) boat->FFacing = facing;
      if (!IsCaptain()) boat->SteerTo(x, y);
      return;
    }
    case 24: {
      const uint8_t mast = body.ReadByte();
      const uint16_t angle = body.ReadWord();
      if (mast < 1 || mast > 4) return;
      FMasts[mast].SailAngle = angle;
      FMastList[mast].Code = AngleToHeading(angle);
      return;
    }
    case 25: {
      const uint8_t flag = body.ReadByte();
      if (flag == 1) {
        SendCaptainPosts();
        if (m) m->FSailing = true;
        MarkCrewAboard();
        sea::SetRoleAndOwnBoatId(OwnBoatId());
        if (IsCaptain()) {
          FSteerRequestPending = false;
          SetVisible(true);
          sea::SetControlBarVisible(false);
        }
        if (m && m->FOwnBoat) m->FOwnBoat->SetMotionState(kBoatMoving);
        SaveSteerPoint();
        if (m) m->FSeaAreaName = GetSeaAreaName(sea::CurrentMap());
        if (qel_Cursor) qel_Cursor->SetKind(11);
        // Setting out is when the battle pictures of "FightPic\FightM.mrg"
        // are due; which of its entries a battle draws is left open, so
        // none is read here.
        ResumeWorkAtSea();
        return;
      }
      // A passenger who came aboard from a scene goes back to its landing.
      if (!IsCaptain() && qel_SceneCtrl && qel_SceneCtrl->FBoardingSceneKind == kSceneKindElement)
        GoToLandingMap();
      UnmarkCrewAboard();
      ClosePanel();
      sea::SetRoleAndOwnBoatId(0);
      if (m) {
        m->FSailing = false;
        m->FOwnBoatId = 0;
        m->ClearBoats();
      }
      return;
    }
    case 26:
      if (m) m->LeaveBoat();
      return;
    case 31:
      while (body.Remaining() >= 4) {
        const int32_t id = body.ReadInt32();
        const int slot = FirstFreeCrewSlot();
        if (slot == 0) continue;
        FCrew[static_cast<size_t>(slot)].Id = id;
        FCrew[static_cast<size_t>(slot)].Name = sea::PlayerName(id);
      }
      return;
    case 32: {
      std::vector<std::pair<uint8_t, int32_t>> pairs;
      while (body.Remaining() >= 5) {
        const uint8_t code = body.ReadByte();
        const int32_t id = body.ReadInt32();
        if (!ValidPost(code)) return;
        pairs.emplace_back(code, id);
      }
      for (const auto& [code, id] : pairs) {
        const int slot = IndexOfCrew(id);
        if (slot != 0) FCrew[static_cast<size_t>(slot)] = {id, sea::PlayerName(id), code};
      }
      return;
    }
    case 33: {
      const std::string entries = body.ReadRest();
      TNetMsgReader reader(entries);
      std::array<uint16_t, 9> supplies = FSupplies;
      ReadSupplies(reader, supplies);
      if (IsCaptain()) {
        const uint16_t map = sea::CurrentMap();
        if (sea::SceneKind() == 1 || (map >= 9853 && map <= 9856)) {
          TNetMsgReader window(entries);
          OpenSeaSupply(kSupplyOwnShip, window);
        } else if (sea::SceneKind() == 0 && FShipKind != 1) {
          if (!qel_InvitManGetOnShip) OpenInvitationWindow();
        } else if (sea::SceneKind() == 0 && qel_OKCancelForm) {
          qel_OKCancelForm->Ask(927, plat::Utf8ToGbk("确定要出海吗？"), [](bool ok, int32_t) {
            if (qel_BoatManager) qel_BoatManager->OnSetSailAnswer(ok);
          });
        }
      }
      FSupplies = supplies;
      return ApplySupplies();
    }
    case 41: {
      const uint32_t money = body.ReadUInt32();
      std::array<uint16_t, 9> supplies = FSupplies;
      ReadSupplies(body, supplies);
      if (qel_Role1) qel_Role1->SetAttribute(60, money);
      FSupplies = supplies;
      return ApplySupplies();
    }
    case 43: {
      const int32_t id = body.ReadInt32();
      const uint16_t value = body.ReadWord();
      FDurability = value;
      if (m && m->FOwnBoat) {
        m->FOwnBoat->FHp = value;
        m->UpdateBoatPicture(*m->FOwnBoat, value, FMaxDurability);
      }
      return TellPlayer(sea::PlayerName(id) + plat::Utf8ToGbk("辛苦修复船只，耐久度为 ") +
                            std::to_string(value));
    }
    case 50: {
      const uint8_t slot = body.ReadByte();
      const uint8_t code = body.ReadByte();
      const int32_t seconds = code >= 1 && code <= 5 ? code : code == 6 ? 3 : 5;
      if (FOwnGunPost != 0 && FOwnGunPost == slot + 9) {
        FReloadSeconds = seconds;
        FReloadStart = qel_NowTime;
        // The strip of the sheet fills the reload well of the panel.
        FReloadBar.Setup(4, {74, 138, 143, 145}, {19, 142, 87, 149}, 0xF800, 0x0841,
                         static_cast<int16_t>(seconds));
        FGunBusy = true;
      }
      return;
    }
    case 61:
      FWindAngle = body.ReadWord();
      return SetWind();
    case 70:
      if (body.ReadByte() == 1) {
        FHints[2] = plat::Utf8ToGbk("停泊");
      } else {
        FHints[2] = plat::Utf8ToGbk("起锚");
        SaveSteerPoint();
      }
      return;
    case 71:
      FSailsFurled = body.ReadByte() != 1;
      return;
    case 72:
      FRowing = body.ReadByte() == 1;
      return;
    case 73:
      OpenSeaSupply(kSupplyAid, body);
      return;
    case 74: {
      const uint16_t food = body.ReadWord(), sailors = body.ReadWord();
      const uint8_t fourth = body.ReadByte();
      const uint16_t durability = body.ReadWord();
      FSupplies[1] = food;
      FSupplies[2] = sailors;
      FCounters[3] = fourth;
      FDurability = durability;
      if (m && m->FOwnBoat) {
        m->FOwnBoat->FHp = durability;
        if (m->FOwnBoat->FMotion != kBoatSunk)
          m->UpdateBoatPicture(*m->FOwnBoat, durability, FMaxDurability);
      }
      FCounters[0] = food;
      FCounters[2] = sailors;
      return;
    }
    case 76: {
      uint16_t v[6];
      for (uint16_t& x : v) x = body.ReadWord();
      int32_t total = 0;
      for (size_t k = 0; k < 6; ++k) {
        FSupplies[k + 3] = v[k];
        total += v[k];
      }
      FCounters[1] = total;
      return SelectFirstAmmunition();
    }
    case 81: {
      const int32_t id = body.ReadInt32();
      const int32_t x = body.ReadWord(), y = body.ReadWord();
      if (!FOwnOnStandby || id == own) return;
      Tqel_Man* man = sea::ManById(id);
      if (!man) return;
      const bool onDeck = m && m->FOnDeck;
      if (onDeck) {
        man->BoatWalkTo(x, y);
      } else {
        man->FBoatX = x;
        man->FBoatY = y;
      }
      if (man->FHasChild && qel_Children)
        qel_Children->ChildBoatMove(onDeck ? 1 : 0, id, x, y, man->FDir);
      return;
    }
    default:
      return;
  }
}
