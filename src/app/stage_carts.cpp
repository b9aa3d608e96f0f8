// The game stage's answers to the coaches and ferries: the shared question,
// the weather of a map, the inside scene and the border wait. Made with the
// world managers of each game stage and installed while it lives.
#include "app/stage_carts.h"

#include <memory>

#include "foundation/util/frame_clock.h"
#include "gui/qel_cursor.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "windows/shared_dialogs.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"

namespace {

class TStageCartHost : public TCartStageService {
 public:
  // SEAM: the casino, the destination and ticket windows, the stage's two
  // coach buttons and the ferry's reduced sailing panel come with the
  // economy, the stage's coach buttons and the sea; until then a ticket
  // holder's click opens nothing and the inside view is left by alighting.
  void Ask(const std::string& question, std::function<void(bool)> answer) override {
    if (!qel_OKCancelForm) return;
    qel_OKCancelForm->Ask(0, question, [answer](bool ok, int32_t) { answer(ok); });
  }
  void RestartWeather(uint16_t map) override {
    UpdateWeatherForMap(map);
    if (qel_Weather) qel_Weather->FMapHasWeather = MapHasWeather(map) ? 1 : 0;
  }
  void LoadInsideScene(const std::string& name) override {
    if (qel_SceneHandle) qel_SceneHandle->LoadScene(name);
  }
  void ArmBorderWait() override {
    if (qel_Cursor) {
      qel_Cursor->LoadSlot(kBorderWaitCursor, "cursor\\cur40_02.ani");
      qel_Cursor->SetKind(kBorderWaitCursor);
      qel_Cursor->SetActionMode(true);
    }
    if (qel_SceneCtrl) {
      qel_SceneCtrl->FActionStart = qel_NowTime;
      qel_SceneCtrl->FActionRunning = true;
    }
  }

 private:
  static constexpr int kBorderWaitCursor = 55;
  ServiceSlot<TCartStageService> FSlot{qel_CartStageService, this};
};

}  // namespace

void RegisterStageCarts() {
  SetSceneObjectMaker("TStageCartHost", [] { return std::make_shared<TStageCartHost>(); });
}
