#pragma once
// The daily-login reward table "dat\DayLoginItem.dat": which items day n of a
// run of consecutive logins brings, and how long the run can be.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One 16-byte record of the file.
struct TDayLoginItem {
  int32_t Day = 0;  // the look-up key; 0 is never looked up
  uint16_t Item1 = 0, Count1 = 0;
  uint16_t Item2 = 0, Count2 = 0;
  uint16_t Item3 = 0, Count3 = 0;
};

constexpr int kDayLoginRecordSize = 16;

// The reward pairs (item, quantity) that count: both item and quantity set.
std::vector<std::pair<uint16_t, uint16_t>> DayLoginRewards(const TDayLoginItem& record);

// Parses the file's bytes into records. A count larger than the whole records
// present keeps the records that are there and says so in `problem`; a
// negative count gives none.
std::vector<TDayLoginItem> ParseDayLoginItems(const std::string& bytes, std::string& problem);

class TDayLoginItemTBManager {
 public:
  // A missing file shows "DayLoginItem.Dat Not Found" and leaves the table as
  // it was; true then too. False only for a file that exists but cannot be
  // read, which ends start-up.
  bool LoadFromFile(const std::string& fileName);
  // The first record with that day, or null for day 0 and days the table lacks.
  const TDayLoginItem* FindDay(int32_t day) const;
  int32_t MaxDay() const { return FMaxDay; }
  const std::vector<TDayLoginItem>& Records() const { return FRecords; }
  // The own role's 16-bit state: low byte the day of the run, high byte not 0
  // once today's reward has been claimed.
  static std::pair<uint8_t, uint8_t> SplitLoginState(uint16_t state) {
    return {static_cast<uint8_t>(state & 0xFF), static_cast<uint8_t>(state >> 8)};
  }

 private:
  std::vector<TDayLoginItem> FRecords;
  int32_t FMaxDay = 0;
};

// The one table, created and loaded by start-up; null before and after.
extern TDayLoginItemTBManager* qel_DayLoginItems;
