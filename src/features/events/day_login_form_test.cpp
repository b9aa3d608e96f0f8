// The daily-login ladder: where today's mark falls after the stored state
// and the last login, which table keys are drawn, how the window opens
// (command 8030, the state notice 93/4/1, the new-day notice 20/4) and the
// claim's refusals and its one request.
#include "features/events/day_login_form.h"

#include <cmath>

#include "foundation/tables/day_login_items.h"
#include "foundation/util/civil_date.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "sampledata/reward_travel_writer.h"
#include "tests/support/gbk.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_items.h"
#include "testserver/gm_tools.h"
#include "windows/command/command_form.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

// 18 December 2026, 10:00 local time.
const plat::LocalTimeRec kNow{2026, 12, 18, 10, 0, 0, 0, 5};

class DayLogin : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    plat::SetLocalTimeSource([] { return kNow; });
    today_ = static_cast<int32_t>(std::floor(DateTimeOf(kNow)));
    UseTable(7);
  }
  void TearDown() override {
    items_.Clear();
    delete qel_DayLoginItems;
    qel_DayLoginItems = nullptr;
    plat::SetLocalTimeSource({});
    GameStageFixture::TearDown();
  }
  // Days 1..maxDay, each giving two of item 30001 (weight 1).
  void UseTable(int32_t maxDay) {
    std::vector<sampledata::DayLoginSpec> days;
    for (int32_t d = 1; d <= maxDay; ++d) {
      sampledata::DayLoginSpec s;
      s.Day = d;
      s.Item[0] = 30001;
      s.Count[0] = 2;
      days.push_back(s);
    }
    const std::string path = dir_.str() + "DayLoginItem.dat";
    plat::WriteWholeFile(path, sampledata::EncodeDayLoginItemFile(days));
    delete qel_DayLoginItems;
    qel_DayLoginItems = new TDayLoginItemTBManager();
    ASSERT_TRUE(qel_DayLoginItems->LoadFromFile(path));
    ASSERT_EQ(qel_DayLoginItems->MaxDay(), maxDay);
  }
  // The state notice 93/4/1: the day word and the last login date.
  void State(uint8_t day, bool claimed, int32_t lastLogin) {
    Dispatch(93, Bytes()
                     .u8(4)
                     .u8(1)
                     .u16(static_cast<uint32_t>(day | (claimed ? 0x100 : 0)))
                     .u16(static_cast<uint32_t>(lastLogin))
                     .s);
  }
  void ClickClaim() {
    ASSERT_NE(Day_Login, nullptr);
    Day_Login->MouseDown(0, Day_Login->Left + 360, Day_Login->Top + 410);
  }

  int32_t today_ = 0;
  testsupport::TestItems items_;
};

TEST_F(DayLogin, TheMarkFollowsTheRunOfLogins) {
  struct Case {
    const char* what;
    int32_t day;
    bool claimed;
    int32_t gap;  // today - last login
    int32_t maxDay;
    int32_t wantDay;
    bool wantClaimed;
  } cases[] = {
      {"same day keeps the state", 4, true, 0, 7, 4, true},
      {"same day, not claimed", 4, false, 0, 7, 4, false},
      {"next day after a claim moves up", 5, true, 1, 7, 6, false},
      {"next day after the last day starts again", 7, true, 1, 7, 1, false},
      {"next day without a claim breaks the run", 7, false, 1, 7, 1, false},
      {"a gap starts again", 5, true, 2, 7, 1, false},
      {"a last login after today starts again", 5, true, -1, 7, 1, false},
      {"first login (no date)", 0, false, 46000, 7, 1, false},
  };
  for (const Case& c : cases) {
    const auto [day, claimed] =
        TDay_Login::LadderPosition(c.day, c.claimed, today_, today_ - c.gap, c.maxDay);
    EXPECT_EQ(day, c.wantDay) << c.what;
    EXPECT_EQ(claimed, c.wantClaimed) << c.what;
  }
  // The server's 16-bit date wraps in 2079: the day after the wrap still
  // counts as the next day.
  EXPECT_EQ(TDay_Login::LadderPosition(3, true, 65536, 65535, 7).first, 4);
}

// The red band and the row colour mark the day the paint computes, not the
// stored one: day 7 claimed yesterday marks day 8, in yellow, on row 7 of a
// ten-day table.
TEST_F(DayLogin, ThePaintMarksTodaysRowOnARedBand) {
  UseTable(10);
  texttest::FixtureFonts fonts;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  CommandWindows().OpenDailyLogin();
  State(7, true, today_ - 1);
  ASSERT_NE(Day_Login, nullptr);
  TDay_Login& w = *Day_Login;
  surface.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  const auto row = [&](int32_t r, uint16_t colour) {
    const int32_t y = w.Top + 70 + 19 * r;
    return testsupport::CountColour(surface, w.Left + 70, y, w.Left + 220, y + 16, colour);
  };
  EXPECT_GT(row(7, 0xF800), 0) << "the band";
  EXPECT_GT(row(7, 0xFFE0), 0) << "not yet claimed today";
  EXPECT_EQ(row(6, 0xF800), 0);
  EXPECT_GT(row(6, 0xFFFF), 0);
  EXPECT_EQ(row(6, 0xFFE0), 0);
}

TEST_F(DayLogin, SixteenKeysAroundTodayOfThoseTheTableHolds) {
  UseTable(30);
  std::vector<int32_t> want;
  for (int32_t k = 15; k <= 30; ++k) want.push_back(k);
  EXPECT_EQ(TDay_Login::ShownKeys(25), want);
  want.clear();
  for (int32_t k = 3; k <= 18; ++k) want.push_back(k);
  EXPECT_EQ(TDay_Login::ShownKeys(3), want);
  UseTable(10);
  want.clear();
  for (int32_t k = 1; k <= 10; ++k) want.push_back(k);
  EXPECT_EQ(TDay_Login::ShownKeys(4), want) << "keys -5..10, of which ten exist";
}

TEST_F(DayLogin, TheWindowOpensOnceByTheStateNoticeAndByTheCommandAndTheNewDay) {
  State(3, false, today_ - 1);
  ASSERT_NE(Day_Login, nullptr);
  EXPECT_TRUE(Day_Login->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Day_Login);
  Day_Login->Close();
  EXPECT_EQ(Day_Login, nullptr);
  qel_MenuHandler->ProcessQueues();
  State(3, false, today_ - 1);
  EXPECT_EQ(Day_Login, nullptr) << "once since the role was loaded";

  ASSERT_TRUE(CommandWindows().OpenDailyLogin);
  CommandWindows().OpenDailyLogin();
  ASSERT_NE(Day_Login, nullptr);
  Day_Login->Close();
  qel_MenuHandler->ProcessQueues();

  // The new-day notice opens it while claim flag 10 is clear and counter 5
  // holds a value.
  Dispatch(20, Bytes().u8(4).u32(1).u32(0).u32(0).s);
  EXPECT_EQ(Day_Login, nullptr) << "no run counter";
  // Reward counter 1 becomes kind 5 with value 2 (169/151, kind 49).
  Dispatch(169, Bytes().u8(151).u8(49).u8(1).u8(5).u16(2).s);
  Dispatch(20, Bytes().u8(4).u32(1).u32(0).u32(0).s);
  ASSERT_NE(Day_Login, nullptr);
  Day_Login->Close();
  qel_MenuHandler->ProcessQueues();
  // Claim flag 10 set (169/151, kind 47).
  Dispatch(169, Bytes().u8(151).u8(47).u16(10).u8(1).s);
  Dispatch(20, Bytes().u8(4).u32(1).u32(0).u32(0).s);
  EXPECT_EQ(Day_Login, nullptr) << "today's reward taken";
}

TEST_F(DayLogin, AfterAClaimedStateAtTheEntryTheNewDaysNoticeOpensTheLadder) {
  // The entry's state: today's reward already taken. It marks the ladder
  // shown all the same.
  State(3, true, today_);
  EXPECT_EQ(Day_Login, nullptr);
  EXPECT_TRUE(qel_Role1->FDayLoginShown);
  // A later state alone, not yet claimed, no longer opens it.
  State(4, false, today_);
  EXPECT_EQ(Day_Login, nullptr) << "once between entering the game and leaving it";
  // Past midnight the server sends what the test server's new day sends:
  // the run counter, the new-day notice and the day's state.
  for (const auto& [code, body] : testserver::NewDayMessages({4, false, today_})) Dispatch(code, body);
  ASSERT_NE(Day_Login, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Day_Login);
}

TEST_F(DayLogin, TheClaimSendsOneRequestOrSaysWhyNot) {
  items_.Add(30001).Weight = 1;
  ItemRecord& filler = items_.Add(30002);
  filler.Weight = 0;
  qel_Role1->FArmStrength = 100;
  CommandWindows().OpenDailyLogin();
  Sent();

  State(2, true, today_);
  ClickClaim();
  EXPECT_EQ(Notices().back(), Gbk("今日奖励已经领取!"));
  EXPECT_TRUE(Sent().empty());

  State(2, false, today_);
  ClickClaim();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0xC1).u8(4).u8(2).s});

  // A stored day the table lacks.
  State(9, false, today_);
  ClickClaim();
  EXPECT_EQ(Notices().back(), Gbk("领取失败，请确认空间负重。"));
  EXPECT_TRUE(Sent().empty());

  // Two entries more may leave 299 carried entries, not 300.
  State(2, false, today_);
  for (int k = 0; k < 297; ++k) ASSERT_TRUE(qel_Role1->AddItem(30002, 0, 100, 0));
  ASSERT_EQ(qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include), 297);
  ClickClaim();
  EXPECT_EQ(Sent().size(), 1u);
  // A task item of bag 5 takes a place too.
  items_.Add(30003).Kind = 40;
  ASSERT_TRUE(qel_Role1->AddItem(30003, 0, 100, 0));
  ClickClaim();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), Gbk("领取失败，请确认空间负重。"));
}

TEST_F(DayLogin, TheClaimAnswerIsShown) {
  Dispatch(93, Bytes().u8(4).u8(2).u8(0).s);
  EXPECT_EQ(Notices().back(), Gbk("领取每日奖励成功"));
  Dispatch(93, Bytes().u8(4).u8(2).u8(1).s);
  EXPECT_EQ(Notices().back(), Gbk("领取每日奖励失败"));
}

}  // namespace
