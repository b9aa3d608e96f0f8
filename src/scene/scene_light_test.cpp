#include <gtest/gtest.h>

#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

// A scene controller with a battle of a chosen kind and map.
class LitScene : public Tqel_SceneCtrl {
 public:
  bool battle = false;
  int battleKind = 0, battleMap = 0;

 protected:
  bool BattleStateExists() const override { return battle; }
  int BattleKind() const override { return battleKind; }
  int BattleMap() const override { return battleMap; }
};

// The light map after DrawBackground: four pixels of one 4 x 4 block.
std::vector<uint16_t> LightBlock() {
  return {qel_LightMap.Pixel(100, 200), qel_LightMap.Pixel(101, 200), qel_LightMap.Pixel(103, 200),
          qel_LightMap.Pixel(100, 201)};
}

TEST(SceneLight, LightMapIsNeutralDitheredOrAmbientByKindBattleAndComa) {
  struct Case {
    const char* name;
    uint8_t kind;
    int battleKind, battleMap;
    int16_t coma;
    std::vector<uint16_t> want;
  };
  const std::vector<uint16_t> neutral = {64, 64, 64, 64};
  const std::vector<uint16_t> ambient = {40, 40, 40, 40};
  // Row 200 is a multiple of 4: (A, A/2, A/2, 0); the row below starts with 0.
  const std::vector<uint16_t> dither = {40, 20, 0, 0};
  const std::vector<Case> cases = {
      {"world map", 0, 0, 0, 0, ambient},
      {"mini-game", 3, 0, 0, 0, neutral},
      {"light preview", 10, 0, 0, 0, neutral},
      {"light builder", 11, 0, 0, 0, neutral},
      {"battle kind 11", 2, 11, 0, 0, neutral},
      {"battle kind 13", 2, 13, 0, 0, neutral},
      {"battle kind 15", 2, 15, 0, 0, neutral},
      {"battle kind 19", 2, 19, 0, 0, neutral},
      {"battle kind 12 on a lit map", 2, 12, 9602, 0, neutral},
      {"battle kind 12 elsewhere", 2, 12, 9604, 0, ambient},
      {"another battle", 2, 5, 0, 0, ambient},
      {"coma on the world map", 0, 0, 0, 3, dither},
      {"coma in a mini-game", 3, 0, 0, 3, neutral},
  };
  for (const Case& c : cases) {
    LitScene s;
    s.CreateOwnRole(1);
    s.FSceneKind = c.kind;
    s.FAmbient = 40;
    s.battle = c.battleKind != 0;
    s.battleKind = c.battleKind;
    s.battleMap = c.battleMap;
    qel_Role1->FStatus[9] = c.coma;
    s.DrawBackground();
    EXPECT_EQ(LightBlock(), c.want) << c.name;
    s.FreeOwnRole();
  }
}

}  // namespace
