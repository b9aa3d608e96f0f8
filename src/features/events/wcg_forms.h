#pragma once
// The cross-server battle's windows, as far as an NPC click opens them: the
// lobby, its camp selection and history windows, and the small option
// pop-up. Each exists at most once; their contents come with the events
// windows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

// The lobby: the open games of the stage's cross-server table, fourteen
// rows at a time, with join, create and close.
class TDosk_WCGForm : public Tqel_Form {
 public:
  static constexpr int kRowsShown = 14;
  static constexpr int32_t kThumbTop = 42, kThumbBottom = 345;

  TDosk_WCGForm();
  ~TDosk_WCGForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  // The lists again from the stage's game table.
  void Refresh();
  // The table list changed while the lobby shows.
  void RefreshList() { Refresh(); }
  void CloseWindow();
  void JoinClick();
  void CreateClick();
  void ScrollUp();
  void ScrollDown();
  // The visible row (0-based) under a screen point, -1 for none.
  int RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> FPlayerNames, FServerNames, FGameNames;
  std::vector<int32_t> FGameIds, FPlayerCounts, FMaxCounts;
  int FRowCount = 0;
  int FFirstRow = 0;
  int FVisibleRows = 0;
  int FSelected = -1;
  Tqel_Button* FJoinButton = nullptr;
  Tqel_Button* FCreateButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  void PlaceThumb();
  void ThumbDragged();
  void AskGameName(const std::string& name);
  int32_t FHeadPic = -1;
};

// What the game window shows of a slot (slots 1..16 at 1..16): the player
// in view with his wins, losses and score, and the slot's closed flag.
struct TWcgSeatView {
  std::string Name;
  std::array<int32_t, 3> Stats{};
  std::string ServerShort;
  uint8_t Closed = 0;
};

// The game a player was placed in: sixteen slots in two columns, the camp
// and confirm boxes, and the creator's map size, status exemption and start.
class TDosk_WCGSelParty : public Tqel_Form {
 public:
  static constexpr int kSlots = 16;

  TDosk_WCGSelParty();
  ~TDosk_WCGSelParty() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void FillSlots();
  // Takes the window out of the window manager and frees it.
  void CloseWindow();
  void LeaveClick();
  void StartClick();
  void CycleMapSize();
  void DrawHover(int32_t x, int32_t y);
  // The handlers' calls when the game record changed.
  void RefreshSeats() { FillSlots(); }
  void RefreshButtons() { Open(); }

  // The slot (1..16) whose camp box or confirm box holds a screen point,
  // 0 for none.
  int CampBoxAt(int32_t x, int32_t y) const;
  int ConfirmBoxAt(int32_t x, int32_t y) const;

  uint16_t FGameIndex = 0;
  uint8_t FIsCreator = 0;
  uint8_t FMode = 0;
  std::array<TWcgSeatView, kSlots + 1> FSlots{};
  Tqel_Button* FLeaveButton = nullptr;
  Tqel_Button* FStartButton = nullptr;
  Tqel_Button* FMapSizeButton = nullptr;

 private:
  void AdoptOwnGame();
  // The shown game's record; empty without one.
  const std::string& Record() const;
  int32_t SlotPlayer(int s) const;
  uint8_t SlotByte(int s, size_t at) const;
  int OwnSlot() const;
  int SlotAreaAt(int32_t x, int32_t y) const;
  bool OverStatus(int32_t x, int32_t y) const;
  void Send(const std::string& body) const;
  std::string StatusText() const;
};
class Tqel_Editor;

// The win statistics: the ranking board (view 0), the personal search with
// its server choice (view 1) and one server's list (view 2).
class TDosk_WCGHistoryForm : public Tqel_Form {
 public:
  static constexpr int32_t kThumbTop = 84, kThumbBottom = 320, kSearchThumbBottom = 204;

  TDosk_WCGHistoryForm();
  ~TDosk_WCGHistoryForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // View 0 or 1 from the stage's history table, at most limit rows.
  void ShowTable(uint8_t view, int32_t limit);
  // View 2 from count records of 59 bytes (whole records only).
  void ShowServerList(uint16_t count, const std::string& records);
  void LoadServerChoices();
  void Search();
  void CloseWindow();
  void ScrollUp();
  void ScrollDown();
  // The server-choice row (0-based, visible) under a screen point, -1 none.
  int ChoiceAt(int32_t x, int32_t y) const;

  uint8_t FView = 0;
  std::vector<std::string> FPlayerNames, FServerNames, FServerChoices;
  std::vector<int32_t> FPlacings, FWins, FLosses;
  int FRowCount = 0;
  int FFirstRow = 0;
  int FPageRows = 14;
  int FVisibleRows = 0;
  int FSelected = -1;
  int FFound = -2;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_Button* FSearchButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Editor* FEditor = nullptr;

 private:
  void ClearLists();
  void AddRecord(const std::string& rec, bool rowText, int32_t placing);
  void Settle();
  void PlaceThumb();
  void ThumbDragged();
  int32_t ThumbBottom() const { return FView == 1 ? kSearchThumbBottom : kThumbBottom; }
  bool FClosed = false;
};

// The small option pop-up of the tournaments, the task prompts of event
// talks, the cross-server ranking queries and the coin exchange; its kind
// picks the title, the options and what a click sends.
class Tdosk_Pop_5 : public Tqel_Form {
 public:
  static constexpr int32_t kTaskSeconds = 180;

  Tdosk_Pop_5();
  ~Tdosk_Pop_5() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Shows the pop-up as the modal window with count options of a kind.
  void OpenKind(uint8_t count, uint8_t kind);
  // A task prompt of an event talk: the thinking time runs from the
  // talk's start, not from the prompt's.
  void OpenTaskPrompt(uint8_t kind, uint32_t talkStart);
  void CloseWindow();
  void AnswerEdition(bool ok, int32_t n);
  // The option (1..FCount) whose hover (lit) or click rectangle holds a
  // screen point, 0 for none. The click rectangle reaches 3 pixels higher.
  int OptionAt(int32_t x, int32_t y, bool forClick = false) const;
  bool IsTaskPrompt() const;
  // The group and battle numbers of a task kind; false for another kind.
  static bool TaskNumbers(uint8_t kind, uint8_t& group, int32_t& battle);

  uint8_t FKind = 0;
  uint8_t FCount = 0;
  std::vector<std::string> FLines;
  std::string FDateText;
  uint16_t FEditionCount = 0;
  uint16_t FShownEdition = 0;
  int32_t FSecondsLeft = 0;
  uint32_t FStartTime = 0;
  bool FDrawEnabled = true;
  Tqel_Button* FCloseButton = nullptr;

 private:
  std::string OptionText(int b) const;
  bool OverEditionLink(int32_t x, int32_t y) const;
  void TaskAnswer(int k);
  bool FClosed = false;
};

// Opens the tournament's schedule for a division (1..3); installed by the
// area that owns the tournament windows.
extern void (*Pop5DivisionOpener)(uint8_t division);

// The pop-up goes when a battle begins, whatever its kind; the scene entry
// ends the task prompts of kinds 3 and 4.
void CloseEventWindows();
// The siege attacker's choice of cart: opens the pop-up (or reuses the one
// that is up) with count options of kind 11, 12 or 13.
void OpenSiegeCartChoice(uint8_t count, uint8_t kind);
void CloseScenePopups();

// Null while absent.
extern TDosk_WCGForm* qel_WCGForm;
extern TDosk_WCGSelParty* qel_WCGSelParty;
extern TDosk_WCGHistoryForm* qel_WCGHistoryForm;
extern Tdosk_Pop_5* dosk_Pop_51;

// Takes the four windows out of the window manager and frees them; the
// game stage's end calls it, so that none outlives the stage that made it.
void FreeWcgForms();
