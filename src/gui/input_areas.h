#pragma once
// The input the window manager's routing hands to the areas above it, one
// small interface per area: the battle screen, the scene's games (mini-games,
// dice, the demonstration window), the scene's editors (ship and light
// builders, the layout and sea-zone editors) and the windows the routing
// treats specially. Every answer has a neutral default, so an area that is
// not installed (or not built yet) takes no input and blocks nothing.
//
// Each area installs its object through its Register function
// (TClientRegistry::SetBattleInput, ...); the stage controller hands the
// merged set to the window manager when it binds its input, as it hands it
// the host for the rest (the stage, the own man, the cursor, the keys).
#include <cstdint>
#include <string>

#include "gui/widgets/qel_grbasic.h"
#include "platform/input_map.h"

// What the routing needs to know of a widget's class. The classes live in
// several subsystems, so the windows area, which sees them all, tells them
// apart.
enum class TWidgetClass : uint8_t {
  Other,
  Button,      // Tqel_Button or a class derived from it
  Image,       // TB_Image
  Editor,      // Tqel_Editor or a class derived from it
  SelectForm,  // TB_SelectForm
};

// Windows the routing treats specially; null while one does not exist.
enum class TNamedWindow : uint8_t {
  ControlBar,         // Tqel_ControlForm
  NoticeLog,          // Tqel_NoteForm
  SelectTalker,       // Tqel_SelectTalkerForm, the whisper-partner dialog
  MessageBox,         // Tqel_MessageForm, shared
  OkCancel,           // Tqel_OKCancelForm, shared yes/no dialog
  TimedOkCancel,      // TMorv_OKCancelForm
  TextInput,          // Tqel_TextInputForm, shared
  DropDownTextInput,  // TMorv_TextInputForm
  AllotWork,          // TMorv_AllotWork
  RankPop,            // Tdosk_RankPop
  Training,           // TMorv_DrillWugon, the martial-arts training window
  CampSelect,         // TDosk_WCGSelParty, the cross-server camp selection
  FamousFight,        // Tdosk_FamousFight, the famous-sect war window
  Recipe,             // TPelk_ComChooseForm2
  GoldStove,          // Tquov_GoldStoveForm, the alchemy furnace
  CasinoMenu,         // TMorv_CasinoMenu, the game-lobby menu
  Casino,             // TMorv_Casino, the game-table hall
  SailingPanel,       // TMorv_CtrlBoat
};

// Controls of those windows the routing tests for.
enum class TNamedControl : uint8_t {
  ChannelButton,  // the control bar's chat channel button
  TrainingButton1,
  TrainingButton2,
  TrainingButton3,
  TrainingButton4,
  CampSelectButton1,
  CampSelectButton2,
  CampSelectButton3,
  FamousFightPage1,  // the famous-sect war window's three page buttons
  FamousFightPage2,
  FamousFightPage3,
  TextInputDropDown,  // the drop-down of TMorv_TextInputForm
  AllotWorkDropDown,  // the drop-down of TMorv_AllotWork
  ChatEditor,         // the control bar's chat line
};

// The parts of a scrolling drop-down that keep it open when pressed.
enum class TScrollPart : uint8_t { None, UpButton, DownButton, Thumb };

// The two layout editors of the headquarters and home scenes.
enum class TLayoutEditor : uint8_t {
  Headquarters,  // TPelk_KDraw with its palette TPelk_ZoneWorkForm
  Home,          // TDOSK_KDraw with its palette TDOSK_HomeWorkForm
};

// The battle screen (buttons as the window manager numbers them).
class TBattleInput {
 public:
  virtual ~TBattleInput() = default;
  virtual bool InBattle() const { return false; }
  // The running battle's kind and number (0 when none).
  virtual int BattleKind() const { return 0; }
  virtual int32_t BattleNumber() const { return 0; }
  // The relay (TZarn_Handle) is told of every press, release and move.
  virtual void RelayPress(int32_t, int32_t, int /*button*/) {}
  virtual void RelayRelease(int32_t, int32_t, int /*button*/) {}
  virtual void RelayMove(int32_t, int32_t) {}
  virtual void RelayKey(uint16_t /*key*/, TShiftState) {}
  virtual bool BattleMenuOpen() const { return false; }
  virtual void BattlePress(int32_t, int32_t, int /*button*/) {}
  virtual void BattleRelease(int32_t, int32_t, int /*button*/) {}
  virtual void BattleMove(int32_t, int32_t) {}
  virtual void BattleDblClick() {}
  // The battle's key handler; shiftA is true exactly for Shift+A.
  virtual void BattleKeyDown(uint16_t /*key*/, bool /*shiftA*/) {}
  virtual void BattleKeyUp(uint16_t&, TShiftState) {}
  // Esc in the game, which the hot-key chain claims before any routing: the
  // battle's own bars may have a menu to close.
  virtual void EscapeKey() {}
};

// The scene's game modes: a running mini-game, the dice screen (scene kind
// 4) and the demonstration window (kind 10).
class TSceneGameInput {
 public:
  virtual ~TSceneGameInput() = default;
  virtual void MiniGamePress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void MiniGameRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void MiniGameMove(TShiftState, int32_t, int32_t) {}
  virtual void MiniGameKeyDown(uint16_t& /*key*/, TShiftState) {}
  virtual void MiniGameKeyUp(uint16_t&, TShiftState) {}
  virtual void DicePress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void DiceMove(TShiftState, int32_t, int32_t) {}
  virtual void DiceRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual bool DemoWindowOpen() const { return false; }
  virtual void DemoPress(int32_t, int32_t, int /*button*/) {}
  virtual void DemoKey(uint16_t /*key*/, TShiftState) {}
};

// The scene's editors: the ship layout editor TMorv_BuildShip (scene kind
// 5), the light-effect builder TMorv_BuildLight (11), the layout editors
// (6..9) and the sea headquarters editors (12).
class TSceneEditorInput {
 public:
  virtual ~TSceneEditorInput() = default;
  virtual void BuildShipPress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void BuildShipMove(TShiftState, int32_t, int32_t) {}
  virtual void BuildShipRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  // Scene kind 5: an arrow key moves the ship part stock window.
  virtual void ShipStockKey(uint16_t /*key*/) {}
  virtual void BuildLightPress(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual void BuildLightMove(TShiftState, int32_t, int32_t) {}
  virtual void BuildLightRelease(int /*button*/, TShiftState, int32_t, int32_t) {}
  virtual bool LayoutEditorActive(TLayoutEditor) const { return false; }
  // The editor's palette window takes a right press.
  virtual void LayoutPaletteRightPress(TLayoutEditor, TShiftState, int32_t, int32_t) {}
  // A left press on the ground: the layout is backed up, dragging starts.
  virtual void LayoutBeginDrag(TLayoutEditor) {}
  // The release: dragging off, the dropped flag on.
  virtual void LayoutEndDrag(TLayoutEditor) {}
  // The layout drawer tracks the mouse point (scene kinds 6..9).
  virtual void LayoutTrack(TLayoutEditor, int32_t, int32_t) {}
  // The layout editors (scene kinds 7, 9) scroll 1 up, 2 down, 3 left,
  // 4 right.
  virtual void LayoutEditorScroll(int /*direction*/) {}
  virtual void SeaBuildRightPress(TShiftState, int32_t, int32_t) {}  // TSea_Build
  // TVOLM_SeaZoneEdit: a press sets its pressed flag, a release clears it;
  // the arrow keys move its cursor cell.
  virtual void SeaZonePress(int32_t, int32_t) {}
  virtual void SeaZoneRelease() {}
  virtual void SeaZoneMove(int32_t, int32_t) {}
  virtual void SeaZoneCursorKey(uint16_t /*key*/) {}
};

// The windows the routing treats specially.
class TWindowsInput {
 public:
  virtual ~TWindowsInput() = default;
  virtual TWidgetClass WidgetClass(const Tqel_GrBasic&) const { return TWidgetClass::Other; }
  virtual Tqel_GrBasic* Window(TNamedWindow) const { return nullptr; }
  virtual Tqel_GrBasic* Control(TNamedControl) const { return nullptr; }
  // Which scroll part of a scrolling drop-down a widget is. By default the
  // drop-down's direct children are its scroll buttons.
  virtual TScrollPart ScrollPartOf(const Tqel_GrBasic& popup, const Tqel_GrBasic& w) const {
    return w.Parent == &popup ? TScrollPart::UpButton : TScrollPart::None;
  }
  // Cancels a shared dialog: its pending callback gets the answer no.
  virtual void CancelDialog(TNamedWindow) {}
  // Presses a yes/no dialog's Cancel button.
  virtual void PressDialogCancel(TNamedWindow) {}
  // TMorv_TextInputForm's own close operation.
  virtual void CloseDropDownTextInput() {}
  // The shared yes/no dialog's pending question tag equals the command
  // panel's pending command.
  virtual bool OkCancelTagIsPendingCommand() const { return false; }
  virtual void CloseTrainingWindow() {}  // TMorv_DrillWugon.CloseForm
  // The famous-sect war window's chosen page (0 when it is not open).
  virtual int FamousFightPage() const { return 0; }
  // A typed character for a focused editor or memo; false when the widget
  // takes no characters.
  virtual bool CharacterInput(Tqel_GrBasic&, char) { return false; }
  virtual void DrawDraggedIcon(uint32_t /*picture*/, int32_t, int32_t) {}
};

// The installed objects; an area that installed none answers with the
// neutral defaults.
struct TInputAreas {
  TBattleInput* BattleArea = nullptr;
  TSceneGameInput* GameArea = nullptr;
  TSceneEditorInput* EditorArea = nullptr;
  TWindowsInput* WindowsArea = nullptr;

  TBattleInput& Battle() const { return BattleArea ? *BattleArea : NoBattle(); }
  TSceneGameInput& Games() const { return GameArea ? *GameArea : NoGames(); }
  TSceneEditorInput& Editors() const { return EditorArea ? *EditorArea : NoEditors(); }
  TWindowsInput& Windows() const { return WindowsArea ? *WindowsArea : NoWindows(); }

 private:
  static TBattleInput& NoBattle() {
    static TBattleInput none;
    return none;
  }
  static TSceneGameInput& NoGames() {
    static TSceneGameInput none;
    return none;
  }
  static TSceneEditorInput& NoEditors() {
    static TSceneEditorInput none;
    return none;
  }
  static TWindowsInput& NoWindows() {
    static TWindowsInput none;
    return none;
  }
};
