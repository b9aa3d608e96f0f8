#pragma once
// Message 189, the resources family's own small sub-codes: the servant's
// state, the basic life-skill table, the offline-practice answer, a role
// value, the three NPCs' looks, the bank lock, a confession of love and an
// attribute set by the server. The stalls, the radar, repair, furnace and
// game sub-codes are their windows' own. The reader starts at the sub-code.
#include <array>
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleResourceMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The answer of the confession question: the asking player's id as its tag
// (-1: nothing to answer).
void AnswerConfession(int32_t tag, bool accepted);
void RegisterResourceFamily(TClientRegistry& registry);

// What these sub-codes keep for the rest of the client.
struct TResourceValues {
  uint8_t ServantState = 0;  // 0 none, 1 or 2 a servant kind
  uint16_t ServantWord = 0;
  int32_t ServantValue = 0;
  int32_t RoleValue = 0;   // sub-code 65's value
  uint8_t BankLocked = 0;  // 1: the bank is locked
  // Three entries of 45 bytes: the look selector at 28, the short name (a
  // length byte and up to 4 bytes) at 29, a byte at 8.
  std::array<uint8_t, 135> NpcLooks{};
};
TResourceValues& ResourceValues();
