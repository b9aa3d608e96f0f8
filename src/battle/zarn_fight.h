#pragma once
// The battle state: the whole state of one battle, created when a battle is
// entered and freed when it is left (the global ZarnFight, nil otherwise).
// It is one large plain object with fixed tables: the two unit tables and
// their merged copy, the 252 x 252 cell grid with per-side presence counters,
// the area grid, the view origin and its scrolling, the battle's timers and
// banner. The battle view draws from it, the message handler writes the
// server's updates into it, and the rules read and change it.
//
// The battle rules (commands, gauges, moves, outcome, AI) keep further fields
// here as they come; only those that the state, the cells and the view use
// are declared now.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ranges.h"
#include "battle/battle_records.h"
#include "battle/battle_zone_objects.h"
#include "battle/gtime.h"
#include "battle/jump_time_text.h"
#include "battle/kimage.h"
#include "battle/unit_id_index.h"
#include "foundation/util/ktime.h"
#include "foundation/util/lazy_tables.h"
#include "scene/element_scene/element_scene_services.h"
#include "world/world_services.h"

// Music modes of SwitchMusic.
enum : int { kMusicLeave = 1, kMusicEnter = 2 };

class TZarn_Fight : public TBattleStateService {
 public:
  // Builds the state: timers, stopwatch, banner, the gauge timers of the own
  // unit and of every side-2 unit, the battle music, the per-battle lists.
  // Allocate it on the heap (it is tens of megabytes): make_unique.
  TZarn_Fight();
  // Frees the on-demand unit objects and puts the music back.
  ~TZarn_Fight() override;
  TZarn_Fight(const TZarn_Fight&) = delete;
  TZarn_Fight& operator=(const TZarn_Fight&) = delete;

  uint8_t BattleType() const override { return FBattleType; }
  uint8_t BattleKind() const override { return FBattleKind; }
  int32_t BattleMap() const override { return FBattleMap; }
  int UnitSlots() const override;
  bool UnitLife(int slot, int32_t& roleId, int32_t& life, int32_t& maxLife) const override;
  // The own unit's qi, inner power and its level row's inner maximum
  // (battle_setup.cpp, beside the level rows).
  TOwnBattleGauges OwnBattleGauges() const override;
  // The NPC groups and the outcome rules the scene prepared (battle_setup.cpp).
  void SetBattleParams(const TBattleParams& params) override;
  void BarFlee() override { FFleeBarred = 1; }

  void ResetBattleLists();
  void SwitchMusic(int mode);
  void MergeUnitLists();
  void CenterCamera(int32_t x, int32_t y);
  void ScrollView();

  // Presence counters; size is the unit's BodyShape.
  void RemovePresence(int mode, int major, int minor, int side, int size);
  void AddPresence(int mode, int major, int minor, int side, int size);
  void DecPresence(int mode, uint16_t& counter, int major, int minor, int amount);
  void IncPresence(int mode, uint16_t& counter, int major, int minor, int amount);
  void NoteSide(int side);

  bool IsCellOnScreen(int major, int minor);
  static bool IsPointNearScreen(int32_t x, int32_t y);
  // The battle's one grid distance: steps along the two indices.
  static int GridDistance(int major1, int minor1, int major2, int minor2) {
    return std::abs(minor1 - minor2) + std::abs(major1 - major2);
  }
  // A unit's figure is drawn this far left of and above its cell's point.
  static constexpr int32_t kFigureOffsetX = 81, kFigureOffsetY = 91;
  // The figure's screen point of a unit standing on the cell.
  int32_t FigureX(int major, int minor) const {
    return Cell(major, minor).ScreenX - kFigureOffsetX - FViewX;
  }
  int32_t FigureY(int major, int minor) const {
    return Cell(major, minor).ScreenY - kFigureOffsetY - FViewY;
  }
  uint8_t RandomPick(int n, int m) const;

  // --- entry and set-up (the least of the unit builder)
  // Field size and origin, timers, view, unit count and the "none" links.
  void ResetForEntry(uint8_t requestKind);
  // Base and screen points of every cell of the field.
  void ComputeCellPositions();
  // Screen points of the cells for the current view origin.
  void RefreshScreenPoints();
  // Puts a unit on a cell (its pixel and walk points follow the cell).
  void PlaceUnitOnCell(Human& unit, int major, int minor, bool side2);
  // The first free start cell of a deployment side, scanning the field;
  // false when there is none.
  bool FreeStartCell(int deploySide, int& major, int& minor) const;

  // --- cells and the field (battle_cells.cpp)
  void SetCellKind(int kind, int variant, int major, int minor);
  void DecorateField();
  void UpdateCellPresence(int major, int minor, int side);
  void StepCell(int direction, int& major, int& minor) const;
  void FindOpenCell(int unit, int& major, int& minor) const;
  bool IsStartLine(int major, int minor) const;
  void PlaceFixedObstacles();

  // The grid: major and minor in -1..250.
  static bool CellIndexValid(int major, int minor) {
    return major >= -1 && major <= kBattleCellMax && minor >= -1 && minor <= kBattleCellMax;
  }
  BattleCell& Cell(int major, int minor) {
    return FCells[static_cast<size_t>((major + 1) * kBattleGridStride + minor + 1)];
  }
  const BattleCell& Cell(int major, int minor) const {
    return FCells[static_cast<size_t>((major + 1) * kBattleGridStride + minor + 1)];
  }
  static bool AreaIndexValid(int major, int minor) {
    return major >= 0 && major <= kBattleCellMax && minor >= 0 && minor <= kBattleCellMax;
  }
  AreaCell& Area(int major, int minor) { return FAreaGrid[major][minor]; }
  const AreaCell& Area(int major, int minor) const { return FAreaGrid[major][minor]; }
  // The presence counter of a side on a cell (the same grid as Cell).
  uint16_t& Presence(int major, int minor, int side) {
    std::unique_ptr<TPresencePlane>& plane = FPresence[static_cast<size_t>(side)];
    if (!plane) plane = std::make_unique<TPresencePlane>();
    return (*plane)[static_cast<size_t>((major + 1) * kBattleGridStride + minor + 1)];
  }
  uint16_t Presence(int major, int minor, int side) const {
    const std::unique_ptr<TPresencePlane>& plane = FPresence[static_cast<size_t>(side)];
    return plane ? (*plane)[static_cast<size_t>((major + 1) * kBattleGridStride + minor + 1)] : 0;
  }

  // --- cell marks, the fallen-unit ring, look-ups (battle_marks.cpp)
  // Adds a mark to list 1..3, or removes the cell's mark from it (the last
  // mark takes its place). An add to a full list is refused and logged.
  void SetCellMark(int minor, int major, int list, int value, bool remove);
  int FindCellMark(int list, int minor, int major) const;
  void RecordUnitTrail(int table, int n);
  int FindSide1UnitByID(int32_t id) const;
  int FindMergedUnitByID(int32_t id) const;
  int FindUnitByKind(int32_t kind) const;
  bool UsesCharacterLook(int n) const;
  // table 0: side-1 unit n, 1: side-2 unit n; only state 11 turns. The
  // protocol leaves open which battle message sets a unit's state value
  // with the text that names the other unit, so no handler calls it.
  void TurnTowardUnit(int table, int state, int n, const std::string& text);

  // --- set-up and placement (battle_setup.cpp)
  void SetUpBattle();
  void InitOwnUnit();
  void InitNpcUnits();
  void PlaceUnits();
  void PlaceOwnUnit(int32_t side2X, int32_t side2Y, int32_t side1Y, int32_t side1X);
  void SetUnitReach(int n);
  void SetPlaceCaption();

  // --- outcome and deaths (battle_outcome.cpp)
  void EvaluateOutcome();
  void CancelPendingAction(int side);
  void MarkUnitDead(int n, int table);
  void CountAlive(int& t1, int& t2, int& tOwn, int& tOther) const;
  void CountSides();
  void RecountUnits();
  bool IsAloneInBattle() const;
  bool IsArenaBattle() const;

  // --- highlights (battle_highlights.cpp)
  void MarkMoveCell(int major, int minor);
  void MarkLongMoveCell(int major, int minor);
  void MarkAttackCell(int major, int minor);
  void MarkAreaCell(int major, int minor);
  // The formation highlight of one cell: leader n's pattern laid or taken
  // back there.
  void MarkFormationCell(int major, int minor, int n) { PlaceFormationCell(major, minor, n); }
  // What MarkAreaCell reads that is the same for every cell: the own unit's
  // area geometry of the armed command, whether the unit and the hovered
  // cell allow an area at all, and whether the shape is also tested from
  // the own cell. Prepared once for a whole square.
  struct TAreaMarking {
    TRangeGeometry Geometry;
    bool Ready;
    bool FromOwnCell;
    // The area's radius when it is a plain one (PlainAreaRadius).
    int PlainRadius;
  };
  TAreaMarking PrepareAreaMarking() const;
  void MarkAreaCell(int major, int minor, const TAreaMarking& prepared);
  void MarkPlainAreaCell(int major, int minor, const TAreaMarking& prepared);
  void MarkPlainArea(int m0, int m1, int n0, int n1, const TAreaMarking& prepared);
  // The battle has objects or a token that an area cell may cover; their
  // flags for one cell after its AreaMark is decided.
  bool AreaHasObjectRules() const;
  void NoteAreaCellObjects(int major, int minor);
  void CheckFormationCount();

  // --- mouse (battle_mouse.cpp); button 0 left, 1 right
  void MouseClick(int32_t x, int32_t y, int button);
  void MouseMove(int32_t x, int32_t y);
  void MouseUp();
  // Re-reads the cell under the mouse; when it changed, moves the hover
  // marker and refreshes what the armed command shows there.
  void FollowHoveredCell();
  void HUDClick(int32_t x, int32_t y);
  // The hero battles' clicks on the grid and the mini-map: watching another
  // hero, the skills and items aimed at the mini-map, and the right click
  // that stops the own hero's command.
  void HeroLeftClick(int32_t x, int32_t y);
  void HeroRightClick();
  void DragButton(int32_t x, int32_t y);
  bool IsMouseOnButton(int b) const;
  int ButtonUnderMouse() const;
  int ListEntryUnderMouse() const;

  // --- target execution and own moves (battle_target.cpp)
  void ExecuteAtTarget();
  void OrderMove(int major, int minor);
  void MoveOwnUnit(int major, int minor, int kind);
  void StepOwnUnit(int major, int minor);
  void WalkStep(int table, int n);
  void LeapStep(int table, int n);
  bool IsFriendlyCommand() const;
  bool AreaHitsUnit(int n) const;

  // --- gauges and playback (battle_gauge.cpp)
  void FillGauges();
  void PlayActions(bool force);

  // --- battle items and the own unit's upkeep (battle_items.cpp)
  // Arms the command an item used in battle carries out at the next click.
  void ArmShortcutItem(uint16_t item, uint16_t value, uint8_t grade);
  void NoteBattleItemUse(uint16_t item);
  void CheckExitEffect();
  void SyncOwnLife();
  void SyncOwnStatus();
  uint8_t FExitEffectFrame = 0;  // 1..8 while the exit effect plays
  uint8_t FGuardSummoned = 0;

  // --- hero battles, action interval, NPC report, special cells
  // (battle_hero.cpp)
  bool HeroTargetAllowed(int major, int minor) const;
  // The region 1..24 of a mini-map point (dx 0..60, dy 0..150).
  static int MiniMapRegion(int dx, int dy);
  void HeroMiniMapCommand(int dx, int dy, int art);
  // Milliseconds before the own action may be ordered again; 0 when it is
  // not the action played last.
  int32_t ActionInterval();
  // Sends the report of the active side-2 units under `code`; returns the
  // payload sent.
  std::string SendNpcReport(uint8_t code, int modulus);
  // The gate unit of special slot `slot` exists, lives and has the kind.
  bool GateStands(int slot, int32_t kind) const;
  // A hall cell of battle type 5 (no click, no highlight, no NPC move).
  bool IsHallCell(int major, int minor) const;
  bool IsPortalOrExitCell(int major, int minor, int battleType, int which) const;
  bool IsHeroMoveBarredCell(int major, int minor) const;
  // NPC units may not move to the cell in this battle.
  bool IsNpcBarredAt(int major, int minor) const;
  // The view's marker of a cell: 0 none, 1 portal ("传送"), 2 exit ("逃跑").
  int SpecialCellMarker(int major, int minor) const;
  bool HasSpecialMarkers() const;
  // The own action the view last started to play.
  int32_t FLastPlayedAction = 0;
  // The battle animation time of the last interval asked.
  int32_t FActionTime = 0;
  // An own action order that came before its interval was over, and when
  // it may go (on the global millisecond tick).
  std::string FHeldOrder;
  uint32_t FHeldOrderDue = 0;
  uint32_t FLastOwnActionAt = 0;
  bool FOwnActionSent = false;
  void SendHeldOrder();

  // --- arrival (battle_arrival.cpp)
  // The acting gate of one unit for one frame: drawn at its first use, so
  // that the AI step and the facing after it share one draw (two draws
  // would halve the unit's turn rate).
  struct TActGate {
    int Unit = -1;
    int8_t Drawn = -1;  // -1 not drawn yet, else the answer
  };
  void UpdateSide2Units();
  void FaceNearestEnemy(int n);
  void FaceNearestEnemy(int n, TActGate& gate);
  void OnCaptureResult(int result, int n);
  bool IsNextToOwnUnit(int major, int minor) const;
  bool SelectZoneObjectAt(int major, int minor);
  // The arrival test and its consequences shared by every unit; true when
  // the unit has just arrived.
  bool ArriveIfThere(Human& u);
  // The repetition of the last command while the gauge is full and the
  // menu open.
  void RunRepetition();

  // Makes the stopwatch and the effect picture of side-1 unit i when it has
  // none (the message handlers do this as they need them).
  KTime& EffectPeriodOf(int i);
  KTime& ReloadPeriodOf(int i);
  TKImage* EffectPictureOf(int i);
  // The named countdown timer k (0..3), made on first use.
  TGTime& EffectTimer(int k);

  // --- the command table and its layout (battle_command_table.cpp)
  void InitCommandTable();
  void UpdateCommandTable();
  void LoadButtonLayout();
  void SaveButtonLayout();
  void SetPeaceCaption();
  static bool IsModeAllowed(int mode, uint8_t mask);
  bool IsArtBarredInSectContest(int32_t artId, int sect) const;
  static int WeaponClass(uint16_t itemCode);
  static bool CanUseBuffs() { return false; }
  bool CanUseUniqueArt() const;
  static bool IsKillCountMap();
  bool CanUseWeaponMove(int n) const;
  void RunSpecialAttackNow();
  void RunUniqueArtNow();

  // --- the action profile and weapon rules (battle_profile.cpp)
  void ComputeActionProfile(bool forNpc, int unit);
  static uint8_t RangeByLevel(uint16_t level, bool forNpc);
  static int32_t DefaultAttackCode(bool byClass, uint16_t value);
  static uint8_t WeaponIconIndex(uint16_t item);
  static uint16_t HotkeyUltimateArt(int slot);
  static bool DollFitsWeapon(uint16_t effect);

  // --- attack ranges and areas (battle_ranges.cpp); type 1 side table 1,
  // 2 or 4 side table 2
  int CommandRange(int type, int cmd, int unit) const;
  int CommandAreaRadius(int type, int cmd, int unit) const;
  bool InAttackRange(int tM, int tN, int oM, int oN, int cmd, int type, int unit) const;
  bool InAttackArea(int tM, int tN, int oM, int oN, int aM, int aN, int cmd, int type,
                    int unit) const;
  // The same with the geometry derived once (AreaGeometry) for many cells.
  TRangeGeometry AreaGeometry(int cmd, int type, int unit) const;
  bool InAttackArea(const TRangeGeometry& g, int tM, int tN, int oM, int oN, int aM, int aN,
                    int cmd, int type, int unit) const;

  // --- move and range fields, zones (battle_fields.cpp)
  void BuildMoveField(int major, int minor, int side, int mode, int range);
  bool LineClear(int destMajor, int destMinor, int unitMajor, int unitMinor, int& lastMajor,
                 int& lastMinor);
  void PlanPath(int direction, int major, int minor, int targetMajor, int targetMinor, int table,
                int unit);
  void StepAlongPath(int table, int unit);
  void BuildRangeField(int major, int minor, int side, int shape, int range);
  void BuildPlainRangeField(int major, int minor, int side, int shape, int range);
  bool InSafeZone(int major) const;
  bool InBufferZone(int major) const;
  void FilterZoneMoveMark(int major, int minor);
  void ZoneMoveNotice(int major, int minor);
  void ZoneAttackNotice(int major);
  // Structures of the own side on a cell (zone objects); none until they
  // come.
  bool OwnStructureAt(int major, int minor, int side) const;

  // --- commands (battle_commands.cpp)
  void RunCommand(bool showNotice);
  bool CanUseCommand();
  void ChooseSubEntry();
  void CancelCommand();
  void RemarkCommandArea();
  int FindAmmo(int art, uint16_t& item, uint16_t& value, uint8_t& grade, uint8_t& count);
  bool SelectAmmo(int art);
  void ReturnUnusedAmmo();
  void ComputeQinggongRange();
  int MoveKind() const;
  // Commands 3 and 27, and command 10 (false: refused before acting).
  void RunArtCommand(int selected);
  bool RunFlee();
  // The highlights the armed command shows (battle_highlights.cpp): mode 0
  // re-reads the hovered cell, 1..5 and 8 mark the square around side-1
  // unit n.
  void RefreshHighlights(int mode, int n);
  void UpdateRangeFlags();

  // --- the NPC battle AI (battle_ai_*.cpp) and the own double
  // (battle_double.cpp)
  // The random source of the AI and the towers: Draw(k) answers 0..k-1.
  // The battle draws from its own generator, which starts from the same
  // state in every battle; tests put one in its place that scripts the
  // draws.
  class TRandSource {
   public:
    virtual ~TRandSource() = default;
    virtual int Draw(int k) = 0;
  };
  class TXorShiftSource : public TRandSource {
   public:
    int Draw(int k) override;
    void Restart() { FState = 0x9E3779B9u; }

   private:
    uint32_t FState = 0x9E3779B9u;
  };
  TXorShiftSource FOwnRandom;
  TRandSource* FRandSource = &FOwnRandom;
  // A uniform 0..k-1; 0 when k is 0 or less.
  int RandInt(int k);
  // Bytes 0..12 of side-2 unit n's entry of FUnitAI from the defaults, its
  // NPC row, kind, the battle and its preset; may change the unit's preset
  // and move range. RefreshUnitAI also copies the entry into the unit, as
  // every caller must.
  void InitUnitAI(int n);
  void RefreshUnitAI(int n);
  bool GateOpen(TActGate& gate);
  // One AI step of side-2 unit n: rest, attack, approach or wander.
  void RunUnitAI(int n);
  void RunUnitAI(int n, TActGate& gate);
  bool AIActsNow(int n);
  bool DoubleWantsRest(int n);
  bool AIWantsRest(int n);
  void AIRest(int n);
  void AIWander(int n);
  // A fleeing unit's move goes to its flee cell (isFlee set).
  void TakeFleeStep(int n, bool& isFlee, int& major, int& minor);
  void CheckUnitEscape(int n);
  // The target of side-2 unit n and its distance (d); -1 none.
  int AIChooseTarget(int n, int& d);
  void AIAttackOrApproach(int n, int e, int& d);
  // The battle-object and zone-object targets of the kinds that go for
  // them; -1 none.
  int ChooseObjectTarget(int n, int& d);
  int ChooseZoneObjectTarget(int n, int& d);
  // Plans and sends the move of side-2 unit n toward the wished cell.
  void OrderAIMove(int n, int major, int minor);
  // The cell of a target of kind 1..4 (units, zone objects, battle
  // objects); false when the index is not one.
  bool TargetCell(int kind, int index, int& major, int& minor) const;
  // The player's double (a side-2 unit of kind 38179 owned by the player).
  void LinkUnitToOwner(int n);
  void MoveLinkedUnit(int i);
  void SyncOwnUnit(int n);
  void PlaceOwnOnDouble(int n);
  void CancelAutoMode();
  // --- battle objects (battle_objects.cpp)
  void BuildBattleObjects();
  void MarkObjectCells(int index, int major, int minor, int minorExtent, int majorExtent);
  // The object whose rectangle holds the cell (the highest index), -1 none;
  // only in battle type 8.
  int FindObjectAt(int major, int minor) const;
  void MarkBattleObjectInRange(int major, int minor);
  void MarkBattleObjectInArea(int major, int minor);
  void ClearBattleObjectAreaMarks();
  // The object a server id names, -1 when it names none of this battle.
  int ObjectIndexOfId(int32_t id) const;
  // The server's report of an object (side and life) and its life update.
  void ReportBattleObject(int index, uint8_t side, int32_t life);
  void SetBattleObjectLife(int index, int32_t life);
  BattleObject FBattleObjects[kBattleObjectSlots];
  uint8_t FObject107Down = 0;
  // --- zone objects (battle_zone_objects.cpp)
  bool IsZoneBattle() const;
  void BuildZoneObjects();
  // A core structure and the first side-2 unit that stands for it learn of
  // each other (the unit's owner id, its zone object); the siege's building
  // list takes living units only.
  void LinkCoreUnit(ZoneObject& o, bool livingUnitsOnly);
  uint8_t ObjectHeight(int object) const;
  void UpdateStructureGauge(int unit, int32_t life);
  // A headquarters object's hit points from a battle message: its state in
  // the layout follows them (damaged, destroyed with its footprint open).
  void SetZoneObjectPoints(int object, int32_t points);
  // The siege's building messages bring zone object n down: destroyed, its
  // footprint walkable again, the layout told. False (and the footprint
  // left as far as it went) when a footprint cell lies off the field.
  bool DestroySiegeBuilding(int n);
  // The zone object of an object id; -1 when the id names none.
  int ZoneObjectOfId(int32_t id) const;
  void EnrageBoss(int unit);
  bool IsObjectAnchor(int object, int major, int minor) const;
  void ClaimFlagsAt(int major, int minor, int side);
  void TowerTick();
  int PickTowerTarget(int object);
  void MarkObjectsAtTarget(int major, int minor);
  void MarkObjectsInArea(int major, int minor);
  void ClearObjectAreaMarks();
  bool IsTokenAreaCell(int major, int minor) const;
  void OnGroundItemPlaced(int major, int minor);
  void OnGroundItemTaken(int major, int minor);
  void UpdateObjectHover();
  void MarkNearCore();
  void UpdateTranslucentObjects();
  // The zone objects under a cell (the headquarters drawer's query); none
  // while no layout is held.
  int ZoneObjectsAt(int major, int minor) const;
  // Orders 241 (claim a flag) and 243 (tower shot) for zone object i.
  void SendZoneObjectOrder(uint8_t code, int object);
  std::vector<ZoneObject> FZoneObjects = std::vector<ZoneObject>(kZoneObjectSlots);
  int32_t FZoneObjectCount = 0;
  int32_t FTowerCount = 0;
  int32_t FTowerPick = -1;
  // The zone object index of the besieged core, which the core structures'
  // units stand for. The server's messages set it, but the protocol gives
  // no layout for the message that carries it, so it stays 0.
  int32_t FCoreIndex = 0;
  uint16_t FCoreKind = 0;
  uint8_t FMarkerMajor = 0, FMarkerMinor = 0;
  uint8_t FTokenAMajor = 0, FTokenAMinor = 0, FTokenBMajor = 0, FTokenBMinor = 0;
  TNpcCtrl FNpcCtrl;
  // --- formations and five-cell marks (battle_formations.cpp)
  // Command 16: a five-cell mark of arts 4127..4130, or the formation of
  // the equipped formation art.
  void ChooseFormation();
  // The five-cell marks are formation arts 4127..4130 (kinds 1..4), named
  // by art id x 100 + grade 1; the kind of an id is 0 when it is none.
  static int32_t FiveCellMarkId(int kind) { return (kFiveCellArtBase + kind) * 100 + 1; }
  static int FiveCellMarkKind(int32_t id) {
    const int kind = id % 100 == 1 ? id / 100 - kFiveCellArtBase : 0;
    return kind >= 1 && kind <= 4 ? kind : 0;
  }
  static constexpr int32_t kFiveCellArtBase = 4126;
  // The marks of kind 1..4 around side-1 unit n; its removal.
  void PlaceFiveCellFormation(int n, int kind);
  void RemoveFiveCellFormation(int n);
  // The own five-cell mark request (order 236 with the mark byte): the art
  // id asked for, 0 to withdraw.
  void SendFiveCellRequest(int32_t value);
  // The own formation order 236: the own FormationId.
  void SendFormationOrder();
  // The formation patterns: the table of the nine formation arts (index 0
  // any other art), the slot of a weapon class and back.
  static int GetFormationMembers(int32_t art);
  static int GetFormationSlotA(int32_t art);
  static int GetFormationSlotB(int32_t art);
  static int GetFormationFamily(int32_t art);
  static int WeaponClassToSlot(int weaponClass);
  static int SlotToWeaponClass(int slot);
  static int SlotToWeaponClassAlt(int slot);
  bool IsFormationCell(int major, int minor, int n) const;
  void PlaceFormationCell(int major, int minor, int n);
  void UpdateFormations();
  void RefreshFormationMarks();
  void CancelFormation(int n);
  void CancelOwnFormation();
  void ApplyFormationArt(int32_t art);
  // --- multi-cell units (battle_multicell.cpp), n a side-2 index
  // Whether the cell hits the body of unit n in its pose (every other kind
  // is hit wherever the caller tests it).
  bool HitsMultiCellUnit(int n, int major, int minor) const;
  bool InMultiCellBox(int n, int major, int minor) const;
  bool AreaHitsMultiCellUnit(int n, int major, int minor) const;
  // The fixed cells of the large bodies on the siege maps.
  void PinMultiCellParts(int n);
  // A large body keeps its major index and aims along the minor one.
  void AimMultiCellUnit(int n, int& destMajor, int& destMinor);
  // What bosses 60720..60723 go for (message 169 sub-code 132 fills them).
  std::array<BossTarget, 4> FBossTargets{};
  // The battle's own pause of the NPC AI.
  uint8_t FAIPaused = 0;
  // The hero battle's host flag (1 = set), as its messages last gave it.
  uint8_t FHostFlag = 0;

  // --- the tick (battle_tick.cpp)
  uint8_t Tick();
  void Step();
  void RefreshUnitPositions();
  void RunSpeechScript();
  void EndCommand(bool finished);
  void CancelRepeat();
  // The display counters of the active units (floating texts, damage
  // trail, art name, effect frames), one step: the nine operations below in
  // the step's order. The damage trails, art names and first floating
  // texts run on both side tables, the others on side table 1 only.
  void AdvanceUnitCounters();
  void AdvanceDamageTrails();
  void AdvanceEffectFrame1();
  void AdvanceEffectFrame2();
  void AdvanceEffectFrame3();
  void AdvanceOverlayFrames();
  void AdvanceAuraFrames();
  void AdvanceArtNames();
  void AdvanceFloatText1();
  void AdvanceFloatTexts();
  template <class UnitStep>
  void ForActiveUnits(bool side2, UnitStep step);
  // The own unit's upkeep with the repetition of the last command.
  void UpdateOwnUnit();
  bool IsGaugeFull() const;

  // --- command state
  TableStructure FCurrentCommand;
  uint8_t& FSelectedCommand = FCurrentCommand.Highlighted[1];
  uint8_t& FActiveCommand = FCurrentCommand.Chosen[1];
  // The command the hero battle's HUD hands over each frame: the action
  // code (art id x 100 + 1, or the plain attack), its range shape (1, 4 or
  // 8), its range in cells, its cast value (the radius of the area it
  // strikes), whether the HUD armed it, and whether its target area is
  // marked on the grid. The own hero's action profile comes from it.
  int32_t FCommandId = 0;
  int32_t FCommandTarget = 0;
  uint8_t FCommandRange = 0;
  uint8_t FCommandValue = 0;
  uint8_t FHudArmed = 0;
  uint8_t FHudAreaMarked = 0;
  uint8_t FAutoMode = 0;
  uint8_t FTargetRule = 0;
  uint8_t FStructureLost = 0;
  // 1..4: the effects of buttons 30..33 (the attribute weapon's moves)
  // still run. They are the own character's marks 1..4 that the activity
  // message sets (50 sub-code 79) and clears (sub-code 85); while one is on,
  // its button stays off and the worn weapon stays on.
  std::array<uint8_t, 5> FEffectRunning{};
  bool AnyEffectRunning() const {
    return FEffectRunning[1] || FEffectRunning[2] || FEffectRunning[3] || FEffectRunning[4];
  }
  uint8_t FFormationShown = 0;
  uint8_t FZoneNoticeArmed = 0, FAttackNoticeArmed = 0;
  int32_t FDollCode = 0;
  uint16_t FDollLevel = 0;
  int32_t FDollShape = 0;
  uint8_t FHighlightMode = 0;  // the last highlight mode asked
  // The command panel's mode (0 peace, 1 service, 2 all; SetPeaceCaption),
  // which the competition messages set (message 169 sub-code 189).
  uint8_t FCommandPanelMode = 0;
  // What the event battles' updates ask to be drawn again: the units'
  // life and the field's layout.
  uint8_t FLifeRedraw = 0, FLayoutRedraw = 0;
  // The role's command flag and automatic qi-gathering flag, kept here.
  // The sect-skill timers of message 50 switch the qi-gathering off (sub-code
  // 6); the protocol names no message or control that switches it on, so it
  // stays off until one does.
  uint8_t FCommandFlag = 0;
  uint8_t FAutoQiGathering = 0;
  // The sect-skill byte the server sets (message 50 sub-code 3), and the
  // battle value and mode value that the own sect skill holds at 1 while it
  // runs (sub-codes 7 and 8) and gives back when it ends.
  uint8_t FSectSkill = 0;
  // The event battles' state (message 169): two event values, the event
  // list (entries 1..10; entry 0 is the event record), the two side lists
  // and a byte table the server writes by index.
  int32_t FEventValue1 = 0, FEventValue2 = 0;
  struct TEventEntry {
    uint8_t A = 0, B = 0;
    uint16_t Value = 0;
  };
  std::array<TEventEntry, 11> FEventList{};
  std::array<std::array<uint8_t, 2>, 8> FSideListA{}, FSideListB{};
  static constexpr int kEventByteCount = 256;
  std::array<uint8_t, kEventByteCount> FEventBytes{};
  // The scene mode byte and its mode value (the byte plus a random fraction
  // below a tenth), which the own sect skill, the event kind and the named
  // timers of kind-13 battles set.
  int32_t FBattleValue = 0;
  double FBattleModeValue = 0;
  // The siege's cell table: per cell the object placed on it, a placed
  // flag and a third byte.
  struct TSiegeCell {
    uint8_t Object = 0, Placed = 0, Third = 0;
  };
  TSiegeCell FSiegeCells[kBattleAreaCells][kBattleAreaCells] = {};
  // A side-1 unit's sect-skill stopwatch (made on first use): its timed
  // period runs for the server's duration.
  KTime& SectSkillTimerOf(int i);
  const KTime* SectSkillTimer(int i) const {
    return i >= 0 && i < kBattleUnitSlots ? FSectSkillTimers[static_cast<size_t>(i)].get()
                                          : nullptr;
  }

  // --- the tick's state
  // Set to 1 when the display is restored; the software surfaces here are
  // never lost, so nothing restores them and the phase stays 0.
  uint8_t FRepositionPhase = 0;
  uint8_t FMergeFirst = 0;
  uint8_t FUnitDied = 0;
  uint8_t FSpeechStep = 0;
  int32_t FSpeechDuration = 0;
  uint8_t FSpeechIndex = 0;
  // The story battles' speech script. The protocol leaves open where its
  // entries come from (no battle set-up or message fills them), so it stays
  // empty and no speech runs.
  SpeechEntry FSpeech[65];
  uint8_t FRepeatArmed = 0, FRepeatOn = 0, FRepeatLevels = 0;
  uint8_t FRepeatCellMajor = 0, FRepeatCellMinor = 0;
  uint8_t FRepeatChoices[6] = {};

  // --- view
  int32_t FViewX = 0, FViewY = 0;
  int32_t FOriginX = 0, FOriginY = 0;
  int32_t FFieldWidth = 0, FFieldHeight = 0;
  std::array<TGTime, 7> FTimers;  // 1..6
  int32_t FMouseX = 400, FMouseY = 300;
  // Battle timers 1..4: a player's three named effects and the poison
  // countdown (4).
  std::array<std::unique_ptr<TGTime>, 5> FEffectTimers;
  TJumpTimeText FJumpText;
  std::string FSavedControlText;
  KTime FStopwatch;
  uint8_t FTickSuspended = 0;
  uint8_t FOutcomeForced = 0;
  uint16_t FResultCode = 0;
  uint8_t FResultLow = 0;
  uint8_t FCheckOutcome = 0;

  // --- units
  Human FSide1Units[kBattleUnitSlots];
  // The first table's slots by id; whoever gives a unit of that table an id
  // tells it (Changed).
  TUnitIdIndex FSide1Ids;
  int32_t FPlacingItem = 0;
  int32_t FTrailCount = 0;
  uint8_t FItemPlaced = 0;
  Human FSide2Units[kBattleUnitSlots];
  Human FAllUnits[kBattleMergedSlots];
  uint8_t FNoHitReport = 0;
  uint8_t FClickButton = 0;
  uint8_t FQuickEnd = 0;
  std::array<uint8_t, 4> FScrollKeys{};  // up, down, right, left
  uint8_t FHoverMinor = 0, FHoverMajor = 0;
  uint8_t FCursorBlink = 0;
  uint8_t FGridSize = 0;
  uint8_t FPromptCommand = 0;
  uint8_t FClicked = 0, FDragging = 0, FDragButton = 0;
  int32_t FObjectCount = 0;
  int32_t FOrderSequence = 0;
  AddNpcRd FLastKill;
  uint8_t FSide1Moved = 0, FTableChanged = 0, FSide2Moved = 0, FStartPhase = 0;
  uint8_t FUnitCount = 0;
  uint8_t FSide1Count = 0, FSide2Count = 0;
  TableStructure FCommands[kBattleCommandSlots];  // buttons 1..34; 0 holds the layout owner
  uint8_t FNpcAiHere = 0;
  UnitAIRecord FUnitAI[kBattleUnitSlots];

  // --- grids
  AreaCell FAreaGrid[kBattleAreaCells][kBattleAreaCells];
  // Five megabytes of empty cells: zeroed pages, so a battle touches only
  // the rows of its own field (writing them all stalled the entry's frame).
  ZeroedArray<BattleCell, static_cast<size_t>(kBattleGridStride) * kBattleGridStride> FCells;
  // The move field's working square with a closed border (BuildMoveField),
  // kept here so that the many fields of an AI step allocate nothing.
  struct TFieldScratch {
    static constexpr size_t kCells = (kBattleAreaCells + 2) * (kBattleAreaCells + 2);
    std::array<uint16_t, kCells> Steps{};
    std::array<uint8_t, kCells> Open{};
    std::array<uint8_t, kCells> Cost{};
    // The presence of all sides and of the other sides than the unit's,
    // gathered row by row before the rings are walked.
    std::array<uint16_t, kCells> Total{};
    std::array<uint16_t, kCells> Others{};
  } FFieldScratch;
  // One plane of presence counters a side; a unit's side is a byte, so
  // every value it can take may have a plane. A plane is made when a unit
  // of its side first touches the grid: a battle has a few sides, and the
  // 256 planes together would take 32 MB.
  using TPresencePlane = std::array<uint16_t, kBattleGridStride * kBattleGridStride>;
  std::array<std::unique_ptr<TPresencePlane>, 256> FPresence{};

  int32_t FFrameTotal = 0;
  // The three lists of cell marks (lists 1..3 at 0..2).
  struct TCellMark {
    uint8_t Used = 0;
    int32_t Value = 0;
    int32_t Minor = 0, Major = 0;
  };
  FallenEntry FFallenRing[31];
  uint8_t FFallenPos = 0;

  // --- set-up: the battle set as the scene controller gives it
  uint8_t FGroupMode = 0;
  uint8_t FNpcGroupCount = 0;
  NpcGroup FNpcGroups[kBattleUnitSlots];
  uint8_t FNpcCount = 0;

  // --- outcome rules (record 1 and 2 at 1 and 2)
  uint8_t FLoseOnOwnDeath = 1;
  uint8_t FEliminationRule = 1;
  std::array<uint16_t, 3> FKillKind{};
  std::array<uint16_t, 3> FTimeLimit{};
  std::array<uint8_t, 3> FGoalMinor{}, FGoalMajor{};
  std::array<uint16_t, 3> FBossKind{};
  std::array<int32_t, 3> FBossLife{};
  int32_t FBearerID = 0;
  uint8_t FTeam1Count = 0, FTeam2Count = 0, FTeamOtherCount = 0;

  // The battle byte the activity message sets (the own character's marks
  // are FEffectRunning).
  uint8_t FServerBattleByte = 0;

  // --- gauges, playback, range flags, arrival
  uint8_t FMaxFrameSkip = 0;
  uint8_t FEnemyInMarks = 0;
  uint8_t FAreaHitsToken = 0;
  uint8_t FFormationShort = 0;
  uint8_t FWatchFollow = 0;
  uint8_t FStatusChanged = 0;
  // The own hero's status effects in a team hero battle, flags 1..74 (0 is
  // unused), set from its effects block; the view marks them over it.
  std::array<uint8_t, 75> FEffectFlags{};
  static constexpr int kMarksPerList = 100;
  TCellMark FMarkLists[3][kMarksPerList];
  int32_t FMarkCount[3] = {};
  std::array<uint8_t, 4> FBossStates{};
  int32_t FDollEffect = 0;
  std::array<int32_t, 4> FScrollShift{};  // dx, dy to add; dx, dy to subtract
  // The script's first entry: the battle's entry starts it at 0.
  uint8_t FSpeechBase = 0;
  int32_t FLastActionTime = 0;
  int32_t FWatchedID = 0;
  uint8_t FBattleType = 0;
  uint8_t FBattleKind = 0;
  int32_t FBattleMap = 0;
  uint8_t FFieldOrientation = 0;
  int32_t FFieldVariant = 0;
  int32_t FFieldMode = 0;
  uint8_t FJoinMode = 0;
  int32_t FRandomSeed = 0;
  uint8_t FSpecialMap = 0;
  uint8_t FKillCountShown = 0;
  int32_t FPrevHoverMajor = 0, FPrevHoverMinor = 0;
  int32_t FHoverMarkX = 0, FHoverMarkY = 0;
  uint8_t FFleeBarred = 0;
  uint8_t FHighestSide = 0;
  // Set by the view while its quake plays (a giant's blow).
  uint8_t FShake = 0;
  uint8_t FAutoRunSpecial = 0, FAutoRunUnique = 0;
  std::string FMusicBefore;  // the piece playing when the battle began

 private:
  // The unit tables' own objects, referenced by the records.
  TGTime FButtonTimers[kBattleCommandSlots];
  TGTime FOwnTimer;
  TGTime FSide2Timers[kBattleUnitSlots];
  std::array<std::unique_ptr<KTime>, kBattleUnitSlots> FEffectPeriods;
  std::array<std::unique_ptr<KTime>, kBattleUnitSlots> FReloadPeriods;
  std::array<std::unique_ptr<KTime>, kBattleUnitSlots> FSectSkillTimers;
  std::array<std::unique_ptr<TKImage>, kBattleUnitSlots> FEffectPictures;
  uint32_t FShakeSeed = 0x2545F491u;
  ServiceSlot<TBattleStateService> FServiceSlot{qel_BattleStateService, this};
};

// Reading a button layout file: 8-byte records (x, y little-endian) into
// the table from entry 0, at most 35. With ownerTest the reading stops after
// record 0 when its x is not the owner. A 36th record or a cut record is an
// error; what was read stays.
struct TLayoutRead {
  int Records = 0;
  bool Error = false;
};
TLayoutRead ReadLayoutRecords(const std::string& bytes, bool ownerTest, int32_t owner,
                              TableStructure* commands);
// The role's own layout file name, relative to the share folder.
std::string BattleLayoutFileName(int32_t roleId);

// Clears the ammunition set aside for a unit's action.
inline void ClearAmmunition(Human& u) {
  u.AmmoItem = 0;
  u.AmmoClass = 0;
  u.AmmoIndex = 0;
  u.AmmoValue = 0;
  u.AmmoGrade = 0;
  u.AmmoCount = 0;
}

// A floating text's y after bounce step c (1..35).
int32_t FloatBounce(int32_t y, int c);

// The facing from (ux, uy) toward (tx, ty); current when they coincide.
uint8_t GetBattleDirection(int32_t tx, int32_t ty, uint8_t current, int32_t ux, int32_t uy);

// The running battle; nil outside battles.
extern TZarn_Fight* ZarnFight;

// The battle types whose music is "Fight3"; every other plays "Fight".
bool PlaysFight3(uint8_t battleType);
// The piece SwitchMusic plays: on entry "Fight3" or "Fight" by the battle
// type; on leaving "sea" on the sea maps (98xx), else the piece before the
// battle. Empty: play nothing.
std::string ChooseBattleMusic(int mode, uint8_t battleType, uint16_t map,
                              const std::string& before);
