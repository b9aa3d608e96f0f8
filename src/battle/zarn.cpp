#include "battle/zarn.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#include "battle/battle_area_entry.h"
#include "battle/battle_files.h"
#include "battle/battle_hero.h"
#include "battle/kimage.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_shows.h"
#include "features/lifeskills/scene_objects.h"
#include "graphics/archive/kongfu_archives.h"
#include "battle/zarn_fight.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/battle_wire.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/memory_status.h"
#include "world/man/teleport_skill.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

constexpr const char* kRandomTableFile = "FightDat\\RandomTab.Dat";
constexpr const char* kAreaArchive = "rol\\Sce.mrg";
constexpr size_t kAIRecordBytes = sizeof(UnitAIRecord::Bytes);

int64_t PlatformFreeMemoryBytes() {
  return plat::AvailableMemoryKB() * 1024;
}

// Opens an archive of the data folder only when it exists: the archive
// class would create a missing one.
std::unique_ptr<Tqel_MrgFile> OpenExistingArchive(const std::string& name) {
  if (!plat::FileExists(plat::ResolvePath(qel_SharePath + name))) return nullptr;
  return std::make_unique<Tqel_MrgFile>(name);
}

}  // namespace

TZarn& Zarn() {
  static TZarn zarn;
  return zarn;
}

TZarn::TZarn() {
  FSpecialSlots.fill(-1);
  FreeMemoryBytes = &PlatformFreeMemoryBytes;
}

TZarn::~TZarn() {
  if (ZarnFight == FFight.get()) ZarnFight = nullptr;
}

// --- shared tables

void TZarn::LoadRandomTable() {
  FRandomTable.fill(0);
  FRandomLoaded = true;
  std::string bytes;
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + kRandomTableFile), bytes)) {
    WriteErrorLogLine(std::string("battle random table missing: ") + kRandomTableFile);
    return;
  }
  if (bytes.size() < kRandomTableSize)
    WriteErrorLogLine("battle random table short: " + std::to_string(bytes.size()) + " bytes");
  // Whole rows only: a row cut short would give the clients of one battle
  // different picks.
  const size_t rows = std::min(bytes.size(), kRandomTableSize) / 256;
  std::memcpy(FRandomTable.data(), bytes.data(), rows * 256);
}

void TZarn::LoadBehaviourTable(const std::string& battleSetFile) {
  if (!ZarnFight) return;
  const std::string name = BattleSetEntryName(battleSetFile);
  try {
    auto archive = OpenExistingArchive(kBattleBehaviourArchive);
    const int32_t index = archive ? archive->IndexOf(name) : -1;
    if (index < 0) {
      WriteErrorLogLine("battle behaviour entry missing: " + name);
      return;
    }
    const int32_t size = archive->EntrySize(index);
    if (size <= 0) return;
    std::string bytes(static_cast<size_t>(size), '\0');
    archive->ReadEntry(index, bytes.data());
    const size_t records = std::min<size_t>(bytes.size() / kAIRecordBytes, kBattleUnitSlots);
    if (bytes.size() % kAIRecordBytes != 0)
      WriteErrorLogLine("battle behaviour entry " + name + ": a partial record left out");
    for (size_t i = 0; i < records; ++i)
      std::memcpy(ZarnFight->FUnitAI[i].Bytes, bytes.data() + i * kAIRecordBytes, kAIRecordBytes);
  } catch (const std::exception& e) {
    WriteErrorLogLine("battle behaviour table " + name + ": " + e.what());
  }
}

void TZarn::SetMercenaryPreset(uint8_t preset) {
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  for (int i = 0; i < kBattleUnitSlots; ++i) {
    Human& u = f.FSide2Units[i];
    if (u.OwnerID != f.FSide1Units[0].ID) continue;
    u.AIPreset = preset;
    f.RefreshUnitAI(i);
    return;
  }
}

// --- entry and exit

bool TZarn::MemoryNotEnough(bool show) {
  if (ZarnFight) return false;
  const int64_t free = FreeMemoryBytes ? FreeMemoryBytes() : 0;
  // A machine that cannot tell (0) is taken to have room.
  if (free <= 0 || free >= kBattleMemoryBytes) return false;
  if (show)
    PostNoticeUtf8("内存不足,无法进入战斗");
  return true;
}

void TZarn::EnterBattle() {
  StopTeleportSkills();
  if (qel_SeaService) qel_SeaService->BattleEntered();
  // Arts the own sect may not carry into a fight are taken out of use; the
  // server's answers empty their entries.
  if (qel_Role1) qel_Role1->DropForeignSectArts();
  if (!FRandomLoaded) LoadRandomTable();
  // The martial-arts manager opens the effect archives at display start; a
  // battle entered without a display (tests, tools) opens them itself.
  if (!KongFuArchives().IsOpen()) KongFuArchives().Open();
  FOver = false;
  FResult = 0;
  FFieldLoaded = false;
  FCore = TBattleCoreRecord{};
  FSpecialSlots.fill(-1);
  ResetHeroBattleView();
  if (!FFight) {
    FStateFailed = false;
    try {
      if (MemoryNotEnough(false)) throw std::bad_alloc();
      FFight = std::make_unique<TZarn_Fight>();
    } catch (const std::bad_alloc&) {
      WriteErrorLogLine("battle state: not enough memory; the battle goes on without it");
      FStateFailed = true;
    }
  }
  ZarnFight = FFight.get();
  if (!ZarnFight) return;
  ZarnFight->FBattleKind = FBattleKind;
  ZarnFight->FBattleType = FBattleKind;
  // The battle state is kept from battle to battle: the last battle's map
  // (an arena's widens the footprints) holds until this battle's fields come.
  ZarnFight->FBattleMap = 0;
  FUnitsPending = true;
}

void TZarn::SetBattleFields(const TBattleSetup& setup) {
  FSetup = setup;
  if (!ZarnFight) return;
  ZarnFight->FBattleKind = setup.Kind;
  ZarnFight->FBattleType = setup.Kind;
  ZarnFight->FBattleMap = setup.E;
  ZarnFight->FRandomSeed = setup.BattleId;
}

TLorn_SceneHandle* TZarn::Layout() const {
  return qel_SceneHandle ? qel_SceneHandle : FOwnLayout.get();
}

void TZarn::LeaveBattle() {
  // Only a battle that was entered gives the sailing panel back.
  if (FEntered && qel_SeaService) qel_SeaService->BattleLeft();
  // The effects of this battle, its status shows and a running combination
  // light end with it.
  KFManager().ResetEffects();
  TDOSK_PureShow::FreeGlobal();
  FreeCooperateLight();
  // The fog belongs to the battle it was made for.
  FreeDriftingFog();
  FFog = false;
  FEffectPlays.fill(TUnitEffectPlay{});
  if (ZarnFight == FFight.get()) ZarnFight = nullptr;
  FFight.reset();
  FOwnLayout.reset();
  FEntered = false;
  FUnitsPending = false;
  FFieldLoaded = false;
  FOver = false;
}

void FreeBattleState() {
  Zarn().LeaveBattle();
}

bool TZarn::InBattle() const {
  return ZarnFight != nullptr;
}

// --- the unit builder

bool TZarn::LoadBattleArea() {
  TZarn_Fight& f = *ZarnFight;
  const std::string name = std::to_string(f.FBattleMap);
  TBattleAreaEntry entry;
  try {
    auto archive = OpenExistingArchive(kAreaArchive);
    const int32_t index = archive ? archive->IndexOf(name) : -1;
    if (index < 0) {
      WriteRepeatedErrorLogLine("battle area missing",
                                "battle area missing for battle map " + name);
      return false;
    }
    const int32_t size = archive->EntrySize(index);
    std::string bytes(static_cast<size_t>(std::max(size, 0)), '\0');
    if (size > 0) archive->ReadEntry(index, bytes.data());
    if (!ParseBattleAreaEntry(bytes, entry)) {
      WriteRepeatedErrorLogLine("battle area malformed",
                                "battle area entry " + name + " is malformed");
      return false;
    }
  } catch (const std::exception& e) {
    WriteRepeatedErrorLogLine("battle area unreadable", "battle area " + name + ": " + e.what());
    return false;
  }
  if (!qel_SceneHandle && !FOwnLayout) FOwnLayout = std::make_unique<TLorn_SceneHandle>();
  TLorn_SceneHandle& scene = *Layout();
  scene.LoadScene(entry.Layout);
  if (scene.FSceneName != entry.Layout || entry.Area >= scene.FAreaCount) {
    WriteRepeatedErrorLogLine(
        "battle layout without area",
        "battle layout " + entry.Layout + " has no area " + std::to_string(entry.Area));
    return false;
  }
  const SceneBattleArea& area = scene.Area(entry.Area);
  const int32_t width = area.FX2 - area.FX1 + 100;
  const int32_t height = area.FY2 - area.FY1 + 100;
  if (height >= kMaxFieldHeight || height <= 0 || width <= 0) {
    WriteRepeatedErrorLogLine("battle field refused",
                              "battle field " + name + " refused: " + std::to_string(width) +
                                  " x " + std::to_string(height) + " pixels");
    return false;
  }
  FLayoutName = entry.Layout;
  FAreaIndex = entry.Area;
  FGroundX = area.FX1;
  FGroundY = area.FY1;
  f.FFieldWidth = width;
  f.FFieldHeight = height;
  const int n = std::min(area.FSize, kBattleAreaCells);
  for (int m = 0; m < kBattleAreaCells; ++m)
    for (int c = 0; c < kBattleAreaCells; ++c) {
      AreaCell& a = f.Area(m, c);
      if (m < n && c < n) {
        a.InArea = area.FCells[m][c][0];
        a.Deploy = area.FCells[m][c][1];
        a.StartMark = area.FCells[m][c][2];
        a.Terrain = area.FCells[m][c][3];
      } else {
        a = AreaCell{};
      }
    }
  return true;
}

bool TZarn::BuildBattle() {
  FUnitsPending = false;
  if (!ZarnFight) return false;
  TZarn_Fight& f = *ZarnFight;
  FFieldLoaded = LoadBattleArea();
  f.ResetForEntry(FBattleKind);
  FScriptRunning = 0;
  f.SetPlaceCaption();
  if (!FFieldLoaded) return false;
  // The set's behaviour records first: the set-up then fills in the AI of
  // each unit it makes.
  LoadBehaviourTable(BattleSetFileName(f.FBattleMap));
  f.ComputeCellPositions();
  if (f.FBattleType == 4 || f.FBattleType == 9) {
    f.FFieldOrientation = static_cast<uint8_t>((f.FBattleMap / 1000) % 10);
    f.FFieldVariant = f.FBattleMap % 100;
    f.FFieldMode = (f.FBattleMap / 100) % 10;
    f.DecorateField();
  }
  if (f.FBattleType == 13 || f.FBattleType == 14 || f.FBattleType == 20) f.PlaceFixedObstacles();
  // The layout's structures block their cells before any unit is placed.
  f.BuildBattleObjects();

  Human& own = f.FSide1Units[0];
  if (own.Side == 0) own.Side = 1;
  f.NoteSide(own.Side);
  f.SetUpBattle();
  // The headquarters' buildings of a zone battle, once the units (whose
  // core structures they join) are set up.
  f.BuildZoneObjects();
  // Units the set-up left without a start cell (other players, joiners)
  // stand on the cell the server gave them or a free start cell.
  for (int i = 0; i < f.FSide1Count; ++i) PlaceUnit(1, i);
  for (int j = 0; j < f.FSide2Count; ++j) PlaceUnit(2, j);
  f.MergeUnitLists();
  // The server learns where the NPC units stand.
  if (f.FBattleKind != 28) f.SendNpcReport(battlewire::kOrderNpcReport, 0);
  f.CenterCamera(own.PixelX, own.PixelY);
  f.ScrollView();
  // A hero battle's structures may have been reported before the layout
  // that shows them was loaded.
  if (f.FBattleType == 19 && qel_BattleHeroHud) qel_BattleHeroHud->FieldBuilt();
  return true;
}

void TZarn::PlaceUnit(int table, int index) {
  if (!ZarnFight || !FFieldLoaded || index < 0 || index >= kBattleUnitSlots) return;
  TZarn_Fight& f = *ZarnFight;
  Human& u = table == 1 ? f.FSide1Units[index] : f.FSide2Units[index];
  if (!u.Active || u.Placed) return;
  int major = u.CellMajor, minor = u.CellMinor;
  const bool given = !(major == 0 && minor == 0) && TZarn_Fight::AreaIndexValid(major, minor) &&
                     f.Area(major, minor).InArea;
  if (!given && !f.FreeStartCell(u.Side == 1 ? 1 : 2, major, minor)) {
    // No start cell left: the unit waits off the grid until the server
    // moves it.
    return;
  }
  f.PlaceUnitOnCell(u, major, minor, table == 2);
  f.AddPresence(1, major, minor, u.Side, u.BodyShape);
}

// --- the battle's frame

void TZarn::TickBattle() {
  if (!ZarnFight) return;
  if (FUnitsPending) BuildBattle();
  TZarn_Fight& f = *ZarnFight;
  if (!FFieldLoaded) return;
  // The view's quake: the field shakes while a giant (the multi-cell units
  // of kinds 50001..50005) plays a blow, from its start to its end; a giant
  // that falls shakes it no more.
  f.FShake = 0;
  for (int i = 0; i < f.FSide2Count && i < kBattleUnitSlots; ++i) {
    const Human& u = f.FSide2Units[i];
    if (u.Active && !u.Dead && u.Kind >= 50001 && u.Kind <= 50005 && u.ActionState >= 2 &&
        u.ActionPhase != 0)
      f.FShake = 1;
  }
  f.Tick();
  // The view watches the battle's rules every frame: a time limit passes
  // while no unit acts.
  f.EvaluateOutcome();
  // The exit effect's frames step up to the last, which ends the battle.
  if (f.FExitEffectFrame > 0 && f.FExitEffectFrame < 8) ++f.FExitEffectFrame;
  // The view offers the command menu when the rules ask for it.
  if (f.FPromptCommand) {
    f.FPromptCommand = 0;
    f.FCurrentCommand.Enabled = 1;
    f.FCurrentCommand.MenuLevel = 1;
  }
  f.FStopwatch.BeginInterval();
  if (f.FStopwatch.IntervalPassed(100)) f.FStopwatch.FToggle ^= 1;
}

// --- check bytes

uint8_t TZarn::PickCheckByte(uint64_t value) const {
  static const wire::TWireKeySchedule unseeded;
  return battlewire::BattleCheckByte(qel_MsgSender ? qel_MsgSender->KeySchedule() : unseeded,
                                     value);
}
