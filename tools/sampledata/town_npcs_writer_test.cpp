// The town's NPC and monster entries as stored: each field at the offset its
// layout gives, checked on the bytes rather than through the client's reader.
#include "sampledata/town_npcs_writer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int32_t I32At(const std::string& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
uint16_t U16At(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TEST(TownNpcsWriter, EntriesLieAtTheirOffsets) {
  sampledata::SampleNpcEntry n;
  n.npcNo = -3;
  n.code = 41262;
  n.name = "abc";
  n.cellX = 61;
  n.cellY = 30;
  n.dir = 5;
  n.wander = 3;
  n.altX = 67;
  n.altY = 32;
  n.from = {1, 2, 3, 4, 5};
  n.to = {6, 7, 8, 9, 10};
  n.lineTextId = 1120;
  const std::string b = sampledata::EncodeNpcEntry(n);
  ASSERT_EQ(b.size(), 94u);
  EXPECT_EQ(U16At(b, 0), 0xFFFD);
  EXPECT_EQ(U16At(b, 2), 41262);
  EXPECT_EQ(b[4], 3);
  EXPECT_EQ(b.substr(5, 3), "abc");
  EXPECT_EQ(I32At(b, 25), 61);
  EXPECT_EQ(I32At(b, 29), 30);
  EXPECT_EQ(b[33], 5);
  EXPECT_EQ(b[35], 3);
  EXPECT_EQ(I32At(b, 36), 67);
  EXPECT_EQ(I32At(b, 40), 32);
  EXPECT_EQ(b[44 + 3], 4);
  EXPECT_EQ(b[49 + 3], 9);
  EXPECT_EQ(I32At(b, 54), 1120);

  sampledata::SampleMonsterEntry m;
  m.eventNo = 30;
  m.code = 300;
  m.name = "wolf";
  m.cellX = 77;
  m.cellY = 29;
  m.dir = 6;
  m.from = {0, 0, 0, 5, 0};
  m.to = {0, 0, 0, 7, 0};
  const std::string w = sampledata::EncodeMonsterEntry(m);
  ASSERT_EQ(w.size(), 45u);
  EXPECT_EQ(U16At(w, 0), 30);
  EXPECT_EQ(U16At(w, 2), 300);
  EXPECT_EQ(w[4], 4);
  EXPECT_EQ(I32At(w, 25), 77);
  EXPECT_EQ(I32At(w, 29), 29);
  EXPECT_EQ(w[33], 6);
  EXPECT_EQ(w[35 + 3], 5);
  EXPECT_EQ(w[40 + 3], 7);
  // A list is its count, then the records.
  const std::string list = sampledata::EncodeMonsterEntryList({m, m});
  EXPECT_EQ(I32At(list, 0), 2);
  EXPECT_EQ(list.size(), 4u + 2 * 45u);
}

// The penned wolf's fight as the script stores a type-2 effect: the war
// number, the two follow-up events (-1: none), two flag bytes, the sides'
// count, a third flag byte, the battle map number and the two counts of
// 15-byte records.
TEST(TownNpcsWriter, ThePennedWolfsFightIsAWarRecordOfItsOwnObject) {
  using S = sampledata::SampleTownNpcSpots;
  const sampledata::ScriptEffect fight = sampledata::Fight(S::kPennedWolfWar);
  EXPECT_EQ(fight.type, 2);
  std::string want(31, '\0');
  want[0] = static_cast<char>(S::kPennedWolfWar & 0xFF);
  want[1] = static_cast<char>(S::kPennedWolfWar >> 8);
  want.replace(4, 8, std::string(8, '\xFF'));
  EXPECT_EQ(fight.payload, want);

  const sampledata::SampleScript script = sampledata::SampleTownScript();
  const sampledata::SampleMapObject wolf = sampledata::PennedWolfObject(script);
  EXPECT_EQ(wolf.slot, S::kPennedWolfObject);
  ASSERT_EQ(wolf.events.size(), 1u);
  const auto& event = script.events.at(static_cast<size_t>(wolf.events[0]));
  ASSERT_EQ(event.effects.size(), 2u);
  EXPECT_EQ(script.effects.at(event.effects[0]).type, 14) << "the notice";
  EXPECT_EQ(script.effects.at(event.effects[1]).payload, fight.payload);
  const sampledata::SampleMonsterEntry penned =
      sampledata::SampleTownMonsters().at(S::kPennedWolfNo);
  EXPECT_EQ(penned.eventNo, S::kPennedWolfObject);
  EXPECT_EQ(penned.cellX * 20, S::kPennedWolfX);
  EXPECT_EQ(penned.cellY * 20, S::kPennedWolfY);
}

}  // namespace
