#include "foundation/tables/notice_texts.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {

std::string NoticeGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

TEST(NoticeTextsTest, NumbersGiveTheirTexts) {
  struct Case {
    uint16_t number;
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {1, "门派生死场马上开始，请玩家做好准备"},
      {15, ""},
      {20, "药效还在,效用持续中"},
      {21, "药效还在,效用持续中"},
      {101, ""},
      {132, "药效还在,效用持续中"},
      {138, "最大耐久度恢复至1000"},
      {240, "数量超过zz限制"},
      {282, "祝福大家/中秋佳节/幸福团圆"},
      {311, "已中化内状态，无法修炼内力"},
      {312, ""},
      {313, ""},
      {65535, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetNoticeText(c.number), NoticeGbk(c.text)) << c.number;
}

TEST(NoticeTextsTest, JoinedNumbersAreTheirPartsWithoutSeparator) {
  EXPECT_EQ(GetNoticeText(12),
            NoticeGbk("您累计线上时间已满3小时,请您下线休息,做适当身体活动您已经进入疲劳游戏时间,"
              "您的游戏收益将降为正常值的50%,为了您的健康,请尽快下线休息做适当身体活动,"
              "合理安排学习生活"));
  EXPECT_EQ(GetNoticeText(12), GetNoticeText(4) + GetNoticeText(5) + GetNoticeText(6));
  EXPECT_EQ(GetNoticeText(13), GetNoticeText(5) + GetNoticeText(6));
  EXPECT_EQ(GetNoticeText(14),
            NoticeGbk("您已进入不健康游戏时间,为了您的健康,请您立即下线休息,如不下线,"
              "您的身体将受到损害您的收益已降为零,直到您的累计下线时间满5小时候,才能恢复正常"));
}

TEST(NoticeTextsTest, OnlyTheFourEmptyNumbersAreEmpty) {
  for (int n = 0; n < kNoticeTextCount; ++n) {
    const bool empty = n == 0 || n == 15 || n == 101 || n == 312;
    EXPECT_EQ(GetNoticeText(static_cast<uint16_t>(n)).empty(), empty) << n;
  }
}

TEST(NoticeTextsTest, ClearingTheParametersEmptiesEveryEntry) {
  NoticeParams[0] = {31001, "x"};
  NoticeParams[4] = {9, "y"};
  ClearNoticeParams();
  for (const auto& p : NoticeParams) {
    EXPECT_EQ(p.Value, 0);
    EXPECT_TRUE(p.Text.empty());
  }
}

}  // namespace
