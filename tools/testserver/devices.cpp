#include "testserver/devices.h"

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

bool IsDeviceRequest(const std::string& body) {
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

}  // namespace

TDeviceMessages DeviceAnswer(const std::string& body, TDeviceState& state) {
  TDeviceMessages out;
  if (!IsDeviceRequest(body)) return out;
  const auto* p = lebytes::Bytes(body);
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
      {"--radar-near-on-shot", TDeviceCue::RadarNear}};
  return ParseFrom(kOptions, option, value);
}

const char* TDeviceShotCues::Usage() {
  return "  --inlay-on-shot FILE  the role stands before the town's inlay master once FILE exists\n"
         "  --radar-on-shot FILE  the role stands west of the inlay master and the prospecting\n"
         "                        radar's report comes once FILE exists\n"
         "  --radar-near-on-shot FILE  the radar's signal says the role is on the resource once\n"
         "                        FILE exists\n";
}

}  // namespace testserver
