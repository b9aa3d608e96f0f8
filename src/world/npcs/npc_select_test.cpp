// The NPC click's special cases in the order they are weighed: the token
// game, the war NPCs, the event scene, the hero battles, the crafting
// stations by reach, the cursor's attack and compose kinds, and the puzzle
// maps that deal their NPCs new places.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "world/chance_service.h"
#include "world/npcs/npcs.h"
#include "world/path/walk_fixture.h"

namespace {

using testsupport::Bytes;

class SelectScene : public TSceneService {
 public:
  uint16_t map = 1000;
  std::vector<int32_t> events;
  std::vector<std::pair<int32_t, int16_t>> battles;
  uint16_t CurrentMap() const override { return map; }
  uint8_t GameHour() const override { return 5; }
  bool RunMapEvent(int32_t slot) override {
    events.push_back(slot);
    return true;
  }
  void StartNpcBattle(int32_t attackId, int16_t npcNo) override {
    battles.emplace_back(attackId, npcNo);
  }
};

class SelectNotices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override {
    lines.push_back(plat::GbkToUtf8(text));
  }
};

class WarBar : public TControlBarState {
 public:
  bool war = false;
  uint8_t side = 0;
  bool eventScene = false;
  std::string pending;
  bool WarOn() const override { return war; }
  uint8_t WarSide() const override { return side; }
  bool InEventScene() const override { return eventScene; }
  void SetPendingRequest(const std::string& request) override { pending = request; }
  uint16_t hidingMap = 0;
  bool HidesEventNpcs(uint16_t map) const override { return map == hidingMap; }
};

class NpcSelect : public walkfixture::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(200, std::string(200, '.'));
    savedManager = qel_NPCManager;
    qel_NPCManager = &npcs;
    savedEntries = qel_MapNpcEntries;
    savedSender = qel_MsgSender;
    qel_MsgSender = &sender;
    savedCursor = qel_Cursor;
    qel_Cursor = &cursor;
    savedMenu = qel_MenuHandler;
    qel_MenuHandler = &menu;
    savedItemCount = qel_ItemCount;
    Own().SetX(1000);
    Own().SetY(1000);
  }
  void TearDown() override {
    for (uint16_t code : itemCodes) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    qel_ItemCount = savedItemCount;
    npcs.Clear();
    qel_MenuHandler = savedMenu;
    qel_Cursor = savedCursor;
    qel_MsgSender = savedSender;
    qel_MapNpcEntries = savedEntries;
    qel_NPCManager = savedManager;
    WalkWorld::TearDown();
  }
  // One NPC on the own map, visible, clicked 1 s after the last click.
  Tqel_NPC& Npc(uint16_t map, int16_t no, uint16_t code, uint8_t sect = 0) {
    Own().NowMap = map;
    selectScene.map = map;
    TNpcEntry e;
    e.NpcNo = no;
    e.Code = code;
    e.Name = "npc";
    e.X = 10;
    e.Y = 12;
    qel_MapNpcEntries = {e};
    npcs.Clear();
    npcs.LoadMapNpcs();
    Tqel_NPC& n = *npcs.NpcAt(0);
    n.FVisible = true;
    n.FSect = sect;
    return n;
  }
  void Click(Tqel_NPC& n) {
    qel_NowTime += 1000;
    n.DoSelect();
  }
  // Gives the role one item of the code in its bag.
  void Hold(uint16_t code) {
    uint8_t kind = 1;
    while (Tqel_Role::BagOfKind(kind) != 3) ++kind;
    const auto index = static_cast<uint16_t>(savedItemCount + 1 + itemCodes.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    qel_ItemCodeIndex[code] = index;
    itemCodes.push_back(code);
    ASSERT_TRUE(role.AddItem(code, 0, 0, 0));
  }
  // The requests queued since the last call, without their check bytes.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (const std::string& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  static std::string Raw(std::initializer_list<uint32_t> bytes,
                         std::initializer_list<uint32_t> words = {}) {
    Bytes b;
    for (uint32_t x : bytes) b.u8(x);
    for (uint32_t w : words) b.u16(w);
    return b.s;
  }
  // Whether the requests sent start with the expected bodies, in order.
  static bool SentAre(const std::vector<std::string>& sent, const std::vector<std::string>& want) {
    if (sent.size() != want.size()) return false;
    for (size_t i = 0; i < sent.size(); ++i)
      if (sent[i].compare(0, want[i].size(), want[i]) != 0) return false;
    return true;
  }

  SelectScene selectScene;
  ServiceSlot<TSceneService> selectSceneSlot{qel_SceneService, &selectScene};
  SelectNotices notices;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};
  WarBar bar;
  ServiceSlot<TControlBarState> barSlot{qel_ControlBarState, &bar};
  Tqel_NPCManager npcs;
  Tqel_Commute link;
  Tqel_MsgSender sender{link};
  Tqel_Cursor cursor;
  Tqel_MenuHandler menu;

 private:
  Tqel_NPCManager* savedManager = nullptr;
  std::vector<TNpcEntry> savedEntries;
  Tqel_MsgSender* savedSender = nullptr;
  Tqel_Cursor* savedCursor = nullptr;
  Tqel_MenuHandler* savedMenu = nullptr;
  uint16_t savedItemCount = 0;
  std::vector<uint16_t> itemCodes;
};

TEST_F(NpcSelect, TheTokenGameAsksForATokenAndOtherNumbersRunTheirEvent) {
  struct TPrizeGroupsSeen : TChanceGameService {
    int opened = 0;
    void OpenPrizeGroups() override { ++opened; }
  } games;
  TChanceGameService* savedGames = qel_ChanceGameService;
  qel_ChanceGameService = &games;
  Tqel_NPC& host = Npc(8000, 200, 39003);
  Click(host);
  EXPECT_EQ(notices.lines, std::vector<std::string>{"需有苍澜对对碰代币才能玩!"});
  EXPECT_TRUE(selectScene.events.empty());
  Hold(63057);
  Click(host);
  EXPECT_EQ(notices.lines.size(), 1u) << "a token: no refusal";
  EXPECT_TRUE(selectScene.events.empty()) << "the game's window, not the NPC's event";
  EXPECT_EQ(games.opened, 1) << "the prize-group choice opens with a token only";
  // The same code under another number is an ordinary NPC.
  Click(Npc(8000, 201, 39003));
  EXPECT_EQ(selectScene.events, std::vector<int32_t>{201});
  qel_ChanceGameService = savedGames;
}

TEST_F(NpcSelect, WarNpcsSendTheirRequestsByTheOwnSideAndPass) {
  bar.war = true;
  bar.side = 3;
  Tqel_NPC& gate = Npc(1301, 5, 60040);
  const int32_t hx = gate.FHomeX, hy = gate.FHomeY;
  Click(gate);
  EXPECT_TRUE(Sent().empty()) << "no pass of side 3";
  Hold(64548);
  Click(gate);
  EXPECT_TRUE(SentAre(
      Sent(), {Raw({49, 123}, {60040, static_cast<uint32_t>(hx), static_cast<uint32_t>(hy)})}));
  gate.FInBattle = true;
  Click(gate);
  EXPECT_TRUE(Sent().empty()) << "a fighting NPC";
  // Any other side with its pass: the 10-byte request, for 60032 and above.
  bar.side = 1;
  Hold(51955);
  gate.FInBattle = false;
  Click(gate);
  // Then the side's battle against the NPC: target 0, the NPC's number in
  // bytes 3 and 5 of the settings, kind 0 (battle 18005 or 18006 follows).
  EXPECT_TRUE(SentAre(Sent(), {Raw({49, 51}, {1301, static_cast<uint32_t>(hx),
                                              static_cast<uint32_t>(hy), 60040}),
                               Raw({48, 0, 0, 0, 0, 1, 1, 0x88, 3, 0xEA, 0})}));
  Click(Npc(1301, 6, 60030));
  EXPECT_TRUE(SentAre(Sent(), {Raw({48, 0, 0, 0, 0, 1, 1, 0x7E, 3, 0xEA, 0}, {18001, 0})}))
      << "the gate keepers below 60032 ask only for their battle";
  // An NPC already fighting is not fought again: only its request goes.
  Tqel_NPC& fighting = Npc(1301, 5, 60040);
  fighting.FInBattle = true;
  Click(fighting);
  EXPECT_TRUE(SentAre(Sent(), {Raw({49, 51}, {1301, static_cast<uint32_t>(fighting.FHomeX),
                                              static_cast<uint32_t>(fighting.FHomeY), 60040})}));
  // Without a war, or off the war maps, nothing.
  bar.war = false;
  Click(Npc(1301, 5, 60040));
  Click(Npc(1300, 5, 60040));
  EXPECT_TRUE(Sent().empty());
}

// While the running event hides its NPCs on the own map, an NPC there is
// not drawn, and so its name cannot be pointed at either.
TEST_F(NpcSelect, AnEventThatHidesItsNpcsLeavesThemUndrawnOnItsMaps) {
  Tqel_NPC& n = Npc(3307, 5, 60040);
  menu.MouseX = n.FX - 40 + 4;
  menu.MouseY = n.FY - 100 + 18 + 4;
  menu.Hovered = nullptr;
  n.DrawLabels(0, 0);
  EXPECT_EQ(menu.Hovered, &n) << "drawn: its name takes the mouse";
  bar.hidingMap = 3307;
  menu.Hovered = nullptr;
  n.DrawLabels(0, 0);
  EXPECT_EQ(menu.Hovered, nullptr);
}

TEST_F(NpcSelect, EventSceneNpcsLeaveTheirRequestPending) {
  bar.eventScene = true;
  Tqel_NPC& n = Npc(1000, 3, 55002);
  Click(n);
  EXPECT_EQ(bar.pending, Raw({49, 186}, {55002, static_cast<uint32_t>(n.FHomeX),
                                         static_cast<uint32_t>(n.FHomeY)}));
  EXPECT_TRUE(Sent().empty()) << "kept, not sent";
  EXPECT_EQ(selectScene.events, std::vector<int32_t>{3}) << "and the event still runs";
}

TEST_F(NpcSelect, HeroBattleNpcsSendTheirSteps) {
  struct Case {
    uint16_t map;
    uint16_t code;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {17174, 60265, {Raw({209, 2, 3, 0})}},
      {17320, 60797, {Raw({209, 2, 3, 16})}},
      {17175, 60820, {Raw({209, 2, 3, 39})}},
      {17004, 60253, {Raw({209, 2, 1, 6})}},
      {17004, 60257, {Raw({209, 2, 1, 1})}},
      {17004, 60265, {Raw({209, 2, 1, 0})}},
      {17347, 60265, {Raw({209, 2, 4, 0})}},
      {17347, 60806, {Raw({209, 2, 4, 46})}},
      {17347, 60820, {Raw({209, 2, 4, 50})}},
      {17004, 60797, {}},
      {1000, 60265, {}},
  };
  for (const Case& c : cases) {
    Click(Npc(c.map, 1, c.code));
    EXPECT_TRUE(SentAre(Sent(), c.sent)) << c.map << " " << c.code;
  }
  // Hidden, or the role already in a hero battle: nothing.
  Tqel_NPC& hidden = Npc(17174, 1, 60265);
  hidden.FVisible = false;
  Click(hidden);
  role.FMode19Flag = 1;
  Click(Npc(17174, 1, 60265));
  role.FMode19Flag = 0;
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcSelect, CraftingStationsOpenWithin160PixelsAndTheComposeCursorNeedsAStation) {
  Tqel_NPC& station = Npc(1000, 4, 41262);
  cursor.Kind = 25;
  menu.MouseX = 1000 + 96;  // 96^2 + 128^2 = 160^2
  menu.MouseY = 1000 + 128;
  Click(station);
  EXPECT_EQ(cursor.Kind, 0) << "in reach: the recipe window takes over";
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_TRUE(selectScene.events.empty()) << "a station runs no event";
  menu.MouseX += 1;
  Click(station);
  EXPECT_EQ(notices.lines, std::vector<std::string>{"距离太远，无法合成物品"});
  // The compose cursor on an NPC that is no crafting station is always too far.
  notices.lines.clear();
  cursor.Kind = 25;
  menu.MouseX = 1000;
  menu.MouseY = 1000;
  Click(Npc(1000, 5, 30001));
  EXPECT_EQ(notices.lines, std::vector<std::string>{"距离太远，无法合成物品"});
  EXPECT_EQ(cursor.Kind, 25);
  EXPECT_TRUE(selectScene.events.empty());
}

TEST_F(NpcSelect, TheAttackCursorFightsNpcsOfTheChallengeableSects) {
  struct Case {
    uint16_t code;
    uint8_t sect;
    int cursorKind;
    bool battle;
    int cursorAfter;
  };
  const Case cases[] = {
      {12345, 20, 1, true, 0}, {12345, 10, 2, true, 0},  {12345, 40, 1, true, 0},
      {12345, 9, 1, false, 1}, {12345, 41, 2, false, 2}, {9999, 20, 1, false, 0},
  };
  for (const Case& c : cases) {
    selectScene.battles.clear();
    Tqel_NPC& n = Npc(1000, 7, c.code, c.sect);
    cursor.Kind = c.cursorKind;
    Own().FTargetX = 2000;  // walking away
    Click(n);
    if (c.battle) {
      EXPECT_EQ(selectScene.battles, (std::vector<std::pair<int32_t, int16_t>>{{c.code, 7}}));
      EXPECT_EQ(Own().FTargetX, Own().FX) << "stopped where he stands";
    } else {
      EXPECT_TRUE(selectScene.battles.empty()) << c.code << " sect " << int{c.sect};
    }
    EXPECT_EQ(cursor.Kind, c.cursorAfter) << c.code << " sect " << int{c.sect};
    EXPECT_TRUE(selectScene.events.empty());
  }
}

TEST_F(NpcSelect, ThePuzzleMapsDealTheirNpcsNewPlacesAmongThemselves) {
  Own().NowMap = 15195;
  selectScene.map = 15195;
  qel_NpcRandomSeed = 3;
  std::vector<TNpcEntry> entries;
  const uint16_t codes[] = {41073, 41074, 41073, 30001, 41074};
  for (int16_t i = 0; i < 5; ++i) {
    TNpcEntry e;
    e.NpcNo = i;
    e.Code = codes[i];
    e.Name = "npc";
    e.X = 10 + i;
    e.Y = 20 + i;
    entries.push_back(e);
  }
  qel_MapNpcEntries = entries;
  // The order is random: some of twenty loads deal new places.
  bool moved = false;
  for (int load = 0; load < 20; ++load) {
    npcs.Clear();
    npcs.LoadMapNpcs();
    std::multiset<std::pair<int32_t, int32_t>> before, after;
    for (int32_t i = 0; i < npcs.FCount; ++i) {
      const Tqel_NPC& n = *npcs.NpcAt(i);
      if (n.FCode == 30001) {
        EXPECT_EQ(n.FX, 13 * 48) << "others keep their place";
        continue;
      }
      after.insert({n.FX, n.FY});
      before.insert({(10 + n.FNpcNo) * 48, (20 + n.FNpcNo) * 48});
      moved = moved || n.FX != (10 + n.FNpcNo) * 48;
      EXPECT_EQ(n.FHomeX, n.FX) << "home goes with the place";
    }
    EXPECT_EQ(before, after) << "the same places, dealt anew";
  }
  EXPECT_TRUE(moved);
}

}  // namespace
