#pragma once
// The server's side of the players' stalls (request 160, message 189): it
// keeps each role's stall (goods, prices, hawking lines, set up or not),
// answers the owner's puts, takes, prices and lines, shows a stall that is
// set up to every role in the game (189/26) and carries out a purchase for
// both sides (189/29). The portable stall's requests are answered the same
// way with its own sub-codes, with a cash box and a term.
//
// The town's blacksmith keeps a stall of his own from the start, so that
// a single client has someone to buy from. A role entering for the first
// time is given the two stall items and a jade pendant to sell; each
// role's purse starts at the sample role's money, a purchase takes the
// price from the buyer's and gives it to a personal stall's owner (123/60
// to each), a portable stall's takings go to its cash box.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testserver/population.h"
#include "testserver/trade_answers.h"

namespace testserver {

constexpr int32_t kStallKeeperId = 30001;      // the town's blacksmith
constexpr uint16_t kStallKeeperGoods = 44151;  // pine wood
constexpr uint32_t kStallKeeperPrice = 20;
constexpr uint16_t kSampleCommerceLevel = 20;
constexpr double kSamplePortableTermDays = 7.0;
constexpr uint16_t kStallItemCode = 58257, kPortableStallItemCode = 37148;
constexpr uint16_t kStallSampleGoods = 44170;  // a jade pendant
// Free ground of the sample town with room for a stall of either kind
// around and below the point, and a second point 200 pixels east of it.
constexpr TownPoint kStallGround{720, 160}, kStallNeighbour{920, 160};
constexpr uint32_t kSamplePortableCash = 1200;

class TStallDesk {
 public:
  TStallDesk();
  // What a role entering the game learns: its commerce level, the portable
  // stall's term and cash box, its own stall's goods, and every stall set
  // up now.
  TTradeMessages Entered(int32_t own);
  // Answers request 160 (body from the request code on) of role own;
  // inGame lists every role in the game, own included.
  TTradeMessages Answer(int32_t own, const std::string& body, const std::vector<int32_t>& inGame);
  // Whether the request is one of the stalls'.
  static bool IsStallRequest(const std::string& body);

  struct Good {
    uint16_t Code = 0, Value = 0;
    uint8_t Grade = 0;
    uint16_t Count = 0;
    uint16_t PriceItem = 0, PriceCount = 0;
    uint32_t Money = 0;
  };
  struct Stall {
    std::vector<Good> Goods;
    std::array<std::string, 5> Lines;
    bool Open = false;
    bool Portable = false;
    uint32_t Cash = kSamplePortableCash;
  };
  const Stall* StallOf(int32_t role) const;
  // A scripted man's stall, opened and closed with his coming and going:
  // a press on one of its goods on the map is answered like a player's.
  void OpenStall(int32_t owner, const std::vector<Good>& goods);
  void CloseStall(int32_t owner) { FStalls.erase(owner); }
  uint32_t PurseOf(int32_t role) { return Purse(role); }

 private:
  Stall& Of(int32_t role) { return FStalls[role]; }
  // The 189/26 (or 46) record of a role's open stall.
  std::string StallRecord(int32_t owner, const Stall& s) const;
  TTradeMessages Buy(int32_t buyer, int32_t owner, uint8_t slot, uint16_t quantity, uint8_t offset);
  // The role's money as this desk keeps it (the sample role's at first).
  uint32_t& Purse(int32_t role);
  std::map<int32_t, Stall> FStalls;
  std::map<int32_t, uint32_t> FPurses;
  std::set<int32_t> FGiven;
};

}  // namespace testserver
