#include "testserver/shop_answers.h"

#include <algorithm>

#include "platform/le_bytes.h"
#include "sampledata/item_files.h"
#include "sampledata/town_npcs_writer.h"

namespace testserver {

namespace {

constexpr uint8_t kOpen = 9, kBuy = 10, kSell = 50, kGoodsAgain = 43;
constexpr uint8_t kGranted = 1, kNoMoney = 3, kNothingToSell = 3;
constexpr size_t kBuyEntryBytes = 8, kSellEntryBytes = 9;

const uint8_t* Bytes(const std::string& s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

// The NPC buys his own kinds of goods from the player for half their
// price; 0 for what he does not buy.
int32_t BuyingPrice(uint16_t store, uint16_t code) {
  for (const TShopGoods& g : ShopGoods(store))
    if (g.Code == code) return std::max(1, g.Price / 2);
  return 0;
}

// What the NPC asks for a kind of his goods; 0 for what he does not sell.
int32_t SellingPrice(uint16_t store, uint16_t code) {
  for (const TShopGoods& g : ShopGoods(store))
    if (g.Code == code) return g.Price;
  return 0;
}

// The client gives a bought item the standard grade of its record.
uint8_t StandardGrade(uint16_t code) {
  for (const auto& items : {sampledata::SampleItems3(), sampledata::SampleItems4()})
    for (const sampledata::ItemSpec& i : items)
      if (i.Code == code) return i.StandardGrade;
  return 0;
}

std::string PricesBody(const TShopState& state) {
  std::string out;
  for (const RoleItem& item : state.Carried) {
    const int32_t price = BuyingPrice(state.Store, item.Code);
    if (price == 0) continue;
    lebytes::PutU16(out, item.Code);
    lebytes::PutU16(out, item.Value);
    lebytes::PutU8(out, item.Grade);
    lebytes::PutI32(out, price);
  }
  return out;
}

}  // namespace

std::vector<TShopGoods> ShopGoods(uint16_t store) {
  if (store != sampledata::SampleTownNpcSpots::kWaiterStore) return {};
  // Buns, sesame cakes, a roast chicken and water (the sample's food).
  return {{31001, 0, 5}, {31002, 0, 10}, {31003, 0, 30}, {31004, 0, 2}};
}

bool IsShopRequest(const std::string& body) {
  if (body.empty()) return false;
  const uint8_t code = Bytes(body)[0];
  return code == kOpen || code == kBuy || code == kSell || code == kGoodsAgain;
}

TShopMessages ShopAnswer(const std::string& body, const SampleRole& role, TShopState& state) {
  if (!IsShopRequest(body)) return {};
  if (!state.HasRole) {
    state.HasRole = true;
    state.Money = role.Attributes.Money;
    state.Carried = role.Items;
  }
  const uint8_t* p = Bytes(body);
  switch (p[0]) {
    case kOpen: {
      if (body.size() < 3) return {};
      state.Store = lebytes::U16(p, 1);
      std::string goods(1, '\0');
      for (const TShopGoods& g : ShopGoods(state.Store)) {
        lebytes::PutU16(goods, g.Code);
        lebytes::PutU16(goods, g.Value);
        lebytes::PutI32(goods, g.Price);
      }
      return {{9, goods}, {27, PricesBody(state)}};
    }
    case kGoodsAgain:
      return {{27, PricesBody(state)}};
    case kBuy: {
      std::string results;
      for (size_t at = 1; at + kBuyEntryBytes <= body.size(); at += kBuyEntryBytes) {
        const uint16_t code = lebytes::U16(p, at), value = lebytes::U16(p, at + 2);
        // The server charges its own price, whatever the request says.
        const auto price = static_cast<uint32_t>(SellingPrice(state.Store, code));
        const bool granted = price != 0 && state.Money >= price;
        if (granted) {
          state.Money -= price;
          state.Carried.push_back({code, value, StandardGrade(code)});
        }
        lebytes::PutU8(results, granted ? kGranted : kNoMoney);
        lebytes::PutU16(results, code);
        lebytes::PutU16(results, value);
        lebytes::PutU32(results, state.Money);
      }
      return {{10, results}};
    }
    case kSell: {
      std::string results;
      for (size_t at = 1; at + kSellEntryBytes <= body.size(); at += kSellEntryBytes) {
        const uint16_t code = lebytes::U16(p, at), value = lebytes::U16(p, at + 2);
        const uint8_t grade = p[at + 4];
        const auto it = std::find_if(state.Carried.begin(), state.Carried.end(), [&](const RoleItem& i) {
          return i.Code == code && i.Value == value && i.Grade == grade;
        });
        const int32_t price = BuyingPrice(state.Store, code);
        const bool sold = it != state.Carried.end() && price != 0;
        if (sold) {
          state.Carried.erase(it);
          state.Money += static_cast<uint32_t>(price);
        }
        lebytes::PutU8(results, sold ? kGranted : kNothingToSell);
        lebytes::PutU16(results, code);
        lebytes::PutU16(results, value);
        lebytes::PutU8(results, grade);
        lebytes::PutU32(results, state.Money);
      }
      return {{52, results}};
    }
  }
  return {};
}

}  // namespace testserver
