#pragma once
// Message 184, a family picked by its first body byte. Every message of it
// ends the map events' wait for a random result; then one row of sub-codes
// takes the rest: the waist pouch and the medicine box of the own role,
// disguises, the weather, the sky lantern, the quizzes, the table games and
// the rows other features add. Sub-codes of no row are ignored.
#include <cstdint>
#include <vector>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// One row: sub-codes First..Last go to Handle with the reader after the
// sub-code.
struct TFamily184Row {
  uint8_t First;
  uint8_t Last;
  void (*Handle)(uint8_t sub, TNetMsgReader& body);
  const char* What;
};
const std::vector<TFamily184Row>& Family184Rows();

void HandleFamily184(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterFamily184(TClientRegistry& registry);
