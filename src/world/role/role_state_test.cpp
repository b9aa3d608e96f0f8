// Carrying load, status look, horse, the recovery tick and the companions of
// the own role.
#include "features/growth/high_level_skill.h"
#include "platform/errors.h"
#include "world/role/role_test_support.h"

namespace {

class RoleState : public RoleFixture {};

TEST_F(RoleState, CarryingLimitAddsItemsSectPetAndBonus) {
  Item(40331, 20);
  Item(40515, 20);
  role->FArmStrength = 20;
  role->FConstitution = 10;
  EXPECT_EQ(role->GetMaxLoad(), 130);
  role->AddItem(40331, 0, 1, 0);
  role->AddItem(40331, 0, 1, 0);
  EXPECT_EQ(role->GetMaxLoad(), 230);  // once per code
  role->AddItem(40515, 0, 1, kStateUsePending);
  EXPECT_EQ(role->GetMaxLoad(), 330);  // state 17 still counts
  role->Bag(3)[2].State = kStateFromPouch;
  EXPECT_EQ(role->GetMaxLoad(), 230);  // states 1..15 do not
  role->SetFactionId(15);
  const struct {
    uint8_t level;
    int add;
  } sect[] = {{12, 0}, {13, 2}, {25, 4}, {37, 6}};
  for (const auto& c : sect) {
    role->FSectSkillLevel = c.level;
    EXPECT_EQ(role->GetMaxLoad(), 230 + c.add) << int(c.level);
  }
  role->SetFactionId(0);
  role->FPetIndex = 1;
  role->FPets[1].Kind = 52008;
  EXPECT_EQ(role->GetMaxLoad(), 250);
  role->FPets[1].Kind = 52001;
  EXPECT_EQ(role->GetMaxLoad(), 240);
  role->SetAttribute53(65535);  // as message 189 sub-code 74 stores it
  EXPECT_THROW(role->GetMaxLoad(), ERangeError);
}

TEST_F(RoleState, CarriedWeightCountsCarriedStatesAndEveryWornItem) {
  Item(3001, 20, 7);
  Item(1001, 1, 11);
  role->AddItem(3001, 0, 1, 0);
  role->AddItem(3001, 0, 1, kStateInShortcut);
  role->AddItem(3001, 0, 1, kStateUsePending);  // not carried
  role->AddItem(3001, 0, 1, kStateOffered);
  role->FWorn[4] = WornEntry{1001, 0, 1, kStateEquipPending};
  EXPECT_EQ(role->GetCarriedWeight(), 7 * 3 + 11);
  EXPECT_EQ(role->CountCarriedEntries(Tqel_Role::Bag5::Include), 4);
}

TEST_F(RoleState, StatusLookBits) {
  role->FStatus[17] = 5;
  Own().FState = 0x3F;
  role->UpdateStatusLook();
  EXPECT_EQ(Own().FStatus, 0);
  EXPECT_EQ(Own().FState, 0x3F);
  role->FStatus[5] = 1;
  role->FStatus[3] = 1;
  role->FStatus[20] = 1;
  role->FStatus[2] = 1;
  role->FStatus[10] = 1;
  role->FGuardianSmoke = 1;
  Own().FEffectPictures[21] = 9;
  role->UpdateStatusLook();
  EXPECT_EQ(Own().FStatus, 1 | 2 | 64 | 128);
  EXPECT_EQ(Own().FState, 0x3F | 64 | 128);
  EXPECT_EQ(Own().FEffectPictures[21], 0);
}

TEST_F(RoleState, HorseAndMaps) {
  role->FHorseKind = 3;
  role->FHorseName.Assign("Red");
  role->FHorseStamina = 99;
  role->ApplyHorse();
  ASSERT_TRUE(Own().FHorse);
  EXPECT_EQ(Own().FHorse->FKind, 2);
  EXPECT_EQ(Own().FHorseName, "Red");
  EXPECT_FALSE(role->CanRideInMap(3000));
  EXPECT_FALSE(role->CanRideInMap(9000));
  EXPECT_TRUE(role->CanRideInMap(10000));
  EXPECT_FALSE(role->CanRideInMap(9151));
  EXPECT_TRUE(role->CanRideInMap(2001));
  role->FHorseKind = 0;
  role->ApplyHorse();
  EXPECT_FALSE(role->CanRideInMap(2001));
}

// The four bars over a run of ticks, each tick one step of the server's clock.
TEST_F(RoleState, RecoveryTickRegainsDecaysAndDrains) {
  role->FSatiety = 50;
  role->FWater = 50;
  role->FJingMax = 100;
  role->FJing = 50;
  role->FQiMax = 1000;
  role->FQi = 0;
  role->FShenMax = 10;
  role->FShen = 0;
  role->FInnerPowerMax = 5;
  role->FInnerPower = 0;
  role->FCombatExp = 101;
  role->FMedicineDose = 9;
  role->RecoveryTick();
  EXPECT_EQ(role->FJing, 80);
  EXPECT_EQ(role->FQi, 300);
  EXPECT_EQ(role->FShen, 3);
  EXPECT_EQ(role->FInnerPower, 1);  // 15 / 10 = 1
  EXPECT_EQ(role->FSatiety, 46);
  EXPECT_EQ(role->FWater, 46);
  EXPECT_EQ(role->FMedicineDose, 0);
  role->RecoveryTick();
  role->RecoveryTick();
  role->RecoveryTick();
  EXPECT_EQ(role->FJing, 100);  // capped at the maximum
  EXPECT_EQ(role->FQi, 1000);
  // Counter 7 halves the regain.
  role->FJing = 50;
  role->FStatus[7] = 1;
  role->RecoveryTick();
  EXPECT_EQ(role->FJing, 65);
  role->FStatus[7] = 0;
  // Coma 35 stops the regain and counts down.
  role->FStatus[9] = 35;
  role->FJing = 0;
  role->RecoveryTick();
  EXPECT_EQ(role->FJing, 0);
  EXPECT_EQ(role->FStatus[9], 15);
  role->RecoveryTick();
  EXPECT_EQ(role->FStatus[9], 0);
  // Without food nothing regains, but drains still apply.
  role->FSatiety = 0;
  role->FQi = 500;
  role->FStatus[8] = 1;
  role->RecoveryTick();
  EXPECT_EQ(role->FQi, 400);
  role->FStatus[8] = 0;
  role->FStatus[5] = -600;
  role->RecoveryTick();
  EXPECT_EQ(role->FQi, 0);  // never below 0
}

TEST_F(RoleState, LowCombatExperienceAndSwitchesStopDecay) {
  role->FSatiety = 50;
  role->FWater = 50;
  role->FCombatExp = 100;
  role->RecoveryTick();
  EXPECT_EQ(role->FSatiety, 50);
  role->FCombatExp = 1000;
  Tquov_HighLevelSkill skill;
  skill.FNoHunger = 1;
  qel_HighLevelSkill = &skill;
  role->RecoveryTick();
  qel_HighLevelSkill = nullptr;
  EXPECT_EQ(role->FSatiety, 50);
  EXPECT_EQ(role->FWater, 46);
  role->FNoHungerThirst = 1;
  role->RecoveryTick();
  EXPECT_EQ(role->FSatiety, 100);
  EXPECT_EQ(role->FWater, 100);
}

TEST_F(RoleState, SectBonusRaisesTheRegain) {
  role->SetFactionId(26);
  role->FSectSkillLevel = 50;  // f = 1.05
  role->FSatiety = role->FWater = 100;
  role->FJingMax = 1000;
  role->RecoveryTick();
  EXPECT_EQ(role->FJing, 315);  // rint(3150) / 10
}

TEST_F(RoleState, NoActivePetMeansZerosAndNoChanges) {
  EXPECT_EQ(role->GetPetKind(), 0);
  EXPECT_EQ(role->GetPetName(), "");
  role->SetPetTameness(9);
  role->SetPetMoney(9);
  EXPECT_EQ(role->FPets[1].Tameness, 0);
  EXPECT_EQ(role->GetMercenaryName(), "");
  role->SetMercenaryLevel(5);
  EXPECT_EQ(role->FMercenaries[1].Level, 0);
}

TEST_F(RoleState, PetSettersWriteTheRecordAndThePetObject) {
  role->FPetIndex = 2;
  role->FPets[2].Kind = 52003;
  role->SetPetMoney(500);  // attaches a pet object for the kind first
  ASSERT_TRUE(Own().FPet);
  EXPECT_EQ(Own().FPet->FKind, 52003);
  EXPECT_EQ(Own().FPet->FMoney, 500);
  role->SetPetSkillValue(4, 44);
  EXPECT_EQ(role->GetPetSkillValue(4), 44);
  EXPECT_EQ(Own().FPet->SkillValues[4], 44);
  EXPECT_EQ(role->GetPetSkillBook(), 50061);
  EXPECT_TRUE(role->TestPetCondition(9, 1, 0));
  EXPECT_FALSE(role->TestPetCondition(12, 1, 0));
}

TEST_F(RoleState, RemovingAPetKeepsEachRemainingPetsMoneyAndSkills) {
  for (int k = 1; k <= 5; ++k) {
    role->FPets[k].Kind = 52000 + k;
    role->FPets[k].State = 2;
    role->FPets[k].Money = 100 * k;
    role->FPets[k].SkillValues[6] = k;
  }
  EXPECT_TRUE(role->AreAllPetSlotsUsed());
  role->RemovePet(2);
  EXPECT_EQ(role->FPets[2].Kind, 52003);
  EXPECT_EQ(role->FPets[2].Money, 300);
  EXPECT_EQ(role->FPets[2].SkillValues[6], 3);
  EXPECT_EQ(role->FPets[4].Money, 500);
  EXPECT_EQ(role->FPets[5].State, 0);
  EXPECT_FALSE(role->AreAllPetSlotsUsed());
}

TEST_F(RoleState, MercenaryRemovalAndPetFormulas) {
  for (int k = 1; k <= 4; ++k) {
    role->FMercenaries[k].Kind = k;
    role->FMercenaries[k].Occupied = 1;
  }
  EXPECT_TRUE(role->AreMercenarySlotsFull());
  role->RemoveMercenary(2);
  EXPECT_EQ(role->FMercenaries[2].Kind, 3);
  EXPECT_EQ(role->FMercenaries[3].Kind, 4);
  EXPECT_EQ(role->FMercenaries[4].Occupied, 0);
  const int32_t levels[][2] = {{0, 0}, {4, 4}, {5, 5}, {6, 5}, {15, 10}, {1050, 100}};
  for (const auto& l : levels) EXPECT_EQ(PetSkillLevel(l[0]), l[1]) << l[0];
  const int32_t petLevels[][2] = {{INT32_MIN, 0}, {-1, 0},  {0, 0},           {1, 1},
                                  {149, 1},       {600, 3}, {INT32_MAX, 3784}};
  for (const auto& l : petLevels) EXPECT_EQ(Tqel_Role::PetLevelFromValue(l[0]), l[1]) << l[0];
  role->FPets[1].Mood = 9;
  const uint8_t moods[][2] = {{24, 3}, {25, 4}, {50, 0}, {76, 2}, {101, 2}};
  for (const auto& m : moods) {
    role->SetPetMoodFromValue(1, m[0]);
    EXPECT_EQ(role->FPets[1].Mood, m[1]) << int(m[0]);
  }
}

}  // namespace
