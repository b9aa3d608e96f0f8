#include "windows/map/world_map_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/stage_ctrl.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/vehicles/carts.h"

namespace {

using Page = std::pair<int32_t, int32_t>;

Page PageOf(const TPelk_MapForm& f) {
  return {f.FCol, f.FRow};
}

TEST(WorldMapPaging, ArrowsMoveBetweenThePagesThatHavePictures) {
  struct Case {
    Page from;
    char arrow;  // L R U D
    Page to;
  };
  const Case cases[] = {
      {{2, 1}, 'L', {2, 1}},   {{2, -2}, 'L', {2, -2}}, {{2, -1}, 'R', {2, -1}},
      {{0, 1}, 'R', {0, 1}},   {{2, 0}, 'R', {3, 0}},   {{3, 0}, 'D', {3, 1}},
      {{3, 1}, 'L', {2, 1}},   {{3, 1}, 'R', {3, 1}},   {{1, 0}, 'R', {2, 0}},
      {{0, -1}, 'R', {1, 0}},  {{0, 1}, 'L', {-1, 1}},  {{-1, 1}, 'L', {-1, 1}},
      {{0, 0}, 'U', {0, -1}},  {{0, -1}, 'U', {0, -1}}, {{2, -1}, 'U', {2, -2}},
      {{2, -2}, 'U', {2, -2}}, {{3, 1}, 'U', {3, 0}},   {{3, 0}, 'U', {3, 0}},
      {{1, 1}, 'U', {1, 0}},   {{2, 1}, 'D', {2, 1}},   {{0, -1}, 'D', {0, 0}},
  };
  TPelk_MapForm f;
  for (const Case& c : cases) {
    f.FCol = c.from.first;
    f.FRow = c.from.second;
    f.FPaged = false;
    if (c.arrow == 'L') f.PageLeft();
    if (c.arrow == 'R') f.PageRight();
    if (c.arrow == 'U') f.PageUp();
    if (c.arrow == 'D') f.PageDown();
    EXPECT_EQ(PageOf(f), c.to) << c.from.first << "," << c.from.second << " " << c.arrow;
    // A press that moves nothing because the page refuses it leaves the
    // window following the own map.
    const bool refused = c.arrow == 'L'   ? c.from == Page{2, 1} || c.from == Page{2, -2}
                         : c.arrow == 'R' ? c.from == Page{2, -1} || c.from == Page{0, 1}
                                          : false;
    EXPECT_EQ(f.FPaged, !refused) << c.from.first << "," << c.from.second << " " << c.arrow;
  }
}

TEST(WorldMapPaging, FromTheCentreTheArrowsReachEveryPageWithPictures) {
  std::set<Page> seen{{0, 0}};
  std::vector<Page> todo{{0, 0}};
  TPelk_MapForm f;
  while (!todo.empty()) {
    const Page p = todo.back();
    todo.pop_back();
    for (int arrow = 0; arrow < 4; ++arrow) {
      f.FCol = p.first;
      f.FRow = p.second;
      if (arrow == 0) f.PageLeft();
      if (arrow == 1) f.PageRight();
      if (arrow == 2) f.PageUp();
      if (arrow == 3) f.PageDown();
      if (seen.insert(PageOf(f)).second) todo.push_back(PageOf(f));
    }
  }
  std::set<Page> stacked;  // the columns whose row changes the view
  for (const Page& p : seen)
    if (p.first != -1 && p.first != 1) stacked.insert(p);
  const std::set<Page> expected{{0, -1}, {0, 0}, {0, 1}, {2, -2}, {2, -1},
                                {2, 0},  {2, 1}, {3, 0}, {3, 1}};
  EXPECT_EQ(stacked, expected);
  EXPECT_TRUE(seen.count({-1, 0}) && seen.count({1, 0}));
}

// Pictures small enough for a test pool, in colours that tell them apart:
// the markers' left frames are a colour that must never show.
constexpr uint16_t kLowerPage = 0x0400, kWrongFrame = 0xF81F, kOwnColour = 0x07E0,
                   kPartyColour = 0x001F, kBack = 0x1234;

sampledata::UiPicture TwoFrames(const std::string& name, uint16_t right) {
  sampledata::UiPicture p{name, 24, 12, std::vector<uint16_t>(24 * 12, kWrongFrame)};
  sampledata::FillRect(p, 12, 0, 12, 12, right);
  return p;
}

class WorldMapWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    qel_SceneCtrl = &scene;
    qel_Mans = &mans;
    scene.FSceneKind = kSceneKindElement;
    mans.MyRole->NowMap = 3300;  // page (0, 1): view offset (0, 300)
    // The world map itself: no area map takes over its area maps here.
    savedCityMaps = qel_CityMapService;
    qel_CityMapService = nullptr;
    form = std::make_unique<TPelk_MapForm>();
    manager.AddWindow(form.get());
    form->SetVisible(true);
  }
  void TearDown() override {
    manager.RemoveWindow(form.get());
    form.reset();
    qel_CityMapService = savedCityMaps;
    qel_Mans = nullptr;
    qel_SceneCtrl = nullptr;
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
  }
  void Frame() {
    back.Fill(kBack);
    manager.ProcessQueues();
    manager.PaintAll();
  }

  testsupport::UiPicCache pictures{
      {sampledata::SolidPicture("Map028", 20, 20, kLowerPage), TwoFrames("inf005", kOwnColour),
       TwoFrames("inf006", kPartyColour), sampledata::SolidPicture("map013", 50, 25, 0x8410)}};
  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  Tqel_SceneCtrl scene;
  Tqel_ManManager mans{1};
  std::unique_ptr<TPelk_MapForm> form;
  TCityMapService* savedCityMaps = nullptr;
};

TEST_F(WorldMapWindow, DrawsThePageOfTheOwnMapAndBlinksItsMarkersTogether) {
  const PartyPlace party[] = {{3000, 0, 4800}, {78, 0, 0}};
  form->SetPartyPlaces(party, 2);
  Frame();
  EXPECT_EQ(PageOf(*form), (Page{0, 1}));
  // "Map028" at (0, 300) of the screen.
  EXPECT_EQ(back.PixelAt(5, 305), kLowerPage);
  EXPECT_EQ(back.PixelAt(25, 305), kBack);
  // The own marker at the town's place (611, 754) - (0, 300); the party
  // member on map 3000 at (395, 444) - (0, 300); map 78 has no party place.
  EXPECT_EQ(back.PixelAt(611, 454), kOwnColour);
  EXPECT_EQ(back.PixelAt(622, 465), kOwnColour);
  EXPECT_EQ(back.PixelAt(395 + 6, 144 + 6), kPartyColour);
  int wrong = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) wrong += back.PixelAt(x, y) == kWrongFrame;
  EXPECT_EQ(wrong, 0) << "only the right frames are drawn";
  Frame();
  EXPECT_EQ(back.PixelAt(611, 454), kBack);
  EXPECT_EQ(back.PixelAt(395 + 6, 144 + 6), kBack);
  EXPECT_EQ(back.PixelAt(5, 305), kLowerPage) << "the page is drawn every frame";
  Frame();
  EXPECT_EQ(back.PixelAt(611, 454), kOwnColour);
  EXPECT_EQ(back.PixelAt(395 + 6, 144 + 6), kPartyColour);
}

TEST_F(WorldMapWindow, CoversTheScreenForInputButLetsItsArrowsTakeTheirPress) {
  manager.SetMousePos(300, 200);
  Frame();
  EXPECT_EQ(manager.Hovered, form.get());
  manager.SetMousePos(760, 250);  // the up arrow at (750, 240)
  Frame();
  EXPECT_EQ(manager.Hovered, form->FUpButton);
  manager.HoveredWidget()->MouseDown(0, 760, 250);  // as the manager routes a press
  EXPECT_EQ(PageOf(*form), (Page{0, 0}));
  EXPECT_TRUE(form->FPaged);
  // Paged: moving to another map does not move the page.
  mans.MyRole->NowMap = 1640;
  Frame();
  EXPECT_EQ(PageOf(*form), (Page{0, 0}));
}

TEST_F(WorldMapWindow, UpAndDownAreDisabledOnTheSideColumns) {
  for (int32_t col : {-1, 0, 1, 2, 3}) {
    form->FCol = col;
    form->FRow = 0;
    form->FPaged = true;
    Frame();
    const bool side = col == -1 || col == 1;
    EXPECT_EQ(form->FUpButton->Enabled, !side) << col;
    EXPECT_EQ(form->FDownButton->Enabled, !side) << col;
    EXPECT_TRUE(form->FLeftButton->Enabled && form->FRightButton->Enabled);
  }
}

TEST_F(WorldMapWindow, HidingRestartsThePagingAndABattleDrawsNothing) {
  form->FPaged = true;
  form->FCityState = 1;
  form->SetVisible(false);
  EXPECT_FALSE(form->FPaged);
  EXPECT_EQ(form->FCityState, 0);
  form->SetVisible(true);
  scene.FSceneKind = kSceneKindBattle;
  form->FPaged = true;
  Frame();
  EXPECT_FALSE(form->FPaged);
  EXPECT_EQ(back.PixelAt(611, 454), kBack);
  EXPECT_EQ(back.PixelAt(5, 305), kBack);
  EXPECT_NE(manager.Hovered, form.get());
}

TEST_F(WorldMapWindow, ARidersOwnMarkerFollowsHisCoach) {
  Tqel_Role role;
  qel_Role1 = &role;
  TMorv_CartManager carts;  // no route files: vehicles without a network
  qel_CartManager = &carts;
  scene.FSceneKind = kSceneKindWorld;
  mans.MyRole->NowMap = 1000;  // page column 1: view offset (400, 0)
  mans.MyRole->SetX(1000);
  mans.MyRole->SetY(2000);
  const int slot = carts.ObtainCart(101);
  ASSERT_NE(carts.GetCart(slot), nullptr);
  carts.GetCart(slot)->FX = 2000;
  carts.GetCart(slot)->FY = 2000;
  form->ChoosePage();
  // On foot: world-map point (426, 56).
  EXPECT_EQ(form->OwnMarkerPoint(), (TMapPoint{26, 56}));
  // Aboard coach 101: its position (2000, 2000) gives (457, 56).
  role.FGetOnCartID = 101;
  EXPECT_EQ(form->OwnMarkerPoint(), (TMapPoint{57, 56}));
  // A vehicle the coach manager does not know leaves the rider's own place.
  role.FGetOnCartID = 102;
  EXPECT_EQ(form->OwnMarkerPoint(), (TMapPoint{26, 56}));
  qel_CartManager = nullptr;
  qel_Role1 = nullptr;
}

TEST(WorldMapPartyPlaces, Message149FillsAtMostTenEntries) {
  testsupport::TempDir dir;
  testsupport::UseDataFolder(dir);
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  ResetLinkServices();
  {
    Tqel_StageCtrl stage;
    BuildMapForm();
    ASSERT_NE(qel_MapForm, nullptr);
    EXPECT_EQ(manager.WorldMapWindow, qel_MapForm);
    std::string body;
    for (int i = 0; i < 11; ++i)
      body += PackInt16(1000 + i) + PackInt16(i) + PackInt16(static_cast<int16_t>(60000 + i));
    const std::pair<size_t, uint8_t> cases[] = {{0, 0}, {13, 2}, {60, 10}, {61, 10}, {65, 10}};
    for (const auto& [size, count] : cases) {
      qel_MapForm->FPartyPlaceCount = 7;
      stage.DispatchMessage(149, body.substr(0, size));
      ASSERT_EQ(qel_MapForm->FPartyPlaceCount, count) << size;
      for (uint8_t i = 0; i < count; ++i) {
        EXPECT_EQ(qel_MapForm->FPartyPlaces[i].Map, 1000 + i);
        EXPECT_EQ(qel_MapForm->FPartyPlaces[i].X, i);
        EXPECT_EQ(qel_MapForm->FPartyPlaces[i].Y, 60000 + i);
      }
    }
    // Opening the map again empties the list until the answer comes.
    stage.ClearWorldMapMarkers();
    EXPECT_EQ(qel_MapForm->FPartyPlaceCount, 0);
    FreeMapForm();
    EXPECT_EQ(manager.WorldMapWindow, nullptr);
    stage.DispatchMessage(149, body);  // no window to fill
  }
  qel_MenuHandler = nullptr;
  ResetLinkServices();
}

// The world map as the player opens it on the running stage: Ctrl+M through
// the window manager on a ground map that no area map covers shows the page
// of the map with the place names over it, asks where the party stands, and
// the next key closes it.
class WorldMapOnStage : public GameStageFixture {
 protected:
  void Frame() {
    back_.Fill(kBack);
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  }
  int32_t WhiteGlyphAt(int32_t x, int32_t y) { return texttest::SmallFullAt(back_, x, y, 0xFFFF); }
  texttest::FixtureFonts fonts_;
  plat::Surface back_{800, 600};
};

TEST_F(WorldMapOnStage, CtrlMOnAGroundMapDrawsThePageWithItsPlaceNames) {
  ASSERT_NE(qel_MapForm, nullptr);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back_;
  qel_SceneCtrl->FSceneKind = kSceneKindWorld;
  qel_Mans->MyRole->NowMap = 1000;  // page column 1: view offset (400, 0)
  uint16_t key = 'M';
  qel_MenuHandler->KeyDown(key, ssCtrl);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x7A", 1)});
  Frame();
  ASSERT_TRUE(qel_MapForm->Visible);
  EXPECT_EQ(PageOf(*qel_MapForm), (Page{1, 0}));
  // "恒山" at (890, 185) and "终南山" at (970, 355), less the view offset;
  // "高昌" at (34, 27) lies on the page to the left and is not drawn there.
  EXPECT_NE(WhiteGlyphAt(490, 185), -1);
  EXPECT_NE(WhiteGlyphAt(506, 185), -1);
  EXPECT_NE(WhiteGlyphAt(570, 355), -1);
  // The names stay on every frame, the markers blink.
  Frame();
  EXPECT_NE(WhiteGlyphAt(490, 185), -1);
  // Any key closes the map; the frame after it draws no name.
  key = 'A';
  qel_MenuHandler->KeyDown(key, 0);
  Frame();
  EXPECT_FALSE(qel_MapForm->Visible);
  EXPECT_EQ(WhiteGlyphAt(490, 185), -1);
  qel_BackSurface = saved;
}

}  // namespace
