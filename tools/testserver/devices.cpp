#include "testserver/devices.h"

#include "features/crafting/recipe_table.h"
#include "platform/le_bytes.h"
#include "sampledata/recipe_writer.h"

namespace testserver {

namespace {

constexpr uint8_t kAlchemyRequest = 160, kAlchemyStart = 29, kAlchemyStep = 30;
constexpr uint8_t kDeviceMessage = 189, kPieceStarted = 35, kPieceMade = 36;

const TPelk_ComPos& DeviceRecipes() {
  static const TPelk_ComPos table(sampledata::EncodeRecipeFile(sampledata::SampleRecipes()));
  return table;
}

}  // namespace

bool IsDeviceRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == kAlchemyRequest &&
         (static_cast<uint8_t>(body[1]) == kAlchemyStart ||
          static_cast<uint8_t>(body[1]) == kAlchemyStep);
}

TDeviceMessages DeviceAnswer(const std::string& body, TDeviceState& state) {
  TDeviceMessages out;
  if (!IsDeviceRequest(body)) return out;
  const auto* p = lebytes::Bytes(body);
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

}  // namespace testserver
