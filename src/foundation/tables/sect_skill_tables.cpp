#include "foundation/tables/sect_skill_tables.h"

namespace {

constexpr const char* kLifeSkillNames[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                             "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kLifeSkillAndServiceNames[13] = {"伐木", "工匠", "织布", "裁缝", "猎人",
                                                       "采矿", "炼铁", "铸剑", "农夫", "捕鱼",
                                                       "厨师", "载重", "出游"};
constexpr const char* kLevelStepNames[10] = {"10个等级", "20个等级", "30个等级", "40个等级",
                                             "50个等级", "60个等级", "70个等级", "80个等级",
                                             "90个等级", "100个等级"};
constexpr const char* kBasicArtNames[26] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术",
    "基本身法", "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲踪跃", "拆招卸力",
    "基本暗器", "读书识字", "臂力",     "胆识",     "悟性",     "福缘",     "定力",
    "机敏",     "根骨",     "名声",     "江湖历练", "实战经验"};
constexpr const char* kArtClassNames[10] = {"毒", "医", "刀",   "剑",   "拳掌",
                                            "鞭", "棍", "刺术", "暗器", "枪"};
constexpr const char* kAdvancedLifeSkillNames[11] = {"进阶伐木", "进阶工匠", "进阶织布", "进阶裁缝",
                                                     "进阶猎人", "进阶采矿", "进阶炼铁", "进阶铸剑",
                                                     "进阶农夫", "进阶捕鱼", "进阶厨师"};
constexpr const char* kElementAttackDefenceNames[8] = {"日攻", "月攻", "星攻", "日防",
                                                       "月防", "星防", "攻",   "防"};
constexpr const char* kAdvancedCraftPracticeA[3] = {"练习日系进阶工匠", "练习月系进阶工匠",
                                                    "练习星系进阶工匠"};
constexpr const char* kAdvancedCraftPracticeB[3] = {"练习日系进阶织布", "练习月系进阶织布",
                                                    "练习星系进阶织布"};
constexpr const char* kAdvancedCraftPracticeC[3] = {"练习日系进阶裁缝", "练习月系进阶裁缝",
                                                    "练习星系进阶裁缝"};
constexpr const char* kAdvancedCraftPracticeD[3] = {"练习日系进阶打铁", "练习月系进阶打铁",
                                                    "练习星系进阶打铁"};
constexpr const char* kAdvancedCraftPracticeE[3] = {"练习日系进阶铸剑", "练习月系进阶铸剑",
                                                    "练习星系进阶铸剑"};
constexpr const char* kTextPunctuation[22] = {"，", "。", "！", "：", "；", "X",  "？", "＃",
                                              "％", "＆", "＊", "※",  "《", "》", "『", "』",
                                              "【", "】", "＜", "＞", "←",  "≥"};
constexpr const char* kElementNames[3] = {"日", "月", "星"};
constexpr const char* kChineseNumeralsA[10] = {"一", "二", "三", "四", "五",
                                               "六", "七", "八", "九", "十"};
constexpr const char* kEquipPositionNames[9] = {"头盔", "颈",   "衣服", "披风", "左手",
                                                "右手", "护腕", "戒子", "靴子"};
constexpr const char* kResistanceNames[5] = {"抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};
constexpr const char* kInnerArtNames[12] = {"太玄经",     "易筋经",   "洗髓经",   "神照经",
                                            "北冥神功",   "先天功",   "蛤蟆功",   "小无相功",
                                            "龙象般若功", "逆行经脉", "九阳真气", "真.九阴真经"};
constexpr const char* kRuneNames[11] = {"视", "隐", "召", "唤", "爆", "回",
                                        "吸", "补", "攻", "防", "反"};
constexpr const char* kStatusAilmentNames[7] = {"无",   "无力", "流血", "内伤",
                                                "封穴", "麻痹", "混乱"};
constexpr const char* kThirdLifeSkillNames[11] = {"三阶伐木", "三阶工匠", "三阶织布", "三阶裁缝",
                                                  "三阶猎人", "三阶采矿", "三阶炼铁", "三阶铸剑",
                                                  "三阶农夫", "三阶捕鱼", "三阶厨师"};
constexpr const char* kSectAllianceNames[3] = {"五岳剑派", "日月神教", "五毒教"};
constexpr const char* kMilitaryRankNames[11] = {
    "无", "上将军", "大将军", "统军", "骁卫", "都事", "参军事", "典军", "中郎将", "中郎", "百夫长"};
constexpr const char* kReputationLabels[3] = {"声望值", "官衔", "学识点数"};
constexpr const char* kArtPictureCodes[120] = {
    "100602A", "100603A", "100603B", "100604A", "100604B", "100607B", "100608B", "100609B",
    "100701A", "100702B", "100703B", "100705B", "100708B", "100710B", "100801B", "100802B",
    "100804B", "100805B", "100806B", "100807B", "100808B", "100809B", "100810B", "100901A",
    "100901B", "100902B", "100903B", "100904B", "100905B", "100906B", "100907B", "100908B",
    "101001A", "101003B", "101004B", "101006B", "101007B", "101008B", "101010B", "101101B",
    "101102B", "101104B", "101105B", "101107B", "101108B", "101109B", "101110B", "101201A",
    "101201B", "101203B", "101204B", "101205B", "101206B", "101207B", "101208B", "101209B",
    "101210B", "101301A", "101301B", "101302B", "101303B", "101304B", "101305B", "101307B",
    "101308B", "101309B", "101310B", "120201B", "120202B", "120203B", "120204B", "120205B",
    "120206B", "120207B", "120208B", "120209B", "120210B", "120301B", "120303B", "120304B",
    "120305B", "120306B", "120307B", "120309B", "120402B", "120404B", "120405B", "120406B",
    "120408B", "120409B", "120501B", "120502B", "120503B", "120504B", "120505B", "120506B",
    "120507B", "120603B", "120605B", "120701B", "120702B", "120703B", "120704B", "120705B",
    "120901B", "120903B", "120904B", "120905B", "120906B", "120907B", "120908B", "120909B",
    "120910B", "100605A", "100605B", "100606B", "100609A", "100704B", "100707B", "100709B"};
constexpr const char* kUniqueArtNames[18] = {
    "野球拳",       "降龙十八掌", "独孤九剑奥义", "六脉神剑",   "打狗棒法", "胡家刀法",
    "金刚伏魔鞭法", "黯然销魂掌", "真．辟邪剑法", "西毒杖法",   "金蛇剑法", "杨家霸王枪",
    "冰蚕掌法",     "大金刚掌",   "火焰刀法",     "太极拳奥义", "白蟒鞭法", "逍遥御风"};
constexpr const char* kLifeSkillNamesB[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                              "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kStatusEffectNames[28] = {
    "",         "醉",   "内伤",   "麻痹",       "走火入魔",   "中毒",     "封穴",
    "气血失调", "流血", "昏迷",   "混乱",       "玉蜂毒",     "生死符",   "毒量",
    "毒等级",   "无力", "赤炼毒", "豹胎易筋丸", "七心海棠毒", "寒冰毒",   "情花毒",
    "冻伤",     "烧伤", "重创",   "呕血",       "血流不止",   "毒气攻心", "寒毒"};
constexpr const char* kEarthlyBranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                 "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kSkillNames[17] = {
    "刀法", "枪法", "剑法",     "鞭法",     "棍法",     "内功", "刺术",     "轻功", "毒术",
    "医术", "阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "暗器", "特殊技巧", "绝学"};
constexpr const char* kBasicArtNamesShort[15] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
constexpr const char* kArtMoveNames[120] = {
    "行云流水", "剑气狂啸", "掌如雷鸣", "剑如行云", "剑如流水", "平地雷响", "剑风飒飒", "石破天惊",
    "排山倒海", "招中有招", "一气呵成", "一挥而就", "迅如雷电", "招无虚发", "及锋而试", "奋力一击",
    "虚虚实实", "变化莫测", "望风披靡", "咄咄逼人", "幻化无形", "风驰电掣", "席卷天下", "绵绵不绝",
    "致命一击", "掌风呼啸", "迎面而来", "气贯日月", "惊憾人心", "丝丝入扣", "连绵不绝", "动人心魄",
    "招招致命", "肃杀之气", "杀气腾腾", "会心一击", "惊天憾地", "千变万化", "招不虚发", "风起云涌",
    "鬼哭神号", "疾如电光", "风云际会", "气贯山河", "睥睨天下", "气吞山河", "风云变色", "不卑不亢",
    "游目骋怀", "一针见血", "英华发外", "剑拔弩张", "绵延百里", "腾云驾雾", "急如星火", "踔厉风发",
    "掷地有声", "一泻千里", "闪电凌空", "剑气寒森", "惊虹掣电", "凌空飘飞", "风轻夜静", "开碑裂心",
    "势如破竹", "横扫千军", "速战速决", "憾人心弦", "古怪诡奇", "所向披靡", "层见叠出", "平地雷响",
    "靡靡之音", "听风辨形", "龙吟虎啸", "火水相济", "电光一击", "雷电一闪", "刚猛无俦", "激荡冲突",
    "听风辨形", "疾风闪电", "百步穿杨", "直撄其锋", "虚无缥缈", "变化万千", "形相观雅", "剑气内蕴",
    "烟波浩渺", "慈和温存", "奥妙莫测", "寒风扑面", "曲直如意", "雷震疾风", "震天憾地", "灵光一现",
    "浑然天成", "惊涛骇浪", "决战天下", "独霸一方", "挥掌凌空", "繁弦急管", "长江三叠", "直上凌云",
    "朝阳白雾", "拳藏袖底", "闷雷作响", "声震屋瓦", "天际长虹", "白虹贯日", "拨云见日", "掌力虚飘",
    "剑绝风清", "随心所欲", "星火燎原", "攻于无形", "急转直下", "先发致人", "致命一击", "剑气飞扬"};
constexpr const char* kChineseNumeralsB[10] = {"一", "二", "三", "四", "五",
                                               "六", "七", "八", "九", "十"};
constexpr const char* kProficiencyTitles[10] = {"新手", "初学者", "见习生", "学徒", "好手",
                                                "高手", "专家",   "名人",   "大师", "宗师"};
constexpr const char* kLifeSkillNamesC[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                              "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kSectNamesSpaced[16] = {
    "少 林 派", "武 当 派", "峨 嵋 派", "华 山 派", "恒 山 派", "全 真 教", "古 墓 派", "血 刀 门",
    "星 宿 派", "灵 鹫 宫", "丐    帮", "桃 花 岛", "明    教", "大理段氏", "昆仑",     "逍遥派"};
constexpr const char* kPowerLevelNames[10] = {"一成功力", "二成功力", "三成功力", "四成功力",
                                              "五成功力", "六成功力", "七成功力", "八成功力",
                                              "九成功力", "十成功力"};
constexpr const char* kSectNamesFull[32] = {
    "少林派", "武当派",   "峨嵋派", "逍遥派",   "昆仑派",   "华山派", "衡山派", "嵩山派",
    "泰山派", "恒山派",   "崆峒派", "桃花岛",   "明教",     "全真教", "青城派", "古墓派",
    "丐帮",   "大理段氏", "白驼山", "姑苏慕容", "日月神教", "红花会", "血刀门", "星宿派",
    "大轮寺", "雪山派",   "灵鹫宫", "神龙教",   "天地会",   "朝廷",   "五毒教", "江湖武学"};
constexpr const char* kSectTitles25[7] = {"传人", "白衣弟子", "黄衫弟子", "", "", "", ""};
constexpr const char* kSectTitles36[14] = {"掌门师兄", "飘渺师兄", "逍遥师兄", "", "", "", "",
                                           "掌门师姐", "飘渺师姐", "逍遥师姐", "", "", "", ""};
constexpr const char* kSectTitles32[7] = {"少祖", "血魔师兄", "血海师兄", "", "", "", ""};
constexpr const char* kSectTitles26[7] = {"帮主", "副帮主", "护法长老", "", "", "", ""};
constexpr const char* kSectTitles33[14] = {"大师兄", "二师兄", "三师兄", "", "", "", "",
                                           "大师姐", "二师姐", "三师姐", "", "", "", ""};
constexpr const char* kSectTitles21[7] = {"传人", "隐士", "居士", "", "", "", ""};
constexpr const char* kSectTitles22[7] = {"教主", "光明使", "护法", "", "", "", ""};
constexpr const char* kSectTitles10[7] = {"掌门师兄", "达摩师兄", "罗汉师兄", "", "", "", ""};
constexpr const char* kSectTitles11[7] = {"代理掌门", "代理副掌门", "少侠", "", "", "", ""};
constexpr const char* kSectTitles12[7] = {"豪情侠士", "金顶侠士", "佛光侠士", "", "", "", ""};
constexpr const char* kSectTitles15[7] = {"武圣", "武尊", "武神", "", "", "", ""};
constexpr const char* kSectTitles19[14] = {"掌门师兄", "首席弟子", "次席弟子", "", "", "", "",
                                           "掌门师姐", "首席弟子", "次席弟子", "", "", "", ""};
constexpr const char* kSectTitles23[7] = {"天枢真人", "天璇真人", "天玑真人", "天权真人",
                                          "玉衡真人", "开阳真人", "摇光真人"};
constexpr const char* kSectTitles27[7] = {"皇族", "家臣", "护卫", "", "", "", ""};
constexpr const char* kSectTitles14[7] = {"剑圣", "琴圣", "棋圣", "", "", "", ""};
constexpr const char* kSectTitles13[7] = {"逍遥传人", "缥缈弟子", "天山弟子", "", "", "", ""};
constexpr const char* kVirtueNames[16] = {"佛法", "侠义", "断恶", "养生", "清心", "儒风",
                                          "慈悲", "威吓", "定性", "谄媚", "乞讨", "奇门",
                                          "教义", "尚武", "三圣", "博学"};
constexpr const char* kAttributeNames[109] = {"Max精",
                                              "精",
                                              "Max气",
                                              "气",
                                              "Max神",
                                              "神",
                                              "内力",
                                              "Max内力",
                                              "",
                                              "臂力",
                                              "胆识",
                                              "悟性",
                                              "福缘",
                                              "定力",
                                              "机敏",
                                              "根骨",
                                              "自宫",
                                              "",
                                              "",
                                              "学习点数",
                                              "一般攻击力",
                                              "防御力",
                                              "实战经验",
                                              "武术攻击力",
                                              "暗器攻击力",
                                              "医术力",
                                              "武器强度",
                                              "防具强度",
                                              "",
                                              "负重",
                                              "累计用药量",
                                              "饱食度",
                                              "Max负重",
                                              "饮水度",
                                              "杀气",
                                              "PK值",
                                              "进入点",
                                              "悬赏金额",
                                              "",
                                              "窥",
                                              "名声",
                                              "",
                                              "生日",
                                              "性别",
                                              "门派",
                                              "师承",
                                              "配偶",
                                              "江湖历练",
                                              "善恶度",
                                              "所属组织",
                                              "",
                                              "",
                                              "门派技能等级",
                                              "门派技能经验值",
                                              "所属队伍",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "武功倾向",
                                              "合体对象1",
                                              "合体对象1好感度",
                                              "合体对象2",
                                              "合体对象2好感度",
                                              "装备刀法",
                                              "装备枪法",
                                              "装备剑法",
                                              "装备鞭法",
                                              "装备杖法",
                                              "装备内功",
                                              "装备刺术",
                                              "装备轻功",
                                              "装备毒术",
                                              "装备医术",
                                              "装备阵法",
                                              "装备搏击格斗",
                                              "装备闪躲踪跃",
                                              "装备拆招卸力",
                                              "装备暗器",
                                              "基本刀法等级",
                                              "基本刀法熟练度",
                                              "基本枪法等级",
                                              "基本枪法熟练度",
                                              "基本剑法等级",
                                              "基本剑法熟练度",
                                              "基本鞭法等级",
                                              "基本鞭法熟练度",
                                              "基本杖法等级",
                                              "基本杖法熟练度",
                                              "基本内功等级",
                                              "基本内功熟练度",
                                              "基本刺术等级",
                                              "基本刺术熟练度",
                                              "基本轻功等级",
                                              "基本轻功熟练度",
                                              "基本毒术功等级",
                                              "基本毒术熟练度",
                                              "基本医术等级",
                                              "基本医术熟练度",
                                              "基本阵法等级",
                                              "基本阵法熟练度",
                                              "搏击格斗等级",
                                              "搏击格斗熟练度",
                                              "闪躲踪跃等级",
                                              "闪躲踪跃熟练度",
                                              "拆招卸力等级",
                                              "拆招卸力熟练度",
                                              "基本暗器等级",
                                              "基本暗器熟练度"};
constexpr const char* kArtStrokeNames[138] = {"降龙十八掌之亢龙有悔",
                                              "降龙十八掌之神龙摆尾",
                                              "降龙十八掌之潜龙勿用",
                                              "降龙十八掌之飞龙在天",
                                              "降龙十八掌之或跃在渊",
                                              "独孤九剑奥义之破剑式",
                                              "独孤九剑奥义之破刀式",
                                              "独孤九剑奥义之总诀式",
                                              "独孤九剑奥义之破鞭式",
                                              "独孤九剑奥义之破掌式",
                                              "六脉神剑之少商剑",
                                              "六脉神剑之商阳剑",
                                              "六脉神剑之关冲剑",
                                              "六脉神剑之少冲剑",
                                              "六脉神剑之少泽剑",
                                              "真·辟邪剑法之扫荡群魔",
                                              "真·辟邪剑法之群邪辟易",
                                              "真·辟邪剑法之钟馗抉目",
                                              "真·辟邪剑法之飞燕穿柳",
                                              "真·辟邪剑法之指打奸邪",
                                              "黯然销魂掌之杞人忧天",
                                              "黯然销魂掌之心惊肉跳",
                                              "黯然销魂掌之行尸走肉",
                                              "黯然销魂掌之拖泥带水",
                                              "黯然销魂掌之魂不守舍",
                                              "金蛇剑法之金蛇吐信式",
                                              "金蛇剑法之金蛇游身式",
                                              "金蛇剑法之金蛇盘身式",
                                              "金蛇剑法之金蛇升天式",
                                              "金蛇剑法之金蛇缠丝式",
                                              "大金刚掌",
                                              "胡家刀法之八方藏刀式",
                                              "胡家刀法之穿手藏刀式",
                                              "胡家刀法之进步连环刀",
                                              "胡家刀法之缠身摘心刀",
                                              "胡家刀法之闭门铁扇刀",
                                              "野球拳之剪刀",
                                              "野球拳之石头",
                                              "野球拳之布",
                                              "金刚伏魔鞭法之行气如虹",
                                              "金刚伏魔鞭法之韦陟朵云",
                                              "金刚伏魔鞭法之浮云蔽日",
                                              "金刚伏魔鞭法之地网天罗",
                                              "金刚伏魔鞭法之千屡意飞",
                                              "打狗棒法之棒打双犬",
                                              "打狗棒法之拨狗朝天",
                                              "打狗棒法之獒口夺仗",
                                              "打狗棒法之压扁狗背",
                                              "打狗棒法之天下无狗",
                                              "亢龙有悔",
                                              "神龙摆尾",
                                              "潜龙勿用",
                                              "飞龙在天",
                                              "或跃在渊",
                                              "荡剑式",
                                              "破剑式",
                                              "离剑式",
                                              "撩剑式",
                                              "弹剑式",
                                              "少商剑",
                                              "商阳剑",
                                              "关冲剑",
                                              "少冲剑",
                                              "少泽剑",
                                              "扫荡群魔",
                                              "群邪辟易",
                                              "钟馗抉目",
                                              "飞燕穿柳",
                                              "指打奸邪",
                                              "杞人忧天",
                                              "心惊肉跳",
                                              "行尸走肉",
                                              "拖泥带水",
                                              "魂不守舍",
                                              "金蛇吐信式",
                                              "金蛇游身式",
                                              "金蛇盘身式",
                                              "金蛇升天式",
                                              "金蛇缠丝式",
                                              "八方藏刀式",
                                              "穿手藏刀式",
                                              "进步连环刀",
                                              "缠身摘心刀",
                                              "闭门铁扇刀",
                                              "剪刀",
                                              "石头",
                                              "布",
                                              "行气如虹",
                                              "韦陟朵云",
                                              "浮云蔽日",
                                              "地网天罗",
                                              "千屡意飞",
                                              "棒打双犬",
                                              "拨狗朝天",
                                              "獒口夺仗",
                                              "压扁狗背",
                                              "天下无狗",
                                              "西毒杖法之蛇盘青竹",
                                              "西毒杖法之蛇口蜂针",
                                              "西毒杖法之封豕长蛇",
                                              "西毒杖法之常山蛇势",
                                              "西毒杖法之蛇行鼠窜",
                                              "西毒杖法之龙蛇飞动",
                                              "西毒杖法之万蛇汹涌",
                                              "杨家霸王枪之霸王解甲",
                                              "杨家霸王枪之回马枪",
                                              "杨家霸王枪之追魂枪",
                                              "杨家霸王枪之收枪式",
                                              "杨家霸王枪之旋风劈把",
                                              "冰蚕神掌之天凝地闭",
                                              "冰蚕神掌之滴水成冰",
                                              "冰蚕神掌之雪窖冰天",
                                              "冰蚕神掌之天寒地坼",
                                              "大金刚掌之礼敬如来",
                                              "大金刚掌之玄印悟佛",
                                              "大金刚掌之一拍两散",
                                              "大金刚掌之万佛朝宗",
                                              "火焰刀法之干柴烈火",
                                              "火焰刀法之趁火打劫",
                                              "火焰刀法之刀山火海",
                                              "火焰刀法之扇风点火",
                                              "正两仪剑法之金针渡劫",
                                              "正两仪剑法之峭壁断云",
                                              "正两仪剑法之无声无色",
                                              "正两仪剑法之四象八卦",
                                              "太极拳奥义之揽雀尾",
                                              "太极拳奥义之如封似闭",
                                              "太极拳奥义之双风贯耳",
                                              "太极拳奥义之手挥琵琶",
                                              "白蟒鞭法之水送浮萍",
                                              "白蟒鞭法之风吹柳絮",
                                              "白蟒鞭法之如鬼似魅",
                                              "白蟒鞭法之笔走龙蛇",
                                              "乘正天地",
                                              "御辩六气",
                                              "圣人无名",
                                              "至人无己",
                                              "神人无功"};
constexpr const char* kSpecialArtNames[21] = {
    "乾坤大挪移", "沾衣十八跌", "葵花宝典",   "双手互搏", "金钢护体神功", "浑沌一气",   "佛顶金光",
    "魁星踢斗",   "古墓清心诀", "天外飞龙",   "菩萨印",   "浴血纵横",     "绝顶化攻术", "春风化雨",
    "铁布衫",     "斗转星移",   "圣火令神功", "东风绝技", "先天一阳功",   "迅雷疾电",   "摄心术"};
constexpr const char* kAttributeNamesShort[7] = {
    "臂力:", "胆识:", "悟性:", "福缘:", "定力:", "机敏:", "根骨:"};

}  // namespace

constinit const TextTable LifeSkillNames(kLifeSkillNames);
constinit const TextTable LifeSkillAndServiceNames(kLifeSkillAndServiceNames);
constinit const TextTable LevelStepNames(kLevelStepNames);
constinit const TextTable BasicArtNames(kBasicArtNames);
constinit const TextTable ArtClassNames(kArtClassNames);
constinit const TextTable AdvancedLifeSkillNames(kAdvancedLifeSkillNames);
constinit const TextTable ElementAttackDefenceNames(kElementAttackDefenceNames);
constinit const TextTable AdvancedCraftPracticeA(kAdvancedCraftPracticeA);
constinit const TextTable AdvancedCraftPracticeB(kAdvancedCraftPracticeB);
constinit const TextTable AdvancedCraftPracticeC(kAdvancedCraftPracticeC);
constinit const TextTable AdvancedCraftPracticeD(kAdvancedCraftPracticeD);
constinit const TextTable AdvancedCraftPracticeE(kAdvancedCraftPracticeE);
constinit const TextTable TextPunctuation(kTextPunctuation);
constinit const TextTable ElementNames(kElementNames);
constinit const TextTable ChineseNumeralsA(kChineseNumeralsA);
constinit const TextTable EquipPositionNames(kEquipPositionNames);
constinit const TextTable ResistanceNames(kResistanceNames);
constinit const TextTable InnerArtNames(kInnerArtNames);
constinit const TextTable RuneNames(kRuneNames);
constinit const TextTable StatusAilmentNames(kStatusAilmentNames);
constinit const TextTable ThirdLifeSkillNames(kThirdLifeSkillNames);
constinit const TextTable SectAllianceNames(kSectAllianceNames);
constinit const TextTable MilitaryRankNames(kMilitaryRankNames);
constinit const TextTable ReputationLabels(kReputationLabels);
constinit const TextTable ArtPictureCodes(kArtPictureCodes);
constinit const TextTable UniqueArtNames(kUniqueArtNames);
constinit const TextTable LifeSkillNamesB(kLifeSkillNamesB);
constinit const TextTable StatusEffectNames(kStatusEffectNames);
constinit const TextTable EarthlyBranchNames(kEarthlyBranchNames);
constinit const TextTable SkillNames(kSkillNames);
constinit const TextTable BasicArtNamesShort(kBasicArtNamesShort);
constinit const TextTable ArtMoveNames(kArtMoveNames);
constinit const TextTable ChineseNumeralsB(kChineseNumeralsB);
constinit const TextTable ProficiencyTitles(kProficiencyTitles);
constinit const TextTable LifeSkillNamesC(kLifeSkillNamesC);
constinit const TextTable SectNamesSpaced(kSectNamesSpaced);
constinit const TextTable PowerLevelNames(kPowerLevelNames);
constinit const TextTable SectNamesFull(kSectNamesFull);
constinit const TextTable SectTitles25(kSectTitles25);
constinit const TextTable SectTitles36(kSectTitles36);
constinit const TextTable SectTitles32(kSectTitles32);
constinit const TextTable SectTitles26(kSectTitles26);
constinit const TextTable SectTitles33(kSectTitles33);
constinit const TextTable SectTitles21(kSectTitles21);
constinit const TextTable SectTitles22(kSectTitles22);
constinit const TextTable SectTitles10(kSectTitles10);
constinit const TextTable SectTitles11(kSectTitles11);
constinit const TextTable SectTitles12(kSectTitles12);
constinit const TextTable SectTitles15(kSectTitles15);
constinit const TextTable SectTitles19(kSectTitles19);
constinit const TextTable SectTitles23(kSectTitles23);
constinit const TextTable SectTitles27(kSectTitles27);
constinit const TextTable SectTitles14(kSectTitles14);
constinit const TextTable SectTitles13(kSectTitles13);
constinit const TextTable VirtueNames(kVirtueNames);
constinit const TextTable AttributeNames(kAttributeNames);
constinit const TextTable ArtStrokeNames(kArtStrokeNames);
constinit const TextTable SpecialArtNames(kSpecialArtNames);
constinit const TextTable AttributeNamesShort(kAttributeNamesShort);
