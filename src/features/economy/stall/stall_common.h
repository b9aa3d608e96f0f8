#pragma once
// What the personal stall (opened by item 58257, bound to the commerce
// skill) and the portable stall (item 37148, with a term and a cash box)
// share: one set of windows parameterised by the stall's kind, the
// request sub-codes and texts of each kind, the price changes waiting for
// the server's answer, and the small rules both follow.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/hud/control_form.h"
#include "world/role/role_records.h"

enum class TStallKind : uint8_t { Personal = 0, Portable = 1 };
constexpr int kStallKinds = 2;

// The request sub-codes (request 160) and the texts that differ by kind.
struct TStallSettings {
  uint8_t PutSub, TakeSub, PriceSub, HawkSub, SetUpSub, PackSub, BuySub;
  const char* TakePromptOpen;   // before the item name
  const char* TakePromptClose;  // after it
  const char* CancelSaleEnd;    // after the item name of the cancel question
  const char* RowTimes;         // between a cut name and the count
  size_t RowCut;                // bytes of a long name kept in a row
  // The personal stall keeps one waiting price per kind (a new request
  // replaces the old); the portable stall queues them in request order.
  bool PendingReplaces;
  // The personal stall limits the priced kinds by the commerce level.
  bool LimitsPricedKinds;
};
const TStallSettings& StallSettings(TStallKind kind);

// A price change sent and not answered yet.
struct PendingPrice {
  int16_t ItemCode = 0, Value = 0, PriceItemCode = 0, PriceItemCount = 0;
  uint32_t PriceMoney = 0;
};
std::vector<PendingPrice>& PendingPriceList(TStallKind kind);
void AddPendingPrice(TStallKind kind, int16_t code, int16_t value, int16_t priceItemCode,
                     int16_t priceItemCount, uint32_t money);
void RemovePendingPrice(TStallKind kind, int16_t code, int16_t value);
int IndexOfPendingPrice(TStallKind kind, int16_t code, int16_t value);
// Records a price request: the personal stall replaces an older one.
void NotePriceRequest(TStallKind kind, int16_t code, int16_t value, int16_t priceItemCode,
                      int16_t priceItemCount, uint32_t money);
// Copies the first waiting price of the item's kind into it; false when
// none waits.
bool CopyPendingPrice(TStallKind kind, StallEntry& item);
// The row of a kind among the first count rows, -1 when none.
int IndexOfStallRow(const StallEntry* rows, int32_t count, int16_t code, int16_t value);

bool IsStallItemPriced(const StallEntry& item);
// The number of kinds that may be priced at once at a commerce level.
int PricedKindLimit(int level);

// The item's name from the item table, empty for an unknown code.
std::string StallItemName(uint16_t code);
uint8_t StallDefaultGrade(uint16_t code);
uint8_t StallTransferClass(uint16_t code);
// A name cut to at most `bytes` bytes, never inside a double-byte
// character.
std::string CutGbkName(const std::string& name, size_t bytes);
// The text of a stock row: the name (a long one cut) and the count.
std::string StallRowText(TStallKind kind, uint16_t code, uint16_t count);
// The price as the stock and price windows show it for a hovered row.
std::string StallPriceText(const StallEntry& item);

std::string StallText(const char* utf8);
void SendStallRequest(uint8_t sub, const std::string& payload);

// Whether the own character keeps a stall open on the map (its man's
// stall mark).
bool OwnStalling();

// The portable stall's state as the server's messages leave it (kept with
// the control bar).
Tqel_ControlForm::TPortableStallState& PortableStall();
// Set up on the map: the own stall mark or the set-up flag.
bool PortableStalling();
// The term has run out (the stored term is 0 or less).
bool PortableStallExpired();
