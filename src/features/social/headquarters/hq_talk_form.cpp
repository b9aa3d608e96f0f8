#include "features/social/headquarters/hq_talk_form.h"

#include <cmath>
#include <utility>

#include "battle/siege_entry.h"
#include "features/economy/trade/npc_store.h"
#include "features/social/mail/mail_forms.h"
#include "foundation/tables/npc_table.h"
#include "foundation/tables/place_tables.h"
#include "features/social/headquarters/hq_siege_windows.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

TMorv_NpcTalk* Morv_NpcTalk1 = nullptr;
int32_t qel_HqTalkNpc = 0;

namespace {

constexpr uint16_t kTalkWhite = 0xFFFF, kTalkRed = 0xF800;
constexpr int32_t kTalkWrap = 348;
constexpr int32_t kTalkFirstHqMap = 9605;
constexpr uint16_t kTalkMerchantStore = 36;

std::string TalkGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Game-master characters: their refused answers close the dialogue.
bool TalkOwnIsGm() {
  return qel_Role1 && IsGmRoleId(static_cast<uint32_t>(qel_Role1->FRoleId));
}

bool TalkInParty() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own && own->FGroup != nullptr;
}

// The headquarters the keeper stands for, 0 when the keeper named none.
int32_t TalkCurrentHq() {
  const int32_t n = qel_Orgs ? qel_Orgs->FSelectedHq : 0;
  return n >= 1 && n <= Tqel_OrgManager::kHeadquarters ? n : 0;
}

void TalkText(int32_t x, int32_t y, const std::string& text, uint16_t colour = kTalkWhite,
              int32_t lineHeight = 18) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, kTalkWrap, lineHeight, text, *qel_BackSurface, true);
}

}  // namespace

TMorv_NpcTalk::TMorv_NpcTalk() {
  SetBounds(130, 70, 591, 375);
  Picture = UiPicIndex("tlk002");
  FArrow = new Tqel_Button(this);
  FArrow->SetBounds(490, 190, 36, 20);
  FArrow->Picture = UiPicIndex("arr202");
  FArrow->OnPress = [this] { ArrowClick(); };
  FArrow->SetEnabled(true);
  FArrow->SetVisible(false);
  SetEnabled(true);
  SetVisible(true);
}

TMorv_NpcTalk::~TMorv_NpcTalk() {
  if (Morv_NpcTalk1 == this) Morv_NpcTalk1 = nullptr;
}

void TMorv_NpcTalk::OpenWith(const int32_t* values, size_t count) {
  Morv_NpcTalk1 = this;
  const int32_t kind = count > 0 ? values[0] : 0;
  FKind = static_cast<THqTalk>(kind >= 1 && kind <= kLastChapterKind ? kind : 4);
  FSpeakerNpc = count > 1 ? values[1] : qel_HqTalkNpc;
  FArrow->SetVisible(FKind == THqTalk::Battlefield || IsChapter());
  ShowTalk(FText, count > 2 ? static_cast<uint8_t>(values[2]) : FValue);
}

void TMorv_NpcTalk::ShowTalk(const std::string& text, uint8_t value) {
  FText = text;
  FValue = value;
  FLines.clear();
  if (KindNo() > static_cast<int>(THqTalk::InnKeeper)) {
    ShowEventTalk();
  } else {
    switch (FKind) {
      case THqTalk::SiegeQuery:
        FGreeting = TalkGbk("您好，想查询什么？");
        FLines = {TalkGbk("1.查询攻坛时间"), TalkGbk("2.取消")};
        break;
      case THqTalk::JoinSiege: {
        const int32_t n = TalkCurrentHq();
        FGreeting =
            (n ? HqCityNames.At(n) : std::string()) + TalkGbk("总坛攻防战时间已到，欲加入何方？");
        FLines = {TalkGbk("1.加入攻方"), TalkGbk("2.加入守方"), TalkGbk("3.观战"),
                  TalkGbk("4.取消")};
        break;
      }
      case THqTalk::PracticeBattle:
        FGreeting = TalkGbk("光明顶战役开战中，想加入吗？");
        FLines = {TalkGbk("1.加入光明顶战役"), TalkGbk("2.观战"), TalkGbk("3.取消")};
        break;
      case THqTalk::Battlefield:
        FGreeting = TalkGbk("这里是我们明教护坛五行旗的战场，机关重重，小心了...");
        break;
      default:
      case THqTalk::InnKeeper:
        FGreeting = TalkGbk("旅途还好吗？有什么需要我帮忙的？");
        FLines = {TalkGbk("1.我想休息一下"), TalkGbk("2.我想买些必需的物品"),
                  TalkGbk("3.我没有什么需要，谢谢你了")};
        break;
    }
    SetSpeaker(FKind == THqTalk::InnKeeper ? kInnMerchantNpc : FSpeakerNpc);
  }
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_NpcTalk::SetSpeaker(int32_t npcId) {
  const uint16_t at = FindNpcIndex(static_cast<uint16_t>(npcId));
  // An NPC the table lacks speaks with the first record's face.
  const NpcRecord& r = NpcTable[at == 0 ? 1 : at];
  FPortrait = r.PortraitNo != 0 ? UiPicIndex("s" + std::to_string(r.PortraitNo)) : -1;
  FFigure = r.FigureCode;
  switch (FKind) {
    case THqTalk::SiegeQuery:
    case THqTalk::JoinSiege:
      FSpeakerName = TalkGbk("总坛看守员");
      break;
    case THqTalk::InnKeeper:
      FSpeakerName = TalkGbk("商人");
      break;
    default:
      FSpeakerName = r.Name();
      break;
  }
}

void TMorv_NpcTalk::CloseTalk() {
  if (Morv_NpcTalk1 == this) Morv_NpcTalk1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_NpcTalk::ArrowClick() {
  if (IsChapter()) return NextChapterLine();
  // Only the first encounter's second outcome is a fight.
  if (KindNo() == kFirstEncounterKind && FValue == 2) StartEncounterBattle();
  CloseTalk();
}

int32_t TMorv_NpcTalk::LineAt(int32_t x, int32_t y, int32_t right) const {
  if (x < kLineX || x > right) return -1;
  for (size_t i = 0; i < FLines.size(); ++i) {
    const int32_t top = kFirstLineY + kLinePitch * static_cast<int32_t>(i);
    if (y >= top && y <= top + 16) return static_cast<int32_t>(i);
  }
  return -1;
}

bool TMorv_NpcTalk::IsOwnHQ() {
  const int32_t n = TalkCurrentHq();
  if (!n || !qel_Orgs || !qel_Role1) return false;
  const int16_t own = static_cast<int16_t>(qel_Role1->GetOrgId());
  return own != 0 && qel_Orgs->FHqOwners[static_cast<size_t>(n - 1)] == own;
}

void TMorv_NpcTalk::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (IsChapter()) return;
  // A hit picks its answer; a click beside the lines keeps the answer
  // picked before, which the keeper's dialogue then raises again.
  const int32_t line = LineAt(x - Left, y - Top, kLineRight);
  if (line >= 0) FSelected = line + 1;
  if (IsEncounter()) {
    if (FSelected >= 1) AnswerEncounter(FSelected);
    return;
  }
  Answer(FSelected);
}

void TMorv_NpcTalk::Answer(int32_t answer) {
  switch (FKind) {
    case THqTalk::SiegeQuery:
      return AnswerSiegeQuery(answer);
    case THqTalk::JoinSiege:
      return AnswerJoinSiege(answer);
    case THqTalk::PracticeBattle:
      return AnswerPractice(answer);
    case THqTalk::Battlefield:
      return;  // only the arrow closes the notice
    case THqTalk::InnKeeper:
      return AnswerInnKeeper(answer);
  }
}

void TMorv_NpcTalk::AnswerSiegeQuery(int32_t answer) {
  // The keeper's two lines stand for the answers 2 (the siege times) and
  // 3 (leave). The raised answer stays, so two clicks beside the lines of
  // a fresh dialogue reach answer 1, the leader's booking query: the only
  // way to the booking window.
  FSelected = answer + 1;
  switch (FSelected) {
    case 1:
      if (!qel_Orgs || qel_Orgs->GetOwnOrgPost() != 1) {
        TellPlayer(TalkGbk("非帮主"));
      } else if (!IsOwnHQ()) {
        TellPlayer(TalkGbk("你不是此总坛的人"));
      } else if (qel_MsgSender) {
        qel_MsgSender->SendCode148(9);
      }
      return CloseTalk();
    case 2:
      // The enter-world message's fight-day switch opens the siege times.
      if (qel_OrgFightDayOpen < 1) {
        TellPlayer(TalkGbk("尚未开放"));
        return CloseTalk();
      } else {
        // The talk gives up the modal state before the list takes it.
        const std::string times = FText;
        CloseTalk();
        return OpenSiegeTimes(times);
      }
    case 3:
      return CloseTalk();
    default:
      return;
  }
}

void TMorv_NpcTalk::AnswerJoinSiege(int32_t answer) {
  if (answer < 1 || answer > 4) return;
  const int32_t n = TalkCurrentHq();
  if (TalkOwnIsGm() && answer <= 2) return CloseTalk();
  const int32_t map = kTalkFirstHqMap + n;
  switch (answer) {
    case 1:
      if (TalkInParty()) {
        TellPlayer(TalkGbk("组队不能进入"));
      } else if (n && IsOwnHQ()) {
        TellPlayer(TalkGbk("守方不能加入攻方"));
      } else if (n) {
        EnterSiegeAsAttacker(map);
      }
      break;
    case 2:
      if (TalkInParty())
        TellPlayer(TalkGbk("组队不能进入"));
      else if (n)
        EnterSiegeAsDefender(map);
      break;
    case 3:
      if (n) EnterSiegeAsWatcher(map);
      break;
    default:
      break;
  }
  CloseTalk();
}

void TMorv_NpcTalk::AnswerPractice(int32_t answer) {
  switch (answer) {
    case 1:
      if (TalkInParty())
        TellPlayer(TalkGbk("组队不能进入"));
      else
        EnterPracticeBattle();
      break;
    case 2:
      WatchPracticeBattle();
      break;
    case 3:
      break;
    default:
      return;
  }
  CloseTalk();
}

void TMorv_NpcTalk::AnswerInnKeeper(int32_t answer) {
  switch (answer) {
    case 1:
      if (qel_MsgSender) qel_MsgSender->SendEventAccept();
      qel_HqTalkNpc = kInnKeeperItem;
      return CloseTalk();
    case 2:
      if (TalkOwnIsGm() || !qel_OKCancelForm) return CloseTalk();
      SetVisible(false);
      qel_OKCancelForm->Ask(0, TalkGbk("确定现在要呼叫商人购买物品？"), [](bool ok, int32_t) {
        if (Morv_NpcTalk1) Morv_NpcTalk1->BuyAnswer(ok);
      });
      return;
    case 3:
      return CloseTalk();
    default:
      return;
  }
}

void TMorv_NpcTalk::BuyAnswer(bool yes) {
  if (yes && qel_MsgSender) {
    const int32_t slot = qel_CommandForm ? qel_CommandForm->FPending.BagIndex : 0;
    qel_MsgSender->SendCode163(15, std::string{'\x01', static_cast<char>(slot & 0xFF)});
    NewNpcStore();
    qel_MsgSender->SendOpenStore(kTalkMerchantStore);
    qel_HqTalkNpc = kInnKeeperItem;
    if (qel_CommandForm) qel_CommandForm->FInnShopMark = kInnKeeperItem;
  }
  CloseTalk();
}

void TMorv_NpcTalk::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (KindNo() > static_cast<int>(THqTalk::InnKeeper)) return PaintEventTalk();
  if (FPortrait >= 0) {
    DrawUiPic(FPortrait, Left + 50, Top + 58, false);
  } else if (qel_MainRole && qel_BackSurface && FFigure > 0) {
    qel_MainRole->DrawNpcOnSurface(Left + 110, Top + 158, this, FFigure, 1, 5, 0, *qel_BackSurface,
                                   plat::Rect(Left + 50, Top + 58, Left + 170, Top + 178), 0);
  }
  // The name sits centred under the portrait.
  const int32_t nameX = 102 - static_cast<int32_t>(std::lround(3.4 * FSpeakerName.size()));
  TalkText(Left + nameX, Top + 211, FSpeakerName);
  TalkText(Left + 203, Top + 46, FGreeting);
  for (size_t i = 0; i < FLines.size(); ++i)
    TalkText(Left + kLineX, Top + kFirstLineY + kLinePitch * static_cast<int32_t>(i), FLines[i]);
}

void TMorv_NpcTalk::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || CheckTimer()) return;
  Paint();
  const int32_t hot =
      IsChapter() ? -1 : LineAt(handler.MouseX - Left, handler.MouseY - Top, kHoverRight);
  if (hot >= 0)
    TalkText(Left + kLineX, Top + kFirstLineY + kLinePitch * hot, FLines[static_cast<size_t>(hot)],
             kTalkRed, 16);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_NpcTalk* OpenNpcTalk(THqTalk kind, int32_t npcId) {
  if (Morv_NpcTalk1) return nullptr;
  return dynamic_cast<TMorv_NpcTalk*>(OpenFeatureWindow(
      "TMorv_NpcTalk", {static_cast<int32_t>(kind), npcId}, TFeatureOpen::OnlyIfAbsent));
}

void FreeNpcTalk() {
  FreeMailWindowNow(std::exchange(Morv_NpcTalk1, nullptr));
}
