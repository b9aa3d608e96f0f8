#pragma once
// The battle controller: it takes the player from the map into a battle and
// back, keeps the battle's opening values and the tables every battle
// shares (the random table, the behaviour records), builds the units once
// the battle area is loaded, runs the battle's frame, draws the battle view
// and takes the battle screen's input. One instance for the program (Zarn()),
// installed as the scene's battle service by the battle area's Register.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "scene/battle_view_service.h"
#include "world/element_scene_view.h"

class TZarn_Fight;
class Tqel_Mem8bit;
class Tqel_PlainPic;
class TLorn_SceneHandle;
struct Human;

// The server's set-up values of a battle, in the order the set-up call of
// its form takes them.
struct TBattleSetup {
  bool Numbered = false;  // the second form (value G not 0)
  int32_t BattleId = 0;
  uint8_t Flag = 0;
  uint8_t D1 = 0, D2 = 0, D4 = 0, D5 = 0;
  uint8_t Kind = 0;
  int32_t E = 0, F = 0;  // E: the battle map (map x 100 + area)
  uint16_t G = 0, H = 0;
};

// The core record the zone rules fill (cleared at battle entry).
struct TBattleCoreRecord {
  int16_t Minor = 0;
  int16_t Major = 0;
  uint8_t Done = 0;
  uint8_t Found = 0;
};

constexpr int kBattleSpecialSlots = 100;
constexpr size_t kRandomTableSize = 65536;
// Fields this high or higher do not fit the 251-cell grid.
constexpr int32_t kMaxFieldHeight = 4016;
// Below this much free memory no battle state is made.
constexpr int64_t kBattleMemoryBytes = 4000000;

class TZarn : public TBattleViewService {
 public:
  TZarn();
  ~TZarn() override;
  TZarn(const TZarn&) = delete;
  TZarn& operator=(const TZarn&) = delete;

  // --- shared tables
  // Reads "FightDat\RandomTab.Dat" (256 x 256 bytes). A missing or short
  // file is logged; the rows it lacks stay zero.
  void LoadRandomTable();
  const uint8_t* RandomTable() const { return FRandomTable.data(); }
  // Copies the 32-byte records of the "rol\Beh.mrg" entry named after the
  // battle set file (between the last backslash and the dot) into the
  // battle's AI table, at most 250, whole records only; a missing entry is
  // logged and changes nothing.
  void LoadBehaviourTable(const std::string& battleSetFile);
  // The own mercenary's AI preset (the stage's reply handler).
  void SetMercenaryPreset(uint8_t preset);

  // --- entry and exit
  // True when no battle state exists and free memory is below 4,000,000
  // bytes; with show, the notice says so.
  bool MemoryNotEnough(bool show) override;
  // The counters the battle scoreboards show. The protocol names no
  // message that sets them, so they stay 0.
  int32_t ScoreCounter(int which) const override {
    return which >= 0 && which < kScoreCounterCount ? FScoreCounters[static_cast<size_t>(which)] : 0;
  }
  std::array<int32_t, kScoreCounterCount> FScoreCounters{};
  // The event battles' values 1..9 the server sets (message 169); they
  // live as long as the controller.
  std::array<int32_t, 10> FEventValues{};
  // The six effect start times (1..6) the team-hero battle's effect
  // notices set (message 169); like the event values they outlive a battle.
  std::array<uint32_t, 7> FEffectStarts{};
  // The counter display the server turns on for an event: its value, the
  // number shown as decimal text, and when it came.
  // No battle view rule draws it: the battle only keeps it.
  struct TCounterDisplay {
    int32_t Value = 0;
    std::string Text;
    uint32_t Start = 0;
    bool On = false;
  };
  TCounterDisplay FCounterDisplay;
  void ShowCounter(int32_t value, uint16_t number, uint32_t now) {
    FCounterDisplay = {value, std::to_string(number), now, true};
  }
  // The machine's free memory in bytes (0: unknown); tests replace it.
  int64_t (*FreeMemoryBytes)() = nullptr;
  // Creates the battle state when none exists (a failed creation is
  // remembered and the battle goes on without it) and prepares it; the
  // units are built on the next battle frame, once message 209's fields
  // are in.
  void EnterBattle();
  // Stores the set-up of either form in the battle state.
  void SetBattleFields(const TBattleSetup& setup);
  // Frees the battle state and clears the entry flags.
  void LeaveBattle();

  // The unit builder: loads the area, lays out the cells, puts each unit on
  // its cell or a free start cell of its side. False when the area could
  // not be loaded (logged); the battle then has no field.
  bool BuildBattle();
  // Loads the battle area of FBattleMap into the state: the "rol\Sce.mrg"
  // entry named after the battle map gives the layout and the area index.
  bool LoadBattleArea();
  // The element scene that holds the battle layout: the scene controller's,
  // or the battle's own while the stage has none.
  TLorn_SceneHandle* Layout() const;
  // Puts a unit that has no place yet on its cell, or on a free start cell
  // of its side, and adds its presence.
  void PlaceUnit(int table, int index);
  // Element i of the battle layout's element list: its point on the field
  // (less nothing of the view), its kind (the name as a number, modulo
  // 1000; 0 without a name) and its frame size. The count is the list's
  // length; false for an index outside it.
  struct TBattleElement {
    int32_t X = 0, Y = 0;
    int32_t Kind = 0;
    uint16_t Width = 0, Height = 0;
  };
  int BattleElementCount() const;
  bool GetBattleElement(int index, TBattleElement& out) const;

  // --- cells on screen: W, H the field size, (ox, oy) the view origin
  // The centre of a cell's 96 x 32 diamond.
  static void CellToScreen(int major, int minor, int32_t w, int32_t h, int32_t ox, int32_t oy,
                           int32_t& x, int32_t& y);
  // The cell whose diamond holds (x, y); false when none of the candidate
  // cells does (the point lies off the grid) or the cell is outside 0..250.
  static bool ScreenToCell(int& major, int& minor, int32_t w, int32_t h, int32_t ox, int32_t oy,
                           int32_t x, int32_t y);
  // The check byte a battle message or order carries for a value.
  uint8_t PickCheckByte(uint64_t value) const;

  // --- TBattleViewService
  bool InBattle() const override;
  void TickBattle() override;
  bool BattleOver() const override { return FOver; }
  void DrawBattle() override;
  void LeaveBattleView() override { LeaveBattle(); }
  void BattlePress(int32_t x, int32_t y, int button) override;
  void BattleRelease(int32_t x, int32_t y, int button) override;
  void BattleMove(int32_t x, int32_t y) override;
  void BattleKeyDown(uint16_t key, bool shift) override;
  void BattleKeyUp(uint16_t key) override;

  // --- the view (battle_view.cpp)
  // Draws the whole battle view into a picture (the frame buffer).
  void DrawView(Tqel_PlainPic& target);
  // One unit: its figure (the world look of a player, the NPC record's
  // figure, else a marker), its effect picture, its name and text.
  void DrawUnit(Tqel_PlainPic& target, int table, int index);
  // The unit's floating texts; (x, y) the feet on screen.
  void DrawFloatTexts(Tqel_PlainPic& target, const Human& u, int32_t x, int32_t y);
  // The art effects of the units in action, drawn over the units: each
  // action's effect is played once, from the unit to its target cell; then
  // the status shows over the units and the combination light.
  void DrawEffects(Tqel_PlainPic& target);
  struct TUnitEffectPlay {
    int32_t Code = 0;
    int32_t Handle = -1;
    uint8_t State = 0;  // 0 none, 1 playing, 2 played
  };
  // Side 1 at 0..249, side 2 at 250..499.
  std::array<TUnitEffectPlay, 500> FEffectPlays{};
  // The command buttons and the open entry list (battle_command_view.cpp),
  // each button centred on the circle its clicks hit.
  void DrawCommandButtons(Tqel_PlainPic& target);
  bool CommandListShown() const;

  // --- the team hero battle's marks and effects (battle_hero_view.cpp),
  // kept by the view and set by message 252.
  // Structure marks 1..7: the second-list unit that stands for the bases'
  // structures of kinds 60328..60332 (1..5) and 60880, 60881 (6, 7), or -1.
  // A marked structure is seen as the layout's elements its life chooses,
  // so the view draws no figure for it, only its life bar and name.
  std::array<int32_t, 8> FStructureMarks{-1, -1, -1, -1, -1, -1, -1, -1};
  bool IsMarkedStructure(int index) const;
  // Ground-effect slots 1..5 (0 unused): the unit kind a barrier or totem
  // shows, its cell (first coordinate major, second minor), a value and an
  // animation phase.
  struct TGroundEffect {
    int32_t Kind = 0;  // 0: the slot is empty
    int32_t First = 0, Second = 0;
    uint8_t Value = 0;
    int32_t Phase = 0;
  };
  std::array<TGroundEffect, 6> FGroundEffects{};
  // Sets the slot a skill fills (4086 -> 1, 4102 -> 2, 4106 -> 3, 4116 -> 4,
  // 4158 and 4254 -> 5); other skills leave the slots alone. Clearing empties
  // that slot.
  void SetGroundEffect(int32_t skill, int32_t first, int32_t second, uint8_t value);
  void ClearGroundEffect(int32_t skill);
  void ClearGroundEffects();
  // The skills that light the field: the time of the flash (0 none) and of
  // the scene's second flash; the shot, level-up and burst counters with the
  // burst's flag and time.
  uint32_t FFlashTime = 0;
  uint8_t FSecondFlash = 0;
  uint32_t FSecondFlashTime = 0;
  int32_t FShotCounter = 0;
  int32_t FLevelUpCounter = 0;
  uint8_t FBurstFlag = 0;
  uint32_t FBurstTime = 0;
  int32_t FBurstCounter = 0;
  // The counters the view has shown: a raised counter starts its show.
  int32_t FLevelUpShown = 0;
  uint32_t FLevelUpStart = 0;
  int32_t FShotShown = 0;
  uint32_t FShotStart = 0;
  // Back to no marks and no effects (a battle is entered).
  void ResetHeroBattleView();
  // Loads the mode's pictures once (battle kind 19, or battle maps
  // 1,736,603 and 1,739,900): "twelve" 31..62 of "pic\twelve.mrg",
  // "twelve_" 1..9 of "pic\twelve2.mrg", "dotavenn" 1..4 of
  // "pic\Pavrud.mrg". Pictures already loaded stay.
  void LoadHeroBattlePictures();
  std::array<std::unique_ptr<Tqel_Mem8bit>, 32> FTwelvePics;      // twelve31..62
  std::array<std::unique_ptr<Tqel_Mem8bit>, 9> FTwelveStripPics;  // twelve_1..9
  std::array<std::unique_ptr<Tqel_Mem8bit>, 4> FVennPics;         // dotavenn1..4
  // The ground effects under the units; over them the units' effect marks,
  // the level-up and shot shows over the own hero and the flash.
  void DrawHeroGroundEffects(Tqel_PlainPic& target);
  void DrawHeroOverlays(Tqel_PlainPic& target);

  // Opening values of the battle (message 209).
  uint16_t FValueA = 0;
  uint8_t FBattleKind = 0;
  // The opponent number of the battle (value E of message 209), read by
  // the storm of the pirate battles.
  int32_t FOpponent = 0;
  bool FEntered = false;
  // The pending-query flags of the battlefield queries, one per sub-code
  // 0..3 of request 150, cleared as each query is sent.
  std::array<int32_t, 4> FBattleQueries{};
  // The fighting man the GM's battle-field label last asked about (request
  // 150 sub 2) and the battle-field number shown for him. The protocol names
  // no answer that carries the number, so it stays 0 and the label
  // shows none.
  int32_t FWatchQueriedId = 0;
  int32_t FWatchBattleField = 0;
  // The drifting fog is drawn over this battle's view.
  bool FFog = false;
  TBattleSetup FSetup;
  uint8_t FRequestMode = 0;  // the mode byte of the battle request

  // Flags and slots the rules read.
  bool FInputLock = false;  // no scrolling, no ammunition return
  uint8_t FScriptRunning = 0;
  uint8_t FCoreFlag = 0;
  TBattleCoreRecord FCore;
  std::array<int32_t, kBattleSpecialSlots> FSpecialSlots{};
  int32_t FRemainingEnemies = 0;
  bool FStateFailed = false;   // the last creation failed
  bool FUnitsPending = false;  // the unit builder runs on the next frame
  bool FFieldLoaded = false;
  bool FOver = false;  // the server ended the battle (message 253)
  uint8_t FResult = 0;
  // The byte the activity message switches on and off during a battle.
  uint8_t FServerSwitch = 0;
  // The area's layout and index (for the view's ground).
  std::string FLayoutName;
  int FAreaIndex = -1;
  int32_t FGroundX = 0, FGroundY = 0;  // area corner in scene pixels
  TPTarray FElementList;               // the layout's elements in view

 private:
  friend void FreeBattleState();
  std::array<uint8_t, kRandomTableSize> FRandomTable{};
  bool FRandomLoaded = false;
  std::unique_ptr<TZarn_Fight> FFight;  // also in ZarnFight
  // The battle lays its field out in the scene controller's element scene;
  // with no scene controller (a battle opened outside the game stage) it
  // loads the layout into one of its own.
  std::unique_ptr<TLorn_SceneHandle> FOwnLayout;
};

// The one battle controller of the program.
TZarn& Zarn();
// Frees the battle state (the battle is over or the stage ends).
void FreeBattleState();
