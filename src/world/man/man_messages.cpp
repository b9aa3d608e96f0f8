#include "world/man/man_messages.h"

#include "world/element_scene_view.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

namespace {

// The guest map shows every visitor in one figure.
constexpr uint16_t kGuestMap = 3345;
constexpr uint16_t kGuestFigure = 10102;

std::string ShortText(const uint8_t* p, size_t size) {
  const size_t n = std::min<size_t>(p[0], size - 1);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

// The part both records share after the identity block: effect codes,
// values and followers (offsets of the short record; long records pass the
// same bytes shifted by their identity block).
void ApplyLooks(Tqel_Man& man, const uint8_t* p) {
  for (int s = 1; s <= 3; ++s)
    man.FEffectSlots[static_cast<size_t>(s)].Code = lebytes::U16(p, 5 + 2 * (s - 1));
  man.FGoodEvil = static_cast<int32_t>(lebytes::U16(p, 11)) - 2000;
  man.FPkValue = p[13];
  man.FState = p[14];
  man.FStatus = p[15];
  man.FCamp = p[16];
  man.FTitle = p[17];
  // An escort kind of 0 leaves the escort the man has.
  if (const uint16_t escort = lebytes::U16(p, 18)) man.AttachCar(escort);
  const uint16_t mercenary = lebytes::U16(p, 21);
  if (mercenary != 0)
    man.AttachNamedCar(mercenary, ShortText(p + 23, 11));
  else
    man.DetachNamedCar();
  const uint16_t pet = lebytes::U16(p, 34);
  if (pet != 0)
    man.AttachPet(pet, ShortText(p + 36, 11));
  else
    man.DetachPet();
  man.SetAction(kManStanding, 0, 100, 8);
}

void PlaceFollowers(Tqel_Man& man) {
  for (TManFollower* f : {man.FEscort.get(), man.FMercenary.get(), man.FThirdCar.get(),
                          man.FFourthCar.get(), man.FHorse.get()})
    if (f) {
      f->FX = man.FX;
      f->FY = man.FY;
    }
  if (man.FPet) {
    man.FPet->FX = man.FX;
    man.FPet->FY = man.FY;
  }
}

void MarkGuest(Tqel_Man& man, uint16_t map) {
  if (map != kGuestMap) return;
  man.FSpecialFigure = true;
  man.FSpecialFigureKind = kGuestFigure;
}

// One entry: role id, map, record. A full list drops the entry; its bytes
// are still read so the next entry is found.
void ReadEntries(TNetMsgReader& body, size_t recordSize, bool lookUpFirst, bool guestOnMap) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint16_t map = body.ReadWord();
    const std::string record = body.ReadBytes(recordSize);
    if (!qel_Mans) continue;
    int index = lookUpFirst ? qel_Mans->IndexOfMan(id) : -1;
    if (index < 0) index = qel_Mans->AddMan(id);
    Tqel_Man* man = qel_Mans->GetMan(index);
    if (!man) continue;
    man->SetMap(map);
    if (recordSize == kManEnterRecordSize)
      ApplyEnterRecord(*man, record);
    else
      ApplyShortEnterRecord(*man, record);
    if (guestOnMap) MarkGuest(*man, map);
  }
}

void HandleMenEnter(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  ReadEntries(body, kManEnterRecordSize, code == 48, code == 2);
}

// SEAM: the escort arrival flag, the man's child and the map teams of the
// entries come with the man messages and the teams.
void HandleMenEnterShort(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReadEntries(body, kManShortEnterRecordSize, true, true);
}

// SEAM: the map team the man leads is removed with him when teams come.
void HandleManLeaves(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (qel_Mans) qel_Mans->RemoveMan(id);
}

// SEAM: the windows, features and managers that a scene change resets come
// with their subsystems; this is the men list's and the view's part.
void HandleSceneEntered(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t map = body.ReadWord();
  const uint16_t x = body.ReadWord();
  const uint16_t y = body.ReadWord();
  const uint8_t dir = body.ReadByte();
  EnterSceneAt(map, x, y, dir);
}

// SEAM: the organisation records of the message come with the organisation
// list; the names over the men are refreshed from it.
void HandleOrgNames(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadRest();
  if (qel_Mans) qel_Mans->RefreshOrgNames();
}

}  // namespace

void ApplyEnterRecord(Tqel_Man& man, const std::string& record) {
  if (record.size() < kManEnterRecordSize) return;
  const uint8_t* p = lebytes::Bytes(record);
  man.SetX(lebytes::U16(p, 0));
  man.SetY(lebytes::U16(p, 2));
  man.FDir = p[4] & 7;
  if (Tqel_Player* player = man.Player()) {
    const std::string name = ShortText(p + 5, 17);
    player->SetName(qel_Mans ? qel_Mans->ConvertNameText(name) : name);
    player->SetNickname(ShortText(p + 22, 17));
    player->FFactionId = lebytes::U16(p, 39);
    player->FOrgId = lebytes::U16(p, 41);
    player->FPartyId = static_cast<int16_t>(lebytes::U16(p, 43));
    player->FFigureKind = p[45];
    player->FBodyFigure = p[46];
    if (qel_Mans) {
      player->SetFactionName(qel_Mans->GetFactionName(player->FFactionId));
      player->SetOrgName(qel_Mans->GetOrgName(player->FOrgId));
    }
  }
  // The rest is the short record's layout behind a 42-byte identity block.
  std::string rest = record.substr(0, 5) + record.substr(47);
  ApplyLooks(man, lebytes::Bytes(rest));
  PlaceFollowers(man);
}

void ApplyShortEnterRecord(Tqel_Man& man, const std::string& record) {
  if (record.size() < kManShortEnterRecordSize) return;
  const uint8_t* p = lebytes::Bytes(record);
  man.SetX(lebytes::U16(p, 0));
  man.SetY(lebytes::U16(p, 2));
  man.FDir = p[4] & 7;
  ApplyLooks(man, p);
  PlaceFollowers(man);
}

void EnterSceneAt(uint16_t map, int32_t x, int32_t y, uint8_t dir) {
  // Picks, the cursor, the effect queue and the windows' hover end first.
  if (qel_SceneService) qel_SceneService->ResetInteraction();
  if (qel_Mans) {
    qel_Mans->SaveOwnAndClear();
    qel_Mans->RestoreOwnMan(x, y);
    Tqel_Man& own = *qel_Mans->MyRole;
    own.FDir = dir & 7;
    own.SetAction(kManStanding, 0, 100, 8);
    PlaceFollowers(own);
    qel_Mans->FPathStep = -1;
    own.SetMap(map);
    MarkGuest(own, map);
  }
  if (qel_SceneService) qel_SceneService->EnterScene(map);
  if (qel_MapCtrl) {
    int32_t w = 0, h = 0;
    const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
    if (kind == 1 && qel_ElementSceneView && qel_ElementSceneView->SceneWidth() > 0) {
      w = qel_ElementSceneView->SceneWidth();
      h = qel_ElementSceneView->SceneHeight();
    } else if (!qel_MapDrawer || !qel_MapDrawer->MapSize(w, h)) {
      w = h = kUnknownMapSize;
    }
    qel_MapCtrl->SetMapSize(w, h);
    // The scene may have moved the man off a blocked point.
    if (qel_Mans && qel_Mans->MyRole)
      qel_MapCtrl->CenterViewOn(qel_Mans->MyRole->GetX(), qel_Mans->MyRole->GetY());
    else
      qel_MapCtrl->CenterViewOn(x, y);
  }
}

void RegisterManMessages(TClientRegistry& registry) {
  registry.AddRoute(2, &HandleMenEnter, "HandleMessage2");
  registry.AddRoute(48, &HandleMenEnter, "HandleMessage48");
  registry.AddRoute(97, &HandleMenEnterShort, "HandleMessage97");
  registry.AddRoute(98, &HandleManLeaves, "HandleMessage98");
  registry.AddRoute(8, &HandleSceneEntered, "HandleMessage8");
  registry.AddRoute(68, &HandleOrgNames, "HandleMessage68");
}
