#include "graphics/sprites/sprite_rules.h"

#include <gtest/gtest.h>

namespace {

struct State {
  int32_t x, y, sprite, frame, direction, action;
  bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s) {
  return os << "(" << s.x << "," << s.y << ") sprite " << s.sprite << " frame " << s.frame
            << " dir " << s.direction << " action " << s.action;
}

bool Apply(State& s, SpriteSize size) {
  return ApplySpriteRules(s.x, s.y, s.sprite, size, s.frame, s.direction, s.action);
}

TEST(SpriteRules, ListedCases) {
  struct Case {
    State in;
    SpriteSize size;
    State out;
    bool result;
  };
  const Case cases[] = {
      {{200, 300, 41051, 4, 6, 1}, SpriteSize::Full, {155, 287, 41051, 9, 0, 3}, true},
      {{200, 300, 41051, 4, 6, 3}, SpriteSize::Full, {202, 290, 41051, 4, 0, 3}, true},
      {{0, 100, 20500, 3, 2, 1}, SpriteSize::Full, {0, 133, 20500, 3, 2, 1}, false},
      {{0, 100, 20500, 3, 2, 1}, SpriteSize::ThreeQuarter, {0, 124, 20500, 3, 2, 1}, false},
      {{0, 0, 41055, 7, 3, 2}, SpriteSize::ThreeQuarter, {3, 24, 41055, 0, 0, 4}, true},
      {{0, 0, 41055, 7, 3, 2}, SpriteSize::Full, {5, 33, 41055, 0, 0, 4}, true},
      {{0, 0, 41379, 6, 5, 1}, SpriteSize::Full, {0, 0, 41379, 0, 0, 2}, false},
      {{1, 2, 10000, 6, 5, 1}, SpriteSize::Full, {1, 2, 10000, 6, 5, 1}, false},
      // Negative shifts at three quarters round toward zero: -5 gives -3.
      {{0, 0, 41003, 0, 0, 1}, SpriteSize::ThreeQuarter, {-3, 3, 41003, 0, 0, 4}, true},
      // Group A without a shift of its own.
      {{7, 8, 43500, 5, 6, 2}, SpriteSize::Full, {7, 8, 43500, 0, 0, 4}, true},
      // The second action-dependent table: action 1 takes the second column.
      {{0, 0, 41394, 2, 1, 1}, SpriteSize::Full, {-165, -240, 41394, 9, 0, 3}, true},
      {{0, 0, 41394, 2, 1, 2}, SpriteSize::Full, {-105, -220, 41394, 9, 0, 3}, true},
      {{0, 0, 44047, 5, 1, 3}, SpriteSize::Full, {-65, -110, 44047, 5, 0, 3}, true},
      {{0, 0, 44034, 5, 1, 3}, SpriteSize::Full, {-30, -100, 44034, 5, 0, 3}, true},
      {{0, 0, 44080, 5, 1, 3}, SpriteSize::Full, {0, 0, 44080, 5, 0, 3}, true},
      {{0, 0, 41193, 5, 4, 1}, SpriteSize::ThreeQuarter, {0, 51, 41193, 5, 0, 3}, false},
      {{0, 0, 41076, 45, 4, 1}, SpriteSize::Full, {0, 0, 41076, 5, 0, 3}, false},
      {{0, 0, 42005, 13, 4, 2}, SpriteSize::Full, {0, 0, 42005, 1, 0, 1}, false},
      {{0, 0, 20603, 7, 4, 2}, SpriteSize::Full, {0, 0, 20603, 3, 4, 2}, false},
      {{0, 0, 66003, 7, 4, 2}, SpriteSize::Full, {0, 0, 66003, 0, 0, 4}, false},
  };
  for (const Case& c : cases) {
    State s = c.in;
    EXPECT_EQ(Apply(s, c.size), c.result) << c.in;
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(SpriteRules, AnimatedSpritesShareOnePhaseCounter) {
  SpriteRuleCounter = 0;
  const int32_t expected[] = {420071, 420071, 420071, 420072, 420072, 420072,
                              420072, 420073, 420073, 420073, 420073, 420071};
  for (int32_t want : expected) {
    State s{0, 0, 42007, 5, 3, 1};
    EXPECT_TRUE(Apply(s, SpriteSize::Full));
    EXPECT_EQ(s.sprite, want);
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.action, 4);
  }
  // 42011..42014 count to 16, so they reach a fourth phase.
  SpriteRuleCounter = 11;
  State s{0, 0, 42012, 0, 0, 1};
  Apply(s, SpriteSize::Full);
  EXPECT_EQ(s.sprite, 420124);
  SpriteRuleCounter = 0;
}

}  // namespace
