// The shark race lobby and table as the server's message 172 drives them
// and the player answers: the table list and its updates, opening a race
// through the players, currency and stake questions, joining a table, and
// the table window's ready, start, leave and kick requests, each checked
// against the request's byte figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/mall/shark_race.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/table_game_pictures.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/note_pop.h"
#include "windows/hud/info_form.h"
#include "windows/hud/sys_button.h"
#include "world/role/role.h"

namespace shark_race_tests {

using testsupport::B;
using testsupport::Bytes;

std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

constexpr int32_t kBob = 9, kAnn = 11;

Bytes& Table(Bytes& b, uint16_t number, uint8_t status, int32_t owner, uint8_t players,
             uint8_t maxPlayers, uint8_t currency, int32_t stake) {
  return b.u16(number).u8(status).u32(static_cast<uint32_t>(owner)).u8(players).u8(maxPlayers)
      .u8(currency).u32(static_cast<uint32_t>(stake));
}

class SharkRaceTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    AddPlayer(kBob, "bob");
    AddPlayer(kAnn, "ann");
    const int own = qel_Players->IndexOfPlayer(kOwnId);
    if (own >= 0)
      qel_Players->GetPlayer(own)->SetName("me");
    else
      AddPlayer(kOwnId, "me");
  }
  THobb_SharkRaceMenu& Lobby() { return *qel_SharkRaceMenu; }
  // The list: table 2 open by bob (money, 500, 1 of 3), table 4 running.
  void SendList() {
    Bytes b;
    b.u16(2);
    Table(b, 2, 0, kBob, 1, 3, 1, 500);
    Table(b, 4, 1, kAnn, 2, 2, 2, 40);
    Dispatch(172, Bytes().u8(23).raw(b.s).s);
    ASSERT_NE(qel_SharkRaceMenu, nullptr);
  }
  void Pick(int32_t row) {
    qel_MenuHandler->MouseMove(0, Lobby().Left + 100, Lobby().Top + 105 + 20 * row);
    Lobby().PaintAndHitTest(*qel_MenuHandler);
    Lobby().MouseDown(0, 0, 0);
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  // A table body: the table record, then five seats of 26 bytes.
  static std::string TableBody(int32_t owner, uint8_t maxPlayers,
                               const std::vector<std::pair<int32_t, uint8_t>>& seats) {
    Bytes b;
    Table(b, 3, 0, owner, static_cast<uint8_t>(seats.size()), maxPlayers, 2, 30);
    for (size_t s = 0; s < 5; ++s) {
      const auto seat = s < seats.size() ? seats[s] : std::pair<int32_t, uint8_t>{0, 0};
      b.u32(static_cast<uint32_t>(seat.first));
      std::string name(17, '\0');
      name[0] = 4;
      name.replace(1, 4, "fin" + std::to_string(s));
      b.raw(name).u16(5).u16(2).u8(seat.second);
    }
    return b.s;
  }
};

TEST_F(SharkRaceTest, WhileTheLobbyShowsTheWindowButtonsAndSparInvitationsDoNothing) {
  SendList();
  ASSERT_TRUE(Lobby().Visible);
  Sent();
  qel_SysButtons[1]->MouseDown(0, 0, 0);
  EXPECT_FALSE(qel_InfoForm1->Visible);
  InviteSpeakerToSpar(kBob);
  EXPECT_TRUE(Sent().empty());
  // Once the lobby is left both work again.
  Lobby().Leave();
  Sent();
  qel_SysButtons[1]->MouseDown(0, 0, 0);
  EXPECT_TRUE(qel_InfoForm1->Visible);
  InviteSpeakerToSpar(kBob);
  EXPECT_FALSE(Sent().empty()) << "the spar request";
}

TEST_F(SharkRaceTest, TheListFillsTheRowsAndUpdatesKeepTheOtherTables) {
  SendList();
  EXPECT_TRUE(Lobby().Visible);
  EXPECT_EQ(Lobby().FTableCount, 2);
  EXPECT_EQ(Lobby().FCells[2][1].Text, "bob");
  EXPECT_EQ(Lobby().FCells[2][2].Text, G("苍澜币") + "500");
  EXPECT_EQ(Lobby().FCells[2][3].Text, "1/3");
  EXPECT_EQ(Lobby().FCells[2][3].Offset, 4 - 4 * 3);
  EXPECT_EQ(Lobby().FCells[1][1].Text, G("无"));
  EXPECT_EQ(Lobby().FCells[1][0].Text, G("一"));
  // Table 4 goes, table 5 comes: table 2 stays as it was.
  Bytes gone, come;
  Table(gone, 4, 0, 0, 0, 0, 0, 0);
  Table(come, 5, 0, kAnn, 1, 2, 2, 10);
  Dispatch(172, Bytes().u8(25).raw(gone.s).s);
  EXPECT_EQ(Lobby().FTableCount, 1);
  Dispatch(172, Bytes().u8(25).raw(come.s).s);
  EXPECT_EQ(Lobby().FTableCount, 2);
  EXPECT_EQ(Lobby().FTables[0].Number, 2);
  EXPECT_EQ(Lobby().FTables[0].Stake, 500);
  EXPECT_EQ(Lobby().FCells[5][1].Text, "ann");
  EXPECT_EQ(Lobby().FCells[4][1].Text, G("无"));
  // A table number outside 1..5 and a list of more than five tables.
  Bytes odd;
  Table(odd, 9, 0, kBob, 1, 2, 1, 1);
  Dispatch(172, Bytes().u8(25).raw(odd.s).s);
  EXPECT_EQ(Lobby().FTableCount, 2);
  Bytes many;
  many.u16(7);
  for (uint16_t n = 1; n <= 7; ++n) Table(many, n, 0, kBob, 1, 2, 1, n);
  Dispatch(172, Bytes().u8(23).raw(many.s).s);
  EXPECT_EQ(Lobby().FTableCount, 5);
  Dispatch(172, B({34, 3, 0}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你成功开启第三桌")});
  // The list shows a listed table's players and maximum even with nobody
  // seated; an update of such a table shows "/".
  Bytes empty;
  empty.u16(1);
  Table(empty, 3, 0, kBob, 0, 4, 2, 20);
  Dispatch(172, Bytes().u8(23).raw(empty.s).s);
  EXPECT_EQ(Lobby().FCells[3][3].Text, "0/4");
  EXPECT_EQ(Lobby().FCells[3][2].Text, G("娱乐币") + "20");
  Bytes update;
  Table(update, 3, 0, kBob, 0, 4, 2, 20);
  Dispatch(172, Bytes().u8(25).raw(update.s).s);
  EXPECT_EQ(Lobby().FCells[3][3].Text, "/");
}

TEST_F(SharkRaceTest, AFreeTableOpensARaceThroughItsThreeQuestions) {
  qel_Role1->FMoney = 800;
  SendList();
  Sent();
  Pick(1);
  EXPECT_TRUE(Lobby().FArmed);
  Lobby().OkClick();
  Type("7");
  Type("3");  // asked again after a number outside 2..5
  ASSERT_TRUE(qel_SelectForm->Shown);
  ASSERT_EQ(qel_SelectForm->Rows.size(), 3u);
  EXPECT_EQ(qel_SelectForm->Rows[0].Text, G("选择筹码类型"));
  EXPECT_EQ(qel_SelectForm->Rows[1].Text, G("苍澜币"));
  EXPECT_EQ(qel_SelectForm->Rows[2].Text, G("娱乐币"));
  qel_SelectForm->Selected = 1;
  qel_SelectForm->Choose();
  Type("801");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("金钱不足！")});
  EXPECT_TRUE(Sent().empty());
  Type("800");
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(159).u8(0x15).u16(1).u8(3).u8(1).u32(800).s});
}

// Leaving while the currency is asked closes the choice for good: the
// opening ends there and only the leave request goes.
TEST_F(SharkRaceTest, LeavingDuringTheCurrencyChoiceEndsTheOpening) {
  SendList();
  Sent();
  Pick(1);
  Lobby().OkClick();
  Type("3");
  ASSERT_TRUE(qel_SelectForm->Shown);
  Lobby().FLeaveButton->OnPress();
  EXPECT_FALSE(qel_SelectForm->Shown);
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  EXPECT_FALSE(Lobby().Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({159, 0x14})});
}

TEST_F(SharkRaceTest, JoiningIsRefusedForARunningRaceAFullTableOrTooSmallAStake) {
  qel_Role1->FMoney = 499;
  SendList();
  Sent();
  Pick(4);
  EXPECT_FALSE(Lobby().FArmed);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("比赛尚在进行中，无法加入...")});
  Pick(2);
  Lobby().OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("苍澜币筹码不足，无法加入游戏")});
  qel_Role1->FMoney = 500;
  Pick(2);
  Lobby().OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(0x19).u16(2).s});
  // Leaving sends its request, unless the server closed the lobby.
  Lobby().Leave();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({159, 0x14})});
  SendList();
  Dispatch(172, B({24}));
  EXPECT_FALSE(Lobby().Visible);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SharkRaceTest, TheOwnerStartsWhenEverySeatIsReadyAndClosesTheTable) {
  SendList();
  Dispatch(172, Bytes().u8(29).raw(TableBody(kOwnId, 2, {{kOwnId, 1}, {kBob, 1}})).s);
  THobb_SmallMenu* table = Lobby().FTableWindow;
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->Visible);
  EXPECT_FALSE(Lobby().Visible);
  EXPECT_TRUE(table->FOwner);
  EXPECT_TRUE(table->FAllReady);
  EXPECT_EQ(table->FRowCount, 2);
  EXPECT_EQ(table->FCells[1][0].Text, "bob");
  EXPECT_EQ(table->FCells[1][1].Text, "fin1");
  EXPECT_EQ(table->FCells[1][2].Text, "5" + G("胜") + "2" + G("负"));
  EXPECT_EQ(table->FCells[0][0].Text, "me(" + G("桌长") + ")");
  Sent();
  table->ButtonClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(0x18).u16(3).s});
  // Three seats asked for, two taken: no start.
  Dispatch(172, Bytes().u8(29).raw(TableBody(kOwnId, 3, {{kOwnId, 1}, {kBob, 1}})).s);
  table->ButtonClick();
  EXPECT_TRUE(Sent().empty());
  table->Close();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(0x16).u16(3).s});
  EXPECT_TRUE(Lobby().Visible);
  // Closed by the server: nothing is sent.
  Dispatch(172, Bytes().u8(29).raw(TableBody(kOwnId, 3, {{kOwnId, 1}})).s);
  Dispatch(172, B({30}));
  EXPECT_FALSE(table->Visible);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SharkRaceTest, APlayerMarksReadyAndAShortBodyReadsAsEmptySeats) {
  SendList();
  Dispatch(172, Bytes().u8(29).raw(TableBody(kBob, 9, {{kBob, 1}, {kOwnId, 0}})).s);
  THobb_SmallMenu* table = Lobby().FTableWindow;
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->FOwner);
  EXPECT_TRUE(table->FNotReady);
  EXPECT_EQ(table->FTable.MaxPlayers, 5) << "five seats at most";
  Sent();
  table->ButtonClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(0x17).u16(3).u8(1).s});
  table->Close();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({159, 0x1A})});
  // Eighteen bytes: the table and seat 0's id; the rest reads as zeros.
  Dispatch(172, Bytes().u8(29).raw(TableBody(kBob, 2, {{kBob, 1}, {kAnn, 1}}).substr(0, 18)).s);
  EXPECT_EQ(table->FRowCount, 1);
  EXPECT_EQ(table->FCells[0][1].Text, "");
  EXPECT_EQ(table->FCells[0][2].Text, "0" + G("胜") + "0" + G("负"));
}

// The action button's pictures follow the script setting: the simplified
// script has pictures of its own.
TEST_F(SharkRaceTest, TheTableButtonTakesThePicturesOfTheScript) {
  testsupport::UiPicCache cache(sampledata::TableGamePictures());
  const int32_t savedType = ChineseType;
  const struct {
    int32_t type;
    int32_t owner;
    const char* picture;
  } rows[] = {
      {0, kOwnId, "amuse09"}, {1, kOwnId, "amuse07"}, {0, kBob, "HobbCk1s"}, {1, kBob, "HobbCk1"}};
  for (const auto& r : rows) {
    ChineseType = r.type;
    SendList();
    const int32_t other = r.owner == kOwnId ? kBob : kOwnId;
    Dispatch(172, Bytes().u8(29).raw(TableBody(r.owner, 2, {{r.owner, 0}, {other, 0}})).s);
    THobb_SmallMenu* table = Lobby().FTableWindow;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->FActionButton->Picture, UiPicIndex(r.picture)) << r.picture;
    // The next game stage makes the windows anew.
    FreeSharkRace();
  }
  ChineseType = savedType;
}

// The seats' texts wrap at 128 pixels: a long owner name puts its
// "(桌长)" on the next line instead of drawing it past the column.
TEST_F(SharkRaceTest, TheSeatTextsWrapAt128Pixels) {
  texttest::FixtureFonts fonts;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &fonts.R();
  plat::Surface surface(800, 600);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &surface;
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId))->SetName("abcdefghijklmnop");
  SendList();
  Dispatch(172, Bytes().u8(29).raw(TableBody(kOwnId, 2, {{kOwnId, 0}})).s);
  THobb_SmallMenu* table = Lobby().FTableWindow;
  ASSERT_NE(table, nullptr);
  surface.Fill(0);
  table->Paint();
  const int32_t x = table->Left + 50, y = table->Top + 80;
  EXPECT_GT(testsupport::CountColour(surface, x, y, x + 128, y + 16, 0x0841), 0);
  EXPECT_EQ(testsupport::CountColour(surface, x + 128, y, x + 200, y + 20, 0x0841), 0)
      << "nothing past the 128 pixels of the cell";
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
}

}  // namespace shark_race_tests
