// The test server's judgement of renames, migrations, expulsions and coin
// exchanges: it decides by its own records, and never logs a password.
#include "testserver/choice_answers.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {

using namespace testserver;

TChoiceContext Context() {
  TChoiceContext c;
  c.OwnRoleId = 10003;
  c.OrgLeaderId = 30001;
  c.ServerKeys = {"127.0.0.1", "10.0.0.2"};
  c.CurrentKey = "127.0.0.1";
  c.ExchangeEntries = 3;
  return c;
}

TEST(ChoiceAnswers, NamesAreCheckedByTheServer) {
  const std::pair<std::string, bool> cases[] = {
      {"Abc", true},         {plat::Utf8ToGbk("小明"), true}, {"", false},
      {"   ", false},        {"a b", false},                   {std::string(17, 'a'), false},
      {"xGMx", false},       {plat::Utf8ToGbk("系统小明"), false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(IsAcceptableName(name), ok) << name;
  std::vector<std::string> log;
  EXPECT_TRUE(ChoiceAnswer(std::string("\x31\x3B\x76\x93", 4) + "  ", Context(), log).empty());
  EXPECT_EQ(log, std::vector<std::string>{"rename refused"});
}

TEST(ChoiceAnswers, AMigrationGoesOnlyToAnotherListedServerAndThePasswordsStayUnlogged) {
  std::vector<std::string> log;
  const std::string body = std::string("\x31\x49\x06SECRET\x03XYZ", 13);
  ChoiceAnswer(body + "10.0.0.2", Context(), log);
  ChoiceAnswer(body + "127.0.0.1", Context(), log);
  ChoiceAnswer(body + "6.6.6.6", Context(), log);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "migration with passwords of 6 and 3 bytes to 10.0.0.2 accepted");
  EXPECT_NE(log[1].find("refused"), std::string::npos);
  EXPECT_NE(log[2].find("refused"), std::string::npos);
  for (const std::string& line : log) EXPECT_EQ(line.find("SECRET"), std::string::npos);
}

TEST(ChoiceAnswers, ExchangesAreAnsweredAndExpulsionsNeedTheLeader) {
  std::vector<std::string> log;
  const TChoiceMessages ok = ChoiceAnswer(std::string("\x31\xC5\x02\x00\x03\x00", 6), Context(), log);
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].first, 50);
  EXPECT_EQ(ok[0].second, std::string("\x7D\x00", 2));
  const TChoiceMessages bad = ChoiceAnswer(std::string("\x31\xC5\x04\x00\x03\x00", 6), Context(), log);
  EXPECT_EQ(bad[0].second, std::string("\x7D\x02", 2));
  ChoiceAnswer(std::string("\x50\x02\x01\x00\x00", 5), Context(), log);
  EXPECT_EQ(log.back(), "expulsion of 258 refused: not the leader");
  TChoiceContext leader = Context();
  leader.OwnRoleId = 30001;
  ChoiceAnswer(std::string("\x50\x02\x01\x00\x00", 5), leader, log);
  EXPECT_EQ(log.back(), "expulsion of 258 accepted");
}

// The board's replies laid out as the board's records are: 563 bytes a
// confession (popularity, id, confessor at 8, content at 17, target at
// 272, reply at 281, subject at 532) and 28 an entry (role id, confessor
// at 4, target at 17, popularity at 26).
TEST(ChoiceAnswers, TheConfessionBoardIsAnsweredWithItsTablesAndResults) {
  std::vector<std::string> log;
  const auto u32 = [](const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
    return v;
  };
  const TChoiceMessages ranking = ChoiceAnswer(std::string("\x31\xAA\x01", 3), Context(), log);
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0].first, 189);
  const std::string& r = ranking[0].second;
  ASSERT_EQ(r.size(), 2u + 2 * 563);
  EXPECT_EQ(r.substr(0, 2), std::string("\x3F\x01", 2));
  EXPECT_EQ(u32(r, 2), 88u);
  EXPECT_EQ(u32(r, 6), 500001u);
  EXPECT_EQ(r.substr(2 + 8, 5), "\x04" + plat::Utf8ToGbk("小红"));
  EXPECT_EQ(r.substr(2 + 272, 5), "\x04" + plat::Utf8ToGbk("阿明"));
  EXPECT_EQ(r[2 + 281], '\0') << "no reply yet";
  EXPECT_EQ(r.substr(2 + 532, 5), "\x04" + plat::Utf8ToGbk("月下"));
  EXPECT_EQ(u32(r, 2 + 563), 35u);

  const TChoiceMessages list = ChoiceAnswer(std::string("\x31\xAA\x03", 3), Context(), log);
  ASSERT_EQ(list.size(), 1u);
  const std::string& l = list[0].second;
  ASSERT_EQ(l.size(), 2u + 2 * 28);
  EXPECT_EQ(l.substr(0, 2), std::string("\x3F\x02", 2));
  EXPECT_EQ(u32(l, 2), 500001u);
  EXPECT_EQ(l.substr(2 + 4, 5), "\x04" + plat::Utf8ToGbk("小红"));
  EXPECT_EQ(l.substr(2 + 17, 5), "\x04" + plat::Utf8ToGbk("阿明"));
  EXPECT_EQ(l.substr(2 + 26, 2), std::string("\x58\x00", 2));

  EXPECT_EQ(ChoiceAnswer(std::string("\x31\xAA\x04", 3), Context(), log)[0].second,
            std::string("\x3F\x03\x01", 3));
  EXPECT_EQ(ChoiceAnswer(std::string("\x31\xAA\x05\x21\xA1\x07\x00", 7), Context(), log)[0].second,
            std::string("\x3F\x04\x01", 3));
  EXPECT_EQ(log.back(), "cheer for 500001");
}

}  // namespace
