#pragma once
// The men's timed skill effect (an effect number of the martial-arts tables
// shown over a man for a while, started by an item) as the tables draw it.
// The martial-arts area installs the drawer; without it nothing is drawn.
#include <cstdint>

class TSkillEffectService {
 public:
  virtual ~TSkillEffectService() = default;
  // One frame of effect effectId of the man ownerId at screen point (x, y).
  // A man's non-zero effect mode draws with the first form; the second
  // passes the tables' further flag.
  virtual void DrawSkillEffectA(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/,
                                int32_t /*effectId*/) {}
  virtual void DrawSkillEffectB(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/,
                                int32_t /*effectId*/) {}
};

extern TSkillEffectService* qel_SkillEffectService;
