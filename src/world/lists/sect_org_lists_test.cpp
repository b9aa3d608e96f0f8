// The sect and organisation lists in the game stage the program builds, and
// the organisation prompts' checks with the requests they send.
#include "world/lists/sect_org_lists.h"

#include <string>
#include <vector>

#include "foundation/tables/common_data.h"
#include "foundation/tables/sect_skill_tables.h"
#include "handlers/game_stage_fixture.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/role/role.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "windows/command/command_form.h"
#include "features/social/organisation/org_rank_form.h"
#include "world/lists/player_list.h"

namespace {

using testsupport::Bytes;

std::string Gs(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class SectOrgLists : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Factions, nullptr);
    ASSERT_NE(qel_Orgs, nullptr);
    ASSERT_NE(qel_Role1, nullptr);
  }
  Tqel_FactionManager& Sects() { return *qel_Factions; }
  Tqel_OrgManager& Orgs() { return *qel_Orgs; }
  void Titles(const std::string& entries) {
    const std::string body = entries;
    TNetMsgReader r(body);
    Sects().ReadTitleHolders(r);
  }
  // An organisation with the own role in slot 1 and `member` in slot 8.
  void OwnOrg(int16_t id, int32_t member, int32_t leader = kOwnId) {
    std::string record = Bytes{}.u32(static_cast<uint32_t>(leader)).s;
    for (int slot = 2; slot <= 15; ++slot) record += Bytes{}.u32(slot == 8 ? member : 0).s;
    record += Bytes{}.str8("Org").s;
    Orgs().GetOrg(Orgs().AddOrg(id))->ReadRecord(record);
    qel_Role1->SetOrgId(static_cast<uint16_t>(id));
  }
  std::vector<std::string> NoticesSince(size_t mark) const {
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
};

TEST_F(SectOrgLists, BuiltInSectsAndTheirNames) {
  EXPECT_EQ(Sects().FUsedCount, 42);
  EXPECT_EQ(Sects().FListEnd, 42);
  EXPECT_EQ(Sects().IndexOfFaction(10), 9);
  EXPECT_EQ(Sects().FactionName(10), SectNamesFull.At(1));
  EXPECT_EQ(Sects().FactionName(37), SectNamesFull.At(28));
  EXPECT_EQ(Sects().FactionName(9), "");
  EXPECT_EQ(Sects().FactionName(38), "");
  EXPECT_EQ(Sects().GetFactionLeader(500), -1);
  // The man manager answers sect names from the list.
  EXPECT_EQ(qel_Mans->GetFactionName(10), SectNamesFull.At(1));
}

TEST_F(SectOrgLists, ReadRemoveAndAFullList) {
  Tqel_Player* p = AddPlayer(55, "Hu");
  p->FFactionId = 60;
  p->SetFactionName("x");
  // A count the body cannot hold adds nothing.
  const std::string record = Bytes{}.u32(55).u16(60).str8("Sixty").raw(std::string(3, '\0')).s +
                             Bytes{}.u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7).u32(8).s;
  ASSERT_EQ(record.size(), Tqel_FactionManager::kRecordSize);
  EXPECT_THROW(Sects().ReadFactions(2, record), ERangeError);
  EXPECT_EQ(Sects().FUsedCount, 42);
  Sects().ReadFactions(1, record);
  EXPECT_EQ(Sects().IndexOfFaction(60), 42);
  EXPECT_TRUE(Sects().IsFactionLeader(60, 55));
  EXPECT_TRUE(Sects().IsFactionOfficer(60, 4, 2));
  EXPECT_FALSE(Sects().IsFactionOfficer(60, 4, 1));
  Sects().SetFactionOfficer(8, 55);
  EXPECT_TRUE(Sects().IsFactionOfficer(60, 55, 4));
  // Removing the top slot lowers the list end and clears its players.
  Sects().RemoveFaction(60);
  EXPECT_EQ(Sects().FListEnd, 42);
  EXPECT_EQ(Sects().FUsedCount, 42);
  EXPECT_EQ(p->FFactionId, 0);
  // A hole is filled first; 700 slots in use refuse the next.
  Sects().RemoveFaction(5);
  EXPECT_EQ(Sects().AddFaction(99), 4);
  while (Sects().FUsedCount < Tqel_FactionManager::kMaxFactions)
    ASSERT_GE(Sects().AddFaction(100), 0);
  EXPECT_EQ(Sects().AddFaction(101), -1);
  EXPECT_EQ(Orgs().AddOrg(1), 0);
}

// The holders of the last row a message fills (code 13, the sixteenth) sit
// at the end of the table's ids: each of the seven is found at its place.
TEST_F(SectOrgLists, TheLastRowsHoldersHaveTheirTitles) {
  Bytes b;
  b.u8(1).u8(13).u8(7);
  for (int p = 1; p <= 7; ++p) b.u32(9000 + p);
  Titles(b.s);
  for (int p = 1; p <= 7; ++p)
    EXPECT_EQ(Sects().GetTitleName(9000 + p, 5), SectTitles13.At(p)) << p;
  EXPECT_EQ(Sects().GetTitleName(9008, 5), "");
}

TEST_F(SectOrgLists, TitleHoldersAndTitles) {
  // Code 33 row: ids 70 and 71 at positions 1 and 2; code 10 with nine ids
  // fills seven and skips two; then code 101 ends the list.
  Bytes b;
  b.u8(4).u8(33).u8(4).u32(70).u32(71).u32(0).u32(74);
  b.u8(10).u8(9);
  for (int i = 1; i <= 9; ++i) b.u32(100 + i);
  b.u8(101).u8(1).u32(555);
  b.u8(12).u8(1).u32(999);  // after 101: ignored
  Titles(b.s);
  EXPECT_EQ(Sects().GetTitleName(71, 5), Gs("二师兄"));
  EXPECT_EQ(Sects().GetTitleName(71, 133), Gs("二师姐"));
  EXPECT_EQ(Sects().GetTitleName(74, 5), "");  // position 4 has no title
  EXPECT_EQ(Sects().GetTitleName(107, 5), "");
  EXPECT_EQ(Sects().GetTitleName(101, 5), Gs("掌门师兄"));
  EXPECT_EQ(Sects().GetTitleName(108, 5), "");  // the skipped ids
  EXPECT_EQ(Sects().GetTitleName(999, 5), "");
  EXPECT_EQ(Sects().GetTitleName(0, 5), "");
  EXPECT_EQ(qel_Players->FFirstSelfMadeMaster, 555);
  EXPECT_TRUE(Sects().IsFirstTitleHolder(33, 70));
  EXPECT_FALSE(Sects().IsFirstTitleHolder(33, 71));
  // Code 101's entry named the first self-made master, who gets no title;
  // an exempt id none either.
  EXPECT_EQ(Sects().GetTitleName(555, 5), "");
  Titles(Bytes{}.u8(1).u8(27).u8(1).u32(88).s);
  EXPECT_EQ(Sects().GetTitleName(88, 5), Gs("皇族"));
  stage_->FExemptIds[0] = 88;
  stage_->FExemptCount = 1;
  EXPECT_EQ(Sects().GetTitleName(88, 5), "");
  // An unknown code ends the list; a short entry raises after what it read.
  Titles(Bytes{}.u8(2).u8(99).u8(1).u32(3).u8(33).u8(1).u32(4).s);
  EXPECT_TRUE(Sects().IsFirstTitleHolder(33, 70));
  EXPECT_THROW(Titles(Bytes{}.u8(1).u8(33).u8(2).u32(90).u16(1).s), ERangeError);
  EXPECT_TRUE(Sects().IsFirstTitleHolder(33, 90));
  // The id kept before the short entry raised has its title; the one it
  // replaced has none any more.
  EXPECT_EQ(Sects().GetTitleName(90, 5), SectTitles33.At(1));
  EXPECT_EQ(Sects().GetTitleName(70, 5), "");
}

TEST_F(SectOrgLists, EveryHolderOfAFullTableIsFoundAndAnIdOfTwoPlacesShowsTheFirst) {
  // All 119 places held by ids that lie close together, which the title
  // look-up must tell apart; one id holds the first place of code 10's row
  // and the last of code 13's, and shows the first in the table's order.
  // A second table
  // without those ids leaves none of them a title.
  int row10 = 0, row13 = 0;
  for (int r = 1; r <= kSectTitleRows; ++r) {
    if (SectCodes[static_cast<size_t>(r)] == 10) row10 = r;
    if (SectCodes[static_cast<size_t>(r)] == 13) row13 = r;
  }
  ASSERT_GT(row10, 0);
  ASSERT_GT(row13, 0);
  constexpr int32_t kTwice = 900;
  const auto fill = [&](int32_t base) {
    Bytes b;
    b.u8(static_cast<uint8_t>(kSectTitleRows));
    for (int r = 1; r <= kSectTitleRows; ++r) {
      b.u8(SectCodes[static_cast<size_t>(r)]).u8(kSectTitlePositions);
      for (int p = 0; p < kSectTitlePositions; ++p) {
        const bool twice = base == 256 && ((r == row10 && p == 0) || (r == row13 && p == 6));
        b.u32(static_cast<uint32_t>(twice ? kTwice : base + (r - 1) * kSectTitlePositions + p));
      }
    }
    Titles(b.s);
  };
  fill(256);
  for (int p = 1; p <= 6; ++p)
    EXPECT_EQ(Sects().GetTitleName(256 + (row13 - 1) * kSectTitlePositions + p - 1, 5),
              SectTitles13.At(p))
        << p;
  EXPECT_EQ(Sects().GetTitleName(kTwice, 5),
            row10 < row13 ? SectTitles10.At(1) : SectTitles13.At(7));
  EXPECT_EQ(Sects().GetTitleName(256 + kSectTitleRows * kSectTitlePositions, 5), "");
  fill(5000);
  for (int32_t id = 256; id < 256 + kSectTitleRows * kSectTitlePositions; ++id)
    ASSERT_EQ(Sects().GetTitleName(id, 5), "") << id;
  EXPECT_EQ(Sects().GetTitleName(kTwice, 5), "");
  EXPECT_EQ(Sects().GetTitleName(5000 + (row13 - 1) * kSectTitlePositions + 6, 5),
            SectTitles13.At(7));
}

TEST_F(SectOrgLists, OrganisationPostsAndOwnPost) {
  EXPECT_EQ(Orgs().GetOwnOrgPost(), -1);  // no organisation
  OwnOrg(9, 56);
  const Tqel_Organization* org = Orgs().GetOrg(Orgs().IndexOfOrg(9));
  ASSERT_NE(org, nullptr);
  EXPECT_EQ(org->GetMemberPost(kOwnId), 1);
  EXPECT_EQ(org->GetMemberPost(56), 4);
  EXPECT_EQ(Orgs().GetOwnOrgPost(), 1);
  EXPECT_EQ(qel_Mans->GetOrgName(9), "Org");
  std::string seven;
  for (int slot = 1; slot <= 15; ++slot) seven += Bytes{}.u32(slot == 7 ? 57 : 0).s;
  seven += Bytes{}.str8("B").s + "tail";
  Tqel_Organization other;
  other.ReadRecord(seven);
  EXPECT_EQ(seven, "tail");
  EXPECT_EQ(other.GetMemberPost(57), 3);
  std::string cut = seven + std::string(10, '\0');
  EXPECT_THROW(other.ReadRecord(cut), ERangeError);
  // A member who holds no slot of his organisation has no post.
  Orgs().GetOrg(Orgs().IndexOfOrg(9))->FMembers[0] = 0;
  EXPECT_EQ(Orgs().GetOwnOrgPost(), -1);
  Orgs().RemoveOrg(9);
  EXPECT_EQ(Orgs().FListEnd, 0);
  EXPECT_EQ(Orgs().FUsedCount, 0);
}

TEST_F(SectOrgLists, PromptChecksAndRequests) {
  Tqel_Player* member = AddPlayer(56, "Mem");
  Tqel_Player* stranger = AddPlayer(58, "Str");
  stranger->FOrgId = 3;
  OwnOrg(9, 56);
  member->FOrgId = 9;
  Sent();
  const size_t mark = Notices().size();
  const std::string eight = Gs("一二三四五六七八");
  Orgs().OnCreateOrgName(true, eight);  // 16 bytes
  Orgs().OnCreateOrgName(true, eight + "x");
  Orgs().OnCreateOrgName(true, Gs("\u3000\u3000"));
  Orgs().OnCreateOrgName(false, eight);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes{}.u8(69).raw(eight).s});
  // Ranks: 1 and 6 refused, 2..5 sent; an offline name goes with role id 0.
  Orgs().OnAppointRank(true, "3@#@Mem1");
  Orgs().OnAppointRank(true, "3@#@Mem6");
  Orgs().OnAppointRank(true, "3@#@Mem2");
  Orgs().OnAppointRank(true, "3@#@Mem5");
  Orgs().OnAppointRank(true, "4@#@Gone3");
  Orgs().OnAppointRank(true, "3@#@Str3");
  Orgs().OnAppointRank(true, "0@#@4");
  Orgs().OnAppointRank(true, "9@#@Mem3");  // the length runs past the text
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes{}.u8(72).u32(56).u8(2).s,
                                              Bytes{}.u8(72).u32(56).u8(5).s,
                                              Bytes{}.u8(72).u32(0).u8(3).raw("Gone").s}));
  EXPECT_EQ(Orgs().FPendingRankName, "Gone");
  Orgs().OnGrantTitle(true, "3@#@Mem Hero ");
  Orgs().OnGrantTitle(true, "3@#@Str Hero");
  Orgs().OnGrantTitle(true, "3@#@Mem  ");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes{}.u8(77).u32(56).raw(" Hero ").s});
  Orgs().OnRecruitName(true, "Str");
  Orgs().OnRecruitName(true, "Nobody");
  Orgs().OnHandOverName(true, "Mem");
  Orgs().OnHqBidAmount(true, 0);
  Orgs().FSelectedHq = 10;
  Orgs().OnHqBidAmount(true, 5);
  Orgs().FSelectedHq = 9;
  Orgs().OnHqBidAmount(true, 5);
  Orgs().OnInvitationAnswer(false, "Str");
  Orgs().OnInvitationAnswer(true, "Gone");
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes{}.u8(71).u32(56).s,
                                              Bytes{}.u8(146).u8(2).u8(9).i64(5).s,
                                              Bytes{}.u8(79).u8(0).u32(58).s}));
  EXPECT_EQ(NoticesSince(mark),
            (std::vector<std::string>{
                Gs("名字不能超过8个字"), Gs("组织名字不能空白"), Gs("请输入2~5数字"),
                Gs("请输入2~5数字"), Gs("此人不是帮内人"), Gs("姓名不能空白"), Gs("此人不是帮内人"),
                Gs("封号不能空白"), Gs("此人已被招收"), Gs("此人目前不在线上")}));
}

// The leader's rank and title commands ask through the two-field dialog;
// its answer reaches the organisation's checks as "length@#@name" + value.
TEST_F(SectOrgLists, RankAndTitleCommandsAskTheTwoFieldDialog) {
  ASSERT_NE(qel_CommandForm, nullptr);
  // A player's id: the fixture's own id is a staff id, for which the
  // organisation commands do nothing.
  const int32_t fixtureId = qel_Role1->FRoleId;
  qel_Role1->FRoleId = 50007;
  Tqel_Player* member = AddPlayer(56, "Mem");
  OwnOrg(9, 56, 50007);
  member->FOrgId = 9;
  Sent();
  struct Case {
    int32_t command;
    int mode;
    const char* value;
    bool ok;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {5009, Tqel_OrgRankForm::kRankMode, "3", true, {Bytes{}.u8(72).u32(56).u8(3).s}},
      {5012, Tqel_OrgRankForm::kTitleMode, "Hero", true, {Bytes{}.u8(77).u32(56).raw("Hero").s}},
      {5012, Tqel_OrgRankForm::kTitleMode, "Hero", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    qel_NowTime += 1000;
    qel_CommandForm->ExecuteCommand(c.command);
    Tqel_OrgRankForm* form = qel_OrgRankForm;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FMode, c.mode);
    EXPECT_TRUE(form->Visible);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, form);
    form->FNameEditor->Text = "Mem";
    form->FValueEditor->Text = c.value;
    if (c.ok)
      form->OkClick();
    else
      form->CancelClick();
    EXPECT_EQ(Sent(), c.sent);
    // Answered once: the dialog holds the screen no longer; a title dialog
    // or a cancelled one is gone, a rank dialog is kept to be asked again.
    EXPECT_EQ(qel_OrgRankForm, c.mode == Tqel_OrgRankForm::kRankMode && c.ok ? form : nullptr);
    EXPECT_FALSE(qel_MenuHandler->Modal);
    form->OkClick();
    EXPECT_TRUE(Sent().empty());
  }
  qel_Role1->FRoleId = fixtureId;
}

// The ranks window's two choices: the rules asked at most five times a
// second, the rank dialog opened in its rank layout.
TEST_F(SectOrgLists, RanksWindowChoicesAskTheRulesOrOpenTheRankDialog) {
  Sent();
  for (int i = 0; i < 6; ++i) Orgs().OnRuleListChoice(true, "ViewRule");
  EXPECT_EQ(Sent(), std::vector<std::string>(5, Bytes{}.u8(81).u8(3).s));
  Orgs().OnRuleListChoice(false, "ChangeRank");
  Orgs().OnRuleListChoice(true, "EditRule");
  EXPECT_EQ(qel_OrgRankForm, nullptr);
  Orgs().OnRuleListChoice(true, "ChangeRank");
  ASSERT_NE(qel_OrgRankForm, nullptr);
  EXPECT_EQ(qel_OrgRankForm->FMode, Tqel_OrgRankForm::kRankMode);
  // The dialog's answer reaches the rank checks: an empty name is refused.
  const size_t mark = Notices().size();
  qel_OrgRankForm->OkClick();
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{Gs("姓名不能空白")});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
