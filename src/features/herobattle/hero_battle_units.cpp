// Message 252's sub-codes that move, hit and remove the battle's units
// (heroes in the first list, creatures and structures in the second), open
// the shop on its cells, and keep the field's ground items and the team
// markers. Ids of 100,000,000 and above name second-list units; a unit
// index, a cell or an effect number out of range is ignored.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_battle_messages.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/saturating.h"
#include "graphics/sound/sound_form.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "world/ground/ground_shared.h"
#include "windows/hud/control_form.h"
#include "world/world_services.h"

namespace {

bool CellOk(int major, int minor) {
  return major >= 0 && major <= kBattleCellMax && minor >= 0 && minor <= kBattleCellMax;
}

// A unit's cell is a byte: a cell word of 256 or more ends the message
// (what came before it stays applied). Cells 251..255 fit the byte but not
// the grid, so CellOk leaves that entry alone.
bool CellFitsByte(int major, int minor) {
  return major < 256 && minor < 256;
}

// A side's presence on a cell at or above this holds a unit of that side
// already; a second-list unit that walks there adds none of its own.
constexpr uint16_t kSidePresenceFull = 61;

// The governor's hall tells of an attack at most once in this time; the
// control bar keeps the time of the last notice.
constexpr uint32_t kHallNoticeMs = 10000;

// The action's step starts over: the frame shown and the counter of the
// frames played, which times the phase.
void RestartActionStep(Human& u) {
  u.ActionFrame = 0;
  u.ActionCounter = 0;
}

// The structure mark (1..7) a unit kind stands for on the current map: the
// bases' kinds 60328..60332 on maps 17001..17003, the towers 60880 and 60881
// on map 17340; 0 for any other.
int StructureMarkOf(int32_t kind) {
  const uint16_t map = DotaOwnMap();
  if (IsDotaStructureMap(map) && kind >= 60328 && kind <= 60332) return kind - 60327;
  if (map == 17340 && (kind == 60880 || kind == 60881)) return kind - 60874;
  return 0;
}

void QiChange(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const int32_t qi = body.ReadInt32();
    if (!ZarnFight) continue;
    TZarn_Fight& f = *ZarnFight;
    int n = 0;
    if (Human* u = FieldUnitOf(id, true, &n)) {
      if (u->Life < 1) continue;
      if (qi < u->Life) u->Hurt = 1;
      if (qi > u->Life) u->Healed = 1;
      const int32_t kind = id % 100000;
      Tqel_ControlForm* bar = qel_ControlForm;
      if (IsDotaStructureMap(DotaOwnMap()) && kind == 60328 && qi < u->Life && bar &&
          qel_NowTime - bar->FHallNoticeTime > kHallNoticeMs) {
        PostNoticeUtf8("「总督府」遭受攻击！", 1);
        bar->FHallNoticeTime = qel_NowTime;
      }
      // The bases' structures show their damage on the map; a fallen one
      // no longer stands for its mark.
      Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
      const int mark = StructureMarkOf(kind);
      if (mark != 0 && qi < 1) Zarn().FStructureMarks[static_cast<size_t>(mark)] = -1;
      if (hud && IsDotaStructureMap(DotaOwnMap()) && kind >= 60328 && kind <= 60332)
        hud->UpdateStructureLook(n, qi, 0);
      if (hud && DotaOwnMap() == 17340 && (kind == 60880 || kind == 60881))
        hud->UpdateStructureLook(n, qi, kind == 60880 ? 6 : 7);
      u->LastDamage = SatSub32(u->Life, qi);
      u->Life = qi;
      u->HitFlag = 1;
      f.MarkUnitDead(n, 2);
      if (qi < 1) {
        std::fill(std::begin(u->EffectFlags), std::end(u->EffectFlags), uint8_t{0});
        f.RemovePresence(1, u->CellMajor, u->CellMinor, u->Side, u->BodyShape);
      }
      continue;
    }
    if (id >= kFieldUnitIds) continue;
    Human* u = HeroUnitOf(id, f.FUnitCount, true, &n);
    if (!u) continue;
    if (u->Life >= 1) {
      if (qi > u->Life) u->Healed = 1;
      if (qi < u->Life) u->Hurt = 1;
      u->LastDamage = SatSub32(u->Life, qi);
      u->Life = qi;
      if (TDotaPlayerRec* p = DotaPlayer(DotaSlotOf(id))) p->FQi = qi;
      if (u->MaxLife < qi) u->MaxLife = qi;
      u->HitFlag = 1;
      f.MarkUnitDead(n, 1);
    }
    f.FStatusChanged = 1;
  }
}

// The shop cells of the maps and the shop each opens.
struct TShopCells {
  uint16_t Map;
  int MajorLo, MajorHi, MinorLo, MinorHi;
  uint8_t Kind;
};
constexpr TShopCells kShopCells[] = {
    {17001, 73, 74, 43, 45, 0}, {17129, 71, 74, 72, 72, 3}, {17129, 71, 75, 52, 52, 4},
    {17128, 37, 41, 51, 51, 3}, {17128, 37, 41, 75, 75, 4}, {17339, 78, 82, 43, 44, 5},
    {17341, 80, 84, 42, 43, 6},
};

void OpenShopOnCell(int major, int minor) {
  const uint16_t map = DotaOwnMap();
  for (const TShopCells& c : kShopCells) {
    if (c.Map != map || major < c.MajorLo || major > c.MajorHi || minor < c.MinorLo ||
        minor > c.MinorHi)
      continue;
    Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
    if (hud && hud->FCommandMode != 2) {
      if (ZarnFight) ZarnFight->MouseClick(0, 0, 1);
      hud->FCommandMode = 2;
    }
    // The shop belongs to the battle's events, which install its opener;
    // the kind counts only when the shop is made.
    if (DotaShopOpener) DotaShopOpener(c.Kind);
    return;
  }
}

void StepUnit(TZarn_Fight& f, Human& u, int table, int index, int fromMajor, int fromMinor,
              int toMajor, int toMinor) {
  if (u.Placed) f.RemovePresence(1, fromMajor, fromMinor, u.Side, u.BodyShape);
  const int32_t x0 = f.FigureX(fromMajor, fromMinor), y0 = f.FigureY(fromMajor, fromMinor);
  u.SavedMajor = static_cast<uint8_t>(fromMajor);
  u.SavedMinor = static_cast<uint8_t>(fromMinor);
  const int32_t px = u.PixelX, py = u.PixelY;
  // The cell and the walk target (DrawX, DrawY) become the target cell's.
  f.PlaceUnitOnCell(u, toMajor, toMinor, table == 2);
  // The unit walks there from where it stands: the battle's tick steps a
  // unit that has not arrived toward its walk target, along a path whose
  // one entry is the target cell, and it stands again on arrival.
  u.PixelX = px;
  u.PixelY = py;
  u.GoalX = u.DrawX;
  u.GoalY = u.DrawY;
  u.WaypointIndex = 0;
  u.Waypoints[0][0] = static_cast<uint8_t>(toMinor);
  u.Waypoints[0][1] = static_cast<uint8_t>(toMajor);
  u.ActionDone = 0;
  u.Direction = GetBattleDirection(u.DrawX, u.DrawY, u.Direction, x0, y0);
  u.ActionState = 1;
  u.ActionPhase = 0;
  RestartActionStep(u);
  if (table == 1) {
    f.MoveLinkedUnit(index);
    if (!u.Dead) f.AddPresence(1, toMajor, toMinor, u.Side, u.BodyShape);
    f.FSide1Moved = 1;
  } else {
    if (!u.Dead && f.Presence(toMajor, toMinor, u.Side) < kSidePresenceFull)
      f.AddPresence(1, toMajor, toMinor, u.Side, u.BodyShape);
    f.FSide2Moved = 1;
  }
}

void Moves(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const int fromMajor = body.ReadWord(), fromMinor = body.ReadWord();
    const int toMajor = body.ReadWord(), toMinor = body.ReadWord();
    if (!CellFitsByte(fromMajor, fromMinor) || !CellFitsByte(toMajor, toMinor)) return;
    if (!CellOk(fromMajor, fromMinor) || !CellOk(toMajor, toMinor)) continue;
    if (ZarnFight) {
      TZarn_Fight& f = *ZarnFight;
      int n = 0;
      if (Human* u = FieldUnitOf(id, true, &n)) {
        StepUnit(f, *u, 2, n, u->CellMajor, u->CellMinor, toMajor, toMinor);
      } else if (id < kFieldUnitIds) {
        // The own unit walks by its own orders and is never moved here.
        if (Human* h = HeroUnitOf(id, f.FUnitCount, true, &n, 1))
          StepUnit(f, *h, 1, n, fromMajor, fromMinor, toMajor, toMinor);
      }
    }
    if (id < kFieldUnitIds && !IsDotaFieldMap(DotaOwnMap()) && dosk_Warkind_19_Form1)
      dosk_Warkind_19_Form1->MoveTeamMarker(id, toMajor, toMinor, DotaOwnMap());
    if (id != 0 && id == DotaOwnId()) OpenShopOnCell(toMajor, toMinor);
  }
}

void StartAction(Human& u, int32_t code, uint8_t state, uint8_t phase, int am, int an, int tm,
                 int tn) {
  u.ActionState = state;
  u.ActionCode = code;
  u.ActionPhase = phase;
  u.ActionMajor = static_cast<uint8_t>(am);
  u.ActionMinor = static_cast<uint8_t>(an);
  u.TargetMajor = static_cast<uint8_t>(tm);
  u.TargetMinor = static_cast<uint8_t>(tn);
}

// The skills that darken the whole field: a weather of strength 2 with the
// scene's weather on, the field's flash and their sound; the shot of skill
// 4090 and the burst of 4098.
void SkillWeather(uint16_t skill) {
  TZarn& view = Zarn();
  uint8_t weather = 0;
  const char* sound = nullptr;
  if (skill == 4083 || skill == 4100 || skill == 4117) {
    weather = 8;
    sound = "sound004";
  } else if (skill == 4093 || skill == 4109) {
    weather = 7;
    sound = "lighten";
  } else if (skill == 4118) {
    weather = 9;
    sound = "sound002";
  } else if (skill == 4090) {
    ++view.FShotCounter;
    sound = "Ammu08";
  } else if (skill == 4098) {
    view.FBurstFlag = 1;
    view.FBurstTime = qel_NowTime;
    ++view.FBurstCounter;
  }
  if (weather != 0) {
    EnsureWeatherManager().SetWeather(weather, 2);
    if (qel_SceneCtrl) qel_SceneCtrl->FWeatherOn = true;
    view.FFlashTime = qel_NowTime;
  }
  if (skill == 4118) {
    view.FSecondFlash = 1;
    view.FSecondFlashTime = qel_NowTime;
  }
  if (sound) PlaySoundEffect(sound, true);
}

void Cast(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t skill = body.ReadWord();
  const int m1 = body.ReadWord(), n1 = body.ReadWord();
  const int m2 = body.ReadWord(), n2 = body.ReadWord();
  if (!ZarnFight || !CellOk(m1, n1) || !CellOk(m2, n2)) return;
  TZarn_Fight& f = *ZarnFight;
  const int32_t code = int32_t{skill} * 100 + 1;
  int n = 0;
  if (Human* u = FieldUnitOf(id, true, &n)) {
    RestartActionStep(*u);
    StartAction(*u, code, 3, 4, m1, n1, m2, n2);
    return;
  }
  Human* u = HeroUnitOf(id, f.FUnitCount, true, &n);
  if (!u) return;
  if (n != 0) RestartActionStep(*u);
  const bool own = n == 0;
  if (own && dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->SkillUsed(skill);
  if (own && (skill == 4089 || skill == 4091 || skill == 4157 || skill == 4253)) {
    f.MouseClick(0, 0, 1);
    if (dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->FCommandMode = 0;
  }
  SkillWeather(skill);
  StartAction(*u, code, 3, 4, m1, n1, m2, n2);
}

void Attack(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const int m = body.ReadWord(), n2 = body.ReadWord();
  const uint8_t dir = body.ReadByte();
  if (!ZarnFight || !CellOk(m, n2)) return;
  int n = 0;
  if (Human* u = FieldUnitOf(id, true, &n)) {
    RestartActionStep(*u);
    StartAction(*u, 801201, 2, 5, m, n2, m, n2);
    u->Direction = dir;
    return;
  }
  Human* u = HeroUnitOf(id, ZarnFight->FUnitCount, true, &n);
  if (!u) return;
  if (n != 0) RestartActionStep(*u);
  StartAction(*u, 801201, 3, 8, m, n2, m, n2);
  u->Direction = dir;
}

void PlaceAtOnce(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const int m = body.ReadWord(), mi = body.ReadWord();
  if (!ZarnFight || !CellOk(m, mi)) return;
  TZarn_Fight& f = *ZarnFight;
  int n = 0;
  Human* u = FieldUnitOf(id, true, &n);
  if (!u) u = HeroUnitOf(id, f.FUnitCount, true, &n);
  if (!u) return;
  if (u->Placed) f.RemovePresence(1, u->CellMajor, u->CellMinor, u->Side, u->BodyShape);
  f.PlaceUnitOnCell(*u, m, mi, id >= kFieldUnitIds);
  u->GoalX = u->PixelX;
  u->GoalY = u->PixelY;
  if (!u->Dead) f.AddPresence(1, m, mi, u->Side, u->BodyShape);
  if (id < kFieldUnitIds && id == DotaOwnId()) {
    // The own hero set down elsewhere: no cell keeps the target area it
    // had marked around its old place.
    for (BattleCell& c : f.FCells)
      if (c.AreaMark != 0) c.AreaMark = 0;
    f.CenterCamera(u->PixelX, u->PixelY);
  }
  HeroUnitBookkeeping(f);
}

void Remove(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  int n = 0;
  const bool field = id >= kFieldUnitIds;
  Human* u = field ? FieldUnitOf(id, true, &n) : HeroUnitOf(id, f.FUnitCount, true, &n);
  if (!u) return;
  f.RecordUnitTrail(field ? 2 : 1, n);
  if (u->Placed) f.RemovePresence(1, u->CellMajor, u->CellMinor, u->Side, u->BodyShape);
  if (!field && dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->ClearTeamMarker(id);
  // On the field maps the own hero's effects go with it.
  if (!field && IsDotaFieldMap(DotaOwnMap()) && id == DotaOwnId() && DotaSlotOf(id) != 0) {
    f.FEffectFlags.fill(0);
    if (dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->FStatusIcons.fill(0);
  }
  if (field && u->Kind == 38179) f.SyncOwnUnit(n);
  if (field && StructureMarkOf(u->Kind) != 0)
    Zarn().FStructureMarks[static_cast<size_t>(StructureMarkOf(u->Kind))] = -1;
  if (field && dosk_Warkind_19_Form1) {
    const int32_t kind = u->Kind;
    if (IsDotaStructureMap(DotaOwnMap()) && kind >= 60328 && kind <= 60332)
      dosk_Warkind_19_Form1->UpdateStructureLook(n, 0, kind - 60327);
    if (DotaOwnMap() == 17340 && (kind == 60880 || kind == 60881))
      dosk_Warkind_19_Form1->UpdateStructureLook(n, 0, kind - 60874);
  }
  // The slot is emptied for the next unit the server creates there.
  Human& h = *u;
  const KTime* reload = h.ReloadPeriod;
  const KTime* effect = h.EffectPeriod;
  TKImage* picture = h.EffectPicture;
  TGTime* timer = h.Timer;
  h = Human{};
  h.ReloadPeriod = const_cast<KTime*>(reload);
  h.EffectPeriod = const_cast<KTime*>(effect);
  h.EffectPicture = picture;
  h.Timer = timer;
  h.Dead = 1;
  HeroUnitBookkeeping(f);
}

void Miss(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (!ZarnFight) return;
  Human* u = FieldUnitOf(id, true);
  if (!u) u = HeroUnitOf(id, ZarnFight->FUnitCount, true);
  if (!u) return;
  u->FloatText1.Assign("Miss");
  u->FloatText1Step = 1;
  u->FloatText1X = u->PixelX + 110;
  u->FloatText1Y = u->PixelY - 12;
}

void GroundItems(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const uint16_t item = body.ReadWord();
    const int m = body.ReadWord(), n = body.ReadWord();
    const uint8_t count = body.ReadByte();
    if (!ZarnFight || !CellOk(m, n)) continue;
    // The count stays with the item: the own hero's request for it, sent
    // when the hero arrives on the cell, hands it back to the server.
    BattleCell& c = ZarnFight->Cell(m, n);
    c.GroundItem = item;
    c.GroundItemPicture = count;
    ZarnFight->OnGroundItemPlaced(m, n);
  }
}

void PickUp(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t item = body.ReadWord();
  const int m = body.ReadWord(), n = body.ReadWord();
  if (!ZarnFight || !CellOk(m, n)) return;
  const Human* u = HeroUnitOf(id, ZarnFight->FSide1Count, true);
  if (!u) return;
  if (u->ID == ZarnFight->FSide1Units[0].ID)
    PostNotice(plat::Utf8ToGbk("捡到") + GroundItemName(item).substr(0, 68), 0);
  BattleCell& c = ZarnFight->Cell(m, n);
  c.GroundItem = 0;
  c.GroundItemSide = 0;
  c.GroundItemPicture = 0;
  ZarnFight->OnGroundItemTaken(m, n);
}

// The second-list unit that the id of sub-codes 35, 38 and 43 names by its
// index digits alone: whether it is present or carries that id is not
// asked. An index past the list names none.
Human* NamedFieldUnit(int32_t id, int* index) {
  if (!ZarnFight) return nullptr;
  const int n = (id % kFieldUnitIds) / 100000;
  if (n < 0 || n >= kBattleUnitSlots) return nullptr;
  *index = n;
  return &ZarnFight->FSide2Units[n];
}

void FieldUnitCreated(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t side = body.ReadByte();
  const uint8_t major = body.ReadByte(), minor = body.ReadByte();
  const uint8_t dir = body.ReadByte();
  body.ReadByte();
  const uint8_t radius = body.ReadByte();
  const int32_t owner = body.ReadInt32();
  const int32_t qi = body.ReadInt32();
  const int32_t qiMax = body.ReadInt32();
  body.Skip(12);
  if (!ZarnFight || !CellOk(major, minor)) return;
  TZarn_Fight& f = *ZarnFight;
  int n = 0;
  Human* u = NamedFieldUnit(id, &n);
  if (!u) return;
  if (u->Placed) f.RemovePresence(1, u->CellMajor, u->CellMinor, u->Side, u->BodyShape);
  u->Active = 1;
  u->ID = id;
  u->Kind = id % 100000;
  // Kinds past the NPC index table have no record (row 0, blank).
  u->NpcIndex = u->Kind >= 0 && u->Kind <= 65535 ? NpcIndexById[static_cast<size_t>(u->Kind)] : 0;
  // The bases' structures of this map are marked by their unit; on a map
  // without them every mark goes.
  const uint16_t map = DotaOwnMap();
  if (const int mark = StructureMarkOf(u->Kind); mark != 0)
    Zarn().FStructureMarks[static_cast<size_t>(mark)] = n;
  else if (!IsDotaStructureMap(map) && map != 17340)
    Zarn().FStructureMarks.fill(-1);
  // The kind's NPC record gives the looks, the name, the qi (the message's
  // values follow) and the size: its tens are the body's size in cells,
  // its last digit the body's class. The kind the battle remembers a name
  // for takes that name.
  const NpcRecord& rec = NpcTable[static_cast<size_t>(std::clamp(u->NpcIndex, 0, kNpcMaxIndex))];
  u->Figure1 = rec.FigureCode;
  u->Figure2 = rec.Value27;
  if (u->Kind == f.FLastKill.Kind)
    u->ShortName = f.FLastKill.Name;
  else
    u->ShortName.Assign(rec.Name());
  u->Life = rec.Value29;
  u->MaxLife = rec.Value37;
  u->SizeCode = rec.Value54;
  u->BodyClass = static_cast<uint8_t>(u->SizeCode % 10);
  u->BodyShape = static_cast<uint8_t>(u->SizeCode / 10);
  f.SetUnitReach(n);
  u->Dead = 0;
  u->Side = side;
  f.NoteSide(side);
  u->Direction = dir;
  // A new unit has no planned path and the hero battle's speed factor 1.
  std::memset(u->Waypoints, 0, sizeof u->Waypoints);
  u->WaypointCount = u->WaypointIndex = 0;
  u->Speed = 1;
  u->GaugeCarry = 0;
  u->AreaRadius = radius;
  // The owner's index is that of the first hero unit carrying the owner
  // id; a summoned unit follows it.
  u->OwnerID = owner;
  u->ZoneObject = -1;
  u->TargetIndex = -1;
  u->TargetKind = 0;
  if (owner >= 1 && owner <= 199999999)
    for (int i = 0; i < f.FSide1Count && i < kBattleUnitSlots; ++i)
      if (f.FSide1Units[i].ID == owner) {
        u->ZoneObject = i;
        break;
      }
  f.PlaceUnitOnCell(*u, major, minor, true);
  u->GoalX = u->PixelX;
  u->GoalY = u->PixelY;
  u->Life = qi;
  u->MaxLife = qiMax;
  if (qi >= 1) f.AddPresence(1, major, minor, side, u->BodyShape);
  // Linking a double moves it, with its presence, onto its owner's cell.
  f.LinkUnitToOwner(n);
  if (u->Kind == 38179 && owner == f.FSide1Units[0].ID) f.CenterCamera(u->PixelX, u->PixelY);
  f.CancelPendingAction(side);
  f.RefreshUnitAI(n);
  HeroUnitBookkeeping(f);
}

void FieldQi(TNetMsgReader& body) {
  // The living structure of each structure number 1..7 (kinds 60328..60332,
  // 60880, 60881), by unit index and qi.
  int index[8] = {};
  int32_t life[8] = {};
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const int32_t qi = body.ReadInt32();
    const int32_t qiMax = body.ReadInt32();
    body.Skip(12);
    int n = 0;
    Human* u = NamedFieldUnit(id, &n);
    if (!u) continue;
    u->Life = qi;
    u->MaxLife = qiMax;
    const int32_t kind = u->Kind;
    const int number = kind >= 60328 && kind <= 60332   ? kind - 60327
                       : kind == 60880 || kind == 60881 ? kind - 60874
                                                        : 0;
    if (qi >= 1 && number != 0) {
      index[number] = n;
      life[number] = qi;
    }
  }
  if (Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1) {
    auto update = [&](int number) {
      hud->UpdateStructureLook(index[number], life[number], number);
    };
    switch (DotaOwnMap()) {
      case 17001:
        update(1);
        break;
      case 17002:
        update(2);
        update(3);
        break;
      case 17003:
        update(4);
        update(5);
        break;
      case 17340:
        update(6);
        update(7);
        break;
      default:
        break;
    }
  }
  Zarn().ClearGroundEffects();
}

void FieldEffects(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const std::string flags = body.ReadBytes(12);
    int n = 0;
    Human* u = NamedFieldUnit(id, &n);
    if (!u) continue;
    std::fill(std::begin(u->EffectFlags), std::end(u->EffectFlags), uint8_t{0});
    for (char c : flags) {
      const auto b = static_cast<uint8_t>(c);
      if (b >= 1 && b <= 74) u->EffectFlags[b] = 1;
    }
  }
}

// A ground effect of a skill: two coordinates, the skill id and a value.
void GroundEffect(TNetMsgReader& body) {
  const uint16_t first = body.ReadWord(), second = body.ReadWord();
  const uint16_t skill = body.ReadWord();
  const uint8_t value = body.ReadByte();
  Zarn().SetGroundEffect(skill, first, second, value);
}

void Markers(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint16_t major = body.ReadWord(), minor = body.ReadWord();
    const uint8_t offset = body.ReadByte();
    if (dosk_Warkind_19_Form1)
      dosk_Warkind_19_Form1->MoveTeamMarker(id, major, minor, 17000 + offset);
  }
}

void HostFlag(TNetMsgReader& body) {
  const uint8_t host = body.ReadByte();
  if (!ZarnFight) return;
  // Only 1 sets the flag.
  ZarnFight->FHostFlag = host == 1 ? 1 : 0;
  for (int i = 0; i < ZarnFight->FSide2Count && i < kBattleUnitSlots; ++i) {
    Human& u = ZarnFight->FSide2Units[i];
    if (!u.Active) continue;
    u.TargetIndex = -1;
    u.TargetKind = 0;
    u.ActionState = 0;
    u.ActionCode = 0;
  }
}

}  // namespace

void HandleHeroUnits(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 8:
      QiChange(body);
      break;
    case 22:
      Moves(body);
      break;
    case 24:
      Cast(body);
      break;
    case 25:
      body.Skip(10);
      break;
    case 30:
      Remove(body);
      break;
    case 33:
      Attack(body);
      break;
    case 34:
      PlaceAtOnce(body);
      break;
    case 45:
      Miss(body);
      break;
    default:
      break;
  }
}

void HandleHeroField(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 27:
      GroundItems(body);
      break;
    case 28:
      PickUp(body);
      break;
    case 29:
      HostFlag(body);
      break;
    case 31:
      GroundEffect(body);
      break;
    case 32:
      body.Skip(4);
      Zarn().ClearGroundEffect(body.ReadWord());
      break;
    case 35:
      FieldUnitCreated(body);
      break;
    case 38:
      FieldQi(body);
      break;
    case 39:
      Zarn().ClearGroundEffects();
      while (!body.AtEnd()) GroundEffect(body);
      break;
    case 43:
      FieldEffects(body);
      break;
    case 44:
      Markers(body);
      break;
    default:
      break;
  }
}
