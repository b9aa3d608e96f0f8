#pragma once
// The widget kits join the window registry: their windows as they are, and
// their controls and plain objects inside small host windows, so that the
// registry test paints, presses and keys each of them.
#include <functional>
#include <memory>
#include <vector>

#include "gui/widgets/widget_host_form.h"

class TClientRegistry;

// A host window that also owns plain objects (game widgets, scroll
// controls, sheet animations) and hands its presses to them, as a game
// hands its own presses on.
class TKitObjectHostForm : public TWidgetHostForm {
 public:
  using TWidgetHostForm::TWidgetHostForm;

  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  template <class T>
  T* Own(std::unique_ptr<T> object) {
    T* raw = object.get();
    owned_.push_back(std::shared_ptr<void>(std::move(object)));
    return raw;
  }

  // Drawn over the host and its children; what they claim wins the hover.
  std::function<void(Tqel_MenuHandler&)> OnPaintObjects;
  std::function<void(int32_t x, int32_t y)> OnPress;

 private:
  std::vector<std::shared_ptr<void>> owned_;
};

void RegisterKitWidgetHosts(TClientRegistry& registry);
