#pragma once
// Everything at sea while the player's character is on a sea map: the
// player boats (slots 0..2399) and NPC boats (50 slots) in view, the two
// ship tables, the night-glow pictures and the own boat. One manager,
// reached through qel_BoatManager; the sea message handler creates it with
// the first boat list or boarding reply, a scene change to a map outside
// 9800..9899 frees it.
//
// The slots are scanned from 0 up to a high-water mark; an id-to-slot map
// beside them answers the lookups by id, so a movement record for one of
// 2400 boats costs no scan.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "features/sea/morv_boat.h"
#include "features/sea/morv_npc_boat.h"
#include "features/sea/sea_effects.h"
#include "features/sea/sea_shot.h"
#include "features/sea/sea_zone.h"
#include "features/sea/ship_tables.h"
#include "graphics/pictures/qel_graph.h"
#include "scene/weather/scene_random.h"

class Tqel_MrgFile;

constexpr int kBoatSlots = 2400;
constexpr int kNpcBoatSlots = 50;
constexpr int kShotSlots = 1000;
constexpr int kAmmuFireSlots = 1000;
constexpr int kRainDrops = 15;
constexpr int kBoatFireSlots = 28;
constexpr int32_t kNpcBoatIdBase = 100000000;  // ids above it are NPC boats

// A movement record of a boat (message 186, sub-code 27).
struct TBoatMove {
  int32_t Id = 0;
  int32_t VelocityX = 0, VelocityY = 0;
  int32_t X = 0, Y = 0;
  int32_t CourseX = 0, CourseY = 0;
  uint8_t Facing = 0;
};

class TMorv_BoatManager {
 public:
  TMorv_BoatManager();
  ~TMorv_BoatManager();
  TMorv_BoatManager(const TMorv_BoatManager&) = delete;
  TMorv_BoatManager& operator=(const TMorv_BoatManager&) = delete;

  // --- tables
  // "dat\ShipItem.dat" and "dat\SerShip.Dat"; a missing file leaves its
  // table empty.
  void LoadShipItems();
  void LoadServerShips();
  int FindShipItemByKind(uint8_t code) const { return LastShipItemIndex(FShipItems, code); }
  int IndexOfServerShip(int32_t id) const;
  // The server ship table's record of the id; nullptr when it has none.
  const ServerShipRecord* ServerShip(int32_t id) const {
    const int i = IndexOfServerShip(id);
    return i >= 0 ? &FServerShips[static_cast<size_t>(i)] : nullptr;
  }
  const std::vector<ShipItemRecord>& ShipItems() const { return FShipItems; }

  // --- slots and lookups
  int FindFreeBoatSlot() const;
  int FindFreeNpcSlot() const;
  int FindFreeAmmuFireSlot() const;
  int FindFreeShotSlot() const;
  int FindFreeBoatFireSlot() const;
  int IndexOfBoat(int32_t id) const;
  int IndexOfNpcBoat(int32_t id) const;
  TMorv_Boat* GetBoat(int slot) const;
  TMorv_NpcBoat* GetNpcBoat(int slot) const;
  TMorv_Boat* BoatById(int32_t id) const { return GetBoat(IndexOfBoat(id)); }
  bool IsOwnBoatMoving() const;
  std::string ListIdsNear(int32_t x, int32_t y) const;
  std::string ListPlayerBoatIdsNear(int32_t x, int32_t y) const;
  bool IsNearView(int32_t x, int32_t y) const;

  // --- boats
  int AddBoat(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y,
              uint16_t hp, uint16_t maxHp);
  int AddNpcBoat(int32_t id, uint16_t hp, int32_t x, int32_t y, int32_t targetId);
  int AddNpcBoatAtHome(int32_t id);
  void RemoveBoat(int32_t id);
  void ClearBoats();
  void MoveBoat(const TBoatMove& move);
  void SetBoatHp(int32_t id, uint16_t hp);
  void SetBoatMotion(int32_t id, uint8_t value);
  void SinkBoat(int32_t id, int32_t x, int32_t y);
  void SetNpcBoatTarget(int32_t npcId, int32_t targetId);
  void UpdateBoatPicture(TMorv_Boat& boat, uint16_t hp, uint16_t maxHp);
  void UpdateNpcBoatPicture(TMorv_NpcBoat& boat, uint16_t hp, uint16_t maxHp);
  void PlaceOwnBoatAtRole();
  void SteerOwnBoat(int32_t x, int32_t y);
  void LeaveBoat();
  void ClearCrewBoatIds();
  void SendDeckWalk(int32_t x, int32_t y);
  void OnSetSailAnswer(bool ok);
  // The flames on the deck of the burning own ship (28 slots, tag 918).
  void AddBoatFire(int32_t tag, uint8_t kind, int32_t x, int32_t y);
  void CreateBoatFires();
  void FreeBoatFires();
  // The deck scene's drawing: the flames, only while the ship burns.
  void DrawBoatFires(int32_t viewX, int32_t viewY);
  const TMorv_BoatFire* GetBoatFire(int slot) const;

  // --- the deck (sea_deck.cpp)
  // Setting out while the work of kind 4 runs: onto the deck of a ship of
  // kind 1..6.
  void EnterDeck();
  // The own character steps onto the deck scene (9902 or 9903).
  void GoOnDeck(uint16_t scene);
  // The mouse (plus the view origin) lies on one of the deck's exits.
  bool IsMouseOnDeckExit() const;
  // Each tick on deck: the cursor shows whether the mouse is on an exit.
  void TickDeckExit();
  // Where the own character stood at sea when he went on deck.
  int32_t FSeaX = 0, FSeaY = 0;

  // --- shots (boat_manager_combat.cpp)
  // A shot in the first free slot, flying; -1 when none is free or the
  // shot cannot be made.
  int AddShot(int32_t serial, uint8_t kind, uint8_t gunClass, int32_t x0, int32_t y0, int32_t x1,
              int32_t y1, bool ownShot, bool fromNpc, int32_t elevation);
  // Frees every shot that carries the serial.
  void RemoveShots(int32_t serial);
  // A boat (or NPC boat) fires at the point; nothing when it is not here.
  void Fire(int32_t shooterId, int32_t x, int32_t y, int32_t serial, uint8_t kind, uint8_t gunClass,
            bool ownShot, int32_t elevation);
  // The gun's place on a ship of kind 3..6 for its facing and the firing
  // direction.
  static void AdjustMuzzle(uint8_t kind, uint8_t facing, uint8_t direction, int32_t& x, int32_t& y);
  void TickShots();
  void DrawShots() const;
  TMorv_Ammunition* GetShot(int slot) const;
  int FShotHighWater = 0;

  // --- hit effects, shaking and rain (boat_manager_combat.cpp)
  // A hit effect in the first free slot, riding on the boat when the id
  // names one here (0: at the point); -1 when no slot is free or the kind
  // is unknown.
  int AddAmmuFire(int32_t serial, uint8_t kind, int32_t x, int32_t y, int32_t boatId);
  void UpdateAmmuFireHighWater();
  TMorv_AmmuFire* GetAmmuFire(int slot) const;
  // The effects of a shot striking a boat of the kind; hit kind 0 or 1.
  void ShowHit(int32_t serial, uint8_t boatKind, uint8_t hitKind, int32_t x, int32_t y,
               int32_t boatId);
  // A shot came down at the point (message 186/52): on a boat, on a tile
  // boats cannot sail on, or on open sea; a hit on the own boat while the
  // player is on deck shakes the view.
  void ShotLanded(int32_t serial, int32_t x, int32_t y, int32_t boatId, uint8_t boatKind,
                  uint8_t hitKind);
  void DrawEffects(int32_t viewLeft, int32_t viewTop);
  void StartRain();
  void CreateRain();
  void FreeRain();
  // A number 0..n-1 from the sea's one random source (jolts, splashes).
  int32_t Random(int32_t n) { return FRandom->Next(n); }
  void SetRandom(std::unique_ptr<TSceneRandom> random) { FRandom = std::move(random); }
  // 0: "pic\MorvShip.mrg", 1: "pic\MorvShip01.mrg"; nullptr when missing.
  Tqel_MrgFile* ShipArchive(int which) const;
  const TMorv_SeaRain* GetRain(int i) const {
    return i >= 0 && i < kRainDrops ? FRain[static_cast<size_t>(i)].get() : nullptr;
  }
  int FAmmuFireHighWater = 0;
  bool FHitEffectsActive = false;
  bool FShaking = false;
  uint8_t FShakeStep = 0;
  uint32_t FLastShakeTime = 0;
  bool FRaining = false;
  int32_t FRainLeft = 0, FRainTop = 0, FRainRight = 0, FRainBottom = 0;

  // --- the NPC boats' chase of the captain's ship
  void CheckNpcZones();
  void MarkTargetsInZone();
  void ReleaseNpcChaser(int32_t sunkId);
  uint32_t FLastZoneCheckTime = 0;

  // --- the sea headquarters on map 9857 (sea_zone.cpp)
  TSeaZone& Zone() { return *FZone; }
  // 188/86: each present player boat takes its side.
  void SetBoatSides(int32_t id, uint8_t side);
  // 188/88: 1 puts a present boat into a fort, 2 takes it out.
  void SetBoatsInFort(int32_t id, uint8_t value);

  // --- per frame
  void Tick();
  void AddBoatsToDrawList(int32_t viewX, int32_t viewY);
  void DrawBoatNames(int32_t viewX, int32_t viewY);
  // The glow picture of kind 1..3 ("AFire", "BFire", "CFire") and frame
  // 1..2; nullptr when the archive held none.
  const Tqel_PlainPic* GlowPicture(int group, int frame) const;

  // --- state (names as the other sea parts read them)
  int32_t FOwnBoatId = 0;
  bool FOnDeck = false;
  int FNpcHighWater = 0;
  int FBoatHighWater = 0;
  bool FSailing = false;
  bool FOwnBoatBurning = false;
  bool FDeckFlamesCreated = false;
  std::string FSeaAreaName;
  std::string FCaptainName;
  float FDistanceSailed = 0;
  TMorv_Boat* FOwnBoat = nullptr;
  int32_t FServerShipCount = 0;
  // The last point the own boat was steered to (for the distance count).
  int32_t FLastSteerX = 0, FLastSteerY = 0;

 private:
  std::array<std::unique_ptr<TMorv_Boat>, kBoatSlots> FBoats;
  std::array<std::unique_ptr<TMorv_NpcBoat>, kNpcBoatSlots> FNpcBoats;
  std::array<std::unique_ptr<TMorv_Ammunition>, kShotSlots> FShots;
  std::unordered_map<int32_t, int> FBoatSlotOf;
  std::unordered_map<int32_t, int> FNpcSlotOf;
  std::vector<ShipItemRecord> FShipItems;
  std::vector<ServerShipRecord> FServerShips;
  // "AFire1", "AFire2", "BFire1", "BFire2", "CFire1", "CFire2", "DFire1".."DFire5".
  std::array<Tqel_PlainPic, 11> FFirePics;

  std::array<std::unique_ptr<TMorv_AmmuFire>, kAmmuFireSlots> FAmmuFires;
  std::array<std::unique_ptr<TMorv_SeaRain>, kRainDrops> FRain;
  std::array<std::unique_ptr<TMorv_BoatFire>, kBoatFireSlots> FBoatFires;
  TRainFrames FRainFrames;
  std::unique_ptr<Tqel_MrgFile> FShipArchive, FSecondArchive;
  std::unique_ptr<TSceneRandom> FRandom = std::make_unique<TSceneRandom>();
  std::unique_ptr<TSeaZone> FZone = std::make_unique<TSeaZone>();

  void LoadFirePictures();
  void OpenShipArchives();
  void TickShakeAndRain();
  // The player boats (shown ones) and NPC boats whose position lies in the
  // band of the view that the draw list takes.
  template <class FBoat, class FNpc>
  void ForBoatsInView(int32_t viewX, int32_t viewY, FBoat onBoat, FNpc onNpc) const;
  void FreeBoatSlot(int slot);
  void FreeNpcSlot(int slot);
  void LowerBoatHighWater();
  void LowerNpcHighWater();
};

extern TMorv_BoatManager* qel_BoatManager;
// Creates the manager when there is none.
TMorv_BoatManager& EnsureBoatManager();
// Frees the manager and clears the global.
void FreeBoatManager();
