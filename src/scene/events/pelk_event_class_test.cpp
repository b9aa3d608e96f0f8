#include "scene/events/pelk_event_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/file_keys.h"
#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "tests/support/gbk.h"

namespace {

using lebytes::PutI32;
using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;
using sampledata::SampleScript;
using sampledata::ScriptCondition;
using sampledata::ScriptEffect;
using sampledata::ScriptEvent;

std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

bool ReadInto(TPelk_EventPack& pack, const SampleScript& s, std::string* error = nullptr) {
  std::string e;
  const bool ok = pack.ReadScript(sampledata::EncodeEventScript(s), e);
  if (error) *error = e;
  return ok;
}

TEST(EventScriptReader, TaggedListsKeepTheLastListOfATagAndSkipUnknownTags) {
  // Type 1: mode 7; tag 0 (one item), tag 0 again (two items), tag 9
  // (nothing follows), tag 2 (one attribute), 255.
  std::string payload = Bytes({7, 0});
  PutU32(payload, 1);
  PutU16(payload, 100);
  PutI32(payload, 1);
  PutU8(payload, 0);
  PutU32(payload, 2);
  PutU16(payload, 200);
  PutI32(payload, 2);
  PutU16(payload, 201);
  PutI32(payload, 3);
  PutU8(payload, 9);
  PutU8(payload, 2);
  PutU32(payload, 1);
  PutU16(payload, 55);
  PutI32(payload, -4);
  PutU8(payload, 255);
  SampleScript s;
  s.conditions = {{1, payload}, {6, Bytes({255, 3, 255, 8, 255, 255, 3, 255, 17, 255})}};
  s.effects = {{13, Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0})}, {13, Bytes({1, 0, 0, 0, 2, 0, 0, 0, 5})}};
  s.events = {{"on", 1, {0, 1}, {0, 1}}, {"off", 2, {}, {}}};
  TPelk_EventPack pack;
  ASSERT_TRUE(ReadInto(pack, s));
  const TPelk_Condition& c = pack.ConditionTable.Items[0];
  EXPECT_EQ(c.FMode, 7);
  EXPECT_EQ(c.FItemTests, (std::vector<TPelk_CodeValue>{{200, 2}, {201, 3}}));
  EXPECT_EQ(c.FAttrTests, (std::vector<TPelk_CodeValue>{{55, -4}}));
  EXPECT_TRUE(c.FKongfuTests.empty());
  const TPelk_Condition& clock = pack.ConditionTable.Items[1];
  EXPECT_EQ(clock.FFrom[1], 3);
  EXPECT_EQ(clock.FTo[3], 17);
  // Type 13: a stored 0 sets the flag, any other byte clears it.
  EXPECT_TRUE(pack.EffectTable.Items[0].FPairFlag);
  EXPECT_FALSE(pack.EffectTable.Items[1].FPairFlag);
  EXPECT_EQ(pack.EffectTable.Items[1].FPair1, 1);
  EXPECT_EQ(pack.EffectTable.Items[1].FIndex, 1);
  // Status 1 is on, 2 is off.
  EXPECT_TRUE(pack.EventTable.Items[0].Status);
  EXPECT_FALSE(pack.EventTable.Items[1].Status);
  EXPECT_EQ(pack.EventTable.Count, 2);
}

TEST(EventScriptReader, EffectPayloadsLandInTheirFields) {
  TPelk_EventPack pack;
  SampleScript s;
  std::string war;
  PutI32(war, 11);
  PutI32(war, 4);   // win
  PutI32(war, -1);  // lose
  PutU8(war, 1);
  PutU8(war, 2);
  PutU32(war, 1);
  PutU16(war, 0xFFFE);
  war += Bytes({3, 'a', 'b', 'c'}) + std::string(17, '\0');
  war += Bytes({5, 6, 7, 9});
  PutI32(war, 12);
  PutU32(war, 0);
  PutU32(war, 1);
  war += Bytes({1, 2, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0});
  std::string pair31;
  PutI32(pair31, 8);  // FValueB first
  PutI32(pair31, 9);
  s.effects = {sampledata::TalkPages({-1, 500}),
               sampledata::SceneChange(3309, 20, 22, 4),
               sampledata::TalkMenu(1003, {{10, 7}, {11, 8}}),
               {2, war},
               {31, pair31}};
  ASSERT_TRUE(ReadInto(pack, s));
  const auto& e = pack.EffectTable.Items;
  EXPECT_EQ(e[0].FList1, (std::vector<int32_t>{-1, 500}));
  EXPECT_EQ(e[1].FShow1, 3309);
  EXPECT_EQ(e[1].FShow3, 22);
  EXPECT_EQ(e[1].FShowFlag, 4);
  EXPECT_EQ(e[2].FValueA, 1003);
  EXPECT_EQ(e[2].FPairs, (std::vector<std::pair<int32_t, int32_t>>{{10, 7}, {11, 8}}));
  EXPECT_EQ(e[3].FWar.FWarNext1, 4);
  EXPECT_EQ(e[3].FWar.FWarNext2, -1);
  ASSERT_EQ(e[3].FWar.FSides.size(), 1u);
  EXPECT_EQ(e[3].FWar.FSides[0].A, -2);
  EXPECT_EQ(e[3].FWar.FSides[0].Name, "abc");
  EXPECT_EQ(e[3].FWar.FSides[0].D, 7);
  EXPECT_EQ(e[3].FWar.FWarByte3, 9);
  EXPECT_EQ(e[3].FWar.FWarB, 12);
  EXPECT_TRUE(e[3].FWar.FList15a.empty());
  ASSERT_EQ(e[3].FWar.FList15b.size(), 1u);
  EXPECT_EQ(e[3].FWar.FList15b[0].E, 5);
  EXPECT_EQ(e[4].FValueB, 8);
  EXPECT_EQ(e[4].FValueA, 9);
}

TEST(EventScriptReader, EveryRecordOfTheFullestScriptKeepsItsOwnValuesAndAShorterOneReplacesThem) {
  // Event i names condition i and effect i + 1000; condition i opens at
  // hour i % 256 and closes at i / 256; effect j changes to map 1000 + j.
  SampleScript full;
  for (int32_t j = 0; j < kMaxEffects; ++j)
    full.effects.push_back(sampledata::SceneChange(1000 + j, j % 50, j % 60, 4));
  for (int32_t i = 0; i < kMaxConditions; ++i)
    full.conditions.push_back({6, Bytes({255, i % 256, 255, 8, 255, 255, 3, 255, i / 256, 255})});
  for (int32_t i = 0; i < kMaxEvents; ++i)
    full.events.push_back({"e",
                           static_cast<uint8_t>(i % 3 == 0 ? 2 : 1),
                           {static_cast<uint32_t>(i)},
                           {static_cast<uint32_t>(i + 1000)}});
  TPelk_EventPack pack;
  // A record looked at before the script comes is the one the script fills.
  const TPelk_Effect& first = pack.EffectTable.Items[0];
  EXPECT_EQ(first.FType, 0);
  ASSERT_TRUE(ReadInto(pack, full));
  EXPECT_EQ(first.FShow1, 1000);
  for (int32_t i = 0; i < kMaxEvents; ++i) {
    ASSERT_EQ(pack.EventTable.GetShowValue(i), 2000 + i) << i;
    ASSERT_EQ(pack.EventTable.Items[static_cast<size_t>(i)].Status, i % 3 != 0) << i;
    const TPelk_Condition& c = pack.ConditionTable.Items[static_cast<size_t>(i)];
    ASSERT_EQ(c.FFrom[1], i % 256) << i;
    ASSERT_EQ(c.FTo[3], i / 256) << i;
  }
  for (int32_t j = 0; j < kMaxEffects; ++j) {
    const TPelk_Effect& e = pack.EffectTable.Items[static_cast<size_t>(j)];
    ASSERT_EQ(e.FShow1, 1000 + j) << j;
    ASSERT_EQ(e.FShow3, j % 60) << j;
  }
  // The next map's script of three records: what lies past it reads as
  // a record no script has filled.
  SampleScript small;
  small.effects = {sampledata::Notice(5), sampledata::SceneChange(77, 1, 2, 4),
                   sampledata::Notice(6)};
  small.conditions = {{6, Bytes({255, 1, 255, 8, 255, 255, 3, 255, 2, 255})}};
  small.events = {{"a", 1, {0}, {1}}, {"b", 1, {}, {0}}, {"c", 2, {}, {2}}};
  ASSERT_TRUE(ReadInto(pack, small));
  EXPECT_EQ(pack.EventTable.GetShowValue(0), 77);
  EXPECT_EQ(pack.EventTable.GetShowValue(1), 0) << "a notice is no scene change";
  EXPECT_EQ(pack.EventTable.GetShowValue(3), 0);
  EXPECT_EQ(pack.EventTable.GetShowValue(kMaxEvents - 1), 0);
  const TPelk_EventPack fresh;
  for (size_t j : {size_t{3}, size_t{64}, size_t{kMaxEffects - 1}}) {
    EXPECT_EQ(pack.EffectTable.Items[j].FType, fresh.EffectTable.Items[j].FType) << j;
    EXPECT_EQ(pack.EffectTable.Items[j].FShow1, fresh.EffectTable.Items[j].FShow1) << j;
  }
  for (size_t i : {size_t{3}, size_t{64}, size_t{kMaxEvents - 1}}) {
    EXPECT_TRUE(pack.EventTable.Items[i].FEffects.empty()) << i;
    EXPECT_TRUE(pack.EventTable.Items[i].FConditions.empty()) << i;
    EXPECT_EQ(pack.ConditionTable.Items[i].FFrom, fresh.ConditionTable.Items[i].FFrom) << i;
  }
}

TEST(EventScriptReader, ScriptsThatDoNotFitTheTablesAreRefusedWhole) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const auto count = [](uint32_t events, uint32_t conditions, uint32_t effects) {
    std::string b;
    PutU32(b, events);
    for (uint32_t i = 0; i < events && i < 4; ++i) {
      b += std::string(20, 'x') + Bytes({1});
      PutU32(b, 0);
      PutU32(b, 0);
    }
    PutU32(b, conditions);
    PutU32(b, effects);
    return b;
  };
  SampleScript badCondition;
  badCondition.events = {{"e", 1, {3}, {}}};
  SampleScript badEffect;
  badEffect.effects = {sampledata::Notice(1)};
  badEffect.events = {{"e", 1, {}, {0, 1}}};
  SampleScript longList;
  longList.effects = {{16, Bytes({0xFF, 0xFF, 0xFF, 0x0F})}};
  const std::vector<Case> cases = {
      {"2049 events", count(2049, 0, 0)},
      {"2049 conditions", count(0, 2049, 0)},
      {"3201 effects", count(0, 0, 3201)},
      {"a condition id outside the table", sampledata::EncodeEventScript(badCondition)},
      {"an effect id outside the table", sampledata::EncodeEventScript(badEffect)},
      {"a list past the data", sampledata::EncodeEventScript(longList)},
      {"cut short", count(3, 0, 0).substr(0, 30)},
  };
  for (const Case& c : cases) {
    TPelk_EventPack pack;
    std::string error;
    EXPECT_FALSE(pack.ReadScript(c.bytes, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(pack.EventTable.Count, 0) << c.name;
    EXPECT_EQ(pack.EffectTable.Count, 0) << c.name;
  }
  // The limits themselves still load.
  TPelk_EventPack pack;
  std::string error;
  EXPECT_TRUE(pack.ReadScript(count(0, 0, 0), error)) << error;
}

TEST(EventTexts, UnscramblingFollowsTheStoredExamples) {
  const char k = static_cast<char>(filekeys::kEventTextKey);
  // Three bytes: 1 and 3 trade places, both keyed; 2 unchanged.
  EXPECT_EQ(TPelk_EventPack::UnscrambleText("abc"),
            std::string({static_cast<char>('c' ^ k), 'b', static_cast<char>('a' ^ k)}));
  // Four bytes: 1 and 4 trade places, keyed; 2 and 3 unchanged.
  EXPECT_EQ(TPelk_EventPack::UnscrambleText("abcd"),
            std::string({static_cast<char>('d' ^ k), 'b', 'c', static_cast<char>('a' ^ k)}));
  // Five bytes: the middle odd byte is keyed in place.
  EXPECT_EQ(TPelk_EventPack::UnscrambleText("abcde"),
            std::string({static_cast<char>('e' ^ k), 'b', static_cast<char>('c' ^ k), 'd',
                         static_cast<char>('a' ^ k)}));
  EXPECT_EQ(TPelk_EventPack::UnscrambleText(""), "");
}

TEST(EventTexts, Text2WinsOverTextAndMissingIdsAreEmpty) {
  TPelk_EventPack pack;
  pack.LoadTextTable(0, sampledata::EncodeTextTable({{7, "base seven"}, {8, "base eight"}}));
  pack.LoadTextTable(1, sampledata::EncodeTextTable({{8, "newer eight"}}));
  EXPECT_EQ(pack.GetText(7), "base seven");
  EXPECT_EQ(pack.GetText(8), "newer eight");
  EXPECT_EQ(pack.GetText(9), "");
  EXPECT_EQ(pack.GetText(-1), "");
}

TEST(EventTexts, ARepeatedIdAnswersWithItsFirstEntry) {
  TPelk_TextTable table;
  std::string error;
  ASSERT_TRUE(table.Load(sampledata::EncodeTextTable({{5, "first"}, {5, "second"}}), error));
  std::string stored;
  ASSERT_TRUE(table.Find(5, stored));
  EXPECT_EQ(TPelk_EventPack::UnscrambleText(stored), "first");
}

// Thousands of ids, crowded and spread, repeated within a table and shared
// between both: every id answers as a search of "Text2" and then "Text"
// from their first entries would, and a table loaded again replaces its
// texts.
TEST(EventTexts, ManyIdsAnswerWithTheFirstTableAndEntryHoldingThem) {
  std::vector<std::pair<uint32_t, std::string>> base, newer;
  for (uint32_t i = 0; i < 3000; ++i) {
    base.push_back({i * 7, "base " + std::to_string(i)});
    if (i % 5 == 0) newer.push_back({i * 7, "newer " + std::to_string(i)});
    if (i % 11 == 0) base.push_back({i * 7, "repeat " + std::to_string(i)});
    newer.push_back({100000 + i * 65536, std::to_string(i)});
  }
  newer.push_back({0x80000001u, "past the ids a lookup can ask"});
  TPelk_EventPack pack;
  pack.LoadTextTable(0, sampledata::EncodeTextTable(base));
  pack.LoadTextTable(1, sampledata::EncodeTextTable(newer));
  for (uint32_t i = 0; i < 3000; ++i) {
    const int32_t id = static_cast<int32_t>(i * 7);
    EXPECT_EQ(pack.GetText(id), (i % 5 == 0 ? "newer " : "base ") + std::to_string(i)) << id;
    EXPECT_EQ(pack.GetText(id + 1), "") << id + 1;
    EXPECT_EQ(pack.GetText(static_cast<int32_t>(100000 + i * 65536)), std::to_string(i));
  }
  EXPECT_EQ(pack.GetText(INT32_MIN + 1), "");
  pack.LoadTextTable(1, sampledata::EncodeTextTable({{14, "replaced"}}));
  EXPECT_EQ(pack.GetText(14), "replaced");
  EXPECT_EQ(pack.GetText(0), "base 0");
  EXPECT_EQ(pack.GetText(100000), "");
}

TEST(EventTexts, DamagedTablesAreRefusedOrTrimmed) {
  const std::string good = sampledata::EncodeTextTable({{1, "one"}, {2, "two"}});
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
    size_t entries;
  };
  std::string bigSize = good;
  bigSize[0] = static_cast<char>(0xFF);  // claims more text than the stream gives
  std::string outside = good;
  outside[12 + 10 + 6] = 50;  // entry 2's offset past the text
  std::string shortStream = good.substr(0, good.size() - 4);
  std::string hugeCount = good;
  hugeCount[10] = 0x7F;
  const std::vector<Case> cases = {
      {"whole", good, true, 2},
      {"size above the stream", bigSize, false, 0},
      {"an entry outside the text", outside, true, 1},
      {"the stream cut short", shortStream, false, 0},
      {"a count past the entry", hugeCount, false, 0},
      {"empty", std::string(), false, 0},
  };
  for (const Case& c : cases) {
    TPelk_TextTable t;
    std::string error;
    EXPECT_EQ(t.Load(c.bytes, error), c.loads) << c.name << ": " << error;
    EXPECT_EQ(t.Size(), c.entries) << c.name;
  }
}

TEST(EventTexts, TheSampleTextsReadBack) {
  TPelk_EventPack pack;
  pack.LoadTextTable(0, sampledata::EncodeTextTable(sampledata::SampleTexts()));
  pack.LoadTextTable(1, sampledata::EncodeTextTable(sampledata::SampleTexts2()));
  EXPECT_EQ(pack.GetText(1003), testsupport::Gbk("你想打听些什么？"));
  EXPECT_EQ(pack.GetText(1001), testsupport::Gbk("告示员：欢迎来到江湖小镇！"));
}

}  // namespace
