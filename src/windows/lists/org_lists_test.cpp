// The organisation and migration lists: "server.ini" read into the
// migration list with the current server marked and refused, the
// expulsion by id or by name removing the confirmed line, and the sea
// headquarters' and siege choices.
#include "windows/lists/org_lists.h"

#include <gtest/gtest.h>

#include "gui/widgets/morv_scroll_bar.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "net/link_services.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/items/item_use.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"

namespace {

std::string OrgG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

TEST(ServerList, NamesAndKeysByLine) {
  const auto servers = ParseServerList("A*k1\r\nB*k2*more text\nno star\n*k4*");
  ASSERT_EQ(servers.size(), 4u);
  EXPECT_EQ(servers[0].Name, "A");
  EXPECT_EQ(servers[0].Key, "k1");
  EXPECT_EQ(servers[1].Key, "k2") << "the key ends at the second star";
  EXPECT_EQ(servers[2].Name, "");
  EXPECT_EQ(servers[3].Key, "k4");
  std::string many;
  for (int i = 0; i < 150; ++i) many += "S*" + std::to_string(i) + "\n";
  EXPECT_EQ(ParseServerList(many).size(), kMaxServers);
  EXPECT_TRUE(ParseServerList("").empty());
}

class OrgLists : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    qel_MigrationServers.clear();
    ChoiceListsFixture::TearDown();
  }
};

TEST_F(OrgLists, TheMigrationListMarksAndRefusesTheCurrentServer) {
  ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "server.ini",
                                   "Here*127.0.0.1*\r\nThere*10.0.0.2*\r\n*\r\nFar*10.0.0.3\r\n"));
  stage_->FServerAddress = "127.0.0.1";
  ShowMigrationList();
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Here" + OrgG(" (※目前)"), "There", "Far"}));
  OnMigrationServerChosen(List(), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{OrgG("不可「移民」至原伺服器,请重新设定")});
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  OnMigrationServerChosen(List(), 3);  // the fourth line of the file
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FTag, 4 + 16);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, OrgG("确定选择「Far」？"));
  qel_OKCancelForm->OkClick();
  ASSERT_NE(qel_DeleteRoleForm, nullptr);
  EXPECT_EQ(qel_DeleteRoleForm->FKind, 8);
  EXPECT_EQ(List().FMigrationKey, "10.0.0.3") << "the list window keeps the chosen key";
  EXPECT_TRUE(Sent().empty()) << "the passwords are asked first";
  // The password dialog's OK sends 49/73, both passwords upper-cased with
  // their lengths, then the key, which the list window then forgets.
  qel_DeleteRoleForm->FEditors[0]->SetText("ab");
  qel_DeleteRoleForm->FEditors[1]->SetText("x1");
  qel_DeleteRoleForm->Confirm();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 49 02 41 42 02 58 31 31 30 2E 30 2E 30 2E 33"});
  EXPECT_TRUE(List().FMigrationKey.empty());
  // A key confirmed but never sent is dropped when the list opens again.
  OnMigrationServerChosen(List(), 3);
  qel_OKCancelForm->OkClick();
  ASSERT_EQ(List().FMigrationKey, "10.0.0.3");
  ShowMigrationList();
  EXPECT_TRUE(List().FMigrationKey.empty());
}

TEST_F(OrgLists, WithoutTheFileTheListIsEmpty) {
  ShowMigrationList();
  EXPECT_TRUE(List().FShown);
  EXPECT_TRUE(List().FLines.empty());
}

TEST_F(OrgLists, AnExpulsionSendsTheIdOrTheNameAndDropsTheConfirmedLine) {
  AddPlayer(0x0102, "Online");
  qel_Role1->SetRoleId(kOwnId);
  TMorv_Form& f = List();
  for (const char* name : {"Online", "Away", "Third"}) {
    f.AddLine(name);
    f.FLineData.push_back(name);
  }
  f.ShowForm(2);
  f.FScrollBar->Position = 1;
  OnExpelMemberChosen(f, 2);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, OrgG("确定要开除「") + "Away" + OrgG("」"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"50 00 00 00 00 41 77 61 79"});
  EXPECT_EQ(qel_SceneCtrl->FExpelName, "Away");
  EXPECT_EQ(f.FLineData, (std::vector<std::string>{"Online", "Third"}));
  EXPECT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FScrollBar->Position, 0);
  OnExpelMemberChosen(f, 1);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"50 02 01 00 00"});
  EXPECT_EQ(f.FLineData, std::vector<std::string>{"Third"});
}

TEST_F(OrgLists, SeaHeadquartersAndSiegeChoices) {
  qel_Role1->SetRoleId(kOwnId);
  OnSiegeSideChosen(List(), 1);
  OnSiegeSideChosen(List(), 2);
  OnSiegeSideChosen(List(), 3);
  OnSeaHqMenuChoice(List(), 3);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 47 02", "9E 47 01", "A6 04"}));
  OnSeaHqMenuChoice(List(), 4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{OrgG("您不是帮主,无法使用此指令")});
  OnSeaHqMenuChoice(List(), 1);  // no organisation: nothing
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(OrgLists, TheSiegeServiceOpensTheSideListWhileTheSiegeRuns) {
  // A player's id: the staff's low ids may not use the service.
  constexpr int32_t kPlayerId = 700000;
  qel_Role1->SetRoleId(kPlayerId);
  Tqel_Player* me = AddPlayer(kPlayerId, "Me");
  me->FOrgId = 12;
  TPelk_Effect siege;
  siege.FType = 27;
  siege.FValueA = 44;
  siege.FValueB = 2;
  qel_SceneCtrl->RunEventServiceEffect(siege, nullptr);
  EXPECT_FALSE(List().FShown);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{OrgG("总坛攻防战尚未开始")});
  LinkServices().SiegeFlag = [] { return true; };
  qel_SceneCtrl->RunEventServiceEffect(siege, nullptr);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, OrgG("总坛攻防战时间已到，欲加入何方？"));
  EXPECT_EQ(List().FPicName, "cwugon2");
  EXPECT_EQ(List().FLines, (std::vector<std::string>{OrgG("1.加入攻方"), OrgG("2.加入守方"), OrgG("3.取消")}));
  // A ghost speedboat may not join the attackers.
  auto& shipKind = ItemUseWorld().ControlledShipKind;
  const auto savedKind = shipKind;
  shipKind = [] { return uint8_t{7}; };
  List().OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{OrgG("幽灵快艇不能参战")});
  shipKind = [] { return uint8_t{2}; };
  OnSiegeSideChosen(List(), 1);
  shipKind = savedKind;
  OnSiegeSideChosen(List(), 2);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 47 02", "9E 47 01"}));
}

TEST_F(OrgLists, TheMigrationListTakesTheLargeLayoutAndOpensForItsPromptKind) {
  ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "server.ini", "Here*127.0.0.1*\r\nThere*10.0.0.2*\r\n"));
  stage_->FServerAddress = "127.0.0.1";
  FillChoiceListByPrompt(0, 18, "");
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FPicName, "child02");
  EXPECT_EQ(List().Left, 280);
  EXPECT_EQ(List().Width, 290);
  EXPECT_TRUE(List().FLargeTitle);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Here" + OrgG(" (※目前)"), "There"}));
}

}  // namespace
