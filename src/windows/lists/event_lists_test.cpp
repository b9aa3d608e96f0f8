// The event and notice menus' choices: the requests of each line, the
// elixir conversion's mapping past the carried elixir, and the death notice
// query's refill from the remembered notices.
#include "windows/lists/event_lists.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/command/command_form.h"
#include "windows/chat/note_form.h"

namespace {

std::string EventG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class EventLists : public ChoiceListsFixture {};

TEST_F(EventLists, EachMenuSendsForItsLinesOnly) {
  struct Case {
    void (*chosen)(TMorv_Form&, int32_t);
    int32_t line;
    const char* hex;  // empty: nothing
  };
  const Case cases[] = {
      {&OnElixirChosen, 3, "31 AF 01 03"},  {&OnElixirChosen, -1, ""},
      {&OnElixirChosen, 6, ""},             {&OnPlayTimeQueryChosen, 1, "31 85"},
      {&OnPlayTimeQueryChosen, 2, "31 B5"}, {&OnPlayTimeQueryChosen, 3, ""},
      {&OnTokenQueryChosen, 2, "31 BD 02"}, {&OnTokenQueryChosen, 0, ""},
      {&OnDeletionNoticeChosen, 4, "31 C3"}, {&OnDeletionNoticeChosen, 3, ""},
      {&OnDeletionNoticeChosen, 1, ""},
  };
  for (const Case& c : cases) {
    c.chosen(List(), c.line);
    const std::vector<std::string> sent = SentHex();
    EXPECT_EQ(sent, *c.hex ? std::vector<std::string>{c.hex} : std::vector<std::string>{})
        << c.line;
  }
}

TEST_F(EventLists, TheConversionSkipsTheCarriedElixirAndNeedsItKnown) {
  Item(37311, "Water");
  Item(37312, "Fire");
  List().FContext = 3;
  OnElixirConvertChosen(List(), 3);
  OnElixirConvertChosen(List(), 2);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 AF 07 04", "31 AF 07 02"}));
  Carry(37312);
  OnElixirConvertChosen(List(), 3);  // elixir 4 already carried
  List().FContext = 0;
  OnElixirConvertChosen(List(), 1);
  OnElixirConvertChosen(List(), -1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventLists, TheDeathNoticeQueryListsTheRememberedNotices) {
  qel_NoteForm->AddNotice(EventG("张三将你杀死"), 0);
  qel_NoteForm->AddNotice(EventG("你杀死李四"), 0);
  qel_NoteForm->AddNotice(EventG("天气晴"), 0);
  ASSERT_EQ(qel_NoteForm->FDeathNotes.size(), 1u);
  // The command panel's query offers both kinds of notes.
  ASSERT_NE(qel_CommandForm, nullptr);
  qel_CommandForm->ExecuteNumberedCommand(8016);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{EventG("被杀公告"), EventG("杀人公告")}));
  List().OnLineClick(1);
  EXPECT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, EventG("死亡公告查询-被杀公告"));
  ASSERT_EQ(List().FLines.size(), 1u);
  const std::string& line = List().FLines[0];
  EXPECT_EQ(line.substr(line.size() - EventG(":张三将你杀死").size()), EventG(":张三将你杀死"));
  EXPECT_FALSE(List().FHighlight);
  qel_NoteForm->FKillNotes.clear();
  OnDeathNoticeChosen(List(), 2);
  EXPECT_EQ(List().FTitle, EventG("死亡公告查询-杀人公告"));
  EXPECT_TRUE(List().FLines.empty());
}

TEST_F(EventLists, TheDeletionNoticeShowsTheDateAndOnlyItsCancelLineSends) {
  // 2026-12-20 at noon, as the 8-byte date of message 50 sub-code 123.
  Dispatch(50, testsupport::B({123, 0, 0, 0, 0, 0x10, 0xA5, 0xE6, 0x40}));
  EXPECT_DOUBLE_EQ(qel_RoleDeletionDate, 46376.5);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FHeader2, "2026/12/20");
  EXPECT_EQ(List().FHeader2X, 326 / 2 - 4 * 10);
  ASSERT_EQ(List().FLines.size(), 6u);
  EXPECT_EQ(List().FLines[3], plat::Utf8ToGbk("2.我要取消删角设定"));
  List().OnLineClick(3);
  List().OnLineClick(4);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 C3"});
  // A date of 0 only clears what was stored; a cut body changes nothing.
  List().CloseForm();
  Dispatch(50, testsupport::B({123, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(qel_RoleDeletionDate, 0);
  EXPECT_FALSE(List().FShown);
  EXPECT_ANY_THROW(Dispatch(50, testsupport::B({123, 0, 0, 0})));
}

TEST_F(EventLists, ThePlayTimeMenuIsOneOfThePanelsLocalLists) {
  // The panel's hook for its local lists, as the game stage installs it.
  ASSERT_TRUE(CommandWindows().FillChoiceListByMessage);
  CommandWindows().FillChoiceListByMessage(255, 138);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FPicName, "add004");
  EXPECT_EQ(List().FLines,
            (std::vector<std::string>{EventG("查询防沉迷系统累积时间"), EventG("查询离线自修剩余时间  ")}));
  List().OnLineClick(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 B5"});
}

}  // namespace
