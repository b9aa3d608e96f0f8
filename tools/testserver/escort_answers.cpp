#include "testserver/escort_answers.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/item_use_script.h"

namespace testserver {

namespace {

using lebytes::PutI32;
using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;

uint16_t EscortWordAt(const std::string& b, size_t at) {
  return at + 2 <= b.size()
             ? static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8)
             : 0;
}

std::string Result(uint8_t code, const std::string& rest = {}) {
  return std::string(1, static_cast<char>(code)) + rest;
}

std::string CardRecord(int32_t seller, uint16_t points, uint16_t days, int32_t price, uint16_t count,
                       uint16_t code, const char* nameUtf8, uint8_t kind) {
  std::string b;
  PutI32(b, seller);
  PutU16(b, points);
  PutU16(b, days);
  PutI32(b, price);
  PutU16(b, count);
  PutU16(b, code);
  PutU16(b, 0);
  PutU8(b, 0);
  std::string name = plat::Utf8ToGbk(nameUtf8);
  name.resize(std::min<size_t>(name.size(), 16));
  PutU8(b, static_cast<uint8_t>(name.size()));
  name.resize(16, '\0');
  b += name;
  PutU8(b, kind);
  return b;
}

}  // namespace

uint16_t EscortJobGoods(uint8_t jobKind) {
  // The sample table's parcel, escorted silver and goods.
  if (jobKind == 2) return 47010;
  if (jobKind == 3 || jobKind == 4) return 47037;
  return 51019;
}

std::string CardMarketBody(int32_t ownRoleId) {
  std::string b(1, static_cast<char>(105));
  b += CardRecord(90001, 500, 30, 12000, 0, 0, "张三", 0);
  b += CardRecord(90002, 1000, 60, 25000, 1, 31001, "李四", 1);
  b += CardRecord(ownRoleId, 300, 15, 8000, 0, 0, "自己", 0);
  b += CardRecord(90003, 100, 7, 3000, 0, 0, "王五", 0);
  return b;
}

bool TEscortDesk::IsEscortRequest(const std::string& body) {
  if (body.empty()) return false;
  const auto code = static_cast<uint8_t>(body[0]);
  if (code >= 61 && code <= 65) return true;
  // A job of kind 1 is the post office's letter, not the agency's: taking
  // it must not put escort goods into the bags.
  if (code == 67) return body.size() >= 2 && body[1] >= 2 && body[1] <= 6;
  if (code == 101) return true;
  return code == 155 && body.size() >= 2 &&
         (body[1] == 60 || body[1] == 61 || body[1] == 66 || body[1] == 67);
}

TEscortMessages TEscortDesk::Answer(int32_t, const std::string& ownName, uint32_t money,
                                    const std::string& body) {
  TEscortMessages out;
  if (!IsEscortRequest(body)) return out;
  const auto code = static_cast<uint8_t>(body[0]);
  switch (code) {
    case 64: {
      if (body.size() < 2) break;
      std::string pays(1, body[1]);
      for (int32_t p : kEscortPays) PutI32(pays, p);
      out.emplace_back(77, pays);
      break;
    }
    case 67: {
      if (body.size() < 6) break;
      const auto kind = static_cast<uint8_t>(body[1]);
      std::string item;
      PutU16(item, EscortJobGoods(kind));
      PutU16(item, 0);
      PutU8(item, 0);
      if (kind == 6) {
        PutU32(item, money);
        out.emplace_back(76, item);
      } else {
        out.emplace_back(71, item);
      }
      break;
    }
    case 65:
      out.emplace_back(26, Result(21));
      break;
    case 61: {
      // name, u16 code, u16 value, grade, count
      if (body.size() < 2) break;
      const size_t n = static_cast<uint8_t>(body[1]);
      if (body.size() < 2 + n + 6) break;
      TConsignment c;
      c.Receiver = body.substr(2, n);
      c.Sender = ownName;
      c.Code = EscortWordAt(body, 2 + n);
      c.Value = EscortWordAt(body, 4 + n);
      c.Grade = static_cast<uint8_t>(body[6 + n]);
      const auto count = static_cast<uint8_t>(body[7 + n]);
      if (c.Receiver.empty()) {
        out.emplace_back(26, Result(18));
        break;
      }
      for (uint8_t k = 0; k < count; ++k) FWaiting.push_back(c);
      std::string done(1, static_cast<char>(count));
      PutU16(done, c.Code);
      PutU16(done, c.Value);
      PutU8(done, c.Grade);
      out.emplace_back(26, Result(14, done));
      break;
    }
    case 62: {
      std::string list;
      for (const TConsignment& c : FWaiting) {
        if (c.Receiver != ownName) continue;
        PutU8(list, static_cast<uint8_t>(c.Sender.size()));
        list += c.Sender;
        PutU16(list, c.Code);
        PutU16(list, c.Value);
        PutU8(list, c.Grade);
      }
      if (list.empty())
        out.emplace_back(26, Result(16));
      else
        out.emplace_back(73, list);
      break;
    }
    case 63: {
      // check byte, then 1-based rows of the receiver's own list
      std::vector<size_t> mine;
      for (size_t i = 0; i < FWaiting.size(); ++i)
        if (FWaiting[i].Receiver == ownName) mine.push_back(i);
      std::vector<size_t> taken;
      for (size_t at = 2; at < body.size(); ++at) {
        const size_t row = static_cast<uint8_t>(body[at]);
        if (row >= 1 && row <= mine.size()) taken.push_back(mine[row - 1]);
      }
      std::sort(taken.begin(), taken.end());
      taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
      for (size_t k = taken.size(); k-- > 0;) {
        out.emplace_back(119, ItemGiftBody(FWaiting[taken[k]].Code));
        FWaiting.erase(FWaiting.begin() + static_cast<std::ptrdiff_t>(taken[k]));
      }
      if (taken.empty()) out.emplace_back(26, Result(12));
      break;
    }
    case 101:
      out.emplace_back(119, ItemGiftBody(40147));
      break;
    case 155: {
      const auto sub = static_cast<uint8_t>(body[1]);
      const bool buy = sub == 61 || sub == 67;
      out.emplace_back(169, std::string{static_cast<char>(buy ? 108 : 107), 1});
      break;
    }
    default:
      break;
  }
  return out;
}

void AddSampleConsignments(TEscortDesk& desk, const std::string& receiver) {
  const std::string sender = plat::Utf8ToGbk("张三丰的徒弟");
  for (uint8_t grade : {3, 3, 5}) desk.FWaiting.push_back({receiver, sender, 21001, 4, grade});
  desk.FWaiting.push_back({receiver, plat::Utf8ToGbk("李四"), 31001, 0, 200});
}

bool TEscortShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TEscortCue> kOptions[] = {
      {"--card-market-on-shot", TEscortCue::CardMarket},
      {"--escort-goods-on-shot", TEscortCue::GoodsArrive},
      {"--escort-agency-on-shot", TEscortCue::AgencyVisit}};
  return ParseFrom(kOptions, option, value);
}

const char* TEscortShotCues::Usage() {
  return "  --card-market-on-shot FILE  the stored-value card market opens once FILE exists\n"
         "  --escort-goods-on-shot FILE  goods from another player wait at the escort agency\n"
         "                               once FILE exists\n"
         "  --escort-agency-on-shot FILE  the role is put at the town's escort agency once\n"
         "                               FILE exists (may be given more than once)\n";
}

}  // namespace testserver
