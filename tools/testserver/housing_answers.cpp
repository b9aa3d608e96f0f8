#include "testserver/housing_answers.h"

#include <filesystem>

#include "foundation/tables/home_tables.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint8_t kHomeFamilyCode = 188, kHomeRequestCode = 158;
constexpr uint8_t kHomeLoanInstalments = 6;

std::string HomeSub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

}  // namespace

THousingDesk::THousingDesk() {
  FLots[21000] = {
      {kSampleLotOwner, 0, 5, 0, 1, 1, ""},
      {kSampleHouseOwner, 0, 7, 3, 1, 1, ""},
      {kSampleHouseOwner, 0, 21, 9, 1, 1, plat::Utf8ToGbk("武器店")},
  };
}

bool THousingDesk::IsHousingRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kHomeRequestCode) return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return sub == 1 || sub == 2 || sub == 13 || sub == 16 || sub == 20 || sub == 23 || sub == 24;
}

void THousingDesk::GrantLot(int32_t own, uint16_t map, uint8_t lot) {
  if (HomeLotIndex(map, lot) == 0 || Find(map, lot)) return;
  FLots[map].push_back({own, 0, lot, 0, 1, 1, ""});
}

std::string THousingDesk::LotRecord(const THomeLot& lot) const {
  std::string r;
  lebytes::PutU32(r, static_cast<uint32_t>(lot.Owner));
  lebytes::PutU32(r, static_cast<uint32_t>(lot.Renter));
  r += static_cast<char>(lot.LotNo);
  r += static_cast<char>(lot.Style);
  r += static_cast<char>(lot.Door1);
  r += static_cast<char>(lot.Door2);
  r += '\0';
  const std::string sign = lot.Sign.substr(0, 16);
  r += static_cast<char>(sign.size());
  r += sign;
  r.resize(kRawLotEntryBytes, '\0');
  return r;
}

std::string THousingDesk::LotListBody(uint16_t map) const {
  if (LotCountOfLandMap(map) == 0) return {};
  std::string b = HomeSub(16);
  lebytes::PutU16(b, map);
  const auto it = FLots.find(map);
  if (it != FLots.end())
    for (const THomeLot& lot : it->second) b += LotRecord(lot);
  return b;
}

THomeLot* THousingDesk::Find(uint16_t map, uint8_t lot) {
  for (THomeLot& l : FLots[map])
    if (l.LotNo == lot) return &l;
  return nullptr;
}

uint32_t THousingDesk::Purse(int32_t own, uint32_t purse) {
  return FMoney.emplace(own, purse).first->second;
}

std::vector<std::pair<uint8_t, std::string>> THousingDesk::Answer(int32_t own, uint32_t purse,
                                                                  const std::string& body) {
  std::vector<std::pair<uint8_t, std::string>> out;
  if (!IsHousingRequest(body)) return out;
  if (!FMoney.count(own)) FMoney[own] = purse;
  uint32_t& money = FMoney[own];
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  auto update = [&](uint16_t map, const THomeLot& lot) {
    std::string b = HomeSub(34);
    lebytes::PutU16(b, map);
    out.push_back({kHomeFamilyCode, b + LotRecord(lot)});
  };
  if (sub == 24) {
    std::string b = HomeSub(31);
    int n = 0;
    for (const auto& [map, lots] : FLots)
      for (const THomeLot& lot : lots)
        if (lot.Owner == own && n++ < 6) {
          lebytes::PutU16(b, map);
          b += static_cast<char>(lot.LotNo);
          b += static_cast<char>(lot.Style);
        }
    out.push_back({kHomeFamilyCode, b});
    return out;
  }
  if (sub == 16) {
    // Every buying stall wants two jade pendants for 9,000.
    std::string b = HomeSub(17);
    b += '\x01';
    lebytes::PutU16(b, 44170);
    lebytes::PutU16(b, 2);
    lebytes::PutI32(b, 9000);
    out.push_back({kHomeFamilyCode, b});
    return out;
  }
  if (sub == 20) {
    std::string b = HomeSub(24);
    for (const auto& [code, price] : kSampleStallGoods) {
      lebytes::PutU16(b, code);
      lebytes::PutU16(b, 0);
      b += '\0';
      lebytes::PutI32(b, price);
    }
    out.push_back({kHomeFamilyCode, b});
    return out;
  }
  if (sub == 23) {
    out.push_back({kHomeFamilyCode, HomeSub(28)});
    return out;
  }
  if (sub == 13) {
    uint8_t& left = FInstalments[own];
    if (left > 0) --left;
    std::string b = HomeSub(14);
    lebytes::PutU16(b, 0);
    b += '\0';
    b += static_cast<char>(left);
    out.push_back({kHomeFamilyCode, b});
    return out;
  }
  if (body.size() < 5) return out;
  const uint16_t map =
      static_cast<uint16_t>(static_cast<uint8_t>(body[2]) | static_cast<uint8_t>(body[3]) << 8);
  const uint8_t lotNo = static_cast<uint8_t>(body[4]);
  const int index = HomeLotIndex(map, lotNo);
  if (sub == 1) {
    std::string b = HomeSub(1);
    lebytes::PutU16(b, map);
    b += static_cast<char>(lotNo);
    const uint32_t price =
        index > 0 ? static_cast<uint32_t>(HomeLotTable()[index - 1].LandPrice) : 0;
    const bool free = index > 0 && !Find(map, lotNo);
    if (!free || money < price) {
      b += static_cast<char>(2);
      lebytes::PutU32(b, money);
      out.push_back({kHomeFamilyCode, b});
      return out;
    }
    money -= price;
    b += static_cast<char>(1);
    lebytes::PutU32(b, money);
    out.push_back({kHomeFamilyCode, b});
    FLots[map].push_back({own, 0, lotNo, 0, 1, 1, ""});
    update(map, FLots[map].back());
    return out;
  }
  // sub 2: building, the style after the lot.
  const uint8_t style = body.size() > 5 ? static_cast<uint8_t>(body[5]) : 0;
  THomeLot* lot = Find(map, lotNo);
  uint8_t result = 0;
  uint32_t down = 0;
  for (const Rquov_HomeStyle& s : HomeStyleTable())
    if (s.StyleNo == style) down = s.DownPayment;
  if (!lot || lot->Owner != own)
    result = 1;
  else if (!StyleFitsLot(map, lotNo, style))
    result = 2;
  else if (money < down)
    result = 3;
  else if (lot->Style != 0)
    result = 4;
  std::string b = HomeSub(2);
  lebytes::PutU16(b, map);
  b += static_cast<char>(lotNo);
  b += static_cast<char>(style);
  b += static_cast<char>(result);
  if (result == 0) {
    money -= down;
    lot->Style = style;
    FInstalments[own] = kHomeLoanInstalments;
  }
  lebytes::PutU32(b, money);
  out.push_back({kHomeFamilyCode, b});
  if (result == 0) update(map, *lot);
  return out;
}

}  // namespace testserver

namespace testserver {


void TestServer::StepHousing() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool enter = due(HousingAfterShot), leave = due(HousingLeaveAfterShot);
  if (!enter && !leave) return;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (enter) SendSceneChange(21000, kLandDemoX, kLandDemoY, 4);
    if (leave) SendSceneChange(3300, kTownEntry.X, kTownEntry.Y, 4);
    FServing = nullptr;
  }
}

}  // namespace testserver
