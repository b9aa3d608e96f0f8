// The famous-sect war's windows as the server opens them: the match choice
// with its drop-down, the opener's and a joiner's war window, their
// requests, and the countdown on pixels.
#include "features/events/famous_war_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/activity_tables.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"

namespace {

using testsupport::Bytes;

std::string FwG(const char* utf8) { return plat::Utf8ToGbk(utf8); }

// Solid stand-ins for every picture the war windows ask for: the buttons
// are hit where their picture is opaque.
std::vector<sampledata::UiPicture> FwPictures() {
  struct P {
    const char* name;
    int32_t w, h;
  };
  const P all[] = {{"ash002", 254, 240}, {"new010", 18, 20},  {"new011", 40, 220},
                   {"cls002", 16, 16},   {"ash005", 500, 400}, {"seaf75", 18, 18},
                   {"amuse04", 48, 20},  {"amuse06", 48, 20}, {"amuse07", 48, 20},
                   {"seaf25", 10, 11},   {"seaf26", 10, 11},  {"seaf74", 29, 29}};
  std::vector<sampledata::UiPicture> out;
  for (const P& p : all)
    out.push_back(sampledata::SolidPicture(p.name, p.w, p.h, sampledata::Rgb565(90, 90, 90)));
  return out;
}

class FamousWarWindows : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    pictures_ = std::make_unique<testsupport::UiPicCache>(FwPictures(), 4000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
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
  void ClickOn(const Tqel_GrBasic& control) {
    const TRect r = control.ScreenRect();
    Click(r.Left + 5, r.Top + 5);
  }
  std::vector<std::string> NoticesAfter(size_t mark) const {
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
  static std::string Req(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
  }
  const TFamousWar& War() const { return stage_->FActivity.War; }

  // The colours the countdown's line shows in.
  int CountdownPixels(uint16_t colour) const {
    int n = 0;
    for (int32_t y = 450; y < 466; ++y)
      for (int32_t x = 550; x < 750; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

// Match window at (300, 160): option 1 at y + 40, option 2 at y + 58; the
// drop-down at (310, 266) with rows 20 apart.
constexpr int32_t kFwOption1X = 330, kFwOption1Y = 205, kFwOption2Y = 223;
int32_t FwRowY(int n) { return 266 + 4 + 20 * (n - 1) + 5; }
constexpr int32_t kFwRowX = 325;

TEST_F(FamousWarWindows, TheMatchListOpensTheChoiceAndAJoinGoesToAChosenOpenedMatch) {
  AddMan(21, "opener");
  AddMan(22, "late");
  Dispatch(50, Bytes()
                   .u8(31)
                   .u8(3).u32(21).u8(1).u8(2).u8(3).u8(0)
                   .u8(5).u32(99).u8(1).u8(0).u8(0).u8(0)   // opener out of view
                   .u8(7).u32(22).u8(4).u8(0).u8(0).u8(1)   // started
                   .u8(11).u32(21).u8(0).u8(0).u8(0).u8(0)  // ends the list
                   .u8(4).u32(21).u8(0).u8(0).u8(0).u8(0)
                   .s);
  ASSERT_NE(dosk_SelFamousFight_Num1, nullptr);
  Tdosk_SelFamousFight_Num& w = *dosk_SelFamousFight_Num1;
  EXPECT_EQ(w.FMatches[3].OpenerName, "opener");
  EXPECT_EQ(w.FMatches[3].Members, 6);
  EXPECT_EQ(w.FMatches[5].OpenerId, 99);
  EXPECT_FALSE(w.Opened(5)) << "no name: not opened";
  EXPECT_EQ(w.FMatches[7].Started, 1);
  EXPECT_EQ(w.FMatches[4].OpenerId, 0) << "after match 11";
  Dispatch(50, Bytes().u8(31).u8(4).u32(21).u8(0).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(w.FMatches[4].OpenerId, 0) << "the open window keeps its list";

  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  size_t mark = Notices().size();
  Click(kFwOption1X, kFwOption2Y);
  EXPECT_EQ(NoticesAfter(mark), std::vector<std::string>{FwG("尚未有人开启名门之战！")}) << "match 1";
  EXPECT_TRUE(Sent().empty());

  ClickOn(*w.FDropButton);
  ASSERT_NE(dosk_RankPop1, nullptr);
  EXPECT_EQ(qel_MenuHandler->Popup, dosk_RankPop1);
  mark = Notices().size();
  Click(kFwRowX, FwRowY(7));
  EXPECT_EQ(NoticesAfter(mark), std::vector<std::string>{FwG("该场次已开战")});
  EXPECT_EQ(w.FMatch, 1);
  ClickOn(*w.FDropButton);
  Click(kFwRowX, FwRowY(3));
  EXPECT_EQ(w.FMatch, 3);
  EXPECT_EQ(dosk_RankPop1, nullptr) << "a choice frees the drop-down";
  ClickOn(*w.FDropButton);
  ASSERT_NE(dosk_RankPop1, nullptr) << "a fresh one";

  Click(kFwRowX, FwRowY(3));
  Click(kFwOption1X, kFwOption2Y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x17, 3})});
  EXPECT_EQ(dosk_SelFamousFight_Num1, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
}

TEST_F(FamousWarWindows, OptionOneOpensAWarAndAnEmptyListRefusesJoining) {
  Dispatch(50, Bytes().u8(31).s);
  ASSERT_NE(dosk_SelFamousFight_Num1, nullptr);
  Frame();
  Click(kFwOption1X, kFwOption1Y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x16})});
  EXPECT_EQ(dosk_SelFamousFight_Num1, nullptr);
  Dispatch(50, Bytes().u8(31).u8(2).u32(5).s);  // cut short
  ASSERT_NE(dosk_SelFamousFight_Num1, nullptr) << "a new list after closing";
  EXPECT_EQ(dosk_SelFamousFight_Num1->FMatches[2].OpenerId, 0);
}

// War window controls (screen = window, which stands at 0, 0).
constexpr int32_t kFwJoinX = 305, kFwButtonY = 455, kFwCancelX = 485;
int32_t FwCampButtonY(int k) { return 107 * k + 23 + 5; }

TEST_F(FamousWarWindows, TheOpenerChoosesTheFieldAndStartsOnceOtherCampsHaveMembers) {
  Dispatch(50, Bytes().u8(32).u8(1).u8(4).u16(300).s);
  ASSERT_NE(dosk_FamousFight1, nullptr);
  Tdosk_FamousFight& w = *dosk_FamousFight1;
  Frame();
  EXPECT_EQ(w.FCamp, 1) << "camp 1 from the first frame";
  EXPECT_FALSE(w.FJoinButton->Visible);
  EXPECT_FALSE(w.FCampButtons[1]->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);

  const size_t mark = Notices().size();
  Click(kFwJoinX, kFwButtonY);
  EXPECT_EQ(NoticesAfter(mark), std::vector<std::string>{FwG("其他阵营人数不足")});
  Click(142, 433);  // battlefield 1 is already chosen
  EXPECT_TRUE(Sent().empty());
  Click(142, 470);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x1A, 4, 0xD7, 0x06})});

  Dispatch(50, Bytes().u8(34).u8(1).u32(21).u8(3).s);
  Click(kFwJoinX, kFwButtonY);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x1B, 4, 2})});
  EXPECT_EQ(dosk_FamousFight1, nullptr);
  EXPECT_EQ(War().Shown, 0);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
}

TEST_F(FamousWarWindows, AJoinerPicksACampJoinsAndLeavesOnCancel) {
  Dispatch(50, Bytes().u8(33).u8(7).u16(75).u32(100).u8(1).s);
  ASSERT_NE(dosk_FamousFight1, nullptr);
  Tdosk_FamousFight& w = *dosk_FamousFight1;
  Frame();
  EXPECT_EQ(w.FCamp, 0);
  // Before a camp is chosen the prompt stands white on its red back.
  const auto promptPixels = [this](uint16_t colour) {
    int n = 0;
    for (int32_t y = 106; y < 122; ++y)
      for (int32_t x = 80; x < 340; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  };
  EXPECT_GT(promptPixels(0xF800), 100);
  EXPECT_GT(promptPixels(0xFFFF), 0);
  EXPECT_FALSE(w.FStartButton->Visible);
  EXPECT_FALSE(w.FFieldArrows[1]->Visible);
  Click(142, 470);
  EXPECT_TRUE(Sent().empty()) << "no field choice for a joiner";

  Click(20, FwCampButtonY(2));
  EXPECT_EQ(w.FCamp, 2);
  EXPECT_TRUE(w.FMarker->Visible);
  EXPECT_EQ(w.FMarker->Top, 107 * 2 + 29);
  EXPECT_EQ(promptPixels(0xF800), 0) << "a chosen camp: no prompt";
  Click(kFwJoinX, kFwButtonY);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x18, 7, 2})});

  Dispatch(50, Bytes().u8(34).u8(1).u32(kOwnId).u8(2).s);
  EXPECT_FALSE(w.FJoinButton->Visible);
  EXPECT_EQ(w.FJoinButton->Width, 0);
  EXPECT_FALSE(w.FCampButtons[0]->Visible);
  EXPECT_TRUE(w.FCampButtons[1]->Visible);
  Click(kFwCancelX, kFwButtonY);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x19, 7})});
  EXPECT_EQ(dosk_FamousFight1, nullptr);
}

TEST_F(FamousWarWindows, TheCountdownTurnsRedUnderAMinuteAndStopsAtZero) {
  EXPECT_EQ(Tdosk_FamousFight::FormatCountdown(75), FwG("离开战时间剩余:1分15秒"));
  Dispatch(50, Bytes().u8(33).u8(2).u16(61).s);
  ASSERT_NE(dosk_FamousFight1, nullptr);
  Frame();
  EXPECT_GT(CountdownPixels(2016), 0) << "a minute or more: on green";
  EXPECT_EQ(CountdownPixels(0xF800), 0);
  for (int i = 0; i < 2; ++i) {
    qel_NowTime += 1001;
    Frame();
  }
  EXPECT_EQ(War().FCountdown, 59);
  EXPECT_GT(CountdownPixels(0xF800), 0) << "under a minute: on red";
  EXPECT_EQ(CountdownPixels(2016), 0);
  for (int i = 0; i < 70; ++i) {
    qel_NowTime += 1001;
    Frame();
  }
  EXPECT_EQ(War().FCountdown, 0);
  EXPECT_NE(dosk_FamousFight1, nullptr) << "nothing happens at 0";
}

// The war window's lines are drawn on their colours (opaque): an idle frame
// draws them from the texts kept at the first frame, with the same pixels,
// and lays out none of them again.
TEST_F(FamousWarWindows, AnIdleFrameLaysOutNoLineOfTheWarWindowAgain) {
  Dispatch(50, Bytes().u8(33).u8(2).u16(600).s);
  ASSERT_NE(dosk_FamousFight1, nullptr);
  const auto pixels = [&] {
    std::vector<uint16_t> out;
    for (int32_t y = 0; y < back_.Height(); ++y)
      for (int32_t x = 0; x < back_.Width(); ++x) out.push_back(back_.PixelAt(x, y));
    return out;
  };
  Frame();
  const std::vector<uint16_t> first = pixels();
  ASSERT_GT(CountdownPixels(2016), 0) << "the countdown's line is drawn on green";
  const uint64_t layouts = fonts_->R().Layouts();
  Frame();
  EXPECT_EQ(fonts_->R().Layouts(), layouts);
  EXPECT_EQ(pixels(), first);
}

}  // namespace
