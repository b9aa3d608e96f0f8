// Element drawing on the pixels of small frame areas, the depth list, the
// event gate, the home layouts and the wiring into the scene controller.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/clock.h"
#include "sampledata/picture_writers.h"
#include "scene/element_scene/element_scene_fixture.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"

namespace {

using sampledata::SceneElementSpec;
using sampledata::SceneEntryBytes;
using sampledata::SceneSpec;

constexpr uint16_t kBack = 0x1082;  // the frame before drawing

// A w x h palette picture whose row y has colour rows[y / band] (index 0 of
// the palette, black, is the key; a pixel at column 0 of every row is keyed).
std::string Striped(int32_t w, int32_t h, int32_t band, const std::vector<uint16_t>& colours) {
  std::vector<uint16_t> palette = {0};
  palette.insert(palette.end(), colours.begin(), colours.end());
  std::vector<uint8_t> idx(static_cast<size_t>(w) * h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      idx[static_cast<size_t>(y) * w + x] =
          x == 0 ? 0 : static_cast<uint8_t>(1 + (y / band) % colours.size());
  return sampledata::Mem8bitEntryBytes(w, h, w, band, palette,
                                       sampledata::PackIndexRows(idx, w, h));
}

// A w x h palette picture whose key pixels (index 0) fall at both of its
// edges and in runs of every length: row 3 is all key, row 5 has none, the
// other rows are keyed where (3x + 5y) % 7 < 2. The drawn pixels take seven
// colours from first on.
std::string Patterned(int32_t w, int32_t h, uint16_t first) {
  std::vector<uint16_t> palette = {0};
  for (uint16_t i = 0; i < 7; ++i) palette.push_back(static_cast<uint16_t>(first + 0x0841 * i));
  std::vector<uint8_t> idx(static_cast<size_t>(w) * h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const bool key = y == 3 || (y != 5 && (3 * x + 5 * y) % 7 < 2);
      idx[static_cast<size_t>(y) * w + x] = key ? 0 : static_cast<uint8_t>(1 + (x + y) % 7);
    }
  return sampledata::Mem8bitEntryBytes(w, h, w, h, palette, sampledata::PackIndexRows(idx, w, h));
}

SceneElementSpec Placed(const std::string& name, uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  SceneElementSpec e;
  e.name = name;
  e.x = x;
  e.y = y;
  e.frameWidth = w;
  e.frameHeight = h;
  return e;
}

SceneSpec Wide() {
  SceneSpec s;
  s.groundName = "none";
  s.width = 2000;
  s.height = 2000;
  s.rows = 100;
  s.cols = 100;
  return s;
}

class GateFlags : public TEventGateService {
 public:
  bool EventGateFlag(int32_t k) const override { return k >= 0 && k < 23 && flags[k]; }
  bool flags[23] = {};
  ServiceSlot<TEventGateService> slot{qel_EventGateService, this};
};

class ElementDrawing : public ElementSceneFixture {
 protected:
  void SetUp() override {
    ElementSceneFixture::SetUp();
    plat::SetTickSource([this] { return now_; });
    WriteScenes("pic/Scene2.mrg", {{"red", Striped(8, 90, 30, {0xF800, 0x07E0, 0x001F})},
                                   {"grey", Striped(6, 6, 6, {0x4208})},
                                   {"strip", Striped(5, 40, 10, {0x0800, 0x1000, 0x1800, 0x2000})},
                                   {"21031", Striped(130, 10, 5, {0x0020, 0x0040})},
                                   {"2100605", Striped(6, 6, 6, {0x4208})},
                                   {"pattern", Patterned(37, 23, 0x8010)},
                                   {"pattern2", Patterned(37, 23, 0x0421)}});
    WriteScenes("pic/Scene3.mrg", {{"both", Striped(4, 4, 4, {0x0003})}});
    WriteScenes("pic/Scene12.mrg", {{"both", Striped(4, 4, 4, {0x000C})}});
    WriteScenes("pic/ScenePic.mrg", {{"last", Striped(4, 4, 4, {0x0030})}, {"bad", "junk"}});
    ClearFrame(kBack);
  }
  void TearDown() override {
    plat::SetTickSource(nullptr);
    ElementSceneFixture::TearDown();
  }
  TElmHandle& Loaded(TElmHandle& e, const std::string& name) {
    e.FName = name;
    e.LoadPicture(name);
    return e;
  }
  static uint16_t At(int32_t x, int32_t y) { return qel_FrameBuffer.Pixel(x, y); }

  uint32_t now_ = 1000;
};

TEST_F(ElementDrawing, StillPictureSelectorsAndEffects) {
  TElmHandle& e = *Scene().Element(3, 0);
  Loaded(e, "red");
  e.FFrameWidth = 8;
  e.FFrameHeight = 90;
  e.FBandHeight = 30;
  const struct {
    uint8_t selector, effect;
    uint16_t atTop, atMiddle;  // colours drawn at the target's rows 0 and 35
  } cases[] = {
      {0, 0, 0xF800, 0x07E0}, {2, 0, 0x07E0, kBack},  {1, 0, 0xF800, kBack}, {6, 0, 0xF800, kBack},
      {7, 0, 0x07E0, 0x001F}, {5, 0, kBack, kBack},   {8, 0, kBack, kBack},  {0, 1, 0xF800, 0x57E0},
      {0, 8, 0xF800, 0x57E0}, {0, 2, 0xFE40, 0x07E0}, {0, 10, kBack, kBack}, {3, 3, 0x001F, kBack},
  };
  for (const auto& c : cases) {
    ClearFrame(kBack);
    e.Draw(100, 50, TElmDrawState{c.selector, c.effect, 3300});
    EXPECT_EQ(At(101, 50), c.atTop) << int(c.selector) << "/" << int(c.effect);
    EXPECT_EQ(At(101, 85), c.atMiddle) << int(c.selector) << "/" << int(c.effect);
    EXPECT_EQ(At(100, 50), kBack) << "the key colour is never drawn";
  }
  // Bands and frames that reach past the picture are cut at its edge; an
  // empty picture draws nothing.
  e.FBandHeight = 60;
  ClearFrame(kBack);
  e.Draw(100, 50, TElmDrawState{2, 1, 3300});
  EXPECT_EQ(At(101, 50), 0x501F);
  EXPECT_EQ(At(101, 80), kBack);
  TElmHandle& empty = *Scene().Element(3, 1);
  empty.FFrameWidth = 8;
  empty.FFrameHeight = 90;
  empty.FBandHeight = 30;
  for (uint8_t selector : {0, 1, 7}) empty.Draw(100, 50, TElmDrawState{selector, 1, 3300});
  empty.FAnimKind = kElmAnimatedAdditive;
  empty.FFrameCount = 3;
  empty.FFrame = 2;
  empty.Draw(100, 50, TElmDrawState{});
  EXPECT_EQ(At(101, 50), 0x501F);
  e.FBandHeight = 30;
  // A hidden element draws nothing whole, but a band of it all the same.
  e.FState = kElmStateHidden;
  ClearFrame(kBack);
  e.Draw(100, 50, TElmDrawState{0, 0, 3300});
  EXPECT_EQ(At(101, 50), kBack);
  e.Draw(100, 50, TElmDrawState{1, 0, 3300});
  EXPECT_EQ(At(101, 50), 0xF800);
}

TEST_F(ElementDrawing, HomeFurnitureIsShiftedAndNeverTinted) {
  TElmHandle& e = *Scene().Element(3, 0);
  Loaded(e, "2100605");
  e.Draw(100, 100, TElmDrawState{0, 3, 21003});
  EXPECT_EQ(At(134 + 1, 94), 0x4208);
  EXPECT_EQ(At(101, 100), kBack);
  ClearFrame(kBack);
  e.Draw(100, 100, TElmDrawState{0, 0, 3300});  // elsewhere: in place
  EXPECT_EQ(At(101, 100), 0x4208);
}

TEST_F(ElementDrawing, AnimationFollowsItsIntervalFromTheFirstDraw) {
  TElmHandle& e = *Scene().Element(3, 0);
  Loaded(e, "strip");
  e.FAnimKind = kElmAnimated;
  e.FFrameWidth = 5;
  e.FFrameHeight = 10;
  e.FFrameCount = 4;
  e.FInterval = 200;
  now_ = 0xFFFFFF00u;  // the tick count wraps on the way
  const auto frameShown = [&] {
    ClearFrame(kBack);
    e.Draw(10, 10, TElmDrawState{});
    return At(11, 10);
  };
  std::vector<uint16_t> shown;
  for (int i = 0; i < 30; ++i, now_ += 20) shown.push_back(frameShown());
  // Each frame stays 200 ms from its first draw: the draw that finds the time
  // up still shows it, the next one shows the next frame.
  EXPECT_EQ(shown[0], 0x0800);
  EXPECT_EQ(shown[10], 0x0800);
  EXPECT_EQ(shown[11], 0x1000);
  EXPECT_EQ(shown[21], 0x1000);
  EXPECT_EQ(shown[22], 0x1800);
  EXPECT_EQ(shown[29], 0x1800);
  // Not drawn for a second: the frame it stopped on once more, then one step.
  now_ += 1000;
  EXPECT_EQ(frameShown(), 0x1800);
  now_ += 20;
  EXPECT_EQ(frameShown(), 0x2000);
  // A frame number past a smaller frame count starts again at 0.
  e.FFrame = 7;
  e.FFrameCount = 4;
  now_ += 20;
  EXPECT_EQ(frameShown(), 0x0800);
  // No frames: frame 0 stays.
  e.FFrameCount = 0;
  now_ += 500;
  EXPECT_EQ(frameShown(), 0x0800);
  EXPECT_EQ(e.FFrame, 0);
  // Hidden animations draw nothing.
  e.FState = kElmStateHidden;
  EXPECT_EQ(frameShown(), kBack);
}

TEST_F(ElementDrawing, AdditiveAnimationAndWidthOverride) {
  TElmHandle& glow = *Scene().Element(3, 0);
  Loaded(glow, "strip");
  glow.FAnimKind = kElmAnimatedAdditive;
  glow.FFrameWidth = 5;
  glow.FFrameHeight = 10;
  glow.FFrameCount = 4;
  glow.Draw(10, 10, TElmDrawState{});
  EXPECT_EQ(At(11, 10), kBack + 0x0800);
  TElmHandle& wide = *Scene().Element(3, 1);
  Loaded(wide, "21031");
  wide.FAnimKind = kElmAnimated;
  wide.FFrameWidth = 20;
  wide.FFrameHeight = 5;
  wide.FFrameCount = 2;
  wide.Draw(0, 100, TElmDrawState{});
  EXPECT_EQ(wide.FFrameWidth, 120);
  EXPECT_EQ(At(119, 100), 0x0020);
  EXPECT_EQ(At(120, 100), kBack);
}

// The keyed draws of a scene picture (whole, a band, a frame of a strip)
// write what the per-pixel keyed blit of the same part writes, wherever the
// part lies against the frame's edges; the second draw, from the runs the
// first one kept, writes the same again.
TEST_F(ElementDrawing, KeyedDrawsWriteThePixelsOfThePerPixelBlit) {
  constexpr int32_t W = kFrameWidth, H = kFrameHeight;
  const struct {
    int32_t x, y;
    uint8_t selector, anim;
    int32_t frameWidth, frame;
    TRect part;  // the part of the picture the per-pixel blit draws at (x, y)
  } cases[] = {
      // The whole picture (37 x 23) inside, across each edge and corner, off.
      {100, 100, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {-5, 100, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {W - 10, 100, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {100, -7, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {100, H - 4, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {-36, -22, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {W - 1, H - 1, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {-37, 100, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {W, 100, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      {100, H, 0, kElmStill, 37, 0, {0, 0, 37, 23}},
      // Bands of 8 rows: the second across the top-left corner, the third cut
      // at the picture's bottom, rows 8 on (selector 7) across the bottom, the
      // first of a frame narrower than the picture across the top-right.
      {-4, -3, 2, kElmStill, 37, 0, {0, 8, 37, 16}},
      {W - 20, H - 5, 3, kElmStill, 37, 0, {0, 16, 37, 23}},
      {10, H - 9, 7, kElmStill, 37, 0, {0, 8, 37, 23}},
      {W - 10, -2, 1, kElmStill, 20, 0, {0, 0, 20, 8}},
      // Frames of 7 rows of a strip, 30 columns wide: the first across the
      // bottom-left, the third across the top-right, the fourth cut at the
      // picture's bottom.
      {-10, H - 3, 0, kElmAnimated, 30, 0, {0, 0, 30, 7}},
      {W - 25, -5, 0, kElmAnimated, 30, 2, {0, 14, 30, 21}},
      {400, 300, 0, kElmAnimated, 30, 3, {0, 21, 30, 23}},
  };
  // A background of many colours, the picture's among them.
  std::vector<uint16_t> back(static_cast<size_t>(W) * H);
  for (size_t i = 0; i < back.size(); ++i) back[i] = static_cast<uint16_t>((i * 40503u) >> 3);
  std::vector<uint16_t> drawn(back.size());
  const auto frameBytes = back.size() * sizeof(uint16_t);
  TElmHandle& e = Loaded(*Scene().Element(3, 0), "pattern");
  const auto expectSameAsBlit = [&](const char* what, int32_t x, int32_t y, uint8_t selector,
                                    const TRect& part, size_t caseNo) {
    std::memcpy(qel_FrameBuffer.FPixels, back.data(), frameBytes);
    e.Draw(x, y, TElmDrawState{selector, 0, 3300});
    std::memcpy(drawn.data(), qel_FrameBuffer.FPixels, frameBytes);
    std::memcpy(qel_FrameBuffer.FPixels, back.data(), frameBytes);
    qel_FrameBuffer.DrawRect(x, y, e.Picture(), part, Keying::On);
    for (size_t i = 0; i < drawn.size(); ++i)
      ASSERT_EQ(drawn[i], qel_FrameBuffer.FPixels[i])
          << what << " case " << caseNo << " at " << x << "," << y << ": pixel "
          << static_cast<int32_t>(i) % W << "," << static_cast<int32_t>(i) / W;
  };
  for (const auto& c : cases) {
    e.FAnimKind = c.anim;
    e.FFrameWidth = static_cast<uint16_t>(c.frameWidth);
    e.FFrameHeight = c.anim == kElmStill ? 23 : 7;
    e.FBandHeight = 8;
    e.FFrameCount = 4;
    e.FInterval = 60000;  // the clock stands: no frame steps
    e.FFrame = c.frame;
    const size_t n = static_cast<size_t>(&c - cases);
    expectSameAsBlit("first draw", c.x, c.y, c.selector, c.part, n);
    expectSameAsBlit("again", c.x, c.y, c.selector, c.part, n);
  }
  EXPECT_GT(e.RunsBytes(), 0u);
  // Another picture in the element's place is drawn, not the old runs.
  Loaded(e, "pattern2");
  EXPECT_EQ(e.RunsBytes(), 0u);
  e.FAnimKind = kElmStill;
  expectSameAsBlit("a new picture", 50, 60, 0, TRect{0, 0, 37, 23}, 0);
  EXPECT_EQ(At(50 + 1, 60), 0x0421 + 0x0841 * 1);
  e.ClearPicture();
  std::memcpy(qel_FrameBuffer.FPixels, back.data(), frameBytes);
  e.Draw(50, 60, TElmDrawState{});
  EXPECT_EQ(std::memcmp(qel_FrameBuffer.FPixels, back.data(), frameBytes), 0);
}

TEST_F(ElementDrawing, PictureArchivesNewestFirstAndFaults) {
  TElmHandle& e = *Scene().Element(3, 0);
  Loaded(e, "both");
  e.Draw(0, 0, TElmDrawState{});
  EXPECT_EQ(At(1, 0), 0x000C);
  Loaded(e, "last");
  e.Draw(0, 0, TElmDrawState{});
  EXPECT_EQ(At(1, 0), 0x0030);
  Loaded(e, "nowhere");  // unchanged
  EXPECT_EQ(e.Picture().FWidth, 4);
  testing::internal::CaptureStderr();
  Loaded(e, "bad");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("scene picture bad"), std::string::npos);
  EXPECT_EQ(e.Picture().FWidth, 0);
  ClearFrame(kBack);
  e.Draw(0, 0, TElmDrawState{});
  EXPECT_EQ(At(1, 0), kBack);
}

// A scene's pictures are expanded only when a draw could reach the frame:
// a picture wholly off the frame keeps no pixels, one whose last column or
// row touches the frame is drawn there (home furniture with its shift).
TEST_F(ElementDrawing, APictureIsExpandedWhenADrawFirstReachesTheFrame) {
  const struct {
    const char* name;
    int32_t x, y;
    uint16_t map;
    int32_t seenX, seenY;  // a pixel the draw colours, or -1: off the frame
  } cases[] = {
      {"grey", -6, 50, 3300, -1, -1},
      {"grey", -500, -500, 3300, -1, -1},
      {"grey", kFrameWidth, 50, 3300, -1, -1},
      {"grey", 50, kFrameHeight, 3300, -1, -1},
      {"grey", 100, -6, 3300, -1, -1},
      {"grey", -5, 50, 3300, 0, 50},
      {"grey", kFrameWidth - 2, 50, 3300, kFrameWidth - 1, 50},
      {"grey", 100, kFrameHeight - 1, 3300, 101, kFrameHeight - 1},
      {"grey", 100, -5, 3300, 101, 0},
      // Shifted 34 right and 6 up on a home map: only the shift brings it on.
      {"2100605", -39, 100, 21003, 0, 94},
  };
  for (const auto& c : cases) {
    ClearFrame(kBack);
    TElmHandle& e = Loaded(*Scene().Element(3, 0), c.name);
    EXPECT_EQ(e.FPicture->FPixels, nullptr) << c.name << " " << c.x << "," << c.y;
    e.Draw(c.x, c.y, TElmDrawState{0, 0, c.map});
    if (c.seenX < 0) {
      EXPECT_EQ(e.FPicture->FPixels, nullptr) << c.x << "," << c.y << ": off the frame";
      continue;
    }
    EXPECT_EQ(At(c.seenX, c.seenY), 0x4208) << c.x << "," << c.y;
    // Expanded once: a second draw shows the same picture.
    ClearFrame(kBack);
    e.Draw(c.x, c.y, TElmDrawState{0, 0, c.map});
    EXPECT_EQ(At(c.seenX, c.seenY), 0x4208) << c.x << "," << c.y;
  }
  // Asked for, a waiting picture is expanded at once; a picture that was
  // waiting and is then cleared stays empty.
  TElmHandle& e = Loaded(*Scene().Element(3, 0), "red");
  EXPECT_EQ(e.Picture().FWidth, 8);
  EXPECT_EQ(e.Picture().Pixel(1, 0), 0xF800);
  Loaded(e, "grey");
  e.ClearPicture();
  ClearFrame(kBack);
  e.Draw(0, 0, TElmDrawState{});
  EXPECT_EQ(At(1, 0), kBack);
  EXPECT_EQ(e.Picture().FWidth, 0);
}

// Entering a scene expands the pictures of its first view and none of those
// far from it, which are expanded once the view comes to them.
TEST_F(ElementDrawing, ASceneExpandsThePicturesOfItsViewOnly) {
  SceneSpec s = Wide();
  s.layers[0].push_back(Placed("grey", 104, 104, 6, 6));    // in the first view
  s.layers[0].push_back(Placed("grey", 1504, 1504, 6, 6));  // far from it
  s.layers[3].push_back(Placed("red", 1520, 1504, 8, 90));
  WriteScenes("dat/WSG.dat", {{"4001", SceneEntryBytes(s)}});
  TLorn_SceneHandle& scene = Scene();
  scene.LoadScene("4001");
  TPTarray list;
  int32_t count = 0;
  scene.DrawGround(100, 100, count, list);
  scene.DrawTopLayers(100, 100);
  EXPECT_EQ(At(5, 4), 0x4208);
  EXPECT_NE(scene.Element(2, 0)->FPicture->FPixels, nullptr);
  EXPECT_EQ(scene.Element(2, 1)->FPicture->FPixels, nullptr);
  EXPECT_EQ(scene.Element(5, 0)->FPicture->FPixels, nullptr);
  ClearFrame(kBack);
  scene.DrawGround(1500, 1500, count, list);
  scene.DrawTopLayers(1500, 1500);
  EXPECT_EQ(At(5, 4), 0x4208);
  EXPECT_EQ(At(21, 4), 0xF800);
}

TEST_F(ElementDrawing, DepthListWindowAndKeys) {
  SceneSpec s = Wide();
  const int32_t camX = 1100, camY = 1100;
  const struct {
    int32_t x, y;
  } at[] = {{camX + 810, camY}, {camX + 811, camY}, {camX - 1000, camY}, {camX - 1001, camY},
            {camX, camY + 610}, {camX, camY + 611}, {camX, camY - 1000}, {camX, camY - 1001}};
  for (const auto& p : at) {
    SceneElementSpec e =
        Placed("grey", static_cast<uint16_t>(p.x), static_cast<uint16_t>(p.y), 6, 6);
    e.depthRow = static_cast<int16_t>(10 + (&p - at));
    s.layers[1].push_back(e);
  }
  s.layers[0].push_back(Placed("grey", camX + 4, camY + 4, 6, 6));
  s.layers[3].push_back(Placed("grey", camX + 10, camY + 4, 6, 6));
  s.layers[2].push_back(Placed("grey", camX + 20, camY + 4, 6, 6));
  WriteScenes("dat/WSG.dat", {{"4000", SceneEntryBytes(s)}});
  TLorn_SceneHandle& scene = Scene();
  TPTarray list(5, TPTEntry{-1, -1});
  int32_t count = -1;
  scene.DrawGround(camX, camY, count, list);  // nothing loaded: the empty layer 3
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list.size(), 5u);
  EXPECT_EQ(At(5, 4), kBack);
  EXPECT_EQ(qel_ElementSceneView->SceneWidth(), 0);
  scene.LoadScene("4000");
  EXPECT_EQ(qel_ElementSceneView->SceneWidth(), 2000);
  scene.DrawGround(camX, camY, count, list);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(list.size(), 4u);
  const int32_t expected[] = {0, 2, 4, 6};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list[i].Index, expected[i]);
    EXPECT_EQ(list[i].Depth, (10 + expected[i]) * 20 + 20);
  }
  EXPECT_EQ(list[0].Depth, 220);
  EXPECT_EQ(At(5, 4), 0x4208);  // layer 2, with the ground
  scene.DrawTopLayers(camX, camY);
  EXPECT_EQ(At(11, 4), 0x4208);
  EXPECT_EQ(At(21, 4), 0x4208);
  // Layers 3 and 4 hidden: nothing listed, only layer 5 on top.
  ClearFrame(kBack);
  scene.ToggleShowLayers();
  EXPECT_FALSE(scene.FShowLayers);
  scene.DrawGround(camX, camY, count, list);
  EXPECT_EQ(count, 0);
  scene.DrawTopLayers(camX, camY);
  EXPECT_EQ(At(11, 4), 0x4208);
  EXPECT_EQ(At(21, 4), kBack);
  int32_t dx = 0, dy = 0, n = 0;
  std::string name;
  scene.GetElementInfo(camX, camY, 2, dx, dy, name, n);
  EXPECT_EQ(dx, -1000);
  EXPECT_EQ(name, "grey");
  EXPECT_EQ(n, 8);
  scene.GetElementInfo(camX, camY, 150, dx, dy, name, n);
  EXPECT_EQ(name, "0");
}

TEST_F(ElementDrawing, EventGateOnTheEventScenes) {
  SceneSpec s = Wide();
  s.layers[1] = {Placed("17152054", 5, 5, 6, 6), Placed("171540104", 40, 40, 6, 6),
                 Placed("17158104", 60, 60, 6, 6), Placed("tree", 70, 70, 6, 6),
                 Placed("171540101", 80, 80, 6, 6)};
  WriteSample(false);  // the instances' scene numbers
  WriteScenes("dat/WSG.dat", {{"17152", SceneEntryBytes(s)},
                              {"17154", SceneEntryBytes(s)},
                              {"17158", SceneEntryBytes(s)}});
  WriteScenes("pic/Scene2.mrg", {{"17152054", Striped(6, 6, 6, {0x4208})}});
  GateFlags gate;
  TLorn_SceneHandle& scene = Scene();
  SetOwnMap(17180);
  scene.LoadScene("17180");
  ASSERT_EQ(scene.FSceneName, "17152");
  TElmHandle& e = *scene.Element(3, 0);
  EXPECT_FALSE(scene.IsEventElementShown(0, 17152054));
  EXPECT_EQ(e.FX, 1266);
  EXPECT_EQ(e.FY, 1059);
  EXPECT_EQ(e.FDepthRow, 80);
  scene.DrawElement(1266 - 100, 1059 - 100, 0, 0, 0);
  EXPECT_EQ(At(101, 100), kBack);
  gate.flags[5] = true;
  scene.DrawElement(1266 - 100, 1059 - 100, 0, 0, 0);
  EXPECT_EQ(At(101, 100), 0x4208);
  // Outside the event maps nothing is gated.
  SetOwnMap(3300);
  gate.flags[5] = false;
  EXPECT_TRUE(scene.IsEventElementShown(0, 17152054));

  SetOwnMap(17154);
  scene.LoadScene("17154");
  EXPECT_FALSE(scene.IsEventElementShown(1, 171540104));  // flag 1
  EXPECT_EQ(scene.Element(3, 1)->FX, 40);                 // digit 4 has no place here
  gate.flags[1] = true;
  EXPECT_TRUE(scene.IsEventElementShown(1, 171540104));
  EXPECT_TRUE(scene.IsEventElementShown(4, 171540101));
  EXPECT_EQ(scene.Element(3, 4)->FX, 1170);
  EXPECT_EQ(scene.Element(3, 4)->FDepthRow, 0);  // flag 1 lies below the depth range 4..12

  SetOwnMap(17158);
  scene.LoadScene("17158");
  gate.flags[10] = false;
  EXPECT_TRUE(scene.IsEventElementShown(2, 17158104));  // between the two ranges
  // A name that is no number is drawn on an event map.
  scene.DrawElement(0, 0, 3, 0, 0);
}

TEST_F(ElementDrawing, HomeLayoutPlacesFixedSlotsAndHidesTheRest) {
  SceneSpec s = Wide();
  for (int32_t i = 0; i < 60; ++i) s.layers[1].push_back(Placed("grey", 1, 1, 6, 6));
  WriteScenes("dat/WSG.dat", {{"21000", SceneEntryBytes(s)}});
  TLorn_SceneHandle& scene = Scene();
  scene.LoadScene("21000");
  std::vector<int32_t> values(60, 5);
  values[0] = 2;
  values[3] = 2100605;  // furniture, before entry 55 names its fixed slot
  values[55] = 2100608;
  scene.ApplyHomeLayout(values, 200);  // n beyond the list: the list's end
  EXPECT_EQ(scene.Element(3, 55)->FX, 250);
  EXPECT_EQ(scene.Element(3, 55)->FY, 1192);
  EXPECT_EQ(scene.Element(3, 0)->FState, kElmStateLaidOut);
  EXPECT_EQ(scene.Element(3, 0)->Picture().FWidth, 6);
  EXPECT_EQ(scene.Element(3, 3)->FName, "2100605");
  EXPECT_EQ(scene.Element(3, 3)->FState, kElmStateLaidOut);
  EXPECT_EQ(scene.Element(3, 3)->Picture().FWidth, 6);
  EXPECT_EQ(scene.Element(3, 1)->FState, kElmStateHidden);
  EXPECT_EQ(scene.Element(3, 1)->Picture().FWidth, 0);
  EXPECT_EQ(scene.Element(3, 59)->FState, kElmStateHidden);
  // A short list with a furniture number: the fixed-slot entries it lacks are
  // not read.
  scene.ApplyHomeLayout({2200607, 2}, 1);
  EXPECT_EQ(scene.Element(3, 0)->FName, "2200607");
  scene.ApplyHomeLayout({}, 10);
}

TEST_F(ElementDrawing, MarkRangeNeedsALayoutMark) {
  class Marks : public THQLayoutMarkService {
   public:
    int32_t MarkX() const override { return x; }
    int32_t MarkY() const override { return 0; }
    int32_t x = 0;
    ServiceSlot<THQLayoutMarkService> slot{qel_HQLayoutMarkService, this};
  } marks;
  EXPECT_FALSE(Scene().InMarkRange(5, 12, 10, 10, 10));
  marks.x = 10;
  EXPECT_TRUE(Scene().InMarkRange(5, 15, 10, 10, 10));
  EXPECT_FALSE(Scene().InMarkRange(5, 16, 10, 10, 10));
  EXPECT_FALSE(Scene().InMarkRange(5, 9, 10, 10, 10));
}

// The game stage's scene controller makes the element scene with the other
// managers, and the control bar's event flags are what the scene reads.
TEST_F(ElementDrawing, SceneControllerOwnsTheElementScene) {
  Tqel_ManManager* saved = qel_Mans;
  {
    Tqel_SceneCtrl ctrl;
    ctrl.CreateManagers(7);
    ASSERT_NE(qel_SceneHandle, nullptr);
    EXPECT_EQ(qel_ElementSceneView, qel_SceneHandle);
    Tqel_ControlForm bar;
    qel_ControlForm = &bar;
    bar.FEventGateFlags[5] = 1;
    EXPECT_TRUE(qel_EventGateService->EventGateFlag(5));
    qel_SceneHandle->LoadScene("4321");
    EXPECT_EQ(bar.FEventGateFlags[5], 0);
    qel_ControlForm = nullptr;
    ctrl.FreeManagers();
    EXPECT_EQ(qel_SceneHandle, nullptr);
    EXPECT_EQ(qel_ElementSceneView, nullptr);
  }
  qel_Mans = saved;
}

}  // namespace
