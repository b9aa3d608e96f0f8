// The festival quiz driven by its start messages (181 sub 15, 184 subs 96,
// 174, 182 and 184) against question files written by the sample-data
// writer: the answers arranged to the server's positions, the replies of
// each kind for an answer, no answer and giving up, the countdown, and the
// starts that must open nothing.
#include "features/events/festival_quiz.h"

#include <algorithm>
#include <deque>
#include <set>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/question_file_writer.h"
#include "scene/scene_ctrl.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

std::string QuizG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

TQuestionRecord QuizRecord(const char* a4) {
  TQuestionRecord r;
  r.Question = "q";
  r.Answers = {"right", "two", "three", QuizG(a4)};
  return r;
}

std::array<std::string, 4> QuizArranged(TQuestionRecord r, uint8_t kind, uint8_t p,
                                        std::deque<int> draws = {}) {
  ArrangeQuizAnswers(r, kind, p, [&draws](uint32_t) {
    const int d = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return d;
  });
  return r.Answers;
}

TEST(FestivalQuizArrangement, TheRightAnswerStandsAtThePositionAndTheOthersFollowTheRule) {
  using A = std::array<std::string, 4>;
  const std::string none = QuizG("以上皆非"), all = QuizG("以上皆是");
  struct Case {
    const char* a4;
    uint8_t kind, p;
    std::deque<int> draws;
    A rows;
  };
  const Case cases[] = {
      // A last "none/all of the above" stays last: 3, 2, 4 around the right one.
      {"以上皆非", 3, 2, {}, {"three", "right", "two", none}},
      {" 以上皆是 ", 1, 1, {}, {"right", "three", "two", " " + all + " "}},
      // The lovers' quiz rotates by the position.
      {"four", 5, 1, {}, {"right", "two", "three", "four"}},
      {"four", 5, 2, {}, {"four", "right", "two", "three"}},
      {"four", 5, 3, {}, {"three", "four", "right", "two"}},
      {"four", 5, 4, {}, {"two", "three", "four", "right"}},
      // Others draw the order; a drawn answer already placed is drawn again.
      {"four", 3, 4, {2, 2, 0, 1}, {"four", "two", "three", "right"}},
      {"four", 1, 1, {1, 1, 1, 2, 0}, {"right", "three", "four", "two"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a4) + " kind " + std::to_string(c.kind) + " p " +
                 std::to_string(c.p));
    TQuestionRecord r = QuizRecord(c.a4);
    EXPECT_EQ(QuizArranged(r, c.kind, c.p, c.draws), c.rows);
  }
}

class FestivalQuiz : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    sampledata::WriteQuestionFiles(dir_.str());
  }
  void TearDown() override {
    if (Morv_StitchQA1) Morv_StitchQA1->CloseQuiz();
    qel_MenuHandler->ProcessQueues();
    ChoiceListsFixture::TearDown();
  }
  void WriteFile(uint8_t kind, const std::vector<sampledata::SampleQuestion>& qs) {
    const TQuestionFile f = QuestionFileOfKind(kind);
    std::string name = f.Name;
    name.replace(name.find('\\'), 1, "/");
    plat::WriteWholeFile(dir_.str() + name, sampledata::EncodeQuestionFile(qs, f.Key));
  }
  void Stitch(const std::string& positions) { Dispatch(181, Bytes().u8(15).raw(positions).s); }
  // Chooses row i with a click and presses OK.
  void Answer(int row) {
    TMorv_StitchQA& w = *Morv_StitchQA1;
    if (row >= 0) w.MouseDown(ssLeft, w.Left + 60, w.Top + 160 + 35 * row);
    w.FOkButton->OnPress();
  }
  void Frame() {
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->ProcessQueues();
  }
  static const std::string kTen;
};

const std::string FestivalQuiz::kTen = "\x01\x02\x03\x04\x01\x02\x03\x04\x01\x02";

TEST_F(FestivalQuiz, TenRightAnswersSendTheTenPositionsAndAWrongOneThoseBeforeIt) {
  Stitch(kTen);
  ASSERT_NE(Morv_StitchQA1, nullptr);
  TMorv_StitchQA* w = Morv_StitchQA1;
  ASSERT_EQ(w->FQuestions.size(), 10u);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
  std::set<std::string> rights;
  for (const auto& q : sampledata::SampleQuestionsOfKind(1)) rights.insert(q.Answers[0]);
  for (size_t i = 0; i < 10; ++i) {
    // The arranged question shows its right answer at the server's row.
    const uint8_t p = static_cast<uint8_t>(kTen[i]);
    EXPECT_EQ(rights.count(w->FQuestions[i].Answers[p - 1]), 1u) << i;
    EXPECT_TRUE(Sent().empty());
    Answer(p - 1);
  }
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 0E 01 02 03 04 01 02 03 04 01 02"});
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_NE(qel_MenuHandler->ModalWindow, w);
  Frame();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));

  Stitch(kTen);
  Answer(0);
  Answer(1);
  Answer(0);  // the third's right answer is at row 3
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 0E 01 02 00 00 00 00 00 00 00 00"});
  EXPECT_EQ(Morv_StitchQA1, nullptr);
}

TEST_F(FestivalQuiz, TheStitchCountdownGivesUpAfterFifteenSecondsWithANotice) {
  Stitch(kTen);
  ASSERT_NE(Morv_StitchQA1, nullptr);
  EXPECT_EQ(Morv_StitchQA1->FSecondsLeft, 15);
  for (int s = 0; s < 14; ++s) {
    qel_NowTime += 1001;
    Frame();
  }
  ASSERT_NE(Morv_StitchQA1, nullptr);
  EXPECT_EQ(Morv_StitchQA1->FSecondsLeft, 1);
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1001;
  Frame();
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 0E 00 00 00 00 00 00 00 00 00 00"});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{QuizG("时间到！请多加练习...")});
}

TEST_F(FestivalQuiz, TheSingleQuestionQuizzesSendTheChosenAnswerElevenOrFive) {
  struct Case {
    uint8_t sub;
    const char* chosen;  // after choosing row 2
    const char* none;
    const char* giveUp;
  };
  const Case cases[] = {
      {96, "98 5D 03", "98 5D 0B", "98 5D 05"},
      {174, "98 AC 03", "98 AC 0B", "98 AC 05"},
      {182, "98 B2 03", "98 B2 0B", "98 B2 05"},
      {184, "98 B4 03", "98 B4 0B", "98 B4 05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub);
    Dispatch(184, Bytes().u8(c.sub).u16(3).u8(2).s);
    ASSERT_NE(Morv_StitchQA1, nullptr);
    // Question 3 is record 2; its right answer stands at row 2.
    EXPECT_EQ(Morv_StitchQA1->FQuestions[0].Question, QuizG("中秋节赏的是什么？"));
    EXPECT_EQ(Morv_StitchQA1->FQuestions[0].Answers[1], QuizG("月亮"));
    EXPECT_EQ(Morv_StitchQA1->FSecondsLeft, 20);
    Answer(2);
    Dispatch(184, Bytes().u8(c.sub).u16(1).u8(1).s);
    Answer(-1);
    Dispatch(184, Bytes().u8(c.sub).u16(1).u8(1).s);
    Morv_StitchQA1->FGiveUpButton->OnPress();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{c.chosen, c.none, c.giveUp}));
    EXPECT_EQ(Morv_StitchQA1, nullptr);
    Frame();
  }
}

TEST_F(FestivalQuiz, TheQuestionAndItsAnswersAreDrawnInTheLargeFont) {
  Dispatch(184, Bytes().u8(96).u16(3).u8(2).s);
  ASSERT_NE(Morv_StitchQA1, nullptr);
  TMorv_StitchQA& w = *Morv_StitchQA1;
  texttest::FixtureFonts fonts;
  plat::Surface screen(800, 600), want(800, 600);
  screen.Fill(0);
  want.Fill(0);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &screen;
  w.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  const TQuestionRecord& q = w.FQuestions[0];
  fonts.R().DrawLargeText(w.Left + 25, w.Top + 40, 0, 0x0841, 0, 476, 32, "1." + q.Question, want,
                          true);
  const int32_t answerY[4] = {150, 185, 220, 258};
  for (size_t i = 0; i < 4; ++i)
    fonts.R().DrawLargeText(w.Left + 76, w.Top + answerY[i], 0, 0x0841, 0, 476, 18, q.Answers[i],
                            want, true);
  // From the question down (the seconds stand above it).
  int32_t ink = 0, differing = 0;
  for (int32_t y = w.Top + 40; y < w.Top + 310; ++y)
    for (int32_t x = w.Left; x < w.Left + 500; ++x) {
      ink += want.PixelAt(x, y) == 0x0841;
      differing += screen.PixelAt(x, y) != want.PixelAt(x, y);
    }
  EXPECT_GT(ink, 0);
  EXPECT_EQ(differing, 0);
}

TEST_F(FestivalQuiz, AStartWhileAQuizIsOpenIsIgnored) {
  Dispatch(184, Bytes().u8(96).u16(1).u8(1).s);
  TMorv_StitchQA* w = Morv_StitchQA1;
  ASSERT_NE(w, nullptr);
  for (uint8_t sub : {96, 174, 182, 184}) Dispatch(184, Bytes().u8(sub).u16(2).u8(4).s);
  Stitch(kTen);
  EXPECT_EQ(Morv_StitchQA1, w);
  EXPECT_EQ(w->FKind, 3);
  EXPECT_EQ(w->FQuestions[0].Question, QuizG("元宵节要吃什么？"));
}

TEST_F(FestivalQuiz, AStartWithNoQuestionToAskClosesWithoutAReply) {
  // A question number outside the file, a start cut short, a count of
  // positions other than ten, a position off the rows, a missing file, and
  // a stitch file whose first sixty records cannot fill ten slots: nothing
  // stays open or is sent.
  Dispatch(184, Bytes().u8(96).u16(13).u8(1).s);
  Dispatch(184, Bytes().u8(174).u16(0).u8(1).s);
  Dispatch(184, Bytes().u8(182).u16(1).s);
  Stitch(kTen.substr(0, 9));
  // A right answer off the four rows.
  Stitch("\x01\x02\x03\x04\x05\x02\x03\x04\x01\x02");
  Dispatch(184, Bytes().u8(96).u16(1).u8(0).s);
  plat::DeleteFileAt(dir_.str() + "dat/Olwen.dat");
  Dispatch(184, Bytes().u8(184).u16(1).u8(1).s);
  std::vector<sampledata::SampleQuestion> none(70);
  for (auto& q : none) q.Answers = {QuizG("以上皆非"), "a", "b", "c"};
  none[65].Answers = {"x", "a", "b", "c"};  // beyond the first sixty
  WriteFile(1, none);
  Stitch("\x04\x04\x04\x04\x04\x04\x04\x04\x04\x01");
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(Sent().empty());
  Frame();
  // One fitting record is enough for the one slot it fits.
  none[3].Answers = {"x", "a", "b", "c"};
  WriteFile(1, none);
  Stitch("\x01\x04\x04\x04\x04\x04\x04\x04\x04\x04");
  ASSERT_NE(Morv_StitchQA1, nullptr);
  EXPECT_EQ(Morv_StitchQA1->FQuestions[0].Answers[0], "x");
}

}  // namespace

// The quiz game asks the server for its quiz; the server's end of the game
// (181 sub-code 16) closes a quiz still open, and ends the game only once.
TEST_F(FestivalQuiz, TheServersEndOfTheQuizGameClosesAQuizStillOpen) {
  ASSERT_NE(qel_SceneCtrl, nullptr);
  qel_SceneCtrl->StartMiniGame(17);
  const std::vector<std::string> asked = SentHex();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "94 0D"), asked.end());
  Stitch(kTen);
  ASSERT_NE(Morv_StitchQA1, nullptr);
  TMorv_StitchQA* w = Morv_StitchQA1;
  TakeNotices();

  Dispatch(181, Bytes().u8(16).u8(1).s);
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_FALSE(qel_SceneCtrl->MiniGameRunning());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{QuizG("成功")});
  const std::vector<std::string> ended = Sent();
  EXPECT_FALSE(ended.empty());
  Frame();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));

  // A second end finds no game: nothing more goes out.
  Dispatch(181, Bytes().u8(16).u8(1).s);
  EXPECT_TRUE(Sent().empty());
}
