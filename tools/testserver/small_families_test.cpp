// The test server's small-family cues played into a client's game stage:
// the rider comes with his Q-pet and rides his horse, the keeper's stall
// shows its lines, the mercenary answers and the rescue are told, and both
// men leave again.
#include "testserver/small_families.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/ground/ground_items.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

namespace {

using testserver::TSmallFamilyCue;

class SmallFamilyCues : public GameStageFixture {
 protected:
  void Play(TSmallFamilyCue cue) {
    for (const auto& [code, body] : testserver::SmallFamilyCueMessages(cue)) Dispatch(code, body);
  }
  Tqel_Man* Man(int32_t id) {
    const int index = qel_Mans->IndexOfMan(id);
    return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
  }
};

TEST_F(SmallFamilyCues, TheRiderComesWithHisPetAndHorseAndTheKeepersStallShowsItsLines) {
  Play(TSmallFamilyCue::PasserBy);
  Tqel_Man* rider = Man(testserver::kPasserById);
  ASSERT_NE(rider, nullptr);
  ASSERT_NE(rider->FPet, nullptr);
  EXPECT_EQ(rider->FPet->FKind, testserver::kPasserByPetKind);
  ASSERT_NE(rider->FHorse, nullptr);
  EXPECT_EQ(rider->FHorse->FKind, testserver::kPasserByHorseByte - 1);
  EXPECT_TRUE(rider->FRiding);
  Tqel_Man* keeper = Man(testserver::kLaneKeeperId);
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->FSignCount, 2);
  EXPECT_EQ(keeper->FSignLines[0], plat::Utf8ToGbk(testserver::kLaneStallLines[0]));

  Play(TSmallFamilyCue::Leave);
  EXPECT_EQ(Man(testserver::kPasserById), nullptr);
  EXPECT_EQ(Man(testserver::kLaneKeeperId), nullptr);
}

// The rider's few steps south put his pet at his side, not behind his horse,
// and the keeper's goods lie on the ground with his slots until his stall
// is taken away as he leaves.
TEST_F(SmallFamilyCues, ThePetWalksBesideTheRiderAndTheKeepersGoodsLieOnTheGround) {
  Play(TSmallFamilyCue::PasserBy);
  Tqel_Man* rider = Man(testserver::kPasserById);
  ASSERT_NE(rider, nullptr);
  ASSERT_NE(rider->FPet, nullptr);
  EXPECT_GE(std::abs(rider->FPet->FTargetX - testserver::kPasserByX), 30);
  EXPECT_GE(rider->FPet->FTargetY, testserver::kPasserByY - 10) << "not behind the horse";
  ASSERT_NE(qel_GdItemManager, nullptr);
  const std::vector<testserver::TStallDesk::Good> goods = testserver::LaneStallGoods();
  ASSERT_FALSE(goods.empty());
  for (size_t n = 1; n <= goods.size(); ++n) {
    const int32_t i = qel_GdItemManager->FindStallItem(testserver::kLaneKeeperId, static_cast<int32_t>(n));
    ASSERT_GE(i, 0) << n;
    EXPECT_EQ(qel_GdItemManager->ItemAt(i)->FCode, goods[n - 1].Code) << n;
  }
  Play(TSmallFamilyCue::Leave);
  EXPECT_LT(qel_GdItemManager->FindStallItem(testserver::kLaneKeeperId, 1), 0);
}

TEST_F(SmallFamilyCues, MercenaryAnswersAndTheRescueAreTold) {
  qel_Role1->FMercenaries[1].Occupied = 1;
  Play(TSmallFamilyCue::Hire);
  EXPECT_EQ(qel_Role1->FMoney, static_cast<uint32_t>(testserver::kMoneyAfterHire));
  EXPECT_EQ(qel_Role1->FMercenaries[2].Occupied, 1);
  EXPECT_NE(SharedMessageForm().Caption.find(plat::Utf8ToGbk(testserver::kHiredMercenary)),
            std::string::npos);
  SharedMessageForm().Clear();
  Play(TSmallFamilyCue::Dismiss);
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("解雇佣兵成功"));
  EXPECT_EQ(qel_Role1->FMercenaries[2].Occupied, 0) << "the second moved down";
  qel_NoteForm->FNotices.clear();
  Play(TSmallFamilyCue::Rescue);
  ASSERT_FALSE(qel_NoteForm->FNotices.empty());
  EXPECT_EQ(qel_NoteForm->FNotices.back().first.rfind(plat::Utf8ToGbk("救人成功_"), 0), 0u);
}

TEST(SmallFamilyLane, ThePlayerTheRiderAndTheKeeperStandOnFreeGround) {
  const sampledata::SceneSpec town = sampledata::SampleTownScene();
  for (const auto& [x, y] : {std::pair{testserver::kLaneWatchX, testserver::kLaneWatchY},
                             std::pair{testserver::kPasserByX, testserver::kPasserByFromY},
                             std::pair{testserver::kPasserByX, testserver::kPasserByY},
                             std::pair{testserver::kLaneKeeperX, testserver::kLaneKeeperY}})
    for (int32_t dx : {0, 10, 20}) {
      const int32_t row = y / 20, col = (x + dx) / 20;
      ASSERT_LT(row, town.rows);
      ASSERT_LT(col, town.cols);
      EXPECT_EQ(town.blocked[static_cast<size_t>(row) * town.cols + static_cast<size_t>(col)], 0)
          << x + dx << "," << y;
    }
}

// The player and the two men stand where no spot of the town starts its
// event: a talk page or list opened there would cover the lane's shots.
TEST(SmallFamilyLane, TheLanesMenStandOnNoSpotOfTheTown) {
  for (const auto& [x, y] : {std::pair{testserver::kLaneWatchX, testserver::kLaneWatchY},
                             std::pair{testserver::kPasserByX, testserver::kPasserByFromY},
                             std::pair{testserver::kPasserByX, testserver::kPasserByY},
                             std::pair{testserver::kLaneKeeperX, testserver::kLaneKeeperY}})
    for (const sampledata::SampleMapObject& o : sampledata::SampleTownObjects()) {
      const int32_t left = o.cellX * 20 - 20, top = o.cellY * 20 - 20;
      const bool inside = x >= left && x < left + o.width + 40 && y >= top && y < top + o.height + 40;
      EXPECT_FALSE(inside) << x << "," << y << " on spot " << o.slot << " at " << o.cellX * 20 << ","
                           << o.cellY * 20;
    }
}

}  // namespace
