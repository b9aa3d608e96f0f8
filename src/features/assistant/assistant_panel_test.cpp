// The assistant panel as the player meets it: toggled by command 8036 or
// F12 once the server has enabled it, its settings read on the first
// enabled toggle and written when it is closed, and its automatic steps in
// the stage tick: potions in battle below their thresholds, the periodic
// rows at their intervals, the rest command.
#include "features/assistant/assistant_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/zarn_fight.h"
#include "features/assistant/assistant_widgets.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "gui/widgets/qel_label.h"
#include "net/net_utils.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "sampledata/reward_travel_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/wall_clock.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use_fixture.h"
#include "world/role/role_data_messages.h"

namespace {

using testsupport::Bytes;

class AssistantPanelTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    plat::SetTickSource([this] { return tick_; });
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(tick_); });
    for (uint16_t code : {31011, 31165, 31906, 31094, 28254, 28196}) Item(code, 30, 0, "药");
    qel_AssistantEnabled = 0;
    plat::CreateDir(qel_SharePath + "mainpic");
    plat::DeleteFileAt(Path());
  }
  void TearDown() override {
    qel_AssistantEnabled = 0;
    plat::DeleteFileAt(Path());
    ItemUseFixture::TearDown();
    plat::SetTickSource({});
    plat::SetLocalTimeSource({});
  }
  // The character's settings in the game folder's picture folder.
  static std::string Path() {
    return qel_SharePath + "mainpic\\PlugIn_" + std::to_string(kOwnId) + ".ini";
  }
  // Command 8036, as the command panel runs it.
  void Command8036() {
    ASSERT_TRUE(CommandWindows().ToggleAssistant);
    CommandWindows().ToggleAssistant();
  }
  TForm3& Panel() { return *Form3; }
  // The panel enabled by the server and opened once.
  TForm3& Opened() {
    qel_AssistantEnabled = 1;
    Command8036();
    return Panel();
  }
  void Step(uint32_t ms) {
    tick_ += ms;
    qel_NowTime += ms;
  }
  void Tick() { stage_->Tick(); }
  // The use-item requests (11) sent since the last call, by item code.
  std::vector<uint16_t> Uses() {
    std::vector<uint16_t> out;
    for (const std::string& b : Sent())
      if (b.size() >= 3 && static_cast<uint8_t>(b[0]) == 11)
        out.push_back(
            static_cast<uint16_t>(static_cast<uint8_t>(b[1]) | static_cast<uint8_t>(b[2]) << 8));
    return out;
  }
  static void Type(TAssistEdit* e, const std::string& text) { e->SetText(text); }

  uint32_t tick_ = 5000000;
};

TEST_F(AssistantPanelTest, OpensOnlyOnceTheServerHasEnabledIt) {
  TakeNotices();
  Command8036();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("内挂功能暂时未开放")});
  ASSERT_NE(Form3, nullptr);
  EXPECT_FALSE(Panel().Visible);
  EXPECT_FALSE(Panel().FSettingsLoaded);

  plat::WriteWholeFile(Path(), "[AutoUse]\r\nRunTime_Medicine=500\r\n");
  qel_AssistantEnabled = 1;
  Command8036();
  EXPECT_TRUE(Panel().Visible);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(&Panel()));
  EXPECT_EQ(Panel().Edit1->Text, "500");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Panel().Left, 565);
  EXPECT_EQ(Panel().Top, 194);
  Command8036();
  EXPECT_FALSE(Panel().Visible);
  // F12 toggles it as well; the file is not read again.
  plat::WriteWholeFile(Path(), "[AutoUse]\r\nRunTime_Medicine=900\r\n");
  stage_->HotKey(THotKeyAction::AssistantPanel, 0, 0, 0);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_EQ(Panel().Edit1->Text, "500");
  // With the GM flag it is the tuning file that is read again, not the
  // panel's own settings.
  stage_->HotKey(THotKeyAction::AssistantPanel, 1, 0, 0);
  EXPECT_FALSE(Panel().Visible);
  EXPECT_EQ(Panel().Edit1->Text, "500");
}

TEST_F(AssistantPanelTest, SettingsKeepTheControlsForMissingOrBadKeysAndSaveEveryKey) {
  plat::WriteWholeFile(Path(),
                       "[AutoUse]\r\n"
                       "RunTime_Medicine=0\r\n"  // every frame, as the player chose
                       "Check_Rest=2\r\n"         // only 1 ticks a box
                       "Value_Rest_Low=40\r\n"
                       "Check_Life=1\r\n"
                       "Item_Life=3\r\n"
                       "Value_Life_Low=250\r\n"
                       "Item_InPower=99\r\n"  // no such entry: stays 0
                       "Check_Kill=yes\r\n"
                       "Time_UseItm1=0\r\n"
                       "Time_UseItm2=abc\r\n"
                       "Item_UseItm2=1\r\n"
                       "Check_Escape=1\r\n"
                       "Value_Escape_Low=7\r\n");
  TForm3& p = Opened();
  EXPECT_EQ(p.Edit1->Text, "0");
  EXPECT_FALSE(p.CheckBox1->Checked);
  EXPECT_EQ(p.Edit2->Text, "40");
  EXPECT_EQ(p.Edit3->Text, "");
  EXPECT_TRUE(p.FRows[TForm3::kQi].Check->Checked == false) << "the item is not carried";
  EXPECT_EQ(p.FRows[TForm3::kQi].List->ItemIndex, 3);
  EXPECT_EQ(p.RowItem(TForm3::kQi), 31908);
  EXPECT_EQ(p.FRows[TForm3::kQi].Value->Text, "250");
  EXPECT_EQ(p.FRows[TForm3::kInnerPower].List->ItemIndex, 0);
  EXPECT_FALSE(p.FRows[TForm3::kKill].Check->Checked);
  EXPECT_EQ(p.FRows[TForm3::kPeriodic1].Value->Text, "0");
  EXPECT_EQ(p.FRows[TForm3::kPeriodic2].Value->Text, "60") << "not a number: the box keeps 60";
  EXPECT_EQ(p.RowItem(TForm3::kPeriodic2), 28196);
  EXPECT_TRUE(p.CheckBox7->Checked);
  EXPECT_EQ(p.Edit9->Text, "7");
  // Counts read the bag: none carried shows 0 in red.
  EXPECT_EQ(p.FRows[TForm3::kQi].Count->Caption, G("数量:0"));
  EXPECT_EQ(p.FRows[TForm3::kQi].Count->FontColor, assistui::kRed);

  p.CheckBox1->Checked = true;
  p.FCloseBox->OnPress();
  EXPECT_FALSE(p.Visible);
  std::string saved;
  ASSERT_TRUE(plat::ReadWholeFile(Path(), saved));
  EXPECT_EQ(saved,
            "[AutoUse]\r\n"
            "RunTime_Medicine=0\r\nCheck_Rest=1\r\nValue_Rest_Low=40\r\nValue_Rest_High=0\r\n"
            "Check_Life=0\r\nItem_Life=3\r\nValue_Life_Low=250\r\n"
            "Check_InPower=0\r\nItem_InPower=0\r\nValue_InPower_Low=0\r\n"
            "Check_Kill=0\r\nItem_Kill=0\r\nValue_Kill_Low=0\r\n"
            "Check_Spirit=0\r\nItem_Spirit=0\r\nValue_Spirit_Low=0\r\n"
            "Check_God=0\r\nItem_God=0\r\nValue_God_Low=0\r\n"
            "Check_Escape=1\r\nValue_Escape_Low=7\r\n"
            "Check_UseItm1=0\r\nTime_UseItm1=0\r\nItem_UseItm1=0\r\n"
            "Check_UseItm2=0\r\nTime_UseItm2=60\r\nItem_UseItm2=1\r\n");
}

TEST_F(AssistantPanelTest, SettingsOutliveARestart) {
  Give(31011, 0, 100, 0, 3);
  TForm3& p = Opened();
  p.FRows[TForm3::kQi].Check->Checked = true;
  Type(p.FRows[TForm3::kQi].Value, "120");
  p.FRows[TForm3::kInnerPower].List->Select(2);
  p.FormClose();
  // A new entry into the game makes the panel anew from the file.
  EnterGame();
  Give(31011, 0, 100, 0, 3);
  TForm3& again = Opened();
  EXPECT_NE(&again, nullptr);
  EXPECT_TRUE(again.FRows[TForm3::kQi].Check->Checked);
  EXPECT_EQ(again.FRows[TForm3::kQi].Value->Text, "120");
  EXPECT_EQ(again.FRows[TForm3::kQi].Count->Caption, G("数量:3"));
  EXPECT_EQ(again.FRows[TForm3::kInnerPower].List->ItemIndex, 2);
}

TEST_F(AssistantPanelTest, BattleRowsUsePotionsBelowTheirThresholdsOnly) {
  Give(31011, 0, 100, 0, 2);
  TForm3& p = Opened();
  Command8036();  // hidden: the steps run all the same
  TForm3::TItemRow& qi = p.FRows[TForm3::kQi];
  qi.Check->Checked = true;
  Type(qi.Value, "100");
  qel_Role1->FQi = 150;
  Sent();
  Step(1000);
  Tick();
  EXPECT_TRUE(Uses().empty()) << "no battle, no potion";

  StartBattle(1);
  ASSERT_NE(ZarnFight, nullptr);
  const struct {
    const char* what;
    int32_t qi;
    uint32_t after;
    std::vector<uint16_t> uses;
  } cases[] = {
      {"at the threshold", 100, 300, {}},
      {"below it", 99, 300, {31011}},
      {"before the detection interval", 50, 100, {}},
      {"at the interval", 50, 200, {31011}},
  };
  for (const auto& c : cases) {
    qel_Role1->FQi = c.qi;
    Step(c.after);
    Tick();
    EXPECT_EQ(Uses(), c.uses) << c.what;
  }
  EXPECT_EQ(qi.Count->Caption, G("数量:1")) << "the server removes the used entry";

  // A row whose item is not carried switches itself off without a request.
  TForm3::TItemRow& inner = p.FRows[TForm3::kInnerPower];
  inner.Check->Checked = true;
  Type(inner.Value, "50");
  qel_Role1->FInnerPower = 10;
  qi.Check->Checked = false;
  Step(300);
  Tick();
  EXPECT_TRUE(Uses().empty());
  EXPECT_FALSE(inner.Check->Checked);
  EXPECT_EQ(inner.Count->FontColor, assistui::kRed);

  // A pasted non-number ends the frame's steps, the next frame goes on.
  qi.Check->Checked = true;
  Type(qi.Value, "1x");
  Step(300);
  Tick();
  EXPECT_TRUE(Uses().empty());
  Type(qi.Value, "100");
  Step(300);
  Tick();
  EXPECT_EQ(Uses(), std::vector<uint16_t>{31011});
}

TEST_F(AssistantPanelTest, PeriodicRowsUseTheirItemAtTheIntervalInAndOutOfBattle) {
  Give(28254, 0, 100, 0, 2);
  TForm3& p = Opened();
  TForm3::TItemRow& row = p.FRows[TForm3::kPeriodic1];
  row.Check->Checked = true;
  Sent();
  Step(59999);
  Tick();
  EXPECT_TRUE(Uses().empty());
  Step(1);
  Tick();
  EXPECT_EQ(Uses(), std::vector<uint16_t>{28254});
  // The button uses one now and leaves the box as it is.
  row.Check->Checked = false;
  p.Button1->OnPress();
  EXPECT_EQ(Uses(), std::vector<uint16_t>{28254});
  EXPECT_EQ(row.Count->Caption, G("数量:1"));
  EXPECT_FALSE(row.Check->Checked);
  // A row that runs out switches itself off.
  qel_Role1->ClearInventory();
  row.Check->Checked = true;
  Step(60000);
  Tick();
  EXPECT_TRUE(Uses().empty());
  EXPECT_FALSE(row.Check->Checked);
  p.Button2->OnPress();
  EXPECT_TRUE(Uses().empty()) << "nothing carried, nothing used";
  // An interval of 0 uses one every frame while the bag holds any.
  Give(28254, 0, 100, 0, 2);
  Type(row.Value, "0");
  row.Check->Checked = true;
  for (int frame = 0; frame < 2; ++frame) {
    Step(1);
    Tick();
    EXPECT_EQ(Uses(), std::vector<uint16_t>{28254}) << frame;
  }
}

TEST_F(AssistantPanelTest, AutoRestRunsTheRestCommandUnlessJingOrShenIsLow) {
  TForm3& p = Opened();
  StartBattle(1);
  ASSERT_NE(ZarnFight, nullptr);
  p.CheckBox1->Checked = true;
  Type(p.Edit2, "50");
  Type(p.Edit3, "500");
  qel_Role1->FQiMax = 200;
  qel_Role1->FQi = 40;
  qel_Role1->FJingMax = 100;
  qel_Role1->FJing = 19;
  qel_Role1->FShenMax = 100;
  qel_Role1->FShen = 100;
  ZarnFight->FSelectedCommand = 0;
  Step(1000);
  Tick();
  EXPECT_EQ(p.Edit3->Text, "") << "above the maximum qi: emptied";
  EXPECT_FALSE(p.CheckBox1->Checked) << "jing below a fifth";
  EXPECT_NE(ZarnFight->FSelectedCommand, 9);

  p.CheckBox1->Checked = true;
  Type(p.Edit3, "150");
  qel_Role1->FJing = 20;
  Step(1000);
  Tick();
  EXPECT_TRUE(p.CheckBox1->Checked);
  EXPECT_EQ(ZarnFight->FSelectedCommand, 9);
}

// Only the arena's fight to the death is spared the rest command: a kind-12
// battle on map 2807 that is not it (no arena join, another value) rests.
TEST_F(AssistantPanelTest, AutoRestSparesOnlyTheArenaFightOfMap2807) {
  TForm3& p = Opened();
  qel_SceneCtrl->FMapNo = 2807;
  Dispatch(209, BattleStartBody(12, 100));
  ASSERT_NE(ZarnFight, nullptr);
  p.CheckBox1->Checked = true;
  Type(p.Edit2, "50");
  Type(p.Edit3, "150");
  qel_Role1->FQiMax = 200;
  qel_Role1->FQi = 40;
  qel_Role1->FJingMax = qel_Role1->FJing = 100;
  qel_Role1->FShenMax = qel_Role1->FShen = 100;
  ZarnFight->FSelectedCommand = 0;
  Step(1000);
  Tick();
  EXPECT_EQ(ZarnFight->FSelectedCommand, 9);
  qel_SceneCtrl->FMapNo = 100;
}

TEST_F(AssistantPanelTest, NumberBoxesTakeDigitsOnlyAndListsRefreshTheirCount) {
  Give(31165, 0, 100, 0, 4);
  TForm3& p = Opened();
  p.Edit1->SetText("3");
  p.Edit1->Caret = 1;
  p.Edit1->KeyPress('a');
  p.Edit1->KeyPress('5');
  EXPECT_EQ(p.Edit1->Text, "35");
  // Picking the second entry of the qi list, as the player clicks it.
  TAssistChoice& list = *p.FRows[TForm3::kQi].List;
  list.MouseDown(0, 0, 0);
  ASSERT_TRUE(list.Dropped);
  qel_MenuHandler->MouseY = p.Top + list.Top + 18 + TAssistChoice::kRowHeight + 3;
  list.MouseDown(0, 0, 0);
  EXPECT_FALSE(list.Dropped);
  EXPECT_EQ(p.RowItem(TForm3::kQi), 31165);
  EXPECT_EQ(p.FRows[TForm3::kQi].Count->Caption, G("数量:4"));
  EXPECT_EQ(p.FRows[TForm3::kQi].Count->FontColor, assistui::kBlack);
}

TEST_F(AssistantPanelTest, AutoComposeSkipsManualProductsAndSlowSpeedsAndTheServerStopsIt) {
  TForm3& p = Opened();
  const auto pick = [&](uint16_t product) {
    for (size_t k = 0; k < p.cbb1->Entries.size(); ++k) {
      p.cbb1->Select(static_cast<int32_t>(k));
      if (p.ComposeItem() == product) return;
    }
    FAIL() << product << " is not listed";
  };
  ASSERT_EQ(p.cbb1->Entries.size(), 34u);
  const struct {
    const char* what;
    uint16_t product;
    const char* speed;
    uint16_t target;  // the product taken for a compose, 0 for none
  } cases[] = {
      {"a product never composed by itself", 49055, "1000", 0},
      {"not above 999 ms", 49010, "800", 0},
      {"a product and a speed", 49010, "1000", 49010},
  };
  for (const auto& c : cases) {
    p.FComposeTarget = 0;
    pick(c.product);
    p.chk1->Checked = true;
    Type(p.edt1, c.speed);
    Step(1000);
    Tick();
    EXPECT_EQ(p.FComposeTarget, c.target) << c.what;
    // No recipe table in the sample folder: nothing is sent.
    EXPECT_TRUE(Sent().empty()) << c.what;
    EXPECT_TRUE(p.chk1->Checked) << c.what;
  }
  // The compose's success answer (26, code 104) and a work failure count
  // while a compose target is set; a work result that made an item does not.
  Item(49010, 34, 0, "总坛物品");
  Dispatch(26, Bytes().u8(104).raw("ok").s);
  Dispatch(26, Bytes().u8(104).s);
  Dispatch(100, Bytes().u16(49010).u8(1).u8(0).u8(0).u32(0).s);
  EXPECT_EQ(p.lbl10->Caption, G("成功：2"));
  Dispatch(100, Bytes().u16(49010).u8(0).u8(0).u8(0).u32(0).s);
  EXPECT_EQ(p.lbl11->Caption, G("失败：1"));
  p.FComposeTarget = 0;
  Dispatch(26, Bytes().u8(104).s);
  Dispatch(100, Bytes().u16(49010).u8(0).u8(0).u8(0).u32(0).s);
  EXPECT_EQ(p.lbl10->Caption, G("成功：2")) << "not running: nothing counted";
  EXPECT_EQ(p.lbl11->Caption, G("失败：1"));
  p.FComposeTarget = 49010;
  Dispatch(26, Bytes().u8(105).s);
  EXPECT_FALSE(p.chk1->Checked);
  p.chk1->Checked = true;
  Dispatch(26, Bytes().u8(41).s);
  EXPECT_FALSE(p.chk1->Checked);
  p.chk1->Checked = true;
  Dispatch(26, Bytes().u8(68).s);
  EXPECT_FALSE(p.chk1->Checked);
  // A new product restarts the counters and stops auto compose.
  p.chk1->Checked = true;
  p.cbb1->OnChange();
  EXPECT_FALSE(p.chk1->Checked);
  EXPECT_EQ(p.lbl11->Caption, G("失败：0"));
  EXPECT_EQ(p.lbl10->Caption, G("成功：0"));
}

TEST_F(AssistantPanelTest, DonationsUseMaterialsOneByOneAndSendMoney) {
  Item(37152, 20, 0, "石头");  // a kind of bag 3, where the donation looks
  Give(37152, 0, 100, 0, 3);
  TForm3& p = Opened();
  p.cbb2->Select(1);  // stone
  p.cbb2->OnChange();
  EXPECT_EQ(p.lbl12->Caption, G("数量:3"));
  Type(p.Edit16, "5");
  p.btn1->OnPress();
  EXPECT_EQ(Uses(), (std::vector<uint16_t>{37152, 37152, 37152})) << "as many as carried";
  EXPECT_EQ(p.lbl12->Caption, G("数量:0"));
  Type(p.Edit16, "");
  p.btn1->OnPress();
  EXPECT_TRUE(Uses().empty());

  Type(p.edt2, "1000");
  p.btn2->OnPress();
  p.btn3->OnPress();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(73).u8(2).u32(1000).s,
                                              Bytes().u8(73).u8(1).u32(1000).s}));
  Type(p.edt2, "");
  p.btn2->OnPress();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AssistantPanelTest, TravelTreeSendsOneTripAndLocksForThreeSeconds) {
  plat::CreateDir(qel_SharePath + "dat");
  plat::WriteWholeFile(qel_SharePath + "dat/PlugIn_MoveMap.dat",
                       sampledata::EncodeMoveMapFile(sampledata::SampleMovePoints()));
  TForm3& p = Opened();
  TAssistTree& tree = *p.TreeView1;
  ASSERT_EQ(tree.Nodes.size(), 5u);
  EXPECT_FALSE(tree.Nodes[0].Child);
  EXPECT_TRUE(tree.Nodes[1].Child);
  EXPECT_FALSE(tree.Nodes[4].Text.empty());
  p.ShowTab(1);
  Sent();
  const auto pickAndTravel = [&](int row) {
    qel_MenuHandler->MouseY = p.Top + tree.Top + 2 + TAssistTree::kRowHeight * row + 4;
    tree.MouseDown(0, 0, 0);
    tree.DblClick();
  };
  pickAndTravel(0);
  EXPECT_TRUE(Sent().empty()) << "a heading goes nowhere";
  pickAndTravel(2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 193);
  EXPECT_FALSE(tree.Enabled) << "locked after a trip";
  Step(1000);
  Tick();
  tree.Enabled = true;  // even a tree taking clicks keeps the three seconds
  pickAndTravel(1);
  EXPECT_TRUE(Sent().empty()) << "a second trip 1 s later";
  tree.Enabled = false;
  Step(2000);
  Tick();
  EXPECT_TRUE(tree.Enabled) << "the tick opens it after 3 s";
  pickAndTravel(4);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(AssistantPanelTest, HotkeyFieldsCaptureCombinationsAndTakeThemOutOfOtherFields) {
  TForm3& p = Opened();
  constexpr uint16_t kAlt = 18, kCtrl = 17, kShift = 16, kF4 = 115, kF12 = 123;
  const struct {
    const char* what;
    std::vector<std::pair<uint16_t, TShiftState>> keys;  // pressed in order, held
    const char* shown;
  } cases[] = {
      {"Alt then Ctrl", {{kAlt, ssAlt}, {kCtrl, ssAlt | ssCtrl}}, "Alt + Ctrl"},
      {"Shift then Alt", {{kShift, ssShift}, {kAlt, ssShift | ssAlt}}, "Shift + Alt"},
      {"Alt and F12", {{kAlt, ssAlt}, {kF12, ssAlt}}, "Alt + F12"},
      {"Alt and F4 leaves the field", {{kAlt, ssAlt}, {kF12, ssAlt}, {kF4, ssAlt}}, "Alt + F12"},
      {"Ctrl and a letter", {{kCtrl, ssCtrl}, {'Q', ssCtrl}}, "Ctrl + Q"},
      {"Ctrl and a digit", {{kCtrl, ssCtrl}, {'7', ssCtrl}}, "Ctrl + 7"},
      {"a letter alone empties it", {{kCtrl, ssCtrl}, {'Q', ssCtrl}, {'Q', 0}}, ""},
  };
  for (const auto& c : cases) {
    p.Hotkey(17).clear();
    for (const auto& [key, shift] : c.keys) p.HotkeyKeyDown(17, key, shift);
    EXPECT_EQ(p.Hotkey(17), c.shown) << c.what;
    p.HotkeyKeyUp();
    EXPECT_EQ(TForm3::qel_HotkeyModifier, 0) << c.what;
  }
  // The same combination in a second field empties the first that had it.
  p.Hotkey(17) = "Alt + Q";
  p.Hotkey(19) = "Alt + Q";
  p.HotkeyKeyDown(25, kAlt, ssAlt);
  p.HotkeyKeyDown(25, 'Q', ssAlt);
  p.HotkeyKeyUp();
  EXPECT_EQ(p.Hotkey(17), "");
  EXPECT_EQ(p.Hotkey(19), "Alt + Q") << "only the first";
  EXPECT_EQ(p.Hotkey(25), "Alt + Q");
}

TEST_F(AssistantPanelTest, BattleHotkeysRunTheirCommandAndMap2807BarsTheMarkedOnes) {
  TForm3& p = Opened();
  p.Hotkey(27) = "Alt + R";       // rest, barred on map 2807
  p.Hotkey(17) = "Ctrl + Shift";  // move
  p.Hotkey(21) = "Alt + F2";      // defend
  p.Hotkey(28) = "Alt + F1";      // skill hotkey 1, the battle's own Alt+F1 key
  EXPECT_FALSE(p.HandleBattleHotkey('R', ssAlt)) << "no battle";
  StartBattle(1);
  ASSERT_NE(ZarnFight, nullptr);
  const struct {
    const char* what;
    uint16_t key;
    TShiftState shift;
    bool used;
    uint8_t command;
  } cases[] = {
      {"Alt+R rests", 'R', ssAlt, true, 9},
      {"R alone is not it", 'R', 0, false, 0},
      {"Shift with Ctrl held moves", 16, ssCtrl | ssShift, true, 1},
      {"F2 defends", 113, ssAlt, true, 7},
      {"Ctrl+R is no field's", 'R', ssCtrl, false, 0},
      {"Alt+F1 goes to the battle's skill key, no command", 112, ssAlt, true, 0},
  };
  for (const auto& c : cases) {
    ZarnFight->FSelectedCommand = 0;
    EXPECT_EQ(p.HandleBattleHotkey(c.key, c.shift), c.used) << c.what;
    EXPECT_EQ(ZarnFight->FSelectedCommand, c.command) << c.what;
  }
  // Through the window manager, which asks the panel before anything.
  ZarnFight->FSelectedCommand = 0;
  uint16_t key = 'R';
  qel_MenuHandler->KeyDown(key, ssAlt);
  EXPECT_EQ(ZarnFight->FSelectedCommand, 9);
  // On map 2807 the first barred field that holds a combination ends the
  // visit: the rest key after it is not used.
  p.Hotkey(20) = "Ctrl + E";
  qel_SceneCtrl->FMapNo = 2807;
  ZarnFight->FSelectedCommand = 0;
  EXPECT_TRUE(p.HandleBattleHotkey(16, ssCtrl | ssShift)) << "move comes before the escape field";
  EXPECT_FALSE(p.HandleBattleHotkey('R', ssAlt));
  qel_SceneCtrl->FMapNo = 100;
}

TEST_F(AssistantPanelTest, QuickWalkBoxSendsItsActionAndTheClearButtonUnticksTheOptions) {
  TForm3& p = Opened();
  Sent();
  p.CheckBox14->MouseDown(0, 0, 0);
  p.CheckBox14->MouseDown(0, 0, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), Bytes().u8(98).u8(12).s);
  EXPECT_EQ(sent[1].substr(0, 2), Bytes().u8(98).u8(13).s);
  for (TAssistCheckBox* c : p.FOptionBoxes) c->Checked = true;
  p.Button6Click();
  for (TAssistCheckBox* c : p.FOptionBoxes) EXPECT_FALSE(c->Checked);
}

TEST_F(AssistantPanelTest, SelfStudyArtListTakesTheRoleArtsAgainAtEveryToggle) {
  qel_Role1->FKongfu = {};
  qel_Role1->FKongfu[0].KongfuId = 1500;
  qel_Role1->FKongfu[3].KongfuId = 1501;
  TForm3& p = Opened();
  EXPECT_EQ(p.ComboBox16->Entries.size(), 2u);
  EXPECT_EQ(p.ComboBox16->ItemIndex, 0);
  // Each enabled toggle fills the list again from the role's arts, without
  // repeating them; the first is selected.
  qel_Role1->FKongfu[5].KongfuId = 1502;
  p.ComboBox16->Select(2);
  Command8036();
  Command8036();
  EXPECT_EQ(p.ComboBox16->Entries.size(), 3u);
  EXPECT_EQ(p.ComboBox16->ItemIndex, 0);
  p.CheckBox51->Checked = true;
  p.ComboBox16->OnChange();
  EXPECT_FALSE(p.CheckBox51->Checked);
}

// Drawn on a small frame: the panel's border and face where the frame
// puts them, the first tab shown.
TEST_F(AssistantPanelTest, PaintDrawsThePanelInTheFrame) {
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  surface.Fill(0x1111);
  TForm3& p = Opened();
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  p.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(surface.PixelAt(565, 194), assistui::kShadowGrey);
  EXPECT_EQ(surface.PixelAt(564, 194), 0x1111);
  EXPECT_EQ(surface.PixelAt(565 + 200, 194 + 400), assistui::kFaceGrey);
  EXPECT_EQ(surface.PixelAt(565 + 8 + 5, 194 + 24 + 5), assistui::kWhite)
      << "the first tab is active";
  EXPECT_TRUE(p.Edit1->Visible);
  EXPECT_FALSE(p.chk1->Visible) << "the other tabs stay hidden when the panel shows";
  EXPECT_FALSE(p.TreeView1->Visible);
  EXPECT_FALSE(p.CheckBox7->Visible);
  EXPECT_FALSE(p.CheckBox14->Visible);
  p.ShowTab(2);
  EXPECT_FALSE(p.Edit1->Visible);
  EXPECT_TRUE(p.chk1->Visible);
  qel_BackSurface = saved;
}

// The panel opens past the frame's right edge; like the standard form it
// stands for, its caption bar moves it, keeping some of the bar on the frame.
TEST_F(AssistantPanelTest, TheCaptionBarMovesThePanelWithinTheFrame) {
  TForm3& p = Opened();
  const auto drag = [&](int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    qel_MenuHandler->MouseMove(0, fromX, fromY);
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(0, 0, fromX, fromY);
    qel_MenuHandler->MouseMove(0, toX, toY);
    qel_MenuHandler->MouseUp(0, 0, toX, toY);
  };
  drag(665, 204, 328, 128);
  EXPECT_EQ(p.Left, 228);
  EXPECT_EQ(p.Top, 118);
  // Below the caption bar a press moves nothing.
  drag(300, 300, 100, 100);
  EXPECT_EQ(p.Left, 228);
  // Far past the frame's corner: 40 pixels of the bar stay on it.
  drag(328, 128, 2000, 2000);
  EXPECT_EQ(p.Left, 800 - 40);
  EXPECT_EQ(p.Top, 600 - 21);
}

}  // namespace
