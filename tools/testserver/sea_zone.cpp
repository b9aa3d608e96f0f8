#include "testserver/sea_zone.h"

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/org_answers.h"

namespace testserver {

namespace {

constexpr uint8_t kZoneSea = 186, kZoneWar = 188, kZoneHq = 194;

struct ZoneBody {
  std::string s;
  ZoneBody& u8(uint32_t v) {
    lebytes::PutU8(s, static_cast<uint8_t>(v));
    return *this;
  }
  ZoneBody& u16(uint32_t v) {
    lebytes::PutU16(s, static_cast<uint16_t>(v));
    return *this;
  }
  ZoneBody& u32(uint32_t v) {
    lebytes::PutU32(s, v);
    return *this;
  }
  ZoneBody& name(const char* utf8) {
    const std::string gbk = plat::Utf8ToGbk(utf8);
    return u8(static_cast<uint32_t>(gbk.size())).raw(gbk);
  }
  ZoneBody& raw(const std::string& t) {
    s += t;
    return *this;
  }
};

struct ZoneFacility {
  uint8_t Kind;
  uint16_t X, Y;
  int32_t Hp;
};
// Numbered from 1 in this order.
constexpr ZoneFacility kZoneFacilities[] = {
    {10, 7368, 3912, 50000},  // the banner
    {20, 5344, 5584, 10000},  // gate 1
    {20, 4816, 5966, 10000},  // gate 2
    {30, 4450, 5800, 5000},   // fort on the channel's west shore
    {40, 4600, 5700, 2000},   // battery beside it
    {30, 7600, 3950, 5000},   // fort on the banner's island
    {50, 4950, 5750, 100},    // big mine
    {60, 5620, 5780, 100},    // small mine
};
constexpr uint16_t kZoneFortNumber = 4, kZoneBatteryNumber = 5, kZoneGateNumber = 3;
constexpr uint16_t kZoneRaiderX = 5000, kZoneRaiderY = 5900;

void EnsureZoneHp(SeaZoneState& st) {
  if (!st.Hp.empty()) return;
  for (const ZoneFacility& f : kZoneFacilities) st.Hp.push_back(f.Hp);
}

std::string ZoneShipParts() {
  return ZoneBody().u8(4).u8(12).u8(100).u8(1).u8(61).u8(50).u8(7).u8(21).u8(60).s;
}

}  // namespace

std::string SeaZoneData(const SeaZoneState& state, uint8_t side) {
  ZoneBody records;
  uint16_t n = 0;
  if (!state.Saved.empty()) {
    for (const SeaZoneRecord& f : state.Saved) {
      if (side >= 2 && (f.Kind == 50 || f.Kind == 60)) continue;
      records.u8(f.Kind).u16(f.X).u16(f.Y).u32(static_cast<uint32_t>(f.Hp));
      ++n;
    }
    return ZoneBody().u16(n).raw(records.s).s;
  }
  for (size_t i = 0; i < std::size(kZoneFacilities); ++i) {
    const ZoneFacility& f = kZoneFacilities[i];
    if (side >= 2 && (f.Kind == 50 || f.Kind == 60)) continue;
    const int32_t hp = i < state.Hp.size() ? state.Hp[i] : f.Hp;
    records.u8(f.Kind).u16(f.X).u16(f.Y).u32(static_cast<uint32_t>(hp));
    ++n;
  }
  return ZoneBody().u16(n).raw(records.s).s;
}

namespace {

std::string ZoneDeviceCounts(const SeaZoneState& st) {
  ZoneBody b;
  for (uint16_t i = 0; i < 5; ++i) b.u16(49053u + i).u16(0).u8(200).u16(st.Devices[i]);
  return b.s;
}

std::string ZoneBeastData(const SeaZoneState& st) {
  return ZoneBody().u8(4).u8(st.BeastLevel).u32(static_cast<uint32_t>(st.BeastPoints))
      .u32(static_cast<uint32_t>(st.FeedPerUnit)).s;
}

// 166/1: u16 n, n 9-byte records, the 35-byte device block. The records
// must be of known kinds; the new devices they use must be ones the server
// still holds (the client's counts are not taken).
TSeaZoneMessages SaveZoneArrangement(const std::string& b, SeaZoneState& st) {
  const TSeaZoneMessages refused = {{kZoneHq, ZoneBody().u8(3).u8(3).s}};
  if (b.size() < 4) return refused;
  const auto* p = lebytes::Bytes(b);
  const uint16_t n = lebytes::U16(p, 2);
  if (b.size() != 4 + 9u * n + 35u) return refused;
  std::vector<SeaZoneRecord> records;
  int used[5] = {};
  constexpr uint8_t kDeviceKind[5] = {30, 40, 20, 50, 60};
  const std::string before = SeaZoneData(st, 0);
  for (uint16_t i = 0; i < n; ++i) {
    const size_t at = 4 + 9u * i;
    const SeaZoneRecord r{p[at], lebytes::U16(p, at + 1), lebytes::U16(p, at + 3), lebytes::I32(p, at + 5)};
    if (r.Kind != 10 && r.Kind != 20 && r.Kind != 30 && r.Kind != 40 && r.Kind != 50 && r.Kind != 60)
      return refused;
    // A record the server did not have before is a new device of its kind.
    bool known = false;
    for (size_t k = 2; k + 9 <= before.size(); k += 9)
      if (before.compare(k, 5, b, at, 5) == 0) known = true;
    if (!known)
      for (int d = 0; d < 5; ++d)
        if (kDeviceKind[d] == r.Kind) ++used[d];
    records.push_back(r);
  }
  for (int d = 0; d < 5; ++d)
    if (used[d] > st.Devices[d]) return refused;
  for (int d = 0; d < 5; ++d) st.Devices[d] = static_cast<uint16_t>(st.Devices[d] - used[d]);
  st.Saved = std::move(records);
  return {{kZoneHq, ZoneBody().u8(1).raw(SeaZoneData(st, 0)).s},
          {kZoneHq, ZoneBody().u8(3).u8(4).s}};
}

}  // namespace

bool TSeaZoneShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TSeaZoneCue> kOptions[] = {
      {"--sea-zone-on-shot", TSeaZoneCue::Arrive},
      {"--sea-zone-war-on-shot", TSeaZoneCue::War},
      {"--sea-zone-leave-on-shot", TSeaZoneCue::Leave},
      {"--sea-hq-keeper-on-shot", TSeaZoneCue::Keeper},
  };
  return ParseFrom(kOptions, option, value);
}

TSeaZoneMessages SeaZoneCueMessages(TSeaZoneCue cue, int32_t own, SeaZoneState& st,
                                    uint16_t townMap, uint16_t townX, uint16_t townY) {
  const uint32_t o = static_cast<uint32_t>(own);
  TSeaZoneMessages out;
  EnsureZoneHp(st);
  switch (cue) {
    case TSeaZoneCue::Arrive: {
      if (st.Sailing) return {};
      st.Sailing = true;
      st.OwnSide = 0;
      out.push_back({kZoneSea, ZoneBody().u8(30).u32(o).u8(1).name("飞鱼号").raw(ZoneShipParts()).s});
      out.push_back({kZoneSea, ZoneBody().u8(25).u8(1).s});
      out.push_back({8, ZoneBody().u16(kSeaZoneMap).u16(kSeaZoneX).u16(kSeaZoneY).u8(4).s});
      out.push_back({49, std::string()});
      out.push_back({kZoneHq, ZoneBody().u8(1).raw(SeaZoneData(st, st.OwnSide)).s});
      // The raider first, the own ship last: the list that ends with the
      // own ship makes the client set up the facilities for its side.
      out.push_back({kZoneSea, ZoneBody()
                               .u8(60)
                               .u32(kRaiderId).u8(3).name("夜枭号").u16(1500).u16(1500).u16(kZoneRaiderX).u16(kZoneRaiderY)
                               .u32(o).u8(1).name("飞鱼号").u16(420).u16(420).u16(kSeaZoneX).u16(kSeaZoneY)
                               .s});
      out.push_back({kZoneWar, ZoneBody().u8(86).u32(kRaiderId).u8(2).u32(o).u8(st.OwnSide).s});
      return out;
    }
    case TSeaZoneCue::War: {
      if (!st.Sailing) return {};
      // The battery fires at the raider; the raider's balls strike the
      // fort and gate 2.
      out.push_back({kZoneWar, ZoneBody().u8(82).u16(kZoneBatteryNumber).u16(kZoneRaiderX).u16(kZoneRaiderY).s});
      out.push_back({kZoneWar, ZoneBody().u8(83).u16(kZoneBatteryNumber).u16(kZoneRaiderX).u16(kZoneRaiderY).u8(3).s});
      st.Hp[kZoneFortNumber - 1] -= 1750;
      st.Hp[kZoneGateNumber - 1] -= 3500;
      out.push_back({kZoneWar, ZoneBody()
                                   .u8(84)
                                   .u16(kZoneFortNumber).u32(static_cast<uint32_t>(st.Hp[kZoneFortNumber - 1]))
                                   .u16(kZoneGateNumber).u32(static_cast<uint32_t>(st.Hp[kZoneGateNumber - 1]))
                                   .s});
      out.push_back({kZoneSea, ZoneBody().u8(53).u32(kRaiderId).u16(1100).s});
      return out;
    }
    case TSeaZoneCue::Keeper:
      // The own organisation (the role on its second post) and the
      // headquarters' owners: none of the land ones, the sea's is his.
      out.push_back(OwnOrgRecord(own));
      out.push_back({157, ZoneBody().u8(6).u8(0).u16(kOwnOrgId).s});
      return out;
    case TSeaZoneCue::Leave: {
      if (!st.Sailing) return {};
      st = SeaZoneState{};
      out.push_back({kZoneSea, ZoneBody().u8(19).u32(o).s});
      out.push_back({8, ZoneBody().u16(townMap).u16(townX).u16(townY).u8(4).s});
      out.push_back({49, std::string()});
      return out;
    }
  }
  return out;
}

bool IsSeaZoneRequest(const std::string& b) {
  if (b.size() < 2) return false;
  const auto code = static_cast<uint8_t>(b[0]), sub = static_cast<uint8_t>(b[1]);
  return (code == 158 && (sub == 67 || sub == 68)) ||
         (code == 166 && (sub == 1 || sub == 2 || sub == 3 || sub == 4 || sub == 5 || sub == 7));
}

TSeaZoneMessages SeaZoneAnswer(const std::string& b, int32_t own, SeaZoneState& st) {
  if (!IsSeaZoneRequest(b)) return {};
  EnsureZoneHp(st);
  if (static_cast<uint8_t>(b[0]) == 166) {
    const auto* p = lebytes::Bytes(b);
    switch (static_cast<uint8_t>(b[1])) {
      case 1:
        return SaveZoneArrangement(b, st);
      case 2:
        // The officer's arrangement begins with the stored zone and the
        // devices left.
        return {{kZoneHq, ZoneBody().u8(1).raw(SeaZoneData(st, 0)).s},
                {kZoneHq, ZoneBody().u8(2).raw(ZoneDeviceCounts(st)).s},
                {kZoneHq, ZoneBody().u8(3).u8(1).s}};
      case 4:
        return {{kZoneHq, ZoneBeastData(st)}};
      case 5: {
        if (b.size() < 6) return {};
        const uint16_t amount = lebytes::U16(p, 4);
        if (amount == 0 || amount > 999) return {};
        const int32_t value = 25 * amount;
        st.BeastPoints += value;
        return {{kZoneHq, ZoneBody().u8(5).u32(static_cast<uint32_t>(value)).s},
                {kZoneHq, ZoneBeastData(st)}};
      }
      case 7:
        if (b.size() < 6 || lebytes::I32(p, 2) < 1 || lebytes::I32(p, 2) > 10000) return {};
        st.FeedPerUnit = lebytes::I32(p, 2);
        return {};
      default:
        return {};
    }
  }
  if (b.size() < 8) return {};
  const auto* p = lebytes::Bytes(b);
  const int32_t id = lebytes::I32(p, 2);
  const uint16_t number = lebytes::U16(p, 6);
  const uint32_t o = static_cast<uint32_t>(own);
  if (static_cast<uint8_t>(b[1]) == 68) {
    if (id != own || !st.OwnInFort) return {};
    st.OwnInFort = false;
    return {{kZoneWar, ZoneBody().u8(88).u32(o).u8(2).s}};
  }
  // Entering: the client's checks are repeated here, whatever it sent.
  const bool fort = number >= 1 && number <= std::size(kZoneFacilities) &&
                    kZoneFacilities[number - 1].Kind == 30 && st.Hp[number - 1] > 0;
  if (id != own || !st.Sailing || st.OwnSide >= 2 || st.OwnInFort || !fort)
    return {{kZoneWar, ZoneBody().u8(87).u8(2).s}};
  st.OwnInFort = true;
  return {{kZoneWar, ZoneBody().u8(88).u32(o).u8(1).s}};
}

}  // namespace testserver
