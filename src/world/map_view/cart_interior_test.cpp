// The inside of a ridden coach or ferry in the map view: which passengers
// and children join the draw list, the origin the inside is drawn at, and
// the scenery drawn only while it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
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

// The inside on the frame, with the sample figures: what the passengers
// look like is compared with the composer's own full-size figure.
class CartInteriorPixels : public CartInterior {
 protected:
  static constexpr uint16_t kGround = 0x0821;
  void SetUp() override {
    CartInterior::SetUp();
    testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir.path());
    testsupport::UseDataFolder(dir);
    composer = std::make_unique<Tmainrole>();
    composer->SetBudgetsForMemoryClass(0);
    savedComposer = qel_MainRole;
    qel_MainRole = composer.get();
    kept.assign(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
  }
  void TearDown() override {
    std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
    qel_MainRole = savedComposer;
    composer.reset();
    CartInterior::TearDown();
  }
  static void Clear() { std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, kGround); }
  static std::vector<uint16_t> Frame() {
    return {qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600};
  }
  static int Changed() {
    return static_cast<int>(std::count_if(qel_FrameBuffer.FPixels,
                                          qel_FrameBuffer.FPixels + 800 * 600,
                                          [](uint16_t p) { return p != kGround; }));
  }
  testsupport::TempDir dir;
  std::unique_ptr<Tmainrole> composer;
  Tmainrole* savedComposer = nullptr;
  std::vector<uint16_t> kept;
};

TEST_F(CartInteriorPixels, PassengersAreDrawnFullSizeOnlyInTheInsideView) {
  TMorv_Cart& cart = *carts->GetCart(carts->ObtainCart(108));
  role->FGetOnCartID = 108;
  mapCtrl.FViewX = 700;
  mapCtrl.FViewY = 500;
  Own().NowMap = 2000;
  Own().SetX(1000);
  Own().SetY(800);
  Own().FCartID = 108;
  Own().FVisible = false;  // the own man stays out of the picture
  Tqel_Man& rider = Passenger(30001, 300, 200);
  rider.NowMap = 2000;
  rider.SetBodyFigure(1);
  rider.FDir = 4;
  cart.FSeats = {};
  cart.FSeats[0] = kOwnId;
  cart.FSeats[1] = 30001;

  // What the composer draws for him at full size at his inside point.
  Clear();
  std::array<uint16_t, 3> words{};
  composer->DrawRole(300, 200, &rider, 1, 7, 4, 0, words, qel_FrameBuffer, 0, 0, 1, 1, 0, 0, 0);
  const std::vector<uint16_t> expected = Frame();
  ASSERT_GT(Changed(), 100);

  carts->FInsideView = true;
  Clear();
  mapCtrl.DrawWorld();
  EXPECT_TRUE(Frame() == expected) << "the passenger at (300, 200) of the coach's inside";

  // His child beside him is drawn too.
  TMorv_ChildMan& child = *children.GetChild(children.AddChild(30001 + kChildIdBase));
  child.SetX(360);
  child.SetY(210);
  child.FCartID = 108;
  child.FLook = 1;
  rider.FHasChild = true;
  Clear();
  mapCtrl.DrawWorld();
  EXPECT_FALSE(Frame() == expected);
  EXPECT_GT(Changed(), 0);

  // With the inside view closed the world is drawn, and the coach hides
  // everyone riding it.
  carts->FInsideView = false;
  mapCtrl.FViewX = 0;
  mapCtrl.FViewY = 0;
  Clear();
  mapCtrl.DrawWorld();
  EXPECT_GE(mapCtrl.FDrawCount, 1) << "the passenger is on the world's list";
  EXPECT_EQ(Changed(), 0);
}

}  // namespace
