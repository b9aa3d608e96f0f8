// Message 50 sub-code 130 through the stage's dispatcher on a game stage
// whose data folder holds the sample flash pictures (lights 1 and 2 drawn,
// 3 known without pictures).
#include "handlers/activity/light_effects.h"

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/flash_pic_writer.h"
#include "world/man/flash_pics.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

class LightEffectsTest : public GameStageFixture {
 protected:
  void SetUp() override {
    sampledata::WriteFlashPicFiles(dir_.path().string() + "/");
    GameStageFixture::SetUp();
    ASSERT_NE(qel_FlashPics, nullptr);
    ASSERT_GE(qel_FlashPics->Count(), 2u);
  }
  static std::vector<int32_t> Lights(const Tqel_Man& man) {
    std::vector<int32_t> ids;
    for (const TSingleFlashPicDraw& d : man.FFlashPics) ids.push_back(d.IsEmpty() ? 0 : d.GetId());
    return ids;
  }
  std::vector<std::string> NoticesOf(const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(50, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  static std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(LightEffectsTest, TheOwnManHearsOfLightsGainedAndRemoved) {
  const Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_EQ(NoticesOf(Bytes().u8(130).u8(2).u32(kOwnId).u16(1).u32(600).s),
            std::vector<std::string>{Gbk("恭喜你！获得光影[金光护体]")});
  EXPECT_EQ(Lights(own), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(own.FFlashPics[0].FLifetime, 600);
  // The same light again renews it and says so again.
  EXPECT_EQ(NoticesOf(Bytes().u8(130).u8(2).u32(kOwnId).u16(1).u32(90).s).size(), 1u);
  EXPECT_EQ(own.FFlashPics[0].FLifetime, 90);
  // Kind 4 is silent.
  EXPECT_TRUE(NoticesOf(Bytes().u8(130).u8(4).u32(kOwnId).u16(2).u32(5).s).empty());
  EXPECT_EQ(Lights(own), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(NoticesOf(Bytes().u8(130).u8(3).u32(kOwnId).u16(1).s),
            std::vector<std::string>{Gbk("你已删除光影[金光护体]")});
  EXPECT_TRUE(NoticesOf(Bytes().u8(130).u8(3).u32(kOwnId).u16(1).s).empty()) << "not carried";
  EXPECT_EQ(Lights(own), (std::vector<int32_t>{0, 2, 0}));
  // A light the table does not hold is refused without a word.
  EXPECT_TRUE(NoticesOf(Bytes().u8(130).u8(2).u32(kOwnId).u16(77).u32(5).s).empty());
}

TEST_F(LightEffectsTest, ThreeLightsOnAManInViewQuietlyAndMenOutOfViewSkipped) {
  Tqel_Man* other = AddMan(21, "b");
  Bytes three;
  three.u8(130).u8(1).u32(21).u16(1).u32(10).u16(0).u32(0).u16(2).u32(20);
  EXPECT_TRUE(NoticesOf(three.s).empty());
  EXPECT_EQ(Lights(*other), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_TRUE(NoticesOf(Bytes().u8(130).u8(3).u32(21).u16(2).s).empty());
  EXPECT_EQ(Lights(*other), (std::vector<int32_t>{1, 0, 0}));
  // A negative lasting value ends the message at its light.
  Dispatch(50, Bytes().u8(130).u8(1).u32(kOwnId).u16(1).u32(10).u16(2).u32(0xFFFFFFFF).u16(3).u32(1).s);
  EXPECT_EQ(Lights(*qel_Mans->MyRole), (std::vector<int32_t>{1, 0, 0}));
  Dispatch(50, Bytes().u8(130).u8(2).u32(99).u16(2).u32(10).s);
  EXPECT_EQ(Lights(*qel_Mans->MyRole), (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(LightEffectsTest, ShortBodiesReadZerosForWhatIsMissing) {
  // Before the light id nothing is set (the id reads 0); from its first
  // byte on the light is set with what of the body arrived.
  const std::string body = Bytes().u8(130).u8(2).u32(kOwnId).u16(1).u32(5).s;
  for (size_t cut = 1; cut < body.size(); ++cut) {
    const size_t before = Notices().size();
    Dispatch(50, body.substr(0, cut));
    EXPECT_EQ(Notices().size(), before + (cut >= 7 ? 1 : 0)) << cut;
    EXPECT_EQ(Lights(*qel_Mans->MyRole)[0], cut >= 7 ? 1 : 0) << cut;
  }
}

}  // namespace
