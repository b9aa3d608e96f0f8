// The champion-king teams and prize box through message 169 as the server
// sends them (170..172, 175, 176): the table and its refusals, the
// register, join, leave and claim requests byte for byte, the captain-name
// search, scrolling, a painted row, and short or odd bodies.
#include "features/social/competition/champion_king.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/files/dgl_dirty_word.h"
#include "gui/gui_test_fakes.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

std::string KingG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string KingShortText(const std::string& text, size_t size) {
  std::string f(size + 1, '\0');
  f[0] = static_cast<char>(text.size());
  f.replace(1, text.size(), text);
  return f;
}

// One 179-byte team record.
std::string KingTeamRecord(const std::string& password, const std::vector<std::string>& members) {
  std::string r = KingShortText(password, 8);
  for (size_t k = 0; k < 10; ++k) r += KingShortText(k < members.size() ? members[k] : "", 16);
  return r;
}

std::vector<std::string> KingNamed(const std::string& captain, int count) {
  std::vector<std::string> m{captain};
  for (int k = 1; k < count; ++k) m.push_back(captain + std::to_string(k));
  return m;
}

class ChampionKingTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Mans->MyRole->FRoleID = kOwnId;
    Tqel_Player* me = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId));
    (me ? me : AddPlayer(kOwnId, "Me"))->SetName("Me");
  }
  // Message 169/170 with the given teams (team n at index n - 1), the rest
  // empty.
  void SendTable(const std::vector<std::string>& records) {
    std::string body = "\xAA";
    for (size_t t = 0; t < 20; ++t)
      body += t < records.size() ? records[t] : KingTeamRecord("", {});
    Dispatch(169, body);
  }
  // The own man leads a party of `persons` (himself included), or joins
  // another's party when `leads` is false.
  void MakeParty(int persons, bool leads) {
    const int32_t leader = leads ? kOwnId : 500;
    if (!leads) AddMan(leader, "Boss");
    Tqel_Group& team = *qel_Groups->GetGroup(qel_Groups->AddGroup(leader, "Party"));
    if (!leads) team.AddMember(*qel_Mans->MyRole);
    for (int k = leads ? 1 : 2; k < persons; ++k)
      team.AddMember(*AddMan(600 + k, "M" + std::to_string(k)));
    ASSERT_NE(qel_Groups->FOwnGroup, nullptr);
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    qel_NoteForm->FNotices.clear();
    return n;
  }
};

TEST_F(ChampionKingTest, TheTableOpensTheWindowAndRecordsReplaceOrEmptyTeams) {
  SendTable({KingTeamRecord("abc", KingNamed("Ann", 3)), KingTeamRecord("", {}),
             KingTeamRecord("", KingNamed("Cy", 10))});
  ASSERT_NE(Tarn_KingForm1, nullptr);
  const auto& teams = ChampionKing().Teams;
  EXPECT_TRUE(teams[0].HasPassword);
  EXPECT_EQ(teams[0].Members[0], "Ann");
  EXPECT_EQ(teams[0].MemberCount(), 3);
  EXPECT_FALSE(teams[1].Exists());
  EXPECT_EQ(teams[2].MemberCount(), 10);
  EXPECT_EQ(Tarn_KingForm1->RegisteredTeams(), 2);

  // 171 replaces team 2; 172 empties team 1 (its password too); numbers
  // outside 1..20 change nothing.
  Dispatch(169, "\xAB\x02" + KingTeamRecord("", KingNamed("Bo", 2)));
  EXPECT_EQ(teams[1].Members[1], "Bo1");
  Dispatch(169, std::string("\xAC\x01", 2));
  EXPECT_FALSE(teams[0].Exists());
  EXPECT_FALSE(teams[0].HasPassword);
  Dispatch(169, std::string("\xAB\x15", 2) + KingTeamRecord("", KingNamed("Zed", 1)));
  Dispatch(169, std::string("\xAC\x00", 2));
  EXPECT_EQ(Tarn_KingForm1->RegisteredTeams(), 2);

  // A name field's length byte past its 16 bytes is held to the field.
  std::string odd = KingTeamRecord("", KingNamed("Dee", 2));
  odd[9] = static_cast<char>(200);
  Dispatch(169, "\xAB\x04" + odd);
  EXPECT_EQ(teams[3].Members[0].size(), 16u);
}

TEST_F(ChampionKingTest, AShortTableKeepsTheRecordsReadAndOpensNothing) {
  EXPECT_ANY_THROW(Dispatch(169, "\xAA" + KingTeamRecord("", KingNamed("Ann", 1)) +
                                     KingTeamRecord("", KingNamed("Bo", 1)) + "xx"));
  EXPECT_EQ(Tarn_KingForm1, nullptr);
  EXPECT_EQ(ChampionKing().Teams[1].Members[0], "Bo");
  // A short record of 171 changes nothing; 171 and 172 open no window.
  EXPECT_ANY_THROW(
      Dispatch(169, "\xAB\x05" + KingTeamRecord("", KingNamed("Cy", 1)).substr(0, 100)));
  Dispatch(169, std::string("\xAC\x01", 2));
  EXPECT_FALSE(ChampionKing().Teams[4].Exists());
  EXPECT_FALSE(ChampionKing().Teams[0].Exists());
  EXPECT_EQ(Tarn_KingForm1, nullptr);
}

TEST_F(ChampionKingTest, RegisteringChecksTheTableAndTheParty) {
  struct Case {
    const char* what;
    int persons;  // 0: no party
    bool leads;
    bool ownCaptain;
    bool full;
    const char* notice;  // nullptr: none
    bool asks;
  } cases[] = {
      {"no party", 0, true, false, false, "你尚未组队无法报名", false},
      {"member of a party", 4, false, false, false, nullptr, false},
      {"leader of three", 3, true, false, false, "人数不对", false},
      {"captain already", 4, true, true, false, "已报名过..", false},
      {"twenty teams", 4, true, false, true, "队伍已满", false},
      {"leader of four", 4, true, false, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qel_Groups->Clear();
    if (c.persons > 0) MakeParty(c.persons, c.leads);
    std::vector<std::string> teams;
    for (int t = 0; t < (c.full ? 20 : 1); ++t)
      teams.push_back(KingTeamRecord("", KingNamed("T" + std::to_string(t), 1)));
    if (c.ownCaptain) teams.push_back(KingTeamRecord("", {"Me"}));
    SendTable(teams);
    TakeNotices();
    qel_TextInputForm->CancelClick();
    Tarn_KingForm1->RegisterTeam();
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{KingG(c.notice)} : std::vector<std::string>{});
    EXPECT_EQ(qel_TextInputForm->FAsking, c.asks);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(ChampionKingTest, ARegistrationSendsThePasswordTheLeaderConfirms) {
  MakeParty(4, true);
  SendTable({});
  TTarn_KingForm& w = *Tarn_KingForm1;
  // A blank password registers at once, without one.
  w.RegisterTeam();
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 8);
  Type("");
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 16);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x66"});

  // Three letters are confirmed first, with the window hidden meanwhile.
  w.RegisterTeam();
  Type("abc");
  EXPECT_FALSE(w.Visible);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, KingG("确定将密码设定为: 「abc」？"));
  EXPECT_TRUE(Sent().empty());
  qel_OKCancelForm->OkClick();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x66"
                                             "abc"});

  // The password goes through the chat's word filter first: the captain
  // confirms and sends what is left of it, and only a result of more than
  // 8 bytes is dropped (without a notice).
  DGL_DirtyWord words;
  sampledata::WriteDirtyWordFile(dir_.str() + "words.dat", {KingG("坏蛋")});
  ASSERT_TRUE(words.LoadFromFile(dir_.str() + "words.dat"));
  qel_DirtyWord = &words;
  struct Case {
    std::string typed, kept;  // kept empty: dropped
  } cases[] = {
      {"abcdefghi", ""},
      {KingG("ab坏蛋cd"), "abcd"},
      {KingG("坏蛋abcdefgh"), "abcdefgh"},
      {KingG("密码 1"), KingG("密码 1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::Hex(c.typed));
    w.RegisterTeam();
    qel_TextInputForm->FEditor->SetMaxLength(16);
    Type(c.typed);
    EXPECT_EQ(qel_OKCancelForm->FAsking, !c.kept.empty());
    if (c.kept.empty()) continue;
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
              KingG("确定将密码设定为: 「") + c.kept + KingG("」？"));
    qel_OKCancelForm->OkClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x66" + c.kept});
  }
  // A typed password that is only a forbidden word registers without one.
  w.RegisterTeam();
  Type(KingG("坏蛋"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x66"});
  qel_DirtyWord = nullptr;

  w.RegisterTeam();
  Type("xyz");
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ChampionKingTest, JoiningByRowOrCaptainNameWithAndWithoutPassword) {
  std::vector<std::string> teams(20, KingTeamRecord("", {}));
  teams[2] = KingTeamRecord("", KingNamed("Cap", 2));
  teams[4] = KingTeamRecord("", KingNamed("Five", 10));
  teams[5] = KingTeamRecord("", KingNamed("Six", 9));
  teams[6] = KingTeamRecord("", KingNamed("Cap", 1));
  teams[7] = KingTeamRecord("pw12", KingNamed("Locked", 3));
  SendTable(teams);
  TTarn_KingForm& w = *Tarn_KingForm1;

  // A click on row 6 joins team 6: nine members, no password.
  w.MouseDown(ssLeft, w.Left + 100, w.Top + 80 + 21 * 5 + 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x67\x06"});
  // Team 5 is full; an empty team does nothing.
  w.JoinTeam(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("队伍已满")});
  w.JoinTeam(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(qel_TextInputForm->FAsking);

  // A password is asked for team 8 and goes out through the word filter,
  // as the captain's did; more than 8 bytes after it send nothing.
  w.JoinTeam(8);
  EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 8);
  Type("pw12");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x67\x08"
                                             "pw12"});
  DGL_DirtyWord words;
  sampledata::WriteDirtyWordFile(dir_.str() + "words.dat", {KingG("坏蛋")});
  ASSERT_TRUE(words.LoadFromFile(dir_.str() + "words.dat"));
  qel_DirtyWord = &words;
  w.JoinTeam(8);
  qel_TextInputForm->FEditor->SetMaxLength(16);
  Type(KingG("pw坏蛋12"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x67\x08"
                                             "pw12"});
  w.JoinTeam(8);
  qel_TextInputForm->FEditor->SetMaxLength(16);
  Type("pw1234567");
  EXPECT_TRUE(Sent().empty());
  qel_DirtyWord = nullptr;

  // Teams 3 and 7 share their captain's name: team 7 is joined.
  w.MouseDown(ssLeft, w.Left + w.kActionX + 114 + 5, w.Top + w.kActionY + 5);
  Type("Cap");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x67\x07"});
  w.JoinTeam(0);
  Type("Nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("无此队伍,请输入正确的队长名称")});

  // In a party, or already a member, nothing goes out.
  MakeParty(2, true);
  w.JoinTeam(6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("组队状况下,不能使用此指令")});
  qel_Groups->Clear();
  teams[9] = KingTeamRecord("", {"Ten", "Me"});
  SendTable(teams);
  w.JoinTeam(6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("已报名过..")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChampionKingTest, LeavingAndListingUseTheOwnTeam) {
  SendTable({});
  TTarn_KingForm& w = *Tarn_KingForm1;
  w.LeaveTeam();
  EXPECT_TRUE(Sent().empty());
  w.ShowMembers();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("你尚未加入队伍")});

  std::vector<std::string> teams(20, KingTeamRecord("", {}));
  teams[11] = KingTeamRecord("", {"Lead", "", "Me"});
  SendTable(teams);
  w.MouseDown(ssLeft, w.Left + w.kActionX + 2 * 114 + 5, w.Top + w.kActionY + 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x68\x0C"});
  // The members list closes the window.
  w.MouseDown(ssLeft, w.Left + w.kActionX + 3 * 114 + 5, w.Top + w.kActionY + 5);
  EXPECT_EQ(Tarn_KingForm1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(ChampionKingTest, TheTableScrollsSixRowsAndTheThumbFollows) {
  std::vector<std::string> teams(20, KingTeamRecord("", {}));
  teams[3] = KingTeamRecord("", KingNamed("Four", 1));
  SendTable(teams);
  TTarn_KingForm& w = *Tarn_KingForm1;
  for (int i = 0; i < 10; ++i) w.FDownButton->OnPress();
  EXPECT_EQ(w.FTopRow, 6);
  EXPECT_EQ(w.FThumb->Top, 345);
  w.FUpButton->OnPress();
  EXPECT_EQ(w.FTopRow, 5);
  EXPECT_EQ(w.FThumb->Top, 42 + 303 * 5 / 6);
  w.FThumb->Top = 42 + 152;
  w.FThumb->OnMove();
  EXPECT_EQ(w.FTopRow, 3);
  // A click on the first shown row now joins team 4.
  w.MouseDown(ssLeft, w.Left + 60, w.Top + 81);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x67\x04"});
  w.FCloseButton->OnPress();
  EXPECT_EQ(Tarn_KingForm1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(ChampionKingTest, AHoveredRowIsPaintedRedOnYellowWithItsMembers) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache({sampledata::SolidPicture("cser_2", 27, 15, 0x1234),
                                 sampledata::SolidPicture("seaf75", 12, 12, 0x4321)});
  std::vector<std::string> teams(20, KingTeamRecord("", {}));
  teams[1] = KingTeamRecord("pw", KingNamed("Two", 3));
  SendTable(teams);
  TTarn_KingForm& w = *Tarn_KingForm1;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  const int32_t rowY = w.Top + 80 + 21;
  qel_MenuHandler->MouseX = w.Left + 100;
  qel_MenuHandler->MouseY = rowY + 4;
  w.PaintAndHitTest(*qel_MenuHandler);
  const auto count = [&](int32_t x1, int32_t y, uint16_t colour) {
    return testsupport::CountColour(surface, x1, y, x1 + 150, y + 16, colour);
  };
  EXPECT_GT(count(w.Left + 91, rowY, 0xFFE0), 0) << "the captain's yellow band";
  EXPECT_GT(count(w.Left + 91, rowY, 0xF800), 0) << "the captain in red";
  // Three members listed down the members column, a fourth row stays clear.
  EXPECT_GT(count(w.Left + 242, rowY + 42, 0xFFE0), 0);
  EXPECT_EQ(count(w.Left + 242, rowY + 63, 0xFFE0), 0);
  EXPECT_EQ(surface.PixelAt(w.Left + 40, rowY + 2), 0x4321) << "the password mark";
  EXPECT_EQ(surface.PixelAt(w.Left + 40, rowY + 23), 0) << "no mark on an empty team";
  // The thumb at the top of its track, in the client area inside the
  // 8-pixel frame.
  EXPECT_EQ(surface.PixelAt(w.Left + 8 + 460, w.Top + 8 + 45), 0x1234);
  EXPECT_EQ(surface.PixelAt(w.Left + 8 + 460, w.Top + 8 + 60), 0);
  qel_BackSurface = saved;
}

TEST_F(ChampionKingTest, ThePlayersClickOnACloseButtonClosesItsWindow) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("cls002", 16, 16, 0x1234),
                                 sampledata::SolidPicture("scr008", 12, 12, 0x2345)});
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  const auto click = [](int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    guitest::RunFrame(*qel_MenuHandler);
    qel_MenuHandler->MouseDown(0, ssLeft, x, y);
    qel_MenuHandler->MouseUp(0, 0, x, y);
    guitest::RunFrame(*qel_MenuHandler);
  };
  SendTable({});
  Dispatch(169, "\xAF" + Bytes().u16(1000).u16(3).s);
  ASSERT_NE(Tarn_KingBox1, nullptr);
  // The box's close button: client (262, 5) inside the 8-pixel frame.
  click(280 + 8 + 262 + 8, 120 + 8 + 5 + 8);
  EXPECT_EQ(Tarn_KingBox1, nullptr);
  // The form's scroll-down button, then its close button.
  click(280 + 8 + 455 + 6, 40 + 8 + 370 + 6);
  ASSERT_NE(Tarn_KingForm1, nullptr);
  EXPECT_EQ(Tarn_KingForm1->FTopRow, 1);
  click(280 + 8 + 452 + 8, 40 + 8 + 5 + 8);
  EXPECT_EQ(Tarn_KingForm1, nullptr);
  qel_BackSurface = saved;
}

TEST_F(ChampionKingTest, ThePrizeBoxKeeps599AndClaimsWithinTheCount) {
  std::string body = "\xAF";
  for (int i = 0; i < 600; ++i) body += Bytes().u16(static_cast<uint16_t>(1000 + i)).u16(5).s;
  Dispatch(169, body);
  ASSERT_NE(Tarn_KingBox1, nullptr);
  TTarn_KingBox& box = *Tarn_KingBox1;
  EXPECT_EQ(ChampionKing().PrizeCount, 599);
  EXPECT_EQ(box.FTotal, 599);
  EXPECT_EQ(ChampionKing().Prizes[599].Code, 0);

  // Claiming from the third row: 6 and 0 are refused, 5 goes out.
  for (const auto& [typed, sent] :
       std::vector<std::pair<std::string, bool>>{{"6", false}, {"0", false}, {"5", true}}) {
    box.MouseDown(ssLeft, box.Left + 60, box.Top + 80 + 42 + 2);
    EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 3);
    Type(typed);
    EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 16);
    if (sent) {
      EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x6A\x01\xEA\x03\x05\x00", 7)});
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("请输入正确数字")}) << typed;
    }
  }
  // A cancelled question is refused too.
  box.MouseDown(ssLeft, box.Left + 60, box.Top + 82);
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{KingG("请输入正确数字")});

  // A scene change closes the box; 176 closes a new one; an empty list
  // opens none.
  Dispatch(8, Bytes().u16(1001).u16(500).u16(600).u8(2).s);
  EXPECT_EQ(Tarn_KingBox1, nullptr);
  qel_MenuHandler->ProcessQueues();
  Dispatch(169, "\xAF" + Bytes().u16(1000).u16(1).s);
  ASSERT_NE(Tarn_KingBox1, nullptr);
  Dispatch(169, "\xB0");
  EXPECT_EQ(Tarn_KingBox1, nullptr);
  qel_MenuHandler->ProcessQueues();
  Dispatch(169, "\xAF");
  EXPECT_EQ(Tarn_KingBox1, nullptr);
}

TEST_F(ChampionKingTest, TwentyFivePrizesStepFourteenAndStopAtFifteen) {
  std::string body = "\xAF";
  for (int i = 0; i < 25; ++i) body += Bytes().u16(static_cast<uint16_t>(1 + i)).u16(1).s;
  Dispatch(169, body);
  TTarn_KingBox& box = *Tarn_KingBox1;
  EXPECT_EQ(box.FScrollStep, 14);
  for (int i = 0; i < 30; ++i) box.FDownButton->OnPress();
  EXPECT_EQ(box.FTopRow, 15);
  EXPECT_EQ(box.FThumb->Top, 264);
  // A shorter list afterwards starts from its top.
  Dispatch(169, "\xAF" + Bytes().u16(9).u16(2).s);
  EXPECT_EQ(box.FTopRow, 0);
  EXPECT_EQ(box.FVisibleRows, 1);
  // An odd tail ends the message before the box is told.
  EXPECT_ANY_THROW(Dispatch(169, "\xAF" + Bytes().u16(9).u16(2).u16(3).s));
  EXPECT_EQ(box.FTotal, 1);
}

}  // namespace
