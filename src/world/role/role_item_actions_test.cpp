#include <gtest/gtest.h>
#include <functional>

#include "tests/support/bytes.h"
#include "world/role/role_actions_fixture.h"

namespace {

using roleactions::RoleActionWorld;

uint16_t WordAt(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t DwordAt(const std::string& b, size_t at) {
  return WordAt(b, at) | static_cast<uint32_t>(WordAt(b, at + 2)) << 16;
}

class RoleItemActions : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    Item(1001, 1, 1, "blade");  // bag 1
    Item(3001, 20, 1, "pill");  // bag 3
    Item(4001, 34, 1, "fish");  // bag 4
    Item(40943, 20, 1, "pouch");
    Item(11178, 1, 1, "ring");
    Item(3004, 20, 1, "bound").DropClass = 4;
    Own().FX = 500;
    Own().FY = 300;
  }
};

TEST_F(RoleItemActions, UseSendsTheEntryAndMarksItByType) {
  const struct {
    int type, bag;
    uint16_t code;
    uint8_t before, after;
    uint32_t target;
  } rows[] = {
      {1, 1, 1001, 0, kStateUsePending, 0},
      {1, 1, 1001, kBagEntryPriced, kBagEntryPriced | kStateUsePending, 0},
      {3, 3, 3001, 0, 0, 0},
      {4, 4, 4001, 0, kStateUsePending, 0},
      {5, 1, 1001, 0, 255, 0},
      {7, 3, 3001, 4, 4, 777},
      {8, 4, 4001, 0, 255, 0},
  };
  for (const auto& r : rows) {
    const int index = Add(r.code, 9, 3);
    role.Bag(r.bag)[index].State = r.before;
    role.UseBagItem(r.type, index, 777);
    EXPECT_EQ(role.Bag(r.bag)[index].State, r.after) << r.type;
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << r.type;
    // 11, code, value, grade, count 1, serial, check byte, target.
    const std::string& b = sent[0];
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(static_cast<uint8_t>(b[0]), 11);
    EXPECT_EQ(WordAt(b, 1), r.code);
    EXPECT_EQ(WordAt(b, 3), 9);
    EXPECT_EQ(static_cast<uint8_t>(b[5]), 3);
    EXPECT_EQ(static_cast<uint8_t>(b[6]), 1);
    EXPECT_EQ(DwordAt(b, 12), r.target) << r.type;
    role.DeleteBagEntry(r.bag, index);
    role.Bag(r.bag)[index] = BagEntry{};
  }
  const int index = Add(3001);
  for (int type : {0, 2, 6, 9}) role.UseBagItem(type, index, 0);
  role.UseBagItem(3, 300, 0);  // outside the bag
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleItemActions, UseInAComaOnlyShowsTheNotice) {
  const int index = Add(1001);
  role.FStatus[9] = 31;
  role.UseBagItem(1, index, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role.Bag(1)[index].State, 0);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], Gbk("昏迷中......"));
  role.FStatus[9] = 30;
  role.UseBagItem(1, index, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RoleItemActions, DropRefusalsInOrder) {
  const struct {
    const char* name;
    std::function<void(int&, int&)> setup;  // bag and index to drop
    const char* notice;                     // nullptr: silent
  } rows[] = {
      {"drop lock", [&](int& bag, int& i) { bag = 3, i = Add(3001), stage->FDropLock = true; },
       nullptr},
      {"match before the lock lifts",
       [&](int& bag, int& i) { bag = 3, i = Add(3001), stage->FInMatch = 1; },
       "比赛中无法丢弃物品"},
      {"bag 5", [&](int& bag, int& i) { bag = 5, i = 0; }, nullptr},
      {"held in a shortcut",
       [&](int& bag, int& i) { bag = 3, i = Add(3001, 2, 2, kStateInShortcut); }, nullptr},
      {"use pending", [&](int& bag, int& i) { bag = 1, i = Add(1001, 1, 1, kStateUsePending); },
       nullptr},
      {"pouch in use",
       [&](int& bag, int& i) {
         bag = 3, i = Add(40943);
         role.PutIntoPouch(4, 3, Add(3001));
         Sent();  // the pouch's own request
       },
       "请先卸下霹雳腰包上的东西"},
      {"drop class 4", [&](int& bag, int& i) { bag = 3, i = Add(3004); }, "此物品无法丢弃"},
      {"activated item", [&](int& bag, int& i) { bag = 1, i = Add(11178, 3, 231); },
       "该物品已启用，无法执行此动作"},
  };
  for (const auto& r : rows) {
    int bag = 0, index = 0;
    r.setup(bag, index);
    const uint8_t before = bag <= 4 ? role.Bag(bag)[index].State : 0;
    role.DropBagItem(bag, index);
    EXPECT_TRUE(Sent().empty()) << r.name;
    if (bag <= 4) {
      EXPECT_EQ(role.Bag(bag)[index].State, before) << r.name;
    }
    EXPECT_EQ(items.ItemAt(0), nullptr) << r.name;
    if (r.notice) {
      ASSERT_EQ(notices.lines.size(), 1u) << r.name;
      EXPECT_EQ(notices.lines[0], Gbk(r.notice)) << r.name;
    } else {
      EXPECT_TRUE(notices.lines.empty()) << r.name;
    }
    notices.lines.clear();
    stage->FDropLock = false;
    stage->FInMatch = 0;
  }
  EXPECT_EQ(window.PouchlessLayouts, 0);
}

TEST_F(RoleItemActions, DropMarksTheEntryLaysAGroundItemAndSendsThePoint) {
  roleactions::gFixedRandom[0] = 0;   // x - 10
  roleactions::gFixedRandom[1] = 19;  // y + 9
  const int index = Add(3001, 6, 2, kStateToolArmed);
  role.DropBagItem(3, index);
  EXPECT_EQ(role.Bag(3)[index].State, kStateDropPending);
  const Tqel_GroundItem* g = items.ItemAt(0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FCode, 3001);
  EXPECT_EQ(g->FX, 490);
  EXPECT_EQ(g->FY, 309);
  EXPECT_EQ(g->FItemState, kGroundOwnDrop);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], testsupport::Bytes().u8(13).u16(3001).u16(6).u8(2).u16(490).u16(309).s);
  // The server's answer (message 13 with the own role as dropper) takes the
  // entry out of the bag and the ground item stays as an ordinary one.
  Dispatch(
      13,
      testsupport::Bytes().u32(groundfixture::kOwnId).u16(3001).u16(6).u8(2).u16(490).u16(309).s);
  EXPECT_EQ(role.Bag(3)[index].ItemCode, 0);
}

TEST_F(RoleItemActions, DroppingThePouchTakesThePouchlessLayout) {
  const int index = Add(40943);
  role.DropBagItem(3, index);
  EXPECT_EQ(window.PouchlessLayouts, 1);
  EXPECT_EQ(role.Bag(3)[index].State, kStateDropPending);
}

TEST_F(RoleItemActions, TheSpotNearTheManStaysOnTheMap) {
  roleactions::gFixedRandom[0] = 0;
  roleactions::gFixedRandom[1] = 0;
  Own().FX = 4;
  Own().FY = 10;
  int16_t x = -1, y = -1;
  role.GetRandomSpotNearMan(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(RejectActivatedItem, UseValueOfAThousandPasses) {
  const struct {
    uint16_t code, value;
    uint8_t grade;
    bool refused;
  } rows[] = {{11178, 3, 232, false},  {11178, 7, 232, false}, {11178, 3, 231, true},
              {26098, 1000, 0, false}, {26098, 999, 0, true},  {11179, 1, 1, false}};
  for (const auto& r : rows)
    EXPECT_EQ(RejectActivatedItem(r.code, r.value, r.grade), r.refused) << r.code;
}

}  // namespace
