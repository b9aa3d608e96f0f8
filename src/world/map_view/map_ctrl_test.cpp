#include "world/map_view/map_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/cursor/map_object.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "world/element_scene_view.h"
#include "world/man/child_fixture.h"
#include "world/man/man_manager.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

// Options and keys the view reads, set by each test.
class FakeOptions : public TMapViewOptions {
 public:
  uint8_t OptionByte(int n) const override {
    return n == kOptionFreeView      ? freeView
           : n == kOptionCorpsesLast ? corpsesLast
           : n == kOptionNameLabels  ? nameLabels
                                     : 0;
  }
  bool CtrlHeld() const override { return ctrl; }
  uint8_t freeView = 0;
  uint8_t corpsesLast = 0;
  uint8_t nameLabels = 0;
  bool ctrl = false;
};

class FakeScene : public TSceneService {
 public:
  uint8_t SceneKind() const override { return kind; }
  uint8_t kind = 0;
};

class MapView : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOptions = qel_MapViewOptions;
    savedHandler = qel_MenuHandler;
    qel_MapViewOptions = &options;
    qel_MenuHandler = &handler;
  }
  void TearDown() override {
    qel_MapViewOptions = savedOptions;
    qel_MenuHandler = savedHandler;
    qel_Mans = nullptr;
  }
  TMapViewOptions* savedOptions = nullptr;
  Tqel_MenuHandler* savedHandler = nullptr;
  FakeOptions options;
  Tqel_MenuHandler handler;
  Tqel_MapCtrl view;
};

TEST_F(MapView, CenterViewOnClampsAndCentresSmallMaps) {
  struct Case {
    int32_t mapW, x, viewX, minX, maxX;
  } cases[] = {
      {600, 0, -100, -100, -100},  // narrower than the screen: centred
      {600, 5000, -100, -100, -100}, {601, 300, -99, -99, -99},  // odd remainder rounds toward zero
      {800, 400, 0, 0, 0},                                       // exactly the screen
      {800, 900, 0, 0, 0},           {2000, 100, 0, 0, 1200},    // near the left edge
      {2000, 1000, 600, 0, 1200},                                // free
      {2000, 1900, 1200, 0, 1200},                               // near the right edge
  };
  for (const Case& c : cases) {
    view.SetMapSize(c.mapW, 2000);
    view.CenterViewOn(c.x, 1900);
    EXPECT_EQ(view.FViewX, c.viewX) << c.mapW << " " << c.x;
    EXPECT_EQ(view.FMinViewX, c.minX);
    EXPECT_EQ(view.FMaxViewX, c.maxX);
    EXPECT_EQ(view.FViewY, 1400);
    EXPECT_EQ(view.FViewCentre[0], c.x);
  }
  view.SetMapSize(2000, 2000);
  view.CenterViewOn(100, 100);
  EXPECT_EQ(view.FViewX, 0);
  EXPECT_EQ(view.FViewY, 0);
}

TEST_F(MapView, FollowPoint) {
  Tqel_ManManager mans(1);
  qel_Mans = &mans;
  Tqel_Man& own = *mans.MyRole;
  view.SetMapSize(4000, 4000);
  struct Case {
    const char* what;
    uint8_t freeView;
    int dir;  // -1 standing
    int32_t viewX, x;
    int32_t mouseX, scrollKey;
    int32_t wantViewX;
  } cases[] = {
      {"centred without free view", 0, -1, 1000, 1030, 400, 0, 630},
      {"walking left reaches x 30", 1, 2, 1000, 1030, 400, 0, 930},
      {"standing at x 30", 1, -1, 1000, 1030, 400, 0, 990},
      {"walking right reaches x 770", 1, 6, 1000, 1770, 400, 0, 1070},
      {"walking up-left at x 770", 1, 1, 1000, 1770, 400, 0, 1010},
      {"free view, point left alone", 1, -1, 1000, 1300, 400, 0, 1000},
      {"mouse at the left edge", 1, -1, 1000, 1300, 3, 0, 968},
      {"arrow key left", 1, -1, 1000, 1300, 400, 4, 968},
      {"mouse at the right edge", 1, -1, 1000, 1300, 797, 0, 1032},
      {"arrow key right", 1, -1, 1000, 1300, 400, 2, 1032},
      {"scroll left refused near the right", 1, -1, 1000, 1750, 3, 0, 1000},
      {"clamped at the map's left", 0, -1, 1000, 100, 400, 0, 0},
      {"clamped at the map's right", 0, -1, 1000, 3990, 400, 0, 3200},
      {"edge scroll ignored without free view", 0, -1, 1000, 1300, 3, 4, 900},
  };
  for (const Case& c : cases) {
    options.freeView = c.freeView;
    own.FAction = c.dir >= 0 ? kManWalking : kManStanding;
    own.FDir = static_cast<uint8_t>(c.dir >= 0 ? c.dir : 0);
    view.CenterViewOn(2000, 2000);
    view.FViewX = c.viewX;
    view.FViewY = 1700;
    handler.MouseX = c.mouseX;
    handler.MouseY = 300;
    view.FScrollKey = c.scrollKey;
    view.FollowPoint(c.x, 2000);
    EXPECT_EQ(view.FViewX, c.wantViewX) << c.what;
    EXPECT_EQ(view.FViewCentre[0], c.x) << c.what;
  }
  // Vertically: walking down with the point low on screen keeps it at 380.
  options.freeView = 1;
  own.FAction = kManWalking;
  own.FDir = 4;
  view.FScrollKey = 0;
  handler.MouseX = 400;
  view.FViewX = 1000;
  view.FViewY = 1000;
  view.FollowPoint(1400, 1450);
  EXPECT_EQ(view.FViewY, 1070);
  // A map no bigger than the screen never moves.
  view.SetMapSize(800, 600);
  view.CenterViewOn(10, 10);
  view.FollowPoint(790, 590);
  EXPECT_EQ(view.FViewX, 0);
  EXPECT_EQ(view.FViewY, 0);
}

// A square that fills its pixels in the frame and reports a hit when the
// mouse lies on one, like the sprite composer does.
class Square : public Tqel_MapObject {
 public:
  Square(Tqel_PlainPic& frame, int32_t x, int32_t y, uint16_t colour, std::vector<int>* order,
         int id)
      : Tqel_MapObject(TMapObjectClass::Npc),
        x_(x),
        y_(y),
        frame_(frame),
        colour_(colour),
        order_(order),
        id_(id) {}
  void Draw(int32_t viewX, int32_t viewY) override {
    if (order_) order_->push_back(id_);
    const int32_t left = x_ - viewX - 4, top = y_ - viewY - 8;
    for (int32_t yy = top; yy < top + 8; ++yy)
      for (int32_t xx = left; xx < left + 8; ++xx) {
        if (xx < 0 || yy < 0 || xx >= frame_.FWidth || yy >= frame_.FHeight) continue;
        frame_.FPixels[yy * frame_.FWidth + xx] = colour_;
        if (qel_MenuHandler && xx == qel_MenuHandler->MouseX && yy == qel_MenuHandler->MouseY)
          qel_HoverState.FHoveredControl = this;
      }
  }
  int32_t x_, y_;

 private:
  Tqel_PlainPic& frame_;
  uint16_t colour_;
  std::vector<int>* order_;
  int id_;
};

// A manager of the test adds its squares the way the men's list adds men.
class SquareDrawer : public TMapDrawer {
 public:
  void CollectVisibleObjects(int32_t, int32_t, std::vector<TMapElement>& out) override {
    for (Square* s : squares) view->AddDrawItem(s, 0, s->x_, s->y_);
    out.push_back({5, 1, 0});     // an element on tile row 0: y 48
    out.push_back({4000, 0, 0});  // no such object index: left out
  }
  void DrawObject(int32_t, int32_t, int32_t index, int32_t) override {
    drawnElements.push_back(index);
  }
  std::vector<Square*> squares;
  std::vector<int> drawnElements;
  Tqel_MapCtrl* view = nullptr;
};

TEST_F(MapView, DrawWorldDrawsInDepthOrderAndTheTopFigureIsHovered) {
  Tqel_PlainPic frame(40, 40);
  std::vector<int> order;
  // Overlapping squares: B lies lower (drawn later, on top); C shares B's
  // line further right.
  Square a(frame, 12, 20, 0x001F, &order, 1);
  Square b(frame, 16, 24, 0xF800, &order, 2);
  Square c(frame, 30, 24, 0x07E0, &order, 3);
  SquareDrawer drawer;
  drawer.view = &view;
  drawer.squares = {&c, &b, &a};
  TMapDrawer* saved = qel_MapDrawer;
  qel_MapDrawer = &drawer;
  handler.MouseX = 13;  // over both A and B
  handler.MouseY = 17;
  qel_HoverState.FHoveredControl = nullptr;
  view.DrawWorld();
  qel_MapDrawer = saved;

  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(drawer.drawnElements, (std::vector<int>{5}));
  EXPECT_EQ(view.FDrawCount, 4);
  EXPECT_EQ(frame.FPixels[17 * 40 + 13], 0xF800);  // B over A
  EXPECT_EQ(frame.FPixels[13 * 40 + 9], 0x001F);   // A alone
  EXPECT_EQ(handler.Hovered, &b);
}

TEST_F(MapView, ElementScenesLeaveHorsesUndrawn) {
  FakeScene scene;
  scene.kind = 1;
  ServiceSlot<TSceneService> slot(qel_SceneService, &scene);
  Tqel_PlainPic frame(40, 40);
  std::vector<int> order;
  Square npc(frame, 10, 10, 1, &order, 1);

  class Horse : public Tqel_MapObject {
   public:
    Horse() : Tqel_MapObject(TMapObjectClass::Horse) {}
    void Draw(int32_t, int32_t) override { ++draws; }
    int draws = 0;
  } horse;

  class Scene : public TElementSceneView {
   public:
    void DrawGround(int32_t, int32_t, int32_t& count, TPTarray& list) override {
      view->AddDrawItem(npc, 0, 10, 10);
      view->AddDrawItem(horse, 0, 12, 10);
      // Two listed, one counted: the list keeps stale entries past count.
      list.assign({{9, 10}, {8, 10}});
      count = 1;
    }
    void DrawElement(int32_t, int32_t, int32_t index, uint8_t selector, uint8_t) override {
      elements.push_back(index * 10 + selector);
    }
    Tqel_MapCtrl* view = nullptr;
    Tqel_MapObject* npc = nullptr;
    Tqel_MapObject* horse = nullptr;
    std::vector<int> elements;
  } drawer;
  drawer.view = &view;
  drawer.npc = &npc;
  drawer.horse = &horse;
  TElementSceneView* saved = qel_ElementSceneView;
  qel_ElementSceneView = &drawer;
  view.DrawWorld();
  qel_ElementSceneView = saved;
  EXPECT_EQ(order, (std::vector<int>{1}));
  EXPECT_EQ(horse.draws, 0);
  EXPECT_EQ(drawer.elements, (std::vector<int>{90}));
  // The element on the objects' line comes after them.
  ASSERT_EQ(view.FDrawCount, 3);
  EXPECT_EQ(view.FDrawItems[2].object, nullptr);
}

TEST_F(MapView, AddDrawItemOrderAndTies) {
  auto ids = [this] {
    view.SortDrawList();
    std::vector<int> out;
    for (int k = 0; k < view.FDrawCount; ++k) out.push_back(view.FDrawItems[k].tag);
    return out;
  };
  // Plain ordering by (y, x).
  view.AddDrawItem(nullptr, 1, 50, 100);
  view.AddDrawItem(nullptr, 2, 10, 200);
  view.AddDrawItem(nullptr, 3, 10, 50);
  view.AddDrawItem(nullptr, 4, 60, 100);
  view.AddDrawItem(nullptr, 5, 40, 100);
  EXPECT_EQ(ids(), (std::vector<int>{3, 5, 1, 4, 2}));

  // An equal key goes in front of its equals...
  view.AddDrawItem(nullptr, 6, 60, 100);
  EXPECT_EQ(ids(), (std::vector<int>{3, 5, 1, 6, 4, 2}));
  // ...except in a run that starts at entry 0: then right after entry 0.
  view.ClearDrawList();
  view.AddDrawItem(nullptr, 1, 5, 5);
  view.AddDrawItem(nullptr, 2, 5, 5);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2}));  // one-entry list: appended
  view.AddDrawItem(nullptr, 3, 5, 5);
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
  view.AddDrawItem(nullptr, 4, 5, 5);
  EXPECT_EQ(ids(), (std::vector<int>{1, 4, 3, 2}));

  // An element at x 65535 follows the objects of its line.
  view.ClearDrawList();
  view.AddDrawItem(nullptr, 1, kElementX, 100);
  view.AddDrawItem(nullptr, 2, 799, 100);
  EXPECT_EQ(ids(), (std::vector<int>{2, 1}));

  // The list holds 2000 entries; more are not added.
  view.ClearDrawList();
  for (int i = 0; i < kMaxDrawItems + 5; ++i) view.AddDrawItem(nullptr, i, 0, kMaxDrawItems - i);
  EXPECT_EQ(view.FDrawCount, kMaxDrawItems);
  view.SortDrawList();
  EXPECT_EQ(view.FDrawItems[0].tag, kMaxDrawItems - 1);
  for (int k = 1; k < view.FDrawCount; ++k)
    ASSERT_LE(view.FDrawItems[k - 1].y, view.FDrawItems[k].y);
}

// The list's order against binary insertion into a sorted array, step by
// step as the draw list's rules give it, on keys drawn from a small range so
// that runs of equal keys form at the front, in the middle and at the end.
// Also with the list sorted between adds (a reader in mid-frame), and with
// keys spread over the whole integer range.
TEST_F(MapView, AddDrawItemPlacesEntriesAsBinaryInsertionWould) {
  auto before = [](const DrawItem& a, const DrawItem& b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
  };
  struct Case {
    unsigned seed;
    int span;       // keys 0..span-1 on each axis
    int sortEvery;  // 0: sorted once at the end
    bool extreme;   // keys mapped to the smallest, zero and the largest int
  } cases[] = {
      {1, 3, 0, false}, {2, 3, 0, false}, {3, 3, 0, false},
      {4, 1, 0, false},  // a single key throughout
      {5, 3, 7, false}, {6, 3, 0, true}, {7, 3, 45, true},
  };
  const int32_t extremes[] = {INT32_MIN, 0, INT32_MAX};
  for (const Case& c : cases) {
    std::mt19937 random(c.seed);
    std::vector<DrawItem> inserted;
    view.ClearDrawList();
    for (int i = 0; i < 400; ++i) {
      DrawItem d;
      d.tag = i;
      d.x = static_cast<int32_t>(random() % c.span);
      d.y = static_cast<int32_t>(random() % c.span) + (i < 20 ? 1 : 0);
      if (c.extreme) d.x = extremes[d.x], d.y = extremes[std::min(d.y, 2)];
      view.AddDrawItem(nullptr, d.tag, d.x, d.y);
      if (c.sortEvery && i % c.sortEvery == 0) view.SortDrawList();
      const int n = static_cast<int>(inserted.size());
      int at;
      if (n == 0 || before(d, inserted[0])) {
        at = 0;
      } else if (before(inserted[n - 1], d)) {
        at = n;
      } else {
        int lo = 0, hi = n - 1;
        while (lo < hi - 1) {
          const int mid = (lo + hi) / 2;
          (before(inserted[mid], d) ? lo : hi) = mid;
        }
        at = lo + 1;
      }
      inserted.insert(inserted.begin() + at, d);
    }
    view.SortDrawList();
    ASSERT_EQ(view.FDrawCount, 400);
    for (int k = 0; k < 400; ++k)
      ASSERT_EQ(view.FDrawItems[k].tag, inserted[k].tag) << "seed " << c.seed << " place " << k;
  }
}

// An object of any class that notes when it is drawn.
class Noted : public Tqel_MapObject {
 public:
  Noted(TMapObjectClass c, char name, std::string& log)
      : Tqel_MapObject(c), name_(name), log_(log) {}
  void Draw(int32_t, int32_t) override { log_ += name_; }

 private:
  char name_;
  std::string& log_;
};

TEST_F(MapView, PostPassDrawsGroundItemsThenCorpses) {
  std::string log;
  Noted item(TMapObjectClass::GroundItem, 'G', log), body(TMapObjectClass::Body, 'B', log),
      npc(TMapObjectClass::Npc, 'N', log), boat(TMapObjectClass::Boat, 'S', log);
  class Adder : public TMapDrawer {
   public:
    void CollectVisibleObjects(int32_t, int32_t, std::vector<TMapElement>&) override {
      for (auto& [o, y] : objects) view->AddDrawItem(o, 0, 10, y);
    }
    std::vector<std::pair<Tqel_MapObject*, int32_t>> objects;
    Tqel_MapCtrl* view = nullptr;
  } adder;
  adder.view = &view;
  adder.objects = {{&body, 5}, {&item, 10}, {&boat, 15}, {&npc, 20}, {&body, 25}};
  TMapDrawer* saved = qel_MapDrawer;
  qel_MapDrawer = &adder;
  view.DrawWorld();
  EXPECT_EQ(log, "BGSNB");  // plain: everything in list order
  log.clear();
  options.ctrl = true;
  options.corpsesLast = 1;
  view.DrawWorld();
  // Corpses wait for the end; boats wait while Ctrl is held; then the
  // ground items once more, then the corpses.
  EXPECT_EQ(log, "GNSGBB");
  qel_MapDrawer = saved;
}

TEST_F(MapView, HoverItemForgottenWhenFreed) {
  Tqel_PlainPic frame(4, 4);
  auto item = std::make_unique<Square>(frame, 0, 0, 0, nullptr, 0);
  view.FHoverItem = item.get();
  item.reset();
  EXPECT_EQ(view.FHoverItem, nullptr);
  view.DrawWorld();  // nothing left to draw on top
}

// Scene kind 12: the world map's elements and the zone editor's facilities
// and overlay; asked to leave with its build panel open, the editor closes
// (request 166, 3) and nothing is drawn that frame.
TEST_F(MapView, TheSeaZoneEditorDrawsOverTheMapElementsOrCloses) {
  FakeScene scene;
  scene.kind = 12;
  ServiceSlot<TSceneService> sceneSlot(qel_SceneService, &scene);
  class Elements : public TMapDrawer {
   public:
    void CollectVisibleObjects(int32_t, int32_t, std::vector<TMapElement>& out) override {
      out.push_back({7, 2, 0});
      out.push_back({3, 1, 0});
    }
    void DrawObject(int32_t, int32_t, int32_t index, int32_t) override {
      log += "e" + std::to_string(index) + " ";
    }
    std::string log;
  } drawer;
  class Editor : public TSeaZoneEditService {
   public:
    explicit Editor(std::string& l) : log(l) {}
    bool LeaveRequested() const override { return leave; }
    bool BuildPanelOpen() const override { return panel; }
    void EndEdit() override { log += "end "; }
    void CloseBuildPanel() override { log += "close "; }
    bool FacilitiesHidden() const override { return hidden; }
    int32_t FacilityCount() const override { return 2; }
    void DrawFacility(int32_t i) override { log += "f" + std::to_string(i) + " "; }
    void DrawOverlay() override { log += "overlay"; }
    bool leave = false, panel = true, hidden = false;
    std::string& log;
  } editor(drawer.log);
  TMapDrawer* savedDrawer = qel_MapDrawer;
  qel_MapDrawer = &drawer;
  ServiceSlot<TSeaZoneEditService> editorSlot(qel_SeaZoneEditService, &editor);
  ResetLinkServices();
  Tqel_Commute link;
  link.FUseReconnectSocket = true;
  Tqel_MsgSender sender(link);
  Tqel_MsgSender* savedSender = qel_MsgSender;
  qel_MsgSender = &sender;

  struct Case {
    bool leave, panel, hidden;
    const char* drawn;
    bool sends;
  } cases[] = {
      {false, true, false, "e3 e7 f0 f1 overlay", false},
      {false, true, true, "e3 e7 overlay", false},   // facilities hidden
      {true, false, false, "e3 e7 f0 f1 overlay", false},  // no panel to close
      {true, true, false, "end close ", true},
  };
  for (const Case& c : cases) {
    editor.leave = c.leave;
    editor.panel = c.panel;
    editor.hidden = c.hidden;
    drawer.log.clear();
    link.FNormalQueue.clear();
    link.FPriorityQueue.clear();
    view.DrawWorld();
    EXPECT_EQ(drawer.log, c.drawn);
    std::vector<std::string> sent(link.FNormalQueue.begin(), link.FNormalQueue.end());
    sent.insert(sent.end(), link.FPriorityQueue.begin(), link.FPriorityQueue.end());
    EXPECT_EQ(sent, c.sends ? std::vector<std::string>{std::string("\xA6\x03")}
                            : std::vector<std::string>{});
  }
  qel_MsgSender = savedSender;
  qel_MapDrawer = savedDrawer;
  ResetLinkServices();
}

// The overlays end with the cash-gift shower, while one falls: its step,
// then its drawing at the view.
TEST_F(MapView, TheCashGiftShowerStepsThenDrawsInTheOverlays) {
  class Shower : public TCashGiftShowService {
   public:
    void Step() override { log += "step "; }
    void Draw(int32_t x, int32_t y) override {
      log += "draw " + std::to_string(x) + "," + std::to_string(y);
    }
    std::string log;
  } shower;
  view.DrawOverlays();  // none falls: nothing to run
  ServiceSlot<TCashGiftShowService> slot(qel_CashGiftShowService, &shower);
  view.FViewX = 320;
  view.FViewY = 48;
  view.DrawOverlays();
  EXPECT_EQ(shower.log, "step draw 320,48");
}

// The boats' names are name labels: the labels option hides them with the
// others, and only the world map has boats.
TEST_F(MapView, BoatNamesFollowTheNameLabelsOption) {
  class Sea : public TSeaService {
   public:
    void DrawBoatNames(int32_t x, int32_t y) override {
      log += "names " + std::to_string(x) + "," + std::to_string(y) + " ";
    }
    std::string log;
  } sea;
  ServiceSlot<TSeaService> slot(qel_SeaService, &sea);
  FakeScene scene;
  ServiceSlot<TSceneService> sceneSlot(qel_SceneService, &scene);
  view.FViewX = 96;
  view.FViewY = 20;
  view.DrawOverlays();
  EXPECT_EQ(sea.log, "");
  options.nameLabels = 1;
  view.DrawOverlays();
  EXPECT_EQ(sea.log, "names 96,20 ");
  scene.kind = 1;
  view.DrawOverlays();
  EXPECT_EQ(sea.log, "names 96,20 ") << "no boats in an element scene";
}

// Headquarters and houses list the children on their floors with the men.
class FloorPlanChildren : public childfixture::ChildWorld {};

TEST_F(FloorPlanChildren, AreListedAndDrawnInTheDepthOrder) {
  kids.AddChild(1);
  Kid(1).PlaceAt(500, 400, 4);
  for (const uint8_t kind : {6, 8}) {
    scene.kind = kind;
    mapCtrl.DrawWorld();
    const auto* begin = mapCtrl.FDrawItems.data();
    const auto* end = begin + mapCtrl.FDrawCount;
    EXPECT_TRUE(std::any_of(begin, end, [&](const DrawItem& d) { return d.object == &Kid(1); }))
        << "scene kind " << int(kind);
  }
}

}  // namespace
