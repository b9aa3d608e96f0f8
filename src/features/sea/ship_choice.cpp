// The ship choice list: its rows by mode, the checks before each request,
// and the sale and consignment questions.
#include "features/sea/ship_choice.h"

#include "features/sea/build_ship.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_world.h"
#include "features/sea/ship_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TMorv_SelReBuildShip* qel_SelReBuildShip = nullptr;

namespace {

constexpr uint32_t kChoiceRebuildMoney = 10000;
constexpr int32_t kChoiceConsignLimit = 12000000;
constexpr int32_t kChoiceConsignMark = 156;
constexpr const char* kChoiceVerbs[8] = {"",     "改造", "启航",     "補給",
                                         "變賣", "修理", "装霹雳弹", "變賣"};

std::string ChoiceGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void ChoiceText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap,
                const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 20, gbk, *qel_BackSurface, back == 0);
}

uint32_t ChoiceMoney() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

// The list-choice window carries the consignment mark (its first recorded
// value 156) while the harbour's consignment menu led to the sale list.
bool ChoiceConsignMarked() {
  return qel_MorvForm && !qel_MorvForm->FLineTags.empty() &&
         qel_MorvForm->FLineTags.front() == kChoiceConsignMark;
}

}  // namespace

TMorv_SelReBuildShip::TMorv_SelReBuildShip() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  FBackground = UiPicIndex("ash002");
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(219, 3, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { CloseForm(); };
  FCloseButton->SetVisible(true);
}

TMorv_SelReBuildShip::~TMorv_SelReBuildShip() {
  if (qel_SelReBuildShip == this) qel_SelReBuildShip = nullptr;
}

TShipNumber TMorv_SelReBuildShip::ShipNumber() const {
  if (FChosen < 1 || FChosen > static_cast<int32_t>(FShips.size())) return {};
  return {FShips[static_cast<size_t>(FChosen - 1)]};
}

bool TMorv_SelReBuildShip::ReadRow(TNetMsgReader& body) {
  const bool rowOnly = FMode == kChoiceRebuild || FMode == kChoiceThunder;
  const size_t head = rowOnly ? 2 : 3;
  if (body.Remaining() < head) return false;
  const uint8_t ship = rowOnly ? 0 : body.ReadByte();
  const uint8_t kind = body.ReadByte();
  if (kind < 1 || kind > 8) return false;
  const size_t n = body.ReadByte();
  const size_t tail = rowOnly ? 1 : (FMode == kChoiceSail || FMode == kChoiceSupply) ? 0 : 4;
  if (body.Remaining() < n + tail) return false;
  const std::string name = body.ReadBytes(n);
  uint8_t repair = 0;
  int32_t value = 0;
  if (rowOnly) repair = body.ReadByte();
  if (tail == 4) {
    value = body.ReadInt32();
    if (value < 0) return false;
  }
  FKinds.push_back(kind);
  FKindNames.push_back(ShipKindName(kind));
  FShipNames.push_back(name);
  FShips.push_back(ship);
  FRepairState.push_back(repair);
  FPrices.push_back(value);
  FValues.push_back(FMode == kChoiceSell || FMode == kChoiceConsign
                        ? ChoiceGbk("价值:") + std::to_string(value) + " " + ChoiceGbk("两")
                        : std::string());
  return true;
}

void TMorv_SelReBuildShip::TakeModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_SelReBuildShip::Fill(uint8_t mode, TNetMsgReader& body) {
  FMode = mode;
  while (ReadRow(body)) {
  }
  if (mode == kChoiceConsign && qel_MorvForm) qel_MorvForm->FLineTags.clear();
  FTitle =
      ChoiceGbk("请选择要") + ChoiceGbk(kChoiceVerbs[mode <= 7 ? mode : 0]) + ChoiceGbk("的船只");
  TakeModal();
}

int32_t TMorv_SelReBuildShip::RowAt(int32_t x, int32_t y) const {
  if (x < Left + 17 || x >= Left + 264) return -1;
  for (int32_t i = 0; i < RowCount(); ++i) {
    const int32_t top = Top + 80 + 25 * i;
    if (y >= top && y < top + 16) return i;
  }
  return -1;
}

void TMorv_SelReBuildShip::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  ChoiceText(Left + 50, Top + 25, 1344, 0, 300, FTitle);
  ChoiceText(Left + 50, Top + 50, 21, 0, 100, ChoiceGbk("船類"));
  ChoiceText(Left + 162, Top + 50, 21, 0, 100, ChoiceGbk("船號"));
  for (int32_t i = 0; i < RowCount(); ++i) {
    const size_t r = static_cast<size_t>(i);
    const int32_t y = Top + 80 + 25 * i;
    const bool lit = i == FHover;
    const uint16_t colour = lit ? 2047 : 31, back = lit ? 31 : 0;
    ChoiceText(Left + 17, y, colour, back, 128, FKindNames[r]);
    const uint16_t nameColour =
        !lit && FMode == kChoiceRebuild && FRepairState[r] == 1 ? 63488 : colour;
    ChoiceText(Left + 112, y, nameColour, back, 128, FShipNames[r]);
  }
}

void TMorv_SelReBuildShip::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHover = RowAt(handler.MouseX, handler.MouseY);
  Paint();
  if (FHover >= 0 && (FMode == kChoiceSell || FMode == kChoiceConsign))
    ChoiceText(handler.MouseX + 20, handler.MouseY, 65535, 63488, 200,
               FValues[static_cast<size_t>(FHover)]);
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_SelReBuildShip::MouseDown(TShiftState, int32_t x, int32_t y) {
  FChosen = -1;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  FChosen = row + 1;
  Click(row);
}

void TMorv_SelReBuildShip::Click(int32_t row) {
  const size_t r = static_cast<size_t>(row);
  const uint8_t kind = FKinds[r];
  const auto send = [](uint8_t sub, uint8_t number) {
    sea::SendShip(sub, std::string(1, static_cast<char>(number)));
  };
  switch (FMode) {
    case kChoiceRebuild:
      if (kind == 7) {
        TellPlayerUtf8("幽灵船不能改造");
      } else if (FRepairState[r] == 1) {
        TellPlayerUtf8("待修复，修理好才能改造");
      } else if (ChoiceMoney() >= kChoiceRebuildMoney) {
        send(10, RowNumber().Value);
        SetSeaPendingValue(sea::OwnId());
        EnsureBuildShip();
      } else {
        TellPlayerUtf8("改造费要一万元，身上钱不够");
      }
      break;
    case kChoiceSail:
      send(12, ShipNumber().Value);
      SetSeaPendingValue(kind);
      break;
    case kChoiceSupply:
      send(25, ShipNumber().Value);
      SetSeaPendingValue(kind);
      break;
    case kChoiceSell:
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(0, ChoiceGbk("你的船") + FValues[r] + ChoiceGbk("，确定要卖吗？"),
                              [](bool ok, int32_t) {
                                if (qel_SelReBuildShip) qel_SelReBuildShip->OnSellAnswer(ok);
                              });
      return;
    case kChoiceRepair:
      if (kind == 7)
        TellPlayerUtf8("幽灵船不能修复");
      else if (int64_t{ChoiceMoney()} < FPrices[r])
        TellPlayer(ChoiceGbk("修理费要") + std::to_string(FPrices[r]));
      else
        send(45, ShipNumber().Value);
      break;
    case kChoiceThunder:
      if (kind == 7)
        TellPlayerUtf8("幽灵船不能补给弹药");
      else if (kind == 8)
        TellPlayerUtf8("爆炸船不能补给弹药");
      else
        send(53, RowNumber().Value);
      break;
    case kChoiceConsign:
      if (kind >= 4) return TellPlayerUtf8("此等级的船不能寄卖");
      if (qel_TextInputForm) {
        qel_TextInputForm->AskNumber(
            ChoiceGbk("请输入要卖") + FKindNames[r] + "_" + FShipNames[r] + ChoiceGbk("」号的价钱"),
            0, [](bool ok, int32_t price) {
              if (qel_SelReBuildShip) qel_SelReBuildShip->OnConsignPrice(ok, price);
            });
        if (qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(8);
      }
      return;
    default:
      return;
  }
  CloseForm();
}

void TMorv_SelReBuildShip::OnSellAnswer(bool ok) {
  if (!ok) return TakeModal();
  sea::SendShip(28, std::string(1, static_cast<char>(ShipNumber().Value)));
  CloseForm();
}

void TMorv_SelReBuildShip::OnConsignPrice(bool ok, int32_t price) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(16);
  if (!ok) return TakeModal();
  if (price < 0 || price > kChoiceConsignLimit) {
    TellPlayerUtf8("金额不正确");
    return TakeModal();
  }
  std::string data(1, static_cast<char>(RowNumber().Value));
  lebytes::PutI32(data, price);
  sea::SendShip(65, data);
  CloseForm();
}

void TMorv_SelReBuildShip::CloseForm() {
  if (qel_SelReBuildShip == this) qel_SelReBuildShip = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void OpenShipChoice(uint8_t sub, TNetMsgReader& body) {
  uint8_t mode = 0;
  switch (sub) {
    case 14:
      if (qel_SelReBuildShip) return;
      if (body.AtEnd()) return TellPlayerUtf8("你没有任何船只");
      mode = kChoiceRebuild;
      break;
    case 15:
      mode = kChoiceSail;
      break;
    case 44:
      mode = kChoiceSupply;
      break;
    case 47:
      mode = ChoiceConsignMarked() ? kChoiceConsign : kChoiceSell;
      break;
    case 49:
      mode = kChoiceRepair;
      break;
    case 83:
      mode = kChoiceThunder;
      break;
    default:
      return;
  }
  if (qel_SelReBuildShip) qel_SelReBuildShip->CloseForm();
  auto* w = new TMorv_SelReBuildShip();
  qel_SelReBuildShip = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->Fill(mode, body);
}
