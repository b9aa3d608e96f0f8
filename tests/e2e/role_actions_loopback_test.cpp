// The own role's item actions against the test server over the loopback,
// with the game stage and its inventory as the program builds them: the
// server hands the sample role's items over, each action's request goes
// out on the stage's own link, and the server's answers come back through
// the stage's dispatcher. A medicine used is gone after message 11, a drop
// ends its pending state with message 13, a book read is logged as request
// 96 and shows the study cursor, and the server's scripted low jing makes a
// role in auto work take the jing pill parked in its shortcut slots.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/cursor/qel_cursor.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "sampledata/role_action_items.h"
#include "testserver/role_data.h"
#include "testserver/role_script.h"
#include "testserver/testserver.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_use.h"

namespace {

class RoleActionsLoopback : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    // The sample table's kinds of the items used here.
    ItemRecord& jing = Item(sampledata::kJingPill, 20, 0, "金创药");
    jing.EffectCode1 = 22;
    jing.EffectValue1 = 100;
    ItemRecord& shen = Item(sampledata::kShenPill, 20, 0, "回神散");
    shen.EffectCode1 = 26;
    shen.EffectValue1 = 100;
    Item(31003, 18);
    Item(sampledata::kReadingBook, 25, 0, "四书集注");
    server.Walkers = false;
    server.Population = false;
    server.RoleId = kOwnId;
    ASSERT_TRUE(server.Start(0));
    qel_Commute->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(RunUntil([&] { return server.ClientConnected() && qel_Commute->FConnected; }));
    // A first short message (the game clock) ends the link's handshake
    // phase; then the server hands the sample role's items over as a list
    // (message 36), as it gives items in the game.
    server.SendGameClock();
    ASSERT_TRUE(RunUntil([&] { return received[51] == 1; }));
    std::string items(9, '\0');
    for (const testserver::RoleItem& it : testserver::MakeSampleRole(kOwnId).Items)
      items += testsupport::Bytes().u16(it.Code).u16(it.Value).u8(it.Grade).s;
    server.SendToClient(36, items);
    // And its shen, which reading asks for (message 123, attribute 26).
    server.SendToClient(123, testsupport::Bytes().u8(26).u8(0).u32(390).s);
    ASSERT_TRUE(RunUntil([&] { return BagIndexOf(3, sampledata::kJingPill) >= 0; }));
    qel_NowTime += 10000;
  }
  void TearDown() override {
    qel_Commute->Disconnect();
    server.Stop();
    ItemFormFixture::TearDown();
  }
  // One frame of both sides: the server answers, the link moves the bytes
  // and the stage dispatches what arrived.
  void Frame() {
    server.Poll(0);
    qel_Commute->PollSockets();
    qel_Commute->PumpSendQueue();
    qel_Commute->FlushSendBuffer();
    server.Poll(0);
    int code = 0;
    std::string body;
    while (qel_Commute->TakeMessage(code, body)) {
      stage_->DispatchMessage(code, body);
      ++received[code];
    }
    qel_NowTime += 20;
  }
  template <typename Pred>
  bool RunUntil(Pred done) {
    for (int i = 0; i < 500; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  static int BagIndexOf(int bag, uint16_t code, uint8_t state = kStateIdle) {
    if (!qel_Role1) return -1;
    for (int i = 0; i < qel_Role1->FBagLength[bag]; ++i) {
      const BagEntry& e = qel_Role1->Bag(bag)[i];
      if (e.ItemCode == code && EntryState(e) == state) return i;
    }
    return -1;
  }
  size_t Logged(int code) const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.code == code;
    return n;
  }
  const testserver::LoggedRequest* Last(int code) const {
    const auto& all = server.Requests();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if (it->code == code) return &*it;
    return nullptr;
  }

  testserver::TestServer server{testserver::Scenario::LoginWithRole};
  std::map<int, int> received;  // messages dispatched, by code
};

TEST_F(RoleActionsLoopback, AMedicineUsedIsGoneAfterTheServersAnswer) {
  Tqel_Role& role = *qel_Role1;
  const int32_t pills = role.CountIdleItems(sampledata::kJingPill);
  ASSERT_EQ(pills, 3);
  const int32_t count = role.FBagItemCount[3];
  const int i = BagIndexOf(3, sampledata::kJingPill);
  role.UseBagItem(3, i, 0);
  // Bag 3 marks nothing: the entry stays until the server's word.
  EXPECT_EQ(role.CountIdleItems(sampledata::kJingPill), pills);
  ASSERT_TRUE(RunUntil([&] { return role.CountIdleItems(sampledata::kJingPill) == pills - 1; }));
  EXPECT_EQ(role.FBagItemCount[3], count - 1);
  ASSERT_EQ(Logged(11), 1u);
  EXPECT_EQ(Last(11)->body.substr(0, 7),
            std::string("\x0B\x01\x7D\x00\x00\xC8\x01", 7));  // 32001, value 0, grade 200, one
}

TEST_F(RoleActionsLoopback, ADropIsPendingUntilTheServerLaysItOnTheGround) {
  Tqel_Role& role = *qel_Role1;
  const int i = BagIndexOf(3, 31003);
  ASSERT_GE(i, 0);
  const int32_t count = role.FBagItemCount[3];
  role.DropBagItem(3, i);
  EXPECT_EQ(EntryState(role.Bag(3)[i]), kStateDropPending);
  ASSERT_TRUE(RunUntil([&] { return role.Bag(3)[i].ItemCode == 0; }));
  EXPECT_EQ(role.FBagItemCount[3], count - 1);
  ASSERT_NE(Last(13), nullptr);
  EXPECT_EQ(Last(13)->body.substr(0, 6), std::string("\x0D\x1B\x79\x09\x00\x0A", 6))
      << "31003, value 9, grade 10";
}

TEST_F(RoleActionsLoopback, ABookReadFromTheInventoryIsLoggedAndShowsTheStudyCursor) {
  const int i = BagIndexOf(3, sampledata::kReadingBook);
  ASSERT_GE(i, 0);
  ShowTab(3);
  Form().FTopRow[3] = i / kItemGridColumns;
  UseItemFromCell(Cell(i % kItemGridColumns));
  ASSERT_TRUE(RunUntil([&] { return Logged(96) == 1; })) << testing::PrintToString(Notices());
  EXPECT_EQ(Last(96)->fields, "96 use-readable item=35041 second=0 item-byte=200");
  EXPECT_EQ(qel_Cursor->Kind, 15);
  // The book stays: reading it is the server's matter.
  EXPECT_EQ(BagIndexOf(3, sampledata::kReadingBook), i);
}

TEST_F(RoleActionsLoopback, TheScriptedLowJingTakesTheParkedPillAndSetsTheSkillFields) {
  Tqel_Role& role = *qel_Role1;
  // The pill parked in a shortcut slot of page 1; the role works on its own.
  ASSERT_EQ(role.PutIntoShortcut(3, BagIndexOf(3, sampledata::kJingPill)), 0);
  role.FAutoMode = 1;
  const int32_t pills = role.CountItemEntries(sampledata::kJingPill);
  server.SendRoleScriptStep();
  ASSERT_TRUE(RunUntil([&] { return Logged(11) == 1 && Logged(116) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return BagIndexOf(3, sampledata::kJingPill, kStateInShortcut) < 0; }));
  EXPECT_EQ(role.FJing, testserver::kScriptLowJing);
  EXPECT_EQ(role.CountItemEntries(sampledata::kJingPill), pills - 1);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  EXPECT_EQ(role.FSpecialSkills[2].Level, 44);
  EXPECT_EQ(role.FKongfu[3].Proficiency, 9876);
  EXPECT_EQ(role.FLifeSkills[4].Exp, 4321);
  EXPECT_EQ(Last(116)->body, wire::SkillFieldRequest(100));
}

}  // namespace

// The requests of a code in the order the server took them.
namespace {
std::vector<std::string> BodiesOf(const testserver::TestServer& server, int code) {
  std::vector<std::string> out;
  for (const auto& r : server.Requests())
    if (r.code == code || code == 0) out.push_back(r.body);
  return out;
}
}  // namespace

TEST_F(RoleActionsLoopback, AWeaponIntoAnOccupiedSlotIsWornAfterTheServersAnswers) {
  Item(11001, 1, 6, "长剑");
  Item(11002, 1, 6, "短刀");
  Tqel_Role& role = *qel_Role1;
  role.FWorn[6] = WornEntry{11002, 5, 5, 0};
  const int i = BagIndexOf(1, 11001);
  ASSERT_GE(i, 0);
  const BagEntry wanted = role.Bag(1)[i];
  role.EquipFromBag(6, 1, i);
  // At once: the new weapon worn and pending, the old one in its entry.
  EXPECT_EQ(role.FWorn[6].ItemCode, 11001);
  EXPECT_EQ(role.FWorn[6].State, kStateEquipPending);
  EXPECT_EQ(role.Bag(1)[i].ItemCode, 11002);
  EXPECT_EQ(EntryState(role.Bag(1)[i]), kStateReturnedFromWorn);
  // Message 23 settles the slot, message 24 releases the old weapon.
  ASSERT_TRUE(RunUntil(
      [&] { return role.FWorn[6].State == 0 && EntryState(role.Bag(1)[i]) == kStateIdle; }));
  std::vector<std::string> moves;
  for (const std::string& b : BodiesOf(server, 0))
    if (!b.empty() && (b[0] == 21 || b[0] == 22)) moves.push_back(b);
  const std::string equip = {21,
                             6,
                             static_cast<char>(11001 & 0xFF),
                             static_cast<char>(11001 >> 8),
                             static_cast<char>(wanted.Value & 0xFF),
                             static_cast<char>(wanted.Value >> 8),
                             static_cast<char>(wanted.Grade)};
  EXPECT_EQ(moves, (std::vector<std::string>{std::string("\x16\x06", 2), equip}));
  EXPECT_EQ(received[23], 1);
  EXPECT_EQ(received[24], 1);
}

TEST_F(RoleActionsLoopback, APillPutIntoThePouchAndTakenOutAgain) {
  Item(sampledata::kWaistPouch, 41, 0, "霹雳腰包");
  Tqel_Role& role = *qel_Role1;
  role.FArmStrength = 200;
  const int32_t total = role.FItemTotal;
  const int i = BagIndexOf(3, sampledata::kShenPill);
  ASSERT_GE(i, 0);
  role.PutIntoPouch(1, 3, i);
  EXPECT_EQ(role.FWaistPouch[1].State, kStatePouchPending);
  EXPECT_EQ(role.FItemTotal, total - 1);
  ASSERT_TRUE(RunUntil([&] { return role.FWaistPouch[1].State == kStateIdle; }));
  EXPECT_EQ(role.FWaistPouch[1].ItemCode, sampledata::kShenPill);
  qel_NowTime += 600;
  role.TakeFromPouch(1);
  EXPECT_EQ(role.FWaistPouch[1].ItemCode, 0);
  ASSERT_GE(BagIndexOf(3, sampledata::kShenPill, kStateFromPouch), 0);
  ASSERT_TRUE(RunUntil([&] { return BagIndexOf(3, sampledata::kShenPill, kStateFromPouch) < 0; }));
  EXPECT_EQ(role.FItemTotal, total);
  const std::string pill = {static_cast<char>(sampledata::kShenPill & 0xFF),
                            static_cast<char>(sampledata::kShenPill >> 8), 0, 0,
                            static_cast<char>(200)};
  EXPECT_EQ(BodiesOf(server, 152), (std::vector<std::string>{std::string("\x98\x0E") + pill,
                                                             std::string("\x98\x0F") + pill}));
}
