// Mail notices of any body onto the control bar's mail bird, each followed
// by a few frames of its animation: the bird's kind, frame and picture stay
// within what it can draw whatever the server sends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "windows/hud/bird_button.h"
#include "windows/hud/control_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tqel_ControlForm* bar = [] {
    auto* b = new Tqel_ControlForm();
    qel_ControlForm = b;
    return b;
  }();
  Tqel_MenuHandler menu;
  // Input: bodies of up to 8 bytes, each followed by its frame count.
  size_t i = 0;
  while (i < size) {
    const size_t len = data[i] % 9;
    ++i;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    TNetMsgReader r(body);
    ApplyMailNotice(r);
    const int frames = i < size ? data[i++] % 20 : 1;
    for (int f = 0; f < frames; ++f) {
      qel_NowTime += 121;
      bar->FMailBird->PaintAndHitTest(menu);
    }
    const Tqel_BirdButton& bird = *bar->FMailBird;
    if (bird.FBirdKind > 2 || bird.FFrame < 0 || bird.FFrame > 12) std::abort();
  }
  return 0;
}
