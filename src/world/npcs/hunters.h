#pragma once
// The monsters of the current map: filled from the map's monster entries
// when a map is entered, idle and wandering round their home points,
// engaging the own man when he comes near, chasing him once the server
// agrees and running their map object's event when they catch him. The
// server stuns, removes or resets them by their number (their entry's
// index).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/cursor/map_object.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/walk_point.h"

class Tqel_Man;

constexpr int32_t kMaxHunters = 3200;

// The event scene's own monsters keep their figure there; every other one
// wears one of the scene's four figures from 10664 on.
constexpr uint16_t kEventSceneSprite = 10664;
inline bool IsEventSceneOwnCode(uint16_t code) {
  return code >= 55001 && code <= 55004;
}

// A monster's path window on the world map: 16-pixel cells, and at most 48
// columns and 36 rows between the two cells a search joins.
constexpr int32_t kHunterMapCell = 16, kHunterMapSpanX = 48, kHunterMapSpanY = 36;
// The window origin on one axis: centred between a and b, the span cut to
// at most max from the smaller coordinate.
inline int32_t HunterWindowOrigin(int32_t a, int32_t b, int32_t size, int32_t max) {
  const int32_t span = std::min(std::abs(a - b), max);
  return std::min(a, b) - (size - span) / 2;
}

// The monster states.
enum : uint8_t {
  kHunterIdle = 0,
  kHunterGivenUp = 1,
  kHunterWandering = 2,
  kHunterEngaged = 3,
  kHunterChasing = 4,
  kHunterCaught = 5,
  kHunterStunned = 6,
  kHunterGone = 7,
};

// On cache lines of its own: a resting monster's frame reads its first
// line only.
class alignas(64) Tqel_Hunter : public Tqel_MapObject {
 public:
  Tqel_Hunter();

  void Draw(int32_t viewX, int32_t viewY) override;

  // Inline: the list ticks hundreds of monsters a frame, and many rest.
  void Tick() {
    const uint32_t now = qel_NowTime;
    if (FFrameDelay != 0 && now - FFrameTime > FFrameDelay) {
      FFrameTime = now - (now - FFrameTime) % FFrameDelay;
      FFrame = static_cast<uint8_t>(FFrame >= 7 ? 0 : FFrame + 1);
    }
    if (FState != kHunterIdle) {
      TickState(now);
      return;
    }
    // The hunting grounds' shorter rest is asked only when it decides.
    const int64_t rested = static_cast<int64_t>(now - FStateTime);
    if (rested > FRestTime || (rested > FRestTime - 600 && OnQuickHuntingMap())) StartWander(now);
  }
  void SetState(int32_t kind, int32_t value);
  void Release();
  // A click with an attack cursor (kinds 2 and 10) starts the monster's
  // event at once.
  void HitWithCursor();
  void DrawLabels(int32_t viewX, int32_t viewY);
  void DrawStun(int32_t viewX, int32_t viewY);
  void UpdateShown();
  void Reset();
  void PickWanderTarget();
  void ChaseStep();
  bool ShouldAggro();
  void CheckAggro();
  void Engage();
  void GiveUp();
  void Catch();
  void CopyTableRecord();
  // The chased man, or nil when there is none or he has left the view
  // (the monster then drops him).
  Tqel_Man* Target();

  // The fields a frame's tick and draw-list pass read of a resting monster
  // share its first cache line (after the object's own 16 bytes); a walking
  // one's step reads the second line too.
  int32_t FX = 0, FY = 0;
  uint8_t FState = kHunterIdle;
  bool FVisible = false;
  uint8_t FFrame = 0, FFrameCount = 8;
  uint8_t FDir = 4;
  uint16_t FFrameDelay = 120;
  uint32_t FFrameTime = 0;
  uint32_t FStateTime = 0;
  int32_t FRestTime = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint32_t FWalkTime = 0;
  // The second line: the walk, the wish to engage and the chase.
  int32_t FSpeed = 200;
  int32_t FChaseSpeed = 330;
  TWalkLeg FLeg;
  uint16_t FNpcNo = 0;
  uint16_t FCode = 0;
  uint32_t FEventTime = 0;
  uint32_t FAggroTime = 0;
  int32_t FHomeX = 0, FHomeY = 0;
  int32_t FTargetId = 0;  // the chased man's role id, to see that he is still in view
  Tqel_Man* FTarget = nullptr;
  // Read by chasers and stunned monsters only.
  int32_t FManX = 0, FManY = 0;
  uint32_t FStunTime = 0;
  int32_t FStunFrame = 0;
  uint16_t FTable23 = 0;
  uint16_t FSprite = 0;
  std::string FName;
  std::array<uint8_t, 5> FShowFrom{};
  std::array<uint8_t, 5> FShowTo{};
  // From the NPC table: the sect and good/evil.
  uint8_t FSect = 0;
  int16_t FGoodEvil = 0;
  uint16_t FEventNo = 0;
  uint16_t FSprite2 = 0;

 private:
  // The states but resting, and the rest's end.
  void TickState(uint32_t now);
  void StartWander(uint32_t now);
  static bool OnQuickHuntingMap();
  // One step of a walk with the speed given; true when it reached the
  // target. A wandering step is tested for walls, a chase step is not.
  bool WalkToward(int32_t speed, bool testWalls, bool& blocked);
  void ReleaseTarget();
  bool OwnManTarget() const;
};

// The walls of the monsters' path windows, each cell read of the map once:
// the chasers search overlapping windows around the men they chase, frame
// after frame, and asking the map for every cell of every window was most
// of a crowded frame. A box of cells placed on a window; each cell is
// asked of the map the first time a window needs it. The box keeps its
// cells from tick to tick while it serves the same map: walls change only
// when a map or scene is loaded, and the monsters are loaded anew with
// every map (Clear). A window outside the box moves the box onto it.
struct THunterWallRows {
  static constexpr int32_t kColumns = 256, kRows = 192, kWords = kColumns / 64;
  // Path searches a tick: when more chasers reach a turn in one frame, the
  // rest search in the next frames (20 ms apart), so a crowd never makes
  // one long frame.
  static constexpr int32_t kSearchesPerTick = 10;
  int32_t Searches = 0;
  bool Active = false;  // only within the manager's tick
  bool Placed = false;
  // What the kept cells were read of: the scene kind, the map drawer, the
  // element scene and the own man's map.
  uint8_t Kind = 0;
  const void* Drawer = nullptr;
  const void* SceneView = nullptr;
  uint16_t Map = 0;
  int32_t OriginCol = 0, OriginRow = 0;
  std::vector<uint64_t> Known, Blocked;  // kRows x kWords
};

class Tqel_HunterManager {
 public:
  Tqel_HunterManager();
  ~Tqel_HunterManager();
  Tqel_HunterManager(const Tqel_HunterManager&) = delete;
  Tqel_HunterManager& operator=(const Tqel_HunterManager&) = delete;

  void LoadMapMonsters();
  int32_t Add(uint16_t number, uint16_t eventNo, uint16_t code);
  int32_t IndexOf(uint16_t number) const;
  Tqel_Hunter* GetAt(int32_t slot) const;
  void SetStateOf(uint16_t number, int32_t kind, int32_t value);
  void ResetAll();
  void ReleaseOthers(uint16_t number);
  // A man leaves the view: the monsters chasing him drop him.
  void ForgetTarget(const Tqel_Man* man);
  void AddToDrawList(int32_t viewX, int32_t viewY);
  void Tick();
  void Clear();

  int32_t FLiveCount = 0;
  int32_t FCount = 0;
  std::array<std::unique_ptr<Tqel_Hunter>, kMaxHunters> FItems;
  int32_t FCaughtNo = -1;
  THunterWallRows FWalls;
};

// The monsters of the game stage, nil outside it.
extern Tqel_HunterManager* qel_HunterManager;
