// The housing controller through the messages that fill it and the calls
// the scene, the input and the command panel make through its service: lot
// lists and updates, lot clicks, the door, the loan, the own lots, house
// entry and exit, and the overlays on a small frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_buying_stall.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_lists.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_trade_answer_form.h"
#include "features/housing/quov_home_handle.h"
#include "features/social/mercenary/mercenary_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "windows/hud/small_buttons.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/effects/npc_service_world.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"
#include "gui/text/qel_editor.h"
#include "tests/support/ui_pic_cache.h"
#include "world/housing_service.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

#include "features/housing/housing_fixture.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;
using housingtest::HousingTest;
using housingtest::Lot;
using housingtest::Notices;
using housingtest::kOwnId;
using housingtest::kOtherId;

TEST_F(HousingTest, LotListKeepsWholeRecordsOfTheLandMapsLots) {
  Lots(21000, {Lot(kOtherId, 5, 0, Gbk("招牌")), Lot(kOwnId, 24, 3), Lot(kOwnId, 0, 3),
               Lot(kOwnId, 7, 3)});
  ASSERT_EQ(H().FLots.size(), 2u);  // lots 24 and 0 are no village lots
  const Rquov_EmptySpace& five = H().FLots[0];
  EXPECT_EQ(five.LandMap, 21000);
  EXPECT_EQ(five.OwnerId, kOtherId);
  EXPECT_EQ(five.FloorMap[0], 23009);
  EXPECT_EQ(five.FloorMap[1], 23010);
  EXPECT_EQ(five.Sign, Gbk("招牌"));
  // The "sold" label stands at land-map (2210, 565): its corner plus (30, 20).
  EXPECT_EQ(five.LabelX + 30, 2210);
  EXPECT_EQ(five.LabelY + 20, 565);
  EXPECT_EQ(five.SignX, 2280 + 25);
  EXPECT_EQ(five.SignY, 731 - 218);
  EXPECT_EQ(H().FRawLots.size(), 2u);
  EXPECT_EQ(H().FRawLotsCopy.size(), 2u);
  // Towns have 22 lots; a tail shorter than a record and a negative owner
  // end the list.
  Lots(22006, {Lot(kOwnId, 22, 14), Lot(kOwnId, 23, 14), Lot(-5, 3, 0), Lot(kOwnId, 4, 0)});
  ASSERT_EQ(H().FLots.size(), 1u);
  EXPECT_EQ(H().FLots[0].FloorMap[0], 24643);
  Send(16, Bytes().u16(21000).s + Lot(kOwnId, 1, 0) + "abc");
  EXPECT_EQ(H().FLots.size(), 1u);
  // Only the map number: the lists empty; a body too short for it changes
  // nothing.
  Send(16, Bytes().u16(21000).s);
  EXPECT_TRUE(H().FLots.empty());
  EXPECT_TRUE(H().FRawLots.empty());
  Lots(21000, {Lot(kOwnId, 2, 0)});
  Send(16, std::string("\x08", 1));
  EXPECT_EQ(H().FLots.size(), 1u);
}

TEST_F(HousingTest, LotUpdateAddsReplacesAndRemoves) {
  // An empty list becomes the one lot, its owner's name short of the
  // first character.
  Lots(21001, {});
  Send(34, Bytes().u16(21001).s + Lot(kOtherId, 5, 0, Gbk("李四")));
  ASSERT_EQ(H().FLots.size(), 1u);
  EXPECT_EQ(H().FLots[0].Sign, Gbk("四"));
  Lots(21001, {Lot(kOtherId, 3, 0)});
  // Not listed yet: appended, the owner's name again short of its first
  // character.
  Send(34, Bytes().u16(21001).s + Lot(kOwnId, 9, 0, Gbk("张三")));
  ASSERT_EQ(H().FLots.size(), 2u);
  EXPECT_EQ(H().FLots[1].Sign, Gbk("三"));
  EXPECT_EQ(H().FLots[1].LabelX, 2190);
  // Listed: rebuilt, the name whole.
  Send(34, Bytes().u16(21001).s + Lot(kOwnId, 9, 0, Gbk("张三")));
  EXPECT_EQ(H().FLots[1].Sign, Gbk("张三"));
  // Listed: rebuilt.
  Send(34, Bytes().u16(21001).s + Lot(kOtherId, 3, 4));
  EXPECT_EQ(H().FLots[0].Style, 4);
  // Owner 0: removed; a second time changes nothing.
  Send(34, Bytes().u16(21001).s + Lot(0, 3, 0));
  ASSERT_EQ(H().FLots.size(), 1u);
  EXPECT_EQ(H().FLots[0].LotNo, 9);
  Send(34, Bytes().u16(21001).s + Lot(0, 3, 0));
  EXPECT_EQ(H().FLots.size(), 1u);
  // Short, negative or foreign lot numbers change nothing.
  Send(34, Bytes().u16(21001).s + Lot(kOwnId, 4, 0).substr(0, 29));
  Send(34, Bytes().u16(21001).s + Lot(-1, 4, 0));
  Send(34, Bytes().u16(21001).s + Lot(kOwnId, 30, 0));
  EXPECT_EQ(H().FLots.size(), 1u);
  // A removal renumbers the lots after it to the update's map; those before
  // keep theirs.
  Lots(21001, {Lot(kOtherId, 1, 0), Lot(kOtherId, 2, 0), Lot(kOtherId, 3, 0)});
  Send(34, Bytes().u16(21002).s + Lot(0, 2, 0));
  ASSERT_EQ(H().FLots.size(), 2u);
  EXPECT_EQ(H().FLots[0].LandMap, 21001);
  EXPECT_EQ(H().FLots[1].LotNo, 3);
  EXPECT_EQ(H().FLots[1].LandMap, 21002);
}

TEST_F(HousingTest, LandMapClicksChooseLots) {
  Lots(21000, {Lot(kOtherId, 5, 0), Lot(kOwnId, 2, 0), Lot(kOwnId, 3, 6)});
  Enter(21000);
  EXPECT_EQ(H().FOnLandMap, 1);
  // The right and bottom edges of lot 1 (2900, 120, 3060, 180) are outside.
  EXPECT_FALSE(stage_->HomeHandlePress({}, 3060, 150));
  EXPECT_FALSE(stage_->HomeHandlePress({}, 2950, 180));
  EXPECT_EQ(H().FClickedLotNo, 0);
  // A free lot: the own lots are asked for and the purchase is confirmed.
  SentCodes();
  EXPECT_TRUE(stage_->HomeHandlePress({}, 2900, 120));
  EXPECT_EQ(H().FClickedIndex, 1);
  EXPECT_EQ(H().FLotClicked, 0);  // taken by the press that asked
  ASSERT_NE(qel_HomeOkCancelForm, nullptr);
  EXPECT_TRUE(qel_HomeOkCancelForm->Visible);
  EXPECT_EQ(H().FConfirmKind, 0);
  EXPECT_EQ(SentCodes(), std::vector<int>{158});
  qel_HomeOkCancelForm->CloseDialog();
  // Another player's empty lot, the own empty lot, the own house.
  EXPECT_TRUE(stage_->HomeHandlePress({}, 2200, 560));
  EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk("此空地不属于你的")});
  EXPECT_TRUE(stage_->HomeHandlePress({}, 900, 130));
  EXPECT_EQ(H().FChoiceKind, 5);
  EXPECT_EQ(qel_HomeOkCancelForm, nullptr);
  EXPECT_TRUE(stage_->HomeHandlePress({}, 1300, 260));
  EXPECT_EQ(H().FClickedHasHouse, 1);
  EXPECT_EQ(qel_HomeOkCancelForm, nullptr);
  EXPECT_EQ(notices_.lines.size(), 1u);
  // Another land map's lots, or a map that is no land map: the man walks.
  Enter(21001);
  EXPECT_TRUE(stage_->HomeHandlePress({}, 2900, 120));  // same layout, own map
  EXPECT_NE(qel_HomeOkCancelForm, nullptr);
  Enter(3000);
  EXPECT_EQ(H().FOnLandMap, 0);
  EXPECT_FALSE(stage_->HomeHandlePress({}, 2900, 120));
}

// The queued requests, each its code, sub-code and fields.
TEST_F(HousingTest, BuyingALotThroughItsConfirmation) {
  auto sent = [this] {
    std::vector<std::string> out;
    for (auto* q : {&link_.FPriorityQueue, &link_.FNormalQueue}) {
      for (const std::string& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  };
  Lots(21000, {});
  Enter(21000);
  struct Row {
    uint32_t money;
    int ownLots;
    bool sends;
    const char* notice;
  };
  for (const Row& r :
       {Row{1000000, 0, true, nullptr}, Row{999999, 0, false, "你的金钱不足, 购买失败"},
        Row{5000000, 3, false, "你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"},
        Row{5000000, 2, true, nullptr}}) {
    std::string own;
    for (int i = 1; i <= r.ownLots; ++i) own += Bytes().u16(22000).u8(i).u8(0).s;
    Send(31, own);
    role_->FMoney = r.money;
    notices_.lines.clear();
    ASSERT_TRUE(stage_->HomeHandlePress({}, 1745, 455));  // lot 4
    sent();
    ASSERT_NE(qel_HomeOkCancelForm, nullptr);
    qel_HomeOkCancelForm->OkClick();
    EXPECT_EQ(qel_HomeOkCancelForm, nullptr) << r.money;  // closed in every case
    const std::vector<std::string> got = sent();
    if (r.sends) {
      EXPECT_EQ(got, std::vector<std::string>{Bytes().u8(158).u8(1).u16(21000).u8(4).s}) << r.money;
      EXPECT_TRUE(notices_.lines.empty());
    } else {
      EXPECT_TRUE(got.empty()) << r.money;
      EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk(r.notice)}) << r.money;
    }
  }
  // Cancel sends nothing.
  ASSERT_TRUE(stage_->HomeHandlePress({}, 1745, 455));
  sent();
  qel_HomeOkCancelForm->FCancelButton->OnPress();
  EXPECT_EQ(qel_HomeOkCancelForm, nullptr);
  EXPECT_TRUE(sent().empty());
}

TEST_F(HousingTest, EnteringAHouseMakesItTheCurrentHouse) {
  Lots(21000, {Lot(kOtherId, 9, 9, Gbk("店"), 42), Lot(kOwnId, 7, 3)});
  Send(14, Bytes().u16(0).u8(0).u8(4).s);
  Enter(23017);  // floor 1 of lot 9
  EXPECT_EQ(H().FLotIndex, 0);
  EXPECT_EQ(H().FLandMap, 21000);
  EXPECT_EQ(H().FLotNo, 9);
  EXPECT_EQ(H().FOwnerId, kOtherId);
  EXPECT_EQ(H().FRenterId, 42);
  EXPECT_EQ(H().FStyle, 9);
  EXPECT_EQ(H().FSign, Gbk("店"));
  EXPECT_EQ(H().FStyleName, Gbk("村庄小房子"));
  EXPECT_EQ(H().FFloors, 1);
  EXPECT_EQ(H().FPrice, 6000000);
  EXPECT_EQ(H().FHouseTax, 12500);
  EXPECT_EQ(H().FInstalment, 500000);
  EXPECT_EQ(H().FAddress, Gbk("百花村9号"));
  EXPECT_EQ(H().FLots[0].InstalmentsLeft, 4);  // the record takes the controller's
  // A house map without a lot record keeps the house before.
  Enter(23101);
  EXPECT_EQ(H().FLotNo, 9);
  EXPECT_EQ(H().FAddress, Gbk("百花村9号"));
  EXPECT_TRUE(qel_HousingService->HasHouseAt(23017));
  EXPECT_FALSE(qel_HousingService->HasHouseAt(23018));  // floor 2 is no door map
  EXPECT_FALSE(qel_HousingService->HasHouseAt(23001));
}

TEST_F(HousingTest, LeavingAHouseComesOutAtItsDoor) {
  Lots(21000, {Lot(kOwnId, 7, 3), Lot(kOwnId, 20, 9)});
  struct Row {
    uint16_t house;
    bool found;
    uint16_t land;
    int32_t x, y;
    uint8_t dir;
  };
  for (const Row& r : {Row{23013, true, 21000, 214, 689, 1}, Row{23039, true, 21000, 1960, 813, 2},
                       Row{24643, true, 22006, 2456, 2069, 2}}) {
    uint16_t map = 0;
    int32_t x = 0, y = 0;
    uint8_t dir = 0;
    ASSERT_EQ(qel_HousingService->HouseExit(r.house, map, x, y, dir), r.found) << r.house;
    EXPECT_EQ(map, r.land) << r.house;
    EXPECT_EQ(x, r.x) << r.house;
    EXPECT_EQ(y, r.y) << r.house;
    // A lot without a record keeps the direction of the house before.
    EXPECT_EQ(dir, r.dir) << r.house;
  }
  // An even map (floor 2) leaves the exit as it was.
  uint16_t map = 0;
  int32_t x = 0, y = 0;
  uint8_t dir = 0;
  qel_HousingService->HouseExit(23014, map, x, y, dir);
  EXPECT_EQ(x, 2456);
}

TEST_F(HousingTest, DoorMessageSetsTheCurrentFloorsDoor) {
  TDOSK_KDraw draw;  // the house view the scene holds inside a house
  Lots(21000, {Lot(kOwnId, 1, 1)});
  Enter(23001);
  // The drawn floor shows the upper door as the message leaves it.
  draw.FDoorState = 7;
  Send(10, Bytes().u16(0).u8(2).s);
  EXPECT_EQ(H().FLots[0].Door1, 2);
  EXPECT_EQ(H().FDoor1, 2);
  EXPECT_EQ(draw.FDoorState, 2) << "the lot entry's upper door";
  Enter(23002);
  Send(10, Bytes().u16(0).u8(1).s);
  EXPECT_EQ(H().FLots[0].Door2, 1);
  EXPECT_EQ(H().FDoor2, 1);
  EXPECT_EQ(draw.FDoorState, 1);
  EXPECT_EQ(notices_.lines, (std::vector<std::string>{Gbk("你已经把1楼房子的门关闭"),
                                                      Gbk("你已经把2楼房子的门打开")}));
  // The list changed under the current house: no record is touched.
  Send(16, Bytes().u16(21000).s);
  Send(10, Bytes().u16(0).u8(2).s);
  Send(10, Bytes().u16(0).s);
  EXPECT_EQ(notices_.lines.size(), 3u);
}

TEST_F(HousingTest, LoanAnswerSetsTheInstalmentsLeftWhateverTheResult) {
  struct Row {
    uint8_t result;
    const char* text;
  };
  for (const Row& r : {Row{0, "你的房税贷已成功缴纳贷款期数剩3期"}, Row{1, "你不是屋主 交易失败"},
                       Row{2, "你的金钱不足, 缴税失败"}, Row{3, " 无法提前付款 交易失败"},
                       Row{4, "已经付清"}, Row{9, ""}}) {
    notices_.lines.clear();
    Send(14, Bytes().u16(0).u8(r.result).u8(3).s);
    EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk(r.text)}) << int(r.result);
    EXPECT_EQ(H().FInstalmentsLeft, 3);
  }
  notices_.lines.clear();
  Send(14, Bytes().u16(0).u8(0).s);
  EXPECT_TRUE(notices_.lines.empty());
}

TEST_F(HousingTest, OwnLotsAnswerTheTaxCommand) {
  // Asked without a house: the notice, and the flag goes.
  SentCodes();
  qel_HousingService->AskHouseTaxList();
  EXPECT_EQ(SentCodes(), std::vector<int>{158});
  Send(31, "");
  EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk("目前你没有任何房子 无法使用此指令")});
  EXPECT_EQ(H().FTaxListPending, 0);
  EXPECT_EQ(H().FChoiceKind, 4);
  // Not asked: nothing shows.
  Send(31, "");
  EXPECT_EQ(notices_.lines.size(), 1u);
  // A seventh entry, or one cut short, ends the handling: the table holds
  // what came before, no dialog opens and the request still waits.
  std::string seven;
  for (int i = 1; i <= 7; ++i) seven += Bytes().u16(21000).u8(i).u8(i <= 2 ? 3 : 0).s;
  for (const std::string& body : {seven, seven.substr(0, 26)}) {
    qel_HousingService->AskHouseTaxList();
    Send(31, body);
    EXPECT_EQ(H().FTaxListPending, 1);
    EXPECT_EQ(qel_HomeChoiceForm, nullptr);
    EXPECT_EQ(H().OwnLotCount(), 6);
  }
  // Six entries; three lots make the most a player holds.
  const std::string six = seven.substr(0, 24);
  qel_HousingService->AskHouseTaxList();
  Send(31, six);
  EXPECT_EQ(H().FTaxListPending, 0);
  ASSERT_NE(qel_HomeChoiceForm, nullptr);
  EXPECT_TRUE(qel_HomeChoiceForm->Visible);
  EXPECT_EQ(qel_HomeChoiceForm->FLotCount, 6);
  EXPECT_EQ(qel_HomeChoiceForm->FHouseCount, 2);
  // The two houses are rows 0 and 1; the rows of lots without houses stay
  // empty.
  const std::vector<std::string> rows = qel_HomeChoiceForm->Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], Gbk("百花村1号"));
  EXPECT_EQ(rows[1], Gbk("百花村2号"));
  EXPECT_EQ(rows[2], "");
  // The house tax of a village small house (12,500) needs more money than
  // that.
  for (uint32_t money : {12500u, 12501u}) {
    role_->FMoney = money;
    qel_HousingService->AskHouseTaxList();
    SentCodes();
    Send(31, six);
    ASSERT_NE(qel_HomeChoiceForm, nullptr);
    const int32_t left = qel_HomeChoiceForm->Left, top = qel_HomeChoiceForm->Top;
    qel_HomeChoiceForm->MouseDown({}, left + 20, top + 45 + 25 + 5);  // row 1: lot 2
    EXPECT_EQ(qel_HomeChoiceForm, nullptr);
    std::vector<std::string> got;
    for (auto* q : {&link_.FPriorityQueue, &link_.FNormalQueue}) {
      for (const std::string& b : *q) got.push_back(b);
      q->clear();
    }
    if (money == 12500u) {
      EXPECT_TRUE(got.empty());
      EXPECT_EQ(notices_.lines.back(), Gbk("你的金钱不足, 缴税失败"));
    } else {
      // deed item, floor 1 of lot 2, house class 2 (style 3)
      EXPECT_EQ(got,
                std::vector<std::string>{Bytes().u8(158).u8(15).u16(40840).u16(23003).u8(2).s});
    }
  }
  EXPECT_EQ(H().OwnLotCount(), 6);
  EXPECT_EQ(H().OwnHouseCount(), 2);
  EXPECT_EQ(H().FOwnLots[5].FloorMap[0], 23011);
  EXPECT_TRUE(H().HasMaxLots());
  Send(31, Bytes().u16(21000).u8(1).u8(0).u16(22000).u8(2).u8(0).s);
  EXPECT_FALSE(H().HasMaxLots());
  Send(31, Bytes().u16(21000).u8(1).u8(0).u16(22000).u8(2).u8(0).u16(22001).u8(4).u8(0).s);
  EXPECT_TRUE(H().HasMaxLots());
}

TEST_F(HousingTest, AnOwnEmptyLotOffersItsChoices) {
  Lots(21000, {Lot(kOwnId, 19, 0)});
  Enter(21000);
  auto sent = [this] {
    std::vector<std::string> out;
    for (auto* q : {&link_.FPriorityQueue, &link_.FNormalQueue}) {
      for (const std::string& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  };
  auto click = [this](int row) {
    EXPECT_TRUE(stage_->HomeHandlePress({}, 2600, 450));  // lot 19
    ASSERT_NE(qel_HomeChoiceForm, nullptr);
    EXPECT_EQ(H().FChoiceKind, 5);
    const int32_t left = qel_HomeChoiceForm->Left, top = qel_HomeChoiceForm->Top;
    // A click counts from 3 pixels above the row.
    qel_HomeChoiceForm->MouseDown({}, left + 20, top + 42 + 25 * row);
    EXPECT_EQ(qel_HomeChoiceForm, nullptr);
  };
  // The land tax (800,000 on a village) with enough money and without.
  role_->FMoney = 800000;
  sent();
  click(2);
  EXPECT_EQ(sent(), std::vector<std::string>{Bytes().u8(158).u8(30).u16(21000).u8(19).s});
  role_->FMoney = 799999;
  click(2);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(notices_.lines.back(), Gbk("你的金钱不足, 缴税失败"));
  // Building: the house-style window opens at the group's first style (7
  // for village lots 19-23) with its picture cell.
  click(1);
  ASSERT_NE(Zuvy_MercenaryForm1, nullptr);
  EXPECT_TRUE(Zuvy_MercenaryForm1->Visible);
  EXPECT_EQ(Zuvy_MercenaryForm1->FShownIndex, 7);
  EXPECT_EQ(Zuvy_MercenaryForm1->FClickedLotNo, 19);
  EXPECT_EQ(Zuvy_MercenaryForm1->FPictureCell.Left, 1020);
  EXPECT_EQ(Zuvy_MercenaryForm1->FPictureCell.Bottom, 113);
  Zuvy_MercenaryForm1->FCancelButton->OnPress();
  EXPECT_FALSE(Zuvy_MercenaryForm1->Visible);
  // Selling to another player asks for the buyer's name; the choice
  // dialog's closing after it ends the modal state.
  click(3);
  ASSERT_NE(qel_HomeInputForm, nullptr);
  EXPECT_EQ(H().FInputPurpose, 7);
  EXPECT_TRUE(qel_HomeInputForm->Visible);
  EXPECT_FALSE(menu_.Modal);
  qel_HomeInputForm->CancelClick();
  EXPECT_EQ(qel_HomeInputForm, nullptr);
}

std::vector<std::string> Drain(Tqel_Commute& link) {
  std::vector<std::string> out;
  for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
    for (const std::string& b : *q) out.push_back(b);
    q->clear();
  }
  return out;
}

TEST_F(HousingTest, TheStyleWindowKeepsToTheLotsGroupAndBuildsForTheDownPayment) {
  Lots(21000, {Lot(kOwnId, 19, 0)});
  Enter(21000);
  link_.FPriorityQueue.clear();
  link_.FNormalQueue.clear();
  ASSERT_TRUE(stage_->HomeHandlePress({}, 2600, 450));  // lot 19, group B
  ASSERT_NE(qel_HomeChoiceForm, nullptr);
  qel_HomeChoiceForm->MouseDown({}, qel_HomeChoiceForm->Left + 20,
                                qel_HomeChoiceForm->Top + 42 + 25);  // "build"
  ASSERT_NE(Zuvy_MercenaryForm1, nullptr);
  Tzuvy_MercenaryForm& form = *Zuvy_MercenaryForm1;
  EXPECT_EQ(form.FMode, 6);
  // The choice dialog closes after the style window opened: its closing
  // ends the modal state, and the style window stays without it.
  EXPECT_TRUE(form.Visible);
  EXPECT_FALSE(menu_.Modal);
  // Back from the group's first style stays there; forward stops at its last.
  form.FPrevButton->OnPress();
  EXPECT_EQ(form.FShownIndex, 7);
  for (int i = 0; i < 5; ++i) form.FNextButton->OnPress();
  EXPECT_EQ(form.FShownIndex, 11);
  EXPECT_EQ(form.FPictureCell.Left, 3 * 170);  // style 11: row 1, column 3
  EXPECT_EQ(form.FPictureCell.Top, 113);
  for (int i = 0; i < 4; ++i) form.FPrevButton->OnPress();
  EXPECT_EQ(form.FShownIndex, 7);
  // Style 7 asks 4,000,000 down: one less is refused and the window stays.
  role_->FMoney = 3999999;
  form.FOkButton->OnPress();
  EXPECT_EQ(notices_.lines.back(), Gbk("你的金钱不足, 购买失败"));
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(Drain(link_).empty());
  role_->FMoney = 4000000;
  form.FOkButton->OnPress();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(2).u16(21000).u8(19).u8(7).s});
  EXPECT_NE(menu_.ModalWindow, &form);
  // A town lot of group D opens at style 17 and never shows a village style.
  Lots(22000, {Lot(kOwnId, 13, 0)});
  Enter(22000);
  const TLotRect r = HomeLotTable()[static_cast<size_t>(HomeLotIndex(22000, 13) - 1)].ClickRect;
  ASSERT_TRUE(stage_->HomeHandlePress({}, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  ASSERT_NE(qel_HomeChoiceForm, nullptr);
  qel_HomeChoiceForm->MouseDown({}, qel_HomeChoiceForm->Left + 20,
                                qel_HomeChoiceForm->Top + 42 + 25);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.FShownIndex, 17);
  form.FPrevButton->OnPress();
  EXPECT_EQ(form.FShownIndex, 17);
  for (int i = 0; i < 6; ++i) form.FNextButton->OnPress();
  EXPECT_EQ(form.FShownIndex, 20);
}

TEST_F(HousingTest, TheBoardAndBedPricesAreConfirmed) {
  const struct {
    std::string body;
    const char* notice;
  } rows[] = {{Bytes().u8(40).u32(80).u8(1).s, "设定棋盘价格成功 一次80 两"},
              {Bytes().u8(40).u32(80).u8(2).s, "设定棋盘价格失败"},
              {Bytes().u8(41).u32(50).u8(1).s, "设定床的价格成功 一次50 两"},
              {Bytes().u8(41).u32(50).u8(2).s, "设定床的价格失败"}};
  for (const auto& r : rows) {
    stage_->DispatchMessage(188, r.body);
    EXPECT_EQ(notices_.lines.back(), Gbk(r.notice));
  }
  // A negative price, a short body and another result say nothing.
  const size_t said = notices_.lines.size();
  for (const std::string& body : {Bytes().u8(40).u32(0x80000000u).u8(1).s,
                                  Bytes().u8(41).u32(50).s, Bytes().u8(41).u32(50).u8(3).s})
    stage_->DispatchMessage(188, body);
  EXPECT_EQ(notices_.lines.size(), said);
}

TEST(BuyingStallNames, ListedNamesFollowTheBracketOrTheBar) {
  const std::pair<const char*, const char*> rows[] = {
      {"abc)def", "def"}, {"ab_cdefg", "defg"}, {"abc)", "abc)"}, {"abc_d", "abc_d"},
      {"abcdefghijklmnop", "abcdefghijkl"}, {"x)ab_cd", "ab_cd"}};
  for (const auto& [name, listed] : rows) EXPECT_EQ(WantedListName(name), listed) << name;
  EXPECT_TRUE(IsWantableItemCode(11001));
  EXPECT_TRUE(IsWantableItemCode(55717));
  EXPECT_FALSE(IsWantableItemCode(13034));
  EXPECT_FALSE(IsWantableItemCode(60000));
  EXPECT_TRUE(Tquov_InPutQForm::IsAllDigits(""));
  EXPECT_FALSE(Tquov_InPutQForm::IsAllDigits("12a"));
}

TEST_F(HousingTest, TheBuyingStallPostsWantedItemsTakesThemBackAndBuysFromVisitors) {
  // The stall offers every wantable item of the table.
  testsupport::OwnItemTable table;
  testsupport::TestItems items;
  const struct {
    uint16_t code;
    const char* name;
    uint8_t dropClass;
  } kinds[] = {{11001, "铁剑", 1}, {11002, "abc)def", 2}, {11003, "ab_cdefg", 1},
               {11004, "木剑", 0}, {60000, "石头", 1}};
  const uint16_t savedCount = qel_ItemCount;
  for (const auto& k : kinds) {
    ItemRecord& r = items.Add(k.code);
    r.Name.Assign(Gbk(k.name));
    r.DropClass = k.dropClass;
    r.Price = 500;
  }
  qel_ItemCount = static_cast<uint16_t>(savedCount + std::size(kinds));
  // The own house on lot 19, the stall's contents: key 1 wants 5 of 11001.
  Lots(21000, {Lot(kOwnId, 19, 3)});
  Enter(HouseMapOfLot(21000, 19));
  Send(17, Bytes().u8(1).u16(11001).u16(5).u32(1000).s);
  ASSERT_NE(qel_RegraterForm, nullptr);
  Tquov_RegraterForm& stall = *qel_RegraterForm;
  ASSERT_EQ(stall.FCandidates.size(), 3u);
  EXPECT_EQ(stall.FCandidates[1].Name, "def");
  EXPECT_EQ(stall.FCandidates[2].Name, "defg");
  EXPECT_EQ(stall.FCandidates[0].Posted, 1);
  EXPECT_EQ(stall.FWanted[0].Name, Gbk("铁剑"));
  // A posted row refuses; the second row opens the quantity dialog.
  const auto row = [&](int i) { stall.MouseDown({}, stall.Left + 150, stall.Top + 90 + 27 * i); };
  row(0);
  EXPECT_EQ(notices_.lines.back(),
            Gbk("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"));
  row(1);
  ASSERT_NE(qel_InPutQForm, nullptr);
  role_->FMoney = 6000000;
  const auto post = [&](const char* quantity, const char* total) {
    qel_InPutQForm->FQuantity->SetText(quantity);
    qel_InPutQForm->FAmount->SetText(total);
    qel_InPutQForm->OkClick();
  };
  for (const auto& [q, t] : {std::pair{"201", "100"}, std::pair{"5", "6000001"}}) {
    post(q, t);
    EXPECT_EQ(notices_.lines.back(),
              Gbk("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"));
  }
  post("5x", "10");
  EXPECT_EQ(notices_.lines.back(), Gbk("请输入正确数字"));
  EXPECT_TRUE(Drain(link_).empty());
  post("200", "6000000");
  EXPECT_EQ(qel_InPutQForm, nullptr);
  // Key 1 is in use: the posting takes key 2.
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(17).u8(2).u16(11002).u16(200).u32(6000000).s});
  Send(18, Bytes().u8(1).u8(2).u16(11002).u16(200).u32(0).s);
  EXPECT_EQ(stall.FWantedCount, 2);
  EXPECT_EQ(stall.FCandidates[1].WantedTotal, 6000000);
  EXPECT_EQ(role_->FMoney, 0u);
  // The occupant takes the first back: the list closes up and key 1 is free.
  stall.FSlots[0]->RightMouseDown({}, 0, 0);
  ASSERT_NE(qel_HomeOkCancelForm, nullptr);
  qel_HomeOkCancelForm->FOkButton->OnPress();
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(18).u8(1).s});
  Send(19, Bytes().u8(1).u32(100).s);
  EXPECT_EQ(stall.FWantedCount, 1);
  EXPECT_EQ(stall.FWanted[0].Code, 11002);
  EXPECT_EQ(stall.FKeys[1], 0);
  EXPECT_EQ(stall.FCandidates[0].Posted, 0);
  // The occupant cannot sell to his stall; a visitor can, which closes it.
  stall.FSlots[0]->MouseDown({}, 0, 0);
  EXPECT_EQ(notices_.lines.back(), Gbk("你是收购摊主人 无法点选此栏位左键"));
  role_->SetRoleId(kOtherId);
  row(2);
  EXPECT_EQ(notices_.lines.back(), Gbk("你不是收购摊主人 无法点选此栏位"));
  stall.FSlots[0]->MouseDown({}, 0, 0);
  ASSERT_NE(qel_HomeOkCancelForm, nullptr);
  qel_HomeOkCancelForm->FOkButton->OnPress();
  EXPECT_EQ(Drain(link_), (std::vector<std::string>{Bytes().u8(158).u8(19).u8(2).s,
                                                    Bytes().u8(158).u8(29).s}));
  EXPECT_EQ(qel_RegraterForm, nullptr);
  menu_.ProcessQueues();
  role_->SetRoleId(kOwnId);
}

TEST(HouseStyleTexts, LinesAreCutAfterTheCharacterThatPassesTheLimit) {
  // 59 bytes: the first line ends with the first character that reaches
  // past byte 30 (the comma ends at 30, the next character at 32).
  const std::string text = Gbk("退后防御型(退到战线最后方战斗,通常是为了逃跑时先采取的战略)");
  ASSERT_EQ(text.size(), 59u);
  const std::vector<std::string> lines = CutMercenaryLines(text, 30);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 32u);
  EXPECT_EQ(lines[0] + lines[1], text);
  // A text of exactly the limit stays one line; a shorter rest is the last.
  EXPECT_EQ(CutMercenaryLines(std::string(20, 'a'), 20), std::vector<std::string>{std::string(20, 'a')});
  EXPECT_EQ(CutMercenaryLines(std::string(25, 'a'), 20),
            (std::vector<std::string>{std::string(21, 'a'), std::string(4, 'a')}));
  EXPECT_TRUE(CutMercenaryLines("", 20).empty());
  // Every style has its description; others none.
  for (int style = 1; style <= 20; ++style) EXPECT_FALSE(HouseKindText(style).empty()) << style;
  EXPECT_TRUE(HouseKindText(0).empty());
  EXPECT_TRUE(HouseKindText(21).empty());
}

TEST_F(HousingTest, ARentOfferIsAnsweredAndPaidAtOnce) {
  Lots(21000, {Lot(kOtherId, 9, 9)});
  const int at = players_->AddPlayer(kOtherId);
  players_->GetPlayer(at)->SetName(Gbk("李四"));
  // Short bodies and negative fields open nothing.
  Send(11, Bytes().u16(23017).u32(kOtherId).s);
  Send(11, Bytes().u16(23017).u32(kOtherId).u32(0x80000000u).s);
  EXPECT_EQ(qel_HomeTradeAnsForm, nullptr);
  Send(11, Bytes().u16(23017).u32(kOtherId).u32(50000).s);
  ASSERT_NE(qel_HomeTradeAnsForm, nullptr);
  EXPECT_TRUE(qel_HomeTradeAnsForm->Visible);
  EXPECT_EQ(H().FOfferKind, 0);
  EXPECT_EQ(qel_HomeTradeAnsForm->FOfferAddress, Gbk("百花村9号"));
  EXPECT_EQ(qel_HomeTradeAnsForm->FOfferFromName, Gbk("李四"));
  role_->FMoney = 60000;
  Drain(link_);
  qel_HomeTradeAnsForm->FAcceptButton->OnPress();
  EXPECT_EQ(qel_HomeTradeAnsForm, nullptr);
  EXPECT_EQ(Drain(link_), std::vector<std::string>{
                              Bytes().u8(158).u8(12).u16(23017).u32(kOtherId).u32(50000).u8(1).s});
  EXPECT_EQ(role_->FMoney, 10000u);
  EXPECT_EQ(H().FLots[0].RenterId, kOwnId);
  // A price above the money leaves none, and a refusal sends answer 2.
  Send(11, Bytes().u16(23017).u32(kOtherId).u32(50000).s);
  qel_HomeTradeAnsForm->FAcceptButton->OnPress();
  EXPECT_EQ(role_->FMoney, 0u);
  Send(11, Bytes().u16(23017).u32(kOtherId).u32(700).s);
  Drain(link_);
  qel_HomeTradeAnsForm->FRefuseButton->OnPress();
  EXPECT_EQ(Drain(link_), std::vector<std::string>{
                              Bytes().u8(158).u8(12).u16(23017).u32(kOtherId).u32(700).u8(2).s});
}

TEST_F(HousingTest, SellingAnOwnLotToAnotherPlayer) {
  Lots(21000, {Lot(kOwnId, 19, 0)});
  Enter(21000);
  const int other = players_->AddPlayer(kOtherId);
  players_->GetPlayer(other)->SetName("Bo");
  const int me = players_->AddPlayer(kOwnId);
  players_->GetPlayer(me)->SetName("Me");
  auto toBuyerName = [this] {
    EXPECT_TRUE(stage_->HomeHandlePress({}, 2600, 450));
    ASSERT_NE(qel_HomeChoiceForm, nullptr);
    qel_HomeChoiceForm->MouseDown({}, qel_HomeChoiceForm->Left + 20,
                                  qel_HomeChoiceForm->Top + 45 + 75);
    ASSERT_NE(qel_HomeInputForm, nullptr);
  };
  // Oneself, and a name not online: the dialog closes with a notice.
  for (const char* name : {"Me", "Nobody"}) {
    toBuyerName();
    qel_HomeInputForm->FEditor->SetText(name);
    qel_HomeInputForm->OkClick();
    EXPECT_EQ(qel_HomeInputForm, nullptr) << name;
  }
  EXPECT_EQ(notices_.lines, (std::vector<std::string>{Gbk("输入错误 不能卖地给自己"),
                                                      Gbk("查无此人或此人不在线上")}));
  toBuyerName();
  qel_HomeInputForm->FEditor->SetText("Bo");
  qel_HomeInputForm->OkClick();
  ASSERT_NE(qel_HomeInputForm, nullptr);  // reopened for the price
  EXPECT_EQ(H().FInputPurpose, 8);
  Drain(link_);
  // A price must be digits only; the dialog stays for another try.
  for (const char* bad : {"-5", "12a", "", "99999999999"}) {
    qel_HomeInputForm->FEditor->SetText(bad);
    qel_HomeInputForm->OkClick();
    ASSERT_NE(qel_HomeInputForm, nullptr) << bad;
  }
  EXPECT_TRUE(Drain(link_).empty());
  qel_HomeInputForm->FEditor->SetText("2500000");
  qel_HomeInputForm->OkClick();
  EXPECT_EQ(qel_HomeInputForm, nullptr);
  EXPECT_EQ(Drain(link_),
            std::vector<std::string>{
                Bytes().u8(158).u8(26).u16(21000).u8(19).u32(kOtherId).u32(2500000).s});
}

TEST_F(HousingTest, FurnitureNamesSplitAtEveryComma) {
  EXPECT_EQ(FurnitureNameList("Ann,,Bo"), Bytes().str8("Ann").u8(0).str8("Bo").s);
  EXPECT_EQ(FurnitureNameList(""), std::string(1, '\0'));
  EXPECT_EQ(FurnitureNameList("A,"), Bytes().str8("A").u8(0).s);
}

TEST_F(HousingTest, TheHouseWindowOpensForTheOccupant) {
  Lots(21000, {Lot(kOwnId, 7, 3), Lot(kOtherId, 9, 9), Lot(kOtherId, 10, 9, "", kOwnId)});
  // Outside a house the command refuses with its own words.
  Enter(3000);
  EXPECT_FALSE(qel_HousingService->OpenHouseWindow());
  // Another player's house, and a house let to someone else.
  Enter(23017);
  EXPECT_TRUE(qel_HousingService->OpenHouseWindow());
  Enter(23019);
  EXPECT_TRUE(qel_HousingService->OpenHouseWindow());  // let to the player
  ASSERT_NE(qel_HomeAttForm, nullptr);
  qel_HomeAttForm->CloseWindow();
  Enter(23013);
  ASSERT_TRUE(qel_HousingService->OpenHouseWindow());
  EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk("你不是屋主 无法使用此指令")});
  ASSERT_NE(qel_HomeAttForm, nullptr);
  EXPECT_TRUE(qel_HomeAttForm->Visible);
  EXPECT_EQ(H().FSlotMode, 1);
  // Five furniture items of bag 3 (and one other item) make two rows.
  BagEntry* bag = role_->Bag(3);
  for (int i = 0; i < 6; ++i) bag[i].ItemCode = static_cast<uint16_t>(i == 2 ? 1001 : 49501 + i);
  role_->FBagItemCount[3] = 6;
  role_->Bag(1)[0].ItemCode = 49510;
  role_->FBagItemCount[1] = 1;
  // Stepping out onto the land map keeps the window open, its list made
  // again from the bag.
  Enter(21000);
  ASSERT_NE(qel_HomeAttForm, nullptr);
  EXPECT_TRUE(qel_HomeAttForm->Visible);
  EXPECT_EQ(qel_HomeAttForm->FFurnitureCount, 5);
  Enter(23013);
  EXPECT_EQ(qel_HomeAttForm->FRowCount, 4);
  qel_HomeAttForm->RowDownClick();
  qel_HomeAttForm->RowDownClick();
  EXPECT_EQ(qel_HomeAttForm->FTopRow, 1);
  EXPECT_EQ(qel_HomeAttForm->FRowThumb->Top, 305);
  TFurnitureEntry e;
  ASSERT_TRUE(qel_HomeAttForm->FSlots[0]->Entry(e));  // row 1: the fifth item
  EXPECT_EQ(e.Code, 49506);
  EXPECT_FALSE(qel_HomeAttForm->FSlots[1]->Entry(e));
  // The door buttons ask the server.
  Drain(link_);
  qel_HomeAttForm->FButtons[7]->OnPress();
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(10).u8(2).s});
  // The loan button confirms the instalment first.
  qel_HomeAttForm->FButtons[4]->OnPress();
  ASSERT_NE(qel_HomeOkCancelForm, nullptr);
  EXPECT_EQ(H().FConfirmKind, 2);
  qel_HomeOkCancelForm->CloseDialog();
  // Entering a land map keeps the window open.
  Enter(21000);
  ASSERT_NE(qel_HomeAttForm, nullptr);
  EXPECT_TRUE(qel_HomeAttForm->Visible);
  qel_HomeAttForm->CloseWindow();
}

TEST_F(HousingTest, TheSignButtonNamesTheChosenSign) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  ASSERT_TRUE(qel_HousingService->OpenHouseWindow());
  ASSERT_NE(qel_HomeAttForm, nullptr);
  // The sign button, then row r of the sign kinds (rows from y 45, 23 apart).
  const auto chooseSign = [this](int row) {
    qel_HomeAttForm->FButtons[5]->OnPress();
    ASSERT_NE(qel_HomeChoiceForm, nullptr);
    EXPECT_EQ(H().FChoiceKind, 2);
    qel_HomeChoiceForm->MouseDown({}, qel_HomeChoiceForm->Left + 20,
                                  qel_HomeChoiceForm->Top + 45 + 23 * row + 4);
  };
  Drain(link_);
  chooseSign(2);
  EXPECT_EQ(qel_HomeAttForm->FSignKind, 2);
  ASSERT_NE(qel_HomeInputForm, nullptr);
  EXPECT_EQ(H().FInputPurpose, 4);
  // The choice dialog closed before the sign name's input opened modal.
  EXPECT_EQ(menu_.ModalWindow, qel_HomeInputForm);
  // An empty name, cancelled, keeps the kind's plain sign: kind 2 sends 3.
  qel_HomeInputForm->CancelClick();
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(9).u8(3).s});
  // Eight characters (16 bytes) are a name; nine are refused and the
  // dialog stays.
  chooseSign(0);
  ASSERT_NE(qel_HomeInputForm, nullptr);
  qel_HomeInputForm->FEditor->SetText(std::string(17, 'a'));
  qel_HomeInputForm->OkClick();
  ASSERT_NE(qel_HomeInputForm, nullptr);
  EXPECT_EQ(notices_.lines.back(), Gbk("输入错误 最多8个中文字"));
  EXPECT_TRUE(Drain(link_).empty());
  qel_HomeInputForm->FEditor->SetText(std::string(16, 'a'));
  qel_HomeInputForm->OkClick();
  EXPECT_EQ(qel_HomeInputForm, nullptr);
  EXPECT_EQ(Drain(link_),
            std::vector<std::string>{Bytes().u8(158).u8(9).u8(1).raw(std::string(16, 'a')).s});
  // The last row takes the sign down without asking.
  chooseSign(6);
  EXPECT_EQ(qel_HomeAttForm->FSignKind, 6);
  EXPECT_EQ(qel_HomeInputForm, nullptr);
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(9).u8(0).s});
  qel_HomeAttForm->CloseWindow();
}

TEST_F(HousingTest, EmptyFurnitureListsDoNotScroll) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  ASSERT_TRUE(qel_HousingService->OpenHouseWindow());
  qel_HomeAttForm->RebuildFurnitureList();
  EXPECT_EQ(qel_HomeAttForm->FRowCount, 2);
  qel_HomeAttForm->RowDownClick();
  EXPECT_EQ(qel_HomeAttForm->FTopRow, 0);
  EXPECT_EQ(qel_HomeAttForm->FRowThumb->Top, 250);
  // The thumbs show the row and the page: dragging one moves nothing, and
  // the pager has its one page.
  Tqel_ScrollButton& thumb = *qel_HomeAttForm->FRowThumb;
  EXPECT_EQ(thumb.Left, 218);
  thumb.MouseDown(TShiftState(), 220, 252);
  thumb.MouseDrag(TShiftState(), 220, 290);
  thumb.MouseUp(TShiftState(), 220, 290);
  EXPECT_EQ(thumb.Top, 250);
  EXPECT_EQ(qel_HomeAttForm->FTopRow, 0);
  qel_HomeAttForm->PageForwardClick();
  qel_HomeAttForm->PageBackClick();
  EXPECT_EQ(qel_HomeAttForm->FPage, 1);
  EXPECT_EQ(qel_HomeAttForm->FPageThumb->Left, 293);
  EXPECT_EQ(qel_HomeAttForm->FPageThumb->Top, 320);
  EXPECT_EQ(FurnitureModelOfItem(49505), 22);
  EXPECT_EQ(FurnitureModelOfItem(49522), 17);
  EXPECT_EQ(FurnitureModelOfItem(49523), 0);
  EXPECT_EQ(FurnitureModelOfKind(16), 4);
  EXPECT_EQ(FurnitureModelOfKind(74), 19);
  EXPECT_EQ(FurnitureModelOfKind(77), 22);
  EXPECT_EQ(FurnitureModelOfKind(78), 0);
}

TEST_F(HousingTest, TheRightsListShowsItsNamesAndTheOrganisation) {
  Send(7, Bytes().u16(0).u8(1).str8("Ann").str8("Bo").u8(9).raw("cut").s);
  ASSERT_NE(qel_PermitFriListForm, nullptr);
  EXPECT_TRUE(qel_PermitFriListForm->Visible);
  EXPECT_EQ(qel_PermitFriListForm->FOrgGranted, 1);
  EXPECT_EQ(qel_PermitFriListForm->FRows, (std::vector<std::string>{"Ann", "Bo"}));
  // Twelve names or fewer: nothing scrolls and the thumb stays at the top.
  qel_PermitFriListForm->RowDown();
  EXPECT_EQ(qel_PermitFriListForm->FFirstRow, 0);
  EXPECT_EQ(qel_PermitFriListForm->ThumbTop(), 78);
  qel_PermitFriListForm->CloseClick();
  EXPECT_EQ(qel_PermitFriListForm, nullptr);
  Send(7, Bytes().u16(0).s);  // cut before the flag: no list
  EXPECT_EQ(qel_PermitFriListForm, nullptr);
}

TEST_F(HousingTest, TheGameBoardOpensForItsPriceAndMapsRowsToGames) {
  Send(43, Bytes().u8(2).u32(40).s);
  EXPECT_EQ(role_->FMoney, 40u);
  EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk("钱不够,不能使用")});
  EXPECT_EQ(qel_GameBoardForm, nullptr);
  Send(43, Bytes().u8(1).u32(0x80000000u).s);  // a negative total is no answer
  EXPECT_EQ(qel_GameBoardForm, nullptr);
  Send(43, Bytes().u8(1).u32(30).s);
  ASSERT_NE(qel_GameBoardForm, nullptr);
  EXPECT_EQ(role_->FMoney, 30u);
  // A game started from this board ends quietly at the scene.
  EXPECT_TRUE(qel_SceneCtrl->FBoardGameFlag);
  Tquov_Game_BoardForm& b = *qel_GameBoardForm;
  EXPECT_EQ(b.FRowCount, 30);
  EXPECT_EQ(b.ShownRows(), 12);
  for (int i = 0; i < 5; ++i) b.RowDown();
  EXPECT_EQ(b.FRows[static_cast<size_t>(b.FFirstRow)], Gbk(" 6. 切纸"));
  EXPECT_EQ(b.ThumbTop(), 78 + 222 * 5 / 18);
  // The first shown row's cell, and beside it.
  EXPECT_EQ(b.RowAt(b.Left + 40, b.Top + 90), 0);
  EXPECT_EQ(b.RowAt(b.Left + 20, b.Top + 90), -1);
  EXPECT_EQ(BoardGameOfRow(b.FFirstRow + 1), 6);
  struct Row {
    int row, game;
  };
  for (const Row& r :
       {Row{1, 1}, Row{9, 9}, Row{10, 11}, Row{15, 16}, Row{16, 18}, Row{30, 32}, Row{31, 0}})
    EXPECT_EQ(BoardGameOfRow(r.row), r.game) << r.row;
  b.CloseClick();
  EXPECT_EQ(qel_GameBoardForm, nullptr);
}

TEST_F(HousingTest, FurnishingNoticesOfRightsTaxesAndConfiscations) {
  auto send187 = [this](uint8_t sub, const std::string& rest) {
    stage_->DispatchMessage(187, std::string(1, static_cast<char>(sub)) + rest);
  };
  struct Row {
    uint8_t sub;
    std::string rest;
    const char* text;  // null: no notice
  };
  const Row rows[] = {
      {10, Bytes().u8(3).u8(0).str8("Ann").str8("Bo").s, "授权给AnnBo成功"},
      {11, Bytes().u8(3).u8(0).str8("Ann").s, "取消授权给Ann成功"},
      {11, Bytes().u8(3).u8(0).u8(5).raw("An").s, nullptr},  // a name cut short
      {12, Bytes().u8(3).u8(1).s, "授权给组织使用此家俱成功"},
      {12, Bytes().u8(3).u8(2).s, "授权给组织使用此家俱失败"},
      {13, Bytes().u8(3).s, "取消授权给组织使用此家俱成功"},
      {14, Bytes().u16(21001).u8(3).u8(5).s, "雁阳村3 號  此地请赶快缴交地税, 还剩5 天到期"},
      {15, Bytes().u16(22006).u8(22).u8(1).s, "莞香镇22 號  此屋请赶快缴交房税, 还剩1 天到期"},
      {16, Bytes().u16(21000).u8(7).u8(9).s, "百花村7 號  此屋请赶快缴交房贷, 还剩9 天到期"},
      {17, Bytes().u16(21000).u8(7).s, "百花村7 號  因为地税没缴,地被没收"},
      {18, Bytes().u16(21000).u8(7).s, "百花村7  因为房税没缴,地和房子被没收"},
      {19, Bytes().u16(3000).u8(7).s, "7  因为房贷没缴,地和房子被没收"},
      {14, Bytes().u16(21000).u8(7).s, nullptr},  // no days
  };
  for (const Row& r : rows) {
    notices_.lines.clear();
    send187(r.sub, r.rest);
    const std::vector<std::string> want =
        r.text ? std::vector<std::string>{Gbk(r.text)} : std::vector<std::string>{};
    EXPECT_EQ(notices_.lines, want) << int(r.sub);
  }
  // 102 names are more than an answer holds: no notice.
  std::string many = Bytes().u8(1).u8(0).s;
  for (int i = 0; i < 102; ++i) many += Bytes().str8("x").s;
  notices_.lines.clear();
  send187(10, many);
  EXPECT_TRUE(notices_.lines.empty());
}

// The stall's contents: 9-byte records {code, value, grade, price}.
std::string StallRecords(const std::vector<uint32_t>& prices) {
  std::string r;
  uint16_t code = 1001;
  for (uint32_t p : prices) r += Bytes().u16(code++).u16(0).u8(0).u32(p).s;
  return r;
}

TEST_F(HousingTest, AVisitorFillsHisCartWithinHisMoneyAndTwelveItems) {
  Lots(21000, {Lot(kOtherId, 9, 9)});
  Enter(23017);
  Send(24, StallRecords({3000000, 3000000, 1, 10}));
  ASSERT_NE(qel_ChandleryBuyerForm, nullptr);
  Tquov_Chandlery_BuyerForm& w = *qel_ChandleryBuyerForm;
  EXPECT_EQ(H().FSaleCount, 4);
  EXPECT_EQ(H().FSlotMode, 3);
  role_->FMoney = 6000000;
  w.Choose(0);
  w.Choose(1);
  EXPECT_EQ(w.FCartTotal, 6000000);
  w.Choose(2);  // 6,000,001: refused
  EXPECT_EQ(notices_.lines,
            std::vector<std::string>{Gbk("你的金钱不足或购买金额超过6百万  此物品将不被列入")});
  EXPECT_EQ(w.FCartTotal, 6000000);
  EXPECT_EQ(w.FCartCount, 2);
  w.Choose(0);  // chosen already: nothing changes
  EXPECT_EQ(w.FCartTotal, 6000000);
  // The cart's slots show the cart.
  TFurnitureEntry e;
  ASSERT_TRUE(w.FCartSlots[1]->Entry(e));
  EXPECT_EQ(e.Code, 1002);
  // Buying sends the cart in one request; the marks stay until the answer.
  Drain(link_);
  w.BuyClick();
  EXPECT_EQ(
      Drain(link_),
      std::vector<std::string>{
          Bytes().u8(158).u8(23).u8(1).u16(1001).u16(0).u8(0).u8(2).u16(1002).u16(0).u8(0).s});
  EXPECT_EQ(w.FCartCount, 2);
  // A row past 30 ends the handling before the notice; the row named
  // before it has lost its mark.
  notices_.lines.clear();
  Send(29, Bytes().u8(1).u8(1).u16(1001).u16(0).u8(0).u8(31).u16(1002).u16(0).u8(0).s);
  EXPECT_TRUE(notices_.lines.empty());
  EXPECT_EQ(w.FCartCount, 1);
  EXPECT_EQ(w.FCart[0].Code, 1002);
  // Refused for room: the named entry loses its mark.
  Send(29, Bytes().u8(2).u8(2).u16(1002).u16(0).u8(0).s);
  EXPECT_EQ(notices_.lines.back(), Gbk("你的物品太多放不下 交易失败"));
  EXPECT_EQ(w.FCartCount, 0);
  // Done: the window closes.
  Send(28, "");
  EXPECT_EQ(qel_ChandleryBuyerForm, nullptr);
  EXPECT_EQ(notices_.lines.back(), Gbk("你已成功买入点选物品"));
}

TEST_F(HousingTest, EitherStallNamesWhoIsUsingIt) {
  const int at = players_->AddPlayer(kOtherId);
  players_->GetPlayer(at)->SetName(Gbk("李四"));
  for (const uint8_t sub : {20, 25}) {
    notices_.lines.clear();
    Send(sub, Bytes().u32(kOtherId).s);
    Send(sub, Bytes().u32(12345).s);  // not online: the text alone
    Send(sub, Bytes().u32(0x80000000u).s);
    Send(sub, Bytes().u16(1).s);
    EXPECT_EQ(notices_.lines,
              (std::vector<std::string>{Gbk("李四正在使用此摊位, 其他人不能使用"),
                                        Gbk("正在使用此摊位, 其他人不能使用")}))
        << int(sub);
  }
}

TEST_F(HousingTest, AStallListWithANegativePriceOrACutRecordIsNotShown) {
  Lots(21000, {Lot(kOtherId, 9, 9)});
  Enter(23017);
  for (const std::string& rest :
       {StallRecords({100, 0x80000000u, 300}), StallRecords({100, 200}).substr(0, 9 + 6)}) {
    Send(24, rest);
    ASSERT_NE(qel_ChandleryBuyerForm, nullptr);
    // The rows before the bad record stay; the window does not open.
    EXPECT_EQ(H().FSaleCount, 1);
    EXPECT_EQ(qel_ChandleryBuyerForm->FEntries[0].Price, 100);
    EXPECT_EQ(qel_ChandleryBuyerForm->FEntries[1].Used, 0);
    EXPECT_FALSE(qel_ChandleryBuyerForm->Visible);
  }
  Send(24, StallRecords({100, 200}));
  EXPECT_EQ(H().FSaleCount, 2);
  EXPECT_TRUE(qel_ChandleryBuyerForm->Visible);
}

TEST_F(HousingTest, ACartHoldsTwelveAndTheOwnerCannotBuy) {
  Lots(21000, {Lot(kOtherId, 9, 9), Lot(kOwnId, 10, 9, "", kOtherId)});
  Enter(23017);
  std::vector<uint32_t> prices(35, 5);  // 35 records: 30 are kept
  Send(24, StallRecords(prices));
  EXPECT_EQ(H().FSaleCount, 30);
  ASSERT_NE(qel_ChandleryBuyerForm, nullptr);
  role_->FMoney = 1000;
  for (int i = 0; i < 13; ++i) qel_ChandleryBuyerForm->Choose(i);
  EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk("你已经超过收购数量")});
  EXPECT_EQ(qel_ChandleryBuyerForm->FCartCount, 12);
  EXPECT_EQ(qel_ChandleryBuyerForm->FCartTotal, 60);
  qel_ChandleryBuyerForm->CancelClick();
  EXPECT_EQ(H().FSlotMode, 1);
  // The owner of a house let to someone else visits its stall and cannot
  // choose.
  Enter(23019);
  Send(24, StallRecords({5}));
  ASSERT_NE(qel_ChandleryBuyerForm, nullptr);
  qel_ChandleryBuyerForm->Choose(0);
  EXPECT_EQ(notices_.lines.back(), Gbk("你是贩卖摊主人 无法点选此栏位"));
  EXPECT_EQ(qel_ChandleryBuyerForm->FCartCount, 0);
}

TEST_F(HousingTest, TheOccupantPutsUpAndTakesBack) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  Send(24, StallRecords({100, 200, 300}));
  ASSERT_NE(qel_ChandleryForm, nullptr);
  Tquov_ChandleryForm& w = *qel_ChandleryForm;
  EXPECT_EQ(H().FIsStallOwner, 1);
  EXPECT_EQ(w.FRowsListed, 3);
  Send(26, Bytes().u8(2).s);
  EXPECT_EQ(notices_.lines.back(), Gbk("设置贩卖物品失败"));
  Send(26, Bytes().u8(1).u8(0).u16(1010).u16(3).u8(1).u32(400).s);
  EXPECT_EQ(H().FSaleCount, 4);
  EXPECT_EQ(w.FEntries[3].Code, 1010);
  EXPECT_EQ(w.FEntries[3].EntryNo, 4);
  EXPECT_EQ(w.FRowsListed, 4);
  EXPECT_EQ(w.FScrollStep, 222);  // one page: no scrolling
  // A click on the second row's name asks to take it back.
  w.MouseDown({}, w.Left + 400, w.Top + 87 + 27 + 4);
  ASSERT_NE(qel_HomeOkCancelForm, nullptr);
  EXPECT_EQ(H().FConfirmKind, 5);
  EXPECT_EQ(H().FTakeBackRow, 2);
  qel_HomeOkCancelForm->CloseDialog();
  Send(27, Bytes().u8(0).u16(0).u16(0).u8(0).s);
  EXPECT_EQ(H().FSaleCount, 3);
  EXPECT_EQ(w.FEntries[1].Price, 300);
  EXPECT_EQ(w.FEntries[1].EntryNo, 2);
  EXPECT_EQ(w.FEntries[2].EntryNo, 3);
  // The emptied last row keeps its number, 30.
  EXPECT_EQ(w.FEntries[29].Used, 0);
  EXPECT_EQ(w.FEntries[29].EntryNo, 30);
  Drain(link_);
  w.CloseClick();
  EXPECT_EQ(qel_ChandleryForm, nullptr);
  EXPECT_EQ(H().FIsStallOwner, 0);
  EXPECT_EQ(Drain(link_), std::vector<std::string>{Bytes().u8(158).u8(28).s});
}

// Without a window manager a stall window's close cannot hand it on to be
// freed: its global keeps it, and the end of the stage frees it.
TEST_F(HousingTest, StallWindowsClosedWithoutAWindowManagerGoWithTheStage) {
  Lots(21000, {Lot(kOwnId, 7, 3), Lot(kOtherId, 9, 9)});
  qel_MenuHandler = nullptr;
  Enter(23013);
  Send(24, StallRecords({100}));
  Enter(23017);
  Send(24, StallRecords({100}));
  Tquov_ChandleryForm* own = qel_ChandleryForm;
  Tquov_Chandlery_BuyerForm* visit = qel_ChandleryBuyerForm;
  ASSERT_NE(own, nullptr);
  ASSERT_NE(visit, nullptr);
  own->CloseClick();
  visit->CancelClick();
  EXPECT_EQ(qel_ChandleryForm, own);
  EXPECT_EQ(qel_ChandleryBuyerForm, visit);
  qel_StageCtrl = nullptr;
  qel_MsgSender = nullptr;
  stage_.reset();
  EXPECT_EQ(qel_ChandleryForm, nullptr);
  EXPECT_EQ(qel_ChandleryBuyerForm, nullptr);
  qel_MenuHandler = &menu_;
}

TEST_F(HousingTest, ABuyingStallListBeyondTwelveRowsOrCutShortIsNotShown) {
  Lots(21000, {Lot(kOwnId, 19, 3)});
  Enter(HouseMapOfLot(21000, 19));
  const auto records = [](int n) {
    std::string r;
    for (int i = 1; i <= n; ++i)
      r += Bytes().u8(static_cast<uint8_t>(i)).u16(11001).u16(1).u32(10).s;
    return r;
  };
  const struct {
    const char* what;
    std::string body;
    int rows;
    bool shown;
  } cases[] = {
      {"twelve", records(12), 12, true},
      {"a 13th record", records(13), 12, false},
      {"a cut record", records(2) + "\x03\x01", 2, false},
      {"a negative price", records(1) + Bytes().u8(2).u16(11001).u16(1).u32(0xFFFFFFFBu).s, 1,
       false},
  };
  for (const auto& c : cases) {
    if (qel_RegraterForm) qel_RegraterForm->CloseClick();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    Send(17, c.body);
    ASSERT_NE(qel_RegraterForm, nullptr) << c.what;
    EXPECT_EQ(qel_RegraterForm->FWantedCount, c.rows) << c.what;
    EXPECT_EQ(qel_RegraterForm->Visible, c.shown) << c.what;
  }
}

TEST_F(HousingTest, ACancelledSaleKeepsAFullPageWhenOneRowMoreWouldFit) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  Send(24, StallRecords(std::vector<uint32_t>(12, 100)));
  ASSERT_NE(qel_ChandleryForm, nullptr);
  Tquov_ChandleryForm& w = *qel_ChandleryForm;
  EXPECT_EQ(w.FScrollStep, 111);  // 222 div (12 - 10)
  w.FFirstRow = 2;  // scrolled to the end: rows 3..12
  w.MouseDown({}, w.Left + 400, w.Top + 87 + 4);
  ASSERT_NE(qel_HomeOkCancelForm, nullptr);
  ASSERT_EQ(H().FConfirmKind, 5);
  qel_HomeOkCancelForm->CloseDialog();
  Send(27, Bytes().u8(0).u16(0).u16(0).u8(0).s);
  // 11 rows, first shown row 1: 1 + 10 does not exceed 11 + 1.
  EXPECT_EQ(H().FSaleCount, 11);
  EXPECT_EQ(w.FFirstRow, 1);
  EXPECT_EQ(w.FRowsListed, 10);
  EXPECT_EQ(w.FScrollStep, 222);  // 222 div (11 - 10)
}

TEST_F(HousingTest, DoorsIntoLotsWithoutHousesAreRefused) {
  Lots(21000, {Lot(kOtherId, 5, 0), Lot(kOtherId, 6, 2)});
  EXPECT_FALSE(qel_HousingService->HoverDoor(23009));
  EXPECT_EQ(H().FHoverActive, 1);
  EXPECT_EQ(H().FHoverMap, 23009);
  EXPECT_TRUE(qel_HousingService->HoverDoor(23011));
  EXPECT_TRUE(qel_HousingService->HoverDoor(3300));
  // The scene's tick clears the hover every frame.
  qel_HousingService->Tick();
  EXPECT_EQ(H().FHoverActive, 0);
}

class HousingOverlayTest : public HousingTest {
 protected:
  texttest::FixtureFonts fonts_;
};

int CountColour(const plat::Surface& s, int x0, int y0, int x1, int y1, uint16_t c) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += s.PixelAt(x, y) == c;
  return n;
}

TEST_F(HousingOverlayTest, SoldLabelsSignsAndTheHoveredOwner) {
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  Lots(21000, {Lot(kOtherId, 5, 0, Gbk("店"))});
  Enter(21000);
  // The view at (2000, 400): the label at (210, 165), the sign at (305, 113).
  qel_HousingService->DrawOverlays(2000, 400);
  EXPECT_GT(CountColour(back, 210, 165, 378, 185, 0xFFFF), 0);
  EXPECT_EQ(CountColour(back, 0, 0, 800, 160, 0xFFFF), 0);
  EXPECT_GT(CountColour(back, 305, 113, 321, 133, 0xFFE0), 0);
  // Hovering its door: the owner is offline, the lot empty: an empty first
  // line, then the address.
  back.Fill(0);
  qel_HousingService->HoverDoor(23009);
  qel_HousingService->DrawOverlays(2000, 400);
  EXPECT_EQ(H().FLots[0].OwnerName, "");
  EXPECT_GT(CountColour(back, 210, 145, 430, 165, 0xFFE0), 0);  // the address
  EXPECT_EQ(CountColour(back, 210, 115, 300, 133, 0xFFE0), 0);  // no first line
  // Online, the first line is his name and "的空地".
  const int at = players_->AddPlayer(kOtherId);
  players_->GetPlayer(at)->SetName(Gbk("李四"));
  back.Fill(0);
  qel_HousingService->HoverDoor(23009);
  qel_HousingService->DrawOverlays(2000, 400);
  EXPECT_EQ(H().FLots[0].OwnerName, Gbk("李四"));
  EXPECT_GT(CountColour(back, 210, 115, 300, 133, 0xFFE0), 0);
  qel_BackSurface = nullptr;
}

TEST_F(HousingOverlayTest, TheStyleWindowShowsTheShownStylesCellAndPage) {
  // "home07" with each style's cell in a colour of its own.
  sampledata::UiPicture home{"home07", 7 * 170, 3 * 113, {}};
  home.pixels.assign(static_cast<size_t>(home.width * home.height), 0);
  const auto colour = [](int style) { return static_cast<uint16_t>(0x1000 + 33 * style); };
  for (int style = 1; style <= 20; ++style) {
    const TLotRect c = HomeStyleCell(style);
    for (int y = c.Top; y < c.Bottom; ++y)
      for (int x = c.Left; x < c.Right; ++x)
        home.pixels[static_cast<size_t>(y * home.width + x)] = colour(style);
  }
  testsupport::UiPicCache pictures({home}, home.width * home.height);
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  Lots(21000, {Lot(kOwnId, 19, 0)});
  Enter(21000);
  ASSERT_TRUE(stage_->HomeHandlePress({}, 2600, 450));
  qel_HomeChoiceForm->MouseDown({}, qel_HomeChoiceForm->Left + 20,
                                qel_HomeChoiceForm->Top + 42 + 25);
  ASSERT_NE(Zuvy_MercenaryForm1, nullptr);
  Tzuvy_MercenaryForm& form = *Zuvy_MercenaryForm1;
  const auto paint = [&] {
    back.Fill(0);
    form.Paint();
  };
  // The picture cell stands at (330, 210) of the window at (120, 50).
  paint();
  EXPECT_EQ(back.PixelAt(450, 260), colour(7));
  EXPECT_EQ(back.PixelAt(450 + 169, 260 + 112), colour(7));
  EXPECT_EQ(back.PixelAt(449, 260), 0);
  // The page "7/20" ends at x 515 of the window, on the line at y 90.
  EXPECT_GT(CountColour(back, 600, 140, 636, 156, 0xFFFF), 0);
  EXPECT_EQ(CountColour(back, 636, 140, 700, 156, 0xFFFF), 0);
  // The labels are yellow, the first at (80, 100).
  EXPECT_GT(CountColour(back, 200, 150, 264, 166, 0xFFE0), 0);
  form.FNextButton->OnPress();
  paint();
  EXPECT_EQ(back.PixelAt(450, 260), colour(8));
  qel_BackSurface = nullptr;
}

}  // namespace
