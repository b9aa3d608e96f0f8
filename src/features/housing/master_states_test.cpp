// Message 185's master's art values, the sect's arts, the ten biased bytes,
// the states of men in view and the remembered place's travel question,
// through the game stage's dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "features/housing/safe_box_messages.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "sampledata/man_pictures_writer.h"
#include "scene/scene_ctrl.h"
#include "tests/support/sample_data.h"
#include "tests/support/gbk.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr int32_t kOther = 7001, kThird = 7002;

class MasterStatesTest : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Clear();
  }
  void TearDown() override {
    Clear();
    FreeBattleState();
    ChoiceListsFixture::TearDown();
  }
  static void Clear() {
    KFManager().FArtValueSlots = {};
    KFManager().FSectArts = {};
    StageMasterBytes() = {};
  }
  void Send(uint8_t sub, const std::string& rest) {
    Dispatch(185, std::string(1, static_cast<char>(sub)) + rest);
  }
  static std::string State(int32_t id, uint8_t kind, uint8_t state) {
    return Bytes().u32(static_cast<uint32_t>(id)).u8(kind).u8(state).s;
  }
};

TEST_F(MasterStatesTest, ArtValuesFillTheFirstFreeSlotAndSlotZeroWhenAllAreTaken) {
  auto& slots = KFManager().FArtValueSlots;
  Send(24, Bytes().u16(1201).u8(0).u32(50).u8(25).u32(7).s);
  EXPECT_EQ(slots[0].Id, 1201);
  EXPECT_EQ(slots[0].Values[0], 50);
  EXPECT_EQ(slots[0].Values[25], 7);
  // The next art takes slot 1; a negative value ends the records, and so
  // does an index past the 26 values.
  Send(24, Bytes().u16(1305).u8(3).u32(9).u8(4).u32(0x80000000u).u8(5).u32(1).s);
  EXPECT_EQ(slots[1].Id, 1305);
  EXPECT_EQ(slots[1].Values[3], 9);
  EXPECT_EQ(slots[1].Values[4], 0);
  EXPECT_EQ(slots[1].Values[5], 0);
  Send(24, Bytes().u16(1306).u8(26).u32(9).u8(2).u32(1).s);
  EXPECT_EQ(slots[2].Id, 1306);
  EXPECT_EQ(slots[2].Values[2], 0);
  for (size_t i = 3; i < slots.size(); ++i) slots[i].Id = static_cast<int16_t>(2000 + i);
  // All taken: the values go to slot 0, whose art stays.
  Send(24, Bytes().u16(4000).u8(1).u32(88).s);
  EXPECT_EQ(slots[0].Id, 1201);
  EXPECT_EQ(slots[0].Values[1], 88);
  for (const auto& s : slots) EXPECT_NE(s.Id, 4000);
  // A body without the art changes nothing.
  Send(24, Bytes().u8(1).s);
  EXPECT_EQ(slots[0].Values[1], 88);
}

TEST_F(MasterStatesTest, SectArtsFillSixteenSlotsInOrderAndTheBytesAreUnbiased) {
  Bytes arts;
  for (uint16_t i = 0; i < 17; ++i) arts.u16(static_cast<uint16_t>(10000 + i)).u8(static_cast<uint8_t>(i + 30));
  Send(27, arts.s);
  const auto& sect = KFManager().FSectArts;
  EXPECT_EQ(sect[0].Id, 10000);
  EXPECT_EQ(sect[0].Value, 30);
  EXPECT_EQ(sect[15].Id, 10015);
  EXPECT_EQ(sect[15].Value, 45);
  // A record cut short ends the list.
  Send(27, Bytes().u16(12).u8(1).u16(13).s);
  EXPECT_EQ(sect[0].Id, 12);
  EXPECT_EQ(sect[1].Id, 10001);

  EXPECT_FALSE(StageMasterBytes().Received);
  Bytes eleven;
  for (uint8_t b : {100, 0, 255, 101, 99, 100, 100, 100, 100, 120, 7}) eleven.u8(b);
  Send(28, eleven.s);
  EXPECT_TRUE(StageMasterBytes().Received);
  EXPECT_EQ(StageMasterBytes().Values,
            (std::array<int8_t, 10>{0, -100, -101, 1, -1, 0, 0, 0, 0, 20}));
}

TEST_F(MasterStatesTest, StatesOfMenInViewGlowHideAndMarkThem) {
  Tqel_Man* other = AddMan(kOther, "Other");
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  Send(29, State(kOther, 1, 1) + State(kOther, 2, 1) + State(kOther, 3, 1) +
               State(kOther, 4, 1) + State(kOther, 10, 1) + State(kOther, 11, 1) +
               State(kThird, 5, 1) +  // not in view: skipped
               State(qel_Role1->FRoleId, 3, 1) + State(qel_Role1->FRoleId, 6, 1));
  EXPECT_TRUE(other->FGlowA);
  EXPECT_TRUE(other->FGlowB);
  EXPECT_TRUE(other->FHidden);
  EXPECT_EQ(other->FBuffs, 0x41);
  EXPECT_FALSE(own->FHidden) << "the own man stays drawn";
  EXPECT_EQ(own->FBuffs, 0x04);
  // Any state but 1 is off; a negative id ends the records.
  Send(29, State(kOther, 1, 2) + State(kOther, 3, 0) + State(kOther, 4, 0) +
               State(-5, 10, 0) + State(kOther, 10, 0));
  EXPECT_FALSE(other->FGlowA);
  EXPECT_TRUE(other->FGlowB);
  EXPECT_FALSE(other->FHidden);
  EXPECT_EQ(other->FBuffs, 0x40);
  // A record cut short changes nothing.
  Send(29, Bytes().u32(kOther).u8(2).s);
  EXPECT_TRUE(other->FGlowB);
}

TEST_F(MasterStatesTest, AStateInBattleSetsTheUnitsOrIsRefusedInAContest) {
  Tqel_Man* other = AddMan(kOther, "Other");
  Zarn().EnterBattle();
  TZarn_Fight& f = *ZarnFight;
  for (int i : {0, 1}) {
    f.FSide1Units[i].Active = 1;
    f.FSide1Units[i].ID = i == 0 ? qel_Role1->FRoleId : kOther;
  }
  f.FUnitCount = 2;
  Send(29, State(kOther, 3, 1) + State(kOther, 7, 1) + State(qel_Role1->FRoleId, 8, 1));
  EXPECT_EQ(f.FSide1Units[1].RuleState.Toggle, 1);
  EXPECT_EQ(f.FSide1Units[1].Status[7 + 17], 1);
  EXPECT_EQ(f.FSide1Units[0].Status[8 + 17], 0) << "the own unit's status stays";
  // State 2 is stored as 0.
  Send(29, State(kOther, 3, 2));
  EXPECT_EQ(f.FSide1Units[1].RuleState.Toggle, 0);
  // In the assembly the switch is refused with its notice.
  f.FBattleType = 6;
  TakeNotices();
  Send(29, State(kOther, 3, 1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("武林大会,无法使用")});
  EXPECT_EQ(f.FSide1Units[1].RuleState.Toggle, 0);
  EXPECT_TRUE(other->FHidden);
}

TEST_F(MasterStatesTest, TheRememberedPlaceAsksToTravelThere) {
  struct Case {
    const char* what;
    uint16_t map;
    const char* question;
  };
  const Case cases[] = {{"a named place", 15934, "确定要传送到〈广寒宫〉"},
                        {"a place without a name", 7, "确定要传送到上一个记忆点吗？"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Send(32, Bytes().u16(c.map).u16(100).u16(200).s);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk(c.question));
    EXPECT_EQ(qel_OKCancelForm->FTag, 2);
    Sent();
    qel_OKCancelForm->OkClick();
    // Request 153 sub 34 with 2: travel to the remembered place.
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(34).u8(2).s});
  }
  // No clears the pending memory slot and sends nothing.
  qel_Role1->FMemorySlot = 3;
  Send(32, Bytes().u16(15934).u16(0).u16(0).s);
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(qel_Role1->FMemorySlot, 0);
  EXPECT_TRUE(Sent().empty());
  // Map 0 remembers nothing; five bytes or fewer ask nothing.
  TakeNotices();
  Send(32, Bytes().u16(0).u16(0).u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("无记忆任何点")});
  Send(32, Bytes().u16(15934).u16(0).u8(0).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(MasterStatesTest, ASpecialStateRunsOnAManInViewAndHoldsTheOwnWindowsUntilItEnds) {
  testsupport::CopyWrittenSet("man_pictures", &sampledata::WriteManPictureArchives, dir_.path());
  Tqel_Man* other = AddMan(kOther, "Other");
  auto special = [](int32_t id, uint8_t state) {
    return Bytes().u32(static_cast<uint32_t>(id)).u8(state).s;
  };
  // The wire's states 0..3 start the kinds 3, 0, 1 and 2.
  const struct {
    uint8_t state, kind;
  } kinds[] = {{0, 3}, {1, 0}, {2, 1}, {3, 2}};
  for (const auto& k : kinds) {
    other->StartTeleportSkill(0, 0);
    Send(33, special(kOther, k.state));
    EXPECT_EQ(other->FSkillOn, 1) << int{k.state};
    EXPECT_EQ(other->FSkillKind, k.kind) << int{k.state};
  }
  Send(33, special(kOther, 1));
  EXPECT_EQ(other->FSkillKind, 2) << "a running state is not started again";
  EXPECT_FALSE(qel_MenuHandler->Modal) << "another man's state holds no windows";
  // A rest of six bytes, a state above 3 or a man not in view start nothing.
  other->StartTeleportSkill(0, 0);
  for (const std::string& rest : {special(kOther, 1) + std::string(1, '\0'), special(kOther, 4),
                                  special(kThird, 1), Bytes().u32(kOther).s})
    Send(33, rest);
  EXPECT_EQ(other->FSkillOn, 0);

  // The own man's state holds the windows; it ends by itself after its
  // time-out even when no travel request went out, and on a scene change.
  Tqel_Man* own = qel_Mans->MyRole;
  Send(33, special(qel_Role1->FRoleId, 1));
  ASSERT_EQ(own->FSkillOn, 1);
  EXPECT_TRUE(qel_MenuHandler->Modal);
  own->FSkillPic2.reset();  // the burst that would send the request is gone
  qel_NowTime = own->FSkillStart + 14000;
  own->TeleportSkillTick();
  EXPECT_EQ(own->FSkillOn, 1);
  qel_NowTime = own->FSkillStart + 15001;
  own->TeleportSkillTick();
  EXPECT_EQ(own->FSkillOn, 0);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  Send(33, special(qel_Role1->FRoleId, 2));
  ASSERT_TRUE(qel_MenuHandler->Modal);
  qel_SceneCtrl->EnterScene(qel_SceneCtrl->FMapNo);
  EXPECT_EQ(own->FSkillOn, 0);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  EXPECT_TRUE(own->FVisible);
}

}  // namespace
