#include "features/events/bonus_window.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/rules/rules_host.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"

TMorv_Bonus* Morv_Bonus1 = nullptr;
void (*BonusChoiceAction)(TMorv_Bonus& window) = nullptr;

namespace {

constexpr uint16_t kEntryInk = 31, kHoverInk = 2016, kHoverBack = 0xF800, kCodeInk = 0xF800;
constexpr uint16_t kTitleInk = 2113;
constexpr size_t kFirstCodeBytes = 10, kSecondCodeBytes = 20;
// The account prefixes a referrer code may carry, one for each edition:
// the editions of the main window's switches 1..4 in order, then the one
// that holds when none is on. The code's editor starts with the prefix of
// the first switch that is on.
constexpr const char* kReferrerPrefixes[5] = {"QE", "QA", "QB", "QC", "QD"};

const char* OwnAccountPrefix() {
  const auto& on = RulesWorld().EditionFlag;
  for (int k = 1; k <= 4; ++k)
    if (on && on(k)) return kReferrerPrefixes[k - 1];
  return kReferrerPrefixes[4];
}
constexpr size_t kReferrerCodeChars = 10, kReferrerNameBytes = 16;
constexpr uint8_t kReferrerCodeSub = 16;
constexpr char kReferrerNameCode = 49, kReferrerNameSub = 60;

std::string BonusGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

const char* const kEntryTexts1[] = {"填介绍人资料", "兑换回馈红利"};
const char* const kEntryTexts2[] = {"A.回馈红利 3 点", "B.回馈红利 5 点", "C.回馈红利 10 点"};
const char* const kExchangeNotes[] = {
    "《3支替身娃娃+100点数》", "《8支替身娃娃+200点数》",
    "《16支替身娃娃+450点数+马车回数卷20回乙张+脱胎换骨丹抽奖卷乙张》"};
const char* const kEntryTexts4[] = {"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收",
                                    "4.统计此类物品数量"};
constexpr const char* kItemTextMark = "#@#";
const std::vector<const char*> kPackages[3] = {
    {"无敌落跑鞋1 + 克晕丸1", "铁甲丸10 + 狂暴丹10 + 蛇胆1", "霹雳弹1 + 迷宫记录仪1", "霹雳腰包1"},
    {"避晕药一瓶", "勇闯侠客岛-求救信号弹一枚+飞影马一匹", "葵花宝典-霹雳腰包"},
    {"腊八粥", "雪□玉蟾丸", "头极明符"},
};

void BonusDraw(int32_t x, int32_t y, uint16_t ink, uint16_t back, int32_t wrap,
               const std::string& text) {
  if (qel_Chinese && qel_BackSurface && !text.empty())
    qel_Chinese->DrawText(x, y, 0, ink, back, wrap, 18, text, *qel_BackSurface, true);
}

uint64_t gBonusWindowsMade = 0;

}  // namespace

TMorv_Bonus::TMorv_Bonus() : FOpening(++gBonusWindowsMade) {
  SetBounds(300, 200, 196, 144);
  Picture = UiPicIndex("add004");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(170, 10, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
}

TMorv_Bonus::~TMorv_Bonus() {
  if (Morv_Bonus1 == this) Morv_Bonus1 = nullptr;
}

void TMorv_Bonus::OpenKind(uint8_t kind, const std::string& data) {
  FKind = kind;
  FEntryList.clear();
  switch (kind) {
    case 2:
      SetBounds(300, 100, 254, 240);
      Picture = UiPicIndex("ash002");
      FCloseButton->SetBounds(230, 10, 16, 16);
      break;
    case 3:
      SetBounds(300, 10, Width, Height);
      FFirstCode = data.substr(0, kFirstCodeBytes);
      FSecondCode =
          data.size() > kFirstCodeBytes ? data.substr(kFirstCodeBytes, kSecondCodeBytes) : "";
      break;
    case 5:
    case 6:
    case 7:
      SetBounds(300, 110, 295, 326);
      Picture = UiPicIndex("cwugon2");
      FCloseButton->SetBounds(258, 21, 16, 16);
      for (const char* t : kPackages[kind - 5]) FEntryList.push_back(BonusGbk(t));
      break;
    case 4: {
      const size_t mark = data.find(kItemTextMark);
      FItemName = data.substr(0, mark);
      // "(1..", the count and ")".
      const std::string rest = mark == std::string::npos ? "" : data.substr(mark + 3);
      FShortcutPrompt = BonusGbk("请输入要放置「") + FItemName + BonusGbk("」的物品到快捷列的数量") + rest;
      FDiscardPrompt = BonusGbk("请输入要丢弃「") + FItemName + BonusGbk("」物品的数量") + rest;
      FRecyclePrompt = BonusGbk("请输入要系统回收「") + FItemName + BonusGbk("」物品的数量") + rest;
      FCountText = rest.size() >= 5 ? rest.substr(4, rest.size() - 5) : "";
      for (const char* t : kEntryTexts4) FEntryList.push_back(BonusGbk(t));
      break;
    }
    default:
      break;
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_Bonus::OpenWith(const int32_t* values, size_t count) {
  Morv_Bonus1 = this;
  if (count >= 1 && values[0] == 4) {
    FKind = 4;
    return;
  }
  if (count >= 1 && values[0] >= 1 && values[0] <= 7) OpenKind(static_cast<uint8_t>(values[0]), "");
}

void TMorv_Bonus::TakeText(const std::string& text) {
  if (FKind == 4) OpenKind(4, text);
}

std::vector<TMorv_Bonus::TEntry> TMorv_Bonus::Entries() const {
  std::vector<TEntry> out;
  if (FKind == 1)
    for (int32_t k = 0; k < 2; ++k)
      out.push_back({BonusGbk(kEntryTexts1[k]), 50, 50 + 30 * k, 96, 146, 66 + 30 * k});
  else if (FKind == 2)
    for (int32_t k = 0; k < 3; ++k)
      out.push_back({BonusGbk(kEntryTexts2[k]), 14, 20 + 60 * k, 200, 142, 36 + 60 * k});
  else if (FKind == 4)
    for (size_t i = 0; i < FEntryList.size(); ++i) {
      const int32_t y = 25 + 25 * static_cast<int32_t>(i);
      out.push_back({FEntryList[i], 25, y, 208, 250, y + 16});
    }
  else if (FKind >= 5 && FKind <= 7)
    for (size_t i = 0; i < FEntryList.size(); ++i) {
      const int32_t y = 80 + 40 * static_cast<int32_t>(i);
      out.push_back({FEntryList[i], 46, y, 232, 250, y + 16});
    }
  return out;
}

void TMorv_Bonus::Close() {
  if (FClosed) return;
  FClosed = true;
  // The codes are for the player's eyes only while the window shows.
  std::fill(FFirstCode.begin(), FFirstCode.end(), '\0');
  std::fill(FSecondCode.begin(), FSecondCode.end(), '\0');
  FFirstCode.clear();
  FSecondCode.clear();
  FEntryList.clear();
  SetVisible(false);
  if (Morv_Bonus1 == this) Morv_Bonus1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

bool TMorv_Bonus::IsDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TMorv_Bonus::SubmitReferrerCode(bool ok, const std::string& text) {
  if (ok) {
    if (text.size() != kReferrerCodeChars) {
      TellPlayerUtf8("请填完整十码");
    } else {
      std::string prefix = text.substr(0, 2);
      for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string number = text.substr(2);
      const bool known = std::any_of(std::begin(kReferrerPrefixes), std::end(kReferrerPrefixes),
                                     [&prefix](const char* p) { return prefix == p; });
      if (!IsDigits(number) || !known) {
        TellPlayerUtf8("请正确输入帐号");
      } else {
        const int32_t id = std::stoi(number);
        const Tqel_Man* own = OwnMan();
        if (own && own->FRoleID == id)
          TellPlayerUtf8("介绍人不能是自己");
        else if (qel_MsgSender)
          qel_MsgSender->SendCode138(kReferrerCodeSub, Tqel_MsgSender::PackInt32(id));
      }
    }
  }
  Close();
}

void TMorv_Bonus::AskReferrerName() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(
      BonusGbk("请输入介绍人游戏中「名称」"),
      [this](bool ok, const std::string& name) { ConfirmReferrerName(ok, name); });
}

void TMorv_Bonus::ConfirmReferrerName(bool ok, const std::string& name) {
  if (!qel_OKCancelForm) return Close();
  if (ok)
    qel_OKCancelForm->AskWithText(
        name, BonusGbk("确定推荐「") + name + BonusGbk("」？"),
        [this](bool yes, const std::string& tag) { RecommendAnswered(yes, tag); });
  else
    qel_OKCancelForm->AskWithText("", BonusGbk("确定放弃推荐「介绍人」？"),
                                  [this](bool yes, const std::string&) { GiveUpAnswered(yes); });
}

void TMorv_Bonus::RecommendAnswered(bool yes, const std::string& name) {
  if (!yes) return AskReferrerName();
  if (qel_Commute)
    qel_Commute->Send(std::string{kReferrerNameCode, kReferrerNameSub} +
                      name.substr(0, kReferrerNameBytes));
  Close();
}

void TMorv_Bonus::GiveUpAnswered(bool yes) {
  if (yes) return Close();
  AskReferrerName();
}

void TMorv_Bonus::MouseDown(TShiftState, int32_t x, int32_t y) {
  const std::vector<TEntry> entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const TEntry& e = entries[i];
    // Kinds 5-7 count their number in front of the text into the entry.
    const int32_t left = FKind >= 5 ? 30 : e.X;
    if (x >= Left + left && x <= Left + e.Right && y >= Top + e.Y && y <= Top + e.Bottom) {
      FChosenEntry = static_cast<int32_t>(i) + 1;
      if (BonusChoiceAction) BonusChoiceAction(*this);
      return;
    }
  }
}

void TMorv_Bonus::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TMorv_Bonus::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  Paint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  if (FKind == 3) {
    BonusDraw(Left + 15, Top + 50, kEntryInk, 0, 150, BonusGbk("报到代码："));
    BonusDraw(Left + 15, Top + 80, kEntryInk, 0, 200, BonusGbk("通关密语："));
    BonusDraw(Left + 95, Top + 50, kCodeInk, 0, 150, FFirstCode);
    BonusDraw(Left + 95, Top + 80, kCodeInk, 0, 200, FSecondCode);
  }
  if (FKind >= 5 && FKind <= 7)
    BonusDraw(Left + 74, Top + 40, kTitleInk, 0, 232, BonusGbk("请选择要兑换的宝物"));
  const std::vector<TEntry> entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const TEntry& e = entries[i];
    const int32_t left = FKind >= 5 ? 30 : e.X;
    const bool hot =
        mx >= Left + left && mx <= Left + e.Right && my >= Top + e.Y && my <= Top + e.Bottom;
    if (FKind >= 5)
      BonusDraw(Left + 30, Top + e.Y, hot ? kHoverInk : kEntryInk, hot ? kHoverBack : 0, 16,
                std::to_string(i + 1) + ".");
    BonusDraw(Left + e.X, Top + e.Y, hot ? kHoverInk : kEntryInk, hot ? kHoverBack : 0, e.Wrap,
              e.Text);
    if (FKind == 2)
      BonusDraw(Left + 30, Top + 40 + 60 * static_cast<int32_t>(i), kEntryInk, 0, 200,
                BonusGbk(kExchangeNotes[i]));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenCheckInCode(const std::string& data) {
  if (Morv_Bonus1 || OpenFeatureWindowOf("TMorv_Bonus")) return;
  Tqel_Form* w = OpenFeatureWindow("TMorv_Bonus", {3});
  if (auto* bonus = dynamic_cast<TMorv_Bonus*>(w)) bonus->OpenKind(3, data);
}

namespace {

// The window both referral asks answer into, made hidden; null when a
// bonus window is open already.
TMorv_Bonus* HiddenReferralWindow() {
  if (Morv_Bonus1 || OpenFeatureWindowOf("TMorv_Bonus")) return nullptr;
  auto* bonus = dynamic_cast<TMorv_Bonus*>(OpenFeatureWindow("TMorv_Bonus", {1}));
  if (!bonus) return nullptr;
  bonus->SetVisible(false);
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == bonus)
    qel_MenuHandler->SetModal(false, nullptr);
  return bonus;
}

void HandleReferrerAsk(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (body.ReadByte() == 20)
    AskReferrerCode();
  else
    AskReferrerName();
}

}  // namespace

void AskReferrerCode() {
  TMorv_Bonus* w = HiddenReferralWindow();
  if (!w || !qel_TextInputForm) return;
  qel_TextInputForm->AskText(
      BonusGbk("请输入介绍人游戏帐号(※请填完整十码)"),
      [w](bool ok, const std::string& text) { w->SubmitReferrerCode(ok, text); });
  if (qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetText(OwnAccountPrefix());
}

void AskReferrerName() {
  if (TMorv_Bonus* w = HiddenReferralWindow()) w->AskReferrerName();
}

void RegisterBonusWindow(TClientRegistry& registry) {
  registry.AddSubRoute(174, 20, 21, &HandleReferrerAsk, "HandleReferrerAsk");
  registry.AddWindowClass("TMorv_Bonus", [] { return new TMorv_Bonus(); });
}
