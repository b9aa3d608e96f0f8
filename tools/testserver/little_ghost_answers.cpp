#include "testserver/little_ghost_answers.h"

#include <algorithm>

#include "platform/le_bytes.h"

namespace testserver {

namespace {

constexpr uint8_t kGhostRequest = 151, kName = 40, kGone = 41, kRename = 42, kFeed = 43;
constexpr uint8_t kGhostMessage = 183, kFieldSub = 50, kNameSub = 51;
constexpr size_t kMaxName = 10;
constexpr uint8_t kMaxHunger = 24;

std::string Field(uint8_t field, const std::string& value) {
  return std::string{static_cast<char>(kFieldSub), static_cast<char>(field)} + value;
}

std::string I32(int32_t v) {
  std::string s;
  lebytes::PutU32(s, static_cast<uint32_t>(v));
  return s;
}

std::string U32(uint32_t v) {
  std::string s;
  lebytes::PutU32(s, v);
  return s;
}

std::string U16(uint16_t v) {
  std::string s;
  lebytes::PutU16(s, v);
  return s;
}

}  // namespace

bool IsLittleGhostRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == kGhostRequest &&
         static_cast<uint8_t>(body[1]) >= kName && static_cast<uint8_t>(body[1]) <= kFeed;
}

TLittleGhostMessages LittleGhostAnswer(const std::string& body, TLittleGhostState& state) {
  TLittleGhostMessages out;
  if (!IsLittleGhostRequest(body)) return out;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  const std::string rest = body.substr(2);
  switch (sub) {
    case kName:
    case kRename:
      // A name the client should have refused is refused here too.
      if (rest.empty() || rest.size() > kMaxName || (sub == kRename && !state.Alive)) return out;
      state.Name = rest;
      out.emplace_back(kGhostMessage, std::string(1, static_cast<char>(kNameSub)) + rest);
      if (sub == kName) {
        state = TLittleGhostState{true, rest};
        out.emplace_back(kGhostMessage, Field(6, I32(kGhostMaxHp)));
        out.emplace_back(kGhostMessage, Field(2, I32(kGhostHp)));
        out.emplace_back(kGhostMessage, Field(1, U16(kGhostGrowth)));
        out.emplace_back(kGhostMessage, Field(3, std::string(1, static_cast<char>(state.Hunger))));
        out.emplace_back(kGhostMessage, Field(4, std::string(1, static_cast<char>(kGhostSkill))));
        out.emplace_back(kGhostMessage, Field(5, I32(state.Experience)));
      }
      return out;
    case kFeed:
      if (!state.Alive || rest.size() != 5) return out;
      state.Hunger =
          static_cast<uint8_t>(std::min<int>(kMaxHunger, state.Hunger + kGhostFeedHunger));
      state.Experience += kGhostFeedExperience;
      out.emplace_back(kGhostMessage, Field(3, std::string(1, static_cast<char>(state.Hunger))));
      out.emplace_back(kGhostMessage, Field(5, I32(state.Experience)));
      return out;
    case kGone:
      state = TLittleGhostState{};
      return out;
    default:
      return out;
  }
}

bool TLittleGhostShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TLittleGhostCue> kOptions[] = {
      {"--ghost-on-shot", TLittleGhostCue::Items},
      {"--ghost-back-on-shot", TLittleGhostCue::ItemsBack}};
  return ParseFrom(kOptions, option, value);
}

const char* TLittleGhostShotCues::Usage() {
  return "  --ghost-on-shot FILE  once FILE exists the role gets a ghost food and five of\n"
         "                  the little ghost's items\n"
         "  --ghost-back-on-shot FILE  once FILE exists the ghost's items and food are\n"
         "                  taken back\n";
}

TLittleGhostMessages LittleGhostCueMessages(TLittleGhostCue cue) {
  // One record: code, value, grade, count.
  auto record = [](uint16_t code, uint8_t count) {
    std::string r = U16(code) + U16(0);
    r.push_back(static_cast<char>(200));
    r.push_back(static_cast<char>(count));
    return r;
  };
  TLittleGhostMessages out;
  if (cue == TLittleGhostCue::Items) {
    // Only a role whose basic poison art (basic skill 8) stands at 20 may
    // keep a ghost: the level again, as a role that lost it on the way
    // would be refused (message 118: group, index, field 1, the level).
    std::string poison{static_cast<char>(100), static_cast<char>(kGhostPoisonSkill), 1, 1};
    poison += U32(kGhostPoisonLevel);
    out.emplace_back(118, poison);
    out.emplace_back(119, record(kGhostFood, 1));
    out.emplace_back(119, record(kGhostItem, kGhostItemsGiven));
  } else {
    out.emplace_back(107, record(kGhostItem, kGhostItemsGiven) + record(kGhostFood, 1));
  }
  return out;
}

}  // namespace testserver
