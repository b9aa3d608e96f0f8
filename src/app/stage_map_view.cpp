// What the map view reads of the game stage: the player's option bytes, the
// Ctrl key, and the arrow keys that scroll the view with free view on.
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "scene/battle_view_service.h"
#include "scene/scene_ctrl.h"
#include "windows/control_form.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr uint16_t kKeyCtrl = 17;
constexpr uint16_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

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

void Tqel_StageCtrl::SceneKeyDown(uint16_t& key, TShiftState shift) {
  if (key == kKeyCtrl) Options().FCtrlHeld = true;
  if (SceneKind() == kSceneKindBattle && InBattle()) {
    qel_BattleViewService->BattleKeyDown(key, (shift & ssShift) != 0);
    return;
  }
  if (!qel_MapCtrl || Options().OptionByte(kOptionFreeView) == 0) return;
  switch (key) {
    case kKeyLeft:
      qel_MapCtrl->FScrollKey = 4;
      break;
    case kKeyRight:
      qel_MapCtrl->FScrollKey = 2;
      break;
    case kKeyUp:
      qel_MapCtrl->FScrollKey = 3;
      break;
    case kKeyDown:
      qel_MapCtrl->FScrollKey = 1;
      break;
    default:
      break;
  }
}

void Tqel_StageCtrl::StopArrowScroll() {
  if (qel_MapCtrl) qel_MapCtrl->FScrollKey = 0;
}

void Tqel_StageCtrl::CtrlReleased() {
  Options().FCtrlHeld = false;
  if (qel_ControlForm) qel_ControlForm->KeyUpMap(kKeyCtrl);
}
