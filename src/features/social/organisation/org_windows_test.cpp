// The organisation's invitation and members-online windows as the server
// opens them: the profile record laid out by hand, the rules paged, the
// answer sent with the inviter's id; the members list paged nine a row and
// a pressed member made the whisper partner; short bodies dropped.
#include "features/social/organisation/org_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "windows/hud/control_form.h"

namespace {

using testsupport::Bytes;

// A length-prefixed text in a field of `field` bytes.
std::string FieldOf(const std::string& text, size_t field, int length = -1) {
  std::string f(1, static_cast<char>(length < 0 ? text.size() : static_cast<size_t>(length)));
  f += text;
  f.resize(field, '\0');
  return f;
}

std::string Profile(const std::string& name, int nameLength = -1) {
  std::string p = FieldOf(name, 21, nameLength);
  for (int i = 1; i <= 15; ++i) p += FieldOf("holder" + std::to_string(i), 17);
  p += Bytes().u32(11).u32(33).s + Bytes().u32(0x22).u32(1).s;
  for (int i = 1; i <= 15; ++i) p += FieldOf("rule " + std::to_string(i), 101);
  return p;
}

class OrgWindows : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeOrgWindows();
    GameStageFixture::TearDown();
  }
  void Invite(int32_t inviter, const std::string& profile) {
    Dispatch(84, Bytes().u32(static_cast<uint32_t>(inviter)).raw(profile).s);
  }
  static std::string Members(int n) {
    Bytes b;
    for (int i = 1; i <= n; ++i) b.str8("m" + std::to_string(i)).u8(static_cast<uint32_t>(i % 5)).str8("t");
    return b.s;
  }
};

TEST_F(OrgWindows, TheInvitationShowsTheProfileAndAnswersWithTheInvitersId) {
  AddPlayer(3001, "boss");
  const std::string record = Profile("Tigers");
  ASSERT_EQ(record.size(), TOrgProfile::kBytes);
  Invite(3001, record);
  ASSERT_NE(qel_AskJoinOrgForm, nullptr);
  Tqel_AskJoinOrgForm& w = *qel_AskJoinOrgForm;
  EXPECT_EQ(w.FInviterName, "boss");
  EXPECT_EQ(w.FProfile.Name, "Tigers");
  EXPECT_EQ(w.FProfile.Holders[14], "holder15");
  EXPECT_EQ(w.FProfile.Figure1, 11);
  EXPECT_EQ(w.FProfile.Figure3, 33);
  EXPECT_EQ(w.FProfile.Figure2, 0x100000022LL);
  EXPECT_EQ(w.FProfile.Rules[0], "rule 1");
  EXPECT_EQ(w.FProfile.Rules[14], "rule 15");
  EXPECT_EQ(w.FNameLabel->Left, 237 + (144 - 8 * 6) / 2);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // Rules page between 1 and 15.
  w.PreviousRule();
  EXPECT_EQ(w.FRule, 1);
  for (int i = 0; i < 20; ++i) w.NextRule();
  EXPECT_EQ(w.FRule, 15);
  // A second invitation while this one is open is dropped.
  Invite(3001, Profile("Other"));
  EXPECT_EQ(qel_AskJoinOrgForm, &w);
  EXPECT_EQ(w.FProfile.Name, "Tigers");
  Sent();
  w.FRefuseButton->OnPress();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(79).u8(0).u32(3001).s}));
  EXPECT_EQ(qel_AskJoinOrgForm, nullptr);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &w);
  qel_MenuHandler->ProcessQueues();
  // Accepted: the byte 1.
  Invite(3001, Profile("Tigers"));
  ASSERT_NE(qel_AskJoinOrgForm, nullptr);
  qel_AskJoinOrgForm->FAcceptButton->OnPress();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(79).u8(1).u32(3001).s}));
}

TEST_F(OrgWindows, ProfilesCutShortOrOverlongAreBounded) {
  Invite(3001, Profile("Tigers").substr(0, TOrgProfile::kBytes - 1));
  EXPECT_EQ(qel_AskJoinOrgForm, nullptr) << "a short profile is dropped";
  Dispatch(84, Bytes().u16(1).s);
  EXPECT_EQ(qel_AskJoinOrgForm, nullptr);
  // Length bytes past their fields are clamped; a long name sits at 237.
  Invite(3001, Profile(std::string(20, 'N'), 200));
  ASSERT_NE(qel_AskJoinOrgForm, nullptr);
  EXPECT_EQ(qel_AskJoinOrgForm->FProfile.Name, std::string(20, 'N'));
  EXPECT_EQ(qel_AskJoinOrgForm->FNameLabel->Left, 237);
  EXPECT_EQ(qel_AskJoinOrgForm->FInviterName, "") << "an inviter not listed";
  qel_AskJoinOrgForm->FRefuseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  // The name is centred by its length without the blanks at its ends.
  Invite(3001, Profile("  Tigers  "));
  ASSERT_NE(qel_AskJoinOrgForm, nullptr);
  EXPECT_EQ(qel_AskJoinOrgForm->FNameLabel->Left, 237 + (144 - 8 * 6) / 2);
}

TEST_F(OrgWindows, MembersOnlinePageByNine) {
  struct Case {
    int members;
    int16_t pages;
    bool nextShown;
  };
  for (const Case& c : {Case{9, 1, false}, Case{10, 2, true}, Case{0, 0, false}}) {
    Dispatch(92, Members(c.members));
    ASSERT_NE(qel_OrgManOnLine, nullptr);
    Tqel_OrgManOnLine& w = *qel_OrgManOnLine;
    EXPECT_EQ(w.FMembers.size(), static_cast<size_t>(c.members));
    EXPECT_EQ(w.FPageCount, c.pages) << c.members;
    EXPECT_EQ(w.FNextButton->Visible, c.nextShown) << c.members;
    EXPECT_FALSE(w.FPreviousButton->Visible);
    if (c.members == 10) {
      EXPECT_EQ(w.FMembers[3].Rank, "4");
      w.NextPage();
      EXPECT_EQ(w.FFirstShown, 9);
      EXPECT_EQ(w.FLastShown, 9) << "entry 10 alone";
      EXPECT_TRUE(w.FPreviousButton->Visible);
      EXPECT_FALSE(w.FNextButton->Visible);
      w.NextPage();
      EXPECT_EQ(w.FPage, 1);
      w.PreviousPage();
      EXPECT_EQ(w.FLastShown, 8);
    }
    w.CloseWindow();
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_OrgManOnLine, nullptr);
  }
  // An entry cut short ends the list.
  Dispatch(92, Members(2) + Bytes().str8("m3").u8(1).u8(9).raw("ti").s);
  ASSERT_NE(qel_OrgManOnLine, nullptr);
  EXPECT_EQ(qel_OrgManOnLine->FMembers.size(), 2u);
}

TEST_F(OrgWindows, APressedMemberBecomesTheWhisperPartner) {
  AddPlayer(4001, "m2");
  qel_ControlForm->SetVisible(true);
  Dispatch(92, Members(3));
  ASSERT_NE(qel_OrgManOnLine, nullptr);
  Tqel_OrgManOnLine& w = *qel_OrgManOnLine;
  // Row 0 is m1, not online: nothing happens.
  w.MouseDown(0, w.Left + 70, w.Top + 105 + 4);
  EXPECT_EQ(qel_OrgManOnLine, &w);
  w.MouseDown(0, w.Left + 70, w.Top + 105 + 20 + 4);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 4001);
  EXPECT_EQ(qel_OrgManOnLine, nullptr);
}

// At sea the control bar is hidden and the sailing panel takes the
// partner; with neither shown the window still closes.
class OrgWindowsAtSea : public SeaFixture {
 protected:
  void TearDown() override {
    FreeOrgWindows();
    SeaFixture::TearDown();
  }
  void PressSecondMember() {
    Dispatch(92, Bytes().str8("m1").u8(1).str8("t").str8("m2").u8(2).str8("t").s);
    ASSERT_NE(qel_OrgManOnLine, nullptr);
    Tqel_OrgManOnLine& w = *qel_OrgManOnLine;
    w.MouseDown(0, w.Left + 70, w.Top + 105 + 20 + 4);
    EXPECT_EQ(qel_OrgManOnLine, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
};

TEST_F(OrgWindowsAtSea, TheSailingPanelTakesTheWhisperPartner) {
  AddPlayer(4001, "m2");
  BoardOwnShip();
  Dispatch(kSea, Bytes().u8(25).u8(1).s);  // set out
  ASSERT_NE(qel_CtrlBoat, nullptr);
  ASSERT_TRUE(qel_CtrlBoat->Visible);
  ASSERT_FALSE(qel_ControlForm->Visible);
  qel_CtrlBoat->FChannelButton->FChannel = 0;
  PressSecondMember();
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 4001);
  EXPECT_EQ(qel_CtrlBoat->FChannelButton->FChannel, 1) << "the panel's whisper channel";

  // Neither bar shown: no partner, the window closes all the same.
  qel_CtrlBoat->SetVisible(false);
  qel_ControlForm->FWhisperTarget = 0;
  PressSecondMember();
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0);
}

}  // namespace
