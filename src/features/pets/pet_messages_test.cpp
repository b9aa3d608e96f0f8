// Message 183's pet sub-codes through the stage's dispatcher: the pet list
// and the active pet, the status, growth pairs, renaming and abandoning, the
// care notices, and broken bodies that end with the range error and
// change nothing.
#include "features/pets/pet_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/man/man.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

class PetNotices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t kind) override {
    lines.push_back(text);
    kinds.push_back(kind);
  }
  std::vector<std::string> lines;
  std::vector<uint8_t> kinds;
};

// One record of the pet list: kind, name, then the values in the order
// they are sent, the growth and the skills as given.
std::string Record(uint16_t kind, const std::string& name, uint8_t moodValue, int32_t growth = 100,
                   int32_t lastSkill = 0) {
  Bytes b;
  b.u8(0).u16(kind).str8(name).u8(55).u32(static_cast<uint32_t>(growth));
  b.u8(60).u8(10).u8(1).u8(2).u8(3).u8(4).u8(moodValue).u8(0).u8(5).u32(0);
  for (int n = 1; n <= 6; ++n) b.u32(static_cast<uint32_t>(n));
  b.u32(static_cast<uint32_t>(lastSkill));
  return b.s;
}

class PetMessagesTest : public GameStageFixture {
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
  PetNotices notices_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(PetMessagesTest, TheListFillsRecordsAndTheActivePetFollowsThePlayer) {
  Tqel_Role& role = *qel_Role1;
  role.FPets[4].Kind = 52004;
  role.FPets[4].State = 1;
  Dispatch(183, Bytes()
                    .u8(22)
                    .u8(3)
                    .raw(Record(52001, "A", 24))
                    .raw(Record(52002, "BBBBBBBBBBBB", 101))
                    .raw(Record(52003, "C", 76))
                    .s);
  EXPECT_EQ(role.FPets[1].Kind, 52001);
  EXPECT_EQ(role.FPets[1].Mood, 3);
  EXPECT_EQ(role.FPets[2].Name.Text(), "BBBBBBBBBB") << "names are kept to 10 bytes";
  EXPECT_EQ(role.FPets[2].Mood, 0) << "a mood value above 100 keeps the mood";
  EXPECT_EQ(role.FPets[3].Mood, 2);
  EXPECT_EQ(role.FPets[3].SkillValues[6], 6);
  EXPECT_EQ(role.FPets[4].Kind, 52004) << "records past the list stay";
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(role.FPets[i].State, 1);

  Dispatch(183, Bytes().u8(14).u8(3).s);
  EXPECT_EQ(role.FPetIndex, 3);
  Tqel_Man* own = OwnMan();
  ASSERT_NE(own->FPet, nullptr);
  EXPECT_EQ(own->FPet->FKind, 52003);
  EXPECT_EQ(own->FPet->FName, "C");
  EXPECT_EQ(own->FPet->GrowthPoints, 5);
  EXPECT_EQ(own->FPet->SkillValues[2], 2);
  // A slot outside 1..5 changes nothing.
  for (uint8_t bad : {0, 6, 255}) Dispatch(183, Bytes().u8(14).u8(bad).s);
  EXPECT_EQ(role.FPetIndex, 3);
}

TEST_F(PetMessagesTest, BrokenBodiesAreDroppedWithoutHalfWrites) {
  Tqel_Role& role = *qel_Role1;
  Dispatch(183, Bytes().u8(22).u8(1).raw(Record(52005, "P", 60)).s);
  Dispatch(183, Bytes().u8(14).u8(1).s);
  const PetRecord kept = role.FPets[1];
  const std::string status = Bytes()
                                 .u8(24)
                                 .u8(99)
                                 .u32(7)
                                 .u8(1)
                                 .u8(2)
                                 .u8(3)
                                 .u8(4)
                                 .u8(5)
                                 .u8(6)
                                 .u8(80)
                                 .u8(1)
                                 .u8(9)
                                 .u16(52005)
                                 .s;
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"a status cut inside its skills", status + Bytes().u32(1).u32(2).s},
      {"a list record cut short", Bytes().u8(22).u8(1).raw(Record(52009, "Q", 60).substr(0, 20)).s},
      {"a negative growth", Bytes().u8(22).u8(1).raw(Record(52009, "Q", 60, -1)).s},
      {"a negative life-skill value", Bytes().u8(22).u8(1).raw(Record(52009, "Q", 60, 5, -3)).s},
      {"a rename without its name", Bytes().u8(11).u8(1).raw("ab").s},
      {"a care result without its result", Bytes().u8(17).s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame loop logs the range error and goes on.
    EXPECT_THROW(Dispatch(183, c.body), ERangeError);
    EXPECT_EQ(role.FPets[1].Kind, kept.Kind);
    EXPECT_EQ(role.FPets[1].Tameness, kept.Tameness);
    EXPECT_EQ(role.FPets[1].Name.Text(), kept.Name.Text());
  }
  // The whole status is written, the name from the rest.
  std::string whole = status;
  for (int n = 1; n <= 7; ++n) whole += Bytes().u32(static_cast<uint32_t>(n * 10)).s;
  Dispatch(183, whole + "Newname");
  EXPECT_EQ(role.GetPetTameness(), 99);
  EXPECT_EQ(role.GetPetMood(), 2);
  EXPECT_EQ(role.GetPetSickness(), 1);
  EXPECT_EQ(role.GetPetSkillValue(7), 70);
  EXPECT_EQ(role.GetPetName(), "Newname");
  EXPECT_EQ(OwnMan()->FPet->Tameness, 99);
  // An empty status does nothing.
  Dispatch(183, Bytes().u8(24).s);
  EXPECT_EQ(role.GetPetTameness(), 99);
}

TEST_F(PetMessagesTest, GrowthPairsAndCareNotices) {
  Tqel_Role& role = *qel_Role1;
  Dispatch(183, Bytes().u8(22).u8(1).raw(Record(52005, "Pip", 60)).s);
  Dispatch(183, Bytes().u8(14).u8(1).s);
  Dispatch(183, Bytes().u8(16).u8(1).u8(1).u8(7).u8(9).u8(1).u8(4).u8(3).u8(2).s);
  EXPECT_EQ(role.GetPetLearning(), 7);
  EXPECT_EQ(role.GetPetSpeed(), 3);
  EXPECT_EQ(role.GetPetStrength(), 2) << "stat 9 is skipped; the odd last byte is not a pair";
  EXPECT_FALSE(SharedMessageForm().FShowing);
  Dispatch(183, Bytes().u8(16).u8(2).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  SharedMessageForm().Clear();

  const struct {
    uint8_t sub;
    const char* text;
  } cases[] = {{17, "吃完食物后,一脸满足的样子"},
               {18, "经过训练后,变得更加聪明乖巧了"},
               {19, "收到礼物后,一脸很兴奋的样子"},
               {20, "经过处罚后,更乖巧了,但一脸闷闷不乐的样子"},
               {21, "经过责骂后,稍微听话了点,但看来不是很高兴"},
               {25, "经过一番治疗后,恢复健康了"},
               {26, "经过一夜的休息,精神饱满,活泼乱跳的"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.sub));
    Dispatch(183, Bytes().u8(c.sub).u8(1).s);
    ASSERT_FALSE(notices_.lines.empty());
    EXPECT_EQ(notices_.lines.back(), "Pip" + plat::Utf8ToGbk(c.text));
    EXPECT_EQ(notices_.kinds.back(), 2);
    Dispatch(183, Bytes().u8(c.sub).u8(2).s);
    EXPECT_EQ(notices_.lines.size(), &c - cases + 1u) << "a refused care shows nothing";
  }

  Dispatch(183, Bytes().u8(11).u8(2).s);
  EXPECT_EQ(notices_.lines.back(), plat::Utf8ToGbk("更改Q宝名称失败!"));
  Dispatch(183, Bytes().u8(15).u8(2).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(role.GetPetKind(), 52005) << "a refused abandon keeps the pet";
  SharedMessageForm().Clear();

  // Boarding: refused keeps the pet beside the player; done leaves the
  // record in care and nothing following.
  Dispatch(183, Bytes().u8(13).s);
  EXPECT_FALSE(SharedMessageForm().FShowing) << "an empty answer does nothing";
  Dispatch(183, Bytes().u8(13).u8(2).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_NE(OwnMan()->FPet, nullptr);
  SharedMessageForm().Clear();
  Dispatch(183, Bytes().u8(13).u8(1).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(role.FPetIndex, 0);
  EXPECT_EQ(role.FPets[1].Kind, 52005);
  EXPECT_EQ(OwnMan()->FPet, nullptr);
}

}  // namespace
