#pragma once
// The shots and hit effects that are not the boat manager's: snowballs
// thrown on any map, the sea headquarters' cannon and the towers' lobbed
// balls. One global manager, made by its first user and freed at every
// change of map; every tower keeps one of its own. It also holds the throw
// table of "dat\snowlen.dat", which picks a throw's elevation from its
// heading and distance.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/sea/sea_effects.h"
#include "features/sea/sea_shot.h"

constexpr int kAmmuShotSlots = 1000;
constexpr int kAmmuEffectSlots = 1000;
constexpr size_t kSnowRecordSize = 124;
constexpr size_t kSnowHeadings = 360;

// 360 headings x 31 rising distances that bound the elevations 15..44.
using TSnowTable = std::array<std::array<uint16_t, 31>, kSnowHeadings>;

// Parses the bytes of "dat\snowlen.dat" into the table (rows not in the
// file stay 0); false, with the table left as it was, when the length is
// not whole records, there are more than 360, or a record holds fewer than
// 31 numbers of 0..65535.
bool ParseSnowTable(const std::string& bytes, TSnowTable& table);

// The speed of a thrown snowball by heading sector 0..11 and elevation
// 15..45; 0 outside them.
int32_t ThrowSpeed(int sector, int32_t elevation);

class TMorv_AmmuManager {
 public:
  TMorv_AmmuManager();
  ~TMorv_AmmuManager();
  TMorv_AmmuManager(const TMorv_AmmuManager&) = delete;
  TMorv_AmmuManager& operator=(const TMorv_AmmuManager&) = delete;

  // Reads the throw table; false when the file is there but damaged (an
  // absent file leaves it all 0).
  bool LoadSnowTable();

  int FindFreeShotSlot() const;
  int FindFreeFireSlot() const;
  int AddShot(int32_t serial, uint8_t kind, int32_t elevation, int32_t x0, int32_t y0, int32_t x1,
              int32_t y1, bool ownShot, bool fromNpc, uint8_t gunClass, uint8_t reportKind);
  void AddLobShot(int32_t serial, uint8_t kind, int32_t elevation, int32_t x0, int32_t y0,
                  int32_t x1, int32_t y1, bool ownShot, bool fromNpc, uint8_t gunClass);
  // An effect at (x, y); with a man id it belongs to that man's slot.
  int AddFire(int32_t serial, uint8_t kind, int32_t x, int32_t y, int32_t manId, uint8_t hitStyle);
  void RemoveShots(int32_t serial);
  void RemoveFires(int32_t serial);
  // The role id of the first man in view whose body point lies within 100
  // pixels of (x, y) in both directions, as 4 little-endian bytes (0: none).
  std::string GetManIdAt(int32_t x, int32_t y) const;
  // 15..45, or -1 when the heading's row has no band for the distance.
  int32_t ChooseThrowElevation(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;
  // 184/160: thrower id, serial, target x, y. False when the body is short
  // or the throw cannot be made.
  bool HandleSnowThrow(const std::string& body);
  // 184/161: serial, x + 30000, y + 30000, hit role id.
  bool HandleSnowHit(const std::string& body);
  void TickShots();
  void DrawShots() const;
  void DrawFires(int32_t viewLeft, int32_t viewTop);
  void DrawFiresIfAny(int32_t viewLeft, int32_t viewTop);

  TMorv_Ammunition* GetShot(int slot) const;
  TMorv_AmmuFire* GetFire(int slot) const;
  const TSnowTable& SnowTable() const { return FSnowTable; }

  int FEffectHighWater = 0;
  int FShotHighWater = 0;
  int FEffectCount = 0;
  int FShotCount = 0;
  bool FEffectsPresent = false;

 private:
  std::array<std::unique_ptr<TMorv_Ammunition>, kAmmuShotSlots> FShots;
  std::array<std::unique_ptr<TMorv_AmmuFire>, kAmmuEffectSlots> FFires;
  TSnowTable FSnowTable{};
};

extern TMorv_AmmuManager* qel_AmmuManager;
// The global manager, made when there is none; nullptr when the throw
// table cannot be read (the next user tries again).
TMorv_AmmuManager* EnsureAmmuManager();
// Frees the global manager with its shots and effects.
void FreeAmmuManager();
// Message 184, sub-codes 160 (a throw) and 161 (where it came down), on the
// global manager.
void HandleSnowMessage(uint8_t sub, const std::string& rest);
