#include "sampledata/shared_dialog_items.h"

namespace sampledata {

std::vector<ItemSpec> PopupSampleItems() {
  std::vector<ItemSpec> v;
  // Kind 51: sold back for 70 % of the price, less as it is used up.
  v.push_back(SampleItemSpec("藏宝票", 51002, 51, 2000, 0, 10, "可以兑换宝物的票券", "g5101"));
  // Weapon path: the value names the server's attribute-weapon record.
  ItemSpec claw = SampleItemSpec("昊天神爪", 11180, 3, 0, 9, 200, "上古流传的神兵", "g1102");
  claw.ReqKongfuId = 3607;
  claw.ReqKongfuLevel = 10;
  v.push_back(claw);
  // An antidote of poison level 3 that cures only its own level.
  ItemSpec antidote = SampleItemSpec("清心解毒丹", 31201, 18, 300, 1, 30, "解毒用的丹药", "g3102");
  antidote.SectNumber = 3;
  antidote.AntidoteMode = 2;
  v.push_back(antidote);
  v.push_back(SampleItemSpec("召唤令", 23045, 40, 500, 1, 200, "可以召唤一位玩家", "g4701"));
  // The six lines' tickets (their price is the fare of one stop) and the
  // passes that ride any line.
  v.push_back(SampleItemSpec("马车票", 38001, 28, 60, 0, 1, "京城往返的马车票", "g4402"));
  const char* const lines[] = {"京衡下行线车票", "西雁下行线车票", "西高上行线车票",
                               "扬州艋舯线船票", "扬州赤嵌线船票"};
  for (int k = 0; k < 5; ++k)
    v.push_back(SampleItemSpec(lines[k], static_cast<uint16_t>(38002 + k), 28, 80 + 20 * k, 0, 1,
                               "搭乘该路线的票", "g4402"));
  for (int k = 0; k < 5; ++k)
    v.push_back(SampleItemSpec("通行证", static_cast<uint16_t>(38101 + k), 28, 5000, 0, 1,
                               "可搭乘任何路线", "g4402"));
  return v;
}

}  // namespace sampledata
