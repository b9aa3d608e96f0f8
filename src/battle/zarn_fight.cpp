#include "battle/zarn_fight.h"

#include <algorithm>
#include <cstring>

#include "battle/battle_util.h"
#include "battle/zarn.h"
#include "graphics/sound/sound_form.h"
#include "net/qel_commute.h"
#include "scene/scene_bar_service.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TZarn_Fight* ZarnFight = nullptr;

namespace {

constexpr int kPresenceHeld = 99;
constexpr int kPresenceNear = 1;
constexpr uint16_t kSeaMapHundred = 98;
// The activity report a battle's end sends: the role's activity word at
// least this, with the activity's token item carried.
constexpr uint16_t kActivityReportWord = 10000;
constexpr uint16_t kActivityToken = 58494;
constexpr char kActivityReport[] = {0x31, 0x0F};

bool IsArenaType(uint8_t type) {
  return type == 5 || type == 11 || type == 13 || type == 15;
}

bool IsArenaMap(int32_t map) {
  return map >= 9601 && map <= 9603;
}

// The part of the own unit's step (shift, added to the view origin) that
// keeps the view short of the origin that centres the unit (centred). A
// view that centres the unit follows the whole step; a view held back by a
// field edge stays until the unit comes to the centre. Every command
// centres the view on the own unit within the field, so a view that slid
// along with a walk away from an edge was thrown back at the next command.
int32_t StepShiftTowardCentre(int32_t shift, int32_t view, int32_t centred) {
  if (shift < 0) return std::max(shift, std::min(0, centred - view));
  if (shift > 0) return std::min(shift, std::max(0, centred - view));
  return 0;
}

}  // namespace

bool PlaysFight3(uint8_t t) {
  switch (t) {
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 18:
    case 19:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 28:
    case 29:
    case 31:
    case 32:
      return true;
    default:
      return false;
  }
}

TZarn_Fight::TZarn_Fight() {
  for (int i = 0; i < kBattleCommandSlots; ++i) FCommands[i].Timer = &FButtonTimers[i];
  FSide1Units[0].Timer = &FOwnTimer;
  for (int i = 0; i < kBattleUnitSlots; ++i) FSide2Units[i].Timer = &FSide2Timers[i];
  SwitchMusic(kMusicEnter);
  FFleeBarred = 0;
  FNoHitReport = 0;
  ResetBattleLists();
}

TZarn_Fight::~TZarn_Fight() {
  // A role far into the activity with its token still carried reports it
  // when the battle ends.
  if (qel_Role1 && qel_Role1->FActivityWord >= kActivityReportWord &&
      qel_Role1->TestItemCount(kActivityToken, 0, 1) && qel_Commute)
    qel_Commute->Send(std::string(kActivityReport, sizeof kActivityReport));
  // The weather switch the battle replaced comes back, and the own map's
  // weather with it.
  if (qel_SceneCtrl) {
    Tqel_SceneCtrl& scene = *qel_SceneCtrl;
    if (scene.FBattleWeather == 1) scene.FWeatherOn = true;
    if (scene.FBattleWeather == 2) scene.FWeatherOn = false;
    const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
    UpdateWeatherForMap(own ? own->NowMap : scene.CurrentMap());
    scene.FBattleWeather = 0;
  }
  if (!FSavedControlText.empty() && qel_PlaceTextService)
    qel_PlaceTextService->SetPlaceText(FSavedControlText);
  for (int i = 0; i < kBattleUnitSlots; ++i) {
    if (FEffectPictures[static_cast<size_t>(i)])
      std::memset(FEffectPictures[static_cast<size_t>(i)]->Bounds, 0,
                  sizeof FEffectPictures[static_cast<size_t>(i)]->Bounds);
    FSide1Units[i].EffectPeriod = nullptr;
    FSide1Units[i].ReloadPeriod = nullptr;
    FSide1Units[i].EffectPicture = nullptr;
  }
  SwitchMusic(kMusicLeave);
  if (ZarnFight == this) ZarnFight = nullptr;
}

void TZarn_Fight::ResetBattleLists() {
  FItemPlaced = 0;
  FPlacingItem = 0;
  FTrailCount = 0;
  FFrameTotal = 0;
  FBossStates.fill(0);
  FBossTargets.fill(BossTarget{});
  FSavedControlText.clear();
  FSide1Units[0].QiGathering = 0;
  FKillCountShown = 0;
  // The special battle maps (1050, 1051, 1052, 1069) would set FSpecialMap
  // while the stage's special-map switch is on, but the protocol names no
  // message or role field that sets that switch, so it never is.
  FSpecialMap = 0;
  for (int32_t& count : FMarkCount) count = 0;
  for (auto& list : FMarkLists)
    for (TCellMark& m : list) m = TCellMark{};
  for (FallenEntry& e : FFallenRing) e = FallenEntry{};
  FFallenPos = 0;
}

std::string ChooseBattleMusic(int mode, uint8_t battleType, uint16_t map,
                              const std::string& before) {
  if (mode == kMusicEnter) return PlaysFight3(battleType) ? "Fight3" : "Fight";
  if (mode == kMusicLeave) return map / 100 == kSeaMapHundred ? "sea" : before;
  return std::string();
}

void TZarn_Fight::SwitchMusic(int mode) {
  if (mode == kMusicEnter) FMusicBefore = CurrentMusic;
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  const std::string piece = ChooseBattleMusic(mode, FBattleType, map, FMusicBefore);
  if (!piece.empty()) PlayMusic(piece);
}

void TZarn_Fight::MergeUnitLists() {
  // Each table is copied as one block (the records are plain bytes): a
  // record-by-record assignment compiles to a string move per 1 KB record,
  // several times slower than one wide copy. The source marks follow.
  const int side1 = std::min<int>(FSide1Count, kBattleUnitSlots);
  // The second table follows the first one's count; never past the end.
  const int side2 =
      std::min<int>({FSide2Count, kBattleUnitSlots, kBattleMergedSlots - FSide1Count});
  if (side1 > 0) std::memcpy(FAllUnits, FSide1Units, sizeof(Human) * static_cast<size_t>(side1));
  for (int i = 0; i < side1; ++i) {
    FAllUnits[i].SourceIndex = static_cast<uint8_t>(i);
    FAllUnits[i].SourceTable = 1;
  }
  if (side2 <= 0) return;
  Human* second = FAllUnits + FSide1Count;
  std::memcpy(second, FSide2Units, sizeof(Human) * static_cast<size_t>(side2));
  for (int j = 0; j < side2; ++j) {
    second[j].SourceIndex = static_cast<uint8_t>(j);
    second[j].SourceTable = 2;
  }
}

void TZarn_Fight::CenterCamera(int32_t x, int32_t y) {
  if ((IsArenaType(FBattleType) || IsArenaMap(FBattleMap)) && FJoinMode == 6) {
    x = FigureX(90, 60);
    y = FigureY(90, 60);
    FMouseX = 400;
    FMouseY = 300;
  } else if (FJoinMode == 6) {
    for (int i = 0; i < kBattleUnitSlots; ++i) {
      const Human& u = FSide1Units[i];
      if (!u.Active || u.ID != FWatchedID) continue;
      x = FigureX(u.CellMajor, u.CellMinor);
      y = FigureY(u.CellMajor, u.CellMinor);
      FMouseX = u.PixelX;
      FMouseY = u.PixelY;
      break;
    }
    for (int j = 0; j < kBattleUnitSlots; ++j) {
      const Human& u = FSide2Units[j];
      if (u.Kind == 38179 && u.OwnerID == FSide1Units[0].ID) {
        x = u.PixelX;
        y = u.PixelY;
        break;
      }
    }
  }
  FScrollShift[2] = x + kFigureOffsetX - 400 + FViewX;
  FScrollShift[3] = y + kFigureOffsetY - 300 + FViewY;
}

void TZarn_Fight::ScrollView() {
  const int32_t oldX = FViewX, oldY = FViewY;
  const int32_t limit = (FBattleType == 4 || FBattleType == 9) ? 200 : 0;
  if (!Zarn().FInputLock) {
    if (FScrollKeys[0] || FScrollKeys[1] || FScrollKeys[2] || FScrollKeys[3]) {
      if (FScrollKeys[0] && FViewY <= 0) FViewY += 60;
      if (FScrollKeys[1] && FViewY + FFieldHeight >= 565) FViewY -= 60;
      if (FScrollKeys[2] && FViewX + FFieldWidth >= 800) FViewX -= 60;
      if (FScrollKeys[3] && FViewX <= limit) FViewX += 60;
    } else {
      if (FMouseX <= 1 && FViewX <= limit) FViewX += 30;
      if (FMouseX >= 797 && FViewX + FFieldWidth >= 800) FViewX -= 30;
      if (FMouseY <= 1 && FViewY <= 0) FViewY += 30;
      if (FMouseY >= 597 && FViewY + FFieldHeight >= 565) FViewY -= 30;
    }
  }
  const Human& own = FSide1Units[0];
  const int32_t dx =
      StepShiftTowardCentre(FScrollShift[0], FViewX, 400 - kFigureOffsetX - own.PixelX);
  const int32_t dy =
      StepShiftTowardCentre(FScrollShift[1], FViewY, 300 - kFigureOffsetY - own.PixelY);
  const int32_t sx = FScrollShift[2], sy = FScrollShift[3];
  if ((FViewX + FFieldWidth >= 800 && dx < 0) || (FViewX <= 0 && dx > 0)) FViewX += dx;
  if ((FViewY + FFieldHeight >= 600 && dy < 0) || (FViewY <= 0 && dy > 0)) FViewY += dy;
  if ((FViewX + FFieldWidth >= 800 && sx > 0) || (FViewX <= 0 && sx < 0)) FViewX -= sx;
  if ((FViewY + FFieldHeight >= 600 && sy > 0) || (FViewY <= 0 && sy < 0)) FViewY -= sy;
  FViewX = std::min(FViewX, limit);
  FViewY = std::min(FViewY, 0);
  FViewX = std::max(FViewX, 800 - FFieldWidth);
  FViewY = std::max(FViewY, 565 - FFieldHeight);
  FScrollShift.fill(0);
  if (FShake) {
    // The shake only has to look random, not match other clients.
    battleutil::NextXorShift(FShakeSeed);
    FViewX += static_cast<int32_t>(FShakeSeed % 20) - 10;
    FViewY += static_cast<int32_t>((FShakeSeed >> 8) % 20) - 10;
    // The field moved under a still mouse: the hovered cell and what the
    // armed command shows there follow it.
    FollowHoveredCell();
  }
  if (FViewX != oldX || FViewY != oldY) RefreshScreenPoints();
}

// --- presence

void TZarn_Fight::DecPresence(int mode, uint16_t& counter, int major, int minor, int amount) {
  if (major < 0 || minor < 0 || !AreaIndexValid(major, minor)) return;
  const AreaCell& a = Area(major, minor);
  if (!a.InArea) return;
  if (mode == 1 || (mode == 0 && a.Deploy == 0))
    counter = static_cast<uint16_t>(std::max(0, counter - amount));
}

void TZarn_Fight::IncPresence(int mode, uint16_t& counter, int major, int minor, int amount) {
  if (major < 0 || minor < 0 || !AreaIndexValid(major, minor)) return;
  const AreaCell& a = Area(major, minor);
  if (mode == 1 || (mode == 0 && a.Deploy == 0))
    counter = static_cast<uint16_t>(std::min(65535, counter + amount));
}

namespace {

// The cells of a footprint with their amounts, in the order of the table.
template <class Apply>
void ForFootprint(int m, int n, int size, bool bigArena, Apply apply) {
  if (size == 5 && !bigArena) size = 0;
  if (size == 3 || size == 4 || size == 5) {
    apply(m, n, kPresenceHeld);
    apply(m - 1, n, kPresenceHeld);
    apply(m, n - 1, kPresenceHeld);
    apply(m - 1, n - 1, kPresenceHeld);
    if (size == 4) return;
    if (m >= 2) {
      apply(m - 2, n - 1, kPresenceHeld);
      apply(m - 2, n, kPresenceHeld);
    }
    if (size == 5) return;
    if (n >= 2) {
      apply(m - 1, n - 2, kPresenceHeld);
      apply(m, n - 2, kPresenceHeld);
    }
    if (m >= 3 && n >= 3) apply(m - 2, n - 2, kPresenceHeld);
    return;
  }
  apply(m, n, kPresenceHeld);
  apply(m - 1, n, kPresenceNear);
  apply(m, n - 1, kPresenceNear);
  // Past the last row or column the neighbour lies outside the grid.
  if (m + 1 <= kBattleCellMax) apply(m + 1, n, kPresenceNear);
  if (n + 1 <= kBattleCellMax) apply(m, n + 1, kPresenceNear);
}

}  // namespace

void TZarn_Fight::RemovePresence(int mode, int major, int minor, int side, int size) {
  if (side < 0 || side >= kBattleSides || !AreaIndexValid(major, minor)) return;
  const bool big = IsArenaType(FBattleType) || IsArenaMap(FBattleMap);
  ForFootprint(major, minor, size, big, [&](int m, int n, int amount) {
    if (m < 0 || n < 0) return;
    DecPresence(mode, Presence(m, n, side), m, n, amount);
  });
}

void TZarn_Fight::AddPresence(int mode, int major, int minor, int side, int size) {
  if (side < 0 || side >= kBattleSides || !AreaIndexValid(major, minor)) return;
  const bool big = IsArenaType(FBattleType) || IsArenaMap(FBattleMap);
  ForFootprint(major, minor, size, big, [&](int m, int n, int amount) {
    if (m < 0 || n < 0) return;
    IncPresence(mode, Presence(m, n, side), m, n, amount);
  });
}

void TZarn_Fight::NoteSide(int side) {
  if (side < 0 || side >= kBattleSides) return;
  FHighestSide = std::max<uint8_t>(FHighestSide, static_cast<uint8_t>(side));
}

// --- small shared operations

bool TZarn_Fight::IsCellOnScreen(int major, int minor) {
  BattleCell& c = Cell(major, minor);
  c.OnScreen = 0;
  if (c.ScreenX < -96 || c.ScreenX > 899 || c.ScreenY < -32 || c.ScreenY > 699) return false;
  c.OnScreen = 1;
  return true;
}

bool TZarn_Fight::IsPointNearScreen(int32_t x, int32_t y) {
  return x >= -200 && x <= 999 && y >= -200 && y <= 799;
}

uint8_t TZarn_Fight::RandomPick(int n, int m) const {
  if (m <= 0) return 0;
  const int r = ((n + FRandomSeed) % 256 + 256) % 256;
  return static_cast<uint8_t>(Zarn().RandomTable()[static_cast<size_t>(r) * 256 + r] % m);
}

// --- entry

void TZarn_Fight::ResetForEntry(uint8_t requestKind) {
  // Each battle draws its AI's numbers from the same start.
  FOwnRandom.Restart();
  FSpeechBase = 0;
  FLastActionTime = -1000;
  for (int i = 1; i <= 6; ++i) FTimers[static_cast<size_t>(i)].Reset();
  FViewX = 0;
  FViewY = 0;
  FOriginX = FFieldWidth / 2 - 96;
  FOriginY = -(FFieldHeight / 2);
  FGridSize = static_cast<uint8_t>(std::clamp(FFieldHeight / 16, 0, kBattleCellMax));
  switch (requestKind) {
    case 5:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 28:
    case 29:
      FUnitCount = 250;
      break;
    case 3:
      FUnitCount = FBattleMap == 21208 ? 55
                   : ((FBattleMap >= 5601 && FBattleMap <= 5603) ||
                      (FBattleMap >= 16015 && FBattleMap <= 16017))
                       ? 250
                       : 50;
      break;
    default:
      FUnitCount = 50;
      break;
  }
  FMouseX = 400;
  FMouseY = 300;
  for (int i = 0; i < kBattleUnitSlots; ++i) {
    for (Human* u : {&FSide1Units[i], &FSide2Units[i]}) {
      u->LinkedUnit = -1;
      u->ZoneObject = -1;
      u->OwnerID = 0;
    }
  }
  MergeUnitLists();
}

void TZarn_Fight::ComputeCellPositions() {
  FOriginX = FFieldWidth / 2 - 96;
  FOriginY = -(FFieldHeight / 2);
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) {
      BattleCell& c = Cell(m, n);
      c.BaseX = (n - m) * 48 + FOriginX;
      c.BaseY = (n + m) * 16 + FOriginY;
    }
  RefreshScreenPoints();
}

void TZarn_Fight::RefreshScreenPoints() {
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) {
      BattleCell& c = Cell(m, n);
      c.ScreenX = c.BaseX + FViewX;
      c.ScreenY = c.BaseY + FViewY;
    }
}

void TZarn_Fight::PlaceUnitOnCell(Human& unit, int major, int minor, bool side2) {
  unit.CellMajor = static_cast<uint8_t>(major);
  unit.CellMinor = static_cast<uint8_t>(minor);
  // Unit points are field points: the cell's screen point less the view
  // (the same at set-up, while the view is at its origin).
  unit.DrawX = unit.PixelX = unit.StandX = FigureX(major, minor);
  unit.DrawY = unit.PixelY = unit.StandY = FigureY(major, minor);
  if (side2) {
    unit.DestMajor = unit.CellMajor;
    unit.DestMinor = unit.CellMinor;
  }
  unit.Placed = 1;
}

bool TZarn_Fight::FreeStartCell(int deploySide, int& major, int& minor) const {
  for (int m = 0; m <= FGridSize; ++m)
    for (int n = 0; n <= FGridSize; ++n) {
      const AreaCell& a = Area(m, n);
      if (!a.InArea || a.StartMark != 1 || a.Deploy != deploySide || a.Terrain >= 99) continue;
      bool taken = false;
      for (int s = 0; s < kBattleSides && !taken; ++s)
        if (Presence(m, n, s) >= kPresenceHeld) taken = true;
      if (taken) continue;
      major = m;
      minor = n;
      return true;
    }
  return false;
}

// --- the unit tables' own objects

KTime& TZarn_Fight::EffectPeriodOf(int i) {
  auto& p = FEffectPeriods[static_cast<size_t>(i)];
  if (!p) p = std::make_unique<KTime>();
  FSide1Units[i].EffectPeriod = p.get();
  return *p;
}

KTime& TZarn_Fight::SectSkillTimerOf(int i) {
  auto& t = FSectSkillTimers[static_cast<size_t>(i)];
  if (!t) t = std::make_unique<KTime>();
  return *t;
}

KTime& TZarn_Fight::ReloadPeriodOf(int i) {
  auto& p = FReloadPeriods[static_cast<size_t>(i)];
  if (!p) p = std::make_unique<KTime>();
  FSide1Units[i].ReloadPeriod = p.get();
  return *p;
}

TKImage* TZarn_Fight::EffectPictureOf(int i) {
  auto& p = FEffectPictures[static_cast<size_t>(i)];
  if (!p) p = std::make_unique<TKImage>("014");
  FSide1Units[i].EffectPicture = p.get();
  return p.get();
}

TGTime& TZarn_Fight::EffectTimer(int k) {
  auto& p = FEffectTimers[static_cast<size_t>(k)];
  if (!p) p = std::make_unique<TGTime>();
  return *p;
}
