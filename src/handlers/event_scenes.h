#pragma once
// The event scenes' progress through the competitions family (message
// 169): the event stage and its progress flags, which show the scene's
// elements and NPCs stage by stage, and the notices of the four sacred
// beasts' and the wind demon's skills.
#include <array>
#include <cstdint>

class TClientRegistry;

// The event's stage and the fifth stage's own marks, kept for the game
// stage. The progress flags 19..40 are the control bar's event flags
// 1..22, which the event scenes read.
// SEAM: the control bar's event display reads the stage once it is drawn.
struct TEventSceneState {
  uint8_t FStage = 0;  // 1..7
  uint8_t FStage5Marker = 0;
  std::array<uint8_t, 21> FStage5Flags{};  // 1..20
};

extern TEventSceneState qel_EventScene;

// Sub-codes 142..148, 173 and 174 of message 169. (Sub-code 98 carries the
// maze map's sections.)
void RegisterEventScenes(TClientRegistry& registry);
