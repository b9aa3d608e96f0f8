#include "features/social/sect/sect_command_form.h"

#include <algorithm>
#include <utility>

#include "app/stage_ctrl.h"
#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/mail/mail_messages.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_kit.h"
#include "features/social/sect/sect_messages.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/lists/message_lists.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

TMorv_MyFactionForm* qel_MyFactionForm = nullptr;

namespace sectcmd {

using namespace sectkit;

const char* const kTab1[] = {"开山立派", "门派规范", "清理门户", "掌门让位", "权责分配", "门派点数", "门派成员",
                             "寄警告函", "取消警告", "门派记事", "门人师承", "开除见习", "确定并派"};
const char* const kTab2[] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
const char* const kTab3[] = {"门派状况", "门派规范", "门派捐款", "门派物品", "掌门罢免", "掌门推举",
                             "门派记事", "查推举票", "正式入派", "警告名单", "并派投票"};

struct TTabCaption {
  int32_t X, W;
  const char* Caption;
};
constexpr TTabCaption kTabs[] = {{45, 32, "掌门"}, {115, 48, "师兄姊"}, {192, 64, "门派人员"}};
constexpr int32_t kTabY = 65;

int32_t ButtonCount(uint8_t tab) {
  return tab == 1 ? 13 : tab == 2 ? 4 : 11;
}

const char* Caption(uint8_t tab, int32_t k) {
  return tab == 1 ? kTab1[k] : tab == 2 ? kTab2[k] : kTab3[k];
}

void SetPending(int32_t action) {
  if (qel_CommandForm) qel_CommandForm->FPendingSectCommand = action;
}

constexpr int32_t kFoundingMoney = 5000000;
constexpr int32_t kFoundingWaitSeconds = 60;

}  // namespace sectcmd

TMorv_MyFactionForm::TMorv_MyFactionForm() {
  SetBounds(275, 65, 300, 400);
  FBackground = UiPicIndex("ash004");
  FCells = UiPicIndex("myteam06");
  FTabStrip = UiPicIndex("Life01");
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 270, 10, 16, 16, [this] { Close(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_MyFactionForm::~TMorv_MyFactionForm() {
  if (qel_MyFactionForm == this) qel_MyFactionForm = nullptr;
}

void TMorv_MyFactionForm::ShowOnLastTab() {
  FTab = std::clamp<uint8_t>(sectkit::RememberedTab, 1, 3);
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_MyFactionForm::Close() {
  sectkit::RememberedTab = FTab;
  if (qel_MyFactionForm == this) qel_MyFactionForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_MyFactionForm::Hide() {
  SetVisible(false);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
}

void TMorv_MyFactionForm::Send(uint8_t sub, const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(sub, payload);
}

int32_t TMorv_MyFactionForm::TabAt(int32_t x, int32_t y) const {
  for (int32_t t = 0; t < 3; ++t) {
    const auto& c = sectcmd::kTabs[t];
    if (x >= Left + c.X && x < Left + c.X + c.W && y >= Top + sectcmd::kTabY && y < Top + sectcmd::kTabY + 16)
      return t + 1;
  }
  return 0;
}

int32_t TMorv_MyFactionForm::CommandAt(int32_t x, int32_t y) const {
  for (int32_t k = 0; k < sectcmd::ButtonCount(FTab); ++k) {
    const int32_t bx = Left + (k % 2 == 0 ? 58 : 169);
    const int32_t by = Top + 100 + 35 * (k / 2);
    if (x >= bx && x < bx + 64 && y >= by && y < by + 16) return FTab * 100 + k + 1;
  }
  return 0;
}

void TMorv_MyFactionForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (const int32_t tab = TabAt(x, y)) {
    FTab = static_cast<uint8_t>(tab);
    return;
  }
  sectkit::RememberedTab = FTab;
  if (const int32_t id = CommandAt(x, y)) ExecuteCommand(id);
}

std::string TMorv_MyFactionForm::PermissionRefusal(int32_t id) {
  using namespace sectkit;
  const uint16_t sect = SelfSectId();
  const bool leader = SelfIsLeader();
  if (qel_SceneCtrl && IsPrisonMap(qel_SceneCtrl->FMapNo) && !(leader && id == 104))
    return Gbk("在狱中无法执行指令");
  if (id != 101 && sect < kFirstSelfMadeSect) return Gbk("你不是任何自创门派的弟子");
  if (id >= 102 && id <= 113 && !leader) return Gbk("你不是掌门人");
  if (id >= 201 && id <= 204 && !leader &&
      !(qel_Factions && qel_Factions->IsFactionOfficer(static_cast<int16_t>(sect), SelfId(), id - 200)))
    return Gbk("无权使用此指令");
  if ((id == 305 || id == 306 || id == 308) && qel_Factions && qel_Factions->FProbation == 1)
    return Gbk("见习生无法使用此指令");
  return std::string();
}

std::string TMorv_MyFactionForm::FoundingRefusal() {
  using namespace sectkit;
  const Tqel_Role* r = qel_Role1;
  if (!r) return Gbk("你在线时间还不够喔！");
  const int64_t hours = qel_StageCtrl ? static_cast<int64_t>(qel_StageCtrl->OnlineTime()) * 75 / 3600 : 0;
  // Any level counts: one self-made art of the founder's own is enough.
  const bool selfMadeArt = r->CountKongfuAtLevel(0) >= 1;
  const struct {
    bool Met;
    const char* Refusal;
  } kChecks[] = {
      {!(qel_Factions && qel_Factions->FFoundedSect != 0), "你已经开创过门派了喔"},
      {hours >= 500, "你在线时间还不够喔！"},
      {r->GetFactionId() == 0, "你已经有门派或师承了！"},
      {r->FFame >= 3000, "名声不足"},
      {r->FJianghuExp >= 3000, "江湖历练不足"},
      {r->FCombatExp >= 8000000, "实战经验不足"},
      {r->FSpecialSkills[5].Level >= 80, "基本内功等级不足"},
      {r->FSpecialSkills[12].Level >= 80, "闪躲踪跃等级不足"},
      {r->FSpecialSkills[13].Level >= 80, "拆招卸力等级不足"},
      {selfMadeArt, "创立门派至少需自创一套武功"},
      {r->FMoney >= static_cast<uint32_t>(sectcmd::kFoundingMoney), "门派设立金需500万"},
      {r->CountApprentices() >= 10, "徒弟人数不足"},
      {qel_OwnSectByte >= 150, "徒弟支持度不足"},
  };
  for (const auto& c : kChecks)
    if (!c.Met) return Gbk(c.Refusal);
  return std::string();
}

void TMorv_MyFactionForm::ExecuteCommand(int32_t id) {
  using namespace sectkit;
  if (const std::string refusal = PermissionRefusal(id); !refusal.empty()) return TellPlayer(refusal);
  switch (id) {
    case 101: {
      if (const std::string refusal = FoundingRefusal(); !refusal.empty()) return TellPlayer(refusal);
      Close();
      Send(31);
      if (!qel_MorvOKCancelForm) return;
      TMorv_OKCancelForm& wait = *qel_MorvOKCancelForm;
      wait.FShowCountdown = true;
      wait.AskTimed(0, Gbk("系统已经通知你的徒弟群们，请耐心等候它们的同意权"), sectcmd::kFoundingWaitSeconds,
                    [](bool ok, int32_t tag) {
                      if (qel_CommandForm) qel_CommandForm->ApprenticeWaitEnded(ok, tag);
                    });
      wait.FOkButton->SetVisible(false);
      wait.FCancelButton->SetVisible(false);
      return;
    }
    case 102:
    case 302:
      Close();
      return Send(8);
    case 103:
      Close();
      return Send(37);
    case 106:
      Close();
      return Send(22);
    case 107:
      Close();
      return Send(10);
    case 110:
    case 307:
      Close();
      return Send(24);
    case 203:
      Close();
      return Send(23);
    case 305:
      Close();
      return Send(21);
    case 310:
      Close();
      return Send(34);
    case 104:
    case 108:
    case 109:
    case 201:
      Close();
      sectcmd::SetPending(id == 104 ? 4 : id == 108 ? 1 : id == 109 ? 2 : 3);
      return Send(36);
    case 111:
    case 112:
      Close();
      sectcmd::SetPending(id);
      if (qel_MsgSender) qel_MsgSender->SendCode153(std::string(1, '\x29'));
      return;
    case 105:
    case 301:
      return Send(9);
    case 113:
      FMergeConfirm = 1;
      return Send(9);
    case 202:
      Close();
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(0,
                              Gbk("寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？"),
                              [](bool ok, int32_t) { OnMailAllConfirmed(ok); });
      return;
    case 204:
    case 304:
      Close();
      return FillChoiceListByMessage(255, 106, std::string());
    case 303:
      Hide();
      if (qel_TextInputForm)
        qel_TextInputForm->AskNumber(Gbk("请输入要捐钱的数目"), 0,
                                     [this](bool ok, int32_t amount) { DonationEntered(ok, amount); });
      return;
    case 306:
      return Nominate();
    case 308: {
      const Tqel_Faction* f = SelfSect();
      if (!f) return;
      Close();
      if (f->FLeader != 0) return TellPlayer(Gbk("掌门尚在，勿轻举妄动"));
      return Send(28);
    }
    case 309:
      if (!(qel_Factions && qel_Factions->FProbation != 0)) return TellPlayer(Gbk("你已经是正式门派人员了"));
      Hide();
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(0, Gbk("正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？"),
                              [this](bool ok, int32_t) { JoinConfirmed(ok); });
      return;
    case 311:
      if (!(qel_Role1 && qel_Role1->FSectMergeOffer != 0)) return TellPlayer(Gbk("无并派状态 无法投票"));
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(0, Gbk("确定要并派吗?"), [this](bool ok, int32_t) {
          // Only the pressed "no" is a vote against; a question that gives
          // way to another one answers nothing.
          const bool pressedNo = qel_OKCancelForm && qel_OKCancelForm->FCancelButton->Pressed == 1;
          MergeVoteAnswered(ok, !ok && pressedNo);
        });
      return;
    default:
      return;
  }
}

void TMorv_MyFactionForm::Nominate() {
  using namespace sectkit;
  const Tqel_Faction* f = SelfSect();
  if (!f) return;
  if (f->FLeader != 0) {
    TellPlayer(Gbk("掌门尚在，勿轻举妄动"));
    return Close();
  }
  Hide();
  // The drop-down dialog of the friend names; one already open keeps its
  // own question.
  AskDropDownText(TDropDownKind::Friends, Gbk("请输入门派弟子的姓名"),
                  [this](bool ok, const std::string& name) { NomineeEntered(ok, name); });
}

void TMorv_MyFactionForm::DonationEntered(bool ok, int32_t amount) {
  if (ok && amount > 0) {
    if (qel_Role1 && qel_Role1->FMoney >= static_cast<uint32_t>(amount))
      Send(16, PackInt32(amount));
    else
      TellPlayer(sectkit::Gbk("金钱不足"));
  }
  Close();
}

void TMorv_MyFactionForm::NomineeEntered(bool ok, const std::string& name) {
  using namespace sectkit;
  if (ok && !name.empty()) {
    const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
    const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
    if (!p)
      TellPlayer(Gbk("此人不在线上"));
    else if (p->FFactionId != SelfSectId())
      TellPlayer(Gbk("此人非本门派"));
    else
      Send(27, PackInt32(p->FRoleId));
  }
  Close();
}

void TMorv_MyFactionForm::JoinConfirmed(bool ok) {
  if (ok) Send(29);
  Close();
}

void TMorv_MyFactionForm::MergeVoteAnswered(bool ok, bool pressedNo) {
  if (qel_MsgSender && (ok || pressedNo)) qel_MsgSender->SendCode158Sub60(ok ? 1 : 2);
  Close();
}

void TMorv_MyFactionForm::Paint() {
  using namespace sectkit;
  DrawUiPic(FBackground, Left, Top, true);
  LargeText(Left + 118, Top + 24, kRed, Gbk("门派"));
  if (FTabStrip >= 0) {
    DrawUiPicRect(FTabStrip, Left + 5, Top + 55, plat::TRect{0, 0, 265, 34}, true);
    DrawUiPicRect(FTabStrip, Left + 270, Top + 55, plat::TRect{300, 0, 323, 34}, true);
  }
  for (const auto& c : sectcmd::kTabs) Text(Left + c.X, Top + sectcmd::kTabY, kDark, 100, Gbk(c.Caption));
  for (int32_t k = 0; k < sectcmd::ButtonCount(FTab); ++k) {
    const int32_t x = Left + (k % 2 == 0 ? 46 : 157);
    const int32_t y = Top + 95 + 35 * (k / 2);
    if (FCells >= 0) DrawUiPicRect(FCells, x, y, plat::TRect{0, 0, 88, 24}, true);
    Text(x + 12, y + 5, kDark, 100, Gbk(sectcmd::Caption(FTab, k)));
  }
  const auto& current = sectcmd::kTabs[FTab - 1];
  Text(Left + current.X, Top + sectcmd::kTabY, kWhite, 100, Gbk(current.Caption), kRed);
}

void TMorv_MyFactionForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  using namespace sectkit;
  if (!Visible) return;
  Paint();
  const int32_t tab = TabAt(MouseX(), MouseY());
  if (tab != 0 && tab != FTab) {
    const auto& c = sectcmd::kTabs[tab - 1];
    Text(Left + c.X, Top + sectcmd::kTabY, kDark, 100, Gbk(c.Caption), kRed);
  }
  if (const int32_t id = CommandAt(MouseX(), MouseY())) {
    const int32_t k = id % 100 - 1;
    const int32_t x = Left + (k % 2 == 0 ? 46 : 157);
    const int32_t y = Top + 95 + 35 * (k / 2);
    if (FCells >= 0) DrawUiPicRect(FCells, x, y, plat::TRect{89, 0, 177, 24}, true);
    Text(x + 12, y + 5, kWhite, 100, Gbk(sectcmd::Caption(FTab, k)), kDark);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenSectCommandWindow() {
  if (!qel_MyFactionForm) {
    qel_MyFactionForm = new TMorv_MyFactionForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MyFactionForm);
  }
  qel_MyFactionForm->ShowOnLastTab();
}

bool SectMergeCheck(const std::string& status) {
  using namespace sectkit;
  TMorv_MyFactionForm* w = qel_MyFactionForm;
  if (!w || w->FMergeConfirm == 0) return false;
  w->FStatusCopy = status.substr(0, 104);
  w->FStatusCopy.resize(104, '\0');
  const uint8_t* b = lebytes::Bytes(w->FStatusCopy);
  const uint16_t members = lebytes::U16(b, 65);
  const uint16_t agree = lebytes::U16(b, 96);
  const uint16_t state = lebytes::U16(b, 100);
  // Without a merge under way there is nothing to decide: the window stays
  // for the next command.
  if (state == 0) {
    TellPlayer(Gbk("无并派状态"));
    return true;
  }
  if (members > 0 && 2 * agree >= members) {
    if (qel_MsgSender) qel_MsgSender->SendCode158Sub61();
    TellPlayer(Gbk("并派审核中..."));
  } else {
    TellPlayer(Gbk("同意票未达半数 无法并派"));
  }
  w->Close();
  return true;
}

void FreeSectCommandWindow() {
  FreeMailWindowNow(std::exchange(qel_MyFactionForm, nullptr));
}
