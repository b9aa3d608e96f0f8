#include <gtest/gtest.h>

#include <memory>

#include "foundation/util/frame_clock.h"
#include "world/man/man.h"

namespace {

// The sign's lines take turns every 3 s, skipping empty ones.
TEST(StallSign, LinesTakeTurnsAndSkipEmptyOnes) {
  const uint32_t saved = qel_NowTime;
  Tqel_Man man;
  man.FMarks = kMarkStallSign;
  man.FSignCount = 3;
  man.FSignLines = {"a", "", "", "d", ""};
  man.FSignX = 500;
  man.FSignY = 400;
  qel_NowTime = 10000;
  man.FSignValue = 10000;
  const struct {
    uint32_t at;
    uint8_t line;
  } steps[] = {{13000, 0}, {13001, 3}, {16002, 0}, {19003, 3}};
  for (const auto& s : steps) {
    qel_NowTime = s.at;
    man.DrawStallSign(0, 0);
    EXPECT_EQ(man.FSignArg, s.line) << s.at;
  }
  // Every line empty: the index moves on and an empty line is shown.
  man.FSignLines = {};
  qel_NowTime += 3001;
  man.DrawStallSign(0, 0);
  EXPECT_EQ(man.FSignArg, 4);
  // Without the mark, or off the screen, nothing turns.
  man.FMarks = 0;
  qel_NowTime += 3001;
  man.DrawStallSign(0, 0);
  EXPECT_EQ(man.FSignArg, 4);
  man.FMarks = kMarkStallSign;
  man.DrawStallSign(-2000, 0);
  EXPECT_EQ(man.FSignArg, 4);
  qel_NowTime = saved;
}

}  // namespace
