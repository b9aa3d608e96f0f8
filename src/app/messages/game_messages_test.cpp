// The game-stage messages through the program's own dispatcher, with
// hand-laid bodies (short ones included).
#include "app/messages/game_messages.h"

#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string Gm(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class GameMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  }
  void TearDown() override {
    for (uint16_t code : codes_) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    if (!codes_.empty()) qel_ItemCount = savedCount_;
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
    GameStageFixture::TearDown();
  }
  ItemRecord& Item(uint16_t code, uint8_t kind, const char* name) {
    if (codes_.empty()) savedCount_ = qel_ItemCount;
    const auto index = static_cast<uint16_t>(qel_ItemCount + 1 + codes_.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    r.Name.Assign(name);
    qel_ItemCodeIndex[code] = index;
    codes_.push_back(code);
    return r;
  }
  Tqel_Role& Role() { return *qel_Role1; }
  // The notices a message added.
  std::vector<std::string> NoticesOf(int code, const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(code, body);
    const std::vector<std::string> all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  std::vector<uint16_t> codes_;
  int32_t savedCount_ = 0;
};

TEST_F(GameMessages, ResultNoticeTextsGapsAndRest) {
  const struct {
    std::string body;
    const char* notice;  // nullptr: nothing shown
  } cases[] = {
      {Bytes{}.u8(3).raw("Lin").s, "信件已成功寄给：Lin"},
      {Bytes{}.u8(3).s, "信件已成功寄给："},
      {Bytes{}.u8(4).raw("Wu").s, "对方信箱已满,无法寄信给：Wu"},
      {Bytes{}.u8(38).s, "7日内不能加入任何组织"},
      {Bytes{}.u8(100).raw("abc").s, "abc"},
      {Bytes{}.u8(103).raw("ignored").s, "刊登失败"},
      {Bytes{}.u8(105).raw("done").s, "done"},
      {Bytes{}.u8(6).s, nullptr},
      {Bytes{}.u8(13).s, nullptr},
      {Bytes{}.u8(30).s, nullptr},
      {Bytes{}.u8(45).s, nullptr},
      {Bytes{}.u8(81).s, nullptr},
      {Bytes{}.u8(99).s, nullptr},
      {Bytes{}.u8(101).s, nullptr},
      {Bytes{}.u8(200).s, nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> shown = NoticesOf(26, c.body);
    if (c.notice) {
      ASSERT_EQ(shown.size(), 1u) << testsupport::Hex(c.body);
      const std::string want = Gm(c.notice);
      EXPECT_EQ(shown[0], want) << testsupport::Hex(c.body);
    } else {
      EXPECT_TRUE(shown.empty()) << testsupport::Hex(c.body);
    }
  }
  EXPECT_EQ(NoticesOf(26, Bytes{}.u8(61).s),
            std::vector<std::string>{Gm("玩家救出成功，该玩家将会传送至") + Gm(kRescueNpcName) +
                                     Gm("处")});
}

TEST_F(GameMessages, ResultNoticeWeddingFeeClampsAtZero) {
  const struct { uint32_t before, after; } cases[] = {{150, 0}, {200, 0}, {201, 1}, {1000, 800}};
  for (const auto& c : cases) {
    Role().FMoney = c.before;
    EXPECT_EQ(NoticesOf(26, Bytes{}.u8(79).s),
              std::vector<std::string>{Gm("进入结婚礼堂缴交礼金200元")});
    EXPECT_EQ(Role().FMoney, c.after) << c.before;
  }
}

TEST_F(GameMessages, ResultNoticeEscortRemovesAndExpiredTicketsLeaveBagThree) {
  Item(40322, 20, "Ticket");
  Item(30001, 20, "Goods");
  ASSERT_TRUE(Role().AddItem(30001, 5, 9, 0));
  ASSERT_TRUE(Role().AddItem(30001, 5, 9, 0));
  ASSERT_TRUE(Role().AddItem(30001, 5, 9, 0));
  // Code 14 cut short changes nothing; whole, it removes up to n entries.
  EXPECT_THROW(Dispatch(26, Bytes{}.u8(14).u8(2).u16(30001).u16(5).s), ERangeError);
  EXPECT_EQ(Role().CountItemEntries(30001), 3);
  EXPECT_EQ(NoticesOf(26, Bytes{}.u8(14).u8(2).u16(30001).u16(5).u8(9).s),
            std::vector<std::string>{Gm("托镖成功")});
  EXPECT_EQ(Role().CountItemEntries(30001), 1);
  // Code 58 without tickets only shows the notice; with two, both go.
  EXPECT_EQ(NoticesOf(26, Bytes{}.u8(58).s), std::vector<std::string>{Gm("字花已过期")});
  ASSERT_TRUE(Role().AddItem(40322, 0, 1, 0));
  ASSERT_TRUE(Role().AddItem(40322, 1, 1, 0));
  Dispatch(26, Bytes{}.u8(58).s);
  EXPECT_EQ(Role().CountItemEntries(40322), 0);
  EXPECT_EQ(Role().CountItemEntries(30001), 1);
}

TEST_F(GameMessages, RestBeginsAndEnds) {
  Role().FJingMax = 300;
  Role().FQiMax = 400;
  Role().FShenMax = 500;
  Role().FInnerPowerMax = 600;
  Role().FSatiety = 3;
  qel_Cursor->SetKind(0);
  // A failed start leaves the cursor as it was.
  EXPECT_EQ(NoticesOf(95, Bytes{}.u8(1).u8(2).s), std::vector<std::string>{Gm("休息失败")});
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_EQ(stage_->FResting, 0);
  EXPECT_EQ(NoticesOf(95, Bytes{}.u8(1).u8(1).s), std::vector<std::string>{Gm("过夜休息...")});
  EXPECT_EQ(stage_->FResting, 1);
  EXPECT_EQ(stage_->FRestProgress, 1);
  EXPECT_EQ(qel_Cursor->Kind, kRestCursorSlot);
  // Below the program folder, like every cursor file.
  EXPECT_EQ(qel_Cursor->SlotFile(kRestCursorSlot), "cursor\\cur40_02.ani");
  EXPECT_TRUE(qel_Cursor->ActionMode);
  // The rest ends twice (a repeated message): resting stays 0, it is not
  // flipped back on.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(NoticesOf(95, Bytes{}.u8(2).u8(1).u32(777).s),
              std::vector<std::string>{Gm("结束休息,你感到精神饱满.")});
    EXPECT_EQ(stage_->FResting, 0);
  }
  EXPECT_FALSE(qel_Cursor->ActionMode);
  EXPECT_EQ(Role().FMoney, 777u);
  EXPECT_EQ(Role().FJing, 300);
  EXPECT_EQ(Role().FQi, 400);
  EXPECT_EQ(Role().FShen, 500);
  EXPECT_EQ(Role().FInnerPower, 600);
  EXPECT_EQ(Role().FSatiety, 100);
  EXPECT_EQ(Role().FWater, 100);
  // No money field: the money becomes 0; a failed end refills nothing.
  Role().FJing = 1;
  EXPECT_EQ(NoticesOf(95, Bytes{}.u8(2).u8(2).s), std::vector<std::string>{Gm("休息失败")});
  EXPECT_EQ(Role().FMoney, 0u);
  EXPECT_EQ(Role().FJing, 1);
  EXPECT_TRUE(NoticesOf(95, Bytes{}.u8(3).u8(1).s).empty());
}

TEST_F(GameMessages, SkillsRemoved) {
  auto art = [](uint16_t id) {
    KongfuSlot s;
    s.KongfuId = id;
    s.Level = 1;
    return s;
  };
  Role().FKongfu[0] = art(11);
  Role().FKongfu[1] = art(22);
  Role().FKongfu[2] = art(33);
  Role().FKongfuCount = 3;
  Role().FEquippedKongfu[0] = 22;
  Role().FEquippedKongfu[4] = 99;
  EXPECT_EQ(NoticesOf(122, Bytes{}.u8(2).u16(22).u16(99).s),
            std::vector<std::string>{Gm("删除成功")});
  EXPECT_EQ(Role().FKongfuCount, 2);  // the unknown 99 lowers nothing
  EXPECT_EQ(Role().FKongfu[0].KongfuId, 11);
  EXPECT_EQ(Role().FKongfu[1].KongfuId, 33);
  EXPECT_EQ(Role().FKongfu[2].KongfuId, 0);
  EXPECT_EQ(Role().FEquippedKongfu[0], 0);
  EXPECT_EQ(Role().FEquippedKongfu[4], 0);
  // Life skills: index 11 ends the list without the notice.
  Role().FLifeSkills[2] = LifeSkillRecord{5, 900};
  EXPECT_TRUE(NoticesOf(122, Bytes{}.u8(3).u16(2).u8(7).u16(11).u8(1).s).empty());
  EXPECT_EQ(Role().FLifeSkills[2].Level, 7);
  EXPECT_EQ(Role().FLifeSkills[2].Exp, 0);
  EXPECT_EQ(NoticesOf(122, Bytes{}.u8(9).u16(1).s), std::vector<std::string>{Gm("删除成功")});
}

TEST_F(GameMessages, RoleEffectsAndSpeed) {
  Tqel_Man* other = AddMan(55, "Other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(NoticesOf(153, Bytes{}.u8(1).s), std::vector<std::string>{Gm("使用守护者之烟")});
  EXPECT_EQ(Role().FGuardianSmoke, 1);
  EXPECT_EQ(NoticesOf(153, Bytes{}.u8(2).s), std::vector<std::string>{Gm("守护者之烟失效了")});
  EXPECT_EQ(Role().FGuardianSmoke, 0);
  Dispatch(153, Bytes{}.u8(3).s);
  EXPECT_EQ(stage_->FInMatch, 1);
  // Another player's speed: no notice, his man walks at the new level.
  EXPECT_TRUE(NoticesOf(153, Bytes{}.u8(5).u32(55).u8(20).s).empty());
  EXPECT_EQ(other->GetMoveSpeed(), 14 * 20 - 20);
  // The own role out of view: the notice, no man changes.
  Role().FRoleId = 4242;
  EXPECT_EQ(NoticesOf(153, Bytes{}.u8(5).u32(4242).u8(25).s),
            std::vector<std::string>{Gm("你感到身轻如燕...")});
  EXPECT_EQ(NoticesOf(153, Bytes{}.u8(5).u32(4242).u8(20).s),
            std::vector<std::string>{Gm("轻功效果已结束")});
  EXPECT_TRUE(NoticesOf(153, Bytes{}.u8(6).u32(4242).u8(25).s).empty());
}

TEST_F(GameMessages, StatusFlagsAndHeadquartersOwners) {
  Dispatch(157, Bytes{}.u8(3).s);
  EXPECT_EQ(Role().FNoThirst, 1);
  Dispatch(157, Bytes{}.u8(4).s);
  EXPECT_EQ(Role().FNoThirst, 0);
  EXPECT_EQ(NoticesOf(157, Bytes{}.u8(5).s), std::vector<std::string>{Gm("你已服用过千年灵蛇胆")});
  ASSERT_NE(qel_Orgs, nullptr);
  qel_Orgs->FExtraOwner = 77;
  // Three owners in six bytes: the extra owner stays.
  Dispatch(157, Bytes{}.u8(6).u8(3).u16(11).u16(12).u16(13).s);
  EXPECT_EQ(qel_Orgs->FHqOwners[0], 11);
  EXPECT_EQ(qel_Orgs->FHqOwners[2], 13);
  EXPECT_EQ(qel_Orgs->FExtraOwner, 77);
  // Eight bytes: the last two are the extra owner.
  Dispatch(157, Bytes{}.u8(6).u8(3).u16(21).u16(22).u16(23).u16(29).s);
  EXPECT_EQ(qel_Orgs->FHqOwners[1], 22);
  EXPECT_EQ(qel_Orgs->FExtraOwner, 29);
  // A count above 8 fills 8; the ninth id is the extra owner. A count
  // larger than the body reads what is there.
  Bytes many;
  many.u8(6).u8(12);
  for (int i = 1; i <= 9; ++i) many.u16(100 + i);
  Dispatch(157, many.s);
  EXPECT_EQ(qel_Orgs->FHqOwners[7], 108);
  EXPECT_EQ(qel_Orgs->FExtraOwner, 109);
  Dispatch(157, Bytes{}.u8(6).u8(8).u16(5).u8(1).s);
  EXPECT_EQ(qel_Orgs->FHqOwners[0], 5);
  EXPECT_EQ(qel_Orgs->FHqOwners[1], 102);
}

TEST_F(GameMessages, KongfuUpdateAndRestCost) {
  Dispatch(128, Bytes{}.u16(501).u16(3).u32(70).s);
  EXPECT_EQ(Role().FKongfuCount, 1);
  EXPECT_EQ(Role().FKongfu[0].KongfuId, 501);
  Dispatch(128, Bytes{}.u16(501).u16(4).u32(90).s);
  EXPECT_EQ(Role().FKongfuCount, 1);
  EXPECT_EQ(Role().FKongfu[0].Level, 4);
  EXPECT_EQ(Role().FKongfu[0].Proficiency, 90);
  Dispatch(128, Bytes{}.u16(501).u16(0).u32(0).s);
  EXPECT_EQ(Role().FKongfuCount, 0);
  EXPECT_EQ(Role().FKongfu[0].KongfuId, 0);
  Dispatch(139, Bytes{}.u32(0x80000000u).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gm("休息要花银两 2147483648 ,要休息吗?"));
  // The open question holds the map events; either answer lets them go.
  ASSERT_NE(Pelk_Event, nullptr);
  EXPECT_TRUE(Pelk_Event->CloseFight);
  qel_OKCancelForm->CancelClick();
  EXPECT_FALSE(Pelk_Event->CloseFight);
  Dispatch(139, Bytes{}.u32(30).s);
  EXPECT_TRUE(Pelk_Event->CloseFight);
  qel_OKCancelForm->OkClick();
  EXPECT_FALSE(Pelk_Event->CloseFight);
}

TEST_F(GameMessages, Message137GivesBackTheLastValueWithRequest26) {
  Sent();
  Dispatch(137, Bytes{}.u8(2).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes{}.u8(26).u32(0).s}) << "none yet";
  Dispatch(137, Bytes{}.u8(1).u32(0x12345678).s);
  Dispatch(137, Bytes{}.u8(1).u32(0xFFFFFFFE).s);
  EXPECT_TRUE(Sent().empty()) << "sub-code 1 only keeps the value";
  Dispatch(137, Bytes{}.u8(2).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes{}.u8(26).u32(0xFFFFFFFE).s});
  Dispatch(137, Bytes{}.u8(3).u32(7).s);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GameMessages, ShortBodiesEndTheHandlerAndTheStageGoesOn) {
  Role().FMoney = 5;
  Role().FSatiety = 3;
  // A body cut inside a field raises the reader's range error, which the
  // frame loop's guard logs; a stray byte after whole records is left.
  const struct {
    int code;
    std::string body;
    bool raises;
  } cases[] = {
      {26, "", true},
      {26, Bytes{}.u8(14).u8(1).s, true},
      {95, "", true},
      {95, Bytes{}.u8(1).s, true},
      {122, "", true},
      {122, Bytes{}.u8(2).u8(1).s, false},
      {122, Bytes{}.u8(3).u16(1).s, false},
      {128, Bytes{}.u16(1).s, true},
      {139, Bytes{}.u16(1).s, true},
      {153, "", true},
      {153, Bytes{}.u8(5).u32(7).s, true},
      {157, "", true},
      {157, Bytes{}.u8(6).s, true},
  };
  for (const auto& c : cases) {
    if (c.raises)
      EXPECT_THROW(Dispatch(c.code, c.body), ERangeError) << c.code;
    else
      EXPECT_NO_THROW(Dispatch(c.code, c.body)) << c.code;
  }
  EXPECT_EQ(Role().FMoney, 5u);
  EXPECT_EQ(Role().FSatiety, 3);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(stage_->Stage(), kStageGame);
}

TEST_F(GameMessages, BankItemResultsStoreAndTakeOut) {
  Item(58099, 18, "Chest").StandardGrade = 200;
  Item(32001, 18, "Pill").StandardGrade = 150;
  Role().AddChestItem(31001, 4);
  ASSERT_TRUE(Role().AddItem(58099, 0, 200, kStateIdle));
  ASSERT_TRUE(Role().AddItem(58099, 0, 200, kStateInShortcut));
  // Stored (operation 0): item 58099, value 0, count 2, money 1234, grade
  // 200. The chest goes with it; both pieces leave, the idle one first.
  size_t mark = MessageMark();
  Dispatch(40, Bytes{}.u8(0).u16(58099).u16(0).u16(2).u32(1234).u8(200).s);
  EXPECT_TRUE(Role().IsChestEmpty());
  EXPECT_EQ(Role().CountItemEntries(58099), 0);
  EXPECT_EQ(Role().FMoney, 1234u);
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{Gm("钱庄老板:您的Chest已经成功存入钱庄")});
  EXPECT_EQ(LastLineKind(), 10);
  // Taken out (operation 1): two pieces with the item's standard grade,
  // then the bank's list is asked for again (request 35).
  Sent();
  mark = MessageMark();
  Dispatch(40, Bytes{}.u8(1).u16(32001).u16(3).u16(2).u32(99).u8(7).s);
  EXPECT_EQ(Role().CountExactItems(32001, 3, 150), 2);
  EXPECT_EQ(Role().FMoney, 1234u) << "only a store sets the money";
  EXPECT_EQ(MessagesSince(mark), std::vector<std::string>{Gm("钱庄老板:您已经成功提出Pill")});
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes{}.u8(35).s});
  // Another operation changes nothing.
  mark = MessageMark();
  Dispatch(40, Bytes{}.u8(2).u16(32001).u16(3).u16(2).u32(5).u8(150).s);
  EXPECT_EQ(Role().CountExactItems(32001, 3, 150), 2);
  EXPECT_EQ(MessageMark(), mark);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GameMessages, JobItemsTakenBackFromBagsShortcutsAndTheWornSlot) {
  Item(47040, 20, "Goods");
  Item(51020, 20, "Guard").WornSlot = 6;
  Item(30002, 20, "Other");
  ASSERT_TRUE(Role().AddItem(47040, 1, 9, kStateIdle));
  ASSERT_TRUE(Role().AddItem(47040, 1, 9, kStateInShortcut));
  ASSERT_TRUE(Role().AddItem(47040, 1, 9, kStateReturnedFromWorn));
  Role().FWorn[6] = WornEntry{};
  Role().FWorn[6].ItemCode = 51020;
  Role().FWorn[6].Value = 2;
  Role().FWorn[6].Grade = 8;
  Sent();
  // Three records: the escort goods (three pieces, one from each place),
  // the worn guard's item (taken off with request 22 for slot 6), and an
  // item held nowhere (nothing removed, its notice none); a cut record
  // at the end is no record.
  const std::vector<std::string> shown = NoticesOf(107, Bytes{}
                                                            .u16(47040)
                                                            .u16(1)
                                                            .u8(9)
                                                            .u8(3)
                                                            .u16(51020)
                                                            .u16(2)
                                                            .u8(8)
                                                            .u8(1)
                                                            .u16(30002)
                                                            .u16(0)
                                                            .u8(0)
                                                            .u8(1)
                                                            .u16(47001)
                                                            .s);
  EXPECT_EQ(shown, (std::vector<std::string>{Gm("保镖失败！"), Gm("保护雇主失败！")}));
  EXPECT_EQ(qel_NoteForm->FNotices.back().second & 0xFF, 2) << "notice kind";
  EXPECT_EQ(Role().CountItemEntries(47040), 0);
  EXPECT_EQ(Role().FWorn[6].ItemCode, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes{}.u8(22).u8(6).s});
  // A worn item with its equip pending stays.
  Role().FWorn[6].ItemCode = 51020;
  Role().FWorn[6].State = kStateEquipPending;
  EXPECT_EQ(NoticesOf(107, Bytes{}.u16(51020).u16(2).u8(8).u8(1).s),
            std::vector<std::string>{Gm("保护雇主失败！")});
  EXPECT_EQ(Role().FWorn[6].ItemCode, 51020);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GameMessages, ItemsNoLongerHeldAreReportedAsStoredOrTakenBackAnyway) {
  Item(32001, 18, "Pill");
  Item(47001, 20, "Parcel");
  ASSERT_TRUE(Role().AddItem(32001, 3, 9, kStateOffered));
  // Stored: the only piece is reserved elsewhere, so nothing leaves the
  // bags, and the bank's word and money still stand.
  size_t mark = MessageMark();
  Dispatch(40, Bytes{}.u8(0).u16(32001).u16(3).u16(1).u32(4321).u8(9).s);
  EXPECT_EQ(Role().CountItemEntries(32001), 1);
  EXPECT_EQ(Role().FMoney, 4321u);
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{Gm("钱庄老板:您的Pill已经成功存入钱庄")});
  // A failed delivery's parcel held nowhere: its notice is still shown.
  EXPECT_EQ(NoticesOf(107, Bytes{}.u16(47001).u16(0).u8(0).u8(2).s),
            std::vector<std::string>{Gm("代送镖局包裹失败！")});
}

TEST_F(GameMessages, LeavingASectKeepsFourFifthsOfTheArts) {
  Role().FKongfu[0] = KongfuSlot{};
  Role().FKongfu[0].KongfuId = 1901;
  Role().FKongfu[0].Level = 10;
  Role().FKongfu[1] = KongfuSlot{};
  Role().FKongfu[1].KongfuId = 1902;
  Role().FKongfu[1].Level = 1;
  Role().FKongfuCount = 2;
  // Another sub-code of the family is not this one's.
  Dispatch(190, Bytes{}.u8(2).s);
  EXPECT_EQ(Role().FKongfu[0].Level, 10);
  Dispatch(190, Bytes{}.u8(3).s);
  EXPECT_EQ(Role().FKongfu[0].Level, 8);
  EXPECT_EQ(Role().FKongfu[1].KongfuId, 0) << "a level that falls to 0 is lost";
  EXPECT_EQ(Role().FKongfuCount, 1);
}

}  // namespace
