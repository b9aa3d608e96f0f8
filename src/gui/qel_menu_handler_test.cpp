#include "gui/qel_menu_handler.h"

#include <gtest/gtest.h>

#include "gui/gui_test_fakes.h"
#include "tests/support/ui_pic_cache.h"
#include "gui/client_registry.h"
#include "platform/clock.h"

using namespace guitest;

namespace {

struct ManagerTest : ::testing::Test {
  Screen screen;
  Tqel_MenuHandler h;
  FakeHost host;
  void SetUp() override {
    CurrentScreen() = &screen;
    host.Bind(h);
    qel_NowTime = 10000;
    h.SceneEnterTick = 0;
    Log().clear();
  }
  void TearDown() override {
    FreeRegistered(h);
    CurrentScreen() = nullptr;
  }
  FakeWindow* Window(const char* name, TRect r, uint16_t colour) {
    auto* w = new FakeWindow(name, r, colour);
    h.AddWindow(w);
    return w;
  }
  void Click(int x, int y) {
    h.MouseMove(0, x, y);
    RunFrame(h);
    h.MouseDown(0, ssLeft, x, y);
    h.MouseUp(0, 0, x, y);
  }
};

// A modal window's pop-up, added before it (as windows make their lists
// when they are made): shown, it comes over the window and takes the press.
TEST_F(ManagerTest, APopupOpensOverTheModalWindowThatOwnsIt) {
  FakeWindow* list = Window("list", {150, 150, 250, 250}, 0x07E0);
  FakeWindow* owner = Window("owner", {100, 100, 400, 400}, 0x001F);
  owner->SetVisible(true);
  h.SetModal(true, owner);
  RunFrame(h);
  EXPECT_EQ(screen.At(200, 200), 0x001F);
  h.SetPopup(list);
  RunFrame(h);
  EXPECT_TRUE(list->Visible);
  EXPECT_EQ(screen.At(200, 200), 0x07E0);
  Log().clear();
  Click(200, 200);
  std::erase_if(Log(), [](const std::string& e) { return e.rfind("paint", 0) == 0; });
  EXPECT_EQ(Log(), std::vector<std::string>{"down list"});
  h.SetModal(false, nullptr);
}

// Two overlapping windows: drawn, clicked, raised, focused and closed.
TEST_F(ManagerTest, TwoOverlappingWindows) {
  FakeWindow* a = Window("A", {100, 100, 300, 300}, 0x001F);
  FakeWindow* b = Window("B", {200, 200, 400, 400}, 0xF800);
  auto* button = new FakeControl(a, "A.btn", 0x07E0);
  button->SetBounds(120, 120, 20, 20);  // on screen (220..240, 220..240): under B
  h.QueueShow(a);
  h.QueueShow(b);
  RunFrame(h);
  EXPECT_TRUE(a->Visible && b->Visible);
  EXPECT_EQ(h.Windows.Items(h.Windows.Count() - 1), b);
  EXPECT_EQ(screen.At(150, 150), 0x001F);
  EXPECT_EQ(screen.At(250, 250), 0xF800);  // B covers A's button
  EXPECT_EQ(screen.At(350, 350), 0xF800);

  Click(150, 150);  // on A: raised and focused
  EXPECT_EQ(h.Windows.Items(h.Windows.Count() - 1), a);
  EXPECT_EQ(h.Focused, a);
  EXPECT_TRUE(a->Focused);
  RunFrame(h);
  EXPECT_EQ(screen.At(230, 230), 0x07E0);  // A's button now on top
  EXPECT_EQ(screen.At(290, 290), 0x001F);  // A over B where they overlap
  EXPECT_EQ(screen.At(350, 350), 0xF800);

  Log().clear();
  Click(230, 230);  // on A's button
  EXPECT_EQ(h.Focused, button);
  EXPECT_FALSE(a->Focused);
  std::erase_if(Log(), [](const std::string& e) { return e.rfind("paint", 0) == 0; });
  EXPECT_EQ(Log(), (std::vector<std::string>{"down A.btn", "up A.btn"}));

  Click(350, 350);  // on B
  EXPECT_EQ(h.Windows.Items(h.Windows.Count() - 1), b);
  EXPECT_EQ(h.Focused, b);
  EXPECT_FALSE(button->Focused);

  // Closing B through the queues: hidden, then freed; A stays and shows.
  h.QueueHide(b);
  h.QueueFree(b);
  std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
  RunFrame(h);
  EXPECT_EQ(h.WindowCount, 1);
  EXPECT_EQ(h.Focused, nullptr);
  EXPECT_EQ(screen.At(350, 350), 0);
  EXPECT_EQ(screen.At(290, 290), 0x001F);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "free B"), 1);
  h.QueueFree(a);
  h.ProcessQueues();
  EXPECT_EQ(h.WindowCount, 0);
}

TEST_F(ManagerTest, HideBeforeShowAndFreeOnce) {
  FakeWindow* w = Window("w", {0, 0, 10, 10}, 1);
  h.QueueShow(w);
  h.QueueHide(w);
  h.ProcessQueues();
  EXPECT_TRUE(w->Visible);
  EXPECT_TRUE(w->Focused);
  EXPECT_EQ(h.Focused, w);
  h.QueueHide(w);
  h.QueueFree(w);
  h.QueueFree(w);
  h.ProcessQueues();
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "free w"), 1);
  EXPECT_EQ(h.WindowCount, 0);
  EXPECT_TRUE(h.HideQueue.empty() && h.ShowQueue.empty() && h.FreeQueue.empty());
}

// A pop-up shown while a dialog is modal leaves the focus in the dialog's
// editor, where the keys go; without modality it takes the focus.
TEST_F(ManagerTest, AWindowShownOutsideTheModalOneLeavesItTheFocus) {
  FakeWindow* dialog = Window("dialog", {0, 0, 10, 10}, 1);
  auto* editor = new FakeControl(dialog, "editor");
  FakeWindow* popup = Window("popup", {20, 20, 10, 10}, 2);
  popup->Visible = false;
  h.SetFocus(editor);
  h.SetModal(true, dialog);
  h.QueueShow(popup);
  h.QueueShow(dialog);
  h.ProcessQueues();
  EXPECT_TRUE(popup->Visible);
  EXPECT_EQ(h.Focused, dialog) << "the modal window itself still takes it";
  h.SetFocus(editor);
  h.QueueShow(popup);
  h.ProcessQueues();
  EXPECT_EQ(h.Focused, editor);
  EXPECT_TRUE(editor->Focused);

  h.SetModal(false, nullptr);
  h.QueueShow(popup);
  h.ProcessQueues();
  EXPECT_EQ(h.Focused, popup);
}

TEST_F(ManagerTest, SetFocusShowsAndRaisesTheWindow) {
  FakeWindow* a = Window("a", {0, 0, 10, 10}, 1);
  Window("b", {0, 0, 10, 10}, 1);
  auto* c = new FakeControl(a, "c");
  c->Visible = false;
  EXPECT_EQ(h.SetFocus(c), nullptr);
  EXPECT_TRUE(a->Visible && c->Visible && c->Focused);
  EXPECT_EQ(h.Windows.Items(h.Windows.Count() - 1), a);
  EXPECT_EQ(h.SetFocus(c), c);  // already focused: nothing changes
  EXPECT_TRUE(c->Focused);
}

TEST_F(ManagerTest, HidingEndsFocusModalityAndOwnHoverOnly) {
  FakeWindow* w = Window("w", {0, 0, 10, 10}, 1);
  auto* c = new FakeControl(w, "c");
  h.SetFocus(c);
  h.SetModal(true, w);
  h.Hovered = c;
  h.SetWindowVisible(w, false);
  EXPECT_EQ(h.Focused, nullptr);
  EXPECT_FALSE(h.Modal);
  EXPECT_EQ(h.ModalWindow, nullptr);
  EXPECT_EQ(h.Hovered, c);  // a child's hover stays
  h.Hovered = w;
  h.SetWindowVisible(w, false);
  EXPECT_EQ(h.Hovered, nullptr);

  h.SetModal(true, w);
  h.RemoveWindow(w);  // removal does not end modality
  EXPECT_TRUE(h.Modal);
  delete w;  // but freeing it does: nothing may point at a freed window
  EXPECT_FALSE(h.Modal);
}

TEST_F(ManagerTest, FreeingHoveredObjectsIsSafe) {
  FakeWindow* w = Window("w", {0, 0, 100, 100}, 1);
  auto* c = new FakeControl(w, "c");
  auto* obj = new FakeMapObject(TMapObjectClass::Npc, "npc");
  h.Hovered = c;
  h.PrevHovered = obj;
  h.Dragged = c;
  h.SetFocus(c);
  delete c;
  delete obj;
  EXPECT_EQ(h.Hovered, nullptr);
  EXPECT_EQ(h.PrevHovered, nullptr);
  EXPECT_EQ(h.Focused, nullptr);
  EXPECT_EQ(h.Dragged, nullptr);
  RunFrame(h);
  h.MouseDown(0, ssLeft, 5, 5);
  h.MouseUp(0, 0, 5, 5);
  // A window freed outside the queues leaves the list and the queues.
  h.QueueHide(w);
  delete w;
  EXPECT_EQ(h.WindowCount, 0);
  EXPECT_TRUE(h.HideQueue.empty());
  h.ProcessQueues();
}

TEST_F(ManagerTest, HintAfter400msOfRest) {
  FakeWindow* w = Window("w", {0, 0, 100, 100}, 1);
  auto* c = new FakeControl(w, "c");
  c->SetBounds(0, 0, 50, 50);
  c->HintEnabled = true;
  h.SetFocus(w);
  h.MouseMove(0, 10, 10);
  const uint32_t t0 = qel_NowTime;
  struct Case {
    uint32_t dt;
    bool popup, carrying, shown;
  } cases[] = {{400, false, false, false},
               {401, false, false, true},
               {1000, true, false, false},
               {1000, false, true, false}};
  FakeControl popup(nullptr, "pop");
  for (const Case& k : cases) {
    qel_NowTime = t0 + k.dt;
    h.Popup = k.popup ? &popup : nullptr;
    host.carrying = k.carrying;
    Log().clear();
    h.PaintAll();
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "hint c"), k.shown ? 1 : 0) << k.dt;
    h.Hovered = nullptr;
  }
  h.Popup = nullptr;
}

TEST_F(ManagerTest, EnterLeaveOnlyWithoutDragCapture) {
  FakeWindow* w = Window("w", {0, 0, 100, 100}, 1);
  auto* a = new FakeControl(w, "a");
  auto* b = new FakeControl(w, "b");
  a->SetBounds(0, 0, 10, 10);
  b->SetBounds(50, 50, 10, 10);
  h.SetFocus(w);
  h.MouseMove(0, 5, 5);
  RunFrame(h);
  RunFrame(h);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "enter a"), 1);
  h.MouseDown(0, ssLeft, 5, 5);
  Log().clear();
  h.MouseMove(ssLeft, 55, 55);
  RunFrame(h);
  RunFrame(h);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "leave a"), 0);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "enter b"), 0);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "drag a"), 1);
  h.MouseUp(0, 0, 55, 55);
  RunFrame(h);
  RunFrame(h);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "leave a"), 1);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "enter b"), 1);
}

TEST_F(ManagerTest, DraggedIconOnlyInFramesThatSetIt) {
  FakeControl item(nullptr, "item");
  h.Dragged = &item;
  h.IsDraggedItemPicture = [](const Tqel_GrBasic*) { return true; };
  h.MouseX = 100;
  h.MouseY = 50;
  h.DraggedIconPicture = 77;
  h.PaintAll();
  h.PaintAll();
  EXPECT_EQ(Log(), (std::vector<std::string>{"icon 77 82,32"}));
}

// A window that, like the plain window class, paints its children without
// testing its own visibility; it counts the manager's calls.
class CountingPlainWindow : public Tqel_Form {
 public:
  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override {
    ++Calls;
    Tqel_Form::PaintAndHitTest(handler);
  }
  int Calls = 0;
};

TEST_F(ManagerTest, HiddenWindowsArePassedOverUnlessSomethingInThemIsShown) {
  auto* w = new CountingPlainWindow();
  w->SetBounds(0, 0, 100, 100);
  h.AddWindow(w);
  auto* c = new FakeControl(w, "c");
  c->SetBounds(10, 10, 20, 20);
  w->SetVisible(false);  // the window and its control hidden
  h.PaintAll();
  EXPECT_EQ(w->Calls, 0);
  EXPECT_TRUE(Log().empty());

  c->Visible = true;  // a control shown inside the hidden window still draws
  h.PaintAll();
  EXPECT_EQ(w->Calls, 1);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "paint c"), 1);

  c->Visible = false;
  w->Visible = true;
  h.PaintAll();
  EXPECT_EQ(w->Calls, 2);
}

TEST(MenuHandlerClockTest, NowMillisecondsAndFontCells) {
  plat::LocalTimeRec t{2024, 2, 28, 23, 59, 59, 500, 3};
  plat::SetLocalTimeSource([&] { return t; });
  MarkProgramStart();
  EXPECT_EQ(NowMilliseconds(), 1000u);
  t = plat::LocalTimeRec{2024, 2, 29, 0, 0, 1, 0, 4};
  EXPECT_EQ(NowMilliseconds(), 1500u);
  t = plat::LocalTimeRec{2024, 2, 28, 0, 0, 0, 0, 3};
  EXPECT_EQ(NowMilliseconds(), 1000u);
  plat::SetLocalTimeSource({});
  int32_t w = -1, hgt = -1;
  FontCellSize(3, w, hgt);
  EXPECT_EQ(w, -1);
  FontCellSize(1, w, hgt);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(hgt, 19);
}

// Every registered window class: built, painted on 800x600, pressed, keyed,
// released, freed, without a crash.
TEST(WindowRegistryTest, EveryWindowClassSurvivesPaintAndInput) {
  Screen screen;
  CurrentScreen() = &screen;
  testsupport::UiPicCache cache;
  FakeHost host;
  ASSERT_FALSE(ClientRegistry().WindowClasses().empty());
  for (const TWindowClassEntry& entry : ClientRegistry().WindowClasses()) {
    SCOPED_TRACE(entry.name);
    Tqel_MenuHandler h;
    host.Bind(h);
    Tqel_Form* w = entry.create();
    ASSERT_NE(w, nullptr);
    h.AddWindow(w);
    h.QueueShow(w);
    const int x = w->Left + w->Width / 2, y = w->Top + w->Height / 2;
    h.MouseMove(0, x, y);
    RunFrame(h);
    h.MouseDown(0, ssLeft, x, y);
    uint16_t key = 13;
    h.KeyDown(key, 0);
    h.KeyPress('a');
    h.KeyUp(key, 0);
    h.MouseUp(0, 0, x, y);
    RunFrame(h);
    h.QueueFree(w);
    h.ProcessQueues();
    EXPECT_EQ(h.WindowCount, 0);
  }
  CurrentScreen() = nullptr;
}

}  // namespace
