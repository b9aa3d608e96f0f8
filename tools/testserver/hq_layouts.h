#pragma once
// The server's side of the headquarters layouts: the layout of the sample
// grounds 9601 and 9606 sent on entry (180/8), the editor's requests (147
// subs 4, 5 and 7) answered with the edit start (180/5), the result (180/6)
// and the new layout, the storage query (147/6) with the storage (180/7),
// a cabinet (147/9) with its box (180/9) and contents (180/10), and the demo's cues: the player walks into 9606, its
// editor starts, the player goes back to town.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

 private:
  std::vector<THQObject> FOuter;   // 9601
  std::vector<THQObject> FGround;  // 9606
};

enum class THQCue { EnterGround, StartEditor, LeaveGround };

struct THQShotCues : TShotCues<THQCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
