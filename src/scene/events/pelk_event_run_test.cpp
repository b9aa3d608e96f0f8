// The event runner on the sample town: refusals with their log lines, the
// server's verdict, gathering draws and the local queueing of effects.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "net/net_common.h"
#include "net/wire_constants.h"
#include "scene/events/event_test_fixture.h"
#include "tests/support/gbk.h"
#include "testserver/testserver.h"

namespace {

using eventtest::EventFixture;
using S = sampledata::SampleTownSpots;

constexpr int32_t kCrierSlot = 1, kBoardSlot = 2, kHerbSlot = 3, kWellSlot = 4;

class EventRunner : public EventFixture {
 public:
  bool Touch(int32_t slot) { return Pack().Happen(slot, &Objects().Slot(slot)); }
  std::string Verdict(uint32_t value, std::vector<uint16_t> ids, bool strayByte = false) {
    std::string body = PackInt32(static_cast<int32_t>(value));
    for (uint16_t id : ids) body += std::string{char(id & 0xFF), char(id >> 8)};
    if (strayByte) body += char(7);
    return body;
  }
};

TEST_F(EventRunner, RefusalsComeInOrderWithTheirLogLines) {
  struct Case {
    const char* name;
    std::function<void(EventRunner&)> set;
    std::string line;  // empty: refused without a line
  };
  const std::vector<Case> cases = {
      {"a verdict is awaited",
       [](EventRunner& t) {
         t.Pack().FWaitVerdict = true;
         t.Pack().FWaitResult = true;  // the first rule wins
       },
       ""},
      {"a fight result is awaited",
       [](EventRunner& t) {
         t.Pack().FWaitResult = true;
         t.Pack().CloseFight = true;
       },
       "TPelk_EventPack.Happen(FWaitResult, ObjID=2)! account=tester\n"},
      {"a talk is open",
       [](EventRunner& t) {
         t.Pack().CloseFight = true;
         t.Pack().FWaitRandom = true;
       },
       "TPelk_EventPack.Happen(CloseFight, ObjID=2)! account=tester\n"},
      {"a random result is awaited", [](EventRunner& t) { t.Pack().FWaitRandom = true; },
       "TPelk_EventPack.Happen(FWaitRandom, ObjID=2)! account=tester\n"},
      {"the scene changes", [](EventRunner& t) { t.scene->FSceneChangePending = true; },
       "TPelk_EventPack.Happen(ObjID=2, SceChanging=0, SendChangeScene=1)! account=tester\n"},
      {"effects are queued", [](EventRunner& t) { t.scene->AddEffect(nullptr).FType = 14; },
       "TPelk_EventPack.Happen(ObjID=2, EffCount=1, objtype=0)! account=tester\n"},
  };
  for (const Case& c : cases) {
    c.set(*this);
    bool ran = true;
    EXPECT_EQ(Logged([&] { ran = Touch(kCrierSlot); }), c.line) << c.name;
    EXPECT_FALSE(ran) << c.name;
    EXPECT_TRUE(Sent().empty()) << c.name;
    Pack().FWaitVerdict = Pack().FWaitResult = Pack().CloseFight = Pack().FWaitRandom = false;
    scene->FSceneChangePending = false;
    scene->ClearEffects();
  }
}

TEST_F(EventRunner, AnEventWithoutConditionsQueuesAtOnceAndSendsNothing) {
  const std::string log = Logged([&] { EXPECT_TRUE(Touch(kCrierSlot)); });
  EXPECT_EQ(log, "TPelk_EventPack.Happen(objType = 0, ObjID=2)! account=tester\n");
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(scene->FEffectCount, 2);
  EXPECT_EQ(scene->FEffectQueue[0].FType, 1);
  EXPECT_EQ(scene->FEffectQueue[1].FType, 9);
  EXPECT_EQ(scene->FEffectQueue[1].FFromEvent, 1);
  EXPECT_EQ(scene->FEffectObjects[0], &Objects().Slot(kCrierSlot));
  EXPECT_FALSE(Pack().FBusy);
}

TEST_F(EventRunner, AConditionAsksTheServerAndLocksInputForThreeSeconds) {
  Logged([&] { EXPECT_TRUE(Touch(kBoardSlot)); });
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x24\x05\x02", 3));  // busy on
  testserver::EventRunRequest run;
  ASSERT_TRUE(testserver::ParseEventRun(sent[1], run));
  EXPECT_EQ(run.Map, 3300);
  EXPECT_EQ(run.Event, sampledata::kSampleAskedEvent);
  EXPECT_EQ(run.Conditions, (std::vector<uint16_t>{0}));
  EXPECT_EQ(run.Effects, (std::vector<uint16_t>{6, 7}));
  // Condition id 0, then the talk pages (type 1, effect 6, no values) and
  // the report (type 22, effect 7, value 0).
  EXPECT_EQ(static_cast<uint32_t>(run.Value),
            wire::EventEffectTerm(1, 6, 0, 0) + wire::EventEffectTerm(22, 7, 0, 0));
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_TRUE(Pack().FWaitVerdict);
  EXPECT_TRUE(Pack().FGatherDone);
  EXPECT_TRUE(stage->ObjectClicksBlocked());
  // Touching again while the verdict is awaited does nothing, silently.
  EXPECT_EQ(Logged([&] { EXPECT_FALSE(Touch(kBoardSlot)); }), "");
  // The lock ends after 3 s even without an answer.
  qel_NowTime += 2999;
  scene->Tick();
  EXPECT_TRUE(Pack().FBusy);
  qel_NowTime += 1;
  scene->Tick();
  EXPECT_FALSE(Pack().FBusy);
}

TEST_F(EventRunner, TheVerdictQueuesTheGrantedEffectsForTheTrigger) {
  Logged([&] { Touch(kBoardSlot); });
  Sent();
  stage->DispatchMessage(125, Verdict(5, {6, 7, 4000}, true));
  EXPECT_FALSE(Pack().FWaitVerdict);
  EXPECT_FALSE(Pack().FBusy);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x24\x05\x01", 3)}));
  // Effect 4000 lies outside the script and the stray byte is no id.
  ASSERT_EQ(scene->FEffectCount, 2);
  EXPECT_EQ(scene->FEffectQueue[0].FIndex, 6);
  EXPECT_EQ(scene->FEffectQueue[0].FFromEvent, 5);
  EXPECT_EQ(scene->FEffectObjects[1], &Objects().Slot(kBoardSlot));
  // A value above 65535 only ends the wait.
  Pack().FWaitVerdict = true;
  Pack().FBusy = true;
  stage->DispatchMessage(125, Verdict(70000, {6}));
  EXPECT_FALSE(Pack().FWaitVerdict);
  EXPECT_TRUE(Pack().FBusy);
  EXPECT_EQ(scene->FEffectCount, 2);
}

TEST_F(EventRunner, ARefusalTriesTheObjectsNextEvent) {
  // The board gets a second event: the crier's (no conditions).
  Objects().Slot(kBoardSlot).FEvents = {5, 1};
  Logged([&] { Touch(kBoardSlot); });
  Sent();
  Logged([&] { stage->DispatchMessage(125, Verdict(5, {})); });
  EXPECT_FALSE(Pack().FWaitVerdict);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x24\x05\x01", 3)}));
  ASSERT_EQ(scene->FEffectCount, 2);
  EXPECT_EQ(scene->FEffectQueue[0].FFromEvent, 1);
}

// A refusal with no later event to run goes on to the empty effect list:
// the busy state is reported off a second time. An empty verdict is the
// value 0 with no effects.
TEST_F(EventRunner, ARefusalWithNothingLeftToRunReportsTheBusyStateOffTwice) {
  const std::string off("\x24\x05\x01", 3);
  for (const std::string& verdict : {Verdict(5, {}), std::string()}) {
    Objects().Slot(kBoardSlot).FEvents = {5};
    Logged([&] { Touch(kBoardSlot); });
    Sent();
    ASSERT_TRUE(Pack().FWaitVerdict);
    Pack().FBusy = true;
    Logged([&] { stage->DispatchMessage(125, verdict); });
    EXPECT_FALSE(Pack().FWaitVerdict) << verdict.size();
    EXPECT_FALSE(Pack().FBusy) << verdict.size();
    EXPECT_EQ(Sent(), (std::vector<std::string>{off, off})) << verdict.size();
    EXPECT_EQ(scene->FEffectCount, 0) << verdict.size();
  }
}

TEST_F(EventRunner, RunEventQuietTakesOnlyLoadedEventNumbers) {
  for (int32_t event : {-1, Pack().EventTable.Count, 2048, 2049}) {
    EXPECT_FALSE(Pack().RunEventQuiet(event, nullptr)) << event;
  }
  // An event that is off still runs quietly; Happen1 refuses it with a line.
  Pack().EventTable.Items[6].Status = false;
  std::string log = Logged([&] { EXPECT_FALSE(Pack().Happen1(6, nullptr)); });
  EXPECT_EQ(log,
            "TPelk_EventPack.Happen1(Pelk_Event.EventTable.Items[6].Status=关)! "
            "account=tester\n");
  EXPECT_EQ(Logged([&] { EXPECT_FALSE(Pack().Happen1(-1, nullptr)); }),
            "TPelk_EventPack.Happen1(EventID=-1)! account=tester\n");
  EXPECT_EQ(Logged([&] { EXPECT_TRUE(Pack().RunEventQuiet(6, nullptr)); }), "");
  EXPECT_EQ(scene->FEffectCount, 1);
}

TEST_F(EventRunner, WhileAFightResultIsAwaitedEffectsAreReportedOneByOne) {
  Pack().FWaitResult = true;
  EXPECT_TRUE(Pack().RunEventQuiet(1, nullptr));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 111);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 2), std::string("\x01\x00", 2));
  EXPECT_EQ(sent[1].substr(sent[1].size() - 2), std::string("\x02\x00", 2));
  EXPECT_EQ(scene->FEffectCount, 0);
  // The fight's result runs the follow-up event (still reported) and ends
  // the wait; a result without a wait only ends the verdict wait.
  Pack().FWinEvent = 6;
  Pack().FLoseEvent = 1;
  scene->AnswerEventWait(true);
  EXPECT_FALSE(Pack().FWaitResult);
  const std::vector<std::string> followUp = Sent();
  ASSERT_EQ(followUp.size(), 1u);
  EXPECT_EQ(followUp[0].substr(followUp[0].size() - 2), std::string("\x05\x00", 2));
  Pack().FWaitVerdict = true;
  scene->AnswerEventWait(false);
  EXPECT_FALSE(Pack().FWaitVerdict);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(EventRunner, GatheringWithFullChanceAndNoToolSucceedsOnHalfTheSecondDraws) {
  Objects().Slot(kHerbSlot).FChance = 100;
  int wins = 0;
  for (int32_t second = 0; second < 100; ++second) {
    std::deque<int32_t> draws = {100, second};
    Pack().Random = [&draws](int32_t) {
      const int32_t v = draws.front();
      draws.pop_front();
      return v;
    };
    qel_NowTime += 1000;
    Logged([&] { wins += Touch(kHerbSlot) ? 1 : 0; });
    scene->ClearEffects();
  }
  EXPECT_EQ(wins, 50);
  // Too soon after a try: refused before any draw.
  Pack().Random = [](int32_t) -> int32_t { throw std::logic_error("no draw"); };
  EXPECT_FALSE(Touch(kHerbSlot));
}

TEST_F(EventRunner, GatheringAndItemSourcesHaveTheirOwnRefusals) {
  qel_Role1->FRoleId = 3;  // a reserved id
  qel_NowTime += 1000;
  EXPECT_EQ(Logged([&] { EXPECT_FALSE(Touch(kHerbSlot)); }),
            "TPelk_EventPack.Happen(ID=3)! account=tester\n");
  qel_Role1->FRoleId = eventtest::kEventOwnId;
  // The well gives while the bags have room.
  EXPECT_EQ(Logged([&] { EXPECT_TRUE(Touch(kWellSlot)); }),
            "TPelk_EventPack.Happen(objType = 2, ObjID=5)! account=tester\n"
            "TPelk_EventPack.Happen(objType(2) = 2, ObjID=5)! account=tester\n");
  EXPECT_EQ(scene->FEffectCount, 1);
}

TEST_F(EventRunner, TheSceneTickRunsTheObjectUnderTheOwnManOncePerStand) {
  StandAt(S::kCrierX, S::kCrierY);
  Logged([&] { scene->Tick(); });
  EXPECT_EQ(scene->FEffectCount, 2);
  // The talk pages wait for the window; paging on ends them and the menu
  // waits; its third answer runs an event without effects. The crier's two
  // pages are the partner's (odd) lines, after empty ones of the player.
  Logged([&] { scene->Tick(); });
  ASSERT_EQ(talk.pages.size(), 4u);
  EXPECT_TRUE(talk.pages[0].empty() && talk.pages[2].empty());
  EXPECT_FALSE(talk.pages[1].empty() || talk.pages[3].empty());
  talk.Close();
  Logged([&] { scene->Tick(); });
  ASSERT_EQ(talk.answers.size(), 3u);
  talk.Answer(2);
  EXPECT_EQ(scene->FEffectCount, 0);
  // Still standing there: nothing starts again.
  Logged([&] { scene->Tick(); });
  EXPECT_EQ(scene->FEffectCount, 0);
  // Stepping off and on again does.
  StandAt(0, 0);
  Logged([&] { scene->Tick(); });
  StandAt(S::kCrierX, S::kCrierY);
  Logged([&] { scene->Tick(); });
  EXPECT_EQ(scene->FEffectCount, 2);
}

}  // namespace
