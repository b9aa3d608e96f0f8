// The player's two aids: the little ghost's window with its messages, and
// the assistant panel with its toggles and its automatic steps.
#include <memory>

#include "features/assistant/assistant_panel.h"
#include "features/assistant/little_ghost_messages.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"
#include "windows/assistant_service.h"
#include "windows/command/command_form.h"
#include "world/role/role_data_messages.h"
#include "world/world_services.h"

namespace {

// The panel as the stage and the command panel reach it, while the game
// stage lives: made with it, freed with it, so a new login reads the new
// character's settings.
class TAssistantWindows : public TAssistantService {
 public:
  TAssistantWindows() {
    CommandWindows().ToggleAssistant = [] { AssistantPanel().TogglePanel(true); };
  }
  ~TAssistantWindows() override {
    CommandWindows().ToggleAssistant = nullptr;
    FreeAssistantPanel();
  }
  void TogglePanel() override { AssistantPanel().TogglePanel(true); }
  void RefreshAvailability() override {
    if (qel_AssistantEnabled != 0) AssistantPanel().TogglePanel(false);
  }
  // Nothing runs, and nothing is made, until the server enables the panel.
  void Tick() override {
    if (qel_AssistantEnabled != 0) AssistantPanel().Tick();
  }
  void ComposeSucceeded() override { AssistantPanel().ComposeSucceeded(); }
  void ComposeFailed() override { AssistantPanel().ComposeFailed(); }
  void StopAutoCompose() override { AssistantPanel().StopAutoCompose(); }
  bool BattleKey(uint16_t key, TShiftState shift) override {
    return AssistantPanel().HandleBattleHotkey(key, shift);
  }

 private:
  ServiceSlot<TAssistantService> FSlot{qel_AssistantService, this};
};

}  // namespace

void RegisterAssistant(TClientRegistry& registry) {
  RegisterLittleGhost(registry);
  registry.AddWindowClass("TForm3", [] { return static_cast<Tqel_Form*>(new TForm3()); });
  SetSceneObjectMaker("TAssistantWindows", [] { return std::make_shared<TAssistantWindows>(); });
}
