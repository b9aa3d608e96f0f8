#pragma once
// The porter service brings what the own man's work uses up: the food of
// every work and the tools of the three tool works.
#include <cstdint>

class Tqel_StageCtrl;

// The food the porter brings for every work.
constexpr uint16_t kPorterFood = 28007;

enum class TPorterAsk : uint8_t { Food = 1, Tools = 2, Both = 3 };

// Only while the porter is hired and the own man works in state 3, 4 or 5:
// the food goes into the shortcut slots from the bags, or the porter is
// asked for it when fewer than 2 are carried; the state's tool is asked for
// when fewer than 2 are carried.
void AskPorterForMore(Tqel_StageCtrl& stage, uint8_t workState, TPorterAsk what);
