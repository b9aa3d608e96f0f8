#pragma once
// The bank: money kept on the server (deposit, withdraw, remit) through the
// common dialogs, and items kept there through two windows, the bank's item
// list (take out) and the store window (put in). A controller lives from a
// bank NPC's or the portable bank's first ask until the bank use ends; the
// server's answers (38, 39, 136, 180/10..12) drive it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/net_utils.h"

class TLorn_BankReciveObjForm;
class TLorn_BankItemForm;
class TNetMsgReader;
class Tqel_StageCtrl;
class TClientRegistry;

struct BankEntry {
  int16_t Code = 0;  // 0: the entry holds nothing
  int32_t Count = 0;
  int16_t Value = 0;
  uint8_t Grade = 0;
};

// The bank's item records as the list message and the cabinet deliver them;
// more than this many are never kept (the entry table's size).
constexpr int32_t kBankMaxEntries = 1001;
// Fastest take-out clicks of the list.
constexpr uint32_t kBankTakeIntervalMs = 1000;
// The portable bank items of bag 3.
constexpr uint16_t kPortableBank1 = 48012, kPortableBank2 = 48015;

class TLorn_BankHandle {
 public:
  TLorn_BankHandle();
  ~TLorn_BankHandle();
  TLorn_BankHandle(const TLorn_BankHandle&) = delete;
  TLorn_BankHandle& operator=(const TLorn_BankHandle&) = delete;

  void AskDeposit();
  void DepositAmountEntered(bool ok, const std::string& text);
  void AskWithdraw();
  void WithdrawAmountEntered(bool ok, const std::string& text);
  void AskRemit();
  void RemitNameEntered(bool ok, const std::string& text);
  void RemitAmountEntered(bool ok, int32_t amount);
  void OpenStoreWindow();
  void ShowItemList();
  void TakeOne(int32_t index);
  void TakeCountEntered(bool ok, int32_t count);
  void RequestStore(uint16_t code, uint16_t value, uint8_t grade);
  void ClearStoreBatch();
  bool HasMoney(int64_t amount) const;
  // Adds a bag entry to the store batch; the front holds the lowest grade
  // added so far.
  void AddToBatch(uint16_t code, uint16_t value, uint8_t grade);

  std::vector<uint16_t> FStoreCodes;
  std::vector<uint16_t> FStoreValues;
  std::vector<uint8_t> FStoreGrades;
  uint16_t FPendingCode = 0;
  uint16_t FPendingValue = 0;
  uint8_t FPendingGrade = 0;
  int32_t FMode = -1;  // 0 money, 1 items: what the next list message opens
  std::array<BankEntry, kBankMaxEntries> FEntries{};
  int32_t FEntryCount = 0;
  std::string FRemitName;
  int32_t FSelectedEntry = -1;
};

// The controller, created on first use; null while the bank is not in use.
extern TLorn_BankHandle* qel_BankHandle;
extern TLorn_BankReciveObjForm* qel_BankListForm;
extern TLorn_BankItemForm* qel_BankItemForm;
extern int32_t qel_BankBalance;
extern int32_t qel_BankHeldUnits;
extern int32_t qel_BankStorageFee;
extern uint8_t qel_BankLeftClickStore;
extern int32_t qel_BankMatchingCount;
TlornTime& BankTakeOutTimer();

TLorn_BankHandle& GetBankHandle();
// Frees the controller (its windows stay until the next one replaces them).
void FreeBankHandle();
void CloseBank();
bool HasPortableBankItem();
// Before a bank request: the portable bank item is used when it opened the
// bank.
void UsePortableBank();
// The game stage ends: the controller and both windows go.
void FreeBankWindows();

// The bank item list's line for an entry: the name in 15 bytes, " X ", count.
std::string BankLineText(uint16_t code, int64_t count);

void HandleBankMoneyResult(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleBankList(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleBankStorageFee(Tqel_StageCtrl&, int, TNetMsgReader& body);
// The count the player typed for a store (a cancel or a count of 0 or
// less ends the store); name is the pending item's.
void OnBankStoreCount(bool ok, int32_t count, const std::string& name);
// Message 180, sub-codes 10..12: the headquarters cabinet.
void HandleCabinetMessage(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterBank(TClientRegistry& registry);
