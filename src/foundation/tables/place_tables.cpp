#include "foundation/tables/place_tables.h"

namespace {

constexpr const char* kRegionNames[51] = {
    "高昌",     "西夏",     "百花谷",  "绝情谷", "星宿海", "恒山",     "华山",     "武当",
    "终南山",   "雪山",     "血刀门",  "青城",   "大理",   "崆峒",     "峨嵋",     "剑魔剑冢",
    "衡山",     "雁门关",   "比武场",  "少林寺", "黑龙潭", "计老人居", "京城",     "丐帮",
    "破军城",   "贪狼城",   "天魁城",  "艮山城", "巽风城", "光明顶",   "昆仑山",   "天鹰教",
    "灵鹫宫",   "摩天崖",   "蝴蝶谷",  "绿柳庄", "燕子坞", "药王庄",   "宾缠",     "扬州城",
    "黑木崖",   "五毒教",   "毒龙洞",  "嵩山",   "泰山",   "辽国",     "平一指居", "外国市集",
    "洋人行馆", "回族市集", "苗族市集"};
constexpr const char* kVillageNames[16] = {
    "百花村", "雁阳村",   "绿柳村", "剑芫村",   "怀湘村", "天禄村", "梅村",   "欣合村",
    "大理镇", "京城小镇", "西夏镇", "扬州小镇", "沁扬村", "码头",   "青郎村", "莞香镇"};
constexpr const char* kSeaHqStructureNames[6] = {"总坛标志", "水闸门", "炮台碉堡",
                                                 "炮台",     "大水雷", "小水雷"};
constexpr const char* kWildAreaNames[12] = {"野外", "大漠",     "艋□",      "赤嵌",
                                            "东北", "农田",     "西伯利亚", "云南",
                                            "新疆", "外国市集", "苗族市集", "回族市集"};
constexpr const char* kWildMapNames[13] = {"野外1",    "野外2", "野外3",  "野外4", "京城外",
                                           "西域",     "野外7", "扬州外", "大漠",  "东北",
                                           "西伯利亚", "云南",  "新疆"};
constexpr const char* kActivityPlaceNames[13] = {
    "蝴蝶谷", "恒山", "崆峒",     "衡山",     "京城",   "西夏城",  "泰山",
    "扬州",   "辽国", "大兴安岭", "外国市集", "大里城", "回族市集"};
constexpr const char* kIslandNames[4] = {"神龙岛", "侠客岛", "冰火岛", "桃花岛"};
constexpr const char* kSceneNames[462] = {
    "高昌",     "高昌迷宫",   "星宿海",     "西夏城门", "西夏市街",   "西夏皇宫",   "客栈",
    "武馆",     "镖局",       "驿站",       "衙门",     "钱庄",       "食堂",       "布庄",
    "民房",     "一品堂",     "西华宫",     "凝香堂",   "冰库",       "幽暗道",     "黑龙坛",
    "百花谷",   "绝情谷",     "计老人居",   "山洞迷宫", "恒山山道",   "恒山外景",   "恒山后山",
    "恒山",     "华山山道",   "华山外景",   "华山",     "思过崖",     "落崖处",     "关道",
    "雁门关",   "少林寺",     "木人巷",     "初祖庵",   "达摩洞",     "厨房室",     "藏经阁",
    "罗汉堂",   "药王殿",     "铜人阵",     "大雄宝殿", "少林寺",     "藏经阁",     "武当山",
    "三清堂",   "大禹堂",     "静思轩",     "山洞迷宫", "比武场",     "血刀门",     "雪山山脚",
    "凌霄城",   "凌霄殿",     "雪山山洞",   "雪山狱门", "雪山牢房",   "大理城",     "大理市街",
    "大理皇宫", "天龙寺",     "客栈",       "武馆",     "镖局",       "驿站",       "衙门",
    "钱庄",     "食堂",       "布庄",       "皇宫",     "天龙寺",     "客栈",       "青城派",
    "三合殿",   "后堂长廊",   "后堂书房",   "习武场",   "染愁堂",     "崆峒派",     "摩天崖",
    "青阳观",   "崆峒山洞",   "山洞迷宫",   "峨嵋山",   "万年寺",     "置剑祀",     "南帝隐所",
    "终南山",   "后山",       "三清堂",     "重阳宫",   "剑魔剑冢",   "衡山外景",   "衡山",
    "无名酒居", "方广寺",     "刘宅",       "古墓",     "山洞迷宫",   "灵鹫宫",     "擂台",
    "地图迷宫", "后山山洞",   "地室",       "野外",     "菏夯",       "休息区",     "总坛市集",
    "青楼",     "民房",       "客栈",       "民房",     "破庙",       "总坛市集",   "青楼",
    "客栈",     "民房",       "总坛市集",   "星宿监狱", "总坛战场",   "总坛内",     "结婚礼堂",
    "大厅",     "剑室",       "丹房",       "牢房",     "卧室",       "书房",       "客房",
    "绝情谷底", "恒山监狱",   "华山监狱",   "少林监狱", "武当监狱",   "京城城门",   "京城市街",
    "京城市街", "京城市街",   "中华镖局",   "结婚礼堂", "天安门",     "广场",       "午门",
    "太和门",   "广场",       "太和殿",     "客栈",     "武馆",       "驿站",       "衙门",
    "钱庄",     "食堂",       "布庄",       "民房",     "客栈",       "血刀监狱",   "广场",
    "雪山监狱", "后殿",       "结婚礼堂",   "青城监狱", "崆峒监狱",   "峨嵋监狱",   "全真监狱",
    "古墓监狱", "衡山监狱",   "灵鹫监狱",   "丐帮",     "丐帮监狱",   "破军城",     "贪狼城",
    "天魁城",   "艮山城",     "巽风城",     "破军城寨", "贪狼城寨",   "天魁城寨",   "艮山城寨",
    "巽风城寨", "地下二楼",   "蝴蝶谷口",   "蝴蝶谷",   "大厅",       "药房",       "卧室",
    "大雄宝殿", "三清堂",     "食堂",       "绿柳庄",   "大厅",       "卧房",       "地底牢房",
    "牢房",     "西域",       "光明顶",     "圣火堂",   "卧房",       "书房",       "厨房",
    "通道",     "昆仑山",     "两仪堂",     "昆仑仙境", "天鹰教",     "百花村",     "雁阳村",
    "绿柳村",   "剑芫村",     "怀湘村",     "天禄村",   "码头",       "扬州城",     "扬州市区",
    "福威镖局", "走廊",       "丽春院",     "金蛇洞",   "华山之巅",   "太和殿",     "冰火岛",
    "侠客岛",   "桃花岛",     "坟墓",       "墓室",     "山洞",       "神龙岛",     "神龙教",
    "教主房间", "地底二层",   "地底三层",   "地底四层", "地底五层",   "地底六层",   "地底七层",
    "地底八层", "地底九层",   "地底十层",   "梅村",     "欣合村",     "大理镇",     "京城小镇",
    "西夏镇",   "扬州小镇",   "村庄",       "城镇",     "沁扬村",     "平宅",       "擂台前景",
    "擂台",     "藏经阁",     "少林后山",   "少林塔林", "黑木崖底",   "黑木崖顶",   "日月广场",
    "日月圣殿", "教众房间",   "牢房",       "东方花园", "教主房间",   "闺房",       "后山山洞",
    "重阳宫",   "三清殿",     "五毒广场",   "五毒大厅", "教主房间",   "房间",       "毒龙洞",
    "嵩山派",   "嵩山广场",   "封禅台",     "嵩山大厅", "梅庄码头",   "梅庄庭院",   "梅庄大厅",
    "酒窖",     "画廊",       "棋室",       "梅庄牢房", "牢房",       "泰山广场",   "泰山大殿",
    "镖局卧房", "广寒宫",     "药房",       "华山",     "南帝隐所",   "峨嵋迷宫",   "西夏",
    "全真",     "剑魔剑场",   "京城",       "扬州",     "聪辩山庄",   "恒山后山",   "悬空室",
    "少林偏殿", "戒律院",     "地道",       "琅环玉洞", "玉像房间",   "藏书间",     "石室",
    "还施水阁", "听香水榭",   "慕容居",     "王夫人宅", "王宅厨房",   "辽国",       "辽国皇宫",
    "海底龙宫", "藏宝库",     "探险迷宫",   "血刀洞",   "马洞",       "大理洞",     "逍遥洞",
    "丐帮洞",   "天禄洞",     "梅庄洞",     "杨州洞",   "青郎村",     "河道迷宫",   "沙漠迷宫",
    "马车",     "海底龙宫",   "海底宝库",   "海底迷宫", "荒岛宝库",   "荒岛迷宫",   "台南府城",
    "郑王府",   "武馆",       "民房",       "京城",     "皇帝书房",   "太后寝宫",   "宝贝房",
    "后宫寝室", "异次元",     "云墨迷宫",   "寸近",     "艋舯小镇",   "打狗小镇",   "莞香镇",
    "艋舯港",   "赤嵌港",     "忠义堂",     "镖局",     "御膳房",     "小茶店",     "旧扬州",
    "华山剑岭", "万兽山庄",   "荒岛码头",   "奇遇桥",   "小径",       "郊外",       "秘密通道",
    "划拳大会", "郊道",       "捷径",       "丐帮大会", "闭关室",     "小镇",       "练功广场",
    "补给站",   "客栈二楼",   "赤嵌民房",   "海底迷宫", "大理民房",   "客栈一楼",   "傻姑的店",
    "比武招亲", "烟雨楼",     "大理",       "扬州",     "武林大会",   "瑛姑居所",   "大理荒山",
    "一灯居所", "海上总坛",   "万家庄",     "聚贤庄",   "陆家庄",     "陆家庭院",   "山洞",
    "密室",     "垫堕",       "船上",       "大里客栈", "破庙",       "扬州客栈",   "全真广场",
    "扬州码头", "寸近",       "码头",       "迎宾厅",   "桃岛庭院",   "桃岛大厅",   "剑冢山洞",
    "吊桥",     "远古遗址",   "苗族民房",   "云南洞",   "新疆洞",     "西伯利亚洞", "比赛会场",
    "少寺山",   "少寺山道",   "乌兰山",     "无界擂台", "库盟的家",   "幽暗山洞",   "闯王山洞",
    "闯王冰窖", "闯王洞外",   "武灵圣地",   "娱乐市集", "商城",       "鬥魚場",     "魔王山洞",
    "辽国战场", "女真部落",   "雁门关外",   "等待场景", "藏经阁顶",   "华山山洞",   "公孙冶墓",
    "见性峰",   "树林",       "府前坡道",   "石壁密室", "福府前院",   "福府大厅",   "圣火堂",
    "广寒宫",   "群玉院厢房", "龙泉铸剑谷", "活动场地", "等待区",     "修炼场",     "竞技迷宫",
    "襄阳城外", "襄阳山道",   "圣诞活动",   "西夏大牢", "桃岛书房",   "桃岛监狱",   "明教监狱",
    "大理监狱", "光明顶总坛", "大燕总坛",   "五毒总坛", "光明顶城寨", "大燕城寨",   "五毒城寨"};
constexpr const char* kShipCommandNames[8] = {"肉搏", "停泊",     "收帆", "援助",
                                              "分配", "用水手划", "修复", "登岸"};
constexpr const char* kShipKindNames[8] = {"小艇", "快艇",       "虎级战船", "龙级战船",
                                           "加差", "铁甲大战船", "幽灵快艇", "爆炸船"};
constexpr const char* kShipCargoNames[8] = {"粮食",   "水手",   "雷火弹", "迅雷弹",
                                            "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};
constexpr const char* kCoachStationNames[19] = {
    "京城站",       "衡山站",     "大理站",   "西夏站",   "华山站",   "高昌迷宫站", "血刀山洞站",
    "峨嵋逍遥洞站", "雁门马洞站", "扬州",     "梅庄山洞", "扬州山洞", "丐帮山洞",   "扬州港",
    "赤嵌港",       "艋舯港",     "外国市集", "苗族市集", "回族市集"};
constexpr const char* kRouteStationsA[10] = {"京 城 站", "扬 州 站", "衡 山 站", "大 理 站",
                                             "苗族市集", "西 夏 站", "回族市集", "华 山 站",
                                             "外国市集", "京 城 站"};
constexpr const char* kRouteStationsB[10] = {"京 城 站", "外国市集", "华 山 站", "回族市集",
                                             "西 夏 站", "苗族市集", "大 理 站", "衡 山 站",
                                             "扬 州 站", "京 城 站"};
constexpr const char* kRouteStationsC[12] = {"西夏站",       "高昌迷宫站", "血刀山洞站", "大理站",
                                             "峨嵋逍遥洞站", "梅庄山洞站", "扬州山洞站", "扬州站",
                                             "京城站",       "丐帮山洞站", "雁门马洞站", "西夏站"};
constexpr const char* kRouteStationsD[12] = {"西夏站", "雁门马洞站", "丐帮山洞站", "京城站",
                                             "扬州站", "扬州山洞站", "梅庄山洞站", "峨嵋逍遥洞站",
                                             "大理站", "血刀山洞站", "高昌迷宫站", "西夏站"};
constexpr const char* kFerryRouteA[3] = {"扬州港", "艋舯港", "扬州港"};
constexpr const char* kFerryRouteB[3] = {"扬州港", "赤嵌港", "扬州港"};
constexpr const char* kTicketKindNames[2] = {"个人票", "七人团体票"};
constexpr const char* kRouteNames[6] = {"京华上行线", "京衡下行线", "西雁下行线",
                                        "西高上行线", "扬州艋舯线", "扬州赤嵌线"};
constexpr const char* kHqCityNames[8] = {"破军城", "贪狼城", "天魁城", "艮山城",
                                         "巽风城", "光明顶", "大燕城", "五毒城"};
constexpr const char* kCartNamesA[36] = {
    "到大理的镖车",         "到华山山脚的镖车",     "到衡山山脚的镖车",     "到西夏的镖车",
    "到华山山脚的镖车",     "到衡山山脚的镖车",     "到大理的镖车",         "到西夏的镖车",
    "到衡山山脚的镖车",     "到大理的镖车",         "到西夏的镖车",         "到华山山脚的镖车",
    "到大理的镖车队",       "到华山山脚的镖车队",   "到衡山山脚的镖车队",   "到西夏的镖车队",
    "到华山山脚的镖车队",   "到衡山山脚的镖车队",   "到大理的镖车队",       "到西夏的镖车队",
    "到衡山山脚的镖车队",   "到大理的镖车队",       "到西夏的镖车队",       "到华山山脚的镖车队",
    "到大理的镖车大队",     "到华山山脚的镖车大队", "到衡山山脚的镖车大队", "到西夏的镖车大队",
    "到华山山脚的镖车大队", "到衡山山脚的镖车大队", "到大理的镖车大队",     "到西夏的镖车大队",
    "到衡山山脚的镖车大队", "到大理的镖车大队",     "到西夏的镖车大队",     "到华山山脚的镖车大队"};
constexpr const char* kCartNamesB[24] = {
    "到华山的镖车",     "到衡山的镖车",     "到西夏的镖车",     "到大理的镖车",
    "到京城的镖车",     "到京城的镖车",     "到京城的镖车",     "到京城的镖车",
    "到华山的镖车队",   "到衡山的镖车队",   "到西夏的镖车队",   "到大理的镖车队",
    "到京城的镖车队",   "到京城的镖车队",   "到京城的镖车队",   "到京城的镖车队",
    "到华山的镖车大队", "到衡山的镖车大队", "到西夏的镖车大队", "到大理的镖车大队",
    "到京城的镖车大队", "到京城的镖车大队", "到京城的镖车大队", "到京城的镖车大队"};
constexpr const char* kCartNamesC[20] = {
    "从西夏到大理的贵重镖车大队",           "从西夏到华山山脚小茶店的贵重镖车大队",
    "从西夏到衡山山脚小茶店的贵重镖车大队", "从大理到华山山脚小茶店的贵重镖车大队",
    "从大理到衡山山脚小茶店的贵重镖车大队", "从大理到西夏的贵重镖车大队",
    "从京城到华山的贵重镖车大队",           "从京城到衡山的贵重镖车大队",
    "从京城到西夏的贵重镖车大队",           "从京城到大理的贵重镖车大队",
    "从华山到京城的贵重镖车大队",           "从衡山到京城的贵重镖车大队",
    "从西夏到京城的贵重镖车大队",           "从大理到京城的贵重镖车大队",
    "从华山到大理的贵重镖车大队",           "从华山到西夏的贵重镖车大队",
    "从华山到衡山的贵重镖车大队",           "从衡山到大理的贵重镖车大队",
    "从衡山到西夏的贵重镖车大队",           "从衡山到华山的贵重镖车大队"};
constexpr const char* kTravellerKindNames[4] = {"少妇", "富豪", "官绅", "有钱官绅"};
constexpr const char* kCartTalkTexts[30] = {"我来自西夏",
                                            "我来自大理",
                                            "我来自华山山脚",
                                            "我来自衡山山脚",
                                            "我来自京城",
                                            "我正要去西夏",
                                            "我正要去大理",
                                            "我正要去华山山脚",
                                            "我正要去衡山山脚",
                                            "我正要去京城",
                                            "麻烦你送我去西夏",
                                            "麻烦你送我去大理",
                                            "麻烦你送我去华山山脚",
                                            "麻烦你送我去衡山山脚",
                                            "麻烦你送我去京城",
                                            "没想到到西夏的路上，风景真不错",
                                            "没想到到大理的路上，风景真不错",
                                            "没想到到华山的路上，风景真不错",
                                            "没想到到衡山的路上，风景真不错",
                                            "没想到到京城的路上，风景真不错",
                                            "还有多久到西夏？我有要紧事啊",
                                            "还有多久到大理？我有要紧事啊",
                                            "还有多久到华山山脚？我有要紧事啊",
                                            "还有多久到衡山山脚？我有要紧事啊",
                                            "还有多久到京城?我有要紧事啊",
                                            "今天天气真好！",
                                            "你看起来很强的样子，值得人信赖",
                                            "走得好累啊，真想休息一下",
                                            "真想早点到达目的地",
                                            "这么久没回去了，好想念我的故乡呀"};
constexpr const char* kNewYearTalkTexts[12] = {"快要过年了，得赶快去采购一些年货才行",
                                               "恭喜发财，新年快乐，祝你早日名扬苍澜群侠世界",
                                               "又过了一年，今年也要好好的努力",
                                               "新年到了，家家户户都在贴春联",
                                               "过年了，记得给长辈拜年",
                                               "今年的年夜饭一定很丰盛",
                                               "听说京城过年放的烟火最好看",
                                               "新的一年，祝大家身体健康",
                                               "过年就是要热热闹闹的",
                                               "红包拿到了吗？",
                                               "除夕守岁，一夜不睡",
                                               "新春快乐，万事如意"};
constexpr const char* kSpringTalkTexts[16] = {"春天的天气真暖和，是个游山玩水的好天气",
                                              "春天百花齐放，别忘了停下脚步来欣赏风景",
                                              "已经春天了，怎么还是有点冷",
                                              "最近天气不太稳定，各地都在打春雷",
                                              "好热的夏天呀，真想喝杯茶休息一下",
                                              "夏天还是要到海边看星星最好呀",
                                              "炎炎夏日，好想找个地方小睡一番",
                                              "今天是阳光普照的好天气，趁机会把自己晒黑",
                                              "已经秋天了，难怪有点寒意",
                                              "今年的枫叶很漂亮哦，要不要一起去赏枫",
                                              "秋天到了，记得出门多带件衣服",
                                              "秋风清，秋月明，又到中秋了",
                                              "快下雪了，天气会越来起冷",
                                              "这么冷的天气，老天爷真是不给人好日子过",
                                              "手都快冻僵了，快到京城喝杯热酒暖暖身子",
                                              "冬季万物凋零，令人感叹人生的无奈、世道的无情呀"};
constexpr const char* kMartialTalkTexts[4] = {
    "武学之道，永无止尽，必须时时修练", "苍澜武林中，卧虎藏龙，谁也不敢自称武功天下第一",
    "听说古时有位剑客，剑法天下无敌，一生只求一败而不可得",
    "传说东海有座海岛，岛上住著一位武功深不可测的高人"};
constexpr const char* kTeleportPlaceNames[75] = {
    "比武场",   "扬州码头", "西夏",     "大理",     "京城",   "扬州",     "破军",     "贪狼",
    "天魁",     "艮山",     "巽风",     "血刀洞",   "马洞",   "大理洞",   "逍遥洞",   "丐帮洞",
    "天禄洞",   "梅庄洞",   "扬州洞",   "西夏镇",   "大理镇", "京城小镇", "扬州小镇", "百花村",
    "雁阳村",   "绿柳村",   "剑芫村",   "怀湘村",   "天禄村", "梅村",     "欣合村",   "沁扬村",
    "青郎村",   "少林",     "武当",     "峨嵋",     "华山",   "恒山",     "终南山",   "丐帮",
    "血刀",     "星宿",     "灵鹫",     "大兴安岭", "莞香镇", "蝴蝶谷",   "百花谷",   "绝情谷",
    "黑龙潭",   "青城派",   "雪山派",   "崆峒派",   "黑木崖", "剑冢",     "衡山",     "五毒教",
    "嵩山",     "高昌迷宫", "光明顶",   "天鹰教",   "摩天崖", "梅庄",     "泰山",     "药王庄",
    "外国市集", "苗族市集", "回族市集", "明教",     "桃花岛", "大理段氏", "昆仑",     "逍遥",
    "光明顶",   "大燕城",   "五毒城"};
constexpr const char* kTeleportCategoryNames[6] = {"城镇",     "门派",     "总坛",
                                                   "练功山洞", "著名地点", "(不分类)"};
constexpr const char* kTeleportTowns[22] = {
    "西夏",   "大理",   "京城",   "扬州",     "西夏镇",   "大理镇",  "京城小镇", "扬州小镇",
    "百花村", "雁阳村", "绿柳村", "剑芫村",   "怀湘村",   "天禄村",  "梅村",     "欣合村",
    "沁扬村", "青郎村", "莞香镇", "外国市集", "苗族市集", "回族市集"};
constexpr const char* kTeleportSects[21] = {"少林",     "武当", "峨嵋", "华山", "恒山",   "终南山",
                                            "丐帮",     "血刀", "星宿", "灵鹫", "青城派", "雪山派",
                                            "崆峒派",   "衡山", "嵩山", "泰山", "明教",   "桃花岛",
                                            "大理段氏", "昆仑", "逍遥"};
constexpr const char* kTeleportHqCities[8] = {"破军", "贪狼",   "天魁",   "艮山",
                                              "巽风", "光明顶", "大燕城", "五毒城"};
constexpr const char* kTeleportCaves[9] = {"血刀洞", "马洞",   "大理洞", "逍遥洞",  "丐帮洞",
                                           "天禄洞", "梅庄洞", "扬州洞", "大兴安岭"};
constexpr const char* kTeleportLandmarks[15] = {
    "比武场", "扬州码头", "蝴蝶谷", "百花谷", "绝情谷", "黑龙潭", "黑木崖", "剑冢",
    "五毒教", "高昌迷宫", "光明顶", "天鹰教", "摩天崖", "梅庄",   "药王庄"};
constexpr const char* kMusicTitles[7] = {
    "《江湖路》",         "《勇闯海波浪》",     "《群侠聚苍澜》", "《天涯任我行》",
    "《风起云涌震九州》", "《石破天惊憾武林》", "《预设值》"};
constexpr const char* kMusicFileNames[7] = {"scene1", "sea",   "bak001", "scene2",
                                            "fight3", "fight", ""};
constexpr const char* kRouteNamesShort[2] = {"京华上行", "京衡下行"};
constexpr const char* kSeaHqStructureNamesB[5] = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
constexpr const char* kSceneRestrictionTexts[9] = {
    "此场景无法", "组队", "PK", "切磋", "交易", "使用挪动仪", "使用凌波微步", "抓拿公敌", "叫战"};

}  // namespace

constinit const TextTable RegionNames(kRegionNames);
constinit const TextTable VillageNames(kVillageNames);
constinit const TextTable SeaHqStructureNames(kSeaHqStructureNames);
constinit const TextTable WildAreaNames(kWildAreaNames);
constinit const TextTable WildMapNames(kWildMapNames);
constinit const TextTable ActivityPlaceNames(kActivityPlaceNames);
constinit const TextTable IslandNames(kIslandNames);
constinit const TextTable SceneNames(kSceneNames);
constinit const TextTable ShipCommandNames(kShipCommandNames);
constinit const TextTable ShipKindNames(kShipKindNames);
constinit const TextTable ShipCargoNames(kShipCargoNames);
constinit const TextTable CoachStationNames(kCoachStationNames);
constinit const TextTable RouteStationsA(kRouteStationsA);
constinit const TextTable RouteStationsB(kRouteStationsB);
constinit const TextTable RouteStationsC(kRouteStationsC);
constinit const TextTable RouteStationsD(kRouteStationsD);
constinit const TextTable FerryRouteA(kFerryRouteA);
constinit const TextTable FerryRouteB(kFerryRouteB);
constinit const TextTable TicketKindNames(kTicketKindNames);
constinit const TextTable RouteNames(kRouteNames);
constinit const TextTable HqCityNames(kHqCityNames);
constinit const TextTable CartNamesA(kCartNamesA);
constinit const TextTable CartNamesB(kCartNamesB);
constinit const TextTable CartNamesC(kCartNamesC);
constinit const TextTable TravellerKindNames(kTravellerKindNames);
constinit const TextTable CartTalkTexts(kCartTalkTexts);
constinit const TextTable NewYearTalkTexts(kNewYearTalkTexts);
constinit const TextTable SpringTalkTexts(kSpringTalkTexts);
constinit const TextTable MartialTalkTexts(kMartialTalkTexts);
constinit const TextTable TeleportPlaceNames(kTeleportPlaceNames);
constinit const TextTable TeleportCategoryNames(kTeleportCategoryNames);
constinit const TextTable TeleportTowns(kTeleportTowns);
constinit const TextTable TeleportSects(kTeleportSects);
constinit const TextTable TeleportHqCities(kTeleportHqCities);
constinit const TextTable TeleportCaves(kTeleportCaves);
constinit const TextTable TeleportLandmarks(kTeleportLandmarks);
constinit const TextTable MusicTitles(kMusicTitles);
constinit const TextTable MusicFileNames(kMusicFileNames);
constinit const TextTable RouteNamesShort(kRouteNamesShort);
constinit const TextTable SeaHqStructureNamesB(kSeaHqStructureNamesB);
constinit const TextTable SceneRestrictionTexts(kSceneRestrictionTexts);
