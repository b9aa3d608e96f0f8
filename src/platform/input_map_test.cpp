#include "platform/input_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {

struct Recorder : plat::InputSink {
  std::vector<std::string> log;
  void KeyDown(uint16_t& k, uint16_t s) override { Add("kd", k, s); }
  void KeyUp(uint16_t& k, uint16_t s) override { Add("ku", k, s); }
  void KeyPress(char c) override { Add("ch", static_cast<uint8_t>(c), 0); }
  void MouseDown(int b, uint16_t s, int32_t x, int32_t y) override { Add("md", b, s, x, y); }
  void MouseUp(int b, uint16_t s, int32_t x, int32_t y) override { Add("mu", b, s, x, y); }
  void MouseMove(uint16_t s, int32_t x, int32_t y) override { Add("mm", 0, s, x, y); }
  void DblClick() override { log.push_back("dbl"); }
  void Add(const char* w, int a, int b, int x = 0, int y = 0) {
    log.push_back(std::string(w) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                  std::to_string(x) + " " + std::to_string(y));
  }
};

TEST(InputMapTest, VirtualKeys) {
  struct Case {
    int32_t sdl;
    uint16_t vk;
  } cases[] = {{SDLK_a, 'A'},          {SDLK_z, 'Z'},     {SDLK_5, '5'},        {SDLK_F1, 0x70},
               {SDLK_F12, 0x7B},       {SDLK_LEFT, 37},   {SDLK_DOWN, 40},      {SDLK_RETURN, 13},
               {SDLK_ESCAPE, 27},      {SDLK_LCTRL, 17},  {SDLK_RALT, 18},      {SDLK_KP_0, 0x60},
               {SDLK_BACKQUOTE, 0xC0}, {SDLK_DELETE, 46}, {SDLK_APPLICATION, 0}};
  for (const Case& c : cases) EXPECT_EQ(plat::VirtualKeyOf(c.sdl), c.vk) << c.sdl;
  EXPECT_EQ(plat::ShiftStateOf(KMOD_LSHIFT | KMOD_RCTRL), 0x05);
  EXPECT_EQ(plat::ShiftStateOf(KMOD_LALT), 0x02);
}

TEST(InputMapTest, TextBecomesGbkKeyPresses) {
  Recorder r;
  plat::InputEvent e;
  e.kind = plat::InputEvent::Kind::Text;
  e.text = "a\xE5\x95\x8A";  // "a" and U+554A, GBK B0 A1
  plat::DispatchInputEvent(e, r);
  EXPECT_EQ(r.log, (std::vector<std::string>{"ch 97 0 0 0", "ch 176 0 0 0", "ch 161 0 0 0"}));
  EXPECT_EQ(plat::TypedTextToGbk("\xF0\x9F\x98\x80x\xFF"), "x");  // no GBK form, stray byte
}

TEST(InputMapTest, MouseButtonsShiftAndDoubleClicks) {
  Recorder r;
  plat::InputEvent e;
  e.kind = plat::InputEvent::Kind::MouseDown;
  e.button = SDL_BUTTON_RIGHT;
  e.modifiers = KMOD_LSHIFT;
  e.x = 900;
  e.y = -4;
  e.clicks = 1;
  plat::DispatchInputEvent(e, r);
  e.button = SDL_BUTTON_LEFT;
  e.clicks = 2;
  e.x = 5;
  e.y = 6;
  plat::DispatchInputEvent(e, r);
  e.kind = plat::InputEvent::Kind::MouseUp;
  plat::DispatchInputEvent(e, r);
  e.button = 4;  // X1: no button of ours
  plat::DispatchInputEvent(e, r);
  EXPECT_EQ(r.log, (std::vector<std::string>{"md 1 17 799 0", "dbl", "md 0 73 5 6", "mu 0 1 5 6"}));
}

}  // namespace
