#include "handlers/activity/activity_general.h"

#include <gtest/gtest.h>

#include <bit>

#include "features/economy/teaching/logout_study.h"
#include "features/events/wcg_forms.h"
#include "features/growth/drill_points.h"
#include "gui/debug_switch.h"
#include "gui/qel_menu_handler.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"
#include "handlers/game_stage_fixture.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"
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
    qel_DebugSwitch = 0;  // another test's F9 may have left it on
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
    qel_DebugSwitch = 0;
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
      // The shifted place stays in 16 bits: 65000 + 25600 wraps to 25064.
      {"far east of the last map", Bytes().u8(90).u16(9).u16(5000).u16(65000).u16(2).s,
       {" " + GeneralGbk("出现在京城") + "25064,2"}},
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
  // A last record cut short is read as far as it goes, its count as 0.
  Bytes cut;
  Record(cut.u8(16), 30001, 1).u16(30002);
  EXPECT_EQ(NoticesOf(cut.s), (std::vector<std::string>{GeneralGbk("恭喜你兑换到『") + "A X1" + GeneralGbk("』！"),
                                                         GeneralGbk("恭喜你兑换到『") + "B X0" + GeneralGbk("』！")}));
}

// F9 of the test GM 1001 turns the debug switch on: a monster's notice is
// then followed by its place as the server sent it, as a notice of kind 1.
TEST_F(ActivityGeneralTest, WithTheDebugSwitchAMonsterNoticeIsFollowedByItsRawPlace) {
  const std::string body = Bytes().u8(90).u16(9).u16(4000).u16(100).u16(200).s;
  EXPECT_EQ(NoticesOf(body).size(), 1u);
  stage_->FOwnRoleId = 1001;
  qel_Role1->SetRoleId(1001);
  qel_Role1->FGmFlag = 1;
  uint16_t f9 = 120;
  qel_MenuHandler->KeyDown(f9, 0);
  const size_t before = qel_NoteForm->FNotices.size();
  EXPECT_EQ(NoticesOf(body), (std::vector<std::string>{" " + GeneralGbk("出现在衡山") + "12900,9800", "** 4000-100-200**"}));
  ASSERT_EQ(qel_NoteForm->FNotices.size(), before + 2);
  // The low byte of a notice's entry is its kind.
  EXPECT_EQ(qel_NoteForm->FNotices[before].second & 0xFF, 0);
  EXPECT_EQ(qel_NoteForm->FNotices[before + 1].second & 0xFF, 1);
  f9 = 120;
  qel_MenuHandler->KeyDown(f9, 0);
  EXPECT_EQ(NoticesOf(body).size(), 1u);
}

TEST_F(ActivityGeneralTest, MonsterBattlesAndFixedRepliesAreSent) {
  PlayAnOrdinaryRole();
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

// The 450 bytes of the 50 art slots: slot i holds art 1000 + i at level
// i + 1, proficiency 100 * i, flag 1.
std::string ArtSlotBlock() {
  Bytes b;
  for (uint16_t i = 0; i < 50; ++i)
    b.u8(1).u16(static_cast<uint16_t>(i + 1)).u32(100u * i).u16(static_cast<uint16_t>(1000 + i));
  return b.s;
}

TEST_F(ActivityGeneralTest, OwnValuesAreStoredWhereTheirReadersLook) {
  Dispatch(50, Bytes().u8(25).u16(4321).s);
  EXPECT_EQ(qel_Role1->FBattleStartValue, 4321);
  Dispatch(50, Bytes().u8(42).s);
  EXPECT_EQ(qel_Role1->FOpenMapFlag, 1);
  Dispatch(50, Bytes().u8(70).u16(300).s);
  EXPECT_EQ(qel_ControlForm->FKongfuSlotLimit, 300);
  Bytes block;
  block.u8(93);
  for (int i = 0; i < 80; ++i) block.u8(static_cast<uint8_t>(i + 1));
  Dispatch(50, block.s);
  EXPECT_EQ(qel_ControlForm->FActivityBlock[0], 1);
  EXPECT_EQ(qel_ControlForm->FActivityBlock[79], 80);
  // The overflow counts whole 2,000,000,000s of combat experience.
  qel_Role1->FCombatExp = 5;
  Dispatch(50, Bytes().u8(121).u8(2).s);
  EXPECT_EQ(qel_Role1->GetCombatExp(), 4000000005u);
  Dispatch(50, Bytes().u8(24).s + ArtSlotBlock());
  EXPECT_EQ(qel_Role1->FKongfu[0].KongfuId, 1000);
  EXPECT_EQ(qel_Role1->FKongfu[49].KongfuId, 1049);
  EXPECT_EQ(qel_Role1->FKongfu[49].Level, 50);
  EXPECT_EQ(qel_Role1->FKongfu[49].Proficiency, 4900);
  EXPECT_EQ(qel_Role1->FKongfu[49].Flag, 1);
  // A block short of its 450 bytes leaves the slots as they were.
  EXPECT_THROW(Dispatch(50, Bytes().u8(24).s + std::string(449, '\0')), ERangeError);
  EXPECT_EQ(qel_Role1->FKongfu[0].KongfuId, 1000);
}

TEST_F(ActivityGeneralTest, ArtLimitsGoToThePointWindowElseTheOfflineStudyWindow) {
  const std::string two = Bytes().u8(23).u16(1001).u16(30).u32(70000).u16(1002).u16(40).u16(7).s;
  // With neither window open the limits go nowhere.
  Dispatch(50, two);
  OpenLogoutStudy();
  ASSERT_NE(qel_LogoutStudy, nullptr);
  const auto& limits = qel_LogoutStudy->FLimits;
  EXPECT_EQ(limits[0].Art, 0);
  // A last record cut short is read as far as it goes.
  Dispatch(50, two);
  EXPECT_EQ(limits[0].Art, 1001);
  EXPECT_EQ(limits[0].LevelLimit, 30);
  EXPECT_EQ(limits[0].ProficiencyLimit, 70000);
  EXPECT_EQ(limits[1].Art, 1002);
  EXPECT_EQ(limits[1].ProficiencyLimit, 7);
  Bytes many;
  many.u8(23);
  for (uint16_t i = 0; i < 51; ++i) many.u16(static_cast<uint16_t>(2000 + i)).u16(1).u32(1);
  Dispatch(50, many.s);
  EXPECT_EQ(limits[0].Art, 2000);
  EXPECT_EQ(limits[49].Art, 2049);
  // The open point-allocation window takes them first, and only it.
  Tdosk_DrillWugon* drill = OpenDrillPointWindow(0);
  ASSERT_NE(drill, nullptr);
  Dispatch(50, two);
  EXPECT_EQ(drill->FLimits[0].Art, 1001);
  EXPECT_EQ(limits[0].Art, 2000);
}

TEST_F(ActivityGeneralTest, PlayerMarksReachListedPlayersOnly) {
  AddPlayer(11, "a");
  AddPlayer(12, "b");
  Dispatch(50, Bytes().u8(109).u16(0).u32(11).u8(3).u32(99).u8(4).u32(12).u8(2).s);
  const auto mark = [](int32_t id) { return qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id))->FActivityGroup; };
  EXPECT_EQ(mark(11), 3);
  EXPECT_EQ(mark(12), 2);
  EXPECT_EQ(qel_Players->IndexOfPlayer(99), -1);
  Dispatch(50, Bytes().u8(110).u32(12).u8(0).s);
  EXPECT_EQ(mark(12), 0);
  // A last record cut after the id marks with 0.
  Dispatch(50, Bytes().u8(109).u16(0).u32(11).s);
  EXPECT_EQ(mark(11), 0);
}

// The group byte is the one the man's sect-title picture is chosen by:
// groups 4..10 step the picture's frame with the men's tick, others do not.
TEST_F(ActivityGeneralTest, AnActivityGroupOf4To10StepsTheMansSectTitleFrames) {
  Tqel_Man* titled = AddMan(11, "a");
  Tqel_Man* plain = AddMan(12, "b");
  ASSERT_NE(titled, nullptr);
  ASSERT_NE(plain, nullptr);
  Dispatch(50, Bytes().u8(109).u16(0).u32(11).u8(8).u32(12).u8(11).s);
  EXPECT_EQ(titled->Player()->FMarked, 0);  // the sect messages' mark is not this byte
  for (int i = 0; i < 3; ++i) {
    qel_NowTime += 81;
    qel_Mans->Tick();
  }
  EXPECT_EQ(titled->FFrameTable[8], 3);
  EXPECT_EQ(plain->FFrameTable[8], 0);
  Dispatch(50, Bytes().u8(110).u32(11).u8(0).s);
  qel_NowTime += 81;
  qel_Mans->Tick();
  EXPECT_EQ(titled->FFrameTable[8], 3);
}

TEST_F(ActivityGeneralTest, SpecialItemFlagFollowsOnlineTimeAndEndsHeldActions) {
  ItemUseState().InUseFlag = 0;
  Dispatch(50, Bytes().u8(82).u8(1).s);
  EXPECT_EQ(ItemUseState().InUseFlag, 0);
  Dispatch(51, Bytes().u32(0).u32(1200).s);
  Dispatch(50, Bytes().u8(82).u8(1).s);
  EXPECT_EQ(ItemUseState().InUseFlag, 1);
  Dispatch(50, Bytes().u8(82).u8(7).s);
  EXPECT_EQ(ItemUseState().InUseFlag, 0);
  EXPECT_TRUE(Sent().empty());
  Dispatch(50, Bytes().u8(82).u8(2).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x32\x52\x02\0\0", 5)});
  EXPECT_EQ(NoticesOf(Bytes().u8(72).u8(2).s), std::vector<std::string>{GeneralGbk("资格不符")});
  EXPECT_EQ(NoticesOf(Bytes().u8(72).u8(3).s), std::vector<std::string>{GeneralGbk("已领过奖品..")});
  EXPECT_TRUE(NoticesOf(Bytes().u8(72).u8(4).s).empty());
}

TEST_F(ActivityGeneralTest, TournamentHistoryFillsThePopUp) {
  Dispatch(50, Bytes().u8(86).u8(2).str8("ab").str8("c").u8(9).raw("short").s);
  ASSERT_NE(dosk_Pop_51, nullptr);
  EXPECT_EQ(dosk_Pop_51->FKind, 253);
  EXPECT_EQ(dosk_Pop_51->FLines, (std::vector<std::string>{"ab", "c"})) << "a length past the body ends the list";
  Dispatch(50, Bytes().u8(86).u8(2).s);
  EXPECT_TRUE(dosk_Pop_51->FLines.empty());
  Dispatch(50, Bytes().u8(86).u8(3).u16(12).u16(11).str8("xy").str8("z").s);
  EXPECT_EQ(dosk_Pop_51->FKind, 254);
  EXPECT_EQ(dosk_Pop_51->FEditionCount, 12);
  EXPECT_EQ(dosk_Pop_51->FLines, (std::vector<std::string>{GeneralGbk("比赛已举办 12 届"),
                                                            GeneralGbk(" 第 11 届 比赛成绩"), "   1 xy", "   2 z"}));
  // 2026-12-17 04:05:06 is day 46373 and 14706 seconds.
  const double date = 46373.0 + 14706.0 / 86400.0;
  Dispatch(50, Bytes().u8(86).u8(1).i64(std::bit_cast<uint64_t>(date)).raw("line").s);
  EXPECT_EQ(dosk_Pop_51->FKind, 252);
  EXPECT_EQ(dosk_Pop_51->FDateText, "2026/12/17 , 04:05:06");
  EXPECT_EQ(dosk_Pop_51->FLines, std::vector<std::string>{"line"});
  // A date outside the calendar shows no date.
  Dispatch(50, Bytes().u8(86).u8(1).i64(std::bit_cast<uint64_t>(1e300)).raw("x").s);
  EXPECT_EQ(dosk_Pop_51->FDateText, "");
  // Any other byte opens the kind 5 below it (modulo 256) with no options
  // and fills nothing: 5 the past champions' title, 0 the exchange's.
  Dispatch(50, Bytes().u8(86).u8(5).u8(9).s);
  EXPECT_EQ(dosk_Pop_51->FKind, 0);
  Dispatch(50, Bytes().u8(86).u8(0).s);
  EXPECT_EQ(dosk_Pop_51->FKind, 251);
  EXPECT_EQ(dosk_Pop_51->FCount, 0);
  EXPECT_EQ(dosk_Pop_51->FLines, std::vector<std::string>{"x"});
  // Where the exchange's first option would be, a click finds none.
  Sent();
  dosk_Pop_51->MouseDown(0, dosk_Pop_51->Left + 30, dosk_Pop_51->Top + 50);
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(dosk_Pop_51, nullptr);
}

TEST_F(ActivityGeneralTest, FixedFieldsCutAtEveryByteStoreNothing) {
  const std::string bodies[] = {
      Bytes().u8(25).u16(9).s,     Bytes().u8(70).u16(9).s,  Bytes().u8(110).u32(11).u8(5).s,
      Bytes().u8(121).u8(3).s,     Bytes().u8(72).u8(2).s,   Bytes().u8(82).u8(2).s,
      Bytes().u8(86).u8(3).u16(1).u16(2).s,
  };
  AddPlayer(11, "a");
  for (const std::string& body : bodies) {
    for (size_t cut = 1; cut < body.size(); ++cut) {
      EXPECT_THROW(Dispatch(50, body.substr(0, cut)), ERangeError) << int(body[0]) << " cut " << cut;
    }
  }
  EXPECT_EQ(qel_Role1->FBattleStartValue, 0);
  EXPECT_EQ(qel_ControlForm->FKongfuSlotLimit, 16);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(11))->FActivityGroup, 0);
  EXPECT_EQ(stage_->FActivity.CombatExpOverflow, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(dosk_Pop_51, nullptr);
  EXPECT_TRUE(dosk_Pop_51->FLines.empty());
}

}  // namespace
