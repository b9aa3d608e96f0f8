#include "scene/weather/b_weather.h"

#include <gtest/gtest.h>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/weather_pictures.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/weather_test_support.h"
#include "tests/support/data_folder.h"

namespace {

constexpr uint32_t kWeatherTestStart = 500000;

class WeatherTest : public testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    savedScene_ = qel_SceneCtrl;
    savedShare_ = qel_SharePath;
    savedVeviv_ = qel_VevivPath;
    qel_NowTime = kWeatherTestStart;
    testsupport::UseDataFolder(dir_);
    sampledata::WriteWeatherArchives(dir_.str());
    qel_SceneCtrl = &scene_;
  }
  void TearDown() override {
    FreeWeatherManager();
    qel_ServerWeather = TServerWeather();
    qel_SceneCtrl = savedScene_;
    qel_NowTime = savedNow_;
    qel_SharePath = savedShare_;
    qel_VevivPath = savedVeviv_;
  }

  // The manager of the map weather with a scripted random source.
  TScriptedSceneRandom& Scripted(TB_WeatherManager& m) {
    auto r = std::make_unique<TScriptedSceneRandom>();
    TScriptedSceneRandom& ref = *r;
    m.SetRandom(std::move(r));
    return ref;
  }

  testsupport::TempDir dir_;
  Tqel_SceneCtrl scene_;
  uint32_t savedNow_ = 0;
  Tqel_SceneCtrl* savedScene_ = nullptr;
  std::string savedShare_, savedVeviv_;
};

TEST(WeatherMaps, StrengthsAndServerKindsByMap) {
  struct Row {
    uint32_t map;
    bool hasWeather;
    int32_t strength;
    bool showsSnow;  // server kind 2
    bool showsRain;  // server kind 3
  };
  const Row rows[] = {
      {2000, true, 3, false, false},  {1000, true, 2, false, true},  {66, true, 1, false, true},
      {1100, false, 0, false, true},  {1400, true, 3, true, true},   {3202, false, 0, true, true},
      {10109, false, 0, true, true},  {1907, true, 1, false, false}, {22007, false, 0, false, true},
      {9999, false, 0, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MapHasWeather(r.map), r.hasWeather) << r.map;
    EXPECT_EQ(WeatherStrengthOfMap(r.map), r.strength) << r.map;
    EXPECT_EQ(MapShowsServerWeather(r.map, kWeatherSnow), r.showsSnow) << r.map;
    EXPECT_EQ(MapShowsServerWeather(r.map, kWeatherRain), r.showsRain) << r.map;
  }
}

TEST(WeatherMaps, PictureNamesOfEachKind) {
  EXPECT_EQ(WeatherPictureName(1, 4, 3), "snow5_4");
  EXPECT_EQ(WeatherPictureName(3, 2, 0), "rain3");
  EXPECT_EQ(WeatherPictureName(3, 2, 3), "rain13");
  EXPECT_EQ(WeatherPictureName(4, 2, 5), "leaf35");
  EXPECT_EQ(WeatherPictureName(6, 0, 1), "maple11");
  EXPECT_EQ(WeatherPictureName(8, 1, 4), "Flame14");
  EXPECT_EQ(WeatherPictureName(9, 2, 3), "Twelve44");
  EXPECT_EQ(WeatherPictureName(10, 6, 5), "Piece0705");
}

TEST_F(WeatherTest, MapSnowStartsAndStopsWithThePeriod) {
  scene_.FMapNo = 1400;
  scene_.FPeriod = 5;
  SetWeatherSwitch();
  UpdateWeatherForMap(1400);
  ASSERT_NE(qel_Weather, nullptr);
  EXPECT_EQ(qel_Weather->FKind, kWeatherMapSnow);
  EXPECT_EQ(qel_Weather->FElements.size(), 700u);

  // Period 2 is not a snowy hour: the next frame stops it.
  scene_.FPeriod = 2;
  qel_Weather->Draw();
  EXPECT_EQ(qel_Weather->FKind, kWeatherNone);
  EXPECT_TRUE(qel_Weather->FElements.empty());

  // Back in a snowy hour the frame starts it again by itself.
  scene_.FPeriod = 11;
  qel_Weather->Draw();
  EXPECT_EQ(qel_Weather->FKind, kWeatherMapSnow);
  EXPECT_EQ(qel_Weather->FElements.size(), 700u);

  // A running game keeps its snow whatever the hour.
  scene_.FSceneKind = kSceneKindGame;
  scene_.FPeriod = 2;
  qel_Weather->Draw();
  EXPECT_EQ(qel_Weather->FKind, kWeatherMapSnow);
}

TEST_F(WeatherTest, NoSwitchKeepsTheManagerSwitchOnFreesIt) {
  scene_.FPeriod = 5;
  EnsureWeatherManager().SetWeather(kWeatherRain, 2);
  UpdateWeatherForMap(1100);
  ASSERT_NE(qel_Weather, nullptr);
  EXPECT_EQ(qel_Weather->FKind, kWeatherNone);

  scene_.FWeatherOn = true;
  UpdateWeatherForMap(1100);
  EXPECT_EQ(qel_Weather, nullptr);
  // Nothing to free and nothing made.
  UpdateWeatherForMap(1100);
  EXPECT_EQ(qel_Weather, nullptr);
}

TEST_F(WeatherTest, ServerWeatherShowsWhereTheMapAllowsIt) {
  struct Row {
    uint16_t map;
    uint8_t code, strengthCode;
    uint8_t kind;
    size_t sprites;
  };
  const Row rows[] = {
      {1100, 2, 1, kWeatherRain, 700},  // rain, strength 3
      {1100, 1, 2, kWeatherNone, 0},    // snow is not shown on 1100
      {1400, 1, 2, kWeatherSnow, 400},  // but on 1400
      {1400, 7, 3, kWeatherSnow, 700},  // heavy snow whatever the strength
      {1100, 4, 3, kWeatherLeaves, 8},  // leaves, strength 1
  };
  for (const Row& r : rows) {
    FreeWeatherManager();
    qel_ServerWeather = TServerWeather();
    scene_.FMapNo = r.map;
    EXPECT_FALSE(ApplyServerWeather(r.code, r.strengthCode));
    ASSERT_NE(qel_Weather, nullptr);
    EXPECT_EQ(qel_Weather->FKind, r.kind) << r.map << " code " << int(r.code);
    EXPECT_EQ(qel_Weather->FElements.size(), r.sprites) << r.map << " code " << int(r.code);
  }
  // Thunder sounds only where the stored kind may show.
  scene_.FMapNo = 9999;
  EXPECT_FALSE(ApplyServerWeather(6, 0));
  scene_.FMapNo = 1100;
  EXPECT_TRUE(ApplyServerWeather(6, 0));
  EXPECT_TRUE(scene_.FThunder);
  EXPECT_EQ(scene_.FThunderTime, kWeatherTestStart);
  // Clear weather stops the thunder.
  ApplyServerWeather(0, 1);
  EXPECT_FALSE(scene_.FThunder);
  EXPECT_EQ(qel_ServerWeather.Kind, 0);
}

TEST_F(WeatherTest, EnteringAMapReappliesTheStoredWeather) {
  ApplyServerWeather(2, 2);  // rain on the current map 0: not shown
  ASSERT_NE(qel_Weather, nullptr);
  EXPECT_EQ(qel_Weather->FKind, kWeatherNone);
  scene_.FThunder = true;
  ApplyWeatherOnMapEntry(1100);
  EXPECT_EQ(qel_Weather->FKind, kWeatherRain);
  EXPECT_EQ(scene_.FThunderTime, kWeatherTestStart);
  ApplyWeatherOnMapEntry(9999);
  EXPECT_EQ(qel_Weather->FKind, kWeatherNone);
  EXPECT_EQ(scene_.FThunderTime, 0u);
}

TEST_F(WeatherTest, BadStrengthAndUnknownKind) {
  TB_WeatherManager m;
  m.SetWeather(kWeatherSnow, 1);
  ASSERT_EQ(m.FElements.size(), 200u);
  m.SetWeather(kWeatherRain, 4);  // keeps the previous sprites
  EXPECT_EQ(m.FElements.size(), 200u);
  EXPECT_EQ(m.FKind, kWeatherRain);
  m.SetWeather(11, 2);
  EXPECT_EQ(m.FKind, 11);
  EXPECT_TRUE(m.FElements.empty());
}

TEST_F(WeatherTest, SpriteSwaysAndFallsOnTheSteppedClock) {
  TB_WeatherManager m;
  m.SetWeather(kWeatherSnow, 2);
  Scripted(m).IntFallback = 1;  // never lands
  m.FElements.resize(1);
  TB_WeatherElement& e = m.FElements[0];
  e.FBaseX = 100;
  e.FBaseY = 100;
  e.FSway = 10;
  e.FFall = 90;
  e.FCycle = 1000;
  e.FStart = qel_NowTime;
  e.FSet = 1;
  qel_NowTime += 250;
  m.Move();
  EXPECT_EQ(e.FX, 110);  // a quarter of the wave
  EXPECT_EQ(e.FY, 122);  // 22.5 goes to the even 22
  qel_NowTime += 500;
  m.Move();
  EXPECT_EQ(e.FX, 90);
  EXPECT_EQ(e.FY, 168);  // 67.5 goes to 68
  // After a whole cycle the next one goes on from where it is.
  qel_NowTime += 300;
  m.Move();
  EXPECT_EQ(e.FBaseY, 168);
  EXPECT_EQ(e.FY, 168);
  // A sprite does nothing before its start.
  e.FStart = qel_NowTime + 100;
  e.FY = 0;
  m.Move();
  EXPECT_EQ(e.FY, 0);
}

TEST_F(WeatherTest, SpriteLandsOnlyBelowItsStopHeight) {
  struct Row {
    int32_t strength, set, baseY;
    bool lands;
  };
  // Landing needs random(50) == 0: the script answers 0 every time.
  const Row rows[] = {{3, 4, 440, false},
                      {3, 4, 455, true},
                      {1, 4, 345, false},
                      {1, 4, 355, true},
                      {2, 0, 155, true}};
  for (const Row& r : rows) {
    TB_WeatherManager m;
    m.SetWeather(kWeatherSnow, r.strength);
    Scripted(m);
    m.FElements.resize(1);
    TB_WeatherElement& e = m.FElements[0];
    e.FStrength = static_cast<uint8_t>(r.strength);
    e.FSet = r.set;
    e.FBaseX = 100;
    e.FBaseY = r.baseY;
    e.FSway = 0;
    e.FFall = 100;
    e.FCycle = 1000;
    e.FStart = qel_NowTime - 50;  // 5 pixels down
    m.Move();
    EXPECT_EQ(e.FLanded != 0, r.lands) << r.strength << " " << r.baseY;
  }
}

TEST_F(WeatherTest, LandingFramesThenRespawnAboveTheView) {
  TB_WeatherManager m;
  m.SetWeather(kWeatherSnow, 2);
  TScriptedSceneRandom& random = Scripted(m);
  m.FElements.resize(1);
  TB_WeatherElement& e = m.FElements[0];
  e.FLanded = 1;
  e.FLife = 1000;
  e.FStart = qel_NowTime;
  // Halves go to the even step: 2.5 -> 2, 4.5 -> 4, 9.5 -> 10.
  const std::pair<uint32_t, int> frames[] = {{250, 0}, {350, 1}, {450, 1}, {650, 2},
                                             {850, 2}, {950, 3}, {1000, 3}};
  for (const auto& [at, frame] : frames) {
    qel_NowTime = kWeatherTestStart + at;
    m.Move();
    EXPECT_EQ(e.FFrame, frame) << at;
  }
  random.Ints = {700, 150};
  qel_NowTime = kWeatherTestStart + 1001;
  m.Move();
  EXPECT_EQ(e.FLanded, 0);
  EXPECT_EQ(e.FBaseX, 500);   // camera 0 + 700 - 200
  EXPECT_EQ(e.FBaseY, -150);  // above the view
  EXPECT_EQ(e.FFrame, 0);
}

TEST_F(WeatherTest, ConfettiBurstSetsOnlyItsGroupFlying) {
  TB_WeatherManager m;
  m.SetWeather(kWeatherConfetti, 1);
  ASSERT_EQ(m.FElements.size(), 200u);
  for (const auto& e : m.FElements) ASSERT_EQ(e.FActive, 0);
  m.BurstAt(2, 300, 300);
  m.BurstAt(3, 300, 300);  // no such group
  for (size_t i = 0; i < 200; ++i) EXPECT_EQ(m.FElements[i].FActive, i >= 100 ? 1 : 0) << i;
  // A piece that falls off the screen stops.
  TB_WeatherElement& e = m.FElements[150];
  e.FBaseY = 590;
  e.FFall = 60;
  e.FCycle = 1000;
  e.FLife = 5000;
  e.FStart = qel_NowTime;
  qel_NowTime += 500;
  m.Move();
  EXPECT_EQ(e.FActive, 0);

  TB_WeatherManager snow;
  snow.SetWeather(kWeatherSnow, 1);
  snow.FElements[0].FActive = 0;
  snow.BurstAt(1, 0, 0);  // other kinds ignore bursts
  EXPECT_EQ(snow.FElements[0].FActive, 0);
}

TEST_F(WeatherTest, SpritesAreDrawnIntoTheFrameBufferAtTheViewOffset) {
  for (int32_t i = 0; i < 800 * 600; ++i) qel_FrameBuffer.FPixels[i] = 0;
  TB_WeatherManager m;
  m.SetWeather(kWeatherSnow, 2);
  ASSERT_NE(m.FPictures[0][0], nullptr);
  m.FElements.resize(1);
  TB_WeatherElement& e = m.FElements[0];
  e.FSetNo = 0;
  e.FBaseX = 100;
  e.FBaseY = 100;
  e.FSway = 0;
  e.FCycle = 3000;
  e.FStart = qel_NowTime;
  m.Draw();
  const uint16_t snow = sampledata::WeatherSampleColour(2);
  EXPECT_EQ(qel_FrameBuffer.Pixel(101, 101), snow);
  EXPECT_EQ(qel_FrameBuffer.Pixel(100, 100), 0);  // the key colour stays clear
  EXPECT_EQ(qel_FrameBuffer.Pixel(105, 105), 0);
}

}  // namespace
