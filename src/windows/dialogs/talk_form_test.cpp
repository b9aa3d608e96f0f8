// The NPC dialogue window: paging through plain talks and scripted scenes
// (empty lines skipped, the arrow by speaker), questions with answers under
// the mouse, the answer rectangles, the clamps on what callers pass, server
// message 94, and the portrait and text on pixels.
#include "windows/dialogs/talk_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "foundation/tables/npc_table.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "net/link_services.h"
#include "platform/surface.h"
#include "sampledata/shared_dialog_pictures.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"

namespace {

// Two NPCs in the table while a test runs: code 501 with portrait 12 and
// code 502 without one.
class TalkNpcs {
 public:
  TalkNpcs() : saved1_(NpcTable[1]), saved2_(NpcTable[2]), savedCount_(NpcCount) {
    NpcTable[1] = NpcRecord{};
    NpcTable[1].Id = 501;
    NpcTable[1].PortraitNo = 12;
    NpcTable[1].FigureCode = 10002;
    NpcTable[1].SetName("Wang");
    NpcTable[2] = NpcRecord{};
    NpcTable[2].Id = 502;
    NpcTable[2].SetName("Li");
    NpcCount = 2;
  }
  ~TalkNpcs() {
    NpcTable[1] = saved1_;
    NpcTable[2] = saved2_;
    NpcCount = savedCount_;
  }

 private:
  NpcRecord saved1_, saved2_;
  uint16_t savedCount_;
};

class TalkWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    talk = std::make_unique<Tqel_TalkForm>();
    manager.AddWindow(talk.get());
  }
  void TearDown() override {
    manager.RemoveWindow(talk.get());
    talk.reset();
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
  }
  void Frame() {
    manager.ProcessQueues();
    manager.PaintAll();
  }
  // The arrow shown: 'U' upper, 'L' lower, '-' none.
  char Arrow() const {
    if (talk->FUpperNextButton->Visible) return 'U';
    return talk->FLowerNextButton->Visible ? 'L' : '-';
  }

  TalkNpcs npcs;
  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  std::unique_ptr<Tqel_TalkForm> talk;
};

TEST_F(TalkWindow, PlainTalksSkipEmptyLinesAndAlternateTheArrow) {
  const struct {
    std::vector<std::string> lines;
    std::vector<std::pair<int32_t, char>> pages;  // line shown and its arrow, press by press
  } cases[] = {
      {{"", "npc", "me", "npc2"}, {{1, 'U'}, {2, 'L'}, {3, 'U'}}},
      {{"", "npc", "", "npc2"}, {{1, 'U'}, {3, 'U'}}},
      {{"me", "npc"}, {{0, 'L'}, {1, 'U'}}},
      {{"", ""}, {{1, 'U'}}},
      {{}, {{0, 'L'}}},
  };
  for (const auto& c : cases) {
    talk->Clear();
    talk->ShowLines(c.lines);
    Frame();
    ASSERT_TRUE(talk->Visible);
    EXPECT_EQ(manager.ModalWindow, talk.get());
    for (size_t i = 0; i < c.pages.size(); ++i) {
      EXPECT_EQ(talk->FLineIndex, c.pages[i].first) << c.lines.size() << " page " << i;
      EXPECT_EQ(Arrow(), c.pages[i].second) << c.lines.size() << " page " << i;
      EXPECT_TRUE(talk->Visible);
      talk->NextPage();
      Frame();
    }
    EXPECT_FALSE(talk->Visible) << "the press after the last page closes";
    EXPECT_FALSE(manager.Modal);
  }
}

TEST_F(TalkWindow, ScriptedScenesNameTheirSpeakerAndLeaveSpeakerModeWhenClosed) {
  talk->Clear();
  talk->FSpeakerMode = 1;
  talk->ShowSpeakers({501, 0, 502, 0}, {"hello", "hi", "", ""});
  Frame();
  EXPECT_EQ(talk->FSpeakerName, "Wang");
  EXPECT_EQ(talk->CurrentSpeaker(), Tqel_TalkForm::TSpeaker::Npc);
  EXPECT_EQ(Arrow(), 'U');
  talk->NextPage();
  EXPECT_EQ(talk->CurrentSpeaker(), Tqel_TalkForm::TSpeaker::Player);
  EXPECT_EQ(Arrow(), 'L');
  talk->NextPage();  // the remaining lines are empty
  Frame();
  EXPECT_FALSE(talk->Visible);
  EXPECT_EQ(talk->FSpeakerMode, 0);

  // A plain talk afterwards pairs pages by parity again.
  talk->Clear();
  talk->ShowLines({"me", "npc"});
  Frame();
  EXPECT_EQ(talk->CurrentSpeaker(), Tqel_TalkForm::TSpeaker::Player);
  talk->NextPage();
  EXPECT_EQ(talk->CurrentSpeaker(), Tqel_TalkForm::TSpeaker::Partner);

  // The scene's conversation: a line without a speaker is the player's;
  // no speakers at all shows nothing.
  talk->Clear();
  talk->SetConversation({502}, {"a", "b"});
  ASSERT_TRUE(talk->ShowDialog(0, nullptr));
  EXPECT_EQ(talk->SpeakerAt(1), 0);
  talk->Clear();
  talk->SetConversation({}, {});
  EXPECT_FALSE(talk->ShowDialog(0, nullptr));
}

TEST_F(TalkWindow, AQuestionTakesTheAnswerUnderTheMouse) {
  std::vector<int32_t> chosen;
  talk->Clear();
  talk->SetText("which?");
  talk->SetAnswers({"one", "two", "three"});
  talk->ShowDialog([&](int32_t i) { chosen.push_back(i); });
  EXPECT_TRUE(talk->Visible) << "a question shows at once";
  Frame();
  EXPECT_EQ(Arrow(), '-');
  const TRect r2 = talk->FAnswerRects[2];
  manager.SetMousePos(r2.Left + 5, r2.Top + 3);
  Frame();
  EXPECT_EQ(talk->FAnswerColors[2], 0xF800);
  EXPECT_EQ(talk->FAnswerColors[1], 0xFFFF);

  talk->MouseDown(0, r2.Left + 5, r2.Top - 1);  // between answers 1 and 2
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(manager.ModalWindow, talk.get());
  talk->MouseDown(0, r2.Left + 5, r2.Top + 3);
  EXPECT_EQ(chosen, std::vector<int32_t>{2});
  EXPECT_FALSE(manager.Modal);
  Frame();
  EXPECT_FALSE(talk->Visible);
}

TEST_F(TalkWindow, AnswerRectanglesGrowByRowsOfFortyBytes) {
  talk->SetAnswer(0, std::string(41, 'a'));
  talk->SetAnswer(1, "b");
  talk->SetAnswer(6, "ignored");
  talk->SetAnswer(-1, "ignored");
  EXPECT_EQ(talk->FAnswerRects[0], (TRect{100 + 205, 100 + 230, 100 + 520, 100 + 260}));
  EXPECT_EQ(talk->FAnswerRects[1].Top, 100 + 262);
  EXPECT_EQ(talk->FAnswerRects[1].Bottom, 100 + 277);
  EXPECT_EQ(talk->FAnswerCount, 2);
  EXPECT_EQ(talk->FAnswerMode, 1);
  talk->SetAnswerCount(9);
  EXPECT_EQ(talk->FAnswerCount, 6);
}

TEST_F(TalkWindow, NamesPortraitsAndLinesKeepToTheirLimits) {
  talk->SetNpcName("0123456789");
  EXPECT_EQ(talk->FNameX, 100 + 68);
  EXPECT_EQ(talk->FNameY, 100 + 211);

  talk->SetSpeaker(0);
  EXPECT_EQ(talk->FPortrait, Tqel_TalkForm::kDrawFigure);
  talk->SetSpeaker(502);  // an NPC without a portrait: its figure
  EXPECT_EQ(talk->FPortrait, Tqel_TalkForm::kDrawFigure);
  talk->SetSpeaker(9999);  // not an NPC
  EXPECT_EQ(talk->FPortrait, Tqel_TalkForm::kNotAnNpc);
  talk->SetSpeaker(0);
  talk->SetSpeaker(kNotAnNpcSpeaker);  // the scene's spot that is no NPC
  EXPECT_EQ(talk->FPortrait, Tqel_TalkForm::kNotAnNpc);
  talk->SetSpeaker(9999);
  EXPECT_EQ(talk->CurrentSpeaker(), Tqel_TalkForm::TSpeaker::Player);

  // Lines cut to 250 bytes, before a double-byte character that would not
  // fit; at most 64 lines.
  std::string long1 = std::string(249, 'a') + "\xD6\xD0" + "b";
  std::vector<std::string> lines(70, "x");
  lines[0] = long1;
  lines[1] = std::string(300, 'c');
  talk->ShowLines(lines);
  EXPECT_EQ(talk->FLineCount, 64);
  EXPECT_EQ(talk->FLines[0], std::string(249, 'a'));
  EXPECT_EQ(talk->FLines[1].size(), 250u);
  talk->SetText(std::string(248, 'a') + "\xD6\xD0\xD6\xD0");
  EXPECT_EQ(talk->FLines[0], std::string(248, 'a') + "\xD6\xD0");
}

TEST_F(TalkWindow, DrawsThePortraitAndTheNpcsPage) {
  testsupport::UiPicCache pictures(sampledata::SharedDialogPictures());
  texttest::FixtureFonts fonts;
  manager.RemoveWindow(talk.get());
  // The old window goes first: it hands the talk service back before the
  // new one takes it, so nothing is left pointing at a freed window.
  talk.reset();
  talk = std::make_unique<Tqel_TalkForm>();
  manager.AddWindow(talk.get());
  back.Fill(0x1234);
  talk->Clear();
  talk->SetSpeaker(501);
  talk->SetNpcName("Wang");
  talk->ShowLines({"", "Hi"});
  Frame();
  const int32_t portrait = qel_CachePicDB->IndexOfPic("s12");
  ASSERT_GE(portrait, 0);
  EXPECT_EQ(talk->FPortrait, portrait);
  // The portrait "s12" is drawn opaque from (150, 158); its plate's corner.
  EXPECT_NE(back.PixelAt(150 + 2, 158 + 2), 0x1234);
  EXPECT_EQ(back.PixelAt(99, 200), 0x1234);
  // The NPC's page at (305, 148), the name at 202 - 13 = 189, y 311.
  EXPECT_EQ(texttest::SmallHalfAt(back, 305, 148, 0xFFFF), 'H');
  EXPECT_EQ(texttest::SmallHalfAt(back, 100 + 102 - 13, 311, 0xFFFF), 'W');
}

TEST(TalkText, ServerMessage94ReplacesTheFirstLine) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  ResetLinkServices();
  {
    Tqel_StageCtrl stage;
    BuildTalkForm();
    ASSERT_NE(qel_TalkForm, nullptr);
    qel_TalkForm->SetPages({"kept"});
    stage.DispatchMessage(94, std::string(260, 'z'));
    EXPECT_EQ(qel_TalkForm->FLines[0], std::string(250, 'z'));
    EXPECT_EQ(qel_TalkForm->KeptText(), std::string(250, 'z'));
    stage.DispatchMessage(94, std::string());
    EXPECT_EQ(qel_TalkForm->FLines[0], "");
    FreeTalkForm();
    stage.DispatchMessage(94, "no window");  // nothing to fill
  }
  qel_MenuHandler = nullptr;
  ResetLinkServices();
}

}  // namespace
