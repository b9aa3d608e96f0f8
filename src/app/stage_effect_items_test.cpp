// The own character's slowing effect item, as the equipment messages put it
// on and take it off: the stage's flag follows the own man alone.
#include <gtest/gtest.h>

#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

class StageEffectItems : public GameStageFixture {
 protected:
  // Message 23: a man puts an item into a worn slot (type 6 is an effect
  // slot); message 24: he takes the slot's item off.
  void PutOn(int32_t id, uint16_t code) {
    Dispatch(23, Bytes().u32(static_cast<uint32_t>(id)).u8(6).u16(code).u16(0).u8(1).s);
  }
  void TakeOff(int32_t id) { Dispatch(24, Bytes().u32(static_cast<uint32_t>(id)).u8(6).s); }
};

TEST_F(StageEffectItems, TheSlowingItemOnTheOwnManSetsTheFlagUntilItComesOff) {
  AddMan(40, "other");
  EXPECT_FALSE(stage_->EffectItemSlowed());
  // Another man wearing it slows nobody here.
  PutOn(40, 27173);
  EXPECT_FALSE(stage_->EffectItemSlowed());
  PutOn(kOwnId, 27172);
  EXPECT_FALSE(stage_->EffectItemSlowed());
  PutOn(kOwnId, 27173);
  EXPECT_TRUE(stage_->EffectItemSlowed());
  // The other man's taking his off changes nothing of the own flag.
  TakeOff(40);
  EXPECT_TRUE(stage_->EffectItemSlowed());
  TakeOff(kOwnId);
  EXPECT_FALSE(stage_->EffectItemSlowed());
}

}  // namespace
