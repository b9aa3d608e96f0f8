#include "testserver/shipyard_answers.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kYardSea = 186;
constexpr uint32_t kYardCost[7] = {0, 50000, 80000, 150000, 200000, 500000, 800000};
constexpr uint32_t kYardMarketPrice = 90000;
constexpr uint32_t kYardRefund = 100, kYardRepairPrice = 3000, kYardShipValue = 40000;

struct YardBody {
  std::string s;
  YardBody& u8(uint32_t v) {
    lebytes::PutU8(s, static_cast<uint8_t>(v));
    return *this;
  }
  YardBody& u32(uint32_t v) {
    lebytes::PutU32(s, v);
    return *this;
  }
  YardBody& name(const std::string& gbk) { return u8(static_cast<uint32_t>(gbk.size())).raw(gbk); }
  YardBody& raw(const std::string& t) {
    s += t;
    return *this;
  }
};

uint8_t YardAt(const std::string& b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}

uint32_t YardU32(const std::string& b, size_t i) {
  return lebytes::U32(lebytes::Bytes(b), i);
}

std::string YardPurse(uint32_t money) {
  std::string p{60, 1};
  lebytes::PutU32(p, money);
  return p;
}

// The sample stock of a new yard: sails for the row cells, a cannon, a
// food store and a mast.
std::vector<std::pair<uint8_t, uint8_t>> YardSampleStock() {
  return {{61, 50}, {61, 45}, {21, 60}, {31, 50}, {12, 100}};
}

std::string YardOpen(const ShipyardState& st) {
  YardBody b;
  b.u8(4).u8(st.Ship).u8(st.Kind).name(st.Name);
  for (const auto& [cell, part] : st.Cells) b.u8(cell).u8(part.first).u8(part.second);
  return b.s;
}

std::string YardStockBody(const ShipyardState& st) {
  YardBody b;
  b.u8(6);
  for (const auto& [code, durability] : st.Stock) b.u8(code).u8(durability);
  return b.s;
}

// A list of the role's ships for one of the choice list's modes.
std::string YardShipList(const ShipyardState& st, uint8_t sub) {
  YardBody b;
  b.u8(sub);
  for (const YardShip& s : st.Ships) {
    if (sub == 14 || sub == 83) {
      b.u8(s.Kind).name(s.Name).u8(0);
    } else {
      b.u8(s.Number).u8(s.Kind).name(s.Name);
      if (sub == 47) b.u32(kYardShipValue);
      if (sub == 49) b.u32(kYardRepairPrice);
    }
  }
  return b.s;
}

// The market's ships still for sale.
std::vector<YardShip> YardMarket(const ShipyardState& st) {
  std::vector<YardShip> out;
  const YardShip all[] = {{41, 2, plat::Utf8ToGbk("白鹭号")}, {42, 3, plat::Utf8ToGbk("长风号")}};
  for (const YardShip& s : all)
    if (std::find(st.Sold.begin(), st.Sold.end(), s.Number) == st.Sold.end()) out.push_back(s);
  return out;
}

void YardTakeFromStock(ShipyardState& st, uint8_t code, uint8_t durability) {
  const auto it = std::find(st.Stock.begin(), st.Stock.end(), std::pair{code, durability});
  if (it != st.Stock.end()) st.Stock.erase(it);
}

}  // namespace

uint32_t YardShipCost(uint8_t kind) {
  return kind <= 6 ? kYardCost[kind] : 0;
}

TYardMessages ShipyardAnswer(const std::string& b, int32_t own, ShipyardState& st) {
  TYardMessages out;
  if (b.size() < 2 || YardAt(b, 0) != 156) return out;
  const uint8_t sub = YardAt(b, 1);
  const uint32_t o = static_cast<uint32_t>(own);
  switch (sub) {
    case 1: {  // a new ship: kind, name
      if (b.size() < 4) return out;
      const uint8_t kind = YardAt(b, 2);
      if (kind < 1 || kind > 6 || st.Ships.size() >= 3) {
        out.push_back({kYardSea, YardBody().u8(1).u8(3).s});
        return out;
      }
      ++st.Orders;
      st.Ship = static_cast<uint8_t>(st.Ships.size() + 1);
      st.Kind = kind;
      st.Name = b.substr(3, 16);
      st.Cells.clear();
      st.Stock = YardSampleStock();
      std::fill(std::begin(st.Building), std::end(st.Building), 0);
      if (st.Money >= kYardCost[kind]) st.Money -= kYardCost[kind];
      out.push_back({kYardSea, YardBody().u8(1).u8(1).s});
      out.push_back({kYardSea, YardOpen(st)});
      out.push_back({kYardSea, YardBody().u8(5).s});
      out.push_back({kYardSea, YardStockBody(st)});
      out.push_back({123, YardPurse(st.Money)});
      return out;
    }
    case 2: {  // make a part: builder, ship, code, salary
      if (b.size() < 12 || st.Ship == 0) return out;
      const uint32_t builder = YardU32(b, 2);
      const uint8_t code = YardAt(b, 7);
      if (builder != o) return out;  // a hire: the other player is not here
      for (uint8_t slot = 1; slot <= 4; ++slot) {
        if (st.Building[slot] != 0) continue;
        st.Building[slot] = code;
        out.push_back({kYardSea, YardBody().u8(7).u32(o).u8(slot).u8(code).s});
        return out;
      }
      return out;
    }
    case 4: {  // a bar is full: ship, slot
      if (b.size() < 4) return out;
      const uint8_t slot = YardAt(b, 3);
      if (slot < 1 || slot > 4 || st.Building[slot] == 0) return out;
      st.Stock.push_back({st.Building[slot], 50});
      st.Building[slot] = 0;
      out.push_back({kYardSea, YardBody().u8(9).u32(o).u8(slot).u8(50).s});
      return out;
    }
    case 5: {  // discard: ship, cell, code, durability
      if (b.size() < 6) return out;
      const uint8_t cell = YardAt(b, 3), code = YardAt(b, 4), durability = YardAt(b, 5);
      if (cell == 0)
        YardTakeFromStock(st, code, durability);
      else
        std::erase_if(st.Cells, [cell](const auto& c) { return c.first == cell; });
      st.Money += kYardRefund;
      out.push_back(
          {kYardSea, YardBody().u8(10).u32(kYardRefund).u8(cell).u8(code).u8(durability).s});
      out.push_back({123, YardPurse(st.Money)});
      return out;
    }
    case 6: {  // place: ship, cell, code, durability
      if (b.size() < 6) return out;
      const uint8_t cell = YardAt(b, 3), code = YardAt(b, 4), durability = YardAt(b, 5);
      ++st.Placements;
      YardTakeFromStock(st, code, durability);
      for (auto& c : st.Cells)
        if (c.first == cell) {
          st.Stock.push_back(c.second);
          c.second = {code, durability};
          out.push_back({kYardSea, YardBody().u8(11).u8(cell).u8(code).u8(durability).s});
          return out;
        }
      st.Cells.push_back({cell, {code, durability}});
      out.push_back({kYardSea, YardBody().u8(11).u8(cell).u8(code).u8(durability).s});
      return out;
    }
    case 20: {  // a cell's part back into the stock: ship, cell
      if (b.size() < 4) return out;
      const uint8_t cell = YardAt(b, 3);
      for (auto it = st.Cells.begin(); it != st.Cells.end(); ++it)
        if (it->first == cell) {
          st.Stock.push_back(it->second);
          st.Cells.erase(it);
          out.push_back({kYardSea, YardBody().u8(40).u8(cell).u8(1).s});
          return out;
        }
      return out;
    }
    case 7: {  // the ship is done
      if (st.Ship == 0) return out;
      ++st.Finished;
      st.Ships.push_back({st.Ship, st.Kind, st.Name});
      st.Ship = 0;
      out.push_back({kYardSea, YardBody().u8(13).u8(1).s});
      return out;
    }
    case 9:
      out.push_back({kYardSea, YardShipList(st, 14)});
      return out;
    case 10: {  // rebuild the row's ship
      if (b.size() < 3) return out;
      const uint8_t row = YardAt(b, 2);
      if (row < 1 || row > st.Ships.size()) return out;
      const YardShip& s = st.Ships[row - 1u];
      st.Ship = s.Number;
      st.Kind = s.Kind;
      st.Name = s.Name;
      st.Stock = YardSampleStock();
      out.push_back({kYardSea, YardOpen(st)});
      out.push_back({kYardSea, YardStockBody(st)});
      return out;
    }
    case 11:
      out.push_back({kYardSea, YardShipList(st, 15)});
      return out;
    case 22:
      out.push_back({kYardSea, YardShipList(st, 49)});
      return out;
    case 24:
      out.push_back({kYardSea, YardShipList(st, 44)});
      return out;
    case 27:
      out.push_back({kYardSea, YardShipList(st, 47)});
      return out;
    case 28: {  // sold
      if (b.size() < 3) return out;
      const uint8_t number = YardAt(b, 2);
      const auto n =
          std::erase_if(st.Ships, [number](const YardShip& s) { return s.Number == number; });
      if (n == 0) return out;
      st.Money += kYardShipValue;
      out.push_back({kYardSea, YardBody().u8(48).u32(st.Money).s});
      return out;
    }
    case 45:  // repaired
      if (b.size() < 3 || st.Money < kYardRepairPrice) return out;
      st.Money -= kYardRepairPrice;
      out.push_back({kYardSea, YardBody().u8(42).u32(st.Money).s});
      return out;
    case 65:  // consigned
      out.push_back({kYardSea, YardBody().u8(103).u8(b.size() >= 7 ? 1 : 0).s});
      return out;
    case 66: {  // the ship market: two ships for sale
      YardBody m;
      m.u8(104);
      for (const YardShip& ship : YardMarket(st))
        m.u8(ship.Number).u8(ship.Kind).u32(kYardMarketPrice).name(ship.Name);
      out.push_back({kYardSea, m.s});
      return out;
    }
    case 68: {  // a market ship's details: kind, name, then its parts
      if (b.size() < 3) return out;
      for (const YardShip& ship : YardMarket(st)) {
        if (ship.Number != YardAt(b, 2)) continue;
        YardBody d;
        d.u8(107).u8(ship.Kind).name(ship.Name);
        for (const auto& [cell, code] : {std::pair{2, 12}, std::pair{5, 21}, std::pair{14, 61}})
          d.u8(cell).u8(code).u8(50);
        out.push_back({kYardSea, d.s});
      }
      return out;
    }
    case 67: {  // a market ship bought and named: ship, old name, new name
      if (b.size() < 4 || st.Ships.size() >= 3) return out;
      const uint8_t number = YardAt(b, 2), n = YardAt(b, 3);
      if (b.size() < 4u + n) return out;
      for (const YardShip& ship : YardMarket(st)) {
        if (ship.Number != number || st.Money < kYardMarketPrice) continue;
        st.Money -= kYardMarketPrice;
        st.Sold.push_back(number);
        st.Ships.push_back(
            {static_cast<uint8_t>(st.Ships.size() + 1), ship.Kind, b.substr(4u + n, 16)});
        out.push_back({kYardSea, YardBody().u8(106).u8(number).s});
        out.push_back({123, YardPurse(st.Money)});
      }
      return out;
    }
    case 51:  // a ship bought at the harbour under its name
      if (b.size() < 3 || st.Ships.size() >= 3) return out;
      st.Ships.push_back({static_cast<uint8_t>(st.Ships.size() + 1), 1, b.substr(2, 16)});
      return out;
    default:
      return out;
  }
}

}  // namespace testserver
