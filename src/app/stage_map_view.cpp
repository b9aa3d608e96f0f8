// What the map view reads of the game stage: the player's option bytes, the
// Ctrl key, and the arrow keys that scroll the view with free view on.
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "scene/battle_view_service.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "world/map_view/map_ctrl.h"

namespace {

class TStageMapViewOptions : public TMapViewOptions {
 public:
  uint8_t OptionByte(int n) const override {
    return qel_GameSet && n >= 4 && n <= 96 ? qel_GameSet->Option(n) : 0;
  }
  bool CtrlHeld() const override { return FCtrlHeld; }
  bool FCtrlHeld = false;
};

// One for the program: the options it reads live as long as the program.
TStageMapViewOptions& Options() {
  static TStageMapViewOptions options;
  if (qel_MapViewOptions == nullptr) qel_MapViewOptions = &options;
  return options;
}

const bool kInstalled = (Options(), true);

}  // namespace

void Tqel_StageCtrl::CtrlPressed() {
  Options().FCtrlHeld = true;
  if (qel_ControlForm) qel_ControlForm->SetCtrlHeld(true);
}

// The view scrolls by arrow key only while the player's option allows it.
void Tqel_StageCtrl::ArrowScroll(int direction) {
  if (!qel_MapCtrl) return;
  qel_MapCtrl->FScrollKey = Options().OptionByte(kOptionFreeView) != 0 ? direction : 0;
}

void Tqel_StageCtrl::StopArrowScroll() {
  if (qel_MapCtrl) qel_MapCtrl->FScrollKey = 0;
}

void Tqel_StageCtrl::CtrlReleased() {
  Options().FCtrlHeld = false;
  if (qel_ControlForm) qel_ControlForm->SetCtrlHeld(false);
}
