#include "foundation/tables/life_tables.h"

namespace {

constexpr const char* kHqSiegeStructureNames[11] = {"石墙",     "木墙",     "木制箭塔", "石制箭塔",
                                                    "木制城门", "石制城门", "幡",       "武器架",
                                                    "木箭坑",   "火龙阵",   "落石海"};
constexpr const char* kHqDefenceStructureNames[9] = {"石墙",   "木柱",   "箭塔", "火箭塔", "冰箭塔",
                                                     "毒气柱", "喷火柱", "石门", "石柱"};
constexpr const char* kFurnitureNames[34] = {
    "万岳字画",   "苍松字画",   "枫红字画",   "万花朝宗毯", "格子地毯", "龙凤呈祥毯", "虎皮地毯",
    "棕熊皮地毯", "黑熊皮地毯", "长形屏风",   "横形屏风",   "单人床",   "双人床",     "矮几",
    "茶几",       "长桌",       "大理石长桌", "圆桌",       "方桌",     "竹制方桌",   "蛾慈",
    "方椅",       "石制长椅",   "木制长椅",   "太师椅",     "龙椅",     "无锁柜子",   "有锁柜子",
    "幡",         "旗帜",       "落地花瓶",   "落地烛",     "威风八面", "气震山河"};
constexpr const char* kHousePriceLabels[2] = {"房屋总价", "房屋头款"};
constexpr const char* kHouseGrantMenu[3] = {"1. 授权给组织所有人", "2. 输入被授权人姓名",
                                            "3. 查看授权名单"};
constexpr const char* kHouseRevokeMenu[4] = {"1. 取消授权给组织所有人", "2. 输入取消被授权人姓名",
                                             "3. 取消全部授权人(不含组织)", "4. 查看授权名单"};
constexpr const char* kHouseStyleDescriptions[20] = {
    "简单的村庄民房，共有两间厢房，空间大！", "简单的村庄民房，共有两间厢房，空间大！",
    "简陋的村庄小屋，无隔间，空间不大！",     "宽敞的村庄瓦房，前有小院，适合一家人居住！",
    "坚固的石砌民房，冬暖夏凉，住得安心！",   "雅致的竹屋，清幽安静，适合读书练功！",
    "两层楼的木造小楼，楼上可以眺望远山！",   "气派的青砖大宅，厅堂宽敞，适合宴客！",
    "临水的小院，推窗便见荷塘，风景宜人！",   "朴实的农家土屋，附有菜园一块！",
    "精巧的庭园小筑，花木扶疏，四季皆美！",   "高大的楼阁，雕梁画栋，富贵人家的首选！",
    "镇上的店面住宅，楼下开店，楼上居住！",   "幽静的山居草堂，远离尘嚣，清心寡欲！",
    "结实的木屋，有两层楼，空间十足！",       "小巧的石屋，一人独居刚刚好！",
    "四合院式的宅第，四面厢房，气势非凡！",   "江南风格的水乡民居，白墙黑瓦，清雅秀丽！",
    "豪华的大宅院，两层楼十间房，应有尽有！", "镇上的精致楼房，交通方便，生活机能好！"};
constexpr const char* kHouseDoorMessages[4] = {"你已经把1楼房子的门打开", "你已经把1楼房子的门关闭",
                                               "你已经把2楼房子的门打开",
                                               "你已经把2楼房子的门关闭"};
constexpr const char* kHouseRentReplies[2] = {"租贷人已同意 此房屋已租贷成功",
                                              "租贷人已拒绝 此房屋已租贷失败"};
constexpr const char* kLotConfirmPrompts[2] = {"欲租贷请点选确定", "欲买此地请点选确定"};
constexpr const char* kHouseSignNames[13] = {
    "1. 门派招牌", "2. 武器店招牌", "3. 杂货店招牌", "4. 防具店招牌", "5. 木工所招牌",
    "6. 食堂招牌", "7. 不放置招牌", "门派招牌",      "武器店招牌",    "杂货店招牌",
    "防具店招牌",  "木工所招牌",    "食堂招牌"};
constexpr const char* kHouseRentRefusals[4] = {
    "你不是屋主 无法出租此屋", "此屋已经出租 无法出租此屋", "屋主尚未清空家俱 无法出租此屋",
    "屋主尚未缴清房贷 无法出租此屋"};
constexpr const char* kHouseGrantMenuFull[6] = {"1. 输入被授权人姓名",   "2. 输入取消被授权人姓名",
                                                "3. 授权给组织所有人",   "4. 取消授权给组织所有人",
                                                "5. 取消全部授权人使用", "6. 查看授权名单"};
constexpr const char* kStallCancelPrompts[2] = {"你确定要取消收购", "你确定要取消贩卖"};
constexpr const char* kHouseGrantStateTexts[2] = {"~你已经授权给你的组织~",
                                                  "~你尚未授权给你的组织~"};
constexpr const char* kLotOwnerMenu[4] = {"1. 我要卖掉此空地给系统", "2. 我要在此空地建造房子",
                                          "3. 我要缴纳此空地税", "4. 我要卖掉此空地给他人"};
constexpr const char* kLandTaxMessages[4] = {"你已成功缴纳地税", "非地主 缴纳地税失败",
                                             "你的金钱不足 缴纳地税失败", "无法提前预缴"};
constexpr const char* kMoneyDestinationTexts[2] = {"两加到你身上", "两加到钱庄"};
constexpr const char* kLotSaleReplies[2] = {"已同意 此空地已成功卖出", "对方已拒绝 此空地卖出失败"};
constexpr const char* kBoardPriceMessages[2] = {"设定棋盘价格成功 一次", "设定棋盘价格失败"};
constexpr const char* kBedPriceMessages[2] = {"设定床的价格成功 一次", "设定床的价格失败"};
constexpr const char* kPetErrandNames[6] = {"贩卖物品", "购买物品", "寄放物品",
                                            "修复物品", "送东西",   "寻人"};
constexpr const char* kPetTiredMessages[2] = {"宠物看起来很累的样子",
                                              "宠物需要休息........  宠物需要休息........"};
constexpr const char* kPetErrandMissingSkillMessages[6] = {
    "没有贩卖物品的生活技能", "没有购买物品的生活技能", "没有寄放物品的生活技能",
    "没有修复物品的生活技能", "没有送东西的生活技能",   "没有寻人的生活技能"};
constexpr const char* kPetErrandSkillNames[6] = {"贩卖物品技能", "购买物品技能", "寄放物品技能",
                                                 "修复物品技能", "送东西技能",   "寻人技能"};
constexpr const char* kPetBusyMessages[7] = {"你的宠物正在贩卖物品", "你的宠物正在购买物品",
                                             "你的宠物正在寄放物品", "你的宠物正拿物品去修复",
                                             "你的宠物正在送物品",   "你的宠物正在寻人",
                                             "你的宠物正在游玩"};
constexpr const char* kPetErrandArrivalTexts[2] = {"的Q宝托送东西给你", "的Q宝已找到你的行踪"};
constexpr const char* kPetSounds[9] = {"呼～呼～呼", "呼噜.. 呼噜..", "吼！！！",
                                       "吼！！！",   "嗷！嗷！嗷！ ", "? ? ?",
                                       "呦～呦～呦", "咩..咩..咩...", "沙..沙..沙..."};
constexpr const char* kBankMenu[6] = {"1. 我想把辛苦赚的钱存起来.", "2. 我想提领一些现金.",
                                      "3. 我想寄放物品到钱庄",      "4. 我想领取寄放的物品",
                                      "5. 我想汇钱给别人",          "6. 我想要离开"};
constexpr const char* kCostumeMasterNames[6] = {"玄机老人", "铁掌宗师", "青霞散人",
                                                "无尘禅师", "天机道长", "落霞剑圣"};
constexpr const char* kCostumeHeroNames[12] = {"萧云飞", "柳如烟", "楚天阔", "沈碧君",
                                               "燕南归", "白霜儿", "秦无忌", "苏晚晴",
                                               "岳行风", "叶清漪", "韩破军", "林小蝶"};
constexpr const char* kCostumeElderNames[13] = {
    "少林慧明大师", "武当清虚真人", "峨嵋静慧师太", "丐帮鲁长老", "华山宁长老",
    "昆仑何掌门",   "崆峒铁道人",   "点苍谢长老",   "明教殷法王", "唐门唐老太君",
    "五毒教蓝长老", "天山梅长老",   "全真丘道长"};
constexpr const char* kCostumeVillainNames[13] = {
    "血刀魔君", "鬼影书生", "毒手药王", "赤发魔头", "黑风寨主", "阴阳双煞", "铁面判官",
    "白骨夫人", "金钱豹王", "夺命书生", "九头蛇",   "断魂刀客", "玉面狐"};
constexpr const char* kCostumeTownsfolkNames[9] = {"客栈掌柜",   "药铺老板",   "捕快",
                                                   "驿站站长",   "杂货商人",   "守城卫兵",
                                                   "说书的老陈", "卖花的阿秀", "铁匠王大锤"};
constexpr const char* kApprenticeOfferReplies[5] = {"对方愿意收你为徒", "对方不愿意收你为徒",
                                                    "对方师徒关系未打开 不能收徒",
                                                    "对方尚未达到收徒资格", "对方已经达到收徒上限"};
constexpr const char* kMasterOfferReplies[5] = {"对方愿意拜你为师", "对方不愿意拜你为师",
                                                "对方师徒关系未打开 不能拜师",
                                                "对方已经有门派或师承", "你已经达到收徒上限"};
constexpr const char* kTeachLevelRefusals[26] = {
    "你设定基本刀法的级数不能大于自己的级数", "你设定基本枪法的级数不能大于自己的级数",
    "你设定基本剑法的级数不能大于自己的级数", "你设定基本鞭法的级数不能大于自己的级数",
    "你设定基本棍法的级数不能大于自己的级数", "你设定基本内功的级数不能大于自己的级数",
    "你设定基本刺术的级数不能大于自己的级数", "你设定基本身法的级数不能大于自己的级数",
    "你设定基本毒术的级数不能大于自己的级数", "你设定基本医术的级数不能大于自己的级数",
    "你设定基本阵法的级数不能大于自己的级数", "你设定搏击格斗的级数不能大于自己的级数",
    "你设定闪躲跳跃的级数不能大于自己的级数", "你设定拆招卸力的级数不能大于自己的级数",
    "你设定基本暗器的级数不能大于自己的级数", "你设定读书识字的级数不能大于自己的级数",
    "你设定臂力的级数不能大于自己的级数",     "你设定胆识的级数不能大于自己的级数",
    "你设定悟性的级数不能大于自己的级数",     "你设定福缘的级数不能大于自己的级数",
    "你设定定力的级数不能大于自己的级数",     "你设定机敏的级数不能大于自己的级数",
    "你设定根骨的级数不能大于自己的级数",     "你设定名声的级数不能大于自己的级数",
    "你设定江湖历练的级数不能大于自己的级数", "你设定实战经验不能大于自己的实战经验"};
constexpr const char* kCostumeHeroFigureNames[7] = {"男主角1", "男主角2", "男主角3", "男主角4",
                                                    "男主角5", "男主角6", "男主角7"};
constexpr const char* kCostumeHeroineFigureNames[6] = {"女主角1", "女主角2", "女主角3",
                                                       "女主角4", "女主角5", "女主角6"};
constexpr const char* kEventEncounterTexts[11] = {
    "有位大胡子路人以不友善的眼神瞟你。", "似乎有东西凌空朝你射来。",
    "走路突然踢到一个空酒瓶。",           "一个小孩哭着向你跑来。",
    "路边有位老婆婆挑着重担，步履蹒跚。", "一名书生拦住你，说要请教一个问题。",
    "你发现地上有一个鼓鼓的钱袋。",       "一群地痞围住了一个卖菜的小贩。",
    "有位江湖郎中向你兜售灵丹妙药。",     "天色忽然暗了下来，远处传来阵阵雷声。",
    "一只受伤的小狗躺在路边呜咽。"};
constexpr const char* kEventEncounterAnswers[44] = {"走过去质问他要做什么。",
                                                    "以更凶狠的眼神瞟回去。",
                                                    "给他一个友善的微笑。",
                                                    "上前询问发生了什么事。",
                                                    "（小心翼翼）上前询问发生了什么事。",
                                                    "（不假思索）上前询问发生了什么事。",
                                                    "（面带微笑）上前询问发生了什么事。",
                                                    "默默走开，不想惹麻烦。",
                                                    "（小心翼翼）默默走开，不想惹麻烦。",
                                                    "（不假思索）默默走开，不想惹麻烦。",
                                                    "（面带微笑）默默走开，不想惹麻烦。",
                                                    "拔出兵器，严阵以待。",
                                                    "（小心翼翼）拔出兵器，严阵以待。",
                                                    "（不假思索）拔出兵器，严阵以待。",
                                                    "（面带微笑）拔出兵器，严阵以待。",
                                                    "出手相助。",
                                                    "（小心翼翼）出手相助。",
                                                    "（不假思索）出手相助。",
                                                    "（面带微笑）出手相助。",
                                                    "掏出银两打发对方。",
                                                    "（小心翼翼）掏出银两打发对方。",
                                                    "（不假思索）掏出银两打发对方。",
                                                    "（面带微笑）掏出银两打发对方。",
                                                    "大声呼喊，请路人帮忙。",
                                                    "（小心翼翼）大声呼喊，请路人帮忙。",
                                                    "（不假思索）大声呼喊，请路人帮忙。",
                                                    "（面带微笑）大声呼喊，请路人帮忙。",
                                                    "仔细观察四周的动静。",
                                                    "（小心翼翼）仔细观察四周的动静。",
                                                    "（不假思索）仔细观察四周的动静。",
                                                    "（面带微笑）仔细观察四周的动静。",
                                                    "和对方攀谈几句。",
                                                    "（小心翼翼）和对方攀谈几句。",
                                                    "（不假思索）和对方攀谈几句。",
                                                    "（面带微笑）和对方攀谈几句。",
                                                    "转身就跑。",
                                                    "（小心翼翼）转身就跑。",
                                                    "（不假思索）转身就跑。",
                                                    "（面带微笑）转身就跑。",
                                                    "原地打坐，静观其变。",
                                                    "（小心翼翼）原地打坐，静观其变。",
                                                    "（不假思索）原地打坐，静观其变。",
                                                    "（面带微笑）原地打坐，静观其变。",
                                                    "跟在后面看看。"};
constexpr const char* kEventEncounterOutcomes[44] = {
    "路人不语，递来一面令牌。",
    "跟路人一言不合打起架来。",
    "两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)",
    "对方感激地送你一些银两。",
    "对方感激地送你一些银两。(运气不错)",
    "对方感激地送你一些银两。(真是倒楣)",
    "对方感激地送你一些银两。(这就是江湖)",
    "什么事都没发生，你继续赶路。",
    "什么事都没发生，你继续赶路。(运气不错)",
    "什么事都没发生，你继续赶路。(真是倒楣)",
    "什么事都没发生，你继续赶路。(这就是江湖)",
    "被人从背后偷袭，受了点轻伤。",
    "被人从背后偷袭，受了点轻伤。(运气不错)",
    "被人从背后偷袭，受了点轻伤。(真是倒楣)",
    "被人从背后偷袭，受了点轻伤。(这就是江湖)",
    "得到一张破旧的藏宝图。",
    "得到一张破旧的藏宝图。(运气不错)",
    "得到一张破旧的藏宝图。(真是倒楣)",
    "得到一张破旧的藏宝图。(这就是江湖)",
    "对方冷笑一声，转身离去。",
    "对方冷笑一声，转身离去。(运气不错)",
    "对方冷笑一声，转身离去。(真是倒楣)",
    "对方冷笑一声，转身离去。(这就是江湖)",
    "一场误会，双方哈哈大笑。",
    "一场误会，双方哈哈大笑。(运气不错)",
    "一场误会，双方哈哈大笑。(真是倒楣)",
    "一场误会，双方哈哈大笑。(这就是江湖)",
    "你的名声提升了。",
    "你的名声提升了。(运气不错)",
    "你的名声提升了。(真是倒楣)",
    "你的名声提升了。(这就是江湖)",
    "被卷入一场打斗。",
    "被卷入一场打斗。(运气不错)",
    "被卷入一场打斗。(真是倒楣)",
    "被卷入一场打斗。(这就是江湖)",
    "你的江湖历练增加了。",
    "你的江湖历练增加了。(运气不错)",
    "你的江湖历练增加了。(真是倒楣)",
    "你的江湖历练增加了。(这就是江湖)",
    "钱袋被扒走了。",
    "钱袋被扒走了。(运气不错)",
    "钱袋被扒走了。(真是倒楣)",
    "钱袋被扒走了。(这就是江湖)",
    "获得一颗药丸。"};
constexpr const char* kStoryScriptA[5] = {
    "白霜儿：师父临终前交代的事，我一定要办到。", "楚天阔：江湖上的恩怨，总要有个了断。",
    "白霜儿：我早就听说过你的名号，果然名不虚传。", "楚天阔：这一掌，你接得住吗？",
    "白霜儿：那一夜的大火，我永远都不会忘记。"};
constexpr const char* kStoryScriptB[7] = {"秦无忌：想不到你也来了。",
                                          "萧云飞：我们就此别过，后会有期。",
                                          "秦无忌：哼，想要这本秘笈，先问过我手中的剑！",
                                          "萧云飞：多谢少侠出手相救！",
                                          "秦无忌：酒来！今天不醉不归！",
                                          "萧云飞：前面的路不太平，大家要多加小心。",
                                          "秦无忌：天色已晚，不如先找个客栈歇脚。"};
constexpr const char* kStoryScriptC[10] = {"柳如烟：那一夜的大火，我永远都不会忘记。",
                                           "店小二：江湖路远，今日能在此相见，真是缘分。",
                                           "柳如烟：大家别吵了，先把事情弄清楚再说。",
                                           "店小二：此地不宜久留，我们快走。",
                                           "柳如烟：你到底是什么人？",
                                           "店小二：这件事情恐怕没有那么简单。",
                                           "柳如烟：有人在暗中跟踪我们。",
                                           "店小二：想不到你也来了。",
                                           "柳如烟：我们就此别过，后会有期。",
                                           "店小二：哼，想要这本秘笈，先问过我手中的剑！"};
constexpr const char* kStoryScriptD[9] = {"柳如烟：酒来！今天不醉不归！",
                                          "白霜儿：前面的路不太平，大家要多加小心。",
                                          "柳如烟：天色已晚，不如先找个客栈歇脚。",
                                          "白霜儿：师父临终前交代的事，我一定要办到。",
                                          "柳如烟：江湖上的恩怨，总要有个了断。",
                                          "白霜儿：我早就听说过你的名号，果然名不虚传。",
                                          "柳如烟：这一掌，你接得住吗？",
                                          "白霜儿：那一夜的大火，我永远都不会忘记。",
                                          "柳如烟：江湖路远，今日能在此相见，真是缘分。"};
constexpr const char* kQPetMenu[6] = {"１.购买Ｑ宝", "２.医疗Ｑ宝",     "３.寄养Ｑ宝",
                                      "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"};
constexpr const char* kPetCarryRefusals[4] = {"宠物无足够负重！", "宠物生病了无法帮你背负物品！",
                                              "宠物太累了无法帮你背负物品！",
                                              "宠物难过中无法帮你背负物品！"};
constexpr const char* kPetErrandDestinations[6] = {"去城内购买物品", "去城内贩卖物品",
                                                   "去钱庄寄放物品", "去钱庄修复物品",
                                                   "送东西给朋友",   "找寻朋友"};
constexpr const char* kPetErrandReports[18] = {"Q宝帮忙贩卖物品中....",
                                               "Q宝卖掉物品带回来",
                                               "Q宝没将物品卖掉！",
                                               "Q宝帮忙购买物品中....",
                                               "Q宝购买物品回来了。",
                                               "Q宝没买到你要的物品！",
                                               "Q宝帮忙寄放物品中.....",
                                               "Q宝帮你把物品寄放好了。",
                                               "Q宝没帮你寄放物品！",
                                               "Q宝帮忙修复物品中....",
                                               "Q宝帮你把物品修好了。",
                                               "Q宝没修理物品！",
                                               "Q宝帮忙送东西中....",
                                               "Q宝帮你把物品送出去了。",
                                               "Q宝送东西失败！",
                                               "Q宝帮忙寻人中....",
                                               "Q宝找到",
                                               "Q宝找不到你想找的人！"};
constexpr const char* kStoryScriptE[7] = {
    "神秘人：你到底是什么人？",         "萧云飞：这件事情恐怕没有那么简单。",
    "神秘人：有人在暗中跟踪我们。",     "萧云飞：想不到你也来了。",
    "神秘人：我们就此别过，后会有期。", "萧云飞：哼，想要这本秘笈，先问过我手中的剑！",
    "神秘人：多谢少侠出手相救！"};
constexpr const char* kStoryScriptF[9] = {"店小二：江湖上的恩怨，总要有个了断。",
                                          "沈碧君：我早就听说过你的名号，果然名不虚传。",
                                          "店小二：这一掌，你接得住吗？",
                                          "沈碧君：那一夜的大火，我永远都不会忘记。",
                                          "店小二：江湖路远，今日能在此相见，真是缘分。",
                                          "沈碧君：大家别吵了，先把事情弄清楚再说。",
                                          "店小二：此地不宜久留，我们快走。",
                                          "沈碧君：你到底是什么人？",
                                          "店小二：这件事情恐怕没有那么简单。"};
constexpr const char* kStoryScriptG[11] = {"萧云飞：我们就此别过，后会有期。",
                                           "柳如烟：哼，想要这本秘笈，先问过我手中的剑！",
                                           "萧云飞：多谢少侠出手相救！",
                                           "柳如烟：酒来！今天不醉不归！",
                                           "萧云飞：前面的路不太平，大家要多加小心。",
                                           "柳如烟：天色已晚，不如先找个客栈歇脚。",
                                           "萧云飞：师父临终前交代的事，我一定要办到。",
                                           "柳如烟：江湖上的恩怨，总要有个了断。",
                                           "萧云飞：我早就听说过你的名号，果然名不虚传。",
                                           "柳如烟：这一掌，你接得住吗？",
                                           "萧云飞：那一夜的大火，我永远都不会忘记。"};
constexpr const char* kStoryScriptH[8] = {"秦无忌：江湖路远，今日能在此相见，真是缘分。",
                                          "神秘人：大家别吵了，先把事情弄清楚再说。",
                                          "秦无忌：此地不宜久留，我们快走。",
                                          "神秘人：你到底是什么人？",
                                          "秦无忌：这件事情恐怕没有那么简单。",
                                          "神秘人：有人在暗中跟踪我们。",
                                          "秦无忌：想不到你也来了。",
                                          "神秘人：我们就此别过，后会有期。"};
constexpr const char* kStoryScriptI[4] = {
    "柳如烟：前面的路不太平，大家要多加小心。", "沈碧君：天色已晚，不如先找个客栈歇脚。",
    "柳如烟：师父临终前交代的事，我一定要办到。", "沈碧君：江湖上的恩怨，总要有个了断。"};
constexpr const char* kStoryScriptJ[3] = {"柳如烟：这件事情恐怕没有那么简单。",
                                          "店小二：有人在暗中跟踪我们。",
                                          "柳如烟：想不到你也来了。"};
constexpr const char* kStoryScriptK[3] = {"秦无忌：我早就听说过你的名号，果然名不虚传。",
                                          "萧云飞：这一掌，你接得住吗？",
                                          "秦无忌：那一夜的大火，我永远都不会忘记。"};
constexpr const char* kStoryScriptL[4] = {
    "神秘人：哼，想要这本秘笈，先问过我手中的剑！", "柳如烟：多谢少侠出手相救！",
    "神秘人：酒来！今天不醉不归！", "柳如烟：前面的路不太平，大家要多加小心。"};
constexpr const char* kStoryScriptM[11] = {"沈碧君：大家别吵了，先把事情弄清楚再说。",
                                           "萧云飞：此地不宜久留，我们快走。",
                                           "沈碧君：你到底是什么人？",
                                           "萧云飞：这件事情恐怕没有那么简单。",
                                           "沈碧君：有人在暗中跟踪我们。",
                                           "萧云飞：想不到你也来了。",
                                           "沈碧君：我们就此别过，后会有期。",
                                           "萧云飞：哼，想要这本秘笈，先问过我手中的剑！",
                                           "沈碧君：多谢少侠出手相救！",
                                           "萧云飞：酒来！今天不醉不归！",
                                           "沈碧君：前面的路不太平，大家要多加小心。"};
constexpr const char* kStoryScriptN[2] = {"神秘人：天色已晚，不如先找个客栈歇脚。",
                                          "秦无忌：师父临终前交代的事，我一定要办到。"};
constexpr const char* kStoryScriptO[4] = {
    "萧云飞：有人在暗中跟踪我们。", "沈碧君：想不到你也来了。", "萧云飞：我们就此别过，后会有期。",
    "沈碧君：哼，想要这本秘笈，先问过我手中的剑！"};
constexpr const char* kStoryScriptP[4] = {
    "萧云飞：这一掌，你接得住吗？", "店小二：那一夜的大火，我永远都不会忘记。",
    "萧云飞：江湖路远，今日能在此相见，真是缘分。", "店小二：大家别吵了，先把事情弄清楚再说。"};
constexpr const char* kStoryScriptQ[5] = {
    "楚天阔：多谢少侠出手相救！", "燕南归：酒来！今天不醉不归！",
    "楚天阔：前面的路不太平，大家要多加小心。", "燕南归：天色已晚，不如先找个客栈歇脚。",
    "楚天阔：师父临终前交代的事，我一定要办到。"};
constexpr const char* kStoryScriptR[6] = {
    "秦无忌：此地不宜久留，我们快走。",   "楚天阔：你到底是什么人？",
    "秦无忌：这件事情恐怕没有那么简单。", "楚天阔：有人在暗中跟踪我们。",
    "秦无忌：想不到你也来了。",           "楚天阔：我们就此别过，后会有期。"};
constexpr const char* kStoryScriptS[3] = {"店小二：师父临终前交代的事，我一定要办到。",
                                          "柳如烟：江湖上的恩怨，总要有个了断。",
                                          "店小二：我早就听说过你的名号，果然名不虚传。"};
constexpr const char* kStoryScriptT[4] = {
    "神秘人：想不到你也来了。", "燕南归：我们就此别过，后会有期。",
    "神秘人：哼，想要这本秘笈，先问过我手中的剑！", "燕南归：多谢少侠出手相救！"};
constexpr const char* kFurnitureKindNames[22] = {
    "大型置物柜", "小型木柜", "大型书柜",   "书架",       "收购摊",   "贩卖摊",
    "雕花木纹床", "木板床",   "桧木装饰柜", "武器装饰柜", "锦缎屏风", "木制屏风",
    "红桧木桌",   "杉松木桌", "红桧木椅",   "杉松木椅",   "镜子",     "熊皮地毯",
    "格纹地毯",   "翠绿瓷器", "柳树春秋",   "围棋盘"};
constexpr const char* kHorseMenu[2] = {"更改马匹姓名", "丢弃马匹"};
constexpr const char* kChildMenu[12] = {"小孩状况", "装备物品", "贩卖物品", "练习技能",
                                        "放置物品", "更改名字", "技能列表", "购买物品",
                                        "战斗辅助", "保留资源", "取出物品", "更换保姆"};
constexpr const char* kSectFounderMenu[13] = {
    "开山立派", "门派规范", "清理门户", "掌门让位", "权责分配", "门派点数", "门派成员",
    "寄警告函", "取消警告", "门派记事", "门人师承", "开除见习", "确定并派"};
constexpr const char* kSectRankMenu[4] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
constexpr const char* kSectMemberMenu[11] = {"门派状况", "门派规范", "门派捐款", "门派物品",
                                             "掌门罢免", "掌门推举", "门派记事", "查推举票",
                                             "正式入派", "警告名单", "并派投票"};
constexpr const char* kSectRuleNames[5] = {"PK 值", "同门相残", "不准吃荤", "杀气", "善恶值"};
constexpr const char* kFlowerMessages[53] = {
    "不管你在天涯海角，我的心都在想著你!",
    "我不相信永远的爱情，因为我只会一天比一天更爱你!",
    "爱是什么?爱就是在你有需要的时候陪著你!在你不需要的时候，会等你!",
    "想你的时候，我总是想起你的笑容!",
    "想你的时候，我的心只属于你!",
    "想你的时候，愿这束花替我陪著你!",
    "想你的时候，你就是我最美的风景!",
    "想你的时候，只想牵著你的手!",
    "每一个清晨，我总是想起你的笑容!",
    "每一个清晨，我的心只属于你!",
    "每一个清晨，愿这束花替我陪著你!",
    "每一个清晨，你就是我最美的风景!",
    "每一个清晨，只想牵著你的手!",
    "月圆的夜里，我总是想起你的笑容!",
    "月圆的夜里，我的心只属于你!",
    "月圆的夜里，愿这束花替我陪著你!",
    "月圆的夜里，你就是我最美的风景!",
    "月圆的夜里，只想牵著你的手!",
    "风起的时候，我总是想起你的笑容!",
    "风起的时候，我的心只属于你!",
    "风起的时候，愿这束花替我陪著你!",
    "风起的时候，你就是我最美的风景!",
    "风起的时候，只想牵著你的手!",
    "走遍江湖，我总是想起你的笑容!",
    "走遍江湖，我的心只属于你!",
    "走遍江湖，愿这束花替我陪著你!",
    "走遍江湖，你就是我最美的风景!",
    "走遍江湖，只想牵著你的手!",
    "细雨纷飞时，我总是想起你的笑容!",
    "细雨纷飞时，我的心只属于你!",
    "细雨纷飞时，愿这束花替我陪著你!",
    "细雨纷飞时，你就是我最美的风景!",
    "细雨纷飞时，只想牵著你的手!",
    "看见花开，我总是想起你的笑容!",
    "看见花开，我的心只属于你!",
    "看见花开，愿这束花替我陪著你!",
    "看见花开，你就是我最美的风景!",
    "看见花开，只想牵著你的手!",
    "闭上眼睛，我总是想起你的笑容!",
    "闭上眼睛，我的心只属于你!",
    "闭上眼睛，愿这束花替我陪著你!",
    "闭上眼睛，你就是我最美的风景!",
    "闭上眼睛，只想牵著你的手!",
    "千山万水，我总是想起你的笑容!",
    "千山万水，我的心只属于你!",
    "千山万水，愿这束花替我陪著你!",
    "千山万水，你就是我最美的风景!",
    "千山万水，只想牵著你的手!",
    "今生今世，我总是想起你的笑容!",
    "今生今世，我的心只属于你!",
    "今生今世，愿这束花替我陪著你!",
    "今生今世，你就是我最美的风景!",
    "今生今世，只想牵著你的手!"};
constexpr const char* kMercenaryModeNames[8] = {"主动攻击型", "弱点攻击型", "台柱攻击型",
                                                "回避攻击型", "完全防御型", "保护雇主型",
                                                "退后防御型", "走为上策型"};
constexpr const char* kMercenaryModeDescriptions[8] = {
    "不顾后果的攻击,先攻击最靠近的敌人,完全不管防御",
    "先攻击最弱的敌人,不考虑防御",
    "先攻击最强的敌人,不考虑防御",
    "挑落单的敌人攻击,不敌时会退后防御",
    "战斗从始至终都在防御...",
    "会挡在雇主面前战斗,同时承受雇主所受的攻击",
    "退到战线最后方战斗,通常是为了逃跑时先采取的战略",
    "逃跑,逃跑,逃跑,三十六计走为上策"};
constexpr const char* kMercenaryDescriptions[10] = {"来自南方枪法世家,擅长秦彩刀法",
                                                    "少林弟子,精于佛法与普陀杖法",
                                                    "峨嵋新秀,一手回风拂柳剑丝毫不逊于男子",
                                                    "出身武当山下,擅长太极拳法",
                                                    "塞北刀客,一把弯刀纵横大漠",
                                                    "唐门旁支,精通各式暗器",
                                                    "丐帮弟子,一套降魔棍法使得虎虎生风",
                                                    "江南名医之后,医术高明兼习点穴",
                                                    "昆仑派外门弟子,剑走轻灵",
                                                    "苗疆女子,善用毒术与长鞭"};
constexpr const char* kLanternWishTitles[26] = {
    "恭喜",     "祝福",     "爱情",     "友情",     "克薄",     "新年快乐", "恭贺新禧",
    "红包多多", "恭喜发财", "年年有余", "世界和平", "国泰民安", "永保安康", "开拓未来",
    "事事如意", "爱情顺利", "早生贵子", "永远幸福", "永浴爱河", "天下无敌", "苍澜制霸",
    "笑傲天下", "学业第一", "考试顺利", "追分成功", "金榜题名"};
constexpr const char* kLanternWishTexts[102] = {"希望新的一年所有快乐幸福的事都围绕在你身旁",
                                                "愿你的未来就像这盏天灯一样的光明灿烂",
                                                "祝你心想事成，事事顺利",
                                                "愿你身体健康",
                                                "愿你万事如意",
                                                "愿你平安喜乐",
                                                "愿你财源广进",
                                                "愿你步步高升",
                                                "愿你心想事成",
                                                "愿你笑口常开",
                                                "愿你前程似锦",
                                                "愿你阖家欢乐",
                                                "愿你福星高照",
                                                "愿你好运连连",
                                                "愿你幸福美满",
                                                "愿你金榜题名",
                                                "愿你武功盖世",
                                                "愿你早日找到真爱",
                                                "愿你天天开心",
                                                "愿你年年有余",
                                                "愿你事业顺利",
                                                "愿你青春永驻",
                                                "愿你吉祥如意",
                                                "愿你一帆风顺",
                                                "愿你心情愉快",
                                                "愿你平平安安",
                                                "愿你福寿双全",
                                                "愿你大展鸿图",
                                                "祝你身体健康",
                                                "祝你万事如意",
                                                "祝你平安喜乐",
                                                "祝你财源广进",
                                                "祝你步步高升",
                                                "祝你心想事成",
                                                "祝你笑口常开",
                                                "祝你前程似锦",
                                                "祝你阖家欢乐",
                                                "祝你福星高照",
                                                "祝你好运连连",
                                                "祝你幸福美满",
                                                "祝你金榜题名",
                                                "祝你武功盖世",
                                                "祝你早日找到真爱",
                                                "祝你天天开心",
                                                "祝你年年有余",
                                                "祝你事业顺利",
                                                "祝你青春永驻",
                                                "祝你吉祥如意",
                                                "祝你一帆风顺",
                                                "祝你心情愉快",
                                                "祝你平平安安",
                                                "祝你福寿双全",
                                                "祝你大展鸿图",
                                                "希望你身体健康",
                                                "希望你万事如意",
                                                "希望你平安喜乐",
                                                "希望你财源广进",
                                                "希望你步步高升",
                                                "希望你心想事成",
                                                "希望你笑口常开",
                                                "希望你前程似锦",
                                                "希望你阖家欢乐",
                                                "希望你福星高照",
                                                "希望你好运连连",
                                                "希望你幸福美满",
                                                "希望你金榜题名",
                                                "希望你武功盖世",
                                                "希望你早日找到真爱",
                                                "希望你天天开心",
                                                "希望你年年有余",
                                                "希望你事业顺利",
                                                "希望你青春永驻",
                                                "希望你吉祥如意",
                                                "希望你一帆风顺",
                                                "希望你心情愉快",
                                                "希望你平平安安",
                                                "希望你福寿双全",
                                                "希望你大展鸿图",
                                                "盼你身体健康",
                                                "盼你万事如意",
                                                "盼你平安喜乐",
                                                "盼你财源广进",
                                                "盼你步步高升",
                                                "盼你心想事成",
                                                "盼你笑口常开",
                                                "盼你前程似锦",
                                                "盼你阖家欢乐",
                                                "盼你福星高照",
                                                "盼你好运连连",
                                                "盼你幸福美满",
                                                "盼你金榜题名",
                                                "盼你武功盖世",
                                                "盼你早日找到真爱",
                                                "盼你天天开心",
                                                "盼你年年有余",
                                                "盼你事业顺利",
                                                "盼你青春永驻",
                                                "盼你吉祥如意",
                                                "盼你一帆风顺",
                                                "盼你心情愉快",
                                                "盼你平平安安",
                                                "盼你福寿双全"};
constexpr const char* kPetTalkTexts[49] = {
    "你好！你好！",           "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。",
    "主人，我肚子饿了！",     "主人，带我去玩嘛！",       "主人，今天天气真好！",
    "主人，我好想睡觉～",     "主人，那边有好吃的！",     "主人，你好厉害喔！",
    "主人，不要丢下我！",     "主人，陪我散步好不好？",   "嘿嘿，我肚子饿了！",
    "嘿嘿，带我去玩嘛！",     "嘿嘿，今天天气真好！",     "嘿嘿，我好想睡觉～",
    "嘿嘿，那边有好吃的！",   "嘿嘿，你好厉害喔！",       "嘿嘿，不要丢下我！",
    "嘿嘿，陪我散步好不好？", "喂喂，我肚子饿了！",       "喂喂，带我去玩嘛！",
    "喂喂，今天天气真好！",   "喂喂，我好想睡觉～",       "喂喂，那边有好吃的！",
    "喂喂，你好厉害喔！",     "喂喂，不要丢下我！",       "喂喂，陪我散步好不好？",
    "呜呜，我肚子饿了！",     "呜呜，带我去玩嘛！",       "呜呜，今天天气真好！",
    "呜呜，我好想睡觉～",     "呜呜，那边有好吃的！",     "呜呜，你好厉害喔！",
    "呜呜，不要丢下我！",     "呜呜，陪我散步好不好？",   "哇，我肚子饿了！",
    "哇，带我去玩嘛！",       "哇，今天天气真好！",       "哇，我好想睡觉～",
    "哇，那边有好吃的！",     "哇，你好厉害喔！",         "哇，不要丢下我！",
    "哇，陪我散步好不好？",   "咦，我肚子饿了！",         "咦，带我去玩嘛！",
    "咦，今天天气真好！",     "咦，我好想睡觉～",         "咦，那边有好吃的！",
    "咦，你好厉害喔！"};
constexpr const char* kHqLayoutLabels[2] = {"储存总坛布置:", "读取总坛布置:"};
constexpr const char* kLayoutSlotNames[5] = {"第1組", "第2組", "第3組", "第4組", "第5組"};
constexpr const char* kKillNoticeKinds[2] = {"被杀公告", "杀人公告"};
constexpr const char* kConfessionPromptParts[2] = {"是否接受", "告白"};
constexpr const char* kStoryScriptU[4] = {
    "店小二：那一夜的大火，我永远都不会忘记。", "楚天阔：江湖路远，今日能在此相见，真是缘分。",
    "店小二：大家别吵了，先把事情弄清楚再说。", "楚天阔：此地不宜久留，我们快走。"};
constexpr const char* kStoryScriptV[7] = {"柳如烟：酒来！今天不醉不归！",
                                          "沈碧君：前面的路不太平，大家要多加小心。",
                                          "柳如烟：天色已晚，不如先找个客栈歇脚。",
                                          "沈碧君：师父临终前交代的事，我一定要办到。",
                                          "柳如烟：江湖上的恩怨，总要有个了断。",
                                          "沈碧君：我早就听说过你的名号，果然名不虚传。",
                                          "柳如烟：这一掌，你接得住吗？"};
constexpr const char* kConfessionBoardMenu[5] = {"您要使用下列哪一项功能", "观赏告白功能",
                                                 "我要刊登告白", "我要帮人加油", "我要删除告白"};
constexpr const char* kConfessionRefusals[3] = {"您的条件不符合，请参考月老的刊登告白教学。",
                                                "您今天已加油过了。", "身上金钱不足。"};
constexpr const char* kConfessionLetterTitle[1] = {"情人节告白信"};
constexpr const char* kConfessionDeletePrompt[1] = {"确定要删除告白？ 需要手续费1万两。"};
constexpr const char* kConfessionResults[4] = {"删除成功", "删除失败", "加油成功",
                                               "您今日已经加油过了。"};
constexpr const char* kConfessionListTitles[2] = {"告白排行榜", "告白名单"};
constexpr const char* kConfessionListHeadings[3] = {"告白者", "对象", "人气"};
constexpr const char* kConfessionDetailLabels[5] = {"告白者：", "对象 ： ", "内容：", "标题：",
                                                    " 的回覆："};
constexpr const char* kNotEnoughMoneyText[1] = {"身上金钱不足"};
constexpr const char* kCheerPromptParts[3] = {"确定要为", "加油？", "需要手续费1万两"};
constexpr const char* kConfessionLetterTitleB[1] = {"情人节告白信"};
constexpr const char* kAlreadyConfessedText[1] = {"您已经告白过了"};
constexpr const char* kNoConfessionText[1] = {"目前没有任何告白"};
constexpr const char* kConfessionFullText[1] = {"『告白名额已满，请等待有空的名额，再告白。』"};
constexpr const char* kPostFailedText[1] = {"刊登失败"};

}  // namespace

constinit const TextTable HqSiegeStructureNames(kHqSiegeStructureNames);
constinit const TextTable HqDefenceStructureNames(kHqDefenceStructureNames);
constinit const TextTable FurnitureNames(kFurnitureNames);
constinit const TextTable HousePriceLabels(kHousePriceLabels);
constinit const TextTable HouseGrantMenu(kHouseGrantMenu);
constinit const TextTable HouseRevokeMenu(kHouseRevokeMenu);
constinit const TextTable HouseStyleDescriptions(kHouseStyleDescriptions);
constinit const TextTable HouseDoorMessages(kHouseDoorMessages);
constinit const TextTable HouseRentReplies(kHouseRentReplies);
constinit const TextTable LotConfirmPrompts(kLotConfirmPrompts);
constinit const TextTable HouseSignNames(kHouseSignNames);
constinit const TextTable HouseRentRefusals(kHouseRentRefusals);
constinit const TextTable HouseGrantMenuFull(kHouseGrantMenuFull);
constinit const TextTable StallCancelPrompts(kStallCancelPrompts);
constinit const TextTable HouseGrantStateTexts(kHouseGrantStateTexts);
constinit const TextTable LotOwnerMenu(kLotOwnerMenu);
constinit const TextTable LandTaxMessages(kLandTaxMessages);
constinit const TextTable MoneyDestinationTexts(kMoneyDestinationTexts);
constinit const TextTable LotSaleReplies(kLotSaleReplies);
constinit const TextTable BoardPriceMessages(kBoardPriceMessages);
constinit const TextTable BedPriceMessages(kBedPriceMessages);
constinit const TextTable PetErrandNames(kPetErrandNames);
constinit const TextTable PetTiredMessages(kPetTiredMessages);
constinit const TextTable PetErrandMissingSkillMessages(kPetErrandMissingSkillMessages);
constinit const TextTable PetErrandSkillNames(kPetErrandSkillNames);
constinit const TextTable PetBusyMessages(kPetBusyMessages);
constinit const TextTable PetErrandArrivalTexts(kPetErrandArrivalTexts);
constinit const TextTable PetSounds(kPetSounds);
constinit const TextTable BankMenu(kBankMenu);
constinit const TextTable CostumeMasterNames(kCostumeMasterNames);
constinit const TextTable CostumeHeroNames(kCostumeHeroNames);
constinit const TextTable CostumeElderNames(kCostumeElderNames);
constinit const TextTable CostumeVillainNames(kCostumeVillainNames);
constinit const TextTable CostumeTownsfolkNames(kCostumeTownsfolkNames);
constinit const TextTable ApprenticeOfferReplies(kApprenticeOfferReplies);
constinit const TextTable MasterOfferReplies(kMasterOfferReplies);
constinit const TextTable TeachLevelRefusals(kTeachLevelRefusals);
constinit const TextTable CostumeHeroFigureNames(kCostumeHeroFigureNames);
constinit const TextTable CostumeHeroineFigureNames(kCostumeHeroineFigureNames);
constinit const TextTable EventEncounterTexts(kEventEncounterTexts);
constinit const TextTable EventEncounterAnswers(kEventEncounterAnswers);
constinit const TextTable EventEncounterOutcomes(kEventEncounterOutcomes);
constinit const TextTable StoryScriptA(kStoryScriptA);
constinit const TextTable StoryScriptB(kStoryScriptB);
constinit const TextTable StoryScriptC(kStoryScriptC);
constinit const TextTable StoryScriptD(kStoryScriptD);
constinit const TextTable QPetMenu(kQPetMenu);
constinit const TextTable PetCarryRefusals(kPetCarryRefusals);
constinit const TextTable PetErrandDestinations(kPetErrandDestinations);
constinit const TextTable PetErrandReports(kPetErrandReports);
constinit const TextTable StoryScriptE(kStoryScriptE);
constinit const TextTable StoryScriptF(kStoryScriptF);
constinit const TextTable StoryScriptG(kStoryScriptG);
constinit const TextTable StoryScriptH(kStoryScriptH);
constinit const TextTable StoryScriptI(kStoryScriptI);
constinit const TextTable StoryScriptJ(kStoryScriptJ);
constinit const TextTable StoryScriptK(kStoryScriptK);
constinit const TextTable StoryScriptL(kStoryScriptL);
constinit const TextTable StoryScriptM(kStoryScriptM);
constinit const TextTable StoryScriptN(kStoryScriptN);
constinit const TextTable StoryScriptO(kStoryScriptO);
constinit const TextTable StoryScriptP(kStoryScriptP);
constinit const TextTable StoryScriptQ(kStoryScriptQ);
constinit const TextTable StoryScriptR(kStoryScriptR);
constinit const TextTable StoryScriptS(kStoryScriptS);
constinit const TextTable StoryScriptT(kStoryScriptT);
constinit const TextTable FurnitureKindNames(kFurnitureKindNames);
constinit const TextTable HorseMenu(kHorseMenu);
constinit const TextTable ChildMenu(kChildMenu);
constinit const TextTable SectFounderMenu(kSectFounderMenu);
constinit const TextTable SectRankMenu(kSectRankMenu);
constinit const TextTable SectMemberMenu(kSectMemberMenu);
constinit const TextTable SectRuleNames(kSectRuleNames);
constinit const TextTable FlowerMessages(kFlowerMessages);
constinit const TextTable MercenaryModeNames(kMercenaryModeNames);
constinit const TextTable MercenaryModeDescriptions(kMercenaryModeDescriptions);
constinit const TextTable MercenaryDescriptions(kMercenaryDescriptions);
constinit const TextTable LanternWishTitles(kLanternWishTitles);
constinit const TextTable LanternWishTexts(kLanternWishTexts);
constinit const TextTable PetTalkTexts(kPetTalkTexts);
constinit const TextTable HqLayoutLabels(kHqLayoutLabels);
constinit const TextTable LayoutSlotNames(kLayoutSlotNames);
constinit const TextTable KillNoticeKinds(kKillNoticeKinds);
constinit const TextTable ConfessionPromptParts(kConfessionPromptParts);
constinit const TextTable StoryScriptU(kStoryScriptU);
constinit const TextTable StoryScriptV(kStoryScriptV);
constinit const TextTable ConfessionBoardMenu(kConfessionBoardMenu);
constinit const TextTable ConfessionRefusals(kConfessionRefusals);
constinit const TextTable ConfessionLetterTitle(kConfessionLetterTitle);
constinit const TextTable ConfessionDeletePrompt(kConfessionDeletePrompt);
constinit const TextTable ConfessionResults(kConfessionResults);
constinit const TextTable ConfessionListTitles(kConfessionListTitles);
constinit const TextTable ConfessionListHeadings(kConfessionListHeadings);
constinit const TextTable ConfessionDetailLabels(kConfessionDetailLabels);
constinit const TextTable NotEnoughMoneyText(kNotEnoughMoneyText);
constinit const TextTable CheerPromptParts(kCheerPromptParts);
constinit const TextTable ConfessionLetterTitleB(kConfessionLetterTitleB);
constinit const TextTable AlreadyConfessedText(kAlreadyConfessedText);
constinit const TextTable NoConfessionText(kNoConfessionText);
constinit const TextTable ConfessionFullText(kConfessionFullText);
constinit const TextTable PostFailedText(kPostFailedText);
