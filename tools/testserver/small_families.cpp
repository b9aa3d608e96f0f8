#include "testserver/small_families.h"

#include <string>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/population.h"

namespace testserver {

namespace {

std::string SmallU16(uint16_t v) {
  std::string s;
  lebytes::PutU16(s, v);
  return s;
}

std::string SmallByte(uint8_t b) {
  return std::string(1, static_cast<char>(b));
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The keeper's stall (189/26): id, colour, a byte, the goods of 3 bytes
// (slot, item code), then the lines.
std::string StallRecord() {
  const std::vector<TStallDesk::Good> goods = LaneStallGoods();
  std::string r = PackInt32(kLaneKeeperId) + SmallByte(kLaneStallColour) + SmallByte(0) +
                  SmallByte(static_cast<uint8_t>(goods.size()));
  for (size_t g = 0; g < goods.size(); ++g)
    r += SmallByte(static_cast<uint8_t>(g + 1)) + SmallU16(goods[g].Code);
  r += SmallByte(static_cast<uint8_t>(std::size(kLaneStallLines)));
  for (const char* line : kLaneStallLines) {
    const std::string text = Gbk(line);
    r += SmallByte(static_cast<uint8_t>(text.size())) + text;
  }
  return r;
}

}  // namespace

std::vector<TStallDesk::Good> LaneStallGoods() {
  return {{kStallKeeperGoods, 0, 200, 40, 0, 0, 25}, {kStallSampleGoods, 0, 0, 2, 0, 0, 900}};
}

bool TSmallFamilyShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TSmallFamilyCue> kOptions[] = {
      {"--passer-by-on-shot", TSmallFamilyCue::PasserBy},
      {"--mercenary-hired-on-shot", TSmallFamilyCue::Hire},
      {"--mercenary-dismissed-on-shot", TSmallFamilyCue::Dismiss},
      {"--prison-rescue-on-shot", TSmallFamilyCue::Rescue},
      {"--passer-by-leaves-on-shot", TSmallFamilyCue::Leave}};
  return ParseFrom(kOptions, option, value);
}

const char* TSmallFamilyShotCues::Usage() {
  return "  --passer-by-on-shot FILE  once FILE exists a rider with his Q-pet and a\n"
         "                  stall keeper with his stall stand above the market\n"
         "  --mercenary-hired-on-shot FILE  once FILE exists a mercenary is hired\n"
         "  --mercenary-dismissed-on-shot FILE  once FILE exists the first mercenary\n"
         "                  is dismissed\n"
         "  --prison-rescue-on-shot FILE  once FILE exists a rescue succeeds\n"
         "  --passer-by-leaves-on-shot FILE  once FILE exists the rider and the\n"
         "                  stall keeper leave\n";
}

TSmallFamilyMessages SmallFamilyCueMessages(TSmallFamilyCue cue) {
  TSmallFamilyMessages out;
  switch (cue) {
    case TSmallFamilyCue::PasserBy: {
      const TownMan rider{kPasserById, "骑士钱十", {kPasserByX, kPasserByFromY}, {}, 1, 1};
      const TownMan keeper{kLaneKeeperId, "摊主李四", {kLaneKeeperX, kLaneKeeperY}, {}, 1, 2};
      out.emplace_back(2, TownManEnterBody(rider) + TownManEnterBody(keeper));
      out.emplace_back(183, SmallByte(23) + PackInt32(kPasserById) + SmallU16(kPasserByPetKind) +
                                Gbk("豆豆"));
      out.emplace_back(172, SmallByte(6) + PackInt32(kPasserById) + SmallByte(kPasserByHorseByte) +
                                Gbk("赤兔"));
      out.emplace_back(172, SmallByte(3) + PackInt32(kPasserById) + SmallByte(1));
      out.emplace_back(6, PackInt32(kPasserById) + SmallU16(kPasserByX) + SmallU16(kPasserByFromY) +
                              SmallU16(kPasserByX) + SmallU16(kPasserByY));
      out.emplace_back(189, SmallByte(26) + StallRecord());
      break;
    }
    case TSmallFamilyCue::Hire:
      out.emplace_back(183, SmallByte(1) + SmallByte(0) + SmallByte(1) + PackInt32(kMoneyAfterHire) +
                                Gbk(kHiredMercenary));
      break;
    case TSmallFamilyCue::Dismiss:
      out.emplace_back(183, SmallByte(5) + SmallByte(kDismissedPlace) + SmallByte(1));
      break;
    case TSmallFamilyCue::Rescue:
      out.emplace_back(175, SmallByte(2) + SmallU16(0) + PackInt32(30001) + SmallByte(1));
      break;
    case TSmallFamilyCue::Leave:
      // The keeper takes his stall away before he goes.
      out.emplace_back(189, SmallByte(27) + PackInt32(kLaneKeeperId));
      out.emplace_back(98, PackInt32(kPasserById));
      out.emplace_back(98, PackInt32(kLaneKeeperId));
      break;
  }
  return out;
}

}  // namespace testserver
