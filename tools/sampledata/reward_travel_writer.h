#pragma once
// Writers of the daily-login reward table "dat\DayLoginItem.dat" and of the
// assistant's travel points "dat\PlugIn_MoveMap.dat".
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct DayLoginSpec {
  int32_t Day = 0;
  uint16_t Item[3] = {};
  uint16_t Count[3] = {};
};
// An int32 count, then 16-byte records; `declaredCount` < 0 writes the true count.
std::string EncodeDayLoginItemFile(const std::vector<DayLoginSpec>& days,
                                   int32_t declaredCount = -1);
// Days 1..7 naming sample items; day 3's second pair has count 0.
std::vector<DayLoginSpec> SampleDayLoginItems();

struct MovePointSpec {
  bool IsHeading = false;
  int32_t Index = 0;
  std::string Name;  // GBK, at most 255 bytes
  int32_t DestScene = 0, DestX = 0, DestY = 0;
};
// An int32 count, then 414-byte records.
std::string EncodeMoveMapFile(const std::vector<MovePointSpec>& points, int32_t declaredCount = -1);
// Headings with destinations in the sample scenes.
std::vector<MovePointSpec> SampleMovePoints();

// Writes both files under root + "dat/".
void WriteDayLoginAndTravelFiles(const std::string& root);

}  // namespace sampledata
