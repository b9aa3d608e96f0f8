#include "testserver/wedding_answers.h"

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/wedding_items_writer.h"

namespace testserver {

namespace {

constexpr uint8_t kWeddingRequest = 138, kWeddingMessage = 174;

std::string WedSub(uint8_t sub, const std::string& rest = {}) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

std::string WedName(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A short string[16] field: the length byte and 16 bytes.
std::string WedShort(const std::string& gbk) {
  std::string f(1, static_cast<char>(gbk.size() > 16 ? 16 : gbk.size()));
  f += gbk.substr(0, 16);
  f.resize(17, '\0');
  return f;
}

std::string WedGift(uint16_t item) {
  std::string g;
  lebytes::PutU16(g, item);
  g.append(3, '\0');
  return g;
}

// One slot of the calendar: its number 1..32, 4 unread bytes, the host
// and the three gifts.
std::string WedSlot(uint8_t number, const char* host, uint16_t g1, uint16_t g2, uint16_t g3) {
  std::string s(1, static_cast<char>(number));
  s.append(4, '\0');
  s += WedShort(WedName(host)) + WedGift(g1) + WedGift(g2) + WedGift(g3);
  return s;
}

std::string WedI32(int32_t v) {
  std::string s;
  lebytes::PutI32(s, v);
  return s;
}

}  // namespace

std::string WeddingCalendarBody() {
  std::string b = WedI32(kWeddingBaseTick);
  b += WedSlot(3, "镖师孙七", sampledata::kWeddingKeepsake, 0, 0);
  b += WedSlot(10, "卖花周姑", sampledata::kWeddingPendant, sampledata::kWeddingKeepsake, 0);
  b += WedSlot(23, "过客赵六", 0, 0, 0);
  return b;
}

bool IsWeddingRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kWeddingRequest) return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return sub == 1 || sub == 2 || sub == 3 || sub == 4 || sub == 7 || sub == 8 || sub == 9 ||
         sub == 16;
}

TWeddingMessages WeddingAnswer(const std::string& body, int32_t ownRoleId) {
  TWeddingMessages out;
  if (!IsWeddingRequest(body)) return out;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  const std::string rest = body.substr(2);
  switch (sub) {
    case 1:
    case 16:
      out.emplace_back(kWeddingMessage, WedSub(sub, WeddingCalendarBody()));
      break;
    case 2: {
      std::string result;
      lebytes::PutU16(result, rest.size() >= 4 ? 1 : 0);
      out.emplace_back(kWeddingMessage, WedSub(2, result));
      break;
    }
    case 3:
    case 8:
      out.emplace_back(kWeddingMessage, WedSub(3, std::string(1, rest.size() >= 15 ? 1 : 2)));
      break;
    case 9: {
      std::string gifts;
      for (uint16_t item : {sampledata::kWeddingKeepsake, uint16_t{0}, uint16_t{0}}) {
        lebytes::PutU16(gifts, item);
        lebytes::PutU16(gifts, 0);
        gifts.push_back(static_cast<char>(item ? 200 : 0));
      }
      out.emplace_back(kWeddingMessage, WedSub(9, gifts));
      break;
    }
    case 4: {
      // Whole names only; the unknown guest fails, the others arrive.
      std::string delivered, failed;
      const std::string unknown = WedName(kWeddingUnknownGuest);
      for (size_t at = 0; at < rest.size();) {
        const size_t n = static_cast<uint8_t>(rest[at]);
        if (at + 1 + n > rest.size()) break;
        const std::string name = rest.substr(at, 1 + n);
        (rest.substr(at + 1, n) == unknown ? failed : delivered) += name;
        at += 1 + n;
      }
      out.emplace_back(kWeddingMessage, WedSub(4, std::string(1, '\x01') + delivered));
      if (!failed.empty())
        out.emplace_back(kWeddingMessage, WedSub(4, std::string(1, '\x02') + failed));
      break;
    }
    case 7: {
      if (rest.size() < 5) break;
      const int32_t proposer = lebytes::I32(lebytes::Bytes(rest), 0);
      if (static_cast<uint8_t>(rest[4]) == 2)
        out.emplace_back(kWeddingMessage,
                         WedSub(7, WedI32(proposer) + WedI32(ownRoleId) + WedName("缘分未到")));
      else
        out.emplace_back(kWeddingMessage, WedSub(6, WedI32(proposer) + WedI32(ownRoleId)));
      break;
    }
    default:
      break;
  }
  return out;
}

TWeddingMessages WeddingGuestMessages() {
  TWeddingMessages out;
  std::string notice = WedI32(kWeddingSuitorId);
  notice.append(4, '\0');
  out.emplace_back(kWeddingMessage, WedSub(8, notice));
  // The card: the wedding's tick (the fifth day, the afternoon period), the
  // host and the three gifts.
  std::string card = WedI32(kWeddingBaseTick + 2 * 96 + 2 * 24);
  card += WedShort(WedName("李小萍")) + WedGift(sampledata::kWeddingKeepsake) +
          WedGift(sampledata::kWeddingPendant) + WedGift(0);
  out.emplace_back(kWeddingMessage, WedSub(10, card));
  return out;
}

std::string WeddingProposalBody() {
  return WedSub(5, WedI32(kWeddingSuitorId));
}

}  // namespace testserver
