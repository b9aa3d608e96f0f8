// The master's teaching settings as the master menu and the server's
// answers (185/12, 185/15) open and fill them: the default list, the
// level rules with and without a sect, removing and saving.
#include "features/economy/teaching/teaching_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class TeachingSettingsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->FSpecialSkills.fill(SkillRecord{});
    qel_Role1->FKongfu.fill(KongfuSlot{});
  }
  void TearDown() override {
    if (auto* w = Window()) w->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  static Tquov_WuGonTrain* Window() {
    return dynamic_cast<Tquov_WuGonTrain*>(OpenFeatureWindowOf("Tquov_WuGonTrain"));
  }
  void Basic(int index, uint16_t level) {
    qel_Role1->FSpecialSkills[static_cast<size_t>(index)].Level = level;
  }
  // Choice 1 of the master menu.
  Tquov_WuGonTrain& Open() {
    qel_MorvForm->MasterMenuChoice(1);
    Tquov_WuGonTrain* w = Window();
    EXPECT_NE(w, nullptr);
    Sent();
    return *w;
  }
  static void ClickLeft(Tquov_WuGonTrain& w, int32_t row) {
    w.MouseDown(0, w.Left + 70, w.Top + 201 + 21 * row + 5);
  }
  static void ClickRight(Tquov_WuGonTrain& w, int32_t row, bool right = false) {
    if (right)
      w.RightMouseDown(0, w.Left + 400, w.Top + 201 + 21 * row + 5);
    else
      w.MouseDown(0, w.Left + 400, w.Top + 201 + 21 * row + 5);
  }
  static const TeachEntry& Entry(int i) { return TeachingData().Entries[static_cast<size_t>(i)]; }
};

TEST_F(TeachingSettingsTest, AFirstOpeningListsTheBasicArtsAboveLevelTwoAtHalf) {
  Basic(0, 10);
  Basic(5, 2);
  Basic(13, 9);
  Tquov_WuGonTrain& w = Open();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  ASSERT_EQ(TeachingData().Count, 2);
  EXPECT_EQ(Entry(0).Id, 8001);
  EXPECT_EQ(Entry(0).Level, 5);
  EXPECT_EQ(Entry(1).Id, 8015) << "拆招卸力";
  // Without a sect 85 % of 9 is 8 (7.65): the 4 taught stays.
  EXPECT_EQ(Entry(1).Level, 4);
  // 基本暗器 from tab 1 is 8014.
  Basic(14, 6);
  w.FLeftScroll->SetPosition(9);
  ClickLeft(w, 5);
  EXPECT_EQ(Entry(2).Id, 8014);
  EXPECT_EQ(Entry(2).Name, BasicArtName(14));
  ClickLeft(w, 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此武功已经列入传授栏")});
}

TEST_F(TeachingSettingsTest, LevelsFollowTheMastersOwnWithoutASect) {
  Basic(0, 100);
  Basic(8, 200);
  Dispatch(185, Bytes().u8(12).u16(8001).u16(50).u16(8009).u16(60).s);
  Tquov_WuGonTrain& w = Open();
  ClickRight(w, 0);
  w.OnTeachLevel(true, 86);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{
                G("设定此武功等级不能超过85级  无门派只能要传授武功等级的80% 请重新输入")});
  w.OnTeachLevel(true, 49);
  EXPECT_EQ(TakeNotices().size(), 1u) << "below half the master's level";
  w.OnTeachLevel(true, 85);
  EXPECT_EQ(Entry(0).Level, 85);
  ClickRight(w, 1);
  w.OnTeachLevel(true, 121);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此基本武功传授不能超过120级")});
  // Opening raised the 60 to half of 85 % of the master's 200.
  EXPECT_EQ(Entry(1).Level, 85);
  EXPECT_EQ(EightyFivePercent(10), 8);
  EXPECT_EQ(EightyFivePercent(30), 26) << "25.5 goes to the even 26";
  EXPECT_EQ(EightyFivePercent(70), 60) << "59.5 goes to the even 60";
}

TEST_F(TeachingSettingsTest, RemovingClosesTheGapAndSaveSendsTheChangesAndTheIntro) {
  Basic(0, 100);
  Dispatch(185, Bytes().u8(12).u16(8001).u16(50).u16(20001).u16(30).u16(20002).u16(40).s);
  Dispatch(185, Bytes().u8(15).raw("hello").s);
  Tquov_WuGonTrain& w = Open();
  ASSERT_EQ(TeachingData().Count, 3);
  ClickRight(w, 0, true);
  EXPECT_EQ(TeachingData().Count, 3) << "a basic art stays";
  ClickRight(w, 1, true);
  EXPECT_EQ(TeachingData().Count, 2);
  EXPECT_EQ(Entry(1).Id, 20002);
  EXPECT_EQ(Entry(30).Id, 0);
  Sent();
  w.FSave->OnPress();
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  // Entries 1..30 changed: the two left and the emptied rest.
  EXPECT_EQ(sent[0].substr(0, 10), Bytes().u8(153).u8(12).u16(20002).u16(40).u16(0).u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你要传授的武功等级已经设定成功")});
  // The memo's text ends with a line break, the server's did not: the
  // text goes without its last break and is kept whole.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Bytes().u8(153).u8(13).raw("hello").s);
  EXPECT_EQ(TeachingData().Intro, "hello\r\n");
  w.FSave->OnPress();
  EXPECT_TRUE(Sent().empty()) << "nothing changed since";
}

// The memo shows a stored introduction up to its final line break, as a
// memo's lines hold a text: one that already ends with a break, saved
// unchanged, compares equal to the memo's lines and is neither sent nor
// changed.
TEST_F(TeachingSettingsTest, AnUnchangedIntroductionEndingWithABreakIsNotSent) {
  Dispatch(185, Bytes().u8(12).u16(8001).u16(1).s);
  Dispatch(185, Bytes().u8(15).raw("hi\r\n").s);
  Tquov_WuGonTrain& w = Open();
  w.FSave->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TeachingData().Intro, "hi\r\n");
}

// The introduction saved once is what the next opening shows: saving it
// again unchanged sends nothing and keeps the stored text as it was.
TEST_F(TeachingSettingsTest, AnIntroductionSavedOnceIsNotSentAgainAfterReopening) {
  Dispatch(185, Bytes().u8(12).u16(8001).u16(1).s);
  Dispatch(185, Bytes().u8(15).raw("hello").s);
  Open().FSave->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(13).raw("hello").s});
  for (int opening = 0; opening < 2; ++opening) {
    Window()->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    Open().FSave->OnPress();
    EXPECT_TRUE(Sent().empty()) << opening;
    EXPECT_EQ(TeachingData().Intro, "hello\r\n") << opening;
  }
}

// 185/12 while the window is open: its right list scrolls over the new
// entries (six rows show).
TEST_F(TeachingSettingsTest, ANewListFromTheServerSetsTheOpenWindowsRowCount) {
  Dispatch(185, Bytes().u8(12).u16(8001).u16(1).s);
  Tquov_WuGonTrain& w = Open();
  EXPECT_EQ(w.FRightScroll->Max, 0);
  Bytes list;
  list.u8(12);
  for (uint16_t i = 0; i < 9; ++i) list.u16(static_cast<uint16_t>(20001 + i)).u16(10);
  Dispatch(185, list.s);
  EXPECT_EQ(TeachingData().Count, 9);
  EXPECT_EQ(w.FRightScroll->Max, 3);
}

// The two scroll bars' own places: buttons at x 337 (left) and 665
// (right), y 167 and 342; the thumbs at x 334 and 662 from y 189; no track.
TEST_F(TeachingSettingsTest, TheScrollBarsSitWhereTheWindowPutsThem) {
  Tquov_WuGonTrain& w = Open();
  struct Case {
    THobb_Scroll* bar;
    int32_t buttonX, thumbX;
  } cases[] = {{w.FLeftScroll, 337, 334}, {w.FRightScroll, 665, 662}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.bar->UpButton->Left, c.buttonX);
    EXPECT_EQ(c.bar->UpButton->Top, 167);
    EXPECT_EQ(c.bar->DownButton->Left, c.buttonX);
    EXPECT_EQ(c.bar->DownButton->Top, 342);
    EXPECT_EQ(c.bar->Thumb->Left, c.thumbX);
    EXPECT_EQ(c.bar->Thumb->MinPos, 189);
    EXPECT_EQ(c.bar->TrackPicture, -1);
  }
  // Tab 1's fifteen basic arts scroll by the down button.
  w.FLeftScroll->DownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(w.FLeftScroll->Position, 1);
}

// The power rule covers every art, a self-created one too (its power is
// the formula of the row it was built on); without a sect a self-created
// art is judged by its power in the self-created arts' table, which no
// message fills, not by that formula.
TEST_F(TeachingSettingsTest, PowerRefusalsCoverEveryArtAndTheSelfCreatedTable) {
  // Rows 0 and 1 of the attribute table: powers 60 and 40 at level 100.
  std::string table{2, 0};
  for (const auto& [id, a] : {std::pair<int32_t, float>{1600, 60.0f}, {1601, 40.0f}}) {
    std::string r = DrillAtrRecord(id, {3, 0, 0}, 0);
    const float b = 1.0f, c = 0.0f;
    std::memcpy(&r[28], &a, 4);
    std::memcpy(&r[32], &b, 4);
    std::memcpy(&r[36], &c, 4);
    table += r;
  }
  KFManager().ReadAttributes(table);
  // Message 182/3: the self-created arts 20001 on row 0 and 20002 on row 1.
  Bytes arts;
  arts.u8(3);
  for (const auto& [id, row] : {std::pair<uint16_t, uint8_t>{20001, 0}, {20002, 1}})
    arts.u16(id).u8(row).u8(0).u32(0).u8(1).u8(2).raw("zz").raw(std::string(12, '\0'));
  Dispatch(182, arts.s);
  struct Case {
    const char* what;
    uint16_t id;
    const char* notice;  // empty: listed
  };
  const Case cases[] = {
      {"power 60 on its row", 20001, "武功威力过大 无法传授"},
      {"power 40 on its row, not in the self-created table", 20002, ""},
  };
  for (const Case& c : cases) {
    Dispatch(185, Bytes().u8(12).s);
    qel_Role1->FKongfu.fill(KongfuSlot{});
    qel_Role1->FKongfu[0] = KongfuSlot{0, 100, 7, c.id};
    Tquov_WuGonTrain& w = Open();
    TakeNotices();
    w.FTabs[1]->OnPress();
    ClickLeft(w, 0);
    const std::string notice = c.notice;
    if (notice.empty()) {
      EXPECT_TRUE(TakeNotices().empty()) << c.what;
      EXPECT_EQ(Entry(0).Id, c.id) << c.what;
    } else {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.what;
      EXPECT_EQ(Entry(0).Id, 0) << c.what;
    }
    w.CloseWindow();
    qel_MenuHandler->ProcessQueues();
  }
  Dispatch(182, Bytes().u8(3).s);
  KFManager().Unload();
}

}  // namespace
