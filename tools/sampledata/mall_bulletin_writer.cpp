#include "sampledata/mall_bulletin_writer.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/fs.h"

namespace sampledata {

std::string SampleMallBulletinText() {
  std::string utf8 =
      "商城公告\r\n"
      "本文件由商城读取\r\n"
      "\r\n"
      "公告项目\r\n"
      "1\t新品上架\t精钢刀、红缨枪与青锋剑已在兵器页上架，欢迎选购。\r\n"
      "\t\t每人每日限购五十件。\r\n"
      "2\t药品特价\t金创药、馒头与烧饼本周特价。\r\n"
      "3\t点数说明\t游戏点数可在商城购买各类物品。\r\n"
      "4\t八折优待\t持有商城八折优待卷者结帐时可以使用。\r\n"
      "5\t负重提示\t购物重量与身上负重合计不得超过负重上限。\r\n"
      "6\t购物清单\t点选清单中的物品可以将其移除。\r\n"
      "7\t客服时间\t每日早上九点至晚上十点。\r\n"
      "8\t第二页\t公告超过七条时翻到下一页。\r\n";
  return plat::Utf8ToGbk(utf8);
}

void WriteMallBulletin(const std::string& base) {
  // Into the data folder the tables use, whatever its spelling.
  if (!plat::WriteWholeFile(base + "Dat/HobbBulletin.dat", SampleMallBulletinText()))
    throw std::runtime_error("cannot write HobbBulletin.dat");
}

}  // namespace sampledata
