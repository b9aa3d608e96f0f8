#include "features/events/cross_server_npc.h"

#include <gtest/gtest.h>

#include "features/events/wcg_forms.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "net/qel_commute.h"
#include "tests/support/bytes.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"

namespace {

class CrossServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_Commute = &link;
    qel_Mans = &mans;
  }
  void TearDown() override {
    delete qel_WCGForm;
    delete dosk_Pop_51;
    qel_Commute = nullptr;
    qel_Mans = nullptr;
  }
  Tqel_MenuHandler manager;
  Tqel_Commute link;
  Tqel_ManManager mans{1};
};

TEST_F(CrossServerTest, MapOf15049SendsTheShortRequestForEveryNpc) {
  link.FUseReconnectSocket = true;
  mans.MyRole->NowMap = 15049;
  ClickCrossServerNpc(manager, 41246);
  ClickCrossServerNpc(manager, 1);
  ASSERT_EQ(link.FNormalQueue.size(), 2u);
  EXPECT_EQ(link.FNormalQueue[0], std::string("\x31\x61", 2));
  EXPECT_EQ(qel_WCGForm, nullptr);
}

TEST_F(CrossServerTest, LobbyAndOptionPopupOpenOnce) {
  link.FUseReconnectSocket = true;
  mans.MyRole->NowMap = 15044;
  ClickCrossServerNpc(manager, 41247);
  Tdosk_Pop_5* pop = dosk_Pop_51;
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->FCount, 5);
  EXPECT_EQ(pop->FKind, 255);
  ClickCrossServerNpc(manager, 41247);
  EXPECT_EQ(dosk_Pop_51, pop);  // the same pop-up again
  EXPECT_EQ(manager.Windows.Count(), 1);

  ClickCrossServerNpc(manager, 41246);
  ASSERT_NE(qel_WCGForm, nullptr);
  TDosk_WCGForm* lobby = qel_WCGForm;
  EXPECT_EQ(manager.Windows.Count(), 2);
  ClickCrossServerNpc(manager, 41246);  // the lobby exists: nothing
  ClickCrossServerNpc(manager, 41247);
  EXPECT_EQ(qel_WCGForm, lobby);
  EXPECT_EQ(manager.Windows.Count(), 2);
  EXPECT_TRUE(link.FNormalQueue.empty());
}

// The running client: the server moves the link onto the battle server
// (50/66) and the role into its hall; a press on an NPC there is the hall's.
class CrossServerHall : public GameStageFixture {
 protected:
  void Enter(uint16_t map) {
    Dispatch(8, testsupport::Bytes().u16(map).u16(300).u16(300).u8(4).s);
    qel_MenuHandler->ProcessQueues();
    Sent();
  }
  // A left press and release on the NPC under the mouse.
  void PressOn(Tqel_NPC& npc) {
    qel_MenuHandler->Hovered = &npc;
    qel_NowTime += 1000;
    qel_MenuHandler->MouseDown(0, ssLeft, 400, 300);
    qel_MenuHandler->MouseUp(0, 0, 400, 300);
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->Hovered = nullptr;
  }
};

TEST_F(CrossServerHall, TheLobbyNpcOpensTheLobbyOnlyInTheHallOverTheReconnectLink) {
  Tqel_NPC lobbyNpc;
  lobbyNpc.FCode = 41246;
  // On the battle server's hall map but over the ordinary link: the NPC's
  // own click, no lobby.
  Enter(15044);
  PressOn(lobbyNpc);
  EXPECT_EQ(qel_WCGForm, nullptr);
  Dispatch(50, testsupport::Bytes().u8(66).s);
  ASSERT_TRUE(qel_Commute->FUseReconnectSocket);
  Enter(3300);
  PressOn(lobbyNpc);
  EXPECT_EQ(qel_WCGForm, nullptr) << "not a hall map";
  Enter(15044);
  PressOn(lobbyNpc);
  ASSERT_NE(qel_WCGForm, nullptr);
  EXPECT_TRUE(qel_WCGForm->Visible);
  EXPECT_TRUE(Sent().empty());
  qel_WCGForm->CloseWindow();
  EXPECT_EQ(qel_WCGForm, nullptr);
  // On the other hall map every NPC press only asks the server.
  Enter(15049);
  PressOn(lobbyNpc);
  EXPECT_EQ(qel_WCGForm, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x61", 2)});
}

}  // namespace
