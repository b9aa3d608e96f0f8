// The village scene follows the housing family's lot list and lot updates:
// the lot's house, door and signboard elements on the pixels of a small
// village frame, the codes kept for the scene's next load, and a lot's door
// seen from inside its house.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_scene_entry.h"
#include "features/housing/dosk_kdraw.h"
#include "features/housing/housing_fixture.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/element_scene/lorn_scene.h"
#include "tests/support/temp_dir.h"

namespace {

using housingtest::HousingTest;
using housingtest::kOtherId;
using housingtest::Lot;
using testsupport::Bytes;

constexpr uint16_t kBack = 0x0841;
constexpr uint16_t kHouseColour = 0xF800, kDoorColour = 0x07E0, kSignColour = 0x001F,
                   kFixedColour = 0x4208;
constexpr int32_t kSide = 8;

// A side x side picture of one colour; its first column is the key colour.
std::string Solid(uint16_t colour) {
  std::vector<uint8_t> idx(kSide * kSide, 1);
  for (int32_t y = 0; y < kSide; ++y) idx[static_cast<size_t>(y) * kSide] = 0;
  return sampledata::Mem8bitEntryBytes(kSide, kSide, kSide, kSide, {0, colour},
                                       sampledata::PackIndexRows(idx, kSide, kSide));
}

// Element i of the village stands at ((i mod 10) x 20, (i div 10) x 20).
int32_t ElementX(int i) {
  return (i % 10) * 20;
}
int32_t ElementY(int i) {
  return (i / 10) * 20;
}

class PlotSceneTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    savedShare_ = qel_SharePath;
    qel_SharePath = dir_.str();
    plat::CreateDir(dir_.str() + "pic");
    plat::CreateDir(dir_.str() + "dat");
    sampledata::SceneSpec s;
    s.groundName = "none";
    s.width = 800;
    s.height = 600;
    s.rows = 30;
    s.cols = 40;
    for (int i = 0; i < 100; ++i) {
      sampledata::SceneElementSpec e;
      e.name = "own";
      e.x = static_cast<uint16_t>(ElementX(i));
      e.y = static_cast<uint16_t>(ElementY(i));
      e.frameWidth = e.frameHeight = kSide;
      s.layers[1].push_back(e);
    }
    sampledata::WriteMrg(dir_.str() + "dat/WSG.dat", {{"21000", sampledata::SceneEntryBytes(s)},
                                                      {"21001", sampledata::SceneEntryBytes(s)}});
    sampledata::WriteMrg(dir_.str() + "pic/Scene2.mrg", {{"own", Solid(kFixedColour)},
                                                         {"2100003", Solid(kHouseColour)},
                                                         {"2100603", Solid(kDoorColour)},
                                                         {"21034", Solid(kSignColour)}});
    sceneHandle_ = std::make_unique<TLorn_SceneHandle>();
    qel_SceneHandle = sceneHandle_.get();
    scene_->FSceneKind = kSceneKindElement;
    scene_->FMapNo = 21000;
    sceneHandle_->LoadScene("21000");
  }
  void TearDown() override {
    qel_SceneHandle = nullptr;
    sceneHandle_.reset();
    qel_SharePath = savedShare_;
    HousingTest::TearDown();
  }
  // The colour element i leaves at its second column on a cleared frame.
  uint16_t Drawn(int i) {
    for (int32_t p = 0; p < kFrameWidth * kFrameHeight; ++p) qel_FrameBuffer.FPixels[p] = kBack;
    sceneHandle_->DrawElement(0, 0, i, 0, 0);
    return qel_FrameBuffer.Pixel(ElementX(i) + 1, ElementY(i) + 1);
  }
  const std::vector<int32_t>& Codes() { return stage_->FPlotElements; }

  testsupport::TempDir dir_;
  std::string savedShare_;
  std::unique_ptr<TLorn_SceneHandle> sceneHandle_;
};

// Lot 5 of a village: house 20, door 21, signboard 27.
constexpr int kHouse = 20, kDoor = 21, kSign = 27;

std::string LotWithDoor(int32_t owner, uint8_t lot, uint8_t kind, uint8_t door1, uint8_t sign) {
  std::string r = Lot(owner, lot, kind);
  r[10] = static_cast<char>(door1);
  r[12] = static_cast<char>(sign);
  return r;
}

TEST_F(PlotSceneTest, TheLotListShowsEachLotsHouseDoorAndSignAndHidesTheRest) {
  Lots(21000, {LotWithDoor(kOtherId, 5, 3, 2, 4), LotWithDoor(kOtherId, 24, 3, 2, 4)});
  ASSERT_EQ(Codes().size(), 100u);
  EXPECT_EQ(Codes()[kHouse], 2100003);
  EXPECT_EQ(Codes()[kDoor], 2100603);
  EXPECT_EQ(Codes()[kSign], 21034);
  EXPECT_EQ(Codes()[2], 2);  // a fixed element
  EXPECT_EQ(Codes()[0], 5);  // lot 1's house: no record
  EXPECT_EQ(Drawn(kHouse), kHouseColour);
  EXPECT_EQ(Drawn(kDoor), kDoorColour);
  EXPECT_EQ(Drawn(kSign), kSignColour);
  EXPECT_EQ(Drawn(2), kFixedColour);
  EXPECT_EQ(Drawn(0), kBack);
  EXPECT_EQ(Drawn(3), kBack);
  // The same lot without a house, its door open: only the sign is left.
  Lots(21000, {LotWithDoor(kOtherId, 5, 0, 1, 4)});
  EXPECT_EQ(Codes()[kHouse], 5100000);
  EXPECT_EQ(Drawn(kHouse), kBack);
  EXPECT_EQ(Drawn(kDoor), kBack);
  EXPECT_EQ(Drawn(kSign), kSignColour);
  // A list with only the map hides every lot element.
  Lots(21000, {});
  EXPECT_EQ(Drawn(kSign), kBack);
  EXPECT_EQ(Drawn(2), kFixedColour);
  // A negative owner ends the list's handling before the scene: the lots
  // before it are listed, the scene keeps what it showed.
  Lots(21000, {LotWithDoor(kOtherId, 5, 3, 2, 4), LotWithDoor(-3, 6, 3, 2, 4)});
  EXPECT_EQ(H().FLots.size(), 1u);
  EXPECT_EQ(Codes()[kHouse], 5);
  EXPECT_EQ(Drawn(kHouse), kBack);
}

TEST_F(PlotSceneTest, ALotUpdateChangesItsElementsOnlyForTheListedVillage) {
  Lots(21000, {LotWithDoor(kOtherId, 5, 3, 1, 0)});
  EXPECT_EQ(Drawn(kHouse), kHouseColour);
  EXPECT_EQ(Drawn(kDoor), kBack);
  const auto update = [&](uint16_t map, const std::string& lot) {
    Send(34, Bytes().u16(map).raw(lot).s);
  };
  update(21000, LotWithDoor(kOtherId, 5, 3, 2, 4));
  EXPECT_EQ(Drawn(kDoor), kDoorColour);
  EXPECT_EQ(Drawn(kSign), kSignColour);
  EXPECT_EQ(sceneHandle_->Element(3, kDoor)->FName, "2100603");
  // Another village's lot 5, and a lot the village has not, change nothing.
  update(21001, LotWithDoor(kOtherId, 5, 3, 1, 0));
  update(21000, LotWithDoor(kOtherId, 24, 3, 1, 0));
  EXPECT_EQ(Codes()[kDoor], 2100603);
  EXPECT_EQ(Drawn(kDoor), kDoorColour);
  // The door opens: its element is hidden.
  update(21000, LotWithDoor(kOtherId, 5, 3, 1, 4));
  EXPECT_EQ(Drawn(kDoor), kBack);
  EXPECT_EQ(Drawn(kHouse), kHouseColour);
}

TEST_F(PlotSceneTest, TheCodesWaitForTheirVillageToLoad) {
  // Listed while the player stands in another village's scene.
  scene_->FMapNo = 21001;
  sceneHandle_->LoadScene("21001");
  Lots(21000, {LotWithDoor(kOtherId, 5, 3, 2, 4)});
  EXPECT_EQ(stage_->FPlotElementsMap, 21000);
  // The scene in view keeps its elements as it loaded them.
  EXPECT_EQ(Drawn(kHouse), kFixedColour);
  EXPECT_EQ(sceneHandle_->Element(3, kHouse)->FName, "own");
  // What the scene asks of the stage when it loads a village.
  InstallSceneStageHost(*stage_, *scene_);
  uint8_t count = 0;
  EXPECT_EQ(scene_->FStageHost->HomeLayout(count), nullptr);
  scene_->FMapNo = 21000;
  ASSERT_EQ(scene_->FStageHost->HomeLayout(count), &Codes());
  EXPECT_EQ(count, 99);
}

TEST_F(PlotSceneTest, OutsideAnElementSceneOnlyTheHousesDoorFollows) {
  Lots(21000, {LotWithDoor(kOtherId, 5, 3, 1, 0)});
  // Inside lot 5's house (floor 1 of 21000's lot 5 is 23009).
  scene_->FSceneKind = kSceneKindHouse;
  scene_->FMapNo = 23009;
  TDOSK_KDraw draw;
  draw.FDoorState = 1;
  std::string closed = LotWithDoor(kOtherId, 5, 3, 2, 0);
  closed[11] = 2;  // the upper floor's door
  Send(34, Bytes().u16(21000).raw(closed).s);
  EXPECT_EQ(draw.FDoorState, 2);
  EXPECT_EQ(Codes()[kDoor], 5);  // the scene's codes wait for the village
  // Another lot's, or another village's, update leaves the door.
  std::string open = closed;
  open[11] = 1;
  open[8] = 6;
  Send(34, Bytes().u16(21000).raw(open).s);
  open[8] = 5;
  Send(34, Bytes().u16(21001).raw(open).s);
  EXPECT_EQ(draw.FDoorState, 2);
  // A lot list there leaves the scene alone.
  Lots(21000, {});
  EXPECT_EQ(Codes()[kHouse], 2100003);
}

}  // namespace

namespace {

TEST_F(PlotSceneTest, TheSampleVillageShowsTheListedHousesOnTheirLots) {
  sampledata::WriteElementScenes(dir_.str());
  // The scene objects install themselves as the view: the old one goes
  // first.
  sceneHandle_.reset();
  sceneHandle_ = std::make_unique<TLorn_SceneHandle>();
  qel_SceneHandle = sceneHandle_.get();
  sceneHandle_->LoadScene("21000");
  ASSERT_GE(sceneHandle_->LayerCount(3), 100);
  // Before the list, no lot shows anything.
  EXPECT_EQ(sceneHandle_->Element(3, 25)->Picture().FWidth, 0);
  // Lot 7 (house 25, door 26, sign 22) with a house of kind 3, its door
  // closed and a signboard; lot 1 (house 0) stays empty.
  Lots(21000, {LotWithDoor(kOtherId, 7, 3, 2, 2)});
  EXPECT_EQ(sceneHandle_->Element(3, 25)->FName, "2100003");
  EXPECT_EQ(sceneHandle_->Element(3, 25)->Picture().FWidth, 160);
  EXPECT_EQ(sceneHandle_->Element(3, 26)->Picture().FWidth, 30);
  EXPECT_EQ(sceneHandle_->Element(3, 22)->Picture().FWidth, 60);
  EXPECT_EQ(sceneHandle_->Element(3, 0)->FState, kElmStateHidden);
  // The fixed elements keep their trees.
  EXPECT_GT(sceneHandle_->Element(3, 2)->Picture().FWidth, 0);
}

}  // namespace
