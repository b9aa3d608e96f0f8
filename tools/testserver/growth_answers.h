#pragma once
// The server's side of growing a character: a training request (99) is
// answered with the drill's progress (112), the art one level higher; a
// study request from a teacher (94) with the study reply (104), one level
// per point. The levels, the learning points and the jing are kept per
// connection from the sample role on; a request whose check byte is wrong
// is not answered. The point-allocation window's ask (49 sub-code 16) is
// answered with the per-art limits of the role's arts (50 sub-code 23).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/wire_constants.h"

namespace testserver {

struct TGrowthState {
  bool HasRole = false;
  uint16_t LearnPoints = 0;
  uint16_t Jing = 0;
  // Art or study subject: (level, proficiency).
  std::map<uint16_t, std::pair<uint16_t, int32_t>> Levels;
  int Drills = 0;  // training requests answered
};

using TGrowthMessages = std::vector<std::pair<uint8_t, std::string>>;

// Each drill costs this much jing and one learning point, and raises the
// art by one level and this much proficiency.
inline constexpr uint16_t kDrillJingCost = 5;
inline constexpr int32_t kDrillProficiencyGain = 150;
// The study subjects follow the arts in the levels map.
inline constexpr uint16_t kFirstStudySubject = 8001;
inline constexpr uint8_t kAskArtLimits = 16, kArtLimitsSub = 23;

// Message 176 sub-code 1: the re-allocation window opened on the sample
// role's seven base attributes.
std::string RebirthOpenBody();

// The state taken from the sample role.
TGrowthState SampleGrowthState(int32_t roleId);
bool IsGrowthRequest(const std::string& body);
TGrowthMessages GrowthAnswer(const std::string& body, const wire::TWireKeySchedule& keys,
                             TGrowthState& state);

}  // namespace testserver
