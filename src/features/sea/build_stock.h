#pragma once
// The strip along the bottom of the shipyard: the captain's part stock
// seven rows at a time with its scroll buttons and arrow keys, the arrows
// that scroll the hull's rows A and B, the discard area, the done button,
// the builders' progress bars and names, the tooltips and frames of the
// scene, and a chat line in place of the hidden control bar. All it shows
// and changes belongs to the shipyard editor. One window, qel_BuildStock.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/sea/time_bar.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Editor;
class TMorv_DlgButton;
class TMorv_ChannelPop;

class TMorv_BuildStock : public Tqel_Form {
 public:
  TMorv_BuildStock();
  ~TMorv_BuildStock() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void CloseWindow();
  void FocusChat();
  // The arrow keys of the scene: Up, Down, Left, Right.
  void Key(uint16_t key);
  void LeaveYard();
  void RowsBack();
  void RowsForward();
  void RowALeft();
  void RowARight();
  void RowBLeft();
  void RowBRight();
  void EntryPrevious();
  void EntryNext();
  void ChatEnter();
  void SetChannel(int32_t index);
  // The whisper-partner window's name: an online player becomes the
  // control bar's partner and the channel turns to whispering.
  void SetTalkTargetByName(const std::string& name);
  void SelectChannel(int32_t index);
  void RequestPartDone(int slot);
  // A builder's 120-second bar (on the captain's and that builder's
  // client); freed when it fills or the builder leaves.
  void StartBar(int slot);
  void FreeBar(int slot);
  void TickBars();
  void ShowEntryArrows(bool on);
  // Hides the row B arrows of a ship with no row B (kind 1).
  void HideRowBForKindOne();
  // The tooltip lines of a part (GBK), as the stock and cell tooltips show
  // them: {y offset, text}.
  static std::vector<std::pair<int32_t, std::string>> PartTipLines(uint16_t code,
                                                                   uint8_t durability);

  uint8_t FShownEntry = 1;
  Tqel_Button* FDone = nullptr;
  Tqel_Button *FRowsBack = nullptr, *FRowsForward = nullptr;
  Tqel_Button *FRowALeft = nullptr, *FRowARight = nullptr;
  Tqel_Button *FRowBLeft = nullptr, *FRowBRight = nullptr;
  Tqel_Button *FEntryUp = nullptr, *FEntryDown = nullptr;
  Tqel_Button* FChannelMenuButton = nullptr;
  Tqel_Editor* FChatEditor = nullptr;
  TMorv_DlgButton* FChannelButton = nullptr;
  TMorv_ChannelPop* FChannelPop = nullptr;
  std::array<std::unique_ptr<TMorv_TimeBar>, 5> FBars;

 private:
  int32_t FChatBack = -1, FDiscardLit = -1, FHoverFrame = -1, FSelectFrame = -1;
  // True while a drag holds every scroll control still.
  bool Dragging() const;
};

extern TMorv_BuildStock* qel_BuildStock;

// Made when the yard opens: registered with the window manager, chat line
// focused.
TMorv_BuildStock& OpenBuildStock();
