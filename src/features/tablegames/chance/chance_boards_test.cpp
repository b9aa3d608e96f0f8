// Poke-a-prize, the online prize wheel, the treasure-box wheel with its
// ranking, and the box-opening picture, driven by the server's messages,
// the keys used from the bag and the frame clock.
#include "features/tablegames/chance/chance_fixture.h"

namespace chance_test {
namespace {

using Boards = ChanceFixture;

std::string PokeBoard(uint16_t kind, uint32_t id, std::initializer_list<std::pair<int, int>> open) {
  std::string cells(100, '\0');
  for (const auto& [col, row] : open) cells[static_cast<size_t>((col - 1) * 10 + (row - 1))] = 1;
  return Bytes().u16(kind).u32(id).raw(cells).s;
}

TEST_F(Boards, PokeAsksSendsAndOpensTheCellTheServerAnswers) {
  Activity(101, PokeBoard(3, 0x01020304, {{2, 5}}));
  ASSERT_NE(qel_HappyPoke, nullptr);
  TDosk_HappyPoke& b = *qel_HappyPoke;
  EXPECT_TRUE(b.Opened(2, 5));
  // An opened cell does nothing; a covered one hides the board and asks.
  b.MouseDown(0, 65 * 2 + 80, 40 * 5 + 60);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  b.MouseDown(0, 65 * 7 + 80, 40 * 3 + 60);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_FALSE(b.Visible);
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(b.Visible);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(b.FCanPoke);
  b.MouseDown(0, 65 * 7 + 80, 40 * 3 + 60);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(0x31).u8(0x46).u16(3).u32(0x01020304).u8(7).u8(3).s});
  // One poke at a time.
  b.MouseDown(0, 65 * 8 + 80, 40 * 3 + 60);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Item(28170, 30, 0, "宝物");
  Activity(103, Bytes().u16(3).u32(0x01020304).u8(7).u8(3).u8(4).u16(28170).u8(2).s);
  EXPECT_TRUE(b.Opened(7, 3));
  EXPECT_TRUE(b.FCanPoke);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("头奖.."), G("获得 ") + G("宝物") + "*2"}));
  // No points: no cell opens but the board is free again.
  b.FCanPoke = false;
  Activity(103, Bytes().u16(3).u32(0x01020304).u8(8).u8(3).u8(5).u16(0).u8(0).s);
  EXPECT_FALSE(b.Opened(8, 3));
  EXPECT_TRUE(b.FCanPoke);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("点数不足")});
}

TEST_F(Boards, PokeChangesOfOtherBoardsAndCellsOffTheBoardAreIgnored) {
  Activity(101, PokeBoard(1, 77, {}));
  TDosk_HappyPoke& b = *qel_HappyPoke;
  struct Case {
    uint32_t id;
    uint8_t col, row;
    bool opens;
  };
  const Case cases[] = {{78, 4, 4, false},
                        {77, 0, 4, false},
                        {77, 11, 4, false},
                        {77, 4, 0, false},
                        {77, 4, 10, true}};
  for (const Case& c : cases) {
    Activity(102, Bytes().u16(1).u32(c.id).u8(c.col).u8(c.row).u8(0).u8(40).u8(3).s);
    if (c.col >= 1 && c.col <= 10 && c.row >= 1 && c.row <= 10) {
      EXPECT_EQ(b.Opened(c.col, c.row), c.opens) << c.id << " " << int(c.col);
    }
  }
  EXPECT_EQ(b.FShownCounts, (std::array<uint8_t, 2>{40, 3}));
  // A poke answer for another board closes this one; so does 104.
  Activity(103, Bytes().u16(1).u32(5).u8(1).u8(1).u8(2).u16(0).u8(0).s);
  EXPECT_EQ(qel_HappyPoke, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x47})});
  Activity(101, PokeBoard(1, 77, {}));
  Activity(104);
  EXPECT_EQ(qel_HappyPoke, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x47})});
  // A short board makes no window.
  EXPECT_ANY_THROW(Activity(101, Bytes().u16(1).u32(77).s));
  EXPECT_EQ(qel_HappyPoke, nullptr);
}

TEST_F(Boards, OnlineWheelSpinsTwiceAtMostToTheMatchingRecord) {
  std::string prizes;
  for (int i = 0; i < 21; ++i) prizes += Prize(1, static_cast<uint16_t>(28000 + i), 1);
  prizes += Prize(2, 28005, 1);       // differs from the sixth in its kind only
  prizes += Prize(1, 1, 1) + "\x01";  // past the 22nd: ignored
  Activity(112, prizes);
  ASSERT_NE(qel_OnlineLaba, nullptr);
  TQuarv_Online_Laba& w = *qel_OnlineLaba;
  int kindTwoCell = 0;
  for (uint8_t c = 1; c <= 22; ++c)
    if (w.Cell(c).Kind == 2) kindTwoCell = c;
  ASSERT_NE(kindTwoCell, 0);
  w.FStartButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x80})});
  Activity(113, Prize(2, 28005, 1));
  EXPECT_EQ(w.FSpin.FTarget, kindTwoCell);
  for (int i = 0; i < 1000 && w.FState != TQuarv_Online_Laba::kStopped; ++i) Frame();
  EXPECT_EQ(w.FSpin.FPos, kindTwoCell);
  w.FStartButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x81})});
  Activity(113, Prize(9, 28005, 1));
  EXPECT_EQ(w.FState, TQuarv_Online_Laba::kStopped) << "no cell of kind 9";
  Activity(113, Prize(1, 28003, 1));
  for (int i = 0; i < 1000 && w.FState != TQuarv_Online_Laba::kStopped; ++i) Frame();
  EXPECT_EQ(w.FSpins, 2);
  w.FStartButton->OnPress();
  EXPECT_TRUE(Sent().empty()) << "no third spin";
  w.MouseDown(0, 440, 330);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x82})});
  EXPECT_EQ(qel_OnlineLaba, nullptr);
}

TEST_F(Boards, FewerWheelRecordsLeaveEmptyCells) {
  Activity(112, Prize(1, 28001, 1) + Prize(1, 28002, 3) + Bytes().u8(1).u16(5).s);
  ASSERT_NE(qel_OnlineLaba, nullptr);
  int filled = 0;
  for (uint8_t c = 1; c <= 22; ++c) filled += qel_OnlineLaba->Cell(c).Item != 0 ? 1 : 0;
  EXPECT_EQ(filled, 3) << "a last record cut short is read as far as it goes";
  bool cut = false;
  for (uint8_t c = 1; c <= 22; ++c) {
    const WheelPrize& p = qel_OnlineLaba->Cell(c);
    if (p.Item == 5) cut = p.Count == 0;
  }
  EXPECT_TRUE(cut) << "the missing byte reads as 0";
  Frame();
}

class TreasureBoxes : public ChanceFixture {
 protected:
  void SetUp() override {
    ChanceFixture::SetUp();
    for (uint16_t code : {37197, 37198, 37199, 37333}) Item(code, 30, 0, "钥");
  }
  std::string BoxPrizes() {
    std::string s;
    for (int i = 0; i < 18; ++i) s += Prize(1, static_cast<uint16_t>(28100 + i), 2);
    return s;
  }
  void PressButton(int n) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(TMIPT_Laba::ButtonPlace(qel_MIPTLaba->FMode, n, x, y));
    qel_MIPTLaba->MouseDown(0, x + 5, y + 5);
  }
  void SpinTo(uint16_t item) {
    Activity(116, Prize(1, item, 2));
    ASSERT_EQ(qel_MIPTLaba->FState, TMIPT_Laba::kSpinning);
    for (int i = 0; i < 1000 && qel_MIPTLaba->FState != TMIPT_Laba::kStopped; ++i) Frame();
  }
};

TEST_F(TreasureBoxes, AKeyShowsThePictureThenTheWheelOpensAndAutomaticOpeningGoesOn) {
  UseWith(37199, {{37197, 2}});
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  ASSERT_NE(qel_DoskShowBmp, nullptr);
  EXPECT_EQ(qel_DoskShowBmp->FKind, 1);
  Run(2400);
  EXPECT_TRUE(Sent().empty()) << "the request leaves when the picture ends";
  Frame();
  EXPECT_EQ(qel_DoskShowBmp, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x99})});
  Frame();
  Activity(115, BoxPrizes());
  ASSERT_NE(qel_MIPTLaba, nullptr);
  EXPECT_EQ(qel_MIPTLaba->FMode, TMIPT_Laba::TMode::Normal);
  PressButton(6);
  EXPECT_TRUE(qel_MIPTLaba->FButtonLit[5]);
  SpinTo(28107);
  EXPECT_EQ(qel_MIPTLaba->Cell(qel_MIPTLaba->FSpin.FPos).Item, 28107);
  PressButton(5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req({0x31, 0x9C}), Req({0x31, 0x99})}));
  ASSERT_NE(qel_MIPTLaba, nullptr) << "the wheel waits for the next box";
  EXPECT_EQ(qel_MIPTLaba->FSpin.FTarget, 0);
  EXPECT_EQ(qel_MIPTLaba->FButtonLit,
            (std::array<bool, 6>{false, false, false, false, false, true}));
  // The next box comes into the same window; without boxes the automatic
  // opening stops and the wheel stays.
  Activity(115, BoxPrizes());
  SpinTo(28101);
  qel_Role1->ClearInventory();
  Give(37199);
  PressButton(5);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x9C})});
  EXPECT_EQ(TakeNotices().back(), G("没有足够的宝盒,取消自动开启"));
  EXPECT_EQ(qel_MIPTLaba->FButtonLit, (std::array<bool, 6>{}));
  PressButton(5);
  EXPECT_EQ(qel_MIPTLaba, nullptr) << "take without automatic opening closes";
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x9C})});
}

TEST_F(TreasureBoxes, ASecondKeyWhileThePictureRunsChangesTheRequestButNotTheClock) {
  for (uint16_t code : {37156, 37158}) Item(code, 30, 0, "箱");
  UseWith(37158, {{37156, 1}});
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  ASSERT_NE(qel_DoskShowBmp, nullptr);
  TDosk_ShowBmp* picture = qel_DoskShowBmp;
  const uint32_t made = picture->FOpenTime;
  EXPECT_EQ(picture->FKind, 0);
  Run(1200);
  UseWith(37199, {{37197, 1}});
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(qel_DoskShowBmp, picture) << "the same window takes the second key";
  EXPECT_EQ(picture->FKind, 1);
  EXPECT_EQ(picture->FOpenTime, made) << "the clock runs from the first key";
  EXPECT_TRUE(TakeNotices().empty());
  int windows = 0;
  for (int32_t i = 0; i < qel_MenuHandler->Windows.Count(); ++i)
    windows += dynamic_cast<TDosk_ShowBmp*>(qel_MenuHandler->Windows.Items(i)) ? 1 : 0;
  EXPECT_EQ(windows, 1);
  while (qel_NowTime - made <= TDosk_ShowBmp::kEndsAfter) {
    EXPECT_TRUE(Sent().empty());
    ASSERT_NE(qel_DoskShowBmp, nullptr);
    Frame();
  }
  EXPECT_EQ(qel_DoskShowBmp, nullptr) << "closed at the first frame past 2.4 seconds";
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x99})}) << "only the last key's request";
  Run(200);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TreasureBoxes, TheGoldenKeyRefusesRaiseAndAutomaticOpening) {
  UseWith(37333, {{37197, 1}});
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(qel_Role1->FKeyItem, 37333);
  ASSERT_NE(qel_DoskShowBmp, nullptr);
  EXPECT_EQ(qel_DoskShowBmp->FKind, 3);
  Run(2500);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0xB1})});
  Activity(115, BoxPrizes());
  ASSERT_NE(qel_MIPTLaba, nullptr);
  EXPECT_EQ(qel_MIPTLaba->FMode, TMIPT_Laba::TMode::GoldenKey);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(TMIPT_Laba::ButtonPlace(qel_MIPTLaba->FMode, 4, x, y));
  TakeNotices();
  qel_MIPTLaba->ButtonPressed(6);
  qel_MIPTLaba->ButtonPressed(4);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("「黄金钥匙」不能使用此功能!"),
                                                     G("「黄金钥匙」不能使用此功能!")}));
  PressButton(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0xA3})});
  PressButton(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x9A})})
      << "a fresh wheel, whatever is lit";
  EXPECT_TRUE(qel_MIPTLaba->FButtonLit[3]);
  qel_MIPTLaba->FCloseButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x9C})});
  EXPECT_EQ(qel_Role1->FKeyItem, 0);
}

TEST_F(TreasureBoxes, RankingClampsNamesAndShowsTheOwnCount) {
  const std::string longName(30, 'n');
  std::string body = Bytes().u16(12).s;
  body += Bytes().u32(1).u32(2).u32(99).s + std::string(1, char(30)) + longName.substr(0, 16) +
          std::string(1, char(5)) + "srv01" + std::string(7, '\0');
  body += std::string(42, '\0');  // an empty place
  body += Bytes().u32(7).s;       // a last record cut short: the rest reads as 0
  Activity(120, body);
  ASSERT_NE(qel_KeyKing, nullptr);
  EXPECT_EQ(qel_KeyKing->FOwnCount, 12);
  EXPECT_EQ(qel_BoxRanking[0].Player, std::string(16, 'n'));
  EXPECT_EQ(qel_BoxRanking[0].Server, "srv01");
  EXPECT_EQ(qel_BoxRanking[0].Opened, 99u);
  EXPECT_TRUE(qel_BoxRanking[1].Player.empty());
  EXPECT_EQ(qel_BoxRanking[2].Value1, 7u);
  EXPECT_EQ(qel_BoxRanking[2].Opened, 0u);
  // A later ranking refreshes the table, not the own count; scrolling
  // shows at most 20 places.
  Activity(120, Bytes().u16(13).s);
  EXPECT_EQ(qel_KeyKing->FOwnCount, 12);
  EXPECT_TRUE(qel_BoxRanking[0].Player.empty());
  for (int i = 0; i < 10; ++i) qel_KeyKing->ScrollDown();
  EXPECT_EQ(qel_KeyKing->FScrollTop, 6);
  EXPECT_EQ(qel_KeyKing->FRowsShown, 14);
  Frame();
}

// Twenty places fill the table; a 21st record ends the message there, so a
// ranking not yet open stays closed.
TEST_F(TreasureBoxes, ATwentyFirstRankingRecordFillsTheTableButOpensNoWindow) {
  std::string body = Bytes().u16(3).s;
  for (uint32_t i = 1; i <= 21; ++i) body += Bytes().u32(0).u32(0).u32(i).s + std::string(30, '\0');
  Activity(120, body);
  EXPECT_EQ(qel_KeyKing, nullptr);
  EXPECT_EQ(qel_BoxRanking[0].Opened, 1u);
  EXPECT_EQ(qel_BoxRanking[19].Opened, 20u);
  body.resize(2 + 20 * 42);
  Activity(120, body);
  ASSERT_NE(qel_KeyKing, nullptr);
  EXPECT_EQ(qel_KeyKing->FOwnCount, 3);
}

TEST_F(TreasureBoxes, TheLuckyBoxShowsAPictureOfItsCountAndNamesTheCountOnClosing) {
  Item(37509, 30, 0, "福袋");
  Item(37505, 30, 0, "福");
  for (uint16_t code : {37269, 37271, 37511}) Item(code, 30, 0, "图");
  UseWith(37509);
  EXPECT_EQ(qel_Role1->FKeyItem, 37509);
  std::string prizes;
  for (uint16_t item : {37269, 37271, 37511}) prizes += Prize(1, item, 1);
  Activity(115, prizes);
  ASSERT_NE(qel_MIPTLaba, nullptr);
  EXPECT_EQ(qel_MIPTLaba->FMode, TMIPT_Laba::TMode::LuckyBox);
  Activity(116, Prize(1, 40000, 1));
  ASSERT_EQ(qel_MIPTLaba->FState, TMIPT_Laba::kSpinning);
  const uint16_t shown = qel_MIPTLaba->Cell(qel_MIPTLaba->FSpin.FTarget).Item;
  EXPECT_TRUE(shown == 37269 || shown == 37271 || shown == 37511) << shown;
  Run(9000);
  TakeNotices();
  qel_MIPTLaba->FCloseButton->OnPress();
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("恭喜获得") + G("图") + G("福") + "1" + G("个")});
  EXPECT_TRUE(Sent().empty()) << "the lucky box sends no take";
  EXPECT_EQ(qel_Role1->FKeyItem, 0);
}

TEST_F(TreasureBoxes, ClosingTheLuckyWheelOpensTheLuckyBoxUsedMeanwhile) {
  Item(37509, 30, 0, "福袋");
  UseWith(37509, {{37509, 1}});
  Activity(115, Prize(1, 37269, 1));
  ASSERT_NE(qel_MIPTLaba, nullptr);
  // A second lucky box used while the wheel is open becomes its entry.
  ShowTab(3);
  Cell(1).RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_MIPTLaba->FLuckySlot, 1);
  Sent();
  qel_MIPTLaba->FCloseButton->OnPress();
  EXPECT_EQ(qel_MIPTLaba, nullptr);
  EXPECT_FALSE(qel_OKCancelForm && qel_OKCancelForm->FAsking) << "closing asks nothing";
  EXPECT_EQ(Sent().size(), 1u) << "the entry used at once";
  EXPECT_TRUE(TakeNotices().empty()) << "the result is not named while a box is used";
}

}  // namespace
}  // namespace chance_test
