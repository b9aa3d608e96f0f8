// Message 183's pets of the men in view through the stage's dispatcher: a
// pet attached and taken away, going out and coming back, shown at a job,
// the own pet's outing notice and a visiting pet's notice.
#include "features/pets/pets_in_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/man/man.h"
#include "world/pets/q_pet.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

class PetLineLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class PetsInView : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices_;
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    GameStageFixture::TearDown();
  }
  PetLineLog notices_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(PetsInView, APetIsAttachedToAManInViewAndTakenAway) {
  Tqel_Man* man = AddMan(501, "a");
  Dispatch(183, Bytes().u8(23).u32(501).u16(52003).raw("Bobo").s);
  ASSERT_NE(man->FPet, nullptr);
  EXPECT_EQ(man->FPet->FKind, 52003);
  EXPECT_EQ(man->FPet->FName, "Bobo");
  Dispatch(183, Bytes().u8(23).u32(777).u16(52003).raw("x").s);  // not in view
  Dispatch(183, Bytes().u8(23).u32(501).u16(0).s);
  EXPECT_EQ(man->FPet, nullptr);
  EXPECT_THROW(Dispatch(183, Bytes().u8(23).u32(501).u8(1).s), ERangeError);
}

TEST_F(PetsInView, GoingOutComingBackAndJobsSetThePetsFlags) {
  Tqel_Man* man = AddMan(501, "a");
  man->AttachPet(52001, "p");
  Tzuvy_Pet& pet = *man->FPet;
  Dispatch(183, Bytes().u8(40).u32(501).u16(52001).s);
  EXPECT_TRUE(pet.FOut);
  Dispatch(183, Bytes().u8(41).u32(501).u16(52001).s);
  EXPECT_FALSE(pet.FOut);
  EXPECT_TRUE(pet.FReturning);

  struct Case {
    uint8_t job;
    int jobMark;  // -1: none
    bool play, cultivating;
  };
  for (const Case& c : {Case{3, 2, false, false}, Case{99, -1, true, false},
                        Case{100, -1, false, true}, Case{7, -1, false, false}}) {
    SCOPED_TRACE(int(c.job));
    pet.FJob = {};
    pet.FOuting = pet.FOutingChosen = pet.FTraining = false;
    Dispatch(183, Bytes().u8(42).u32(501).u8(1).u8(c.job).s);
    EXPECT_TRUE(pet.FOut);
    EXPECT_TRUE(pet.FJobShown);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(pet.FJob[static_cast<size_t>(k)], k == c.jobMark);
    EXPECT_EQ(pet.FOuting && pet.FOutingChosen, c.play);
    EXPECT_EQ(pet.FTraining, c.cultivating);
  }
  Dispatch(183, Bytes().u8(42).u32(501).u8(2).s);  // action 2 carries no job byte
  EXPECT_FALSE(pet.FOut);
  EXPECT_FALSE(pet.FJobShown);
  Dispatch(183, Bytes().u8(40).u32(501).u16(0).s);
  EXPECT_EQ(man->FPet, nullptr);
}

TEST_F(PetsInView, TheOwnPetSentToPlaySaysItIsOffOnlyWithoutAnErrand) {
  Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->AttachPet(52001, "p");
  Tzuvy_Pet& pet = *own->FPet;
  pet.FOuting = true;
  pet.FJob[0] = true;
  Dispatch(183, Bytes().u8(40).u32(kOwnId).u16(52001).s);
  EXPECT_TRUE(notices_.lines.empty());
  EXPECT_FALSE(pet.FOutingChosen);
  pet.FJob = {};
  Dispatch(183, Bytes().u8(40).u32(kOwnId).u16(52001).s);
  ASSERT_EQ(notices_.lines.size(), 1u);
  EXPECT_EQ(notices_.lines[0], plat::Utf8ToGbk("Q宝出去游玩了......."));
  EXPECT_TRUE(pet.FOutingChosen);
  EXPECT_TRUE(pet.FOut);

  Dispatch(183, Bytes().u8(43).s);
  EXPECT_TRUE(pet.FTraining);
}

TEST_F(PetsInView, AVisitingPetShowsItsLineTwiceAndTheFaceOverTheOwnPet) {
  Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->AttachPet(52001, "p");
  AddPlayer(600, "Friend");
  const struct {
    uint8_t kind;
    std::string line;
  } cases[] = {{1, "Friend" + plat::Utf8ToGbk("的Q宝托送东西给你")},
               {2, "Friend" + plat::Utf8ToGbk("的Q宝已找到你的行踪")},
               {5, "Friend"}};
  for (const auto& c : cases) {
    notices_.lines.clear();
    own->FPet->FFaceOn = false;
    Dispatch(183, Bytes().u8(44).u32(600).u8(c.kind).s);
    EXPECT_EQ(notices_.lines, (std::vector<std::string>{c.line, c.line}));
    EXPECT_TRUE(own->FPet->FFaceOn);
  }
}

}  // namespace
