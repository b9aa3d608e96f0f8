#include "testserver/headquarters.h"

#include <cstring>

#include "platform/codepage.h"
#include "testserver/item_use_script.h"
#include "testserver/population.h"

namespace testserver {

namespace {

std::string HqGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string HqU16(uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string HqU32(uint32_t v) {
  return HqU16(static_cast<uint16_t>(v)) + HqU16(static_cast<uint16_t>(v >> 16));
}

std::string HqU64(uint64_t v) {
  return HqU32(static_cast<uint32_t>(v)) + HqU32(static_cast<uint32_t>(v >> 32));
}

std::string HqDayTime(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  return std::string(1, '\0') + HqU64(bits);
}

// A short string[20]: the length byte and twenty bytes.
std::string HqName20(const std::string& gbk) {
  std::string f(21, '\0');
  f[0] = static_cast<char>(gbk.size());
  f.replace(1, gbk.size(), gbk);
  return f;
}

// 68: the rival organisation, led by nobody in view.
std::pair<uint8_t, std::string> HqRivalRecord() {
  std::string org = HqU16(kRivalOrgId) + HqU32(30077);
  for (int i = 1; i < 15; ++i) org += HqU32(0);
  const std::string name = HqGbk(kRivalOrgName);
  return {68, org + std::string(1, static_cast<char>(name.size())) + name};
}

}  // namespace

bool IsHeadquartersRequest(const std::string& body) {
  if (body.size() < 2) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]), sub = static_cast<uint8_t>(body[1]);
  return (code == 148 && sub >= 8 && sub <= 10) || (code == 137 && sub >= 1 && sub <= 4);
}

std::string SiegeTimesBody() {
  std::string b(1, '\x09');
  for (int hq = 1; hq <= 8; ++hq)
    b += HqDayTime(hq == 1 ? kSiegeDay + 20.0 / 24 : hq == 2 ? kSiegeDay + 1 + 18.0 / 24 : 0);
  return b;
}

std::string SiegeBookingBody() {
  return std::string(1, '\x0B') + HqU16(kSiegeDay) + std::string{'\x02', '\x03'};
}

THqMessages HeadquartersAnswer(const std::string& body) {
  if (!IsHeadquartersRequest(body)) return {};
  const uint8_t code = static_cast<uint8_t>(body[0]), sub = static_cast<uint8_t>(body[1]);
  if (code == 137) {
    // The rival hears the leader's answer; the notice comes back here.
    const uint8_t answer = body.size() > 2 ? static_cast<uint8_t>(body[2]) : 2;
    std::string b{static_cast<char>(sub == 4 ? 7 : sub + 3),
                  static_cast<char>(answer == 1 ? 1 : 0)};
    return {{173, b + HqGbk(kRivalOrgName)}};
  }
  switch (sub) {
    case 8:
      return {{181, SiegeTimesBody()}};
    case 9:
      return {{181, SiegeBookingBody()}};
    default: {
      const uint8_t slot = body.size() > 2 ? static_cast<uint8_t>(body[2]) : 0;
      return {{181, std::string{'\x0C', static_cast<char>(slot),
                                static_cast<char>(slot == kBookedSlot || slot == 0 ? 0 : 1)}}};
    }
  }
}

THqMessages SiegeTimesMessages() {
  return {HqRivalRecord(), {181, SiegeTimesBody()}};
}

THqMessages SiegeBookingMessages() {
  return {{181, SiegeBookingBody()}};
}

THqMessages HqRankingMessages() {
  std::string b(1, '\x22');
  b += HqU32(kTownOrgId) + HqU32(5200);
  b += HqU32(kRivalOrgId) + HqU32(3100);
  b += HqU32(0) + HqU32(0);  // an empty rank keeps its row
  b += HqU32(77) + HqU32(900);
  return {HqRivalRecord(), {181, b}};
}

THqMessages WarNewsMessages() {
  std::string r;
  r += HqName20(HqGbk("飞鹰堡"));
  for (int i = 1; i < 30; ++i) r += HqName20("");
  r += HqName20(HqGbk(kRivalOrgName)) + "xx" + HqName20(HqGbk(kTownOrgName)) + "xx" + HqName20("") +
       "xx";
  r += HqU32(34560 + 2880 * 4 + 96 * 9 + 8 * 10 + 2);
  return {HqRivalRecord(), {173, std::string(1, '\x0A') + r}};
}

THqMessages HqBidMessages() {
  std::string b{'\x01', '\x03'};
  for (auto [name, bid] :
       {std::pair{kRivalOrgName, 880000ull}, {kTownOrgName, 650000ull}, {"飞鹰堡", 120000ull}}) {
    const std::string n = HqGbk(name);
    b += std::string(1, static_cast<char>(n.size())) + n + HqU64(bid);
  }
  return {{180, b}};
}

THqMessages WarDeclarationMessages() {
  return {HqRivalRecord(), {173, std::string(1, '\x01') + HqGbk(kRivalOrgName)}};
}

THqMessages EncounterMessages() {
  return {{188, std::string{'\x3D', '\x03', '\x02'}}};
}

}  // namespace testserver

namespace testserver {

namespace {

// The material an item is stocked as: 0 wood, 1 stone, 2 steel,
// 3 charcoal, -1 none.
int HqMaterialOf(uint16_t item) {
  if (item >= 44151 && item <= 44156) return 0;
  if (item >= 44001 && item <= 44007) return 1;
  if (item >= 44008 && item <= 44021) return 2;
  if ((item >= 44157 && item <= 44161) || item == 44168) return 3;
  return -1;
}

std::string HqStockBody(const std::array<uint32_t, 4>& stock) {
  std::string b(1, '\x04');
  for (uint32_t v : stock) b += HqU32(v);
  return b;
}

}  // namespace

THqMessages HqDonationMessages() {
  THqMessages out;
  for (uint16_t item : {uint16_t{44151}, uint16_t{44151}, uint16_t{44157}})
    out.emplace_back(119, ItemGiftBody(item));
  out.emplace_back(180, HqStockBody(kHqMaterialStock));
  return out;
}

bool IsHqDonationRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == 147 &&
         (body[1] == '\x02' || body[1] == '\x0E');
}

THqMessages HqDonationAnswer(const std::string& body) {
  if (!IsHqDonationRequest(body)) return {};
  // The headquarters stocks one unit a piece; a cut record adds nothing.
  std::array<uint32_t, 4> stock = kHqMaterialStock;
  const auto add = [&stock](size_t at, const std::string& b, uint32_t units) {
    const uint16_t item = static_cast<uint16_t>(static_cast<uint8_t>(b[at]) |
                                                static_cast<uint8_t>(b[at + 1]) << 8);
    const int m = HqMaterialOf(item);
    if (m >= 0) stock[static_cast<size_t>(m)] += units;
  };
  if (body[1] == '\x02') {
    for (size_t at = 2; at + 5 <= body.size(); at += 5) add(at, body, 1);
  } else if (body.size() >= 8) {
    add(2, body, static_cast<uint8_t>(body[7]));
  }
  return {{180, HqStockBody(stock)}};
}

THqMessages HolyBeastMessages(uint16_t ownerOrg) {
  std::string owners{'\x06', '\x08'};
  for (int slot = 1; slot <= 8; ++slot) owners += HqU16(slot == kHolyBeastSlot ? ownerOrg : 0);
  const std::string state{'\x33', static_cast<char>(kHolyBeastSlot),
                          static_cast<char>(kHolyBeastBranch), static_cast<char>(kHolyBeastLevel)};
  return {{157, owners}, {169, state}};
}

bool IsHolyBeastRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == 155 && body[1] >= 31 && body[1] <= 34;
}

THqMessages HolyBeastAnswer(THolyBeastDesk& desk, const std::string& body) {
  if (!IsHolyBeastRequest(body)) return {};
  const auto feeding = [](uint8_t sub, uint32_t contribution, uint32_t total) {
    return std::make_pair(
        uint8_t{169}, std::string(1, static_cast<char>(sub)) + HqU32(contribution) + HqU32(total));
  };
  switch (body[1]) {
    case 31:
      return {{169, std::string{'\x33', static_cast<char>(kHolyBeastSlot),
                                static_cast<char>(kHolyBeastBranch),
                                static_cast<char>(kHolyBeastLevel)}}};
    case 32: {
      if (body.size() < 6) return {};
      uint32_t amount = 0;
      for (int i = 3; i >= 0; --i) amount = amount << 8 | static_cast<uint8_t>(body[2 + i]);
      desk.FeedUnit = amount;
      return {feeding(53, amount, desk.Total)};
    }
    case 33:
      return {feeding(53, desk.FeedUnit, desk.Total)};
    default: {
      if (body.size() < 6) return {};
      const uint32_t count = static_cast<uint8_t>(body[4]) | static_cast<uint8_t>(body[5]) << 8;
      desk.Total += 10 * count;
      return {feeding(54, 10 * count, desk.Total)};
    }
  }
}

}  // namespace testserver
