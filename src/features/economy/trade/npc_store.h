#pragma once
// The NPC shop record: the NPC's goods as the server listed them, the
// player's buy and sell picks (at most twelve of each), their totals and
// the two flags that keep the player from trading or leaving while the
// server has not answered. One shop is open at a time (qel_NpcStore); the
// opener makes the record before it asks the server for the shop, and the
// shop window frees it when it closes. The server decides every sale: the
// record only offers the picks, checks load locally and sends them.
#include <array>
#include <cstdint>
#include <memory>

struct TGoodsRow {
  uint16_t ItemCode = 0;
  uint16_t Value = 0;
  uint8_t Flag = 0;  // always 0 from the goods message
  int32_t Price = 0;
};

class TPelk_Store {
 public:
  static constexpr int32_t kMaxRows = 200;
  static constexpr int32_t kMaxPicks = 12;
  // The least time between two accepted confirms.
  static constexpr uint32_t kConfirmGapMs = 2500;

  TPelk_Store() = default;

  // Writes row FRowCount; only a priced row is counted, so a free row is
  // overwritten by the next. False once the list is full: the rest of the
  // goods message is dropped.
  bool AddGoodsRow(uint16_t code, uint16_t value, int32_t price);
  // Row numbers and entry numbers are 1-based; pick indexes 0-based.
  void AddBuyPick(int32_t row);
  void RemoveBuyPick(int32_t index);
  void AddSellPick(int32_t entry);
  void RemoveSellPick(int32_t index);
  void ClearBuyPicks();
  void ClearSellPicks();
  void SumBuyTotal();
  void SumSellTotal();
  // True when the row cannot be carried on top of the picks already made
  // (its notice shown).
  bool BuyPickTooHeavy(int32_t row);
  // Sends the buy picks (also none) while no sale is outstanding; the
  // window may not close until the server has answered.
  void SendBuyPicks();
  // The item count of the bag the shop deals in (kind 0..3 = bags 1..4).
  int32_t BagItemCount(int32_t kind) const;
  // The role's bag 1..4 the shop deals in.
  int Bag() const { return FBagKind + 1; }
  // The goods row of a 1-based row number, null outside the list.
  const TGoodsRow* Row(int32_t row) const;
  // A 0-based entry of the shop's bag that may be picked for sale: an item
  // the NPC prices, idle and not picked yet.
  bool IsPickable(int32_t index) const;

  uint32_t FLastConfirm = 0;
  int32_t FRowCount = 0;
  std::array<TGoodsRow, kMaxRows> FRows{};
  std::array<int32_t, kMaxPicks> FBuyPicks{};
  std::array<int32_t, kMaxPicks> FSellPicks{};
  uint8_t FMode = 0;  // 0 buying, 1 selling
  uint8_t FReady = 1;
  uint8_t FClosable = 1;
  int32_t FBagKind = 0;
  int32_t FBuyPickCount = 0, FSellPickCount = 0;
  int32_t FBuyTotal = 0, FSellTotal = 0;
  int32_t FSelected = 0;
  int32_t FMaxQuantity = 0;
  // The scene effect that waits for the shop to close (0: none).
  uint32_t FEffectToken = 0;
};

// The open shop, null while none is open.
extern TPelk_Store* qel_NpcStore;
// A new record as the open shop (an open one is freed first).
TPelk_Store& NewNpcStore();
void FreeNpcStore();

// The player option of the busy state: 2 while a shop is open, 1 after.
constexpr uint8_t kBusyOption = 5;

// Bag-entry state bits the shop uses: the NPC's price mark and the mark of
// an entry picked for sale.
constexpr uint8_t kStoreSaleMark = 0x80;
constexpr uint8_t kStorePickedMark = 0x10;
// The state (without the price mark) of an entry offered for sale.
constexpr uint8_t kStoreOfferedState = 16;
