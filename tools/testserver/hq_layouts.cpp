#include "testserver/hq_layouts.h"

#include "net/battle_wire.h"
#include "platform/le_bytes.h"
#include "sampledata/battle_writer.h"
#include "testserver/battle_script.h"

namespace testserver {

namespace {

constexpr uint8_t kLayoutRequest = 147;
constexpr uint8_t kHeadquartersFamily = 180;

// A kind the client's store has a place for.
bool IsKind(uint8_t kind) {
  return kind >= 1 && kind <= 162;
}

}  // namespace

THQLayouts::THQLayouts() {
  // The outer ground: a stone wall with a stone gate in it, two arrow
  // towers behind it.
  for (uint8_t x = 40; x <= 47; ++x) FOuter.push_back({1, x, 60});
  FOuter.push_back({78, 51, 60});
  for (uint8_t x = 52; x <= 56; ++x) FOuter.push_back({1, x, 60});
  FOuter.push_back({12, 45, 70});
  FOuter.push_back({13, 55, 70});
  // The ground the demo visits: a wall with a stone gate, wooden posts,
  // towers and a poison pillar in front of the player's spot.
  for (uint8_t x = 96; x <= 103; ++x) FGround.push_back({98, x, 100});
  FGround.push_back({78, 107, 100});
  for (uint8_t x = 108; x <= 111; ++x) FGround.push_back({98, x, 100});
  FGround.push_back({99, 96, 104});
  FGround.push_back({99, 96, 108});
  FGround.push_back({100, 104, 112});
  FGround.push_back({101, 110, 112});
  FGround.push_back({103, 100, 115});
  // The besieged ground: stone walls on minor 37 from major 29 to 35, the
  // arrow towers on minor 39.
  for (uint8_t m = 29; m <= 35; ++m) FSiege.push_back({98, m, 37});
  FSiege.push_back({103, 32, 39});
  FSiege.push_back({103, 35, 39});
}

std::vector<std::pair<uint8_t, std::string>> THQLayouts::SiegeHits() const {
  std::vector<std::pair<uint8_t, std::string>> out;
  auto hit = [&](int entry, int32_t points) {
    const THQObject& o = FSiege[static_cast<size_t>(entry)];
    const int64_t id = kBattleObjectIdBase + entry * kBattleObjectIdStride + o.Kind;
    out.emplace_back(battlewire::kObjectLife,
                     EncodeBattleMessage(battlewire::kObjectLife, {id, points}));
  };
  hit(kSiegeHitWall, kSiegeHitWallPoints);
  hit(kSiegeLightTower, kSiegeTowerPoints);
  hit(kSiegeFallenWall, 0);
  return out;
}

bool THQLayouts::IsLayoutRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kLayoutRequest) return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return sub == 4 || sub == 5 || sub == 6 || sub == 7 || sub == 9;
}

const std::vector<THQObject>& THQLayouts::Objects(uint16_t map) const {
  static const std::vector<THQObject> none;
  if (map == 9601) return FOuter;
  if (map == kSampleHQMap) return FGround;
  if (map == sampledata::kSampleSiegeMap) return FSiege;
  return none;
}

std::string THQLayouts::LayoutBody(uint16_t map) const {
  if (map != 9601 && map != kSampleHQMap && map != sampledata::kSampleSiegeMap) return std::string();
  std::string b;
  lebytes::PutU8(b, 8);
  for (const THQObject& o : Objects(map)) {
    lebytes::PutU8(b, o.Kind);
    lebytes::PutU8(b, o.X);
    lebytes::PutU8(b, o.Y);
  }
  return b;
}

std::string THQLayouts::EditStartBody(uint16_t map) const {
  std::string b;
  lebytes::PutU8(b, 5);
  lebytes::PutU8(b, 1);
  // The grounds from 9606 on: walls, posts, towers, pillars and a gate;
  // the outer grounds: walls, towers and gates.
  static const std::pair<uint8_t, uint16_t> kGround[] = {
      {98, 20}, {99, 10}, {100, 2}, {101, 1}, {102, 1}, {103, 2}, {104, 1}, {78, 1}, {1, 5}};
  static const std::pair<uint8_t, uint16_t> kOuter[] = {{1, 20}, {2, 10}, {12, 2}, {13, 2},
                                                        {75, 1}, {77, 1}, {42, 3}};
  auto put = [&b](const auto& rows) {
    for (const auto& [key, count] : rows) {
      lebytes::PutU8(b, key);
      lebytes::PutU16(b, count);
    }
  };
  if (map >= 9606)
    put(kGround);
  else
    put(kOuter);
  return b;
}

THQMessages THQLayouts::Answer(uint16_t map, const std::string& body) {
  THQMessages out;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  if (sub == 4) {
    out.emplace_back(kHeadquartersFamily, EditStartBody(map));
  } else if (sub == 5) {
    // 147, 5, u16 map, then {kind, x, y}: kept when every record is whole
    // and names a kind, then sent back as the ground's layout.
    bool ok = body.size() >= 4 && (body.size() - 4) % 3 == 0 && (map == 9601 || map == kSampleHQMap);
    std::vector<THQObject> objects;
    for (size_t at = 4; ok && at + 3 <= body.size(); at += 3) {
      const THQObject o{static_cast<uint8_t>(body[at]), static_cast<uint8_t>(body[at + 1]),
                        static_cast<uint8_t>(body[at + 2])};
      ok = IsKind(o.Kind);
      objects.push_back(o);
    }
    if (ok) (map == 9601 ? FOuter : FGround) = objects;
    std::string result;
    lebytes::PutU8(result, 6);
    lebytes::PutU8(result, ok ? 1 : 2);
    out.emplace_back(kHeadquartersFamily, result);
    if (ok) out.emplace_back(kHeadquartersFamily, LayoutBody(map));
  } else if (sub == 6) {
    // The storage of the ground: walls, posts, towers and a gate with what
    // the layout uses of them.
    std::string storage;
    lebytes::PutU8(storage, 7);
    lebytes::PutU16(storage, map);
    lebytes::PutI32(storage, 0);
    static const uint8_t kKinds[] = {98, 99, 100, 103, 78, 42};
    for (uint8_t kind : kKinds) {
      uint16_t used = 0;
      for (const THQObject& o : Objects(map)) used = static_cast<uint16_t>(used + (o.Kind == kind));
      lebytes::PutU8(storage, kind);
      lebytes::PutU16(storage, static_cast<uint16_t>(used + 10));
      lebytes::PutU16(storage, used);
    }
    out.emplace_back(kHeadquartersFamily, storage);
  } else if (sub == 9) {
    // The cabinet opens; its contents follow for the bank's list.
    out.emplace_back(kHeadquartersFamily, std::string("\x09\x00\x00", 3));
    std::string contents("\x0A\x00\x00", 3);
    lebytes::PutU16(contents, 40001);
    lebytes::PutU16(contents, 0);
    lebytes::PutU8(contents, 1);
    lebytes::PutU8(contents, 3);
    out.emplace_back(kHeadquartersFamily, contents);
  } else if (sub == 7) {
    // Left without saving: the stored layout again.
    if (const std::string layout = LayoutBody(map); !layout.empty())
      out.emplace_back(kHeadquartersFamily, layout);
  }
  return out;
}

bool THQShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, THQCue> kOptions[] = {
      {"--hq-on-shot", THQCue::EnterGround},
      {"--hq-edit-on-shot", THQCue::StartEditor},
      {"--hq-leave-on-shot", THQCue::LeaveGround},
      {"--siege-ground-on-shot", THQCue::SiegeGround},
      {"--siege-on-shot", THQCue::Siege},
      {"--siege-hits-on-shot", THQCue::SiegeHits},
      {"--siege-end-on-shot", THQCue::SiegeEnd},
      {"--siege-leave-on-shot", THQCue::SiegeLeave}};
  return ParseFrom(kOptions, option, value);
}

const char* THQShotCues::Usage() {
  return "  --hq-on-shot FILE  the player walks into the sample headquarters ground once FILE exists\n"
         "  --hq-edit-on-shot FILE  the ground's layout editor starts once FILE exists\n"
         "  --hq-leave-on-shot FILE  the player is back at the town's entry once FILE exists\n"
         "  --siege-ground-on-shot FILE  the player is put on the besieged ground 9602\n"
         "  --siege-on-shot FILE  a siege battle (kind 5) opens on 9602\n"
         "  --siege-hits-on-shot FILE  the siege's wall and tower are hit (220)\n"
         "  --siege-end-on-shot FILE  the siege battle ends (253)\n"
         "  --siege-leave-on-shot FILE  the player is back at the town's entry\n";
}

}  // namespace testserver
