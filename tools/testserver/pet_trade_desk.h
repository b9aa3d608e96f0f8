#pragma once
// The server's side of the Q-pet trade (requests 151 subs 21..24): the
// owner of a pet picks a buyer, who pays with money and items. The desk
// opens the trade on both sides (183/27 with the owner's pet), passes every
// offer and the money on to both (183/28, 29), reports each confirmation
// (183/31 state 1) and, once both have confirmed, completes it (183/30):
// the owner's pet leaves him (183/15) and follows the buyer (183/10, 22,
// 14). A cancel or a side leaving the game ends it for both (183/31
// state 0). The sample server keeps one pet a role: a buyer who has one is
// refused (183/31 state 4).
//
// One town man buys whatever pet he is offered (the demo has one client):
// the blacksmith puts a roast chicken and some money on the table and
// confirms as soon as the owner has.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "testserver/pet_answers.h"
#include "testserver/trade_answers.h"

namespace testserver {

// The town's pet buyer and what he pays.
constexpr int32_t kTownPetBuyerId = kTownTraderId;
constexpr uint16_t kTownPetBuyerGoods = kTownTraderGoodsCode;
constexpr uint32_t kTownPetBuyerMoney = 300;

class TPetTradeDesk {
 public:
  // What the desk asks of the server: the pet a role in the game keeps
  // (nullptr when the role is not online) and the money it holds.
  struct TRoles {
    std::function<TPetState*(int32_t)> PetOf;
    std::function<uint32_t(int32_t)> MoneyOf;
  };
  static bool IsRequest(const std::string& body);
  // Answers request 151/21..24 of role own.
  TTradeMessages Answer(int32_t own, const std::string& body, const TRoles& roles);
  // The role left the game: a trade it ran ends for the other side.
  TTradeMessages Leave(int32_t role);
  bool Trading(int32_t role) const;

 private:
  struct TEntry {
    uint16_t Code = 0, Value = 0;
    uint8_t Grade = 0;
  };
  struct Trade {
    int32_t Owner = 0, Buyer = 0;
    bool Scripted = false;  // the buyer is the town's pet buyer
    bool OwnerConfirmed = false, BuyerConfirmed = false;
    bool PetOffered = false;
    uint32_t Money = 0;
    std::vector<TEntry> Items;  // the buyer's offered items
  };
  Trade* Find(int32_t role);
  void End(int32_t role);
  TTradeMessages Complete(Trade& t, const TRoles& roles);
  std::vector<Trade> FTrades;
};

}  // namespace testserver
