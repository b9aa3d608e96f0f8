// The organisation's member list as an officer meets it: the all-members
// command asks the server, whose answer (173 sub-code 16) opens the list
// sorted by rank; records cut short end it; the list scrolls fourteen rows
// a page, closes with its button, and shows its title and rows on pixels.
#include "features/social/organisation/org_member_form.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_scroll_bar.h"

#include <memory>
#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

std::string MemberLine(int rank, const std::string& name) {
  return plat::Utf8ToGbk("第") + std::to_string(rank) + plat::Utf8ToGbk("位阶") + "  " + name;
}

std::vector<sampledata::UiPicture> MemberPictures() {
  std::vector<sampledata::UiPicture> all = sampledata::AppearancePictures();
  for (auto& p : sampledata::GameStagePictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::SharedDialogPictures()) all.push_back(std::move(p));
  return all;
}

class OrgMemberList : public GameStageFixture {
 protected:
  static constexpr uint16_t kOrg = 21;
  void SetUp() override {
    GameStageFixture::SetUp();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    pictures_ = std::make_unique<testsupport::UiPicCache>(MemberPictures(), 4000000);
    qel_Mans->MyRole->FRoleID = kOwnId;
    Tqel_Player* me = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId));
    (me ? me : AddPlayer(kOwnId, "Me"))->FOrgId = kOrg;
    Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->AddOrg(kOrg));
    ASSERT_NE(org, nullptr);
    org->FOrgId = kOrg;
    org->FMembers[1] = kOwnId;
    org->FPosts[1] = 3;
  }
  void TearDown() override {
    FreeOrgMemberForm();
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    pictures_.reset();
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Click(int32_t x, int32_t y) {
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  // The answer: sub-code 16, then the records as the server lays them.
  void Answer(const std::string& records) { Dispatch(173, Bytes().u8(16).raw(records).s); }
  static std::string Record(int rank, const std::string& name) {
    return Bytes().u8(static_cast<uint32_t>(rank)).str8(name).s;
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

TEST_F(OrgMemberList, TheCommandAsksAndTheAnswerOpensTheListByRank) {
  qel_CommandForm->ExecuteNumberedCommand(5020);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "4F 07");
  Answer(Record(3, "Cc") + Record(1, "Aa") + Record(2, "Bb") + Record(1, "Ab"));
  ASSERT_NE(qel_OrgMemberForm, nullptr);
  Frame();
  Tzuvy_OrgMemberForm& w = *qel_OrgMemberForm;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Left, 90);
  EXPECT_EQ(w.Top, 60);
  EXPECT_EQ(w.FKind, 4);
  EXPECT_EQ(w.FItems.front(), plat::Utf8ToGbk("第1位阶  Aa"));
  // Highest rank first.
  EXPECT_EQ(w.FItems, (std::vector<std::string>{MemberLine(1, "Aa"), MemberLine(1, "Ab"),
                                                 MemberLine(2, "Bb"), MemberLine(3, "Cc")}));
  EXPECT_EQ(w.RowsShown(), 4);
  // A click on a row picks nothing and sends nothing; the close button
  // takes the list away, and the next answer brings the same window back.
  w.MouseDown(0, 90 + 80, 60 + 92);
  EXPECT_TRUE(Sent().empty());
  Click(90 + 555 + 5, 60 + 28 + 5);
  EXPECT_FALSE(w.Visible);
  Answer(Record(4, "Dd"));
  Frame();
  EXPECT_EQ(qel_OrgMemberForm, &w);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.FItems, std::vector<std::string>{MemberLine(4, "Dd")});
}

TEST_F(OrgMemberList, OnlyTheRanksFirstDigitOrdersTheLines) {
  Answer(Record(3, "Cc") + Record(12, "Ll") + Record(2, "Bb") + Record(21, "Uu"));
  ASSERT_NE(qel_OrgMemberForm, nullptr);
  // Lines are exchanged with any later one of a smaller first digit: 12
  // comes before 3, and 2 and 21 share the digit 2.
  EXPECT_EQ(qel_OrgMemberForm->FItems, (std::vector<std::string>{MemberLine(12, "Ll"), MemberLine(2, "Bb"),
                                                                  MemberLine(21, "Uu"), MemberLine(3, "Cc")}));
}

TEST_F(OrgMemberList, RecordsCutShortEndTheListAndLongNamesAreCut) {
  const struct {
    const char* what;
    std::string records;
    std::vector<std::string> lines;
    bool dropped;
  } cases[] = {
      {"empty answer", "", {}, false},
      {"a name running past the body", Record(1, "Aa") + Bytes().u8(2).u8(200).raw("Bb").s,
       {MemberLine(1, "Aa"), MemberLine(2, "Bb")}, false},
      {"a name longer than a name field", Record(2, std::string(20, 'n')),
       {MemberLine(2, std::string(16, 'n'))}, false},
      {"a rank without its length", Record(1, "Aa") + std::string(1, '\x02'), {MemberLine(1, "Aa")}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (qel_OrgMemberForm) qel_OrgMemberForm->Close();
    Frame();
    if (c.dropped)
      EXPECT_THROW(Answer(c.records), ERangeError);
    else
      Answer(c.records);
    ASSERT_NE(qel_OrgMemberForm, nullptr);
    EXPECT_EQ(qel_OrgMemberForm->FItems, c.lines);
    // A dropped answer leaves the lines read before it and opens nothing.
    Frame();
    EXPECT_EQ(qel_OrgMemberForm->Visible, !c.dropped);
  }
}

TEST_F(OrgMemberList, FourteenRowsAPageAndTheThumbFollows) {
  std::string records;
  for (int i = 0; i < 20; ++i) records += Record(1 + i % 4, "m" + std::to_string(i));
  Answer(records);
  ASSERT_NE(qel_OrgMemberForm, nullptr);
  Tzuvy_OrgMemberForm& w = *qel_OrgMemberForm;
  EXPECT_EQ(w.RowsShown(), 14);
  EXPECT_EQ(w.FThumb->Top, 98);
  for (int i = 0; i < 10; ++i) w.ScrollDown();
  EXPECT_EQ(w.FFirst, 6) << "stops at count - page";
  EXPECT_EQ(w.FThumb->Top, 304);
  w.FThumb->Top = 98 + 103;
  w.FThumb->OnMove();
  EXPECT_EQ(w.FFirst, 6 * 103 / 206);
  // A new answer starts at the top again.
  Answer(records);
  EXPECT_EQ(w.FFirst, 0);
}

TEST_F(OrgMemberList, TitleAndRowsOnPixels) {
  texttest::FixtureFonts fonts;
  Answer(Record(1, "Aa") + Record(2, "Bb") + Record(3, "Cc"));
  ASSERT_NE(qel_OrgMemberForm, nullptr);
  // The mouse over the second row.
  qel_MenuHandler->MouseMove(0, 90 + 100, 60 + 90 + 17 + 5);
  Frame();
  const auto count = [this](int32_t x, int32_t y, int32_t w, int32_t h, uint16_t c) {
    int n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) n += back_.PixelAt(i, j) == c;
    return n;
  };
  const int32_t rowX = 90 + 75, rowW = 450;
  const auto rowY = [](int r) { return 60 + 90 + 17 * r; };
  // The spaced title in yellow over the background.
  EXPECT_GT(count(90 + 184, 60 + 40, 200, 24, 0xFFE0), 0) << "the title";
  // The chosen (first) row yellow, the hovered one yellow on red, the
  // third white.
  EXPECT_GT(count(rowX, rowY(0), rowW, 16, 0xFFE0), 0);
  EXPECT_EQ(count(rowX, rowY(0), rowW, 16, 0xF800), 0);
  EXPECT_GT(count(rowX, rowY(1), rowW, 16, 0xF800), 0);
  EXPECT_GT(count(rowX, rowY(1), rowW, 16, 0xFFE0), 0);
  EXPECT_GT(count(rowX, rowY(2), rowW, 16, 0xFFFF), 0);
  EXPECT_EQ(count(rowX, rowY(2), rowW, 16, 0xFFE0), 0);
  EXPECT_EQ(count(rowX, rowY(3), rowW, 16, 0xFFFF), 0) << "three rows only";
}

}  // namespace
