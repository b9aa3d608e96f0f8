#include "world/lists/player_list.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/note_pop.h"
#include "world/man/man_manager.h"

namespace {

class PlayerListTest : public ::testing::Test {
 protected:
  void SetUp() override { qel_Players = &list; }
  void TearDown() override {
    qel_Players = nullptr;
    qel_Mans = nullptr;
    qel_NoteForm = nullptr;
  }
  Tqel_PlayerManager list;
};

TEST_F(PlayerListTest, RemovalTrimsTheListEndAndAddsFillHoles) {
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(list.AddPlayer(id), id - 1);
  list.RemovePlayer(2);  // a hole in the middle
  EXPECT_EQ(list.FListEnd, 4);
  EXPECT_EQ(list.FUsedCount, 3);
  EXPECT_EQ(list.GetPlayer(1), nullptr);
  EXPECT_EQ(list.AddPlayer(9), 1);  // the hole is filled
  list.RemovePlayer(3);
  list.RemovePlayer(4);  // the last slot: the list end drops past the hole at 2
  EXPECT_EQ(list.FListEnd, 2);
  EXPECT_EQ(list.FUsedCount, 2);
  list.RemovePlayer(77);  // unknown: nothing
  EXPECT_EQ(list.FUsedCount, 2);
  EXPECT_EQ(list.IndexOfPlayer(9), 1);
  EXPECT_EQ(list.GetPlayer(2), nullptr);
  EXPECT_EQ(list.GetPlayer(-1), nullptr);
}

// Look-ups answer the first slot holding the id, through removals, refills
// and a second record of one id, and follow an id changed in its record.
TEST_F(PlayerListTest, LookUpsFindTheFirstSlotOfAnId) {
  for (int id = 1; id <= 5; ++id) list.AddPlayer(id * 10);
  EXPECT_EQ(list.AddPlayer(30), 5);  // a second record of 30
  EXPECT_EQ(list.IndexOfPlayer(30), 2);
  list.RemovePlayer(30);  // the first goes; the second is found
  EXPECT_EQ(list.IndexOfPlayer(30), 5);
  EXPECT_EQ(list.AddPlayer(30), 2);  // refills the hole, ahead of slot 5
  EXPECT_EQ(list.IndexOfPlayer(30), 2);
  list.RemovePlayer(30);
  list.RemovePlayer(30);
  EXPECT_EQ(list.IndexOfPlayer(30), -1);
  list.GetPlayer(0)->FRoleId = 77;
  EXPECT_EQ(list.IndexOfPlayer(77), 0);
  EXPECT_EQ(list.IndexOfPlayer(10), -1);
  for (int id : {20, 40, 50}) EXPECT_EQ(list.IndexOfPlayer(id), id / 10 - 1);
}

TEST_F(PlayerListTest, AFullListRefusesFurtherPlayers) {
  for (int id = 0; id < kMaxPlayers; ++id) ASSERT_EQ(list.AddPlayer(id + 1), id);
  EXPECT_EQ(list.AddPlayer(99999), -1);
  EXPECT_EQ(list.FUsedCount, kMaxPlayers);
  list.RemovePlayer(100);
  EXPECT_EQ(list.AddPlayer(99999), 99);
  EXPECT_EQ(list.AddPlayer(99998), -1);
}

TEST_F(PlayerListTest, RemovalAnnouncesTheOfflineFriendWhileHeIsStillListed) {
  struct Friends : TTalkerListHost {
    bool IsFriendName(const std::string& name) const override { return name == "Ann"; }
  } friends;
  TTalkerListHost* before = qel_TalkerListHost;
  qel_TalkerListHost = &friends;
  Tqel_NoteForm notes;
  qel_NoteForm = &notes;
  list.GetPlayer(list.AddPlayer(5))->SetName("Ann");
  list.RemovePlayer(5);
  qel_TalkerListHost = before;
  ASSERT_EQ(notes.FNotices.size(), 1u);
  EXPECT_EQ(notes.FNotices[0].first, plat::Utf8ToGbk("好友：Ann  下线罗！"));
}

TEST_F(PlayerListTest, NamesMatchWithoutRegardToLatinCase) {
  list.GetPlayer(list.AddPlayer(1))->SetName("ABC");
  EXPECT_EQ(list.IndexOfPlayerName("abc"), 0);
  EXPECT_EQ(list.IndexOfPlayerName("abd"), -1);
  // A player listed without a name is not found by an empty one.
  list.AddPlayer(2);
  EXPECT_EQ(list.IndexOfPlayerName(""), -1);
}

TEST(PlayerRecord, CutsTextsToTheirWidths) {
  Tqel_Player p;
  EXPECT_EQ(p.FQiMax, 100);
  p.SetName(std::string(16, 'n'));
  EXPECT_EQ(p.GetName(), std::string(16, 'n'));
  p.SetName(std::string(17, 'm'));
  EXPECT_EQ(p.GetName(), std::string(16, 'm'));
  p.SetFactionName("123456789");
  EXPECT_EQ(p.GetFactionName(), "12345678");
  p.SetOrgName(std::string(25, 'o'));
  EXPECT_EQ(p.FOrgName.Text().size(), 20u);
}

TEST(PlayerRecord, DisplayNameReplacesOnlyTheWholeCharacterA140) {
  struct {
    std::string in, out;
  } cases[] = {
      {"\x41\xA1\x40", "\x41\xA1\xB7"},
      {"\xA1\x41", "\xA1\x41"},
      {"\xB0\xA1\x40\x41", "\xB0\xA1\x40\x41"},  // A1 is a trail byte here
      {"\xA1", "\xA1"},
  };
  for (const auto& c : cases) {
    Tqel_Player p;
    p.SetName(c.in);
    EXPECT_EQ(p.GetDisplayName(), c.out);
  }
}

TEST(PlayerRecord, ReadsARecordAndConsumesItsBytes) {
  std::string body = std::string(
                         "\x03"
                         "Bob"
                         "\x02"
                         "nk"
                         "\x05\x86"
                         "\x0F\x00"
                         "\x02\x01"
                         "\xFF\xFF",
                         15) +
                     "rest";
  Tqel_Player p;
  p.ReadRecord(body);
  EXPECT_EQ(p.GetName(), "Bob");
  EXPECT_EQ(p.FNickname.Text(), "nk");
  EXPECT_EQ(p.FFigureKind, 5);
  EXPECT_EQ(p.FBodyFigure, 0x86);
  EXPECT_EQ(p.FFactionId, 15);
  EXPECT_EQ(p.FOrgId, 0x102);
  EXPECT_EQ(p.FPartyId, -1);
  EXPECT_EQ(body, "rest");
}

TEST(PlayerRecord, ShortBodyRaisesAndKeepsWhatWasRead) {
  std::string body(
      "\x14"
      "ABCDEFGHIJKLMNOPQRST"
      "\x01",
      22);  // 20-byte name, nickname cut off
  Tqel_Player p;
  EXPECT_THROW(p.ReadRecord(body), ERangeError);
  EXPECT_EQ(p.GetName(), "ABCDEFGHIJKLMNOP");  // cut to 16
  EXPECT_TRUE(body.empty());
  std::string empty;
  EXPECT_THROW(p.ReadRecord(empty), ERangeError);
}

TEST_F(PlayerListTest, FactionAndOrganisationChanges) {
  for (int id = 1; id <= 3; ++id) {
    Tqel_Player* p = list.GetPlayer(list.AddPlayer(id));
    p->FFactionId = 7;
    p->SetFactionName("sect");
    p->SetFactionTitle("t");
    p->FOrgId = static_cast<uint16_t>(id == 3 ? 9 : 8);
  }
  list.ClearFaction(0, 0);
  EXPECT_EQ(list.GetPlayer(0)->FFactionId, 7);
  list.ClearFaction(2, 0);
  EXPECT_EQ(list.GetPlayer(1)->FFactionId, 0);
  EXPECT_EQ(list.GetPlayer(1)->GetFactionName(), "");
  EXPECT_EQ(list.GetPlayer(0)->FFactionId, 7);
  list.ClearFaction(0, 7);
  EXPECT_EQ(list.GetPlayer(2)->GetFactionTitle(), "");
  list.ReplaceOrg(8, 11);
  EXPECT_EQ(list.GetPlayer(0)->FOrgId, 11);
  list.ClearOrg(9);
  EXPECT_EQ(list.GetPlayer(2)->FOrgId, 0);
  EXPECT_EQ(list.GetPlayer(1)->FOrgId, 11);

  std::string titles(
      "\x00\x00"
      "\x02\x00\x00\x00"
      "\x0C"
      "ABCDEFGHIJKL"
      "\x05\x00",
      17);
  titles.insert(15, "");  // 2 + 13 + a 2-byte tail that is no entry
  list.ReadFactionTitles(titles);
  EXPECT_EQ(list.GetPlayer(1)->GetFactionTitle(), "ABCDEFGH");
}

TEST_F(PlayerListTest, MarksShowOnMenInViewWithOrWithoutARecord) {
  Tqel_ManManager mans(1);
  qel_Mans = &mans;
  int other = mans.AddMan(2);
  int stranger = mans.AddMan(3);
  list.RemovePlayer(3);  // a man in view whose record is gone
  int32_t ids[] = {2, 3};
  list.MarkPlayers(ids, 2);
  EXPECT_EQ(list.GetPlayer(list.IndexOfPlayer(2))->FMarked, 1);
  EXPECT_EQ(mans.GetMan(stranger)->FMarks & kMarkMan, kMarkMan);
  list.UnmarkPlayers(ids, 2);
  EXPECT_EQ(mans.GetMan(other)->FMarks & kMarkMan, 0);
  EXPECT_EQ(list.GetPlayer(list.IndexOfPlayer(2))->FMarked, 0);
}

}  // namespace
