#include "testserver/stable_answers.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/le_bytes.h"

namespace testserver {

namespace {
constexpr uint8_t kHorseRequest = 159;
constexpr uint8_t kStableMessage = 172, kStableSub = 8;
}  // namespace

void FillSampleStable(TStableState& stable) {
  if (stable.Filled) return;
  stable.Filled = true;
  stable.Horses = {{1, 1, plat::Utf8ToGbk("赤兔"), 820, 1400, 55},
                   {2, 3, plat::Utf8ToGbk("乌云踏雪"), 600, 1000, 45},
                   {3, 6, plat::Utf8ToGbk("白龙驹"), 1500, 1600, 30}};
}

std::string StableListBody(const TStableState& stable) {
  std::string b;
  lebytes::PutU8(b, kStableSub);
  for (const TStableHorse& h : stable.Horses) {
    lebytes::PutU8(b, h.Slot);
    lebytes::PutU8(b, h.Kind);
    std::string name(15, '\0');
    const size_t n = std::min<size_t>(h.Name.size(), 14);
    name[0] = static_cast<char>(n);
    name.replace(1, n, h.Name.substr(0, n));
    b += name;
    lebytes::PutU16(b, h.Stamina);
    lebytes::PutU16(b, h.MaxStamina);
    lebytes::PutU8(b, h.Tameness);
  }
  return b;
}

bool IsStableRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kHorseRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub == 1 || sub == 5 || sub == 6;
}

std::vector<std::pair<int, std::string>> StableAnswer(const std::string& body,
                                                      TStableState& stable) {
  std::vector<std::pair<int, std::string>> out;
  if (!IsStableRequest(body)) return out;
  FillSampleStable(stable);
  const auto sub = static_cast<uint8_t>(body[1]);
  if (sub == 6) {
    if (body.size() < 3) return out;
    const auto slot = static_cast<uint8_t>(body[2]);
    std::erase_if(stable.Horses, [slot](const TStableHorse& h) { return h.Slot == slot; });
  }
  out.emplace_back(kStableMessage, StableListBody(stable));
  return out;
}

}  // namespace testserver
