// The test server's second outing: boarding with a post at the first gun
// and setting out at once, the exchange of fire, and the server's own
// verdict on where the client's reported balls came down.
#include "testserver/sea_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Hex;

std::vector<std::string> SeaSubs(const testserver::TSeaMessages& m) {
  std::vector<std::string> out;
  for (const auto& [code, body] : m)
    out.push_back(std::to_string(code) + "/" +
                  (body.empty() ? std::string() : std::to_string(static_cast<uint8_t>(body[0]))));
  return out;
}

// A landing report: serial, x + k, y + k, k.
std::string Landing(uint8_t sub, uint16_t serial, int32_t x, int32_t y, uint8_t k) {
  testsupport::Bytes b;
  b.u8(156).u8(sub).u16(serial).u16(static_cast<uint32_t>(x + k)).u16(static_cast<uint32_t>(y + k)).u8(k);
  return b.s;
}

TEST(SeaAnswers, SailFightAndTheServersVerdictOnEachBall) {
  testserver::SeaState st;
  using testserver::TSeaCue;
  EXPECT_TRUE(testserver::SeaCueMessages(TSeaCue::Fight, 7, st, 3300, 1, 1).empty())
      << "no fight before setting out";
  auto m = testserver::SeaCueMessages(TSeaCue::Sail, 7, st, 3300, 1, 1);
  ASSERT_GE(m.size(), 4u);
  EXPECT_EQ(SeaSubs(m)[0], "186/30");
  EXPECT_EQ(Hex(m[1].second), "14 01 07 00 00 00 0A") << "posted at the first gun";
  EXPECT_EQ(SeaSubs(m)[2], "186/25");
  EXPECT_TRUE(st.Sailing);
  EXPECT_TRUE(testserver::SeaCueMessages(TSeaCue::Sail, 7, st, 3300, 1, 1).empty());
  m = testserver::SeaCueMessages(TSeaCue::Fight, 7, st, 3300, 1, 1);
  EXPECT_EQ(SeaSubs(m), (std::vector<std::string>{"186/51", "186/51", "186/102", "186/51"}));

  // The own ball near the other warship strikes it; elsewhere it splashes.
  m = testserver::SeaAnswer(Landing(32, 602, 1230, 4700, 17), 7, st);
  ASSERT_EQ(SeaSubs(m), (std::vector<std::string>{"186/52", "186/53"}));
  EXPECT_EQ(Hex(m[0].second), "34 5A 02 " + Hex(testsupport::Bytes().u16(31230).u16(34700).s) +
                                  " 29 23 00 00 03 00");
  EXPECT_EQ(Hex(m[1].second), "35 29 23 00 00 C8 00");
  m = testserver::SeaAnswer(Landing(32, 602, 2000, 4700, 17), 7, st);
  ASSERT_EQ(SeaSubs(m), std::vector<std::string>{"186/52"});
  EXPECT_EQ(Hex(m[0].second.substr(7)), "00 00 00 00 00 00");
  // The NPC boat's ball by the own ship strikes it.
  m = testserver::SeaAnswer(Landing(64, 603, st.X + 20, st.Y - 10, 3), 7, st);
  ASSERT_EQ(SeaSubs(m), (std::vector<std::string>{"186/52", "186/53"}));
  EXPECT_EQ(Hex(m[1].second), "35 07 00 00 00 64 00");
  // The hunter's courses and shots are taken from the hunted player only
  // for the hunter.
  testsupport::Bytes course;
  course.u8(156).u8(60).u32(100000012).u16(90).u16(2000).u16(4600).u8(6);
  m = testserver::SeaAnswer(course.s, 7, st);
  ASSERT_EQ(SeaSubs(m), std::vector<std::string>{"186/27"});
  testsupport::Bytes shot;
  shot.u8(156).u8(62).u32(100000012).u16(1300).u16(4860).u8(39).u8(3);
  m = testserver::SeaAnswer(shot.s, 7, st);
  ASSERT_EQ(SeaSubs(m), std::vector<std::string>{"186/51"});
  EXPECT_EQ(Hex(m[0].second.substr(0, 5)), "33 0C E1 F5 05");
  testsupport::Bytes stranger;
  stranger.u8(156).u8(62).u32(100000022).u16(1300).u16(4860).u8(39).u8(3);
  EXPECT_TRUE(testserver::SeaAnswer(stranger.s, 7, st).empty());
  // Short reports are not answered.
  EXPECT_TRUE(testserver::SeaAnswer(Landing(32, 1, 1200, 4750, 1).substr(0, 8), 7, st).empty());
}

TEST(SeaAnswers, AShipTakenOutAtTheHarbourSetsOutAndLandsItsCaptainThere) {
  testserver::SeaState st;
  auto m = testserver::BoardAtHarbour(7, st, 2, "sea", 3300, 320, 1170);
  ASSERT_EQ(SeaSubs(m), (std::vector<std::string>{"186/30", "186/33"}));
  EXPECT_EQ(Hex(m[0].second.substr(0, 10)), "1E 07 00 00 00 02 03 73 65 61") << "the ship's kind and name";
  EXPECT_TRUE(testserver::BoardAtHarbour(7, st, 2, "sea", 3300, 320, 1170).empty()) << "aboard";
  m = testserver::SeaAnswer(std::string("\x9C\x12\x01", 3), 7, st);
  const std::vector<std::string> subs = SeaSubs(m);
  ASSERT_GE(subs.size(), 4u);
  EXPECT_EQ(subs[1], "8/" + std::to_string(9804 & 0xFF)) << "to sea map 9804";
  EXPECT_EQ(Hex(m[1].second), Hex(testsupport::Bytes().u16(9804).u16(1318).u16(4869).u8(4).s));
  EXPECT_EQ(Hex(m[3].second), "52 07 00 00 00 01") << "the captain aboard";
  // The wreck lies within the first view of the sea entry.
  bool wreck = false;
  for (const auto& [code, body] : m)
    if (code == 186 && static_cast<uint8_t>(body[0]) == 77)
      wreck = Hex(body.substr(body.size() - 5)) == Hex(testsupport::Bytes().u16(1500).u16(4950).u8(0).s);
  EXPECT_TRUE(wreck);
  // Landing: off the ship, and back before the harbour.
  m = testserver::SeaAnswer(testsupport::Bytes().u8(156).u8(52).u16(1000).u16(4869).s, 7, st);
  ASSERT_EQ(SeaSubs(m), (std::vector<std::string>{"186/82", "186/19", "8/" + std::to_string(3300 & 0xFF), "49/"}));
  EXPECT_EQ(Hex(m[0].second), "52 07 00 00 00 00");
  EXPECT_EQ(Hex(m[2].second), Hex(testsupport::Bytes().u16(3300).u16(320).u16(1170).u8(4).s));
  EXPECT_FALSE(st.Boarded);
  // A ship boarded at a launch point lands where the client asked: no
  // scene change from the server.
  testserver::SeaAnswer(std::string("\x9C\x36\x26\x05\x05\x13", 6), 7, st);
  testserver::SeaAnswer(std::string("\x9C\x12\x01", 3), 7, st);
  m = testserver::SeaAnswer(testsupport::Bytes().u8(156).u8(52).u16(1000).u16(4869).s, 7, st);
  EXPECT_EQ(SeaSubs(m), (std::vector<std::string>{"186/82", "186/19"}));
}

TEST(SeaAnswers, SnowballThrowsAndLandingsOnTheGround) {
  uint16_t serial = 0;
  auto m = testserver::SnowballAnswer(std::string("\x98\xA0\x14\x05\x98\x08", 6), 7, serial);
  ASSERT_EQ(SeaSubs(m), std::vector<std::string>{"184/160"});
  EXPECT_EQ(Hex(m[0].second), "A0 07 00 00 00 01 00 14 05 98 08");
  // Landing at (1300, 2200) with K = 5; the client's id (31) is not taken.
  std::string report("\x98\xA1\x01\x00", 4);
  report += testsupport::Bytes().u16(1305).u16(2205).u8(5).u32(31).s;
  m = testserver::SnowballAnswer(report, 7, serial);
  ASSERT_EQ(SeaSubs(m), std::vector<std::string>{"184/161"});
  EXPECT_EQ(Hex(m[0].second), "A1 01 00 " + Hex(testsupport::Bytes().u16(31300).u16(32200).s) +
                                  " 00 00 00 00");
  EXPECT_TRUE(testserver::SnowballAnswer(report.substr(0, 8), 7, serial).empty());
  EXPECT_TRUE(testserver::SnowballAnswer(std::string("\x98\xA0\x14", 3), 7, serial).empty());
}

}  // namespace

namespace {

TEST(SeaAnswers, TheCrewCueBringsItsMemberAboardOnceTheSuppliesAreBought) {
  testserver::SeaState st;
  auto m = testserver::SeaCueMessages(testserver::TSeaCue::Crew, 7, st, 3300, 1, 1);
  ASSERT_EQ(SeaSubs(m), (std::vector<std::string>{"186/30", "186/33"}));
  // Boarded on a kind-2 ship, which takes guests.
  EXPECT_EQ(Hex(m[0].second.substr(0, 6)), "1E 07 00 00 00 02");
  EXPECT_TRUE(testserver::SeaCueMessages(testserver::TSeaCue::Crew, 7, st, 3300, 1, 1).empty())
      << "boarded once";
  // Food (row 1) bought: the money and the new amount, then the crew
  // member comes aboard, and only this once.
  const std::string food = testsupport::Bytes().u8(156).u8(21).u8(1).u16(100).s;
  m = testserver::SeaAnswer(food, 7, st);
  ASSERT_EQ(SeaSubs(m), (std::vector<std::string>{"186/41", "186/18"}));
  EXPECT_EQ(Hex(m[1].second), "12 " + Hex(testsupport::Bytes().u32(testserver::kSeaCrewId).s));
  EXPECT_EQ(SeaSubs(testserver::SeaAnswer(food, 7, st)), std::vector<std::string>{"186/41"});
}

}  // namespace
