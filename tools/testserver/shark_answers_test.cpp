// The test server's shark: the record the keeper's cue gives and the
// answers to the shark's and the lobby's requests.
#include "testserver/shark_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::TSharkMessages;
using testsupport::Bytes;

TEST(SharkAnswers, TheKeepersSharkAndTheAnswersToItsRequests) {
  testserver::TSharkState s;
  // Without a shark only the lobby answers.
  EXPECT_TRUE(testserver::SharkAnswer(Bytes().u8(159).u8(0x0C).s, 1, s).empty());

  const std::string record = testserver::GiveSampleShark(s);
  ASSERT_EQ(record.size(), 1u + 74u);
  EXPECT_EQ(record[0], 14);
  // Offsets of the record: name (short string), id 17, values 21..24,
  // satiety 25, kind 26, training 27, points 29.
  EXPECT_EQ(static_cast<uint8_t>(record[1]), 4u) << "two double-byte characters";
  EXPECT_EQ(record.substr(1 + 17, 4), Bytes().u32(7001).s);
  EXPECT_EQ(record.substr(1 + 21, 9),
            Bytes().u8(12).u8(15).u8(9).u8(7).u8(60).u8(2).u16(30).u8(5).s);

  const struct {
    std::string request;
    TSharkMessages answer;
  } cases[] = {
      {Bytes().u8(159).u8(0x0C).s, {{172, Bytes().u8(16).u8(80).s}}},
      {Bytes().u8(159).u8(0x0C).s, {{172, Bytes().u8(16).u8(100).s}}},  // full at 100
      {Bytes().u8(159).u8(0x10).raw("Fin").s, {{172, Bytes().u8(20).raw("Fin").s}}},
      {Bytes().u8(159).u8(0x10).s, {}},  // no name
      {Bytes().u8(159).u8(0x12).u8(14).u8(15).u8(9).u8(7).u8(3).s,
       {{172, Bytes().u8(22).u8(14).u8(15).u8(9).u8(7).u8(3).s}}},
      {Bytes().u8(159).u8(0x12).u8(20).u8(15).u8(9).u8(7).u8(3).s, {}},  // more than it had
      {Bytes().u8(159).u8(0x1C).u16(54101).u16(0).u8(0).s, {{172, Bytes().u8(38).u8(0).s}}},
      {Bytes().u8(159).u8(0x13).s,
       {{172, Bytes().u8(23).u16(1).u16(1).u8(0).u32(30003).u8(1).u8(3).u8(1).u32(5000).s}}},
      {Bytes().u8(159).u8(0x15).u16(1).u8(4).u8(1).u32(900).s, {}},  // table 1 is taken
      {Bytes().u8(159).u8(0x15).u16(6).u8(4).u8(1).u32(900).s, {}},  // no row 6
      {Bytes().u8(159).u8(0x15).u16(2).u8(4).u8(2).u32(900).s,
       {{172, Bytes().u8(34).u16(2).s},
        {172, Bytes().u8(25).u16(2).u8(0).u32(77).u8(1).u8(4).u8(2).u32(900).s}}},
      {Bytes().u8(159).u8(0x11).s, {{172, Bytes().u8(17).s}}},
      {Bytes().u8(159).u8(0x0C).s, {}},  // abandoned
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.request));
    ASSERT_TRUE(testserver::IsSharkRequest(c.request));
    EXPECT_EQ(testserver::SharkAnswer(c.request, 77, s), c.answer);
  }
  // The horses' and the mall's requests of the same code are not the shark's.
  EXPECT_FALSE(testserver::IsSharkRequest(Bytes().u8(159).u8(6).u8(2).s));
  EXPECT_FALSE(testserver::IsSharkRequest(Bytes().u8(159).u8(0x33).s));
  EXPECT_FALSE(testserver::IsSharkRequest(Bytes().u8(159).s));
}

}  // namespace
