// NPC services 100 to 236: slot machines, timed event battles, challenges,
// weapon growth, sharks, list choices and the many one-request services.
#include <array>
#include <string>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "scene/effects/npc_service_world.h"
#include "scene/effects/npc_services.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace npcsvc {

namespace {

// The requirement texts of the challenges.
constexpr const char* kChallengeTexts[8] = {
    "不可组队",       "实战不足500万",      "名声不足5万", "江湖历练不足5万",
    "苍澜币不足25万", "上线时间不足25小时", "成立队伍",    "加入队伍"};

// The battles of service 128 by the NPC kind that offers them.
struct TKindBattle {
  int32_t Kind;
  uint32_t Battle;
};
constexpr TKindBattle kTrialBattles[] = {
    {59000, 57001}, {59001, 57002}, {59002, 57003}, {59003, 57004}, {59004, 57005}, {59006, 57006},
    {59007, 57007}, {59008, 57008}, {59011, 57009}, {59012, 57010}, {59014, 57011}, {59015, 57012},
    {59016, 57013}, {59017, 57014}, {59018, 57015}, {59019, 57016}, {59020, 57017}, {59021, 57018},
    {59022, 57019}, {59023, 57020}, {59024, 57021}};

constexpr uint16_t kWornWeaponSlot = 6;

void SayChallenge(int entry) {
  PostNoticeUtf8(kChallengeTexts[entry]);
}

int32_t HeadKind(const TServiceCall& call) {
  return call.Object ? call.Object->FId : -1;
}

// An item held in bag 5 (with a grade) or carried in the other bags.
bool Holds(uint16_t code) {
  return Bag5Grade(code) != 0 || Carried(code) > 0;
}

bool OnlineLong() {
  return OnlineUnits() > 1199;
}

void SlotMachine(int32_t kind) {
  OpenWindow("TMorv_Laba", {kind});
}

void SlotMachineWithTicket(uint16_t ticket, const char* refusal, int32_t kind) {
  if (Carried(ticket) == 0)
    PostNoticeUtf8(refusal);
  else
    SlotMachine(kind);
}

// The rest notice of the two-item rest services: the own name, a space and
// the item's text; true when one was shown.
bool RestNotice(uint16_t threeHours, uint16_t tenMinutes) {
  const char* text = nullptr;
  if (Holds(threeHours))
    text = "休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！";
  else if (Holds(tenMinutes))
    text = "休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下";
  if (!text) return false;
  const std::string name = qel_Role1 ? qel_Role1->GetName() : std::string();
  PostNotice(name + " " + plat::Utf8ToGbk(text));
  return true;
}

uint16_t WornWeapon(uint16_t& serial) {
  if (!qel_Role1) return 0;
  serial = qel_Role1->FWorn[kWornWeaponSlot].Value;
  return qel_Role1->FWorn[kWornWeaponSlot].ItemCode;
}

bool WearsAttributeWeapon() {
  uint16_t serial = 0;
  const uint16_t w = WornWeapon(serial);
  return w >= 15901 && w <= 15906;
}

// Services 143 and 144: every weapon-growth place that holds the worn
// weapon's serial asks for the growth step.
void SendWeaponGrowth(uint8_t sub) {
  const TNpcServiceWorld& w = NpcServiceWorld();
  if (!w.WeaponPlace) return;
  uint16_t wornSerial = 0;
  WornWeapon(wornSerial);
  for (int place = 1; place <= 4; ++place) {
    uint16_t weapon = 0, serial = 0;
    w.WeaponPlace(kWeaponGrowthTable, place, weapon, serial);
    if (weapon != 0 && serial == wornSerial) SendBody(TRequestBody(49, sub).u16(serial).s);
  }
}

void AncientWeapon() {
  const TNpcServiceWorld& w = NpcServiceWorld();
  uint16_t wornSerial = 0;
  const uint16_t worn = WornWeapon(wornSerial);
  if (w.WeaponPlace && worn != 0) {
    for (int slot = 1; slot <= 20; ++slot) {
      uint16_t weapon = 0, serial = 0;
      w.WeaponPlace(kAncientWeaponTable, slot, weapon, serial);
      if (weapon == worn && serial == wornSerial) {
        SendBody(TRequestBody(49, 117).u16(serial).s);
        return;
      }
    }
  }
  PostNoticeUtf8("请先装备上古武器");
}

bool VitalsLow() {
  if (!qel_Role1) return true;
  const Tqel_Role& r = *qel_Role1;
  return r.FJing * 3 < r.FJingMax || r.FQi * 3LL < r.FQiMax || r.FShen * 3 < r.FShenMax ||
         r.FQi < 1;
}

void VeinSoothing() {
  if (!qel_Role1) return;
  const Tqel_Role& r = *qel_Role1;
  const int64_t art = Val(V::ActiveInnerArt);
  if (Val(V::VeinSoothing) != 0)
    PostNoticeUtf8("你已经是舒精活脉状态 还来找我做什么");
  else if (r.FCombatExp <= 19999999)
    PostNoticeUtf8("实战经验不足 无法舒精活脉");
  else if (r.FFame <= 499)
    PostNoticeUtf8("名声不足 无法舒精活脉");
  else if (r.FJianghuExp <= 499)
    PostNoticeUtf8("江湖历练不足 无法舒精活脉");
  else if (Val(V::BasicArtLevel1) <= 119)
    PostNoticeUtf8("基本内功等级不足 无法舒精活脉");
  else if (Val(V::BasicArtLevel2) <= 119)
    PostNoticeUtf8("基本身法等级不足 无法舒精活脉");
  else if (Val(V::BasicArtLevel3) <= 119 || Val(V::BasicArtLevel4) <= 119)
    PostNoticeUtf8("基本内功等级不足 无法舒精活脉");
  else if (art == 2202 || art == 2203 || art == 3004 || art == 3843 || (art >= 4023 && art <= 4032))
    PostNoticeUtf8("勾选影响精气神的内功,无法舒精活脉");
  else
    SendSub(158, 56);
}

// A list-choice window: its answer handler, background, bounds, mode,
// lines a page and text top (0: the window's own), header and lines.
void ListChoice(const char* handler, const char* background, std::array<int32_t, 4> bounds,
                int32_t mode, int32_t linesPerPage, int32_t textTop, const char* header,
                std::vector<std::string> lines) {
  TServiceWindowAsk ask{std::string("TMorv_Form:") + handler,
                        {bounds[0], bounds[1], bounds[2], bounds[3], mode, linesPerPage, textTop},
                        {background, plat::Utf8ToGbk(header)}};
  for (std::string& line : lines) ask.Texts.push_back(std::move(line));
  OpenAsk(std::move(ask));
}

std::vector<std::string> Gbk(std::initializer_list<const char*> lines) {
  std::vector<std::string> out;
  for (const char* l : lines) out.push_back(plat::Utf8ToGbk(l));
  return out;
}

std::string ItemName(uint16_t code) {
  uint16_t index = 0;
  if (code >= qel_ItemCodeIndex.size() || qel_ItemCodeIndex[code] == 0) return std::string();
  return GetItemRecord(code, index).Name.Text();
}

// Services 215 and 216: the five-element pills, all of them, or those the
// role does not carry (the last carried one is named to the window).
void PillChoice(bool conversion) {
  std::vector<std::string> lines;
  int32_t lastCarried = 0;
  for (uint16_t code = 37309; code <= 37313; ++code) {
    if (conversion && Carried(code) > 0) {
      lastCarried = code;
      continue;
    }
    lines.push_back(ItemName(code));
  }
  if (conversion) {
    lines.push_back(std::to_string(lastCarried));
    ListChoice("pill-conversion", "add005", {280, 120, 210, 238}, 1, 30, 50, "选择要转换的五行内丹",
               lines);
  } else {
    ListChoice("five-element-pill", "add005", {280, 120, 210, 238}, 1, 30, 50, "选择五行内丹",
               lines);
  }
}

void PickRivalForTest() {
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(6);
  qel_Cursor->BeginPickTarget([] {
    const TNpcServiceWorld& w = NpcServiceWorld();
    const int32_t id = w.HoveredManId ? w.HoveredManId() : 0;
    const Tqel_Man* own = OwnMan();
    if (id == 0 || (own && id == own->FRoleID)) return;
    SendBody(TRequestBody(49, 179).u8(1).i32(id).s);
  });
}

}  // namespace

TEnd RunService100To236(const TServiceCall& call) {
  Tqel_MsgSender* send = qel_MsgSender;
  const std::string none;
  const int32_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  switch (call.Service) {
    case 100:
      return WaitForWindow("TLottoPrizeForm", call);
    case 101:
      SlotMachineWithTicket(58216, "身上无拉霸卷", 1);
      break;
    case 102:
      OpenWindow("Tqel_DeleteRoleForm", {6});
      break;
    case 104:
      SlotMachineWithTicket(58240, "身上无拉霸卷", 2);
      break;
    case 110:
      if (send) send->SendCode152(177, none);
      break;
    case 112:
      if (InParty())
        PostNoticeUtf8("组队状况下,不能使用此指令");
      else if (Money() <= 999)
        PostNoticeUtf8("金钱不足");
      else
        SendSub(49, 8);
      break;
    case 114:
      if (!IsMerchant())
        PostNoticeUtf8("不是商人 无法购买枭");
      else if (Carried(58384) > 0)
        PostNoticeUtf8("已经有一支枭了");
      else if (Val(V::LevelValue) <= 75)
        PostNoticeUtf8("等级过低 无法购买枭");
      else if (qel_Role1 && qel_Role1->CountItemsBag1To4() >= 300)
        PostNoticeUtf8("空间或负重不足");
      else
        SendSub(158, 50);
      break;
    case 115:
      if (send) send->SendCompetitionRequest(16, std::string(1, '\x01'));
      break;
    case 117:
      SendSub(49, 21);
      break;
    case 118:
      VeinSoothing();
      break;
    case 121:
      if (send) send->SendCompetitionRequest(8, TRequestBody().u32(sect > 100 ? sect : 101).s);
      break;
    case 122:
      OpenWindow("Tqel_FactionRaceForm", {sect > 100 ? sect : 101});
      break;
    case 123:
      if (InParty())
        PostNoticeUtf8("请解散队伍");
      else
        OpenWindow("TEminentFight_SelectNpc", {22, 2, 1});
      break;
    case 124:
      TimedEventBattle({51869, 51870}, 819100, 14);
      break;
    case 125:
      if (OnlineLong())
        SendServiceBattle(999911, 15, 113465536);
      else
        SayOnlineTimeShort();
      break;
    case 126:
      switch (HeadKind(call)) {
        case 59005:
          SendSub(49, 12, {1});
          break;
        case 59009:
          SendSub(49, 12, {2});
          break;
        case 59010:
          SendSub(49, 12, {3});
          break;
        case 59013:
          SendSub(49, 12, {4});
          break;
        default:
          break;
      }
      break;
    case 127:
      if (!OnlineLong())
        SayOnlineTimeShort();
      else if (Money() <= 299)
        PostNoticeUtf8("玩家身上无足够金额！");
      else
        SendSub(155, 41);
      break;
    case 128:
      for (const TKindBattle& kb : kTrialBattles)
        if (kb.Kind == HeadKind(call)) SendServiceBattle(kb.Battle, 3, 99999);
      break;
    case 129:
      if (send) send->SendCode152(179, none);
      break;
    case 130:
      if (Val(V::SpecialPointsSpent) > (Val(V::Reborn) != 0 ? 249 : 209))
        PostNoticeUtf8("无剩余绝技点数");
      else
        OpenWindow("Tdosk_ExchangePoint");
      break;
    case 131: {
      const int32_t kind = HeadKind(call);
      const uint8_t v = call.Object ? call.Object->FByte3 : 0;
      if (kind >= 56660 && kind <= 56665 && v > 0) SendSub(49, 13, {v});
      break;
    }
    case 132:
      if (Val(V::SeaZoneFlag) != 0)
        PostNoticeUtf8("你码帮帮忙!外面打得火热,您跑来里面乘凉...");
      else if (Val(V::OrgOwnsSeaHq) == 0)
        PostNoticeUtf8("你不是海上总坛组织人员");
      else
        // The window adds entry 28 of the organisation command texts to "4.".
        ListChoice("sea-headquarters", "cwugon2", {280, 140, 326, 295}, 2, 0, 0, "海上总坛",
                   Gbk({"1.布置海上总坛", "2.蛟龙特殊合成", "3.圣兽喂养", "4."}));
      break;
    case 133: {
      const TNpcServiceWorld& w = NpcServiceWorld();
      if (!w.Ask) {
        OpenWindow("Tqel_OKCancelForm", {static_cast<int32_t>(TServicePick::FireShip)});
        break;
      }
      w.Ask(plat::Utf8ToGbk("要买爆炸船吗?(一艘2万)"), 0, [](bool ok, int32_t tag) {
        const TNpcServiceWorld& world = NpcServiceWorld();
        if (world.PanelAnswer) world.PanelAnswer(TServicePick::FireShip, ok, tag);
      });
      break;
    }
    case 134:
      TimedEventBattle({51934}, 380200, 14);
      break;
    case 135:
      TimedEventBattle({51953}, 127505, 14);
      break;
    case 136:
      if (Val(V::EventSwitches) != 0)
        PostNoticeUtf8("此功能暂不开放");
      else
        SendSub(49, 88);
      break;
    case 140:
      if (!OnlineLong())
        PostNoticeUtf8("『参赛资格不符』");
      else if (Money() <= 99999)
        PostNoticeUtf8("玩家身上无足够金额！");
      else
        SendSub(49, 48);
      break;
    case 141:
      SendSub(49, 49);
      break;
    case 142:
      if (!OnlineLong())
        PostNoticeUtf8("上线时数不足");
      else if (IsMerchant())
        PostNoticeUtf8("商人不能拥有此武器");
      else if (Val(V::WeaponGrowthFull) != 0)
        PostNoticeUtf8("养成武器数量上限已满");
      else if (Carried(44025) < 2 || Carried(44015) < 3 || Carried(44170) < 5)
        PostNoticeUtf8("所需原料不足");
      else
        OpenWindow("FillChoiceListByPrompt", {0, 5});
      break;
    case 143:
      if (!WearsAttributeWeapon())
        PostNoticeUtf8("请先装备属性武器");
      else if (Money() <= 299999)
        PostNoticeUtf8("金钱不足");
      else if (Carried(44015) < 1)
        PostNoticeUtf8("所需原料不足");
      else
        SendWeaponGrowth(57);
      break;
    case 144:
      if (!WearsAttributeWeapon())
        PostNoticeUtf8("请先装备属性武器");
      else if (Money() <= 499999)
        PostNoticeUtf8("金钱不足");
      else if (VitalsLow())
        PostNoticeUtf8("精气神不足");
      else
        SendWeaponGrowth(58);
      break;
    case 145:
      if (send) send->SendCode158(86, none);
      break;
    case 146:
      if (Money() <= 9999)
        PostNoticeUtf8("金钱不足！");
      else if (Val(V::HasShark) != 0)
        PostNoticeUtf8("你已经有鲨鱼了！");
      else if (send)
        send->SendCode159(std::string(1, '\x08'));
      break;
    case 147:
      if (Val(V::HasShark) == 0)
        PostNoticeUtf8("你没有鲨鱼了！");
      else
        OpenWindow("THobb_SharkMenu");
      break;
    case 148:
      if (Val(V::HasShark) == 0) {
        PostNoticeUtf8("你没有鲨鱼了！");
      } else if (Val(V::SharkSatiety) <= 10) {
        PostNoticeUtf8("饱食度不足，无法参与比赛...");
      } else {
        if (send) send->SendCode159(std::string(1, '\x13'));
        OpenWindow("THobb_SharkRaceMenu");
      }
      break;
    case 149:
      OpenWindow("THobb_store");
      break;
    case 150:
      OpenWindow("THobb_Inlay", {1});
      break;
    case 152:
      OpenWindow("Tquov_ApplyStrongBox", {3});
      break;
    case 153:
      if (Bag5Grade(64012) == 0) TimedEventBattle({64011}, 491300, 14);
      break;
    case 154:
      if (RestNotice(64019, 64020)) break;
      if (OnlineLong())
        SendSub(209, 1, {1});
      else
        SayOnlineTimeShort();
      break;
    case 155:
      SlotMachineWithTicket(63055, "身上无游乐卷", 3);
      break;
    case 156:
      if (CurrentMap() == 17011) OpenWindow("TDosk_DotaStore", {0});
      break;
    case 157:
      SendSub(209, 15);
      break;
    case 158:
      SendSub(209, 1, {2});
      break;
    case 160:
      if (Val(V::MainWindowFlags) != 0) break;
      if (!OnlineLong())
        SayOnlineTimeShort();
      else
        OpenWindow("TDosk_Laba_Select2");
      break;
    case 173:
      if (Val(V::MainWindowFlag3) != 0) SendSub(49, 68);
      break;
    case 174:
      TimedEventBattle({64109}, 211200, 14);
      break;
    case 175:
      TimedEventBattle({64110, 64111}, 1713100, 14);
      break;
    case 176:
      if (!qel_Role1) break;
      if (InParty())
        SayChallenge(0);
      else if (qel_Role1->FCombatExp <= 4999998)
        SayChallenge(1);
      else if (qel_Role1->FFame <= 49998)
        SayChallenge(2);
      else if (qel_Role1->FJianghuExp <= 49998)
        SayChallenge(3);
      else if (Money() <= 249998)
        SayChallenge(4);
      else if (!OnlineLong())
        SayChallenge(5);
      else
        SendSub(49, 95);
      break;
    case 177:
      if (CoolingDown({64480, 64481})) break;
      if (OnlineLong())
        SendSub(209, 1, {3});
      else
        SayOnlineTimeShort();
      break;
    case 178:
      SendSub(49, 96);
      break;
    case 179:
      SendSub(49, 97);
      break;
    case 180:
      TimedEventBattle({64494, 64495}, 251200, 14);
      break;
    case 181:
      SendSub(49, 101);
      break;
    case 182:
      SendSub(49, 107);
      break;
    case 183:
      AncientWeapon();
      break;
    case 192:
      if (RestNotice(64572, 64573)) break;
      if (OnlineLong())
        SendSub(209, 1, {4});
      else
        SayOnlineTimeShort();
      break;
    case 193:
      SendSub(49, 98);
      break;
    case 194:
      SendSub(49, 134);
      break;
    case 195:
      SendSub(49, 135);
      break;
    case 196:
      if (Money() < 60000)
        PostNoticeUtf8("钱不够");
      else
        SlotMachine(4);
      break;
    case 197:
      if (InParty())
        PostNoticeUtf8("请解散队伍");
      else if (Money() <= 6665)
        PostNoticeUtf8("钱不够");
      else
        SendSub(49, 137);
      break;
    case 198: {
      const int32_t word = call.Object ? call.Object->FWord2 : -1;
      if (HeadKind(call) != 60918 || word < 0 || word >= 3) break;
      const uint16_t map = CurrentMap();
      if (map >= 15935 && map <= 15949)
        SendSub(49, 180, {3, static_cast<uint32_t>(word)});
      else
        SendSub(49, 138, {static_cast<uint32_t>(word)});
      break;
    }
    case 199:
      if (CurrentMap() == 15933)
        SendSub(49, 139);
      else if (CurrentMap() == 15949)
        SendSub(49, 180, {4});
      break;
    case 200:
      SendSub(49, 99);
      break;
    case 201:
      if (Carried(44091) < 10 || Carried(37185) < 3 || Money() < 3600000)
        PostNoticeUtf8("条件不足");
      else
        OpenWindow("FillChoiceListByPrompt", {0, 34});
      break;
    case 202:
      if (Val(V::GuardianKept) == 0)
        PostNoticeUtf8("没有寄祀的守护神");
      else
        OpenWindow("FillChoiceListByPrompt", {0, 35});
      break;
    case 203:
      if (Val(V::Reputation) < 2)
        PostNoticeUtf8("声望值太低..");
      else
        SendSub(49, 150);
      break;
    case 204:
      SendSub(49, 165);
      break;
    case 205:
      SendSub(49, 166);
      break;
    case 206:
      OpenWindow("THobb_LogoutStudy");
      break;
    case 207:
      // A new round of the event: its machine pulls again.
      if (qel_Role1) qel_Role1->FSlotEventPlayed = 0;
      SendSub(49, 169);
      SlotMachine(5);
      break;
    case 208:
      ListChoice("confession-board", "add005", {280, 120, 210, 238}, 1, 30, 70,
                 "您要使用下列哪一项功能",
                 Gbk({"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"}));
      if (send) {
        send->SendMailBoxRequest(1);
        send->SendMailBoxRequest(3);
      }
      break;
    case 209:
      OpenWindow("Tquov_Game_BoardForm");
      if (qel_SceneCtrl) qel_SceneCtrl->FBoardGameFlag = true;
      break;
    case 210:
      if (IsMerchant()) break;
      if (Holds(64597) || Holds(64598))
        PostNoticeUtf8("玩家条件不符。");
      else if (!OnlineLong())
        SayOnlineTimeShort();
      else
        SendServiceBattle(1736404, 14, 113465536);
      break;
    case 211:
      SlotMachineWithTicket(37287, "身上无拉霸卷", 6);
      break;
    case 212:
      if (InParty())
        PostNoticeUtf8("组队不能报名。");
      else if (Money() <= 4999)
        PostNoticeUtf8("报名费不足。");
      else if (Holds(64609))
        PostNoticeUtf8("您已经报名过了。");
      else
        SendSub(49, 173);
      break;
    case 213:
      SlotMachineWithTicket(37293, "身上无天神币", 7);
      break;
    case 214:
      ListChoice("heaven-weapon", "add004", {302, 228, 144, 196}, 1, 30, 50, "",
                 Gbk({"制作天勤武器", "强化天勤武器"}));
      break;
    case 215:
      PillChoice(false);
      break;
    case 216:
      if (Val(V::EffectSlotsActive) != 0)
        PostNoticeUtf8("请先卸劲");
      else
        PillChoice(true);
      break;
    case 217: {
      bool hasItem = false;
      for (uint16_t code = 58940; code <= 58946; ++code) hasItem = hasItem || Carried(code) > 0;
      if (OnlineUnits() <= 575)
        PostNoticeUtf8("上线时数不足");
      else if (!InParty())
        PostNoticeUtf8("你尚未组队无法报名");
      else if (!IsLeader())
        PostNoticeUtf8("你不是队长");
      else if (PartyMembers() <= 5)
        PostNoticeUtf8("组队人数未满七人");
      else if (!hasItem)
        PostNoticeUtf8("你身上没有此活动物品");
      else
        SendSub(49, 176);
      break;
    }
    case 218:
      if (InParty())
        PostNoticeUtf8("组队不能进入");
      else
        SendSub(49, 178);
      break;
    case 219:
      if (!OnlineLong())
        PostNoticeUtf8("上线时数不足");
      else if (Money() <= 9998)
        PostNoticeUtf8("钱不够");
      else
        PickRivalForTest();
      break;
    case 220:
      SendSub(49, 180, {1});
      break;
    case 221:
      if (InParty())
        PostNoticeUtf8("请解散队伍");
      else
        SendSub(49, 180, {2});
      break;
    case 222:
      if (Bag5Grade(64637) != 0) {
        SendSub(49, 182, {1});
      } else if (InParty()) {
        SayChallenge(0);
      } else if (!qel_Role1 || qel_Role1->FCombatExp < 5000000) {
        SayChallenge(1);
      } else if (Money() <= 49999) {
        PostNoticeUtf8("钱不够");
      } else if (!OnlineLong()) {
        SayChallenge(5);
      } else {
        SendSub(49, 182, {1});
      }
      break;
    case 223:
      // The control bar's prepared request text has no defined form, and
      // relaying bytes nobody built is not safe: nothing is sent.
      WriteLogLine("npc service 223: the prepared request is not relayed");
      break;
    case 224:
      if (Money() <= 499999)
        PostNoticeUtf8("钱不够");
      else if (Carried(44015) < 3)
        PostNoticeUtf8("条件不足");
      else
        OpenWindow("TMorv_Form.ShowWeaponChoice", {1});
      break;
    case 225:
      SendSub(49, 188);
      break;
    case 226:
      if (IsMerchant()) break;
      if (Holds(64644) || Holds(64645))
        PostNoticeUtf8("玩家条件不符。");
      else if (!OnlineLong())
        SayOnlineTimeShort();
      else if (Money() <= 9999)
        PostNoticeUtf8("钱不够");
      else
        SendServiceBattle(1739700, 14, 113465536);
      break;
    case 227:
      ListChoice("token-query", "cwugon2", {280, 140, 326, 295}, 2, 0, 0, "请点选要查询的物品效用",
                 Gbk({"根骨令牌", "胆识令牌"}));
      break;
    case 228:
      if (IsMerchant()) break;
      if (!OnlineLong())
        SayOnlineTimeShort();
      else if (Money() <= 99999)
        PostNoticeUtf8("钱不够");
      else
        SendSub(49, 190);
      break;
    case 229:
      SendSub(49, 194, {1});
      break;
    case 230:
      SendSub(49, 194, {2});
      break;
    case 231:
    case 232:
      if (!qel_Role1 || qel_Role1->FCombatExp <= 49999999)
        PostNoticeUtf8("实战经验不足");
      else if (!HasOrganisation())
        PostNoticeUtf8("没有组织不能使用");
      else
        SendSub(49, 200);
      break;
    case 233:
      SendSub(49, 201);
      break;
    case 234:
      if (send) send->SendCode148(21, 0, 0, none);
      break;
    case 235:
      SendSub(49, 202);
      break;
    case 236:
      SendSub(49, 204);
      break;
    default:
      // 137 to 139, 159, 161 to 172 and numbers without a row: nothing.
      break;
  }
  return TEnd::Done;
}

}  // namespace npcsvc
