#pragma once
// The server's side of an NPC shop: the open request (9) is answered with
// the shop's goods (message 9) and the prices the NPC pays for the role's
// items (27), which open the client's shop window; a purchase (10) with
// its results (10), granted while the money lasts; a sale (50) with its
// results (52); the goods request after a purchase (43) with the prices
// again, the bought items among them. The server keeps the role's money
// and carried items per connection.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

struct TShopState {
  bool HasRole = false;  // set from the sample role at the first request
  uint32_t Money = 0;
  std::vector<RoleItem> Carried;
  uint16_t Store = 0;  // the open shop, 0: none
};

// One kind of goods of a shop.
struct TShopGoods {
  uint16_t Code = 0;
  uint16_t Value = 0;
  int32_t Price = 0;
};
// The goods of a store number: the waiter's buns and drinks; none for a
// store the sample world does not have.
std::vector<TShopGoods> ShopGoods(uint16_t store);

using TShopMessages = std::vector<std::pair<uint8_t, std::string>>;

// True for the requests answered here.
bool IsShopRequest(const std::string& body);
TShopMessages ShopAnswer(const std::string& body, const SampleRole& role, TShopState& state);

}  // namespace testserver
