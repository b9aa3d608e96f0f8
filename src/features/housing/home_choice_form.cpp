#include "features/housing/home_choice_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "features/housing/home_att_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/quov_home_handle.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_PickUpForm* qel_HomeChoiceForm = nullptr;

namespace {

constexpr uint16_t kChoiceBlue = 0x001F, kChoiceRed = 0xF800;
constexpr uint16_t kDeedItem = 40840, kTaxItem = 63063;

struct TChoiceLayout {
  const char* title;
  int32_t titleX, titleWrap;
  int32_t rowX, rowY, step;
  std::vector<const char*> rows;
};

const TChoiceLayout& Layout(uint8_t kind) {
  static const TChoiceLayout layouts[6] = {
      {"请选择授权方式",
       33,
       168,
       18,
       45,
       25,
       {"1. 授权给组织所有人", "2. 输入被授权人姓名", "3. 查看授权名单"}},
      {"请选择取消授权方式",
       27,
       216,
       10,
       42,
       25,
       {"1. 取消授权给组织所有人", "2. 输入取消被授权人姓名", "3. 取消全部授权人(不含组织)",
        "4. 查看授权名单"}},
      {"请选择想放置的招牌",
       21,
       216,
       10,
       45,
       23,
       {"1. 门派招牌", "2. 武器店招牌", "3. 杂货店招牌", "4. 防具店招牌", "5. 木工所招牌",
        "6. 食堂招牌", "7. 不放置招牌"}},
      {"请选择家俱授权使用方式",
       21,
       264,
       10,
       45,
       23,
       {"1. 输入被授权人姓名", "2. 输入取消被授权人姓名", "3. 授权给组织所有人",
        "4. 取消授权给组织所有人", "5. 取消全部授权人使用", "6. 查看授权名单"}},
      {"请点选欲缴纳房税之房子", 33, 264, 18, 45, 25, {}},
      {"请点选要如何处理此空地",
       33,
       264,
       18,
       45,
       25,
       {"1. 我要卖掉此空地给系统", "2. 我要在此空地建造房子", "3. 我要缴纳此空地税",
        "4. 我要卖掉此空地给他人"}},
  };
  return layouts[kind < 6 ? kind : 0];
}

Tquov_homeHandle& ChoiceHome() {
  return EnsureHomeHandle();
}

bool OnFloor1() {
  return Tquov_homeHandle::CurrentMap() % 2 == 1;
}

}  // namespace

uint8_t HouseClassOfStyle(int style) {
  if (style == 0 || style > 20) return 1;
  if ((style >= 3 && style <= 6) || (style >= 9 && style <= 11)) return 2;
  if (style == 1 || style == 2 || style == 7 || style == 8) return 3;
  if ((style >= 14 && style <= 16) || style == 19 || style == 20) return 4;
  return 5;
}

Tquov_PickUpForm::Tquov_PickUpForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  const uint8_t kind = ChoiceHome().FChoiceKind;
  const bool tall = kind == 2 || kind == 3;
  Picture = UiPicIndex(tall ? "add002" : "add003");
  FCancelButton = new Tqel_ModalButton(this);
  FCancelButton->SetBounds(tall ? 90 : 80, tall ? 198 : 156, 48, 20);
  FCancelButton->Picture = ScriptPicIndex("flw003", "flw003s");
  FCancelButton->SetVisible(true);
  FCancelButton->OnPress = [this] { CloseDialog(); };
  SetVisible(false);
}

Tquov_PickUpForm::~Tquov_PickUpForm() {
  if (qel_HomeChoiceForm == this) qel_HomeChoiceForm = nullptr;
}

void Tquov_PickUpForm::ShowModal() {
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_PickUpForm::CloseDialog() {
  if (qel_CommandForm) qel_CommandForm->FTaxItemFlag = 0;
  if (qel_HomeChoiceForm == this) qel_HomeChoiceForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

std::vector<std::string> Tquov_PickUpForm::Rows() const {
  const Tquov_homeHandle& h = ChoiceHome();
  std::vector<std::string> rows;
  if (h.FChoiceKind == 4) {
    for (int i = 0; i < FLotCount && i < static_cast<int>(h.FOwnLots.size()); ++i) {
      const Rquov_EmptySpace& own = h.FOwnLots[static_cast<size_t>(i)];
      const int index = own.Style != 0 ? HomeLotIndex(own.LandMap, own.LotNo) : 0;
      rows.push_back(index > 0 ? HomeLotTable()[static_cast<size_t>(index - 1)].Address
                               : std::string());
    }
    return rows;
  }
  if (h.FChoiceKind > 5) return rows;
  for (const char* r : Layout(h.FChoiceKind).rows) rows.push_back(plat::Utf8ToGbk(r));
  return rows;
}

int Tquov_PickUpForm::RowAt(int32_t x, int32_t y) const {
  const uint8_t kind = ChoiceHome().FChoiceKind;
  if (kind > 5) return -1;
  const TChoiceLayout& l = Layout(kind);
  const std::vector<std::string> rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    int32_t top = l.rowY + l.step * static_cast<int32_t>(i);
    const int32_t bottom = top + (kind == 1 ? 19 : 16);
    // Own empty lots: a click already counts a little above its row.
    if (kind == 5) top -= 3;
    const int32_t right = 12 * static_cast<int32_t>(rows[i].size());
    if (x >= 18 && x < right && y >= top && y < bottom) return static_cast<int>(i);
  }
  return -1;
}

void Tquov_PickUpForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const uint8_t kind = ChoiceHome().FChoiceKind;
  if (kind > 5 || !qel_Chinese || !qel_BackSurface) return;
  const TChoiceLayout& l = Layout(kind);
  qel_Chinese->DrawText(Left + l.titleX, Top + 20, 0, kChoiceBlue, 0, l.titleWrap, 12,
                        plat::Utf8ToGbk(l.title), *qel_BackSurface, true);
  const std::vector<std::string> rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    const int32_t y = Top + l.rowY + l.step * static_cast<int32_t>(i);
    qel_Chinese->DrawText(
        Left + l.rowX, y, 0, static_cast<int>(i) == FHoverRow ? kChoiceRed : kChoiceBlue, 0,
        12 * static_cast<int32_t>(rows[i].size()), 16, rows[i], *qel_BackSurface, true);
  }
}

void Tquov_PickUpForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = -1;
  const int row = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  // The highlight of an own empty lot's row starts at the row itself.
  if (row >= 0 && !(ChoiceHome().FChoiceKind == 5 &&
                    handler.MouseY - Top < Layout(5).rowY + Layout(5).step * row))
    FHoverRow = row;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_PickUpForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int row = RowAt(x - Left, y - Top);
  if (row < 0) {
    if (ChoiceHome().FChoiceKind == 3) CloseDialog();
    return;
  }
  Choose(row);
}

void Tquov_PickUpForm::Choose(int row) {
  Tquov_homeHandle& h = ChoiceHome();
  Tqel_MsgSender* s = qel_MsgSender;
  // The input opens over this dialog, whose closing then ends the modal
  // state: the input stays on screen without holding the mouse.
  auto openInput = [this, &h](uint8_t purpose) {
    h.FInputPurpose = purpose;
    OpenHomeInput();
    CloseDialog();
  };
  switch (h.FChoiceKind) {
    case 0:
      if (row == 0) {
        CloseDialog();
        if (!OnFloor1()) return PostNoticeUtf8("2楼无法授权给组织");
        if (!qel_Role1 || qel_Role1->GetOrgId() == 0)
          return PostNoticeUtf8("你并无任何组织 无法使用此指令");
        if (s) s->SendCode158Sub8Auth();
      } else if (row == 1) {
        openInput(2);
      } else {
        if (s) s->SendCode158Sub7();
        CloseDialog();
      }
      return;
    case 1:
      if (row == 0) {
        CloseDialog();
        if (s) s->SendCode158Sub8Revoke();
      } else if (row == 1) {
        openInput(2);
      } else if (row == 2) {
        CloseDialog();
        if (s) s->SendCode158Sub6();
      } else {
        if (s) s->SendCode158Sub7();
        CloseDialog();
      }
      return;
    case 2:
      if (qel_HomeAttForm) qel_HomeAttForm->FSignKind = static_cast<uint8_t>(row);
      if (row < 6) {
        // Closed first: the sign name's input is modal in its place.
        h.FInputPurpose = 4;
        CloseDialog();
        OpenHomeInput();
        return;
      }
      h.FInputPurpose = 4;
      CloseDialog();
      if (s) s->SendCode158Sub9(0, std::string());
      return;
    case 3:
      if (row <= 1) {
        h.FRightsAction = static_cast<uint8_t>(row + 1);
        return openInput(2);
      }
      if (s) {
        if (row == 2) s->SendFurnitureOrgGrant(h.FFurnitureIndex);
        if (row == 3) s->SendFurnitureOrgRevoke(h.FFurnitureIndex);
        if (row == 4) s->SendFurnitureRevokeAll(h.FFurnitureIndex);
        if (row == 5) s->SendFurnitureGrantList(h.FFurnitureIndex);
      }
      return CloseDialog();
    case 4:
      PayHouseTax(row);
      return CloseDialog();
    case 5:
      if (row == 0) {
        const uint16_t land = static_cast<uint16_t>(h.FClickedLandMap);
        const uint8_t lot = static_cast<uint8_t>(h.FClickedLotNo);
        if (qel_OKCancelForm)
          qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("你确定要卖掉此空地吗?"),
                                [land, lot](bool yes, int32_t) {
                                  if (yes && qel_MsgSender)
                                    qel_MsgSender->SendCode158Sub25(land, lot);
                                });
        return CloseDialog();
      }
      if (row == 1) {
        h.OpenHouseStylePicker();
        return CloseDialog();
      }
      if (row == 2) {
        const int32_t i = h.FClickedIndex;
        const bool known = i >= 1 && i <= kHomeLotCount;
        const int32_t tax = known ? HomeLotTable()[static_cast<size_t>(i - 1)].LandTax : 0;
        if (known && qel_Role1 && qel_Role1->FMoney >= static_cast<uint32_t>(tax)) {
          if (s)
            s->SendCode158Sub30(static_cast<uint16_t>(h.FClickedLandMap),
                                static_cast<uint8_t>(h.FClickedLotNo));
        } else {
          PostNoticeUtf8("你的金钱不足, 缴税失败");
        }
        return CloseDialog();
      }
      return openInput(7);
    default:
      return;
  }
}

void Tquov_PickUpForm::PayHouseTax(int ownLot) {
  const Tquov_homeHandle& h = ChoiceHome();
  if (ownLot < 0 || ownLot >= static_cast<int>(h.FOwnLots.size())) return;
  const Rquov_EmptySpace& r = h.FOwnLots[static_cast<size_t>(ownLot)];
  uint32_t tax = 0;
  for (const Rquov_HomeStyle& st : HomeStyleTable())
    if (st.StyleNo == r.Style) tax = st.HouseTax;
  const bool taxItemFlag = qel_CommandForm && qel_CommandForm->FTaxItemFlag != 0;
  if (taxItemFlag) MarkDeedHeld(r.LandMap, r.LotNo);
  const std::string payload = PackInt16(kDeedItem) + PackInt16(r.FloorMap[0]) +
                              std::string(1, static_cast<char>(HouseClassOfStyle(r.Style)));
  const uint64_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  const int32_t taxItem = IndexOfTaxItem();
  if (taxItem < 0 || !taxItemFlag) {
    if (money <= tax) return PostNoticeUtf8("你的金钱不足, 缴税失败");
    if (qel_MsgSender) qel_MsgSender->SendCode158Sub15(payload);
    return;
  }
  // The tax item pays a year, twelve times the tax, and only for a house
  // whose loan is paid off (its deed held).
  if (money < uint64_t{12} * tax) return PostNoticeUtf8("你的金钱不足, 缴税失败");
  if (FDeedHeld == 0) return PostNoticeUtf8("房贷尚未缴完前 不用缴税");
  qel_Role1->UseBagItem(3, taxItem, 0);
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub15(payload);
}

void Tquov_PickUpForm::MarkDeedHeld(int32_t landMap, int32_t lotNo) {
  const Tqel_Role* role = qel_Role1;
  if (!role) return;
  const int32_t n = std::clamp(role->FBagLength[3], 0, kBagSize);
  for (int32_t i = 0; i < n; ++i) {
    const BagEntry& e = role->Bag(3)[i];
    if (e.ItemCode != kDeedItem) continue;
    const int32_t v = e.Value;
    int32_t land = 0;
    if (v >= 23001 && v <= 23999) land = 21000 + (v % 23000) / 100;
    if (v >= 24001 && v <= 24999) land = 22000 + (v % 24000) / 100;
    if (land != 0 && land == landMap && (v % 100 + 1) / 2 == lotNo) FDeedHeld = 1;
  }
}

int32_t Tquov_PickUpForm::IndexOfTaxItem() const {
  const Tqel_Role* role = qel_Role1;
  if (!role) return -1;
  const int32_t n = std::clamp(role->FBagLength[3], 0, kBagSize);
  for (int32_t i = 0; i < n; ++i)
    if (role->Bag(3)[i].ItemCode == kTaxItem) return i;
  return -1;
}

void OpenHomeChoice() {
  if (!qel_HomeChoiceForm) qel_HomeChoiceForm = new Tquov_PickUpForm();
  // The own-houses answer may have made it without handing it over.
  if (qel_MenuHandler) {
    qel_MenuHandler->RemoveWindow(qel_HomeChoiceForm);
    qel_MenuHandler->AddWindow(qel_HomeChoiceForm);
  }
  qel_HomeChoiceForm->ShowModal();
}

void DropHomeChoice() {
  Tquov_PickUpForm* f = qel_HomeChoiceForm;
  if (!f) return;
  qel_HomeChoiceForm = nullptr;
  FreeWindowNow(f);
}
