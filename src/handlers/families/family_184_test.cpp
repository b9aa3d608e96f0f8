// Message 184 through the stage's dispatch: the waist pouch's moves end
// their pending marks when the server confirms them, the contents fill the
// pouch from slot 0, and every message of the family ends the map events'
// wait for a random result.
#include "handlers/families/family_184.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "net/wire_constants.h"
#include "scene/events/pelk_event_class.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "battle/zarn.h"
#include "features/growth/kf_manager.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use.h"
#include "windows/items/item_use_fixture.h"
#include "world/man/children.h"

namespace {

using testsupport::Bytes;

class Family184 : public ItemUseFixture {
 protected:
  static std::string Record(uint16_t code, uint16_t value, uint8_t grade) {
    return Bytes().u16(code).u16(value).u8(grade).s;
  }
  Tqel_Role& Role() { return *qel_Role1; }
};

TEST_F(Family184, APutIntoThePouchIsPendingUntilTheServerConfirmsIt) {
  Item(31001, 18);
  Give(31001, 5, 100);
  Give(31001, 5, 100);
  Role().PutIntoPouch(0, 3, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(14).u16(31001).u16(5).u8(100).s});
  qel_NowTime += 600;
  Role().PutIntoPouch(1, 3, 1);
  Sent();
  ASSERT_EQ(Role().FWaistPouch[0].State, kStatePouchPending);
  ASSERT_EQ(Role().FWaistPouch[1].State, kStatePouchPending);
  // One record confirms one slot, the first pending one; a record of
  // another item confirms nothing.
  Dispatch(184, Bytes().u8(18).raw(Record(31001, 5, 100)).raw(Record(31001, 6, 100)).s);
  EXPECT_EQ(Role().FWaistPouch[0].State, kStateIdle);
  EXPECT_EQ(Role().FWaistPouch[1].State, kStatePouchPending);
  EXPECT_EQ(Role().FWaistPouch[0].ItemCode, 31001);
  // A pending slot stays out of reach; a confirmed one can be taken out.
  Role().TakeFromPouch(1);
  EXPECT_TRUE(Sent().empty());
  Role().TakeFromPouch(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(15).u16(31001).u16(5).u8(100).s});
}

TEST_F(Family184, ATakeOutIsMarkedFromThePouchUntilTheServerConfirmsIt) {
  Item(31001, 18);
  Item(44151, 34);
  Give(31001, 1, 90);
  Give(31001, 1, 90, kStateFromPouch | kBagEntryPriced);
  Dispatch(184, Bytes().u8(17).raw(Record(31001, 1, 90)).raw(Record(44151, 2, 80)).s);
  Role().TakeFromPouch(1);
  ASSERT_EQ(Role().FBagLength[4], 1);
  EXPECT_EQ(EntryState(Role().Bag(4)[0]), kStateFromPouch);
  // Bag 3's second entry came from the pouch before: the first entry in
  // state 5 of the item's own bag is the one confirmed, its whole state
  // byte cleared; the idle entry of the same item is not touched.
  Dispatch(184, Bytes().u8(19).raw(Record(31001, 1, 90)).raw(Record(44151, 2, 80)).s);
  EXPECT_EQ(Role().Bag(3)[0].State, 0);
  EXPECT_EQ(Role().Bag(3)[1].State, 0);
  EXPECT_EQ(Role().Bag(4)[0].State, 0);
  // Nothing more in state 5: a second confirmation changes nothing.
  Give(31001, 1, 90, kStateInShortcut);
  Dispatch(184, Bytes().u8(19).raw(Record(31001, 1, 90)).s);
  EXPECT_EQ(EntryState(Role().Bag(3)[2]), kStateInShortcut);
}

TEST_F(Family184, TheContentsFillSevenSlotsFromSlotZeroAndSkipTheRest) {
  std::string body = Bytes().u8(17).s;
  for (uint16_t i = 0; i < 9; ++i) body += Record(static_cast<uint16_t>(31001 + i), i, 10);
  body += "\x01\x02";  // a cut record is not read
  Dispatch(184, body);
  for (uint16_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const WaistPouchSlot& p = Role().FWaistPouch[i];
    EXPECT_EQ(p.ItemCode, 31001 + i);
    EXPECT_EQ(p.Value, i);
    EXPECT_EQ(p.Grade, 10);
    EXPECT_EQ(p.State, kStateIdle);
  }
  EXPECT_TRUE(Role().IsWaistPouchUsed());
}

TEST_F(Family184, EveryMessageOfTheFamilyEndsTheEventsRandomWait) {
  TPelk_EventPack pack;
  TPelk_EventPack* saved = Pelk_Event;
  Pelk_Event = &pack;
  for (const std::string& body : {Bytes().u8(5).s, Bytes().u8(18).s}) {
    pack.FWaitRandom = true;
    Dispatch(184, body);
    EXPECT_FALSE(pack.FWaitRandom) << body.size();
  }
  // A body without its sub-code raises (the frame's guard logs it), but the
  // wait has ended first.
  pack.FWaitRandom = true;
  EXPECT_THROW(Dispatch(184, std::string()), ERangeError);
  EXPECT_FALSE(pack.FWaitRandom);
  Pelk_Event = saved;
}

// The server's weather switch: the scene's switch goes on and the manager
// is made with the current map's answer, so the outdoor map's snow starts
// at the next frame of a snowy hour; an indoor map keeps it off.
TEST_F(Family184, TheWeatherSwitchStartsTheMapSnowInItsHours) {
  ASSERT_NE(qel_SceneCtrl, nullptr);
  Tqel_SceneCtrl& scene = *qel_SceneCtrl;
  struct Case {
    uint16_t map;
    uint8_t period;
    uint8_t kind;
    size_t sprites;
  } cases[] = {
      {1400, 5, kWeatherMapSnow, 700},  // strength 3
      {1000, 0, kWeatherMapSnow, 400},  // strength 2
      {1000, 2, kWeatherNone, 0},       // not a snowy hour
      {1001, 5, kWeatherNone, 0},       // a map without weather
  };
  for (const Case& c : cases) {
    scene.FMapNo = c.map;
    scene.FPeriod = c.period;
    scene.FWeatherOn = false;
    FreeWeatherManager();
    Dispatch(184, Bytes().u8(wire::kWeatherSwitchSubCode).s);
    EXPECT_TRUE(scene.FWeatherOn) << c.map;
    ASSERT_NE(qel_Weather, nullptr) << c.map;
    qel_Weather->Draw();
    EXPECT_EQ(qel_Weather->FKind, c.kind) << c.map << " " << int(c.period);
    EXPECT_EQ(qel_Weather->FElements.size(), c.sprites) << c.map;
  }
  FreeWeatherManager();
  scene.FWeatherOn = false;
}

// The family's rows: no sub-code reaches two rows, the sub-codes the
// family leaves unused reach none, and those with a handler reach one.
TEST(Family184Rows, EverySubCodeReachesAtMostOneRowAndTheUnusedOnesNone) {
  std::array<int, 256> rows{};
  for (const TFamily184Row& r : Family184Rows()) {
    ASSERT_LE(r.First, r.Last) << r.What;
    for (int s = r.First; s <= r.Last; ++s) ++rows[static_cast<size_t>(s)];
  }
  auto in = [](int s, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [a, b] : ranges)
      if (s >= a && s <= b) return true;
    return false;
  };
  for (int s = 0; s < 256; ++s) {
    SCOPED_TRACE(s);
    EXPECT_LE(rows[static_cast<size_t>(s)], 1);
    if (in(s, {{0, 0},
               {12, 12},
               {14, 15},
               {34, 34},
               {44, 50},
               {66, 69},
               {79, 89},
               {120, 149},
               {155, 159},
               {165, 169},
               {207, 209},
               {211, 255}})) {
      EXPECT_EQ(rows[static_cast<size_t>(s)], 0);
    }
    if (in(s, {{1, 11},
               {13, 13},
               {16, 33},
               {35, 43},
               {51, 65},
               {70, 78},
               {90, 119},
               {150, 154},
               {160, 164},
               {170, 206},
               {210, 210}})) {
      EXPECT_EQ(rows[static_cast<size_t>(s)], 1);
    }
  }
}

TEST_F(Family184, TheEndOfQuickPointRemovalLetsAnotherPillStartIt) {
  auto G = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  constexpr uint16_t kPill = 28165;
  Role().ClearInventory();
  Item(kPill, 18, 0, "丹");
  Role().FLearnPoints = 1500;
  Give(kPill, 0, 100, 0, 3);
  // The pill starts the quick state; a second one is refused while it runs.
  UseFromCell(kPill);
  ASSERT_TRUE(ItemUseState().QuickResetActive);
  TakeNotices();
  UseFromCell(kPill);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("药效尚未消除 无法使用此物品")});
  // The server's end of the state tells the player and lets the next pill
  // start it again.
  Dispatch(184, Bytes().u8(170).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你的快速消点状态 已经结束了")});
  EXPECT_FALSE(ItemUseState().QuickResetActive);
  EXPECT_EQ(ItemUseState().QuickResetStart, 0u);
  UseFromCell(kPill);
  EXPECT_TRUE(ItemUseState().QuickResetActive);
  EXPECT_EQ(TakeNotices().back(), G("你现在是快速消点状态 快去消点吧!"));
}

TEST_F(Family184, ResultsAndCountsBecomeNotices) {
  auto G = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  struct Case {
    std::string body;
    const char* notice;  // nullptr: none
  } cases[] = {
      {Bytes().u8(2).u8(1).s, "抹施毒成功"},
      {Bytes().u8(2).u8(0).s, "抹施毒失败"},
      {Bytes().u8(97).u8(1).s, "答对了"},
      {Bytes().u8(97).u8(7).s, "答错了"},
      {Bytes().u8(183).u8(2).s, "答错了"},
      {Bytes().u8(185).u8(3).s, nullptr},
      {Bytes().u8(175).u8(3).s, "有默契喔"},
      {Bytes().u8(175).u8(4).s, "默契有待加强"},
      {Bytes().u8(175).u8(5).s, nullptr},
      {Bytes().u8(98).u32(12).s, "目前组织沙堡总数量：12个"},
      {Bytes().u8(170).s, "你的快速消点状态 已经结束了"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::Hex(c.body));
    TakeNotices();
    Dispatch(184, c.body);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
  }
  Role().FCastrated = 0;
  Dispatch(184, Bytes().u8(16).s);
  EXPECT_EQ(Role().FCastrated, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("自宫成功")});
  // A result cut short raises for the frame's guard and adds nothing.
  EXPECT_THROW(Dispatch(184, Bytes().u8(98).u16(1).s), ERangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

// The practice books' cursor: the server's word turns the book's cursor
// (kinds 47, 65, 67) into the animated practice cursor; a fight breaks the
// practice off; the server's end of a special cursor says why, for the
// practice kinds, and ends the action.
TEST_F(Family184, ThePracticeCursorRunsUntilTheServerEndsIt) {
  auto G = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  Tqel_Cursor& c = *qel_Cursor;
  for (int kind : {47, 65, 67}) {
    SCOPED_TRACE(kind);
    c.Reset();
    c.SetKind(kind);
    qel_NowTime += 100;
    Dispatch(184, Bytes().u8(7).s);
    EXPECT_EQ(c.SlotFile(kind), "cursor\\cur50_02.ani");
    EXPECT_EQ(c.Kind, kind);
    EXPECT_TRUE(c.ActionMode);
    EXPECT_EQ(c.ActionStart, qel_NowTime);
    ASSERT_NE(qel_SceneCtrl, nullptr);
    EXPECT_TRUE(qel_SceneCtrl->FActionRunning);
  }
  EXPECT_EQ(c.DisplayMode, 2);
  // Another cursor kind is left as it is.
  c.Reset();
  c.SetKind(12);
  const std::string before = c.SlotFile(12);
  Dispatch(184, Bytes().u8(7).s);
  EXPECT_EQ(c.SlotFile(12), before);
  EXPECT_FALSE(c.ActionMode);

  c.SetKind(47);
  Dispatch(184, Bytes().u8(7).s);
  TakeNotices();
  Dispatch(184, Bytes().u8(8).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("修练武学秘笈时，被PK走火入魔")});
  EXPECT_FALSE(c.ActionMode);
  EXPECT_FALSE(qel_SceneCtrl->FActionRunning);

  struct Case {
    int kind;
    uint8_t reason;
    const char* notice;
  } cases[] = {
      {47, 1, "黄金PK时间不能使用"},
      {12, 1, nullptr},
      {65, 2, "条件不符，使用失败"},
      {67, 3, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.kind) + " " + std::to_string(k.reason));
    c.SetKind(k.kind);
    Dispatch(184, Bytes().u8(7).s);
    Dispatch(184, Bytes().u8(210).u8(k.reason).s);
    EXPECT_EQ(TakeNotices(),
              k.notice ? std::vector<std::string>{G(k.notice)} : std::vector<std::string>{});
    EXPECT_FALSE(c.ActionMode);
    EXPECT_FALSE(qel_SceneCtrl->FActionRunning);
  }
  // A golden-PK refusal starts the practice's steps over.
  c.SetKind(47);
  Dispatch(184, Bytes().u8(7).s);
  const int32_t steps = c.Counter;
  qel_NowTime += 5001;
  qel_SceneCtrl->Tick();
  ASSERT_EQ(c.Counter, steps + 1);
  Dispatch(184, Bytes().u8(210).u8(1).s);
  EXPECT_EQ(c.Counter, 0);
  EXPECT_EQ(c.PracticeLock, 0);
  EXPECT_FALSE(c.ActionMode);
  EXPECT_EQ(c.Kind, 0);
}

// The answers about the bags: a changed value, the grill's food going in
// and coming out, the kits of a camp fire and a grill. An entry leaves the
// bags idle first, else from its shortcut slot.
TEST_F(Family184, TheGrillAndTheKitsTakeAndGiveBagEntries) {
  Item(45028, 34, 0, "营火");
  Item(45029, 34, 0, "烤肉架");
  Item(44300, 34, 0, "生肉");
  Item(44301, 34, 0, "烤肉");
  auto count = [this](uint16_t code, uint16_t value, uint8_t grade) {
    return Role().CountExactItems(code, value, grade);
  };
  // 3: the entry with that item, value and grade takes the new value; the
  // two bytes before the new value are not read.
  Give(44300, 7, 100);
  Dispatch(184, Bytes().u8(3).u16(44300).u16(7).u8(100).u16(0xFFFF).u16(9).s);
  EXPECT_EQ(count(44300, 7, 100), 0);
  EXPECT_EQ(count(44300, 9, 100), 1);
  // 29: one entry goes on the grill, the idle one before the one in a
  // shortcut slot.
  Give(44300, 9, 100, kStateInShortcut);
  TakeNotices();
  Dispatch(184, Bytes().u8(29).u16(44300).u16(9).u8(100).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("生肉已经置入烤肉架")});
  ASSERT_EQ(Role().CountItemEntries(44300), 1);
  EXPECT_EQ(count(44300, 9, 100), 0);  // the idle one went
  Dispatch(184, Bytes().u8(29).u16(44300).u16(9).u8(100).s);
  EXPECT_EQ(Role().CountItemEntries(44300), 0);
  // 30: the food comes back; the first of a kind is announced.
  qel_CommandForm->FUsedItemCode = 0;
  TakeNotices();
  Dispatch(184, Bytes().u8(30).u16(44301).u16(1).u8(100).s);
  Dispatch(184, Bytes().u8(30).u16(44301).u16(1).u8(100).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("香喷喷，热腾腾的烤肉，好烫哦！趁热吃吧！")});
  EXPECT_EQ(count(44301, 1, 100), 2);
  EXPECT_EQ(qel_CommandForm->FUsedItemCode, 44301);
  // 31: a placed fire or grill takes one kit of grade 200 whatever its
  // value; a refusal says why and takes nothing.
  Give(45028, 3, 200);
  Give(45028, 4, 100);
  Give(45029, 5, 200);
  struct Case {
    uint8_t kind, result;
    const char* notice;
    uint16_t kit;
    uint16_t left;
  } cases[] = {
      {1, 0, "造营火数量客满，请稍待...", 45028, 2},
      {2, 3, "放置烤肉架失败", 45029, 1},
      {1, 1, nullptr, 45028, 1},  // the grade-100 kit stays
      {1, 1, nullptr, 45028, 1},  // no grade-200 kit left: nothing
      {2, 1, nullptr, 45029, 0},
      {3, 1, nullptr, 45029, 0},  // no such kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.result));
    Dispatch(184, Bytes().u8(31).u8(c.kind).u8(c.result).s);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    EXPECT_EQ(Role().CountItemEntries(c.kit), c.left);
  }
  EXPECT_EQ(count(45028, 4, 100), 1);
  // A record cut short raises and changes nothing.
  EXPECT_THROW(Dispatch(184, Bytes().u8(29).u16(44301).u16(1).s), ERangeError);
  EXPECT_EQ(count(44301, 1, 100), 2);
}

// The refusals and ends that name the item last used: the player's own
// use from the bag decides which text the server's answer gives.
TEST_F(Family184, AnswersNameTheItemTheBagLastUsed) {
  struct Case {
    uint16_t item;
    std::string body;
    const char* notice;  // nullptr: none
    const char* box;     // nullptr: none
  } cases[] = {
      {44232, Bytes().u8(99).u8(1).s, "只能同时种一株南瓜", nullptr},
      {58106, Bytes().u8(99).u8(1).s, "只能同时堆一雪人", nullptr},
      {63012, Bytes().u8(99).u8(1).s, "只能同时堆一沙堡", nullptr},
      {31001, Bytes().u8(99).u8(1).s, nullptr, nullptr},
      {31001, Bytes().u8(99).u8(2).s, "比赛未开始", nullptr},
      {28165, Bytes().u8(172).u32(30).s, nullptr, "你的生生造化丹消了30学点"},
      {28201, Bytes().u8(172).u32(5).s, nullptr, "你的神佑丹消了5学点"},
      {63555, Bytes().u8(172).u32(0).s, nullptr, "你的特级神佑丹消了0学点"},
      {31001, Bytes().u8(172).u32(5).s, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + testsupport::Hex(c.body));
    Role().ClearInventory();
    Item(c.item, 34, 0, "用品");
    Give(c.item, 2, 100);
    UseFromCell(c.item);
    ASSERT_EQ(qel_CommandForm->FUsedItemCode, c.item);
    EXPECT_EQ(qel_CommandForm->FUsedItemValue, 2);
    EXPECT_EQ(qel_CommandForm->FUsedItemGrade, 100);
    Sent();
    qel_MessageForm->Clear();
    TakeNotices();
    Dispatch(184, c.body);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    EXPECT_EQ(qel_MessageForm->FShowing, c.box != nullptr);
    if (c.box) {
      EXPECT_EQ(qel_MessageForm->Caption, G(c.box));
    }
  }
  qel_MessageForm->Clear();
}

// A practice book's progress sets the known art's level and proficiency
// and says so; an art the role does not know is not learnt by it.
TEST_F(Family184, PracticeProgressUpdatesAKnownArt) {
  Role().SetKongfu(1203, 2, 40);
  const std::string name = KFManager().GetSkillName(1203);
  TakeNotices();
  Dispatch(184, Bytes().u8(9).u16(1203).u16(3).u32(125).s);
  EXPECT_EQ(Role().GetKongfuLevel(1203), 3);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("修练「") + name + G("」，等级：3，熟练度：125")});
  Dispatch(184, Bytes().u8(9).u16(1299).u16(3).u32(125).s);
  EXPECT_FALSE(Role().KnowsKongfu(1299));
  // A level and proficiency of 0 are set without taking the art away.
  Dispatch(184, Bytes().u8(9).u16(1203).u16(0).u32(0).s);
  EXPECT_TRUE(Role().KnowsKongfu(1203));
  EXPECT_EQ(Role().GetKongfuLevel(1203), 0);
  Role().RemoveKongfu(1203);
}

// The timed states and the event's waits the server ends or starts.
TEST_F(Family184, TheServerStartsAndEndsTimedStatesAndWaits) {
  // 171: the practice cursor with its action from now.
  qel_Cursor->Reset();
  qel_NowTime += 50;
  Dispatch(184, Bytes().u8(171).s);
  EXPECT_EQ(qel_Cursor->Kind, 11);
  EXPECT_TRUE(qel_Cursor->ActionMode);
  EXPECT_EQ(qel_Cursor->ActionStart, qel_NowTime);
  qel_Cursor->Reset();
  // 173: the battle view's counter display with the number as text.
  Dispatch(184, Bytes().u8(173).u32(0xFFFFFFFE).u16(65535).s);
  const TZarn::TCounterDisplay& shown = Zarn().FCounterDisplay;
  EXPECT_TRUE(shown.On);
  EXPECT_EQ(shown.Value, -2);
  EXPECT_EQ(shown.Text, "65535");
  EXPECT_EQ(shown.Start, qel_NowTime);
  Zarn().FCounterDisplay = {};
  // 176: only a 1 ends the map event's wait for the server.
  TPelk_EventPack pack;
  TPelk_EventPack* saved = Pelk_Event;
  Pelk_Event = &pack;
  for (auto [flag, waits] :
       {std::pair{uint8_t{0}, true}, std::pair{uint8_t{2}, true}, std::pair{uint8_t{1}, false}}) {
    pack.FWaitVerdict = true;
    Dispatch(184, Bytes().u8(176).u8(flag).s);
    EXPECT_EQ(pack.FWaitVerdict, waits) << int(flag);
  }
  Pelk_Event = saved;
}

// 10: the server lets a map event's dialogue go on: the head that waits on
// the server ends and the queue runs the next effect.
TEST_F(Family184, TheEventTalkGoesOnWhenTheServerSaysSo) {
  Tqel_SceneCtrl& scene = *qel_SceneCtrl;
  scene.ClearEffects();
  scene.AddEffect(nullptr);
  scene.AddEffect(nullptr);
  // Nothing waits: nothing is dropped.
  Dispatch(184, Bytes().u8(10).s);
  EXPECT_EQ(scene.FEffectCount, 2);
  scene.FEffectBusy = true;
  scene.WaitOnServer();
  Dispatch(184, Bytes().u8(10).s);
  EXPECT_EQ(scene.FEffectCount, 1);
  EXPECT_FALSE(scene.FEffectBusy);
  EXPECT_FALSE(scene.FHeadWaitsServer);
  scene.ClearEffects();
}

// 181: a shown child takes its parent's disguise figure, code 0 takes it
// off, and a child not shown is passed over without stopping the records.
TEST_F(Family184, ChildrenTakeTheirParentsDisguise) {
  ASSERT_NE(qel_Children, nullptr);
  TMorv_ChildManager& kids = *qel_Children;
  const int slot = kids.AddChild(ChildIdOfRole(5001));
  ASSERT_GE(slot, 0);
  TMorv_ChildMan& child = *kids.GetChild(slot);
  Dispatch(184, Bytes().u8(181).u32(4999).u16(5).u32(5001).u16(13).s);
  EXPECT_EQ(child.FAsNpc, 1);
  EXPECT_EQ(child.FNpcSprite, 134);
  Dispatch(184, Bytes().u8(181).u32(5001).u16(0).s);
  EXPECT_EQ(child.FAsNpc, 0);
  EXPECT_THROW(Dispatch(184, Bytes().u8(181).u32(5001).u16(7).u8(1).s), ERangeError);
  EXPECT_EQ(child.FNpcSprite, 8);  // the whole record before the cut applies
  kids.RemoveChild(ChildIdOfRole(5001));
}

// The own character's guess (flag 1) waits five seconds on the timed
// cursor; when they run out the guess was wrong: the own character wears
// the figure the last guess named and the player is told. Another record
// of the own character is no guess and starts nothing.
TEST_F(Family184, AGuessThatRunsOutOfTimeShowsTheOwnCharacterInItsFigure) {
  Tqel_Man& own = *qel_Mans->MyRole;
  ASSERT_FALSE(own.FSpecialFigure);
  Dispatch(184, Bytes().u8(150).u32(kOwnId).u16(3).s);
  EXPECT_FALSE(qel_Cursor->TimedRunning);
  EXPECT_TRUE(own.FSpecialFigure);
  Dispatch(184, Bytes().u8(150).u32(kOwnId).u16(0).s);
  ASSERT_FALSE(own.FSpecialFigure);
  TakeNotices();
  // Code 3 is figure 3; the second guess's code 13 (figure 134) replaces it.
  Dispatch(184, Bytes().u8(150).u32(kOwnId).u16(3).u8(1).s);
  EXPECT_EQ(qel_Cursor->Kind, cursor_kind::kTimed);
  EXPECT_EQ(qel_Cursor->SlotFile(cursor_kind::kTimed), "cursor\\cur40_02.ani");
  Dispatch(184, Bytes().u8(150).u32(kOwnId).u16(13).u8(1).s);
  qel_NowTime += 5000;
  qel_Cursor->Tick();
  EXPECT_FALSE(own.FSpecialFigure);
  EXPECT_TRUE(TakeNotices().empty());
  qel_NowTime += 1;
  qel_Cursor->Tick();
  EXPECT_TRUE(own.FSpecialFigure);
  EXPECT_EQ(own.FSpecialFigureKind, 134);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("猜错了")});
  EXPECT_FALSE(qel_Cursor->ActionMode);
}

// The command panel keeps the own character's disguise as the records of
// the own role id name it, the own child's records included; a guess and
// the records of others leave it alone.
TEST_F(Family184, TheCommandPanelKeepsTheOwnDisguise) {
  ASSERT_NE(qel_CommandForm, nullptr);
  Dispatch(184, Bytes().u8(150).u32(kOwnId + 1).u16(5).s);
  EXPECT_EQ(qel_CommandForm->FOwnDisguise, 0);
  Dispatch(184, Bytes().u8(150).u32(kOwnId + 1).u16(7).u32(kOwnId).u16(13).s);
  EXPECT_EQ(qel_CommandForm->FOwnDisguise, 1);
  EXPECT_EQ(qel_CommandForm->FOwnDisguiseFigure, 134);
  Dispatch(184, Bytes().u8(150).u32(kOwnId).u16(5).u8(1).s);
  EXPECT_EQ(qel_CommandForm->FOwnDisguiseFigure, 134) << "a guess is not kept";
  Dispatch(184, Bytes().u8(181).u32(kOwnId).u16(5).s);
  EXPECT_EQ(qel_CommandForm->FOwnDisguiseFigure, 6);
  Dispatch(184, Bytes().u8(181).u32(kOwnId + 1).u16(13).s);
  EXPECT_EQ(qel_CommandForm->FOwnDisguiseFigure, 6);
}

}  // namespace
