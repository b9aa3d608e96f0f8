// Message 169's list prompts (sub-code 151) through the program's
// dispatcher: the true-martial values kept one counter at a time and their
// list shown when the last arrives; other kinds reach the prompt builder
// with their kind byte still in front.
#include "handlers/competition/competition_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/font_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "windows/dialogs/morv_form.h"
#include "windows/hud/control_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/npcs.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string Body(std::initializer_list<int> bytes) {
  std::string b;
  for (int v : bytes) b.push_back(static_cast<char>(v));
  return b;
}

class ClaimLists : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    ASSERT_NE(qel_MorvForm, nullptr);
    qel_Role1->FEventCounters = {};
  }
};

TEST_F(ClaimLists, TrueMartialCountersAreKeptAndTheSeventhShowsTheList) {
  Dispatch(169, Body({151, 45, 3, 0x2C, 0x01}));  // counter 3 := 300
  EXPECT_EQ(qel_Role1->FEventCounters[2], 300);
  EXPECT_FALSE(qel_MorvForm->Visible) << "no list before the seventh";
  Dispatch(169, Body({151, 45, 0, 9, 9}));  // counter 0 is none
  Dispatch(169, Body({151, 45}));           // no counter at all
  EXPECT_FALSE(qel_MorvForm->Visible);

  Dispatch(169, Body({151, 45, 7, 12, 0}));
  EXPECT_EQ(qel_Role1->FEventCounters[6], 12);
  ASSERT_TRUE(qel_MorvForm->Visible);
  const TMorv_Form& f = *qel_MorvForm;
  EXPECT_EQ(f.FTitle, G("真武系统"));
  EXPECT_EQ(f.FHeader1, G("真武效果            现有值/最大值"));
  EXPECT_EQ(f.FMode, 2);
  ASSERT_EQ(f.FLines.size(), 7u);
  // "    %-20s%d/%d": the name padded to 20 bytes.
  EXPECT_EQ(f.FLines[0], "    " + G("破甲霹雳式") + std::string(10, ' ') + "0/800");
  EXPECT_EQ(f.FLines[2], "    " + G("掷象爆击篇") + std::string(10, ' ') + "300/650");
  EXPECT_EQ(f.FLines[6], "    " + G("傲天属性诀") + std::string(10, ' ') + "12/250");
  EXPECT_TRUE(f.OnLineHover) << "hovering shows what a point gives";
  EXPECT_FALSE(f.OnLineClick) << "the list is only shown";
}

TEST_F(ClaimLists, OtherKindsReachTheBuilderWithTheirKindByteAndClaimKindsAreLeftAlone) {
  // Kind 25 reads its data as a decimal number: with the kind byte in
  // front it is none, and the box has no name.
  Dispatch(169, Body({151, 25, '1'}));
  ASSERT_TRUE(qel_MorvForm->Visible);
  EXPECT_EQ(qel_MorvForm->FContext, -1);
  EXPECT_EQ(qel_MorvForm->FLines.size(), 3u);
  qel_MorvForm->CloseForm();
  qel_MorvForm->SetVisible(false);
  // (Kinds 46..55 fill the claim flags and reward counters: reward_state_test.)
  for (int kind : {0, 200}) Dispatch(169, Body({151, kind, 1, 2, 3}));
  // Kind 60 is the event clock: the server's date-time as 8 bytes; a
  // shorter one raises before anything is kept.
  Dispatch(169, Body({151, 60, 0, 0, 0, 0, 0, 0, 0xE0, 0x40}));
  EXPECT_ANY_THROW(Dispatch(169, Body({151, 60, 1, 2, 3})));
  Dispatch(169, Body({151}));
  EXPECT_FALSE(qel_MorvForm->Visible);
}

TEST_F(ClaimLists, TakenDoneAndUsedAnswersAreNoticesOnlyForTheirByte) {
  struct Case {
    int kind, byte;
    const char* notice;  // nullptr: none
  } cases[] = {{50, 1, "你已经拿过了!!"}, {50, 0, nullptr},    {56, 0, "领取成功"},
               {56, 1, nullptr},          {59, 0, "使用成功"}, {59, 2, nullptr}};
  for (const Case& c : cases) {
    qel_NoteForm->FNotices.clear();
    Dispatch(169, Body({151, c.kind, c.byte}));
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{plat::Utf8ToGbk(c.notice)}
                                  : std::vector<std::string>{})
        << c.kind << " " << c.byte;
    EXPECT_FALSE(qel_MorvForm->Visible) << "no list follows";
  }
  EXPECT_ANY_THROW(Dispatch(169, Body({151, 56})));
}

// The map event on the control bar: switched on (state 1..4, which is its
// kind, then the side and the mode), counted down, given another kind and
// active byte; a short body changes nothing.
using EventFoeCounter = GameStageFixture;

TEST_F(EventFoeCounter, TheEventMessagesFillTheBarsFields) {
  ASSERT_NE(qel_ControlForm, nullptr);
  const Tqel_ControlForm& bar = *qel_ControlForm;
  Dispatch(169, Body({100, 3, 2, 1}));
  EXPECT_EQ(bar.FEventActive, 1);
  EXPECT_EQ(bar.FEventKind, 3);
  EXPECT_EQ(bar.FEventSide, 2);
  EXPECT_EQ(bar.FEventPhase, 2);
  EXPECT_EQ(bar.FEventMode, 1);
  EXPECT_EQ(bar.FEventShown, 1);
  Dispatch(169, Body({102, 0x2C, 0x01}));
  EXPECT_EQ(bar.FEventCount, 300);
  Dispatch(169, Body({103, 4, 0}));
  EXPECT_EQ(bar.FEventKind, 4);
  EXPECT_EQ(bar.FEventActive, 0);

  // The reader raises on a short body (the frame loop logs it).
  EXPECT_ANY_THROW(Dispatch(169, Body({102, 9})));
  EXPECT_ANY_THROW(Dispatch(169, Body({100, 1, 1})));
  EXPECT_EQ(bar.FEventCount, 300);
  EXPECT_EQ(bar.FEventKind, 4);
  EXPECT_EQ(bar.FEventSide, 2);

  // State 0 switches the event off: side, mode and count are cleared, the
  // kind stays; a state past the four kinds changes nothing.
  Dispatch(169, Body({100, 0, 1, 2}));
  EXPECT_EQ(bar.FEventSide, 0);
  EXPECT_EQ(bar.FEventMode, 0);
  EXPECT_EQ(bar.FEventShown, 0);
  EXPECT_EQ(bar.FEventCount, 0);
  EXPECT_EQ(bar.FEventKind, 4);
  Dispatch(169, Body({100, 2, 1, 2}));
  Dispatch(169, Body({100, 5, 2, 0}));
  EXPECT_EQ(bar.FEventKind, 2);
  EXPECT_EQ(bar.FEventSide, 1);
  EXPECT_EQ(bar.FEventMode, 2);
}

// The event's start gives the side the NPC click fights for and the mode
// that hides the NPCs on the event kind's maps; the world hears both from
// the bar.
TEST_F(EventFoeCounter, TheEventStartTellsTheWorldTheSideAndTheHidingMode) {
  const TControlBarState* world = qel_ControlBarState;
  ASSERT_NE(world, nullptr);
  struct Case {
    std::vector<int> body;
    bool on;
    uint8_t side;
    bool hides3307, hides1317;
  } cases[] = {
      {{100, 1, 2, 0}, true, 2, false, false},
      {{100, 1, 1, 2}, true, 1, true, false},
      {{100, 2, 1, 2}, true, 1, false, true},
      {{100, 0, 4, 2}, true, 0, false, false},
      {{103, 2, 0}, false, 0, false, false},
  };
  for (const Case& c : cases) {
    std::string body;
    for (int v : c.body) body.push_back(static_cast<char>(v));
    SCOPED_TRACE(testing::PrintToString(c.body));
    Dispatch(169, body);
    EXPECT_EQ(world->WarOn(), c.on);
    EXPECT_EQ(world->WarSide(), c.side);
    EXPECT_EQ(world->HidesEventNpcs(3307), c.hides3307);
    EXPECT_EQ(world->HidesEventNpcs(1317), c.hides1317);
  }
}

// The whole road of an event battle: the event's start names the side,
// and a click on a side-bound event NPC, with the event's item held, asks
// for that NPC's battle only when the side is its own.
class EventNpcBattleRoad : public GameStageFixture {
 protected:
  using Bytes = testsupport::Bytes;
  static constexpr uint16_t kEventItem = 51955;
  void SetUp() override {
    GameStageFixture::SetUp();
    PlayAnOrdinaryRole();
    savedRecord_ = qel_ItemTable[1];
    savedIndex_ = qel_ItemCodeIndex[kEventItem];
    uint8_t kind = 1;
    while (Tqel_Role::BagOfKind(kind) != 3) ++kind;
    ItemRecord& r = qel_ItemTable[1];
    r = ItemRecord{};
    r.Code = kEventItem;
    r.Kind = kind;
    qel_ItemCodeIndex[kEventItem] = 1;
    ASSERT_TRUE(qel_Role1->AddItem(kEventItem, 0, 0, 0));
  }
  void TearDown() override {
    qel_MapNpcEntries.clear();
    if (qel_NPCManager) qel_NPCManager->Clear();
    qel_ItemTable[1] = savedRecord_;
    qel_ItemCodeIndex[kEventItem] = savedIndex_;
    GameStageFixture::TearDown();
  }
  // The map's one NPC, as the map's NPC list loads it.
  Tqel_NPC& Npc(uint16_t map, uint16_t code) {
    qel_Mans->MyRole->NowMap = map;
    TNpcEntry e;
    e.NpcNo = 5;
    e.Code = code;
    e.Name = "npc";
    e.X = 10;
    e.Y = 12;
    qel_MapNpcEntries = {e};
    qel_NPCManager->Clear();
    qel_NPCManager->LoadMapNpcs();
    qel_NowTime += 1000;
    return *qel_NPCManager->NpcAt(0);
  }
  // The battle requests (48) sent since the last call.
  std::vector<std::string> BattleRequests() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 48) out.push_back(b);
    return out;
  }
  ItemRecord savedRecord_;
  uint16_t savedIndex_ = 0;
};

TEST_F(EventNpcBattleRoad, TheStartsSideChoosesWhichEventNpcsAreFought) {
  ASSERT_NE(qel_NPCManager, nullptr);
  ASSERT_NE(qel_Mans, nullptr);
  Sent();
  // Kind 1, side 2: the gate keeper 60028 fights for side 2 (battle 18003).
  Dispatch(169, Body({100, 1, 2, 0}));
  Npc(3301, 60028).DoSelect();
  std::vector<std::string> sent = BattleRequests();
  ASSERT_EQ(sent.size(), 1u);
  // Target 0, then 1, 1, the NPC's low byte, 3, its high byte, kind 0,
  // then the battle number.
  EXPECT_EQ(sent[0].substr(0, 15),
            Bytes().u8(48).u32(0).u8(1).u8(1).u8(0x7C).u8(3).u8(0xEA).u8(0).u32(18003).s);
  // 60030 is side 1's: nothing for side 2.
  Npc(3301, 60030).DoSelect();
  EXPECT_TRUE(BattleRequests().empty());
  // The event switched off leaves no side: nothing is fought.
  Dispatch(169, Body({100, 0, 0, 0}));
  Npc(3301, 60028).DoSelect();
  EXPECT_TRUE(BattleRequests().empty());
}

// Mode 2 of the event's start hides the NPCs on the maps of the event's
// kind: neither their figures nor their labels are drawn there, while on
// another map, or once the event ends, they are.
TEST_F(EventNpcBattleRoad, ModeTwoHidesTheNpcsOnTheEventsMaps) {
  testsupport::TempDir dir;
  const std::string oldShare = qel_SharePath;
  sampledata::WriteFontFiles(dir.str(), 0, sampledata::BuildFontImages(0));
  qel_SharePath = dir.str();
  qel_ChineseType = 0;
  LoadFonts();
  Tqel_Chinese renderer;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &renderer;
  plat::Surface screen(400, 300);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &screen;
  // A sect NPC at (200, 200) whose sect line stands at (160, 100), green.
  const auto sectLineDrawn = [&](uint16_t map) {
    Tqel_NPC& npc = Npc(map, 300);
    npc.FX = 200;
    npc.FY = 200;
    npc.FSect = 25;
    screen.Fill(0);
    npc.DrawLabels(0, 0);
    int n = 0;
    for (int32_t y = 100; y < 116; ++y)
      for (int32_t x = 150; x < 360; ++x) n += screen.PixelAt(x, y) == 0x07E0;
    return n > 0;
  };
  EXPECT_TRUE(sectLineDrawn(3307)) << "no event runs";
  Dispatch(169, Body({100, 1, 1, 2}));
  EXPECT_FALSE(sectLineDrawn(3307)) << "a map of kind 1";
  EXPECT_TRUE(sectLineDrawn(3306)) << "not one of kind 1's maps";
  Dispatch(169, Body({100, 1, 1, 0}));
  EXPECT_TRUE(sectLineDrawn(3307)) << "mode 0 shows them";
  Dispatch(169, Body({100, 2, 1, 2}));
  EXPECT_TRUE(sectLineDrawn(3307)) << "kind 2 hides them on its own maps only";
  EXPECT_FALSE(sectLineDrawn(1317));
  Dispatch(169, Body({100, 0, 0, 0}));
  EXPECT_TRUE(sectLineDrawn(1317)) << "the event's end shows them again";
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
  qel_SharePath = oldShare;
  ReleaseFonts();
}

class OwnRoleValues : public GameStageFixture {
 protected:
  void TearDown() override {
    qel_EnhanceRecipes = {};
    qel_EnhanceRecipeCount = 0;
    GameStageFixture::TearDown();
  }
};

TEST_F(OwnRoleValues, AFullRestoreFillsThePoolsAndClearsTheCountersButSeventeen) {
  Tqel_Role& r = *qel_Role1;
  r.FJingMax = 300, r.FQiMax = 4000, r.FShenMax = 250, r.FInnerPowerMax = 900;
  r.FJing = 1, r.FQi = 2, r.FShen = 3, r.FInnerPower = 4;
  for (int16_t& c : r.FStatus) c = 7;
  Dispatch(169, Body({10}));
  EXPECT_EQ(r.FJing, 300);
  EXPECT_EQ(r.FQi, 4000);
  EXPECT_EQ(r.FShen, 250);
  EXPECT_EQ(r.FInnerPower, 900);
  for (size_t i = 0; i < std::size(r.FStatus); ++i) EXPECT_EQ(r.FStatus[i], i == 17 ? 7 : 0) << i;
}

TEST_F(OwnRoleValues, WornSlotEightTakesTheItem) {
  Dispatch(169, Body({94, 0x39, 0x30, 0x05, 0x00, 3}));  // item 12345, value 5, grade 3
  const WornEntry& w = qel_Role1->FWorn[8];
  EXPECT_EQ(w.ItemCode, 12345);
  EXPECT_EQ(w.Value, 5);
  EXPECT_EQ(w.Grade, 3);
  EXPECT_EQ(qel_Role1->FWorn[7].ItemCode, 0);
  EXPECT_ANY_THROW(Dispatch(169, Body({94, 1, 0, 2})));
}

TEST_F(OwnRoleValues, TheStrengtheningTableReplacesKnownCodesAndHoldsFiveHundred) {
  const auto record = [](uint16_t code, uint8_t fill) {
    std::string r(47, static_cast<char>(fill));
    r[0] = static_cast<char>(code & 0xFF);
    r[1] = static_cast<char>(code >> 8);
    return r;
  };
  Dispatch(169, std::string(1, '\xD1') + record(1001, 1) + record(1002, 2) + record(1001, 9) +
                    record(1003, 3).substr(0, 46));
  EXPECT_EQ(qel_EnhanceRecipeCount, 2);
  EXPECT_EQ(IndexOfEnhanceRecipe(1001), 1);
  EXPECT_EQ(IndexOfEnhanceRecipe(1002), 2);
  EXPECT_EQ(IndexOfEnhanceRecipe(1003), -1) << "a cut record is none";
  EXPECT_EQ(qel_EnhanceRecipes[0].Data[0], 9);
  EXPECT_EQ(qel_EnhanceRecipes[0].Data[44], 9);
  // Up to 500 records; the 501st is dropped, a known code still replaces.
  std::string body(1, '\xD1');
  for (uint16_t c = 2000; c < 2000 + 499; ++c) body += record(c, 4);
  Dispatch(169, body);
  EXPECT_EQ(qel_EnhanceRecipeCount, 500);
  Dispatch(169, std::string(1, '\xD1') + record(5000, 5) + record(1002, 6));
  EXPECT_EQ(qel_EnhanceRecipeCount, 500);
  EXPECT_EQ(IndexOfEnhanceRecipe(5000), -1);
  EXPECT_EQ(qel_EnhanceRecipes[1].Data[0], 6);
}

}  // namespace

// The own role's event values, the players' event titles, the control
// bar's event arts, the stage's id list and the event battle call.
class EventValues : public GameStageFixture {
 protected:
  void Event(uint8_t sub, const std::string& rest = {}) {
    Dispatch(169, std::string(1, static_cast<char>(sub)) + rest);
  }
};

using testsupport::Bytes;

TEST_F(EventValues, OwnRoleValuesAndEventTextsAreKept) {
  Tqel_Role& role = *qel_Role1;
  Event(59, Bytes().u16(0xBEEF).s);
  Event(192, Bytes().u16(7).s);
  Event(150, Bytes().u32(70000).u8(9).u32(5).s);
  EXPECT_EQ(role.FEventValue59, 0xBEEF);
  EXPECT_EQ(role.FEventValue192, 7);
  EXPECT_EQ(role.FEventValue150A, 70000);
  EXPECT_EQ(role.FEventByte150, 9);
  EXPECT_EQ(role.FEventValue150B, 5);
  // A negative value keeps the three as they were.
  Event(150, Bytes().u32(1).u8(1).u32(0xFFFFFFFF).s);
  EXPECT_EQ(role.FEventValue150A, 70000);
  EXPECT_EQ(role.FEventValue150B, 5);

  // 214: count, then entry, value in 32 bits, text with a 16-bit length.
  Event(214, Bytes().u8(2).u8(0).u32(65535).str16("first").u8(255).u32(3).str16("last").s);
  EXPECT_EQ(role.FEventTexts[0].Text, "first");
  EXPECT_EQ(role.FEventTexts[0].Value, 65535);
  EXPECT_EQ(role.FEventTexts[255].Text, "last");
  EXPECT_EQ(role.FEventTexts[255].Value, 3);
  // 204 sets entry 0's value only.
  Event(204, Bytes().u16(12).s);
  EXPECT_EQ(role.FEventTexts[0].Value, 12);
  EXPECT_EQ(role.FEventTexts[0].Text, "first");
  // A value of 65536 ends the message: the entry before it stays.
  Event(214, Bytes().u8(2).u8(4).u32(1).str16("kept").u8(5).u32(65536).str16("no").s);
  EXPECT_EQ(role.FEventTexts[4].Text, "kept");
  EXPECT_EQ(role.FEventTexts[5].Text, "");
  // A record cut short raises after the entries before it.
  EXPECT_ANY_THROW(Event(214, Bytes().u8(2).u8(6).u32(1).str16("six").u8(7).u32(1).u16(9).s));
  EXPECT_EQ(role.FEventTexts[6].Text, "six");
  EXPECT_EQ(role.FEventTexts[7].Text, "");
}

TEST_F(EventValues, TheEventBattleIsRequestedOutsideABattle) {
  PlayAnOrdinaryRole();
  Event(115);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Request 48: target 0, the battle bytes 1 1 0 3 0, kind 1, 17503, 0,
  // and the two 16-bit values 0.
  EXPECT_EQ(sent[0].substr(0, 23),
            Bytes().u8(48).u32(0).u8(1).u8(1).u8(0).u8(3).u8(0).u8(1).u32(17503).u32(0).u16(0).u16(0).s);
}

TEST_F(EventValues, ListedPlayersTakeTheirEventTitles) {
  const int at = qel_Players->AddPlayer(4242);
  ASSERT_GE(at, 0);
  const auto record = [](int32_t id, const std::string& title) {
    return Bytes().u32(static_cast<uint32_t>(id)).raw(testsupport::ShortField(title, 15)).s;
  };
  Event(193, record(999, "ghost") + record(4242, "hero"));
  EXPECT_EQ(qel_Players->GetPlayer(at)->FEventTitle.Text(), "hero");
  EXPECT_EQ(qel_Players->FLastEventTitle, "hero");
  // A negative id ends the message before the records after it.
  Event(193, record(-1, "bad") + record(4242, "later"));
  EXPECT_EQ(qel_Players->GetPlayer(at)->FEventTitle.Text(), "hero");
  // A length byte past 15 keeps the 15 bytes there are.
  Event(193, Bytes().u32(4242).u8(200).raw(std::string(15, 'x')).s);
  EXPECT_EQ(qel_Players->GetPlayer(at)->FEventTitle.Text(), std::string(15, 'x'));
}

TEST_F(EventValues, TheBarsThreeEventArtSlotsFillAndUpdate) {
  ASSERT_NE(qel_ControlForm, nullptr);
  const auto art = [](int32_t id, uint16_t a, int32_t b) {
    return Bytes().u32(static_cast<uint32_t>(id)).u16(a).u32(static_cast<uint32_t>(b)).s;
  };
  Event(194, art(101, 1, 10) + art(202, 2, 20));
  Event(194, art(101, 5, 50) + art(303, 3, 30) + art(404, 4, 40));
  const auto& s = qel_ControlForm->FEventArtSlots;
  EXPECT_EQ(s[0].Id, 101);
  EXPECT_EQ(s[0].ValueA, 5);
  EXPECT_EQ(s[0].ValueB, 50);
  EXPECT_EQ(s[1].Id, 202);
  EXPECT_EQ(s[2].Id, 303);
  EXPECT_EQ(s[2].ValueB, 30);
  // The fourth art found no free slot.
  for (const auto& slot : s) EXPECT_NE(slot.Id, 404);
}

TEST_F(EventValues, IdsJoinTheStageIdListUpToTwoHundred) {
  // A new controller's list holds 200 zeros and counts none of them.
  EXPECT_FALSE(stage_->IsInStageIdList(0));
  Event(208, Bytes().u32(77).u32(88).s);
  EXPECT_TRUE(stage_->IsInStageIdList(77));
  EXPECT_TRUE(stage_->IsInStageIdList(88));
  EXPECT_FALSE(stage_->IsInStageIdList(99));
  // A negative id ends the message.
  Event(208, Bytes().u32(0xFFFFFFFF).u32(99).s);
  EXPECT_FALSE(stage_->IsInStageIdList(99));
  Bytes many;
  for (uint32_t id = 1000; id < 1300; ++id) many.u32(id);
  Event(208, many.s);
  EXPECT_EQ(stage_->FExemptCount, 200);
  EXPECT_TRUE(stage_->IsInStageIdList(1197));
  EXPECT_FALSE(stage_->IsInStageIdList(1198)) << "the 201st id is dropped";
}
