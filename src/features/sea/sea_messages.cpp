#include "features/sea/sea_messages.h"

#include <string>

#include "app/stage_ctrl.h"
#include "features/sea/boat_manager.h"
#include "features/sea/build_ship.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_deck.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_world.h"
#include "features/sea/sea_zone.h"
#include "features/sea/ship_choice.h"
#include "features/sea/shipyard_menu.h"
#include "graphics/sound/sound_form.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kBias = 30000;
constexpr uint32_t kMoneyAttribute = 60;

// The sea entry point of a map a ship is boarded from.
struct TSeaEntry {
  uint16_t From;
  int32_t X, Y;
  uint16_t SeaMap;
};
constexpr TSeaEntry kSeaEntries[] = {
    {66, 1318, 4869, 9804},    {10100, 10089, 865, 9813}, {10110, 3984, 4848, 9804},
    {10200, 11084, 8944, 9812}, {10300, 11708, 4875, 9823}, {10400, 10300, 1945, 9801},
};

bool IsHarbourMap(uint16_t map) {
  return map >= 9853 && map <= 9856;
}

uint32_t Money() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

void SetMoney(uint32_t value) {
  if (qel_Role1) qel_Role1->SetAttribute(kMoneyAttribute, value);
}

// A record of sub-code 60 at the harbour's fixed point is the harbour's own
// display boat, which the client never shows.
bool SkippedHarbourBoat(uint16_t map, int32_t x, int32_t y) {
  if ((map == 9853 || map == 9854) && x == 980 && y == 1127) return true;
  return (map == 9855 || map == 9856) && x == 1056 && y == 1104;
}

// A name record: its length byte, then that many bytes; false when the rest
// of the record (after bytes more) is not all there.
bool ReadNamed(TNetMsgReader& body, size_t tail, std::string& name) {
  if (body.Remaining() < 1) return false;
  const size_t n = body.ReadByte();
  if (body.Remaining() < n + tail) return false;
  name = body.ReadBytes(n);
  return true;
}

// A passenger boarding from a scene (or on a harbour) enters the sea map
// of the landing point first, the view on the point, as a map scene that
// waits for no scene-ready message; the kind he boarded from is kept for
// his landing.
void PassengerGoesToSea(int32_t boatId, uint16_t seaMap, int32_t x, int32_t y) {
  Tqel_SceneCtrl& scene = *qel_SceneCtrl;
  scene.FBoardingSceneKind = scene.FSceneKind;
  if (scene.FSceneKind != kSceneKindElement && !IsHarbourMap(sea::CurrentMap())) return;
  // A scene without a landing point has no sea map to go to.
  if (seaMap == 0) return;
  scene.ResetInteraction();
  scene.EnterScene(seaMap);
  if (qel_MenuHandler) {
    qel_MenuHandler->ButtonFlags &= static_cast<uint8_t>(~Tqel_MenuHandler::kCapture);
    qel_MenuHandler->Dragged = nullptr;
  }
  if (qel_MapCtrl) {
    qel_MapCtrl->FViewX = x - 403;
    qel_MapCtrl->FViewY = y - 246;
  }
  if (Tqel_Man* man = sea::OwnMan()) man->FBoatID = boatId;
  scene.FSceneKind = kSceneKindWorld;
  scene.FWaitSceneReady = false;
}

void Boarding(Tqel_StageCtrl&, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t kind = body.ReadByte();
  std::string name;
  if (!ReadNamed(body, 0, name)) return;
  const std::string parts = body.ReadRest();
  const uint16_t map = sea::CurrentMap();
  const int32_t own = sea::OwnId();
  int32_t x = 0, y = 0;
  uint16_t seaMap = 0;
  if (IsHarbourMap(map)) {
    x = 422;
    y = 800;
    seaMap = map;
  } else if (id == own && sea::SceneKind() == 0 && qel_Cursor) {
    // The sea point the captain picked to launch at.
    x = qel_Cursor->CommandArg1;
    y = qel_Cursor->CommandArg2;
  } else {
    for (const TSeaEntry& e : kSeaEntries)
      if (e.From == map) {
        x = e.X;
        y = e.Y;
        seaMap = e.SeaMap;
      }
  }
  if (id != own && qel_SceneCtrl) PassengerGoesToSea(id, seaMap, x, y);
  if (x == 0 && y == 0) {
    if (const Tqel_Man* man = sea::OwnMan()) {
      x = man->GetX();
      y = man->GetY();
    }
  }
  TMorv_BoatManager& m = EnsureBoatManager();
  m.FOwnBoatId = id;
  m.AddBoat(id, kind, name, x, y, 0, 0);
  if (qel_Role1) qel_Role1->FBoatId = id;
  TMorv_CtrlBoat& panel = EnsureCtrlBoat();
  panel.LoadParts(parts);
  panel.FShipKind = kind;
  if (id == own) {
    panel.SetVisible(false);
  } else {
    sea::SetControlBarVisible(false);
    m.FSailing = true;
    panel.SetVisible(true);
  }
  // The captain is named only when the online list knows him.
  if (sea::IsListedPlayer(id)) m.FCaptainName = sea::PlayerName(id);
}

void BoatsAround(TNetMsgReader& body) {
  TMorv_BoatManager& m = EnsureBoatManager();
  const uint16_t map = sea::CurrentMap();
  int32_t lastId = 0;
  while (body.Remaining() >= 6) {
    const int32_t id = body.ReadInt32();
    const uint8_t kind = body.ReadByte();
    std::string name;
    if (!ReadNamed(body, 8, name)) break;
    const uint16_t maxHp = body.ReadWord(), hp = body.ReadWord();
    const int32_t x = body.ReadWord(), y = body.ReadWord();
    lastId = id;
    if (SkippedHarbourBoat(map, x, y)) continue;
    if (TMorv_Boat* known = m.BoatById(id)) m.UpdateBoatPicture(*known, hp, maxHp);
    if (id == m.FOwnBoatId) {
      if (TMorv_Boat* b = m.BoatById(id)) {
        b->FHp = hp;
        b->FMaxHp = maxHp;
      }
    } else {
      m.AddBoat(id, kind, name, x, y, hp, maxHp);
    }
  }
  if (!qel_CtrlBoat) {
    m.FSailing = false;
    TMorv_CtrlBoat& panel = EnsureCtrlBoat();
    if (lastId == sea::OwnId() || sea::SceneKind() == 0) panel.SetVisible(false);
  }
  // The own boat arrived on the headquarters' map: its side decides the
  // gates, so the facilities are made again with it.
  if (map == kSeaZoneMap && lastId != 0 && lastId == sea::OwnId())
    LoadSeaZoneFacilities(StoredSeaZoneData());
}

void MoveBoat(TNetMsgReader& body) {
  if (!qel_BoatManager) return;
  TBoatMove mv;
  mv.Id = body.ReadInt32();
  mv.VelocityX = int32_t{body.ReadWord()} - kBias;
  mv.VelocityY = int32_t{body.ReadWord()} - kBias;
  body.Skip(2);
  mv.X = body.ReadWord();
  mv.Y = body.ReadWord();
  mv.CourseX = body.ReadWord();
  mv.CourseY = body.ReadWord();
  mv.Facing = body.ReadByte();
  qel_BoatManager->MoveBoat(mv);
}

void BoatsDock(Tqel_StageCtrl& stage, TNetMsgReader& body) {
  if (!qel_BoatManager) return;
  TMorv_BoatManager& m = *qel_BoatManager;
  while (body.Remaining() >= 6) {
    const int32_t id = body.ReadInt32();
    body.Skip(1);
    std::string name;
    if (!ReadNamed(body, 5, name)) break;
    const int32_t x = body.ReadWord(), y = body.ReadWord();
    body.Skip(1);
    // The own boat: off its deck first, then off the boat he sails.
    if (id == m.FOwnBoatId) {
      LeaveDeck();
      if (m.FSailing) stage.LeaveVehicle();
    }
    m.SinkBoat(id, x, y);
    if (id == m.FOwnBoatId && qel_Role1) qel_Role1->FBoatId = 0;
  }
}

void NpcBoats(TNetMsgReader& body) {
  TMorv_BoatManager& m = EnsureBoatManager();
  while (body.Remaining() >= 14) {
    const int32_t id = body.ReadInt32();
    const uint16_t hp = body.ReadWord();
    const int32_t x = body.ReadWord(), y = body.ReadWord();
    const int32_t target = body.ReadInt32();
    m.AddNpcBoat(id, hp, x, y, target);
  }
}

void NpcBoatsAtHome(TNetMsgReader& body) {
  if (!qel_BoatManager) return;
  while (body.Remaining() >= 4) qel_BoatManager->AddNpcBoatAtHome(body.ReadInt32());
}

void MenAboard(TNetMsgReader& body) {
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    const uint8_t on = body.ReadByte();
    Tqel_Man* man = sea::ManById(id);
    if (!man) continue;
    man->FOnBoat = on == 1 ? 1 : 0;
    // His child goes aboard with him and is hidden there as he is; it shows
    // again beside him when he lands.
    if (qel_Children) qel_Children->SetChildOnBoat(id, on == 1 ? 1 : 0);
  }
}

void Invitation(Tqel_StageCtrl& stage, TNetMsgReader& body) {
  const int32_t inviter = body.ReadInt32();
  const std::string boat = body.ReadRest();
  if (stage.InBattle()) return AnswerBoatInvitation(false, inviter);
  if (!qel_OKCancelForm) return;
  const std::string q = sea::PlayerName(inviter) + plat::Utf8ToGbk("邀请你上「") + boat +
                        plat::Utf8ToGbk("」号，你是否愿意跟他(她)一起冒险？");
  qel_OKCancelForm->Ask(inviter, q, [](bool ok, int32_t tag) { AnswerBoatInvitation(ok, tag); });
}

// A boat fires: the panel counts the shell of the own boat, and a gun the
// own character mans fires the player's own shot, whose landing he reports.
void BoatFires(TNetMsgReader& body) {
  const int32_t shooter = body.ReadInt32();
  const uint8_t gun = body.ReadByte();
  const uint16_t serial = body.ReadWord();
  const int32_t x = body.ReadWord(), y = body.ReadWord();
  const uint8_t gunClass = body.ReadByte();
  const uint8_t kind = body.ReadByte();
  const uint8_t elevation = body.ReadByte();
  TMorv_BoatManager* m = qel_BoatManager;
  if (!m) return;
  bool own = false;
  if (shooter == m->FOwnBoatId && qel_CtrlBoat) {
    qel_CtrlBoat->UseAmmunition(kind);
    TMorv_CtrlBoat& panel = *qel_CtrlBoat;
    const int slot = panel.IndexOfCrew(sea::OwnId());
    const uint8_t post = panel.FOwnGunPost != 0 ? panel.FOwnGunPost
                         : slot > 1          ? panel.FCrew[static_cast<size_t>(slot)].Post
                                             : 0;
    own = post != 0 && post == gun + 9;
    if (own) panel.StartMuzzleFlash();
  }
  m->Fire(shooter, x, y, serial, kind, gunClass, own, elevation);
  if (m->IsNearView(x, y)) PlaySoundEffect("Ammu09", true);
}

// A shot comes down: on a boat (its id, kind and the kind of hit), or on
// the water or a shoal where the server found nothing (id 0).
void ShotLands(TNetMsgReader& body) {
  if (body.Remaining() < 12) return;
  const uint16_t serial = body.ReadWord();
  const int32_t x = int32_t{body.ReadWord()} - 30000;
  const int32_t y = int32_t{body.ReadWord()} - 30000;
  const int32_t boatId = body.ReadInt32();
  const uint8_t boatKind = body.ReadByte();
  const uint8_t hitKind = body.ReadByte();
  if (qel_BoatManager) qel_BoatManager->ShotLanded(serial, x, y, boatId, boatKind, hitKind);
}

bool IsPanelReply(uint8_t sub) {
  switch (sub) {
    case 16: case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26:
    case 31: case 32: case 33: case 41: case 43: case 50: case 54: case 61:
    case 70: case 71: case 72: case 73: case 74: case 76: case 81:
      return true;
    default:
      return false;
  }
}

// The supplies of a docked ship, a boat firing and a shot landing.
bool HandleSeaBattleSub(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 45:
      OpenSeaSupply(kSupplyDocked, body);
      return true;
    case 51:
      BoatFires(body);
      return true;
    case 52:
      ShotLands(body);
      return true;
    default:
      return false;
  }
}

// The shipyard, the ship choice, the harbour's market menu and the
// shipyard's check.
bool HandleShipyardSub(uint8_t sub, TNetMsgReader& body) {
  if ((sub >= 1 && sub <= 13) || sub == 40) {
    // The editor reads the whole body, its sub-code first.
    const std::string whole = std::string(1, static_cast<char>(sub)) + body.ReadRest();
    if (sub == 1) {
      const uint8_t result = whole.size() > 1 ? static_cast<uint8_t>(whole[1]) : 0;
      if (result == 2) TellPlayerUtf8("造船厂已客满，请稍待！");
      if (result == 3) TellPlayerUtf8("每人最多只能拥有三艘船");
      if (result != 1) return true;
    }
    // Only the offer and the accepted new ship make the editor: the others
    // speak to an open yard, and one without a yard would leave a scene the
    // player is not in.
    if (sub >= 3 && !qel_BuildShip) return true;
    TNetMsgReader reader(whole);
    EnsureBuildShip().HandleMessage(reader);
    return true;
  }
  switch (sub) {
    case 14: case 15: case 44: case 47: case 49: case 83:
      OpenShipChoice(sub, body);
      return true;
    case 104:
      OpenShipMenu(kShipMenuMarket, 1, &body);
      return true;
    case 105:
      if (qel_MainSelForm) qel_MainSelForm->AddShipRow(body);
      return true;
    case 106: {
      const uint8_t ship = body.ReadByte();
      if (qel_MainSelForm) qel_MainSelForm->RemoveShipRow(ship);
      return true;
    }
    case 108:
      if (qel_MsgSender) qel_MsgSender->SendCode102(kShipyardCheckAnswer);
      return true;
    default:
      return false;
  }
}

}  // namespace

void AnswerBoatInvitation(bool yes, int32_t inviterId) {
  std::string body;
  lebytes::PutI32(body, inviterId);
  lebytes::PutU8(body, yes ? 1 : 2);
  sea::SendShip(14, body);
}

void HandleSeaMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (HandleShipyardSub(sub, body) || HandleSeaBattleSub(sub, body)) return;
  if (IsPanelReply(sub)) {
    if (qel_CtrlBoat) qel_CtrlBoat->HandleSeaMessage(sub, body);
    return;
  }
  TMorv_BoatManager* m = qel_BoatManager;
  switch (sub) {
    case 17:
      return Invitation(stage, body);
    case 27:
      return MoveBoat(body);
    case 30:
      return Boarding(stage, body);
    case 42: {
      const uint32_t value = body.ReadUInt32();
      TellPlayer(plat::Utf8ToGbk("整艘船已修复好") +
                     std::to_string(int64_t{Money()} - int64_t{value}));
      return SetMoney(value);
    }
    case 46: {
      SetMoney(body.ReadUInt32());
      return TellPlayerUtf8(body.ReadByte() == 1 ? "补给成功" : "补给失败");
    }
    case 48:
      SetMoney(body.ReadUInt32());
      return TellPlayerUtf8("卖船成功");
    case 53: {
      const int32_t id = body.ReadInt32();
      const uint16_t hp = body.ReadWord();
      if (m) m->SetBoatHp(id, hp);
      return;
    }
    case 60:
      return BoatsAround(body);
    case 62: {
      const int32_t id = body.ReadInt32();
      if (m && id != m->FOwnBoatId) m->RemoveBoat(id);
      return;
    }
    case 75: {
      const int32_t id = body.ReadInt32();
      const uint8_t flag = body.ReadByte();
      if (m && id != m->FOwnBoatId) m->SetBoatMotion(id, flag);
      return;
    }
    case 77:
      return BoatsDock(stage, body);
    case 80: {
      const int32_t first = body.ReadInt32(), second = body.ReadInt32();
      if (qel_CtrlBoat && first == sea::OwnId()) qel_CtrlBoat->StartSeaBattle(first, second);
      return;
    }
    case 82:
      return MenAboard(body);
    case 100:
      return NpcBoats(body);
    case 101:
      return NpcBoatsAtHome(body);
    case 102: {
      const int32_t id = body.ReadInt32(), target = body.ReadInt32();
      if (m) m->SetNpcBoatTarget(id, target);
      return;
    }
    case 103:
      return TellPlayerUtf8(body.ReadByte() == 1 ? "寄卖成功" : "寄卖失败");
    default:
      return;
  }
}

void RegisterSeaMessages(TClientRegistry& r) {
  // Sub-code 107 (the ship's equipment list) belongs to the list families.
  r.AddSubRoute(186, 1, 106, &HandleSeaMessage, "HandleSeaMessage");
  r.AddSubRoute(186, 108, 108, &HandleSeaMessage, "HandleSeaMessage");
}
