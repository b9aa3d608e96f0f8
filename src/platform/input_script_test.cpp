#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Kind = plat::InputEvent::Kind;

TEST(InputScript, ADoubleClickIsTwoPressesTheSecondMarkedDouble) {
  const std::vector<plat::ScriptCommand> c = plat::ParseInputScript("300 dblclick 10 20\n");
  ASSERT_EQ(c.size(), 4u);
  const Kind kinds[4] = {Kind::MouseDown, Kind::MouseUp, Kind::MouseDown, Kind::MouseUp};
  const uint8_t clicks[4] = {1, 1, 2, 2};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c[i].AtMs, 300u);
    EXPECT_EQ(c[i].Event.kind, kinds[i]) << i;
    EXPECT_EQ(c[i].Event.clicks, clicks[i]) << i;
    EXPECT_EQ(c[i].Event.x, 10);
    EXPECT_EQ(c[i].Event.y, 20);
  }
  EXPECT_THROW(plat::ParseInputScript("300 dblclick 10\n"), std::runtime_error);
}

}  // namespace
