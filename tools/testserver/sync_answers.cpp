#include "testserver/sync_answers.h"

#include <bit>

#include "net/net_common.h"
#include "net/role_sync_info.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

std::vector<uint16_t> SampleItemCodes(size_t n) {
  return std::vector<uint16_t>(std::begin(kSyncSampleItems), std::begin(kSyncSampleItems) + n);
}

}  // namespace

std::string SampleExchangeListBody() {
  TNetCommon_Write w;
  w.WriteByte(9);
  w.WriteByte(kSyncExchangeList);
  const auto codes = SampleItemCodes(std::size(kSampleExchangePoints));
  w.WriteWord(static_cast<int32_t>(codes.size()));
  for (size_t i = 0; i < codes.size(); ++i) {
    w.WriteWord(codes[i]);
    w.WriteWord(kSampleExchangePoints[i]);
  }
  return w.GetData();
}

std::string SamplePlayCoinsBody() {
  TNetCommon_Write w;
  w.WriteByte(50);
  w.WriteInt32(kSamplePlayCoins);
  return w.GetData();
}

std::string SampleGuardianGodsBody() {
  std::string body(1, static_cast<char>(186));
  for (const TSampleGod& g : kSampleGods) {
    // 24 bytes a god: kind, level, six effects, experience, devotion,
    // unspent points, offerings, the enshrined time (f64) and possession.
    std::string r(24, '\0');
    r[0] = static_cast<char>(g.Kind);
    r[1] = static_cast<char>(g.Level);
    for (size_t e = 0; e < 6; ++e) r[2 + e] = static_cast<char>(g.Effects[e]);
    r[8] = static_cast<char>(g.Experience);
    r[9] = static_cast<char>(g.Devotion);
    r[10] = static_cast<char>(g.Points);
    r[11] = static_cast<char>(g.Offerings);
    const auto bits = std::bit_cast<uint64_t>(g.Enshrined);
    for (int i = 0; i < 8; ++i) r[12 + static_cast<size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    body += r;
  }
  return body;
}

std::string SampleMallCatalogueBody() {
  const auto codes = SampleItemCodes(6);
  TNetCommon_Write w;
  w.WriteByte(9);
  w.WriteByte(kSyncMallCatalogue);
  w.WriteByte(3);
  w.WriteString(plat::Utf8ToGbk("兵器"));
  w.WriteWord(2);
  w.WriteString(plat::Utf8ToGbk("刀剑"));
  w.WriteWord(2);
  w.WriteWord(codes[0]);
  w.WriteWord(500);
  w.WriteWord(codes[1]);
  w.WriteWord(650);
  w.WriteString(plat::Utf8ToGbk("长兵"));
  w.WriteWord(1);
  w.WriteWord(codes[2]);
  w.WriteWord(800);
  w.WriteString(plat::Utf8ToGbk("药品"));
  w.WriteWord(1);
  w.WriteString(plat::Utf8ToGbk("丹药"));
  w.WriteWord(3);
  for (size_t i = 3; i < 6; ++i) {
    w.WriteWord(codes[i]);
    w.WriteWord(static_cast<int32_t>(100 * i));
  }
  // Gifts cost no points: a new role, which has none, can fill a list.
  w.WriteString(plat::Utf8ToGbk("赠品"));
  w.WriteWord(1);
  w.WriteString(plat::Utf8ToGbk("新手礼"));
  w.WriteWord(2);
  for (size_t i = 3; i < 5; ++i) {
    w.WriteWord(codes[i]);
    w.WriteWord(0);
  }
  return w.GetData();
}

std::string SyncAnswer(const std::string& request) {
  if (request.size() != 3 || static_cast<uint8_t>(request[0]) != kSyncRequestCode ||
      request[1] != kSyncRequestSub)
    return {};
  if (request[2] == kSyncExchangeList) return SampleExchangeListBody();
  if (request[2] == kSyncMallCatalogue) return SampleMallCatalogueBody();
  return {};
}

std::optional<TravelRequest> ReadTravelRequest(const std::string& request) {
  if (request.size() != 21) return std::nullopt;
  TNetMsgReader r(request);
  if (r.ReadByte() != 193 || r.ReadByte() != 3 || r.ReadByte() != 2) return std::nullopt;
  if (r.ReadUInt32() != wire::kAssistantTravelTag) return std::nullopt;
  TravelRequest t;
  t.Index = r.ReadInt32();
  t.Scene = r.ReadWord();
  t.X = r.ReadInt32();
  t.Y = r.ReadInt32();
  return t;
}

}  // namespace testserver
