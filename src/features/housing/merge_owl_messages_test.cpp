// Message 188's sect-merge notices and the owl's find through the game
// stage's dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr uint16_t kOwnSect = 105, kOtherSect = 109, kUnknownSect = 600, kGoneSect = 114;

class MergeOwlMessagesTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Factions->SetFaction(11, kOwnSect, "Alpha");
    qel_Factions->SetFaction(12, kOtherSect, "Beta");
    qel_Factions->SetFaction(13, kGoneSect, "Gamma");
    qel_Role1->SetFactionId(kOwnSect);
    qel_Mans->MyRole->Player()->SetFactionName("Alpha");
    qel_NoteForm->FNotices.clear();
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  void Send(uint8_t sub, const std::string& rest) {
    Dispatch(188, std::string(1, static_cast<char>(sub)) + rest);
  }
  std::string Box() const {
    return SharedMessageForm().FShowing ? SharedMessageForm().Caption : std::string();
  }
  testsupport::TestItems items_;
};

TEST_F(MergeOwlMessagesTest, TheNoticesAndBoxesOfAMergeAndTheOwlsFind) {
  items_.Add(32001).Name.Assign("Ginseng");
  struct Case {
    const char* what;
    uint8_t sub;
    std::string rest;
    std::string notice, box;
  };
  const Case cases[] = {
      {"the owl's find", 56, Bytes().u16(32001).u16(0).u8(0).u8(3).u8(0).s,
       Gbk("你的枭找到了") + "3" + Gbk("个") + "Ginseng", ""},
      {"the owl's find cut short", 56, Bytes().u16(32001).u16(0).u8(0).s, "", ""},
      {"a known sect agrees", 68, Bytes().u16(kOtherSect).s, "", "Beta" + Gbk("同意并派")},
      {"an unknown sect shows nothing", 68, Bytes().u16(kUnknownSect).s, "", ""},
      {"the sect store is too full", 71, "", Gbk("门派仓库的东西太多,无法被并"), ""},
      {"the vote", 72, Bytes().u16(kOtherSect).s, "",
       "Alpha" + Gbk("将并入") + "Beta" + Gbk(" 请去投票吧")},
      {"the master's consent", 73, Bytes().u16(kOtherSect).s, Gbk("门主同意将") + "Beta" + Gbk("并入"),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedMessageForm().Clear();
    qel_NoteForm->FNotices.clear();
    Send(c.sub, c.rest);
    EXPECT_EQ(Notices(), c.notice.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.notice});
    EXPECT_EQ(Box(), c.box);
  }
  // The vote's box set the merge flag, for the sect command's vote.
  EXPECT_EQ(qel_Role1->FSectMergeOffer, 1);
}

TEST_F(MergeOwlMessagesTest, TheMergeDoneMovesTheOwnSectToItsNewNumber) {
  qel_Role1->FSectMergeOffer = 1;
  // Another sect's merge leaves the own sect as it is, and the old sect
  // leaves the list.
  Send(70, Bytes().u16(kOtherSect).u16(kGoneSect).s);
  EXPECT_EQ(qel_Role1->GetFactionId(), kOwnSect);
  EXPECT_EQ(qel_Role1->FSectMergeOffer, 0);
  EXPECT_LT(qel_Factions->IndexOfFaction(kGoneSect), 0);
  // The own sect merged into the other: its number and name follow.
  Send(70, Bytes().u16(kOtherSect).u16(kOwnSect).s);
  EXPECT_EQ(qel_Role1->GetFactionId(), kOtherSect);
  EXPECT_EQ(qel_Mans->MyRole->Player()->GetFactionName(), "Beta");
  EXPECT_LT(qel_Factions->IndexOfFaction(kOwnSect), 0);
  // Cut short: nothing.
  Send(70, Bytes().u16(kOwnSect).s);
  EXPECT_EQ(qel_Role1->GetFactionId(), kOtherSect);
}

}  // namespace
