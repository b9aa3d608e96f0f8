// The NPCs of a map come from its event pack: entering the sample town reads
// its NPC and monster entries beside its script, the NPC list fills from them
// with the ambient lines of the pack's texts, and a map without entries has
// none.
#include <gtest/gtest.h>

#include "sampledata/town_npcs_writer.h"
#include "scene/events/event_test_fixture.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"

namespace {

using eventtest::EventFixture;
using NpcsOfThePack = EventFixture;

TEST_F(NpcsOfThePack, EnteringTheTownFillsItsNpcsFromThePack) {
  ASSERT_EQ(qel_MapNpcEntries.size(), 8u);
  ASSERT_EQ(qel_MapMonsterEntries.size(), 4u);
  EXPECT_EQ(qel_MapMonsterEntries[0].EventNo, sampledata::SampleTownNpcSpots::kPennedWolfObject);
  EXPECT_EQ(qel_MapMonsterEntries[1].EventNo, 30);
  ASSERT_NE(qel_NPCManager, nullptr);
  EXPECT_EQ(qel_NPCManager->FLiveCount, 8);
  using S = sampledata::SampleTownNpcSpots;
  const Tqel_NPC* waiter = qel_NPCManager->FindByNo(S::kWaiterNo);
  ASSERT_NE(waiter, nullptr);
  EXPECT_EQ(waiter->FCode, 100);
  // The town is an element scene: cells of 20 pixels.
  EXPECT_EQ(waiter->FX, S::kWaiterX);
  EXPECT_EQ(waiter->FY, S::kWaiterY);
  // The storyteller's lines are the pack's texts 1120..1129.
  const Tqel_NPC* teller = qel_NPCManager->FindByNo(22);
  ASSERT_NE(teller, nullptr);
  EXPECT_EQ(teller->FLine, Pack().GetText(1120));
  EXPECT_FALSE(teller->FLine.empty());
  EXPECT_EQ(teller->FLines[9], Pack().GetText(1129));
  // The monsters of the pack, numbered by entry, with their catch's object.
  ASSERT_NE(qel_HunterManager, nullptr);
  EXPECT_EQ(qel_HunterManager->FLiveCount, 4);
  const Tqel_Hunter* wolf = qel_HunterManager->GetAt(qel_HunterManager->IndexOf(1));
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->FEventNo, 30);
  EXPECT_EQ(wolf->FHomeX, 78 * 20);

  // The inn has no entries: its NPC list is empty.
  Own().NowMap = 3309;
  scene->EnterScene(3309);
  EXPECT_TRUE(qel_MapNpcEntries.empty());
  EXPECT_TRUE(qel_MapMonsterEntries.empty());
  EXPECT_EQ(qel_NPCManager->FLiveCount, 0);
  EXPECT_EQ(qel_HunterManager->FLiveCount, 0);
}

TEST_F(NpcsOfThePack, AnObjectMayTriggerWhenOneOfItsEventsIsOnAndHolds) {
  EXPECT_TRUE(Pack().CanTrigger(20));   // the waiter's talk
  EXPECT_TRUE(Pack().CanTrigger(30));   // the wolves' catch
  EXPECT_FALSE(Pack().CanTrigger(19));  // no object there
  EXPECT_FALSE(Pack().CanTrigger(-1));
  EXPECT_FALSE(Pack().CanTrigger(kMaxObjectSlots));
  Pack().EventTable.Items[static_cast<size_t>(sampledata::kTownNpcFirstEvent)].Status = false;
  EXPECT_FALSE(Pack().CanTrigger(20)) << "its only event is off";
}

TEST_F(NpcsOfThePack, DamagedEntriesLeaveWhatIsWholeAndAreLogged) {
  // A list whose count claims more records than it holds.
  const std::string list = sampledata::EncodeNpcEntryList(sampledata::SampleTownNpcs());
  std::string damaged = list.substr(0, list.size() - 10);
  sampledata::WriteMrg(
      dir.str() + "pic/EvtMrg3.mrg",
      {{"3300",
        sampledata::LzssEncode(sampledata::EncodeEventScript(sampledata::SampleTownScript()),
                               sampledata::LzssHeader::kWith)},
       {"3300.npc", sampledata::LzssEncode(damaged, sampledata::LzssHeader::kWith)},
       {"3300.mon", sampledata::LzssEncode("\x01", sampledata::LzssHeader::kWith)}});
  // The pack opens its archives when it is made: a new scene reads them.
  scene->FreeManagers();
  scene->CreateManagers(eventtest::kEventOwnId);
  Own().NowMap = 3300;
  const std::string log = Logged([&] { scene->EnterScene(3300); });
  EXPECT_EQ(qel_MapNpcEntries.size(), 7u);
  EXPECT_TRUE(qel_MapMonsterEntries.empty());
  EXPECT_NE(log.find("NPC entries 3300.npc: 1 of 8 entries left out"), std::string::npos) << log;
  EXPECT_NE(log.find("monster entries 3300.mon"), std::string::npos) << log;
  EXPECT_EQ(qel_NPCManager->FLiveCount, 7);
}

}  // namespace
