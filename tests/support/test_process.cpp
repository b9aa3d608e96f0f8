// What every test of the one test program starts from, whatever ran before
// it in the same process (the tests run shuffled and sharded).
//
// - The program builds its registry of areas at start-up, before any stage,
//   and some areas install their services as they register (the battle's
//   answers to the role and the view, the art table's). The test program
//   builds it first too: a service a test puts in place is then never
//   replaced half-way through that test by the first stage some test makes.
// - A battle lives in one process-wide state (Zarn()): one that a test left
//   running ends with that test, so that the next one does not start inside
//   a battle.
#include <gtest/gtest.h>

#include "battle/zarn.h"
#include "gui/client_registry.h"

namespace {

class RegistryFirst : public testing::Environment {
 public:
  void SetUp() override { (void)ClientRegistry(); }
};

class EndLeftBattles : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    if (Zarn().InBattle()) FreeBattleState();
  }
};

const bool kInstalled = [] {
  testing::AddGlobalTestEnvironment(new RegistryFirst);
  testing::UnitTest::GetInstance()->listeners().Append(new EndLeftBattles);
  return true;
}();

}  // namespace
