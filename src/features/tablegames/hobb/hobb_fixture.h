#pragma once
// The game stage with a tile-game or card-game table started as the player
// starts one: the hall of the kind, a click on the table the opponent
// opened, the join, and the server's start. Four players are online; the
// frames run on a stepped clock.
#include <gtest/gtest.h>

#include "features/tablegames/hobb/hobb_kit.h"
#include "features/tablegames/table_fixture.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/clock.h"
#include "sampledata/widget_kit_pictures.h"
#include "windows/command/command_form.h"

namespace hobb_test {

using namespace tablegames_test;
using testsupport::Bytes;
constexpr int32_t kThird = 9, kFourth = 10;
constexpr uint8_t kTable = 2;

class HobbTable : public TableGames {
 protected:
  void SetUp() override {
    TableGames::SetUp();
    AddPlayer(kThird, "third");
    AddPlayer(kFourth, "fourth");
    plat::SetTickSource([this] { return tick_; });
  }
  void TearDown() override {
    plat::SetTickSource(nullptr);
    TableGames::TearDown();
  }
  // Seats the own role at table 2 of the hall kind (5 tiles, 6 cards) and
  // lets the server start it; the game object the scene made.
  template <class T>
  T* StartKind(uint8_t kind) {
    qel_CommandForm->FPendingHallKind = kind;
    Table(32, Bytes()
                  .u8(kTable)
                  .u8(2)
                  .u8(15)
                  .u8(1)
                  .u8(1)
                  .str8("")
                  .u32(kFoe)
                  .u32(0)
                  .u32(kThird)
                  .u32(kFourth)
                  .s);
    EXPECT_NE(qel_Casino, nullptr);
    if (!qel_Casino) return nullptr;
    ClickTable(kTable);
    qel_Casino->Join();
    Table(36, Bytes().u8(kTable).s);
    Table(37, Bytes().u8(kind).u8(kTable).u32(kOwn).s);
    Table(39, Bytes().u8(kind).u8(kTable).s);
    Sent();
    return dynamic_cast<T*>(Scene().FGame.get());
  }
  // The games' archive in the data folder, for the tests that read pixels.
  void WritePictures() { sampledata::WriteGameKitArchive(qel_SharePath); }
  static uint16_t Pixel(int32_t x, int32_t y) { return qel_FrameBuffer.Pixel(x, y); }
  // One 20 ms frame as the stage runs it: the scene's tick, then the draw.
  void Frame(uint32_t ms = 20) {
    qel_NowTime += ms;
    tick_ += ms;
    // The stage's tick hands the hovered slot on before the scene's tick;
    // the draw fills it again.
    qel_MenuHandler->UpdateHoverEvents();
    Scene().TickGameMode();
    Scene().DrawGameMode();
  }
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) Frame();
  }
  // The mouse rests at a point for a frame, then the left button goes down.
  void ClickAt(int32_t x, int32_t y) {
    qel_MenuHandler->SetMousePos(x, y);
    Frame();
    Scene().GameMouseDown(0, 0, x, y);
  }
  // A press on an emote button: it fires from the draw 250 ms later.
  void PressKitButton(THobb_GameBtn& b) {
    qel_MenuHandler->SetMousePos(b.FLeft + 2, b.FTop + 2);
    Scene().DrawGameMode();
    Scene().GameMouseDown(0, 0, b.FLeft + 2, b.FTop + 2);
    qel_NowTime += 300;
    Scene().DrawGameMode();
  }
  // The table requests (code 152) queued since the last look; the scene's
  // own report of a game's end is not the table's.
  std::vector<std::string> TableSent() {
    std::vector<std::string> out;
    for (std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 152) out.push_back(std::move(b));
    return out;
  }
  static std::string Req(uint8_t sub, std::initializer_list<uint8_t> rest) {
    std::string s{static_cast<char>(152), static_cast<char>(sub)};
    for (uint8_t b : rest) s += static_cast<char>(b);
    return s;
  }
  uint32_t tick_ = 1000;
};

}  // namespace hobb_test
