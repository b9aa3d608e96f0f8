#include "handlers/activity_general.h"

#include <gtest/gtest.h>

#include "foundation/tables/item_table.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/item_files.h"

namespace {

using testsupport::Bytes;

std::string GeneralGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

class ActivityGeneralTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    std::vector<sampledata::ItemSpec> items;
    for (uint16_t code = 1; code <= 7; ++code) {
      sampledata::ItemSpec s;
      s.Name = std::string(1, static_cast<char>('A' + code - 1));
      s.Code = static_cast<uint16_t>(30000 + code);
      s.Kind = 18;
      items.push_back(s);
    }
    const std::string file = sampledata::EncodeItemFile(items, true);
    LoadItemTableFromData(&file, nullptr, nullptr);
    BuildItemCodeIndex();
  }
  void TearDown() override {
    LoadItemTableFromData(nullptr, nullptr, nullptr);
    BuildItemCodeIndex();
    GameStageFixture::TearDown();
  }
  std::vector<std::string> NoticesOf(const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(50, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  static Bytes& Record(Bytes& b, uint16_t code, uint8_t count) {
    return b.u16(code).u16(0).u8(0).u8(count);
  }
};

TEST_F(ActivityGeneralTest, ResultNoticesFollowTheirTables) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"mall bought", Bytes().u8(95).u8(1).s, {GeneralGbk("购买成功")}},
      {"mall crowded", Bytes().u8(95).u8(5).s, {GeneralGbk("商城购买人数太拥挤了，请等待")}},
      {"mall item wrong", Bytes().u8(95).u8(8).s, {GeneralGbk("物品信息有误")}},
      {"mall 0", Bytes().u8(95).u8(0).s, {}},
      {"mall 9", Bytes().u8(95).u8(9).s, {}},
      {"exchanged", Bytes().u8(125).u8(0).s, {GeneralGbk("兑换成功！")}},
      {"exchange points", Bytes().u8(125).u8(1).s, {GeneralGbk("兑换点数不足")}},
      {"exchange 3", Bytes().u8(125).u8(3).s, {}},
      {"art gained", Bytes().u8(117).u16(1).s, {GeneralGbk("获得武功:")}},
      {"art experience", Bytes().u8(118).u16(1).u32(250).s, {GeneralGbk("得到:") + "  " + GeneralGbk("经验值:250")}},
      {"monster on the joined map", Bytes().u8(90).u16(9).u16(4000).u16(100).u16(200).s,
       {" " + GeneralGbk("出现在衡山") + "12900,9800"}},
      {"monster in the capital", Bytes().u8(90).u16(9).u16(5123).u16(1).u16(2).s,
       {" " + GeneralGbk("出现在京城") + "1,2"}},
      {"monster in the far north", Bytes().u8(90).u16(9).u16(9151).u16(1).u16(2).s,
       {" " + GeneralGbk("出现在大兴安岭") + "1,2"}},
      {"monster off the list", Bytes().u8(90).u16(9).u16(9400).u16(1).u16(2).s,
       {" " + GeneralGbk("出现在") + "1,2"}},
      {"far east of the last map", Bytes().u8(90).u16(9).u16(5000).u16(65000).u16(2).s,
       {" " + GeneralGbk("出现在京城") + "90600,2"}},
      {"sub-code 30", Bytes().u8(30).u8(1).s, {}},
      {"sub-code 131", Bytes().u8(131).u8(1).s, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NoticesOf(c.body), c.notices) << c.name;
}

TEST_F(ActivityGeneralTest, ExchangeResultsSumOneItemAndKeepSixItems) {
  Bytes same;
  same.u8(16);
  for (int i = 0; i < 3; ++i) Record(same, 30002, 2);
  EXPECT_EQ(NoticesOf(same.s), std::vector<std::string>{GeneralGbk("恭喜你兑换到『") + "B X6" + GeneralGbk("』！")});
  Bytes seven;
  seven.u8(16);
  for (uint16_t code = 30001; code <= 30007; ++code) Record(seven, code, 1);
  const auto lines = NoticesOf(seven.s);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], GeneralGbk("恭喜你兑换到『") + "F X1" + GeneralGbk("』！"));
  // A last record cut short ends the message before anything is shown.
  Bytes cut;
  Record(cut.u8(16), 30001, 1).u16(30002);
  const size_t before = Notices().size();
  EXPECT_THROW(Dispatch(50, cut.s), ERangeError);
  EXPECT_EQ(Notices().size(), before);
}

TEST_F(ActivityGeneralTest, MonsterBattlesAndFixedRepliesAreSent) {
  Dispatch(50, Bytes().u8(22).u8(0).s);
  Dispatch(50, Bytes().u8(22).u8(25).s);
  EXPECT_TRUE(Sent().empty());
  Dispatch(50, Bytes().u8(22).u8(24).s);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Request 48: target 0, bytes 1 1 0 3 0, kind 0, then the monster kind.
  EXPECT_EQ(sent[0].substr(0, 15), Bytes().u8(48).u32(0).u8(1).u8(1).u8(0).u8(3).u8(0).u8(0).u32(12026).s);
  for (uint8_t sub : {26, 27, 28, 29}) Dispatch(50, Bytes().u8(sub).s);
  sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], std::string("\x32\x1A", 2));
  EXPECT_EQ(sent[2], std::string("\x32\x1C\0\0\0\0\0\0\x01", 9));
  EXPECT_EQ(sent[3].size(), 2u);
}

TEST_F(ActivityGeneralTest, BodiesCutAtEveryByteShowNothing) {
  const std::string bodies[] = {
      Bytes().u8(90).u16(9).u16(4000).u16(100).u16(200).s,
      Bytes().u8(118).u16(1).u32(250).s,
      Bytes().u8(95).u8(1).s,
      Bytes().u8(125).u8(0).s,
      Bytes().u8(22).u8(3).s,
  };
  for (const std::string& body : bodies) {
    for (size_t cut = 1; cut < body.size(); ++cut) {
      const size_t before = Notices().size();
      EXPECT_THROW(Dispatch(50, body.substr(0, cut)), ERangeError);
      EXPECT_EQ(Notices().size(), before);
    }
  }
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
