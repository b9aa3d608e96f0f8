// Q-pets: the follow offsets of the kinds, the step's rounding and its
// jump, the own pet's care, its job timing and its lines.
#include "world/pets/q_pet.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "world/vehicles/cart_fixture.h"

namespace {

using cartfixture::CartWorld;

class Pets : public CartWorld {
 protected:
  void SetUp() override {
    CartWorld::SetUp();
    role->FPetIndex = 1;
    role->FPets[1].Kind = 52001;
    role->FPets[1].Name.Assign("Q");
    Own().SetX(1000);
    Own().SetY(1000);
    Own().AttachPet(52001, "Q");
    // No map view: the targets are not moved to free spots, so the offsets
    // and steps show as they are computed.
    qel_MapCtrl = nullptr;
  }
  Tzuvy_Pet& Pet() { return *Own().FPet; }
  std::vector<std::string> chat;
};

TEST_F(Pets, KindsTakeTheirSpritesAndSidesAndFollowTheirOwnerByHisFacing) {
  // Kind 52019 has no coin: in scene kind 1 it walks 60 px right and 40 px
  // below a man facing down-left.
  scene.kind = 1;
  Pet().SetKind(52019);
  EXPECT_EQ(Pet().FSprite, 20518);
  Own().FDir = 3;
  Pet().FollowMan(1000, 1000);
  EXPECT_EQ(Pet().FTargetX, 1060);
  EXPECT_EQ(Pet().FTargetY, 1040);
  // Facing up on the ground map: (x - 2A, y - 3C/2).
  scene.kind = 0;
  Pet().SetKind(52001);
  Own().FDir = 0;
  Pet().FollowMan(1000, 1000);
  EXPECT_EQ(Pet().FBackY, 10);
  EXPECT_EQ(Pet().FTargetX, 1000 - 2 * Pet().FSideX);
  EXPECT_EQ(Pet().FTargetY, 1000 - 15);
  // A kind outside the table keeps sprite and sides.
  const int32_t side = Pet().FSideX;
  Pet().SetKind(53000);
  EXPECT_EQ(Pet().FSprite, 20504);
  EXPECT_EQ(Pet().FSideX, side);
  EXPECT_EQ(PetSpriteOfKind(52012), 20510);
}

TEST_F(Pets, StepsRoundHalvesToEvenAndFarTargetsAreJumped) {
  Tzuvy_Pet& p = Pet();
  p.FX = p.FStartX = 0;
  p.FY = p.FStartY = 0;
  p.SetStepTarget(3000, 0);
  p.Tick();
  EXPECT_EQ(p.FX, 3000) << "3000 px or more: one jump";
  EXPECT_FALSE(p.FMoving);
  p.FX = p.FY = 100;
  p.SetStepTarget(300, 100);
  // s = 260 + 40 px per 2 s: after 50 ms 7.5 px, rounded to even 8.
  qel_NowTime += 50;
  p.Tick();
  EXPECT_EQ(p.FX, 108);
  // Targets below 0 are clamped.
  p.SetStepTarget(-50, -7);
  EXPECT_EQ(p.FTargetX, 0);
  EXPECT_EQ(p.FTargetY, 0);
}

TEST_F(Pets, TheCareTickFeedsOnTheRolesValues) {
  role->SetPetSatiety(31);
  role->SetPetFatigue(119);
  role->SetPetMoodValue(60);
  Pet().FCareTime = qel_NowTime;
  qel_NowTime += 120001;
  Pet().Tick();
  EXPECT_EQ(role->GetPetSatiety(), 29);
  ASSERT_FALSE(notices.lines.empty());
  EXPECT_EQ(notices.lines[0], "Q需要喂食......");
  EXPECT_EQ(role->GetPetMood(), 0);
  // Satiety 1: 0, and mood value and tameness drop.
  role->SetPetSatiety(1);
  role->SetPetTameness(5);
  qel_NowTime += 120001;
  Pet().Tick();
  EXPECT_EQ(role->GetPetSatiety(), 0);
  EXPECT_EQ(role->GetPetMoodValue(), 59);
  EXPECT_EQ(role->GetPetTameness(), 4);
  // A mood value above 100 leaves the mood as it was.
  role->SetPetMood(4);
  role->SetPetMoodValue(101);
  qel_NowTime += 20;
  Pet().Tick();
  EXPECT_EQ(role->GetPetMood(), 4);
}

TEST_F(Pets, JobTimesAndLines) {
  Tzuvy_Pet& p = Pet();
  const uint32_t start = qel_NowTime;
  // No job flag: 12 s.
  qel_NowTime = start + 12000;
  EXPECT_FALSE(p.IsJobDue(start));
  qel_NowTime = start + 12001;
  EXPECT_TRUE(p.IsJobDue(start));
  // Level and speed 0: the longest job, 280 s.
  p.FJob[0] = true;
  qel_NowTime = start + 279000;
  EXPECT_FALSE(p.IsJobDue(start));
  qel_NowTime = start + 280001;
  EXPECT_TRUE(p.IsJobDue(start));
  // An outing already 30 s old is due at once.
  p.FOuting = p.FOutingChosen = true;
  p.FJobElapsed = 30000;
  qel_NowTime = start;
  EXPECT_TRUE(p.IsJobDue(start));
  // Other men's pets: kinds 52008..52010 say nothing.
  Tqel_Man& other = *mans->GetMan(mans->AddMan(30001));
  other.AttachPet(52003, "B");
  EXPECT_EQ(plat::GbkToUtf8(other.FPet->PickSpeech()), "汪！汪！汪！");
  other.AttachPet(52009, "");
  EXPECT_EQ(other.FPet->PickSpeech(), "");
  other.AttachPet(52019, "");
  other.FPet->Chatter();
  EXPECT_EQ(plat::GbkToUtf8(other.FPet->FBubbleText), "沙..沙..沙...");
  EXPECT_EQ(other.FPet->FBubbleDY, -78);
  EXPECT_EQ(other.FPet->Name, "B") << "a pet set again without a name keeps its own";
}

}  // namespace
