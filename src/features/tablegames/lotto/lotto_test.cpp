// The six-number lotto through what drives it in the running client: the
// ticket's tabs, slots, picker and buttons, the lottery family's messages,
// the frames that run the worker and the draw, and the claim windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/tablegames/lotto/lotto_draw.h"
#include "features/tablegames/lotto/lotto_prize.h"
#include "windows/dialogs/prompt_builder_frame.h"
#include "features/tablegames/lotto/lotto_ticket_form.h"
#include "features/tablegames/lotto/lotto_wheel.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_list_box.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "world/role/role.h"

namespace lotto_test {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

using testsupport::Hex;

class Lotto : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->FMoney = 4000000000u;
    OpenLottoTicket(0);
    ASSERT_NE(qel_SelectNumForm, nullptr);
    Sent();
  }
  void TearDown() override {
    TB_LotteryAnim::Close();
    FreeLottoClaimWindows();
    FreeLottoTicket();
    GameStageFixture::TearDown();
  }
  TB_SelectNumForm& F() { return *qel_SelectNumForm; }
  void Lottery(uint8_t sub, const std::string& body) {
    Dispatch(151, std::string(1, char(sub)) + body);
  }
  // A slot pressed, then a number of the picker (0: the blank cell).
  void Pick(int32_t tag, uint8_t number) {
    F().OpenPicker(tag);
    qel_SelectNumPop->CellClick(number == 0 ? 49 : number - 1);
  }
  std::string FirstSent() {
    const auto s = Sent();
    return s.empty() ? std::string() : s.front();
  }
  void Frame() { F().PaintAndHitTest(*qel_MenuHandler); }
  // Frames until the worker has ended and handed over all it made.
  void RunWorker() {
    for (int i = 0; i < 20000 && F().FStopButton->Visible; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (size_t i = 0; i < F().FGroupList->Count(); ++i) out.push_back(F().FGroupList->Line(i));
    return out;
  }
};

TEST(LottoWheel, CombinationCountAndTheOrderOfTheGroups) {
  struct Row {
    uint8_t n, k;
    uint32_t count;
  } rows[] = {{0, 0, 0},     {5, 0, 0},        {5, 6, 0},         {6, 6, 1},    {12, 6, 924},
              {13, 6, 1716}, {48, 5, 1712304}, {49, 6, 13983816}, {21, 3, 1330}};
  for (const Row& r : rows)
    EXPECT_EQ(CombinationCount(r.n, r.k), r.count) << int(r.n) << "," << int(r.k);

  std::vector<LottoGroup> got;
  const auto keep = [&](const LottoGroup& g) {
    got.push_back(g);
    return true;
  };
  EnumerateWheel(kWheelFull, {1, 2, 3, 4, 5, 6, 7}, {}, 0, keep);
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got.front(), (LottoGroup{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(got[1], (LottoGroup{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(got.back(), (LottoGroup{2, 3, 4, 5, 6, 7}));
  got.clear();
  // Compose: group-1 combinations outermost, each in picked order.
  EnumerateWheel(kWheelCompose, {8, 3, 9}, {20, 10, 30, 40, 41}, 2, keep);
  ASSERT_EQ(got.size(), 3u * 5u);
  EXPECT_EQ(got[0], (LottoGroup{8, 3, 20, 10, 30, 40}));
  EXPECT_EQ(got[4], (LottoGroup{8, 3, 10, 30, 40, 41}));
  EXPECT_EQ(got[5], (LottoGroup{8, 9, 20, 10, 30, 40}));
  EXPECT_EQ(LottoGroupLine(got[0]), "08 ,03 ,20 ,10 ,30 ,40");
}

TEST(LottoPurchases, RecordsOfEachKindReadAndListTheirNumbers) {
  const auto G = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  EXPECT_EQ(LottoPurchaseBytes(1), 6u);
  EXPECT_EQ(LottoPurchaseBytes(5), 98u);
  EXPECT_EQ(LottoPurchaseBytes(6), 0u);
  // Kind 4: five preferred places (two used), then 48 others: the count is
  // of the bytes before the first 0, whatever they hold (a 50 included).
  std::string smart(53, '\0');
  smart[0] = 3, smart[1] = 7;
  for (int i = 0; i < 11; ++i) smart[5 + i] = static_cast<char>(i == 4 ? 50 : i + 1);
  const TLottoPurchase p = ReadLottoPurchase(4, smart, 0);
  EXPECT_EQ(p.First, (LottoNumbers{3, 7}));
  EXPECT_EQ(p.Second.size(), 11u);
  const std::vector<std::string> kept = LottoPurchaseLines(4, 2, p, TCutComma::Keep);
  const std::vector<std::string> dropped = LottoPurchaseLines(4, 2, p, TCutComma::Drop);
  ASSERT_EQ(kept.size(), 7u);
  EXPECT_EQ(kept[0], G("第2组号码："));
  EXPECT_EQ(kept[1], G("优先使用的号码数：") + "2");
  EXPECT_EQ(kept[2], "03,07");
  EXPECT_EQ(kept[3], G("其他可使用的号码数：") + "11");
  EXPECT_EQ(kept[4], "01,02,03,04,50,06,07,08,09,");
  EXPECT_EQ(dropped[4], "01,02,03,04,50,06,07,08,09");
  EXPECT_EQ(kept[5], "10,11");
  EXPECT_EQ(kept[6], "");
  // Kind 5 keeps its use count; a kind-1 group is listed as it came.
  std::string compose(98, '\0');
  compose[0] = 4, compose[2] = 9, compose[50] = 12, compose[51] = 13;
  const TLottoPurchase c = ReadLottoPurchase(5, compose, 0);
  EXPECT_EQ(c.UseCount, 4);
  EXPECT_EQ(c.First, (LottoNumbers{9}));
  EXPECT_EQ(c.Second, (LottoNumbers{12, 13}));
  EXPECT_EQ(LottoPurchaseLines(5, 1, c, TCutComma::Keep)[2], G("第一组数字使用数:") + "4");
  EXPECT_EQ(LottoPurchaseLines(1, 1, ReadLottoPurchase(1, std::string("\x01\x02\x00\x04\x05\x06", 6), 0),
                               TCutComma::Keep),
            std::vector<std::string>{"01,02,00,04,05,06"});
}

TEST_F(Lotto, FullWheelsExpandInTheFormOrOnTheWorkerWithTheirTotalsFirst) {
  Pick(0, 1);  // own pick mode first: the tab changes the mode
  F().FullWheelClick();
  for (uint8_t n : {9, 3, 5, 1, 7, 11}) Pick(static_cast<int32_t>(F().FFirstPicks.size()), n);
  F().GenerateClick();
  EXPECT_EQ(Lines(), std::vector<std::string>{"01 ,03 ,05 ,07 ,09 ,11"});
  EXPECT_EQ(F().FGroupCountLabel->Caption, "1");
  EXPECT_EQ(F().FTotalPriceLabel->Caption, "2000");

  for (uint8_t n : {13, 15, 17, 19, 21, 23}) Pick(static_cast<int32_t>(F().FFirstPicks.size()), n);
  F().GenerateClick();
  EXPECT_EQ(F().FGroupList->Count(), 924u) << "twelve numbers stay in the form";

  Pick(12, 25);
  F().GenerateClick();
  EXPECT_EQ(F().FGroupCountLabel->Caption, "1716");
  EXPECT_EQ(F().FTotalPriceLabel->Caption, "3432000");
  EXPECT_TRUE(F().FStopButton->Visible);
  EXPECT_FALSE(F().FGenerateButton->Visible);
  RunWorker();
  EXPECT_EQ(F().FGroupList->Count(), 1716u);
  EXPECT_EQ(F().FGroupList->Line(0), "01 ,03 ,05 ,07 ,09 ,11");
  EXPECT_TRUE(F().FGenerateButton->Visible);
  EXPECT_FALSE(F().FStopButton->Visible);
}

TEST_F(Lotto, SmartAndComposeWheelsKeepTheirPreferredOrPickedNumbersFirst) {
  F().SmartWheelClick();
  Pick(100, 30);
  F().GenerateClick();
  EXPECT_EQ(F().FGroupCountLabel->Caption, "1712304");
  RunWorker();
  ASSERT_EQ(F().FGroupList->Count(), 1712304u);
  EXPECT_EQ(F().FGroupList->Line(0), "30 ,01 ,02 ,03 ,04 ,05");

  F().ComposeWheelClick();
  Pick(0, 8);
  Pick(1, 3);
  for (uint8_t n : {40, 2, 33, 17}) Pick(50 + static_cast<int32_t>(F().FSecondPicks.size()), n);
  F().FGroup1CountBox->SetText("5");
  F().GenerateClick();
  EXPECT_EQ(F().FGroup1CountBox->GetText(), "2") << "k follows the size of group 1";
  EXPECT_EQ(Lines(), std::vector<std::string>{"08 ,03 ,40 ,02 ,33 ,17"});
}

TEST_F(Lotto, StopEndsTheWorkerAndNothingIsAppendedAfterIt) {
  F().SmartWheelClick();
  Pick(100, 30);
  F().GenerateClick();
  Frame();
  F().StopClick();
  const size_t after = F().FGroupList->Count();
  EXPECT_LT(after, 1712304u);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(F().FGroupList->Count(), after);
  EXPECT_TRUE(F().FGenerateButton->Visible);
  EXPECT_FALSE(F().FStopButton->Visible);
  // A purchase report while the worker runs appends in order beside it;
  // a new Generate first ends the running worker.
  F().GenerateClick();
  Lottery(31, Bytes().u16(1).u32(99998000).raw(std::string("\x01\x02\x03\x04\x05\x06", 6)).s);
  F().GenerateClick();
  F().StopClick();
  F().OwnPickClick();
  EXPECT_EQ(F().FGroupList->Count(), 0u);
}

TEST_F(Lotto, EachPickModeBuysWithItsRequest) {
  // Own pick: the six slots in slot order.
  for (int32_t i = 0; i < 6; ++i) Pick(i, static_cast<uint8_t>(49 - 7 * i));
  F().BuyClick();
  EXPECT_EQ(Hex(FirstSent()), "A2 15 31 2A 23 1C 15 0E");
  // A number already held is refused; a blank cell empties the slot.
  Pick(2, 49);
  EXPECT_EQ(F().FFirstPicks[2], 35);
  Pick(2, 0);
  F().BuyClick();
  EXPECT_EQ(Notices().back(), G("请选择六个数字"));
  EXPECT_TRUE(Sent().empty());

  // Computer pick: the number entry. The draw's ceiling of 1000 is the
  // server's; the form refuses only what the 16-bit count cannot carry,
  // and zero.
  struct Entry {
    const char* text;
    const char* sent;
  } entries[] = {{"300", "A2 16 2C 01"},
                 {"1001", "A2 16 E9 03"},
                 {"65535", "A2 16 FF FF"},
                 {"65536", ""},
                 {"0", ""}};
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.text);
    F().ComputerPickClick();
    qel_TextInputForm->FEditor->SetText(e.text);
    qel_TextInputForm->OkClick();
    EXPECT_EQ(Hex(FirstSent()), e.sent);
  }

  // Full wheel: the picks in picked order, zero-filled to 49.
  F().FullWheelClick();
  for (uint8_t n : {9, 3, 5, 1, 7, 11, 2}) Pick(static_cast<int32_t>(F().FFirstPicks.size()), n);
  F().BuyClick();
  std::string full = std::string("\xA2\x17\x09\x03\x05\x01\x07\x0B\x02", 9) + std::string(42, '\0');
  EXPECT_EQ(Hex(FirstSent()), Hex(full));

  // Smart wheel: preferred zero-filled to 5, then 1..49 without preferred
  // and excluded numbers, ascending, zero-filled to 48.
  F().SmartWheelClick();
  Pick(100, 30);
  Pick(101, 2);
  for (uint8_t n : {1, 3, 4}) Pick(static_cast<int32_t>(F().FSecondPicks.size()), n);
  F().BuyClick();
  std::string smart = std::string("\xA2\x18\x1E\x02\x00\x00\x00", 7);
  for (uint8_t n = 5; n <= 49; ++n)
    if (n != 30) smart += static_cast<char>(n);
  smart += std::string(48 - 44, '\0');
  EXPECT_EQ(Hex(FirstSent()), Hex(smart));

  // Compose wheel: k, group 1 to 48, 6 - k, group 2 to 48.
  F().ComposeWheelClick();
  Pick(0, 8);
  Pick(1, 3);
  for (uint8_t n : {40, 2, 33, 17}) Pick(50 + static_cast<int32_t>(F().FSecondPicks.size()), n);
  F().FGroup1CountBox->SetText("2");
  F().BuyClick();
  const std::string compose = std::string("\xA2\x19\x02\x08\x03", 5) + std::string(46, '\0') +
                              std::string("\x04\x28\x02\x21\x11", 5) + std::string(44, '\0');
  EXPECT_EQ(Hex(FirstSent()), Hex(compose));
}

TEST_F(Lotto, RefusalsAreNoticesAndSendNothing) {
  struct Row {
    const char* what;
    std::function<void()> act;
    const char* notice;
  } rows[] = {
      {"money",
       [&] {
         qel_Role1->FMoney = 1999;
         for (int32_t i = 0; i < 6; ++i) Pick(i, static_cast<uint8_t>(i + 1));
         F().BuyClick();
         qel_Role1->FMoney = 100000000;
       },
       "钱不够"},
      {"full wheel short",
       [&] {
         F().FullWheelClick();
         Pick(0, 1);
         F().BuyClick();
       },
       "数字要六个以上"},
      {"smart without preferred",
       [&] {
         F().SmartWheelClick();
         Pick(0, 1);
         F().GenerateClick();
       },
       "至少要选一个优先使用的号码"},
      {"compose empty group",
       [&] {
         F().ComposeWheelClick();
         Pick(0, 1);
         F().BuyClick();
       },
       "第一、二组号码至少各一个"},
      {"compose too few",
       [&] {
         F().ComposeWheelClick();
         Pick(0, 1), Pick(1, 2), Pick(2, 3), Pick(50, 4), Pick(51, 5);
         F().FGroup1CountBox->SetText("3");
         F().GenerateClick();
       },
       "可用的数字不足六个"},
      {"compose box text",
       [&] {
         F().ComposeWheelClick();
         F().FGroup1CountBox->SetText("7");
         F().BuyClick();
       },
       "請選擇選項"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.act();
    // The option prompt is one of the texts the game keeps in Big5.
    const std::string notice = std::string(r.what) == "compose box text"
                                   ? plat::ConvertEncoding(r.notice, "UTF-8", "BIG5")
                                   : G(r.notice);
    EXPECT_EQ(Notices().back(), notice);
    EXPECT_TRUE(Sent().empty());
  }
  // Sales closed by the draw's 37/5: Buy and the computer pick refuse.
  Lottery(37, Bytes().u8(5).u8(1).s);
  F().OwnPickClick();
  F().BuyClick();
  EXPECT_EQ(Notices().back(), G("目前尚不能购买"));
  Lottery(37, Bytes().u8(5).u8(2).s);
  EXPECT_EQ(F().FSaleClosed, 1) << "an unknown byte changes nothing";
}

TEST_F(Lotto, PurchaseReportsShowNoticesAndTheListAndLeaveTheMoney) {
  // The purse is the role's own message's to set: the four bytes after the
  // count, and anything after a wheel's result byte, are not read.
  qel_Role1->SetAttribute(60, 90000);
  Lottery(31, Bytes().u16(3).u32(50000).raw(std::string("\x01\x02\x03\x04\x05\x06", 6)).s);
  EXPECT_EQ(qel_Role1->FMoney, 90000u);
  EXPECT_EQ(F().FOwnPickCount, 3);
  EXPECT_EQ(Lines(), std::vector<std::string>{"01 ,02 ,03 ,04 ,05 ,06"});
  // Computer picks: every whole group after the unused word, listed as the
  // server sent it; a byte short of a group is left.
  Lottery(32, Bytes()
                  .u16(2)
                  .u32(46000)
                  .u16(0)
                  .raw(std::string("\x07\x08\x09\x0A\x0B\x0C\x00\x02\x03\x04\x05\x06\x01", 13))
                  .s);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"01 ,02 ,03 ,04 ,05 ,06", "07 ,08 ,09 ,10 ,11 ,12",
                                               "00 ,02 ,03 ,04 ,05 ,06"}));
  EXPECT_EQ(F().FGroupCountLabel->Caption, "3");
  EXPECT_EQ(F().FTotalPriceLabel->Caption, "6000");
  Lottery(33, Bytes().u8(3).u32(1234).s);
  EXPECT_EQ(qel_Role1->FMoney, 90000u) << "no notice for result 3, and no money";
  const auto n = Notices();
  EXPECT_NE(std::find(n.begin(), n.end(), G("您的电脑选号已有") + "2" + G("组")), n.end());
  EXPECT_NE(n.back(), G("购买连碰包牌失败"));
  // Short and oversized bodies end quietly.
  EXPECT_ANY_THROW(Lottery(31, Bytes().u16(3).s));
  Lottery(35, Bytes().u8(1).u32(7).raw(std::string(300, '\x09')).s);
  EXPECT_EQ(qel_Role1->FMoney, 90000u);
  EXPECT_EQ(Notices().back(), G("购买组合包牌成功"));
  Lottery(34, Bytes().u8(2).s);
  EXPECT_EQ(Notices().back(), G("购买聪明包牌失败")) << "the result is the whole body";
}

TEST_F(Lotto, TheDrawClosesSalesPlaysTheBallsAndWritesTheResult) {
  Lottery(37, Bytes().u8(1).u16(12).s);
  const std::string result("\x03\x0E\x16\x1D\x25\x30\x07", 7);
  // Option 82 off: only the two lines, no window, no query.
  qel_GameSet->Option(82) = 0;
  size_t mark = MessageMark();
  Lottery(37, Bytes().u8(4).u16(11).raw(result).s);
  EXPECT_EQ(qel_LotteryAnim, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(F().FSaleClosed, 0) << "another draw leaves sales open";
  EXPECT_EQ(MessagesSince(mark).size(), 2u);

  qel_GameSet->Option(82) = 1;
  Lottery(37, Bytes().u8(4).u16(12).raw(result).s);
  EXPECT_EQ(F().FSaleClosed, 1);
  ASSERT_NE(qel_LotteryAnim, nullptr);
  EXPECT_EQ(Hex(FirstSent()), "A2 1B 0C 00");
  // Purchases that answer while it plays go to its list.
  Lottery(38, Bytes()
                  .u16(12)
                  .u8(1)
                  .u16(1)
                  .raw(std::string("\x01\x02\x03\x04\x05\x06", 6))
                  .raw(std::string(32, '\0'))
                  .s);
  ASSERT_NE(qel_LottoDataForm, nullptr);
  EXPECT_EQ(qel_LottoDataForm->FList->GetItem(1).Text, "01,02,03,04,05,06");
  EXPECT_EQ(qel_NumGiftForm, nullptr);

  for (int i = 0; i < 4000 && !qel_LotteryAnim->FFinished; ++i) {
    qel_NowTime += 20;
    qel_LotteryAnim->PaintAndHitTest(*qel_MenuHandler);
  }
  EXPECT_EQ(qel_LotteryAnim->FShown, (std::array<uint8_t, 7>{3, 14, 22, 29, 37, 48, 7}));
  mark = MessageMark();
  qel_NowTime += 3001;
  qel_LotteryAnim->PaintAndHitTest(*qel_MenuHandler);
  ASSERT_EQ(MessagesSince(mark).size(), 2u);
  EXPECT_NE(MessagesSince(mark)[1].find("3,14,22,29,37,48,"), std::string::npos);
}

TEST_F(Lotto, DrawNewsIsWrittenAndClosesSalesWhateverNumbersItCarries) {
  Lottery(37, Bytes().u8(1).u16(5).s);
  ASSERT_TRUE(qel_SelectNumForm->Visible);
  qel_GameSet->Option(82) = 0;
  size_t mark = MessageMark();
  Lottery(37, Bytes().u8(3).u8(7).u8(50).s);
  ASSERT_EQ(MessagesSince(mark).size(), 1u);
  EXPECT_EQ(MessagesSince(mark)[0], G("第") + "7" + G("个号码为：") + "50");
  // The draw of the current number closes sales and the ticket, and its
  // lines are written as they came, a 0 among them.
  mark = MessageMark();
  Lottery(37, Bytes().u8(4).u16(5).raw(std::string("\x01\x00\x03\x04\x05\x06\x07", 7)).s);
  EXPECT_EQ(F().FSaleClosed, 1);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(F().Visible);
  ASSERT_EQ(MessagesSince(mark).size(), 2u);
  EXPECT_EQ(MessagesSince(mark)[1], "1,0,3,4,5,6," + G("特别号:") + "7");
}

TEST_F(Lotto, AClickDuringTheFirstBallWritesTheWholeDrawAndClosesBoth) {
  Lottery(37, Bytes().u8(1).u16(3).s);
  Lottery(37, Bytes().u8(4).u16(3).raw(std::string("\x01\x02\x03\x04\x05\x06\x07", 7)).s);
  ASSERT_NE(qel_LotteryAnim, nullptr);
  const size_t mark = MessageMark();
  qel_LotteryAnim->MouseDown(0, qel_LotteryAnim->Left + 5, qel_LotteryAnim->Top + 5);
  EXPECT_EQ(qel_LotteryAnim, nullptr);
  EXPECT_EQ(qel_LottoDataForm, nullptr);
  ASSERT_EQ(MessagesSince(mark).size(), 2u);
  EXPECT_EQ(MessagesSince(mark)[1], "1,2,3,4,5,6," + G("特别号:") + "7");
}

TEST_F(Lotto, TheClaimOffersTheLastFourDrawsAndAsksForTheirResults) {
  Lottery(37, Bytes().u8(1).u16(10).s);
  Lottery(37, Bytes().u8(5).u8(1).s);
  Sent();
  OpenLottoClaim(0);
  ASSERT_NE(qel_NumGiftForm, nullptr);
  TB_Num_Gift_Form& c = *qel_NumGiftForm;
  EXPECT_EQ(c.FDrawBox->GetEntry(0), "7");
  EXPECT_EQ(c.FDrawBox->GetEntry(3), "10");
  EXPECT_EQ(c.FDrawResults.size(), 4u);
  EXPECT_EQ(Hex(FirstSent()), "A2 1A 07 00 0A 00");

  // Results of draws 7..10, then a query of draw 9.
  Bytes results;
  results.u8(36).u16(7).u16(4);
  for (uint8_t d = 0; d < 4; ++d) results.raw(std::string{char(1 + d), 2, 3, 4, 5, 6, 9});
  for (uint8_t d = 0; d < 4; ++d)
    results.u32(0).u32(0).u32(0).u32(40).u32(30).u32(20).u32(2).u32(10);
  Dispatch(151, results.s);
  c.FDrawBox->SetText("9");
  c.QueryClick();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Hex(sent[0]), "A2 1B 09 00");
  EXPECT_EQ(Hex(sent[1]), "A2 1D 09 00");

  // Own picks with their prize block, computer picks add to the totals.
  Lottery(38, Bytes()
                  .u16(9)
                  .u8(1)
                  .u16(1)
                  .raw(std::string("\x01\x02\x03\x04\x05\x06", 6))
                  .u32(0)
                  .u32(0)
                  .u32(0)
                  .u32(2)
                  .u32(0)
                  .u32(0)
                  .u32(1)
                  .u32(0)
                  .s);
  Lottery(38, Bytes().u16(9).u8(2).u16(0).s);
  EXPECT_EQ(c.FMyPrizeTotals[6], 1u);
  EXPECT_EQ(c.FMyPrizeTotals[3], 2u);
  const auto& items = c.FPurchaseList->Items;
  std::vector<std::string> texts;
  for (const auto& i : items) texts.push_back(i.Text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), G("头奖 x") + "1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), G("普奖 x") + "2"), texts.end());
  // The winners' list brings the draw's numbers.
  Bytes winners;
  winners.u8(38).u16(9).u8(6).u16(1).u8(3).raw(std::string("abc") + std::string(13, '\0')).u16(1);
  for (int i = 0; i < 9; ++i) winners.raw(std::string(19, '\0'));
  Dispatch(151, winners.s);
  texts.clear();
  for (const auto& i : items) texts.push_back(i.Text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "03,02,03,04,05,06," + G("特别号:") + "09"),
            texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), G("由") + "abc" + G("获得") + "1" + G("组_")),
            texts.end());

  // The prize pool: A1 = pool div winners times the own first prizes.
  Bytes pool;
  pool.u8(41).u16(9).i64(0).i64(1000000).u32(3).i64(500).u32(0).i64(0).u32(0).i64(0).u32(0);
  Dispatch(151, pool.s);
  texts.clear();
  for (const auto& i : items) texts.push_back(i.Text);
  EXPECT_NE(
      std::find(texts.begin(), texts.end(), G("晶化钻X") + "1 " + G("个") + "333333" + G("元")),
      texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "4000" + G("元")), texts.end());
  // The common prize's heading is kept in Big5.
  EXPECT_NE(std::find(texts.begin(), texts.end(), plat::ConvertEncoding("普獎：", "UTF-8", "BIG5")),
            texts.end());

  // Claim all, the quantities arrive, one option a tier, and the claim.
  c.ClaimClick();
  ASSERT_NE(qel_ChooseForm, nullptr);
  qel_ChooseForm->Box->SetText(G("全部兑换"));
  qel_ChooseForm->OkButton->OnPress();
  EXPECT_EQ(c.FClaimKind, 6);
  ASSERT_NE(qel_DoskLotto2, nullptr);
  Lottery(42, Bytes().u32(5).u32(6).u32(7).u32(8).s);
  EXPECT_EQ(qel_ControlForm->FLottoPrizeQuantities[3], 8);
  c.FDrawBox->SetText("10");
  TDosk_Lotto2& x = *qel_DoskLotto2;
  const auto click = [&](int32_t left, int32_t firstRow, int option) {
    x.MouseDown(0, x.Left + left + 5, x.Top + firstRow + 21 * option + 3);
  };
  click(18, 80, 1);
  click(18, 80, 2);  // a tier takes one pick
  EXPECT_EQ(Notices().back(), G("头奖:选项上限已满"));
  click(218, 80, 0);
  x.ExchangeClick();
  EXPECT_EQ(Notices().back(), G("尚未完成,各组选项"));
  click(418, 80, 2);
  click(418, 250, 1);
  x.ExchangeClick();
  EXPECT_EQ(Hex(FirstSent()), "A2 1C 0A 00 06 02 01 03 02");
  EXPECT_EQ(qel_DoskLotto2, nullptr);
}

TEST_F(Lotto, ClosingTheClaimEndsOnlyItsOwnEffectAndTheEventDrawIsKept) {
  Dispatch(188, Bytes().u8(78).u16(321).s);
  EXPECT_EQ(stage_->FLottoEventDrawNo, 321);
  OpenLottoClaim(0);
  ASSERT_NE(qel_NumGiftForm, nullptr);
  EXPECT_EQ(qel_NumGiftForm->FDrawBox->GetEntry(0), "1") << "draw 0 offers draw 1 alone";
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_NumGiftForm->FDrawBox->GetText(), "1") << "the newest draw stands chosen";
  qel_NumGiftForm->FDrawBox->SetText("2");
  qel_NumGiftForm->ClaimClick();
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), G("请选择期数"));
  TB_Num_Gift_Form::Close();
  EXPECT_EQ(qel_NumGiftForm, nullptr);
}

TEST_F(Lotto, APoolReckonsWithThePrizesArrivedBeforeItAndRecordsAreListedAsSent) {
  Lottery(37, Bytes().u8(1).u16(10).s);
  OpenLottoClaim(0);
  ASSERT_NE(qel_NumGiftForm, nullptr);
  TB_Num_Gift_Form& c = *qel_NumGiftForm;
  c.QueryClick();
  Sent();
  const auto count = [&](const std::string& text) {
    return std::count_if(c.FPurchaseList->Items.begin(), c.FPurchaseList->Items.end(),
                         [&](const TB_ListItem& i) { return i.Text == text; });
  };
  const std::string pool = Bytes()
                               .u8(41)
                               .u16(10)
                               .i64(0)
                               .i64(1000000)
                               .u32(3)
                               .i64(0)
                               .u32(0)
                               .i64(0)
                               .u32(0)
                               .i64(0)
                               .u32(0)
                               .s;
  const std::string won = G("晶化钻X") + "1 " + G("个") + "333333" + G("元");
  Dispatch(151, pool);
  EXPECT_EQ(count(G("您各奖所中的数量：")), 1);
  EXPECT_EQ(count(G("头奖：")), 0);
  // Own picks with a first prize, the second record as the server sent it
  // (a 50 among its numbers): both are listed and kept.
  Lottery(38, Bytes()
                  .u16(10)
                  .u8(1)
                  .u16(2)
                  .raw(std::string("\x01\x02\x03\x04\x05\x06", 6))
                  .raw(std::string("\x01\x02\x03\x04\x05\x32", 6))
                  .u32(0)
                  .u32(0)
                  .u32(0)
                  .u32(0)
                  .u32(0)
                  .u32(0)
                  .u32(1)
                  .u32(0)
                  .s);
  EXPECT_EQ(c.FOwnPicks.size(), 2u);
  EXPECT_EQ(count("01,02,03,04,05,50"), 1);
  EXPECT_EQ(count(won), 0) << "the pool already shown is not written again";
  EXPECT_EQ(c.FPurchaseList->Items.back().Text, "");
  // A pool that arrives after the prizes reckons with them.
  Dispatch(151, pool);
  EXPECT_EQ(count(G("您各奖所中的数量：")), 2);
  EXPECT_EQ(count(won), 1);

  // The exchange without a claim window refuses with a notice.
  TB_Num_Gift_Form::Close();
  TDosk_Lotto2::OpenExchange();
  ASSERT_NE(qel_DoskLotto2, nullptr);
  TDosk_Lotto2& x = *qel_DoskLotto2;
  x.MouseDown(0, x.Left + 23, x.Top + 83);
  x.MouseDown(0, x.Left + 223, x.Top + 83);
  x.MouseDown(0, x.Left + 423, x.Top + 83);
  x.MouseDown(0, x.Left + 423, x.Top + 253);
  x.ExchangeClick();
  EXPECT_EQ(Notices().back(), G("请选择期数"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Lotto, QuantitiesOpenTheExchangeAndAClaimWithNoKindChosenSendsKindZero) {
  OpenLottoClaim(0);
  ASSERT_NE(qel_NumGiftForm, nullptr);
  EXPECT_EQ(qel_NumGiftForm->FClaimKind, 0);
  EXPECT_EQ(qel_DoskLotto2, nullptr);
  Lottery(42, Bytes().u32(5).u32(6).u32(7).u32(8).s);
  ASSERT_NE(qel_DoskLotto2, nullptr) << "the quantities open the window unasked";
  TDosk_Lotto2& x = *qel_DoskLotto2;
  EXPECT_EQ(x.FOptionLists[1][1], promptfill::ItemName(31081) + "X6");
  x.MouseDown(0, x.Left + 23, x.Top + 83);
  x.MouseDown(0, x.Left + 223, x.Top + 83 + 21);
  x.MouseDown(0, x.Left + 423, x.Top + 83);
  x.MouseDown(0, x.Left + 423, x.Top + 253 + 21);
  x.ExchangeClick();
  EXPECT_EQ(Hex(FirstSent()), "A2 1C 01 00 00 01 02 01 02");
  EXPECT_EQ(qel_DoskLotto2, nullptr);
}

TEST_F(Lotto, TheCounterOpensTheClaimThenTheTicketAndEachClosingEndsOnlyItsOwnEffect) {
  FreeLottoTicket();
  qel_Role1->FRoleId = 20001;  // staff roles are refused the NPC services
  Tqel_SceneCtrl& scene = *qel_SceneCtrl;
  // The counter's event: NPC services 100 and 99 (effect type 19).
  for (int service : {100, 99}) {
    TPelk_Effect& e = scene.AddEffect(nullptr);
    e.FType = 19;
    e.FValueA = service;
  }
  scene.Tick();
  ASSERT_NE(qel_NumGiftForm, nullptr);
  EXPECT_TRUE(qel_NumGiftForm->Visible);
  EXPECT_TRUE(scene.FEffectBusy);
  EXPECT_EQ(scene.FEffectCount, 2);
  // Closing twice ends the claim's effect once: the ticket's stays queued.
  TB_Num_Gift_Form::Close();
  TB_Num_Gift_Form::Close();
  EXPECT_EQ(scene.FEffectCount, 1);
  scene.Tick();
  ASSERT_NE(qel_SelectNumForm, nullptr);
  EXPECT_TRUE(qel_SelectNumForm->Visible);
  EXPECT_TRUE(scene.FEffectBusy);
  qel_SelectNumForm->CloseClick();
  EXPECT_FALSE(scene.FEffectBusy);
  EXPECT_EQ(scene.FEffectCount, 0);
  // A draw result closing the ticket again ends no other effect.
  TPelk_Effect& other = scene.AddEffect(nullptr);
  other.FType = 19;
  other.FValueA = 100;
  scene.Tick();
  ASSERT_NE(qel_NumGiftForm, nullptr);
  Lottery(37, Bytes().u8(1).u16(0).s);
  qel_GameSet->Option(82) = 0;
  Lottery(37, Bytes().u8(4).u16(0).raw(std::string("\x01\x02\x03\x04\x05\x06\x07", 7)).s);
  EXPECT_EQ(qel_NumGiftForm, nullptr) << "the draw closes the claim, which ends its own effect";
  EXPECT_EQ(scene.FEffectCount, 0);
}

TEST_F(Lotto, ClaimAnswersWithoutTheClaimWindowAndANegativeQuantityChangeNothing) {
  ASSERT_EQ(qel_NumGiftForm, nullptr);
  // A claim text and a prize result arriving after the player closed the
  // claim window do not bring it back.
  Lottery(41, Bytes().u16(10).i64(0).i64(1000000).s);
  EXPECT_EQ(qel_NumGiftForm, nullptr);
  Lottery(38, Bytes().u16(10).u8(1).u16(1).raw(std::string("\x01\x02\x03\x04\x05\x06", 6)).s);
  EXPECT_EQ(qel_NumGiftForm, nullptr);

  // The quantities stop at a negative one: those before it are kept, the
  // exchange window stays closed.
  qel_ControlForm->FLottoPrizeQuantities = {1, 1, 1, 1};
  Lottery(42, Bytes().u32(5).u32(6).u32(static_cast<uint32_t>(-1)).u32(8).s);
  EXPECT_EQ(qel_ControlForm->FLottoPrizeQuantities, (std::array<int32_t, 4>{5, 6, 1, 1}));
  EXPECT_EQ(qel_DoskLotto2, nullptr);
  Lottery(42, Bytes().u32(0).u32(0).u32(0).u32(0).s);
  EXPECT_NE(qel_DoskLotto2, nullptr) << "zero quantities are not negative";
}

}  // namespace lotto_test
