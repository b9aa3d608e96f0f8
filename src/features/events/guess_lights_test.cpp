// The lantern riddles of map 2808 in a running game stage: the event made,
// filled and ended by message 181 (and the scene change), lantern numbers
// off the twenty ignored, a click asking for the riddle and the answer
// opening the festival quiz on it, the result texts and the prize notice,
// and a lit lantern's light merged into the scene's light layer.
#include "features/events/guess_lights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/events/festival_quiz.h"
#include "features/lifeskills/scene_objects.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "sampledata/picture_writers.h"
#include "sampledata/question_file_writer.h"
#include "sampledata/scene_objects_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/man/man.h"
#include "world/map_view/map_ctrl.h"

namespace {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class GuessLights : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    sampledata::WriteQuestionFiles(dir_.str());
    sampledata::WriteSceneObjectArchives(dir_.str());
    // One light mask pair: 8x8, 100 in the middle 4x4 and 20 round it.
    std::vector<uint16_t> light(64, 20);
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x) light[static_cast<size_t>(y * 8 + x)] = 100;
    sampledata::WriteMrg(dir_.str() + "pic/mask.mrg",
                         {{"mask1", sampledata::PlainPicEntryBytes(8, 8, light)},
                          {"mask2", sampledata::PlainPicEntryBytes(8, 8, light)}});
    LoadOverlayPictures();
    pictures_ =
        std::make_unique<testsupport::UiPicCache>(sampledata::WishLanternPictures(), 400000);
    if (!qel_FrameBuffer.FPixels) qel_FrameBuffer.SetSize(800, 600);
    riddles_ = sampledata::SampleQuestionsOfKind(2);
  }
  void TearDown() override {
    if (Morv_StitchQA1) Morv_StitchQA1->CloseQuiz();
    FreeGuessLights();
    FreeSceneObjects();
    qel_MenuHandler->ProcessQueues();
    pictures_.reset();
    FreeOverlayPictures();
    ChoiceListsFixture::TearDown();
  }
  void Msg(uint8_t sub, const std::string& rest = {}) {
    Dispatch(181, Bytes().u8(sub).raw(rest).s);
  }
  void OnMap(uint16_t map) {
    qel_SceneCtrl->FMapNo = map;
    qel_SceneCtrl->FSceneKind = kSceneKindElement;
    if (Tqel_Man* own = OwnMan()) own->SetMap(map);
  }
  TMorv_GuessLight& L(int n) { return *Morv_GuessLightHandler1->Light(n); }
  // The view on lanterns 11 and 12 and one scene draw with the mouse at the
  // screen point.
  void DrawAt(int32_t mx, int32_t my) {
    qel_MapCtrl->FViewX = 1114 - 100;
    qel_MapCtrl->FViewY = 405 - 100;
    qel_MenuHandler->MouseX = mx;
    qel_MenuHandler->MouseY = my;
    qel_MenuHandler->Hovered = nullptr;
    qel_HoverState.FHoveredControl = nullptr;
    qel_SceneCtrl->DrawBackground();
  }
  // A click on the paper of lantern 12.
  void ClickLantern12() {
    const int32_t x = 1256 - (1114 - 100) + 30, y = 405 - (405 - 100) + 150;
    DrawAt(x, y);
    qel_NowTime += 1000;
    qel_MenuHandler->MouseDown(0, ssLeft, x, y);
    qel_MenuHandler->MouseUp(0, 0, x, y);
    qel_MenuHandler->ProcessQueues();
  }
  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::vector<sampledata::SampleQuestion> riddles_;
};

TEST_F(GuessLights, TheEventIsMadeFilledAndEndedByItsMessagesAndIgnoresLanternsOffTheTwenty) {
  // Nothing but the start and the verdict speaks while no event runs.
  for (uint8_t sub : {19, 20, 21, 22, 23, 25}) Msg(sub, Bytes().u8(1).u16(1).u8(1).s);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_FALSE(qel_MapCtrl->FFireworksOn);
  // The verdict is told without lanterns too.
  Msg(24, Bytes().u8(2).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你猜错了！")});
  EXPECT_FALSE(qel_MapCtrl->FFireworksOn);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);

  Msg(17);
  ASSERT_NE(Morv_GuessLightHandler1, nullptr);
  TMorv_GuessLightHandler* h = Morv_GuessLightHandler1;
  Msg(17);
  EXPECT_EQ(Morv_GuessLightHandler1, h) << "a second start keeps the running event";
  ASSERT_EQ(h->FRiddles.size(), riddles_.size());
  EXPECT_EQ(L(1).FX, 103);
  EXPECT_EQ(L(20).FY, 945);

  // Riddles 2 and 0 (already guessed) and 3: only the first three lanterns.
  Msg(19, Bytes().u16(2).u16(0).u16(3).s);
  EXPECT_EQ(L(1).FQuestion, riddles_[1].Question);
  EXPECT_EQ(L(1).FActive, 1);
  EXPECT_EQ(L(2).FActive, 0);
  EXPECT_EQ(L(2).FQuestion, G("已被答过！"));
  EXPECT_EQ(L(3).FRiddle, 3);
  EXPECT_EQ(L(4).FRiddle, 0);
  EXPECT_TRUE(L(4).FQuestion.empty());

  struct Row {
    uint8_t sub;
    std::string rest;
  };
  // Lantern numbers 0 and 21..255, and a riddle off the table, change no
  // lantern and read nothing outside.
  const Row offRange[] = {
      {21, Bytes().u8(0).u16(1).s},   {21, Bytes().u8(21).u16(1).s},
      {20, Bytes().u8(0).u8(255).s},  {23, Bytes().u8(21).u32(kOwnId).u16(1).s},
      {23, Bytes().u8(0).u32(1).u16(1).s}, {22, Bytes().u8(0).u8(1).s},
  };
  for (const Row& r : offRange) Msg(r.sub, r.rest);
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  Msg(21, Bytes().u8(5).u16(60000).s);
  EXPECT_EQ(L(5).FRiddle, 60000);
  EXPECT_TRUE(L(5).FQuestion.empty());
  Msg(23, Bytes().u8(5).u32(99).u16(1).s);  // guessed, its riddle off the table
  EXPECT_EQ(L(5).FActive, 0);
  EXPECT_TRUE(L(5).FAnswer.empty());

  // A lantern goes out and a new riddle lights it again, its old result gone.
  Msg(20, Bytes().u8(3).u8(4).s);
  EXPECT_EQ(L(3).FActive, 0);
  EXPECT_EQ(L(4).FActive, 0);
  L(3).FAnswer = "old";
  Msg(21, Bytes().u8(3).u16(4).s);
  EXPECT_EQ(L(3).FActive, 1);
  EXPECT_EQ(L(3).FQuestion, riddles_[3].Question);
  EXPECT_TRUE(L(3).FAnswer.empty());

  // A wrong guess is told; a right one sets off the map's fireworks.
  Msg(24, Bytes().u8(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你猜错了！")});
  Msg(24, Bytes().u8(1).s);
  EXPECT_TRUE(qel_MapCtrl->FFireworksOn);
  EXPECT_EQ(qel_MapCtrl->FBarrageStep, 70);

  Msg(18);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);
  // The scene change ends a running event too.
  Msg(17);
  Dispatch(8, Bytes().u16(3300).u16(10).u16(10).u8(0).s);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);
}

TEST_F(GuessLights, TheWishLanternsMessageWithTwoEndsTheRiddlesAndKeepsTheWishes) {
  const auto wishLanterns = [this](uint8_t how) { Dispatch(188, Bytes().u8(77).u8(how).s); };
  wishLanterns(1);
  ASSERT_NE(quov_WhishLightHandler, nullptr);
  Tquov_WhishLightHandler* wishes = quov_WhishLightHandler;
  Msg(17);
  ASSERT_NE(Morv_GuessLightHandler1, nullptr);
  wishLanterns(2);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);
  EXPECT_EQ(quov_WhishLightHandler, wishes) << "the wish lanterns stay as they were";
  // With no riddles running it ends nothing, and the other values leave
  // the riddles alone.
  wishLanterns(2);
  Msg(17);
  wishLanterns(9);
  EXPECT_NE(Morv_GuessLightHandler1, nullptr);
}

TEST_F(GuessLights, AClickAsksForTheRiddleAndTheAnswerOpensTheQuizOnIt) {
  Msg(17);
  OnMap(kGuessLightMap);
  Msg(25, Bytes().u16(1).u16(1).u16(1).u16(1).u16(1).u16(1).u16(1).u16(1).u16(1).u16(1).u16(1)
              .u16(2).s);
  Sent();
  ClickLantern12();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 0F 0C"});
  EXPECT_EQ(Morv_GuessLightHandler1->FSelected, 12);
  // The quiz for another lantern opens nothing, nor one cut short before
  // its answer's row.
  Msg(22, Bytes().u8(11).u8(3).s);
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  Msg(22, Bytes().u8(12).s);
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_EQ(Morv_GuessLightHandler1->FQuizOpen, 0);
  qel_MenuHandler->ProcessQueues();
  Msg(22, Bytes().u8(12).u8(3).s);
  ASSERT_NE(Morv_StitchQA1, nullptr);
  TMorv_StitchQA& quiz = *Morv_StitchQA1;
  ASSERT_EQ(quiz.FQuestions.size(), 1u);
  EXPECT_EQ(quiz.FQuestions[0].Question, riddles_[1].Question);
  EXPECT_EQ(quiz.FQuestions[0].Answers[2], riddles_[1].Answers[0]);
  EXPECT_EQ(Morv_GuessLightHandler1->FQuizOpen, 1);
  // While the riddle shows, clicks on lanterns ask nothing.
  ClickLantern12();
  EXPECT_TRUE(Sent().empty());
  quiz.MouseDown(ssLeft, quiz.Left + 60, quiz.Top + 160 + 35 * 2);
  quiz.FOkButton->OnPress();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 10 0C 03"});
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_EQ(Morv_GuessLightHandler1->FQuizOpen, 0);
  // A guessed lantern is out: clicks on it ask nothing.
  Msg(20, Bytes().u8(12).s);
  ClickLantern12();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GuessLights, TheEndOfTheEventClosesAnOpenRiddle) {
  Msg(17);
  OnMap(kGuessLightMap);
  Bytes riddles;
  for (int n = 1; n <= 12; ++n) riddles.u16(1);
  Msg(19, riddles.s);
  ClickLantern12();
  Msg(22, Bytes().u8(12).u8(1).s);
  ASSERT_NE(Morv_StitchQA1, nullptr);
  Msg(18);
  EXPECT_EQ(Morv_StitchQA1, nullptr);
  EXPECT_EQ(Morv_GuessLightHandler1, nullptr);
}

TEST_F(GuessLights, AGuessedRiddleShowsItsAnswerWinnerAndPrizeAndTheWinnerIsTold) {
  Item(4101, "jade");
  Msg(17);
  Msg(21, Bytes().u8(7).u16(3).s);
  Msg(23, Bytes().u8(7).u32(kOwnId).u16(4101).s);
  EXPECT_EQ(L(7).FActive, 0);
  EXPECT_EQ(L(7).FQuestion, riddles_[2].Question);
  EXPECT_EQ(L(7).FAnswer, riddles_[2].Answers[0]);
  EXPECT_EQ(L(7).FPrize, "jade");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("获得奖品：") + "jade"});
  // Someone else's win tells the player nothing.
  Msg(21, Bytes().u8(7).u16(3).s);
  Msg(23, Bytes().u8(7).u32(4444).u16(4101).s);
  EXPECT_EQ(L(7).FAnswer, riddles_[2].Answers[0]);
  EXPECT_TRUE(TakeNotices().empty());
}

// The lanterns hang on map 2808 only; there the view takes every lantern
// whose spot lies up to a picture's width left of it or its height above
// it, since such a lantern reaches into the view.
TEST_F(GuessLights, OnlyMap2808ShowsLanternsAndTheViewTakesThoseReachingIntoIt) {
  Msg(17);
  Bytes riddles;
  for (int n = 1; n <= 20; ++n) riddles.u16(1);
  Msg(19, riddles.s);
  const auto listed = [this](int n) {
    for (int32_t k = 0; k < qel_MapCtrl->FDrawCount; ++k)
      if (qel_MapCtrl->FDrawItems[static_cast<size_t>(k)].object == &L(n)) return true;
    return false;
  };
  // Elsewhere the event runs, but nothing is drawn, lit or clicked.
  OnMap(3300);
  std::fill(qel_LightMap.FPixels, qel_LightMap.FPixels + 800 * 600, uint16_t{64});
  Sent();
  ClickLantern12();
  EXPECT_FALSE(listed(12));
  EXPECT_EQ(qel_LightMap.Pixel(287, 190), 64) << "no light";
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_GuessLightHandler1->FSelected, 0);

  OnMap(kGuessLightMap);
  struct Case {
    int32_t vx, vy;
    bool shown;
  } cases[] = {
      // Lantern 12's spot is (1256, 405).
      {1256 + 95, 405, true},   {1256 + 96, 405, false},  {1256, 405 + 204, true},
      {1256, 405 + 205, false}, {1256 - 894, 405, true},  {1256 - 895, 405, false},
      {1256, 405 - 743, true},  {1256, 405 - 744, false},
  };
  for (const Case& c : cases) {
    qel_MapCtrl->FViewX = c.vx;
    qel_MapCtrl->FViewY = c.vy;
    qel_SceneCtrl->DrawBackground();
    EXPECT_EQ(listed(12), c.shown) << c.vx << "," << c.vy;
  }
}

// The hover texts: the question over the paper, the answer under the
// question's 16-byte rows, and the winner and prize lines only once the
// riddle was guessed.
TEST_F(GuessLights, TheHoverTextsStandUnderTheQuestionsRowsAndTheResultLinesOnlyOnceGuessed) {
  Msg(17);  // the riddles are read before the fonts take the data folder
  OnMap(kGuessLightMap);
  size_t r = 1;
  while (r <= riddles_.size() && riddles_[r - 1].Question.size() % 16 == 0) ++r;
  ASSERT_LE(r, riddles_.size()) << "a question whose last row is short";
  const auto l = static_cast<int32_t>(20 * ((riddles_[r - 1].Question.size() + 15) / 16));
  Msg(21, Bytes().u8(12).u16(static_cast<uint16_t>(r)).s);
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &back;
  // Lantern 12 on the screen with the view of DrawAt.
  const int32_t sx = 1256 - (1114 - 100), sy = 405 - (405 - 100);
  const auto hoverAndDraw = [&] {
    back.Fill(0);
    DrawAt(sx + 30, sy + 150);
    EXPECT_TRUE(qel_MenuHandler->Hovered == &L(12));
    qel_SceneCtrl->DrawOverlay();
  };
  const auto glyphAt = [&](int32_t y) {
    return texttest::SmallFullAt(back, sx, y, 0xFFFF) >= 0 ||
           texttest::SmallHalfAt(back, sx, y, 0xFFFF) >= 0;
  };
  hoverAndDraw();
  EXPECT_TRUE(glyphAt(sy + 40)) << "the question";
  EXPECT_FALSE(glyphAt(sy + l + 60)) << "no winner line before the guess";
  EXPECT_FALSE(glyphAt(sy + l + 80)) << "no prize line before the guess";
  Item(4101, "jade");
  Msg(23, Bytes().u8(12).u32(4444).u16(4101).s);
  hoverAndDraw();
  EXPECT_TRUE(glyphAt(sy + 40)) << "the question";
  EXPECT_TRUE(glyphAt(sy + l + 40)) << "the answer";
  EXPECT_TRUE(glyphAt(sy + l + 60)) << "答对者：";
  EXPECT_TRUE(glyphAt(sy + l + 80)) << "奖品：jade";
  EXPECT_FALSE(glyphAt(sy + l + 100));
  qel_BackSurface = savedBack;
}

TEST_F(GuessLights, ALitLanternBrightensTheLightLayerByTheMaximumRule) {
  Msg(17);
  OnMap(kGuessLightMap);
  std::fill(qel_LightMap.FPixels, qel_LightMap.FPixels + 800 * 600, uint16_t{64});
  // Lantern 12 at screen (242, 100): its light centred on (287, 190).
  DrawAt(-100, -100);
  EXPECT_EQ(qel_LightMap.Pixel(287, 190), 200) << "100 doubled beats 64";
  EXPECT_EQ(qel_LightMap.Pixel(284, 187), 64) << "20 doubled is darker";
  EXPECT_EQ(qel_LightMap.Pixel(300, 190), 64) << "outside the mask";
  // An unlit lantern, or the own man on another map, adds no light.
  Msg(20, Bytes().u8(12).s);
  std::fill(qel_LightMap.FPixels, qel_LightMap.FPixels + 800 * 600, uint16_t{64});
  DrawAt(-100, -100);
  EXPECT_EQ(qel_LightMap.Pixel(287, 190), 64);
  Msg(21, Bytes().u8(12).u16(1).s);
  if (Tqel_Man* own = OwnMan()) own->SetMap(3300);
  DrawAt(-100, -100);
  EXPECT_EQ(qel_LightMap.Pixel(287, 190), 64);
}

}  // namespace
