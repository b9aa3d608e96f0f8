// The highlights of an armed command as the mouse moves over the field: the
// token item of the zone battles under a blow's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "tests/support/bytes.h"

namespace {

using battletest::BattleFieldFixture;
using testsupport::Bytes;

constexpr uint16_t kTokenItem = 40941;

class BattleHighlightTest : public BattleFieldFixture {
 protected:
  Human& Own(int major, int minor) {
    Human& own = F().FSide1Units[0];
    own.Active = 1;
    own.Side = 1;
    own.ActionDone = 1;
    own.Gauge = 35;
    F().PlaceUnitOnCell(own, major, minor, false);
    F().FSide1Count = std::max<uint8_t>(F().FSide1Count, 1);
    return own;
  }
};

TEST_F(BattleHighlightTest, ABlowsAreaOverTheTokenItemIsNoted) {
  struct Case {
    const char* what;
    uint8_t type;
    int32_t map;
    bool noted;
  } cases[] = {
      {"a zone battle", 11, 100, true},
      {"the token maps of type 12", 12, 9602, true},
      {"type 12 elsewhere", 12, 100, false},
      {"an ordinary battle", 1, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F().FBattleType = c.type;
    F().FBattleMap = c.map;
    F().FAreaHitsToken = 0;
    Own(5, 5);
    Feed(battlewire::kGroundItem, Bytes().u8(6).u8(6).u16(kTokenItem).u8(2).u8(0).s);
    // Beside the token the blow covers its aim only.
    HoverCell(5, 6);
    Choose(2);
    ASSERT_EQ(F().FActiveCommand, 2);
    EXPECT_EQ(F().Cell(5, 6).AreaMark, 1);
    EXPECT_EQ(F().FAreaHitsToken, 0);
    HoverCell(6, 6);
    EXPECT_EQ(F().Cell(6, 6).AreaMark, 1);
    EXPECT_EQ(F().FAreaHitsToken, c.noted ? 1 : 0);
    F().CancelCommand();
    Feed(battlewire::kGroundItem, Bytes().u8(6).u8(6).u16(0).u8(0).u8(0).s);
  }
}

}  // namespace
