// Message 172's horse and shark sub-codes through the stage's dispatcher:
// horses of the men in view named, mounted, ridden and dismounted, the own
// horse's hunger notices and record, the shark's record, notices and an
// item handed over; short bodies end with the range error.
#include "features/pets/horse_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/mall/shark_race.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "tests/support/test_items.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

class HorseLineLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

std::string HorseText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A name field: its length byte and ten bytes.
std::string NameField(const std::string& name) {
  std::string f(11, '\0');
  f[0] = static_cast<char>(name.size());
  f.replace(1, name.size(), name);
  return f;
}

class HorseMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &log_;
    SharkRecord = {};
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    SharkRecord = {};
    GameStageFixture::TearDown();
  }
  HorseLineLog log_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(HorseMessages, TheOwnHorsesHungerTellsWhenItStarvesOrNearlyDoes) {
  struct Case {
    uint8_t kindByte;
    uint16_t satiety;
    const char* notice;  // null: none
    bool dismounted;
  };
  const Case cases[] = {{5, 0, "马儿回马厩", true},
                        {2, 0, "马儿死亡", true},
                        {2, 9, "马儿快饿死了", false},
                        {2, 10, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.satiety);
    log_.lines.clear();
    qel_Role1->FHorseKind = c.kindByte;
    qel_Role1->FHorseValue2 = 100;
    OwnMan()->MountHorse(c.kindByte - 1);
    Dispatch(172, Bytes().u8(4).u16(c.satiety).s);
    EXPECT_EQ(qel_Role1->FHorseValue1, c.satiety);
    EXPECT_EQ(OwnMan()->FHorse == nullptr, c.dismounted);
    if (c.notice)
      EXPECT_EQ(log_.lines, std::vector<std::string>{HorseText(c.notice)});
    else
      EXPECT_TRUE(log_.lines.empty());
  }
  EXPECT_THROW(Dispatch(172, Bytes().u8(4).u8(1).s), ERangeError);
}

TEST_F(HorseMessages, TheBroadcastMountsAndRidesOnlyTheMenInView) {
  Tqel_Man* a = AddMan(501, "a");
  Tqel_Man* b = AddMan(502, "b");
  b->MountHorse(1);
  Dispatch(172, Bytes()
                    .u8(7)
                    .u32(501).u8(1).u8(3).raw(NameField("Swift"))
                    .u32(777).u8(1).u8(2).raw(NameField("Gone"))
                    .u32(502).u8(0).u8(0).raw(NameField(""))
                    .s);
  ASSERT_NE(a->FHorse, nullptr);
  EXPECT_EQ(a->FHorse->FKind, 2);
  EXPECT_EQ(a->FHorse->GetName(), "Swift");
  EXPECT_TRUE(a->FRiding);
  EXPECT_EQ(b->FHorse, nullptr);
  EXPECT_FALSE(b->FRiding);
  // Riding stops and starts on its own message, and a stop dismounts.
  Dispatch(172, Bytes().u8(3).u32(501).u8(2).s);
  EXPECT_FALSE(a->FRiding);
  EXPECT_NE(a->FHorse, nullptr);
  Dispatch(172, Bytes().u8(2).u32(501).raw("Storm").s);
  EXPECT_EQ(a->FHorse->GetName(), "Storm");
  Dispatch(172, Bytes().u8(5).u32(501).s);
  EXPECT_EQ(a->FHorse, nullptr);
  Dispatch(172, Bytes().u8(6).u32(502).u8(4).raw("Red").s);
  ASSERT_NE(b->FHorse, nullptr);
  EXPECT_EQ(b->FHorse->FKind, 3);
  EXPECT_EQ(b->FHorse->GetName(), "Red");
  // A record cut short ends the message.
  EXPECT_THROW(Dispatch(172, Bytes().u8(7).u32(501).u8(1).u8(3).s), ERangeError);
}

TEST_F(HorseMessages, TheOwnHorseRecordIsCopiedWholeAndMountsTheOwnMan) {
  std::string record = Bytes().u8(9).u8(2).raw(NameField("Jade")).u32(1234).u16(80).u16(200).u8(6).s;
  ASSERT_EQ(record.size(), 22u);
  EXPECT_THROW(Dispatch(172, Bytes().u8(9).raw(record.substr(0, 21)).s), ERangeError);
  EXPECT_EQ(qel_Role1->FHorseKind, 0) << "a short record changes nothing";
  Dispatch(172, Bytes().u8(9).raw(record).s);
  EXPECT_EQ(qel_Role1->FHorseKind, 2);
  EXPECT_EQ(qel_Role1->FHorseName.Text(), "Jade");
  EXPECT_EQ(qel_Role1->FHorseStamina, 1234u);
  EXPECT_EQ(qel_Role1->FHorseValue1, 80);
  EXPECT_EQ(qel_Role1->FHorseValue2, 200);
  EXPECT_EQ(qel_Role1->FHorseSceneByte, 6);
  ASSERT_NE(OwnMan()->FHorse, nullptr);
  EXPECT_EQ(OwnMan()->FHorse->FKind, 1);
  Dispatch(172, Bytes().u8(13).u8(9).s);
  EXPECT_EQ(qel_Role1->FHorseSceneByte, 9);
  record[1] = 0;
  Dispatch(172, Bytes().u8(9).raw(record).s);
  EXPECT_EQ(OwnMan()->FHorse, nullptr);
}

// Sub-code 11: a man in view leaps from the start point to the target; the
// value goes to the own role only when the leap is the own character's.
TEST_F(HorseMessages, ALeapMovesTheManInViewAndTheOwnLeapsValueIsKept) {
  Tqel_Man* a = AddMan(501, "a");
  const auto leap = [this](int32_t id, int32_t value) {
    Dispatch(172, Bytes().u8(11).u32(static_cast<uint32_t>(id)).u16(100).u16(120).u16(300).u16(320)
                      .u32(static_cast<uint32_t>(value)).s);
  };
  leap(501, 44);
  EXPECT_EQ(a->FTargetX, 300);
  EXPECT_EQ(a->FTargetY, 320);
  EXPECT_EQ(qel_Role1->FLeapValue, 0);
  leap(kOwnId, 55);
  EXPECT_EQ(qel_Role1->FLeapValue, 55);
  leap(777, 66);  // nobody in view
  EXPECT_EQ(qel_Role1->FLeapValue, 55);
  EXPECT_THROW(Dispatch(172, Bytes().u8(11).u32(kOwnId).u16(1).u16(2).u16(3).u16(4).u16(0).s),
               ERangeError);
  EXPECT_EQ(qel_Role1->FLeapValue, 55);
}

TEST_F(HorseMessages, StableNoticesAndTheSharksRecord) {
  Dispatch(172, Bytes().u8(10).raw("Old").s);
  Dispatch(172, Bytes().u8(12).u8(30).s);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{HorseText("马厩中的马儿 ") + "Old" + HorseText(" 老死"),
                                                  HorseText("马儿正在休息，需") + "30" +
                                                      HorseText("秒才能领")}));
  log_.lines.clear();
  std::string shark(74, '\0');
  shark[0] = 4;
  shark.replace(1, 4, "Fang");
  shark[TSharkRecord::kTraining] = 7;
  Dispatch(172, Bytes().u8(14).raw(shark).s);
  EXPECT_EQ(SharkRecord.Bytes[1], 'F');
  // The same training value again: no notice, the two bytes still kept.
  Dispatch(172, Bytes().u8(15).u16(7).u8(3).u8(4).s);
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kTrainingsToday], 3);
  EXPECT_EQ(SharkRecord.Bytes[TSharkRecord::kFreePoints], 4);
  Dispatch(172, Bytes().u8(17).s);
  EXPECT_EQ(SharkRecord.Bytes[1], 0);
}

TEST_F(HorseMessages, AnItemHandedOverGoesIntoTheBags) {
  testsupport::TestItems items;
  items.Add(30101).Kind = 20;
  const int32_t before = qel_Role1->CountItemEntries(30101);
  Dispatch(172, Bytes().u8(53).u16(30101).u16(0).u8(1).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(30101), before + 1);
  EXPECT_THROW(Dispatch(172, Bytes().u8(53).u16(30101).u16(0).s), ERangeError);
}

}  // namespace
