// The lottery word cards through their messages and buttons: the
// gift window's allotment and exchanges, the wildcard word, and a trade
// with another player as the server relays it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/tablegames/lotto/word_cards.h"
#include "features/tablegames/word_card_exchange.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_list_box.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/small_derived_widgets.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "world/role/role.h"

namespace word_cards_test {

using testsupport::Bytes;
using testsupport::Hex;
constexpr int32_t kPartner = 20002;

std::string W(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class WordCards : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeWordCardWindows();
    qel_WordCardExchange = 0;
    GameStageFixture::TearDown();
  }
  void Lottery(uint8_t sub, const std::string& body) {
    Dispatch(151, std::string(1, char(sub)) + body);
  }
  // Sub-code 11 with owned counts by word.
  void Counts(std::initializer_list<std::pair<uint8_t, uint16_t>> words) {
    Bytes b;
    for (const auto& [w, n] : words) b.u8(w).u16(n);
    Lottery(11, b.s);
  }
  TB_ChangeGiftForm& Gift() { return *qel_ChangeGiftForm; }
  void Allot(int word, int times) {
    for (int i = 0; i < times; ++i) Gift().FPlus[static_cast<size_t>(word - 1)]->OnPress();
  }
  // A press on a gift's entry and OK on the question.
  void Exchange(int gift) {
    Gift().MouseDown(0, Gift().Left + 310, Gift().Top + 53 + 20 * gift + 5);
    qel_OKCancelForm->OkClick();
  }
  std::string Payload(std::initializer_list<std::pair<uint8_t, uint16_t>> entries, uint8_t code) {
    Bytes b;
    b.u8(0xA2).u8(2).u8(code);
    for (const auto& [w, n] : entries) b.u8(w).u16(n);
    return Hex(b.s);
  }
  std::string FirstSent() {
    const auto s = Sent();
    return s.empty() ? std::string() : Hex(s.front());
  }
};

TEST_F(WordCards, TheCountsOutsideATradeFillTheGiftWindow) {
  ASSERT_EQ(qel_WordCardExchange, 0);
  Counts({{1, 3}, {22, 1}, {23, 9}});
  ASSERT_NE(qel_ChangeGiftForm, nullptr);
  EXPECT_TRUE(Gift().Visible);
  EXPECT_EQ(Gift().FOwned[0], 3);
  EXPECT_EQ(Gift().FOwned[21], 1);
  // Plus moves one to the allotment while one is owned; reset gives back.
  Allot(1, 5);
  EXPECT_EQ(Gift().FOwned[0], 0);
  EXPECT_EQ(Gift().FAllotted[0], 3);
  EXPECT_EQ(Gift().FAllottedLabels[0]->Caption, "3");
  Gift().FResetButton->OnPress();
  EXPECT_EQ(Gift().FOwned[0], 3);
  // Pages: the last shows word 22 alone; next does nothing there.
  for (int i = 0; i < 5; ++i) Gift().FNextButton->OnPress();
  EXPECT_EQ(Gift().FPage, 3);
  EXPECT_TRUE(Gift().FWordLabels[21]->Visible);
  EXPECT_FALSE(Gift().FWordLabels[20]->Visible);
}

TEST_F(WordCards, GiftsSpendTheWordsTheirRulesName) {
  struct Row {
    const char* what;
    int gift;
    std::vector<std::pair<int, int>> allot;
    std::string payload;
    std::vector<std::pair<int, int>> left;  // allotted afterwards
  } rows[] = {
      {"six of word 4", 6, {{4, 7}}, Payload({{4, 6}}, 6), {{4, 1}}},
      {"word 4 and others",
       6,
       {{4, 3}, {1, 2}, {2, 2}},
       Payload({{4, 3}, {1, 2}, {2, 1}}, 6),
       {{2, 1}}},
      {"a run past word 14",
       7,
       {{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}},
       Payload({{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}}, 7),
       {}},
      {"the first four",
       9,
       {{3, 1}, {5, 1}, {9, 1}, {10, 1}, {12, 1}},
       Payload({{3, 1}, {5, 1}, {9, 1}, {10, 1}}, 8),
       {{12, 1}}},
      {"a weapon", 12, {{16, 2}}, Payload({{16, 1}}, 17), {{16, 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Bytes counts;
    for (uint8_t w = 1; w <= 22; ++w) counts.u8(w).u16(9);
    Lottery(11, counts.s);
    for (const auto& [w, n] : r.allot) Allot(w, n);
    Sent();
    Exchange(r.gift);
    EXPECT_EQ(FirstSent(), r.payload);
    std::array<int32_t, kWordCount> left{};
    for (const auto& [w, n] : r.left) left[static_cast<size_t>(w - 1)] = n;
    EXPECT_EQ(Gift().FAllotted, left);
  }
  // A rule that does not hold: a notice and nothing sent.
  Bytes counts;
  counts.u8(4).u16(2);
  Lottery(11, counts.s);
  Allot(4, 2);
  Gift().MouseDown(0, Gift().Left + 310, Gift().Top + 53 + 20 * 6 + 5);
  EXPECT_EQ(Notices().back(), W("兑换球数不足"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WordCards, AStoredWildcardOpensTheWordChoice) {
  Lottery(12, Bytes().u8(1).u8(5).s);
  ASSERT_NE(qel_ChangeGiftForm, nullptr);
  EXPECT_EQ(Gift().FOwned[4], 1);
  EXPECT_EQ(Notices().back(), W("储值成功，您得到一个「") + WordCharacter(5) + W("」"));
  for (uint8_t word : {0, 19}) Lottery(12, Bytes().u8(1).u8(word).s);
  EXPECT_EQ(qel_ChooseWordForm, nullptr);
  Lottery(12, Bytes().u8(2).u8(5).s);
  EXPECT_EQ(Notices().back(), W("彩球卡储值失败"));

  Lottery(12, Bytes().u8(1).u8(18).s);
  ASSERT_NE(qel_ChooseWordForm, nullptr);
  EXPECT_EQ(Gift().FOwned[17], 0) << "the wildcard is not counted";
  qel_ChooseWordForm->FBox->SetText("?");
  qel_ChooseWordForm->FOkButton->OnPress();
  EXPECT_EQ(Notices().back(), W("请选择所要的字"));
  qel_ChooseWordForm->FBox->SetText(WordCharacter(3));
  qel_ChooseWordForm->FOkButton->OnPress();
  EXPECT_EQ(FirstSent(), "A2 03 03");
  EXPECT_EQ(qel_ChooseWordForm, nullptr);
  Lottery(14, Bytes().u8(1).s);
  EXPECT_EQ(Notices().back(), W("兑奖成功"));
}

TEST_F(WordCards, ATradeRelaysOffersAndConfirmationsAndKeepsTheTradeFlagAfterItsEnd) {
  AddMan(kPartner, "partner");
  qel_Role1->FMoney = 5000;
  Lottery(15, Bytes().u32(kPartner).s);
  ASSERT_TRUE(qel_OKCancelForm->Visible);
  qel_OKCancelForm->OkClick();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Hex(sent[0]), "A2 05 22 4E 00 00 01");
  EXPECT_EQ(Hex(sent[1]), "A2 01");
  Counts({{2, 4}});
  ASSERT_NE(qel_ChangeWordForm, nullptr);
  EXPECT_EQ(qel_ChangeGiftForm, nullptr) << "the counts fill the trade window while it runs";
  TB_ChangeWordForm& t = *qel_ChangeWordForm;
  EXPECT_EQ(t.FNames[1]->Caption, "") << "on the asked side only sub-code 16 names the partner";

  // A press on a row of the own list asks for that word's count, a press
  // on the "金钱" caption for the money.
  const auto pressWord = [&](int row) {
    TB_ListBox& list = *t.FLists[0];
    const auto box = list.ScreenRect();
    const auto r = list.RowRects[static_cast<size_t>(row)];
    list.MouseDown(0, box.Left + r.Left + 1, box.Top + r.Top + 1);
  };
  // The offer of word 2: above the owned count refused, then 3, then 0.
  pressWord(1);
  qel_TextInputForm->FEditor->SetText("5");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Notices().back(), W("数字已超过上限"));
  pressWord(1);
  qel_TextInputForm->FEditor->SetText("3");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(FirstSent(), "A2 06 02 03 00");
  pressWord(1);
  qel_TextInputForm->FEditor->SetText("0");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(FirstSent(), "A2 06");
  t.FMoneyCaptions[0]->MouseDown(0, 0, 0);
  qel_TextInputForm->FEditor->SetText("4000");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(FirstSent(), "A2 0B A0 0F 00 00");

  // Confirm freezes the offer; the partner's confirmation shows, and a
  // partner offer arriving afterwards leaves both marks as they are.
  t.FConfirmButtons[0]->OnPress(0, 0);
  EXPECT_EQ(FirstSent(), "A2 07");
  EXPECT_FALSE(t.FLists[0]->Enabled);
  EXPECT_FALSE(t.FMoneyCaptions[0]->Enabled);
  EXPECT_TRUE(t.FTradeButtons[0]->Enabled);
  Lottery(20, Bytes().u32(kPartner).s);
  EXPECT_EQ(t.FConfirmButtons[1]->SourceRect.Left, 70);
  EXPECT_EQ(Notices().back(), W("对方已经确认了"));
  Lottery(17, Bytes().u8(5).u16(2).u8(0).u8(6).u16(1).s);
  EXPECT_EQ(t.FLists[1]->GetItem(4).Text, WordCharacter(5) + "x 2");
  EXPECT_EQ(t.FLists[1]->GetItem(5).Text, WordCharacter(6) + "x 0") << "word 0 ends the list";
  EXPECT_EQ(t.FConfirmButtons[0]->SourceRect.Left, 70);
  EXPECT_EQ(t.FConfirmButtons[1]->SourceRect.Left, 70);
  EXPECT_FALSE(t.FLists[0]->Enabled) << "the own offer stays frozen";
  Lottery(22, Bytes().u32(777).s);
  EXPECT_EQ(t.FMoneyAmounts[1]->Caption, "777");
  EXPECT_EQ(t.FConfirmButtons[1]->SourceRect.Left, 70);

  t.FTradeButtons[0]->OnPress(0, 0);
  EXPECT_EQ(FirstSent(), "A2 08");
  EXPECT_FALSE(t.FTradeButtons[0]->Enabled);
  Lottery(19, Bytes().u8(0).s);
  EXPECT_EQ(qel_ChangeWordForm, nullptr);
  EXPECT_EQ(Notices().back(), W("交易取消"));

  // The trade has ended, yet without the word-card command in between the
  // next counts fill a new trade window, not the gift window.
  Counts({{3, 1}});
  ASSERT_NE(qel_ChangeWordForm, nullptr);
  EXPECT_TRUE(qel_ChangeWordForm->Visible);
  EXPECT_EQ(qel_ChangeGiftForm, nullptr);
  // Its close button cancels at once; the flag still stays set.
  qel_ChangeWordForm->FCloseButton->OnPress();
  EXPECT_EQ(FirstSent(), "A2 09");
  EXPECT_EQ(qel_ChangeWordForm, nullptr);
  EXPECT_EQ(qel_WordCardExchange, 1);
  // Result 3 only closes the window.
  Lottery(22, Bytes().u32(1).s);
  ASSERT_NE(qel_ChangeWordForm, nullptr);
  const size_t notices = Notices().size();
  Lottery(19, Bytes().u8(3).s);
  EXPECT_EQ(qel_ChangeWordForm, nullptr);
  EXPECT_EQ(Notices().size(), notices);
  // A role not in view is ignored.
  Lottery(20, Bytes().u32(99).s);
  Lottery(16, Bytes().u32(99).u8(2).s);
  EXPECT_EQ(Notices().size(), notices);
}

}  // namespace word_cards_test
