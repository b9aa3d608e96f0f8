// The ring slot machine and its prize-group choice, driven by the server's
// messages, the player's clicks and the frame clock.
#include <algorithm>

#include "features/tablegames/chance/chance_fixture.h"
#include "world/chance_service.h"

namespace chance_test {
namespace {

class RingMachine : public ChanceFixture {
 protected:
  void OpenGroups() {
    ASSERT_NE(qel_ChanceGameService, nullptr);
    qel_ChanceGameService->OpenPrizeGroups();
    ASSERT_NE(qel_DoskLabaSelect2, nullptr);
  }
  // A click on visible row r of group g.
  void ClickRow(int g, int r) {
    TDosk_Laba_Select2& w = *qel_DoskLabaSelect2;
    w.MouseDown(0, w.Left + 20 + 200 * g, w.Top + 82 + 21 * r);
  }
  void OpenMachine(const std::array<uint16_t, 22>& ring) {
    qel_Role1->FRingPrizes = ring;
    Activity(96, Bytes().u8(1).s);
    ASSERT_NE(qel_DoskLaba, nullptr);
  }
  void Spin(uint16_t code) {
    Activity(97, Bytes().u16(code).s);
    ASSERT_EQ(qel_DoskLaba->FState, TDosk_Laba::kSpinning);
    for (int i = 0; i < 1000 && qel_DoskLaba->FState == TDosk_Laba::kSpinning; ++i) Frame();
    ASSERT_EQ(qel_DoskLaba->FState, TDosk_Laba::kStopped);
  }
  void ClickAt(int32_t x, int32_t y) { qel_DoskLaba->MouseDown(0, x, y); }
  void ClickLeftBet() { ClickAt(370, 140); }
  void ClickRightBet() { ClickAt(530, 140); }
  void ClickCollect() { ClickAt(450, 300); }
  // The bet confirmed in the shared dialog, then the server's outcome.
  void Bet(bool won) {
    qel_DoskLaba->FStartButton->OnPress();
    ASSERT_NE(dosk_OkCancelForm1, nullptr);
    EXPECT_FALSE(qel_DoskLaba->FActive) << "the machine rests under the question";
    dosk_OkCancelForm1->ConfirmOK();
    Frame();
    EXPECT_TRUE(qel_DoskLaba->FActive) << "awake once the question went";
    Sent();
    Activity(98, Bytes().u16(0).u8(won ? 1 : 2).s);
    for (int i = 0; i < 1000 && qel_DoskLaba->FState == TDosk_Laba::kDoubleBet; ++i) Frame();
    ASSERT_EQ(qel_DoskLaba->FState, TDosk_Laba::kStopped);
  }
  static std::array<uint16_t, 22> Ring(uint16_t code, std::initializer_list<int> cells) {
    std::array<uint16_t, 22> ring{};
    ring.fill(3);
    for (int c : cells) ring[static_cast<size_t>(c - 1)] = code;
    return ring;
  }
};

TEST_F(RingMachine, PrizeGroupsTakeTheirPicksAndLayThemOnTheRing) {
  OpenGroups();
  TDosk_Laba_Select2& w = *qel_DoskLabaSelect2;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // Group A takes one pick: a second is refused, unpicking frees it.
  ClickRow(0, 3);
  ClickRow(0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("A:组选项上限已满")});
  ClickRow(0, 3);
  ClickRow(0, 1);  // 34150
  // Group B in reverse order; the request lists them in list order.
  ClickRow(1, 13);  // 28301
  ClickRow(1, 7);   // 28292
  ClickRow(1, 2);   // 34330
  w.FOkButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("尚未完成,各组选项")});
  EXPECT_TRUE(Sent().empty());
  // Group C scrolls 18 places; its last entry is 28173.
  for (int i = 0; i < 30; ++i) w.ScrollDown(2);
  EXPECT_EQ(w.FGroups[2].FScrollTop, 18);
  ClickRow(2, 13);  // 28173
  ClickRow(2, 12);  // 28285
  w.ScrollUp(2);
  for (int i = 0; i < 20; ++i) w.ScrollUp(2);
  EXPECT_EQ(w.FGroups[2].FScrollTop, 0);
  ClickRow(2, 0);   // 58181
  ClickRow(2, 9);   // 44015
  ClickRow(2, 10);  // 45421
  w.FOkButton->OnPress();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes()
                         .u8(0x31)
                         .u8(0x3F)
                         .u16(34150)
                         .u16(34330)
                         .u16(28292)
                         .u16(28301)
                         .u16(58181)
                         .u16(44015)
                         .u16(45421)
                         .u16(28285)
                         .u16(28173)
                         .s);
  EXPECT_EQ(qel_DoskLabaSelect2, nullptr) << "OK closes the choice";
  const auto& ring = qel_Role1->FRingPrizes;
  const auto copies = [&](uint16_t c) { return std::count(ring.begin(), ring.end(), c); };
  EXPECT_EQ(copies(34150), 1);
  for (uint16_t b : {34330, 28292, 28301}) EXPECT_EQ(copies(b), 2) << b;
  for (uint16_t c : {58181, 44015, 45421, 28285, 28173}) EXPECT_EQ(copies(c), 3) << c;
}

TEST_F(RingMachine, TheLightRunsToTheLowestCellOfTheServersPrizeAndCollects) {
  Activity(96, Bytes().u8(3).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("资格不符")});
  EXPECT_EQ(qel_DoskLaba, nullptr);
  OpenMachine(Ring(28170, {9, 5}));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_DoskLaba);
  qel_DoskLaba->FStartButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x40})});
  // No points, or a prize on no cell: nothing spins and start stays usable.
  Activity(97, Bytes().u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("点数不足")});
  Activity(97, Bytes().u16(40000).s);
  EXPECT_EQ(qel_DoskLaba->FState, TDosk_Laba::kIdle);
  qel_DoskLaba->FStartButton->OnPress();
  EXPECT_EQ(Sent().size(), 1u);
  Spin(28170);
  EXPECT_EQ(qel_DoskLaba->FSpin.FPos, 5);
  // Start again does nothing without a bet but remind of it.
  qel_DoskLaba->FStartButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请压选大或小")});
  EXPECT_TRUE(Sent().empty());
  ClickCollect();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req({0x31, 0x41, 0x03}), Req({0x31, 0x42})}));
  EXPECT_EQ(qel_DoskLaba, nullptr);
}

TEST_F(RingMachine, DoubleBetsEndOnTheChosenSideAndALostBetBlocksCollecting) {
  Item(45421, 30, 0, "天书");
  OpenMachine(Ring(45421, {2}));
  Spin(45421);
  // An outcome without a chosen side is not ours: the machine stays put.
  Activity(98, Bytes().u16(0).u8(1).s);
  EXPECT_EQ(qel_DoskLaba->FState, TDosk_Laba::kStopped);
  ClickRightBet();
  EXPECT_EQ(qel_DoskLaba->FChoice, 2);
  qel_DoskLaba->FStartButton->OnPress();
  ASSERT_NE(dosk_OkCancelForm1, nullptr);
  dosk_OkCancelForm1->ConfirmOK();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x41, 0x02})});
  Frame();
  Activity(98, Bytes().u16(7).u8(1).s);
  for (int i = 0; i < 1000 && qel_DoskLaba->FState == TDosk_Laba::kDoubleBet; ++i) Frame();
  EXPECT_GT(qel_NowTime - qel_DoskLaba->FSpin.FStartTime, 3000u);
  EXPECT_EQ(qel_DoskLaba->FFlick, 1) << "reset after the flicker stopped on side 2";
  EXPECT_EQ(qel_DoskLaba->FMultiplier, 2);
  EXPECT_EQ(qel_DoskLaba->PrizeLine(), G("天书") + G("5个") + " X 2");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("赌倍成功")});
  ClickLeftBet();
  Bet(false);
  EXPECT_EQ(qel_DoskLaba->FMultiplier, 0);
  EXPECT_EQ(qel_DoskLaba->PrizeLine(), G("天书") + G("5个") + " X 0");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("赌倍失败")});
  ClickCollect();
  EXPECT_TRUE(Sent().empty()) << "nothing to collect after a lost bet";
  qel_DoskLaba->FCloseButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x42})});
}

TEST_F(RingMachine, BetsStopAtTheTopMultiplier) {
  OpenMachine(Ring(28170, {1}));
  Spin(28170);
  for (int won = 0; won < 7; ++won) {
    ClickLeftBet();
    Bet(true);
  }
  EXPECT_EQ(qel_DoskLaba->FMultiplier, 128);
  ClickLeftBet();
  qel_DoskLaba->FStartButton->OnPress();
  EXPECT_EQ(dosk_OkCancelForm1, nullptr) << "a won bet would wrap the byte to 0";
  EXPECT_TRUE(qel_DoskLaba->FActive);
}

TEST_F(RingMachine, PurchaseResultsAreNotices) {
  const std::pair<uint8_t, const char*> cases[] = {
      {1, "购买成功"}, {2, "点数不足"}, {3, "资格不符"}, {4, "物品种类不对"}};
  for (const auto& [result, text] : cases) {
    Activity(99, Bytes().u8(result).s);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(text)}) << int(result);
  }
  Activity(99, Bytes().u8(9).s);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(RingMachine, CellHintsAndCornersFollowTheRing) {
  EXPECT_EQ(TDosk_Laba::CellHint(2), G("娱乐币150 两"));
  EXPECT_EQ(TDosk_Laba::CellHint(4), G("记忆天书(空)6本"));
  int32_t x = 0, y = 0;
  const std::tuple<uint8_t, int32_t, int32_t> corners[] = {
      {1, 254, 32},   {7, 662, 32},   {8, 662, 100},  {12, 662, 372},
      {13, 594, 372}, {18, 254, 372}, {19, 254, 304}, {22, 254, 100}};
  for (const auto& [cell, cx, cy] : corners) {
    TDosk_Laba::CellCorner(cell, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(cx, cy)) << int(cell);
  }
}

TEST_F(RingMachine, ShortBodiesChangeNothing) {
  OpenMachine(Ring(28170, {1}));
  EXPECT_ANY_THROW(Activity(97, Bytes().u8(1).s));
  EXPECT_ANY_THROW(Activity(98, Bytes().u16(0).s));
  EXPECT_ANY_THROW(Activity(96, ""));
  EXPECT_EQ(qel_DoskLaba->FState, TDosk_Laba::kIdle);
  Frame();
}

}  // namespace
}  // namespace chance_test
