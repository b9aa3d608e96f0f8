#pragma once
// The one list-choice dialog through which many features offer a menu or a
// list and react to the line the player clicks. A caller resets it with
// SetBounds, sets texts, colours and handlers, adds the lines (filling its
// tables at the same line numbers) and shows it with ShowForm; the dialog
// reports the clicked (1-based), right-clicked (1-based) or hovered (0-based)
// line and closes itself when asked.
//
// Other windows' descriptions name some fields apart; they are these:
// "FCloseOnChoose" is FCloseOnClick, "FOnChoose" is OnLineClick,
// "FHoverHighlight" is FHighlight and "FItemEntries" is FLineItems.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class TMorv_ScrollBar;
class TValentNotePop;

// An item of a list line: the item triple.
struct ItemLineRec {
  uint16_t ItemNo = 0;
  uint16_t Value = 0;  // bits 2-3: the socket holes drilled
  uint8_t Grade = 0;
};

class TMorv_Form : public Tqel_Form {
 public:
  static constexpr size_t kLineItemNos = 256;
  static constexpr size_t kLineItemRecs = 500;
  static constexpr size_t kHoverItemRecs = 300;
  static constexpr size_t kScratchBytes = 800;
  static constexpr size_t kLockableLines = 10;
  static constexpr uint16_t kHoverText = 0x07E0, kHoverBack = 0xF800;

  TMorv_Form();
  ~TMorv_Form() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The reset every caller starts with. On a shown dialog it closes the
  // dialog first, so a refill replaces the old lines.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void Reset();
  void AddLine(const std::string& text);
  void AddLineObject(const std::string& text, const void* object);
  void ClearLines();
  void SetScrollUpButton(int32_t left, int32_t top, int32_t width, int32_t height,
                         const std::string& picture);
  void SetScrollDownButton(int32_t left, int32_t top, int32_t width, int32_t height,
                           const std::string& picture);
  void SetScrollThumb(int32_t left, int32_t top, int32_t width, int32_t height,
                      const std::string& picture);
  void MoveScrollBar(int32_t dx, int32_t dy);
  void ShowForm(uint8_t mode);
  void SetPageLines(int32_t pixels);
  void SetTextTop(int32_t y);
  void CloseForm();
  void CloseButtonClick() { CloseForm(); }
  void LayoutLines();

  // The caller tables, written and read only through these: a line beyond
  // a table's end writes nothing (false) and reads an empty entry.
  bool SetLineItemNo(size_t line, uint16_t itemNo);
  uint16_t LineItemNo(size_t line) const;
  bool SetLineItem(size_t line, const ItemLineRec& item);
  ItemLineRec LineItem(size_t line) const;
  bool SetLineItem2(size_t line, const ItemLineRec& item);
  ItemLineRec LineItem2(size_t line) const;
  bool SetHoverItem(size_t line, const ItemLineRec& item);
  ItemLineRec HoverItem(size_t line) const;
  // Copies bytes into the scratch buffer from offset; returns how many fit.
  size_t WriteScratch(size_t offset, const std::string& bytes);
  const std::array<uint8_t, kScratchBytes>& Scratch() const { return FScratch; }
  bool SetLineLocked(size_t line, bool locked);

  // The line under a point: its number n (0-based, within all lines) or -1.
  int32_t LineAt(int32_t x, int32_t y, bool honourLocks) const;
  int32_t ShownLineCount() const;

  uint8_t FMode = 1;
  uint8_t FLineHeight = 0;
  uint8_t FTitleY = 30;
  uint8_t FHeader1Y = 65;
  uint8_t FTitleX = 0;
  uint8_t FHeader1X = 0;
  uint8_t FHeader2X = 0;
  uint8_t FLineIndent = 0;
  uint16_t FLineColor = 31;
  uint16_t FTitleColor = 31;
  uint16_t FHeader1Color = 0, FHeader2Color = 0;
  uint16_t FHeader2Y = 65;
  int16_t FTextTop = 0;
  int16_t FHoverIndex = -1;
  int32_t FClickedLine = -1;
  bool FLargeTitle = false;
  bool FHighlight = true;
  bool FShown = false;
  bool FCloseOnClick = true;
  bool FCloseOnRightClick = true;
  std::string FTitle, FHeader1, FHeader2;
  std::string FPicName;
  std::vector<int32_t> FLineX;
  std::function<void(int32_t)> OnLineClick;
  std::function<void(int32_t)> OnLineRightClick;
  std::function<void(int32_t)> OnLineHover;
  std::vector<int32_t> FLineTags, FLineValues, FLineValues2;
  std::vector<std::string> FLineData;
  std::vector<std::string> FLines;
  std::vector<const void*> FLineObjects;
  Tqel_Button* FOKButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
  TMorv_ScrollBar* FScrollBar = nullptr;
  // The detail pop-up some callers' hover handlers fill; owned here, and a
  // window of the manager's own list since it opens beside the dialog.
  TValentNotePop* FNotePop = nullptr;
  // The callers' context values. FContext4 is the value list kind 2 sends
  // with the picked piece; no caller that the protocol lays out fills it, so
  // the pick sends 0.
  int32_t FContext = 0, FContext2 = 0, FContext3 = 0, FContext4 = 0;
  bool FLinesLocked = false;
  std::array<bool, kLockableLines> FLockedLines{};
  uint8_t FSpecialMode = 0;
  uint8_t FSelectedTab = 0;
  std::string FTabItems;
  std::string FScratchText;
  // The key of the server chosen for migration: kept from the confirmation
  // until the password dialog sends it behind the two passwords. A layout
  // reset leaves it, since the dialog asks after the list has closed.
  std::string FMigrationKey;
  bool FItemHoverArmed = false;
  uint32_t FItemHoverTime = 0;
  int32_t FItemHoverIndex = -1;
  bool FItemHover = false;
  // Rebuilds the lines from FTabItems for a category tab (the items
  // windows set it); none leaves the lines as they are.
  std::function<void(TMorv_Form&, int32_t)> ItemTabFilter;
  // Set while a work action waits for the dialog's answer; the cursor's
  // last action is cleared while it is set.
  int32_t PendingTag = 0;
  // The bag-3 entry of the item that opened a crafting list, used again
  // before each automatic compose step; -1 for none (entry 0 is a real
  // entry).
  int32_t FItemIndex = -1;
  // The profession picked in the multi-tool's first list (1..11).
  int32_t FToolKind = 0;
  // The line whose item pop-up the hover handlers showed last, so that a
  // line rested on is not described again every frame.
  int32_t FHovered = -1;
  // The exchange item whose products are listed.
  uint16_t FExchangeItem = 0;

  // Arms the delayed item pop-up for a hovered line (the callers' hover
  // handlers call it).
  void ArmItemHover(int32_t line);

  // --- equipment lists of tool items (equip_lists.cpp): lines 1-based,
  // hover lines 0-based
  void ShowEquipChoice(int32_t kind);
  bool IsEquipmentListed(uint16_t item, uint16_t value, uint8_t grade) const;
  void RepairClicked(int32_t line);
  void EquipmentPicked(int32_t line);
  void AddSocketClicked(int32_t line);
  void RemoveInlayClicked(int32_t line);
  void EnhanceClicked(int32_t line);
  void ShowSocketInfo(int32_t line);
  void SendAddSocket(int32_t line);
  void SendWeaponSocket(int32_t line);
  void SendWeaponExchange(int32_t line);
  void ShowSocketCount(int32_t line);
  void AskDoubleMaterial(int32_t line);
  void DoubleItemConfirmed(bool ok, int32_t tag);

  // --- the master's menu "为人师表" (master_menus.cpp), line 1..7
  void MasterMenuChoice(int32_t line);

  // --- item menus, books and exchanges (item_menus.cpp)
  void SendRestoreBook(int32_t line);
  void AskExchangeCount(int32_t line);
  void ExchangeCountEntered(bool ok, int32_t amount);
  void ShowTwoChoice(int32_t line);
  void TwoChoiceClicked(int32_t line);

 private:
  std::array<uint16_t, kLineItemNos> FLineItemNos{};
  std::array<ItemLineRec, kLineItemRecs> FLineItems{};
  std::array<ItemLineRec, kLineItemRecs> FLineItems2{};
  std::array<ItemLineRec, kHoverItemRecs> FHoverItems{};
  std::array<uint8_t, kScratchBytes> FScratch{};
  bool FItemLineHovered = false;
};

extern TMorv_Form* qel_MorvForm;
