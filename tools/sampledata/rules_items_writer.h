#pragma once
// Sample items of the own role's rules: a tonic that expires in three days,
// a parcel of the escort agency and a food that spoils, all ageing in bag 3
// (the test server's ageing script hands the tonic to the role,
// tools/testserver/wear_script.h); manuals, an art book, sect scrolls and a
// scroll's token that the learning rules answer for; two uniforms and the
// pendant that widens the neighbourhood search when worn in slot 3. They are
// stored in the second item file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kTimedTonic = 32010;
constexpr uint8_t kTimedTonicDays = 3;
constexpr uint16_t kEscortParcel = 47010;
// Spoils at the first new day that spoils goods by five steps.
constexpr uint16_t kSpoilingFood = 31020;
constexpr uint8_t kSpoilingFoodGrade = 5;
// A ranked manual (art 5500), a simple one, an art book (art 3809), a sect
// scroll with its token, and the scroll that asks for combat experience only.
constexpr uint16_t kRankedManual = 58669;
constexpr uint16_t kSimpleManual = 33612;
constexpr uint16_t kArtBookOf3809 = 58451;
constexpr uint16_t kSectScroll = 58653;
constexpr uint16_t kSectScrollToken = 28207;
constexpr uint16_t kExperienceScroll = 58998;
constexpr uint16_t kUniforms[] = {20086, 22094};
constexpr uint16_t kWidePendant = 45307;
constexpr uint8_t kWidePendantSlot = 3;

std::vector<ItemSpec> RulesSampleItems();

}  // namespace sampledata
