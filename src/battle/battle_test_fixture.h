#pragma once
// Test equipment of the battle: a stepped monotonic clock and a battle
// state with a small open field laid out by hand (every cell of a square
// in the area, start cells of side 1 on the first row and of side 2 on the
// last), made and freed through the controller as the program does.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "platform/clock.h"

namespace battletest {

// The monotonic clock, stepped by hand; restored at destruction.
class SteppedTick {
 public:
  SteppedTick() {
    plat::SetTickSource([this] { return now; });
  }
  ~SteppedTick() { plat::SetTickSource({}); }
  SteppedTick(const SteppedTick&) = delete;
  SteppedTick& operator=(const SteppedTick&) = delete;
  void Step(uint32_t ms) { now += ms; }
  uint32_t now = 1000000;
};

// Lays out a square field of side n cells: the area, the field size and the
// cell points. Start cells: side 1 on major 0, side 2 on major n - 1.
inline void LayOutSquareField(TZarn_Fight& f, int n, int32_t width = 1536, int32_t height = 1200) {
  for (int m = 0; m < n; ++m)
    for (int c = 0; c < n; ++c) {
      AreaCell& a = f.Area(m, c);
      a.InArea = 1;
      a.Terrain = 1;
      a.Deploy = m == 0 ? 1 : (m == n - 1 ? 2 : 0);
      a.StartMark = (m == 0 || m == n - 1) ? 1 : 0;
    }
  f.FFieldWidth = width;
  f.FFieldHeight = height;
  f.ResetForEntry(0);
  f.ComputeCellPositions();
}

// Draws of the battle's random source given in order (0 once they run
// out); the ranges asked are kept.
class ScriptedDraws : public TZarn_Fight::TRandSource {
 public:
  int Draw(int k) override {
    asked.push_back(k);
    if (values.empty()) return 0;
    const int v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<int> values;
  std::vector<int> asked;
};

// The battle orders among sent request bodies, parsed.
inline std::vector<battlewire::TParsedOrder> ParsedOrders(const wire::TWireKeySchedule& keys,
                                                          const std::vector<std::string>& sent) {
  std::vector<battlewire::TParsedOrder> out;
  for (const std::string& b : sent) {
    battlewire::TParsedOrder o;
    if (battlewire::ParseOrder(keys, b, o)) out.push_back(o);
  }
  return out;
}

// A battle entered through the controller, freed at the end.
class BattleStateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFreeMemory_ = Zarn().FreeMemoryBytes;
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    // Each test starts from no battle kind, whatever an earlier one left.
    Zarn().FBattleKind = 0;
    Zarn().EnterBattle();
    ASSERT_NE(ZarnFight, nullptr);
    F().FBattleType = 0;
    F().FBattleMap = 0;
    // The area is laid out by the test, not loaded.
    Zarn().FUnitsPending = false;
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    Zarn().FInputLock = false;
    Zarn().FreeMemoryBytes = savedFreeMemory_;
  }
  TZarn_Fight& F() { return *ZarnFight; }
  SteppedTick tick_;
  int64_t (*savedFreeMemory_)() = nullptr;
};

// A battle on a laid-out 12 x 12 field that takes the server's battle
// messages and the mouse as a player gives them.
class BattleFieldFixture : public BattleStateFixture {
 protected:
  void SetUp() override {
    BattleStateFixture::SetUp();
    LayOutSquareField(F(), 12);
    Zarn().FFieldLoaded = true;
  }
  void TearDown() override {
    Zarn().FFieldLoaded = false;
    BattleStateFixture::TearDown();
  }
  void Feed(int code, const std::string& body) {
    TNetMsgReader reader(body);
    ApplyBattleMessage(code, reader);
  }
  // The command chosen from the open menu, as a click on its button does.
  void Choose(int command) {
    F().FCurrentCommand.MenuLevel = 1;
    F().FSelectedCommand = static_cast<uint8_t>(command);
    F().RunCommand(true);
  }
  // The screen point of a cell's centre in the current view.
  std::pair<int32_t, int32_t> CellPoint(int major, int minor) {
    const TZarn_Fight& f = F();
    int32_t x = 0, y = 0;
    TZarn::CellToScreen(major, minor, f.FFieldWidth, f.FFieldHeight, f.FViewX, f.FViewY, x, y);
    return {x, y};
  }
  // The mouse moved onto a cell; the field must take it as hovered.
  void HoverCell(int major, int minor) {
    const auto [x, y] = CellPoint(major, minor);
    F().MouseMove(x, y);
    ASSERT_EQ(F().FHoverMajor, major);
    ASSERT_EQ(F().FHoverMinor, minor);
  }
};

}  // namespace battletest
