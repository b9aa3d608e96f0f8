#include "testserver/lanterns.h"

#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "testserver/population.h"

namespace testserver {

const std::vector<TownLantern>& TownLanterns() {
  // Owner ids far from every role and man of the town.
  static const std::vector<TownLantern> lanterns = {
      {40497, 7700001, kTownEntry.X - 120, kTownEntry.Y + 20, "恭喜发财", "灯会老人"},
      {40498, 7700002, kTownEntry.X, kTownEntry.Y - 40, "新年快乐", "小灯童"},
      {40499, 7700003, kTownEntry.X + 130, kTownEntry.Y + 10, "世界和平", "许愿客"},
  };
  return lanterns;
}

std::vector<std::string> TownLanternBodies() {
  std::vector<std::string> out;
  for (const TownLantern& l : TownLanterns()) {
    TNetCommon_Write w;
    w.WriteByte(wire::kLanternSubCode);
    w.WriteWord(l.Item);
    w.WriteWord(kTownMap);
    w.WriteInt32(l.OwnerId);
    w.WriteInt32(l.X);
    w.WriteInt32(l.Y);
    std::string caption = plat::Utf8ToGbk(l.Caption);
    caption.resize(8, ' ');
    std::string body = w.Data() + caption + plat::Utf8ToGbk(l.Owner);
    out.push_back(body);
  }
  return out;
}

}  // namespace testserver
