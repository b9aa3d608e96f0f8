#pragma once
// The safe trade between two players, as the client mirrors it: the server
// runs the trade; the controller keeps both offers as the server confirmed
// them, takes the own offered items out of the bags (so the bags show what
// is still at hand) and puts them back when the trade ends without a swap,
// and owns the trade window while a trade runs. One trade at a time.
#include <array>
#include <cstdint>
#include <string>

class TLorn_PlayerTradeItemForm;

// One item of an offer; code 0 is an empty slot.
struct TradeOfferSlot {
  int16_t ItemCode = 0;
  int16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Spare = 0;
};

// The final question's tag on the shared yes/no dialog.
constexpr int32_t kTradeQuestionTag = 929;
// Role ids of GM characters: shown as "GM" and the id; a GM's own window
// offers nothing (the server decides what a GM may do).
constexpr int32_t kTradeGmFirst = 421, kTradeGmLast = 430;
bool IsTradeGmId(int32_t roleId);

class TLorn_PlayerTradeHandle {
 public:
  static constexpr int32_t kSlots = 12;  // two columns of six, column x 6 + row

  // Makes the trade window, shows it modal and takes the own name.
  TLorn_PlayerTradeHandle();
  ~TLorn_PlayerTradeHandle();
  TLorn_PlayerTradeHandle(const TLorn_PlayerTradeHandle&) = delete;
  TLorn_PlayerTradeHandle& operator=(const TLorn_PlayerTradeHandle&) = delete;

  void SetTraders(int32_t requesterId, int32_t partnerId);
  // The server accepted (or took back) an own item: it leaves (or returns
  // to) the bag with the slot; a 13th item or a removal that matches no
  // slot changes nothing.
  void AddOwnItem(uint16_t code, uint16_t value, uint8_t grade);
  void RemoveOwnItem(uint16_t code, uint16_t value, uint8_t grade);
  void AddPartnerItem(uint16_t code, uint16_t value, uint8_t grade);
  void RemovePartnerItem(uint16_t code, uint16_t value, uint8_t grade);
  // Every own slot's item back into the bags; the slots keep their items.
  void ReturnOwnItems();
  // The partner's money and items into the purse and bags.
  void ReceiveGoods();
  // The final question (yes/no dialog, tag 929).
  static void AskFinalConfirm();
  // Its answer: yes sends step 3 and gives the window its modality back; no
  // sends step 4 and, when a trade runs, ends it locally.
  static void AnswerFinalConfirm(bool ok);
  // The window's close button: asks the server to cancel; the trade ends
  // when it answers.
  void RequestCancel();
  // Ends the trade without a swap: own money and items back, the window
  // retired, and this controller freed (nothing of it may be used after).
  void CloseTrade();

  std::array<TradeOfferSlot, kSlots> FOwnSlots{};
  uint32_t FOwnMoney = 0;  // offered; goes back to the purse on an end without swap
  std::array<TradeOfferSlot, kSlots> FPartnerSlots{};
  int32_t FOwnSlotCount = 0;
  std::string FOwnName;
  std::string FPartnerName;
  uint32_t FPartnerMoney = 0;
  std::string FStatusText;
};

// The running trade and its window; both null while no trade runs.
extern TLorn_PlayerTradeHandle* qel_PlayerTrade;
extern TLorn_PlayerTradeItemForm* qel_PlayerTradeForm;

// Message 31: a new trade between the two ids. A trade still running ends
// first as a cancel does (own money and items back, its window retired).
void OpenPlayerTrade(int32_t requesterId, int32_t partnerId);
// Message 34: the partner's goods are received and the trade ends.
void FinishPlayerTrade();
// The game stage ends: the controller and the window go at once, without
// the returns of a cancel (the role goes with the stage).
void FreePlayerTrade();
