#include "foundation/tables/game_tables.h"

namespace {

constexpr const char* kHouseMiniGameNames[30] = {
    " 1. 喝酒",     " 2. 点穴",       " 3. 闪身",      " 4. 下楼梯",     " 5. 抓麻雀",
    " 6. 切纸",     " 7. 抓毒物",     " 8. 骑神雕",    " 9. 绝情谷刺字", "11. 气功打鱼",
    "12. 采水果",   "13. 捉蜜蜂",     "14. 接人",      "15. 游标逃跑",   "16. 医病人",
    "18. 打穴",     "19. 电流急急棒", "20. 对战方块",  "21. 戒虫蛮",     "22. 找玄铁令",
    "23. 找小泥偶", "24. 拼图",       "25. 抓麻雀2代", "26. 切纸2代",    "27. 刺苍蝇",
    "28. 比快刀",   "29. 比内力",     "30. 杀刺客",    "31. 过河",       "32. 找错误"};
constexpr const char* kDrawOfferReplies[2] = {"对方愿意和局 是否愿意继续下一局", "对方拒绝和局"};
constexpr const char* kBoardGameLossReasons[8] = {
    "你不合法移动将被认定输了这盘棋",   "你不愿意继续 即将离开游戏",
    "你已认输 被认定输了这盘棋",        "你时间到未完成出手数 被认定输了这盘棋",
    "对方不合法移动将被认定输了这盘棋", "对方不愿意继续 即将离开游戏",
    "对方已认输 这盘棋你赢了喔!",       "对方时间到未完成出手数 这盘棋你赢了喔!"};
constexpr const char* kTeamQueryChoices[2] = {"查询自己团队的比赛成员", "查询其他团队的比赛成员"};
constexpr const char* kNpcFighterKindNames[6] = {"攻击型",     "防御型",     "暗器攻击型",
                                                 "暗器含毒型", "暗器范围型", "医疗型"};
constexpr const char* kCareerPathChoices[2] = {"1. 侠客、技能师(江湖之路)",
                                               "2. 江湖术士、商人(经商致富)"};
constexpr const char* kQuizEventChoices[2] = {"1.「 查询答对题数与积分 」", "2.「 积分兑换奖品 」"};
constexpr const char* kHqWorkshopMenu[6] = {"1. 制作武器装备", "2. 升级装备",     "3. 圣兽升级",
                                            "4. 圣兽养成",     "5. 领取总坛戒指", "6. 属性提升"};
constexpr const char* kFamousWarOpenChoices[2] = {"1.『 开启』名门之战", "2.『 加入』已开启战役"};
constexpr const char* kCampNames[3] = {"《阵营一》", "《阵营二》", "《阵营三》"};
constexpr const char* kHeroBoardQueryChoices[3] = {"查询英雄榜《盟主》", "查询英雄榜《霸主》",
                                                   "查询英雄榜《少主》"};
constexpr const char* kHeroBoardPrizeChoices[3] = {"兑换《武林盟主》奖项", "兑换《武林霸主》奖项",
                                                   "兑换《武林少主》奖项"};
constexpr const char* kHqUpgradeElementChoices[3] = {"1. 升级为《日系》", "2. 升级为《月系》",
                                                     "3. 升级为《星系》"};
constexpr const char* kHolyBeastNames[8] = {"玄武圣兽", "朱雀圣兽", "白虎圣兽", "麒麟圣兽",
                                            "青龙圣兽", "青龙圣兽", "白虎圣兽", "麒麟圣兽"};
constexpr const char* kTaskContinueChoices[2] = {"1. 继续任务", "2. 结束任务"};
constexpr const char* kTaskDecisionLines[4] = {"请于时间内决定是否 继续", "接受『任务』,若选择『结",
                                               "束任务』或时间终止,视同", "任务失败！"};
constexpr const char* kBattleItemNames[12] = {"狂暴丹",   "铁甲丸", "鸡精",     "马力达",
                                              "活力颂",   "虎力士", "续命八丸", "不平衡慢跑鞋",
                                              "普通炸弹", "火龙",   "落石",     "尖刺"};
constexpr const char* kBombNames[4] = {"特制炸弹", "疯狂炸弹", "遥控炸弹", "普通炸弹"};
constexpr const char* kInnerArtBattleEffects[14] = {"九阳真气[回复]",   "真.九阴真经[命中]",
                                                    "小无相功[命中]",   "",
                                                    "太玄经[倍伤]",     "神照经[吸血]",
                                                    "龙象般若功[狂暴]", "先天功[铁甲]",
                                                    "易筋经[无敌]",     "北冥神功[化血]",
                                                    "洗髓经[反伤]",     "蛤蟆功[毒气攻心]",
                                                    "北冥神功[化内]",   "天长地久不老长春功[吸血]"};
constexpr const char* kBattleFieldLevelNames[6] = {"适合实战10万玩家",  "适合实战500万玩家",
                                                   "适合实战1千万玩家", "适合实战5千万玩家",
                                                   "适合实战1亿玩家",   "适合实战1亿5千万玩家"};
constexpr const char* kMapSizeNames[3] = {"地图:大", "地图:中", "地图:小"};
constexpr const char* kRankingTitles[3] = {"【武林风云榜】", "【个人战绩】", "【个人战绩】"};
constexpr const char* kTournamentQueryChoices[5] = {
    "查询《武林风云榜》", "查询《个人战绩》", "查询《比武大会》下一场对手",
    "查询《比武大会》前八强", "查询《比武大会》历届排行"};
constexpr const char* kPublicEnemyNames[4] = {"盗贼", "妖物", "黄金猪", "鬼怪"};
constexpr const char* kHeavyWoundNames[3] = {"重创「轻伤」", "重创「重伤」", "重创「骨折」"};
constexpr const char* kLotteryPrizeNames[4] = {"头奖", "二奖", "三奖", "四奖,普奖"};
constexpr const char* kRuneSlotNames[17] = {"视", "隐", "召", "唤", "",   "",   "",   "",  "",
                                            "",   "爆", "回", "吸", "补", "攻", "防", "反"};
constexpr const char* kRuneDescriptions[11] = {
    "视(战斗中才有效)", "隐(战斗中才有效)",       "召(战斗中才有效)", "唤(战斗中才有效)",
    "爆(需指定武功)",   "回(战斗与非战斗皆有效)", "吸(非战斗中无效)", "补(非战斗中无效)",
    "攻(战斗中才有效)", "防(战斗中才有效)",       "反(战斗中才有效)"};
constexpr const char* kBattleArtNames[11] = {
    "降龙十八掌", "野球拳",   "黯然消魂掌", "独孤九剑奥义", "真辟邪剑法",  "金蛇剑法",
    "胡家刀法",   "打狗棒法", "西毒杖法",   "六脉神剑",     "金刚伏魔鞭法"};
constexpr const char* kSiegeEntryChoicesFull[3] = {"A.直接进入总坛", "B.使用攻城车",
                                                   "C.使用强弩车"};
constexpr const char* kSiegeEntryChoicesCart[2] = {"A.直接进入总坛", "B.使用攻城车"};
constexpr const char* kSiegeEntryChoicesBow[2] = {"A.直接进入总坛", "B.使用强弩车"};
constexpr const char* kHeroStatLabels[6] = {"伤害:", "装甲:", "力量:", "灵活:", "智慧:", "状态:"};
constexpr const char* kMode19HeroNames[52] = {
    "随机英雄", "铁剑客", "铁刀王", "铁枪神", "铁拳圣", "铁法师", "铁刺客", "风剑客", "风刀王",
    "风枪神",   "风拳圣", "风法师", "风刺客", "云剑客", "云刀王", "云枪神", "云拳圣", "云法师",
    "云刺客",   "霜剑客", "霜刀王", "霜枪神", "霜拳圣", "霜法师", "霜刺客", "火剑客", "火刀王",
    "火枪神",   "火拳圣", "火法师", "火刺客", "雷剑客", "雷刀王", "雷枪神", "雷拳圣", "雷法师",
    "雷刺客",   "影剑客", "影刀王", "影枪神", "影拳圣", "影法师", "影刺客", "月剑客", "月刀王",
    "月枪神",   "月拳圣", "月法师", "月刺客", "血剑客", "血刀王", "血枪神"};
constexpr const char* kMode19HotKeyLetters[8] = {"S", "D", "F", "G", "A", "W", "B", "O"};
constexpr const char* kMode19PictureNames[18] = {
    "Dota54", "Dota57",  "Dota58",  "war19_02", "war19_04", "war19_03",
    "Dota50", "Dota114", "Dota53",  "Dota51",   "Dota55",   "Dota56",
    "Dota52", "Dota49",  "Dota113", "war19_05", "Dota112",  "Dota116"};
constexpr const char* kMode19CommandHelp[4] = {
    "普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。",
    "号令你的部队前往指定地区，并忽略敌方部队与攻击。",
    "停止目前的命令。不管你的部队先前得到什么命令，都可以让它们停下来。",
    "打开能力选单，让你分派尚未使用的点数，到英雄们的能力上面。"};
constexpr const char* kMode19CommandNames[4] = {"攻击", "移动", "停止", "英雄能力"};
constexpr const char* kExchangeConfirmChoices[2] = {"1. 确定兑换？", "2. 取消"};
constexpr const char* kLotteryResultTexts[4] = {"", "铭谢惠顾..", "安慰奖..", "头奖.."};
constexpr const char* kTeamEntryRefusals[6] = {"不可组队",       "实战不足500万",
                                               "名声不足5万",    "江湖历练不足5万",
                                               "苍澜币不足25万", "上线时间不足25小时"};
constexpr const char* kTeamMenu[4] = {"成立队伍", "加入队伍", "脱离队伍", "队员查询"};
constexpr const char* kMode19StartPictureNames[12] = {"Dota_Jm", "Dota_J1", "Dota_J2",  "Dota_J3",
                                                      "Dota_J4", "Dota_J5", "Dota_J6",  "Dota_J7",
                                                      "Dota_J8", "Dota_J9", "Dota_J10", "Dota_J11"};
constexpr const char* kGuardianGodNames[6] = {"二郎神", "水  神", "哪  咤",
                                              "雷震子", "花  神", "土地公"};
constexpr const char* kGuardianGodEffects[6] = {
    "增加物理攻击力", "增加物理防御力", "增加反击率", "增加爆击率", "提高合成率", "合成物品变２倍"};
constexpr const char* kBattleBuffNames[8] = {"狂暴", "超狂暴", "铁甲", "超铁甲",
                                             "无敌", "无状态", "隐身", "恢复"};
constexpr const char* kMode19SkillDescriptionsA[48] = {
    "范围内友军增加攻击力。",     "伤害敌军，或治愈友军。",     "范围内友军增加命中率。",
    "范围内友军增加防御力。",     "范围内友军减少移动速度。",   "范围内友军受到火焰伤害。",
    "范围内友军回复生命力。",     "范围内友军短暂晕眩。",       "范围内友军增加移动速度。",
    "范围内友军受到冰冻伤害。",   "范围内友军减少攻击力。",     "范围内友军增加闪避率。",
    "指定目标增加防御力。",       "指定目标减少移动速度。",     "指定目标受到火焰伤害。",
    "指定目标回复生命力。",       "指定目标短暂晕眩。",         "指定目标增加移动速度。",
    "指定目标受到冰冻伤害。",     "指定目标减少攻击力。",       "指定目标增加闪避率。",
    "周围敌军增加防御力。",       "周围敌军减少移动速度。",     "周围敌军受到火焰伤害。",
    "周围敌军回复生命力。",       "周围敌军短暂晕眩。",         "周围敌军增加移动速度。",
    "周围敌军受到冰冻伤害。",     "周围敌军减少攻击力。",       "周围敌军增加闪避率。",
    "英雄自身增加防御力。",       "英雄自身减少移动速度。",     "英雄自身受到火焰伤害。",
    "英雄自身回复生命力。",       "英雄自身短暂晕眩。",         "英雄自身增加移动速度。",
    "英雄自身受到冰冻伤害。",     "英雄自身减少攻击力。",       "英雄自身增加闪避率。",
    "前方一列敌军增加防御力。",   "前方一列敌军减少移动速度。", "前方一列敌军受到火焰伤害。",
    "前方一列敌军回复生命力。",   "前方一列敌军短暂晕眩。",     "前方一列敌军增加移动速度。",
    "前方一列敌军受到冰冻伤害。", "前方一列敌军减少攻击力。",   "前方一列敌军增加闪避率。"};
constexpr const char* kMode19SkillDescriptionsB[12] = {"攻击前方三格，并短暂封穴。",
                                                       "瞬间移动到指定的地点。",
                                                       "将目标生命力转为自身内力。",
                                                       "召唤两名护卫协助作战。",
                                                       "在地上布下陷阱，踩中的敌人无法移动。",
                                                       "短时间内攻击速度加倍。",
                                                       "将周围敌军击退三格。",
                                                       "隐身一段时间，攻击后现身。",
                                                       "以自身生命力换取大量攻击力。",
                                                       "使范围内敌军无法施放技能。",
                                                       "复活一名阵亡的友军英雄。",
                                                       "对直线上的敌人造成雷电伤害。"};
constexpr const char* kMode19ItemDescriptions[100] = {"攻击时附加毒伤。",
                                                      "放出一只毒蛇攻击目标使敌人中毒。",
                                                      "寄宿者浑身沾满蛊毒使所有靠近的敌人中毒。",
                                                      "攻击时有机率造成双倍伤害。",
                                                      "攻击时回复少量生命力。",
                                                      "攻击时增加移动速度。",
                                                      "攻击时反弹部分伤害。",
                                                      "攻击时使敌人减速。",
                                                      "攻击时获得额外金钱。",
                                                      "攻击时回复少量内力。",
                                                      "攻击时增加攻击力。",
                                                      "攻击时减少所受伤害。",
                                                      "攻击时使周围敌人晕眩。",
                                                      "攻击时增加命中率。",
                                                      "攻击时附加火焰伤害。",
                                                      "攻击时附加冰冻伤害。",
                                                      "被攻击时有机率造成双倍伤害。",
                                                      "被攻击时回复少量生命力。",
                                                      "被攻击时增加移动速度。",
                                                      "被攻击时反弹部分伤害。",
                                                      "被攻击时使敌人减速。",
                                                      "被攻击时获得额外金钱。",
                                                      "被攻击时回复少量内力。",
                                                      "被攻击时增加攻击力。",
                                                      "被攻击时减少所受伤害。",
                                                      "被攻击时使周围敌人晕眩。",
                                                      "被攻击时增加命中率。",
                                                      "被攻击时附加火焰伤害。",
                                                      "被攻击时附加冰冻伤害。",
                                                      "每隔一段时间有机率造成双倍伤害。",
                                                      "每隔一段时间回复少量生命力。",
                                                      "每隔一段时间增加移动速度。",
                                                      "每隔一段时间反弹部分伤害。",
                                                      "每隔一段时间使敌人减速。",
                                                      "每隔一段时间获得额外金钱。",
                                                      "每隔一段时间回复少量内力。",
                                                      "每隔一段时间增加攻击力。",
                                                      "每隔一段时间减少所受伤害。",
                                                      "每隔一段时间使周围敌人晕眩。",
                                                      "每隔一段时间增加命中率。",
                                                      "每隔一段时间附加火焰伤害。",
                                                      "每隔一段时间附加冰冻伤害。",
                                                      "装备后有机率造成双倍伤害。",
                                                      "装备后回复少量生命力。",
                                                      "装备后增加移动速度。",
                                                      "装备后反弹部分伤害。",
                                                      "装备后使敌人减速。",
                                                      "装备后获得额外金钱。",
                                                      "装备后回复少量内力。",
                                                      "装备后增加攻击力。",
                                                      "装备后减少所受伤害。",
                                                      "装备后使周围敌人晕眩。",
                                                      "装备后增加命中率。",
                                                      "装备后附加火焰伤害。",
                                                      "装备后附加冰冻伤害。",
                                                      "击杀敌人时有机率造成双倍伤害。",
                                                      "击杀敌人时回复少量生命力。",
                                                      "击杀敌人时增加移动速度。",
                                                      "击杀敌人时反弹部分伤害。",
                                                      "击杀敌人时使敌人减速。",
                                                      "击杀敌人时获得额外金钱。",
                                                      "击杀敌人时回复少量内力。",
                                                      "击杀敌人时增加攻击力。",
                                                      "击杀敌人时减少所受伤害。",
                                                      "击杀敌人时使周围敌人晕眩。",
                                                      "击杀敌人时增加命中率。",
                                                      "击杀敌人时附加火焰伤害。",
                                                      "击杀敌人时附加冰冻伤害。",
                                                      "施放技能时有机率造成双倍伤害。",
                                                      "施放技能时回复少量生命力。",
                                                      "施放技能时增加移动速度。",
                                                      "施放技能时反弹部分伤害。",
                                                      "施放技能时使敌人减速。",
                                                      "施放技能时获得额外金钱。",
                                                      "施放技能时回复少量内力。",
                                                      "施放技能时增加攻击力。",
                                                      "施放技能时减少所受伤害。",
                                                      "施放技能时使周围敌人晕眩。",
                                                      "施放技能时增加命中率。",
                                                      "施放技能时附加火焰伤害。",
                                                      "施放技能时附加冰冻伤害。",
                                                      "生命力低于一半时有机率造成双倍伤害。",
                                                      "生命力低于一半时回复少量生命力。",
                                                      "生命力低于一半时增加移动速度。",
                                                      "生命力低于一半时反弹部分伤害。",
                                                      "生命力低于一半时使敌人减速。",
                                                      "生命力低于一半时获得额外金钱。",
                                                      "生命力低于一半时回复少量内力。",
                                                      "生命力低于一半时增加攻击力。",
                                                      "生命力低于一半时减少所受伤害。",
                                                      "生命力低于一半时使周围敌人晕眩。",
                                                      "生命力低于一半时增加命中率。",
                                                      "生命力低于一半时附加火焰伤害。",
                                                      "生命力低于一半时附加冰冻伤害。",
                                                      "移动时有机率造成双倍伤害。",
                                                      "移动时回复少量生命力。",
                                                      "移动时增加移动速度。",
                                                      "移动时反弹部分伤害。",
                                                      "移动时使敌人减速。",
                                                      "移动时获得额外金钱。"};
constexpr const char* kMode19ItemDescriptionsShort[44] = {
    "攻击时附加毒伤。",
    "放出一只毒蛇攻击目标使敌人中毒。",
    "寄宿者浑身沾满蛊毒使所有靠近的敌人中毒。",
    "攻击时有机率造成双倍伤害。",
    "攻击时回复少量生命力。",
    "攻击时增加移动速度。",
    "攻击时反弹部分伤害。",
    "攻击时使敌人减速。",
    "攻击时获得额外金钱。",
    "攻击时回复少量内力。",
    "攻击时增加攻击力。",
    "攻击时减少所受伤害。",
    "攻击时使周围敌人晕眩。",
    "攻击时增加命中率。",
    "攻击时附加火焰伤害。",
    "攻击时附加冰冻伤害。",
    "被攻击时有机率造成双倍伤害。",
    "被攻击时回复少量生命力。",
    "被攻击时增加移动速度。",
    "被攻击时反弹部分伤害。",
    "被攻击时使敌人减速。",
    "被攻击时获得额外金钱。",
    "被攻击时回复少量内力。",
    "被攻击时增加攻击力。",
    "被攻击时减少所受伤害。",
    "被攻击时使周围敌人晕眩。",
    "被攻击时增加命中率。",
    "被攻击时附加火焰伤害。",
    "被攻击时附加冰冻伤害。",
    "每隔一段时间有机率造成双倍伤害。",
    "每隔一段时间回复少量生命力。",
    "每隔一段时间增加移动速度。",
    "每隔一段时间反弹部分伤害。",
    "每隔一段时间使敌人减速。",
    "每隔一段时间获得额外金钱。",
    "每隔一段时间回复少量内力。",
    "每隔一段时间增加攻击力。",
    "每隔一段时间减少所受伤害。",
    "每隔一段时间使周围敌人晕眩。",
    "每隔一段时间增加命中率。",
    "每隔一段时间附加火焰伤害。",
    "每隔一段时间附加冰冻伤害。",
    "装备后有机率造成双倍伤害。",
    "装备后回复少量生命力。"};
constexpr const char* kBattleEffectNames[74] = {
    "攻击力",       "防御力",       "命中率",       "闪避率",       "爆击率",       "反击率",
    "移动力",       "攻击速度",     "生命力",       "内力",         "精",           "气",
    "神",           "负重",         "抗流血",       "抗混乱",       "抗麻痹",       "抗内伤",
    "抗毒",         "吸血",         "反伤",         "化内",         "化血",         "暗器伤害",
    "毒术伤害",     "医术效果",     "阵法效果",     "内功效果",     "轻功效果",     "封穴率",
    "解穴率",       "回复速度",     "经验加成",     "金钱加成",     "掉宝率",       "驯服率",
    "逃跑率",       "合成率",       "伤害减免",     "最大命中率",   "最大闪避率",   "最大爆击率",
    "最大反击率",   "最大移动力",   "最大攻击速度", "最大生命力",   "最大内力",     "最大精",
    "最大气",       "最大神",       "最大负重",     "最大抗流血",   "最大抗混乱",   "最大抗麻痹",
    "最大抗内伤",   "最大抗毒",     "最大吸血",     "最大反伤",     "最大化内",     "最大化血",
    "最大暗器伤害", "最大毒术伤害", "最大医术效果", "最大阵法效果", "最大内功效果", "最大轻功效果",
    "最大封穴率",   "最大解穴率",   "最大回复速度", "最大经验加成", "最大金钱加成", "最大掉宝率",
    "最大驯服率",   "最大逃跑率"};
constexpr const char* kGreetingCardLines[42] = {"很高兴能与您在苍澜中结下缘分",
                                                "愿您在新的一年中",
                                                "",
                                                "愿您身体健康",
                                                "愿您阖家平安",
                                                "愿您事事顺心",
                                                "愿您财源滚滚",
                                                "愿您笑口常开",
                                                "愿您武艺精进",
                                                "愿您前程似锦",
                                                "愿您好运不断",
                                                "愿您心想事成",
                                                "愿您福气满满",
                                                "愿您快乐常伴",
                                                "愿您如意吉祥",
                                                "愿您平安喜乐",
                                                "祝您身体健康",
                                                "祝您阖家平安",
                                                "祝您事事顺心",
                                                "祝您财源滚滚",
                                                "祝您笑口常开",
                                                "祝您武艺精进",
                                                "祝您前程似锦",
                                                "祝您好运不断",
                                                "祝您心想事成",
                                                "祝您福气满满",
                                                "祝您快乐常伴",
                                                "祝您如意吉祥",
                                                "祝您平安喜乐",
                                                "盼您身体健康",
                                                "盼您阖家平安",
                                                "盼您事事顺心",
                                                "盼您财源滚滚",
                                                "盼您笑口常开",
                                                "盼您武艺精进",
                                                "盼您前程似锦",
                                                "盼您好运不断",
                                                "盼您心想事成",
                                                "盼您福气满满",
                                                "盼您快乐常伴",
                                                "盼您如意吉祥",
                                                "盼您平安喜乐"};
constexpr const char* kMahjongScoreNames[39] = {
    "庄  家    1台", "自  摸    1台", "风  牌    1台", "花  牌    1台", "三元牌    1台",
    "海底捞月  1台", "杠上开花  1台", "断么九    1台", "一杯口    1台", "三色同顺  1台",
    "平  胡    2台", "一条龙    2台", "三暗刻    2台", "七对子    2台", "混全带么  2台",
    "双杯口    2台", "全求      2台", "三色同刻  2台", "碰碰胡    4台", "小三元    4台",
    "混一色    4台", "纯全带么  4台", "混老头    8台", "清一色    8台", "大三元   13台",
    "小四喜   13台", "大花胡   13台", "四暗刻   13台", "字一色   13台", "国士无双 13台",
    "绿一色   13台", "九莲宝灯 13台", "清老头   13台", "大车轮   13台", "地  胡   13台",
    "天  胡   13台", "大四喜   13台", "流  局       ", "门  清    1台"};
constexpr const char* kTournamentQueryChoicesB[4] = {"本身赛程预定时间", "玩家下一场比赛对手及时间",
                                                     "玩家比赛成绩", "晋级前八强名单"};
constexpr const char* kPastResultsChoice[1] = {"查询历届成绩"};
constexpr const char* kSiegeTimeSlots[5] = {"00:00°01:30", "16:00°17:30", "18:00°19:30",
                                            "20:00°21:30", "22:00°23:30"};
constexpr const char* kTopTenBoardNames[20] = {
    "十大恶人", "十大善人", "十大首富", "十大名人", "十大高手", "十大逃犯", "十大组织",
    "十大历练", "十大导师", "十大伐木", "十大工匠", "十大织布", "十大裁缝", "十大猎人",
    "十大采矿", "十大打铁", "十大铸剑", "十大农夫", "十大捕鱼", "十大厨师"};
constexpr const char* kStrengthAssessmentTexts[9] = {" 简直就是不堪一击!",
                                                     " 这种对手",
                                                     " 要往哪里跑?",
                                                     " 看起来好像很好欺负的样子",
                                                     " 看起来比你弱小一些",
                                                     " 看起来跟你旗鼓相当",
                                                     "你需要些运气才能打败这样的敌人...",
                                                     "看来你可能需要很多的运气跟一些超级装备!",
                                                     "你为什么不干脆先帮自己挖好坟墓呢?"};
constexpr const char* kPetMoodTexts[110] = {"在旁边安静地看着，一脸惹人疼爱的样子",
                                            "自动自发的帮忙你",
                                            "很乖巧的替你□背歇一歇",
                                            "开心地绕着你转圈圈",
                                            "开心地趴在你脚边",
                                            "开心地看着远方发呆",
                                            "开心地蹭了蹭你的手",
                                            "开心地打了一个大哈欠",
                                            "开心地摇着尾巴",
                                            "开心地跟在你身后",
                                            "开心地东闻闻西闻闻",
                                            "开心地向你撒娇",
                                            "开心地躺在地上打滚",
                                            "开心地望着你",
                                            "懒洋洋地绕着你转圈圈",
                                            "懒洋洋地趴在你脚边",
                                            "懒洋洋地看着远方发呆",
                                            "懒洋洋地蹭了蹭你的手",
                                            "懒洋洋地打了一个大哈欠",
                                            "懒洋洋地摇着尾巴",
                                            "懒洋洋地跟在你身后",
                                            "懒洋洋地东闻闻西闻闻",
                                            "懒洋洋地向你撒娇",
                                            "懒洋洋地躺在地上打滚",
                                            "懒洋洋地望着你",
                                            "好奇地绕着你转圈圈",
                                            "好奇地趴在你脚边",
                                            "好奇地看着远方发呆",
                                            "好奇地蹭了蹭你的手",
                                            "好奇地打了一个大哈欠",
                                            "好奇地摇着尾巴",
                                            "好奇地跟在你身后",
                                            "好奇地东闻闻西闻闻",
                                            "好奇地向你撒娇",
                                            "好奇地躺在地上打滚",
                                            "好奇地望着你",
                                            "害羞地绕着你转圈圈",
                                            "害羞地趴在你脚边",
                                            "害羞地看着远方发呆",
                                            "害羞地蹭了蹭你的手",
                                            "害羞地打了一个大哈欠",
                                            "害羞地摇着尾巴",
                                            "害羞地跟在你身后",
                                            "害羞地东闻闻西闻闻",
                                            "害羞地向你撒娇",
                                            "害羞地躺在地上打滚",
                                            "害羞地望着你",
                                            "调皮地绕着你转圈圈",
                                            "调皮地趴在你脚边",
                                            "调皮地看着远方发呆",
                                            "调皮地蹭了蹭你的手",
                                            "调皮地打了一个大哈欠",
                                            "调皮地摇着尾巴",
                                            "调皮地跟在你身后",
                                            "调皮地东闻闻西闻闻",
                                            "调皮地向你撒娇",
                                            "调皮地躺在地上打滚",
                                            "调皮地望着你",
                                            "委屈地绕着你转圈圈",
                                            "委屈地趴在你脚边",
                                            "委屈地看着远方发呆",
                                            "委屈地蹭了蹭你的手",
                                            "委屈地打了一个大哈欠",
                                            "委屈地摇着尾巴",
                                            "委屈地跟在你身后",
                                            "委屈地东闻闻西闻闻",
                                            "委屈地向你撒娇",
                                            "委屈地躺在地上打滚",
                                            "委屈地望着你",
                                            "兴奋地绕着你转圈圈",
                                            "兴奋地趴在你脚边",
                                            "兴奋地看着远方发呆",
                                            "兴奋地蹭了蹭你的手",
                                            "兴奋地打了一个大哈欠",
                                            "兴奋地摇着尾巴",
                                            "兴奋地跟在你身后",
                                            "兴奋地东闻闻西闻闻",
                                            "兴奋地向你撒娇",
                                            "兴奋地躺在地上打滚",
                                            "兴奋地望着你",
                                            "安静地绕着你转圈圈",
                                            "安静地趴在你脚边",
                                            "安静地看着远方发呆",
                                            "安静地蹭了蹭你的手",
                                            "安静地打了一个大哈欠",
                                            "安静地摇着尾巴",
                                            "安静地跟在你身后",
                                            "安静地东闻闻西闻闻",
                                            "安静地向你撒娇",
                                            "安静地躺在地上打滚",
                                            "安静地望着你",
                                            "乖乖地绕着你转圈圈",
                                            "乖乖地趴在你脚边",
                                            "乖乖地看着远方发呆",
                                            "乖乖地蹭了蹭你的手",
                                            "乖乖地打了一个大哈欠",
                                            "乖乖地摇着尾巴",
                                            "乖乖地跟在你身后",
                                            "乖乖地东闻闻西闻闻",
                                            "乖乖地向你撒娇",
                                            "乖乖地躺在地上打滚",
                                            "乖乖地望着你",
                                            "偷偷地绕着你转圈圈",
                                            "偷偷地趴在你脚边",
                                            "偷偷地看着远方发呆",
                                            "偷偷地蹭了蹭你的手",
                                            "偷偷地打了一个大哈欠",
                                            "偷偷地摇着尾巴",
                                            "偷偷地跟在你身后",
                                            "偷偷地东闻闻西闻闻"};
constexpr const char* kAcupointNames[6] = {"委中", "列缺", "合谷", "箕门", "冲门", "血海"};
constexpr const char* kWordCardCharacters[22] = {"苍", "澜", "武", "林", "江", "湖", "侠", "客",
                                                 "英", "雄", "天", "下", "风", "云", "龙", "虎",
                                                 "日", "月", "星", "辰", "福", "寿"};
constexpr const char* kWordCardPrizeNames[19] = {
    "《易筋洗髓丹》", "《脱胎换骨丹》",   "《负重袋》",     "《黄金工具组》", "《头极明符x5》",
    "《腊八粥x3》",   "《生生造化丹x3》", "《典藏百宝卷》", "《大狂暴丹x3》", "《九门诀x5》",
    "《乾坤诀x5》",   "《游龙刀》",       "《游龙剑》",     "《游龙爪》",     "《游龙枪》",
    "《游龙鞭》",     "《游龙杖》",       "《隐身丹》",     "《千里定位仪》"};
constexpr const char* kWordCardRuleTexts[19] = {
    "收集乐透字14种各一个加不限顺序、种类(可重复)六个字",
    "收集乐透字14种各一个",
    "收集乐透字「苍」「澜」各一个",
    "收集乐透字「林」「江」「湖」各一个",
    "收集乐透字「侠」「客」「英」「雄」各一个",
    "收集乐透字「雄」「天」「下」「风」「云」各一个",
    "收集乐透字「风」「云」「龙」「虎」「日」「月」各一个",
    "收集乐透字「虎」「日」各一个",
    "收集乐透字「星」「辰」「福」各一个",
    "收集乐透字「寿」「苍」「澜」「武」各一个",
    "收集乐透字「武」「林」「江」「湖」「侠」各一个",
    "收集乐透字「湖」「侠」「客」「英」「雄」「天」各一个",
    "收集乐透字「英」「雄」各一个",
    "收集乐透字「下」「风」「云」各一个",
    "收集乐透字「龙」「虎」「日」「月」各一个",
    "收集乐透字「月」「星」「辰」「福」「寿」各一个",
    "收集乐透字「福」「寿」「苍」「澜」「武」「林」各一个",
    "收集乐透字「澜」「武」各一个",
    "收集乐透字「江」「湖」「侠」各一个"};
constexpr const char* kLottoRedeemChoices[6] = {"仅兑换自选号码", "仅兑换电脑选号",
                                                "仅兑换连碰包牌", "仅兑换聪明包牌",
                                                "仅兑换组合包牌", "全部兑换"};
constexpr const char* kCardTableStakesA[4] = {"底   5000 - 台  1000", "底  10000 - 台  2000",
                                              "底  50000 - 台 10000", "底 100000 - 台 20000"};
constexpr const char* kChessScoreNames[7] = {"将帅同国 2台", "清 一 色 1台", "五卒连锁 5台",
                                             "五兵连锁 5台", "海底捞月 1台", "天    胡 2台",
                                             "自    摸 1台"};
constexpr const char* kCardTableTaunts[8] = {"好冷",           "动作好慢",     "神啊！救救我",
                                             "哈哈  舍我其谁", "牌是你养的喔", "拿去买药",
                                             "山水有相逢啦",   "骗吃骗吃"};
constexpr const char* kCoinKindNames[2] = {"苍澜币", "娱乐币"};
constexpr const char* kCardTableStakesB[4] = {"底   5 - 台  1", "底  10 - 台  2", "底  50 - 台 10",
                                              "底 100 - 台 20"};
constexpr const char* kCardPriceA[4] = {"一张牌 2000", "一张牌 4000", "一张牌 6000", "一张牌 8000"};
constexpr const char* kCardPriceB[4] = {"一张牌 2", "一张牌 4", "一张牌 6", "一张牌 8"};
constexpr const char* kCardsLeftLabels[2] = {"剩余", "张"};
constexpr const char* kPokerHandNames[7] = {"随意", "单张", "一对",  "顺子",
                                            "葫芦", "四条", "同花顺"};
constexpr const char* kCardSuitNames[5] = {"无", "梅花", "方块", "红心", "黑桃"};
constexpr const char* kSharkStatLabels[7] = {
    "力量:", "速度:", "体力:", "爆发力:", "训练度:", "饱食度:", "点数:"};
constexpr const char* kGameResultTexts[2] = {"游戏胜利", "游戏失败"};
constexpr const char* kScoreLabelParts[2] = {"得到", "分"};
constexpr const char* kTableListHeadings[4] = {"场次", "桌长", "赌注大小", "目前人数/人数上限"};
constexpr const char* kChipKindChoices[3] = {"选择筹码类型", "苍澜币", "娱乐币"};
constexpr const char* kWinLossTexts[2] = {"胜", "负"};
constexpr const char* kTableNumberParts[2] = {"第", "桌"};
constexpr const char* kSharkElixirNames[3] = {"调整属性", "鲨鱼乾坤丹", "属性重整丹"};
constexpr const char* kRankLabelParts[2] = {"第", "名"};
constexpr const char* kSharkFeedRefusals[6] = {"目前鲨鱼还不饿", "已经有强化丹的药效",
                                               "已有服用大补丸", "不可与敏捷丹同时使用",
                                               "已有服用敏捷丹", "不可与大补丸同时使用"};
constexpr const char* kRaceStatusLabels[2] = {"目前名次：", "距离终点："};
constexpr const char* kSharkBiteTexts[2] = {" 遭 ", "咬伤速度减慢"};
constexpr const char* kChampionTitles[3] = {"冠军", "亚军", "季军"};
constexpr const char* kTimeQueryChoices[2] = {"查询防沉迷系统累积时间", "查询离线自修剩余时间  "};
constexpr const char* kTrapAndBuffNames[19] = {
    "陷阱-封穴", "陷阱-流血", "陷阱-中毒", "陷阱-内伤", "无敌",  "超狂暴",   "超铁甲",
    "双倍",      "恢复",      "隐身",      "狂暴",      "铁甲",  "集体封穴", "随机传送",
    "加倍术",    "强身术",    "弱甲术",    "气疗术",    "定身术"};
constexpr const char* kBuffNamesB[7] = {"无敌", "超狂暴", "超铁甲",  "双倍",
                                        "狂暴", "铁甲",   "效果结束"};
constexpr const char* kZodiacPrizeNames[12] = {
    "『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥", "祥『龙』献瑞", "灵『蛇』引财",
    "『马』到成功", "『羊』羊得意", "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉"};
constexpr const char* kZodiacGuessParts[2] = {"元宵生肖猜猜乐:【", "】！"};
constexpr const char* kBattleCommandNames[35] = {
    "",           "移动(W)", "一般攻击(A)", "特殊攻击(S)",  "暗器(T)",
    "毒术(P)",    "医疗(M)", "防御(G)",     "闪躲",         "养精蓄锐(R)",
    "逃跑(E)",    "自动",    "装备",        "武功",         "系统",
    "属性",       "阵法(D)", "内功(I)",     "轻功(J)",      "封穴(H)",
    "驯服",       "佣兵",    "提升攻击力",  "提升防御力",   "回复气,内力",
    "提升闪避率", "",        "绝学(F)",     "『 人斩数 』", "",
    "跌(Z)",      "留(X)",   "召(C)",       "酬(V)",        "和平(L)"};
constexpr const char* kSiegeBattleCommandNames[3] = {"撞击城墙(A)", "放置炸弹(S)", "引爆(T)"};
constexpr const char* kAutoBattleRefusals[9] = {
    "无法于总坛内使用自动功能",  "", "", "", "", "", "无法于NPC比武大会中使用自动功能", "",
    "无法于此战役中使用自动功能"};
constexpr const char* kAutoBattleArtRefusals[25] = {"尚未勾选武功或手上武器不符",
                                                    "尚未勾选暗器武功",
                                                    "尚未学会或未勾选毒术",
                                                    "尚未学会或未勾选医术",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "尚未学会或未勾选阵法",
                                                    "尚未学会或未勾选内功",
                                                    "尚未学会或未勾选轻功",
                                                    "尚未勾选武功或手上武器不符",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "尚未勾选武功或手上武器不符"};
constexpr const char* kHeroBoardTitles[3] = {"武林盟主", "武林霸主", "武林少主"};
constexpr const char* kRareManualNames[7] = {"破甲霹雳式", "玉锁金钟诀", "掷象爆击篇", "御风闪避经",
                                             "凌云反击式", "玄修天勤篇", "傲天属性诀"};
constexpr const char* kCardAttributeNames[23] = {
    "最大精", "最大气", "最大神", "最大内", "最大负重", "臂力",     "胆识",     "悟性",
    "福缘",   "定力",   "机敏",   "根骨",   "名声",     "江湖历练", "物理攻击", "物理防御",
    "爆击",   "闪避",   "抗流血", "抗混乱", "抗麻痹",   "抗内伤",   "抗一般毒"};
constexpr const char* kCardPictureNames[12] = {"Card_BG", "Card_Br1", "Card_F1", "Card_F2",
                                               "Card_F3", "Card_br3", "Box001",  "Card_R1",
                                               "Card_R2", "Card_ic1", "Card_Tk", "Card_R3"};
constexpr const char* kExchangeCategoryNames[7] = {"丹药", "道具", "原料", "秘笈",
                                                   "活动", "其他", "装备"};
constexpr const char* kExchangeConditionFormats[5] = {"上线时数%d", "实战经验%d", "名声%d",
                                                      "江湖历练%d", "完成某特定任务"};
constexpr const char* kExchangeResultMessages[3] = {"兑换成功", "条件不符，无法兑换",
                                                    "空间或负重不足，无法兑换"};

}  // namespace

constinit const TextTable HouseMiniGameNames(kHouseMiniGameNames);
constinit const TextTable DrawOfferReplies(kDrawOfferReplies);
constinit const TextTable BoardGameLossReasons(kBoardGameLossReasons);
constinit const TextTable TeamQueryChoices(kTeamQueryChoices);
constinit const TextTable NpcFighterKindNames(kNpcFighterKindNames);
constinit const TextTable CareerPathChoices(kCareerPathChoices);
constinit const TextTable QuizEventChoices(kQuizEventChoices);
constinit const TextTable HqWorkshopMenu(kHqWorkshopMenu);
constinit const TextTable FamousWarOpenChoices(kFamousWarOpenChoices);
constinit const TextTable CampNames(kCampNames);
constinit const TextTable HeroBoardQueryChoices(kHeroBoardQueryChoices);
constinit const TextTable HeroBoardPrizeChoices(kHeroBoardPrizeChoices);
constinit const TextTable HqUpgradeElementChoices(kHqUpgradeElementChoices);
constinit const TextTable HolyBeastNames(kHolyBeastNames);
constinit const TextTable TaskContinueChoices(kTaskContinueChoices);
constinit const TextTable TaskDecisionLines(kTaskDecisionLines);
constinit const TextTable BattleItemNames(kBattleItemNames);
constinit const TextTable BombNames(kBombNames);
constinit const TextTable InnerArtBattleEffects(kInnerArtBattleEffects);
constinit const TextTable BattleFieldLevelNames(kBattleFieldLevelNames);
constinit const TextTable MapSizeNames(kMapSizeNames);
constinit const TextTable RankingTitles(kRankingTitles);
constinit const TextTable TournamentQueryChoices(kTournamentQueryChoices);
constinit const TextTable PublicEnemyNames(kPublicEnemyNames);
constinit const TextTable HeavyWoundNames(kHeavyWoundNames);
constinit const TextTable LotteryPrizeNames(kLotteryPrizeNames);
constinit const TextTable RuneSlotNames(kRuneSlotNames);
constinit const TextTable RuneDescriptions(kRuneDescriptions);
constinit const TextTable BattleArtNames(kBattleArtNames);
constinit const TextTable SiegeEntryChoicesFull(kSiegeEntryChoicesFull);
constinit const TextTable SiegeEntryChoicesCart(kSiegeEntryChoicesCart);
constinit const TextTable SiegeEntryChoicesBow(kSiegeEntryChoicesBow);
constinit const TextTable HeroStatLabels(kHeroStatLabels);
constinit const TextTable Mode19HeroNames(kMode19HeroNames);
constinit const TextTable Mode19HotKeyLetters(kMode19HotKeyLetters);
constinit const TextTable Mode19PictureNames(kMode19PictureNames);
constinit const TextTable Mode19CommandHelp(kMode19CommandHelp);
constinit const TextTable Mode19CommandNames(kMode19CommandNames);
constinit const TextTable ExchangeConfirmChoices(kExchangeConfirmChoices);
constinit const TextTable LotteryResultTexts(kLotteryResultTexts);
constinit const TextTable TeamEntryRefusals(kTeamEntryRefusals);
constinit const TextTable TeamMenu(kTeamMenu);
constinit const TextTable Mode19StartPictureNames(kMode19StartPictureNames);
constinit const TextTable GuardianGodNames(kGuardianGodNames);
constinit const TextTable GuardianGodEffects(kGuardianGodEffects);
constinit const TextTable BattleBuffNames(kBattleBuffNames);
constinit const TextTable Mode19SkillDescriptionsA(kMode19SkillDescriptionsA);
constinit const TextTable Mode19SkillDescriptionsB(kMode19SkillDescriptionsB);
constinit const TextTable Mode19ItemDescriptions(kMode19ItemDescriptions);
constinit const TextTable Mode19ItemDescriptionsShort(kMode19ItemDescriptionsShort);
constinit const TextTable BattleEffectNames(kBattleEffectNames);
constinit const TextTable GreetingCardLines(kGreetingCardLines);
constinit const TextTable MahjongScoreNames(kMahjongScoreNames);
constinit const TextTable TournamentQueryChoicesB(kTournamentQueryChoicesB);
constinit const TextTable PastResultsChoice(kPastResultsChoice);
constinit const TextTable SiegeTimeSlots(kSiegeTimeSlots);
constinit const TextTable TopTenBoardNames(kTopTenBoardNames);
constinit const TextTable StrengthAssessmentTexts(kStrengthAssessmentTexts);
constinit const TextTable PetMoodTexts(kPetMoodTexts);
constinit const TextTable AcupointNames(kAcupointNames);
constinit const TextTable WordCardCharacters(kWordCardCharacters);
constinit const TextTable WordCardPrizeNames(kWordCardPrizeNames);
constinit const TextTable WordCardRuleTexts(kWordCardRuleTexts);
constinit const TextTable LottoRedeemChoices(kLottoRedeemChoices);
constinit const TextTable CardTableStakesA(kCardTableStakesA);
constinit const TextTable ChessScoreNames(kChessScoreNames);
constinit const TextTable CardTableTaunts(kCardTableTaunts);
constinit const TextTable CoinKindNames(kCoinKindNames);
constinit const TextTable CardTableStakesB(kCardTableStakesB);
constinit const TextTable CardPriceA(kCardPriceA);
constinit const TextTable CardPriceB(kCardPriceB);
constinit const TextTable CardsLeftLabels(kCardsLeftLabels);
constinit const TextTable PokerHandNames(kPokerHandNames);
constinit const TextTable CardSuitNames(kCardSuitNames);
constinit const TextTable SharkStatLabels(kSharkStatLabels);
constinit const TextTable GameResultTexts(kGameResultTexts);
constinit const TextTable ScoreLabelParts(kScoreLabelParts);
constinit const TextTable TableListHeadings(kTableListHeadings);
constinit const TextTable ChipKindChoices(kChipKindChoices);
constinit const TextTable WinLossTexts(kWinLossTexts);
constinit const TextTable TableNumberParts(kTableNumberParts);
constinit const TextTable SharkElixirNames(kSharkElixirNames);
constinit const TextTable RankLabelParts(kRankLabelParts);
constinit const TextTable SharkFeedRefusals(kSharkFeedRefusals);
constinit const TextTable RaceStatusLabels(kRaceStatusLabels);
constinit const TextTable SharkBiteTexts(kSharkBiteTexts);
constinit const TextTable ChampionTitles(kChampionTitles);
constinit const TextTable TimeQueryChoices(kTimeQueryChoices);
constinit const TextTable TrapAndBuffNames(kTrapAndBuffNames);
constinit const TextTable BuffNamesB(kBuffNamesB);
constinit const TextTable ZodiacPrizeNames(kZodiacPrizeNames);
constinit const TextTable ZodiacGuessParts(kZodiacGuessParts);
constinit const TextTable BattleCommandNames(kBattleCommandNames);
constinit const TextTable SiegeBattleCommandNames(kSiegeBattleCommandNames);
constinit const TextTable AutoBattleRefusals(kAutoBattleRefusals);
constinit const TextTable AutoBattleArtRefusals(kAutoBattleArtRefusals);
constinit const TextTable HeroBoardTitles(kHeroBoardTitles);
constinit const TextTable RareManualNames(kRareManualNames);
constinit const TextTable CardAttributeNames(kCardAttributeNames);
constinit const TextTable CardPictureNames(kCardPictureNames);
constinit const TextTable ExchangeCategoryNames(kExchangeCategoryNames);
constinit const TextTable ExchangeConditionFormats(kExchangeConditionFormats);
constinit const TextTable ExchangeResultMessages(kExchangeResultMessages);
