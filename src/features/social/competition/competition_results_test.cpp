// The competitions family's short answers through message 169: the
// tournament sign-up and team results, the reward report, the life-skill
// refusal, the time left, the fixed drop request, and short bodies.
#include "features/social/competition/competition_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

std::string ResG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class CompetitionResultsTest : public GameStageFixture {
 protected:
  std::vector<std::pair<std::string, int>> TakeNotices() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [text, info] : qel_NoteForm->FNotices) out.emplace_back(text, info & 0xFF);
    qel_NoteForm->FNotices.clear();
    return out;
  }
};

TEST_F(CompetitionResultsTest, SignUpAndTeamResultsAreNotices) {
  struct Case {
    std::string body;
    const char* notice;  // nullptr: none
  } cases[] = {
      {Bytes().u8(3).u8(9).u8(0).s, "您的实战不满足要求, 报名失败"},
      {Bytes().u8(3).u8(0).u8(2).s, "报名成功"},
      {Bytes().u8(3).u8(0).u8(4).s, "已经报名过"},
      {Bytes().u8(3).u8(0).u8(5).s, nullptr},
      {Bytes().u8(4).u8(0).u8(0).s, nullptr},
      {Bytes().u8(4).u8(0).u8(2).s, "取消报名成功"},
      {Bytes().u8(4).u8(0).u8(3).s, "你未参加比赛"},
      {Bytes().u8(12).u8(1).s, "非报名时间"},
      {Bytes().u8(12).u8(6).s, "小队名字已有人使用"},
      {Bytes().u8(12).u8(7).s, nullptr},
      {Bytes().u8(13).u8(2).s, "删除成功"},
      {Bytes().u8(13).u8(4).s, "人数不对"},
      {Bytes().u8(13).u8(0).s, nullptr},
  };
  for (const Case& c : cases) {
    Dispatch(169, c.body);
    const auto n = TakeNotices();
    if (!c.notice) {
      EXPECT_TRUE(n.empty()) << +c.body[0] << " " << +c.body.back();
      continue;
    }
    ASSERT_EQ(n.size(), 1u) << +c.body[0] << " " << +c.body.back();
    EXPECT_EQ(n[0].first, ResG(c.notice));
  }
  // A body of only the sub-code ends at its first field.
  EXPECT_ANY_THROW(Dispatch(169, Bytes().u8(3).s));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(CompetitionResultsTest, RewardsSkillRefusalsAndTimeLeft) {
  Dispatch(169, Bytes().u8(44).u32(1500).u32(0).s);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::pair<std::string, int>>{{ResG("获得奖励金: 1500"), 0}}));
  Dispatch(169, Bytes().u8(44).u32(7).u32(20).u16(0).u8(3).s);
  const auto reward = TakeNotices();
  ASSERT_EQ(reward.size(), 3u);
  EXPECT_EQ(reward[1].first, ResG("钱庄获得奖励金: 20"));
  EXPECT_EQ(reward[2].first, ResG("获得: X3个"));
  // Negative money ends the message before any notice.
  Dispatch(169, Bytes().u8(44).u32(static_cast<uint32_t>(-1)).u32(0).s);
  EXPECT_TRUE(TakeNotices().empty());

  Dispatch(169, Bytes().u8(52).u8(0).s);
  Dispatch(169, Bytes().u8(52).u8(10).s);
  Dispatch(169, Bytes().u8(52).u8(11).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::pair<std::string, int>>{
                               {ResG("『伐木』技能师,条件或所携物品不符"), 2},
                               {ResG("『厨师』技能师,条件或所携物品不符"), 2}}));

  // 1000 units of 5.1 seconds: 5100 seconds.
  Dispatch(169, Bytes().u8(206).u32(1000).s);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::pair<std::string, int>>{{ResG("剩余有效时间 1小时25分"), 0}}));
}

TEST_F(CompetitionResultsTest, TheEventsFixedDropRequest) {
  Dispatch(169, Bytes().u8(56).s);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 13);
  EXPECT_EQ(sent[0].find_first_not_of('\0', 1), std::string::npos) << "every field 0";
}

}  // namespace
