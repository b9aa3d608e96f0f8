// The place names the teleport question offers, by category.
#include <initializer_list>

#include "features/economy/text_input_form.h"
#include "platform/codepage.h"

const std::array<TPlaceLabel, TMorv_TextInputForm::kPlaceCategories> kPlaceLabels = {{
    {"城镇", 327, 226},
    {"门派", 370, 226},
    {"总坛", 413, 226},
    {"练功山洞", 456, 226},
    {"著名地点", 350, 256},
    {"(不分类)", 456, 256},
}};

namespace {

std::vector<std::string> Gbk(std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const char* n : names) out.push_back(plat::Utf8ToGbk(n));
  return out;
}

}  // namespace

std::vector<std::string> PlaceNames(int32_t category) {
  switch (category) {
    case 0:
      return Gbk({"西夏",     "大理",     "京城",     "扬州",    "西夏镇", "大理镇",
                  "京城小镇", "扬州小镇", "百花村",   "雁阳村",  "绿柳村", "剑芫村",
                  "怀湘村",   "天禄村",   "梅村",     "欣合村",  "沁扬村", "青郎村",
                  "莞香镇",   "外国市集", "苗族市集", "回族市集"});
    case 1:
      return Gbk({"少林", "武当", "峨嵋", "华山",   "恒山",     "终南山", "丐帮",
                  "血刀", "星宿", "灵鹫", "青城派", "雪山派",   "崆峒派", "衡山",
                  "嵩山", "泰山", "明教", "桃花岛", "大理段氏", "昆仑",   "逍遥"});
    case 2:
      return Gbk({"破军", "贪狼", "天魁", "艮山", "巽风", "光明顶", "大燕城", "五毒城"});
    case 3:
      return Gbk({"血刀洞", "马洞", "大理洞", "逍遥洞", "丐帮洞", "天禄洞", "梅庄洞", "扬州洞",
                  "大兴安岭"});
    case 4:
      return Gbk({"比武场", "扬州码头", "蝴蝶谷", "百花谷", "绝情谷", "黑龙潭", "黑木崖", "剑冢",
                  "五毒教", "高昌迷宫", "光明顶", "天鹰教", "摩天崖", "梅庄", "药王庄"});
    case 5:
      return Gbk({"比武场",   "扬州码头", "西夏",     "大理",     "京城",   "扬州",   "破军",
                  "贪狼",     "天魁",     "艮山",     "巽风",     "血刀洞", "马洞",   "大理洞",
                  "逍遥洞",   "丐帮洞",   "天禄洞",   "梅庄洞",   "扬州洞", "西夏镇", "大理镇",
                  "京城小镇", "扬州小镇", "百花村",   "雁阳村",   "绿柳村", "剑芫村", "怀湘村",
                  "天禄村",   "梅村",     "欣合村",   "沁扬村",   "青郎村", "少林",   "武当",
                  "峨嵋",     "华山",     "恒山",     "终南山",   "丐帮",   "血刀",   "星宿",
                  "灵鹫",     "大兴安岭", "莞香镇",   "蝴蝶谷",   "百花谷", "绝情谷", "黑龙潭",
                  "青城派",   "雪山派",   "崆峒派",   "黑木崖",   "剑冢",   "衡山",   "五毒教",
                  "嵩山",     "高昌迷宫", "光明顶",   "天鹰教",   "摩天崖", "梅庄",   "泰山",
                  "药王庄",   "外国市集", "苗族市集", "回族市集", "明教",   "桃花岛", "大理段氏",
                  "昆仑",     "逍遥",     "光明顶",   "大燕城",   "五毒城"});
    default:
      return {};
  }
}
