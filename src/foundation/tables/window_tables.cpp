#include "foundation/tables/window_tables.h"

namespace {

constexpr const char* kMasterMenu[7] = {"武功传授", "武功条件", "收徒",    "寄警告函",
                                        "取消警告", "开除徒弟", "徒弟查询"};
constexpr const char* kPlayerTargetChoices[2] = {"直接点选玩家", "输入玩家名字"};
constexpr const char* kGunInfoLabels[4] = {"枪枝名称", "装弹数量", "目前弹量", "剩余空间"};
constexpr const char* kDepositPlaceChoices[2] = {"存放钱庄", "存放保险箱"};
constexpr const char* kSafeBoxMenu[7] = {"1. 存放物品.",
                                         "2. 授权可领取物品的玩家.",
                                         "3. 取消授权可领取物品的玩家",
                                         "4. 领取其他玩家寄放的物品",
                                         "5. 查询已寄放物品",
                                         "6. 查询授权人名单",
                                         "7. 我想要离开"};
constexpr const char* kEscortAgencyMenu[3] = {"1. 我想托镖 可以帮我处理一下吗?",
                                              "2. 请问有托运给我的物品吗?", "3. 我想要离开"};
constexpr const char* kGmTargetChoices[2] = {"1.跳到玩家身边", "2.观战"};
constexpr const char* kGmCommandNames[21] = {
    "禁言",         "解言",         "跳到玩家身边",     "断线",           "锁帐号", "查玩家IP",
    "抓某人到身边", "帮玩家改名字", "查询玩家被锁状况", "关人",           "放人",   "要物品",
    "删组织",       "查玩家ID",     "查玩家属性",       "查玩家被关状况", "观战",   "解锁",
    "地表透明",     "战斗插槽",     "查询实战经验"};
constexpr const char* kLetterNames[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                          "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kTimeLimitValues[4] = {"0", "1260", "900", "540"};
constexpr const char* kSwordPoemCharacters[160] = {
    "夫", "为", "剑", "者", "示", "之", "以", "虚", "开", "之", "以", "利", "后", "之", "以", "发",
    "先", "之", "以", "至", "天", "子", "之", "剑", "以", "燕", "谿", "石", "城", "为", "锋", "齐",
    "岱", "为", "锷", "晋", "魏", "为", "脊", "周", "宋", "为", "镡", "韩", "魏", "为", "夹", "包",
    "以", "四", "夷", "裹", "以", "四", "时", "绕", "以", "渤", "海", "带", "以", "常", "山", "制",
    "以", "五", "行", "论", "以", "刑", "德", "开", "以", "阴", "阳", "持", "以", "春", "秋", "行",
    "以", "秋", "冬", "此", "剑", "直", "之", "无", "前", "举", "之", "无", "上", "案", "之", "无",
    "下", "运", "之", "无", "旁", "上", "决", "浮", "云", "下", "绝", "地", "纪", "此", "剑", "一",
    "用", "匡", "诸", "侯", "天", "下", "服", "矣", "此", "天", "子", "之", "剑", "也", "诸", "侯",
    "之", "剑", "以", "知", "勇", "士", "为", "锋", "以", "清", "廉", "士", "为", "锷", "以", "贤",
    "良", "士", "为", "脊", "以", "忠", "圣", "士", "为", "镡", "以", "豪", "桀", "士", "为", "夹"};
constexpr const char* kPointExchangeHeadings[3] = {"物品名称", "所需点数", "身上数量"};
constexpr const char* kStudyProgressTexts[6] = {"收敛心神，研读秘笈...", "凝神静气，依法施为...",
                                                "大道无形，一气流行...", "心息相依，随心使力...",
                                                "周而复始，万法自然...", "元神归一，大功告成..."};
constexpr const char* kChatChannelNamesShort[4] = {"千里传音", "桌频交谈", "队伍交谈", "点人密频"};
constexpr const char* kChatChannelNames[8] = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                                              "组织交谈", "队伍交谈", "好友交谈", "客服中心"};
constexpr const char* kChatColourChannelNames[8] = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                                                    "组织交谈", "队伍交谈", "好友交谈", "拍卖资讯"};
constexpr const char* kChannelHotKeyOnTexts[8] = {"千里传音 开", "传音入密 开", "轻声细语 开",
                                                  "门派交谈 开", "组织交谈 开", "队伍交谈 开",
                                                  "好友交谈 开", "客服中心 开"};
constexpr const char* kChannelHotKeyOffTexts[8] = {"千里传音 关", "传音入密 关", "轻声细语 关",
                                                   "门派交谈 关", "组织交谈 关", "队伍交谈 关",
                                                   "好友交谈 关", "客服中心 关"};
constexpr const char* kHelpTopicNames[14] = {
    "注意事项", "新手说明", "门派介绍", "武功介面", "装备介面", "指令介面", "系统介面",
    "学习武功", "生活技能", "安全交易", "商店买卖", "物品拍卖", "组织说明", "拜师创派"};
constexpr const char* kChatMenu[13] = {
    "千里传音", "传音入密",     "轻声细语",     "门派交谈", "组织交谈",     "队伍交谈", "好友交谈",
    "拒听名单", "设定好友名单", "查看线上好友", "切换频道", "设定切换频道", "天外飞仙"};
constexpr const char* kCommandMenuA[31] = {"PK战斗",
                                           "评估",
                                           "求救",
                                           "叫战",
                                           "切磋",
                                           "多方参战",
                                           "参战",
                                           "观战",
                                           "组织队伍",
                                           "招募队员",
                                           "逐出队伍",
                                           "脱离队伍",
                                           "解散队伍",
                                           "威吓",
                                           "捉拿公敌",
                                           "乞讨",
                                           "小队康乐活动之一",
                                           "Q宝状态",
                                           "Q宝交易",
                                           "佣兵属性",
                                           "化缘",
                                           "娱乐场",
                                           "拒收名单",
                                           "恩爱",
                                           "雇用脚夫(仆人)",
                                           "取消雇用脚夫(仆人)",
                                           "雇用书僮",
                                           "取消雇用书僮",
                                           "镶嵌",
                                           "家的状态",
                                           "缴房屋税"};
constexpr const char* kCommandButtonPicturesA[31] = {
    "btn015", "btn016", "btn017", "btn019", "btn026", "btn139", "btn028", "btn131",
    "btn021", "btn022", "btn023", "btn024", "btn025", "btn027", "btn138", "btn142",
    "btn137", "btn158", "btn157", "btn146", "btn159", "btn169", "btn121", "btn179",
    "btn185", "btn186", "btn191", "btn192", "btn187", "btn161", "btn162"};
constexpr const char* kEmoteNames[26] = {
    "生气",     "脸红",     "大家再见", "掌声鼓励", "哭天喊地", "昏倒",     "安安",
    "欢天喜地", "照过来",   "不怀好意", "踹一脚",   "征求男友", "征求女友", "猪头",
    "嘟嘴",     "想吐",     "非常痛苦", "害羞",     "叹气",     "偷笑",     "伤心啜泣",
    "含情脉脉", "哈哈大笑", "耍狠",     "想睡觉",   "恭喜"};
constexpr const char* kOrganisationCommandNames[29] = {"推举帮主",
                                                       "创立组织",
                                                       "订立组织规定",
                                                       "让位给其他人",
                                                       "宣战",
                                                       "求援",
                                                       "谈和",
                                                       "缔结同盟",
                                                       "解除同盟",
                                                       "指定位阶",
                                                       "提钱",
                                                       "寄信给全组织人员",
                                                       "赠与封号",
                                                       "招收帮众",
                                                       "开除帮众",
                                                       "捐钱",
                                                       "脱离组织",
                                                       "罢免现任帮主",
                                                       "取消罢免帮主",
                                                       "查看组织上线人员",
                                                       "查询组织所有名单",
                                                       "查看组织干部",
                                                       "组织情报",
                                                       "捐献物资",
                                                       "总坛布置",
                                                       "查询总坛物品",
                                                       "组织合并",
                                                       "组织解散",
                                                       "设定收购金额"};
constexpr const char* kChannelOnTexts[12] = {
    "千里传音 开", "天外飞仙 开", "传音入密 开", "门派交谈 开", "组织交谈 开", "队伍交谈 开",
    "轻声细语 开", "拍卖资讯 开", "字花频道 开", "情话绵绵 开", "好友交谈 开", "祈愿天灯 开"};
constexpr const char* kChannelOffTexts[12] = {
    "千里传音 关", "天外飞仙 关", "传音入密 关", "门派交谈 关", "组织交谈 关", "队伍交谈 关",
    "轻声细语 关", "拍卖资讯 关", "字花频道 关", "情话绵绵 关", "好友交谈 关", "祈愿天灯 关"};
constexpr const char* kOptionOnTexts[32] = {
    "切磋叫战 开", "接受参战 开", "加入组织 开", "加入队伍 开", "显示人名 开", "尸体漂浮 开",
    "情感指令 开", "安全交易 开", "技能称号 开", "战斗快捷 开", "建立默契 开", "武功光影 开",
    "显示天灯 开", "组织合并 开", "Q 宝交易 开", "战斗门技 开", "Q 宝邮件 开", "点人密频 开",
    "Q 宝观摩 开", "师徒关系 开", "自动连线 开", "NPC 特技 开", "全萤幕模式",  "自动天书 开",
    "脚夫合成 开", "原料筛选 开", "讯息开关 开", "门派并派 开", "损血显示 开", "人物置中 开",
    "损益效果 图", "总坛光影 开"};
constexpr const char* kOptionOffTexts[32] = {
    "切磋叫战 关", "接受参战 关", "加入组织 关", "加入队伍 关", "显示人名 关", "尸体漂浮 关",
    "情感指令 关", "安全交易 关", "技能称号 关", "战斗快捷 关", "建立默契 关", "武功光影 关",
    "显示天灯 关", "组织合并 关", "Q 宝交易 关", "战斗门技 关", "Q 宝邮件 关", "点人密频 关",
    "Q 宝观摩 关", "师徒关系 关", "自动连线 关", "NPC 特技 关", "视窗模式",    "自动天书 关",
    "脚夫合成 关", "原料筛选 关", "讯息开关 关", "门派并派 关", "损血显示 关", "人物置中 关",
    "损益效果 字", "总坛光影 关"};
constexpr const char* kEmoteTexts[252] = {"你气的满脸通红，一副怒发冲冠的模样。",
                                          "气的满脸通红，一副怒发冲冠的模样。",
                                          "你气愤的注视著",
                                          "",
                                          "气愤的注视著",
                                          "",
                                          "似乎对你非常的生气，你最好小心一点罗！",
                                          "你因为自己的愚蠢而气的直跺脚。",
                                          "不知道为了什么在生自己的气。",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "很用力的为你鼓掌，好感动喔！",
                                          "做了一个表情。",
                                          "你看著",
                                          "你感到十分委屈，不由得放声大哭。",
                                          "一个人坐在路旁嚎啕大哭，好可怜喔！",
                                          "你趴在",
                                          "的肩膀上嚎啕大哭",
                                          "趴在",
                                          "肩膀上嚎啕大哭，把",
                                          "趴在你的肩膀上痛哭失声，害你好想抱抱他安慰他。",
                                          "老天爷呀！为什么！为什么！为什么！！",
                                          "忽然间对著上天捶胸顿足，看来是遇到什么悲惨遭遇了...",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著",
                                          "你做了一个表情。",
                                          "做了一个表情。",
                                          "你看著"};
constexpr const char* kStallMenu[4] = {"设定价格", "设定叫卖对话", "摆设摊位", "收起摊位"};
constexpr const char* kStallLineLabels[5] = {"第一句：", "第二句：", "第三句：", "第四句：",
                                             "第五句："};
constexpr const char* kInlayMenu[4] = {"属性镶嵌", "天勤强化", "武防镶嵌", "石头强化"};
constexpr const char* kBankLockMessages[2] = {"钱庄已开锁", "钱庄已上锁"};
constexpr const char* kTimeUnitNames[5] = {"天", "小时", "分", "秒", "无"};
constexpr const char* kPlaceLabels[5] = {"第1名:", "第2名:", "第3名:", "自 己:", "从缺"};
constexpr const char* kInlayCommandNames[2] = {"武防镶嵌", "石头强化"};
constexpr const char* kRoleDeleteChoices[2] = {"1.我已了解角色即将被删除", "2.我要取消删角设定"};
constexpr const char* kAssemblyBattleRefusals[2] = {"武林大会中无法交战", "武林大会中无法参战"};
constexpr const char* kCommandMenuB[12] = {"修炼内力1",
                                           "练习武功",
                                           "设定内力成数",
                                           "施展内功",
                                           "建立默契",
                                           "取消默契",
                                           "培养感情",
                                           "制作生死符或寒冰生死符",
                                           "解生死符或寒冰生死符",
                                           "制作玄冰生死符",
                                           "解玄冰生死符",
                                           "自宫"};
constexpr const char* kCommandButtonPicturesB[12] = {"btn030", "btn031", "btn032", "btn033",
                                                     "btn133", "btn134", "btn135", "btn155",
                                                     "btn156", "btn155", "btn156", "btn166"};
constexpr const char* kCommandMenuC[25] = {
    "背叛师门",         "更改外号",     "拍卖",           "删除角色", "安全交易",
    "授权捡取尸体物品", "新手说明",     "练习进阶技能",   "装填枪枝", "寄喜帖",
    "查询死亡公告",     "查询拍卖物品", "寄信给客服中心", "音乐选单", "商城交易",
    "娱乐币兑换",       "每日登入好礼", "兑换选单",       "贴心提醒", "积分兑奖",
    "简/繁转换",        "光影信息",     "系统背包",       "内挂",     "丹药时效显示"};
constexpr const char* kCommandButtonPicturesC[25] = {
    "btn067", "btn090", "btn091",  "btn092", "btn114", "btn110",  "btn112",  "btn000", "btn009",
    "btn140", "btn168", "btn079",  "btn178", "btn184", "kbtn001", "ExBonus", "btn145", "outfort",
    "btn190", "btn193", "move457", "btn167", "btn145", "btn122",  "btn167"};

}  // namespace

constinit const TextTable MasterMenu(kMasterMenu);
constinit const TextTable PlayerTargetChoices(kPlayerTargetChoices);
constinit const TextTable GunInfoLabels(kGunInfoLabels);
constinit const TextTable DepositPlaceChoices(kDepositPlaceChoices);
constinit const TextTable SafeBoxMenu(kSafeBoxMenu);
constinit const TextTable EscortAgencyMenu(kEscortAgencyMenu);
constinit const TextTable GmTargetChoices(kGmTargetChoices);
constinit const TextTable GmCommandNames(kGmCommandNames);
constinit const TextTable LetterNames(kLetterNames);
constinit const TextTable TimeLimitValues(kTimeLimitValues);
constinit const TextTable SwordPoemCharacters(kSwordPoemCharacters);
constinit const TextTable PointExchangeHeadings(kPointExchangeHeadings);
constinit const TextTable StudyProgressTexts(kStudyProgressTexts);
constinit const TextTable ChatChannelNamesShort(kChatChannelNamesShort);
constinit const TextTable ChatChannelNames(kChatChannelNames);
constinit const TextTable ChatColourChannelNames(kChatColourChannelNames);
constinit const TextTable ChannelHotKeyOnTexts(kChannelHotKeyOnTexts);
constinit const TextTable ChannelHotKeyOffTexts(kChannelHotKeyOffTexts);
constinit const TextTable HelpTopicNames(kHelpTopicNames);
constinit const TextTable ChatMenu(kChatMenu);
constinit const TextTable CommandMenuA(kCommandMenuA);
constinit const TextTable CommandButtonPicturesA(kCommandButtonPicturesA);
constinit const TextTable EmoteNames(kEmoteNames);
constinit const TextTable OrganisationCommandNames(kOrganisationCommandNames);
constinit const TextTable ChannelOnTexts(kChannelOnTexts);
constinit const TextTable ChannelOffTexts(kChannelOffTexts);
constinit const TextTable OptionOnTexts(kOptionOnTexts);
constinit const TextTable OptionOffTexts(kOptionOffTexts);
constinit const TextTable EmoteTexts(kEmoteTexts);
constinit const TextTable StallMenu(kStallMenu);
constinit const TextTable StallLineLabels(kStallLineLabels);
constinit const TextTable InlayMenu(kInlayMenu);
constinit const TextTable BankLockMessages(kBankLockMessages);
constinit const TextTable TimeUnitNames(kTimeUnitNames);
constinit const TextTable PlaceLabels(kPlaceLabels);
constinit const TextTable InlayCommandNames(kInlayCommandNames);
constinit const TextTable RoleDeleteChoices(kRoleDeleteChoices);
constinit const TextTable AssemblyBattleRefusals(kAssemblyBattleRefusals);
constinit const TextTable CommandMenuB(kCommandMenuB);
constinit const TextTable CommandButtonPicturesB(kCommandButtonPicturesB);
constinit const TextTable CommandMenuC(kCommandMenuC);
constinit const TextTable CommandButtonPicturesC(kCommandButtonPicturesC);
