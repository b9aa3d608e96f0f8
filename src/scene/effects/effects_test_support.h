#pragma once
// The effect families on the sample town: the event fixture with a host that
// answers the effects' questions as a test sets them and records what it was
// asked, a stage host that records the changes to another region, and the
// requests split into code and body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/effects/effect_host.h"
#include "scene/events/event_test_fixture.h"
#include "tests/support/gbk.h"

namespace effecttest {

class RecordingHost : public TEffectHost {
 public:
  bool HeadquartersSiegeRunning(int k) const override {
    sieges.push_back(k);
    return siegeRunning;
  }
  bool IsEnterableHouse(uint16_t) const override { return enterableHouse; }
  bool StudyWindowOpen() const override { return studyOpen; }
  bool SeaSiegeStarted() const override { return seaSiege; }
  bool BoatManagerExists() const override { return boatManager; }
  uint8_t OwnBoatState() const override { return boatState; }
  bool WindowOpen(const std::string& name) const override { return name == openWindow; }
  std::string SkillName(int32_t id) const override { return "art" + std::to_string(id); }
  void NewStore(uint32_t token, int32_t store) override {
    storeToken = token;
    Ask("TPelk_Store", {store});
  }
  void OpenStudy(int32_t kind, const std::string& master,
                 const std::vector<TStudyEntry>& e) override {
    studyKind = kind;
    studyMaster = master;
    studyEntries = e;
    Ask("TMorv_StudyWugon", {kind});
  }
  void OpenChoiceList(const TEffectChoiceList& list) override {
    lists.push_back(list);
    TEffectHost::OpenChoiceList(list);
  }

  mutable std::vector<int> sieges;
  bool siegeRunning = false, enterableHouse = false, studyOpen = false, seaSiege = false;
  bool boatManager = false;
  uint8_t boatState = 0;
  std::string openWindow;
  uint32_t storeToken = 0;
  int32_t studyKind = 0;
  std::string studyMaster;
  std::vector<TStudyEntry> studyEntries;
  std::vector<TEffectChoiceList> lists;
};

class RegionStageHost : public eventtest::EventStageHost {
 public:
  void SendSdChangeScene(uint16_t map, int32_t x, uint8_t dir, int32_t y) override {
    changes->push_back({map, x, y, dir});
  }
  struct Change {
    int32_t map, x, y, dir;
    bool operator==(const Change&) const = default;
  };
  std::vector<Change>* changes = nullptr;
};

class EffectFixture : public eventtest::EventFixture {
 public:
  void SetUp() override {
    EventFixture::SetUp();
    // The client's start-up in this process may have installed its host.
    savedHost = qel_EffectHost;
    qel_EffectHost = &host;
    auto stageHost = std::make_unique<RegionStageHost>();
    stageHost->changes = &regionChanges;
    scene->FStageHost = std::move(stageHost);
    StandAt(10, 10);
  }
  void TearDown() override {
    qel_EffectHost = savedHost;
    EventFixture::TearDown();
  }
  TPelk_Effect& Add(uint8_t type, TPelk_Object* object = nullptr) {
    TPelk_Effect& e = scene->AddEffect(object);
    e.FType = type;
    return e;
  }
  // Runs one frame; the log it writes is kept.
  void Frame() {
    lastLog = Logged([&] { scene->Tick(); });
  }
  // The requests of the frame as (code, bytes after the code).
  struct Req {
    int code;
    std::string body;
  };
  std::vector<Req> Requests() {
    std::vector<Req> out;
    for (const std::string& b : Sent()) out.push_back({static_cast<uint8_t>(b[0]), b.substr(1)});
    return out;
  }
  std::vector<int> Codes() {
    std::vector<int> out;
    for (const Req& r : Requests()) out.push_back(r.code);
    return out;
  }

  RecordingHost host;
  TEffectHost* savedHost = nullptr;
  std::vector<RegionStageHost::Change> regionChanges;
  std::string lastLog;
};

}  // namespace effecttest
