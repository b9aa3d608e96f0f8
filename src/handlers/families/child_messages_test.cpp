// Message 191's kid, work and family sub-codes through the stage's
// dispatcher on a game stage; bodies laid out by hand.
#include "handlers/families/child_messages.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "tests/support/test_items.h"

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

  // A new state, and the end of a work, reach the city's record of a
  // child out of view.
  Dispatch(191, Bytes().u8(76).u32(static_cast<uint32_t>(kKid)).u8(kChildWorking).s);
  EXPECT_EQ(qel_Kids->Kid(index).State, kChildWorking);
  Dispatch(191, Bytes().u8(79).u32(static_cast<uint32_t>(kKid)).s);
  EXPECT_EQ(qel_Kids->Kid(index).State, kChildWorkStopped);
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

TEST_F(ChildMessagesTest, AWorkingChildCalledBackIsIdleAndItsParentHasItAgain) {
  const int32_t own = qel_Children->OwnChildId();
  qel_Children->AddChild(own);
  TMorv_ChildMan& c = *qel_Children->FOwnChild;
  Dispatch(191, Bytes().u8(76).u32(static_cast<uint32_t>(own)).u8(kChildWorking).s);
  ASSERT_EQ(c.FWorking, 1);
  qel_Mans->MyRole->FHasChild = false;
  Dispatch(191, Bytes().u8(77).u32(static_cast<uint32_t>(own)).s);
  EXPECT_EQ(c.FWorking, 0) << "the work slot is free";
  EXPECT_EQ(c.FState, kChildWithParent);
  EXPECT_TRUE(qel_Mans->MyRole->FHasChild);
}

TEST_F(ChildMessagesTest, AnotherChildsLookChangesOnlyInItsShownSlots) {
  AddPlayer(kParent, "Parent");
  qel_Children->AddChild(kKid);
  const TMorv_ChildMan& c = *qel_Children->GetChild(qel_Children->IndexOfChild(kKid));
  const auto wear = [](uint8_t sub, uint16_t code, uint8_t slot) {
    return Bytes().u8(sub).u32(static_cast<uint32_t>(kKid)).u16(code).u16(4).u8(9).u8(slot).s;
  };
  Dispatch(191, wear(71, 3001, 2));
  for (const TChildWornItem& w : c.FWorn) EXPECT_EQ(w.Code, 0) << "slot 2 shows nothing";
  Dispatch(191, wear(71, 3002, 3));
  EXPECT_EQ(c.FWorn[1].Code, 3002);
  EXPECT_EQ(c.FWorn[1].Value, 4);
  EXPECT_EQ(c.FWorn[1].Grade, 9);
  Dispatch(191, wear(72, 3002, 3));
  EXPECT_EQ(c.FWorn[1].Code, 0);
}

TEST_F(ChildMessagesTest, TheChildsSettingNoticesByPlace) {
  const struct {
    std::string body;
    const char* notice;  // nullptr: none
  } cases[] = {
      {Bytes().u8(103).u8(0).s, "设定资源放置小孩身上 完成"},
      {Bytes().u8(103).u8(1).s, "设定资源放置钱庄 完成"},
      {Bytes().u8(103).u8(2).s, "设定资源放置保险箱 完成"},
      {Bytes().u8(103).u8(3).s, nullptr},
      {Bytes().u8(90).u8(1).s, "设定技能要保留的资源 完成"},
      {Bytes().u8(90).u8(0).s, nullptr},
      {Bytes().u8(87).s, "设定战斗时要捡的物品 完成"},
      {Bytes().u8(97).s, "小孩空间或负重不足"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testsupport::Hex(c.body));
    const size_t mark = Notices().size();
    Dispatch(191, c.body);
    const std::vector<std::string> n = Notices();
    if (c.notice) {
      ASSERT_EQ(n.size(), mark + 1);
      EXPECT_EQ(n.back(), plat::Utf8ToGbk(c.notice));
    } else {
      EXPECT_EQ(n.size(), mark);
    }
  }
  EXPECT_EQ(qel_Children->FKeepResources, 0) << "the last 90 cleared the flag";
}

// A player leaving the game (message 5) takes his child with him: the
// shown child and the remembered kid go even though his man is not in view.
TEST_F(ChildMessagesTest, APlayerWhoLeavesTakesHisChildAndKidAlong) {
  AddPlayer(kParent, "Parent");
  AddPlayer(kParent + 1, "Other");
  Dispatch(191, Bytes()
                    .u8(101)
                    .u16(2)
                    .raw(KidBytes(kKid, 5, 9911, 40))
                    .raw(KidBytes(kKid + 1, 5, 9911, 40))
                    .s);
  const std::string record =
      Bytes().u32(static_cast<uint32_t>(kKid)).raw(std::string(kChildRecordSize - 4, '\0')).s;
  Dispatch(191, Bytes().u8(82).u16(1).raw(record).s);
  ASSERT_GE(qel_Children->IndexOfChild(kKid), 0);
  ASSERT_GE(qel_Kids->IndexOfKid(kKid), 0);

  Dispatch(5, Bytes().u32(kParent).u8(0).s);
  EXPECT_LT(qel_Players->IndexOfPlayer(kParent), 0);
  EXPECT_LT(qel_Children->IndexOfChild(kKid), 0);
  EXPECT_LT(qel_Kids->IndexOfKid(kKid), 0);
  EXPECT_GE(qel_Kids->IndexOfKid(kKid + 1), 0) << "another player's kid stays";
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

TEST_F(ChildMessagesTest, ItemsPutOnTheChildLeaveTheBagsIdleOnesFirst) {
  constexpr uint16_t kFan = 12001, kWine = 22001;
  testsupport::TestItems items;
  items.Add(kFan).Kind = 5;
  items.Add(kWine).Kind = 20;
  Tqel_Role& r = *qel_Role1;
  ASSERT_TRUE(r.AddItem(kWine, 0, 3, 20));
  ASSERT_TRUE(r.AddItem(kWine, 0, 3, 0));
  ASSERT_TRUE(r.AddItem(kFan, 7, 1, 20));
  const auto held = [&r](uint16_t code, uint8_t state) {
    int n = 0;
    const int bag = Tqel_Role::BagOfItem(code);
    for (int32_t i = 0; i < r.FBagLength[bag]; ++i)
      n += r.Bag(bag)[i].ItemCode == code && EntryState(r.Bag(bag)[i]) == state;
    return n;
  };
  const size_t mark = qel_NoteForm->FNotices.size();
  Dispatch(191, Bytes().u8(69).u16(kWine).u16(0).u8(3).u16(kFan).u16(7).u8(1).s);
  ASSERT_EQ(qel_NoteForm->FNotices.size(), mark + 1) << "one notice for the whole message";
  EXPECT_EQ(qel_NoteForm->FNotices.back().first, plat::Utf8ToGbk("放置物品成功"));
  EXPECT_EQ(held(kWine, 0), 0) << "the idle wine went";
  EXPECT_EQ(held(kWine, 20), 1);
  EXPECT_EQ(held(kFan, 20), 0) << "no idle fan: the one set aside went";
  EXPECT_EQ(qel_Children->CountOwnChildItemsOf(kWine, 3), 1);
  EXPECT_EQ(qel_Children->CountOwnChildItemsOf(kFan, 1), 1);
  // An empty message puts nothing and says nothing.
  Dispatch(191, Bytes().u8(69).s);
  EXPECT_EQ(qel_NoteForm->FNotices.size(), mark + 1);
}

}  // namespace

namespace {

using testsupport::Bytes;

// Births, pregnancy dates, naming and the marks (the family sub-codes).
class ChildFamilyTest : public GameStageFixture {
 protected:
  static std::string Date(double days) {
    uint64_t bits = 0;
    std::memcpy(&bits, &days, sizeof bits);
    return testsupport::Bytes().i64(bits).s;
  }
  std::string LastChildNotice() const {
    const auto& n = qel_NoteForm->FNotices;
    return n.empty() ? std::string() : n.back().first;
  }
};

constexpr int32_t kSpouse = 6100;

TEST_F(ChildFamilyTest, ABirthClearsTheMarkOfWhoeverBoreTheChild) {
  Tqel_Role& role = *qel_Role1;
  role.FSpouseId = kSpouse;
  AddPlayer(kSpouse, "Spouse");
  const int32_t own = role.FRoleId;
  if (qel_Players->IndexOfPlayer(own) < 0) AddPlayer(own, "Own");
  const int32_t both[2] = {own, kSpouse};

  // The spouse bore it (no due date here): the spouse's mark goes.
  qel_Players->MarkPlayers(both, 2);
  Dispatch(191, Bytes().u8(61).u8(2).s);
  EXPECT_EQ(LastChildNotice(), plat::Utf8ToGbk("恭喜你生了一个漂亮的女儿"));
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kSpouse))->FMarked, 0);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(own))->FMarked, 1);

  // The own role was expecting (95 gives the dates and the mark).
  Dispatch(191, Bytes().u8(95).raw(Date(46000.25)).raw(Date(46010.5)).s);
  EXPECT_DOUBLE_EQ(role.FSectDate, 46000.25);
  EXPECT_DOUBLE_EQ(role.FPregnancyDate, 46010.5);
  qel_Players->MarkPlayers(both, 2);
  Dispatch(191, Bytes().u8(61).u8(1).s);
  EXPECT_EQ(LastChildNotice(), plat::Utf8ToGbk("恭喜你生了一个胖嘟嘟的儿子"));
  EXPECT_EQ(role.FPregnancyDate, 0);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(own))->FMarked, 0);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kSpouse))->FMarked, 1);

  // Another sex byte says nothing.
  const size_t before = qel_NoteForm->FNotices.size();
  Dispatch(191, Bytes().u8(61).u8(3).s);
  EXPECT_EQ(qel_NoteForm->FNotices.size(), before);
}

TEST_F(ChildFamilyTest, DatesAreCheckedBeforeUse) {
  Tqel_Role& role = *qel_Role1;
  role.FSectDate = 1;
  role.FPregnancyDate = 2;
  const double bad[] = {std::nan(""), -1.0, 2958466.0, std::numeric_limits<double>::infinity()};
  for (double d : bad) {
    SCOPED_TRACE(d);
    EXPECT_THROW(Dispatch(191, Bytes().u8(62).raw(Date(d)).s), ERangeError);
    EXPECT_THROW(Dispatch(191, Bytes().u8(95).raw(Date(46000)).raw(Date(d)).s), ERangeError);
    EXPECT_THROW(Dispatch(191, Bytes().u8(95).raw(Date(46000)).s), ERangeError);
    EXPECT_EQ(role.FSectDate, 1);
    EXPECT_EQ(role.FPregnancyDate, 2);
  }
  // 2026-01-01 12:00 is day 46023.5.
  Dispatch(191, Bytes().u8(62).raw(Date(46023.5)).s);
  EXPECT_EQ(LastChildNotice(), "2026-01-01 12:00:00" + plat::Utf8ToGbk("之后,才能再怀孕"));
  EXPECT_DOUBLE_EQ(role.FSectDate, 46023.5);
  EXPECT_EQ(role.FPregnancyDate, 0);
}

TEST_F(ChildFamilyTest, MarksFollowTheListAndItsCountIsBoundedByTheBody) {
  for (int32_t id : {801, 802, 803}) AddPlayer(id, "P");
  const auto marked = [](int32_t id) {
    return qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id))->FMarked;
  };
  Dispatch(191, Bytes().u8(99).u16(2).u32(801).u32(803).s);
  EXPECT_EQ(marked(801), 1);
  EXPECT_EQ(marked(802), 0);
  EXPECT_EQ(marked(803), 1);
  // A count that promises more ids than the body holds marks nobody.
  EXPECT_THROW(Dispatch(191, Bytes().u8(99).u16(3).u32(802).u32(802).s), ERangeError);
  EXPECT_EQ(marked(802), 0);
  EXPECT_THROW(Dispatch(191, Bytes().u8(100).u16(60000).u32(801).s), ERangeError);
  EXPECT_EQ(marked(801), 1);
  Dispatch(191, Bytes().u8(100).u16(1).u32(801).s);
  EXPECT_EQ(marked(801), 0);
  EXPECT_EQ(marked(803), 1);
}

TEST_F(ChildFamilyTest, TheNamingEntrySendsAFitNameAndAsksAgainOtherwise) {
  Dispatch(191, Bytes().u8(85).u16(0x1234).s);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, plat::Utf8ToGbk("请为小孩取名"));
  EXPECT_FALSE(qel_TextInputForm->FCancelButton->Visible) << "the child must be named";
  Sent();
  // An unfit name (a space) is refused and asked for again.
  qel_TextInputForm->FEditor->SetText("a b");
  qel_TextInputForm->OkClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastChildNotice(), plat::Utf8ToGbk("请输入适当的名字"));
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_FALSE(qel_TextInputForm->FCancelButton->Visible);
  qel_TextInputForm->FEditor->SetText("Xiaobao");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(164).u8(23).u16(0x1234).raw("Xiaobao").s});
  EXPECT_TRUE(qel_TextInputForm->FCancelButton->Visible) << "the entry's cancel comes back";
}

TEST_F(ChildFamilyTest, TheChildGivenAwayAndTheOtherNotices) {
  Tqel_Role& role = *qel_Role1;
  Dispatch(191, Bytes().u8(66).u32(2500).u32(777).s);
  EXPECT_EQ(role.FFame, 2500u);
  EXPECT_EQ(role.FMoney, 777u);
  EXPECT_EQ(role.FGoodEvil, 500);
  EXPECT_EQ(LastChildNotice(), plat::Utf8ToGbk("已成功将小孩送给系统"));
  EXPECT_THROW(Dispatch(191, Bytes().u8(66).u32(1).s), ERangeError);
  Dispatch(191, Bytes().u8(102).s);
  EXPECT_EQ(LastChildNotice(), plat::Utf8ToGbk("输入密码或暗码错误"));
  Dispatch(191, Bytes().u8(96).s);  // no list shown: nothing to close
}

}  // namespace
