#pragma once
// The event scenes' progress through the competitions family (message
// 169): the event stage and its progress flags, which show the scene's
// elements and NPCs stage by stage, the event NPCs placed and taken away,
// the event switches that show their NPCs, the notices of the four sacred
// beasts' and the wind demon's skills, the event values of the control bar
// and the command panel, the men's event bytes, and a boss event's phases
// with its cell lists and skill captions.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

class TClientRegistry;

// The event's stage and the fifth stage's own marks, kept for the game
// stage. The progress flags 19..40 are the control bar's event flags
// 1..22, which the event scenes read.
// The stage, the switches and the values are kept for the control bar and
// the command panel, but the protocol lays out no drawing of them there;
// only the event scenes' own steps read them.
struct TEventSceneState {
  // The own character's event flag (99) and the command panel's event
  // switches 1..6 (183, 185, 198, 203, 205, 213).
  uint8_t FOwnEventFlag = 0;
  std::array<uint8_t, 7> FPanelSwitches{};
  uint8_t FStage = 0;  // 1..7
  uint8_t FStage5Marker = 0;
  std::array<uint8_t, 21> FStage5Flags{};  // 1..20

  // The control bar's event numbers and bytes (110, 111), the bytes of
  // 117, 121 and 122 and the value of 123; the command panel's three event
  // values (116).
  std::array<int32_t, 3> FEventNumbers{};
  std::array<uint8_t, 3> FEventNumberBytes{};
  uint8_t FByte117 = 0, FByte121 = 0, FByte122 = 0;
  uint16_t FValue123 = 0;
  std::array<uint16_t, 3> FPanelValues{};
  // Event bytes A, B and C of men in view (109, 187, 188), by role id.
  std::unordered_map<int32_t, std::array<uint8_t, 3>> FManEventBytes;

  // A boss event's phases: the switch, the phase byte, a random phase
  // number 1..20 and a phase value; four lists of 15 cells (a, b) with a
  // mark; phase bytes 1 and 2; the phase's end time (129), the time list
  // D last changed (134, 137) and a third start time (138).
  struct TPhaseCell {
    uint8_t A = 0, B = 0, Marked = 0;
  };
  using TPhaseList = std::array<TPhaseCell, 15>;
  uint8_t FBossPhaseOn = 0, FPhaseByte = 0, FPhaseNumber = 0;
  int32_t FPhaseValue = 0;
  std::array<TPhaseList, 4> FPhaseLists{};  // A, B, C, D
  uint8_t FPhaseByte1 = 0, FPhaseByte2 = 0;
  uint32_t FPhaseEnd = 0, FListDTime = 0, FThirdStart = 0;
  // Where the two hidden event NPCs (codes 60234, 60235) stand (112).
  struct THiddenNpc {
    uint16_t Code = 0;
    int32_t Map = 0, X = 0, Y = 0;
  };
  std::array<THiddenNpc, 2> FHiddenNpcs{};
  // The boss caption (GBK), how it is shown and since when.
  std::string FBossCaption;
  uint8_t FCaptionMode = 0;
  uint32_t FCaptionStart = 0;
};

extern TEventSceneState qel_EventScene;
// The map's event NPCs when an event of kind `state` (1..4) starts with
// the given side byte, or when the event ends (state 0): the NPC pairs of
// code 60007 swap, the event's own NPCs go, and in the event scene the
// NPCs and monsters put on the scene's figures. Other states do nothing.
void SwitchEventNpcs(uint8_t state, uint8_t side);

// Sub-codes 99, 101, 104, 109..112, 116, 117, 121..129, 133..138, 140..148,
// 173, 174, 181..183, 185, 187, 188, 198, 203, 205 and 213 of message 169.
// (Sub-code 98 carries the maze map's sections.)
void RegisterEventScenes(TClientRegistry& registry);
