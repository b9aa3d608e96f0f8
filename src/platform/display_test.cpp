#include "platform/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The test run uses SDL's dummy video driver: the real window code path,
// software renderer and RGB565 texture must work without a display.
TEST(SdlDisplayTest, OpensPresentsAndPumpsUnderTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  auto display = plat::CreateSdlDisplay("test", 800, 600, error);
  ASSERT_NE(display, nullptr) << error;
  EXPECT_EQ(display->Width(), 800);
  EXPECT_EQ(display->Height(), 600);
  std::vector<uint16_t> pixels(800 * 600, 0xF800);
  for (int i = 0; i < 3; ++i) display->Present(pixels.data(), 800 * 2);
  std::vector<plat::InputEvent> events;
  EXPECT_EQ(display->PumpEvents(events), plat::PumpResult::Continue);
}

}  // namespace
