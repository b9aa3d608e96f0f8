#pragma once
// The server's side of the bank, the backpack, the bag item's storage and
// the auction house, kept per connection:
// - bank: money requests 33/0..2 answered with 38, the open request 35 with
//   the bank's list (39), the fee question 113 with 136, store and take-out
//   requests 34/0..1 with 40;
// - backpack: the refill 193/1/3 answered with three entries (93/1/1) or,
//   while it still holds any, "not yet" (93/1/2); a take 193/1/2 with
//   93/1/3;
// - bag storage: 152/175 with the storage (184/177), 152/173 and 152/174
//   with 184/178 or 184/179 and the not-empty flag (184/180);
// - auction: entering (52) shows the four channels (55) with their status
//   (60), a bid (54) becomes the highest (58), a listing (53) is accepted
//   (56/1) and queued (56/8), the rank query (148/19) lists the own items
//   (181/32).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

struct TBankItem {
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;
};

struct TBackpackPlace {
  int32_t Key = 0;
  int32_t ItemCode = 0;
  int32_t Count = 0;
};

struct TBankState {
  bool HasRole = false;  // set from the sample role at the first request
  uint32_t Money = 0;
  int32_t Balance = 0;
  std::vector<TBankItem> Items;
  std::vector<TBackpackPlace> Pack;
  int32_t NextKey = 1;
  std::vector<RoleItem> BagStore;
  std::vector<TBankItem> Listed;  // the own auction listings
};

// The fee of one stored piece, shared with the client's sample data.
constexpr int32_t kSampleStorageFee = 20;
// The bank's items at the start: two kinds of the sample item table, so
// that the list shows lines.
std::vector<TBankItem> SampleBankItems();
// The four auction channels' offers: (channel, item code, price).
struct TSampleLot {
  uint8_t Channel;
  uint16_t Code;
  int32_t Price;
};
std::vector<TSampleLot> SampleAuctionLots();

using TBankMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsBankRequest(const std::string& body);
TBankMessages BankAnswer(const std::string& body, const SampleRole& role, int32_t ownRoleId,
                         TBankState& state);

}  // namespace testserver
