#include "handlers/families/poison_mines.h"

#include <string>

#include "battle/zarn_fight.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kMinesLaid = 52, kMinesLaidToo = 53, kMinesCleared = 54, kMineHit = 55;
constexpr uint8_t kMaxCellIndex = 250;

struct TMineRecord {
  uint16_t Value;
  uint8_t First, Second;
};

// One record; an index past the grid ends the message there, with the
// records before it kept.
TMineRecord ReadMineRecord(TNetMsgReader& body) {
  TMineRecord r{};
  r.Value = body.ReadWord();
  r.First = body.ReadByte();
  r.Second = body.ReadByte();
  if (r.First > kMaxCellIndex || r.Second > kMaxCellIndex) throw ERangeError("mine cell index past the grid");
  return r;
}

uint8_t OwnBattleSide(const TZarn_Fight& f) {
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  for (const Human& h : f.FAllUnits)
    if (h.ID == own && h.Active) return h.Side;
  return 0;
}

}  // namespace

namespace {

TPoisonMineField& MineFieldStore() {
  static TPoisonMineField field;
  return field;
}

}  // namespace

TPoisonMineField& PoisonMines() {
  TPoisonMineField& field = MineFieldStore();
  if (field.Battle != ZarnFight) {
    field = TPoisonMineField{};
    field.Battle = ZarnFight;
  }
  return field;
}

void ForgetPoisonMines() {
  MineFieldStore() = TPoisonMineField{};
}

void HandlePoisonMines(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TPoisonMineField* field = ZarnFight ? &PoisonMines() : nullptr;
  const uint8_t side = ZarnFight ? OwnBattleSide(*ZarnFight) : 0;
  while (!body.AtEnd()) {
    const TMineRecord r = ReadMineRecord(body);
    if (!field) continue;
    TPoisonMineField::TCell& cell = field->At(r.First, r.Second);
    cell.Value = r.Value;
    cell.Side = side;
    TPoisonMineField::TEntry e;
    e.Bytes[0] = r.Second;
    e.Bytes[1] = r.First;
    field->Entries.push_back(e);
  }
  if (field) field->Laid = true;
}

void HandlePoisonMinesCleared(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TPoisonMineField* field = ZarnFight ? &PoisonMines() : nullptr;
  while (!body.AtEnd()) {
    const TMineRecord r = ReadMineRecord(body);
    if (!field) continue;
    field->At(r.First, r.Second) = TPoisonMineField::TCell{};
    for (TPoisonMineField::TEntry& e : field->Entries)
      if (e.Bytes[0] == r.Second && e.Bytes[1] == r.First) {
        e.Bytes[0] = e.Bytes[1] = 0;
        break;
      }
  }
}

void HandlePoisonMineHit(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const Tqel_Player* p = qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id)) : nullptr;
  if (!p) return;
      PostNotice(p->GetName() + plat::Utf8ToGbk("踩到蛊毒地雷"), 2);
  if (!ZarnFight) return;
  for (const Human& h : ZarnFight->FAllUnits)
    if (h.ID == id) {
      PoisonMines().HitUnits.insert(id);
      break;
    }
}

void RegisterPoisonMines(TClientRegistry& registry) {
  registry.AddSubRoute(183, kMinesLaid, kMinesLaidToo, &HandlePoisonMines, "HandlePoisonMines");
  registry.AddSubRoute(183, kMinesCleared, &HandlePoisonMinesCleared, "HandlePoisonMinesCleared");
  registry.AddSubRoute(183, kMineHit, &HandlePoisonMineHit, "HandlePoisonMineHit");
}
