#include "testserver/stall_answers.h"

#include <algorithm>
#include <cstring>

#include "platform/le_bytes.h"
#include "testserver/item_use_script.h"
#include "testserver/role_data.h"

namespace testserver {

namespace {

using namespace lebytes;

constexpr uint8_t kRequest = 160;
constexpr uint8_t kStallMessage = 189;
constexpr uint8_t kPortableOffset = 20;
constexpr uint8_t kItemGift = 119, kAttributes = 123, kMoneyAttribute = 60;
// Where the server lays out a portable stall: beside the town's entry.
constexpr int32_t kPortableX = 600, kPortableY = 600;

std::string Sub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

std::string Days(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  std::string out;
  PutU32(out, static_cast<uint32_t>(bits));
  PutU32(out, static_cast<uint32_t>(bits >> 32));
  return out;
}

// Message 123 with the money attribute (a flag byte 1, then the value).
std::string PurseBody(uint32_t money) {
  std::string m(1, static_cast<char>(kMoneyAttribute));
  m += '\x01';
  PutU32(m, money);
  return m;
}

bool Priced(const TStallDesk::Good& g) {
  return g.PriceItem != 0 || g.PriceCount != 0 || g.Money != 0;
}

// A reader that answers 0 past the end, so a short request is answered
// with what it holds.
struct Reader {
  const std::string& s;
  size_t at;
  uint8_t u8() { return at < s.size() ? static_cast<uint8_t>(s[at++]) : (at++, 0); }
  uint16_t u16() { return static_cast<uint16_t>(u8() | (u8() << 8)); }
  uint32_t u32() { return u16() | (static_cast<uint32_t>(u16()) << 16); }
  std::string rest() { return at < s.size() ? s.substr(at) : std::string(); }
};

}  // namespace

TStallDesk::TStallDesk() {
  Stall& keeper = Of(kStallKeeperId);
  keeper.Goods.push_back({kStallKeeperGoods, 0, 200, 30, 0, 0, kStallKeeperPrice});
  keeper.Lines = {"\xCB\xC9\xC4\xBE\xB1\xE3\xD2\xCB\xC2\xF4", "", "", "", ""};  // 松木便宜卖
  keeper.Open = true;
}

void TStallDesk::OpenStall(int32_t owner, const std::vector<Good>& goods) {
  Stall& s = Of(owner);
  s.Goods = goods;
  s.Open = true;
  s.Portable = false;
}

uint32_t& TStallDesk::Purse(int32_t role) {
  const auto it = FPurses.find(role);
  if (it != FPurses.end()) return it->second;
  return FPurses[role] = MakeSampleRole(role).Attributes.Money;
}

const TStallDesk::Stall* TStallDesk::StallOf(int32_t role) const {
  const auto it = FStalls.find(role);
  return it == FStalls.end() ? nullptr : &it->second;
}

bool TStallDesk::IsStallRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kRequest) return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return (sub >= 20 && sub <= 27) || (sub >= 41 && sub <= 48) || sub == 50;
}

std::string TStallDesk::StallRecord(int32_t owner, const Stall& s) const {
  std::string r;
  PutI32(r, owner);
  if (s.Portable) {
    PutI32(r, kPortableX);
    PutI32(r, kPortableY);
  }
  PutU8(r, 1);  // colour index
  PutU8(r, s.Portable ? 1 : 0);
  std::string goods;
  uint8_t n = 0;
  for (size_t i = 0; i < s.Goods.size() && n < 10; ++i) {
    if (!Priced(s.Goods[i]) || s.Goods[i].Count == 0) continue;
    PutU8(goods, static_cast<uint8_t>(i + 1));
    PutU16(goods, s.Goods[i].Code);
    ++n;
  }
  PutU8(r, n);
  r += goods;
  uint8_t lines = 0;
  std::string text;
  for (const std::string& l : s.Lines) {
    if (l.empty()) continue;
    PutU8(text, static_cast<uint8_t>(l.size()));
    text += l;
    ++lines;
  }
  PutU8(r, lines);
  r += text;
  if (s.Portable) PutU8(r, 0);  // no title
  return r;
}

TTradeMessages TStallDesk::Entered(int32_t own) {
  TTradeMessages out;
  std::string level = Sub(33);
  PutU16(level, kSampleCommerceLevel);
  PutU32(level, 0);
  out.push_back({own, kStallMessage, level});
  out.push_back({own, kStallMessage, Sub(54) + Days(kSamplePortableTermDays)});
  if (FGiven.insert(own).second)
    for (uint16_t code : {kStallItemCode, kPortableStallItemCode, kStallSampleGoods})
      out.push_back({own, kItemGift, ItemGiftBody(code)});
  Stall& mine = Of(own);
  std::string cash = Sub(53);
  PutU32(cash, mine.Cash);
  out.push_back({own, kStallMessage, cash});
  if (!mine.Goods.empty()) {
    std::string list = Sub(21);
    for (const Good& g : mine.Goods) {
      PutU16(list, g.Code);
      PutU16(list, g.Value);
      PutU16(list, g.Count);
      PutU8(list, 0);
    }
    out.push_back({own, kStallMessage, list});
  }
  for (const auto& [owner, s] : FStalls)
    if (s.Open)
      out.push_back({own, kStallMessage, Sub(s.Portable ? 46 : 26) + StallRecord(owner, s)});
  return out;
}

TTradeMessages TStallDesk::Answer(int32_t own, const std::string& body,
                                  const std::vector<int32_t>& inGame) {
  TTradeMessages out;
  if (!IsStallRequest(body)) return out;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  // The portable stall's requests 41..46 are the personal 20..25; its
  // replies are the personal ones 20 higher.
  const bool portable = sub >= 41;
  const uint8_t offset = portable ? kPortableOffset : 0;
  enum : uint8_t { kAsk = 100, kPortableBuy, kWithdraw };
  uint8_t personal = sub;
  if (sub >= 41 && sub <= 46) personal = static_cast<uint8_t>(sub - 21);
  if (sub == 47) personal = kAsk;
  if (sub == 48) personal = kPortableBuy;
  if (sub == 50) personal = kWithdraw;
  Reader in{body, 2};
  Stall& s = Of(own);
  auto toAll = [&](const std::string& m) {
    for (int32_t role : inGame) out.push_back({role, kStallMessage, m});
  };
  auto find = [&s](uint16_t code, uint16_t value) {
    return std::find_if(s.Goods.begin(), s.Goods.end(), [&](const Good& g) {
      return g.Code == code && g.Value == value && g.Count > 0;
    });
  };
  switch (personal) {
    case 20: {  // put
      Good g;
      g.Code = in.u16();
      g.Value = in.u16();
      g.Grade = in.u8();
      g.Count = in.u16();
      if (g.Count == 0) return out;
      auto it = find(g.Code, g.Value);
      if (it != s.Goods.end())
        it->Count = static_cast<uint16_t>(std::min(1000, it->Count + g.Count));
      else
        s.Goods.push_back(g);
      std::string m = Sub(static_cast<uint8_t>(22 + offset));
      PutU16(m, g.Code);
      PutU16(m, g.Value);
      PutU8(m, g.Grade);
      PutU16(m, g.Count);
      out.push_back({own, kStallMessage, m});
      return out;
    }
    case 21: {  // take
      const uint16_t code = in.u16(), value = in.u16(), count = in.u16();
      auto it = find(code, value);
      if (it == s.Goods.end() || count == 0) return out;
      const uint16_t taken = std::min(count, it->Count);
      it->Count = static_cast<uint16_t>(it->Count - taken);
      std::string m = Sub(static_cast<uint8_t>(23 + offset));
      PutU16(m, code);
      PutU16(m, value);
      PutU8(m, it->Grade);
      PutU16(m, taken);
      out.push_back({own, kStallMessage, m});
      return out;
    }
    case 22: {  // price
      const uint16_t code = in.u16(), value = in.u16();
      auto it = find(code, value);
      uint8_t result = 2;
      if (it != s.Goods.end()) {
        it->PriceItem = in.u16();
        it->PriceCount = in.u16();
        it->Money = in.u32();
        result = 1;
      }
      std::string m = Sub(static_cast<uint8_t>(24 + offset));
      PutU16(m, code);
      PutU16(m, value);
      PutU8(m, result);
      out.push_back({own, kStallMessage, m});
      return out;
    }
    case 23: {  // a hawking line
      const uint8_t line = in.u8();
      uint8_t result = 2;
      if (line >= 1 && line <= 5) {
        s.Lines[line - 1u] = in.rest().substr(0, 20);
        result = 1;
      }
      std::string m = Sub(static_cast<uint8_t>(25 + offset));
      PutU8(m, line);
      PutU8(m, result);
      out.push_back({own, kStallMessage, m});
      return out;
    }
    case 24:  // set up (the portable stall with its two style bytes)
      s.Open = true;
      s.Portable = portable;
      if (portable) out.push_back({own, kStallMessage, Sub(56)});
      toAll(Sub(static_cast<uint8_t>(26 + offset)) + StallRecord(own, s));
      return out;
    case 25: {  // pack away
      if (!s.Open) return out;
      s.Open = false;
      std::string m = Sub(static_cast<uint8_t>(27 + offset));
      PutI32(m, own);
      toAll(m);
      return out;
    }
    case kAsk: {  // a press on a stall's good on the map, either kind
      {
        const auto owner = static_cast<int32_t>(in.u32());
        const uint8_t slot = in.u8();
        const Stall* shown = StallOf(owner);
        if (!shown || !shown->Open || slot < 1 || slot > shown->Goods.size()) return out;
        const Good& g = shown->Goods[slot - 1u];
        std::string m = Sub(shown->Portable ? 48 : 28);
        PutU16(m, g.Code);
        PutU16(m, g.Value);
        PutU16(m, g.Count);
        PutU16(m, g.PriceItem);
        PutU16(m, g.PriceCount);
        PutU32(m, g.Money);
        out.push_back({own, kStallMessage, m});
        return out;
      }
    }
    case 27: {  // buy
      const auto owner = static_cast<int32_t>(in.u32());
      const uint8_t slot = in.u8();
      return Buy(own, owner, slot, in.u16(), 0);
    }
    case kPortableBuy: {
      const auto owner = static_cast<int32_t>(in.u32());
      const uint8_t slot = in.u8();
      return Buy(own, owner, slot, in.u16(), kPortableOffset);
    }
    case kWithdraw: {  // from the portable stall's cash box
      const uint32_t amount = in.u32();
      if (amount > s.Cash) return out;
      s.Cash -= amount;
      std::string m = Sub(53);
      PutU32(m, s.Cash);
      out.push_back({own, kStallMessage, m});
      return out;
    }
    default:
      return out;
  }
}

TTradeMessages TStallDesk::Buy(int32_t buyer, int32_t owner, uint8_t slot, uint16_t quantity,
                               uint8_t offset) {
  TTradeMessages out;
  Stall* s = FStalls.count(owner) ? &FStalls[owner] : nullptr;
  std::string fail = Sub(static_cast<uint8_t>(29 + offset));
  PutU8(fail, 2);
  if (!s || !s->Open || slot < 1 || slot > s->Goods.size() || quantity == 0) {
    PutU16(fail, 0);
    PutU16(fail, 0);
    PutU16(fail, 0);
    out.push_back({buyer, kStallMessage, fail});
    return out;
  }
  Good& g = s->Goods[slot - 1u];
  uint16_t sold = std::min(quantity, g.Count);
  // No more than the buyer's purse pays for.
  uint32_t& purse = Purse(buyer);
  if (g.Money != 0) sold = static_cast<uint16_t>(std::min<uint32_t>(sold, purse / g.Money));
  if (sold == 0) {
    PutU16(fail, g.Code);
    PutU16(fail, g.Value);
    PutU16(fail, 0);
    out.push_back({buyer, kStallMessage, fail});
    return out;
  }
  const uint32_t paid = g.Money * sold;
  g.Count = static_cast<uint16_t>(g.Count - sold);
  for (uint8_t kind : {uint8_t(1), uint8_t(2)}) {
    std::string m = Sub(static_cast<uint8_t>(29 + offset));
    PutU8(m, kind);
    PutU16(m, g.Code);
    PutU16(m, g.Value);
    PutU16(m, sold);
    out.push_back({kind == 1 ? owner : buyer, kStallMessage, m});
  }
  if (g.Count == 0) {
    std::string gone = Sub(static_cast<uint8_t>(30 + offset));
    PutI32(gone, owner);
    PutU8(gone, slot);
    out.push_back({buyer, kStallMessage, gone});
    if (owner != buyer) out.push_back({owner, kStallMessage, gone});
  }
  if (paid != 0) {
    purse -= paid;
    out.push_back({buyer, kAttributes, PurseBody(purse)});
    if (s->Portable) {
      s->Cash += std::min(paid, UINT32_MAX - s->Cash);
      std::string cash = Sub(53);
      PutU32(cash, s->Cash);
      out.push_back({owner, kStallMessage, cash});
    } else if (owner != buyer) {
      uint32_t& takings = Purse(owner);
      takings += std::min(paid, UINT32_MAX - takings);
      out.push_back({owner, kAttributes, PurseBody(takings)});
    }
  }
  return out;
}

}  // namespace testserver
