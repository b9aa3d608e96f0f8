// Arbitrary bodies of the item NPC rows of message 184, the life-skill
// rows of message 189 (resource areas, work and practice results) and of
// message 188 (in-use text, timers, timed slots, the big pill), each
// followed by a frame's tick: a short record ends its message with the
// client's range error, and the manager never holds more objects than slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/growth/high_level_skill.h"
#include "features/lifeskills/item_npc_manager.h"
#include "features/lifeskills/lifeskills_registration.h"
#include "foundation/util/frame_clock.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qel_NowTime = 1000;
  Tquov_HighLevelSkill skill;
  qel_HighLevelSkill = &skill;
  constexpr uint8_t kSubs184[] = {20, 21, 22, 23, 24, 25, 90, 91, 92, 93, 94, 95, 162, 163};
  constexpr uint8_t kSubs189[] = {2, 6, 19};
  constexpr uint8_t kSubs188[] = {55, 91, 95, 98};
  // Input: repeated (selector, length, body bytes).
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i++];
    const size_t len = data[i++];
    const size_t n = len < size - i ? len : size - i;
    const std::string rest(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      const int family = selector % 3;
      if (family == 0) {
        HandleItemNpc184(kSubs184[(selector / 3) % sizeof kSubs184], rest);
      } else {
        const uint8_t sub = family == 1 ? kSubs189[(selector / 3) % sizeof kSubs189]
                                        : kSubs188[(selector / 3) % sizeof kSubs188];
        if (family == 1)
          HandleLifeSkill189Body(sub, rest);
        else
          HandleLifeSkill188Body(sub, rest);
      }
    } catch (const EQelError&) {
    }
    qel_NowTime += 20;
    skill.Tick();
    if (Morv_ItemNpcManager1) {
      Morv_ItemNpcManager1->Tick();
      if (Morv_ItemNpcManager1->FCount < 0 ||
          Morv_ItemNpcManager1->FCount > TMorv_ItemNpcManager::kSlots ||
          Morv_ItemNpcManager1->FHighWater > TMorv_ItemNpcManager::kSlots)
        std::abort();
    }
  }
  FreeItemNpcManager();
  qel_HighLevelSkill = nullptr;
  return 0;
}
