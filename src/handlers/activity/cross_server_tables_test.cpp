// The cross-server battle's lobby of message 50 through the stage's
// dispatcher on a game stage: bodies laid out by hand.
#include "handlers/activity/cross_server_tables.h"

#include "features/events/wcg_forms.h"
#include "features/growth/kf_manager.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/debug_switch.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"

namespace {

using testsupport::Bytes;

std::string CrossGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

// A 153-byte table record: state, rule, id, server SS15, title SS16,
// players, capacity, then the 16 seats of 7 bytes.
std::string TableRecord(int32_t id, const std::string& server, const std::string& title,
                        const std::vector<std::array<int32_t, 4>>& seats) {
  Bytes b;
  b.u8(0).u8(1).u32(static_cast<uint32_t>(id)).raw(testsupport::ShortField(server, 15)).raw(testsupport::ShortField(title, 16));
  b.u8(static_cast<uint32_t>(seats.size())).u8(16);
  for (size_t s = 0; s < 16; ++s) {
    if (s < seats.size())
      b.u32(static_cast<uint32_t>(seats[s][0])).u8(seats[s][1]).u8(seats[s][2]).u8(seats[s][3]);
    else
      b.u32(0).u8(0).u8(0).u8(0);
  }
  return b.s;
}

std::string LobbyEntry(int32_t id, const std::string& server, const std::string& title, uint8_t players) {
  return Bytes().u32(static_cast<uint32_t>(id)).raw(testsupport::ShortField(server, 15)).raw(testsupport::ShortField(title, 16)).u8(players).u8(16).s;
}

class CrossServerTablesTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_DebugSwitch = 0;  // another test's F9 may have left it on
  }
  void TearDown() override {
    qel_DebugSwitch = 0;
    FreeWcgForms();
    GameStageFixture::TearDown();
  }
  const std::vector<std::string>& Tables() const { return stage_->FActivity.CrossServer.Tables; }
  int32_t TableId(size_t i) const { return lebytes::I32(lebytes::Bytes(Tables()[i]), 2); }
  uint8_t SeatByte(size_t table, uint8_t seat, size_t at) const {
    return static_cast<uint8_t>(Tables()[table][41 + 7 * (seat - 1u) + at]);
  }
  int32_t SeatPlayer(size_t table, uint8_t seat) const {
    return lebytes::I32(lebytes::Bytes(Tables()[table]), 41 + 7 * (seat - 1u));
  }
  std::vector<std::string> NoticesOf(const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(50, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  // Two lobby tables, 900 and the own server's 901, and the own man seated
  // at 900 by the server.
  void SitAtTable() {
    Dispatch(50, Bytes().u8(57).u16(2).raw(LobbyEntry(900, "east", "duel", 1)).raw(LobbyEntry(901, "west", "open", 3)).s);
    Dispatch(50, Bytes().u8(47).raw(TableRecord(900, "east", "duel", {{900, 1, 0, 1}, {kOwnId, 1, 1, 0}})).s);
  }
};

TEST_F(CrossServerTablesTest, TheLobbyListFillsFreeRecordsAndSittingDownOpensTheTableWindow) {
  qel_WCGForm = new TDosk_WCGForm();
  qel_MenuHandler->AddWindow(qel_WCGForm);
  qel_WCGForm->SetVisible(true);
  // A pick-a-target cursor armed before: the table window opens on a
  // plain cursor.
  ASSERT_NE(qel_Cursor, nullptr);
  qel_Cursor->SetKind(6);
  qel_Cursor->PickArmed = true;
  SitAtTable();
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_FALSE(qel_Cursor->PickArmed);
  ASSERT_EQ(Tables().size(), 501u);
  EXPECT_EQ(TableId(1), 900);
  EXPECT_EQ(TableId(2), 901);
  EXPECT_EQ(static_cast<uint8_t>(Tables()[2][39]), 3);
  EXPECT_EQ(Tables()[2].substr(23, 4), "open");
  EXPECT_EQ(qel_Mans->MyRole->FCrossTable, 1);
  ASSERT_NE(qel_WCGSelParty, nullptr);
  EXPECT_EQ(qel_WCGSelParty->FSlots[1].Closed, 1);
  EXPECT_EQ(qel_WCGSelParty->FSlots[2].Closed, 0);
  EXPECT_EQ(qel_WCGSelParty->FGameIndex, 1) << "the window shows the own game";
  EXPECT_FALSE(qel_WCGForm->Visible) << "the lobby is hidden while seated";

  // A table id the list does not hold changes nothing.
  Dispatch(50, Bytes().u8(47).raw(TableRecord(999, "x", "y", {})).s);
  EXPECT_EQ(qel_Mans->MyRole->FCrossTable, 1);
}

TEST_F(CrossServerTablesTest, SeatsFillConfirmChangeCampAndEmpty) {
  SitAtTable();
  Tqel_Man* guest = AddMan(31, "guest");
  guest->FServerName = CrossGbk("北方大区");
  guest->FCrossStats = {5, 6, 7};
  EXPECT_EQ(NoticesOf(Bytes().u8(48).u32(31).u8(3).s), std::vector<std::string>{"guest" + CrossGbk("加入了此桌")});
  EXPECT_EQ(SeatPlayer(1, 3), 31);
  EXPECT_EQ(SeatByte(1, 3, 4), 1);
  EXPECT_EQ(qel_WCGSelParty->FSlots[3].Name, "guest");
  EXPECT_EQ(qel_WCGSelParty->FSlots[3].ServerShort, CrossGbk("北方大"));
  EXPECT_EQ(qel_WCGSelParty->FSlots[3].Stats[2], 7);

  Dispatch(50, Bytes().u8(51).u8(3).u8(2).s);
  EXPECT_EQ(SeatByte(1, 3, 6), 1);
  EXPECT_EQ(qel_WCGSelParty->FSlots[3].Closed, 1);
  Dispatch(50, Bytes().u8(60).u32(31).u8(3).s);
  EXPECT_EQ(SeatByte(1, 3, 5), 1);
  Dispatch(50, Bytes().u8(50).u32(31).u8(4).u8(2).s);
  EXPECT_EQ(SeatByte(1, 4, 4), 2);
  Dispatch(50, Bytes().u8(53).u8(12).s);
  EXPECT_EQ(static_cast<uint8_t>(Tables()[1][1]), 12);
  EXPECT_EQ(qel_WCGSelParty->FMode, 12);

  EXPECT_EQ(NoticesOf(Bytes().u8(49).u32(31).u8(3).s), std::vector<std::string>{"guest" + CrossGbk("已离开此桌")});
  EXPECT_EQ(SeatPlayer(1, 3), 0);
  EXPECT_EQ(SeatByte(1, 3, 5), 0) << "camp back to 0";
  EXPECT_TRUE(qel_WCGSelParty->FSlots[3].Name.empty());

  // A seat outside 1..16 ends the handling.
  EXPECT_THROW(Dispatch(50, Bytes().u8(48).u32(31).u8(17).s), ERangeError);
  EXPECT_THROW(Dispatch(50, Bytes().u8(51).u8(0).u8(2).s), ERangeError);
  EXPECT_EQ(qel_WCGSelParty->FSlots[1].Closed, 1);
}

TEST_F(CrossServerTablesTest, WithoutAnOwnTableTheSeatMessagesChangeNothing) {
  Dispatch(50, Bytes().u8(57).u16(1).raw(LobbyEntry(900, "east", "duel", 1)).s);
  const std::string before = Tables()[1];
  for (const std::string& body : {Bytes().u8(48).u32(31).u8(3).s, Bytes().u8(50).u32(31).u8(3).u8(2).s,
                                  Bytes().u8(51).u8(3).u8(2).s, Bytes().u8(53).u8(1).s,
                                  Bytes().u8(60).u32(31).u8(3).s})
    EXPECT_THROW(Dispatch(50, body), ERangeError) << int(body[0]);
  EXPECT_EQ(Tables()[1], before);
}

TEST_F(CrossServerTablesTest, TheOwnCharacterStandingUpClosesTheTableAndShowsTheLobby) {
  qel_WCGForm = new TDosk_WCGForm();
  qel_MenuHandler->AddWindow(qel_WCGForm);
  SitAtTable();
  Dispatch(50, Bytes().u8(49).u32(kOwnId).u8(2).s);
  EXPECT_EQ(qel_WCGSelParty, nullptr);
  EXPECT_EQ(qel_Mans->MyRole->FCrossTable, 0);
  EXPECT_TRUE(qel_WCGForm->Visible);
  EXPECT_EQ(qel_WCGForm->FRowCount, 2) << "the list drawn again";
}

TEST_F(CrossServerTablesTest, TheCreatorRemovingAnUnconfirmedSeatTellsTheServer) {
  // The own character created table 7 (its id is the creator's role id).
  Dispatch(50, Bytes().u8(57).u16(1).raw(LobbyEntry(kOwnId, "east", "mine", 1)).s);
  Dispatch(50, Bytes().u8(47).raw(TableRecord(kOwnId, "east", "mine", {{kOwnId, 1, 0, 1}, {31, 1, 0, 0}, {32, 1, 0, 1}})).s);
  Sent();
  Dispatch(50, Bytes().u8(52).u32(31).u8(2).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(36).u8(2).u8(2).s});
  Dispatch(50, Bytes().u8(52).u32(32).u8(3).s);
  EXPECT_TRUE(Sent().empty()) << "a confirmed seat is not reported";
}

TEST_F(CrossServerTablesTest, CreatedAndClosedTables) {
  Tqel_Man* creator = AddMan(40, "host");
  creator->FServerName = CrossGbk("南方");
  Dispatch(50, Bytes().u8(54).u32(40).u8(1).raw("a title longer than sixteen").s);
  EXPECT_EQ(TableId(1), 40);
  EXPECT_EQ(Tables()[1].substr(22, 17), testsupport::ShortField("a title longer t", 16));
  EXPECT_EQ(SeatPlayer(1, 1), 40);
  EXPECT_EQ(static_cast<uint8_t>(Tables()[1][40]), 16);
  EXPECT_EQ(NoticesOf(Bytes().u8(54).u32(41).u8(2).s), std::vector<std::string>{CrossGbk("创立游戏失败...")});
  Dispatch(50, Bytes().u8(54).u32(41).u8(1).raw("out of view").s);
  EXPECT_EQ(TableId(2), 0) << "a creator not in view makes no table";

  Dispatch(50, Bytes().u8(65).u32(40).u8(5).u8(8).s);
  EXPECT_EQ(static_cast<uint8_t>(Tables()[1][39]), 5);
  Dispatch(50, Bytes().u8(55).u32(0).s);
  EXPECT_EQ(TableId(1), 40) << "id 0 names no table";

  // The own table closed: the creator's server and name in the notice.
  Dispatch(50, Bytes().u8(47).raw(TableRecord(40, CrossGbk("南方"), "t", {{40, 1, 0, 1}, {kOwnId, 1, 0, 0}})).s);
  EXPECT_EQ(NoticesOf(Bytes().u8(55).u32(40).s),
            std::vector<std::string>{CrossGbk("南方") + "-host" + CrossGbk("关闭了此桌或战役已开始")});
  EXPECT_EQ(TableId(1), 0);
  EXPECT_EQ(qel_WCGSelParty, nullptr);
  EXPECT_EQ(qel_Mans->MyRole->FCrossTable, 0);
}

TEST_F(CrossServerTablesTest, MenDataStatisticsShortNamesAndArts) {
  Tqel_Man* man = AddMan(50, "far");
  Dispatch(50, Bytes().u8(56).u16(2).u32(50).u32(1).u32(2).u32(3).u16(17).raw(testsupport::ShortField(CrossGbk("西域"), 15))
                   .u32(51).u32(9).u32(9).u32(9).u16(300).raw(testsupport::ShortField("x", 15)).s);
  EXPECT_EQ(man->FCrossStats, (std::array<int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(man->FCrossPlayer, 17);
  EXPECT_EQ(man->FServerName, CrossGbk("西域"));
  Dispatch(50, Bytes().u8(58).u32(50).u32(4).u32(5).u16(65535).s);
  EXPECT_EQ(man->FCrossStats, (std::array<int32_t, 3>{4, 5, 65535}));
  // A last record cut short reads its missing bytes as 0.
  Dispatch(50, Bytes().u8(58).u32(51).u32(1).u32(1).u16(1).u32(50).u32(6).s);
  EXPECT_EQ(man->FCrossStats, (std::array<int32_t, 3>{6, 0, 0}));

  Dispatch(50, Bytes().u8(63).u16(17).u16(0).raw(testsupport::ShortField("a", 8)).raw(testsupport::ShortField("bb", 8)).s);
  EXPECT_EQ(stage_->FActivity.CrossServer.ShortNames[17][1], "bb");
  EXPECT_THROW(Dispatch(50, Bytes().u8(63).u16(201).u16(0).raw(testsupport::ShortField("z", 8)).s), ERangeError);
  EXPECT_EQ(stage_->FActivity.CrossServer.ShortNames.count(201), 0u);

  // Self-created arts: id 10000 is skipped, 10001 named, 12401 ends.
  const auto art = [](uint16_t id, const std::string& name) {
    std::string r = Bytes().u16(id).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).str8(name).s;
    r.resize(24, '\0');
    return r;
  };
  EXPECT_THROW(Dispatch(50, Bytes().u8(64).u16(17).u16(0).raw(art(10000, "low")).raw(art(10001, "swift")).raw(art(12401, "over")).raw(art(10002, "late")).s),
               ERangeError);
  EXPECT_EQ(KFManager().GetSkillName(10001, 17), "swift");
  EXPECT_EQ(KFManager().GetSkillName(10000, 17), "");
  EXPECT_EQ(KFManager().GetSkillName(10002, 17), "") << "after the bad record nothing is read";
  // A last record cut after its name reads the rest as 0 and is kept.
  Dispatch(50, Bytes().u8(64).u16(17).u16(0).raw(art(10004, "cut").substr(0, 13)).s);
  EXPECT_EQ(KFManager().GetSkillName(10004, 17), "cut");

  // A player's art plays its own four light pieces; the own list and other
  // players' lists know nothing of it.
  std::string lit = Bytes().u16(10003).u8(2).u8(0).u8(16).u8(90).u8(0).u8(1).u8(7).str8("lit").s;
  lit.resize(24, '\0');
  Dispatch(50, Bytes().u8(64).u16(18).u16(0).raw(lit).s);
  using Pieces = std::array<std::string, 4>;
  EXPECT_EQ(KFManager().GetCustomSkillPieces(10003, 18), (Pieces{"1016", "1090", "1000", "1001"}));
  EXPECT_EQ(KFManager().GetCustomSkillPieces(10003, 19), Pieces{});
  EXPECT_EQ(KFManager().GetCustomSkillPieces(10003, 0), Pieces{});
}

TEST_F(CrossServerTablesTest, HistoryFillsInTwoModesAndAnswersQueries) {
  const auto records = [](int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += Bytes().u32(static_cast<uint32_t>(i + 1)).s + std::string(55, '\0');
    return r;
  };
  Dispatch(50, Bytes().u8(59).u16(150).raw(records(150)).s);
  ASSERT_NE(qel_WCGHistoryForm, nullptr);
  TDosk_WCGHistoryForm& w = *qel_WCGHistoryForm;
  EXPECT_EQ(w.FView, 0);
  EXPECT_EQ(w.FRowCount, 100) << "the board shows the first hundred";
  EXPECT_EQ(w.FPlacings[99], 100);
  EXPECT_EQ(lebytes::I32(lebytes::Bytes(stage_->FActivity.CrossServer.History[149]), 0), 150);
  Dispatch(50, Bytes().u8(59).u16(200).raw(records(200)).s);
  EXPECT_EQ(w.FView, 1) << "the search view";
  // A count past the records or the table ends the message with the whole
  // records copied: the window keeps what it showed.
  const auto historyId = [this](size_t i) {
    return lebytes::I32(lebytes::Bytes(stage_->FActivity.CrossServer.History[i]), 0);
  };
  Dispatch(50, Bytes().u8(59).u16(1001).raw(records(3)).u8(9).s);
  EXPECT_EQ(w.FView, 1);
  EXPECT_EQ(historyId(2), 3);
  EXPECT_EQ(historyId(3), 0);
  Dispatch(50, Bytes().u8(59).u16(5).raw(records(3)).s);
  EXPECT_EQ(w.FView, 1);
  EXPECT_EQ(historyId(2), 3);
  Dispatch(50, Bytes().u8(59).u16(3).raw(records(3)).s);
  EXPECT_EQ(w.FView, 0);
  EXPECT_EQ(w.FRowCount, 3);
  Dispatch(50, Bytes().u8(68).u16(5).raw(records(2)).s);
  EXPECT_EQ(w.FView, 2);
  EXPECT_EQ(w.FRowCount, 2);
}

TEST_F(CrossServerTablesTest, CrossServerChatLinesByChannel) {
  Tqel_Man* man = AddMan(5000, "talker");
  man->FServerName = CrossGbk("东海");
  const size_t mark = MessageMark();
  Dispatch(50, Bytes().u8(62).u32(kOwnId).u8(1).raw("mine").s);
  Dispatch(50, Bytes().u8(62).u32(300).u8(3).raw("hello").s);
  Dispatch(50, Bytes().u8(62).u32(5000).u8(2).raw("at table").s);
  Dispatch(50, Bytes().u8(62).u32(5001).u8(1).raw("stranger").s);
  Dispatch(50, Bytes().u8(62).u32(5000).u8(9).raw("odd channel").s);
  const auto lines = MessagesSince(mark);
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find(CrossGbk("<队>") + "GM:: hello"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(CrossGbk("<桌>东海 : at table")), std::string::npos) << lines[1];
  // The GM flag alone names nobody; F9 of the test GM 1001 turns the
  // debug switch on, and the name shows after the speaker id for staff.
  stage_->FOwnRoleId = 1001;
  qel_Role1->SetRoleId(1001);
  qel_Role1->FGmFlag = 1;
  Dispatch(50, Bytes().u8(62).u32(5000).u8(4).raw("psst").s);
  EXPECT_NE(LastMessage().find(CrossGbk("<密>东海 : psst")), std::string::npos) << LastMessage();
  uint16_t f9 = 120;
  qel_MenuHandler->KeyDown(f9, 0);
  Dispatch(50, Bytes().u8(62).u32(5000).u8(4).raw("psst").s);
  EXPECT_NE(LastMessage().find(CrossGbk("<密>东海 5000 talker: psst")), std::string::npos) << LastMessage();
  f9 = 120;
  qel_MenuHandler->KeyDown(f9, 0);
  Dispatch(50, Bytes().u8(62).u32(5000).u8(1).raw("off").s);
  EXPECT_NE(LastMessage().find(CrossGbk("<全>东海 : off")), std::string::npos) << LastMessage();
}

// The main window turns its first two edition switches on at start-up:
// the home server's short name is then five bytes wherever it shows (a
// double-byte character that would be cut in half stays out).
TEST_F(CrossServerTablesTest, TheEditionsShortenTheHomeServerToFiveBytes) {
  Tqel_Man* man = AddMan(5000, "talker");
  man->FServerName = "Server 12";
  const auto line = [this](const char* text) {
    Dispatch(50, Bytes().u8(62).u32(5000).u8(2).raw(text).s);
    return LastMessage();
  };
  EXPECT_NE(line("a").find(CrossGbk("<桌>") + "Server : a"), std::string::npos) << LastMessage();
  const auto before = RulesWorld().EditionFlag;
  RulesWorld().EditionFlag = [](int k) { return k == 2; };
  EXPECT_NE(line("b").find(CrossGbk("<桌>") + "Serve : b"), std::string::npos) << LastMessage();
  man->FServerName = CrossGbk("北方大区");
  EXPECT_NE(line("c").find(CrossGbk("<桌>北方 : c")), std::string::npos) << LastMessage();
  RulesWorld().EditionFlag = before;
}

}  // namespace
