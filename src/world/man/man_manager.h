#pragma once
// The men in view: every character the client knows on the maps in view,
// the own man (MyRole) always among them. The one place where a role id
// becomes a man: handlers add and remove men by role id, windows look them up,
// the map view asks it each frame for the visible men and their followers,
// and the scene tick runs it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/flat_table.h"
#include "world/man/man.h"
#include "world/man/man_pictures.h"

class Tqel_FindPath;

constexpr int kMaxMen = 2800;

class Tqel_ManManager {
 public:
  // Adds the own man with the own role id at once, as entry 0.
  explicit Tqel_ManManager(int32_t ownRoleId);
  ~Tqel_ManManager();
  Tqel_ManManager(const Tqel_ManManager&) = delete;
  Tqel_ManManager& operator=(const Tqel_ManManager&) = delete;

  // The slot of the man with that role id, -1 when none.
  int IndexOfMan(int32_t roleId) const;
  // Null for an index outside the used slots (a used slot may be free).
  Tqel_Man* GetMan(int index) const;
  // The first free slot up to the high-water mark (true), or the slot of a
  // man with that role id met first (false); (false, -1) when every slot is
  // taken.
  bool FindManSlot(int32_t roleId, int& index) const;
  // The man's index, added when new; a role id already in view keeps its man
  // unchanged. -1 when all slots are in use: the caller drops the entry.
  int AddMan(int32_t roleId);
  // The same for a caller that has just asked IndexOfMan(roleId): existing
  // is its answer, so the list is not searched twice.
  int AddMan(int32_t roleId, int existing);
  // Frees the man; the own man stays (he goes only with a scene change).
  void RemoveMan(int32_t roleId);
  // MyRole's direction while he walks, else -1.
  int GetOwnWalkDirection() const;

  // The scene change: the own man's lasting state is kept, every man freed,
  // and the own man made again at the new point.
  // Remembers the own man's horse (kind, name, tameness, stamina, the
  // role's horse byte, riding) for RestoreOwnMan; nothing without a horse.
  void KeepOwnHorse();
  void SaveOwnAndClear();
  void RestoreOwnMan(int32_t x, int32_t y);

  // The visible men and their followers into the map view's draw list.
  void AddMenToDrawList(int32_t viewX, int32_t viewY);
  // Inside a coach or ferry the own role rides: its passengers by seat,
  // each with his child.
  void AddCartPassengersToDrawList(int32_t viewX, int32_t viewY);
  // On the ship's deck: the crew of the controlled boat at their boat
  // positions, with their children.
  void AddBoatCrewToDrawList(int32_t viewX, int32_t viewY);
  // Role ids of the players around the own man (chat, emotes, fireworks).
  void CollectMenAround(uint8_t& count, std::array<int32_t, 256>& ids) const;
  // Role ids of the men other than the own one whose point lies in the map
  // rectangle (edges included), at most limit of them.
  void CollectMenAround(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t limit,
                        uint8_t& count, std::array<int32_t, 256>& ids) const;

  // Timed marks over a man: A (the sea's year mark, by slot), B (the sea's
  // martial-arts mark, by slot) and C (the sect mark, by role id); each
  // loads its pictures on first use. Unknown men are left alone.
  void SetYearMark(int index);
  void SetKongfuMark(int index);
  void SetManMark(int32_t roleId);
  void ClearManMark(int index);

  std::string GetFactionName(uint16_t factionId) const;
  std::string GetOrgName(uint16_t orgId) const;
  void RefreshFactionNames();
  void RefreshOrgNames();
  // A received name made safe to show: forbidden, non-Big5 and lead-0xFA
  // characters become their escape symbols, NUL and blanks the second
  // symbol; a name cut inside a character comes back empty.
  std::string ConvertNameText(const std::string& text) const;

  // Once a frame in the game stage: the shared animation counters, then
  // each man's step (a failing man loses only his own step), then the own
  // man's next leg.
  void Tick();

  // --- walking the own man (world/path/own_walk.cpp): a point becomes a
  // straight walk or a path walked leg by leg, each leg with its walk
  // request. Points are map pixels with an even x + y.
  void WalkToClickOnMap(int32_t x, int32_t y);
  void WalkToClickInScene(int32_t x, int32_t y);
  void SailToClick(int32_t x, int32_t y);
  void WalkToPointOnMap(int32_t x, int32_t y);
  void WalkToPointInScene(int32_t x, int32_t y);
  void WalkToPointOnDiamond(int32_t x, int32_t y);
  // The next leg once the own man stands (run by Tick).
  void StepOwnLegs();
  // --- reachability of a man (world/path/man_reach.cpp): whether the own
  // man could walk to him, by a flood from both ends over the cells around
  // the two.
  bool CanWalkToMan(int32_t roleId);
  bool CanReachMan(const Tqel_Man& man);
  // --- the lightness jump (world/man/lightness_jump.cpp). The jump key
  // arms FJumpMode; while it is on the cells within reach are tinted round
  // the own man, and the next click on the map tries the leap.
  // The reach of the own role's lightness art (its class and the role's
  // level in it); 0 adds the notice that the art is too weak.
  uint8_t GetLightnessRange();
  // The free cells within reach, tinted into the frame buffer (the own
  // man's figure drawing calls it first). The reach is worked out once per
  // arming; none turns jump mode off.
  void DrawJumpRange(int32_t viewX, int32_t viewY);
  // A click on the map at map point (x, y) while armed: jump mode ends, and
  // a free cell other than the own one within reach is asked for as a leap.
  void TryJump(int32_t x, int32_t y);
  bool FJumpMode = false;
  uint8_t FJumpRange = 0;  // in 16-px cells; 0 = not worked out yet
  int32_t FPathTargetX = 0, FPathTargetY = 0;
  int32_t FPathOriginCol = 0, FPathOriginRow = 0;
  // The finder and cell size of the plan whose turning points the legs
  // follow (a sail plans on the element-scene grid with 20-px cells).
  Tqel_FindPath* FPathFinder = nullptr;
  int32_t FPathCell = 16;

  int32_t FOwnRoleId = 0;
  int32_t FKeptSpeed = 0;
  int32_t FPathStep = -1;
  // The man picked as a target; -1 for none. A battle's end and a move
  // within the map forget it.
  int32_t FSelectedTarget = -1;
  int32_t FKeptAura = 0;
  uint32_t FKeptAuraTime = 0, FKeptAuraDuration = 0;
  int32_t FKeptEscortKind = 0;
  struct KeptEffect {
    bool On = false;
    int32_t DX = 0, DY = 0;
    uint8_t Mode = 0;
    int32_t ID = 0;
    uint32_t Start = 0, Duration = 0;
  } FKeptEffect;
  int32_t FKeptMercenaryKind = 0;
  int32_t FKeptPetKind = 0;
  int32_t FLiveCount = 0;
  std::array<std::unique_ptr<Tqel_Man>, kMaxMen> FMen;
  // Shared animation counters and their stamps.
  int32_t FFrame6 = 0, FCycleA = 5, FCycleB = 5, FCycleC = 5, FFrame16 = 1, FFrame4 = 0;
  uint32_t FFrame6Time = 0, FCycleATime = 0, FCycleBTime = 0, FCycleCTime = 0, FFrame16Time = 0,
           FFrame4Time = 0;
  // The horse kept across a scene change around map 8119.
  bool FHorseKept = false;
  uint8_t FKeptHorseKind = 0;
  std::string FKeptHorseName;
  uint32_t FKeptHorseTameness = 0;
  uint16_t FKeptHorseStamina = 0;
  uint8_t FKeptRoleByte = 0;
  bool FKeptRiding = false;
  Tqel_Man* MyRole = nullptr;
  int32_t FManCount = 0;  // one past the last used slot
  uint32_t FMarkKind = 0;
  // The pictures shared by every man, made with the list.
  std::unique_ptr<TManPictures> FPictures;

 private:
  // The lowest slot of each role id in view: handlers look men up by role
  // id hundreds of times a message.
  TFlatTable<int32_t> FSlotByRole;
  int ScanForMan(int32_t roleId, int from) const;
  // FindManSlot with the answer of IndexOfMan(roleId) given.
  bool FindManSlotOf(int existing, int& index) const;
  void AdvanceCounters();
  // The command panel's bow to the own role's master, when he is the man
  // just listed and stands near the own man.
  void MaybePlayPartnerEmote(const Tqel_Man& man, uint8_t sceneKind);
};

// The jump reach in cells of a lightness art's class (0..5) at a level;
// 0 below the class's first span, above level 600 and for other classes.
uint8_t LightnessReach(int classValue, int32_t level);

// The men in view of the game stage, nil outside it.
extern Tqel_ManManager* qel_Mans;

// The own role's man; null before the manager exists or the role entered.
inline Tqel_Man* OwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}
