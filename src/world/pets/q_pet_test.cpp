// Q-pets: the follow offsets of the kinds, the step's rounding and its
// jump, the own pet's care, its job timing and its lines.
#include "world/pets/q_pet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "platform/codepage.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/man/man_manager.h"
#include "world/man/man_pictures.h"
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
  EXPECT_EQ(PetSpriteOfKind(53000), -1);
  EXPECT_EQ(PetSpriteOfKind(0), -1);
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
  EXPECT_EQ(other.FPet->FName, "B") << "a pet set again without a name keeps its own";
}

// The growth glow of kinds 52009 and 52010 lights the light map with the
// men's aura halo of its tier, doubled, above the pet's foot point.
TEST_F(Pets, TheGrowthGlowLightsTheLightMapAboveTheFootPoint) {
  testsupport::TempDir dir;
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir.path());
  testsupport::UseDataFolder(dir);
  Tmainrole composer;
  composer.SetBudgetsForMemoryClass(0);
  ServiceSlot<Tmainrole> composerSlot{qel_MainRole, &composer};
  ASSERT_NE(qel_LightMap.FPixels, nullptr);
  const size_t size = static_cast<size_t>(qel_LightMap.FWidth) * qel_LightMap.FHeight;
  const std::vector<uint16_t> kept(qel_LightMap.FPixels, qel_LightMap.FPixels + size);
  auto light = [](int32_t x, int32_t y) {
    return qel_LightMap.FPixels[static_cast<size_t>(y) * qel_LightMap.FWidth + x];
  };
  Own().NowMap = scene.map;
  Tzuvy_Pet& p = Pet();
  p.FX = 1000;
  p.FY = 1000;
  p.FFrame = 0;
  struct Case {
    int32_t kind;
    int32_t growth;
    uint8_t sceneKind;
    int tier;      // 0: no glow
    int32_t lift;  // above the foot point
  };
  const Case cases[] = {
      {52009, 15000, 0, 1, 20}, {52010, 85000, 1, 3, 50}, {52009, 100000, 0, 2, 20},
      {52009, 45000, 1, 4, 50}, {52009, 9999, 0, 0, 0},   {52001, 100000, 0, 0, 0},
      {52009, 100000, 6, 0, 0},
  };
  for (const Case& c : cases) {
    scene.kind = c.sceneKind;
    p.SetKind(c.kind);
    role->SetPetGrowth(c.growth);
    std::fill_n(qel_LightMap.FPixels, size, uint16_t{64});
    p.Draw(600, 700);  // the foot point at (400, 300) of the frame
    const int32_t x = 400, y = 300 - c.lift;
    if (c.tier == 0) {
      EXPECT_TRUE(std::all_of(qel_LightMap.FPixels, qel_LightMap.FPixels + size,
                              [](uint16_t v) { return v == 64; }))
          << c.kind << " " << c.growth;
      continue;
    }
    const Tqel_PlainPic& pic = *qel_Mans->FPictures->AuraPicture(c.tier, 0);
    const uint16_t peak = pic.FPixels[static_cast<size_t>(pic.FHeight / 2) * pic.FWidth +
                                      pic.FWidth / 2];
    EXPECT_EQ(light(x, y), std::max<uint16_t>(64, static_cast<uint16_t>(peak * 2)))
        << c.kind << " " << c.growth;
    EXPECT_EQ(light(x, y + pic.FHeight), 64) << "outside the halo";
  }
  // Another map than the own man's: no glow.
  scene.kind = 0;
  p.SetKind(52009);
  role->SetPetGrowth(15000);
  Own().NowMap = static_cast<uint16_t>(scene.map + 1);
  std::fill_n(qel_LightMap.FPixels, size, uint16_t{64});
  p.Draw(600, 700);
  EXPECT_EQ(light(400, 280), 64);
  std::copy(kept.begin(), kept.end(), qel_LightMap.FPixels);
}

}  // namespace
