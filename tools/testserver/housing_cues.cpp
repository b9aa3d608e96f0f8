#include "testserver/housing_cues.h"

#include "foundation/tables/home_tables.h"
#include "platform/le_bytes.h"
#include "testserver/housing_answers.h"

namespace testserver {

namespace {

constexpr uint8_t kSafeBoxFamily = 185, kSafeBoxContents = 36;
constexpr uint8_t kManStates = 29, kRememberedPlace = 32;
constexpr uint8_t kGlowState = 1, kSecondMarkState = 5;
constexpr uint8_t kHousingFamily = 188, kLotUpdate = 34;
constexpr uint8_t kDoorOpen = 1, kDoorClosed = 2;
constexpr uint8_t kItemsGiven = 119;

}  // namespace

std::string SafeBoxListBody() {
  std::string b(1, static_cast<char>(kSafeBoxContents));
  constexpr size_t kGoods = sizeof(kSampleStallGoods) / sizeof(kSampleStallGoods[0]);
  for (int i = 0; i < kSampleSafeBoxKinds; ++i) {
    lebytes::PutU16(b, kSampleStallGoods[static_cast<size_t>(i) % kGoods].first);
    lebytes::PutU16(b, static_cast<uint16_t>(i / kGoods));
    b += '\0';
    lebytes::PutU16(b, static_cast<uint16_t>(1 + i % 9));
  }
  return b;
}

std::string FurnitureGiftBody() {
  // Message 119: code, value, grade, count, a record an item.
  std::string b;
  for (uint16_t code : kSampleFurniture) {
    lebytes::PutU16(b, code);
    lebytes::PutU16(b, 0);
    b += '\0';
    b += '\x01';
  }
  return b;
}

std::string VillageLotUpdateBody() {
  std::string b(1, static_cast<char>(kLotUpdate));
  lebytes::PutU16(b, kVillageMap);
  lebytes::PutU32(b, static_cast<uint32_t>(kSampleHouseOwner));
  lebytes::PutU32(b, 0);
  b += static_cast<char>(kVillageCueLot);
  b += static_cast<char>(kVillageCueStyle);
  b += static_cast<char>(kDoorClosed);
  b += static_cast<char>(kDoorOpen);
  b += static_cast<char>(kVillageCueSign);
  b.resize(3 + kRawLotEntryBytes, '\0');
  return b;
}

std::string ManStatesBody(int32_t role, bool on) {
  std::string b(1, static_cast<char>(kManStates));
  for (uint8_t kind : {kGlowState, kSecondMarkState}) {
    lebytes::PutU32(b, static_cast<uint32_t>(role));
    b += static_cast<char>(kind);
    b += static_cast<char>(on ? 1 : 2);
  }
  return b;
}

std::string RememberedPlaceBody() {
  std::string b(1, static_cast<char>(kRememberedPlace));
  lebytes::PutU16(b, kRememberedMap);
  lebytes::PutU16(b, 1200);
  lebytes::PutU16(b, 900);
  return b;
}

std::vector<std::pair<uint8_t, std::string>> HousingCueMessages(THousingCue cue,
                                                                int32_t ownRole) {
  switch (cue) {
    case THousingCue::ManStates:
      return {{kSafeBoxFamily, ManStatesBody(ownRole, true)}};
    case THousingCue::ManStatesOff:
      return {{kSafeBoxFamily, ManStatesBody(ownRole, false)}};
    case THousingCue::RememberedPlace:
      return {{kSafeBoxFamily, RememberedPlaceBody()}};
    case THousingCue::SafeBoxList:
      return {{kSafeBoxFamily, SafeBoxListBody()}};
    case THousingCue::VillageLot:
      return {{kHousingFamily, VillageLotUpdateBody()}};
    case THousingCue::Furniture:
      return {{kItemsGiven, FurnitureGiftBody()}};
    case THousingCue::VillageEnter:
    case THousingCue::VillageLeave:
    case THousingCue::HeroShop:
      return {};
  }
  return {};
}

bool THousingShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, THousingCue> kOptions[] = {
      {"--safe-box-list-on-shot", THousingCue::SafeBoxList},
      {"--village-on-shot", THousingCue::VillageEnter},
      {"--village-lot-on-shot", THousingCue::VillageLot},
      {"--village-leave-on-shot", THousingCue::VillageLeave},
      {"--hero-shop-on-shot", THousingCue::HeroShop},
      {"--house-furniture-on-shot", THousingCue::Furniture},
      {"--man-states-on-shot", THousingCue::ManStates},
      {"--man-states-off-on-shot", THousingCue::ManStatesOff},
      {"--remembered-place-on-shot", THousingCue::RememberedPlace}};
  return ParseFrom(kOptions, option, value);
}

const char* THousingShotCues::Usage() {
  return "  --safe-box-list-on-shot FILE  the safe box's contents (5000 kinds) open the withdraw\n"
         "                                list once FILE exists\n"
         "  --village-on-shot FILE  the player stands on the village 21000 once FILE exists\n"
         "  --village-lot-on-shot FILE  a house stands on the village's lot 20 once FILE exists\n"
         "  --village-leave-on-shot FILE  the player is back at the town's entry once FILE "
         "exists\n"
         "  --hero-shop-on-shot FILE  the player stands on the hero shop's spot of the battle-mode\n"
         "                            ground 17011 once FILE exists\n"
         "  --house-furniture-on-shot FILE  the player is given a cabinet, a bed and a game\n"
         "                                  board once FILE exists\n"
         "  --man-states-on-shot FILE  a glow and a status mark on the player's man once FILE\n"
         "                             exists\n"
         "  --man-states-off-on-shot FILE  both off again once FILE exists\n"
         "  --remembered-place-on-shot FILE  the player is asked to travel to his remembered\n"
         "                                   place once FILE exists\n";
}

}  // namespace testserver
