// The teleport-skill animation on a stepped clock: its timing, the travel
// request of the own man, its end, and the circle and burst on the pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/man_pictures_writer.h"
#include "tests/support/sample_data.h"
#include "world/ground/ground_fixture.h"
#include "world/man/teleport_skill.h"

namespace {

using testsupport::Bytes;

class SkillBattle : public TBattleRoleService {
 public:
  bool InBattle() const override { return Fighting; }
  bool Fighting = false;
};

uint16_t SkillAdded(uint16_t a, uint16_t b) {
  const int r = std::min(31, (a >> 11) + (b >> 11));
  const int g = std::min(63, ((a >> 5) & 63) + ((b >> 5) & 63));
  const int bl = std::min(31, (a & 31) + (b & 31));
  return static_cast<uint16_t>(r << 11 | g << 5 | bl);
}

class TeleportSkill : public groundfixture::GroundWorld {
 protected:
  void SetUp() override {
    GroundWorld::SetUp();
    testsupport::CopyWrittenSet("man_pictures", &sampledata::WriteManPictureArchives, dir.path());
    savedNow = qel_NowTime;
    qel_NowTime = 50000;
    Own().FX = 1000;
    Own().FY = 800;
    other = mans->GetMan(mans->AddMan(77));
    other->FX = 1100;
    other->FY = 800;
  }
  void TearDown() override {
    qel_NowTime = savedNow;
    GroundWorld::TearDown();
  }
  // Steps the clock to ms after the start and ticks the man.
  void At(Tqel_Man& man, uint32_t ms) {
    qel_NowTime = man.FSkillStart + ms;
    man.TeleportSkillTick();
  }
  uint32_t savedNow = 0;
  Tqel_Man* other = nullptr;
  SkillBattle battle;
  ServiceSlot<TBattleRoleService> battleSlot{qel_BattleRoleService, &battle};
};

TEST_F(TeleportSkill, TheOwnManRisesBurstsTravelsAndStandsAgain) {
  role.FTeleportPlace = 5;
  Own().StartTeleportSkill(1, 0);
  EXPECT_EQ(Own().FAction, kManTeleportSkill);
  EXPECT_NE(Own().FSkillPic1, nullptr);
  EXPECT_NE(Own().FSkillPic2, nullptr);
  // The circle shows frames 0..14 once, then cycles through the last three.
  const struct {
    uint32_t ms;
    uint8_t frame;
  } circle[] = {{0, 0}, {64, 0}, {65, 1}, {910, 14}, {975, 12}, {1040, 13}, {1105, 14}, {1170, 12}};
  for (const auto& c : circle) {
    At(Own(), c.ms);
    EXPECT_EQ(Own().FSkillFrame1, c.frame) << c.ms;
  }
  At(Own(), 1500);
  EXPECT_EQ(Own().FSkillY, 800 - 71);
  At(Own(), 2001);
  EXPECT_EQ(Own().FSkillFrame2, 0);
  At(Own(), 3199);
  EXPECT_EQ(Own().FSkillFrame2, 11);
  EXPECT_TRUE(Sent().empty());
  At(Own(), 3200);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(30).u8(5).u8(0).s});
  EXPECT_TRUE(role.FTeleportSent);
  EXPECT_EQ(Own().FSkillPic2, nullptr);
  At(Own(), 4000);
  EXPECT_TRUE(Sent().empty());  // once per animation
  Own().FY = 700;
  Own().FVisible = false;
  At(Own(), 9999);
  EXPECT_EQ(Own().FSkillOn, 1);
  At(Own(), 10000);
  EXPECT_EQ(Own().FSkillOn, 0);
  EXPECT_EQ(Own().FAction, kManStanding);
  EXPECT_EQ(Own().FY, 800);
  EXPECT_TRUE(Own().FVisible);
  EXPECT_FALSE(role.FTeleportSent);
}

TEST_F(TeleportSkill, TheOtherKindsAskForTheMemoryPointOrTheirPlace) {
  const struct {
    uint8_t kind;
    uint32_t due;
    std::string request;
  } rows[] = {{1, 3600, Bytes().u8(153).u8(33).u8(0).s},
              {3, 3600, Bytes().u8(153).u8(33).u8(0).s},
              {2, 3200, Bytes().u8(153).u8(30).u8(9).u8(0).s}};
  role.FTeleportPlace = 9;
  for (const auto& r : rows) {
    Own().StartTeleportSkill(1, r.kind);
    At(Own(), r.due - 1);
    EXPECT_TRUE(Sent().empty()) << int(r.kind);
    At(Own(), r.due);
    EXPECT_EQ(Sent(), std::vector<std::string>{r.request}) << int(r.kind);
  }
}

TEST_F(TeleportSkill, AnotherManNeverTravelsAndKeepsHisLastState) {
  other->StartTeleportSkill(1, 0);
  At(*other, 3200);
  At(*other, 20000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(other->FSkillOn, 1);
  EXPECT_EQ(other->FAction, kManTeleportSkill);
}

TEST_F(TeleportSkill, ABattleEndsEveryAnimation) {
  Own().StartTeleportSkill(1, 1);
  other->StartTeleportSkill(1, 2);
  battle.Fighting = true;
  At(Own(), 500);
  EXPECT_EQ(Own().FSkillOn, 0);
  EXPECT_EQ(Own().FAction, kManStanding);
  StopTeleportSkills();
  EXPECT_EQ(other->FSkillOn, 0);
  EXPECT_EQ(other->FAction, kManStanding);
}

TEST_F(TeleportSkill, AMissingArchiveLeavesTheManAsHeWas) {
  std::filesystem::remove(dir.path() / "pic" / "KongFu4.mrg");
  Own().StartTeleportSkill(1, 0);
  EXPECT_EQ(Own().FSkillOn, 0);  // drawn as usual, not as nothing
  EXPECT_NE(Own().FAction, kManTeleportSkill);
  // The burst of the other archive is there.
  Own().StartTeleportSkill(1, 1);
  EXPECT_EQ(Own().FAction, kManTeleportSkill);
}

TEST_F(TeleportSkill, TheCircleAndTheBurstAreAddedIntoTheFrame) {
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const uint16_t ground = 0x0821;
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, ground);
  std::array<uint16_t, 3> words{};
  Own().StartTeleportSkill(1, 0);
  At(Own(), 100);
  // The view puts the man at (400, 300): the circle's frame centres on his
  // feet.
  Own().DrawTeleportSkill(600, 500, 0, words, 7, 1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(400, 300), SkillAdded(ground, sampledata::kTeleportCircleColour));
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, ground);
  At(Own(), 2000);
  At(Own(), 2500);
  Own().DrawTeleportSkill(600, 500, 0, words, 7, 1);
  // Kind 0's 150-px burst sits at (-75, -130) of the risen figure: its
  // middle lies over the man's chest, where his figure is drawn (when the
  // sprites are loaded), and adds its colour to what lies under it.
  const int32_t y = Own().FSkillY - 500;
  const uint16_t burst = sampledata::kTeleportBurstColour;
  const uint16_t chest = qel_FrameBuffer.Pixel(400, y - 55);
  EXPECT_NE(chest, ground);
  EXPECT_GE(chest >> 11, burst >> 11);
  EXPECT_GE((chest >> 5) & 63, (burst >> 5) & 63);
  EXPECT_GE(chest & 31, burst & 31);
  // Nothing is drawn once the action is no longer the skill.
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, ground);
  Own().FAction = kManStanding;
  Own().DrawTeleportSkill(600, 500, 0, words, 7, 1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(400, 300), ground);
}

}  // namespace
