#include "testserver/guess_lights.h"

#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kLanternFamily = 181, kLanternRequest = 148;
constexpr uint8_t kAskRiddle = 15, kAnswerRiddle = 16;

std::string Sub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

}  // namespace

TGuessLightMessages GuessLightStartMessages() {
  std::string riddles = Sub(19);
  for (uint16_t n = 1; n <= 20; ++n) lebytes::PutU16(riddles, n == 2 ? 0 : n);
  return {{kLanternFamily, Sub(17)}, {kLanternFamily, riddles}};
}

bool IsGuessLightRequest(const std::string& body) {
  if (body.size() < 3 || static_cast<uint8_t>(body[0]) != kLanternRequest) return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return (sub == kAskRiddle && body.size() == 3) || (sub == kAnswerRiddle && body.size() == 4);
}

TGuessLightMessages GuessLightAnswer(const std::string& body, int32_t own) {
  if (!IsGuessLightRequest(body)) return {};
  const uint8_t lantern = static_cast<uint8_t>(body[2]);
  if (lantern < 1 || lantern > 20) return {};
  if (static_cast<uint8_t>(body[1]) == kAskRiddle)
    return {{kLanternFamily, Sub(22) + Sub(lantern) + Sub(kRiddleRightRow)}};
  if (static_cast<uint8_t>(body[3]) != kRiddleRightRow) return {{kLanternFamily, Sub(24) + Sub(0)}};
  std::string result = Sub(23) + Sub(lantern);
  lebytes::PutU32(result, static_cast<uint32_t>(own));
  lebytes::PutU16(result, kRiddlePrizeItem);
  return {{kLanternFamily, result}, {kLanternFamily, Sub(24) + Sub(1)}};
}

}  // namespace testserver
