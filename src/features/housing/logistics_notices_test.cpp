// Message 188's small service notices through the game stage's dispatcher:
// the owl, the furnace servant, the treasure box's closing, the token's
// time left, the server's weather, the own centre's view, the authorisation
// result and the authorisers' list; and the routes of the master and
// safe-box family (185/12..40) and of the logistics half of 188.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "features/economy/storage/jewel_box.h"
#include "features/growth/high_level_skill.h"
#include "features/lifeskills/storage_dialogs.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "sampledata/man_pictures_writer.h"
#include "scene/weather/b_weather.h"
#include "tests/support/sample_data.h"
#include "tests/support/gbk.h"
#include "windows/items/item_menus.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/man/man.h"
#include "world/man/man_labels.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr uint16_t kRuby = 45001;

class LogisticsNoticesTest : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(kRuby, "Ruby");
    qel_ServerWeather = {};
  }
  void TearDown() override {
    qel_ServerWeather = {};
    ChoiceListsFixture::TearDown();
  }
  void Send(uint8_t sub, const std::string& rest) {
    Dispatch(188, std::string(1, static_cast<char>(sub)) + rest);
  }
};

TEST_F(LogisticsNoticesTest, TheTokenTimeLeftInHoursAndMinutes) {
  const struct {
    std::string rest;
    const char* text;  // nullptr: nothing shown
  } cases[] = {
      {Bytes().u8(1).u16(125).s, "根骨令牌效果剩余约2小时5分"},
      {Bytes().u8(2).u16(59).s, "胆识令牌效果剩余约0小时59分"},
      {Bytes().u8(3).u16(125).s, nullptr},
      {Bytes().u8(0).u16(125).s, nullptr},
      {Bytes().u8(1).u8(7).s, nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    Send(99, c.rest);
    EXPECT_EQ(TakeNotices(),
              c.text ? std::vector<std::string>{Gbk(c.text)} : std::vector<std::string>{})
        << c.rest.size();
  }
}

TEST_F(LogisticsNoticesTest, TheOwlFlewAwayAndTheServantLeft) {
  qel_Role1->FOwlFlag = 0;
  Send(60, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("你雇用的枭已经飞走了")});
  EXPECT_EQ(qel_Role1->FOwlFlag, 1);

  ASSERT_NE(qel_RoleSkillService, nullptr);
  qel_RoleSkillService->SetServantHired(true);
  ASSERT_NE(qel_Cursor, nullptr);
  qel_Cursor->SetKind(15);
  qel_Cursor->SetActionMode(true);
  Send(57, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("钱不够 仆人已解雇, 需重设炼炉状态")});
  EXPECT_FALSE(qel_RoleSkillService->ServantHired());
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_FALSE(qel_Cursor->ActionMode);
}

TEST_F(LogisticsNoticesTest, AStoreOrTakeOutDoneClosesTheTreasureBox) {
  struct Case {
    uint8_t sub;
    const char* text;
  };
  for (const Case& c : {Case{80, "已成功放置3顆Ruby"}, Case{81, "已成功提领1顆Ruby"}}) {
    SCOPED_TRACE(int(c.sub));
    Send(79, Bytes().u16(kRuby).u8(4).s);
    ASSERT_NE(qel_JewelBox, nullptr);
    Send(c.sub, Bytes().u16(kRuby).u8(c.sub == 80 ? 3 : 1).s);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk(c.text)});
    EXPECT_EQ(qel_JewelBox, nullptr);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  }
  // Without the window the notice still shows; a short body shows nothing.
  Send(80, Bytes().u16(kRuby).u8(2).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("已成功放置2顆Ruby")});
  Send(81, Bytes().u16(kRuby).s);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(LogisticsNoticesTest, TheServerWeatherIsStoredWithItsStrengthCountedDown) {
  const struct {
    uint8_t kind, strength;
    uint8_t storedKind, storedStrength;
  } cases[] = {
      {1, 1, kWeatherSnow, 3},  {2, 2, kWeatherRain, 2}, {7, 3, kWeatherSnow, 3},
      {4, 9, kWeatherLeaves, 3},  // another strength keeps the stored one
      {0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Send(64, Bytes().u8(c.kind).u8(c.strength).s);
    EXPECT_EQ(qel_ServerWeather.Kind, c.storedKind) << int(c.kind);
    EXPECT_EQ(qel_ServerWeather.Strength, c.storedStrength) << int(c.kind);
  }
  // A body cut short changes nothing.
  Send(64, Bytes().u8(2).s);
  EXPECT_EQ(qel_ServerWeather.Kind, 0);
}

int RoutesOf(uint8_t code, int sub) {
  int n = 0;
  for (const TSubRoute& r : ClientRegistry().SubRoutes())
    if (r.Code == code && sub >= r.First && sub <= r.Last) ++n;
  return n;
}

TEST(MasterAndLogisticsRoutes, EverySubCodeHasOneRouteAndTheRestNoneYet) {
  // Every sub-code of 185/12..40 has its route; 188/69 and 97 have none.
  const std::set<int> notYet185 = {};
  for (int sub = 12; sub <= 40; ++sub)
    EXPECT_EQ(RoutesOf(185, sub), notYet185.count(sub) ? 0 : 1) << "185/" << sub;
  const std::set<int> notYet188 = {69, 97};
  for (int sub = 46; sub <= 99; ++sub)
    EXPECT_EQ(RoutesOf(188, sub), notYet188.count(sub) ? 0 : 1) << "188/" << sub;
}


TEST_F(LogisticsNoticesTest, TheExchangeAllowanceIsWhatThePointExchangeOffers) {
  Send(92, Bytes().u16(250).s);
  EXPECT_EQ(qel_Role1->FExchangePoints, 250);
  ASSERT_NE(qel_MorvForm, nullptr);
  qel_Role1->FJingMax = 0;  // all the room there is
  qel_MorvForm->AskExchangeCount(1);
  EXPECT_EQ(qel_MorvForm->FContext2, 250) << "the allowance is the most asked for";
  Send(92, Bytes().u8(7).s);
  EXPECT_EQ(qel_Role1->FExchangePoints, 250) << "a short body changes nothing";
  Send(92, Bytes().u16(0).s);
  qel_MorvForm->AskExchangeCount(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("兑换点数不足")});
}

TEST_F(LogisticsNoticesTest, APracticeStepStoresTheSkillAndStopsPracticeWhereItMust) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  ASSERT_NE(qel_Cursor, nullptr);
  auto step = [](uint8_t skill, uint8_t level, int32_t exp, uint16_t jing) {
    return Bytes().u8(skill).u8(level).u32(static_cast<uint32_t>(exp)).u16(jing).s;
  };
  struct Case {
    const char* what;
    int othersLevel;  // the other ten skills' level
    uint8_t level;
    uint16_t jing;
    int32_t cursor;
    std::vector<const char*> notices;
    bool stops;
  };
  const Case cases[] = {
      {"practice goes on", 10, 70, 40, 0, {}, false},
      {"with a cursor the step is noticed", 10, 50, 200, 88, {"生活技能 修练中..."}, false},
      {"above the cap of 70", 10, 71, 200, 0, {"修练技能等级不符"}, true},
      {"a level sum of 400", 33, 70, 200, 0, {"已超过技能修练等级"}, true},
      {"too little jing as well", 33, 70, 39, 88,
       {"生活技能 修练中...", "已超过技能修练等级", "精不足 无法修炼"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (LifeSkillRecord& s : qel_Role1->FLifeSkills) s = {static_cast<uint8_t>(c.othersLevel), 0};
    qel_Cursor->Kind = c.cursor;
    qel_HighLevelSkill->FPracticeTime = 1234;
    qel_HighLevelSkill->FState = 1;
    TakeNotices();
    Send(54, step(4, c.level, 9000, c.jing));
    EXPECT_EQ(qel_Role1->FLifeSkills[4].Level, c.level);
    EXPECT_EQ(qel_Role1->FLifeSkills[4].Exp, 9000);
    EXPECT_EQ(qel_Role1->FJing, c.jing);
    std::vector<std::string> expected;
    for (const char* n : c.notices) expected.push_back(Gbk(n));
    EXPECT_EQ(TakeNotices(), expected);
    EXPECT_EQ(qel_HighLevelSkill->FPracticeTime, c.stops ? 0u : 1234u);
    EXPECT_EQ(qel_HighLevelSkill->FState, c.stops ? 0 : 1);
  }
  qel_Cursor->Kind = 0;
  // A skill index past the eleven and a body cut short change nothing.
  Send(54, step(11, 5, 1, 300));
  Send(54, Bytes().u8(4).u8(9).u32(1).s);
  EXPECT_EQ(qel_Role1->FLifeSkills[4].Level, 70);
  EXPECT_EQ(qel_Role1->FJing, 39);
}

TEST_F(LogisticsNoticesTest, AManInViewShowsTheEffectFrames) {
  testsupport::CopyWrittenSet("man_pictures", &sampledata::WriteManPictureArchives, dir_.path());
  Tqel_Man* man = AddMan(7101, "Seen");
  Send(65, Bytes().u32(7102).s);  // not in view
  Send(65, Bytes().u16(1).s);     // cut short
  EXPECT_FALSE(man->FOverlayOn);
  Send(65, Bytes().u32(7101).s);
  EXPECT_TRUE(man->FOverlayOn);
  EXPECT_NE(man->FOverlayPics[0], nullptr) << "its first frames are read";
  EXPECT_EQ(man->FOverlayTime, qel_NowTime);
}

}  // namespace

namespace {

class LogisticsListsTest : public LogisticsNoticesTest {};

std::string Authoriser(const std::string& name) {
  std::string field(17, '\0');
  field[0] = static_cast<char>(name.size());
  field.replace(1, name.size(), name);
  return field;
}

TEST_F(LogisticsListsTest, TheOwnCentreIsListedForViewingOnly) {
  Item(kRuby + 1, "Pearl");
  Send(46, Bytes().u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("物流中心没有任何物品")});
  EXPECT_FALSE(List().FShown);
  // Two entries announced, one and a half sent: the rest of the message is
  // dropped and no list opens.
  Send(46, Bytes().u16(2).u16(kRuby).u16(3).u16(12).u16(kRuby + 1).u16(0).s);
  EXPECT_FALSE(List().FShown);
  Send(46, Bytes().u16(1).u16(kRuby).u16(3).u16(12).s);
  TMorv_Form& f = List();
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, Gbk("物流中心所有物品"));
  EXPECT_EQ(f.FPicName, "get003");
  EXPECT_EQ(f.Left, 280);
  EXPECT_EQ(f.Top, 85);
  EXPECT_EQ(f.Width, 324);
  EXPECT_EQ(f.Height, 382);
  std::string line = "Ruby";
  line.resize(24, ' ');
  EXPECT_EQ(f.FLines, std::vector<std::string>{line + "x 12"});
  EXPECT_EQ(f.FLineTags, std::vector<int32_t>{kRuby});
  EXPECT_FALSE(f.OnLineClick) << "nothing is chosen from the view";
  EXPECT_TRUE(f.OnLineHover);
}

TEST_F(LogisticsListsTest, TheAuthorisationResultFollowsTheLastAsk) {
  TStorageLists& s = StorageLists();
  const uint8_t before = s.PendingCollector;
  const struct {
    uint8_t pending, result;
    const char* text;
  } cases[] = {{1, 1, "已成功授权物流中心使用人员"},
               {2, 1, "已成功取消授权物流中心使用人员"},
               {1, 0, "设定失败"},
               {2, 3, "设定失败"}};
  for (const auto& c : cases) {
    s.PendingCollector = c.pending;
    Send(49, Bytes().u8(c.result).s);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk(c.text)}) << int(c.pending);
  }
  Send(49, "");
  EXPECT_TRUE(TakeNotices().empty());
  s.PendingCollector = before;
}

TEST_F(LogisticsListsTest, TheAuthorisersListOpensAMenuThatCollectsOrDrops) {
  ItemMenuData().AuthorisedNames[5] = "Stale";
  Send(50, Bytes().u16(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("没有任何人授权给你")});
  EXPECT_EQ(ItemMenuData().AuthorisedNames[5], "");
  // A length past the 16 name bytes is held to them.
  std::string longName = Authoriser("Sixteen-bytes-ok");
  longName[0] = 40;
  // A third name cut short drops the rest: the two before it are kept, no
  // list opens.
  Send(50, Bytes().u16(3).s + Authoriser("Lan") + longName + Authoriser("Mei").substr(0, 9));
  EXPECT_EQ(ItemMenuData().AuthorisedNames[0], "Lan");
  EXPECT_EQ(ItemMenuData().AuthorisedNames[1], "Sixteen-bytes-ok");
  EXPECT_EQ(ItemMenuData().AuthorisedNames[2], "");
  EXPECT_FALSE(List().FShown);
  Send(50, Bytes().u16(2).s + Authoriser("Lan") + longName);
  TMorv_Form& f = List();
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, Gbk("玩家名单"));
  EXPECT_EQ(f.FPicName, "cwugon2");
  EXPECT_EQ(f.Left, 280);
  EXPECT_EQ(f.Top, 140);
  EXPECT_EQ(f.FLines, (std::vector<std::string>{"Lan", "Sixteen-bytes-ok"}));
  // The second name's menu, then its first line: collect from him (158/45).
  Sent();
  f.OnLineClick(2);
  EXPECT_EQ(f.FLines, (std::vector<std::string>{Gbk("领取物品"), Gbk("删除授权人")}));
  f.OnLineClick(1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), Bytes().u8(158).u8(45).s);
  EXPECT_NE(sent[0].find("Sixteen-bytes-ok"), std::string::npos);
  ItemMenuData().AuthorisedNames = {};
}

}  // namespace

namespace {

TEST_F(LogisticsListsTest, NameMarksGoToThePlayersOnline) {
  Tqel_Player* lan = AddPlayer(8101, "Lan");
  Tqel_Player* mei = AddPlayer(8102, "Mei");
  // An id not online is skipped, and three bytes left over are no id.
  Send(63, Bytes().u32(8101).u32(9999).u32(8102).s + "abc");
  EXPECT_EQ(lan->FNameColourB, 1);
  EXPECT_EQ(mei->FNameColourB, 1);
  EXPECT_EQ(lan->FNameColourA, 0);
  Send(96, Bytes().u32(8102).s);
  EXPECT_EQ(mei->FNameColourA, 1);
  EXPECT_EQ(lan->FNameColourA, 0);
  // The own player's entries set the role flags that follow the marks.
  EXPECT_EQ(qel_Role1->FMeridianFlow, 0);
  Tqel_Player* own = AddPlayer(qel_Role1->FRoleId, "Own");
  ASSERT_NE(own, nullptr);
  Send(63, Bytes().u32(qel_Role1->FRoleId).s);
  EXPECT_EQ(qel_Role1->FMeridianFlow, 1);
  EXPECT_EQ(qel_Role1->FThirdTurnDone, 0);
  Send(96, Bytes().u32(qel_Role1->FRoleId).s);
  EXPECT_EQ(qel_Role1->FThirdTurnDone, 1);
  // The names' back colours in the men's labels: blue for the first mark,
  // the second's purple over it.
  for (const auto& [id, back] : {std::pair{8101, 0x001F}, std::pair{8102, 0xA815}}) {
    Tqel_Man* man = AddMan(id, id == 8101 ? "Lan" : "Mei");
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(BuildLabelLines(*man, 100, 100).back().Back, back) << id;
  }
}

}  // namespace

namespace {

TEST_F(LogisticsListsTest, HiredMastersFollowTheirMenAndLeaveThem) {
  Tqel_Man* other = AddMan(8201, "Lan");
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  const int32_t ownId = qel_Role1->FRoleId;
  // The value's low 16 bits are the kind; a man not in view is skipped.
  Send(62, Bytes().u32(8201).u32(0x00010000u + 59123).u32(9999).u32(58999).u32(ownId).u32(58999).s);
  ASSERT_TRUE(other->FFourthCar);
  EXPECT_FALSE(other->FThirdCar);
  ASSERT_TRUE(own->FThirdCar);
  EXPECT_FALSE(own->FFourthCar);
  TakeNotices();
  // Kind 0 sends both away; only the own man's master says goodbye.
  Send(62, Bytes().u32(8201).u32(0).s);
  EXPECT_FALSE(other->FFourthCar);
  EXPECT_TRUE(TakeNotices().empty());
  Send(62, Bytes().u32(ownId).u32(0).s + "xyz");
  EXPECT_FALSE(own->FThirdCar);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("高手已离开, 从此要自食其力练功了")});
}

}  // namespace

namespace {

TEST_F(LogisticsListsTest, OwlCompanionsComeAndGoBesideTheMenInView) {
  Tqel_Man* lan = AddMan(8301, "Lan");
  Tqel_Man* mei = AddMan(8302, "Mei");
  qel_Role1->FOwlFlag = 0;
  // A rest shorter than one id changes nothing.
  Send(59, "abc");
  EXPECT_FALSE(lan->FOverlayFlag);
  EXPECT_EQ(qel_Role1->FOwlFlag, 0);
  Send(59, Bytes().u32(9999).u32(8301).u32(8302).s);
  EXPECT_TRUE(lan->FOverlayFlag);
  EXPECT_TRUE(mei->FOverlayFlag);
  EXPECT_EQ(qel_Role1->FOwlFlag, 1);
  Send(58, Bytes().u32(8302).s);
  EXPECT_TRUE(lan->FOverlayFlag);
  EXPECT_FALSE(mei->FOverlayFlag);
}

}  // namespace
