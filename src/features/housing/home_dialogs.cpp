#include "features/housing/home_dialogs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "features/housing/home_att_form.h"
#include "features/housing/home_buying_stall.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_OkCancelForm* qel_HomeOkCancelForm = nullptr;
Tquov_InPutForm* qel_HomeInputForm = nullptr;

namespace {

constexpr uint16_t kDialogBlue = 0x001F, kEditorYellow = 0xFFE0;
constexpr int32_t kLineHeight = 12;
constexpr int32_t kLoanInstalments = 6;
constexpr int32_t kEditorBytes = 32;
constexpr size_t kSignBytes = 16;
constexpr uint8_t kStallRows = 30;
constexpr int64_t kStallPriceMost = 6000000;
constexpr int32_t kCarriedEntriesMost = 300;
constexpr uint8_t kNoSignChosen = 0xFF;

Tquov_homeHandle& DialogHome() {
  return EnsureHomeHandle();
}

Tqel_ModalButton* DialogButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y,
                               TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, y, 48, 20);
  b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

void DrawLine(int32_t x, int32_t y, const std::string& gbk, int32_t wrap = 0) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  if (wrap == 0) wrap = 12 * static_cast<int32_t>(gbk.size());
  qel_Chinese->DrawText(x, y, 0, kDialogBlue, 0, wrap, kLineHeight, gbk, *qel_BackSurface, true);
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

const Rquov_EmptySpace* ClickedLot() {
  const int32_t i = DialogHome().FClickedIndex;
  if (i < 1 || i > kHomeLotCount) return nullptr;
  return &HomeLotTable()[static_cast<size_t>(i - 1)];
}

bool AllDigits(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// T as a 32-bit integer: digits with an optional leading minus; false for
// anything else and for a value outside the i32 range.
bool ParseInt32(const std::string& t, int32_t& v) {
  const char* end = t.data() + t.size();
  auto r = std::from_chars(t.data(), end, v);
  return !t.empty() && r.ec == std::errc() && r.ptr == end;
}

// A price: digits only, within the i32 range. A sign or a blank would let
// a typing slip offer a negative rent or sale price.
bool ParsePrice(const std::string& t, int32_t& v) {
  return AllDigits(t) && ParseInt32(t, v);
}

// The sign kind the house window holds; without the window (sold while the
// name was typed) no kind is chosen and no sign is sent.
uint8_t SignKind() {
  return qel_HomeAttForm ? qel_HomeAttForm->FSignKind : kNoSignChosen;
}

int32_t PlayerIdOfName(const std::string& name) {
  if (!qel_Players) return 0;
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name));
  return p ? p->FRoleId : 0;
}

}  // namespace

std::string FurnitureNameList(const std::string& text) {
  std::string list;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    const std::string name =
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    list += static_cast<char>(static_cast<uint8_t>(std::min<size_t>(name.size(), 255)));
    list += name.substr(0, 255);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return list;
}

// --- the confirmation dialog

Tquov_OkCancelForm::Tquov_OkCancelForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  const bool buyLot = DialogHome().FConfirmKind == 0;
  Picture = UiPicIndex(buyLot ? "add006" : "add004");
  const int32_t y = buyLot ? 96 : 89;
  FOkButton = DialogButton(this, "flw002", buyLot ? 36 : 30, y, [this] { OkClick(); });
  FCancelButton = DialogButton(this, "flw003", buyLot ? 142 : 112, y, [this] { CloseDialog(); });
  SetVisible(false);
}

Tquov_OkCancelForm::~Tquov_OkCancelForm() {
  if (qel_HomeOkCancelForm == this) qel_HomeOkCancelForm = nullptr;
}

void Tquov_OkCancelForm::ShowModal() {
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_OkCancelForm::CloseDialog() {
  if (qel_HomeOkCancelForm == this) qel_HomeOkCancelForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void Tquov_OkCancelForm::OkClick() {
  Tquov_homeHandle& h = DialogHome();
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  switch (h.FConfirmKind) {
    case 0: {
      const Rquov_EmptySpace* lot = ClickedLot();
      if (h.HasMaxLots()) {
        PostNoticeUtf8("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地");
      } else if (lot && money >= static_cast<uint32_t>(lot->LandPrice)) {
        if (qel_MsgSender)
          qel_MsgSender->SendCode158Sub1(static_cast<uint16_t>(h.FClickedLandMap),
                                         static_cast<uint8_t>(h.FClickedLotNo));
      } else {
        PostNoticeUtf8("你的金钱不足, 购买失败");
      }
      return CloseDialog();
    }
    case 2:
      if (money < static_cast<uint32_t>(h.FInstalment))
        return PostNoticeUtf8("你的金钱不足, 缴贷失败");
      if (qel_MsgSender) qel_MsgSender->SendCode158Sub13();
      return CloseDialog();
    case 3:
      if (qel_MsgSender) qel_MsgSender->SendCode158Sub19(h.FWantedKey);
      CloseDialog();
      // The sale closes the stall's window.
      if (qel_RegraterForm) qel_RegraterForm->CloseClick();
      return;
    case 4:
      if (qel_MsgSender) qel_MsgSender->SendCode158Sub18(h.FWantedKey);
      return CloseDialog();
    case 5: {
      if (!qel_Role1) return;
      const int32_t weight = GetItemRecord(static_cast<uint16_t>(h.FSaleCode)).Weight;
      const bool fits =
          weight + qel_Role1->GetCarriedWeight() < static_cast<int32_t>(qel_Role1->GetMaxLoad()) &&
          qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include) < kCarriedEntriesMost;
      if (!fits) return PostNoticeUtf8("空间或负重不足");
      if (qel_MsgSender) qel_MsgSender->SendCode158Sub22(h.FTakeBackRow);
      return CloseDialog();
    }
    default:
      return CloseDialog();
  }
}

void Tquov_OkCancelForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const Tquov_homeHandle& h = DialogHome();
  const int32_t x = Left, y = Top;
  switch (h.FConfirmKind) {
    case 0: {
      const Rquov_EmptySpace* lot = ClickedLot();
      if (!lot) return;
      DrawLine(x + 12, y + 15, lot->Address);
      DrawLine(x + 55, y + 45, G("此地价") + std::to_string(lot->LandPrice) + G(" 两"));
      DrawLine(x + 53, y + 76, G("欲购买请点选确定"));
      return;
    }
    case 2:
      DrawLine(x + 40, y + 15, G("贷款期数") + std::to_string(kLoanInstalments) + G("期"));
      DrawLine(x + 35, y + 40,
               G("第") + std::to_string(h.FInstalmentsLeft) + G("期") +
                   std::to_string(h.FInstalment) + G(" 两"));
      DrawLine(x + 31, y + 65, G("欲缴纳请点选确定"));
      return;
    case 3:
      DrawLine(x + 20, y + 15, G("收购品名: ") + h.FWantedName);
      DrawLine(x + 20, y + 40, G("收购数量: ") + std::to_string(h.FWantedCount));
      DrawLine(x + 20, y + 65, G("收购总额: ") + std::to_string(h.FWantedTotal));
      return;
    case 4:
      DrawLine(x + 28, y + 32, G("你确定要取消收购"));
      DrawLine(x + 40, y + 65, h.FWantedName);
      return;
    case 5:
      DrawLine(x + 28, y + 32, G("你确定要取消贩卖"));
      DrawLine(x + 40, y + 65, h.FTakeBackName);
      return;
    default:
      return;
  }
}

void Tquov_OkCancelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenHomeConfirm() {
  if (!qel_HomeOkCancelForm) {
    qel_HomeOkCancelForm = new Tquov_OkCancelForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HomeOkCancelForm);
  }
  qel_HomeOkCancelForm->ShowModal();
}

// --- the input dialog

Tquov_InPutForm::Tquov_InPutForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = UiPicIndex("add004");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  FEditor->SetMaxLength(kEditorBytes);
  FEditor->SetFontColor(kEditorYellow);
  FEditor->Picture = UiPicIndex("yes003");
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { OkClick(); };
  FOkButton = DialogButton(this, "flw002", 30, 89, [this] { OkClick(); });
  FCancelButton = DialogButton(this, "flw003", 112, 89, [this] { CancelClick(); });
  SetVisible(false);
}

Tquov_InPutForm::~Tquov_InPutForm() {
  if (qel_HomeInputForm == this) qel_HomeInputForm = nullptr;
}

void Tquov_InPutForm::ShowModal() {
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FEditor);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_InPutForm::CloseDialog() {
  if (qel_HomeInputForm == this) qel_HomeInputForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void Tquov_InPutForm::CancelClick() {
  const Tquov_homeHandle& h = DialogHome();
  // Leaving the sign name empty keeps the chosen kind's plain sign.
  const uint8_t sign = SignKind();
  if (h.FInputPurpose == 4 && FEditor->Text.empty() && sign <= 5 && qel_MsgSender)
    qel_MsgSender->SendCode158Sub9(static_cast<uint8_t>(sign + 1), std::string());
  CloseDialog();
}

void Tquov_InPutForm::OkClick() {
  Tquov_homeHandle& h = DialogHome();
  const std::string t = FEditor->Text;
  auto reopen = [this](uint8_t purpose) {
    CloseDialog();
    DialogHome().FInputPurpose = purpose;
    OpenHomeInput();
  };
  switch (h.FInputPurpose) {
    case 0:
    case 7: {
      const int32_t id = PlayerIdOfName(t);
      if (id == 0) {
        CloseDialog();
        return PostNoticeUtf8("查无此人或此人不在线上");
      }
      if (h.FInputPurpose == 0) {
        h.FTenantId = id;
        return reopen(3);
      }
      h.FBuyerId = id;
      if (h.IsOwnId(id)) {
        CloseDialog();
        return PostNoticeUtf8("输入错误 不能卖地给自己");
      }
      return reopen(8);
    }
    case 3: {
      int32_t price = 0;
      if (!ParsePrice(t, price)) return PostNoticeUtf8("请输入正确数字");
      h.FRentPrice = price;
      CloseDialog();
      if (qel_MsgSender) qel_MsgSender->SendCode158Sub11(h.FTenantId, h.FRentPrice);
      return;
    }
    case 8: {
      int32_t price = 0;
      if (!ParsePrice(t, price)) return PostNoticeUtf8("请输入正确数字");
      h.FLotSalePrice = price;
      CloseDialog();
      if (qel_MsgSender)
        qel_MsgSender->SendCode158Sub26(static_cast<uint16_t>(h.FClickedLandMap),
                                        static_cast<uint8_t>(h.FClickedLotNo), h.FBuyerId,
                                        h.FLotSalePrice);
      return;
    }
    case 2:
      if (h.FChoiceKind == 0 || h.FChoiceKind == 1) {
        const uint8_t kind = h.FChoiceKind;
        CloseDialog();
        if (!qel_MsgSender) return;
        if (kind == 0)
          qel_MsgSender->SendCode158Sub4(t);
        else
          qel_MsgSender->SendCode158Sub5(t);
      } else if (h.FChoiceKind == 3) {
        const std::string list = FurnitureNameList(t);
        const uint8_t action = h.FRightsAction, furniture = h.FFurnitureIndex;
        CloseDialog();
        if (!qel_MsgSender) return;
        if (action == 1) qel_MsgSender->SendFurnitureGrantNames(furniture, list);
        if (action == 2) qel_MsgSender->SendFurnitureRevokeNames(furniture, list);
      }
      return;
    case 4: {
      if (t.size() > kSignBytes) return PostNoticeUtf8("输入错误 最多8个中文字");
      const uint8_t sign = SignKind();
      const uint8_t kind = sign <= 5 ? static_cast<uint8_t>(sign + 1) : 0;
      CloseDialog();
      if (qel_MsgSender && sign != kNoSignChosen) qel_MsgSender->SendCode158Sub9(kind, t);
      return;
    }
    case 5: {
      int32_t price = 0;
      if (!AllDigits(t)) {
        FEditor->Clear();
        return PostNoticeUtf8("请输入正确数字");
      }
      if (h.FSaleCount >= kStallRows) return PostNoticeUtf8("贩卖摊已经超重 无法再放置东西");
      if (!ParseInt32(t, price)) return;
      CloseDialog();
      if (price > kStallPriceMost) return PostNoticeUtf8("贩卖摊单一物品最多卖6百万");
      if (qel_MsgSender)
        qel_MsgSender->SendCode158Sub21(static_cast<uint8_t>(h.FSaleCount + 1),
                                        static_cast<uint16_t>(h.FSaleCode),
                                        static_cast<uint16_t>(h.FSaleValue), h.FSaleGrade, price);
      return;
    }
    case 6: {
      int32_t price = 0;
      if (!AllDigits(t)) {
        FEditor->Clear();
        return PostNoticeUtf8("请输入正确数字");
      }
      if (!ParseInt32(t, price)) return;
      if (qel_MsgSender) {
        if (h.FFurnitureModel == 7 || h.FFurnitureModel == 8)
          qel_MsgSender->SendCode158Sub32(price);
        if (h.FFurnitureModel == 22) qel_MsgSender->SendCode158Sub31(price);
      }
      h.FFurnitureIndex = 0;
      return CloseDialog();
    }
    default:
      return;
  }
}

void Tquov_InPutForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const Tquov_homeHandle& h = DialogHome();
  struct Prompt {
    const char* text;
    int32_t x, wrap;
  };
  Prompt p{nullptr, 0, 0};
  switch (h.FInputPurpose) {
    case 0:
      p = {"请输入租贷人姓名", 33, 192};
      break;
    case 3:
      p = {"请输入欲租贷价钱", 40, 192};
      break;
    case 4:
      p = {"请输入招牌名称", 40, 168};
      break;
    case 5:
      p = {"请输入欲卖出价钱", 40, 192};
      break;
    case 6:
      p = {"请设定使用价钱", 40, 168};
      break;
    case 7:
      p = {"请输入买家姓名", 33, 168};
      break;
    case 8:
      p = {"请输入欲售出价钱", 33, 192};
      break;
    case 2: {
      const bool grant = h.FChoiceKind == 0 || (h.FChoiceKind == 3 && h.FRightsAction == 1);
      const bool revoke = h.FChoiceKind == 1 || (h.FChoiceKind == 3 && h.FRightsAction == 2);
      if (grant) p = {"请输入被授权人姓名", 27, 216};
      if (revoke) p = {"请输入取消被授权人姓名", 11, 264};
      break;
    }
    default:
      break;
  }
  if (p.text) DrawLine(Left + p.x, Top + 20, G(p.text), p.wrap);
}

void Tquov_InPutForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenHomeInput() {
  if (!qel_HomeInputForm) {
    qel_HomeInputForm = new Tquov_InPutForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HomeInputForm);
  }
  qel_HomeInputForm->ShowModal();
}
