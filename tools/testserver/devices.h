#pragma once
// The server's side of the crafting devices: the alchemy furnace's start
// (160 sub 29, the recipe's record) is answered with the piece started
// (189 sub 35); its reported step (160 sub 30) with the piece made (189 sub
// 36: the recipe's product, value 0, grade 100, one piece), or a failed
// piece (item 0) when no start named a recipe with a product.
//
// The prospecting radar: a prospecting request (160 sub 1) is answered
// with a report (189 sub 1) towards the sample resource area; applying for
// it (160 sub 2 with 1) places the area for the role (189 sub 2), which
// closes the radar; giving up is taken quietly. An own area's workers (160
// sub 7) are two townsmen and one player who is not online (189 sub 9);
// an authorisation (160 sub 3) is granted (189 sub 3 result 1).
//
// The gun loading window's shot in (163 sub 7) and out (163 sub 8) are
// answered with the gun's new value (190 sub-codes 9 and 10).
//
// The inner core (49 sub 0xAF): the status query is answered with the
// whole status (189 sub 69, 2); cultivating and storing raise the level
// and the value (69, 3 and 69, 4), gathering and releasing the force send
// the status again and an enhancement raises its level by one (69, 8).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

struct TDeviceState {
  uint16_t Recipe = 0;  // the record the last alchemy start named
  int32_t Owner = 0;    // the role an applied-for area is placed for
  // The role's inner core: an earth core at level 7 and 45 %.
  uint8_t CoreElement = 3;
  uint16_t CoreLevel = 745;
  int32_t CoreValue = 12000;
  uint8_t CoreForce = 0;
  uint8_t CoreEnhancement = 0;
};

// The five-element pill the server hands over for the inner core's road,
// and how many: two rows of the inventory less one, so that the bag's last
// row holds only pills whatever came before them.
constexpr uint16_t kCorePill = 37313;
constexpr uint8_t kCorePillsGiven = 9;
// 189 sub 69, 2: the whole status of the state's core.
std::string InnerCoreStatusBody(const TDeviceState& state);

// The sample resource area the radar leads to: its id, its resource item
// and where it is placed (east of the town's device spot).
constexpr uint16_t kRadarArea = 141, kRadarResource = 59040;
constexpr uint16_t kRadarAreaX = 1540, kRadarAreaY = 1160;
// The workers the server lists for an own area (the last is not online).
constexpr int32_t kRadarWorkers[] = {30005, 30007, 39999};

// 189 sub 1: a report with its signal level (0 on the resource .. 5) and
// the resource's direction (1 north, clockwise to 8).
std::string RadarReportBody(uint8_t level, uint8_t direction);
// 189 sub 5: the signal level of the open radar.
std::string RadarLevelBody(uint8_t level);

using TDeviceMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsDeviceRequest(const std::string& body);
TDeviceMessages DeviceAnswer(const std::string& body, TDeviceState& state);

enum class TDeviceCue {
  InlayMaster,
  RadarSearch,
  RadarNear,
  CorePills,
  CorePillsBack,
  CrystalFurnace,
  CrystalFurnaceBack
};
// --inlay-on-shot FILE: once FILE exists the role is put before the town's
// inlay master, which opens the inlay window; --radar-on-shot FILE: the
// role is put on the ground west of him and the radar's report comes;
// --radar-near-on-shot FILE: the signal says the role stands on the
// resource; --inner-core-on-shot FILE: the role gets the five-element
// pills; --inner-core-back-on-shot FILE: they are taken back;
// --crystal-furnace-on-shot FILE: the role gets five portable crystal
// furnaces after five of each required material, so that bag 3's last row
// holds only furnaces and, five rows from the end, the last column holds
// the two materials whatever came before them;
// --crystal-furnace-back-on-shot FILE: all fifteen are taken back.
struct TDeviceShotCues : TShotCues<TDeviceCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

// How many of each the crystal furnace cue hands over.
constexpr uint8_t kCrystalItemsGiven = 5;

// The item messages of the pill and furnace cues (119 gives, 107 takes
// back).
TDeviceMessages DeviceCueMessages(TDeviceCue cue);

}  // namespace testserver
