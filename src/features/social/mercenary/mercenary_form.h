#pragma once
// The mercenary and house-style window: one entry at a time with arrows to
// page through a list, and OK and Cancel below. Mode 0 shows the active
// mercenary with its dismiss and action-mode texts, mode 1 the ten
// mercenaries an NPC offers for hire, mode 2 the own mercenaries waiting
// to be claimed; in its house-style mode (6) it shows the twenty house
// styles one by one, kept inside the styles the clicked empty lot may
// carry, and OK orders the shown style built there. Its list window picks
// the active mercenary's action mode.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/home_tables.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// One entry of the window's list (a mercenary for hire, to claim, or the
// active one).
struct Tzuvy_Mercenary {
  int32_t Kind = 0;  // an item number 43001..43010
  std::string Name;  // GBK, at most 10 bytes
  uint16_t Level = 0;
  int32_t Exp = 0;
  int32_t Qi = 0;
  int32_t QiMax = 0;
  uint8_t Mode = 0;  // action mode 0..7
  int32_t Price = 0;
};

// The mercenaries an NPC offers, by hire number 1..10.
struct TMercenaryHire {
  const char* Name;  // UTF-8
  int32_t Kind;
  int32_t Price;
  uint16_t Level;
  int32_t Exp;
  int32_t Qi;
  int32_t Figure;
};
inline constexpr int32_t kMercenaryHireCount = 10;
const TMercenaryHire& MercenaryHire(int32_t number);
// The hire number 1..10 of a kind, 0 for another kind.
int32_t MercenaryHireNumberOfKind(int32_t kind);
// The NPC sprite drawn for a kind (0 for a kind outside the table).
int32_t MercenaryFigureOfKind(int32_t kind);
// A kind's origin and signature art (GBK); a kind outside the table has
// the first kind's text.
std::string MercenaryDescription(int32_t kind);
// An action mode's name and explanation (GBK), empty outside 0..7.
std::string MercenaryModeName(int32_t mode);
std::string MercenaryModeText(int32_t mode);

// One entry of the action-mode list: the mode it orders and its text.
struct Tzuvy_ListContent {
  int32_t Index = 0;
  std::string Text;  // GBK
};

// The action-mode list: the eight modes, the active one in red; a click
// orders the mercenary into the clicked mode.
class Tzuvy_ListForm : public Tqel_Form {
 public:
  static constexpr int32_t kEntries = 8;
  // The entries come from the window that makes the list.
  explicit Tzuvy_ListForm(std::vector<Tzuvy_ListContent> contents = {});
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void ShowList();
  // The entry under a screen point, -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  std::string FCaption;  // GBK
  std::vector<Tzuvy_ListContent> FContents;
  // The texts drawn, rebuilt from the entries each time the list opens.
  std::vector<std::string> FTexts;
  uint8_t FCurrent = 0;
  Tqel_CloseButton* FCloseButton = nullptr;
};

class Tzuvy_MercenaryForm : public Tqel_Form {
 public:
  static constexpr uint8_t kActiveMode = 0, kHireMode = 1, kClaimMode = 2;
  static constexpr uint8_t kHouseStyleMode = 6;

  Tzuvy_MercenaryForm();
  ~Tzuvy_MercenaryForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Mode 6 shows the styles 1..20 from the shown one, the other modes the
  // list from its first entry; the window comes to the front and is modal.
  void ShowMode(uint8_t mode);
  // The server's list arrived after an action: the window closes.
  void CloseModal();
  void Confirm();
  void Hide();
  void PreviousEntry();
  void NextEntry();

  uint8_t FMode = 0;
  uint8_t FPendingMode = 0;
  std::vector<Tzuvy_Mercenary> FEntries;
  // The figure's animation step 0..6 and when it last moved.
  int32_t FStep = 0;
  uint32_t FStepTime = 0;
  Tzuvy_ListForm* FListForm = nullptr;
  int32_t FFirstIndex = 0, FLastIndex = 0;
  int32_t FShownIndex = 0;
  // Mode 6: the styles the clicked lot may carry, the lot's number on its
  // land map, and the shown style's cell in "home07".
  int32_t FGroupFirst = 0, FGroupLast = 0;
  uint8_t FClickedLotNo = 0;
  TLotRect FPictureCell;

  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FPrevButton = nullptr;
  Tqel_Button* FNextButton = nullptr;

 private:
  void UpdateArrows();
  void PaintMercenary();
  void PaintHouseStyle();
  // The shown entry, null when the list holds none.
  const Tzuvy_Mercenary* Shown() const;
  void AskHireName(const Tzuvy_Mercenary& shown);
};

extern Tzuvy_MercenaryForm* Zuvy_MercenaryForm1;

// The housing controller's opener: the first style of the clicked lot's
// group (1, 7, 12 or 17) and the lot's number. Another first style opens
// nothing (false).
bool ShowHouseStyles(int32_t firstStyle, uint8_t lotNo);
void FreeMercenaryForm();
// The window, created once and added to the window manager.
Tzuvy_MercenaryForm& MercenaryForm();

// The openers. The active mercenary (the command panel's command and a
// double click on the own mercenary): its one entry in mode 0, or the
// action-mode list at once while a battle runs; the server is asked for
// its values. Without an active mercenary the notice only.
void OpenActiveMercenary();
// The mercenary merchant's offers (mode 1).
void OpenMercenaryHire();
// The mercenaries to claim: the window waits hidden for the server's list
// (mode 2), which the caller asks for.
void AwaitMercenaryClaimList();

// Message 183 sub-codes 3 and 7: the own mercenaries. Sub-code 3 shows them
// in the waiting mode, 7 closes the window.
void HandleMercenaryList(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterMercenaryWindows(TClientRegistry& registry);

// The window's line cutting: whole characters (a byte above 127 starts a
// two-byte one) up to and including the first that ends past `limit`
// bytes, while the rest is at least `limit` long; a shorter rest is the
// last line.
std::vector<std::string> CutMercenaryLines(const std::string& text, size_t limit);
// The description of a house style 1..20 (GBK); empty for another number.
std::string HouseKindText(int32_t style);
