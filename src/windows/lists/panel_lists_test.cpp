// The command panel's lists: the tips file and its panel, the light
// effects with their removal, and the timed effects with the time left.
#include "windows/lists/panel_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/tables/tip_file.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/surface.h"
#include "sampledata/tip_file_writer.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/flash_pics.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

std::string PanelG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class PanelLists : public ChoiceListsFixture {
 protected:
  void WriteTips(const std::vector<TipRecord>& tips) {
    std::filesystem::create_directories(dir_.str() + "dat");
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/tip.dat", sampledata::EncodeTipFile(tips)));
  }
};

TEST(TipFile, RecordsAreReadAtTheirOffsetsAndClampedToTheirFields) {
  std::string bytes(4 + 2 * kTipRecordSize, '\0');
  bytes[2] = 2;
  char* r = &bytes[4];
  r[0] = 1, r[1] = '7';                        // label "7"
  r[6] = 3, r[7] = 'A', r[8] = 'B', r[9] = 'C';  // title
  r[47] = 2, r[48] = 'h', r[49] = 'i';         // text
  char* s = &bytes[4 + kTipRecordSize];
  s[0] = 9;    // more than the label's 5 bytes
  s[6] = static_cast<char>(200);  // more than the title's 40
  std::string problem;
  const std::vector<TipRecord> tips = ParseTipFile(bytes, problem);
  EXPECT_EQ(problem, "");
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0].Label, "7");
  EXPECT_EQ(tips[0].Title, "ABC");
  EXPECT_EQ(tips[0].Text, "hi");
  EXPECT_EQ(tips[1].Label.size(), 5u);
  EXPECT_EQ(tips[1].Title.size(), 40u);
  // The sample writer lays the same bytes out.
  EXPECT_EQ(sampledata::EncodeTipFile({{"7", "ABC", "hi"}}).substr(4), bytes.substr(4, kTipRecordSize));
}

TEST(TipFile, AShortFileKeepsItsWholeRecords) {
  const std::string whole = sampledata::EncodeTipFile({{"1", "a", "x"}, {"2", "b", "y"}});
  std::string problem;
  EXPECT_EQ(ParseTipFile(whole.substr(0, whole.size() - 1), problem).size(), 1u);
  EXPECT_EQ(problem, "count 2 but 1 records");
  EXPECT_TRUE(ParseTipFile("\x01", problem).empty());
  EXPECT_EQ(problem, "no tip count");
}

TEST_F(PanelLists, TipsAreListedByLabelAndPaddedTitleAndReadOnce) {
  WriteTips({});
  qel_CommandForm->ExecuteNumberedCommand(8032);
  EXPECT_TRUE(List().FShown);
  EXPECT_TRUE(List().FLines.empty());
  // Read once a run: a file written later is not seen.
  WriteTips({{"1", "0123456789", "text"}});
  List().CloseForm();
  ShowTipList();
  EXPECT_TRUE(List().FLines.empty());
  qel_CommandForm->FTipsLoaded = false;
  List().CloseForm();
  ShowTipList();
  ASSERT_EQ(List().FLines.size(), 1u);
  EXPECT_EQ(List().FLines[0], "1.0123456789" + std::string(25, ' '));
  EXPECT_FALSE(List().FCloseOnClick);
}

TEST_F(PanelLists, ATipOpensItsPanelAndAnEmptyOneOnlyClosesIt) {
  WriteTips({{"1", "a", "The text"}, {"2", "b", ""}});
  ShowTipList();
  OnTipChosen(List(), 1);
  ASSERT_NE(NormalPanel, nullptr);
  EXPECT_TRUE(NormalPanel->Visible);
  EXPECT_EQ(NormalPanel->FLines[THobb_NormalForm::kQuestion].Text, "The text");
  EXPECT_EQ(NormalPanel->Left, 280);
  EXPECT_TRUE(List().FShown) << "the list stays behind the panel";
  OnTipChosen(List(), 2);
  EXPECT_EQ(NormalPanel, nullptr);
  OnTipChosen(List(), 9);
  EXPECT_EQ(NormalPanel, nullptr);
}

// The tip's text starts at (10, 10) of the panel at (280, 112), in
// yellow, and wraps at the close button (292 - 10 = 282 pixels: 35 small
// glyphs of 8) onto lines 15 + 10 pixels apart.
TEST_F(PanelLists, TheTipWrapsAtTheCloseButtonWithItsLineGap) {
  WriteTips({{"1", "a", std::string(36, 'A')}});
  ShowTipList();
  OnTipChosen(List(), 1);
  ASSERT_NE(NormalPanel, nullptr);
  // The fonts take the resource folder over: the tips are read first.
  texttest::FixtureFonts fonts;
  plat::Surface back{800, 600};
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  back.Fill(0);
  NormalPanel->Paint();
  constexpr uint16_t kYellow = 0xFFE0;
  EXPECT_EQ(texttest::SmallHalfAt(back, 290, 122, kYellow), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(back, 290 + 8 * 34, 122, kYellow), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(back, 290 + 8 * 35, 122, kYellow), -1);
  EXPECT_EQ(texttest::SmallHalfAt(back, 290, 147, kYellow), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(back, 298, 147, kYellow), -1);
  qel_BackSurface = saved;
}

TEST_F(PanelLists, TimedLinesPadShortNamesAndDropLongOnes) {
  TMorv_Form& f = List();
  AddTimedLine(f, "abc", 61000);
  AddTimedLine(f, std::string(18, 'n'), 1000);
  AddTimedLine(f, std::string(21, 'n'), 1000);
  ASSERT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FLines[0], "abc" + std::string(13, ' ') + PanelG("1分1秒"));
  EXPECT_EQ(f.FLines[1], std::string(18, 'n') + PanelG("1秒"));
}

TEST_F(PanelLists, APillShowsTheTimeItHasLeft) {
  const int64_t now = 45000LL * 86400000LL;
  qel_Role1->FTimedPills[1] = Tqel_Role::TTimedPill{now - 100000, 3600, 1};
  qel_Role1->FTimedPills[2] = Tqel_Role::TTimedPill{now - 100000, 90, 1};  // over
  qel_Role1->FTimedPills[0] = Tqel_Role::TTimedPill{now, 3600, 0};         // not working
  FillTimedEffectList(List(), now);
  ASSERT_EQ(List().FLines.size(), 1u);
  EXPECT_EQ(List().FLines[0], PanelG("练功丹") + std::string(10, ' ') + PanelG("58分20秒"));
}

class LightEffects : public PanelLists {
 protected:
  void SetUp() override {
    PanelLists::SetUp();
    record_.Id = 300;
    record_.Enabled = 1;
    record_.Kind = 2;
    record_.DisplayName = "Halo";
    set_.Record = &record_;
    Slot().FSet = &set_;
    Slot().FActive = true;
    Slot().FLifetime = 0;
  }
  void TearDown() override {
    Slot().FSet = nullptr;
    set_.Record = nullptr;
    PanelLists::TearDown();
  }
  TSingleFlashPicDraw& Slot() { return qel_Mans->MyRole->FFlashPics[1]; }
  FlashPicRecord record_;
  TSingleFlashPicMem set_;
};

TEST_F(LightEffects, AListedEffectIsRemovedOnConfirmation) {
  qel_CommandForm->ExecuteNumberedCommand(8034);
  TMorv_Form& f = List();
  ASSERT_EQ(f.FLines, std::vector<std::string>{"Halo  " + PanelG("(永久)")});
  OnLightEffectChosen(f, 1);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, PanelG("是否要删除光影[") + "Halo]");
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 3A 03 2C 01"});
  EXPECT_FALSE(f.FShown);
}

TEST_F(LightEffects, AnEndedEffectAsksNothingAndAWideIdIsNotSent) {
  FillLightEffectList(List());
  Slot().FActive = false;
  OnLightEffectChosen(List(), 1);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  OnLightEffectChosen(List(), 2);  // no effect on that line
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  OnLightEffectDeleteConfirmed(List(), true, 65536);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
