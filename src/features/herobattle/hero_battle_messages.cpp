#include "features/herobattle/hero_battle_messages.h"

#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/util/frame_clock.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/rules/kongfu_timing.h"
#include "world/world_services.h"

namespace {

// The cells a hero's own walk may cover at a time. The hero-battle
// messages carry no move range, and without one the move command marks no
// cell, so the own hero could never be ordered to walk: every hero gets
// this one, which covers what the battle view shows around it.
constexpr uint8_t kHeroMoveRange = 12;

// Places participant slot s's unit as unit n of the first list.
void PlaceParticipantUnit(TZarn_Fight& f, int n, int slot) {
  const TDotaPlayerRec* p = DotaPlayer(slot);
  if (!p || n < 0 || n >= kBattleUnitSlots) return;
  // A cell past a byte or a hero past the tables ends the message; hero 0
  // (none chosen) is placed without a figure. Cells 251..255 fit the unit
  // but not the grid: that unit is left out.
  if (p->FCellMajor > 255 || p->FCellMinor > 255) throw ERangeError("hero cell above 255");
  if (p->FHero > kDotaHeroCount) throw ERangeError("hero number above 51");
  if (!TZarn_Fight::CellIndexValid(p->FCellMajor, p->FCellMinor)) return;
  Human& u = f.FSide1Units[n];
  if (u.Placed) f.RemovePresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
  u.ID = u.Kind = p->FPlayerId;
  f.FSide1Ids.Changed();
  u.Figure1 = static_cast<uint16_t>(DotaHeroFigure(p->FHero));
  // The sub-figure is the figure kind of the participant's character when
  // it is in view; a character out of view leaves the unit's own.
  if (qel_Mans)
    if (const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(p->FPlayerId)))
      u.Figure2 = man->GetFigureKind();
  u.ShortName.Assign(DotaHeroName(p->FHero));
  u.Active = 1;
  u.Side = p->FTeam;
  f.NoteSide(u.Side);
  u.Direction = 0;
  u.Life = p->FQi;
  u.MaxLife = p->FQiMax;
  u.InnerPower = p->FInnerPower;
  f.PlaceUnitOnCell(u, p->FCellMajor, p->FCellMinor, false);
  u.GoalX = u.PixelX;
  u.GoalY = u.PixelY;
  u.Dead = 0;
  f.MarkUnitDead(n, 1);
  if (n != 0 && u.Life >= 1) f.AddPresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
  // The speed factor of the hero battle is 1: the gauge is full again a
  // few milliseconds after each action, so the own hero takes orders at
  // once (a unit of speed 0 would never fill it and never take a click).
  u.Speed = 1;
  u.GaugeCarry = 0;
  u.AreaRadius = p->FRadius;
  u.MoveRange = kHeroMoveRange;
  u.DeploySlot = static_cast<uint8_t>(slot);
}

// The unit a participant id takes: unit 0 for the own id, the first free
// unit 1..249 for another player, none for a field unit's id; -1 for none.
int ChooseUnit(TZarn_Fight& f, int32_t id) {
  if (id == DotaOwnId()) return 0;
  if (id <= 0 || id >= kFieldUnitIds) return -1;
  for (int n = 1; n < kBattleUnitSlots; ++n)
    if (f.FSide1Units[n].ID == 0) return n;
  return -1;
}

// One participant's entry of sub-codes 4, 36 and 37: the blocks go into
// the id's slot (consumed even without one) and its unit is placed.
int ReadParticipantEntry(TNetMsgReader& body, bool withItems) {
  const int32_t id = body.ReadInt32();
  TDotaPlayerRec scratch;
  const int slot = DotaSlotOf(id);
  TDotaPlayerRec& rec = slot != 0 ? *DotaPlayer(slot) : scratch;
  ReadDotaStatusBlock(body, rec);
  ReadDotaVitalsBlock(body, rec);
  ReadDotaPositionBlock(body, rec);
  if (withItems) ReadDotaItemsBlock(body, rec);
  if (slot == 0 || !ZarnFight) return slot;
  const int n = ChooseUnit(*ZarnFight, id);
  if (n >= 0) PlaceParticipantUnit(*ZarnFight, n, slot);
  return slot;
}

void ReadList(TNetMsgReader& body, int firstSlot, int count) {
  for (int i = 0; i < count; ++i) {
    const int32_t id = body.ReadInt32();
    const uint8_t hero = body.ReadByte();
    TDotaPlayerRec& r = *DotaPlayer(firstSlot + i);
    r.FPlayerId = id;
    r.FHero = hero;
  }
}

void HeroChosen(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t hero = body.ReadByte();
  const uint8_t statue = body.ReadByte();
  const int index = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  const Tqel_Player* player = index >= 0 ? qel_Players->GetPlayer(index) : nullptr;
  if (!player) return;
  PostNotice(player->GetName() + plat::Utf8ToGbk(" 选择了 ") + " " + DotaHeroName(hero), 0);
  if (IsDotaStatueMap(DotaOwnMap()) && qel_NPCManager) {
    const int32_t kind = DotaHeroNpcKind(statue);
    for (int32_t i = 0; i < qel_NPCManager->FCount && kind != 0; ++i) {
      Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
      if (!npc || npc->FCode != kind) continue;
      npc->FVisible = false;
      break;
    }
  }
  // The own choice made, the statues no longer offer a hero.
  if (id == DotaOwnId() && qel_Role1) qel_Role1->FMode19Flag = 1;
}

void ShowOwnSlot(int slot, bool allLevels) {
  Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
  if (!hud) return;
  hud->FShownSlot = hud->FHeroSlot = static_cast<uint8_t>(slot);
  hud->LoadHeroSkills();
  const TDotaPlayerRec* p = DotaPlayer(slot);
  if (!p) return;
  if (allLevels) {
    for (int k = 1; k <= 4; ++k) {
      const uint8_t level = p->FSkillLevels[static_cast<size_t>(k - 1)];
      hud->LoadSkillLevel(k, level == 0 ? 1 : level);
    }
  } else if (IsDotaFieldMap(DotaOwnMap())) {
    for (int k = 1; k <= 4; ++k) {
      const uint8_t level = p->FSkillLevels[static_cast<size_t>(k - 1)];
      if (level >= 2) hud->LoadSkillLevel(k, level);
    }
  }
  hud->FCommandMode = 0;
}

void BattleStart(Tqel_StageCtrl& stage, TNetMsgReader& body) {
  LoadDotaTables();
  const uint8_t kind = body.ReadByte();
  if (kind == 1) {
    EnterHeroBattle(stage, 1700100);
    if (qel_Role1) qel_Role1->FMode19Flag = 0;
  } else if (kind >= 2 && kind <= 6) {
    EnterHeroBattle(stage, int32_t{DotaOwnMap()} * 100);
  }
  while (!body.AtEnd()) ReadParticipantEntry(body, false);
  if (ZarnFight) HeroUnitBookkeeping(*ZarnFight);
  const int own = DotaSlotOf(DotaOwnId());
  if (own != 0) {
    ShowOwnSlot(own, false);
    if (dosk_Warkind_19_Form1) Zarn().LoadHeroBattlePictures();
  }
}

void Join(TNetMsgReader& body, bool refreshHud) {
  while (!body.AtEnd()) {
    const int slot = ReadParticipantEntry(body, true);
    if (ZarnFight) HeroUnitBookkeeping(*ZarnFight);
    if (!refreshHud || !dosk_Warkind_19_Form1) continue;
    Tdosk_Warkind_19_Form& hud = *dosk_Warkind_19_Form1;
    const int own = DotaSlotOf(DotaOwnId());
    const bool entryIsOwn = slot != 0 && slot == own;
    if (entryIsOwn) {
      ShowOwnSlot(own, true);
    } else if (own != 0) {
      hud.FShownSlot = hud.FHeroSlot = static_cast<uint8_t>(own);
      hud.LoadHeroSkills();
    }
  }
}

void ReEntry(Tqel_StageCtrl& stage, TNetMsgReader& body) {
  const uint16_t map = DotaOwnMap();
  const uint16_t major = body.ReadWord();
  const uint16_t minor = body.ReadWord();
  const uint8_t host = body.ReadByte();
  if (IsDotaStructureMap(map))
    EnterHeroBattle(stage, 1700000 + (map - 17000) * 100);
  else if (IsDotaReentryMap(map))
    EnterHeroBattle(stage, int32_t{map} * 100);
  if (IsDotaStructureMap(map)) Zarn().LoadHeroBattlePictures();
  const int slot = DotaSlotOf(DotaOwnId());
  TDotaPlayerRec* p = DotaPlayer(slot);
  if (p) {
    p->FCellMajor = major;
    p->FCellMinor = minor;
  }
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  f.FSide1Units[0].DeploySlot = static_cast<uint8_t>(slot);
  f.FHostFlag = host;
  for (int i = 0; i < kBattleUnitSlots; ++i) {
    Human& u = f.FSide2Units[i];
    if (!u.Active) continue;
    u.TargetIndex = -1;
    u.TargetKind = 0;
    u.ActionState = 0;
    u.ActionCode = 0;
  }
  if (p) PlaceParticipantUnit(f, 0, slot);
  HeroUnitBookkeeping(f);
}

void FieldList(TNetMsgReader& body) {
  if (!dosk_Warkind_19_Form1 || !IsDotaFieldMap(DotaOwnMap())) return;
  for (int i = 1; !body.AtEnd(); ++i) {
    // More entries than slots end the message.
    if (i > kDotaPlayerSlots) return;
    TDotaPlayerRec& r = *DotaPlayer(i);
    r.FPlayerId = body.ReadInt32();
    r.FHero = body.ReadByte();
    r.FGold = body.ReadInt32();
    ReadDotaItemsBlock(body, r);
    if (r.FPlayerId != 0 && r.FPlayerId == DotaOwnId()) {
      Tdosk_Warkind_19_Form& hud = *dosk_Warkind_19_Form1;
      hud.FShownSlot = hud.FHeroSlot = static_cast<uint8_t>(i);
      if (DotaOwnMap() == 17011) {
        LoadDotaTables();
        hud.LoadHeroSkills();
      }
    }
  }
}

void OwnLeaves() {
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  const int32_t own = DotaOwnId();
  for (int n = 0; n < kBattleUnitSlots; ++n) {
    Human& u = f.FSide1Units[n];
    if (!u.Active || u.ID != own || own == 0) continue;
    f.RecordUnitTrail(1, n);
    if (u.Placed) f.RemovePresence(1, u.CellMajor, u.CellMinor, u.Side, u.BodyShape);
    u.Side = 0;
    u.CellMajor = u.CellMinor = 0;
    u.PixelX = u.PixelY = u.GoalX = u.GoalY = 0;
    u.Placed = 0;
    f.FActiveCommand = 0;
    break;
  }
  HeroUnitBookkeeping(f);
}

void OwnBack() {
  if (!ZarnFight) return;
  Human& u = ZarnFight->FSide1Units[0];
  if (u.ID == 0 || u.ID != DotaOwnId()) return;
  if (IsInBattleNow()) u.Placed = 1;
  u.Speed = 1;
}

}  // namespace

Human* HeroUnitOf(int32_t id, int count, bool activeOnly, int* index, int first) {
  if (!ZarnFight) return nullptr;
  TZarn_Fight& f = *ZarnFight;
  const int n = f.FSide1Ids.Find(f.FSide1Units, id, first, count, activeOnly);
  if (n < 0) return nullptr;
  if (index) *index = n;
  return &f.FSide1Units[n];
}

Human* FieldUnitOf(int32_t id, bool checked, int* index) {
  if (!ZarnFight || id < kFieldUnitIds) return nullptr;
  const int n = (id % kFieldUnitIds) / 100000;
  if (n >= kBattleUnitSlots) return nullptr;
  Human& u = ZarnFight->FSide2Units[n];
  if (checked && (!u.Active || u.ID != id)) return nullptr;
  if (index) *index = n;
  return &u;
}

void HeroUnitBookkeeping(TZarn_Fight& f) {
  f.RecountUnits();
  f.FSide1Moved = 1;
  f.FSide2Moved = 1;
  f.FTableChanged = 1;
}

void HandleHeroParticipants(Tqel_StageCtrl& stage, uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 2:
      HeroChosen(body);
      break;
    case 3: {
      const uint8_t kind = body.ReadByte();
      if (kind == 1 || kind == 4) {
        while (!body.AtEnd()) {
          const int32_t id = body.ReadInt32();
          const uint8_t hero = body.ReadByte();
          // A full table drops the entry.
          for (TDotaPlayerRec& r : DotaPlayers) {
            if (r.FPlayerId != 0) continue;
            r.FPlayerId = id;
            r.FHero = hero;
            break;
          }
        }
      } else if (kind == 3) {
        for (int first : {1, 8}) {
          const uint8_t count = body.ReadByte();
          if (count > 7) return;
          ReadList(body, first, count);
        }
      }
      break;
    }
    case 4:
      BattleStart(stage, body);
      break;
    case 36:
      Join(body, true);
      break;
    case 37:
      Join(body, false);
      break;
    case 40:
      OwnBack();
      break;
    case 42:
      ReEntry(stage, body);
      break;
    case 46:
      FieldList(body);
      break;
    case 47:
      ClearDotaPlayers();
      break;
    case 48:
      OwnLeaves();
      break;
    default:
      break;
  }
}

void HandleHeroBattleMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  if (body.AtEnd()) return;
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 2:
    case 3:
    case 4:
    case 36:
    case 37:
    case 40:
    case 42:
    case 46:
    case 47:
    case 48:
      HandleHeroParticipants(stage, sub, body);
      break;
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 23:
    case 26:
    case 41:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
      HandleHeroStatus(sub, body);
      break;
    case 8:
    case 22:
    case 24:
    case 25:
    case 30:
    case 33:
    case 34:
    case 45:
      HandleHeroUnits(sub, body);
      break;
    case 27:
    case 28:
    case 29:
    case 31:
    case 32:
    case 35:
    case 38:
    case 39:
    case 43:
    case 44:
      HandleHeroField(sub, body);
      break;
    default:
      break;
  }
}
