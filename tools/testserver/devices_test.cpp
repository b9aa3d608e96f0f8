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
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 29, 1, 0}), state), (TDeviceMessages{{189, DeviceBytes({35})}}));
  EXPECT_EQ(state.Recipe, 1);
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 30}), state),
            (TDeviceMessages{{189, DeviceBytes({36, 0x7D, 0xAC, 0, 0, 100, 1})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 29, 0x39, 0x30}), state), (TDeviceMessages{{189, DeviceBytes({35})}}));
  EXPECT_EQ(DeviceAnswer(DeviceBytes({160, 30}), state),
            (TDeviceMessages{{189, DeviceBytes({36, 0, 0, 0, 0, 100, 0})}}));
  // A start cut short, and requests that are not the furnace's.
  EXPECT_TRUE(DeviceAnswer(DeviceBytes({160, 29, 1}), state).empty());
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({160, 31})));
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({158, 29})));
  EXPECT_FALSE(IsDeviceRequest(DeviceBytes({160})));
}

}  // namespace
