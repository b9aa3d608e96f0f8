// The own child's command menu: twelve commands in two columns. Each
// command checks what the child may do now, closes the menu and opens a
// page of the child window, a family list, a request, the name prompt or
// the pick of a new carer.
#include <cmath>
#include <string>

#include "app/stage_ctrl.h"
#include "features/social/children/child_windows.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/lists/message_lists.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

const std::array<const char*, 12> ChildCommandLabels = {
    "小孩状况", "装备物品", "贩卖物品", "练习技能", "放置物品", "更改名字",
    "技能列表", "购买物品", "战斗辅助", "保留资源", "取出物品", "更换保姆"};

TMorv_KidsMenu* qel_KidsMenu = nullptr;

namespace {

constexpr int32_t kKidsMenuLeft = 280, kKidsMenuTop = 65, kKidsMenuWidth = 317, kKidsMenuHeight = 449;
constexpr int32_t kKidsCommandWidth = 93, kKidsCommandHeight = 42, kKidsCommandPitch = 50;
constexpr int32_t kKidsLeftColumn = 45, kKidsRightColumn = 175, kKidsFirstRow = 80;
constexpr uint16_t kKidsYellow = 0xFFE0, kKidsCyan = 0x07FF, kKidsBlue = 0x001F;
// The child request's sub-codes of the menu.
constexpr uint8_t kKidsRenameSub = 12, kKidsSkillListSub = 13, kKidsCarerSub = 22;
constexpr uint8_t kKidsLocalLists = 255;
constexpr uint8_t kKidsShopList = 111, kKidsSkillWorkList = 112, kKidsBattleHelpList = 113;
// A map where the child may only be looked at.
constexpr uint16_t kKidsRestrictedMap = 1802;
constexpr uint8_t kKidsSkillWorkState = 7;
constexpr int kKidsCarerCursorKind = 6;
constexpr int32_t kKidsCarerReach = 150;

TMorv_ChildMan* KidsOwnChild() {
  return qel_Children ? qel_Children->FOwnChild : nullptr;
}

// Commands that a ghost, a second status or the restricted map allow.
bool KidsHarmlessCommand(int32_t command) {
  return command == 1 || command == 2 || command == 6 || command == 7;
}

// Commands that need the child free of its busy and skill-work states.
bool KidsNeedsIdleChild(int32_t command) {
  return command == 2 || command == 3 || command == 5 || command == 8 || command == 11 ||
         command == 12;
}

void KidsSendKidsRequest(uint8_t sub, const std::string& payload = {}) {
  if (qel_MsgSender) qel_MsgSender->SendChildRequest(sub, payload);
}

void KidsCompactAndOpen(uint8_t page) {
  if (qel_Children) qel_Children->CompactOwnChildItems();
  OpenChildWindow(page);
}

}  // namespace

TMorv_KidsMenu::TMorv_KidsMenu() {
  SetBounds(kKidsMenuLeft, kKidsMenuTop, kKidsMenuWidth, kKidsMenuHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackPic = UiPicIndex("lote04");
  FHeaderPic = UiPicIndex("Life01");
  FButtonPic = UiPicIndex("Child01");
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(289, 12, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [this] { CloseMenu(); };
}

TMorv_KidsMenu::~TMorv_KidsMenu() {
  if (qel_KidsMenu == this) qel_KidsMenu = nullptr;
}

void TMorv_KidsMenu::Open() {
  FLabels.clear();
  for (const char* label : ChildCommandLabels) FLabels.push_back(plat::Utf8ToGbk(label));
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_KidsMenu::CloseMenu() {
  if (qel_KidsMenu == this) qel_KidsMenu = nullptr;
  DropWindow(this, TCloseModal::Always);
}

int32_t TMorv_KidsMenu::CommandAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t top = kKidsFirstRow + kKidsCommandPitch * i;
    if (ry < top || ry > top + kKidsCommandHeight) continue;
    if (rx >= kKidsLeftColumn && rx <= kKidsLeftColumn + kKidsCommandWidth) return i + 1;
    if (rx >= kKidsRightColumn && rx <= kKidsRightColumn + kKidsCommandWidth) return i + 7;
  }
  return 0;
}

void TMorv_KidsMenu::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t command = CommandAt(x, y);
  if (command == 0) return;
  const TMorv_ChildMan* child = KidsOwnChild();
  // The ghost state and the second status are said to be copied from the
  // parent's map character, but the protocol names no field of the men or
  // message that carries them; both stay 0 and only the restricted map
  // limits the commands.
  const bool limited = (child && (child->FGhostState != 0 || child->FSecondStatus != 0)) ||
                       (qel_SceneService && qel_SceneService->CurrentMap() == kKidsRestrictedMap);
  if (limited && !KidsHarmlessCommand(command)) {
    TellPlayerUtf8("目前状态，无法使用此指令");
    return CloseMenu();
  }
  if (KidsNeedsIdleChild(command) && child) {
    if (child->FState >= 1 && child->FState <= 6) {
      TellPlayerUtf8("目前状态，无法使用此指令");
      return CloseMenu();
    }
    if (child->FState == kKidsSkillWorkState) {
      TellPlayerUtf8("请先停止小孩做技能状态");
      return CloseMenu();
    }
  }
  if (command != 6) CloseMenu();
  RunCommand(command);
}

void TMorv_KidsMenu::RunCommand(int32_t command) {
  switch (command) {
    case 1:
      return OpenChildWindow(TMorv_ChildMenu::kStatusPage);
    case 2:
      return KidsCompactAndOpen(TMorv_ChildMenu::kEquipPage);
    case 3:
      return KidsCompactAndOpen(TMorv_ChildMenu::kSellPage);
    case 4:
      return FillChoiceListByMessage(kKidsLocalLists, kKidsSkillWorkList, {});
    case 5:
      return OpenChildWindow(TMorv_ChildMenu::kPutPage);
    case 6:
      SetVisible(false);
      if (!qel_TextInputForm) return CloseMenu();
      // The answer finds the menu through its global: it may have gone.
      return qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入小孩的名字"),
                                        [](bool ok, const std::string& text) {
                                          if (qel_KidsMenu) qel_KidsMenu->NameAnswered(ok, text);
                                        });
    case 7:
      return KidsSendKidsRequest(kKidsSkillListSub);
    case 8:
      return FillChoiceListByMessage(kKidsLocalLists, kKidsShopList, {});
    case 9:
      return FillChoiceListByMessage(kKidsLocalLists, kKidsBattleHelpList, {});
    case 10:
      return OpenChildWindow(TMorv_ChildMenu::kKeepPage);
    case 11:
      return KidsCompactAndOpen(TMorv_ChildMenu::kTakePage);
    case 12:
      if (!qel_Cursor) return;
      qel_Cursor->SetKind(kKidsCarerCursorKind);
      qel_Cursor->BeginPickTarget(&ChildCarerPicked);
      return;
    default:
      return;
  }
}

void TMorv_KidsMenu::NameAnswered(bool ok, const std::string& text) {
  if (ok && !text.empty()) {
    if (qel_StageCtrl && qel_StageCtrl->IsAcceptableName(text))
      KidsSendKidsRequest(kKidsRenameSub, text);
    else
      TellPlayerUtf8("请输入适当的文字");
  }
  CloseMenu();
}

void TMorv_KidsMenu::Paint() {
  DrawUiPicRect(FBackPic, Left, Top, plat::TRect{0, 0, kKidsMenuWidth, 350}, true);
  DrawUiPicRect(FBackPic, Left, Top + 350, plat::TRect{0, 399, kKidsMenuWidth, kKidsMenuHeight}, true);
  DrawUiPicRect(FHeaderPic, Left + 69, Top + 27, plat::TRect{0, 0, 150, 34}, true);
  DrawUiPicRect(FHeaderPic, Left + 219, Top + 27, plat::TRect{300, 0, 323, 34}, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 112, Top + 37, 0, kKidsYellow, 0, 250, 30,
                          plat::Utf8ToGbk("小孩功能表"), *qel_BackSurface, true);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t y = Top + kKidsFirstRow + kKidsCommandPitch * i;
    for (int32_t x : {Left + kKidsLeftColumn, Left + kKidsRightColumn})
      DrawUiPicRect(FButtonPic, x, y, plat::TRect{0, 0, kKidsCommandWidth, kKidsCommandHeight}, true);
  }
}

void TMorv_KidsMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = CommandAt(handler.MouseX, handler.MouseY);
  if (qel_Chinese && qel_BackSurface) {
    for (size_t k = 0; k < FLabels.size() && k < 12; ++k) {
      const int32_t i = static_cast<int32_t>(k);
      const int32_t x = Left + (i < 6 ? 61 : 191);
      const int32_t y = Top + 93 + kKidsCommandPitch * (i % 6);
      const bool lit = hot == i + 1;
      qel_Chinese->DrawText(x, y, 0, kKidsCyan, lit ? kKidsBlue : 0, 192, 16, FLabels[k], *qel_BackSurface,
                            !lit);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OwnChildClicked() {
  const TMorv_ChildMan* child = KidsOwnChild();
  if (!child || !qel_MenuHandler) return;
  // A click that opens nothing says nothing either.
  if (qel_MenuHandler->ModalWindow || qel_KidsMenu) return;
  qel_KidsMenu = new TMorv_KidsMenu();
  qel_MenuHandler->AddWindow(qel_KidsMenu);
  qel_KidsMenu->Open();
  if (child->FState == kKidsSkillWorkState) TellPlayerUtf8("请先停止小孩做技能状态");
}

void ChildCarerPicked() {
  const auto* man = qel_MenuHandler
                        ? dynamic_cast<const Tqel_Man*>(qel_MenuHandler->HoveredMapObject())
                        : nullptr;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!man || !own || !qel_Role1) return;
  const int64_t dx = static_cast<int64_t>(own->GetX()) - man->GetX();
  const int64_t dy = static_cast<int64_t>(own->GetY()) - man->GetY();
  const auto distance = static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  if (man->FRoleID != qel_Role1->FSpouseId) return TellPlayerUtf8("对方不是你的配偶");
  if (distance > kKidsCarerReach) return TellPlayerUtf8("距离太远");
  KidsSendKidsRequest(kKidsCarerSub, PackInt32(man->FRoleID));
  CommandPanel().RememberedCarer = man->FRoleID;
  if (qel_Cursor) qel_Cursor->Reset();
}
