// The Q-pet trade command's pick: which clicked men and NPCs it sends to the
// server, which it refuses with a notice, and when the cursor goes back.
#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "windows/command/command_fixture.h"
#include "world/man/man.h"
#include "world/npcs/npcs.h"
#include "world/pets/q_pet.h"

namespace {

std::string PetPickGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class PetTradePickTest : public CommandFixture {
 protected:
  // The own role as a player with a pet that follows him and the trade
  // switch of the settings on; then the trade command arms its pick.
  void ArmPetTradePick() {
    if (!playing_) PlayAsPlayer();
    playing_ = true;
    qel_Role1->FPetIndex = 1;
    qel_Role1->FPets[1].State = 2;
    // The pet follows the own man once the role has it.
    qel_Role1->SetPetKind(52006);
    qel_GameSet->Option(79) = 1;
    qel_NowTime += 1000;
    qel_CommandForm->ExecuteCommand(2018);
    ASSERT_TRUE(qel_Cursor->PickArmed);
    ASSERT_EQ(qel_Cursor->Kind, 6);
  }

 private:
  bool playing_ = false;
};

TEST_F(PetTradePickTest, APlayerWithoutAPetIsAskedAndOneWithAPetIsRefused) {
  struct Case {
    const char* what;
    bool pet;
    int32_t petKind;
    bool sent;
  };
  const Case cases[] = {
      {"no pet", false, 0, true},
      {"a pet of no kind yet", true, 0, true},
      {"a Q-pet", true, 52001, false},
  };
  int32_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqel_Man* man = AddMan(++id, PetPickGbk("阿华"));
    if (c.pet) man->AttachPet(c.petKind, PetPickGbk("小黄"));
    ArmPetTradePick();
    Hover(man);
    qel_Cursor->ClickAction();
    if (c.sent) {
      EXPECT_EQ(Sent(), (std::vector<std::string>{
                            std::string{'\x97', '\x15', static_cast<char>(id), 0, 0, 0}}));
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{PetPickGbk("无法与身上已有Q宝的玩家进行交易")});
    }
    // Either way the pick is over.
    EXPECT_FALSE(qel_Cursor->PickArmed);
    EXPECT_NE(qel_Cursor->Kind, 6);
    Hover(nullptr);
  }
}

TEST_F(PetTradePickTest, AnNpcIsRefusedAndThePickStaysForAPlayer) {
  Tqel_Man* man = AddMan(52, PetPickGbk("阿明"));
  ArmPetTradePick();
  Tqel_NPC npc;
  npc.FCode = 20001;
  Hover(&npc);
  qel_Cursor->ClickAction();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{PetPickGbk("欲进行Q宝交易请点选玩家")});
  EXPECT_TRUE(qel_Cursor->PickArmed) << "the pick waits for a player";
  // Nothing under the mouse: nothing at all.
  Hover(nullptr);
  qel_Cursor->ClickAction();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(qel_Cursor->PickArmed);
  // The next click on a player still trades.
  Hover(man);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string{'\x97', '\x15', 52, 0, 0, 0}}));
  Hover(nullptr);
}

}  // namespace
