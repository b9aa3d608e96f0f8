// The token exchange NPC of map 8000 opens the option pop-up of the
// exchange from a click, once: a pop-up already up is left as it is.
#include <gtest/gtest.h>

#include "features/events/wcg_forms.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/npcs.h"

namespace {

class TokenExchangeNpc : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeWcgForms();
    qel_MenuHandler->ProcessQueues();
    qel_MapNpcEntries.clear();
    GameStageFixture::TearDown();
  }
  Tqel_NPC& Npc(uint16_t map, int16_t no, uint16_t code) {
    qel_Mans->MyRole->NowMap = map;
    TNpcEntry e;
    e.NpcNo = no;
    e.Code = code;
    e.Name = "npc";
    e.X = 10;
    e.Y = 12;
    qel_MapNpcEntries = {e};
    qel_NPCManager->Clear();
    qel_NPCManager->LoadMapNpcs();
    return *qel_NPCManager->NpcAt(0);
  }
  void Click(Tqel_NPC& n) {
    qel_NowTime += 1000;
    n.DoSelect();
  }
};

TEST_F(TokenExchangeNpc, AClickOpensTheExchangeQuestionOnce) {
  ASSERT_NE(qel_NPCManager, nullptr);
  Click(Npc(8000, 199, 39007));
  ASSERT_NE(dosk_Pop_51, nullptr);
  EXPECT_EQ(dosk_Pop_51->FKind, 251);
  EXPECT_EQ(dosk_Pop_51->FCount, 2);
  EXPECT_TRUE(dosk_Pop_51->Visible);
  Tdosk_Pop_5* pop = dosk_Pop_51;
  Click(*qel_NPCManager->NpcAt(0));
  EXPECT_EQ(dosk_Pop_51, pop);
  EXPECT_EQ(dosk_Pop_51->FKind, 251);
}

TEST_F(TokenExchangeNpc, APopUpAlreadyUpIsLeftAndOtherNpcsOpenNone) {
  ASSERT_NE(qel_NPCManager, nullptr);
  Click(Npc(8000, 198, 39007));  // another number
  EXPECT_EQ(dosk_Pop_51, nullptr);
  Click(Npc(8001, 199, 39007));  // another map
  EXPECT_EQ(dosk_Pop_51, nullptr);
  OpenSiegeCartChoice(2, 12);
  ASSERT_NE(dosk_Pop_51, nullptr);
  Click(Npc(8000, 199, 39007));
  EXPECT_EQ(dosk_Pop_51->FKind, 12);
}

}  // namespace
