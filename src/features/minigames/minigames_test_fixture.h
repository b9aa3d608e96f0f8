#pragma once
// The mini-games in the scene of the sample town: a game is started by a
// map effect of type 26 as in the running client, then played frame by frame
// on a stepped platform tick, local wall clock and frame clock, with presses
// and keys going in through the scene controller's game input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/client_registry.h"
#include "graphics/pictures/qel_graph.h"
#include "net/wire_constants.h"
#include "platform/clock.h"
#include "sampledata/fixture_sets.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "scene/events/event_test_fixture.h"
#include "tests/support/sample_data.h"
#include "tests/support/wall_clock.h"

namespace minigamestest {

class MiniGameFixture : public eventtest::EventFixture {
 public:
  void SetUp() override {
    plat::SetTickSource([this] { return tick; });
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(tick); });
    EventFixture::SetUp();
    ClientRegistry();  // the areas name their game makers
    savedSeed = wire::RandSeed;
    wire::RandSeed = 20240601;
    qel_FrameBuffer.SetSize(800, 600);
    qel_GameResult = 0;
  }
  void TearDown() override {
    scene->FreeGameObject();
    wire::RandSeed = savedSeed;
    EventFixture::TearDown();
    plat::SetTickSource({});
    plat::SetLocalTimeSource({});
  }
  // The event fixture's archives and the mini-games', from one copy.
  void WriteArchives() override {
    testsupport::CopyWrittenSet("minigames", &sampledata::WriteMiniGameSet, dir.path());
  }
  // An effect of type 26 with its selector and its follow-ups.
  void StartByEffect(int32_t selector, int32_t win = -1, int32_t lose = -1) {
    TPelk_Effect& e = scene->AddEffect(nullptr);
    e.FType = 26;
    e.FValueA = selector;
    e.FWar.FWarNext1 = win;
    e.FWar.FWarNext2 = lose;
    Frame(0);
  }
  // One frame: both clocks move on, then the scene's tick and its drawing.
  void Frame(uint32_t ms = 20) {
    tick += ms;
    qel_NowTime += ms;
    Logged([&] {
      scene->Tick();
      scene->DrawBackground();
    });
  }
  void Frames(int n, uint32_t ms = 20) {
    for (int i = 0; i < n; ++i) Frame(ms);
  }
  void Press(int32_t x, int32_t y, int button = 0) {
    Logged([&] { scene->GameMouseDown(button, 0, x, y); });
  }
  void Release(int32_t x, int32_t y) {
    Logged([&] { scene->GameMouseUp(0, 0, x, y); });
  }
  void Key(uint16_t key) {
    Logged([&] { scene->GameKeyDown(key, 0); });
  }
  template <class T>
  T* Game() {
    return dynamic_cast<T*>(scene->FGame.get());
  }
  bool Running() const { return scene->FSceneKind == kSceneKindGame; }
  uint16_t Pixel(int32_t x, int32_t y) const { return qel_FrameBuffer.Pixel(x, y); }

  uint32_t tick = 50000;
  uint32_t savedSeed = 0;
};

// The requests as the server reads them.
inline const std::string kBusyOn("\x24\x05\x02", 3);
inline const std::string kBusyOff("\x24\x05\x01", 3);
inline const std::string kStartNotice("\x8a\x0f", 2);
inline const std::string kEndNotice("\x8a\x13", 2);

}  // namespace minigamestest
