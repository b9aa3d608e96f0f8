// The town's walkers: message 6 of each round, figures as the client reads
// them (role id, from x, from y, to x, to y).
#include <gtest/gtest.h>

#include "testserver/population.h"
#include "tests/support/bytes.h"

namespace {

std::string Record(int32_t id, int fx, int fy, int tx, int ty) {
  return testsupport::Bytes().u32(static_cast<uint32_t>(id)).u16(fx).u16(fy).u16(tx).u16(ty).s;
}

TEST(TownWalkers, EachRoundStepsEveryWalkerOnAlongHisRoute) {
  EXPECT_EQ(testserver::TownWalkBody(1),
            Record(30002, 850, 590, 850, 670) + Record(30006, 750, 430, 800, 430));
  EXPECT_EQ(testserver::TownWalkBody(2),
            Record(30002, 850, 670, 850, 590) + Record(30006, 800, 430, 750, 430));
  EXPECT_EQ(testserver::TownWalkBody(3), testserver::TownWalkBody(1));
  EXPECT_EQ(testserver::TownPlaceBody(10003, {700, 610}, 4),
            testsupport::Bytes().u32(10003).u16(700).u16(610).u8(4).s);
}

}  // namespace
