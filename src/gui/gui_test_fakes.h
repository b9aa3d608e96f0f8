#pragma once
// Small widgets, windows, map objects and an input host for the GUI tests.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "gui/cursor/map_object.h"

namespace guitest {

// Every call that reaches a fake, in order.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// An 800x600 target the fakes paint on.
struct Screen {
  std::vector<uint16_t> pixels = std::vector<uint16_t>(800 * 600, 0);
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 800 + x]; }
};
inline Screen*& CurrentScreen() {
  static Screen* s = nullptr;
  return s;
}
inline void Fill(const TRect& r, uint16_t colour) {
  Screen* s = CurrentScreen();
  if (!s) return;
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, 600); ++y)
    for (int x = std::max(r.Left, 0); x < std::min(r.Right, 800); ++x)
      s->pixels[static_cast<size_t>(y) * 800 + x] = colour;
}

class FakeControl : public Tqel_GrBasic {
 public:
  FakeControl(Tqel_GrBasic* parent, std::string name, uint16_t colour = 0x07E0)
      : Tqel_GrBasic(parent), name_(std::move(name)), colour_(colour) {
    Visible = true;
    Enabled = true;
  }
  ~FakeControl() override { Log().push_back("free " + name_); }
  void Paint() override {
    Log().push_back("paint " + name_);
    Fill(ScreenRect(), colour_);
  }
  void PaintAndHitTest(Tqel_MenuHandler& h) override {
    if (!Visible) return;
    Paint();
    HitTestSelf(h);
    for (int32_t i = Children.Count(); i-- > 0;) Children.Items(i)->PaintAndHitTest(h);
  }
  void ShowHint() override { Log().push_back("hint " + name_); }
  void MouseDown(TShiftState, int32_t, int32_t) override { Log().push_back("down " + name_); }
  void MouseUp(TShiftState, int32_t, int32_t) override { Log().push_back("up " + name_); }
  void RightMouseDown(TShiftState, int32_t, int32_t) override { Log().push_back("rdown " + name_); }
  void MouseDrag(TShiftState, int32_t, int32_t) override { Log().push_back("drag " + name_); }
  void KeyDown(uint16_t& key, TShiftState) override {
    Log().push_back("key " + name_ + " " + std::to_string(key));
  }
  void KeyUp(uint16_t& key, TShiftState) override {
    Log().push_back("keyup " + name_ + " " + std::to_string(key));
  }
  void DblClick() override { Log().push_back("dbl " + name_); }
  void MouseEnter() override { Log().push_back("enter " + name_); }
  void MouseLeave() override { Log().push_back("leave " + name_); }

  std::string name_;
  uint16_t colour_;
};

// A window that fills its rectangle, claims the hover, then paints its
// children; a press on it closes it through the hide queue when asked.
class FakeWindow : public Tqel_Form {
 public:
  FakeWindow(std::string name, TRect r, uint16_t colour) : name_(std::move(name)), colour_(colour) {
    SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  ~FakeWindow() override { Log().push_back("free " + name_); }
  void Paint() override { Fill(GetBounds(), colour_); }
  void PaintAndHitTest(Tqel_MenuHandler& h) override {
    if (!Visible) return;
    Paint();
    if (GetBounds().Contains(h.MouseX, h.MouseY)) h.Hovered = this;
    Tqel_Form::PaintAndHitTest(h);
  }
  void MouseDown(TShiftState, int32_t, int32_t) override { Log().push_back("down " + name_); }
  void MouseUp(TShiftState, int32_t, int32_t) override { Log().push_back("up " + name_); }

  std::string name_;
  uint16_t colour_;
};

class FakeMapObject : public Tqel_MapObject {
 public:
  FakeMapObject(TMapObjectClass c, std::string name) : Tqel_MapObject(c), name_(std::move(name)) {}
  void Click() override { Log().push_back("click " + name_); }
  void RightClick() override { Log().push_back("rclick " + name_); }
  void DblClick() override { Log().push_back("dblobj " + name_); }
  std::string name_;
};

class FakeHost : public Tqel_InputHost,
                 public TBattleInput,
                 public TSceneGameInput,
                 public TSceneEditorInput,
                 public TWindowsInput {
 public:
  // Binds this host to the manager as the stage does, answering for every
  // area's input too.
  void Bind(Tqel_MenuHandler& h) {
    h.Host = this;
    h.Input = TInputAreas{this, this, this, this};
  }
  int Stage() const override { return stage; }
  bool InputLocked() const override { return locked; }
  int SceneKind() const override { return sceneKind; }
  int SceneNumber() const override { return sceneNumber; }
  bool ScenePaused() const override { return paused; }
  bool ObjectClicksBlocked() const override { return blocked; }
  TPoint MapOrigin() const override { return origin; }
  int16_t StunnedCounter() const override { return stunned; }
  int16_t ParalysedCounter() const override { return paralysed; }
  bool WaitingForAnswer() const override { return waiting; }
  bool InBattle() const override { return inBattle; }
  bool OnBoat() const override { return onBoat; }
  bool HasBoatManager() const override { return true; }
  bool CursorCarriesObject() const override { return carrying; }
  void WalkTo(int32_t x, int32_t y) override { Log().push_back(Pt("walk", x, y)); }
  void BoatSailTo(int32_t x, int32_t y) override { Log().push_back(Pt("sail", x, y)); }
  void ElementSceneWalk(int32_t x, int32_t y) override { Log().push_back(Pt("ewalk", x, y)); }
  bool HomeHandlePress(TShiftState, int32_t x, int32_t y) override {
    Log().push_back(Pt("home", x, y));
    return homeUses;
  }
  void AddNotice(const std::string& text) override { notices.push_back(text); }
  void RepeatCursorAction() override { Log().push_back("repeat"); }
  void ManClicked(Tqel_MapObject&) override { Log().push_back("man"); }
  void BattlePress(int32_t, int32_t, int) override { Log().push_back("battle"); }
  // --- keys: each receiver logs what it got
  void HotKey(THotKeyAction a, int n, int32_t, int32_t) override {
    static const char* const names[] = {
        "fold",    "altf4",   "noticemode", "jump",  "gmjump",   "skill",  "weaponskill",
        "command", "gmwindow", "debug",     "gmmove", "gmevent", "assist", "shortcut",
        "sysbutton", "clearchat"};
    Log().push_back(std::string("hot ") + names[static_cast<int>(a)] + " " + std::to_string(n));
  }
  TWidgetClass WidgetClass(const Tqel_GrBasic& w) const override {
    return std::find(editors.begin(), editors.end(), &w) != editors.end() ? TWidgetClass::Editor
                                                                           : TWidgetClass::Other;
  }
  bool SceneCtrlExists() const override { return sceneCtrl; }
  bool GmFlag() const override { return gm; }
  uint32_t OwnRoleId() const override { return roleId; }
  int32_t CommandButtonCommand(int n) const override { return commands[n]; }
  int CursorKind() const override { return cursorKind; }
  void SetCursorKind(int kind) override {
    cursorKind = kind;
    Log().push_back("cursor " + std::to_string(kind));
  }
  bool PickArmed() const override { return pickArmed; }
  bool CursorActionMode() const override { return actionMode; }
  int32_t RoleBusy() const override { return busy; }
  void ClearWorldMapMarkers() override { Log().push_back("markers"); }
  void AskText(const std::string&, std::function<void(const std::string&)> answer) override {
    Log().push_back("ask");
    pendingAnswer = std::move(answer);
  }
  void RelayKey(uint16_t key, TShiftState) override {
    if (logRelay) Log().push_back("relay " + std::to_string(key));
  }
  void MiniGameKeyDown(uint16_t& key, TShiftState) override {
    Log().push_back("minigame " + std::to_string(key));
  }
  void BattleKeyDown(uint16_t key, bool shiftA) override {
    Log().push_back("battlekey " + std::to_string(key) + (shiftA ? " A" : ""));
  }
  void CtrlPressed() override { Log().push_back("ctrl"); }
  void ControlBarPageKey(uint16_t key) override { Log().push_back("page " + std::to_string(key)); }
  void ArrowScroll(int d) override { Log().push_back("scroll " + std::to_string(d)); }
  void LayoutEditorScroll(int d) override { Log().push_back("editscroll " + std::to_string(d)); }
  void AddNoticeOfKind(const std::string& text, int kind) override {
    notices.push_back(text);
    noticeKinds.push_back(kind);
  }
  void GmWatchBattle(uint32_t t) override { Log().push_back("watch " + std::to_string(t)); }
  void GmToggleTransparency(bool objects) override {
    Log().push_back(std::string("transparent") + (objects ? " objects" : ""));
  }
  Tqel_GrBasic* Window(TNamedWindow w) const override {
    if (w == TNamedWindow::ControlBar) return bar;
    if (w == TNamedWindow::Training) return training;
    return nullptr;
  }
  Tqel_GrBasic* Control(TNamedControl c) const override {
    return c == TNamedControl::ChatEditor ? chatEditor : nullptr;
  }
  bool CharacterInput(Tqel_GrBasic&, char ch) override {
    typed.push_back(ch);
    return true;
  }
  void DrawDraggedIcon(uint32_t pic, int32_t x, int32_t y) override {
    Log().push_back("icon " + std::to_string(pic) + Pt("", x, y));
  }
  static std::string Pt(const char* what, int32_t x, int32_t y) {
    return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
  }

  int stage = 3;
  bool locked = false;
  int sceneKind = 0;
  int sceneNumber = 1;
  bool paused = false;
  bool blocked = false;
  TPoint origin{};
  int16_t stunned = 0;
  int16_t paralysed = 0;
  bool waiting = false;
  bool inBattle = false;
  bool onBoat = false;
  bool carrying = false;
  bool homeUses = false;
  bool sceneCtrl = true;
  bool gm = false;
  uint32_t roleId = 5000;
  int32_t commands[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  int cursorKind = 0;
  bool pickArmed = false;
  bool actionMode = false;
  int32_t busy = 0;
  bool logRelay = false;
  Tqel_GrBasic* bar = nullptr;
  Tqel_GrBasic* training = nullptr;
  Tqel_GrBasic* chatEditor = nullptr;
  std::function<void(const std::string&)> pendingAnswer;
  std::vector<int> noticeKinds;
  std::vector<const Tqel_GrBasic*> editors;  // widgets reported as editors
  std::vector<std::string> notices;
  std::string typed;
};

// The manager does not own registered windows; tests free what is left.
inline void FreeRegistered(Tqel_MenuHandler& h) {
  // each leaves the list itself
  while (h.Windows.Count() > 0) delete h.Windows.Items(h.Windows.Count() - 1);
}

// One frame as the stage runs it: queues, enter/leave, paint.
inline void RunFrame(Tqel_MenuHandler& h) {
  h.ProcessQueues();
  h.UpdateHoverEvents();
  h.PaintAll();
}

}  // namespace guitest
