#pragma once
// Sample items of the games of chance: the prizes of the ring machine's
// three groups, the online and treasure wheels' prizes, the slot coupon
// with its own nine prizes, and the ultimate box with its keys.
#include <array>
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The items that stand on the ring machine (each with a "Lab" picture).
std::vector<uint16_t> RingPrizeCodes();
std::vector<ItemSpec> ChanceSampleItems();
std::vector<UiPicture> ChancePictures();

// The slot coupon's nine prizes (the first one the test server's win) and
// its no-line item.
constexpr uint16_t kSampleSlotPrizes[9] = {48015, 28172, 48016, 58117, 58118,
                                           28055, 28056, 40270, 48008};
constexpr uint16_t kSampleSlotNoLine = 40332;
constexpr uint16_t kSampleSlotCoupon = 41501;
// The prizes of the test server's online wheel and treasure box.
constexpr std::array<uint16_t, 6> kSampleWheelItems = {28055, 28056, 28170, 28172, 40270, 48008};
constexpr std::array<uint16_t, 6> kSampleBoxItems = {28205, 28168, 58383, 31081, 28202, 28291};

}  // namespace sampledata
