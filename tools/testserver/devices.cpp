#include "testserver/devices.h"

#include <algorithm>

#include "features/crafting/recipe_table.h"
#include "platform/le_bytes.h"
#include "sampledata/recipe_writer.h"

namespace testserver {

namespace {

constexpr uint8_t kAlchemyRequest = 160, kAlchemyStart = 29, kAlchemyStep = 30;
constexpr uint8_t kDeviceMessage = 189, kPieceStarted = 35, kPieceMade = 36;
constexpr uint8_t kGunRequest = 163, kLoadShot = 7, kUnloadShot = 8, kGunMessage = 190;
constexpr uint8_t kProspect = 1, kRadarDecision = 2, kAuthorise = 3, kWorkersQuery = 7;
constexpr uint8_t kRadarReport = 1, kAreaPlaced = 2, kAuthorised = 3, kRadarLevel = 5, kWorkers = 9;
constexpr uint8_t kCoreRequest = 49, kCoreSub = 0xAF, kCoreMessage = 69;
constexpr uint16_t kCoreLevelCap = 1000;
constexpr int32_t kCoreValueCap = 5000000;

std::string Sub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

const TPelk_ComPos& DeviceRecipes() {
  static const TPelk_ComPos table(sampledata::EncodeRecipeFile(sampledata::SampleRecipes()));
  return table;
}

}  // namespace

std::string RadarReportBody(uint8_t level, uint8_t direction) {
  std::string b = Sub(kRadarReport);
  lebytes::PutU8(b, 1);
  lebytes::PutU8(b, level);
  lebytes::PutU8(b, direction);
  lebytes::PutU16(b, kRadarArea);
  return b;
}

std::string RadarLevelBody(uint8_t level) {
  std::string b = Sub(kRadarLevel);
  lebytes::PutU8(b, level);
  return b;
}

std::string InnerCoreStatusBody(const TDeviceState& state) {
  std::string b{static_cast<char>(kCoreMessage), 2};
  lebytes::PutU32(b, 0);
  lebytes::PutU8(b, state.CoreElement);
  lebytes::PutU16(b, state.CoreLevel);
  lebytes::PutU8(b, static_cast<uint8_t>(state.CoreLevel / 100 * 6 + 5));
  lebytes::PutI32(b, state.CoreValue);
  lebytes::PutU8(b, state.CoreForce);
  lebytes::PutU32(b, 0);
  lebytes::PutU8(b, state.CoreEnhancement);
  b.resize(2 + 29, '\0');
  return b;
}

bool IsDeviceRequest(const std::string& body) {
  if (body.size() >= 3 && static_cast<uint8_t>(body[0]) == kCoreRequest &&
      static_cast<uint8_t>(body[1]) == kCoreSub)
    return true;
  if (body.size() >= 2 && static_cast<uint8_t>(body[0]) == kGunRequest)
    return static_cast<uint8_t>(body[1]) == kLoadShot ||
           static_cast<uint8_t>(body[1]) == kUnloadShot;
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kAlchemyRequest) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case kAlchemyStart:
    case kAlchemyStep:
    case kProspect:
    case kRadarDecision:
    case kAuthorise:
    case kWorkersQuery:
      return true;
    default:
      return false;
  }
}

namespace {

// A shot in or out: the gun's value keeps the shots in it in bits 2..7 and
// the shots loaded over its life in bits 10..15; a gun that is full or
// empty answers nothing.
TDeviceMessages GunAnswer(const std::string& body) {
  if (body.size() < 7) return {};
  const auto* p = lebytes::Bytes(body);
  const uint16_t item = lebytes::U16(p, 2), value = lebytes::U16(p, 4);
  const int left = (value >> 2) & 63, ever = value >> 10;
  const bool load = p[1] == kLoadShot;
  if (load ? (left == 63 || ever == 63) : left == 0) return {};
  const uint16_t next = static_cast<uint16_t>(
      (value & 0x0303) | ((load ? left + 1 : left - 1) << 2) | ((load ? ever + 1 : ever) << 10));
  std::string b = Sub(load ? 9 : 10);
  lebytes::PutU16(b, item);
  lebytes::PutU16(b, next);
  lebytes::PutU8(b, p[6]);
  return {{kGunMessage, b}};
}

TDeviceMessages RadarAnswer(const std::string& body, TDeviceState& state) {
  const auto* p = lebytes::Bytes(body);
  switch (p[1]) {
    case kProspect:
      return {{kDeviceMessage, RadarReportBody(3, 3)}};
    case kRadarDecision: {
      if (body.size() < 5 || p[4] != 1 || lebytes::U16(p, 2) != kRadarArea) return {};
      std::string b = Sub(kAreaPlaced);
      lebytes::PutU16(b, kRadarResource);
      lebytes::PutU32(b, static_cast<uint32_t>(state.Owner));
      lebytes::PutU16(b, kRadarArea);
      lebytes::PutU16(b, kRadarAreaX);
      lebytes::PutU16(b, kRadarAreaY);
      lebytes::PutU8(b, 1);
      return {{kDeviceMessage, b}};
    }
    case kAuthorise: {
      if (body.size() < 8) return {};
      std::string b = Sub(kAuthorised);
      lebytes::PutU32(b, lebytes::U32(p, 4));
      lebytes::PutU8(b, 1);
      lebytes::PutU16(b, lebytes::U16(p, 2));
      return {{kDeviceMessage, b}};
    }
    case kWorkersQuery: {
      if (body.size() < 4) return {};
      std::string b = Sub(kWorkers);
      lebytes::PutU16(b, lebytes::U16(p, 2));
      for (int32_t id : kRadarWorkers) lebytes::PutU32(b, static_cast<uint32_t>(id));
      return {{kDeviceMessage, b}};
    }
    default:
      return {};
  }
}

TDeviceMessages InnerCoreAnswer(const std::string& body, TDeviceState& state) {
  const auto* p = lebytes::Bytes(body);
  const auto amount = [&]() -> int32_t { return body.size() >= 5 ? lebytes::U16(p, 3) : -1; };
  switch (p[2]) {
    case 2:
      return {{kDeviceMessage, InnerCoreStatusBody(state)}};
    case 3: {
      if (amount() < 0) return {};
      state.CoreLevel = static_cast<uint16_t>(std::min<int32_t>(kCoreLevelCap, state.CoreLevel + amount()));
      std::string b{static_cast<char>(kCoreMessage), 3};
      lebytes::PutU16(b, state.CoreLevel);
      return {{kDeviceMessage, b}};
    }
    case 4: {
      if (amount() < 0) return {};
      state.CoreValue = std::min(kCoreValueCap, state.CoreValue + amount());
      std::string b{static_cast<char>(kCoreMessage), 4};
      lebytes::PutI32(b, state.CoreValue);
      return {{kDeviceMessage, b}};
    }
    case 5:
    case 6:
      state.CoreForce = p[2] == 5 ? 1 : 0;
      return {{kDeviceMessage, InnerCoreStatusBody(state)}};
    case 8: {
      if (state.CoreEnhancement < 12) ++state.CoreEnhancement;
      std::string b{static_cast<char>(kCoreMessage), 8, 1};
      lebytes::PutU8(b, state.CoreEnhancement);
      return {{kDeviceMessage, b}};
    }
    default:
      return {};
  }
}

}  // namespace

TDeviceMessages DeviceCueMessages(TDeviceCue cue) {
  // One record: code, value, grade, count.
  const auto items = [](uint16_t code, uint8_t count) {
    std::string record;
    lebytes::PutU16(record, code);
    lebytes::PutU16(record, 0);
    lebytes::PutU8(record, 200);
    lebytes::PutU8(record, count);
    return record;
  };
  const std::string pills = items(kCorePill, kCorePillsGiven);
  using Craft = sampledata::SampleCraft;
  const std::string furnace = items(Craft::kCrystalSand, kCrystalItemsGiven) +
                              items(Craft::kCrystalFlux, kCrystalItemsGiven) +
                              items(Craft::kCrystalFurnace, kCrystalItemsGiven);
  switch (cue) {
    case TDeviceCue::CorePills:
      return {{119, pills}};
    case TDeviceCue::CorePillsBack:
      return {{107, pills}};
    case TDeviceCue::CrystalFurnace:
      return {{119, furnace}};
    case TDeviceCue::CrystalFurnaceBack:
      return {{107, furnace}};
    default:
      return {};
  }
}

TDeviceMessages DeviceAnswer(const std::string& body, TDeviceState& state) {
  TDeviceMessages out;
  if (!IsDeviceRequest(body)) return out;
  const auto* p = lebytes::Bytes(body);
  if (p[0] == kCoreRequest) return InnerCoreAnswer(body, state);
  if (p[0] == kGunRequest) return GunAnswer(body);
  if (p[1] != kAlchemyStart && p[1] != kAlchemyStep) return RadarAnswer(body, state);
  if (p[1] == kAlchemyStart) {
    if (body.size() < 4) return out;
    state.Recipe = lebytes::U16(p, 2);
    out.emplace_back(kDeviceMessage, std::string(1, static_cast<char>(kPieceStarted)));
    return out;
  }
  const uint16_t product = DeviceRecipes().Record(state.Recipe).Product;
  std::string made(1, static_cast<char>(kPieceMade));
  for (uint16_t v : {product, uint16_t{0}}) {
    made.push_back(static_cast<char>(v & 0xFF));
    made.push_back(static_cast<char>(v >> 8));
  }
  made.push_back(static_cast<char>(100));
  made.push_back(static_cast<char>(product != 0 ? 1 : 0));
  out.emplace_back(kDeviceMessage, made);
  return out;
}

bool TDeviceShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TDeviceCue> kOptions[] = {
      {"--inlay-on-shot", TDeviceCue::InlayMaster},
      {"--radar-on-shot", TDeviceCue::RadarSearch},
      {"--radar-near-on-shot", TDeviceCue::RadarNear},
      {"--inner-core-on-shot", TDeviceCue::CorePills},
      {"--inner-core-back-on-shot", TDeviceCue::CorePillsBack},
      {"--crystal-furnace-on-shot", TDeviceCue::CrystalFurnace},
      {"--crystal-furnace-back-on-shot", TDeviceCue::CrystalFurnaceBack}};
  return ParseFrom(kOptions, option, value);
}

const char* TDeviceShotCues::Usage() {
  return "  --inlay-on-shot FILE  the role stands before the town's inlay master once FILE exists\n"
         "  --radar-on-shot FILE  the role stands west of the inlay master and the prospecting\n"
         "                        radar's report comes once FILE exists\n"
         "  --radar-near-on-shot FILE  the radar's signal says the role is on the resource once\n"
         "                        FILE exists\n"
         "  --inner-core-on-shot FILE  the role gets nine five-element pills once FILE exists\n"
         "  --inner-core-back-on-shot FILE  the pills are taken back once FILE exists\n"
         "  --crystal-furnace-on-shot FILE  the role gets five crystal furnaces and five of\n"
         "                        each of their materials once FILE exists\n"
         "  --crystal-furnace-back-on-shot FILE  the furnaces and materials are taken back\n"
         "                        once FILE exists\n";
}

}  // namespace testserver
