#include "foundation/tables/day_login_items.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/tables/counted_records.h"
#include "foundation/text/locale_text.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

TDayLoginItemTBManager* qel_DayLoginItems = nullptr;

std::vector<std::pair<uint16_t, uint16_t>> DayLoginRewards(const TDayLoginItem& r) {
  std::vector<std::pair<uint16_t, uint16_t>> out;
  for (auto [item, count] :
       {std::pair{r.Item1, r.Count1}, std::pair{r.Item2, r.Count2}, std::pair{r.Item3, r.Count3}})
    if (item != 0 && count != 0) out.emplace_back(item, count);
  return out;
}

std::vector<TDayLoginItem> ParseDayLoginItems(const std::string& bytes, std::string& problem) {
  std::vector<TDayLoginItem> out;
  const size_t n = CountedRecords(bytes, kDayLoginRecordSize, problem);
  const uint8_t* p = lebytes::Bytes(bytes);
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 4 + i * kDayLoginRecordSize;
    TDayLoginItem r;
    r.Day = lebytes::I32(p, at);
    r.Item1 = lebytes::U16(p, at + 4);
    r.Count1 = lebytes::U16(p, at + 6);
    r.Item2 = lebytes::U16(p, at + 8);
    r.Count2 = lebytes::U16(p, at + 10);
    r.Item3 = lebytes::U16(p, at + 12);
    r.Count3 = lebytes::U16(p, at + 14);
    out.push_back(r);
  }
  return out;
}

bool TDayLoginItemTBManager::LoadFromFile(const std::string& fileName) {
  if (!plat::FileExists(fileName)) {
    ShowLocaleMessage("DayLoginItem.Dat Not Found");
    return true;
  }
  std::string bytes;
  if (!plat::ReadWholeFile(fileName, bytes)) return false;
  std::string problem;
  FRecords = ParseDayLoginItems(bytes, problem);
  // A file cut short loses only its missing records, not the start-up.
  if (!problem.empty()) WriteErrorLogLine("DayLoginItem.Dat: " + problem);
  FMaxDay = 0;
  for (const TDayLoginItem& r : FRecords) FMaxDay = std::max(FMaxDay, r.Day);
  return true;
}

const TDayLoginItem* TDayLoginItemTBManager::FindDay(int32_t day) const {
  if (day == 0) return nullptr;
  for (const TDayLoginItem& r : FRecords)
    if (r.Day == day) return &r;
  return nullptr;
}
