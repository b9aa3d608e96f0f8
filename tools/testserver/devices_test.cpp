#include "testserver/devices.h"

#include <gtest/gtest.h>

namespace {

using namespace testserver;

std::string DeviceBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The start names the sample table's record 1 (the charcoal, 44157 =
// 0xAC7D); the step is answered with that product, value 0, grade 100, one
// piece. A step before any start, or a start of a record without a
// product, makes a failed piece.
TEST(DevicesTest, AlchemyStartAndStepAreAnsweredWithThePiece) {
  TDeviceState state;
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 30}), state),
            (TDeviceMessages{{189, DeviceBytes({36, 0, 0, 0, 0, 100, 0})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 29, 1, 0}), state),
            (TDeviceMessages{{189, DeviceBytes({35})}}));
  EXPECT_EQ(state.Recipe, 1);
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 30}), state),
            (TDeviceMessages{{189, DeviceBytes({36, 0x7D, 0xAC, 0, 0, 100, 1})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 29, 0x39, 0x30}), state),
            (TDeviceMessages{{189, DeviceBytes({35})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 30}), state),
            (TDeviceMessages{{189, DeviceBytes({36, 0, 0, 0, 0, 100, 0})}}));
  // A start cut short, and requests that are not the furnace's.
  EXPECT_TRUE(DeviceAnswer(DeviceBytes({160, 29, 1}), state).empty());
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({160, 31})));
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({158, 29})));
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({160})));
}

}  // namespace

namespace {

using namespace testserver;

std::string Le(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// Area 141 = 0x8D, resource 59040 = 0xE6A0, placed at (1540, 1160) =
// (0x604, 0x488) for the owner 0x01020304.
TEST(DevicesTest, TheRadarSearchAndThePermitsAreAnswered) {
  TDeviceState state;
  state.Owner = 0x01020304;
  EXPECT_EQ(DeviceAnswer(Le({160, 1, 1, 0, 2, 0, 1, 3, 0}), state),
            (TDeviceMessages{{189, Le({1, 1, 3, 3, 0x8D, 0})}}));
  EXPECT_EQ(DeviceAnswer(Le({160, 2, 0x8D, 0, 1}), state),
            (TDeviceMessages{{189, Le({2, 0xA0, 0xE6, 4, 3, 2, 1, 0x8D, 0, 4, 6, 0x88, 4, 1})}}));
  // Giving up, another area, or a decision cut short: nothing.
  EXPECT_TRUE(DeviceAnswer(Le({160, 2, 0x8D, 0, 2}), state).empty());
  EXPECT_TRUE(DeviceAnswer(Le({160, 2, 0x8E, 0, 1}), state).empty());
  EXPECT_TRUE(DeviceAnswer(Le({160, 2, 0x8D, 0}), state).empty());
  // Workers 30005 (0x7535), 30007 (0x7537) and 39999 (0x9C3F) of the area asked.
  EXPECT_EQ(DeviceAnswer(Le({160, 7, 9, 0}), state),
            (TDeviceMessages{
                {189, Le({9, 9, 0, 0x35, 0x75, 0, 0, 0x37, 0x75, 0, 0, 0x3F, 0x9C, 0, 0})}}));
  EXPECT_EQ(DeviceAnswer(Le({160, 3, 9, 0, 0x35, 0x75, 0, 0}), state),
            (TDeviceMessages{{189, Le({3, 0x35, 0x75, 0, 0, 1, 9, 0})}}));
  EXPECT_TRUE(DeviceAnswer(Le({160, 3, 9, 0, 0x35}), state).empty());
  EXPECT_FALSE(IsDeviceRequest(Le({160, 11})));
}

TEST(DevicesTest, RadarCuesByOption) {
  TDeviceShotCues cues;
  EXPECT_TRUE(cues.Parse("--radar-on-shot", "/nonexistent/a.bmp"));
  EXPECT_TRUE(cues.Parse("--radar-near-on-shot", "/nonexistent/b.bmp"));
  EXPECT_TRUE(cues.Parse("--inlay-on-shot", "/nonexistent/c.bmp"));
  EXPECT_FALSE(cues.Parse("--radar-far-on-shot", "c.bmp"));
  EXPECT_TRUE(cues.Due().empty());
  EXPECT_EQ(RadarLevelBody(0), Le({5, 0}));
}

}  // namespace

namespace {

using namespace testserver;

std::string GunBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// Gun 14902 = 0x3942 of grade 100. One shot in after one loaded before:
// value (1 << 2) | (1 << 10) = 0x0404 becomes (2 << 2) | (2 << 10) = 0x0808.
TEST(DevicesTest, ShotsInAndOutChangeTheGunsValue) {
  TDeviceState state;
  EXPECT_EQ(DeviceAnswer(GunBytes({163, 7, 0x42, 0x39, 0x04, 0x04, 100}), state),
            (TDeviceMessages{{190, GunBytes({9, 0x42, 0x39, 0x08, 0x08, 100})}}));
  EXPECT_EQ(DeviceAnswer(GunBytes({163, 8, 0x42, 0x39, 0x08, 0x08, 100}), state),
            (TDeviceMessages{{190, GunBytes({10, 0x42, 0x39, 0x04, 0x08, 100})}}));
  // Nothing to take out of an empty gun; a request cut short.
  EXPECT_TRUE(DeviceAnswer(GunBytes({163, 8, 0x42, 0x39, 0x00, 0x08, 100}), state).empty());
  EXPECT_TRUE(DeviceAnswer(GunBytes({163, 7, 0x42, 0x39, 0x00}), state).empty());
  EXPECT_FALSE(IsDeviceRequest(GunBytes({163, 9})));
}

}  // namespace

namespace {

// The inner core's requests: the status (the sample's earth core at 745,
// bonus 47, value 12000), cultivating held at the cap, storing, the force
// gathered in the status sent again, and an enhancement a level up.
TEST(DevicesTest, TheInnerCoresRequestsAreAnswered) {
  TDeviceState state;
  const std::string status = DeviceBytes({69, 2, 0, 0, 0, 0, 3, 0xE9, 0x02, 47, 0xE0, 0x2E, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(DeviceAnswer(DeviceBytes({49, 0xAF, 2}), state), (TDeviceMessages{{189, status}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({49, 0xAF, 3, 0x2C, 0x01}), state),
            (TDeviceMessages{{189, DeviceBytes({69, 3, 0xE8, 0x03})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({49, 0xAF, 3, 0xFF, 0x00}), state),
            (TDeviceMessages{{189, DeviceBytes({69, 3, 0xE8, 0x03})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({49, 0xAF, 4, 0x10, 0x00}), state),
            (TDeviceMessages{{189, DeviceBytes({69, 4, 0xF0, 0x2E, 0, 0})}}));
  const TDeviceMessages gathered = DeviceAnswer(DeviceBytes({49, 0xAF, 5}), state);
  ASSERT_EQ(gathered.size(), 1u);
  EXPECT_EQ(gathered[0].second[2 + 12], 1);
  EXPECT_EQ(DeviceAnswer(DeviceBytes({49, 0xAF, 8, 0xAF, 0x92}), state),
            (TDeviceMessages{{189, DeviceBytes({69, 8, 1, 1})}}));
  EXPECT_TRUE(DeviceAnswer(DeviceBytes({49, 0xAF, 3}), state).empty());
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({49, 0xAF})));
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({49, 0xB3, 2})));
}

TEST(DevicesTest, ThePillCuesGiveAndTakeBackNinePills) {
  TDeviceShotCues cues;
  EXPECT_TRUE(cues.Parse("--inner-core-on-shot", "a.bmp"));
  EXPECT_TRUE(cues.Parse("--inner-core-back-on-shot", "b.bmp"));
  const std::string record = DeviceBytes({0xC1, 0x91, 0, 0, 200, 9});
  EXPECT_EQ(DeviceCueMessages(TDeviceCue::CorePills), (TDeviceMessages{{119, record}}));
  EXPECT_EQ(DeviceCueMessages(TDeviceCue::CorePillsBack), (TDeviceMessages{{107, record}}));
  EXPECT_TRUE(DeviceCueMessages(TDeviceCue::RadarNear).empty());
}

// Five of each material come before the five furnaces, so that the
// furnaces end bag 3; the back cue takes the same fifteen.
TEST(DevicesTest, TheCrystalFurnaceCuesGiveAndTakeBackFurnacesAfterTheirMaterials) {
  TDeviceShotCues cues;
  EXPECT_TRUE(cues.Parse("--crystal-furnace-on-shot", "a.bmp"));
  EXPECT_TRUE(cues.Parse("--crystal-furnace-back-on-shot", "b.bmp"));
  const std::string records = DeviceBytes({0xBF, 0x8C, 0, 0, 200, 5,    // 36031
                                           0xD3, 0x8C, 0, 0, 200, 5,    // 36051
                                           0xE8, 0xAF, 0, 0, 200, 5});  // 45032
  EXPECT_EQ(DeviceCueMessages(TDeviceCue::CrystalFurnace), (TDeviceMessages{{119, records}}));
  EXPECT_EQ(DeviceCueMessages(TDeviceCue::CrystalFurnaceBack), (TDeviceMessages{{107, records}}));
}

}  // namespace
