#pragma once
// The server's side of the safe trade between two players (request 28,
// sub-code 1): it pairs the two roles, passes every offer on to both sides
// (messages 32, 33, 188/93, 172/51), counts the confirmations and final
// answers (35) and ends the trade with the swap (34) or a cancel. The
// clients move the goods themselves; the server only mirrors the steps.
//
// One town man trades with whoever asks (the demo has one client): he
// takes the trade at once, offers his goods and money, and confirms and
// answers yes as soon as the player has.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testserver {

// One message for one side of a trade: To is that side's role id.
struct TTradeOut {
  int32_t To = 0;
  uint8_t Code = 0;
  std::string Body;
};
using TTradeMessages = std::vector<TTradeOut>;

// The town's trader (the blacksmith of the sample town, who stands beside
// the entry) and what he offers: a roast chicken of the waiter's and some
// money.
constexpr int32_t kTownTraderId = 30001;
constexpr uint16_t kTownTraderGoodsCode = 31003;
constexpr uint16_t kTownTraderGoodsValue = 0;
constexpr uint8_t kTownTraderGoodsGrade = 0;
constexpr uint32_t kTownTraderMoney = 300;

class TTradeDesk {
 public:
  // Answers request 28/1/x of role own; online(id) tells whether id is a
  // role in the game on another connection.
  TTradeMessages Answer(int32_t own, const std::string& body,
                        const std::function<bool(int32_t)>& online);
  // The town's trader asks role own to trade (the demo's trade, which a
  // screenshot starts): the window opens with his offers.
  TTradeMessages TraderAsks(int32_t own);
  // The role left the game: a trade it ran ends for the partner (35/2).
  TTradeMessages Leave(int32_t role);
  bool Trading(int32_t role) const;

 private:
  struct Side {
    int32_t Id = 0;
    bool Confirmed = false, Yes = false;
  };
  struct Trade {
    Side Requester, Partner;
    bool Scripted = false;  // the partner is the town's trader
  };
  Trade* Find(int32_t role);
  void End(int32_t role);
  std::vector<Trade> FTrades;
};

}  // namespace testserver
