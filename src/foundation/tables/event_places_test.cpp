// The event places file: three little-endian 32-bit values a place, whole
// records only, at most 104.
#include "foundation/tables/event_places.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

TEST(EventPlaces, PlacesAreReadAsWholeRecordsUpToTheirCount) {
  const std::string two = Bytes().u32(3300).u32(1000).u32(600).u32(1300).u32(0xFFFFFFF0u).u32(7).s;
  const auto places = ParseEventPlaces(two);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].Map, 3300);
  EXPECT_EQ(places[0].X, 1000);
  EXPECT_EQ(places[0].Y, 600);
  EXPECT_EQ(places[1].X, -16);
  EXPECT_EQ(places[1].Y, 7);

  struct Case {
    const char* what;
    std::string bytes;
    size_t count;
  };
  std::string many;
  for (int i = 0; i < 110; ++i) many += Bytes().u32(1).u32(static_cast<uint32_t>(i)).u32(2).s;
  const Case cases[] = {
      {"empty", "", 0},
      {"shorter than a record", two.substr(0, 11), 0},
      {"a cut second record", two.substr(0, 20), 1},
      {"more than 104 places", many, kEventPlaceCount},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseEventPlaces(c.bytes).size(), c.count) << c.what;
  EXPECT_EQ(ParseEventPlaces(many).back().X, 103);
}

}  // namespace
