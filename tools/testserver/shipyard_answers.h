#pragma once
// The shipyard and harbour of the test server. Ordering a ship (156/1)
// is accepted (186/1) and opens the yard (186/4) with the builders idle
// and a stock of sample parts (186/5, 186/6), followed by the role's
// money as the server keeps it (message 123); making a part oneself
// (156/2) starts the builder (186/7), whose full bar (156/4) finishes it
// (186/9); discarding (156/5), placing (156/6) and taking a part back
// into the stock (156/20) are confirmed (186/10, 11, 40); the done button
// (156/7) finishes the ship (186/13). The menus' requests are answered
// with the role's ships: rebuild (9 -> 186/14), sail out (11 -> 15),
// supplies (24 -> 44), sale (27 -> 47), repair (22 -> 49), thunder shells
// (from the list, 83); the ships' own actions are confirmed: sold (28 ->
// 186/48), repaired (45 -> 186/42), consigned (65 -> 186/103). The ship
// market (66) lists two ships (186/104), shows a ship's parts (68 ->
// 186/107) and sells one under its new name (67 -> 186/106 and the
// purse); a ship bought through the harbour (51) joins the role's ships.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TYardMessages = std::vector<std::pair<uint8_t, std::string>>;

struct YardShip {
  uint8_t Number = 0;
  uint8_t Kind = 0;
  std::string Name;  // GBK
};

struct ShipyardState {
  // The role's money as the server keeps it (the sample role's purse).
  uint32_t Money = 2500000000u;
  std::vector<YardShip> Ships;
  // The ship in the yard: its number, kind, name, and what lies in its
  // cells, its stock and its builder slots.
  uint8_t Ship = 0, Kind = 0;
  std::string Name;
  std::vector<std::pair<uint8_t, std::pair<uint8_t, uint8_t>>> Cells;  // cell, {code, durability}
  std::vector<std::pair<uint8_t, uint8_t>> Stock;                      // code, durability
  uint8_t Building[5] = {};                                            // slot -> part code
  int Orders = 0, Placements = 0, Finished = 0;
  // The market's ships bought so far (by number).
  std::vector<uint8_t> Sold;
};

// The answers to one request 156 (body from the code byte on); none for a
// sub-code the shipyard does not answer or a body too short for it.
TYardMessages ShipyardAnswer(const std::string& body, int32_t ownId, ShipyardState& state);

// The new ship's cost (money) by kind 1..6, as the client mirrors it.
uint32_t YardShipCost(uint8_t kind);

}  // namespace testserver
