#include "windows/lists/child_lists.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/files/program_logs.h"
#include "foundation/tables/child_route.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "scene/world_map/pelk_draw.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/member_lists.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"

namespace {
constexpr uint8_t kGuardianSub = 4, kFetchChildSub = 7;
constexpr size_t kShopNameBytes = 20;
}  // namespace

std::string ChildShopLine(const std::string& line, int32_t count) {
  std::string name = line.substr(0, kShopNameBytes);
  name.resize(kShopNameBytes, ' ');
  char field[16];
  std::snprintf(field, sizeof field, "%10d", count);
  return name + field;
}

void GuardianChoice(TMorv_Form&, int32_t line) {
  if (line < 1 || line > 3 || !qel_MsgSender) return;
  qel_MsgSender->SendChildRequest(kGuardianSub, std::string(1, static_cast<char>(line)));
}

void FetchChild(TMorv_Form& form, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > form.FLines.size()) return;
  const size_t i = static_cast<size_t>(line - 1);
  if (i < form.FLineData.size() && form.FLineData[i] == "1") {
    TellPlayer(form.FLines[i] + plat::Utf8ToGbk("已被接回"));
    return;
  }
  if (i >= form.FLineTags.size() || !qel_MsgSender) return;
  qel_MsgSender->SendChildRequest(kFetchChildSub,
                                  PackInt16(static_cast<int16_t>(form.FLineTags[i])));
}

void ClearBuyCounts(TMorv_Form& form) {
  for (std::string& line : form.FLines) line = ChildShopLine(line, 0);
}

// ------------------------------------------------------------ midwife

namespace childmenus {

namespace lc = listchoice;

constexpr uint8_t kBirthEscortSub = 1, kCancelPregnancySub = 2, kDueDateSub = 3;
constexpr uint8_t kVisitOrFetchSub = 6, kPurchaseSub = 14, kStopWorkSub = 17;
constexpr uint8_t kInnerForceSub = 21, kLeaveChildSub = 24, kResourcePlaceSub = 30;
constexpr uint8_t kFemale = 2;
constexpr uint32_t kBirthFee = 500000;
constexpr int32_t kCursorSlot = 64, kHitCursorSlot = 67;
// The child shop's room and load: more with a bigger bag on the child.
constexpr uint16_t kLargeBag = 58413, kMiddleBag = 58415;
constexpr int32_t kLargeBagLimit = 300, kMiddleBagLimit = 200, kPlainLimit = 50;
constexpr uint8_t kBagSearchDepth = 200;
constexpr uint16_t kHarbourMap = 9804, kHarbourCity = 7000;
constexpr size_t kShopCountAt = 20, kShopCountWidth = 10;

void ChildSend(uint8_t sub, const std::string& payload = {}) {
  if (qel_MsgSender) qel_MsgSender->SendChildRequest(sub, payload);
}

bool ChildWithPlayer() {
  return qel_Children && qel_Children->FOwnChild;
}

// The mother's tests shared by the delivery, the cancel and the due date:
// a notice and false when one fails.
bool PregnantMother() {
  if (!qel_Role1 || qel_Role1->FSex != kFemale) {
    TellPlayerUtf8("别闹了！");
    return false;
  }
  if (qel_Role1->FPregnancyDate == 0) {
    TellPlayerUtf8("目前没有怀孕");
    return false;
  }
  return true;
}

void AskBirthEscort() {
  if (!PregnantMother()) return;
  if (qel_Role1->FMoney < kBirthFee) return TellPlayerUtf8("生育教养费用不足");
  const Tqel_Group* team = qel_Groups ? qel_Groups->FOwnGroup : nullptr;
  if (team && team->FMemberCount + 1 > 2) return TellPlayerUtf8("太多人陪产");
  // The husband is the other one of the team of two, leading or following.
  const int32_t spouse = qel_Role1->FSpouseId;
  const bool withHusband =
      team && spouse != 0 && team->FMemberCount == 1 &&
      (team->FLeaderID == spouse || team->FMemberIds[0] == spouse);
  if (!withHusband) return TellPlayerUtf8("必须跟老公一起组队陪产");
  ChildSend(kBirthEscortSub);
}

void AskGiveChildAway() {
  if (!ChildWithPlayer()) return TellPlayerUtf8("小孩必须带在身边");
  if (!qel_Role1 || qel_Children->FGuardianId != qel_Role1->FRoleId)
    return TellPlayerUtf8("你不是监护人");
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(
        0, lc::Gbk("把小孩送给系统会扣小孩父母的名声、金钱和善恶值，确定不要小孩了吗？"),
        [](bool ok, int32_t) { GiveChildAwayConfirmed(ok); });
}

int32_t ShopCount(const std::string& line) {
  if (line.size() <= kShopCountAt) return 0;
  return std::atoi(line.substr(kShopCountAt, kShopCountWidth).c_str());
}

uint8_t ItemWeight(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Weight;
}

int32_t ShopLimit() {
  if (!qel_Children) return kPlainLimit;
  if (qel_Children->CountOwnChildItemsOf(kLargeBag, kBagSearchDepth) > 0) return kLargeBagLimit;
  if (qel_Children->CountOwnChildItemsOf(kMiddleBag, kBagSearchDepth) > 0) return kMiddleBagLimit;
  return kPlainLimit;
}

}  // namespace childmenus

void MidwifeMenuChoice(TMorv_Form&, int32_t line) {
  using namespace childmenus;
  switch (line) {
    case 1:
      AskBirthEscort();
      return;
    case 2:
      FillChoiceListByMessage(255, 116, {});
      return;
    case 3:
      if (PregnantMother() && qel_OKCancelForm)
        qel_OKCancelForm->Ask(0, lc::Gbk("确定取消怀孕状态？"),
                              [](bool ok, int32_t) { CancelPregnancyConfirmed(ok); });
      return;
    case 4:
      if (PregnantMother()) ChildSend(kDueDateSub);
      return;
    case 5:
      AskGiveChildAway();
      return;
    default:
      return;
  }
}

void CancelPregnancyConfirmed(bool ok) {
  if (ok) childmenus::ChildSend(childmenus::kCancelPregnancySub);
}

void GiveChildAwayConfirmed(bool ok) {
  // The passwords are typed into masked editors that are wiped after the
  // answer; they leave only inside the request.
  if (ok) AskPasswordConfirm(kConfirmChild);
}

void ChildTakeChoice(TMorv_Form& form, int32_t line) {
  using namespace childmenus;
  if (line == 1 || line == 2) {
    if (line == 2 && ChildWithPlayer()) return TellPlayerUtf8("一次只能带一个");
    form.FContext = line;
    ChildSend(kVisitOrFetchSub);
  } else if (line == 3) {
    if (!ChildWithPlayer()) return TellPlayerUtf8("小孩必须带在身边");
    ChildSend(kLeaveChildSub);
  }
}

// ------------------------------------------------------------ child shop

void AskBuyCount(TMorv_Form& form, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > form.FLines.size() || !qel_TextInputForm) return;
  form.FClickedLine = line;
  form.FHighlight = false;
  const std::string name = LineName(form.FLines[static_cast<size_t>(line - 1)], kShopNameBytes);
  TMorv_Form* list = &form;
  qel_TextInputForm->AskNumber(
      listchoice::Gbk("请输入购买「") + name + listchoice::Gbk("」物品的数量"),
      0, [list](bool ok, int32_t n) { BuyCountEntered(*list, ok, n); });
}

void BuyCountEntered(TMorv_Form& form, bool ok, int32_t count) {
  using namespace childmenus;
  const int32_t line = form.FClickedLine;
  if (ok && line >= 1 && static_cast<size_t>(line) <= form.FLines.size()) {
    const int32_t limit = ShopLimit();
    if (count < 0 || count > limit) {
      TellPlayerUtf8("数量过多");
    } else {
      int64_t pieces = 0, weight = 0;
      for (size_t i = 0; i < form.FLines.size(); ++i) {
        if (static_cast<int32_t>(i) == line - 1) continue;
        const int32_t n = ShopCount(form.FLines[i]);
        pieces += n;
        weight += int64_t{n} * ItemWeight(static_cast<uint16_t>(lc::Code(form, static_cast<int32_t>(i))));
      }
      const int64_t unit = ItemWeight(static_cast<uint16_t>(lc::Code(form, line - 1)));
      if (weight + count * unit + form.FContext > limit ||
          pieces + form.FContext2 + count > limit)
        TellPlayerUtf8("空间或负重不足");
      else
        form.FLines[static_cast<size_t>(line - 1)] =
            ChildShopLine(form.FLines[static_cast<size_t>(line - 1)], count);
    }
  }
  form.FHighlight = true;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &form);
}

void SendChildPurchase(TMorv_Form& form) {
  using namespace childmenus;
  std::string entries;
  size_t count = 0;
  for (size_t i = 0; i < form.FLines.size(); ++i) {
    const int32_t n = ShopCount(form.FLines[i]);
    if (n == 0) continue;
    if (count == kMaxPurchaseEntries) {
      // The request counts its entries in one byte: a longer purchase
      // would tell the server fewer entries than it carries.
      WriteErrorLogLine("child shop: more than 255 lines to buy; the purchase is not sent");
      form.CloseForm();
      return;
    }
    entries += PackInt16(static_cast<int16_t>(lc::Code(form, static_cast<int32_t>(i))));
    entries += PackInt16(static_cast<int16_t>(n));
    ++count;
  }
  if (count > 0) {
    // The trip's city: the scene's city code, taken from the map when
    // none is set yet.
    uint16_t map = 0;
    if (qel_Children) {
      if (qel_Children->FCityCode == 0) qel_Children->SetCityFromMap();
      map = qel_Children->FCityCode;
    }
    if (map == kHarbourMap) map = kHarbourCity;
    if (qel_Children) {
      uint16_t first = map;
      int16_t second = 0, third = 0;
      TChild_Route::GetCityRoutes(first, second, third);
      qel_Children->FRouteCodes = {first, static_cast<uint16_t>(second), static_cast<uint16_t>(third)};
      qel_Children->FRouteIndex = 0;
      if (qel_Children->FOwnChild && qel_ChildRoute)
        qel_Children->FOwnChild->FRoute = qel_ChildRoute->GetRoute(static_cast<int16_t>(first));
    }
    ChildSend(kPurchaseSub, PackInt16(static_cast<int16_t>(map)) +
                                std::string(1, static_cast<char>(count)) + entries);
  }
  form.CloseForm();
}

// ------------------------------------------------------------ work and settings

void ChildSkillMenuChoice(TMorv_Form&, int32_t line) {
  using namespace childmenus;
  struct TSkillCursor {
    const char* Cursor;
    const char* Hit;
    uint8_t Mode;
  };
  static constexpr TSkillCursor kSkills[4] = {
      {"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
      {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
      {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
      {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2}};
  if (line == 5) return ChildSend(kStopWorkSub);
  if (line < 1 || line > 4) return;
  const TMorv_ChildMan* child = qel_Children ? qel_Children->FOwnChild : nullptr;
  if (child && child->FState >= 1 && child->FState <= 6) return;
  const TSkillCursor& s = kSkills[line - 1];
  BeginChildCursorPick(s.Cursor, s.Hit, s.Mode);
}

void BeginChildCursorPick(const char* cursor, const char* hitCursor, uint8_t mode) {
  using namespace childmenus;
  if (qel_Children) qel_Children->FSkillKind = mode;
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(kCursorSlot, cursor);
  qel_Cursor->LoadSlot(kHitCursorSlot, hitCursor);
  qel_Cursor->SetKind(kCursorSlot);
  qel_Cursor->SetActionMode(true);
  if (qel_PelkDraw) {
    qel_PelkDraw->FChildAim = true;
    qel_PelkDraw->FChildAimHit = false;
    qel_PelkDraw->FChildAimValue = -1;
  }
  qel_Cursor->BeginPickTarget([] {
    if (qel_Children) qel_Children->StartOwnChildWork();
  });
}

void ChildSettingsChoice(TMorv_Form&, int32_t line) {
  if (line == 1) {
    if (qel_ChildWindowService) qel_ChildWindowService->OpenChildPickUpRules();
    return;
  }
  // The second line ("设定补气值") has no action of its own.
  if (line == 3 && qel_TextInputForm)
    // No cap in the editor: a value past the role's inner force is
    // answered with a notice.
    qel_TextInputForm->AskNumber(listchoice::Gbk("设定补内力的最低值"), 0,
                                 [](bool ok, int32_t n) { InnerForceMinimumEntered(ok, n); });
}

void InnerForceMinimumEntered(bool ok, int32_t value) {
  using namespace childmenus;
  if (!ok) return;
  const int32_t most = qel_Role1 ? qel_Role1->FInnerPowerMax : 0;
  if (value >= 1 && value <= most) {
    ChildSend(kInnerForceSub, PackInt32(value));
    if (qel_Children) qel_Children->FKeepInnerPower = value;
  } else if (value != 0) {
    TellPlayerUtf8("数量过多");
  }
}

void ResourcePlaceChoice(TMorv_Form&, int32_t line) {
  using namespace childmenus;
  if (line < 1 || line > 3) return;
  if (line == 3 && !(qel_RoleSkillService && qel_RoleSkillService->HasStrongBox()))
    return TellPlayerUtf8("你没有保险箱");
  ChildSend(kResourcePlaceSub, std::string(1, static_cast<char>(line - 1)));
}
