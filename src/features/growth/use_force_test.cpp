#include "features/growth/use_force.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "windows/command/command_fixture.h"
#include "world/role/role.h"

namespace {

class InnerPowerMenu : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    Tqel_Role& r = *qel_Role1;
    r.FKongfu.fill(KongfuSlot{});
    r.FKongfuCount = 0;
    std::fill(std::begin(r.FEquippedKongfu), std::end(r.FEquippedKongfu), 0);
    r.FInnerPower = 100;
    r.FInnerPowerMax = 100;
  }
  void TearDown() override {
    if (Morv_UseForce1) Morv_UseForce1->CloseForm();
    if (qel_Cursor) qel_Cursor->Reset();
    qel_MenuHandler->ProcessQueues();
    CommandFixture::TearDown();
  }
  void Know(uint16_t art, uint16_t level) {
    Tqel_Role& r = *qel_Role1;
    r.FKongfu[r.FKongfuCount] = KongfuSlot{0, level, 10 * level, art};
    ++r.FKongfuCount;
  }
  // The command panel's inner-power command, which itself wants 20 inner
  // power and an inner art; the role's own values are back once it opened.
  TMorv_UseForce& Open() {
    Tqel_Role& r = *qel_Role1;
    const auto power = r.FInnerPower;
    const uint16_t inner = r.FEquippedKongfu[5];
    if (r.FInnerPower < 20) r.FInnerPower = 20;
    if (inner == 0) r.FEquippedKongfu[5] = 1910;
    RunNumbered(3003);
    r.FInnerPower = power;
    r.FEquippedKongfu[5] = inner;
    EXPECT_NE(Morv_UseForce1, nullptr);
    return *Morv_UseForce1;
  }
  void ClickEntry(TMorv_UseForce& w, int32_t entry) {
    w.MouseDown(0, w.Left + 150, w.Top + 80 + 20 * entry + 8);
  }
  std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

// Both optional arts give ten entries: the cure at 8 (y 240), point
// healing at 9 (y 260); a press between or below the entries does nothing.
TEST_F(InnerPowerMenu, BothOptionalArtsGiveTenEntriesAndAMissLeavesTheMenuModal) {
  Know(1002, 50);
  Know(3843, 10);
  TMorv_UseForce& w = Open();
  EXPECT_EQ(w.FLastEntry, 9);
  EXPECT_EQ(w.FCureEntry, 8);
  EXPECT_EQ(w.FHealEntry, 9);
  EXPECT_EQ(w.EntryAt(150, 260), 9);
  EXPECT_EQ(w.EntryAt(150, 276), 9);
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{150, 277}, {150, 280}, {115, 85}, {205, 85}, {150, 97}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    Sent();
    w.MouseDown(0, w.Left + x, w.Top + y);
    EXPECT_EQ(Morv_UseForce1, &w);
    EXPECT_TRUE(qel_MenuHandler->Modal);
    EXPECT_TRUE(Sent().empty());
  }
  // Without the cure art, point healing is entry 8.
  w.CloseForm();
  qel_MenuHandler->ProcessQueues();
  qel_Role1->FKongfu[0].Level = 49;
  TMorv_UseForce& again = Open();
  EXPECT_EQ(again.FCureEntry, TMorv_UseForce::kNone);
  EXPECT_EQ(again.FHealEntry, 8);
}

// Art 1002's cure: level 100 needs 10 inner power, level 101 none.
TEST_F(InnerPowerMenu, TheCureNeedsInnerPowerByTheArtsLevel) {
  struct TCase {
    uint16_t level;
    int32_t power;
    uint16_t equipped;
    const char* notice;
    bool sent;
    int32_t powerAfter;
  };
  for (const TCase& c : {TCase{100, 9, 1002, "内力需要 10 以上", false, 9},
                         TCase{100, 10, 1002, "使用易筋经治疗气血失调", true, 0},
                         TCase{101, 0, 1002, "使用易筋经治疗气血失调", true, 0},
                         TCase{55, 60, 0, "尚未装备易筋经", false, 60}}) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.power));
    qel_Role1->FKongfu.fill(KongfuSlot{});
    qel_Role1->FKongfuCount = 0;
    Know(1002, c.level);
    qel_Role1->FEquippedKongfu[5] = c.equipped;
    qel_Role1->FInnerPower = c.power;
    TMorv_UseForce& w = Open();
    Sent();
    ClickEntry(w, 8);
    const auto sent = Sent();
    EXPECT_EQ(Notices().back(), Gbk(c.notice));
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent[0].substr(0, 2), std::string("\x62\x0B", 2));
    }
    EXPECT_EQ(qel_Role1->FInnerPower, c.powerAfter);
    EXPECT_EQ(Morv_UseForce1, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
}

// Point healing's checks in their order; all met, the menu hides while the
// patient is picked.
TEST_F(InnerPowerMenu, PointHealingChecksItsArtsInOrderThenPicksThePatient) {
  struct TCase {
    uint16_t level3803, level2708, equipped6, equipped7;
    const char* notice;
  };
  for (const TCase& c : {TCase{9, 10, 3803, 2708, "10级以上才能使用"},
                         TCase{10, 0, 3803, 2708, "必须搭配「一阳指」10级以上"},
                         TCase{10, 9, 3803, 2708, "必须搭配「一阳指」10级以上"},
                         TCase{10, 10, 1002, 2708, "尚未装备九阴真经"},
                         TCase{10, 10, 3803, 0, "尚未装备一阳指"}}) {
    SCOPED_TRACE(c.notice);
    qel_Role1->FKongfu.fill(KongfuSlot{});
    qel_Role1->FKongfuCount = 0;
    Know(3843, 10);  // the entry
    Know(3803, c.level3803);
    if (c.level2708 != 0) Know(2708, c.level2708);
    qel_Role1->FEquippedKongfu[5] = c.equipped6;
    qel_Role1->FEquippedKongfu[6] = c.equipped7;
    TMorv_UseForce& w = Open();
    ASSERT_EQ(w.FHealEntry, 8);
    ClickEntry(w, 8);
    EXPECT_EQ(Notices().back(), Gbk(c.notice));
    EXPECT_EQ(Morv_UseForce1, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  qel_Role1->FKongfu.fill(KongfuSlot{});
  qel_Role1->FKongfuCount = 0;
  Know(3843, 10);
  Know(2708, 10);
  qel_Role1->FEquippedKongfu[5] = 3843;
  qel_Role1->FEquippedKongfu[6] = 2708;
  TMorv_UseForce& w = Open();
  Sent();
  ClickEntry(w, 8);
  EXPECT_EQ(Notices().back(), Gbk("选择需要医治内伤的人"));
  EXPECT_EQ(Morv_UseForce1, &w);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
