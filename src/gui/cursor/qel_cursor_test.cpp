#include "gui/cursor/qel_cursor.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/gui_test_fakes.h"
#include "gui/kits/kit_game_widgets.h"
#include "gui/cursor/qel_cursor_input_host.h"
#include "gui/qel_input_rules.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/cursor_writer.h"
#include "tests/support/temp_dir.h"

using namespace guitest;
using namespace qel_input;

namespace {

class RecordingHost : public Tqel_CursorHost {
 public:
  void SendThrow(int32_t x, int32_t y) override { calls.push_back(Pt("throw", x, y)); }
  void SendCannonShot(int32_t x, int32_t y) override { calls.push_back(Pt("cannon", x, y)); }
  void EndFireMode() override { calls.push_back("firemode off"); }
  void SetMapWorkFlag() override { calls.push_back("workflag"); }
  void SetToolKind(uint16_t item) override { calls.push_back("toolkind " + std::to_string(item)); }
  uint16_t HeldToolItem() const override { return 45001; }
  void AddNotice(const std::string& text) override { notices.push_back(text); }
  void PracticeNotice(int entry) override { calls.push_back("practice " + std::to_string(entry)); }
  void RunPendingCommand(uint16_t a, int16_t b, uint8_t c) override {
    calls.push_back("command " + std::to_string(a) + "," + std::to_string(b) + "," +
                    std::to_string(c));
  }
  int SceneNumber() const override { return scene; }
  TRect SeaSafeRect(int) const override { return TRect{0, 0, 100, 100}; }
  static std::string Pt(const char* w, int32_t x, int32_t y) {
    return std::string(w) + " " + std::to_string(x) + "," + std::to_string(y);
  }
  std::vector<std::string> calls;
  std::vector<std::string> notices;
  int scene = 0;
};

class CursorTest : public ::testing::Test {
 protected:
  // The sample cursor files, written once for all the cases.
  static void SetUpTestSuite() {
    dir = new testsupport::TempDir();
    sampledata::WriteCursorFiles(dir->str());
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  void SetUp() override {
    plat::SetExeFolderForTest(dir->str());
    qel_NowTime = 1000;
    qel_MenuHandler = &manager;
    cursor.Host = &host;
  }
  void TearDown() override {
    qel_MenuHandler = nullptr;
    plat::SetExeFolderForTest("");
  }

  static testsupport::TempDir* dir;
  Tqel_MenuHandler manager;
  RecordingHost host;
  Tqel_Cursor cursor;
};

testsupport::TempDir* CursorTest::dir = nullptr;

TEST_F(CursorTest, CreationLoadsTheFixedSlots) {
  EXPECT_EQ(cursor.PickTimeout, 5000u);
  EXPECT_EQ(cursor.SlotFile(7), "cursor\\cur25_02.ani");
  EXPECT_EQ(cursor.SlotFile(10), "cursor\\cur38_01.cur");
  EXPECT_EQ(cursor.SlotFile(31), "cursor\\cur49_01.ani");
  EXPECT_EQ(cursor.SlotFile(105), "cursor\\cur18_02.ani");
  EXPECT_EQ(cursor.SlotFile(13), "");
}

TEST_F(CursorTest, KindFollowsTheHoveredWidgetsTag) {
  FakeControl tagged(nullptr, "tagged");
  tagged.Tag = 7;
  FakeControl plain(nullptr, "plain");
  FakeMapObject ground(TMapObjectClass::GroundItem, "item");
  FakeMapObject npc(TMapObjectClass::Npc, "npc");
  npc.Number = 41008;  // not one of the NPCs with a cursor

  manager.Hovered = &tagged;
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 7);
  EXPECT_EQ(cursor.AppliedIndex(), 7);
  manager.Hovered = &ground;  // a map object other than an NPC keeps the kind
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 7);
  // A table game's own button is neither a widget nor on the map: the kind
  // stays.
  TB_SGameBtn gameButton(nullptr, "");
  manager.Hovered = &gameButton;
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 7);
  manager.Hovered = &plain;  // tag 0 restores the arrow
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 0);

  manager.Hovered = &npc;
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 0);
  npc.Number = 41027;
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 25);
  EXPECT_EQ(cursor.SlotFile(25), "cursor\\cur04_02.ani");

  // Nothing hovered: every kind but 4 falls back to the arrow.
  manager.Hovered = nullptr;
  cursor.SetKind(4);
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 4);
  cursor.SetKind(9);
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 0);

  // While a pick waits or something is carried the kind stays.
  manager.Hovered = &tagged;
  cursor.PickArmed = true;
  cursor.Tick();
  EXPECT_EQ(cursor.Kind, 0);
}

TEST_F(CursorTest, SetKindRulesLockAndDisplayMode) {
  cursor.SetKind(5);
  EXPECT_EQ(cursor.AppliedIndex(), 5);
  cursor.Apply(9);
  cursor.SetKind(5);  // unchanged: no re-apply
  EXPECT_EQ(cursor.AppliedIndex(), 9);
  cursor.Locked = true;
  cursor.SetKind(6);
  cursor.Reset();
  EXPECT_EQ(cursor.Kind, 5);
  cursor.Locked = false;
  cursor.DisplayMode = 2;  // the arrow whatever the kind
  cursor.SetKind(8);
  EXPECT_EQ(cursor.Kind, 8);
  EXPECT_EQ(cursor.AppliedIndex(), 0);
}

TEST_F(CursorTest, EffectPickExpiresAfterItsTimeout) {
  cursor.SetEffectCursor(3);
  EXPECT_EQ(cursor.SlotFile(15), "cursor\\cur31_02.ani");
  cursor.SetKind(15);
  cursor.BeginPickTarget(nullptr);
  qel_NowTime = 6000;
  cursor.Tick();
  EXPECT_TRUE(cursor.PickArmed);
  qel_NowTime = 6001;
  cursor.Tick();
  EXPECT_FALSE(cursor.PickArmed);
  cursor.SetEffectCursor(11);  // no name: the bare prefix
  EXPECT_EQ(cursor.SlotFile(15), "cursor\\cur.ani");
}

TEST_F(CursorTest, ThrowsAreThrottledToOneASecond) {
  qel_NowTime = 5000;
  cursor.SetKind(57);
  cursor.ClickAction();
  EXPECT_EQ(cursor.Kind, 0);
  qel_NowTime = 5999;
  cursor.SetKind(57);
  cursor.ClickAction();  // too soon: only ends the armed action
  EXPECT_EQ(cursor.Kind, 0);
  qel_NowTime = 6000;
  cursor.SetKind(57);
  cursor.ClickAction();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"throw 0,0", "throw 0,0"}));
}

TEST_F(CursorTest, PracticeStepsEveryFiveSecondsWithTheirNotices) {
  cursor.SetKind(47);
  cursor.LastNoticeTick = 1000;
  qel_NowTime = 6000;
  cursor.ActionProgress();  // exactly 5000 ms: not yet
  EXPECT_EQ(cursor.Counter, 0);
  qel_NowTime = 6001;
  cursor.ActionProgress();
  EXPECT_EQ(cursor.Counter, 1);
  EXPECT_EQ(host.notices, std::vector<std::string>{plat::Utf8ToGbk("修练中........")});

  struct Case {
    int kind;
    int counterBefore;
    const char* expected;  // "" for no notice of the table
  };
  const Case cases[] = {
      {47, 11, "practice 1"},  {47, 3, ""},  // 4: a multiple of 4 below 12
      {47, 71, "practice 6"},  {47, 83, ""},  {65, 47, "practice 1"}, {65, 59, "practice 2"},
      {65, 239, "practice 5"}, {65, 251, ""}, {67, 35, "practice 1"}, {67, 179, "practice 5"},
      {67, 191, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.counterBefore));
    host.calls.clear();
    cursor.SetKind(c.kind);
    cursor.Counter = c.counterBefore;
    qel_NowTime += 5001;
    cursor.ActionProgress();
    EXPECT_EQ(host.calls,
              c.expected[0] ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
  }
}

TEST_F(CursorTest, RightPressOnNothingRepeatsTheLastAction) {
  cursor.SetKind(21);
  cursor.ClickAction();
  EXPECT_EQ(cursor.LastAction, 20);  // tool kinds repeat as 20
  EXPECT_EQ(cursor.Kind, 0);

  // Through the window manager: a right press on nothing.
  class Host : public Tqel_CursorInputHost {
  } inputHost;
  manager.Host = &inputHost;
  qel_Cursor = &cursor;
  manager.MouseDown(kButtonRight, ssRight, 400, 300);
  EXPECT_EQ(cursor.Kind, 20);
  EXPECT_TRUE(cursor.PickArmed);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"workflag", "toolkind 45001"}));

  // The armed repeat ends with a right press (cancel); after Reset a right
  // press on nothing does nothing.
  manager.MouseUp(kButtonRight, 0, 400, 300);
  cursor.Reset();
  host.calls.clear();
  manager.MouseDown(kButtonRight, ssRight, 400, 300);
  EXPECT_EQ(cursor.Kind, 0);
  EXPECT_FALSE(cursor.PickArmed);
  EXPECT_TRUE(host.calls.empty());
  qel_Cursor = nullptr;
}

TEST_F(CursorTest, CancelAndCommandArguments) {
  cursor.SetCommandArgs(7, -2, 3);
  cursor.SetKind(44);
  cursor.CancelAction();
  EXPECT_EQ(cursor.LastAction, 0);
  EXPECT_EQ(cursor.Kind, 0);
  cursor.SetKind(46);
  cursor.CancelAction();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"command 7,-2,3", "firemode off"}));

  // A cannon shot inside the sea safe zone is refused with a notice.
  host.calls.clear();
  host.scene = 9804;
  manager.MouseX = 50;
  manager.MouseY = 50;
  cursor.SetKind(46);
  cursor.ClickAction();
  EXPECT_EQ(host.notices, std::vector<std::string>{plat::Utf8ToGbk("安全区域不能炮击")});
  manager.MouseX = 150;
  cursor.SetKind(46);
  cursor.ClickAction();
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"firemode off", "cannon 150,50", "firemode off"}));
}

TEST_F(CursorTest, TimedActions) {
  uint32_t elapsed = 0;
  int calls = 0;
  cursor.StartTimedAction(0, [&](uint32_t) { ++calls; });
  EXPECT_FALSE(cursor.TimedRunning);
  cursor.StartTimedAction(-1, [&](uint32_t e) {
    ++calls;
    elapsed = e;
  });
  EXPECT_EQ(cursor.Kind, 103);
  EXPECT_TRUE(cursor.ActionMode);
  qel_NowTime = 1010;
  cursor.Tick();  // a negative duration ends on the next tick
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(elapsed, 10u);
  EXPECT_FALSE(cursor.ActionMode);
  EXPECT_EQ(cursor.Kind, 0);

  cursor.StartTimedAction(300, [&](uint32_t) { ++calls; });
  qel_NowTime = 1310;
  cursor.Tick();
  EXPECT_EQ(calls, 1);
  qel_NowTime = 1311;
  cursor.Tick();
  EXPECT_EQ(calls, 2);
}

TEST_F(CursorTest, ToolCursorsByTheHeldItem) {
  cursor.LoadToolCursors();  // 45001
  EXPECT_EQ(cursor.SlotFile(20), "cursor\\cur42_02.ani");
  EXPECT_EQ(cursor.SlotFile(21), "cursor\\cur42_01.ani");
  EXPECT_EQ(cursor.SlotFile(22), "cursor\\cur43_01.ani");
  cursor.LoadSecondToolCursors();  // no second tool: slots keep nothing
  EXPECT_EQ(cursor.SlotFile(23), "");
}

TEST_F(CursorTest, MissingOrDamagedFilesLeaveTheDefaultCursor) {
  plat::WriteWholeFile(*dir / "cursor/bad.ani", "RIFF\x10\0\0\0ACONanih");
  cursor.UseCursorFile(0, 70, "cursor\\bad.ani");
  cursor.UseCursorFile(0, 71, "cursor\\missing.cur");
  EXPECT_EQ(cursor.Kind, 71);
  EXPECT_TRUE(cursor.ActionMode);
  cursor.Tick();
  // A file name given in another case is found all the same.
  cursor.LoadSlot(61, "cursor\\Cur25_02.ani");
  EXPECT_EQ(cursor.SlotFile(61), "cursor\\Cur25_02.ani");
}

TEST_F(CursorTest, CarriedIconDrawnAtTheMouse) {
  Tqel_DXSurItemDB db(false);
  plat::Surface screen(800, 600), icon(72, 36);
  icon.SetColorKey(0);
  icon.FillRect(plat::TRect{0, 0, 36, 36}, 0x1234);
  qel_ItemPicDB = &db;
  qel_BackSurface = &screen;
  qel_CursorIcon = &icon;
  manager.MouseX = 100;
  manager.MouseY = 60;
  cursor.DrawCarriedIcon();
  EXPECT_EQ(screen.PixelAt(100, 60), 0);  // nothing carried
  cursor.Carrying = cursor.ShowCarriedIcon = true;
  cursor.DrawCarriedIcon();
  EXPECT_EQ(screen.PixelAt(82, 42), 0x1234);
  EXPECT_EQ(screen.PixelAt(117, 77), 0x1234);
  EXPECT_EQ(screen.PixelAt(81, 42), 0);
  EXPECT_EQ(screen.PixelAt(118, 77), 0);
  qel_ItemPicDB = nullptr;
  qel_BackSurface = nullptr;
  qel_CursorIcon = nullptr;
}

}  // namespace
