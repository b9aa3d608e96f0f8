#pragma once
// Line handlers of the list dialog for the logistics centre: the withdraw
// list (a click opens the strongbox with the line, a right click asks how
// many), the two deposit lists (a right click asks how many to store) and
// the item description of a rested-on line. The strongbox window and the
// advanced-skill manager's deposit tables and answers are reached through
// hooks their owners install.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TMorv_Form;

// One entry of the withdraw list as the centre listed it.
struct TStoredRecord {
  uint16_t ItemNo = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;
  std::string Name;  // at most 20 bytes
};

// A deposit candidate of the advanced-skill manager's tables.
struct TDepositCandidate {
  uint16_t ItemNo = 0;
  int32_t Count = 0;
  std::string Name;
};

struct TLogisticsState {
  static constexpr size_t kMaxRecords = 5000;
  // The withdraw list's entries, refilled by the strongbox contents message
  // each time it lists them; line k of the list is record k.
  std::vector<TStoredRecord> Records;
  int32_t PendingLine = 0;  // 1-based, the line the strongbox steps work on
  int32_t CountEntered = 0;
};
TLogisticsState& LogisticsState();

// The strongbox's code dialog (Tquov_ApplyStrongBox) and the storage
// dialogs install these at the game stage's start.
struct TLogisticsHooks {
  // Shows the strongbox window (made when missing) in mode 1 or 2.
  std::function<void(int32_t mode)> ShowStrongBox;
  // Candidate `line` (1-based) of deposit table 1 or 2; false when none.
  std::function<bool(int32_t table, int32_t line, TDepositCandidate& out)> DepositCandidate;
  // The deposit question's answer for table 1 or 2.
  std::function<void(int32_t table, bool ok, int32_t count)> DepositAnswer;
};
TLogisticsHooks& LogisticsHooks();

// The logistics lists' window (the item lists' picture, place and colours)
// with its title, and a line of one: the name padded to 24, "x " and the
// count.
void SetUpLogisticsList(TMorv_Form& f, const char* utf8Title);
std::string LogisticsLine(const std::string& name, uint16_t count);

void ShowStoredItemInfo(TMorv_Form& form, int32_t index);
void OpenStrongBox(TMorv_Form& form, int32_t line);
void AskWithdrawCount(TMorv_Form& form, int32_t line);
void WithdrawCountEntered(TMorv_Form& form, bool ok, int32_t count);
void AskDepositCount(TMorv_Form& form, int32_t line);
void AskDepositCount2(TMorv_Form& form, int32_t line);
