#pragma once
// The server's side of the furnished houses: the sample house's first floor
// (map 23001) and its furniture, sent as 187/3 whenever a role enters it;
// the layout requests 157/1 (edit start, answered 187/1), 157/2 (the edited
// layout, stored and answered 187/2 result 1, or 2 for a layout with a piece
// outside the floor), 157/4 (storage, answered 187/4); a click on a bed or
// the game board by a visitor (158/34, 158/33), answered with the price
// questions 188/39 and 188/38; a storage piece opened (157/5, answered
// 187/5 and, asked 157/6, its contents 187/6) and items stored and taken out
// (157/7 and 157/8, answered 187/7 and 187/8; the storage is kept per
// entry). The demo's screenshots take the player into the house and start
// the editor.
#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

using THomeMessages = std::vector<std::pair<uint8_t, std::string>>;

inline constexpr uint16_t kSampleHouseMap = 23001;
inline constexpr uint8_t kSampleHouseKind = 1;
// Where the player stands on entering: cell (20, 20) of the 1152 x 800 floor.
inline constexpr uint16_t kSampleHouseX = 528;
inline constexpr uint16_t kSampleHouseY = 256;
inline constexpr int32_t kSampleBedPrice = 50;
// The house on the sample village's lot 21 (another player's, style 9): a
// selling stall and a cabinet on its first floor.
inline constexpr uint16_t kSampleStallHouseMap = 23041;
inline constexpr uint8_t kSampleStallHouseKind = 9;
inline constexpr int32_t kSampleBoardPrice = 80;

struct THomePiece {
  uint8_t Kind, X, Y;
};

class THomeLayouts {
 public:
  THomeLayouts();
  static bool IsLayoutRequest(const std::string& body);
  // 187/3 for a house floor map the server furnishes; empty for any other.
  std::string FurnitureBody(uint16_t map) const;
  // 187/1 result 1 for the map: the stock and the pieces holding items.
  std::string EditStartBody(uint16_t map) const;
  THomeMessages Answer(uint16_t map, const std::string& body);
  const std::vector<THomePiece>& Pieces() const { return FPieces; }

 private:
  std::vector<THomePiece> FPieces;
  // What each storage entry holds: code, value, grade.
  std::map<uint8_t, std::vector<std::tuple<uint16_t, uint16_t, uint8_t>>> FStored;
};

// BuildLot: the player stands on the sample village's land map again, and
// its free lot 20 is his (empty) unless someone holds it; EnterBuilt: he is
// in the house he built on lot 20; VisitStall: he visits the house on lot
// 21 with its selling stall.
enum class THomeCue { EnterHouse, StartEditor, LeaveHouse, BuildLot, EnterBuilt, VisitStall };

struct THomeShotCues : TShotCues<THomeCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
