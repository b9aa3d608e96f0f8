// The test server's little ghost: named, renamed, fed and discarded, with
// the answers byte for byte.
#include "testserver/little_ghost_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::LittleGhostAnswer;
using testserver::TLittleGhostMessages;
using testserver::TLittleGhostState;
using testsupport::Bytes;

std::string Request(uint8_t sub, const std::string& rest = std::string()) {
  return Bytes().u8(151).u8(sub).s + rest;
}

TEST(LittleGhostAnswers, NamingSendsTheNameAndEveryFieldThenFeedingRaisesHunger) {
  TLittleGhostState ghost;
  const TLittleGhostMessages named = LittleGhostAnswer(Request(40, "Gui"), ghost);
  const TLittleGhostMessages expected = {
      {183, Bytes().u8(51).s + "Gui"},        {183, Bytes().u8(50).u8(6).u32(500).s},
      {183, Bytes().u8(50).u8(2).u32(420).s}, {183, Bytes().u8(50).u8(1).u16(150).s},
      {183, Bytes().u8(50).u8(3).u8(12).s},   {183, Bytes().u8(50).u8(4).u8(1).s},
      {183, Bytes().u8(50).u8(5).u32(77).s},
  };
  EXPECT_EQ(named, expected);
  EXPECT_TRUE(ghost.Alive);
  const std::string food = Bytes().u16(46011).u16(0).u8(100).s;
  for (int i = 0; i < 3; ++i) LittleGhostAnswer(Request(43, food), ghost);
  EXPECT_EQ(LittleGhostAnswer(Request(43, food), ghost),
            (TLittleGhostMessages{{183, Bytes().u8(50).u8(3).u8(24).s},
                                  {183, Bytes().u8(50).u8(5).u32(117).s}}))
      << "hunger stops at 24";
  EXPECT_EQ(LittleGhostAnswer(Request(42, "Bo"), ghost),
            (TLittleGhostMessages{{183, Bytes().u8(51).s + "Bo"}}));
  EXPECT_TRUE(LittleGhostAnswer(Request(41), ghost).empty());
  EXPECT_FALSE(ghost.Alive);
}

TEST(LittleGhostAnswers, RefusedRequestsGetNoAnswer) {
  TLittleGhostState ghost;
  const std::string cases[] = {
      Request(40, "ABCDEFGHIJK"),                      // eleven bytes
      Request(40),                                     // no name
      Request(42, "Bo"),                               // no ghost to rename
      Request(43, Bytes().u16(46011).u16(0).u8(1).s),  // no ghost to feed
      Request(44),                                     // the battle summon: not ours
  };
  for (const std::string& body : cases) EXPECT_TRUE(LittleGhostAnswer(body, ghost).empty());
  EXPECT_FALSE(ghost.Alive);
  LittleGhostAnswer(Request(40, "Gui"), ghost);
  EXPECT_TRUE(LittleGhostAnswer(Request(43, "\x01\x02"), ghost).empty()) << "a cut feed";
}

TEST(LittleGhostAnswers, TheDemosCuesHandOverAndTakeBackTheItems) {
  using testserver::LittleGhostCueMessages;
  using testserver::TLittleGhostCue;
  const TLittleGhostMessages items = {{118, Bytes().u8(100).u8(8).u8(1).u8(1).u32(20).s},
                                      {119, Bytes().u16(46011).u16(0).u8(200).u8(1).s},
                                      {119, Bytes().u16(45030).u16(0).u8(200).u8(5).s}};
  EXPECT_EQ(LittleGhostCueMessages(TLittleGhostCue::Items), items);
  const TLittleGhostMessages back = {
      {107, Bytes().u16(45030).u16(0).u8(200).u8(5).u16(46011).u16(0).u8(200).u8(1).s}};
  EXPECT_EQ(LittleGhostCueMessages(TLittleGhostCue::ItemsBack), back);
  testserver::TLittleGhostShotCues cues;
  EXPECT_TRUE(cues.Parse("--ghost-on-shot", "/nonexistent/a.bmp"));
  EXPECT_TRUE(cues.Parse("--ghost-back-on-shot", "/nonexistent/b.bmp"));
  EXPECT_FALSE(cues.Parse("--ghost-shot", "x"));
  EXPECT_TRUE(cues.Due().empty()) << "no file, no cue";
}

}  // namespace
