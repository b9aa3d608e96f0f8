#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "world/npcs/npcs.h"
#include "world/role/role_actions_fixture.h"

namespace {

using roleactions::RoleActionWorld;

class RoleStudy : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    savedNow = qel_NowTime;
    // The notices name the art from the art table; these tests load none,
    // whatever an earlier test left installed.
    savedArts = qel_ArtTableService;
    qel_ArtTableService = nullptr;
  }
  void TearDown() override {
    qel_ArtTableService = savedArts;
    qel_NowTime = savedNow;
    RoleActionWorld::TearDown();
  }
  uint32_t savedNow = 0;
  decltype(qel_ArtTableService) savedArts = nullptr;
};

TEST_F(RoleStudy, BookChecksInOrder) {
  const struct {
    uint16_t code;
    std::function<void(Tqel_Role&)> setup;
    const char* notice;  // nullptr: the request goes out
    int cursor;          // cursor kind afterwards when sent
  } rows[] = {
      {35041, [](Tqel_Role& r) { r.FShen = 14; }, "神不足", 0},
      {35041, [](Tqel_Role& r) { r.FShen = 15, r.FReadingLevel = 51; }, "此书已阅读完毕", 0},
      {35041, [](Tqel_Role& r) { r.FShen = 15, r.FReadingLevel = 50; }, nullptr, 15},
      {35048, [](Tqel_Role& r) { r.FShen = 19, r.FKillingAura = 0; }, "神不足", 0},
      {35048, [](Tqel_Role& r) { r.FShen = 20, r.FKillingAura = 0; }, "杀气已除", 0},
      {35048, [](Tqel_Role& r) { r.FShen = 20, r.FKillingAura = 1; }, nullptr, 15},
      {35052, [](Tqel_Role& r) { r.FJing = 19, r.FShen = 0; }, "精不足", 0},
      {35052, [](Tqel_Role& r) { r.FJing = 20, r.FShen = 19; }, "神不足", 0},
      {35052, [](Tqel_Role& r) { r.FJing = 20, r.FShen = 20, r.FLearnPoints = 0; }, "学习点数不足",
       0},
      {35052,
       [](Tqel_Role& r) {
         r.FJing = r.FShen = r.FLearnPoints = 20;
         r.FKongfu[9] = KongfuSlot{0, 30, 0, 1007};
       },
       "武功等级过高，无法再练", 0},
      {35052,
       [](Tqel_Role& r) {
         r.FJing = r.FShen = r.FLearnPoints = 20;
         r.FKongfu[9] = KongfuSlot{0, 29, 0, 1007};
       },
       nullptr, 0},
      {36001, [](Tqel_Role& r) { r.FKongfuCount = 50, r.FShen = 100; },
       "可以学习的特殊武功已经满了", 0},
      {36001, [](Tqel_Role& r) { r.FShen = 15, r.FComprehension = 9; }, "神不足", 0},
      {36001, [](Tqel_Role& r) { r.FShen = 1, r.FComprehension = 200; }, "神不足", 0},
      {36001, [](Tqel_Role& r) { r.FShen = 15, r.FComprehension = 10; }, nullptr, 0},
  };
  for (const auto& r : rows) {
    role.FShen = role.FJing = role.FLearnPoints = role.FReadingLevel = 0;
    role.FKillingAura = 0;
    role.FComprehension = 0;
    role.FKongfuCount = 0;
    role.FKongfu.fill(KongfuSlot{});
    cursor.Kind = 0;
    notices.lines.clear();
    r.setup(role);
    role.UseBook(r.code, 7, 3);
    const std::vector<std::string> sent = Sent();
    if (r.notice) {
      EXPECT_TRUE(sent.empty()) << r.notice;
      ASSERT_EQ(notices.lines.size(), 1u);
      EXPECT_EQ(notices.lines[0], Gbk(r.notice));
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << r.code;
    // 96, code, value, grade; other books are studied as value 0, grade 0.
    const bool named = r.code != 36001;
    EXPECT_EQ(sent[0],
              testsupport::Bytes().u8(96).u16(r.code).u16(named ? 7 : 0).u8(named ? 3 : 0).s);
    EXPECT_EQ(cursor.Kind, r.cursor) << r.code;
  }
  EXPECT_EQ(cursor.SlotFile(15), "cursor\\cur29_02.ani");
}

TEST_F(RoleStudy, StudyResultGoesToItsRecord) {
  role.ApplyStudyResult(8003, 12, 340, 99, 55, false);
  EXPECT_EQ(role.FSpecialSkills[2].Level, 12);
  EXPECT_EQ(role.FSpecialSkills[2].Exp, 340);
  EXPECT_EQ(role.FLearnPoints, 99);
  EXPECT_EQ(role.FJing, 55);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], Gbk("研读后，目前的精：55"));
  role.ApplyStudyResult(55555, 4, 40, 1, 2, true);
  EXPECT_EQ(role.FReadingLevel, 4);
  EXPECT_EQ(role.FReadingExp, 40);
  EXPECT_EQ(notices.lines.size(), 1u);  // quiet
  role.FKongfu[0] = KongfuSlot{0, 1, 1, 1500};
  role.FKongfu[2] = KongfuSlot{0, 1, 1, 1600};
  role.ApplyStudyResult(1600, 9, 90, 0, 0, true);
  EXPECT_EQ(role.FKongfu[2].Level, 9);
  role.ApplyStudyResult(1700, 3, 30, 0, 0, true);  // new: the first free slot
  EXPECT_EQ(role.FKongfu[1].KongfuId, 1700);
  EXPECT_EQ(role.FKongfuCount, 3);
  for (KongfuSlot& k : role.FKongfu)
    if (k.KongfuId == 0) k.KongfuId = 2000;
  role.ApplyStudyResult(1800, 3, 30, 0, 0, true);  // all 50 used: no slot changes
  EXPECT_EQ(role.FKongfuCount, 50);
  for (const KongfuSlot& k : role.FKongfu) EXPECT_NE(k.KongfuId, 1800);
}

TEST_F(RoleStudy, ActionSlotsFivePerSecond) {
  qel_NowTime = 50000;
  role.FActionWindowStart = 0;
  role.FActionWindowCount = 0;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(role.TakeActionSlot()) << i;
  qel_NowTime += 1000;
  EXPECT_FALSE(role.TakeActionSlot());  // 1000 ms is still the window
  qel_NowTime += 1;
  EXPECT_TRUE(role.TakeActionSlot());
}

TEST_F(RoleStudy, PetSpritesAndToolsAtNpcs) {
  const std::pair<int32_t, int32_t> sprites[] = {{52001, 20504}, {52003, 20500}, {52008, 20511},
                                                 {52019, 20518}, {52020, -1},    {52000, -1}};
  for (const auto& [kind, sprite] : sprites) EXPECT_EQ(Tqel_Role::GetPetSpriteId(kind), sprite);

  Tqel_NPC npc;
  EXPECT_FALSE(role.IsRightToolForNpc());  // nothing under the mouse
  menu.Hovered = &npc;
  const struct {
    uint16_t npc;
    int32_t tool;
    bool right;
  } rows[] = {{41001, 45013, true},  {41026, 45025, true}, {41001, 45003, false},
              {41055, 45019, true},  {41029, 45009, true}, {41037, 45012, true},
              {41037, 45013, false}, {41099, 45012, false}};
  for (const auto& r : rows) {
    npc.FCode = r.npc;
    role.FComposeToolCode = r.tool;
    EXPECT_EQ(role.IsRightToolForNpc(), r.right) << r.npc << " " << r.tool;
  }
  menu.Hovered = nullptr;
}

TEST_F(RoleStudy, MercyHealingPicksAManAndSendsAction9) {
  role.StartMercyHealing();
  EXPECT_EQ(notices.lines.back(), Gbk("需装备恒山慈悲疗法"));
  role.FEquippedKongfu[14] = 1906;
  role.StartMercyHealing();
  EXPECT_EQ(notices.lines.back(), Gbk("神不足"));
  role.FShen = 1;
  role.StartMercyHealing();
  EXPECT_EQ(notices.lines.back(), Gbk("精不足"));
  role.FJing = 1;
  role.StartMercyHealing();
  EXPECT_EQ(cursor.Kind, 6);
  ASSERT_TRUE(cursor.PickCallback);
  Own().FState = 0;
  menu.Hovered = &Own();
  cursor.PickCallback();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 98, action 9, serial, check byte, the man's id.
  ASSERT_EQ(sent[0].size(), 11u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x62\x09", 2));
  EXPECT_EQ(sent[0].substr(7), testsupport::Bytes().u32(groundfixture::kOwnId).s);
  Own().FState = 2;
  cursor.PickCallback();
  EXPECT_TRUE(Sent().empty());
  menu.Hovered = nullptr;
}

TEST_F(RoleStudy, WorkStepAndMarriageAnswer) {
  role.FToolCode = 45013;
  role.FToolValue = 5;
  role.FToolGrade = 6;
  cursor.WorkKind = 2;
  cursor.WorkItem = 8;
  role.SendWorkStep(3);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 160);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 32);
  EXPECT_EQ(sent[0].substr(6, 9), std::string("\x02\x03\xD5\xAF\x05\x00\x06\x00\x08", 9));
  EXPECT_EQ(cursor.WorkKind, 0);
  cursor.WorkKind = 4;  // no tool
  role.SendWorkStep(1);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(6, 9), std::string("\x04\x01\x00\x00\x00\x00\x00\x00\x00", 9));

  role.OnMarriageWarningAnswer(false, 0);
  EXPECT_TRUE(Sent().empty());
  role.OnMarriageWarningAnswer(true, 0);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x8A\x01", 2));
  role.OnMarriageWarningAnswer(true, 1);
  EXPECT_EQ(cursor.Kind, 6);
  EXPECT_TRUE(cursor.PickArmed);
  EXPECT_EQ(notices.lines.back(), Gbk("请慎重点选你的结婚对象"));
}

}  // namespace
