// A child's figure on the frame, with the sample figures: its size by scene
// and map, its coat's dye by the hour, and its place at sea. What the child
// looks like is compared with the composer's own figure at the same point.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/man/child_fixture.h"
#include "world/sea_service.h"

namespace {

using namespace childfixture;

constexpr uint16_t kCdGround = 0x0821;
constexpr uint16_t kCdDyedCoat = 27068;

class HourScene : public TSceneService {
 public:
  uint8_t kind = 1;
  uint16_t map = 0;
  uint8_t hour = 12;
  uint8_t SceneKind() const override { return kind; }
  uint16_t CurrentMap() const override { return map; }
  uint8_t GameHour() const override { return hour; }
};

class SailingSea : public TSeaService {
 public:
  bool sailing = false;
  bool SeaMode() const override { return sailing; }
};

class ChildDraw : public ChildWorld {
 protected:
  void SetUp() override {
    ChildWorld::SetUp();
    testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir.path());
    testsupport::UseDataFolder(dir);
    composer = std::make_unique<Tmainrole>();
    composer->SetBudgetsForMemoryClass(0);
    savedComposer = qel_MainRole;
    qel_MainRole = composer.get();
    kept.assign(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
    // Another player's child, beside its parent, from the child list.
    Add(501, 700, 700);
    kids.ReadChildList(KidRecord(kId, 1, 4, "Tiger", 0, 700, 700));
    ASSERT_NE(kids.IndexOfChild(kId), -1);
  }
  void TearDown() override {
    std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
    qel_MainRole = savedComposer;
    composer.reset();
    ChildWorld::TearDown();
  }
  static void Clear() { std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, kCdGround); }
  static std::vector<uint16_t> Frame() {
    return {qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600};
  }
  static int Changed() {
    return static_cast<int>(std::count_if(qel_FrameBuffer.FPixels,
                                          qel_FrameBuffer.FPixels + 800 * 600,
                                          [](uint16_t p) { return p != kCdGround; }));
  }
  enum class Size { Full, Small };
  // The composer's standing figure of the child at a frame point.
  std::vector<uint16_t> Expected(Size size, int32_t x, int32_t y, int32_t dye = 0) {
    TMorv_ChildMan& c = Kid(kId);
    std::array<uint16_t, 3> parts{c.FWorn[0].Code, c.FWorn[1].Code, c.FWorn[2].Code};
    Clear();
    if (size == Size::Full)
      composer->DrawRole(x, y, &c, c.FLook, 7, c.FDirection, c.FFrame, parts, qel_FrameBuffer, dye,
                         0, 1, 1, 0, 0, 0);
    else
      composer->DrawRoleSmall(x, y, &c, c.FLook, 7, c.FDirection, c.FFrame, parts,
                              qel_FrameBuffer, dye, 0, 1, 1, 0, 0, 0);
    return Frame();
  }
  std::vector<uint16_t> Drawn(int32_t viewX, int32_t viewY) {
    Clear();
    Kid(kId).Draw(viewX, viewY);
    return Frame();
  }

  static constexpr int32_t kId = 501 + kChildIdBase;
  HourScene hourScene;
  ServiceSlot<TSceneService> hourSlot{qel_SceneService, &hourScene};
  SailingSea sea;
  ServiceSlot<TSeaService> seaSlot{qel_SeaService, &sea};
  testsupport::TempDir dir;
  std::unique_ptr<Tmainrole> composer;
  Tmainrole* savedComposer = nullptr;
  std::vector<uint16_t> kept;
};

TEST_F(ChildDraw, TheFigureIsThreeQuarterSizeOnTheWorldMapAndOnTheSmallFigureMaps) {
  struct Case {
    uint8_t kind;
    uint16_t map;
    Size size;
  };
  const Case cases[] = {
      {0, 1300, Size::Small},  {1, 1300, Size::Full},  {1, 21005, Size::Small},
      {6, 22010, Size::Small}, {8, 20999, Size::Full}, {1, 23000, Size::Full},
  };
  const TMorv_ChildMan& c = Kid(kId);
  for (const Case& k : cases) {
    hourScene.kind = k.kind;
    hourScene.map = k.map;
    const std::vector<uint16_t> expected = Expected(k.size, c.FX - 400, c.FY - 300);
    ASSERT_GT(Changed(), 50);
    EXPECT_TRUE(Drawn(400, 300) == expected) << int{k.kind} << " " << k.map;
  }
  // The two sizes do differ on the frame.
  EXPECT_FALSE(Expected(Size::Full, 300, 400) == Expected(Size::Small, 300, 400));
}

TEST_F(ChildDraw, TheSpecialCoatTakesItsDyeInTheFirstHoursOfTheDay) {
  // Message 191 sub-code 71 for another player's child: the coat in slot 3.
  kids.SetChildWornItem(kId, kCdDyedCoat, 3, 0, 0);
  const TMorv_ChildMan& c = Kid(kId);
  hourScene.map = 1300;
  const int32_t x = c.FX - 400, y = c.FY - 300;
  ASSERT_FALSE(Expected(Size::Full, x, y, 10) == Expected(Size::Full, x, y, 0))
      << "the dye shows on the sample coat";
  for (uint8_t hour : {0, 1, 2, 3, 11}) {
    hourScene.hour = hour;
    const std::vector<uint16_t> expected = Expected(Size::Full, x, y, hour < 3 ? 10 : 0);
    EXPECT_TRUE(Drawn(400, 300) == expected) << int{hour};
  }
}

TEST_F(ChildDraw, AtSeaAChildOnABoatIsDrawnAtItsBoatPosition) {
  hourScene.kind = 0;
  // The sea puts the child on its parent's boat and moves the boat.
  kids.SetChildOnBoat(501, 1);
  kids.ChildBoatMove(0, 501, 2300, 1900, 0);
  const std::vector<uint16_t> expected = Expected(Size::Full, 2300 - 2000, 1900 - 1700);
  ASSERT_GT(Changed(), 50);
  sea.sailing = true;
  EXPECT_TRUE(Drawn(2000, 1700) == expected);
  // Ashore the child on a boat is not drawn at all.
  sea.sailing = false;
  Drawn(2000, 1700);
  EXPECT_EQ(Changed(), 0);
}

}  // namespace
