// The wedding family (174) and the couples' family (190) laid out by hand:
// the booking calendar's days, rules and request, the gift window's bag
// views, refusals and two requests, the proposal's answers and time-out,
// the invitation lists and the card, the notices by sub-code, and short
// bodies.
#include "features/social/wedding/wedding_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/social/wedding/wedding_forms.h"
#include "features/social/wedding/wedding_gift_form.h"
#include "features/social/wedding/wedding_invitations.h"
#include "features/growth/study_wugon.h"
#include "foundation/tables/npc_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/test_items.h"
#include "windows/items/item_use_fixture.h"
#include "windows/command/command_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string WtGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// One 37-byte slot record: number, 4 unread bytes, the host, three gifts.
std::string WtSlot(uint8_t number, const std::string& host, uint16_t g1 = 0, uint16_t g2 = 0,
                   uint16_t g3 = 0) {
  Bytes b;
  b.u8(number).u32(0).u8(static_cast<uint32_t>(host.size())).raw(host);
  for (size_t i = host.size(); i < 16; ++i) b.u8(0);
  for (uint16_t g : {g1, g2, g3}) b.u16(g).u8(0).u8(0).u8(0);
  return b.s;
}

class WeddingMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Mans->MyRole->SetName("Me");
    AddPlayer(kOwnId, "Me");
    qel_Role1->FRoleId = kOwnId;
    Item(12001, 5, "Fan");
    Item(22001, 20, "Wine");
    Item(30001, 34, "Horse");
    Item(kWeddingInvitationItem, 20, "Card");
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  void Item(uint16_t code, uint8_t kind, const char* name, uint8_t drop = 0) {
    ItemRecord& r = items_.Add(code);
    r.Kind = kind;
    r.DropClass = drop;
    r.Name.Assign(name);
  }
  void Say(uint8_t sub, const std::string& body) {
    try {
      Dispatch(174, std::string(1, static_cast<char>(sub)) + body);
    } catch (const std::exception&) {
    }
  }
  void Say190(uint8_t sub, const std::string& body) {
    try {
      Dispatch(190, std::string(1, static_cast<char>(sub)) + body);
    } catch (const std::exception&) {
    }
  }
  std::string LastNotice() const {
    const auto n = Notices();
    return n.empty() ? std::string() : n.back();
  }
  void Click(Tqel_GrBasic& w, int32_t x, int32_t y) {
    qel_MenuHandler->SetMousePos(x, y);
    w.MouseDown(ssLeft, x, y);
  }
  static constexpr int32_t kBase = 2880 * 4 + 96 * 9;  // month 5, day 10, 00:00
  testsupport::TestItems items_;
};

TEST_F(WeddingMessages, TheCalendarsDayHeadersWrapAcrossMonthsAndYears) {
  struct Case {
    int32_t tick;
    std::vector<std::pair<int32_t, int32_t>> days;
  } cases[] = {
      {2880 * 2 + 96 * 27, {{3, 28}, {3, 29}, {3, 30}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
      {34560 + 2880 * 11 + 96 * 27,
       {{12, 28}, {12, 29}, {12, 30}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
      {0, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tick);
    Say(16, Bytes().u32(static_cast<uint32_t>(c.tick)).s);
    ASSERT_NE(Morv_BookWedding1, nullptr);
    const auto& days = Morv_BookWedding1->FDays;
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(days[i].Month, c.days[i].first) << "column " << i;
      EXPECT_EQ(days[i].Day, c.days[i].second) << "column " << i;
    }
    Morv_BookWedding1->FCancelButton->OnPress();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST(WeddingCalendar, NamesSplitOnWholeCharacters) {
  const std::string han = WtGbk("甲乙丙丁戊");  // 10 bytes
  struct Case {
    std::string name, line1, line2;
  } cases[] = {
      {"abcdefgh", "abcdefgh", ""},
      {"abcdefghi", "abcdefg", "hi"},
      {han, han.substr(0, 8), han.substr(8)},
      {"a" + han, "a" + han.substr(0, 6), han.substr(6)},
      {"abcdefghijklmnopq", "abcdefg", "hijklmn"},
  };
  for (const Case& c : cases) {
    std::string l1, l2;
    TMorv_BookWedding::SplitNameLines(c.name, l1, l2);
    EXPECT_EQ(l1, c.line1) << c.name;
    EXPECT_EQ(l2, c.line2) << c.name;
  }
}

TEST_F(WeddingMessages, BookingOpensTheCalendarAndSendsOnlyTheLastChosenSlot) {
  qel_SceneCtrl->SetGameClock(8 * 5);  // double hour 5
  Say(1, Bytes().u32(kBase).s + WtSlot(2, "Ann", 12001, 9999, 0) + WtSlot(40, "Bad") + "xyz");
  ASSERT_NE(Morv_BookWedding1, nullptr);
  TMorv_BookWedding& w = *Morv_BookWedding1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FSlot[1].Name, "Ann");
  EXPECT_EQ(w.FSlot[1].Gifts, "Fan_" + WtGbk("无") + "_" + WtGbk("无"));
  EXPECT_EQ(qel_CommandForm->FWeddingBooked, 0);
  const auto cell = [&](int32_t d, int32_t r) {
    return std::pair<int32_t, int32_t>{w.Left + 104 + 72 * d + 5, w.Top + 124 + 42 * r + 5};
  };
  // Today's row 2 (S - H = 1) is past; row 3 (9 - 5 = 4) is still open.
  auto [x, y] = cell(0, 2);
  Click(w, x, y);
  EXPECT_EQ(LastNotice(), WtGbk("预约时间已过"));
  std::tie(x, y) = cell(0, 3);
  Click(w, x, y);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(w.FSlot[3].Name, "Me");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // A second free slot while holding one is refused; the chosen one is
  // given up and another chosen.
  std::tie(x, y) = cell(2, 1);
  Click(w, x, y);
  EXPECT_EQ(LastNotice(), WtGbk("这八天内不能重复预约"));
  std::tie(x, y) = cell(0, 3);
  Click(w, x, y);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_TRUE(w.FSlot[3].Name.empty());
  std::tie(x, y) = cell(2, 1);
  Click(w, x, y);
  qel_OKCancelForm->OkClick();
  Sent();
  w.FOkButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(2).u32(kBase + 96 * 2 + 24).s});
  EXPECT_EQ(Morv_BookWedding1, nullptr);
}

TEST_F(WeddingMessages, AHeldBookingCannotBeChangedAndViewModeIgnoresClicks) {
  qel_SceneCtrl->SetGameClock(0);
  Say(1, Bytes().u32(kBase).s + WtSlot(20, "Me"));
  ASSERT_NE(Morv_BookWedding1, nullptr);
  TMorv_BookWedding& w = *Morv_BookWedding1;
  EXPECT_EQ(qel_CommandForm->FWeddingBooked, 1);
  Click(w, w.Left + 104 + 72 * 4 + 5, w.Top + 124 + 42 * 3 + 5);  // the own slot
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Click(w, w.Left + 104 + 72 * 6 + 5, w.Top + 124 + 5);
  EXPECT_EQ(LastNotice(), WtGbk("这八天内不能重复预约"));
  w.Confirm();
  EXPECT_TRUE(Sent().empty());
  // The booking reply takes no deposit while the calendar showed a booking.
  qel_Role1->FMoney = 5000;
  Say(2, Bytes().u16(1).s);
  EXPECT_EQ(LastNotice(), WtGbk("预约成功"));
  EXPECT_EQ(qel_Role1->FMoney, 5000u);
  EXPECT_EQ(Morv_WedGift1, nullptr);

  Say(16, Bytes().u32(kBase).s);
  ASSERT_NE(Morv_BookWedding1, nullptr);
  TMorv_BookWedding& view = *Morv_BookWedding1;
  Click(view, view.Left + 104 + 72 * 6 + 5, view.Top + 124 + 5);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  view.FOkButton->OnPress();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WeddingMessages, TheBookingReplyTakesTheDepositAndOpensTheGiftWindow) {
  qel_Role1->FMoney = 1500;
  Say(2, Bytes().u16(0).s);
  EXPECT_EQ(LastNotice(), WtGbk("预约失败"));
  Say(2, Bytes().u16(3).s);
  EXPECT_EQ(qel_Role1->FMoney, 0u) << "the deposit never wraps below 0";
  ASSERT_NE(Morv_WedGift1, nullptr);
  EXPECT_EQ(Morv_WedGift1->FMode, TMorv_WedGift::kChooseMode);
  // Cancel with nothing chosen asks; yes sends 15 zero bytes and reports
  // the invitations.
  Morv_WedGift1->Cancel();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(3).raw(std::string(15, '\0')).s});
  EXPECT_EQ(LastNotice(), WtGbk("收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友"));
}

TEST_F(WeddingMessages, GiftsComeFromTheBagViewsAndRefusedItemsStay) {
  qel_Role1->ClearInventory();
  qel_Role1->AddItem(12001, 7, 3, 0);
  qel_Role1->AddItem(22001, 1, 2, 0);
  qel_Role1->AddItem(kWeddingInvitationItem, 0, 0, 0);
  qel_Role1->AddItem(30001, 0, 0, 0);
  Item(40001, 20, "Busy");
  qel_Role1->AddItem(40001, 0, 0, 5);  // in an action: mark 3
  Say(2, Bytes().u16(1).s);
  ASSERT_NE(Morv_WedGift1, nullptr);
  TMorv_WedGift& w = *Morv_WedGift1;
  EXPECT_EQ(w.FViewCount[0], 1);
  EXPECT_EQ(w.FViewCount[2], 3);
  EXPECT_EQ(w.FViews[2][2].Mark, 3);
  // A bag image shows its entry once painted; a click takes it into the
  // first empty slot.
  w.FImages[0]->Paint();
  w.FImages[0]->MouseDown(ssLeft, 0, 0);
  w.FImages[0]->MouseUp(ssLeft, 0, 0);
  EXPECT_EQ(w.FGifts[0].Item, 12001);
  EXPECT_EQ(w.FViews[0][0].Mark, 2);
  // Bag 3: the invitation card is no prize.
  w.FTabs[2]->MouseDown(ssLeft, 0, 0);
  EXPECT_EQ(w.FTab, 3);
  EXPECT_FALSE(w.PutGift(1, 3, 1));
  EXPECT_EQ(LastNotice(), WtGbk("此物品不能当奖品"));
  EXPECT_TRUE(w.PutGift(1, 3, 0));
  EXPECT_FALSE(w.PutGift(1, 4, 0)) << "a full slot takes nothing";
  // A slot clicked gives its item back to the bag.
  w.FSlots[0]->Paint();
  w.FSlots[0]->MouseDown(ssLeft, 0, 0);
  w.FSlots[0]->MouseUp(ssLeft, 0, 0);
  EXPECT_EQ(w.FGifts[0].Item, 0);
  EXPECT_EQ(w.FViews[0][0].Mark, 1);
  EXPECT_TRUE(w.PutGift(0, 4, 0));
  Sent();
  w.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(138)
                                                 .u8(3)
                                                 .u16(30001)
                                                 .u16(0)
                                                 .u8(0)
                                                 .u16(22001)
                                                 .u16(1)
                                                 .u8(2)
                                                 .u16(0)
                                                 .u16(0)
                                                 .u8(0)
                                                 .s});
}

TEST_F(WeddingMessages, FullSlotsTakeNoMoreAndBusyOrEscortGoodsNeverShow) {
  qel_Role1->ClearInventory();
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(qel_Role1->AddItem(12001, i, 0, 0));
  ASSERT_TRUE(qel_Role1->AddItem(12001, 99, 0, 16));  // on a stall: busy
  Item(47040, 20, "Escort");
  ASSERT_TRUE(qel_Role1->AddItem(47040, 0, 0, 0));
  Say(2, Bytes().u16(1).s);
  ASSERT_NE(Morv_WedGift1, nullptr);
  TMorv_WedGift& w = *Morv_WedGift1;
  // Twelve entries make three rows, the last scroll row 2; an empty bag 0.
  EXPECT_EQ(w.FLastRow[0], 2);
  EXPECT_EQ(w.FLastRow[3], 0);
  const auto click = [](Tqel_GrBasic& image) {
    image.Paint();
    image.MouseDown(ssLeft, 0, 0);
    image.MouseUp(ssLeft, 0, 0);
  };
  for (int i = 0; i < 3; ++i) click(*w.FImages[static_cast<size_t>(i)]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.FGifts[static_cast<size_t>(i)].Value, i) << "slot " << i;
  click(*w.FImages[3]);
  EXPECT_EQ(w.FViews[0][3].Mark, 1) << "three full slots take nothing";
  EXPECT_EQ(w.FGifts[2].Value, 2);
  // The busy entry (entry 11, second row of the scrolled view) shows no item.
  const TRect bar = w.FScrollBar->ScreenRect(), down = w.FScrollBar->DownArrowRect();
  w.FScrollBar->MouseDown(ssLeft, bar.Left + down.Left + 2, bar.Top + down.Top + 2);
  w.FScrollBar->MouseUp(ssLeft, bar.Left + down.Left + 2, bar.Top + down.Top + 2);
  ASSERT_EQ(w.FScrollPos[0], 1);
  w.FImages[6]->Paint();
  EXPECT_EQ(w.FImages[6]->Picture, 0);
  w.FImages[5]->Paint();
  EXPECT_EQ(w.FImages[5]->Picture, 12001) << "entry 10 is free";
  // Escort goods of bag 3 never show.
  w.FTabs[2]->MouseDown(ssLeft, 0, 0);
  ASSERT_EQ(w.FTab, 3);
  w.FImages[0]->Paint();
  EXPECT_EQ(w.FImages[0]->Picture, 0);
  // Cancel with gifts chosen closes without a request and still tells of
  // the cards.
  w.FCancelButton->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_WedGift1, nullptr);
  EXPECT_EQ(LastNotice(), WtGbk("收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友"));
}

TEST_F(WeddingMessages, EmptyingTheRegisteredGiftsAndSayingYesSetsNone) {
  qel_Role1->ClearInventory();
  Say(9, Bytes().u16(12001).u16(7).u8(3).s);
  ASSERT_NE(Morv_WedGift1, nullptr);
  TMorv_WedGift& w = *Morv_WedGift1;
  ASSERT_EQ(w.FGifts[0].Item, 12001);
  w.FSlots[0]->Paint();
  w.FSlots[0]->MouseDown(ssLeft, 0, 0);
  w.FSlots[0]->MouseUp(ssLeft, 0, 0);
  ASSERT_EQ(w.FGifts[0].Item, 0);
  w.FOkButton->OnPress();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(3).raw(std::string(15, '\0')).s});
  EXPECT_EQ(Morv_WedGift1, nullptr);
}

TEST_F(WeddingMessages, RegisteredGiftsChangeOnlyWhenTheSetDiffers) {
  qel_Role1->ClearInventory();
  qel_Role1->AddItem(30001, 0, 0, 0);
  const std::string registered =
      Bytes().u16(12001).u16(7).u8(3).u16(22001).u16(1).u8(2).u16(0).u16(0).u8(0).u16(22001).s;
  Say(9, registered);
  ASSERT_NE(Morv_WedGift1, nullptr);
  TMorv_WedGift& w = *Morv_WedGift1;
  EXPECT_EQ(w.FGifts[0].Item, 12001);
  EXPECT_EQ(w.FGifts[1].Item, 22001);
  EXPECT_EQ(w.FViewCount[0], 1) << "the gift counts for its bag";
  // The same two back in another order: nothing is sent.
  w.ReturnGift(0);
  w.ReturnGift(1);
  EXPECT_TRUE(w.PutGift(0, 3, 0));
  EXPECT_TRUE(w.PutGift(1, 1, 0));
  Sent();
  w.Confirm();
  EXPECT_TRUE(Sent().empty());
  Say(9, registered);
  TMorv_WedGift& again = *Morv_WedGift1;
  again.ReturnGift(0);
  EXPECT_TRUE(again.PutGift(0, 4, 0));
  again.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(138)
                                                 .u8(8)
                                                 .u16(30001)
                                                 .u16(0)
                                                 .u8(0)
                                                 .u16(22001)
                                                 .u16(1)
                                                 .u8(2)
                                                 .u16(0)
                                                 .u16(0)
                                                 .u8(0)
                                                 .s});
}

TEST_F(WeddingMessages, TheProposalIsAnsweredOnceAndRefusedAfterFiveMinutes) {
  AddPlayer(900, "Groom");
  Say(5, Bytes().u32(900).s);
  ASSERT_NE(Morv_AskMarry1, nullptr);
  EXPECT_EQ(Morv_AskMarry1->FQuestion,
            "Me" + WtGbk("，你愿意和") + "Groom" + WtGbk("白头偕老，不离不弃，携手共渡一辈子吗？"));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_AskMarry1);
  Say(5, Bytes().u32(901).s);
  EXPECT_EQ(Morv_AskMarry1->FProposerId, 900) << "one proposal at a time";
  TMorv_AskMarry* w = Morv_AskMarry1;
  qel_NowTime += TMorv_AskMarry::kAnswerMs;
  w->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_TRUE(Sent().empty()) << "at exactly five minutes it still waits";
  qel_NowTime += 1;
  w->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(7).u32(900).u8(2).s});
  EXPECT_EQ(Morv_AskMarry1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // Married already: a notice, no answer. A proposer not online gets the
  // window with an empty question.
  qel_Role1->FSpouseName.Assign("Wife");
  Say(5, Bytes().u32(900).s);
  Morv_AskMarry1->Accept();
  EXPECT_EQ(LastNotice(), WtGbk("你已婚"));
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();
  Say(5, Bytes().u32(4242).s);
  ASSERT_NE(Morv_AskMarry1, nullptr);
  EXPECT_EQ(Morv_AskMarry1->FProposerId, 4242);
  EXPECT_EQ(Morv_AskMarry1->FQuestion, "");
  EXPECT_TRUE(Morv_AskMarry1->FYesButton->Visible);
  Morv_AskMarry1->FNoButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(7).u32(4242).u8(2).s});
}

TEST_F(WeddingMessages, SectRulesDecideWhetherTheProposalAsksAgain) {
  AddPlayer(900, "Groom");
  Item(50521, 20, "Token");
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId))->FFactionId = 19;
  qel_Role1->ClearInventory();
  qel_Role1->AddItem(50521, 0, 0, 0);
  Say(5, Bytes().u32(900).s);
  Morv_AskMarry1->Accept();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(7).u32(900).u8(1).s});
  qel_MenuHandler->ProcessQueues();
  qel_Role1->AddItem(50521, 0, 0, 0);
  Say(5, Bytes().u32(900).s);
  Morv_AskMarry1->Accept();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(7).u32(900).u8(2).s});
}

TEST_F(WeddingMessages, OnlyACarriedSectTokenCountsForTheProposal) {
  // A token laid out on a stall (state 16) is in the bag but not carried.
  AddPlayer(900, "Groom");
  Item(50060, 20, "Lay");
  Item(50521, 20, "Token");
  constexpr uint8_t kOnStall = 16;
  struct Case {
    const char* name;
    uint16_t sect, token;
    std::vector<uint8_t> states;  // one bag entry of the token per state
    std::string notice;           // empty: no notice
    bool asks;                    // the sect question comes
    std::vector<std::string> sent;
  } cases[] = {
      {"sect 10, only a token on the stall",
       10,
       50060,
       {kOnStall},
       WtGbk("俗家弟子才能结婚"),
       false,
       {}},
      {"sect 10, one carried", 10, 50060, {0}, "", false, {Bytes().u8(138).u8(7).u32(900).u8(1).s}},
      {"sect 19, one carried and one on the stall",
       19,
       50521,
       {0, kOnStall},
       "",
       false,
       {Bytes().u8(138).u8(7).u32(900).u8(1).s}},
      {"sect 19, two carried", 19, 50521, {0, 0}, "", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId))->FFactionId = c.sect;
    qel_Role1->ClearInventory();
    for (uint8_t state : c.states) ASSERT_TRUE(qel_Role1->AddItem(c.token, 0, 0, state));
    qel_NoteForm->FNotices.clear();
    Say(5, Bytes().u32(900).s);
    ASSERT_NE(Morv_AskMarry1, nullptr);
    Morv_AskMarry1->FYesButton->OnPress();
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_EQ(qel_OKCancelForm->FAsking, c.asks);
    EXPECT_EQ(Sent(), c.sent);
    if (c.asks) {
      qel_OKCancelForm->CancelClick();
      Sent();
    }
    qel_MenuHandler->ProcessQueues();
    ASSERT_EQ(Morv_AskMarry1, nullptr);
  }
}

TEST_F(WeddingMessages, InvitationsGoByNameOrToTheFriendsTheCardsCover) {
  gameSet_->FFriendNames = {"Ann", "  ", "Bob", std::string(17, 'x'), "Cid", "Dan"};
  qel_Role1->ClearInventory();
  for (int i = 0; i < 2; ++i) qel_Role1->AddItem(kWeddingInvitationItem, 0, 0, 0);
  // The command panel's invitation command opens the window.
  qel_CommandForm->ExecuteNumberedCommand(8014);
  ASSERT_NE(Morv_SendInvitation1, nullptr);
  TMorv_SendInvitation& w = *Morv_SendInvitation1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.FOkButton->OnPress();
  EXPECT_EQ(LastNotice(), WtGbk("姓名不能空白"));
  w.FEditor->SetText("Me");
  w.SendToName();
  EXPECT_TRUE(Sent().empty()) << "the own name is ignored";
  w.ChooseFriend(2);
  EXPECT_EQ(w.FEditor->Text, "Bob");
  Click(w, w.Left + 50, w.Top + 75);  // the friend link
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(4).str8("Ann").str8("Bob").s});
  EXPECT_EQ(Morv_SendInvitation1, nullptr);
  qel_MenuHandler->ProcessQueues();
  // Without cards the command refuses; a window open from before sends the
  // list empty.
  qel_Role1->AddItem(kWeddingInvitationItem, 0, 0, 0);
  qel_CommandForm->ExecuteNumberedCommand(8014);
  ASSERT_NE(Morv_SendInvitation1, nullptr);
  qel_Role1->ClearInventory();
  Morv_SendInvitation1->SendToFriends();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(4).s});
}

TEST_F(WeddingMessages, TheFriendLinkSendsAtMostFiftyAndTheDropDownPicksAFriend) {
  std::vector<std::string> friends;
  for (int i = 0; i < 60; ++i) friends.push_back("F" + std::to_string(100 + i));
  gameSet_->FFriendNames = friends;
  qel_Role1->ClearInventory();
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(qel_Role1->AddItem(kWeddingInvitationItem, 0, 0, 0));
  qel_CommandForm->ExecuteNumberedCommand(8014);
  ASSERT_NE(Morv_SendInvitation1, nullptr);
  TMorv_SendInvitation& w = *Morv_SendInvitation1;
  w.FDropButton->OnPress();
  TMorv_InvitPop& pop = *w.FPop;
  ASSERT_EQ(qel_MenuHandler->ScrollPopup, &pop);
  EXPECT_EQ(pop.Left, w.Left + 50);
  EXPECT_EQ(pop.Top, w.Top + 134);
  pop.MouseDown(ssLeft, pop.Left + 10, pop.Top + 22 + 20 * 1 + 4);
  EXPECT_EQ(w.FEditor->Text, "F101");
  Click(w, w.Left + 50, w.Top + 75);  // the friend link
  Bytes first50;
  first50.u8(138).u8(4);
  for (int i = 0; i < 50; ++i) first50.str8(friends[static_cast<size_t>(i)]);
  EXPECT_EQ(Sent(), std::vector<std::string>{first50.s});
}

TEST_F(WeddingMessages, TheResultListAppendsFailuresAndScrolls) {
  Say(4, Bytes().u8(2).str8("Zed").s);
  EXPECT_EQ(LastNotice(), WtGbk("发送喜帖失败"));
  Bytes ok;
  ok.u8(1);
  for (int i = 0; i < 13; ++i) ok.str8("n" + std::to_string(i));
  Say(4, ok.s);
  ASSERT_NE(Morv_RcvInvit1, nullptr);
  TMorv_RcvInvit* w = Morv_RcvInvit1;
  Say(4, Bytes().u8(2).str8("f1").str8("f2").u8(9).s);  // a cut name ends the list
  Say(4, ok.s);
  EXPECT_EQ(Morv_RcvInvit1, w) << "a second success list reuses the window";
  Say(4, Bytes().u8(2).str8("f1").str8("f2").s);
  EXPECT_EQ(w->FCount, 15);
  EXPECT_EQ(w->FStatus[14], WtGbk("失败"));
  EXPECT_EQ(w->FNames[13], "f1");
  for (int i = 0; i < 5; ++i) w->FDownButton->OnPress();
  EXPECT_EQ(w->FPosition, 3);
  EXPECT_EQ(w->FThumb->Top, w->Height - 50);
  w->FThumb->Top = w->Height - 50;
  w->ThumbMoved();
  EXPECT_EQ(w->FPosition, 3);
}

TEST_F(WeddingMessages, TheCardShowsTheWeddingOrSaysItIsOver) {
  Item(13001, 5, "Jade");
  const int32_t tick = 34560 * 2 + 2880 * 4 + 96 * 9 + 50;
  Say(10, Bytes().u32(static_cast<uint32_t>(tick)).s + WtSlot(0, "Ann", 13001, 0, 9999).substr(5));
  ASSERT_NE(Morv_ReadInvit1, nullptr);
  TMorv_ReadInvit& w = *Morv_ReadInvit1;
  EXPECT_EQ(w.FMonth, "5");
  EXPECT_EQ(w.FDay, "10");
  EXPECT_EQ(w.FFirstHour, WtGbk("午"));
  EXPECT_EQ(w.FLastHour, WtGbk("申"));
  EXPECT_EQ(w.FHostOffset, (128 - 24) / 2);
  EXPECT_EQ(w.FGifts, (std::array<std::string, 3>{"Jade", "", ""}));
  w.MouseDown(ssLeft, 0, 0);
  EXPECT_EQ(Morv_ReadInvit1, nullptr);
  qel_MenuHandler->ProcessQueues();
  Say(10, Bytes().u32(0).s);  // short: the rest reads as zero
  EXPECT_EQ(Morv_ReadInvit1, nullptr);
  EXPECT_EQ(LastNotice(), WtGbk("婚礼已经结束"));
}

TEST_F(WeddingMessages, NoticesAndNamesBySubCode) {
  AddPlayer(501, "Ann");
  AddPlayer(502, "Bob");
  struct Case {
    uint8_t sub;
    std::string body;
    std::string notice;  // empty: none
  } cases[] = {
      {3, Bytes().u8(3).s, WtGbk("没预约")},
      {3, Bytes().u8(9).s, ""},
      {7, Bytes().u32(501).u32(502).raw("why").s,
       "Ann" + WtGbk("与") + "Bob" + WtGbk("拒绝结成连理，") + "why"},
      {7, Bytes().u32(501).u32(999).raw("x").s, ""},
      {8, Bytes().u32(502).u16(1).u16(2).s, "Bob" + WtGbk("寄喜帖给你")},
      {8, Bytes().u32(502).s, ""},
      {12, Bytes().u32(501).u32(502).u8(0).s, "Ann" + WtGbk("与") + "Bob" + WtGbk("不同意离婚")},
      {12, Bytes().u32(0xFFFFFFFF).u32(502).u8(1).s, ""},
      {18, Bytes().u8(0).u32(kOwnId).u32(999).s, WtGbk("你不是新玩家或尚未储值或已推荐过")},
      {19, Bytes().u8(2).u16(7).s, WtGbk("红利点数不足，剩余红利点数：") + "7"},
  };
  for (const Case& c : cases) {
    const size_t before = Notices().size();
    Say(c.sub, c.body);
    const auto all = Notices();
    if (c.notice.empty()) {
      EXPECT_EQ(all.size(), before) << int(c.sub);
    } else {
      EXPECT_EQ(LastNotice(), c.notice) << int(c.sub);
    }
  }
  // Divorce and names change the role.
  qel_Role1->FSpouseName.Assign("Bob");
  Say(12, Bytes().u32(501).u32(502).u8(0).s);
  EXPECT_EQ(qel_Role1->FSpouseName.Text(), "Bob");
  Say(12, Bytes().u32(501).u32(502).u8(1).s);
  EXPECT_EQ(qel_Role1->FSpouseName.Text(), "");
  qel_Role1->FSpouseId = 77;
  Say(14, "   ");
  EXPECT_EQ(qel_Role1->FSpouseId, 0);
  qel_Role1->FPartner1Id = 78;
  Say(15, std::string(20, 'p'));
  EXPECT_EQ(qel_Role1->FPartnerName.Text(), std::string(16, 'p'));
  EXPECT_EQ(qel_Role1->FPartner1Id, 78);
  // The divorce question answers with request 138 sub 12.
  Say(11, Bytes().u32(502).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(138).u8(12).u32(502).u8(2).s});
  // The referral's text for a referrer not online.
  const size_t mark = MessageMark();
  Say(18, Bytes().u8(1).u32(501).u32(999).s);
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{WtGbk("推荐介绍人成功，对方获得回馈红利 1 点")});
  // Both online: the two names; a negative id stops the message.
  const size_t both = MessageMark();
  Say(18, Bytes().u8(1).u32(501).u32(502).s);
  EXPECT_EQ(MessagesSince(both), std::vector<std::string>{"Ann" + WtGbk("推荐优质玩家") + "Bob" +
                                                          WtGbk("，获得回馈红利 1 点")});
  const size_t negative = MessageMark();
  Say(18, Bytes().u8(1).u32(501).u32(0xFFFFFFFF).s);
  EXPECT_TRUE(MessagesSince(negative).empty());
}

TEST_F(WeddingMessages, AWeddingOfTwoListedPlayersStartsTheBarrageAndTheShortOneStartsAt65) {
  ASSERT_NE(qel_MapCtrl, nullptr);
  AddPlayer(501, "Ann");
  AddPlayer(502, "Bob");
  // One of the two not online: neither notice nor show.
  const size_t before = Notices().size();
  Say(6, Bytes().u32(501).u32(999).s);
  EXPECT_FALSE(qel_MapCtrl->FFireworksOn);
  EXPECT_EQ(Notices().size(), before);
  Say(6, Bytes().u32(501).u32(502).s);
  EXPECT_EQ(LastNotice(), WtGbk("恭喜") + "Ann" + WtGbk("与") + "Bob" + WtGbk("结婚"));
  EXPECT_TRUE(qel_MapCtrl->FFireworksOn);
  EXPECT_EQ(qel_MapCtrl->FBarrageStep, 0) << "no launch of the barrage made yet";
  EXPECT_TRUE(qel_MapCtrl->FWeddingFirst);
  qel_MapCtrl->FFireworksOn = false;
  Say(13, "");
  EXPECT_TRUE(qel_MapCtrl->FFireworksOn);
  EXPECT_EQ(qel_MapCtrl->FBarrageStep, 65);
}

TEST_F(WeddingMessages, CouplesMessagesAnswerAndRefuse) {
  AddPlayer(501, "Ann");
  // In a coma the love request refuses by itself.
  qel_Role1->FStatus[9] = 31;
  Say190(11, Bytes().u32(501).s);
  EXPECT_EQ(LastNotice(), "Ann" + WtGbk("邀你恩爱，但你昏迷中"));
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(163).u8(10).u8(2).s});
  qel_Role1->FStatus[9] = 0;
  Say190(11, Bytes().u32(501).s);
  ASSERT_TRUE(qel_MorvOKCancelForm->FAsking);
  EXPECT_EQ(qel_MorvOKCancelForm->FTag, 501);
  EXPECT_EQ(qel_MorvOKCancelForm->FPrompt.Text, WtGbk("是否答应") + "Ann" + WtGbk("恩爱请求"));
  qel_MorvOKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(163).u8(10).u8(1).s});
  Say190(13, "");
  EXPECT_EQ(qel_MorvOKCancelForm->FPrompt.Text, WtGbk("是否要小孩？"));
  qel_MorvOKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(163).u8(12).u8(2).s});
  Say190(14, Bytes().u32(501).u8(1).s);
  EXPECT_EQ(LastNotice(), "Ann" + WtGbk("回答要小孩"));
  Say190(12, Bytes().u32(501).u8(0).s);
  EXPECT_EQ(LastNotice(), "Ann" + WtGbk("感到很抱歉，无法接受你的请求"));
  // Accepted: the love cursor with the map-action mode on.
  Say190(12, Bytes().u32(501).u8(1).s);
  EXPECT_EQ(qel_Cursor->Kind, 61);
  EXPECT_TRUE(qel_Cursor->ActionMode);
  Say190(20, Bytes().u8(1).s);
  EXPECT_EQ(qel_Role1->FLifelongDisciple, 1);
  Say190(52, "");
  EXPECT_EQ(qel_Role1->FLifelongDisciple, 0);
  Say190(28, "");
  EXPECT_EQ(LastNotice(), WtGbk("矿泉水饮水度时效已过"));
}

// The ends of the timed life-skill bonuses, the inlay's return and the
// lifelong NPC sect (message 190).
TEST_F(WeddingMessages, TimedBonusesEndTheInlayComesBackAndTheLifelongSectIsSet) {
  TItemUseState& state = ItemUseState();
  state.BreadFlag = state.WaterFlag = true;
  state.DoubleKind = 3;
  const size_t before = Notices().size();
  Say190(30, "");
  EXPECT_EQ(Notices().size(), before) << "30 is no bonus";
  EXPECT_EQ(state.DoubleKind, 3);
  Say190(26, "");
  EXPECT_EQ(LastNotice(), WtGbk("你的熟练度加倍加成状态 已经结束了"));
  EXPECT_EQ(state.DoubleKind, 0);
  EXPECT_TRUE(state.BreadFlag);
  Say190(27, "");
  EXPECT_EQ(LastNotice(), WtGbk("法国面包饱食度时效已过"));
  EXPECT_FALSE(state.BreadFlag);
  EXPECT_TRUE(state.WaterFlag);

  const int32_t fans = qel_Role1->CountItemEntries(12001);
  Say190(50, Bytes().u16(12001).u16(7).u8(2).s);
  EXPECT_EQ(LastNotice(), WtGbk("武防镶嵌成功"));
  EXPECT_EQ(qel_Role1->CountItemEntries(12001), fans + 1);
  const size_t told = Notices().size();
  Say190(51, Bytes().u16(12001).u16(7).u8(2).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(12001), fans + 2);
  EXPECT_EQ(Notices().size(), told) << "51 adds the piece without a word";

  Say190(20, Bytes().u8(2).s);
  EXPECT_EQ(LastNotice(), WtGbk("设定终身NPC门派失败"));
  EXPECT_EQ(qel_Role1->FLifelongDisciple, 0);
  const size_t quiet = Notices().size();
  Say190(20, Bytes().u8(3).s);
  Say190(21, "");
  EXPECT_EQ(qel_Role1->FLifelongDisciple, 1);
  EXPECT_EQ(Notices().size(), quiet);
  state = TItemUseState{};
}

TEST_F(WeddingMessages, AnAcceptedLoveRequestTakesTheOwnManIntoThePartnersFlight) {
  Tqel_Man* partner = qel_Mans->GetMan(qel_Mans->AddMan(501));
  ASSERT_NE(qel_Mans->IndexOfMan(kOwnId), -1);
  Tqel_Man* own = qel_Mans->GetMan(qel_Mans->IndexOfMan(kOwnId));
  Say190(12, Bytes().u32(501).u8(1).s);
  EXPECT_TRUE(partner->FFlying);
  EXPECT_TRUE(own->FFlying);
  EXPECT_NE(own->FMarks & kMarkPairFlight, 0);
  // The love cursor is the one that stays.
  EXPECT_EQ(qel_Cursor->Kind, 61);
  EXPECT_EQ(qel_Cursor->SlotFile(61), "cursor\\Cur25_02.ani");
  EXPECT_TRUE(qel_Cursor->ActionMode);
  // A refusal pairs nobody.
  Tqel_Man* other = qel_Mans->GetMan(qel_Mans->AddMan(502));
  Say190(12, Bytes().u32(502).u8(2).s);
  EXPECT_FALSE(other->FFlying);
  EXPECT_EQ(other->FMarks & kMarkPairFlight, 0);
}

TEST_F(WeddingMessages, ACopiedManualWithoutArtsOnlySaysSo) {
  Sent();
  Say190(1, "");
  EXPECT_EQ(LastNotice(), WtGbk("未记录武功无法开启抄本"));
  EXPECT_EQ(Morv_StudyWugon1, nullptr);
  EXPECT_TRUE(Sent().empty()) << "no busy option without the window";
  // With arts the window opens and the player is told busy (36, 5, 2).
  Say190(1, Bytes().u16(1101).u16(1102).s);
  ASSERT_NE(Morv_StudyWugon1, nullptr);
  EXPECT_EQ(Morv_StudyWugon1->FMode, 2);
  EXPECT_EQ(Morv_StudyWugon1->FOffer.size(), 2u);
  EXPECT_EQ(Morv_StudyWugon1->FOffer[1].Id, 1102);
  EXPECT_EQ(Morv_StudyWugon1->FOffer[1].Level, 100);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(36).u8(5).u8(2).s});
}

TEST_F(WeddingMessages, TheCopiedManualsTitleIsTheNameOfTheNpcMaster) {
  NpcRecord& npc = NpcTable[1];
  const NpcRecord savedNpc = npc;
  const uint16_t savedCount = NpcCount;
  NpcCount = 1;
  npc.Id = 41000;
  npc.SetName("Teacher");
  BuildNpcIndexById();
  qel_Role1->FMasterName.Assign("Player");
  const struct {
    int32_t master;
    std::string title;
  } cases[] = {
      {41000, "Teacher"},  // an NPC master, as attribute 66 sets it
      {900001, "Player"},  // a player master, named by the new-master message
      {0, ""},
      {-3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.master);
    // The master as the server sets it: attribute 66 of the role's update
    // list, a signed 32-bit value.
    Dispatch(123, Bytes().u8(66).u8(0).u32(static_cast<uint32_t>(c.master)).s);
    ASSERT_EQ(qel_Role1->FMasterId, c.master);
    Say190(1, Bytes().u16(1101).s);
    ASSERT_NE(Morv_StudyWugon1, nullptr);
    EXPECT_EQ(Morv_StudyWugon1->FTeacherName, c.title);
    Morv_StudyWugon1->FIdle = 1;
    Morv_StudyWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
  }
  npc = savedNpc;
  NpcCount = savedCount;
  BuildNpcIndexById();
}

TEST_F(WeddingMessages, LeavingASectCompactsTheArtsAndTakesTheSectsItems) {
  Tqel_Role& r = *qel_Role1;
  r.FKongfu[0] = KongfuSlot{};
  r.FKongfu[1] = KongfuSlot{0, 3, 10, 1101};
  Item(58190, 20, "Token");
  Item(57901, 20, "Robe");
  r.SetFactionId(7);
  for (const auto& [code, sect] : {std::pair<uint16_t, int32_t>{41001, 7}, {41002, 8}}) {
    ItemRecord& badge = items_.Add(code);
    badge.Kind = 12;  // the second bag, which the sect's items are taken from
    badge.ItemClass = 3;
    badge.SectNumber = sect;
  }
  ASSERT_TRUE(r.AddItem(58190, 0, 0, 0));
  ASSERT_TRUE(r.AddItem(58190, 0, 0, 0));
  ASSERT_TRUE(r.AddItem(57901, 0, 0, 0));
  ASSERT_TRUE(r.AddItem(57901, 0, 0, 20));
  ASSERT_TRUE(r.AddItem(41001, 0, 0, 0));
  ASSERT_TRUE(r.AddItem(41002, 0, 0, 0));
  ASSERT_TRUE(r.AddItem(12001, 0, 0, 0));
  Say190(2, "");
  EXPECT_EQ(r.FKongfu[0].KongfuId, 1101);
  EXPECT_EQ(r.FKongfu[1].KongfuId, 0);
  EXPECT_EQ(r.CountItemEntries(58190), 0);
  EXPECT_EQ(r.CountItemEntries(57901), 1) << "an entry in use stays";
  EXPECT_EQ(r.CountItemEntries(41001), 0) << "the own sect's item goes";
  EXPECT_EQ(r.CountItemEntries(41002), 1);
  EXPECT_EQ(r.CountItemEntries(12001), 1);
}

TEST_F(WeddingMessages, TheSpentRestItemIsTheOneOfThePanelsPendingGrade) {
  Item(58204, 20, "Rest");
  Tqel_Role& r = *qel_Role1;
  ASSERT_TRUE(r.AddItem(58204, 0, 3, 0));
  ASSERT_TRUE(r.AddItem(58204, 0, 5, 20));
  ASSERT_TRUE(r.AddItem(58204, 0, 5, 0));
  const auto held = [&r](uint8_t grade, uint8_t state) {
    int n = 0;
    const int bag = Tqel_Role::BagOfItem(58204);
    for (int32_t i = 0; i < r.FBagLength[bag]; ++i) {
      const BagEntry& e = r.Bag(bag)[i];
      if (e.ItemCode == 58204 && e.Grade == grade && EntryState(e) == state) ++n;
    }
    return n;
  };
  qel_CommandForm->FPending.Grade = 5;
  Say190(19, "");
  EXPECT_EQ(held(5, 0), 0) << "the idle one of grade 5 first";
  EXPECT_EQ(held(5, 20), 1);
  EXPECT_EQ(held(3, 0), 1);
  Say190(19, "");
  EXPECT_EQ(held(5, 20), 0) << "then the one in state 20";
  EXPECT_EQ(held(3, 0), 1) << "another grade stays";
}

TEST_F(WeddingMessages, FindingAPersonStoresThePlaceOrSaysWhere) {
  AddPlayer(501, "Ann");
  struct Case {
    uint16_t map;
    std::string tail;
    int32_t x;
  } cases[] = {
      {9806, WtGbk("行踪  但此人正在海外 位置将不会显示于地图"), -2000},
      {9519, WtGbk("行踪  此人正在梅村的耕种区"), 33},
      {9521, WtGbk("行踪  此人正在欣合村的耕种区"), 33},
      {2000, WtGbk("行踪  位置将显示于地图(用绿点表示)"), 33},
  };
  for (const Case& c : cases) {
    Say190(17, Bytes().u32(501).u16(c.map).u32(33).u32(44).s);
    EXPECT_EQ(LastNotice(), WtGbk("你已成功找到") + "Ann" + c.tail) << c.map;
    EXPECT_EQ(qel_SceneCtrl->FFoundMap, c.map);
    EXPECT_EQ(qel_SceneCtrl->FFoundX, c.x);
  }
  Say190(17, Bytes().u32(0).s);
  EXPECT_EQ(LastNotice(), WtGbk("搜寻不到此人的下落"));
  // A record cut short changes nothing.
  const size_t before = Notices().size();
  Say190(17, Bytes().u32(501).u16(2000).u32(1).s);
  EXPECT_EQ(Notices().size(), before);
  EXPECT_EQ(qel_SceneCtrl->FFoundMap, 2000);
}

}  // namespace

namespace {

// The inn keeper's item used from the bag and then spent by the server's
// word: the entry that goes is the one of the grade that was used.
class SpentInnKeeperItem : public ItemUseFixture {};

TEST_F(SpentInnKeeperItem, TheEntryOfTheUsedGradeLeavesTheBags) {
  constexpr uint16_t kInnKeeperItem = 58204;
  Item(kInnKeeperItem, 20);
  qel_Role1->ClearInventory();
  Give(kInnKeeperItem, 0, 3);
  Give(kInnKeeperItem, 0, 5);
  const auto held = [](uint8_t grade) {
    int n = 0;
    const int bag = Tqel_Role::BagOfItem(kInnKeeperItem);
    for (int32_t i = 0; i < qel_Role1->FBagLength[bag]; ++i) {
      const BagEntry& e = qel_Role1->Bag(bag)[i];
      n += e.ItemCode == kInnKeeperItem && e.Grade == grade;
    }
    return n;
  };
  // The second cell holds the grade-5 entry.
  ShowTab(Tqel_Role::BagOfItem(kInnKeeperItem));
  ASSERT_EQ(GetItemSlotEntry(Cell(1)).Grade, 5);
  Cell(1).RightMouseDown(0, 0, 0);
  Dispatch(190, Bytes().u8(19).s);
  EXPECT_EQ(held(5), 0);
  EXPECT_EQ(held(3), 1);
}

}  // namespace
