#pragma once
// The rankings: a menu of the top-ten boards (the fame boards, the skill
// boards or the sects' best fighters), whose click asks the server for one
// board and closes the menu; and the board the server answers with
// (message 57): its title and up to ten names, each name's value shown as
// its hint. One of each at a time, both modal.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class TMorv_Label;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The menu's entries and the board query each sends, by kind (1..3).
struct TBillboardEntry {
  std::string Name;  // GBK
  uint8_t Query = 0;
};
std::vector<TBillboardEntry> BillboardEntries(uint8_t kind);
// The board's title by board number; empty for a number no board has.
std::string TenBoardTitle(uint8_t board);

class TMorv_billboard : public Tqel_Form {
 public:
  static constexpr int32_t kMaxShown = 17, kRowsPerColumn = 9;

  TMorv_billboard();
  ~TMorv_billboard() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void OpenKind(uint8_t kind);
  void Close();
  // Entry i's rectangle, in window coordinates.
  plat::TRect EntryRect(int32_t i) const;
  // The shown entry under a screen point, -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  uint8_t FKind = 0;
  std::vector<TBillboardEntry> FEntries;
  int32_t FShown = 0;
  int32_t FHovered = -1;
  Tqel_Button* FCloseButton = nullptr;
};

class TMorv_TenBoard : public Tqel_Form {
 public:
  static constexpr size_t kEntries = 10;

  explicit TMorv_TenBoard(uint8_t board = 0);
  ~TMorv_TenBoard() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The entries from message 57's body after the board number.
  void ReadEntries(TNetMsgReader& body);
  void ShowModal();
  void Close();
  int32_t TitleX() const;

  uint8_t FBoard = 0;
  std::string FTitle;
  std::array<std::string, kEntries> FNames{};
  std::array<int64_t, kEntries> FValues{};
  std::array<TMorv_Label*, kEntries> FLabels{};
  Tqel_Button* FCloseButton = nullptr;
};

extern TMorv_billboard* Morv_billboard1;
extern TMorv_TenBoard* Morv_TenBoard1;

// The NPC services' rankings menu: opened only while neither a menu nor a
// board is open.
void OpenBillboard(uint8_t kind);
bool RankingsOpen();

// Message 57: the board the server answers with.
void HandleTenBoard(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterRankingBoards(TClientRegistry& registry);
void FreeRankingBoards();
