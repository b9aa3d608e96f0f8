// The expulsion dialog of command 5014: the refusals that keep it open, the
// expulsion by id or by name that closes it, and its link, whose member
// list comes back as the pick-a-member list.
#include "features/social/organisation/expel_gang_form.h"

#include <gtest/gtest.h>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/command/command_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

std::string ExpelG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ExpelGang : public ChoiceListsFixture {
 protected:
  static constexpr uint16_t kOrg = 12;
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    qel_Mans->MyRole->FRoleID = kOwnId;
    Tqel_Player* me = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId));
    (me ? me : AddPlayer(kOwnId, "Me"))->FOrgId = kOrg;
    AddPlayer(0x0300, "Boss")->FOrgId = kOrg;
    AddPlayer(0x0301, "Pal")->FOrgId = kOrg;
    AddPlayer(0x0302, "Other")->FOrgId = kOrg + 1;
    Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->AddOrg(kOrg));
    ASSERT_NE(org, nullptr);
    org->FOrgId = kOrg;
    org->FMembers[0] = kOwnId;  // the leader
    org->FPosts[0] = 1;
    org->FMembers[2] = 0x0300;
    org->FPosts[2] = 3;
  }
  // The command opens the dialog; the name is typed and confirmed.
  void Expel(const std::string& name) {
    qel_CommandForm->ExecuteNumberedCommand(5014);
    ASSERT_NE(qel_ExpelGang, nullptr);
    ASSERT_TRUE(qel_ExpelGang->Visible);
    qel_ExpelGang->FNameEditor->SetText(name);
    qel_ExpelGang->Confirm();
  }
};

TEST_F(ExpelGang, OutsidersAndPostHoldersAreRefusedAndTheDialogStays) {
  Expel("Other");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExpelG("此人不是帮内人")});
  ASSERT_NE(qel_ExpelGang, nullptr);
  qel_ExpelGang->FNameEditor->SetText("Boss");
  qel_ExpelGang->Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExpelG("此人不是帮众")});
  EXPECT_NE(qel_ExpelGang, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ExpelGang, AMemberGoesByIdAnAbsentOneByNameAndAnEmptyNameJustCloses) {
  Expel("Pal");
  EXPECT_EQ(qel_ExpelGang, nullptr);
  Expel("Away");
  EXPECT_EQ(qel_SceneCtrl->FExpelName, "Away");
  Expel("");
  EXPECT_EQ(qel_ExpelGang, nullptr);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"50 01 03 00 00", "50 00 00 00 00 41 77 61 79"}));
}

TEST_F(ExpelGang, TheLinkAsksForTheMembersWhoComeBackAsThePickList) {
  qel_CommandForm->ExecuteNumberedCommand(5014);
  ASSERT_NE(qel_ExpelGang, nullptr);
  qel_ExpelGang->MouseDown(0, 300, 300);  // beside the link: nothing
  EXPECT_TRUE(Sent().empty());
  qel_ExpelGang->MouseDown(0, 360, 355);
  EXPECT_EQ(qel_ExpelGang, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"4F 07"});
  Dispatch(173, testsupport::B({16, 5, 3, 'P', 'a', 'l'}));
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FLines, std::vector<std::string>{ExpelG("材5位阶  Pal")});
}

// Enter in the name editor confirms as OK does, and the name is matched
// without regard to case.
TEST_F(ExpelGang, EnterConfirmsAndTheNameIsMatchedInAnyCase) {
  qel_CommandForm->ExecuteNumberedCommand(5014);
  ASSERT_NE(qel_ExpelGang, nullptr);
  qel_ExpelGang->FNameEditor->SetText("pAL");
  uint16_t enter = 13;
  qel_ExpelGang->FNameEditor->KeyDown(enter, 0);
  EXPECT_EQ(qel_ExpelGang, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"50 01 03 00 00"});
}

// The link is red on the dialog's own background, blue on green under the
// mouse.
TEST_F(ExpelGang, TheLinkLightsUnderTheMouse) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  qel_CommandForm->ExecuteNumberedCommand(5014);
  ASSERT_NE(qel_ExpelGang, nullptr);
  const auto link = [&](uint16_t colour) {
    return testsupport::CountColour(surface, 350, 350, 542, 362, colour);
  };
  qel_MenuHandler->MouseX = 10;
  qel_MenuHandler->MouseY = 10;
  qel_ExpelGang->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(link(0xF800), 0);
  EXPECT_EQ(link(0x07E0), 0);
  surface.Fill(0);
  qel_MenuHandler->MouseX = 360;
  qel_MenuHandler->MouseY = 355;
  qel_ExpelGang->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(link(0xF800), 0);
  EXPECT_GT(link(0x001F), 0);
  EXPECT_GT(link(0x07E0), 0);
  EXPECT_GT(testsupport::CountColour(surface, 320, 220, 520, 232, 0x001F), 0) << "the prompt";
  qel_BackSurface = saved;
}

TEST_F(ExpelGang, OnlyOfficersOpenIt) {
  qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(kOrg))->FPosts[0] = 5;
  qel_CommandForm->ExecuteNumberedCommand(5014);
  EXPECT_EQ(qel_ExpelGang, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExpelG("无权开除帮众")});
}

}  // namespace
