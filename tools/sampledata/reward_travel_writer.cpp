#include "sampledata/reward_travel_writer.h"

#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/item_files.h"

namespace sampledata {

std::string EncodeDayLoginItemFile(const std::vector<DayLoginSpec>& days, int32_t declaredCount) {
  std::string out;
  lebytes::PutI32(out, declaredCount < 0 ? static_cast<int32_t>(days.size()) : declaredCount);
  for (const DayLoginSpec& d : days) {
    lebytes::PutI32(out, d.Day);
    for (int i = 0; i < 3; ++i) {
      lebytes::PutU16(out, d.Item[i]);
      lebytes::PutU16(out, d.Count[i]);
    }
  }
  return out;
}

std::vector<DayLoginSpec> SampleDayLoginItems() {
  const std::vector<ItemSpec> items = SampleItems3();
  auto code = [&](size_t i) { return items[i % items.size()].Code; };
  std::vector<DayLoginSpec> days;
  for (int day = 1; day <= 7; ++day) {
    DayLoginSpec d;
    d.Day = day;
    d.Item[0] = code(static_cast<size_t>(day));
    d.Count[0] = static_cast<uint16_t>(day);
    if (day % 2 == 1) {
      d.Item[1] = code(static_cast<size_t>(day + 7));
      d.Count[1] = day == 3 ? 0 : 1;  // a pair that does not count
    }
    if (day == 7) {
      d.Item[2] = code(0);
      d.Count[2] = 5;
    }
    days.push_back(d);
  }
  return days;
}

std::string EncodeMoveMapFile(const std::vector<MovePointSpec>& points, int32_t declaredCount) {
  std::string out;
  lebytes::PutI32(out, declaredCount < 0 ? static_cast<int32_t>(points.size()) : declaredCount);
  for (const MovePointSpec& p : points) {
    std::string rec;
    lebytes::PutU8(rec, p.IsHeading ? 1 : 0);
    lebytes::PutI32(rec, p.Index);
    const std::string name = p.Name.substr(0, 255);
    lebytes::PutU8(rec, static_cast<uint8_t>(name.size()));
    rec += name;
    rec.resize(261, '\0');
    lebytes::PutI32(rec, p.DestScene);
    lebytes::PutI32(rec, p.DestX);
    lebytes::PutI32(rec, p.DestY);
    rec.resize(414, '\0');
    out += rec;
  }
  return out;
}

std::vector<MovePointSpec> SampleMovePoints() {
  auto gbk = [](const char* s) { return plat::Utf8ToGbk(s); };
  return {
      {true, 0, gbk("城镇"), 0, 0, 0},
      {false, 0, gbk("城镇广场"), 3300, 700, 610},
      {false, 0, gbk("城镇东门"), 3300, 1200, 640},
      {true, 0, gbk("客栈"), 0, 0, 0},
      {false, 0, gbk("客栈大堂"), 3309, 320, 300},
  };
}

void WriteDayLoginAndTravelFiles(const std::string& root) {
  plat::CreateDir(root + "/dat");
  plat::WriteWholeFile(root + "/dat/DayLoginItem.dat",
                       EncodeDayLoginItemFile(SampleDayLoginItems()));
  plat::WriteWholeFile(root + "/dat/PlugIn_MoveMap.dat", EncodeMoveMapFile(SampleMovePoints()));
  // The game folder's picture folder, where the assistant panel keeps each
  // character's settings.
  plat::CreateDir(root + "/mainpic");
}

}  // namespace sampledata
