#include "testserver/bank_answers.h"

#include <algorithm>

#include "net/net_common.h"

namespace testserver {

namespace {

constexpr uint8_t kBackpackFamily = 193;

struct TBankReader {
  const std::string& b;
  size_t at = 1;
  uint8_t u8() { return at < b.size() ? static_cast<uint8_t>(b[at++]) : 0; }
  uint16_t u16() {
    const uint16_t lo = u8();
    return static_cast<uint16_t>(lo | u8() << 8);
  }
  int32_t i32() {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(u8()) << (8 * k);
    return static_cast<int32_t>(v);
  }
};

std::string BankListBody(const TBankState& s) {
  TNetCommon_Write w;
  w.WriteInt32(s.Balance);
  for (const TBankItem& i : s.Items) {
    w.WriteWord(i.Code);
    w.WriteWord(i.Value);
    w.WriteByte(i.Grade);
    w.WriteWord(i.Count);
  }
  return w.Data();
}

std::string MoneyBody(uint8_t op, int32_t amount, uint32_t money, const std::string& name = {}) {
  TNetCommon_Write w;
  w.WriteByte(op);
  w.WriteInt32(amount);
  w.WriteUInt32(money);
  w.WriteRaw(name);
  return w.Data();
}

std::string LotBody(const TSampleLot& lot, int32_t seller, uint8_t flag) {
  TNetCommon_Write w;
  w.WriteByte(lot.Channel);
  w.WriteWord(lot.Code);
  w.WriteWord(0);
  w.WriteByte(0);
  w.WriteByte(flag);
  w.WriteInt32(seller);
  w.WriteByte(lot.Channel);
  w.WriteInt32(lot.Price);
  return w.Data();
}

void EnsureRole(const SampleRole& role, TBankState& s) {
  if (s.HasRole) return;
  s.HasRole = true;
  s.Money = role.Attributes.Money;
  s.Items = SampleBankItems();
}

}  // namespace

std::vector<TBankItem> SampleBankItems() {
  return {{31001, 0, 30, 3}, {21001, 4, 5, 1}};
}

std::vector<TSampleLot> SampleAuctionLots() {
  return {{1, 31001, 300}, {2, 11001, 450}, {3, 21001, 800}, {4, 23001, 1200}};
}

bool IsBankRequest(const std::string& body) {
  if (body.empty()) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  const uint8_t sub = body.size() > 1 ? static_cast<uint8_t>(body[1]) : 0;
  switch (code) {
    case 33:
    case 34:
    case 35:
    case 113:
    case 52:
    case 53:
    case 54:
      return true;
    case 148:
      return sub == 19;
    case 152:
      return sub >= 173 && sub <= 175;
    case kBackpackFamily:
      return sub == 1 && body.size() > 2 && (body[2] == 2 || body[2] == 3);
    default:
      return false;
  }
}

TBankMessages BankAnswer(const std::string& body, const SampleRole& role, int32_t ownRoleId,
                         TBankState& s) {
  EnsureRole(role, s);
  TBankMessages out;
  const auto send = [&](uint8_t code, std::string b) { out.emplace_back(code, std::move(b)); };
  TBankReader r{body};
  const uint8_t code = static_cast<uint8_t>(body[0]);
  switch (code) {
    case 33: {
      const uint8_t sub = r.u8();
      const int32_t amount = r.i32();
      r.i32();
      r.u8();
      const std::string name = body.size() > 11 ? body.substr(11) : std::string();
      if (amount < 0) return out;
      if (sub == 0 && static_cast<uint32_t>(amount) <= s.Money) {
        s.Money -= static_cast<uint32_t>(amount);
        s.Balance += amount;
        send(38, MoneyBody(0, amount, s.Money));
      } else if (sub == 1 && amount <= s.Balance) {
        s.Balance -= amount;
        s.Money += static_cast<uint32_t>(amount);
        send(38, MoneyBody(1, amount, s.Money));
      } else if (sub == 2 && static_cast<uint32_t>(amount) <= s.Money && !name.empty()) {
        s.Money -= static_cast<uint32_t>(amount);
        send(38, MoneyBody(2, amount, s.Money, name));
      }
      return out;
    }
    case 35:
      send(39, BankListBody(s));
      return out;
    case 113: {
      TNetCommon_Write w;
      w.WriteRaw(body.substr(1, 5));
      w.WriteInt32(kSampleStorageFee);
      send(136, w.Data());
      return out;
    }
    case 34: {
      const uint8_t sub = r.u8();
      TBankItem item;
      item.Code = r.u16();
      item.Value = r.u16();
      item.Grade = r.u8();
      item.Count = r.u16();
      if (item.Count == 0) return out;
      const auto same = [&](const TBankItem& i) {
        return i.Code == item.Code && i.Value == item.Value && i.Grade == item.Grade;
      };
      auto it = std::find_if(s.Items.begin(), s.Items.end(), same);
      if (sub == 0) {
        const uint32_t fee = static_cast<uint32_t>(kSampleStorageFee) * item.Count;
        if (fee > s.Money) return out;
        s.Money -= fee;
        if (it == s.Items.end())
          s.Items.push_back(item);
        else
          it->Count = static_cast<uint16_t>(it->Count + item.Count);
      } else {
        if (it == s.Items.end() || it->Count < item.Count) return out;
        it->Count = static_cast<uint16_t>(it->Count - item.Count);
        if (it->Count == 0) s.Items.erase(it);
      }
      TNetCommon_Write w;
      w.WriteByte(sub);
      w.WriteWord(item.Code);
      w.WriteWord(item.Value);
      w.WriteWord(item.Count);
      w.WriteUInt32(s.Money);
      w.WriteByte(item.Grade);
      send(40, w.Data());
      return out;
    }
    case kBackpackFamily: {
      r.u8();
      const uint8_t op = r.u8();
      if (op == 3) {
        if (!s.Pack.empty()) {
          send(93, std::string{char(1), char(2)});
          return out;
        }
        for (int32_t k = 0; k < 3; ++k) s.Pack.push_back({s.NextKey++, 31001 + k, 2 + k});
        TNetCommon_Write w;
        w.WriteByte(1);
        w.WriteByte(1);
        w.WriteByte(1);
        w.WriteWord(static_cast<uint16_t>(s.Pack.size()));
        for (const TBackpackPlace& p : s.Pack) {
          TNetCommon_Write e;
          e.WriteInt32(p.Key);
          e.WriteInt32(0);
          e.WriteInt32(p.ItemCode);
          e.WriteInt32(p.Count);
          w.WriteString(e.Data());
        }
        send(93, w.Data());
      } else {
        const int32_t key = r.i32();
        const uint8_t place = r.u8();
        const auto it = std::find_if(s.Pack.begin(), s.Pack.end(),
                                     [&](const TBackpackPlace& p) { return p.Key == key; });
        if (it == s.Pack.end()) return out;
        s.Pack.erase(it);
        TNetCommon_Write w;
        w.WriteByte(1);
        w.WriteByte(3);
        w.WriteInt32(key);
        w.WriteByte(place);
        send(93, w.Data());
      }
      return out;
    }
    case 152: {
      const uint8_t sub = r.u8();
      if (sub == 175) {
        TNetCommon_Write w;
        w.WriteByte(177);
        for (const RoleItem& i : s.BagStore) {
          w.WriteWord(i.Code);
          w.WriteWord(i.Value);
          w.WriteByte(i.Grade);
        }
        send(184, w.Data());
        return out;
      }
      std::vector<RoleItem> moved;
      while (r.at + 5 <= body.size()) {
        RoleItem i;
        i.Code = r.u16();
        i.Value = r.u16();
        i.Grade = r.u8();
        moved.push_back(i);
      }
      TNetCommon_Write w;
      w.WriteByte(sub == 173 ? 178 : 179);
      for (const RoleItem& i : moved) {
        if (sub == 173) {
          if (s.BagStore.size() >= 100) break;
          s.BagStore.push_back(i);
        } else {
          const auto it =
              std::find_if(s.BagStore.begin(), s.BagStore.end(), [&](const RoleItem& b) {
                return b.Code == i.Code && b.Value == i.Value && b.Grade == i.Grade;
              });
          if (it == s.BagStore.end()) continue;
          s.BagStore.erase(it);
        }
        w.WriteWord(i.Code);
        w.WriteWord(i.Value);
        w.WriteByte(i.Grade);
      }
      send(184, w.Data());
      send(184, std::string{char(180), char(s.BagStore.empty() ? 0 : 1)});
      return out;
    }
    case 52:
      for (const TSampleLot& lot : SampleAuctionLots()) {
        send(55, LotBody(lot, ownRoleId + 1, 1));
        send(60, std::string{static_cast<char>(lot.Channel), char(2)});
      }
      return out;
    case 54: {
      const uint8_t channel = r.u8();
      const int32_t amount = r.i32();
      if (channel < 1 || channel > 4 || amount <= 0) return out;
      TNetCommon_Write w;
      w.WriteInt32(ownRoleId);
      w.WriteByte(channel);
      w.WriteInt32(amount);
      send(58, w.Data());
      return out;
    }
    case 53: {
      const uint8_t channel = r.u8();
      TBankItem item;
      item.Code = r.u16();
      item.Value = r.u16();
      item.Grade = r.u8();
      item.Count = r.u8();
      if (channel < 1 || channel > 4 || item.Count == 0) return out;
      s.Listed.push_back(item);
      for (const uint8_t sub : {uint8_t{1}, uint8_t{8}}) {
        TNetCommon_Write w;
        w.WriteByte(sub);
        w.WriteByte(channel);
        w.WriteWord(item.Code);
        w.WriteWord(item.Value);
        w.WriteByte(item.Grade);
        w.WriteByte(static_cast<uint8_t>(item.Count));
        w.WriteInt32(0);
        if (sub == 1) w.WriteInt32(0);
        send(56, w.Data());
      }
      return out;
    }
    case 148: {
      TNetCommon_Write w;
      w.WriteByte(32);
      uint8_t rank = 1;
      for (const TBankItem& i : s.Listed) {
        w.WriteByte(2);
        w.WriteWord(i.Code);
        w.WriteByte(rank++);
      }
      send(181, w.Data());
      return out;
    }
    default:
      return out;
  }
}

}  // namespace testserver
