// Every event service row on fake role values: the request bytes, the
// notice or the window it asks for, the staff and merchant guards, and the
// rows that drop more or less than one effect.
#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "sampledata/event_pack_writer.h"
#include "scene/effects/effects_test_support.h"
#include "tests/support/bytes.h"
#include "world/role/role.h"

namespace {

using effecttest::EffectFixture;
using testsupport::Bytes;
using testsupport::Gbk;

class EventServices : public EffectFixture {
 public:
  void SetUp() override {
    EffectFixture::SetUp();
    savedId = qel_Role1->FRoleId;
    savedMoney = qel_Role1->FMoney;
  }
  void TearDown() override {
    qel_Role1->FRoleId = savedId;
    qel_Role1->FMoney = savedMoney;
    EffectFixture::TearDown();
  }
  // Runs service s with parameter p and answers what came out: the first
  // request as "code:hex body", the notice, or the host's line.
  std::string Run(int32_t s, int32_t p) {
    TPelk_Effect& e = Add(27, &Objects().Slot(1));
    e.FValueA = s;
    e.FValueB = p;
    host.Asked.clear();
    notices.lines.clear();
    Frame();
    std::string out;
    for (const Req& r : Requests()) out += std::to_string(r.code) + ":" + Hex(r.body) + " ";
    for (const std::string& n : notices.lines) out += "notice " + n + " ";
    for (const std::string& a : host.Asked) out += a + " ";
    if (!out.empty()) out.pop_back();
    return out;
  }
  static std::string Hex(const std::string& b) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : b) {
      out += d[c >> 4];
      out += d[c & 15];
    }
    return out;
  }
  int32_t savedId = 0;
  uint32_t savedMoney = 0;
};

TEST_F(EventServices, EveryRowSendsItsRequestOrShowsItsWindowOrNotice) {
  qel_Role1->FMoney = 5000000;
  struct Row {
    int32_t service, p;
    std::string expected;  // a prefix of what Run answers
  };
  const Row rows[] = {
      {1, 0, "Tzuvy_MercenaryForm 1"},
      {2, 7, "146:" + Hex(Bytes().u8(1).u8(7).s)},
      {3, 2, "notice " + Gbk("非帮主")},
      {4, 2, "notice " + Gbk("你不是组织成员")},
      {5, 3, "TMorv_CartTicket 3"},
      {6, 4, "TMorv_CartSchedule 4"},
      {9, 12, "Tqel_FactionRaceForm 12"},
      {10, 101, "155:" + Hex(Bytes().u8(8).u32(101).s)},
      {32, 0, "FillChoiceListByMessage 255 110"},
      {33, 0, "163:" + Hex(Bytes().u8(18).s)},
      {33, 1, "163:" + Hex(Bytes().u8(18).u16(58239).u16(0).u8(200).u8(1).s)},
      {33, 6, "163:" + Hex(Bytes().u8(18).u16(58239).u16(0).u8(200).u8(32).s)},
      {33, 3, "TMorv_Form ToolGroup 2 27"},
      {36, 1, "158:"},
      {36, 9, ""},
      {37, 1, "49:" + Hex(Bytes().u8(28).u8(1).s)},
      {37, 4, "49:" + Hex(Bytes().u8(28).u8(6).s)},
      {37, 2, "Tdosk_Famous_BuyItem"},
      {37, 3, "Tdosk_FamousSelNpc"},
      {38, 2, "TEminentFight_SelectNpc 2 0"},
      {38, 3, ""},
      {39, 1, ""},
      {39, 2, "notice " + Gbk("上线时数,需大于25小时才能开启此战役")},
      {44, 1, "notice " + Gbk("你不是海上总坛组织人员")},
      {44, 2, "notice " + Gbk("总坛攻防战尚未开始")},
      {45, 2, "166:" + Hex(Bytes().u8(8).u8(2).s)},
      {45, 4, ""},
      {46, 0, "Tquov_MovingArrow"},
      {48, 7, "158:" + Hex(Bytes().u8(85).u8(7).s)},
      {48, 8, ""},
      {49, 1, "49:" + Hex(Bytes().u8(174).u8(3).u32(eventtest::kEventOwnId).u32(600).u16(1).s)},
      {49, 2, ""},
      {50, 1, "notice " + Gbk("身上无拉霸卷")},
      {50, 2, "notice " + Gbk("上线时数不足")},
      {51, 1, "THobb_SelBallForm"},
      {51, 2, "49:" + Hex(Bytes().u8(192).u8(2).s)},
      {52, 1, "notice " + Gbk("身上无聚宝盒")},
      {99, 1, ""},
  };
  for (const Row& r : rows) {
    const std::string out = Run(r.service, r.p);
    if (r.expected.empty())
      EXPECT_EQ(out, "") << r.service << "/" << r.p;
    else
      EXPECT_EQ(out.substr(0, r.expected.size()), r.expected) << r.service << "/" << r.p;
    EXPECT_EQ(scene->FEffectCount, 0) << r.service << "/" << r.p;
    EXPECT_FALSE(scene->FEffectBusy) << r.service << "/" << r.p;
  }
  // Money refusals.
  qel_Role1->FMoney = 19999;
  EXPECT_EQ(Run(51, 1), "notice " + Gbk("金钱不足"));
}

TEST_F(EventServices, TheToolGroupListNamesItsGroups) {
  host.lists.clear();
  Run(33, 3);
  ASSERT_EQ(host.lists.size(), 1u);
  const std::vector<std::string>& lines = host.lists[0].Lines;
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], Gbk("进阶渔夫工具组"));
  EXPECT_EQ(lines[3], Gbk("进阶日系农夫工具组"));
  EXPECT_EQ(lines[26], Gbk("进阶星系伐木工具组"));
}

TEST_F(EventServices, StaffAndMerchantGuardsDropQuietly) {
  qel_Role1->FRoleId = 3;  // staff
  EXPECT_EQ(Run(1, 0), "");
  EXPECT_EQ(Run(2, 7).substr(0, 4), "146:");
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(EventServices, ServiceThirtySevenFiveDropsTheEffectBehindItToo) {
  TPelk_Effect& e = Add(27);
  e.FValueA = 37;
  e.FValueB = 5;
  Add(14).FValueA = 1007;
  Add(14).FValueA = 1008;
  Frame();
  EXPECT_EQ(scene->FEffectCount, 1);
  Frame();
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("听说镇外的山上长满了草药。")}));
  // Alone in the queue it empties it.
  TPelk_Effect& alone = Add(27);
  alone.FValueA = 37;
  alone.FValueB = 5;
  Frame();
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_FALSE(scene->FEffectBusy);
}

TEST_F(EventServices, ATextNoticeWaitingInTheLogIsNotAddedAgain) {
  Add(14).FValueA = 1007;
  Add(14).FValueA = 1007;
  Add(14).FValueA = 1008;
  for (int i = 0; i < 4; ++i) Frame();
  ASSERT_EQ(notices.lines.size(), 2u);
  EXPECT_NE(notices.lines[0], notices.lines[1]);
  EXPECT_EQ(notices.lines[1], Gbk("听说镇外的山上长满了草药。"));
}

TEST_F(EventServices, PracticeWaitsOnTheTimedCursorUntilItEnds) {
  Tqel_Cursor cursor;
  Tqel_Cursor* saved = qel_Cursor;
  qel_Cursor = &cursor;
  TPelk_Effect& e = Add(27);
  e.FValueA = 12;
  e.FValueB = 3;
  Frame();
  EXPECT_TRUE(scene->FEffectBusy);
  EXPECT_TRUE(scene->FActionRunning);
  EXPECT_EQ(cursor.Kind, 53);
  EXPECT_EQ(cursor.SlotFile(53), "cursor\\Cur40_02.ani");
  qel_NowTime += 3001;
  cursor.Tick();
  EXPECT_FALSE(scene->FEffectBusy);
  EXPECT_EQ(scene->FEffectCount, 0);
  // No time: nothing to wait for.
  TPelk_Effect& none = Add(27);
  none.FValueA = 12;
  Frame();
  EXPECT_EQ(scene->FEffectCount, 0);
  qel_Cursor = saved;
}

// The sample town's practice post: standing on it practises for the post's
// seconds, and the queue is free again when the practice ends.
TEST_F(EventServices, TheTownsPracticePostPractisesForItsSeconds) {
  Tqel_Cursor cursor;
  Tqel_Cursor* saved = qel_Cursor;
  qel_Cursor = &cursor;
  using P = sampledata::SampleTownPracticeSpot;
  StandAt(P::kX + 10, P::kY + 10);
  for (int frame = 0; frame < 4; ++frame) Frame();
  EXPECT_TRUE(scene->FActionRunning);
  EXPECT_EQ(cursor.Kind, 53);
  EXPECT_TRUE(scene->FEffectBusy);
  qel_NowTime += P::kSeconds * 1000 - 100;
  cursor.Tick();
  EXPECT_TRUE(scene->FEffectBusy);
  qel_NowTime += 200;
  cursor.Tick();
  EXPECT_FALSE(scene->FEffectBusy);
  EXPECT_EQ(scene->FEffectCount, 0);
  qel_Cursor = saved;
}

}  // namespace
