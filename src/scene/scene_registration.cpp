// The scene registers its routes and its games' input here.
#include "gui/client_registry.h"
#include "gui/scene_editor_dispatch.h"
#include "gui/qel_menu_handler.h"
#include "scene/editor_scenes.h"
#include "scene/scene_ctrl.h"
#include "scene/events/event_messages.h"
#include "scene/scene_messages.h"

namespace {

// The input the window manager hands the scene while it runs a game or the
// dice screen.
class TSceneGames : public TSceneGameInput {
 public:
  void MiniGamePress(int button, TShiftState shift, int32_t x, int32_t y) override {
    if (qel_SceneCtrl) qel_SceneCtrl->GameMouseDown(button, shift, x, y);
  }
  // The game's release also reaches the focused widget (the chat line keeps
  // working beside a game).
  void MiniGameRelease(int button, TShiftState shift, int32_t x, int32_t y) override {
    if (!qel_SceneCtrl) return;
    qel_SceneCtrl->GameMouseUp(button, shift, x, y);
    if (button == 0 && qel_MenuHandler) qel_MenuHandler->ReleaseFocused(shift, x, y);
  }
  void MiniGameMove(TShiftState shift, int32_t x, int32_t y) override {
    if (qel_SceneCtrl) qel_SceneCtrl->GameMouseMove(shift, x, y);
  }
  void MiniGameKeyDown(uint16_t& key, TShiftState shift) override {
    if (qel_SceneCtrl) qel_SceneCtrl->GameKeyDown(key, shift);
  }
  void MiniGameKeyUp(uint16_t& key, TShiftState shift) override {
    if (qel_SceneCtrl) qel_SceneCtrl->GameKeyUp(key, shift);
  }
  void DicePress(int button, TShiftState shift, int32_t x, int32_t y) override {
    if (qel_SceneCtrl) qel_SceneCtrl->DiceMouseDown(button, shift, x, y);
  }
  void DiceRelease(int button, TShiftState shift, int32_t x, int32_t y) override {
    if (qel_SceneCtrl) qel_SceneCtrl->DiceMouseUp(button, shift, x, y);
  }
  void DiceMove(TShiftState shift, int32_t x, int32_t y) override {
    if (qel_SceneCtrl) qel_SceneCtrl->DiceMouseMove(shift, x, y);
  }
  // The light preview's ground (scene kind 10).
  bool DemoWindowOpen() const override { return qel_LightPreviewScene != nullptr; }
  void DemoPress(int32_t x, int32_t y, int button) override {
    if (qel_LightPreviewScene) qel_LightPreviewScene->Press(button, x, y);
  }
};

// The light builder (scene kind 11) takes the editors' mouse.
class TSceneEditors : public TSceneEditorInput {
 public:
  void BuildLightPress(int button, TShiftState, int32_t x, int32_t y) override {
    if (qel_LightBuilderScene) qel_LightBuilderScene->Press(button, x, y);
  }
  void BuildLightMove(TShiftState, int32_t x, int32_t y) override {
    if (qel_LightBuilderScene) qel_LightBuilderScene->Move(x, y);
  }
  void BuildLightRelease(int button, TShiftState, int32_t x, int32_t y) override {
    if (qel_LightBuilderScene) qel_LightBuilderScene->Release(button, x, y);
  }
};

}  // namespace

void RegisterScene(TClientRegistry& registry) {
  static TSceneGames games;
  registry.SetSceneGameInput(games);
  // The editors' input is the gui's dispatcher; the light builder is one
  // of its editors.
  static TSceneEditors editors;
  SceneEditorDispatch().Set(TSceneEditorKind::Light, editors);
  RegisterSceneMessages(registry);
  RegisterEventMessages(registry);
}
