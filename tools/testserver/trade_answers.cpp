#include "testserver/trade_answers.h"

#include <algorithm>

#include "platform/le_bytes.h"

namespace testserver {

namespace {

using namespace lebytes;

constexpr uint8_t kTradeCode = 28, kTradeFamily = 1;
constexpr uint8_t kInvite = 1, kStep = 2, kItem = 3, kMoney = 4, kCoins = 5, kPoints = 6;
constexpr uint8_t kCancel = 0, kConfirm = 1, kWithdraw = 2, kFinalYes = 3, kFinalNo = 4;
// Message 35's steps as the clients read them.
constexpr uint8_t kSaidCancel = 0, kSaidConfirm = 1, kSaidServerCancel = 2, kSaidWithdraw = 3,
                  kSaidAsk = 4, kSaidYesAgain = 5;
constexpr uint8_t kPointsSub = 93, kCoinsSub = 51;

uint8_t At(const std::string& s, size_t i) {
  return U8(Bytes(s), i);
}

std::string Opened(int32_t requester, int32_t partner) {
  std::string b;
  PutI32(b, requester);
  PutI32(b, partner);
  return b;
}

std::string ItemMoved(int32_t owner, uint8_t op, uint16_t code, uint16_t value, uint8_t grade) {
  std::string b;
  PutU8(b, 1);
  PutU8(b, 1);
  PutI32(b, owner);
  PutU8(b, op);
  PutU16(b, 4);
  PutU16(b, code);
  PutU16(b, value);
  PutU8(b, grade);
  PutU8(b, 1);
  return b;
}

std::string MoneyOffered(int32_t owner, uint32_t amount) {
  std::string b;
  PutI32(b, owner);
  PutU32(b, amount);
  return b;
}

std::string Said(uint8_t step, int32_t id) {
  std::string b;
  PutU8(b, step);
  if (step <= kSaidWithdraw) PutI32(b, id);
  return b;
}

// A message to both sides; the town's trader has no client.
void ToBoth(TTradeMessages& out, int32_t a, int32_t b, bool scripted, uint8_t code,
            const std::string& body) {
  out.push_back({a, code, body});
  if (!scripted) out.push_back({b, code, body});
}

// The town's trader puts his goods and money on the table.
void TraderOffers(TTradeMessages& out, int32_t own) {
  out.push_back({own, 32,
                 ItemMoved(kTownTraderId, 1, kTownTraderGoodsCode, kTownTraderGoodsValue,
                           kTownTraderGoodsGrade)});
  out.push_back({own, 33, MoneyOffered(kTownTraderId, kTownTraderMoney)});
}

}  // namespace

TTradeMessages TTradeDesk::TraderAsks(int32_t own) {
  TTradeMessages out;
  if (own == 0 || Trading(own) || Trading(kTownTraderId)) return out;
  FTrades.push_back({{own}, {kTownTraderId}, true});
  out.push_back({own, 31, Opened(kTownTraderId, own)});
  TraderOffers(out, own);
  return out;
}

TTradeDesk::Trade* TTradeDesk::Find(int32_t role) {
  for (Trade& t : FTrades)
    if (t.Requester.Id == role || t.Partner.Id == role) return &t;
  return nullptr;
}

bool TTradeDesk::Trading(int32_t role) const {
  return std::any_of(FTrades.begin(), FTrades.end(), [role](const Trade& t) {
    return t.Requester.Id == role || t.Partner.Id == role;
  });
}

void TTradeDesk::End(int32_t role) {
  std::erase_if(FTrades,
                [role](const Trade& t) { return t.Requester.Id == role || t.Partner.Id == role; });
}

TTradeMessages TTradeDesk::Leave(int32_t role) {
  TTradeMessages out;
  Trade* t = Find(role);
  if (!t) return out;
  const int32_t other = t->Requester.Id == role ? t->Partner.Id : t->Requester.Id;
  if (!t->Scripted) out.push_back({other, 35, Said(kSaidServerCancel, role)});
  End(role);
  return out;
}

TTradeMessages TTradeDesk::Answer(int32_t own, const std::string& body,
                                  const std::function<bool(int32_t)>& online) {
  TTradeMessages out;
  if (body.size() < 4 || At(body, 0) != kTradeCode || At(body, 1) != kTradeFamily) return out;
  const uint8_t sub = At(body, 2);
  if (sub == kInvite) {
    if (body.size() < 7) return out;
    const int32_t target = I32(Bytes(body), 3);
    const bool scripted = target == kTownTraderId;
    // One trade at a time on either side; nobody trades with himself.
    if (target == own || Trading(own) || Trading(target) || (!scripted && !online(target)))
      return out;
    FTrades.push_back({{own}, {target}, scripted});
    ToBoth(out, own, target, scripted, 31, Opened(own, target));
    if (scripted) TraderOffers(out, own);
    return out;
  }
  Trade* t = Find(own);
  if (!t) return out;
  Side& me = t->Requester.Id == own ? t->Requester : t->Partner;
  Side& other = t->Requester.Id == own ? t->Partner : t->Requester;
  const int32_t a = me.Id, b = other.Id;
  const bool scripted = t->Scripted;
  const uint8_t* p = Bytes(body);
  switch (sub) {
    case kStep: {
      const uint8_t step = At(body, 3);
      if (step == kCancel) {
        ToBoth(out, a, b, scripted, 35, Said(kSaidCancel, a));
        End(own);
      } else if (step == kConfirm) {
        me.Confirmed = true;
        ToBoth(out, a, b, scripted, 35, Said(kSaidConfirm, a));
        if (scripted) {
          other.Confirmed = true;
          out.push_back({a, 35, Said(kSaidConfirm, b)});
        }
        if (other.Confirmed) ToBoth(out, a, b, scripted, 35, Said(kSaidAsk, 0));
      } else if (step == kWithdraw) {
        me.Confirmed = false;
        ToBoth(out, a, b, scripted, 35, Said(kSaidWithdraw, a));
      } else if (step == kFinalYes) {
        if (!me.Confirmed || !other.Confirmed) return out;
        me.Yes = true;
        if (scripted) other.Yes = true;
        if (!other.Yes) {
          out.push_back({b, 35, Said(kSaidYesAgain, 0)});
          return out;
        }
        // Both said yes: the goods change hands.
        ToBoth(out, a, b, scripted, 34, std::string());
        End(own);
      } else if (step == kFinalNo) {
        // The side that said no has closed its window already.
        if (!scripted) out.push_back({b, 35, Said(kSaidCancel, a)});
        End(own);
      }
      return out;
    }
    case kItem: {
      // op, a string of 4 bytes (code, value), grade, one byte.
      if (body.size() < 12 || U16(p, 4) != 4) return out;
      const uint8_t op = At(body, 3);
      if (op != 1 && op != 2) return out;
      me.Confirmed = other.Confirmed = false;
      ToBoth(out, a, b, scripted, 32, ItemMoved(a, op, U16(p, 6), U16(p, 8), At(body, 10)));
      return out;
    }
    case kMoney:
    case kCoins:
    case kPoints: {
      if (body.size() < 7) return out;
      const uint32_t amount = lebytes::U32(p, 3);
      me.Confirmed = other.Confirmed = false;
      if (sub == kMoney) {
        ToBoth(out, a, b, scripted, 33, MoneyOffered(a, amount));
      } else if (sub == kCoins) {
        std::string m;
        PutU8(m, kCoinsSub);
        PutI32(m, a);
        PutU32(m, amount);
        ToBoth(out, a, b, scripted, 172, m);
      } else {
        std::string m;
        PutU8(m, kPointsSub);
        PutI32(m, a);
        PutU16(m, static_cast<uint16_t>(std::min<uint32_t>(amount, 0xFFFF)));
        ToBoth(out, a, b, scripted, 188, m);
      }
      return out;
    }
    default:
      return out;
  }
}

}  // namespace testserver
