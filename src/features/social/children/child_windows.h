#pragma once
// The own child's windows: the command menu that a right click on the own
// child opens, and the child window, one class whose page (fixed when it is
// made) decides what it shows: the status, the skills and rules, the
// equipment, and the three item pages that sell through the child, put the
// player's items on it and take items off it. Every page is modal, so at
// most one child window exists; its global says which.
//
// Nothing here keeps a second copy of the child: the pages read the child
// manager, and the items move in the manager only when the server answers
// (message 191), except for the marks that say an item is on its way.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TMorv_Grid;
class TMorv_ScrollBar;
class Tqel_Button;
class Tqel_CloseButton;
class Tqel_RandomPath;

// The twelve commands of the menu, in the order of their numbers 1..12.
extern const std::array<const char*, 12> ChildCommandLabels;

class TMorv_KidsMenu : public Tqel_Form {
 public:
  TMorv_KidsMenu();
  ~TMorv_KidsMenu() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The labels, the focus and modality.
  void Open();
  void CloseMenu();
  // The command 1..12 under a screen point; 0 between the commands.
  int32_t CommandAt(int32_t x, int32_t y) const;
  // The name prompt's answer (command 6).
  void NameAnswered(bool ok, const std::string& text);

  std::vector<std::string> FLabels;
  Tqel_CloseButton* FClose = nullptr;
  int32_t FBackPic = -1, FHeaderPic = -1, FButtonPic = -1;

 private:
  void RunCommand(int32_t command);
};

extern TMorv_KidsMenu* qel_KidsMenu;

// A right click on the own child: the menu opens when no window is modal
// and none is open; a child at its skill work is named in a notice.
void OwnChildClicked();
// The carer command's pick: the man under the mouse, the own spouse near
// enough, becomes the child's carer.
void ChildCarerPicked();

class TMorv_ChildMenu : public Tqel_Form {
 public:
  // The pages.
  static constexpr uint8_t kStatusPage = 1, kSkillPage = 2, kEquipPage = 3, kSellPage = 4,
                           kPutPage = 5, kTakePage = 6, kKeepPage = 7, kPickUpPage = 8,
                           kFilterPage = 9;
  // The rule pages' lists: the resources kept (four categories) and the
  // items picked up in battle, at most this many marked.
  static constexpr int32_t kRuleLimit = 10;
  static constexpr int32_t kEquipCells = 8;

  explicit TMorv_ChildMenu(uint8_t page = kStatusPage);
  ~TMorv_ChildMenu() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Fills the page from the child manager, focus and modality.
  void ShowPage();
  void CloseWindow();

  // The server put the item on (slot index = server slot - 1) or took it
  // off.
  void EquipDone(uint16_t code, uint16_t value, int32_t slotIndex, uint8_t grade);
  void UnequipDone(int32_t slotIndex);

  // Page 2's sub-page arrows.
  void PreviousSubPage();
  void NextSubPage();

  // The right clicks of the grids.
  void ChildItemRightClicked(uint16_t code, uint16_t value, int32_t position, uint8_t grade);
  void EquipCellRightClicked(int32_t cell);
  void SourceRightClicked(uint16_t code, uint16_t value, int32_t position, uint8_t grade);
  void TransferRightClicked(uint16_t code, uint16_t value, int32_t position, uint8_t grade);
  void CountAnswered(bool ok, int32_t number);
  void PutBackCountAnswered(bool ok, int32_t number);
  void Confirm();
  void ReturnAll();
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The rule pages (7, 8, 9): the lists filled from the tables and the
  // child's numbers (7, 8) or the settings store's marks (9), the rows the
  // scroll bar shows, the marks.
  void FillRuleLists();
  // The list index of the row under a window-relative point, -1 for none.
  int32_t RuleRowAt(int32_t rx, int32_t ry) const;
  void ToggleRuleRow(int32_t index);
  void ConfirmRules();
  void ClearRules();
  void KeepAllAnswered(bool ok);
  void PickUpAllAnswered(bool ok);
  void ItemNameAnswered(bool ok, const std::string& text);
  bool IsRulePage() const { return FPage >= kKeepPage && FPage <= kFilterPage; }
  // The list of the current category (pages 7, 9) or the one list (page 8).
  std::vector<uint16_t>& RuleItems();
  std::vector<uint8_t>& RuleMarks();

  // The cell (0..7) of a server slot 1..9; -1 for slot 5 and other values.
  static int32_t CellOfSlot(int32_t slot);
  // The load limit of the own child (300, 200 or 50).
  static int32_t LoadLimit();

  uint8_t FPage;
  uint8_t FSubPage = 1;
  uint16_t FCategory = 1;
  std::string FSexText, FBirthdayText, FGuardianName, FCountText, FLoadText;
  int32_t FPortraitPic = -1, FFramePic = -1, FSpritePic = -1, FBackPic = -1;
  std::unique_ptr<Tqel_RandomPath> FPath;
  std::vector<std::string> FKeptNames, FPickUpNames;
  int32_t FLoadSnapshot = 0, FCountSnapshot = 0;
  uint32_t FLastRequest = 0;
  bool FRequested = false;
  uint8_t FSourceTab = 0;
  int32_t FSourcePosition = 0;
  bool FEquipPending = false;
  struct TPendingMove {
    uint16_t Code = 0, Value = 0;
    uint8_t Grade = 0, Tab = 0;
    int32_t Position = 0;
  } FPending;
  int32_t FAvailable = 0;

  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FPrevArrow = nullptr;
  Tqel_Button* FNextArrow = nullptr;
  TMorv_Grid* FChildGrid = nullptr;  // pages 3, 4: the child's items
  std::array<TMorv_Grid*, kEquipCells> FCells{};
  TMorv_Grid* FSource = nullptr;    // pages 5, 6
  TMorv_Grid* FTransfer = nullptr;  // pages 4 (the sale list), 5, 6
  Tqel_Button* FConfirm = nullptr;
  Tqel_Button* FReturnAll = nullptr;
  // Pages 7..9: index 0 is page 8's list, 1..4 the categories of pages 7
  // and 9; page 9's lists go on past the rows shown with numbers it keeps
  // marks for without listing them.
  std::array<std::vector<uint16_t>, 5> FRuleItems;
  std::array<size_t, 5> FRuleShown{};
  std::array<std::vector<uint8_t>, 5> FRuleMarks;
  std::vector<std::string> FRuleNames;
  uint8_t FMarkCount = 0;
  TMorv_ScrollBar* FRuleBar = nullptr;
  Tqel_Button* FClear = nullptr;

 private:
  void BuildStatusPage();
  void BuildEquipPage();
  void BuildItemPage();
  void BuildRulePage();
  void PaintRulePage(const Tqel_MenuHandler& handler);
  // The names of the shown list's rows, the scroll bar at the top.
  void ListRuleNames();
  void RecountMarks();
  void PaintStatus();
  void PaintItemPage();
  bool RecentlyRequested() const;
  // The transfer list's entries of an item and grade, and their weight.
  int32_t TransferCount(uint16_t code, uint8_t grade) const;
  int32_t TransferWeight() const;
  // One unit from the source to the transfer list, and back.
  void MoveOne(uint16_t code, uint16_t value, uint8_t grade, int32_t position, uint8_t tab);
  void PutBackOne(uint16_t code, uint16_t value, uint8_t grade);
  // Page 6 takes the own role's load and item count when it opens.
  void TakeSnapshots();
  // Page 5's and page 6's checks of n units of an item; false after the
  // notice.
  bool PutCheck(uint16_t code, int32_t n);
  bool TakeCheck(uint16_t code, int32_t n);
  bool TakeCapacityCheck(uint16_t code);
};

extern TMorv_ChildMenu* qel_ChildMenu;

// Makes the page when no child window exists, hands it to the window
// manager and shows it.
void OpenChildWindow(uint8_t page);
// What message 191 tells an open equipment page.
void ChildEquipAnswered(uint16_t code, uint16_t value, uint8_t slot, uint8_t grade);
void ChildUnequipAnswered(uint8_t slot);
// Message 191's skill block arrived: the skill page opens.
void ChildSkillsArrived();
void FreeChildWindows();
