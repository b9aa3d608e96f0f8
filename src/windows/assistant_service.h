#pragma once
// What the stage asks of the assistant panel, which lives in a feature
// area: the F12 toggle and the panel's automatic steps once a frame in the game stage. The feature
// installs its owner for the game stage's lifetime; until then nothing
// happens. Command 8036 reaches the panel through the command windows'
// ToggleAssistant hook.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class TAssistantService {
 public:
  virtual ~TAssistantService() = default;
  // Shows or hides the panel when the server has enabled it, else says so.
  virtual void TogglePanel() {}
  // After the enter-world message: the panel takes the server's switch
  // without showing (its settings load once the panel is enabled).
  virtual void RefreshAvailability() {}
  // The automatic steps, after the scene's tick.
  virtual void Tick() {}
  // The server's answers to the panel's compose requests: a made item and
  // a work failure are counted; a refusal for want of level, materials or the
  // organisation's money stops auto compose.
  virtual void ComposeSucceeded() {}
  virtual void ComposeFailed() {}
  virtual void StopAutoCompose() {}
  // Every key pressed, before anything else: true when the panel's battle
  // hotkeys used it.
  virtual bool BattleKey(uint16_t /*key*/, TShiftState /*shift*/) { return false; }
};

extern TAssistantService* qel_AssistantService;
