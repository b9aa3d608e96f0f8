// Sky lanterns and the race's marker and runners as the map view draws them
// in one frame of the ground map, on the pixels of a 640 x 400 frame; the
// lanterns come in as the server's messages through the program's
// dispatcher. As in the game stage's frame, the world is drawn into the
// frame buffer, which is then copied onto the display surface that the
// overlays (the captions) are written on. The frame is written as
// "lanterns_race.bmp" in the working folder (the build folder) for a person
// to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/surface.h"
#include "sampledata/race_lantern_writer.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/frame_shot.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/air_lights.h"
#include "world/role/race_checkpoints.h"
#include "world/role/role_test_support.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kBack = 0x0841;
constexpr uint16_t kMap = 3300;
constexpr int32_t kFrameW = 640, kFrameH = 400;
// The camera: the race's start line and its first checkpoint in view (the
// runners stand some 60 pixels above their points).
constexpr int32_t kCamX = 6954, kCamY = 2050;
// The paper of the large lantern (42005) in the sample's sprites.
const uint16_t kLargePaper = sampledata::Rgb565(220, 100, 30);

class LanternOptions : public TMapViewOptions {
 public:
  uint8_t OptionByte(int n) const override { return n == 77 ? lanterns : 0; }
  bool CtrlHeld() const override { return false; }
  uint8_t lanterns = 1;
};

class GroundScene : public TSceneService {
 public:
  uint8_t SceneKind() const override { return kind; }
  uint8_t kind = 0;
  ServiceSlot<TSceneService> slot{qel_SceneService, this};
};

// Message 184 with the lantern sub-code, laid out field by field as the
// server sends it: item, map, owner, x, y, an 8-byte caption, the name.
std::string LanternBody(uint16_t item, uint16_t map, int32_t owner, int32_t x, int32_t y,
                        const std::string& caption8, const std::string& name) {
  return testsupport::Bytes()
      .u8(wire::kLanternSubCode)
      .u16(item)
      .u16(map)
      .u32(static_cast<uint32_t>(owner))
      .u32(static_cast<uint32_t>(x))
      .u32(static_cast<uint32_t>(y))
      .raw(caption8)
      .raw(name)
      .s;
}

class LanternsRace : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    savedShare_ = qel_SharePath;
    testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir_.path());
    sampledata::WriteRaceAndLanternFiles(dir_.str());
    qel_SharePath = dir_.str();
    composer_ = std::make_unique<Tmainrole>();
    composer_->SetBudgetsForMemoryClass(0);
    // The program's composer, if a start-up test made one, comes back after.
    savedComposer_ = qel_MainRole;
    qel_MainRole = composer_.get();
    savedOptions_ = qel_MapViewOptions;
    qel_MapViewOptions = &options;
    stage_ = std::make_unique<Tqel_StageCtrl>();
    mans->MyRole->SetMap(kMap);
    // The own man stands outside the view: only what is under test shows.
    mans->MyRole->SetX(kCamX - 2000);
    qel_FrameBuffer.SetSize(kFrameW, kFrameH);
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &back_;
    view.SetMapSize(20000, 20000);
    view.FViewX = kCamX;
    view.FViewY = kCamY;
    qel_NowTime = 1000000;
  }
  void TearDown() override {
    Tzuvy_AirLightManager::FreeGlobal();
    qel_FrameBuffer.SetSize(800, 600);
    qel_BackSurface = savedBack_;
    qel_MapViewOptions = savedOptions_;
    qel_MainRole = savedComposer_;
    stage_.reset();
    composer_.reset();
    qel_SharePath = savedShare_;
    fonts_.reset();
    RoleFixture::TearDown();
  }
  void Send(const std::string& body) { stage_->DispatchMessage(184, body); }
  // One frame of the map view on a clear frame: the world into the frame
  // buffer, the frame onto the display surface, the overlays over it.
  void Frame() {
    qel_NowTime += 20;
    for (int32_t y = 0; y < kFrameH; ++y)
      for (int32_t x = 0; x < kFrameW; ++x) qel_FrameBuffer.FPixels[y * kFrameW + x] = kBack;
    view.DrawWorld();
    testsupport::CopyFrameBufferTo(back_, kFrameW, kFrameH);
    view.DrawOverlays();
  }
  // A pixel of the frame as shown.
  uint16_t Pixel(int32_t x, int32_t y) {
    const plat::SurfaceLock lock = back_.Lock();
    const uint16_t p = lock.Bits[y * (lock.Pitch / 2) + x];
    back_.Unlock();
    return p;
  }
  int Changed(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int n = 0;
    for (int32_t y = std::max(0, y0); y < std::min(kFrameH, y1); ++y)
      for (int32_t x = std::max(0, x0); x < std::min(kFrameW, x1); ++x) n += Pixel(x, y) != kBack;
    return n;
  }
  int CountColour(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    int n = 0;
    for (int32_t y = std::max(0, y0); y < std::min(kFrameH, y1); ++y)
      for (int32_t x = std::max(0, x0); x < std::min(kFrameW, x1); ++x) n += Pixel(x, y) == colour;
    return n;
  }
  bool WriteShot(const std::string& path) { return testsupport::WriteBmp565(path, back_); }

  LanternOptions options;
  GroundScene scene;
  Tqel_MapCtrl view;

 private:
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  testsupport::TempDir dir_;
  std::string savedShare_;
  std::unique_ptr<Tmainrole> composer_;
  Tmainrole* savedComposer_ = nullptr;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  TMapViewOptions* savedOptions_ = nullptr;
  plat::Surface back_{kFrameW, kFrameH};
  plat::Surface* savedBack_ = nullptr;
};

TEST_F(LanternsRace, TheMapViewDrawsLanternsGlowCaptionsMarkerAndRunners) {
  const std::string wish = plat::Utf8ToGbk("恭喜") + "    ";  // padded to 8 as sent
  const std::string owner = plat::Utf8ToGbk("灯客");
  // Screen points of the release: (300, 300) and (560, 300).
  Send(LanternBody(40498, kMap, 7700001, kCamX + 300, kCamY + 300, wish, "  " + owner + "  "));
  Send(LanternBody(40497, kMap, 7700002, kCamX + 560, kCamY + 300, wish, owner));
  // Another map's lantern right in the middle of the view.
  Send(LanternBody(40499, kMap + 1, 7700003, kCamX + 120, kCamY + 300, wish, owner));
  ASSERT_NE(qel_AirLights, nullptr) << "the first lantern message makes the manager";
  ASSERT_EQ(qel_AirLights->ListEnd(), 3);
  EXPECT_EQ(qel_AirLights->At(0)->Owner, owner) << "the sent name, trimmed";
  EXPECT_EQ(qel_AirLights->At(0)->Caption, wish);

  // The race: route 1 about to start, seven runners on the line.
  role->ResetRaceMarkers();
  role->FRaceRoute = 1;
  role->FRaceJoined = 1;
  for (int k = 1; k <= 7; ++k)
    role->FRaceRunners[static_cast<size_t>(k)].Id = 100020708 + (k + 1) % 2;

  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_TRUE(WriteShot("lanterns_race.bmp"));

  const Tzuvy_AirLight& large = *qel_AirLights->At(0);
  ASSERT_EQ(large.Rise, 100);
  EXPECT_EQ(large.ScreenY, 200);
  // The lantern (drawn with its feet at the point) and the ground light.
  EXPECT_GT(CountColour(270, 150, 330, 200, kLargePaper), 0) << "the lantern";
  EXPECT_GT(Changed(250, 300, 350, 400), 0) << "the ground light 90 below the release";
  // Glow at the caption point (86 above the large lantern), added warm.
  // (A point of the glow below the caption's text.)
  const uint16_t glow = Pixel(300, 135);
  EXPECT_GT(glow >> 11, kBack >> 11) << "the glow adds red";
  // The caption in red 113 above the lantern, the owner in yellow 23 above.
  EXPECT_GT(CountColour(250, 80, 350, 105, 0xF800), 0) << "caption";
  EXPECT_GT(CountColour(250, 170, 350, 195, 0xFFE0), 0) << "owner";
  // Nothing of the other map's lantern: its column stays clear.
  EXPECT_EQ(Changed(100, 60, 140, 400), 0);
  // The marker of checkpoint 1 at (7392, 2352): its pole, colour 1.
  const int32_t mx = 7392 - kCamX, my = 2352 - kCamY;
  EXPECT_EQ(Pixel(mx + 102 / 4 + 1, my + 40), sampledata::Rgb565(90, 60, 30));
  // Runners on the start line at x 7104.
  for (int k = 1; k <= 7; ++k) {
    const int32_t ry = 2208 + 48 * (k - 1) - kCamY;
    EXPECT_GT(Changed(150 - 30, ry - 60, 150 + 30, ry + 5), 0) << "runner " << k;
  }
}

// Each computer runner alone on the line stands at its own point: its
// lowest drawn row lies the same distance from its point for all seven, so
// they stand 48 pixels apart.
TEST_F(LanternsRace, EachRunnerStandsAtItsOwnPointOfTheLine) {
  role->ResetRaceMarkers();
  role->FRaceRoute = 5;  // no marker in the way
  role->FRaceJoined = 1;
  auto lowestRow = [this] {
    for (int32_t y = kFrameH - 1; y >= 0; --y)
      if (Changed(100, y, 200, y + 1) > 0) return y;
    return -1;
  };
  int32_t offset = 0;
  for (int k = 1; k <= 7; ++k) {
    for (auto& r : role->FRaceRunners) r.Id = 0;
    role->FRaceRunners[static_cast<size_t>(k)].Id = 100020708 + (k + 1) % 2;
    Frame();
    const int32_t point = 2208 + 48 * (k - 1) - kCamY;
    const int32_t lowest = lowestRow();
    ASSERT_GE(lowest, 0) << "runner " << k << " is drawn";
    if (k == 1) offset = lowest - point;
    EXPECT_EQ(lowest - point, offset) << "runner " << k;
  }
}

TEST_F(LanternsRace, OptionOffHidesOnlyTheLanternAndGlow) {
  options.lanterns = 0;
  Send(LanternBody(40498, kMap, 7700001, kCamX + 300, kCamY + 300, "ABCDEFGH", "owner"));
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(CountColour(270, 150, 330, 200, kLargePaper), 0) << "no lantern";
  EXPECT_EQ(Pixel(300, 135), kBack) << "no glow";
  EXPECT_GT(Changed(250, 300, 350, 400), 0) << "the ground light stays";
  EXPECT_GT(CountColour(250, 80, 350, 105, 0xF800), 0) << "the caption stays";
  EXPECT_EQ(qel_AirLights->At(0)->Rise, 100) << "it still rises";
}

TEST_F(LanternsRace, ACaptionOfTenIsPlacedAsIfItHadEight) {
  // Three lanterns side by side, launched together: captions of 8, 10 and
  // 4 characters. The first two start at the same offset from their
  // lanterns; the short one 12 pixels further right ((48 - 6 x 4) div 2).
  Tzuvy_AirLightManager& m = Tzuvy_AirLightManager::EnsureGlobal();
  const int32_t xs[] = {100, 300, 500};
  const char* captions[] = {"ABCDEFGH", "ABCDEFGHIJ", "ABCD"};
  for (int i = 0; i < 3; ++i)
    m.AddLantern("", 40498, captions[i], kCamY + 300, kCamX + xs[i], qel_NowTime, kMap);
  for (int i = 0; i < 60; ++i) Frame();
  auto leftmostRed = [this](int32_t x0) {
    for (int32_t x = x0 - 60; x < x0 + 60; ++x)
      if (CountColour(x, 0, x + 1, kFrameH, 0xF800) > 0) return x - x0;
    return 1000;
  };
  auto rightmostRed = [this](int32_t x0) {
    for (int32_t x = x0 + 60; x > x0 - 60; --x)
      if (CountColour(x, 0, x + 1, kFrameH, 0xF800) > 0) return x - x0;
    return -1000;
  };
  const int32_t eight = leftmostRed(xs[0]), ten = leftmostRed(xs[1]), four = leftmostRed(xs[2]);
  ASSERT_NE(eight, 1000);
  EXPECT_EQ(ten, eight);
  EXPECT_EQ(four, eight + 12);
  // Written as one line: eight characters of 6 pixels side by side, not
  // piled on one cell.
  EXPECT_GT(rightmostRed(xs[0]) - eight, 40);
}

TEST_F(LanternsRace, AListedOwnerIsNamedFromTheListAndShortBodiesAddNothing) {
  const int slot = qel_Players->AddPlayer(555);
  qel_Players->GetPlayer(slot)->SetName("Listed");
  Send(LanternBody(40499, kMap, 555, 10, 20, "12345678", "Sent name"));
  ASSERT_NE(qel_AirLights, nullptr);
  EXPECT_EQ(qel_AirLights->At(0)->Owner, "Listed");
  EXPECT_EQ(qel_AirLights->At(0)->LanternSprite, 42004);
  EXPECT_EQ(qel_AirLights->At(0)->Map, kMap);
  EXPECT_EQ(qel_AirLights->At(0)->WorldX, 10);
  EXPECT_EQ(qel_AirLights->At(0)->WorldY, 20);
  // A body cut anywhere inside its fixed fields raises the range error
  // (the frame loop logs it) and adds nothing; the next message still works.
  const std::string whole = LanternBody(40497, kMap, 9, 1, 2, "abcdefgh", "n");
  for (size_t cut = 1; cut < 25; ++cut) EXPECT_THROW(Send(whole.substr(0, cut)), ERangeError);
  EXPECT_EQ(qel_AirLights->At(1), nullptr);
  Send(whole);
  ASSERT_NE(qel_AirLights->At(1), nullptr);
  EXPECT_EQ(qel_AirLights->At(1)->Owner, "n");
}

}  // namespace
