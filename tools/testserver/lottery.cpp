#include "testserver/lottery.h"

#include <algorithm>

#include <filesystem>

#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint8_t kCode = 162, kFamily = 151;
constexpr uint32_t kPrice = kLottoGroupPrice;

std::string Sub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

uint8_t At(const std::string& s, size_t i) {
  return i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
}

uint16_t U16At(const std::string& s, size_t i) {
  return static_cast<uint16_t>(At(s, i) | At(s, i + 1) << 8);
}

uint32_t U32At(const std::string& s, size_t i) {
  return static_cast<uint32_t>(U16At(s, i)) | static_cast<uint32_t>(U16At(s, i + 2)) << 16;
}

void PutU64(std::string& out, uint64_t v) {
  lebytes::PutU32(out, static_cast<uint32_t>(v));
  lebytes::PutU32(out, static_cast<uint32_t>(v >> 32));
}

// The numbers of a zero-filled list, each 1..49 and only once; false for
// anything else.
bool TakeNumbers(const std::string& s, size_t from, size_t n, LottoNumbers& out) {
  out.clear();
  for (size_t i = from; i < from + n; ++i) {
    const uint8_t b = At(s, i);
    if (b == 0) break;
    if (b > 49 || std::find(out.begin(), out.end(), b) != out.end()) return false;
    out.push_back(b);
  }
  return true;
}

// The prize slot of a group against a draw: 6 first, 7 second, 5 third,
// 4 fourth, 3 common; -1 none.
int PrizeSlot(const LottoGroup& g, const LottoDrawResult& r) {
  int hits = 0;
  bool special = false;
  for (uint8_t n : g) {
    if (std::find(r.begin(), r.begin() + 6, n) != r.begin() + 6) ++hits;
    if (n == r[6]) special = true;
  }
  if (hits == 6) return 6;
  if (hits == 5) return special ? 7 : 5;
  if (hits == 4) return 4;
  if (hits == 3) return 3;
  return -1;
}

std::string Counts(const std::array<uint32_t, 8>& c) {
  std::string s;
  for (uint32_t v : c) lebytes::PutU32(s, v);
  return s;
}

// A computer pick's groups, spread over the numbers and never repeating
// one within a group.
LottoGroup ComputerGroup(uint32_t serial) {
  LottoGroup g{};
  for (size_t i = 0; i < 6; ++i) g[i] = static_cast<uint8_t>((serial * 7 + i * 8) % 49 + 1);
  return g;
}

}  // namespace

std::array<uint16_t, 22> LottoStartWords() {
  std::array<uint16_t, 22> w{};
  for (size_t i = 0; i < 14; ++i) w[i] = 2;
  w[3] = 5;
  for (size_t i = 14; i < 21; ++i) w[i] = 1;
  return w;
}

bool TLottoDesk::IsLottoRequest(const std::string& body) {
  return body.size() >= 2 && At(body, 0) == kCode;
}

TLottoDesk::Account& TLottoDesk::Of(int32_t role, uint32_t startMoney) {
  auto it = FAccounts.find(role);
  if (it != FAccounts.end()) return it->second;
  Account& a = FAccounts[role];
  a.Money = startMoney;
  a.Words = LottoStartWords();
  a.OwnGroups = {{kLottoDemoDraw, kLottoDemoThirdPrize}, {kLottoDemoDraw, kLottoDemoCommonPrize}};
  return a;
}

const LottoDrawResult* TLottoDesk::ResultOf(uint16_t draw) const {
  if (draw == kLottoDemoDraw) return &kLottoDemoResult;
  if (draw == kLottoSaleDraw && FSaleDrawn) return &kLottoSaleResult;
  return nullptr;
}

TLottoDesk::WordTrade* TLottoDesk::TradeOf(int32_t role) {
  for (WordTrade& t : FTrades)
    if (t.Inviter.Id == role || t.Asked.Id == role) return &t;
  return nullptr;
}

bool TLottoDesk::Trading(int32_t role) const {
  return std::any_of(FTrades.begin(), FTrades.end(), [role](const WordTrade& t) {
    return t.Inviter.Id == role || t.Asked.Id == role;
  });
}

TTradeMessages TLottoDesk::SaleOpen(const std::vector<int32_t>& roles) const {
  TTradeMessages out;
  for (int32_t role : roles) {
    std::string draw = Sub(37) + Sub(1);
    lebytes::PutU16(draw, kLottoSaleDraw);
    out.push_back({role, kFamily, draw});
    out.push_back({role, kFamily, Sub(37) + Sub(5) + Sub(FSaleDrawn ? 1 : 0)});
  }
  return out;
}

TTradeMessages TLottoDesk::Draw(const std::vector<int32_t>& roles) {
  TTradeMessages out;
  FSaleDrawn = true;
  for (int32_t role : roles) {
    std::string draw = Sub(37) + Sub(1);
    lebytes::PutU16(draw, kLottoSaleDraw);
    out.push_back({role, kFamily, draw});
    std::string soon = Sub(37) + Sub(2);
    lebytes::PutU16(soon, kLottoSaleDraw);
    out.push_back({role, kFamily, soon});
    for (size_t i = 0; i < 7; ++i)
      out.push_back(
          {role, kFamily,
           Sub(37) + Sub(3) + Sub(static_cast<uint8_t>(i + 1)) + Sub(kLottoSaleResult[i])});
    std::string result = Sub(37) + Sub(4);
    lebytes::PutU16(result, kLottoSaleDraw);
    for (uint8_t n : kLottoSaleResult) result += static_cast<char>(n);
    out.push_back({role, kFamily, result});
  }
  return out;
}

TTradeMessages TLottoDesk::PrizeReport(int32_t own, uint16_t draw, const Account& a) const {
  TTradeMessages out;
  const LottoDrawResult* result = ResultOf(draw);
  for (uint8_t kind : {1, 2}) {
    std::vector<LottoGroup> groups;
    for (const Bought& b : kind == 1 ? a.OwnGroups : a.ComputerGroups)
      if (b.Draw == draw) groups.push_back(b.Group);
    std::string body = Sub(38);
    lebytes::PutU16(body, draw);
    body += static_cast<char>(kind);
    const size_t n = groups.size();
    lebytes::PutU16(body, static_cast<uint16_t>(n));
    std::array<uint32_t, 8> prizes{};
    for (size_t i = 0; i < n; ++i) {
      body.append(groups[i].begin(), groups[i].end());
      const int slot = result ? PrizeSlot(groups[i], *result) : -1;
      if (slot >= 0) ++prizes[static_cast<size_t>(slot)];
    }
    if (n > 0) body += Counts(prizes);
    out.push_back({own, kFamily, body});
  }
  // The draw's first-prize winners: one sample name.
  std::string winners = Sub(38);
  lebytes::PutU16(winners, draw);
  winners += static_cast<char>(6);
  lebytes::PutU16(winners, 1);
  const std::string name = "lucky";
  winners += static_cast<char>(name.size());
  winners += name + std::string(16 - name.size(), '\0');
  lebytes::PutU16(winners, 1);
  winners += std::string(9 * 19, '\0');
  out.push_back({own, kFamily, winners});
  return out;
}

TTradeMessages TLottoDesk::Answer(int32_t own, const std::string& body, uint32_t startMoney,
                                  const std::function<bool(int32_t)>& online) {
  TTradeMessages out;
  if (!IsLottoRequest(body) || own == 0) return out;
  Account& a = Of(own, startMoney);
  const uint8_t sub = At(body, 1);
  const auto money = [&a](std::string& s) { lebytes::PutU32(s, a.Money); };
  // The client takes the purse from the role's attribute message (123,
  // attribute 60), sent after each purchase report.
  const auto purse = [&out, &a, own] {
    std::string p(1, char(60));
    p += char(1);
    lebytes::PutU32(p, a.Money);
    out.push_back({own, 123, p});
  };
  switch (sub) {
    case 0x15: {
      LottoNumbers six;
      if (body.size() != 8 || !TakeNumbers(body, 2, 6, six) || six.size() != 6 || a.Money < kPrice)
        return out;
      a.Money -= kPrice;
      if (FSaleDrawn) return out;
      LottoGroup g{};
      std::copy(six.begin(), six.end(), g.begin());
      a.OwnGroups.push_back({kLottoSaleDraw, g});
      std::string r = Sub(31);
      lebytes::PutU16(r, ++a.OwnCount);
      money(r);
      r.append(g.begin(), g.end());
      out.push_back({own, kFamily, r});
      purse();
      return out;
    }
    case 0x16: {
      const uint16_t n = U16At(body, 2);
      if (body.size() != 4 || n < 1 || n > kLottoDrawGroupLimit ||
          uint64_t{n} * kPrice > a.Money || FSaleDrawn)
        return out;
      a.Money -= n * kPrice;
      a.ComputerCount = static_cast<uint16_t>(a.ComputerCount + n);
      std::string r = Sub(32);
      lebytes::PutU16(r, a.ComputerCount);
      money(r);
      lebytes::PutU16(r, 0);
      for (uint16_t i = 0; i < n; ++i) {
        const LottoGroup g = ComputerGroup(static_cast<uint32_t>(a.ComputerGroups.size()) + 1);
        a.ComputerGroups.push_back({kLottoSaleDraw, g});
        r.append(g.begin(), g.end());
      }
      out.push_back({own, kFamily, r});
      purse();
      return out;
    }
    case 0x17:
    case 0x18:
    case 0x19: {
      uint64_t groups = 0;
      LottoNumbers first, second;
      if (sub == 0x17 && body.size() == 51 && TakeNumbers(body, 2, 49, first) && first.size() >= 6)
        groups = CombinationCount(static_cast<uint8_t>(first.size()), 6);
      if (sub == 0x18 && body.size() == 55 && TakeNumbers(body, 2, 5, first) &&
          TakeNumbers(body, 7, 48, second) && !first.empty())
        groups = CombinationCount(static_cast<uint8_t>(second.size()),
                                  static_cast<uint8_t>(6 - first.size()));
      const uint8_t k = At(body, 2);
      if (sub == 0x19 && body.size() == 100 && k >= 1 && k <= 6 && At(body, 51) == 6 - k &&
          TakeNumbers(body, 3, 48, first) && TakeNumbers(body, 52, 48, second))
        groups = uint64_t{CombinationCount(static_cast<uint8_t>(first.size()), k)} *
                 (k == 6 ? 1
                         : CombinationCount(static_cast<uint8_t>(second.size()),
                                            static_cast<uint8_t>(6 - k)));
      const bool ok = groups > 0 && groups * kPrice <= a.Money && !FSaleDrawn;
      if (ok) a.Money -= static_cast<uint32_t>(groups * kPrice);
      std::string r = Sub(static_cast<uint8_t>(33 + (sub - 0x17)));
      r += static_cast<char>(ok ? 1 : 2);
      out.push_back({own, kFamily, r});
      purse();
      return out;
    }
    case 0x1A: {
      const uint16_t first = U16At(body, 2), last = U16At(body, 4);
      const uint16_t drawnUpTo = FSaleDrawn ? kLottoSaleDraw : kLottoDemoDraw;
      if (body.size() != 6 || first == 0 || last < first || last - first > 3 || last > drawnUpTo)
        return out;
      const uint16_t n = static_cast<uint16_t>(last - first + 1);
      std::string r = Sub(36);
      lebytes::PutU16(r, first);
      lebytes::PutU16(r, n);
      // Earlier draws repeat the demo's numbers shifted by their distance.
      for (uint16_t d = first; d <= last; ++d)
        for (size_t i = 0; i < 7; ++i) {
          const LottoDrawResult* known = ResultOf(d);
          r += static_cast<char>(
              known ? (*known)[i] : (kLottoDemoResult[i] + (kLottoDemoDraw - d) * 3 - 1) % 49 + 1);
        }
      for (uint16_t d = first; d <= last; ++d) r += Counts({0, 0, 0, 40u + d, 12, 3, 1, 2});
      out.push_back({own, kFamily, r});
      return out;
    }
    case 0x1B:
      if (body.size() != 4) return out;
      return PrizeReport(own, U16At(body, 2), a);
    case 0x1C: {
      const uint16_t draw = U16At(body, 2);
      const uint8_t kind = At(body, 4);
      if (body.size() < 5 || kind < 1 || kind > 6) return out;
      std::string r;
      if (a.Claimed.count(draw)) {
        r = Sub(40);
        lebytes::PutU16(r, draw);
      } else {
        a.Claimed.insert(draw);
        r = Sub(39);
        lebytes::PutU16(r, draw);
        r += std::string(4, '\0');
        for (uint8_t k = 1; k <= 2; ++k)
          if (kind == 6 || kind == k) r += static_cast<char>(k) + std::string(32, '\0');
      }
      out.push_back({own, kFamily, r});
      return out;
    }
    case 0x1D: {
      if (body.size() != 4) return out;
      const uint16_t draw = U16At(body, 2);
      std::string r = Sub(41);
      lebytes::PutU16(r, draw);
      PutU64(r, 0);
      const int64_t pools[4] = {kLottoFirstPool, 300000, 100000, 50000};
      const uint32_t winners[4] = {1, 2, 3, 12};
      for (int k = 0; k < 4; ++k) {
        PutU64(r, static_cast<uint64_t>(pools[k]));
        lebytes::PutU32(r, winners[k]);
      }
      out.push_back({own, kFamily, r});
      return out;
    }
    default:
      return AnswerWords(own, sub, body, online, a);
  }
}

TTradeMessages TLottoDesk::WordCounts(int32_t role, uint32_t startMoney) {
  return Answer(role, std::string{char(kCode), 1}, startMoney, [](int32_t) { return false; });
}

TTradeMessages TLottoDesk::Invite(int32_t inviter, int32_t asked) {
  TTradeMessages out;
  if (inviter == 0 || asked == 0 || inviter == asked || Trading(inviter) || Trading(asked))
    return out;
  WordTrade t;
  t.Inviter.Id = inviter;
  t.Asked.Id = asked;
  FTrades.push_back(t);
  std::string r = Sub(15);
  lebytes::PutU32(r, static_cast<uint32_t>(inviter));
  out.push_back({asked, kFamily, r});
  return out;
}

TTradeMessages TLottoDesk::AnswerWords(int32_t own, uint8_t sub, const std::string& body,
                                       const std::function<bool(int32_t)>& online, Account& a) {
  TTradeMessages out;
  const auto wordsMessage = [](const std::array<uint16_t, 22>& words) {
    std::string r = Sub(11);
    for (size_t i = 0; i < words.size(); ++i)
      if (words[i] != 0) {
        r += static_cast<char>(i + 1);
        lebytes::PutU16(r, words[i]);
      }
    return r;
  };
  WordTrade* t = TradeOf(own);
  Side* me = t ? (t->Inviter.Id == own ? &t->Inviter : &t->Asked) : nullptr;
  Side* other = t ? (t->Inviter.Id == own ? &t->Asked : &t->Inviter) : nullptr;
  const bool scripted = t && !online(other->Id);
  const auto toBoth = [&](const std::string& r) {
    out.push_back({own, kFamily, r});
    if (!scripted) out.push_back({other->Id, kFamily, r});
  };
  const auto unconfirm = [&] {
    for (Side* s : {me, other}) s->Confirmed = s->Traded = false;
  };
  const auto end = [&](uint8_t result) {
    toBoth(Sub(19) + Sub(result));
    FTrades.erase(FTrades.begin() + (t - FTrades.data()));
  };
  switch (sub) {
    case 0x01:
      out.push_back({own, kFamily, wordsMessage(a.Words)});
      return out;
    case 0x02: {
      // The gift code, then words and counts: taken when all are there.
      std::array<uint16_t, 22> left = a.Words;
      bool ok = body.size() >= 3 && (body.size() - 3) % 3 == 0;
      for (size_t i = 3; ok && i + 3 <= body.size(); i += 3) {
        const uint8_t w = At(body, i);
        const uint16_t n = U16At(body, i + 1);
        ok = w >= 1 && w <= 22 && left[w - 1u] >= n;
        if (ok) left[w - 1u] = static_cast<uint16_t>(left[w - 1u] - n);
      }
      if (ok) a.Words = left;
      out.push_back({own, kFamily, Sub(14) + Sub(ok ? 1 : 2)});
      return out;
    }
    case 0x03: {
      const uint8_t w = At(body, 2);
      if (body.size() != 3 || w < 1 || w > 21 || a.Words[17] == 0) return out;
      --a.Words[17];
      ++a.Words[w - 1u];
      out.push_back({own, kFamily, Sub(12) + Sub(1) + Sub(w)});
      return out;
    }
    case 0x05: {
      // The asked role answers the inviter named.
      const int32_t inviter = static_cast<int32_t>(U32At(body, 2));
      const uint8_t answer = At(body, 6);
      if (!t || t->Asked.Id != own || t->Inviter.Id != inviter || t->Accepted) return out;
      std::string r = Sub(16);
      lebytes::PutU32(r, static_cast<uint32_t>(own));
      r += static_cast<char>(answer == 1 ? 1 : 2);
      if (!scripted) out.push_back({inviter, kFamily, r});
      if (answer != 1) {
        FTrades.erase(FTrades.begin() + (t - FTrades.data()));
        return out;
      }
      t->Accepted = true;
      if (scripted) {
        // The town trader offers at once.
        other->Offer[4] = kLottoTraderWord5;
        other->Offer[8] = kLottoTraderWord9;
        other->Money = kLottoTraderMoney;
        std::string offer = Sub(17) + Sub(5);
        lebytes::PutU16(offer, kLottoTraderWord5);
        offer += Sub(9);
        lebytes::PutU16(offer, kLottoTraderWord9);
        out.push_back({own, kFamily, offer});
        std::string money = Sub(22);
        lebytes::PutU32(money, kLottoTraderMoney);
        out.push_back({own, kFamily, money});
      }
      return out;
    }
    case 0x06:
    case 0x0B: {
      if (!t || !t->Accepted) return out;
      std::string r;
      if (sub == 0x06) {
        me->Offer = {};
        r = Sub(17);
        for (size_t i = 2; i + 3 <= body.size(); i += 3) {
          const uint8_t w = At(body, i);
          const uint16_t n = U16At(body, i + 1);
          if (w < 1 || w > 22 || n > a.Words[w - 1u]) return out;
          me->Offer[w - 1u] = n;
          r += body.substr(i, 3);
        }
      } else {
        me->Money = U32At(body, 2);
        if (me->Money > a.Money) return out;
        r = Sub(22) + body.substr(2, 4);
      }
      unconfirm();
      if (!scripted) out.push_back({other->Id, kFamily, r});
      return out;
    }
    case 0x07: {
      if (!t || !t->Accepted || me->Confirmed) return out;
      me->Confirmed = true;
      std::string r = Sub(20);
      lebytes::PutU32(r, static_cast<uint32_t>(own));
      toBoth(r);
      if (scripted) {
        other->Confirmed = true;
        std::string p = Sub(20);
        lebytes::PutU32(p, static_cast<uint32_t>(other->Id));
        out.push_back({own, kFamily, p});
      }
      return out;
    }
    case 0x08: {
      if (!t || !me->Confirmed || !other->Confirmed || me->Traded) return out;
      me->Traded = true;
      if (scripted) other->Traded = true;
      if (!scripted)
        out.push_back({other->Id, kFamily, Sub(18)});
      else
        out.push_back({own, kFamily, Sub(18)});
      if (!other->Traded) return out;
      // Both agreed: the words and the money change hands.
      Account* b = FAccounts.count(other->Id) ? &FAccounts[other->Id] : nullptr;
      for (size_t w = 0; w < 22; ++w) {
        a.Words[w] = static_cast<uint16_t>(a.Words[w] - me->Offer[w] + other->Offer[w]);
        if (b) b->Words[w] = static_cast<uint16_t>(b->Words[w] - other->Offer[w] + me->Offer[w]);
      }
      a.Money = a.Money - me->Money + other->Money;
      if (b) b->Money = b->Money - other->Money + me->Money;
      end(1);
      return out;
    }
    case 0x09:
      if (t) end(2);
      return out;
    default:
      return out;
  }
}

// ------------------------------------------------------------ the server's steps

void TestServer::InviteWordTrade(int32_t inviter, int32_t asked) {
  SendTrade(FLotto.Invite(inviter, asked));
}

void TestServer::StepLotto() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool first = due(LottoAfterShot), again = due(LottoAgainAfterShot);
  const bool drawAgain = due(LottoDrawAgainAfterShot);
  const bool counter = first || again, draw = due(LottoDrawAfterShot) || drawAgain,
             trade = due(WordTradeAfterShot);
  const bool words = due(WordCardsAfterShot);
  if (!counter && !draw && !trade && !words) return;
  std::vector<int32_t> roles;
  for (const auto& c : FConnections)
    if (c->Fd >= 0 && c->OwnRoleId != 0 && !c->InBattle) roles.push_back(c->OwnRoleId);
  if (counter) {
    // The counter's windows read the draw on sale as they open.
    SendTrade(FLotto.SaleOpen(roles));
    for (const auto& c : FConnections) {
      if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
      FServing = c.get();
      // A purse to buy with (message 123, attribute 60).
      std::string purse(1, char(60));
      purse += char(1);
      lebytes::PutU32(purse, kLottoDemoPurse);
      SendToClient(123, purse);
      FLotto.SetPurse(c->OwnRoleId, kLottoDemoPurse);
      using L = sampledata::SampleTownLottoSpot;
      SendSceneChange(3300, L::kX + 10, L::kY + 10, 4);
      FServing = nullptr;
    }
  }
  if (draw) SendTrade(FLotto.Draw(roles));
  if (trade) {
    // The client takes an invitation only from a man it has in view: the
    // town's men (the blacksmith among them) come again first, as after a
    // map change they are gone.
    for (const auto& c : FConnections) {
      if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
      FServing = c.get();
      for (const auto& [code, body] : TownEntryMessages()) SendToClient(code, body);
      FServing = nullptr;
    }
    for (int32_t role : roles) SendTrade(FLotto.Invite(kTownTraderId, role));
  }
  if (words)
    for (int32_t role : roles)
      SendTrade(FLotto.WordCounts(role, MakeSampleRole(role).Attributes.Money));
}

}  // namespace testserver
