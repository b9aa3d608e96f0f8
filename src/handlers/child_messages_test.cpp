// Message 191's kid and work sub-codes through the stage's dispatcher on a
// game stage; bodies laid out by hand.
#include "handlers/child_messages.h"

#include <cstdint>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"

namespace {

using testsupport::Bytes;

constexpr int32_t kParent = 6000;
constexpr int32_t kKid = kParent + kChildIdBase;

class ChildMessagesTest : public GameStageFixture {
 protected:
  // One 35-byte kid record: id, look, face, three worn codes, name
  // (length byte + 16), state, route code, seconds walked, creature sprite.
  static std::string KidBytes(int32_t id, uint8_t state, uint16_t route, uint8_t seconds) {
    return Bytes()
        .u32(static_cast<uint32_t>(id))
        .u8(3)
        .u8(1)
        .u16(11)
        .u16(12)
        .u16(13)
        .u8(2)
        .raw("Ko")
        .raw(std::string(14, '\0'))
        .u8(state)
        .u16(route)
        .u8(seconds)
        .u16(0)
        .s;
  }
};

TEST_F(ChildMessagesTest, TheKidListIsStoredAndAKidSentOnAWalk) {
  AddPlayer(kParent, "Parent");
  // The count is skipped: the records run to the end of the body.
  Dispatch(191, Bytes().u8(101).u16(7).raw(KidBytes(kKid, 5, 9911, 40)).s);
  ASSERT_NE(qel_Kids, nullptr);
  const int index = qel_Kids->IndexOfKid(kKid);
  ASSERT_GE(index, 0);
  EXPECT_EQ(qel_Kids->Kid(index).Look, 3);
  EXPECT_EQ(qel_Kids->Kid(index).Worn[1], 12);
  EXPECT_EQ(qel_Kids->Kid(index).Name, "Ko");
  EXPECT_EQ(qel_Kids->Kid(index).RouteCode, 9911);
  EXPECT_EQ(qel_Kids->Kid(index).Seconds, 40);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kParent))->FChildFlag, 1);

  Dispatch(191, Bytes().u8(83).u32(static_cast<uint32_t>(kKid)).u16(9912).s);
  EXPECT_EQ(qel_Kids->Kid(index).RouteCode, 9912);
  EXPECT_EQ(qel_Kids->Kid(index).Seconds, 0);

  // Sent to walk another city: the record follows, nothing is shown.
  Dispatch(191, Bytes().u8(83).u32(static_cast<uint32_t>(kKid)).u16(421).s);
  EXPECT_EQ(qel_Kids->Kid(index).RouteCode, 421);
  EXPECT_EQ(qel_Children->IndexOfChild(kKid), -1);
}

TEST_F(ChildMessagesTest, TheOwnChildWorksUntilItsToolsAreUsedUp) {
  ASSERT_NE(qel_Children, nullptr);
  const int32_t own = qel_Children->OwnChildId();
  qel_Children->AddChild(own);
  TMorv_ChildMan& c = *qel_Children->FOwnChild;
  Dispatch(191, Bytes().u8(76).u32(static_cast<uint32_t>(own)).u8(kChildWorking).s);
  EXPECT_EQ(c.FState, kChildWorking);
  EXPECT_EQ(c.FWorking, 1);
  qel_Children->FSkillKind = 2;
  Dispatch(191, Bytes().u8(79).u32(static_cast<uint32_t>(own)).s);
  EXPECT_EQ(c.FWorking, 0);
  EXPECT_EQ(c.FState, kChildWorkStopped);
  EXPECT_EQ(qel_Children->FSkillKind, 0);
  const std::vector<std::string> notices = Notices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back(), plat::Utf8ToGbk("工具或种子用完，小孩停止做技能"));
}

TEST_F(ChildMessagesTest, RoleIdsAtTheEndsOfTheRangeKeepTheirChildren) {
  // The child's id of a role near the top wraps round the 32 bits; one near
  // the bottom has a child id above it. Each child finds its parent.
  for (const int32_t parent : {INT32_MAX - 5, INT32_MIN + 5}) {
    SCOPED_TRACE(parent);
    Tqel_Man* man = AddMan(parent, "Edge");
    ASSERT_NE(man, nullptr);
    const int32_t child = ChildIdOfRole(parent);
    EXPECT_EQ(RoleIdOfChild(child), parent);
    const std::string record =
        Bytes().u32(static_cast<uint32_t>(child)).raw(std::string(kChildRecordSize - 4, '\0')).s;
    Dispatch(191, Bytes().u8(82).u16(1).raw(record).s);
    EXPECT_GE(qel_Children->IndexOfChild(child), 0);
    EXPECT_TRUE(man->FHasChild);
    EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(parent))->FChildFlag, 1);
  }
}

}  // namespace
