#pragma once
// The event scenes' progress through the competitions family (message
// 169): the event stage and its progress flags, which show the scene's
// elements and NPCs stage by stage, the event NPCs placed and taken away,
// the event switches that show their NPCs, and the notices of the four sacred beasts' and the wind demon's
// skills.
#include <array>
#include <cstdint>

class TClientRegistry;

// The event's stage and the fifth stage's own marks, kept for the game
// stage. The progress flags 19..40 are the control bar's event flags
// 1..22, which the event scenes read.
// SEAM: the control bar's event display reads the stage, and the command
// panel its switches, once they are drawn.
struct TEventSceneState {
  // The own character's event flag (99) and the command panel's event
  // switches 1..6 (183, 185, 198, 203, 205, 213).
  uint8_t FOwnEventFlag = 0;
  std::array<uint8_t, 7> FPanelSwitches{};
  uint8_t FStage = 0;  // 1..7
  uint8_t FStage5Marker = 0;
  std::array<uint8_t, 21> FStage5Flags{};  // 1..20
};

extern TEventSceneState qel_EventScene;

// Sub-codes 99, 101, 142..148, 173, 174, 183, 185, 198, 203, 205 and 213
// of message 169. (Sub-code 98 carries the
// maze map's sections.)
void RegisterEventScenes(TClientRegistry& registry);
