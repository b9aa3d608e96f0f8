#include "foundation/tables/item_tables.h"

namespace {

constexpr const char* kTradeFailureMessages[2] = {"你的金钱不足, 购买失败",
                                                  "你的物品太多放不下 交易失败"};
constexpr const char* kGunDescriptionLabels[5] = {
    "枪枝名称: ", "攻击范围: ", "剩余弹量: ", "目前弹量: ", "剩余空间: "};
constexpr const char* kRepairAgreeMessages[2] = {"对方已同意要修复", "对方已同意要你修复"};
constexpr const char* kRepairCancelMessages[2] = {"对方已取消要修复", "对方已拒绝要你修复"};
constexpr const char* kSunStoneNames[30] = {
    "日烁石", "日耀石", "日辉石", "日影石", "日彩石", "日夕石", "日雨石", "日云石",
    "日露石", "日雾石", "日冰石", "日霜石", "日雪石", "日电石", "日雷石", "珀日石",
    "□日石",  "□日石",  "瑜日石", "瑶日石", "玑日石", "璃日石", "璀日石", "璨日石",
    "璐日石", "璞日石", "珞日石", "璇日石", "玲日石", "珑日石"};
constexpr const char* kMoonStoneNames[30] = {
    "月烁石", "月耀石", "月辉石", "月影石", "月彩石", "月夕石", "月雨石", "月云石",
    "月露石", "月雾石", "月冰石", "月霜石", "月雪石", "月电石", "月雷石", "珀月石",
    "□月石",  "□月石",  "瑜月石", "瑶月石", "玑月石", "璃月石", "璀月石", "璨月石",
    "璐月石", "璞月石", "珞月石", "璇月石", "玲月石", "珑月石"};
constexpr const char* kStarStoneNames[30] = {
    "星烁石", "星耀石", "星辉石", "星影石", "星彩石", "星夕石", "星雨石", "星云石",
    "星露石", "星雾石", "星冰石", "星霜石", "星雪石", "星电石", "星雷石", "珀星石",
    "□星石",  "□星石",  "瑜星石", "瑶星石", "玑星石", "璃星石", "璀星石", "璨星石",
    "璐星石", "璞星石", "珞星石", "璇星石", "玲星石", "珑星石"};
constexpr const char* kSunWoodNames[30] = {
    "日杨木",     "垂日木",     "埠日木",     "噬日硬木", "三出□日木",    "白日木",
    "勾边黑日木", "藏日木",     "日桐木",     "九节日木", "纯白日木",     "盖日榉木",
    "悬日无花木", "无日火刺木", "黄花岁日木", "日澈榆木", "揽日桔木",     "接日斑点瑰木",
    "红日桧木",   "日果变叶木", "洋日槐木",   "刺日木",   "盘日樟木",     "皱叶日杉木",
    "包花□日木",  "破日岑木",   "虚日□木",    "环日□木",  "狩荚莠日柏木", "乌日铁木"};
constexpr const char* kMoonWoodNames[30] = {
    "月杨木",     "垂月木",     "埠月木",     "噬月硬木", "三出□月木",    "白月木",
    "勾边黑月木", "藏月木",     "月桐木",     "九节月木", "纯白月木",     "盖月榉木",
    "悬月无花木", "无月火刺木", "黄花岁月木", "月澈榆木", "揽月桔木",     "接月斑点瑰木",
    "红月桧木",   "月果变叶木", "洋月槐木",   "刺月木",   "盘月樟木",     "皱叶月杉木",
    "包花□月木",  "破月岑木",   "虚月□木",    "环月□木",  "狩荚莠月柏木", "乌月铁木"};
constexpr const char* kStarWoodNames[30] = {
    "星杨木",     "垂星木",     "埠星木",     "噬星硬木", "三出□星木",    "白星木",
    "勾边黑星木", "藏星木",     "星桐木",     "九节星木", "纯白星木",     "盖星榉木",
    "悬星无花木", "无星火刺木", "黄花岁星木", "星澈榆木", "揽星桔木",     "接星斑点瑰木",
    "红星桧木",   "星果变叶木", "洋星槐木",   "刺星木",   "盘星樟木",     "皱叶星杉木",
    "包花□星木",  "破星岑木",   "虚星□木",    "环星□木",  "狩荚莠星柏木", "乌星铁木"};
constexpr const char* kFishNames[30] = {
    "巨鳞甲鱼", "虎斑曳尾雕", "勾尾刺□",    "短吻食人鱼", "细骨鳕鱼",   "彩面鲶鱼",
    "钳嘴鱼",   "披甲旗鱼",   "七星电鳗",   "泪斑吴郭鱼", "刺皮海马",   "八脚鱼",
    "咸水河豚", "虎爪蟹",     "棱星牡蛎",   "毒鳌龙虾",   "长尾硬皮鲨", "扇叶螺",
    "刀鳍鲽鱼", "食虎鲨",     "红星狮子鱼", "红眼细尾鳟", "钜鹊蚵",     "吻刺背海马",
    "石头鱼",   "叩头梭鱼石", "牛角螯蟹",   "散樱海星",   "坚嘴马林鱼", "褐腹鲭鱼"};
constexpr const char* kRestoreResultMessages[2] = {"还原成功", "还原失败"};
constexpr const char* kAccessoryKindNames[2] = {"戒子", "项炼"};
constexpr const char* kSunSeedNames[30] = {
    "拨日草种子",     "阳日草种子",     "麝日香花种子",     "阳紫蕨种子",   "阳桐树种子",
    "烈日芙蓉种子",   "日果茴香种子",   "火□桂草种子",      "艳日蕨种子",   "缺日海棠种子",
    "百日揽仁种子",   "日苋草种子",     "红日地茯苓种子",   "吊阳树种子",   "红日羊蹄甲种子",
    "午日花种子",     "归日杨柳种子",   "三叶潮日竹荚种子", "乌日草种子",   "烘日荆棘种子",
    "拜日草种子",     "绝日藤种子",     "枯日刺桐种子",     "日见毛柿种子", "红日火种子",
    "噬日决明子种子", "千年日杨树种子", "中日榄仁种子",     "盗日草种子",   "捣阳山毛榉种子"};
constexpr const char* kMoonSeedNames[30] = {
    "拨月草种子",     "阴月树种子",     "麝月香花种子",     "月紫蕨种子",   "月桐树种子",
    "琴月芙蓉种子",   "月果茴香种子",   "月芽桂草种子",     "月型蕨种子",   "缺月海棠种子",
    "六月雪种子",     "月苋草种子",     "冷月地茯苓种子",   "勾月树种子",   "青月羊蹄甲种子",
    "白月花种子",     "归月杨柳种子",   "伞叶潮月竹荚种子", "鬼月草种子",   "吞月荆棘种子",
    "圆月草种子",     "绝月藤种子",     "冷月刺桐种子",     "月见毛柿种子", "含月杜仲种子",
    "噬月决明子种子", "千年月杨树种子", "疾月榄仁种子",     "断月草种子",   "映月山毛榉种子"};
constexpr const char* kStarSeedNames[30] = {
    "拨星草种子",     "灿星花种子",     "麝星香花种子",     "星紫荆种子",   "星桐树种子",
    "□星芙蓉种子",    "星果茴香种子",   "星芒桂草种子",     "流星蕨种子",   "缺星海棠种子",
    "繁星武竹种子",   "星苋草种子",     "坠星地茯苓种子",   "魁星树种子",   "星黄羊蹄甲种子",
    "淡星花种子",     "归星杨柳种子",   "圆叶潮星竹荚种子", "圣星草种子",   "吸星荆棘种子",
    "七星草种子",     "绝星藤种子",     "星落刺桐种子",     "星见毛柿种子", "星铁苋种子",
    "噬星决明子种子", "千年星杨树种子", "缓星榄仁种子",     "抽星草种子",   "星枝山毛榉种子"};
constexpr const char* kVirtualTreasureGradeNames[6] = {"第一级虚拟宝物", "第二级虚拟宝物",
                                                       "第三级虚拟宝物", "第四级虚拟宝物",
                                                       "第五级虚拟宝物", "第六级虚拟宝物"};
constexpr const char* kFoodDrinkEffectMessages[4] = {
    "吃了法国面包 饱食度将维持一天", "喝了矿泉水 饮水度度将维持一天", "法国面包饱食度时效已过",
    "矿泉水饮水度时效已过"};
constexpr const char* kAlchemyHelpTexts[3] = {
    "1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。",
    "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。",
    "3."
    "由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制出宝物以外还"
    "能让熟练度有所增加。"};
constexpr const char* kSecretBookKindNames[2] = {"秘本", "宝典"};
constexpr const char* kItemUseChoices[4] = {"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"};
constexpr const char* kToolNames[22] = {"斧头",   "烧炭炉", "锯子",   "刨刀", "纺纱",   "织布",
                                        "针线包", "",       "烤炉",   "",     "十字搞", "采砂器",
                                        "打铁锤", "",       "打铁锤", "",     "锄头",   "",
                                        "钓竿",   "渔网",   "锅子",   "蒸笼"};
constexpr const char* kStorageGrantChoices[2] = {"领取物品", "删除授权人"};
constexpr const char* kElixirActiveTexts[4] = {"烈日丹药效中...", "月痕丹药效中...",
                                               "星梦丹药效中...", "寒冰丹药效中..."};
constexpr const char* kElixirStartMessages[4] = {
    "烈日丹药效开始 日防加200", "月痕丹药效开始 月防加200", "星梦丹药效开始 星防加200",
    "寒冰丹药效开始 冰防加200"};
constexpr const char* kElixirEndMessages[4] = {"烈日丹药效结束", "月痕丹药效结束", "星梦丹药效结束",
                                               "寒冰丹药效结束"};
constexpr const char* kPrizeListHeadings[2] = {"奖品", "所需点数"};
constexpr const char* kPotionActiveTexts[17] = {
    "自修加倍丹药效中...",     "海洋之心药效中...",   "圣洁之心药效中...", "热血之心药效中...",
    "涌泉之心药效中...",       "正露丸药效中...",     "战斗狼烟药效中...", "朝阳无极丹药效中...",
    "烈阳乾坤丹药效中...",     "炽阳扭转丹药效中...", "幸运之星药效中...", "无敌幸运之星药效中...",
    "自修加倍丹(大)药效中...", "无极武卷使用中...",   "无极铠卷使用中...", "爆击丹药效中...",
    "闪避丹药效中..."};
constexpr const char* kPotionStartMessages[17] = {"自修加倍丹药效开始",
                                                  "海洋之心药效开始",
                                                  "圣洁之心药效开始",
                                                  "热血之心药效开始",
                                                  "涌泉之心药效开始",
                                                  "正露丸药效开始",
                                                  "战斗狼烟药效开始",
                                                  "朝阳无极丹药效开始",
                                                  "烈阳乾坤丹药效开始",
                                                  "炽阳扭转丹药效开始",
                                                  "幸运之星药效开始",
                                                  "无敌幸运之星药效开始",
                                                  "自修加倍丹(大)药效开始",
                                                  "无极武卷开始使用",
                                                  "无极铠卷开始使用",
                                                  "",
                                                  ""};
constexpr const char* kPotionEndMessages[17] = {"自修加倍丹药效结束",
                                                "海洋之心药效结束",
                                                "圣洁之心药效结束",
                                                "热血之心药效结束",
                                                "涌泉之心药效结束",
                                                "正露丸药效结束",
                                                "战斗狼烟药效结束",
                                                "朝阳无极丹药效结束",
                                                "烈阳乾坤丹药效结束",
                                                "炽阳扭转丹药效结束",
                                                "幸运之星药效结束",
                                                "无敌幸运之星药效结束",
                                                "自修加倍丹(大)药效结束",
                                                "无极武卷结束使用",
                                                "无极铠卷结束使用",
                                                "",
                                                ""};
constexpr const char* kBoxNames[3] = {"日 光 宝 盒", "月 光 宝 盒", "星 光 宝 盒"};
constexpr const char* kConditionNames[6] = {"极佳", "佳", "良好", "普通", "不佳", "快坏了"};
constexpr const char* kBoxListHeadings[4] = {"↓点选", "物品", "良率", "状况"};
constexpr const char* kRepairPackNames[3] = {"日 光 修 复 包", "月 影 修 复 包", "星 河 修 复 包"};
constexpr const char* kWeaponMakeChoices[6] = {"制作『爪』类武器", "制作『刀』类武器",
                                               "制作『枪』类武器", "制作『剑』类武器",
                                               "制作『鞭』类武器", "制作『棍』类武器"};
constexpr const char* kAncientWeaponNames[6] = {"昊天爪", "雪饮刀", "湛蓝长矛",
                                                "天澄剑", "冷凝鞭", "神木仗"};
constexpr const char* kAttributeSetResults[6] = {"设定成功",     "属性点数已满", "属性种类已满",
                                                 "属性点数不足", "属性点数相斥", "合成失败"};
constexpr const char* kIceRepairCrystalNames[12] = {
    "冰系武器修复晶", "冰系防具修复晶", "冰系饰品修复晶", "日冰武器修复晶",
    "月冰武器修复晶", "星冰武器修复晶", "日冰防具修复晶", "月冰防具修复晶",
    "星系防具修复晶", "日系饰品修复晶", "月系饰品修复晶", "星系饰品修复晶"};
constexpr const char* kItemCategoryNames[4] = {"武器", "防具", "其他", "原料"};
constexpr const char* kStorageChestNames[3] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
constexpr const char* kPoisonItemNames[8] = {"物品毒", "豹胎易筋丸", "七心海棠",     "三尸脑神丹",
                                             "情花",   "背酥清风",   "七心海棠蜡烛", "玉蜂针"};
constexpr const char* kToolSetNames[27] = {
    "进阶渔夫工具组",     "进阶猎人工具组",     "进阶厨师工具组",     "进阶日系农夫工具组",
    "进阶月系农夫工具组", "进阶星系农夫工具组", "进阶日系工匠工具组", "进阶月系工匠工具组",
    "进阶星系工匠工具组", "进阶日系裁缝工具组", "进阶月系裁缝工具组", "进阶星系裁缝工具组",
    "进阶日系铸剑工具组", "进阶月系铸剑工具组", "进阶星系铸剑工具组", "进阶日系打铁工具组",
    "进阶月系打铁工具组", "进阶星系打铁工具组", "进阶日系织布工具组", "进阶月系织布工具组",
    "进阶星系织布工具组", "进阶日系采矿工具组", "进阶月系采矿工具组", "进阶星系采矿工具组",
    "进阶日系伐木工具组", "进阶月系伐木工具组", "进阶星系伐木工具组"};
constexpr const char* kGoldenToolNames[6] = {"黄金钓竿", "黄金十字镐", "黄金斧头",
                                             "黄金锄头", "黄金锅子",   "黄金梭子"};
constexpr const char* kEffectStateTexts[2] = {"效果已启用", "效果未启用"};
constexpr const char* kOfflinePracticeLabels[4] = {"离线练功", "武功名称", "等级/熟练度",
                                                   "※请选择一套武功"};
constexpr const char* kSetResultMessages[2] = {"设定成功", "设定失败"};
constexpr const char* kAncientWeaponRefusals[3] = {"尚未装备上古武器", "尚未设定武器属性",
                                                   "该属性等级已达上限"};
constexpr const char* kInnerPillLabels[4] = {"内丹属性:", "内丹等级:", "内丹效果:", "内丹值:"};
constexpr const char* kFiveElementNames[6] = {"无", "金", "木", "土", "水", "火"};
constexpr const char* kInnerPillEffectParts[4] = {"级", "增加攻击威力", "%", "增加攻"};
constexpr const char* kInnerPillMenu[6] = {"修炼内丹等级", "存蓄内丹值",     "聚集内劲效果",
                                           "卸除内劲效果", "使用定性珠强化", "使用菩提珠强化"};
constexpr const char* kInnerPillRefusals[4] = {"等级已达上限", "学识点数不足", "内丹值已满",
                                               "学点不足"};
constexpr const char* kInnerPillPrompts[2] = {"请输入要修炼的学识点数", "请输入要转换的学点数"};
constexpr const char* kConvertResultMessages[2] = {"转换成功", "转换失败"};
constexpr const char* kInnerPillGainMessages[2] = {"获得一颗五行内丹", "选择失败"};
constexpr const char* kBonusNames[5] = {"攻加", "防加", "闪避加", "反击加", "爆击加"};
constexpr const char* kLevelEffectLabels[2] = {"等级:", "效果:"};
constexpr const char* kEnhanceStateTexts[3] = {"已达上限", "效果无", "级:"};
constexpr const char* kEnhanceResultMessages[4] = {"强化失败", "强化成功", "物品损毁", "物品升级"};
constexpr const char* kTokenNames[2] = {"根骨令牌", "胆识令牌"};
constexpr const char* kGainMessageParts[2] = {"恭喜获得", "个"};
constexpr const char* kEnhanceResultMessagesB[2] = {"强化成功", "强化失败"};
constexpr const char* kGemGradeNames[8] = {"黄金", "白金",     "翡翠",     "蓝宝",
                                           "红宝", "紫钻一星", "紫钻二星", "紫钻三星"};
constexpr const char* kAttributePointEffects[7] = {
    "每1点增加角色物理攻1",   "每1点增加角色物理防1",   "每10点增加角色爆击率1%",
    "每10点增加角色闪避率1%", "每10点增加角色反击率1%", "每10点增加自修所获得的熟练度+1",
    "每10点增加任一属性1点"};
constexpr const char* kTianqinWeaponChoices[2] = {"制作天勤武器", "强化天勤武器"};
constexpr const char* kRefineRates[10] = {"4%",  "8%",  "12%", "16%", "20%",
                                          "24%", "28%", "36%", "44%", "60%"};

}  // namespace

constinit const TextTable TradeFailureMessages(kTradeFailureMessages);
constinit const TextTable GunDescriptionLabels(kGunDescriptionLabels);
constinit const TextTable RepairAgreeMessages(kRepairAgreeMessages);
constinit const TextTable RepairCancelMessages(kRepairCancelMessages);
constinit const TextTable SunStoneNames(kSunStoneNames);
constinit const TextTable MoonStoneNames(kMoonStoneNames);
constinit const TextTable StarStoneNames(kStarStoneNames);
constinit const TextTable SunWoodNames(kSunWoodNames);
constinit const TextTable MoonWoodNames(kMoonWoodNames);
constinit const TextTable StarWoodNames(kStarWoodNames);
constinit const TextTable FishNames(kFishNames);
constinit const TextTable RestoreResultMessages(kRestoreResultMessages);
constinit const TextTable AccessoryKindNames(kAccessoryKindNames);
constinit const TextTable SunSeedNames(kSunSeedNames);
constinit const TextTable MoonSeedNames(kMoonSeedNames);
constinit const TextTable StarSeedNames(kStarSeedNames);
constinit const TextTable VirtualTreasureGradeNames(kVirtualTreasureGradeNames);
constinit const TextTable FoodDrinkEffectMessages(kFoodDrinkEffectMessages);
constinit const TextTable AlchemyHelpTexts(kAlchemyHelpTexts);
constinit const TextTable SecretBookKindNames(kSecretBookKindNames);
constinit const TextTable ItemUseChoices(kItemUseChoices);
constinit const TextTable ToolNames(kToolNames);
constinit const TextTable StorageGrantChoices(kStorageGrantChoices);
constinit const TextTable ElixirActiveTexts(kElixirActiveTexts);
constinit const TextTable ElixirStartMessages(kElixirStartMessages);
constinit const TextTable ElixirEndMessages(kElixirEndMessages);
constinit const TextTable PrizeListHeadings(kPrizeListHeadings);
constinit const TextTable PotionActiveTexts(kPotionActiveTexts);
constinit const TextTable PotionStartMessages(kPotionStartMessages);
constinit const TextTable PotionEndMessages(kPotionEndMessages);
constinit const TextTable BoxNames(kBoxNames);
constinit const TextTable ConditionNames(kConditionNames);
constinit const TextTable BoxListHeadings(kBoxListHeadings);
constinit const TextTable RepairPackNames(kRepairPackNames);
constinit const TextTable WeaponMakeChoices(kWeaponMakeChoices);
constinit const TextTable AncientWeaponNames(kAncientWeaponNames);
constinit const TextTable AttributeSetResults(kAttributeSetResults);
constinit const TextTable IceRepairCrystalNames(kIceRepairCrystalNames);
constinit const TextTable ItemCategoryNames(kItemCategoryNames);
constinit const TextTable StorageChestNames(kStorageChestNames);
constinit const TextTable PoisonItemNames(kPoisonItemNames);
constinit const TextTable ToolSetNames(kToolSetNames);
constinit const TextTable GoldenToolNames(kGoldenToolNames);
constinit const TextTable EffectStateTexts(kEffectStateTexts);
constinit const TextTable OfflinePracticeLabels(kOfflinePracticeLabels);
constinit const TextTable SetResultMessages(kSetResultMessages);
constinit const TextTable AncientWeaponRefusals(kAncientWeaponRefusals);
constinit const TextTable InnerPillLabels(kInnerPillLabels);
constinit const TextTable FiveElementNames(kFiveElementNames);
constinit const TextTable InnerPillEffectParts(kInnerPillEffectParts);
constinit const TextTable InnerPillMenu(kInnerPillMenu);
constinit const TextTable InnerPillRefusals(kInnerPillRefusals);
constinit const TextTable InnerPillPrompts(kInnerPillPrompts);
constinit const TextTable ConvertResultMessages(kConvertResultMessages);
constinit const TextTable InnerPillGainMessages(kInnerPillGainMessages);
constinit const TextTable BonusNames(kBonusNames);
constinit const TextTable LevelEffectLabels(kLevelEffectLabels);
constinit const TextTable EnhanceStateTexts(kEnhanceStateTexts);
constinit const TextTable EnhanceResultMessages(kEnhanceResultMessages);
constinit const TextTable TokenNames(kTokenNames);
constinit const TextTable GainMessageParts(kGainMessageParts);
constinit const TextTable EnhanceResultMessagesB(kEnhanceResultMessagesB);
constinit const TextTable GemGradeNames(kGemGradeNames);
constinit const TextTable AttributePointEffects(kAttributePointEffects);
constinit const TextTable TianqinWeaponChoices(kTianqinWeaponChoices);
constinit const TextTable RefineRates(kRefineRates);
