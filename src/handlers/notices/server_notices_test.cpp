// The server's notices through the stage's dispatcher on a game stage.
#include "handlers/notices/server_notices.h"

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/command/command_panel.h"
#include "windows/chat/note_form2.h"

namespace {

using testsupport::Bytes;

std::string Ng(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ServerNoticesTest : public GameStageFixture {
 protected:
  void TearDown() override {
    CommandPanel() = TCommandPanelState{};
    GameStageFixture::TearDown();
  }
  std::string Notice(uint8_t type, const std::string& text) { return Bytes().u8(type).raw(text).s; }
};

TEST_F(ServerNoticesTest, EachTypeHasItsPlaceAndKind) {
  struct Case {
    uint8_t type;
    const char* shown;  // nullptr: nothing
    uint8_t kind;
  } cases[] = {
      {1, "每日公告: T", 10}, {2, "T", 21},      {3, "系统讯息: T", 12}, {5, "T", 21},
      {6, "T", 22},           {12, "T", 28},     {13, "T", 14},          {0, nullptr, 0},
      {14, nullptr, 0},       {255, nullptr, 0},
  };
  ASSERT_NE(qel_NoteForm2, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const size_t mark = MessageMark();
    const int32_t boxRows = qel_NoteForm2->FRowCount;
    Dispatch(20, Notice(c.type, "T"));
    const auto added = MessagesSince(mark);
    // Announcements (kinds 21..28) go to the second message box only.
    const bool boxed = c.kind >= 21;
    ASSERT_EQ(qel_NoteForm2->FRowCount, boxRows + (boxed ? 1 : 0));
    if (boxed) {
      EXPECT_EQ(qel_NoteForm2->FHistory.back(), Ng(c.shown));
      EXPECT_EQ(qel_NoteForm2->FLineKinds[static_cast<size_t>(boxRows)].Kind, c.kind);
      EXPECT_EQ(qel_NoteForm2->FLineKinds[static_cast<size_t>(boxRows)].Link, -1);
    }
    if (!c.shown || boxed) {
      EXPECT_TRUE(added.empty());
      continue;
    }
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], Ng(c.shown));
  }
  Dispatch(120, Ng("好刀"));
  EXPECT_EQ(LastMessage(), Ng("<卖>: 好刀"));
  EXPECT_EQ(LastLineKind(), 15);
}

TEST_F(ServerNoticesTest, KillReportsFeedTheDeathAndKillNotes) {
  struct Case {
    const char* text;
    size_t deaths, kills;
  } cases[] = {
      {"张三将你杀死", 1, 0},
      {"你杀死了张三", 0, 1},
      {"你杀死了张三, 张三又将你杀死", 1, 1},
      {"张三杀死李四", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qel_GameSet->FDeathList.clear();
    qel_GameSet->FKillerList.clear();
    Dispatch(20, Notice(2, Ng(c.text)));
    EXPECT_EQ(qel_GameSet->FDeathList.size(), c.deaths);
    EXPECT_EQ(qel_GameSet->FKillerList.size(), c.kills);
    for (const auto* list : {&qel_GameSet->FDeathList, &qel_GameSet->FKillerList})
      for (const std::string& entry : *list) {
        EXPECT_EQ(entry.substr(19), ":" + Ng(c.text));  // "YYYY-MM-DD hh:mm:ss:" + text
      }
  }
}

TEST_F(ServerNoticesTest, SystemMessagesKeepTheServerClockAndSavingState) {
  // The marker's 18 bytes, then the time whose first "/" is byte 23.
  const std::string marker = Ng("目前伺服器的时间为");
  ASSERT_EQ(marker.size(), 18u);
  Dispatch(20, Notice(3, marker + "2026/12/15"));
  EXPECT_EQ(stage_->FServerTimeText, "2026/12/15");
  Dispatch(20, Notice(3, marker + "26/12/15"));
  EXPECT_EQ(stage_->FServerTimeText, "2026/12/15");

  qel_Mans->FPathStep = 3;
  Dispatch(20, Notice(3, Ng("系统存档结束, 系统存档中")));
  EXPECT_EQ(stage_->FServerSaving, 1);
  EXPECT_EQ(qel_Mans->FPathStep, -1);
  Dispatch(20, Notice(3, Ng("系统存档结束")));
  EXPECT_EQ(stage_->FServerSaving, 0);
}

TEST_F(ServerNoticesTest, NewDayNeedsItsThreeValues) {
  EXPECT_THROW(Dispatch(20, Bytes().u8(4).u32(1).u32(2).s), ERangeError);
  EXPECT_NO_THROW(Dispatch(20, Bytes().u8(4).u32(1).u32(2).u32(3).s));
  EXPECT_NO_THROW(Dispatch(20, Bytes().u8(4).u32(1).u32(0xFFFFFFFF).u32(3).s));
  EXPECT_TRUE(qel_NoteForm->FMessages.empty());
}

TEST_F(ServerNoticesTest, SizingUpVerdictsNameTheTarget) {
  CommandPanel().TargetName = "Bo";
  const char* lines[] = {"Bo 简直就是不堪一击!",
                         "你赤手空拳就可以打败 Bo 这种对手",
                         "嘿嘿! 这下看 Bo 要往哪里跑?",
                         "Bo 看起来好像很好欺负的样子",
                         "Bo 看起来比你弱小一些",
                         "Bo 看起来跟你旗鼓相当",
                         "你需要些运气才能打败这样的敌人...",
                         "看来你可能需要很多的运气跟一些超级装备!",
                         "你为什么不干脆先帮自己挖好坟墓呢?"};
  for (int n = 0; n <= 10; ++n) Dispatch(117, Bytes().u8(static_cast<uint32_t>(n)).s);
  ASSERT_EQ(Notices().size(), 9u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Notices()[i], Ng(lines[i]));
  EXPECT_THROW(Dispatch(117, std::string()), ERangeError);
}

TEST_F(ServerNoticesTest, TheEchoShowsTheBodyLength) {
  Dispatch(255, std::string(37, 'x'));
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, "37");
}

}  // namespace
