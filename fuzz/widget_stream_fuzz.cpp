// The widget and window record reader on arbitrary bytes: a window is read
// from the record, registered, painted and sent mouse and key input; a
// record that reads back must save to the same bytes. A broken record may
// only raise the stream's read error.
//
// Input: u16 mouse x, u16 mouse y, one byte of input choices, then the
// window record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/widget_stream.h"
#include "platform/errors.h"

namespace {

// A child that draws nothing and claims the hover like every control.
class FuzzControl : public Tqel_GrBasic {
 public:
  explicit FuzzControl(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
    Visible = true;
    Enabled = true;
  }
  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& h) override {
    if (!Visible) return;
    Paint();
    HitTestSelf(h);
    for (int32_t i = Children.Count(); i-- > 0;) Children.Items(i)->PaintAndHitTest(h);
  }
};

class FuzzWindow : public Tqel_Form {
 public:
  void PaintAndHitTest(Tqel_MenuHandler& h) override {
    if (!Visible) return;
    Paint();
    if (GetBounds().Contains(h.MouseX, h.MouseY)) h.Hovered = this;
    Tqel_Form::PaintAndHitTest(h);
  }
};

class QuietHost : public Tqel_InputHost {
 public:
  std::string ClipboardText() const override { return std::string("ab", 2); }
};

void RegisterKinds() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int32_t kind : {1, 2})
    Tqel_Form::RegisterChildRecordKind(
        {kind, [](Tqel_Form* parent) { return new FuzzControl(parent); },
         [](const Tqel_GrBasic* w) { return dynamic_cast<const FuzzControl*>(w) != nullptr; }});
}

std::string Save(Tqel_Form& w) {
  Tqel_WidgetStream out;
  w.SaveToStream(out);
  return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterKinds();
  if (size < 5) return 0;
  const int32_t mouseX = data[0] | (data[1] << 8);
  const int32_t mouseY = data[2] | (data[3] << 8);
  const uint8_t choices = data[4];
  const std::string record(reinterpret_cast<const char*>(data + 5), size - 5);

  Tqel_MenuHandler handler;
  QuietHost host;
  handler.Host = &host;
  auto* window = new FuzzWindow();
  handler.AddWindow(window);
  bool loaded = false;
  try {
    Tqel_WidgetStream in(record);
    window->LoadFromStream(in);
    loaded = true;
  } catch (const EReadError&) {
    // A broken record: what was read stays, the rest of the run goes on.
  }

  if (loaded) {
    // What was read saves and reads back to the same record.
    const std::string saved = Save(*window);
    FuzzWindow again;
    Tqel_WidgetStream in(saved);
    again.LoadFromStream(in);
    if (in.Remaining() != 0 || Save(again) != saved) __builtin_trap();
  }

  handler.QueueShow(window);
  handler.ProcessQueues();
  handler.MouseMove(0, mouseX, mouseY);
  handler.UpdateHoverEvents();
  handler.PaintAll();
  const int button = choices & 3;
  handler.MouseDown(button, 0, mouseX, mouseY);
  handler.MouseMove(ssLeft, mouseX + 1, mouseY + 1);
  handler.MouseUp(button, 0, mouseX + 1, mouseY + 1);
  if (choices & 4) handler.DblClick();
  uint16_t key = static_cast<uint16_t>(choices);
  handler.KeyDown(key, 0);
  handler.KeyPress(static_cast<char>(choices));
  handler.KeyUp(key, 0);
  if (choices & 8) handler.QueueFree(window);
  handler.ProcessQueues();
  handler.UpdateHoverEvents();
  handler.PaintAll();
  if (!(choices & 8)) delete window;
  return 0;
}
