#include "testserver/work_answers.h"

#include "platform/le_bytes.h"
#include "sampledata/recipe_writer.h"
#include "scene/work/pelk_work.h"
#include "scene/work/work_spot_table.h"

namespace testserver {

namespace {

constexpr uint8_t kWorkRequest = 90;
constexpr uint8_t kStartWork = 1;
constexpr uint8_t kStepWork = 2;
constexpr uint8_t kToolWear = 105;
constexpr uint8_t kSkillLevel = 1;
constexpr int32_t kExperienceStep = 10;  // the experience each step reports

}  // namespace

std::string WorkSpotStockBody(uint16_t map) {
  if (map != kSampleWorkMap) return std::string();
  // Groups: spot type, count, then (spot, available) pairs.
  return std::string{char(kWorkChop), char(1), char(kSampleOrchardSpot), char(1),
                     char(kWorkMine), char(1), char(kSampleStonesSpot), char(1)};
}

TWorkMessages WorkAnswer(const std::string& body, int toolSteps, int& stepsDone) {
  // 90: code, u32 serial, step, kind, grade, u16 value, u16 tool, spot, check.
  if (body.size() < 13 || static_cast<uint8_t>(body[0]) != kWorkRequest) return {};
  const uint8_t step = static_cast<uint8_t>(body[5]);
  const uint8_t kind = static_cast<uint8_t>(body[6]);
  if (step == kStartWork) stepsDone = 0;
  if (step != kStepWork) return {};
  const int32_t experience = kExperienceStep;
  std::string result;
  const bool chop = kind == kWorkChop;
  lebytes::PutU16(result, chop ? sampledata::SampleCraft::kPineWood : 0);
  lebytes::PutU8(result, chop ? 1 : 0);  // count
  lebytes::PutU8(result, kind);          // life skill
  lebytes::PutU8(result, kSkillLevel);
  lebytes::PutI32(result, experience);
  TWorkMessages out{{100, result}};
  if (toolSteps > 0 && ++stepsDone >= toolSteps) {
    stepsDone = 0;
    // The tool as the request names it: code, value, its grade and the
    // new grade 0.
    std::string wear;
    lebytes::PutU16(wear, lebytes::U16(lebytes::Bytes(body), 10));
    lebytes::PutU16(wear, lebytes::U16(lebytes::Bytes(body), 8));
    lebytes::PutU8(wear, static_cast<uint8_t>(body[7]));
    lebytes::PutU8(wear, 0);
    out.emplace_back(kToolWear, wear);
  }
  return out;
}

}  // namespace testserver
