// The inside of a ridden coach or ferry in the map view: which passengers
// and children join the draw list, the origin the inside is drawn at, and
// the scenery drawn only while it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/element_scene_view.h"
#include "world/man/children.h"
#include "world/map_view/map_ctrl.h"
#include "world/vehicles/cart_fixture.h"

namespace {

using namespace cartfixture;

// The inside's scene: notes its calls, lists one element on row 250.
class InsideScene : public TElementSceneView {
 public:
  void DrawGround(int32_t camX, int32_t camY, int32_t& count, TPTarray& list) override {
    calls.push_back("ground " + std::to_string(camX) + " " + std::to_string(camY));
    list.assign({{3, 250}});
    count = 1;
  }
  void DrawElement(int32_t, int32_t, int32_t index, uint8_t, uint8_t) override {
    calls.push_back("element " + std::to_string(index));
  }
  void DrawTopLayers(int32_t, int32_t) override { calls.push_back("top"); }
  std::vector<std::string> calls;
};

class CartInterior : public CartWorld {
 protected:
  void SetUp() override {
    CartWorld::SetUp();
    saved = qel_ElementSceneView;
    qel_ElementSceneView = &scene;
    qel_Children = &children;
  }
  void TearDown() override {
    qel_Children = nullptr;
    qel_ElementSceneView = saved;
    CartWorld::TearDown();
  }
  // A man in view at a point, riding the coach.
  Tqel_Man& Passenger(int32_t id, int32_t x, int32_t y) {
    Tqel_Man& m = *mans->GetMan(mans->AddMan(id));
    m.SetX(x);
    m.SetY(y);
    m.FCartID = 108;
    return m;
  }
  std::vector<int32_t> ListedMen() const {
    std::vector<int32_t> ids;
    for (int k = 0; k < mapCtrl.FDrawCount; ++k)
      if (const Tqel_MapObject* o = mapCtrl.FDrawItems[k].object) {
        if (o->ObjectClass == TMapObjectClass::Man)
          ids.push_back(static_cast<const Tqel_Man*>(o)->FRoleID);
        else if (o->ObjectClass == TMapObjectClass::ChildMan)
          ids.push_back(static_cast<const TMorv_ChildMan*>(o)->FChildId);
      }
    return ids;
  }
  InsideScene scene;
  TMorv_ChildManager children;
  TElementSceneView* saved = nullptr;
};

TEST_F(CartInterior, TheSeatedPassengersInsideTheCoachAndTheirChildren) {
  TMorv_Cart& cart = *carts->GetCart(carts->ObtainCart(108));
  role->FGetOnCartID = 108;
  carts->FInsideView = true;
  mapCtrl.FViewX = 700;
  mapCtrl.FViewY = 500;
  Own().SetX(100);
  Own().SetY(300);
  Own().FCartID = 108;
  Passenger(30001, 300, 200).FHasChild = true;
  Passenger(30002, 900, 200);                  // past the coach's 800 px
  Passenger(30003, 400, 540).FVisible = false;  // hidden, inside
  Passenger(30004, 500, 200);                  // in view but holds no seat
  Passenger(30005, 200, 541).FHasChild = true;  // just below the inside
  cart.FSeats = {};
  int seat = 0;
  for (int32_t id : {static_cast<int32_t>(kOwnId), 30001, 30002, 30003, 30005})
    cart.FSeats[static_cast<size_t>(seat++)] = id;
  for (int32_t parent : {30001, 30005}) {
    TMorv_ChildMan& c = *children.GetChild(children.AddChild(parent + kChildIdBase));
    c.SetX(parent == 30001 ? 320 : 220);
    c.SetY(210);
    c.FCartID = 108;
  }

  carts->FTravelScenery = false;
  mapCtrl.DrawWorld();
  // The coach's inside from the screen's corner, whatever the view; only
  // the ground without its scenery.
  EXPECT_EQ(scene.calls, std::vector<std::string>{"ground 0 0"});
  // In (y, x) order; a passenger outside the inside brings only his child.
  EXPECT_EQ(ListedMen(), (std::vector<int32_t>{30001, 30005 + kChildIdBase,
                                               30001 + kChildIdBase, kOwnId}));
  ASSERT_EQ(mapCtrl.FDrawCount, 5) << "with the scene's element";

  scene.calls.clear();
  carts->FTravelScenery = true;
  mapCtrl.DrawWorld();
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"ground 0 0", "element 3", "top"}));
}

TEST_F(CartInterior, AFerrysInsideLiesUnderTheView) {
  // Ferry runs (ids 500..699) show their deck in the world.
  role->FGetOnCartID = 508;
  carts->FInsideView = true;
  mapCtrl.FViewX = 700;
  mapCtrl.FViewY = 500;
  mapCtrl.DrawWorld();
  EXPECT_EQ(scene.calls, std::vector<std::string>{"ground 700 500"});
  // Without the inside view the world is drawn as usual.
  scene.calls.clear();
  carts->FInsideView = false;
  mapCtrl.DrawWorld();
  EXPECT_TRUE(scene.calls.empty());
}

}  // namespace
