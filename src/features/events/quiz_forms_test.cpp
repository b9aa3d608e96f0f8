// The quiz challenge window driven by the server's questions and summary
// (message 50, sub-codes 12 and 14) and its three buttons; the score query
// opened by command 8021 and answered by sub-code 15; the prize exchange's
// tiers, arrows, typed quantity and request.
#include "features/events/quiz_forms.h"

#include <algorithm>
#include <memory>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "windows/hud/small_buttons.h"
#include "tests/support/test_items.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

class QuizForms : public ChoiceListsFixture {
 protected:
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  void Question(const std::string& q, std::initializer_list<std::string> answers) {
    Bytes b;
    b.u8(12).str8(q);
    for (const std::string& a : answers) b.str8(a);
    Dispatch(50, b.s);
  }
  void Frame() { qel_MenuHandler->ProcessQueues(); }
  // A click on answer line i of the open quiz window.
  void ClickAnswer(int i) {
    Tdosk_StitchQA& w = *dosk_StitchQA1;
    w.MouseDown(ssLeft, w.Left + 60, w.Top + 160 + 35 * i);
  }
};

TEST_F(QuizForms, AQuestionOpensTheWindowAndTheAnswerLeavesWithTheChosenLine) {
  Question("1+1?", {"1", "2", "3", "4"});
  ASSERT_NE(dosk_StitchQA1, nullptr);
  Tdosk_StitchQA* w = dosk_StitchQA1;
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->FQuestion, "1+1?");
  EXPECT_EQ(w->FAnswers[1], "2");
  EXPECT_EQ(w->FSelected, Tdosk_StitchQA::kNothingChosen);
  EXPECT_TRUE(CommandWindows().QuizChallengeOpen());

  ClickAnswer(1);
  EXPECT_EQ(w->FSelected, 1);
  w->MouseDown(ssLeft, w->Left + 5, w->Top + 5);  // outside the answers
  EXPECT_EQ(w->FSelected, 1);
  Sent();
  w->FAnswerButton->OnPress();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 09 02"});
  EXPECT_FALSE(w->Visible);
  EXPECT_NE(qel_MenuHandler->ModalWindow, w) << "a hidden quiz holds no input";

  // The next question shows the same window with the last answer marked.
  Question("2+2?", {"4", "5", "6", "7"});
  EXPECT_EQ(dosk_StitchQA1, w);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->FSelected, 1);
  EXPECT_EQ(w->FQuestion, "2+2?");
}

TEST_F(QuizForms, NoAnswerChosenSendsElevenAndTheTextsAreCutOnCharacters) {
  // 51 double-byte characters: 102 bytes, cut to 100; an answer of "a" and
  // 15 double-byte characters (31 bytes) cut to 29.
  std::string wide;
  for (int i = 0; i < 51; ++i) wide += G("问");
  std::string answer = "a";
  for (int i = 0; i < 15; ++i) answer += G("答");
  Question(wide, {answer, "b", "c", "d"});
  Tdosk_StitchQA& w = *dosk_StitchQA1;
  EXPECT_EQ(w.FQuestion.size(), 100u);
  EXPECT_EQ(w.FAnswers[0], answer.substr(0, 29));
  Sent();
  w.FAnswerButton->OnPress();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 09 0B"});
}

TEST_F(QuizForms, GivingUpFreesTheWindowAndTheSummaryOnlyCloses) {
  qel_Role1->FQuizActive = 1;
  Question("q", {"a", "b", "c", "d"});
  Tdosk_StitchQA* w = dosk_StitchQA1;
  Sent();
  TakeNotices();
  w->FCloseButton->OnPress();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 20"});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("结束「智力大挑战活动」")});
  EXPECT_EQ(qel_Role1->FQuizActive, 0);
  EXPECT_EQ(dosk_StitchQA1, nullptr);
  Frame();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));

  Question("q", {"a", "b", "c", "d"});
  dosk_StitchQA1->FLeaveButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("「智力大挑战活动尚未结束」")});
  Dispatch(50, Bytes().u8(14).u16(3).u16(1).u32(12).u32(0).s);
  ASSERT_NE(dosk_StitchQA1, nullptr);
  EXPECT_EQ(dosk_StitchQA1->FFinished, 1);
  EXPECT_EQ(dosk_StitchQA1->FQuestion, G("「智力大挑战活动结束」"));
  EXPECT_EQ(dosk_StitchQA1->FAnswers[3], G("本次活动答对率") + "75_");
  Sent();
  dosk_StitchQA1->FAnswerButton->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dosk_StitchQA1, nullptr);
}

TEST_F(QuizForms, TheScoreQueryAsksShowsTheAnswerAndHandsOverToTheExchange) {
  Sent();
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(8021);
  ASSERT_NE(dosk_Inquire_QA1, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 0A"});
  EXPECT_EQ(qel_MenuHandler->ModalWindow, dosk_Inquire_QA1);
  // A second command while it is open opens nothing.
  qel_NowTime += 1000;
  Tdosk_Inquire_QA* query = dosk_Inquire_QA1;
  qel_CommandForm->ExecuteNumberedCommand(8021);
  EXPECT_EQ(dosk_Inquire_QA1, query);
  EXPECT_TRUE(Sent().empty());

  EXPECT_EQ(query->FPoints, 0) << "zero until the server answers";
  Dispatch(50, Bytes().u8(15).u32(40).u32(250).s);
  EXPECT_EQ(query->FCorrectCount, 40);
  EXPECT_EQ(query->FPoints, 250);

  // Line 1 (the exchange): the exchange window takes the score, the query
  // closes.
  query->MouseDown(ssLeft, query->Left + 20, query->Top + 42 + 25 + 5);
  ASSERT_NE(dosk_QA_Exchange1, nullptr);
  EXPECT_TRUE(dosk_QA_Exchange1->Visible);
  EXPECT_EQ(dosk_QA_Exchange1->FPoints, 250);
  EXPECT_EQ(dosk_Inquire_QA1, nullptr);
}

TEST_F(QuizForms, TheExchangeCountsWithinThePointsAndSendsPriceAndQuantity) {
  OpenQuizScores();
  TakeQuizScore(40, 250);
  Tdosk_Inquire_QA& query = *dosk_Inquire_QA1;
  query.MouseDown(ssLeft, query.Left + 20, query.Top + 50);  // line 0: the score view
  EXPECT_EQ(query.FShowScore, 1);
  query.MouseDown(ssLeft, query.Left + 20, query.Top + 72);  // the view takes no clicks
  EXPECT_EQ(dosk_QA_Exchange1, nullptr);
  // The score view stays for good: a query opened again offers line 1.
  query.FCloseButton->OnPress();
  Frame();
  ASSERT_EQ(dosk_Inquire_QA1, nullptr);
  OpenQuizScores();
  TakeQuizScore(40, 250);
  Tdosk_Inquire_QA& again = *dosk_Inquire_QA1;
  again.MouseDown(ssLeft, again.Left + 20, again.Top + 72);
  ASSERT_NE(dosk_QA_Exchange1, nullptr);
  EXPECT_EQ(dosk_Inquire_QA1, nullptr) << "the query hands over and closes";
  Tdosk_QA_Exchange& x = *dosk_QA_Exchange1;

  // Tier 0 (100 points): the up arrow stops at 2 with 250 points.
  for (int i = 0; i < 4; ++i) x.MouseDown(ssLeft, 325, 425);
  EXPECT_EQ(x.FQuantity, 2);
  EXPECT_EQ(x.FQuantityEditor->Text, "2");
  x.MouseDown(ssLeft, 325, 437);
  EXPECT_EQ(x.FQuantity, 1);

  // Typed "12a" reads "0" on the next frame; an over-dear count too.
  x.FQuantityEditor->SetText("12a");
  x.CheckQuantity();
  EXPECT_EQ(x.FQuantityEditor->Text, "0");
  EXPECT_EQ(x.FQuantity, 0);
  x.FQuantityEditor->SetText("3");
  x.CheckQuantity();
  EXPECT_EQ(x.FQuantity, 0);

  TakeNotices();
  Sent();
  x.FExchangeButton->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("未选择需兑换的数量！")});
  EXPECT_TRUE(Sent().empty());

  // Tier 3 (500) is too dear; tier 1 (300)... too; back to tier 0, 2 of it.
  int32_t tx = 0, ty = 0;
  Tdosk_QA_Exchange::TierPlace(1, tx, ty);
  x.MouseDown(ssLeft, x.Left + tx + 2, x.Top + ty + 2);
  EXPECT_EQ(x.FTier, 1);
  x.FQuantityEditor->SetText("");
  x.MouseDown(ssLeft, 325, 425);
  EXPECT_EQ(x.FQuantity, 0) << "300 points are more than 250";
  EXPECT_EQ(x.FQuantityEditor->Text, "") << "a refused arrow leaves the editor as it was";
  x.MouseDown(ssLeft, 325, 437);
  EXPECT_EQ(x.FQuantityEditor->Text, "") << "nothing to take away";
  Tdosk_QA_Exchange::TierPlace(0, tx, ty);
  x.MouseDown(ssLeft, x.Left + tx + 2, x.Top + ty + 2);
  x.FQuantityEditor->SetText("2");
  x.CheckQuantity();
  EXPECT_EQ(x.FCost, 200);
  x.FExchangeButton->OnPress();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 0B 64 00 02 00"});
  EXPECT_EQ(dosk_QA_Exchange1, nullptr);
}

// The exchange drawn on a small back surface: the chosen tier's prizes with
// their names, the large picture and description of the prize
// under the mouse (the first one when none is), and the outlined title.
class QuizExchangeDrawing : public QuizForms {
 protected:
  static constexpr uint16_t kFill = 0x1234;
  void SetUp() override {
    QuizForms::SetUp();
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    const char* descriptions[] = {"说明甲", "说明乙乙乙"};
    for (int i = 0; i < 2; ++i) {
      ItemRecord& r = prizes_.Add(Tdosk_QA_Exchange::TierPrizes(0)[static_cast<size_t>(i)]);
      r.Name.Assign(G(i == 0 ? "甲药" : "乙药"));
      r.Description.Assign(G(descriptions[i]));
    }
    OpenQuizScores();
    TakeQuizScore(40, 250);
    Tdosk_Inquire_QA& query = *dosk_Inquire_QA1;
    query.MouseDown(ssLeft, query.Left + 20, query.Top + 72);
  }
  void TearDown() override {
    prizes_.Clear();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    QuizForms::TearDown();
  }
  void HoverAndPaint(int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->ProcessQueues();
    back_.Fill(kFill);
    qel_MenuHandler->PaintAll();
  }
  std::vector<uint16_t> Area(int32_t l, int32_t t, int32_t r, int32_t b) const {
    std::vector<uint16_t> px;
    for (int32_t y = t; y < b; ++y)
      for (int32_t x = l; x < r; ++x) px.push_back(back_.PixelAt(x, y));
    return px;
  }
  static int Count(const std::vector<uint16_t>& px, uint16_t colour) {
    return static_cast<int>(std::count(px.begin(), px.end(), colour));
  }

  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  testsupport::TestItems prizes_;
};

TEST_F(QuizExchangeDrawing, ThePrizeUnderTheMouseIsShownLargeAndTheFirstOneOtherwise) {
  ASSERT_NE(dosk_QA_Exchange1, nullptr);
  const Tdosk_QA_Exchange& x = *dosk_QA_Exchange1;
  const auto description = [&] {
    return Area(x.Left + 375, x.Top + 150, x.Left + 375 + 112, x.Top + 150 + 32);
  };
  HoverAndPaint(5, 5);
  const auto first = description();
  EXPECT_GT(Count(first, 0xFFE0), 10) << "the first prize's description, in yellow";
  // The 120 x 120 picture covers its square (no picture archive: opaque black).
  EXPECT_EQ(Count(Area(x.Left + 250, x.Top + 140, x.Left + 370, x.Top + 260), kFill), 0);
  // The second place's name: its hover rectangle reaches 232 + 8 x its length.
  const int32_t nameLength = static_cast<int32_t>(("<<" + G("乙药") + ">>").size());
  HoverAndPaint(232 + 8 * nameLength - 1, 195 + 36 + 10);
  const auto second = description();
  EXPECT_NE(second, first);
  EXPECT_GT(Count(second, 0xFFE0), Count(first, 0xFFE0)) << "the longer description";
  HoverAndPaint(232 + 8 * nameLength, 195 + 36 + 10);
  EXPECT_EQ(description(), first) << "beside the rectangle: the first prize again";
}

TEST_F(QuizExchangeDrawing, TheTitleIsOutlined) {
  ASSERT_NE(dosk_QA_Exchange1, nullptr);
  const Tdosk_QA_Exchange& x = *dosk_QA_Exchange1;
  HoverAndPaint(5, 5);
  const auto title = Area(x.Left + 180, x.Top + 12, x.Left + 180 + 250, x.Top + 12 + 30);
  const int ink = Count(title, 0xFC00);
  EXPECT_GT(ink, 20);
  EXPECT_GT(static_cast<int>(title.size()) - ink - Count(title, kFill), 20)
      << "an outline around the letters";
}

TEST_F(QuizForms, EachTierListsItsPrizesInSixPlaces) {
  EXPECT_EQ(Tdosk_QA_Exchange::TierPrizes(6)[2], 44169);
  EXPECT_EQ(Tdosk_QA_Exchange::TierPrizes(6)[3], 0);
  EXPECT_EQ(Tdosk_QA_Exchange::TierPrizes(14)[0], 28311);
  int32_t x = 0, y = 0;
  Tdosk_QA_Exchange::TierPlace(13, x, y);
  EXPECT_EQ(x, 105);
  EXPECT_EQ(y, 80);
}

}  // namespace
