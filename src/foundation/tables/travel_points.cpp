#include "foundation/tables/travel_points.h"

#include "foundation/files/program_logs.h"
#include "foundation/tables/counted_records.h"
#include "foundation/text/locale_text.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

std::vector<TMoveMapPoint> ParseMoveMapPoints(const std::string& bytes, std::string& problem) {
  std::vector<TMoveMapPoint> out;
  const size_t n = CountedRecords(bytes, kMoveMapRecordSize, problem);
  const uint8_t* p = lebytes::Bytes(bytes);
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 4 + i * kMoveMapRecordSize;
    TMoveMapPoint r;
    r.IsHeading = lebytes::U8(p, at);
    r.Index = lebytes::I32(p, at + 1);
    r.Name = bytes.substr(at + 6, lebytes::U8(p, at + 5));  // the length byte bounds it at 255
    r.DestScene = lebytes::I32(p, at + 261);
    r.DestX = lebytes::I32(p, at + 265);
    r.DestY = lebytes::I32(p, at + 269);
    out.push_back(std::move(r));
  }
  return out;
}

bool TPlugIn_Common::LoadFromFile(const std::string& fileName) {
  if (!plat::FileExists(fileName)) {
    ShowLocaleMessage("PlugIn_MoveMap.dat Not Found");
    return true;
  }
  std::string bytes;
  if (!plat::ReadWholeFile(fileName, bytes)) return false;
  std::string problem;
  FPoints = ParseMoveMapPoints(bytes, problem);
  if (!problem.empty()) WriteErrorLogLine("PlugIn_MoveMap.dat: " + problem);
  for (TMoveMapPoint& r : FPoints) r.Name = GBToLocale(r.Name).substr(0, 255);
  return true;
}

std::vector<TMoveMapGroup> GroupMoveMapPoints(const std::vector<TMoveMapPoint>& points) {
  std::vector<TMoveMapGroup> out;
  for (size_t i = 0; i < points.size(); ++i) {
    if (points[i].IsHeading != 0)
      out.push_back({static_cast<int>(i), {}});
    else if (!out.empty())
      out.back().Destinations.push_back(static_cast<int>(i));
  }
  return out;
}

const std::vector<std::string>& DonationMaterialNames() {
  static const std::vector<std::string> names = {plat::Utf8ToGbk("木材"), plat::Utf8ToGbk("石头"),
                                                 plat::Utf8ToGbk("钢铁"), plat::Utf8ToGbk("炭火")};
  return names;
}
