// Message 26: the server's general answer to mail, escort, organisation,
// wedding, word-flower, learning and compose requests. Most codes show a
// fixed notice; a few also change the own role or close what they answer.
#include <cstdint>
#include <string>

#include "app/messages/game_messages.h"
#include "app/stage_ctrl.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "windows/assistant_service.h"
#include "windows/hud/bird_button.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/talk_form.h"
#include "world/crafting_service.h"
#include "world/npc_store_service.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kWordFlowerTicket = 40322;
constexpr uint32_t kWeddingHallFee = 200;

struct TResultText {
  uint8_t Code;
  const char* Text;  // UTF-8
  bool WithRest;     // the message's text follows the fixed part
};

// The codes that only show a notice (those with further effects are handled
// in the switch below, their texts too).
constexpr TResultText kResultTexts[] = {
    {3, "信件已成功寄给：", true},
    {4, "对方信箱已满,无法寄信给：", true},
    {7, "钱不够,无法发信", false},
    {8, "寄件失败,查无以下玩家：", true},
    {9, "Server空间已满,寄件失败", false},
    {10, "已有驿站信件", false},
    {23, "没有举荐值", false},
    {24, "创立组织失败", false},
    {25, "非帮主", false},
    {26, "非帮众", false},
    {27, "组织位阶已满", false},
    {28, "钱不够", false},
    {29, "不在线上", false},
    {31, "订立组规成功", false},
    {32, "订立组规失败", false},
    {33, "本身的组织位阶不够高", false},
    {34, "组织人数满额", false},
    {35, "已经是其他组织的成员", false},
    {36, "组织领导人不能对自己下脱离", false},
    {37, "已经撤销罢免权", false},
    {38, "7日内不能加入任何组织", false},
    {40, "对方未开启参战开关", false},
    {42, "可以学习的特殊武功已经满了", false},
    {43, "无法学习", false},
    {44, "此内功无特殊附属能力", false},
    {46, "对方无PK值", false},
    {47, "没有这个玩家", false},
    {48, "条件不合无法修练内力", false},
    {49, "参战人数已满", false},
    {50, "导师人数满", false},
    {51, "推举导师失败", false},
    {52, "设定成为导师", false},
    {53, "不再当导师", false},
    {54, "此人目前未担任导师", false},
    {55, "组织名称已经有人用过", false},
    {56, "字花张数已达最大值", false},
    {57, "此时刻不可买字花", false},
    {59, "此期字花尚未开奖", false},
    {60, "本字花摊尚在筹备中", false},
    {63, "掷骰中,没有办法删人", false},
    {64, "没有这个组织", false},
    {65, "宣战的条件不足", false},
    {66, "求援的条件不足", false},
    {67, "一日游戏时间只能宣战一次", false},
    {69, "被宣战的组织或在战争中才能求援", false},
    {70, "组织战中的宣战者不能求援", false},
    {71, "已经设定求援的对象", false},
    {72, "双方非同盟的组织", false},
    {73, "组织帮主不在线上", false},
    {74, "战争中的组织不能向其他组织要求同盟", false},
    {75, "只能预约一场婚礼", false},
    {76, "已婚者不能预约婚礼", false},
    {77, "没有预约任何婚礼或婚礼已经结束,所以就没有礼品", false},
    {78, "要有二枚结婚戒指才能预约时间", false},
    {80,
     "喔喔..."
     "我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意",
     false},
    {100, "", true},
    {103, "刊登失败", false},
};
void HideTalkForm() {
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
}

// True when an escort controller existed (and is now gone).
bool FreeEscortController() {
  return FreeEscortJob && FreeEscortJob();
}

}  // namespace

std::function<void()> FreePostOfficeJob;
std::function<bool()> FreeEscortJob;
std::function<void()> RefreshPetWindow;

void HandleResultNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t code = body.ReadByte();
  for (const TResultText& t : kResultTexts) {
    if (t.Code != code) continue;
    TellPlayer(plat::Utf8ToGbk(t.Text) + (t.WithRest ? body.ReadRest() : std::string()));
    return;
  }
  Tqel_Role* role = qel_Role1;
  switch (code) {
    case 5:
      TellPlayerUtf8("没有新信件");
      if (qel_ControlForm && qel_ControlForm->FMailBird)
        qel_ControlForm->FMailBird->SetMailWaiting(false);
      break;
    case 11:
      TellPlayerUtf8("您送错地方了");
      HideTalkForm();
      // Only one of the two jobs answers for the wrong place: the escort's
      // when it is held, else the post office's.
      if (!FreeEscortController() && FreePostOfficeJob) FreePostOfficeJob();
      break;
    case 12:
    case 20:
    case 21:
      TellPlayerUtf8(code == 12 ? "无法领取" : code == 20 ? "您的身上已经有打工物品" : "您送错镖局了");
      FreeEscortController();
      break;
    case 14: {
      // Every field is read before anything changes.
      const uint8_t n = body.ReadByte();
      const uint16_t item = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      if (role && n > 0) role->RemoveItems(item, value, 0, grade, n);
      TellPlayerUtf8("托镖成功");
      break;
    }
    case 15:
      TellPlayerUtf8("托镖失败,对方镖物满");
      if (qel_TalkForm && qel_TalkForm->Visible) HideTalkForm();
      FreeEscortController();
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 22: {
      static constexpr const char* kTexts[] = {"您没有任何物品", "托镖失败,您的钱不够",
                                               "托镖失败,没有这个玩家",
                                               "托镖失败,Server储存槽已满"};
      TellPlayerUtf8(code == 22 ? "您的押金不够喔" : kTexts[code - 16]);
      HideTalkForm();
      FreeEscortController();
      break;
    }
    case 39:
      TellPlayerUtf8("空间或负重不足");
      NpcStoreLoadRefused();
      if (role && role->FWorkMode == 1) role->CheckAutoWork(true);
      break;
    case 41:
      TellPlayerUtf8("等级或原料不够,无法合成");
      if (qel_CraftingService) qel_CraftingService->StopAutoCompose();
      if (qel_AssistantService) qel_AssistantService->StopAutoCompose();
      break;
    case 58: {
      TellPlayerUtf8("字花已过期");
      if (!role) break;
      const int used = role->FBagLength[3];
      for (int i = 0; i < used && i < kBagSize; ++i)
        if (role->Bag(3)[i].ItemCode == kWordFlowerTicket) role->DeleteBagEntry(3, i);
      break;
    }
    case 61:
      TellPlayer(
          plat::Utf8ToGbk(std::string("玩家救出成功，该玩家将会传送至") + kRescueNpcName + "处"));
      break;
    case 62:
      TellPlayerUtf8("离商人太远");
      if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
      break;
    case 68:
      TellPlayerUtf8("组织钱不够");
      if (qel_AssistantService) qel_AssistantService->StopAutoCompose();
      break;
    case 79:
      if (role) role->FMoney = role->FMoney > kWeddingHallFee ? role->FMoney - kWeddingHallFee : 0;
      TellPlayerUtf8("进入结婚礼堂缴交礼金200元");
      break;
    case 101:
      // A player who carries the escort's goods may not flee this battle.
      if (qel_BattleStateService) qel_BattleStateService->BarFlee();
      break;
    case 102:
      if (qel_NoteForm) qel_NoteForm->AddChatLine(body.ReadRest(), 10, 1, -1);
      break;
    case 104:
      // A headquarters compose made its item: the panel counts it while its
      // automatic compose runs.
      TellPlayer(body.ReadRest());
      if (qel_AssistantService) qel_AssistantService->ComposeSucceeded();
      break;
    case 105:
    case 106:
      TellPlayer(body.ReadRest());
      if (qel_AssistantService) qel_AssistantService->StopAutoCompose();
      break;
    default:
      // 0..2, 6, 13, 30, 45, 81..99 and codes above 106: nothing.
      break;
  }
}
