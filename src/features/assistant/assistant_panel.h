#pragma once
// The assistant panel: a settings form the player toggles once the server
// has enabled it, drawn in the game's frame above the other windows. It
// rests and uses potions in battle by thresholds, uses two chosen items at
// fixed intervals and keeps its settings per character ("PlugIn_<role
// id>.ini" in the per-character folder). It exists for the whole run; its
// automatic steps run in the stage tick whether it shows or not.
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/travel_points.h"
#include "gui/widgets/qel_form.h"
#include "net/net_utils.h"

class TAssistButton;
class TPelk_ComPos;
class TAssistCheckBox;
class TAssistChoice;
class TAssistEdit;
class TAssistTree;
class Tqel_Label;

class TForm3 : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 565, kTop = 194, kWidth = 572, kHeight = 482;
  static constexpr int32_t kTabs = 3;
  // The seven item rows: five battle rows (qi, inner power, killing
  // intent, jing, shen), then the two periodic rows.
  enum TRow : int32_t { kQi, kInnerPower, kKill, kJing, kShen, kPeriodic1, kPeriodic2, kRows };
  static constexpr int32_t kBattleRows = 5;

  TForm3();
  ~TForm3() override;

  // The only way the panel is opened; see the .cpp.
  void TogglePanel(bool toggle);
  // The close box: hidden and the settings saved.
  void FormClose();
  void ShowTab(int32_t tab);

  // Settings: "PlugIn_<role id>.ini", section "AutoUse".
  static std::string SettingsPath(int32_t roleId);
  void LoadSettings();
  void SaveSettings();
  // The count labels and the stopwatches after a load.
  void Refresh();

  // The automatic steps, once a frame in the game stage.
  void Tick();
  // The common step of a row: its count shown, one item used when asked
  // and carried; a row whose item runs out switches itself off.
  void UseRowItem(int32_t row, bool use);
  // The item of a row's list (0 without a valid selection).
  uint16_t RowItem(int32_t row) const;
  // Headquarters compose: one request for the chosen product, refused
  // without a recipe or with too low an organisation post.
  void ComposeOnce();
  // A new compose product: auto compose stops and its counters restart.
  void Cbb1Change();
  // The server's answers to the compose requests.
  void ComposeSucceeded();
  void ComposeFailed();
  void StopAutoCompose();
  // Materials given one by one, money given or taken back.
  void Btn1Click();
  void Btn2Click();
  void Btn3Click();
  uint16_t ComposeItem() const;
  uint16_t MaterialItem() const;
  // The hidden battle-hotkey tab: fields Edit17..Edit31 (n 17..31).
  static constexpr int32_t kFirstHotkey = 17, kHotkeys = 15;
  // A key pressed in hotkey field n: its combination captured, then the
  // same combination taken out of the other fields.
  void HotkeyKeyDown(int32_t n, uint16_t key, TShiftState shift);
  void HotkeyKeyUp() { qel_HotkeyModifier = 0; }
  void CaptureHotkey(int32_t n, uint16_t key, TShiftState shift);
  void ClearDuplicateHotkey(const std::string& text, int32_t n);
  // Asked first of every key in battle: true when a field's combination
  // ran its battle command.
  bool HandleBattleHotkey(uint16_t key, TShiftState shift);
  std::string& Hotkey(int32_t n) { return FHotkeyTexts[static_cast<size_t>(n - kFirstHotkey)]; }
  // The quick-walk box of the hidden options tab, and its clear button.
  void CheckBox14Click();
  void Button6Click();
  // The self-study group's art list: the own role's arts by name.
  void FillArtList();
  // The first modifier (Alt 18, Ctrl 17, Shift 16) pressed in a hotkey
  // field, 0 when none; one for the program.
  static uint16_t qel_HotkeyModifier;

  // Travel to the place selected in the tree.
  void TreeView1DblClick();
  void Button1Click() { UsePeriodicNow(kPeriodic1); }
  void Button2Click() { UsePeriodicNow(kPeriodic2); }

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Like the standard form it stands for, the panel is moved by its
  // caption bar: it opens reaching past the frame's right edge.
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  struct TItemRow {
    TAssistCheckBox* Check = nullptr;
    TAssistChoice* List = nullptr;
    TAssistEdit* Value = nullptr;
    Tqel_Label* Count = nullptr;
    std::vector<uint16_t> Items;
    int Search = 1;  // 1: bag 3; 3: bag 3, then bag 4
  };

  bool FSettingsLoaded = false;
  int32_t FTab = 0;
  // A press on the caption bar grabs the panel at (FGrabX, FGrabY).
  bool FDragging = false;
  int32_t FGrabX = 0, FGrabY = 0;
  std::array<TItemRow, kRows> FRows{};
  TAssistEdit* Edit1 = nullptr;          // detection interval, ms
  TAssistCheckBox* CheckBox1 = nullptr;  // auto rest
  TAssistEdit* Edit2 = nullptr;          // rest below
  TAssistEdit* Edit3 = nullptr;          // rest until above
  TAssistCheckBox* CheckBox7 = nullptr;  // auto escape (hidden row)
  TAssistEdit* Edit9 = nullptr;
  TAssistButton* Button1 = nullptr;
  TAssistButton* Button2 = nullptr;
  TAssistButton* FCloseBox = nullptr;
  std::array<std::vector<Tqel_GrBasic*>, kTabs> FPages{};
  // The controls of the hidden tabs and rows: made, never shown.
  std::vector<Tqel_GrBasic*> FNeverShown;
  // Detection, periodic 1 and 2, spare, rest.
  TlornTime_New FDetect, FPeriodic1, FPeriodic2, FSpare, FRest, FCompose;
  // The compose tab.
  TAssistCheckBox* chk1 = nullptr;
  TAssistChoice* cbb1 = nullptr;
  TAssistEdit* edt1 = nullptr;
  Tqel_Label* lbl10 = nullptr;
  Tqel_Label* lbl11 = nullptr;
  TAssistChoice* cbb2 = nullptr;
  TAssistEdit* Edit16 = nullptr;
  Tqel_Label* lbl12 = nullptr;
  TAssistButton* btn1 = nullptr;
  TAssistButton* btn2 = nullptr;
  TAssistButton* btn3 = nullptr;
  TAssistEdit* edt2 = nullptr;
  std::unique_ptr<TPelk_ComPos> FRecipes;
  std::array<std::string, kHotkeys> FHotkeyTexts{};
  // CheckBox12..CheckBox24 of the hidden options tab; CheckBox14 is the
  // quick walk.
  std::array<TAssistCheckBox*, 13> FOptionBoxes{};
  TAssistCheckBox* CheckBox14 = nullptr;
  TAssistChoice* ComboBox16 = nullptr;
  TAssistCheckBox* CheckBox51 = nullptr;
  // The travel tab: the places of "dat\PlugIn_MoveMap.dat", one node each
  // in file order, and the stopwatch that spaces the trips.
  TAssistTree* TreeView1 = nullptr;
  std::vector<TMoveMapPoint> FPlaces;
  TlornTime_New FTravel;
  uint16_t FComposeTarget = 0;
  int32_t FComposeSuccesses = 0, FComposeFailures = 0;

 private:
  void BuildMedicineTab();
  void BuildComposeTab();
  void BuildTravelTab();
  void BuildHiddenTabs();
  void ShowMaterialCount(int32_t count);
  void UsePeriodicNow(int32_t row);
  void ShowCount(int32_t row, int32_t count);
  void AutoRest();
  Tqel_Label* Text(int32_t page, int32_t x, int32_t y, const char* utf8);
  template <class T>
  T* OnPage(int32_t page, T* control) {
    FPages[static_cast<size_t>(page)].push_back(control);
    return control;
  }
};

// The program's panel, made with the game stage's first entry.
extern TForm3* Form3;
TForm3& AssistantPanel();
void FreeAssistantPanel();
