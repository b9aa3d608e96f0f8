#include <gtest/gtest.h>

#include "gui/gui_test_fakes.h"
#include "platform/codepage.h"

using namespace guitest;

namespace {

struct RoutingTest : ::testing::Test {
  Tqel_MenuHandler h;
  FakeHost host;
  FakeWindow* win = nullptr;
  FakeControl* ctl = nullptr;
  void SetUp() override {
    host.Bind(h);
    qel_NowTime = 10000;
    h.SceneEnterTick = 0;
    win = new FakeWindow("win", {100, 100, 200, 200}, 1);
    ctl = new FakeControl(win, "ctl");
    ctl->SetBounds(0, 0, 20, 20);
    h.AddWindow(win);
    h.SetFocus(win);
    h.SetFocus(nullptr);
    Log().clear();
  }
  void TearDown() override { FreeRegistered(h); }
  void Press(int button, Tqel_HoverTarget* hovered, int x = 400, int y = 300) {
    h.Hovered = hovered;
    h.MouseDown(button, 0, x, y);
    h.MouseUp(button, 0, x, y);
  }
};

TEST_F(RoutingTest, PopupKeepsPressesOnItsControlsAndClosesOtherwise) {
  auto* pop = new FakeWindow("pop", {0, 0, 50, 50}, 1);
  auto* item = new FakeControl(pop, "item");
  h.AddWindow(pop);
  h.SetPopup(pop);
  h.ProcessQueues();
  EXPECT_TRUE(pop->Visible);
  Press(0, item);
  EXPECT_EQ(h.Popup, pop);
  EXPECT_EQ(Log().front(), "down item");
  Log().clear();
  Press(0, ctl);  // elsewhere: closes it, then goes on to the control
  EXPECT_EQ(h.Popup, nullptr);
  EXPECT_FALSE(pop->Visible);
  EXPECT_EQ(Log().front(), "down ctl");
}

TEST_F(RoutingTest, ModalDropsWidgetPressesOutsideButNotMapPresses) {
  auto* dlg = new FakeWindow("dlg", {0, 0, 50, 50}, 1);
  auto* ok = new FakeControl(dlg, "ok");
  h.AddWindow(dlg);
  h.SetModal(true, dlg);
  Press(0, ctl);
  EXPECT_TRUE(Log().empty());
  Press(0, ok);
  EXPECT_EQ(Log().front(), "down ok");
  Log().clear();
  FakeMapObject item(TMapObjectClass::GroundItem, "gi");
  Press(0, &item);
  EXPECT_EQ(Log(), (std::vector<std::string>{"click gi"}));
  Log().clear();
  FakeMapObject npc(TMapObjectClass::Npc, "npc");
  Press(0, &npc);     // NPCs are not selected while modal
  Press(0, nullptr);  // and the ground is not walked
  EXPECT_TRUE(Log().empty());
}

TEST_F(RoutingTest, MapObjectsByClassWithRefusals) {
  struct Case {
    TMapObjectClass cls;
    int16_t stunned;
    bool blocked;
    int sceneKind;
    std::string expect;
  } cases[] = {
      {TMapObjectClass::GroundItem, 0, false, 0, "click o"},
      {TMapObjectClass::Body, 31, false, 0, "notice"},
      {TMapObjectClass::Npc, 31, false, 0, "click o"},
      {TMapObjectClass::Npc, 71, false, 0, "notice"},
      {TMapObjectClass::Npc, 0, true, 0, "walk 400,300"},  // blocked: a press on nothing
      {TMapObjectClass::Horse, 0, false, 0, "click o"},
      {TMapObjectClass::Man, 0, false, 0, "man"},
      {TMapObjectClass::HomeFurniture, 0, false, 0, ""},
      {TMapObjectClass::HomeFurniture, 0, false, 8, "click o"},
      {TMapObjectClass::Boat, 0, false, 0, "click o"},
      {TMapObjectClass::Other, 0, false, 0, "walk 400,300"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.cls));
    host.stunned = 0;
    host.blocked = k.blocked;
    host.sceneKind = k.sceneKind;
    host.notices.clear();
    FakeMapObject o(k.cls, "o");
    host.stunned = k.stunned;
    Log().clear();
    h.Hovered = &o;
    h.MouseDown(0, 0, 400, 300);
    h.MouseUp(0, 0, 400, 300);
    h.Hovered = nullptr;
    if (k.expect == "notice") {
      ASSERT_EQ(host.notices.size(), 1u);
      EXPECT_EQ(host.notices[0], plat::Utf8ToGbk("昏迷中......"));
      EXPECT_TRUE(Log().empty());
    } else if (k.expect.empty()) {
      EXPECT_TRUE(Log().empty());
    } else {
      EXPECT_EQ(Log(), (std::vector<std::string>{k.expect}));
    }
  }
}

TEST_F(RoutingTest, WidgetBeatsEverythingBelowIt) {
  Press(0, ctl);
  EXPECT_EQ(h.Focused, ctl);
  EXPECT_EQ(Log(), (std::vector<std::string>{"down ctl", "up ctl"}));
}

TEST_F(RoutingTest, GroundWalkParityAndSceneEntryGrace) {
  host.origin = TPoint{1000, 2000};
  Press(0, nullptr, 401, 300);  // map (1401, 2300): odd sum, one to the right
  Press(0, nullptr, 400, 300);  // even sum: as it is
  EXPECT_EQ(Log(), (std::vector<std::string>{"walk 1402,2300", "walk 1400,2300"}));
  Log().clear();
  h.SceneEnterTick = qel_NowTime - 250;
  Press(0, nullptr);
  EXPECT_TRUE(Log().empty());
  h.SceneEnterTick = qel_NowTime - 251;
  Press(0, nullptr);
  EXPECT_EQ(Log().size(), 1u);
}

TEST_F(RoutingTest, GroundClickRefusalsAndSceneKinds) {
  host.paralysed = 1;
  Press(0, nullptr);
  host.paralysed = 0;
  host.waiting = true;
  Press(0, nullptr);
  host.waiting = false;
  EXPECT_EQ(host.notices, (std::vector<std::string>{plat::Utf8ToGbk("麻痹中......"),
                                                    plat::Utf8ToGbk("稍待对方回应")}));
  EXPECT_TRUE(Log().empty());
  host.onBoat = true;
  Press(0, nullptr, 10, 11);
  host.onBoat = false;
  host.sceneKind = 1;
  host.sceneNumber = 21003;
  Press(0, nullptr, 10, 11);  // the house gets the raw point first
  host.homeUses = true;
  Press(0, nullptr, 10, 11);
  host.sceneKind = 2;
  host.inBattle = true;
  Press(0, nullptr, 10, 11);
  EXPECT_EQ(Log(), (std::vector<std::string>{"sail 11,11", "home 10,11", "ewalk 11,11",
                                             "home 10,11", "battle"}));
}

TEST_F(RoutingTest, ButtonsNeverBothCapture) {
  h.Hovered = ctl;
  h.MouseDown(1, 0, 0, 0);  // right held
  h.MouseDown(0, 0, 0, 0);  // left ignored
  EXPECT_EQ(Log(), (std::vector<std::string>{"rdown ctl"}));
  h.MouseUp(1, 0, 0, 0);
  Log().clear();
  h.MouseDown(0, 0, 0, 0);
  h.MouseDown(1, 0, 0, 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"down ctl"}));
  Press(1, nullptr);  // right on nothing repeats the cursor action
}

TEST_F(RoutingTest, RightPressOnNothingRepeatsAction) {
  Press(1, nullptr);
  EXPECT_EQ(Log(), (std::vector<std::string>{"repeat"}));
}

TEST_F(RoutingTest, KeysGoToTheFocusedEditor) {
  host.editors.push_back(ctl);
  uint16_t key = 65;
  h.KeyDown(key, 0);
  h.SetFocus(ctl);
  h.KeyDown(key, 0);
  h.KeyPress('\xB0');
  h.KeyPress('\xA1');
  auto* dlg = new FakeWindow("dlg", {0, 0, 50, 50}, 1);
  h.AddWindow(dlg);
  h.SetModal(true, dlg);
  h.KeyDown(key, 0);  // the focus is outside the modal window: dropped
  EXPECT_EQ(Log(), (std::vector<std::string>{"key ctl 65"}));
  EXPECT_EQ(host.typed, "\xB0\xA1");
}

// The key that leaves the news picture is used up whole: the character it
// types (SDL sends it between the key's down and up) reaches no control.
// Esc does nothing outside the game stage; there it is the game's key.
TEST_F(RoutingTest, TheNewsKeyTypesNothingAndEscBelongsToTheGameStage) {
  host.editors.push_back(ctl);
  h.SetFocus(ctl);
  Log().clear();
  host.stage = 0;
  uint16_t space = 32;
  h.KeyDown(space, 0);
  host.stage = 1;  // the news stage was left
  h.KeyPress(' ');
  h.KeyUp(space, 0);
  h.KeyDown(space, 0);
  h.KeyPress(' ');
  EXPECT_EQ(host.typed, " ");
  for (int stage : {1, 2, 3}) {
    host.stage = stage;
    uint16_t esc = 27;
    h.KeyDown(esc, 0);
  }
  EXPECT_EQ(Log(), (std::vector<std::string>{"keyup ctl 32", "key ctl 32", "hot fold 0"}));
}

TEST_F(RoutingTest, NothingWithoutHostOrWhileLocked) {
  h.Host = nullptr;
  Press(0, ctl);
  h.MouseMove(0, 7, 8);
  EXPECT_EQ(h.MouseX, 7);  // the point is still recorded
  host.Bind(h);
  host.locked = true;
  Press(0, ctl);
  uint16_t key = 65;
  h.KeyDown(key, 0);
  EXPECT_TRUE(std::none_of(Log().begin(), Log().end(),
                           [](const std::string& e) { return e.rfind("down", 0) == 0; }));
}

TEST_F(RoutingTest, DblClickOnFollowerOnly) {
  FakeMapObject car(TMapObjectClass::Car, "car");
  FakeMapObject npc(TMapObjectClass::Npc, "npc");
  h.Hovered = &npc;
  h.DblClick();
  h.Hovered = &car;
  h.DblClick();
  EXPECT_EQ(Log(), (std::vector<std::string>{"dblobj car"}));
}

}  // namespace
