#include "testserver/work_answers.h"

#include "platform/le_bytes.h"
#include "sampledata/recipe_writer.h"
#include "scene/work/pelk_work.h"
#include "scene/work/work_spot_table.h"

namespace testserver {

namespace {

constexpr uint8_t kWorkRequest = 90;
constexpr uint8_t kStepWork = 2;
constexpr uint8_t kSkillLevel = 1;
constexpr int32_t kExperienceStep = 10;  // the experience each step reports

}  // namespace

std::string WorkSpotStockBody(uint16_t map) {
  if (map != kSampleWorkMap) return std::string();
  // Groups: spot type, count, then (spot, available) pairs.
  return std::string{char(kWorkChop), char(1), char(kSampleOrchardSpot), char(1),
                     char(kWorkMine), char(1), char(kSampleStonesSpot), char(1)};
}

TWorkMessages WorkAnswer(const std::string& body) {
  // 90: code, u32 serial, step, kind, grade, u16 value, u16 tool, spot, check.
  if (body.size() < 13 || static_cast<uint8_t>(body[0]) != kWorkRequest) return {};
  const uint8_t step = static_cast<uint8_t>(body[5]);
  const uint8_t kind = static_cast<uint8_t>(body[6]);
  if (step != kStepWork) return {};
  const int32_t experience = kExperienceStep;
  std::string result;
  const bool chop = kind == kWorkChop;
  lebytes::PutU16(result, chop ? sampledata::SampleCraft::kPineWood : 0);
  lebytes::PutU8(result, chop ? 1 : 0);  // count
  lebytes::PutU8(result, kind);          // life skill
  lebytes::PutU8(result, kSkillLevel);
  lebytes::PutI32(result, experience);
  return {{100, result}};
}

}  // namespace testserver
