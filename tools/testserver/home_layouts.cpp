#include "testserver/home_layouts.h"

#include <algorithm>

#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kLayoutRequest = 157;
constexpr uint8_t kHomeRequest = 158;
constexpr uint8_t kFurnishingFamily = 187;
constexpr uint8_t kHousingFamily = 188;

// The first floor's rectangle of cells (a house of kind 1).
constexpr int kFloorLeft = 17, kFloorTop = 18, kFloorRight = 23, kFloorBottom = 25;

}  // namespace

THomeLayouts::THomeLayouts() {
  // A bed, a big cabinet in front of the door's corner, a carpet with a
  // table on it, a tall bookcase just in front of where the player stands,
  // a vase and the game board.
  FPieces = {{25, 19, 19}, {1, 23, 19},  {69, 21, 24}, {49, 23, 23},
             {9, 21, 21},  {75, 17, 18}, {77, 20, 25}};
  // The big cabinet (entry 2) holds the stall items.
  FStored[2] = {{58257, 0, 0}, {37148, 0, 0}};
}

bool THomeLayouts::IsLayoutRequest(const std::string& body) {
  if (body.size() < 2) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]), sub = static_cast<uint8_t>(body[1]);
  if (code == kLayoutRequest)
    return sub == 1 || sub == 2 || sub == 4 || (sub >= 5 && sub <= 8) || sub == 14;
  return code == kHomeRequest && (sub == 33 || sub == 34);
}

std::string THomeLayouts::FurnitureBody(uint16_t map) const {
  if (map == kSampleStallHouseMap) {
    // A selling stall (kind 21) and a cabinet (kind 1) inside the floor of
    // a small village house (cells 17..24 by 19..25).
    std::string b;
    lebytes::PutU8(b, 3);
    lebytes::PutU8(b, kSampleStallHouseKind);
    lebytes::PutU8(b, 0);
    for (const THomePiece& p : {THomePiece{21, 22, 21}, THomePiece{1, 18, 24}}) {
      lebytes::PutU8(b, p.Kind);
      lebytes::PutU8(b, p.X);
      lebytes::PutU8(b, p.Y);
    }
    return b;
  }
  if (map != kSampleHouseMap) return std::string();
  std::string b;
  lebytes::PutU8(b, 3);
  lebytes::PutU8(b, kSampleHouseKind);
  lebytes::PutU8(b, 0);  // no loan
  for (const THomePiece& p : FPieces) {
    lebytes::PutU8(b, p.Kind);
    lebytes::PutU8(b, p.X);
    lebytes::PutU8(b, p.Y);
  }
  return b;
}

std::string THomeLayouts::EditStartBody(uint16_t map) const {
  std::string b;
  lebytes::PutU8(b, 1);
  lebytes::PutU16(b, map);
  lebytes::PutU8(b, 1);
  // Two more beds, a chair and a carpet in stock.
  const std::pair<uint8_t, uint16_t> stock[] = {{7, 2}, {15, 1}, {18, 1}};
  lebytes::PutU8(b, static_cast<uint8_t>(std::size(stock)));
  for (const auto& [group, count] : stock) {
    lebytes::PutU8(b, group);
    lebytes::PutU16(b, count);
  }
  // The big cabinet (entry 2) holds items: it can be neither moved nor
  // deleted.
  lebytes::PutU8(b, 2);
  lebytes::PutU8(b, FPieces[1].X);
  lebytes::PutU8(b, FPieces[1].Y);
  return b;
}

THomeMessages THomeLayouts::Answer(uint16_t map, const std::string& body) {
  THomeMessages out;
  const uint8_t code = static_cast<uint8_t>(body[0]), sub = static_cast<uint8_t>(body[1]);
  if (code == kHomeRequest) {
    std::string price;
    lebytes::PutU8(price, sub == 34 ? 39 : 38);
    lebytes::PutI32(price, sub == 34 ? kSampleBedPrice : kSampleBoardPrice);
    out.emplace_back(kHousingFamily, price);
    return out;
  }
  if (sub >= 5 && sub <= 8) {
    if (body.size() < 3) return out;
    const uint8_t entry = static_cast<uint8_t>(body[2]);
    auto& stored = FStored[entry];
    std::string b;
    lebytes::PutU8(b, sub);
    lebytes::PutU8(b, entry);
    if (sub == 5) {
      lebytes::PutU8(b, 1);
    } else if (sub == 6) {
      for (const auto& [code, value, grade] : stored) {
        lebytes::PutU16(b, code);
        lebytes::PutU16(b, value);
        lebytes::PutU8(b, grade);
      }
    } else {
      if (body.size() < 8) return out;
      const auto* p = reinterpret_cast<const uint8_t*>(body.data());
      const uint16_t code = lebytes::U16(p, 3);
      const uint16_t value = lebytes::U16(p, 5);
      const uint8_t grade = static_cast<uint8_t>(body[7]);
      if (sub == 7 && stored.size() < 40) {
        stored.emplace_back(code, value, grade);
      } else if (sub == 8) {
        const auto it =
            std::find(stored.begin(), stored.end(), std::make_tuple(code, value, grade));
        if (it == stored.end()) return out;
        stored.erase(it);
      }
      lebytes::PutU16(b, code);
      lebytes::PutU16(b, value);
      if (sub == 8) lebytes::PutU8(b, grade);
    }
    out.emplace_back(kFurnishingFamily, b);
    return out;
  }
  if (sub == 14) return out;
  if (sub == 1) {
    out.emplace_back(kFurnishingFamily, EditStartBody(map));
  } else if (sub == 2) {
    // The client's layout is checked again here: each piece's cell must
    // lie on the floor.
    std::vector<THomePiece> pieces;
    bool ok = (body.size() - 2) % 3 == 0;
    for (size_t at = 2; ok && at + 3 <= body.size(); at += 3) {
      const THomePiece p{static_cast<uint8_t>(body[at]), static_cast<uint8_t>(body[at + 1]),
                         static_cast<uint8_t>(body[at + 2])};
      ok = p.Kind >= 1 && p.Kind <= 77 && p.X >= kFloorLeft && p.X <= kFloorRight &&
           p.Y >= kFloorTop && p.Y <= kFloorBottom;
      pieces.push_back(p);
    }
    if (ok && map == kSampleHouseMap) FPieces = pieces;
    std::string result;
    lebytes::PutU8(result, 2);
    lebytes::PutU8(result, ok ? 1 : 2);
    out.emplace_back(kFurnishingFamily, result);
  } else if (sub == 4) {
    std::string storage;
    lebytes::PutU8(storage, 4);
    lebytes::PutU16(storage, map);
    const std::pair<uint8_t, uint16_t> rows[] = {{25, 3}, {57, 2}, {69, 1}, {77, 1}};
    for (const auto& [kind, total] : rows) {
      lebytes::PutU8(storage, kind);
      lebytes::PutU16(storage, total);
    }
    out.emplace_back(kFurnishingFamily, storage);
  }
  return out;
}

bool THomeShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, THomeCue> kOptions[] = {
      {"--house-on-shot", THomeCue::EnterHouse},
      {"--house-edit-on-shot", THomeCue::StartEditor},
      {"--house-leave-on-shot", THomeCue::LeaveHouse},
      {"--house-build-on-shot", THomeCue::BuildLot},
      {"--house-built-on-shot", THomeCue::EnterBuilt},
      {"--house-stall-on-shot", THomeCue::VisitStall}};
  return ParseFrom(kOptions, option, value);
}

const char* THomeShotCues::Usage() {
  return "  --house-on-shot FILE  the player enters the furnished sample house once FILE exists\n"
         "  --house-edit-on-shot FILE  the sample house's layout editor starts once FILE exists\n"
         "  --house-leave-on-shot FILE  the player is back at the town's entry once FILE exists\n"
         "  --house-build-on-shot FILE  the player stands on the sample village's land map, its\n"
         "      lot 20 his (empty) unless taken, once FILE exists\n"
         "  --house-built-on-shot FILE  the player is in the house of lot 20 once FILE exists\n"
         "  --house-stall-on-shot FILE  the player visits the house of lot 21, with its selling\n"
         "      stall, once FILE exists\n";
}

}  // namespace testserver
