#include "foundation/tables/scoreboard_tables.h"

namespace {
// Each row reads as a saying once its eight places are all won.
constexpr const char* kPuzzleCharacters[] = {
    "一", "马", "当", "先", "万", "象", "更", "新",
    "龙", "飞", "凤", "舞", "虎", "啸", "山", "林",
    "春", "风", "得", "意", "马", "蹄", "急", "疾",
    "天", "下", "太", "平", "国", "泰", "民", "安",
    "金", "玉", "满", "堂", "福", "寿", "双", "全",
    "刀", "光", "剑", "影", "侠", "骨", "柔", "情",
    "江", "湖", "夜", "雨", "十", "年", "灯", "火",
    "明", "月", "清", "风", "松", "间", "照", "映",
    "千", "山", "万", "水", "一", "路", "同", "行",
    "花", "好", "月", "圆", "人", "寿", "年", "丰",
    "琴", "棋", "书", "画", "诗", "酒", "茶", "香",
    "风", "调", "雨", "顺", "五", "谷", "丰", "登",
    "海", "阔", "天", "空", "鱼", "跃", "鸟", "飞",
    "百", "花", "齐", "放", "万", "紫", "千", "红",
    "铁", "马", "冰", "河", "入", "梦", "来", "归",
    "青", "山", "绿", "水", "长", "流", "不", "息",
    "日", "月", "同", "辉", "星", "河", "灿", "烂",
    "雪", "落", "梅", "开", "冬", "去", "春", "来",
    "剑", "胆", "琴", "心", "义", "薄", "云", "天",
    "学", "海", "无", "涯", "勤", "为", "舟", "楫",
};
constexpr const char* kThreeFactionNames[] = {"青龙营", "白虎营", "朱雀营"};
static_assert(sizeof kPuzzleCharacters / sizeof kPuzzleCharacters[0] == kPuzzleRows * kPuzzleColumns);
}  // namespace

constinit const TextTable PuzzleCharacters(kPuzzleCharacters);
constinit const TextTable ThreeFactionNames(kThreeFactionNames);
