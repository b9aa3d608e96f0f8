#include "features/housing/home_trade_answer_form.h"

#include <string>
#include <utility>

#include "features/housing/quov_home_handle.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_TradeAnsForm* qel_HomeTradeAnsForm = nullptr;

namespace {

constexpr uint16_t kOfferBlue = 0x001F, kOfferRed = 0xF800;
constexpr uint8_t kAccept = 1, kRefuse = 2;

Tqel_ModalButton* AnswerButton(Tqel_Form* parent, const char* picture, int32_t x,
                               TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, 150, 48, 20);
  b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

void Line(int32_t x, int32_t y, const std::string& gbk, uint16_t colour = kOfferBlue) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 12 * static_cast<int32_t>(gbk.size()), 12, gbk,
                        *qel_BackSurface, true);
}

std::string AddressOf(int32_t landMap, int lot) {
  const int index = HomeLotIndex(landMap, lot);
  return index > 0 ? HomeLotTable()[static_cast<size_t>(index - 1)].Address : std::string();
}

}  // namespace

Tquov_TradeAnsForm::Tquov_TradeAnsForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = UiPicIndex("add001");
  FAcceptButton = AnswerButton(this, "flw002", 24, [this] { AcceptClick(); });
  FRefuseButton = AnswerButton(this, "flw003", 106, [this] { RefuseClick(); });
  SetVisible(false);
}

Tquov_TradeAnsForm::~Tquov_TradeAnsForm() {
  if (qel_HomeTradeAnsForm == this) qel_HomeTradeAnsForm = nullptr;
}

void Tquov_TradeAnsForm::ShowOffer(int16_t map, int32_t fromId, uint8_t lotNo, int32_t price) {
  Tquov_homeHandle& h = EnsureHomeHandle();
  if (h.FOfferKind == 0) {
    h.SetLotFromHouseMap(map);
    FOfferAddress = AddressOf(h.FLandMap, h.FLotNo);
  } else {
    FOfferAddress = AddressOf(static_cast<uint16_t>(map), lotNo);
    FOfferLotNo = lotNo;
  }
  FOfferMap = map;
  FOfferFromId = fromId;
  if (qel_Players)
    if (const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(fromId)))
      FOfferFromName = p->GetName();
  FOfferPrice = price;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_TradeAnsForm::CloseDialog() {
  if (qel_HomeTradeAnsForm == this) qel_HomeTradeAnsForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void Tquov_TradeAnsForm::SendAnswer(int16_t map, uint8_t lotNo, int32_t fromId, int32_t price,
                                    uint8_t answer) {
  if (!qel_MsgSender) return;
  if (EnsureHomeHandle().FOfferKind == 0)
    qel_MsgSender->SendCode158Sub12(static_cast<uint16_t>(map), fromId, price, answer);
  else
    qel_MsgSender->SendCode158Sub27(static_cast<uint16_t>(map), lotNo, fromId, price, answer);
}

void Tquov_TradeAnsForm::AcceptClick() {
  const int16_t map = FOfferMap;
  const uint8_t lotNo = FOfferLotNo;
  const int32_t fromId = FOfferFromId, price = FOfferPrice;
  CloseDialog();
  SendAnswer(map, lotNo, fromId, price, kAccept);
  // The money shown goes down at once; the server's answer confirms it. A
  // price above the money leaves none rather than wrapping round.
  if (qel_Role1) {
    const uint32_t p = static_cast<uint32_t>(price);
    qel_Role1->FMoney = p >= qel_Role1->FMoney ? 0 : qel_Role1->FMoney - p;
  }
  Tquov_homeHandle& h = EnsureHomeHandle();
  if (h.FOfferKind != 0) return;
  for (Rquov_EmptySpace& lot : h.FLots)
    if (lot.FloorMap[0] == map || lot.FloorMap[1] == map) {
      lot.RenterId = qel_Role1 ? qel_Role1->FRoleId : 0;
      lot.InstalmentsLeft = 0;
    }
}

void Tquov_TradeAnsForm::RefuseClick() {
  SendAnswer(FOfferMap, FOfferLotNo, FOfferFromId, FOfferPrice, kRefuse);
  CloseDialog();
}

void Tquov_TradeAnsForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const int32_t x = Left, y = Top;
  const bool rent = EnsureHomeHandle().FOfferKind == 0;
  const std::string price = std::to_string(FOfferPrice) + plat::Utf8ToGbk(" 两");
  Line(x + 22, y + 18, plat::Utf8ToGbk("~房屋租卖确定表格~"));
  Line(x + 15, y + 39, plat::Utf8ToGbk("房主"));
  Line(x + 85, y + 39, FOfferFromName);
  if (rent) {
    Line(x + 15, y + 64, plat::Utf8ToGbk("地址"));
    Line(x + 20, y + 85, FOfferAddress, kOfferRed);
    Line(x + 15, y + 108, plat::Utf8ToGbk("租卖价钱"));
    Line(x + 85, y + 108, price);
    Line(x + 33, y + 136, plat::Utf8ToGbk("欲租贷请点选确定"));
  } else {
    Line(x + 15, y + 64, plat::Utf8ToGbk("租卖价钱"));
    Line(x + 85, y + 85, price);
    Line(x + 28, y + 136, plat::Utf8ToGbk("欲买此地请点选确定"));
  }
}

void Tquov_TradeAnsForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // An offer does not outlive the start of a battle.
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) return CloseDialog();
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

Tquov_TradeAnsForm& EnsureHomeTradeAnsForm() {
  if (!qel_HomeTradeAnsForm) {
    qel_HomeTradeAnsForm = new Tquov_TradeAnsForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HomeTradeAnsForm);
  }
  return *qel_HomeTradeAnsForm;
}
