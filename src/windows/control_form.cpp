#include "windows/control_form.h"

#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_bar_service.h"
#include "world/world_services.h"

Tqel_ControlForm* qel_ControlForm = nullptr;

namespace {

// The event gate answers from the control bar while it exists; without one
// no flag is set.
class TControlBarEventGate : public TEventGateService {
 public:
  bool EventGateFlag(int32_t k) const override {
    return qel_ControlForm && k >= 1 && k <= Tqel_ControlForm::kEventGateFlagCount &&
           qel_ControlForm->FEventGateFlags[k] != 0;
  }
  void ClearEventGateFlags() override {
    if (!qel_ControlForm) return;
    for (uint8_t& f : qel_ControlForm->FEventGateFlags) f = 0;
  }

 private:
  ServiceSlot<TEventGateService> FSlot{qel_EventGateService, this};
};

TControlBarEventGate gControlBarEventGate;

// Scene entry's place name lands on the bar while it exists.
class TControlBarPlaceText : public TPlaceTextService {
 public:
  void SetPlaceText(const std::string& text) override {
    if (qel_ControlForm) qel_ControlForm->FPlaceText = text;
  }

 private:
  ServiceSlot<TPlaceTextService> FSlot{qel_PlaceTextService, this};
};

TControlBarPlaceText gControlBarPlaceText;

}  // namespace
