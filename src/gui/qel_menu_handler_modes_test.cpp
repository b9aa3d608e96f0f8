// Routing of presses through the pop-up kinds, armed cursor actions, pick
// mode, blocking windows, work with tools, the scene editors and the shared
// dialogs, with a host that names its windows and logs what it is asked to
// do.
#include <gtest/gtest.h>

#include <map>

#include "gui/gui_test_fakes.h"
#include "gui/qel_input_rules.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"

using namespace guitest;

namespace {

using Lines = std::vector<std::string>;

class ModesHost : public FakeHost {
 public:
  TWidgetClass WidgetClass(const Tqel_GrBasic& w) const override {
    auto it = classes.find(&w);
    return it == classes.end() ? TWidgetClass::Other : it->second;
  }
  Tqel_GrBasic* Window(TNamedWindow n) const override {
    auto it = windows.find(n);
    return it == windows.end() ? nullptr : it->second;
  }
  Tqel_GrBasic* Control(TNamedControl n) const override {
    auto it = controls.find(n);
    return it == controls.end() ? nullptr : it->second;
  }
  TScrollPart ScrollPartOf(const Tqel_GrBasic& popup, const Tqel_GrBasic& w) const override {
    if (&w == thumb) return TScrollPart::Thumb;
    return FakeHost::ScrollPartOf(popup, w);
  }
  bool CursorActionMode() const override { return actionMode; }
  void SetCursorActionMode(bool on) override {
    actionMode = on;
    if (!on) cursorKind = 0;
  }
  int CursorKind() const override { return cursorKind; }
  void SetCursorKind(int k) override { cursorKind = k; }
  int CursorDisplayMode() const override { return displayMode; }
  bool CursorLocked() const override { return locked; }
  bool PickArmed() const override { return pick; }
  void ClearPickArmed() override { pick = false; }
  void CursorClickAction() override { Log().push_back("pick click"); }
  void CursorCancelAction() override { Log().push_back("pick cancel"); }
  bool LifeSkillExists() const override { return lifeSkill; }
  void ClearPracticeStates() override { Log().push_back("practice off"); }
  bool PorterEngaged() const override { return porter; }
  void ClearComposeStates() override { Log().push_back("compose off"); }
  void SendCancelPorter() override { Log().push_back("cancel porter"); }
  void SendCode160Sub31() override { Log().push_back("160/31"); }
  void SetTrainingStop() override { Log().push_back("training stop"); }
  void ClearRecipeAutoCompose() override { Log().push_back("auto compose off"); }
  void PressDialogCancel(TNamedWindow n) override {
    Log().push_back("cancel button " + std::to_string(static_cast<int>(n)));
  }
  void CancelDialog(TNamedWindow n) override {
    Log().push_back("cancel " + std::to_string(static_cast<int>(n)));
    if (onCancel) onCancel();
  }
  void CloseDropDownTextInput() override { Log().push_back("close dropdown"); }
  bool OkCancelTagIsPendingCommand() const override { return pendingCommand; }
  void CloseTrainingWindow() override { Log().push_back("close training"); }
  int MapWorkKind() const override { return workKind; }
  uint16_t HeldToolItem() const override { return tool; }
  int OwnManActionState() const override { return actionState; }
  void StopOwnWalking() override { Log().push_back("stop walking"); }
  void EndMapWork() override { Log().push_back("end work"); }
  bool ResourceWorkRunning() const override { return resourceWork; }
  void StopResourceWork() override { Log().push_back("stop resource"); }
  bool SceneWorkStarted() const override { return workStarted; }
  int CursorWorkKind() const override { return cursorWorkKind; }
  void SendWorkAction(int a) override { Log().push_back("work action " + std::to_string(a)); }
  bool ClickNamesOption() const override { return clickNames; }
  bool ThirdRebirth() const override { return rebirth; }
  int OwnBodyFigure() const override { return figure; }
  bool OwnManRidingHorse() const override { return riding; }
  void SendHorseRide(uint8_t m) override { Log().push_back("horse " + std::to_string(m)); }
  bool RacePlaceFlag() const override { return racePlace; }
  bool RaceDoneFlag() const override { return raceDone; }
  int FamousFightPage() const override { return famousPage; }
  std::string ClipboardText() const override { return clipboard; }
  bool LayoutEditorActive(TLayoutEditor e) const override {
    return e == TLayoutEditor::Headquarters ? hqEditor : homeEditor;
  }
  // The scene modules log one line per call: what and where.
  void DicePress(int b, TShiftState, int32_t, int32_t) override { Mod("dice press", b); }
  void DiceMove(TShiftState, int32_t, int32_t) override { Mod("dice move"); }
  void DiceRelease(int b, TShiftState, int32_t, int32_t) override { Mod("dice release", b); }
  bool DemoWindowOpen() const override { return demoOpen; }
  void DemoPress(int32_t, int32_t, int b) override { Mod("demo press", b); }
  void BuildShipPress(int b, TShiftState, int32_t, int32_t) override { Mod("ship press", b); }
  void BuildShipMove(TShiftState, int32_t, int32_t) override { Mod("ship move"); }
  void BuildShipRelease(int b, TShiftState, int32_t, int32_t) override { Mod("ship release", b); }
  void BuildLightPress(int b, TShiftState, int32_t, int32_t) override { Mod("light press", b); }
  void BuildLightMove(TShiftState, int32_t, int32_t) override { Mod("light move"); }
  void BuildLightRelease(int b, TShiftState, int32_t, int32_t) override { Mod("light release", b); }
  void LayoutPaletteRightPress(TLayoutEditor e, TShiftState, int32_t, int32_t) override {
    Mod(Ed(e) + " palette");
  }
  void LayoutBeginDrag(TLayoutEditor e) override { Mod(Ed(e) + " drag"); }
  void LayoutEndDrag(TLayoutEditor e) override { Mod(Ed(e) + " drop"); }
  void LayoutTrack(TLayoutEditor e, int32_t, int32_t) override { Mod(Ed(e) + " track"); }
  void SeaBuildRightPress(TShiftState, int32_t, int32_t) override { Mod("sea build rpress"); }
  void SeaZonePress(int32_t, int32_t) override { Mod("sea zone press"); }
  void SeaZoneRelease() override { Mod("sea zone release"); }
  void SeaZoneMove(int32_t, int32_t) override { Mod("sea zone move"); }

  static std::string Ed(TLayoutEditor e) {
    return e == TLayoutEditor::Headquarters ? "hq" : "home";
  }
  static void Mod(const std::string& what, int button = -1) {
    Log().push_back(button < 0 ? what : what + " " + std::to_string(button));
  }

  std::map<const Tqel_GrBasic*, TWidgetClass> classes;
  std::map<TNamedWindow, Tqel_GrBasic*> windows;
  std::map<TNamedControl, Tqel_GrBasic*> controls;
  const Tqel_GrBasic* thumb = nullptr;
  bool actionMode = false;
  int cursorKind = 0;
  int displayMode = 0;
  bool locked = false;
  bool pick = false;
  bool lifeSkill = false;
  bool porter = false;
  bool pendingCommand = false;
  std::function<void()> onCancel;
  int workKind = 0;
  uint16_t tool = 0;
  int actionState = 0;
  bool resourceWork = false;
  bool workStarted = false;
  int cursorWorkKind = 0;
  bool clickNames = true;
  bool rebirth = false;
  int figure = 0;
  bool riding = false;
  bool racePlace = false;
  bool raceDone = false;
  int famousPage = 0;
  std::string clipboard;
  bool hqEditor = false;
  bool homeEditor = false;
  bool demoOpen = false;
};

struct ModesTest : ::testing::Test {
  Tqel_MenuHandler h;
  ModesHost host;
  FakeWindow* win = nullptr;
  FakeControl* ctl = nullptr;
  void SetUp() override {
    host.Bind(h);
    qel_NowTime = 10000;
    h.SceneEnterTick = 0;
    win = MakeWindow("win", {100, 100, 200, 200});
    ctl = new FakeControl(win, "ctl");
    Log().clear();
  }
  void TearDown() override { FreeRegistered(h); }
  FakeWindow* MakeWindow(const char* name, TRect r) {
    auto* w = new FakeWindow(name, r, 1);
    w->Visible = true;
    h.AddWindow(w);
    return w;
  }
  void Press(int button, Tqel_HoverTarget* hovered, int x = 400, int y = 300) {
    h.Hovered = hovered;
    h.MouseDown(button, 0, x, y);
    h.MouseUp(button, 0, x, y);
    h.Hovered = nullptr;
  }
  Lines Take() {
    Lines l = Log();
    Log().clear();
    return l;
  }
};

TEST(ToolTable, ToolsKeepOnlyTheWorkOfTheirKind) {
  struct Case {
    int kind;
    uint16_t item;
    bool keeps;
  } cases[] = {
      {1, 45010, true},  {1, 45423, true},  {2, 45001, true},  {2, 45425, true},
      {3, 45007, true},  {3, 45421, true},  {4, 45014, true},  {4, 45269, true},
      {4, 45428, true},  {1, 45001, false}, {2, 45010, false}, {4, 45421, false},
      {0, 45010, false}, {5, 45010, false}, {1, 0, false},     {3, 45008, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qel_input::ToolServesWorkKind(c.kind, c.item), c.keeps) << c.kind << " " << c.item;
}

TEST_F(ModesTest, PressWhileWorkingWithATool) {
  host.cursorKind = qel_input::kCursorMapWork;
  host.workKind = 2;
  auto* bar = MakeWindow("bar", {0, 500, 800, 600});
  auto* barButton = new FakeControl(bar, "barbtn");
  auto* log = new FakeControl(nullptr, "log");  // a window that logs every event
  h.AddWindow(log);
  host.windows[TNamedWindow::ControlBar] = bar;
  host.windows[TNamedWindow::NoticeLog] = log;
  host.classes[barButton] = TWidgetClass::Button;
  Log().clear();

  struct Case {
    const char* name;
    uint16_t tool;
    int actionState;
    int button;
    Tqel_HoverTarget* hovered;
    Lines expect;
  } cases[] = {
      {"matching tool", 45018, 0, 0, nullptr, {"stop walking"}},
      {"other tool", 45010, 0, 0, nullptr, {"stop walking", "end work"}},
      {"on a window too", 45010, 0, 0, ctl, {"stop walking", "end work"}},
      {"acting", 45010, 1, 0, nullptr, {}},
      {"control bar button", 45010, 0, 0, barButton, {"down barbtn"}},
      {"notice log left", 45010, 0, 0, log, {"dbl log"}},
      {"notice log right", 45010, 0, 1, log, {"rdown log"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.tool = c.tool;
    host.actionState = c.actionState;
    h.Focused = nullptr;
    Press(c.button, c.hovered);
    EXPECT_EQ(Take(), c.expect);
  }
  // In display mode 2 presses go their usual way.
  host.displayMode = 2;
  Press(0, nullptr);
  EXPECT_EQ(Take(), (Lines{"walk 400,300"}));
}

TEST_F(ModesTest, ArmedActionClicks) {
  auto* okc = MakeWindow("okc", {0, 0, 10, 10});
  auto* timed = MakeWindow("timed", {0, 0, 10, 10});
  auto* bar = MakeWindow("bar", {0, 500, 800, 600});
  auto* barButton = new FakeControl(bar, "barbtn");
  auto* stove = MakeWindow("stove", {0, 0, 10, 10});
  host.windows[TNamedWindow::OkCancel] = okc;
  host.windows[TNamedWindow::TimedOkCancel] = timed;
  host.windows[TNamedWindow::ControlBar] = bar;
  host.classes[barButton] = TWidgetClass::Button;
  const std::string interrupted = plat::Utf8ToGbk("合成中断");

  struct Case {
    const char* name;
    bool locked, okcVisible, stove, porter, lifeSkill;
    int kind;
    Tqel_HoverTarget* hovered;
    bool consumed;
    int kindAfter;
    Lines expect;
  } cases[] = {
      {"locked", true, true, false, false, false, 5, nullptr, true, 5, {"cancel button 4"}},
      {"locked, timed", true, false, false, false, false, 5, nullptr, true, 5, {"cancel button 5"}},
      {"bar button", false, false, false, false, false, 5, barButton, true, 5, {"down barbtn"}},
      {"no life skill", false, false, false, false, false, 5, nullptr, false, 5, {}},
      {"practice", false, false, false, false, true, 5, nullptr, false, 5, {"practice off"}},
      {"practice 88", false, false, false, false, true, 88, nullptr, true, 0, {"practice off"}},
      {"stove compose porter",
       false,
       false,
       true,
       true,
       false,
       89,
       nullptr,
       true,
       0,
       {"cancel porter", "160/31", "compose off"}},
      {"stove compose", false, false, true, false, false, 89, nullptr, true, 0, {"compose off"}},
      {"stove other", false, false, true, true, false, 7, nullptr, true, 0, {"compose off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.locked = c.locked;
    okc->Visible = c.okcVisible;
    timed->Visible = true;
    host.windows[TNamedWindow::GoldStove] = c.stove ? stove : nullptr;
    host.porter = c.porter;
    host.lifeSkill = c.lifeSkill;
    host.cursorKind = c.kind;
    host.actionMode = true;
    host.notices.clear();
    Log().clear();
    h.Hovered = c.hovered;
    EXPECT_EQ(h.ActionModeClick(0, 0, 1, 1), c.consumed);
    EXPECT_EQ(host.cursorKind, c.kindAfter);
    EXPECT_EQ(Take(), c.expect);
    const bool noticed = c.stove && c.porter && c.kind == 89;
    EXPECT_EQ(host.notices, noticed ? Lines{interrupted} : Lines{});
  }
}

TEST_F(ModesTest, ArmedActionKindsInThePress) {
  auto* training = MakeWindow("training", {0, 0, 10, 10});
  auto* recipe = MakeWindow("recipe", {0, 0, 10, 10});
  host.actionMode = true;
  // Kind 45 with the training window: an unconsumed click stops the drill.
  host.windows[TNamedWindow::Training] = training;
  host.cursorKind = 45;
  Press(0, training);
  EXPECT_EQ(Take(), (Lines{"training stop"}));
  host.windows.erase(TNamedWindow::Training);
  // Kind 48 with the recipe window: the automatic compose ends.
  host.windows[TNamedWindow::Recipe] = recipe;
  host.cursorKind = 48;
  Press(0, nullptr);
  EXPECT_EQ(Take(), (Lines{"auto compose off"}));
  // Other kinds: the click is all; no walk.
  host.cursorKind = 7;
  Press(0, nullptr);
  EXPECT_TRUE(Take().empty());
  // Display mode 3 lets the press go on.
  host.displayMode = 3;
  Press(0, nullptr);
  EXPECT_EQ(Take(), (Lines{"walk 400,300"}));
}

TEST_F(ModesTest, PickTargetMode) {
  FakeMapObject itemNpc(TMapObjectClass::ItemNpc, "inpc");
  host.pick = true;
  Press(0, nullptr);
  EXPECT_FALSE(host.pick);
  host.pick = true;
  Press(1, nullptr);
  EXPECT_EQ(Take(), (Lines{"pick click", "pick cancel"}));
  // An item-NPC pick that missed goes on as a plain press.
  host.pick = true;
  host.cursorKind = qel_input::kCursorItemNpcPick;
  Press(0, nullptr);
  EXPECT_EQ(host.cursorKind, 0);
  EXPECT_EQ(Take(), (Lines{"pick click", "walk 400,300"}));
  host.pick = true;
  host.cursorKind = qel_input::kCursorItemNpcPick;
  Press(0, &itemNpc);
  EXPECT_EQ(host.cursorKind, qel_input::kCursorItemNpcPick);
  EXPECT_EQ(Take(), (Lines{"pick click"}));
}

TEST_F(ModesTest, WindowsThatBlockPressesElsewhere) {
  auto* training = MakeWindow("training", {0, 0, 10, 10});
  auto* trainingButton = new FakeControl(training, "tb");
  auto* camp = MakeWindow("camp", {0, 0, 10, 10});
  auto* campButton = new FakeControl(camp, "cb");
  auto* box = MakeWindow("box", {0, 0, 10, 10});
  auto* input = MakeWindow("input", {0, 0, 10, 10});
  box->Visible = false;
  input->Visible = false;
  host.windows[TNamedWindow::MessageBox] = box;
  host.windows[TNamedWindow::TextInput] = input;
  host.controls[TNamedControl::TrainingButton3] = trainingButton;
  host.controls[TNamedControl::CampSelectButton2] = campButton;
  Log().clear();

  host.windows[TNamedWindow::Training] = training;
  Press(0, ctl);
  Press(0, nullptr);  // the map too
  EXPECT_TRUE(Take().empty());
  Press(0, trainingButton);
  EXPECT_EQ(Take(), (Lines{"down tb", "up tb"}));
  host.displayMode = 2;  // a mini-game's command lifts the block
  Press(0, ctl);
  EXPECT_EQ(Take(), (Lines{"down ctl", "up ctl"}));
  host.displayMode = 0;
  box->Visible = true;  // so does the message box
  Press(0, ctl);
  EXPECT_EQ(Take(), (Lines{"down ctl", "up ctl"}));
  box->Visible = false;
  host.windows.erase(TNamedWindow::Training);

  host.windows[TNamedWindow::CampSelect] = camp;
  h.SetFocus(nullptr);  // the release would go to the focused control
  Press(0, ctl);
  EXPECT_TRUE(Take().empty());
  Press(0, campButton);
  EXPECT_EQ(Take(), (Lines{"down cb", "up cb"}));
  input->Visible = true;
  Press(0, ctl);
  EXPECT_EQ(Take(), (Lines{"down ctl", "up ctl"}));
}

TEST_F(ModesTest, ResourceWorkAndWorkReport) {
  FakeMapObject itemNpc(TMapObjectClass::ItemNpc, "inpc");
  host.resourceWork = true;
  Press(0, &itemNpc);
  EXPECT_TRUE(Take().empty());
  Press(1, ctl);
  EXPECT_EQ(Take(), (Lines{"stop resource"}));
  host.resourceWork = false;
  host.workStarted = true;
  host.cursorWorkKind = 4;
  Press(2, nullptr);  // even a middle press reports the stop
  EXPECT_EQ(Take(), (Lines{"work action 3"}));
}

TEST_F(ModesTest, SelectListPopup) {
  auto* list = MakeWindow("list", {0, 0, 50, 50});
  auto* scroll = new FakeControl(list, "scroll");
  host.classes[list] = TWidgetClass::SelectForm;
  host.classes[scroll] = TWidgetClass::Button;
  h.SetPopup(list);
  h.ShowQueue.clear();
  Log().clear();

  Press(0, scroll);  // a button keeps the list open
  EXPECT_EQ(h.Popup, list);
  Press(0, list);  // a row picks and closes
  EXPECT_EQ(h.Popup, nullptr);
  EXPECT_FALSE(list->Visible);
  EXPECT_EQ(Take().at(0), "down scroll");
  list->Visible = true;
  h.SetPopup(list);
  Press(1, nullptr);  // any other press closes
  EXPECT_EQ(h.Popup, nullptr);
  EXPECT_TRUE(h.ShowQueue.empty());
}

TEST_F(ModesTest, RankPopupTakesTheLeftPressWherever) {
  auto* rank = MakeWindow("rank", {0, 0, 50, 50});
  host.windows[TNamedWindow::RankPop] = rank;
  h.SetPopup(rank);
  Log().clear();
  Press(0, ctl);
  EXPECT_EQ(h.Popup, nullptr);
  EXPECT_FALSE(rank->Visible);
  EXPECT_TRUE(h.ShowQueue.empty());
  EXPECT_EQ(Take(), (Lines{"down rank"}));  // ctl gets nothing
}

TEST_F(ModesTest, DropDownScrollPartsAndThumbFocus) {
  auto* drop = MakeWindow("drop", {0, 0, 50, 50});
  auto* up = new FakeControl(drop, "up");
  auto* thumb = new FakeControl(drop, "thumb");
  host.thumb = thumb;
  host.controls[TNamedControl::TextInputDropDown] = drop;
  h.SetPopup(drop);
  Log().clear();
  h.Hovered = thumb;
  h.MouseDown(0, 0, 1, 1);
  EXPECT_EQ(h.Focused, thumb);
  EXPECT_EQ(h.ButtonFlags & 3, 3);
  EXPECT_EQ(h.Popup, drop);
  h.MouseUp(0, 0, 1, 1);
  // The press then goes on through the ordinary routing, which presses the
  // hovered part once more and takes the focus to it.
  h.Hovered = up;
  h.MouseDown(0, 0, 1, 1);
  EXPECT_EQ(h.Popup, drop);
  h.MouseUp(0, 0, 1, 1);
  EXPECT_EQ(Take(), (Lines{"down thumb", "down thumb", "up thumb", "down up", "down up", "up up"}));
  Press(0, ctl);  // elsewhere: closed, and the press goes on
  EXPECT_EQ(h.Popup, nullptr);
  EXPECT_FALSE(drop->Visible);
  EXPECT_EQ(Take().at(0), "down ctl");

  // The scrolling pop-up list focuses its thumb the same way.
  drop->Visible = true;
  h.SetScrollPopup(drop);
  h.Focused = nullptr;
  h.Hovered = thumb;
  h.MouseDown(0, 0, 1, 1);
  EXPECT_EQ(h.Focused, thumb);
  EXPECT_EQ(h.ScrollPopup, drop);
  h.MouseUp(0, 0, 1, 1);
}

TEST_F(ModesTest, SceneModulesByKind) {
  struct Case {
    int kind;
    Lines down, up, move;
  } cases[] = {
      {4, {"dice press 1", "repeat", "dice press 0"}, {"dice release 0"}, {"dice move"}},
      {5, {"ship press 0"}, {"ship release 0"}, {"ship move"}},
      {6, {}, {}, {"hq track"}},
      {7, {"hq drag"}, {"hq drop"}, {"hq track"}},
      {8, {}, {}, {"home track"}},
      {9, {"home drag"}, {"home drop"}, {"home track"}},
      {10, {"demo press 0"}, {}, {}},
      {11, {"light press 0"}, {"light release 0"}, {"light move"}},
      {12, {"sea zone press"}, {"sea zone release"}, {"sea zone move"}},
  };
  host.hqEditor = host.homeEditor = host.demoOpen = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    host.sceneKind = c.kind;
    if (c.kind == 4) {
      // A right press reaches the dice at once, a left one after the routing.
      h.Hovered = nullptr;
      h.MouseDown(1, 0, 5, 5);
      h.ButtonFlags = 0;
      h.MouseDown(0, 0, 5, 5);
    } else {
      h.Hovered = nullptr;
      h.MouseDown(0, 0, 5, 5);
    }
    Lines got = Take();
    // Layout maps walk; only the editor lines matter here.
    got.erase(std::remove_if(got.begin(), got.end(),
                             [](const std::string& l) { return l.rfind("walk", 0) == 0; }),
              got.end());
    EXPECT_EQ(got, c.down);
    h.MouseUp(0, 0, 5, 5);
    EXPECT_EQ(Take(), c.up);
    h.MouseMove(0, 6 + c.kind, 6);
    EXPECT_EQ(Take(), c.move);
  }
  // Right presses reach the editors' palettes first.
  host.sceneKind = 7;
  Press(1, ctl);
  host.sceneKind = 9;
  Press(1, ctl);
  host.sceneKind = 12;
  Press(1, ctl);
  Lines got = Take();
  EXPECT_EQ(got.front(), "hq palette");
  EXPECT_NE(std::find(got.begin(), got.end(), "home palette"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "sea build rpress"), got.end());
}

TEST_F(ModesTest, InactiveEditorsAndModalBuilders) {
  host.sceneKind = 7;
  Press(0, nullptr);
  Press(1, nullptr);
  EXPECT_EQ(Take(), (Lines{"hq drop", "repeat", "hq drop"}));  // releases still drop
  auto* dlg = MakeWindow("dlg", {0, 0, 10, 10});
  h.SetModal(true, dlg);
  host.sceneKind = 5;
  Press(0, nullptr);
  EXPECT_EQ(Take(), (Lines{"ship release 0"}));  // no press while modal
}

struct RaceTest : ModesTest {
  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;
  Tqel_MsgSender* saved = nullptr;
  void SetUp() override {
    ModesTest::SetUp();
    ResetLinkServices();
    sender = std::make_unique<Tqel_MsgSender>(link);
    saved = qel_MsgSender;
    qel_MsgSender = sender.get();
  }
  void TearDown() override {
    qel_MsgSender = saved;
    ResetLinkServices();
    ModesTest::TearDown();
  }
  Lines Queued() {
    Lines out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
};

TEST_F(RaceTest, GroundPressOnTheRaceMapReportsThePlace) {
  host.sceneNumber = 6457;
  host.racePlace = true;
  Press(0, nullptr);
  EXPECT_EQ(Queued(), (Lines{std::string("\x9B\x2A", 2)}));
  Press(1, nullptr);  // not on a right press
  Press(0, ctl);      // nor on a window
  host.raceDone = true;
  Press(0, nullptr);
  host.raceDone = false;
  host.sceneNumber = 6458;
  Press(0, nullptr);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(ModesTest, PressOnAMan) {
  FakeMapObject other(TMapObjectClass::Man, "other");
  FakeMapObject own(TMapObjectClass::Man, "own");
  own.IsOwnMan = true;
  Press(0, &other);
  host.clickNames = false;
  Press(0, &other);
  EXPECT_EQ(Take(), (Lines{"man"}));

  struct Case {
    bool rebirth;
    int figure;
    bool riding;
    int sceneKind;
    bool dismounts;
  } cases[] = {
      {true, 20, true, 0, true},   {true, 25, true, 0, true},   {true, 146, true, 0, true},
      {true, 151, true, 0, true},  {true, 26, true, 0, false},  {true, 145, true, 0, false},
      {false, 20, true, 0, false}, {true, 20, false, 0, false}, {true, 20, true, 1, false},
  };
  for (const Case& c : cases) {
    host.rebirth = c.rebirth;
    host.figure = c.figure;
    host.riding = c.riding;
    host.sceneKind = c.sceneKind;
    Press(0, &own);
    Lines got = Take();
    const bool sent = std::find(got.begin(), got.end(), "horse 2") != got.end();
    EXPECT_EQ(sent, c.dismounts) << c.figure << " " << c.sceneKind;
  }
}

TEST_F(ModesTest, FamousFightPageButtonsShowTheHandOnlyOverOtherPages) {
  auto* war = MakeWindow("war", {0, 0, 300, 300});
  FakeControl* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = new FakeControl(war, "page" + std::to_string(i + 1));
    host.classes[pages[i]] = TWidgetClass::Button;
    host.controls[static_cast<TNamedControl>(static_cast<int>(TNamedControl::FamousFightPage1) +
                                             i)] = pages[i];
  }
  host.windows[TNamedWindow::FamousFight] = war;
  host.famousPage = 2;
  h.Hovered = pages[1];
  h.MouseMove(0, 1, 1);
  EXPECT_EQ(pages[0]->Tag, 8);
  EXPECT_EQ(pages[1]->Tag, 0);
  EXPECT_EQ(pages[2]->Tag, 8);
  h.Hovered = pages[0];
  h.MouseMove(0, 2, 2);
  EXPECT_EQ(pages[1]->Tag, 8);
  EXPECT_EQ(pages[0]->Tag, 8);  // another page: the hand
  // Over something that is not a button nothing changes.
  pages[1]->Tag = 5;
  h.Hovered = ctl;
  h.MouseMove(0, 3, 3);
  EXPECT_EQ(pages[1]->Tag, 5);
}

TEST_F(ModesTest, RightPressOnTheChatEditorPastes) {
  auto* bar = MakeWindow("bar", {0, 500, 800, 600});
  auto* chat = new FakeControl(bar, "chat");
  host.windows[TNamedWindow::ControlBar] = bar;
  host.classes[chat] = TWidgetClass::Editor;
  host.classes[ctl] = TWidgetClass::Editor;
  host.clipboard = "a\xB0\xA1";
  Log().clear();
  Press(1, chat);
  EXPECT_EQ(host.typed, "a\xB0\xA1");
  host.typed.clear();
  Press(1, ctl);  // another window's editor: no paste, and the press ends
  EXPECT_TRUE(host.typed.empty());
  host.sceneKind = 5;
  Press(1, ctl);
  EXPECT_EQ(Take(), (Lines{"rdown chat", "rdown ctl", "rdown ctl", "ship release 1"}));
}

TEST_F(ModesTest, NewModalWindowDismissesTheSharedDialogs) {
  auto* box = MakeWindow("box", {0, 0, 10, 10});
  auto* okc = MakeWindow("okc", {0, 0, 10, 10});
  auto* input = MakeWindow("input", {0, 0, 10, 10});
  auto* drop = MakeWindow("drop", {0, 0, 10, 10});
  auto* other = MakeWindow("other", {0, 0, 10, 10});
  auto* next = MakeWindow("next", {0, 0, 10, 10});
  host.windows[TNamedWindow::MessageBox] = box;
  host.windows[TNamedWindow::OkCancel] = okc;
  host.windows[TNamedWindow::TextInput] = input;
  host.windows[TNamedWindow::DropDownTextInput] = drop;
  struct Case {
    Tqel_GrBasic* old;
    Lines expect;
    bool hidden;
  } cases[] = {
      {box, {}, true},
      {okc, {"cancel 4"}, true},
      {input, {"cancel 6"}, true},
      {drop, {"close dropdown"}, false},
      {other, {}, false},
  };
  for (const Case& c : cases) {
    h.HideQueue.clear();
    h.SetModal(true, c.old);
    Log().clear();
    h.SetModal(true, next);
    EXPECT_EQ(Take(), c.expect);
    EXPECT_EQ(h.HideQueue.size(), c.hidden ? 1u : 0u);
    EXPECT_EQ(h.ModalWindow, next);
  }
  // The same window again dismisses nothing.
  h.HideQueue.clear();
  h.SetModal(true, box);
  h.SetModal(true, box);
  EXPECT_TRUE(h.HideQueue.empty());

  // A cancel callback that opens a modal window of its own does not cancel
  // the dialog a second time; the new window still takes the role.
  h.SetModal(true, okc);
  host.onCancel = [&] { h.SetModal(true, box); };
  Log().clear();
  h.SetModal(true, next);
  EXPECT_EQ(Take(), (Lines{"cancel 4"}));
  EXPECT_EQ(h.ModalWindow, next);
}

TEST_F(ModesTest, PendingCommandQuestionClosesTheTrainingWindow) {
  auto* okc = MakeWindow("okc", {0, 0, 10, 10});
  auto* box = MakeWindow("box", {0, 0, 10, 10});
  auto* casino = MakeWindow("casino", {0, 0, 10, 10});
  auto* training = MakeWindow("training", {0, 0, 10, 10});
  host.windows[TNamedWindow::OkCancel] = okc;
  host.windows[TNamedWindow::MessageBox] = box;
  host.windows[TNamedWindow::Casino] = casino;
  host.windows[TNamedWindow::Training] = training;
  auto* other = MakeWindow("other", {0, 0, 10, 10});
  struct Case {
    bool pending;
    Tqel_GrBasic* window;
    bool closes;
  } cases[] = {
      {false, other, false}, {true, other, true},   {true, okc, true},
      {true, box, false},    {true, casino, false}, {true, nullptr, true},
  };
  for (const Case& c : cases) {
    host.pendingCommand = c.pending;
    h.Modal = false;  // no old modal window to dismiss
    h.ModalWindow = nullptr;
    Log().clear();
    h.SetModal(c.window != nullptr, c.window);
    EXPECT_EQ(Take(), c.closes ? Lines{"close training"} : Lines{});
  }
  host.windows.erase(TNamedWindow::Training);
  h.SetModal(true, other);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
