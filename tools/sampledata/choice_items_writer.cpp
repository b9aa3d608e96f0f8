#include "sampledata/choice_items_writer.h"

namespace sampledata {

std::vector<ItemSpec> ChoiceSampleItems() {
  struct Row {
    const char* Name;
    uint16_t Code;
    const char* Description;
  };
  const Row rows[] = {
      {"战场通行令", kSampleWarPass, "活动战场的通行令"},
      {"改名卡", kSampleRenameCard, "可以更改角色名称"},
      {"告白信纸", 37280, "刊登告白用的信纸"},
      {"告白印记", 64588, "已刊登告白的印记"},
      {"加油令", 64589, "每日可为人加油一次"},
      {"虔诚符", 37284, "提升守护神的虔诚度"},
      {"升阶符", 37338, "提升守护神的等级"},
      {"金内丹", 37309, "五行内丹之金"},
      {"木内丹", 37310, "五行内丹之木"},
      {"水内丹", 37311, "五行内丹之水"},
      {"火内丹", 37312, "五行内丹之火"},
      {"土内丹", 37313, "五行内丹之土"},
      {"生死帖", kSampleLifeDeathCard, "生死擂台赛的凭证"},
  };
  std::vector<ItemSpec> v;
  // Kind 20 keeps them in bag 3 without ageing.
  for (const Row& r : rows) v.push_back(SampleItemSpec(r.Name, r.Code, 20, 0, 1, 200, r.Description, "g3202"));
  return v;
}

}  // namespace sampledata
