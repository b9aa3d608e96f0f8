#include "world/role/guardian_gods.h"

#include <bit>
#include <string>

#include "net/net_common.h"
#include "platform/le_bytes.h"

TGuardianGods qel_GuardianGods;

namespace {

// A god's record: kind, level, six effect values, experience, devotion,
// unspent points, offerings made (the flowers, of 9), the enshrined time
// and the possession state.
constexpr size_t kGodRecordBytes = 24;
constexpr size_t kKindAt = 0, kLevelAt = 1, kEffectsAt = 2, kExperienceAt = 8, kDevotionAt = 9,
                 kPointsAt = 10, kOfferingsAt = 11, kEnshrinedAt = 12, kPossessionAt = 20;

}  // namespace

void ReadGuardianGodRecords(TNetMsgReader& body) {
  if (body.Remaining() < 2 * kGodRecordBytes) return;
  const std::string records = body.ReadBytes(2 * kGodRecordBytes);
  const uint8_t* p = lebytes::Bytes(records);
  for (size_t slot = 0; slot < 2; ++slot) {
    const uint8_t* r = p + slot * kGodRecordBytes;
    TGuardianGod& g = qel_GuardianGods.Slots[slot];
    g.Kind = r[kKindAt];
    g.Level = r[kLevelAt];
    for (size_t e = 0; e < TGuardianGod::kEffects; ++e) g.Effects[e] = r[kEffectsAt + e];
    g.Experience = r[kExperienceAt];
    g.Devotion = r[kDevotionAt];
    g.Points = r[kPointsAt];
    g.Flower = r[kOfferingsAt];
    const uint64_t bits = static_cast<uint64_t>(lebytes::U32(r, kEnshrinedAt)) |
                          static_cast<uint64_t>(lebytes::U32(r, kEnshrinedAt + 4)) << 32;
    g.EnshrinedTime = std::bit_cast<double>(bits);
    g.Possession = static_cast<int32_t>(lebytes::U32(r, kPossessionAt));
  }
}
