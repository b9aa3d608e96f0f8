// Message 191's nursery sub-codes (67: the children, 84: their last
// visits) in any order and form through the stage's dispatcher, with the
// visiting window's figure stepped and its arrows pressed now and then: a
// bad body may only end its step with the client's range error; the window
// shows one of its children, its figure's stage tables are never read out
// of range and its texts stay within their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "features/social/children/view_child.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"

namespace {

void CheckWindow(const TMorv_ViewChild& w) {
  if (!w.FChildren.empty() && w.FIndex >= w.FChildren.size()) std::abort();
  for (const TNurseryChild& c : w.FChildren) {
    if (c.Stage < 1 || c.Stage > 4 || (c.Sex != 1 && c.Sex != 2)) std::abort();
    if (c.Name.size() > 16 || c.Father.size() > 16 || c.Mother.size() > 16) std::abort();
  }
  if (w.FSprite != 0 && (w.FSprite < 10590 || w.FSprite > 10596)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_nursery_messages_fuzz");
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selector 0 and 1 send
  // sub-codes 67 and 84, 2 steps the figure for a few seconds, 3 presses
  // the arrows.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % 4;
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 4096;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector <= 1) {
      try {
        stage.DispatchMessage(191, std::string(1, static_cast<char>(selector == 0 ? 67 : 84)) + bytes);
      } catch (const EQelError&) {
      }
    } else if (qel_ViewChild && selector == 2) {
      for (int f = 0; f < 100; ++f) {
        qel_NowTime += 90;
        qel_ViewChild->Tick();
      }
    } else if (qel_ViewChild) {
      // The arrows' clicks: the frame loop's input dispatch logs what a
      // click throws (a server's birthday past the calendar's years) and
      // goes on, and so does this target.
      try {
        qel_ViewChild->NextChild();
        qel_ViewChild->PreviousChild();
        qel_ViewChild->NextChild();
      } catch (const EQelError&) {
      }
    }
    if (qel_ViewChild) CheckWindow(*qel_ViewChild);
  }
  FreeViewChild();
  return 0;
}
