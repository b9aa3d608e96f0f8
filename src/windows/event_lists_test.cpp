// The event and notice menus' choices: the requests of each line, the
// elixir conversion's mapping past the carried elixir, and the death notice
// query's refill from the remembered notices.
#include "windows/event_lists.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "windows/choice_lists_fixture.h"
#include "windows/note_form.h"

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
  OnDeathNoticeChosen(List(), 1);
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

}  // namespace
