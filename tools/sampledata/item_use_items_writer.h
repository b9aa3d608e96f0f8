#pragma once
// Sample items whose use opens a list or a window: the travel item
// "乾坤诀" (remember this place or travel), an exchange voucher traded for
// one of three medicines and the face-change item that opens the appearance
// window, all in bag 4. The test server's item-use script hands the three to
// the role, with the hundred-patch bag (tools/testserver/item_use_script.h).
// They are stored in the second item file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

constexpr uint16_t kTravelItem = 58118;
constexpr uint16_t kExchangeVoucher = 40100;
constexpr uint16_t kFaceChangeItem = 40759;
// The voucher's products and counts.
constexpr uint16_t kVoucherProducts[3] = {31001, 31002, 31003};
constexpr uint8_t kVoucherCounts[3] = {2, 1, 3};
// The growth blade "雪饮刀": worn in the weapon's slot, it grows
// attributes the status window sets (class 2, the blades).
constexpr uint16_t kSampleGrowthBlade = 15902;
constexpr uint8_t kSampleGrowthBladeClass = 2;
// The rose "玫瑰花": its use opens the flower window; the test server hands
// it over for the demo's flower steps.
constexpr uint16_t kSampleFlower = 40304;
// The sky lantern "天灯": its use opens the sky-lantern window; the test
// server hands it over for the demo's lantern steps.
constexpr uint16_t kSampleLantern = 40497;
// The reward package "回馈宝盒": its use opens the bonus window's list of
// four packages to exchange it for; the test server hands it over for the
// demo's bonus steps.
constexpr uint16_t kSampleRewardPackage = 58006;
// The snowball "雪球": its use arms the throwing cursor, whose click on the
// map throws it (request 152/160).
constexpr uint16_t kSampleSnowball = 58107;

// The smallest of the point-allocation pills, "武曲周天丹(小)", and the
// altar item of the first sample guardian god (kind 1): their uses open the
// point-allocation window and the god's window; the test server hands both
// over for the demo's growth steps.
constexpr uint16_t kSampleDrillPill = 28285;
constexpr uint16_t kSampleGodAltar = 37186;

std::vector<ItemSpec> ItemUseSampleItems();

}  // namespace sampledata
