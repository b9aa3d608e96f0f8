#include "features/events/cross_server_npc.h"

#include <gtest/gtest.h>

#include "features/events/wcg_forms.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "world/man/man_manager.h"

namespace {

class CrossServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_Commute = &link;
    qel_Mans = &mans;
  }
  void TearDown() override {
    delete qel_WCGForm;
    delete qel_DoskPop5;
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
  CrossServerNpcClick(manager, 41246);
  CrossServerNpcClick(manager, 1);
  ASSERT_EQ(link.FNormalQueue.size(), 2u);
  EXPECT_EQ(link.FNormalQueue[0], std::string("\x31\x61", 2));
  EXPECT_EQ(qel_WCGForm, nullptr);
}

TEST_F(CrossServerTest, LobbyAndOptionPopupOpenOnce) {
  link.FUseReconnectSocket = true;
  mans.MyRole->NowMap = 15044;
  CrossServerNpcClick(manager, 41247);
  Tdosk_Pop_5* pop = qel_DoskPop5;
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->FCount, 5);
  EXPECT_EQ(pop->FKind, 255);
  CrossServerNpcClick(manager, 41247);
  EXPECT_EQ(qel_DoskPop5, pop);  // the same pop-up again
  EXPECT_EQ(manager.Windows.Count(), 1);

  CrossServerNpcClick(manager, 41246);
  ASSERT_NE(qel_WCGForm, nullptr);
  TDosk_WCGForm* lobby = qel_WCGForm;
  EXPECT_EQ(manager.Windows.Count(), 2);
  CrossServerNpcClick(manager, 41246);  // the lobby exists: nothing
  CrossServerNpcClick(manager, 41247);
  EXPECT_EQ(qel_WCGForm, lobby);
  EXPECT_EQ(manager.Windows.Count(), 2);
  EXPECT_TRUE(link.FNormalQueue.empty());
}

}  // namespace
