#include <gtest/gtest.h>

#include "gui/gm_repeat_confirm.h"
#include "gui/gui_test_fakes.h"
#include "gui/hot_keys.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"

using namespace guitest;

namespace {

constexpr TShiftState kNone = 0, kAlt = ssAlt, kCtrl = ssCtrl, kShift = ssShift;

struct HotKeyTest : ::testing::Test {
  Tqel_MenuHandler h;
  FakeHost host;
  FakeWindow* bar = nullptr;
  FakeControl* editor = nullptr;
  FakeWindow* dlg = nullptr;
  FakeControl* ok = nullptr;
  void SetUp() override {
    qel_MenuHandler = &h;
    host.Bind(h);
    bar = new FakeWindow("bar", {0, 500, 800, 600}, 1);
    editor = new FakeControl(bar, "chat");
    h.AddWindow(bar);
    bar->SetVisible(true);
    host.bar = bar;
    host.chatEditor = editor;
    host.logRelay = true;
    Log().clear();
  }
  void TearDown() override {
    FreeRegistered(h);
    qel_MenuHandler = nullptr;
  }
  void OpenModal() {
    dlg = new FakeWindow("dlg", {300, 200, 500, 400}, 1);
    ok = new FakeControl(dlg, "ok");
    h.AddWindow(dlg);
    h.SetModal(true, dlg);
    h.SetFocus(ok);
    Log().clear();
  }
  std::vector<std::string> Key(uint16_t key, TShiftState shift) {
    Log().clear();
    h.KeyDown(key, shift);
    return Log();
  }
};

using L = std::vector<std::string>;

// One row of a key table: the key, its shift state and the state it meets,
// then what the fake host logs. "relay K" in the log means the key went on
// to the routing tail; focus moves (enter, leave) are left out.
struct KeyCase {
  const char* name;
  uint16_t key;
  TShiftState shift;
  std::function<void(HotKeyTest&)> state;
  L expect;
};

void RunKeyCases(HotKeyTest& t, const std::vector<KeyCase>& cases) {
  auto focusMove = [](const std::string& e) {
    return e.rfind("enter", 0) == 0 || e.rfind("leave", 0) == 0;
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    t.host = FakeHost();
    t.host.bar = t.bar;
    t.host.chatEditor = t.editor;
    t.host.logRelay = true;
    t.bar->SetVisible(true);
    t.h.SetFocus(nullptr);
    t.h.MapOpenedByKey = false;
    if (c.state) c.state(t);
    L log = t.Key(c.key, c.shift);
    std::erase_if(log, focusMove);
    L expect = c.expect;
    std::erase_if(expect, focusMove);
    EXPECT_EQ(log, expect);
    if (t.h.Modal) {
      t.h.SetModal(false, nullptr);
      delete t.dlg;
      t.dlg = nullptr;
    }
  }
}

TEST_F(HotKeyTest, ChainPicksTheActingRowAndWhetherTheKeyGoesOn) {
  auto battle = [](HotKeyTest& t) { t.host.inBattle = true; };
  auto gm = [](uint32_t id) {
    return [id](HotKeyTest& t) {
      t.host.gm = true;
      t.host.roleId = id;
    };
  };
  const std::vector<KeyCase> cases = {
      {"Esc folds the interface", 27, kNone, nullptr, {"hot fold 0"}},
      {"Esc on the login stage ends", 27, kNone, [](HotKeyTest& t) { t.host.stage = 1; }, {}},
      {"Alt+F4 goes on to command button 4", 115, kAlt, nullptr, {"hot altf4 0", "hot command 3"}},
      {"Alt+F4 in battle is the F4 skill", 115, kAlt, battle, {"hot altf4 0", "hot skill 4"}},
      {"Alt+Space", 32, kAlt, nullptr, {"hot noticemode 0"}},
      {"Ctrl+M opens the world map", 'M', kCtrl, nullptr, {"markers"}},
      {"Ctrl+M in battle goes on", 'M', kCtrl, battle, {"relay 77"}},
      {"Alt+P without a scene goes on",
       'P',
       kAlt,
       [](HotKeyTest& t) { t.host.sceneCtrl = false; },
       {"relay 80"}},
      {"Alt+J", 'J', kAlt, nullptr, {"hot jump 0"}},
      {"Alt+T of a player goes on", 'T', kAlt, nullptr, {"relay 84"}},
      {"Alt+T of a GM", 'T', kAlt, gm(5), {"hot gmjump 0"}},
      {"Ctrl over cursor kind 10",
       17,
       kCtrl,
       [](HotKeyTest& t) { t.host.cursorKind = 10; },
       {"cursor 2"}},
      {"Ctrl+F2 in battle", 113, kCtrl, battle, {"hot weaponskill 2"}},
      {"Ctrl+F2 outside battle presses button 2", 113, kCtrl, nullptr, {"hot command 1"}},
      {"F3 with an action armed ends unpressed",
       114,
       kNone,
       [](HotKeyTest& t) { t.host.actionMode = true; },
       {}},
      {"F3 with the map-work cursor",
       114,
       kNone,
       [](HotKeyTest& t) { t.host.cursorKind = 22; },
       {}},
      {"F1 holding 1010 under a modal window",
       112,
       kNone,
       [](HotKeyTest& t) {
         t.host.commands[0] = 1010;
         t.OpenModal();
       },
       {"hot command 0"}},
      {"F1 holding another command under a modal window",
       112,
       kNone,
       [](HotKeyTest& t) { t.OpenModal(); },
       {}},
      {"F9 opens the GM window", 120, kNone, gm(40), {"hot gmwindow 0"}},
      {"F9 opens it up to id 470", 120, kNone, gm(470), {"hot gmwindow 0"}},
      {"F9 of a GM id below 40", 120, kNone, gm(39), {"relay 120"}},
      {"F9 of a GM id above 470", 120, kNone, gm(471), {"relay 120"}},
      {"F9 of a debug GM goes on", 120, kNone, gm(1001), {"hot debug 0", "relay 120"}},
      {"F9 of a player", 120, kNone, nullptr, {"relay 120"}},
      {"F10 of a GM", 121, kNone, gm(5), {"hot gmmove 0"}},
      {"F11 of a GM in battle goes on",
       122,
       kNone,
       [](HotKeyTest& t) {
         t.host.gm = true;
         t.host.roleId = 5;
         t.host.inBattle = true;
       },
       {"hot gmevent 0", "relay 122"}},
      {"F12", 123, kNone, nullptr, {"hot assist 0"}},
      {"F12 of a GM reads the settings again", 123, kNone, gm(5), {"hot assist 1"}},
      {"Alt+3 uses shortcut slot 3", '3', kAlt, nullptr, {"hot shortcut 2"}},
      {"Alt+3 with the bar hidden ends",
       '3',
       kAlt,
       [](HotKeyTest& t) { t.bar->SetVisible(false); },
       {}},
      {"Ctrl+1 presses system button 1", '1', kCtrl, nullptr, {"hot sysbutton 0"}},
      {"Ctrl+1 in battle goes on", '1', kCtrl, battle, {"relay 49"}},
      {"Ctrl+6 is no system button", '6', kCtrl, nullptr, {"relay 54"}},
      {"End asks the headquarters scene", 35, kNone, gm(100), {"ask", "relay 35"}},
      {"End of a GM outside the range", 35, kNone, gm(500), {"relay 35"}},
  };
  RunKeyCases(*this, cases);
}

TEST_F(HotKeyTest, AWorldMapOpenedByKeyClosesOnTheNextKeyAlone) {
  auto* map = new FakeWindow("map", {100, 100, 600, 500}, 2);
  h.AddWindow(map);
  h.WorldMapWindow = map;
  Key('M', kCtrl);
  EXPECT_TRUE(h.MapOpenedByKey);
  EXPECT_EQ(h.Focused, map);
  EXPECT_EQ(Key('A', kNone), L{});
  EXPECT_FALSE(h.MapOpenedByKey);
  ASSERT_EQ(h.HideQueue.size(), 1u);
  EXPECT_EQ(h.HideQueue[0], map);
  h.KeyPress('a');  // the key's character is used up with it
  EXPECT_TRUE(host.typed.empty());
}

TEST_F(HotKeyTest, CtrlMOnAFarmIsRefused) {
  host.sceneNumber = 9550;
  EXPECT_EQ(Key('M', kCtrl), L{});
  EXPECT_FALSE(h.MapOpenedByKey);
  ASSERT_EQ(host.notices.size(), 1u);
  EXPECT_EQ(host.notices[0], plat::Utf8ToGbk("农场内无法使用地图"));
}

TEST_F(HotKeyTest, ReleasingCtrlTurnsTheCursorBack) {
  host.cursorKind = 10;
  Key(17, kCtrl);
  EXPECT_EQ(host.cursorKind, 2);
  uint16_t ctrl = 17;
  h.KeyUp(ctrl, 0);
  EXPECT_EQ(host.cursorKind, 10);
  // Kind 2 shown for another reason (a widget's tag) turns into 10 as well;
  // other kinds stay.
  host.cursorKind = 2;
  h.KeyUp(ctrl, 0);
  EXPECT_EQ(host.cursorKind, 10);
  host.cursorKind = 4;
  h.KeyUp(ctrl, 0);
  EXPECT_EQ(host.cursorKind, 4);
}

TEST_F(HotKeyTest, TheHeadquartersAnswerIsStoredWhenWellFormed) {
  host.gm = true;
  host.roleId = 7;
  Key(35, kNone);
  ASSERT_TRUE(host.pendingAnswer);
  host.pendingAnswer("9605-120");
  EXPECT_EQ(h.GmHqScene, 9605);
  EXPECT_EQ(h.GmHqSeconds, 120);
  host.pendingAnswer("96x5-1");
  host.pendingAnswer("9605");
  host.pendingAnswer("99999999999-1");
  EXPECT_EQ(h.GmHqScene, 9605);
  EXPECT_EQ(h.GmHqSeconds, 120);
}

// --- the routing tail

TEST_F(HotKeyTest, ALetterOnTheMapFocusesTheChatLineAndTypesThroughKeyPress) {
  Key('A', kNone);
  EXPECT_EQ(h.Focused, editor);
  EXPECT_TRUE(std::none_of(Log().begin(), Log().end(),
                           [](const std::string& e) { return e.rfind("key ", 0) == 0; }));
  h.KeyPress('a');
  EXPECT_EQ(host.typed, "a");
}

TEST_F(HotKeyTest, TailReceiversByState) {
  const std::vector<KeyCase> cases = {
      {"number pad digits reach the relay as digits", 99, kNone, nullptr, {"relay 51"}},
      {"a mini-game takes keys; Delete also clears the chat",
       46,
       kNone,
       [](HotKeyTest& t) { t.host.sceneKind = 3; },
       {"relay 46", "minigame 46", "hot clearchat 0"}},
      {"Shift+A in battle",
       'A',
       kShift,
       [](HotKeyTest& t) {
         t.host.sceneKind = 2;
         t.bar->SetVisible(false);
       },
       {"relay 65", "battlekey 65 A"}},
      {"Ctrl held",
       17,
       kCtrl,
       [](HotKeyTest& t) { t.bar->SetVisible(false); },
       {"relay 17", "ctrl"}},
      {"Ctrl+Left pages the shortcuts", 37, kCtrl, nullptr, {"relay 37", "page 37"}},
      {"Ctrl+Up pages the commands", 38, kCtrl, nullptr, {"relay 38", "page 38"}},
      {"arrows scroll the map", 40, kNone, nullptr, {"relay 40", "scroll 1"}},
      {"arrows while busy do nothing",
       37,
       kNone,
       [](HotKeyTest& t) { t.host.busy = 3; },
       {"relay 37"}},
      {"arrows in the layout editor",
       38,
       kNone,
       [](HotKeyTest& t) { t.host.sceneKind = 7; },
       {"relay 38", "scroll 3", "editscroll 1"}},
      {"Delete clears the chat screen", 46, kNone, nullptr, {"relay 46", "hot clearchat 0"}},
      {"modal: the focused control inside it",
       'B',
       kNone,
       [](HotKeyTest& t) { t.OpenModal(); },
       {"relay 66", "key ok 66"}},
      {"modal with an action armed: the chat line",
       'B',
       kNone,
       [](HotKeyTest& t) {
         t.OpenModal();
         t.host.actionMode = true;
       },
       {"relay 66", "leave ok", "enter chat", "key chat 66"}},
  };
  RunKeyCases(*this, cases);
  EXPECT_EQ(host.notices.size(), 0u);  // the last case added none
}

TEST_F(HotKeyTest, DeleteShowsTheClearedNotice) {
  Key(46, kNone);
  ASSERT_EQ(host.notices.size(), 1u);
  EXPECT_EQ(host.notices[0], plat::Utf8ToGbk("荧幕对话清除"));
}

// --- the GM repeat key

// Bodies as the GM repeat table gives them: the code 115, then per command.
TEST(GmRepeatBodyTest, BodiesByteByByte) {
  using testsupport::Hex;
  const uint32_t t = 0x04030201;
  const std::string s = "ab";
  struct Row {
    uint8_t c;
    bool items;
    std::string bytes;
  } rows[] = {
      {5, false, std::string("\x73\x01\x02\x03\x04\x05\x34\x12\x01", 9)},
      {8, false,
       std::string("\x73\x01\x02\x03\x04\x08"
                   "ab",
                   8)},
      {9, false, std::string("\x73\x08\x00\x00\x00\x09", 6)},
      {12, true, std::string("\x73\x01\x02\x03\x04\x0C\x34\x12\x07", 9)},
      {12, false, std::string()},
      {13, true,
       std::string("\x73\x01\x02\x03\x04\x0D"
                   "ab",
                   8)},
      {13, false, std::string()},
      {14, false,
       std::string("\x73\x00\x00\x00\x00\x0E"
                   "ab",
                   8)},
      {16, false, std::string("\x73\x0F\x00\x00\x00\x10", 6)},
      {18, false, std::string("\x73\x01\x02\x03\x04\x11", 6)},
      {21, false, std::string("\x73\x01\x02\x03\x04\x14", 6)},
      {1, false, std::string("\x73\x01\x02\x03\x04\x01", 6)},
      {7, false, std::string("\x73\x01\x02\x03\x04\x07", 6)},
      {20, false, std::string("\x73\x01\x02\x03\x04\x14", 6)},
      {10, false, std::string()},
      {17, false, std::string()},
      {19, false, std::string()},
      {0, false, std::string()},
      {22, false, std::string()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.c));
    EXPECT_EQ(Hex(GmRepeatBody(r.c, t, 0x1234, 7, s, r.items)), Hex(r.bytes));
  }
}

TEST_F(HotKeyTest, RepeatQueuesTheBodyAndNamesTheCommand) {
  Tqel_Commute link;
  Tqel_Commute* saved = qel_Commute;
  qel_Commute = &link;
  host.gm = true;
  host.roleId = 5;
  h.GmLastCommand = 4;
  h.GmLastTarget = 77;
  Key('Z', kAlt);
  ASSERT_EQ(link.FNormalQueue.size() + link.FPriorityQueue.size(), 1u);
  ASSERT_EQ(host.notices.size(), 1u);
  EXPECT_EQ(host.notices[0], plat::Utf8ToGbk("使用了GM 特异功能 断线"));
  EXPECT_EQ(host.noticeKinds[0], 2);
  // Command 19 sends nothing of its own and toggles the ground; the
  // narrower range also shows the hidden objects.
  h.GmLastCommand = 19;
  EXPECT_EQ(Key('Z', kAlt), (L{"transparent objects", "relay 90"}));
  host.roleId = 500;
  EXPECT_EQ(Key('Z', kAlt), (L{"transparent", "relay 90"}));
  h.GmLastCommand = 17;
  EXPECT_EQ(Key('Z', kAlt), (L{"watch 77", "relay 90"}));
  qel_Commute = saved;
}

TEST_F(HotKeyTest, WithAQuestionInstalledTheRepeatWaitsForOk) {
  Tqel_Commute link;
  Tqel_Commute* saved = qel_Commute;
  qel_Commute = &link;
  std::string asked;
  std::function<void()> ok;
  GmRepeatConfirm() = [&](const std::string& prompt, std::function<void()> then) {
    asked = prompt;
    ok = std::move(then);
  };
  host.gm = true;
  host.roleId = 5;
  h.GmLastCommand = 4;
  h.GmLastTarget = 77;
  EXPECT_EQ(Key('Z', kAlt), (L{"relay 90"}));
  EXPECT_EQ(asked, plat::Utf8ToGbk("确定要再次使用GM 特异功能 断线?"));
  EXPECT_EQ(link.FNormalQueue.size() + link.FPriorityQueue.size(), 0u);
  ASSERT_TRUE(ok);
  ok();
  EXPECT_EQ(link.FNormalQueue.size() + link.FPriorityQueue.size(), 1u);
  // A command the key does not repeat asks nothing.
  for (uint8_t none : {uint8_t(0), uint8_t(22)}) {
    asked.clear();
    h.GmLastCommand = none;
    Key('Z', kAlt);
    EXPECT_TRUE(asked.empty()) << int(none);
  }
  GmRepeatConfirm() = nullptr;
  qel_Commute = saved;
}

TEST_F(HotKeyTest, RemembersWhatTheBuilderSent) {
  TGmMemo memo{9, 12, 300, 4, "x"};
  LinkServices().RememberGmCommand(memo);
  EXPECT_EQ(h.GmLastCommand, 12);
  EXPECT_EQ(h.GmLastTarget, 9u);
  EXPECT_EQ(h.GmLastValue, 300u);
  EXPECT_EQ(h.GmLastByte, 4);
  EXPECT_EQ(h.GmLastText, "x");
}

}  // namespace
