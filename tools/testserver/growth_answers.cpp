#include "testserver/growth_answers.h"

#include "platform/le_bytes.h"
#include "testserver/role_data.h"

namespace testserver {

using namespace lebytes;

namespace {

std::string DrillProgressBody(uint16_t points, uint16_t jing, uint16_t art, uint16_t level,
                              int32_t proficiency) {
  std::string b;
  PutU16(b, points);
  PutU16(b, jing);
  PutU16(b, art);
  PutU16(b, level);
  PutU32(b, static_cast<uint32_t>(proficiency));
  return b;
}

std::string StudyReplyBody(uint16_t id, uint16_t level, int32_t proficiency, uint16_t points,
                           uint16_t jing) {
  std::string b;
  PutU16(b, id);
  PutU16(b, level);
  PutU32(b, static_cast<uint32_t>(proficiency));
  PutU16(b, points);
  PutU16(b, jing);
  return b;
}

}  // namespace

std::string RebirthOpenBody() {
  const SampleRole role = MakeSampleRole(0);
  std::string b(1, char(1));
  for (int i = 0; i < 7; ++i) b += static_cast<char>(role.Attributes.Base[i]);
  return b;
}

TGrowthState SampleGrowthState(int32_t roleId) {
  const SampleRole role = MakeSampleRole(roleId);
  const RoleAttributes& a = role.Attributes;
  TGrowthState s;
  s.HasRole = true;
  s.LearnPoints = a.LearnPoints;
  s.Jing = a.Jing;
  for (const auto& k : a.Kongfu)
    if (k.Id != 0) s.Levels[k.Id] = {k.Level, k.Proficiency};
  for (uint16_t n = 0; n < 15; ++n)
    s.Levels[static_cast<uint16_t>(kFirstStudySubject + n)] = {a.Skills[n].Level, a.Skills[n].Exp};
  return s;
}

bool IsGrowthRequest(const std::string& body) {
  if (body.empty()) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  if (code == 49) return body.size() >= 2 && static_cast<uint8_t>(body[1]) == kAskArtLimits;
  return code == 99 || code == 94;
}

TGrowthMessages GrowthAnswer(const std::string& body, const wire::TWireKeySchedule& keys,
                             TGrowthState& state) {
  TGrowthMessages out;
  const auto* p = Bytes(body);
  const uint8_t code = p[0];
  if (code == 99 && body.size() >= 11) {
    const uint16_t art = U16(p, 1);
    const uint8_t basic = p[3];
    const uint32_t serial = U32(p, 4);
    if (keys.CheckByte(99, uint64_t{art} + basic + serial) != p[8]) return out;
    auto it = state.Levels.find(art);
    if (it == state.Levels.end() || state.LearnPoints == 0 || state.Jing < kDrillJingCost)
      return out;
    ++it->second.first;
    it->second.second += kDrillProficiencyGain;
    --state.LearnPoints;
    state.Jing = static_cast<uint16_t>(state.Jing - kDrillJingCost);
    ++state.Drills;
    out.emplace_back(112, DrillProgressBody(state.LearnPoints, state.Jing, art,
                                            it->second.first, it->second.second));
    return out;
  }
  if (code == 49) {
    // The per-art limits (message 50 sub-code 23): each art of the role may
    // grow ten levels more, up to a proficiency no drill reaches.
    std::string limits(1, static_cast<char>(kArtLimitsSub));
    for (const auto& [id, value] : state.Levels) {
      if (id >= kFirstStudySubject) continue;
      PutU16(limits, id);
      PutU16(limits, static_cast<uint16_t>(value.first + 10));
      PutU32(limits, 9999999);
    }
    out.emplace_back(50, limits);
    return out;
  }
  if (code == 94 && body.size() >= 12) {
    const uint16_t teacher = U16(p, 1);
    const uint16_t subject = U16(p, 3);
    const uint16_t count = U16(p, 5);
    const uint32_t serial = U32(p, 7);
    if (keys.CheckByte(94, uint64_t{teacher} + subject + count + serial) != p[11]) return out;
    if (count == 0 || state.LearnPoints < count) return out;
    auto& [level, proficiency] = state.Levels[subject];
    level = static_cast<uint16_t>(level + count);
    proficiency += 100 * count;
    state.LearnPoints = static_cast<uint16_t>(state.LearnPoints - count);
    out.emplace_back(104, StudyReplyBody(subject, level, proficiency, state.LearnPoints, state.Jing));
  }
  return out;
}

}  // namespace testserver
