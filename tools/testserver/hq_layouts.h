#pragma once
// The server's side of the headquarters layouts: the layout of the sample
// grounds 9601 and 9606 sent on entry (180/8), the editor's requests (147
// subs 4, 5 and 7) answered with the edit start (180/5), the result (180/6)
// and the new layout, the storage query (147/6) with the storage (180/7),
// a cabinet (147/9) with its box (180/9) and contents (180/10), and the demo's cues: the player walks into 9606, its
// editor starts, the player goes back to town; the siege of ground 9602:
// the player is put on it, a battle of kind 5 opens there, its walls and a
// tower are hit, the battle ends and the player goes back to town.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/battle_writer.h"
#include "testserver/shot_cues.h"

namespace testserver {

using THQMessages = std::vector<std::pair<uint8_t, std::string>>;

// The sample ground the demo enters and where the player stands on it.
inline constexpr uint16_t kSampleHQMap = 9606;
inline constexpr uint16_t kSampleHQX = 3440;
inline constexpr uint16_t kSampleHQY = 1712;

struct THQObject {
  uint8_t Kind, X, Y;
};

// The besieged ground: its layout stands on the siege field's cells (x the
// battle's major, y its minor), a stone wall across the field between the
// two sides and two arrow towers behind it. The hits of the siege: the
// wall's middle piece down to a few points (its heavy damage), the tower
// behind it lightly damaged, the wall's end piece destroyed.
inline constexpr uint16_t kSiegeGroundX = 3300, kSiegeGroundY = 420;
inline constexpr int kSiegeHitWall = 3, kSiegeLightTower = 7, kSiegeFallenWall = 6;
inline constexpr int32_t kSiegeHitWallPoints = 10, kSiegeTowerPoints = 20;

class THQLayouts {
 public:
  THQLayouts();
  static bool IsLayoutRequest(const std::string& body);
  // 180/8 for a ground the server keeps a layout of; empty for any other.
  std::string LayoutBody(uint16_t map) const;
  // 180/5 mode 1 with the stock of the ground's object groups.
  std::string EditStartBody(uint16_t map) const;
  THQMessages Answer(uint16_t map, const std::string& body);
  const std::vector<THQObject>& Objects(uint16_t map) const;
  // The siege's hits: battle messages (220) with the zone objects' ids
  // (the layout's entry index and kind) and their points left.
  std::vector<std::pair<uint8_t, std::string>> SiegeHits() const;

 private:
  std::vector<THQObject> FOuter;   // 9601
  std::vector<THQObject> FGround;  // 9606
  std::vector<THQObject> FSiege;   // 9602
};

enum class THQCue {
  EnterGround,
  StartEditor,
  LeaveGround,
  SiegeGround,
  Siege,
  SiegeHits,
  SiegeEnd,
  SiegeLeave
};

struct THQShotCues : TShotCues<THQCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
