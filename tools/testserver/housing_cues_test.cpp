// The safe box's contents the demo's cue sends: message 185 sub-code 36,
// then 5000 records of code, value, grade and count, byte by byte.
#include "testserver/housing_cues.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

TEST(HousingCues, TheSafeBoxListHoldsFiveThousandSevenByteRecords) {
  testserver::THousingShotCues cues;
  EXPECT_TRUE(cues.Parse("--safe-box-list-on-shot", "/nonexistent/shot.bmp"));
  EXPECT_FALSE(cues.Parse("--safe-box-on-shot", "x"));
  const auto messages = testserver::HousingCueMessages(testserver::THousingCue::SafeBoxList);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, 185);
  const std::string& b = messages[0].second;
  ASSERT_EQ(b.size(), 1u + 5000u * 7u);
  EXPECT_EQ(testsupport::Hex(b.substr(0, 22)),
            "24 91 E3 00 00 00 01 00 "  // 58257, value 0, grade 0, 1 piece
            "1C 91 00 00 00 02 00 "     // 37148, value 0, 2 pieces
            "8A AC 00 00 00 03 00");    // 44170, value 0, 3 pieces
  // The fourth record is the first kind again with the next value.
  EXPECT_EQ(testsupport::Hex(b.substr(22, 7)), "91 E3 01 00 00 04 00");
}

}  // namespace

namespace {

TEST(HousingCues, TheVillageLotUpdateBuildsOnLotTwenty) {
  const std::string b = testserver::VillageLotUpdateBody();
  ASSERT_EQ(b.size(), 33u);
  // 188/34: sub-code, map 21000, owner, no tenant, lot 20, style 5, door 1
  // closed, door 2 open, signboard 3, then an empty name.
  EXPECT_EQ(testsupport::Hex(b.substr(0, 3)), "22 08 52");
  EXPECT_EQ(testsupport::Hex(b.substr(7, 9)), "00 00 00 00 14 05 02 01 03");
  EXPECT_EQ(b[16], '\0');
}

}  // namespace

namespace {

TEST(HousingCues, TheFurnitureComesAsThreeItemsGiven) {
  const auto messages = testserver::HousingCueMessages(testserver::THousingCue::Furniture);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, 119);
  // Code, value, grade, count: 49501, 49503 and 49505, one each.
  EXPECT_EQ(testsupport::Hex(messages[0].second),
            "5D C1 00 00 00 01 5F C1 00 00 00 01 61 C1 00 00 00 01");
}

}  // namespace

namespace {

TEST(HousingCues, TheManStatesAndTheRememberedPlaceBodies) {
  testserver::THousingShotCues cues;
  for (const char* option :
       {"--man-states-on-shot", "--man-states-off-on-shot", "--remembered-place-on-shot"})
    EXPECT_TRUE(cues.Parse(option, "/nonexistent/shot.bmp")) << option;
  // 185/29: role 1234, kind 1 (the glow) and kind 5 (the second mark), on
  // with 1 and off with 2.
  const auto on = testserver::HousingCueMessages(testserver::THousingCue::ManStates, 1234);
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(on[0].first, 185);
  EXPECT_EQ(testsupport::Hex(on[0].second), "1D D2 04 00 00 01 01 D2 04 00 00 05 01");
  const auto off = testserver::HousingCueMessages(testserver::THousingCue::ManStatesOff, 1234);
  EXPECT_EQ(testsupport::Hex(off[0].second), "1D D2 04 00 00 01 02 D2 04 00 00 05 02");
  // 185/32: map 15934, x 1200, y 900.
  const auto place = testserver::HousingCueMessages(testserver::THousingCue::RememberedPlace);
  EXPECT_EQ(testsupport::Hex(place[0].second), "20 3E 3E B0 04 84 03");
}

}  // namespace
