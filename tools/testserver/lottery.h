#pragma once
// The server's side of the six-number lotto and the lottery word cards
// (request 162): it sells groups at the client's price, draws the demo's
// numbers, reports purchases and prizes by matching them against the draw,
// takes claims once a draw; it keeps each role's word counts, takes gift
// exchanges, and relays a word trade between two roles, or plays the town
// trader's side itself. An offer changed after a confirmation takes both
// confirmations back, as the client does.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/tablegames/lotto/lotto_wheel.h"
#include "testserver/trade_answers.h"

namespace testserver {

// The demo's draws: the last one drawn, in which every role holds two own
// picks (one with a third prize, one with a common prize), and the one on
// sale, which the server draws when asked.
constexpr uint16_t kLottoDemoDraw = 12;
constexpr LottoDrawResult kLottoDemoResult = {3, 14, 22, 29, 37, 48, 7};
constexpr LottoGroup kLottoDemoThirdPrize = {3, 14, 22, 29, 37, 6};
constexpr LottoGroup kLottoDemoCommonPrize = {3, 14, 22, 40, 41, 42};
constexpr uint16_t kLottoSaleDraw = 13;
constexpr LottoDrawResult kLottoSaleResult = {5, 11, 19, 27, 33, 41, 2};
// What the server puts in the purse of a role it sends to the counter, so
// that the demo's new role can buy.
constexpr uint32_t kLottoDemoPurse = 100000;
// The first prize's pool of every draw and the lotto's first-prize winner
// the server names.
constexpr int64_t kLottoFirstPool = 1000000;
// The word counts a role starts with: two of each of words 1..14, five of
// word 4, one of each weapon word and none of the wildcard.
std::array<uint16_t, 22> LottoStartWords();
// The scripted trader's offer: words 5 and 9, and money.
constexpr uint16_t kLottoTraderWord5 = 2, kLottoTraderWord9 = 1;
constexpr uint32_t kLottoTraderMoney = 500;

class TLottoDesk {
 public:
  static bool IsLottoRequest(const std::string& body);
  // Answers request 162 of role own, whose purse starts at startMoney;
  // online(id) tells whether id is a role in the game on a connection.
  TTradeMessages Answer(int32_t own, const std::string& body, uint32_t startMoney,
                        const std::function<bool(int32_t)>& online);
  // The draw on sale for these roles: its number and open sales.
  TTradeMessages SaleOpen(const std::vector<int32_t>& roles) const;
  // The draw on sale is drawn for these roles: its number, the
  // announcement, the seven balls one by one and the result.
  TTradeMessages Draw(const std::vector<int32_t>& roles);
  // The role's purse as the server has just set it.
  void SetPurse(int32_t role, uint32_t money) { Of(role, money).Money = money; }
  // A role's word counts (11), as its query is answered.
  TTradeMessages WordCounts(int32_t role, uint32_t startMoney);
  // The inviter asks to trade word cards (15 to the asked role).
  TTradeMessages Invite(int32_t inviter, int32_t asked);
  bool Trading(int32_t role) const;

 private:
  struct Bought {
    uint16_t Draw = 0;
    LottoGroup Group{};
  };
  struct Account {
    uint32_t Money = 0;
    uint16_t OwnCount = 0, ComputerCount = 0;
    std::vector<Bought> OwnGroups, ComputerGroups;
    std::array<uint16_t, 22> Words{};
    std::set<uint16_t> Claimed;
  };
  struct Side {
    int32_t Id = 0;
    std::array<uint16_t, 22> Offer{};
    uint32_t Money = 0;
    bool Confirmed = false, Traded = false;
  };
  struct WordTrade {
    Side Inviter, Asked;
    bool Accepted = false;
  };
  Account& Of(int32_t role, uint32_t startMoney);
  WordTrade* TradeOf(int32_t role);
  TTradeMessages AnswerWords(int32_t own, uint8_t sub, const std::string& body,
                             const std::function<bool(int32_t)>& online, Account& a);
  TTradeMessages PrizeReport(int32_t own, uint16_t draw, const Account& a) const;
  // The result of a drawn draw, none for the others.
  const LottoDrawResult* ResultOf(uint16_t draw) const;
  std::map<int32_t, Account> FAccounts;
  bool FSaleDrawn = false;
  std::vector<WordTrade> FTrades;
};

}  // namespace testserver
