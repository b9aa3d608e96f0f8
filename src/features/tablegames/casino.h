#pragma once
// The game-table hall: the tables of one game kind, eight to a page, as the
// server reports them (table-game messages 32 to 42), with the own table's
// panel, the players in the hall, and the buttons to join, leave and start.
// The player opens a table through the settings dialogs (casino_menu.h);
// when the server starts the game at his table the hall hands the table to
// the scene controller and closes. At most one hall exists (qel_Casino).
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "windows/dialogs/morv_scroll_form.h"

class TNetMsgReader;
class Tqel_Button;

struct TCasinoTable {
  uint8_t Status = 0;  // 0 free, 1 being set up, 2 public, 3 private
  uint8_t Seats = 0;
  std::string OwnerName;
  std::array<int32_t, 4> Ids{};
  uint8_t Time = 0;
  uint8_t Coin = 0;
  std::string Description;
};

struct TCasinoSeat {
  std::string Name;
  int32_t Id = 0;
  uint8_t Face = 0;
  uint32_t BlinkTime = 0;
  uint8_t Frame = 0;
  uint32_t Delay = 0;
};

struct TCasinoSlot {
  uint8_t Status = 0;
  uint8_t Seats = 0;
  std::array<TCasinoSeat, 4> Seat{};
};

class TMorv_Casino : public TMorv_ScrollForm {
 public:
  static constexpr int32_t kLeft = 263, kTop = 0, kWidth = 538, kHeight = 507;
  static constexpr int32_t kListRows = 6;

  TMorv_Casino();
  ~TMorv_Casino() override;

  void Prepare(uint8_t kind);
  // --- the server's reports (bodies after the sub-code)
  void ShowTables(TNetMsgReader& body);
  void OpenTable(TNetMsgReader& rest);
  void JoinAnswered(uint8_t result);
  void SeatTaken(uint8_t kind, uint8_t table, int32_t id);
  void SeatLeft(uint8_t kind, uint8_t table, int32_t id);
  void GameStarts(uint8_t kind, uint8_t table);
  void TableClosed(uint8_t kind, uint8_t table);
  void PlayersEntered(uint8_t kind, const std::vector<int32_t>& ids);
  void PlayerLeft(uint8_t kind, int32_t id);

  // --- the player's operations
  void ClickTable(int32_t table);
  void Join();
  void Leave();
  void StartGame();
  void PreviousPage();
  void NextPage();
  void CloseWindow() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The table under a hall point (window coordinates), 0 none.
  int32_t TableAt(int32_t x, int32_t y) const;

  uint8_t FGameKind = 1;
  int32_t FTableCount = 16;
  int32_t FPage = 1;
  std::string FTitle;
  int32_t FMyTable = 0;
  int32_t FJoinTable = 0;
  bool FBrowsing = true;
  bool FCanJoin = false;
  bool FCanStart = false;
  bool FReopen = false;
  std::array<std::string, 3> FOtherSeats;
  // The settings the dialogs prepare.
  uint8_t FPublic = 1;
  std::string FPassword = std::string(6, ' ');
  uint8_t FTimeSetting = 0;
  int32_t FStake = 0;
  uint8_t FCoin = 1;
  std::string FOwnerMessage;
  // The player list.
  std::vector<std::string> FNames;
  std::vector<int32_t> FNameTables;
  int32_t FSelectedRow = -1;

  std::array<TCasinoTable, 97> FTables{};  // 1..96
  std::array<TCasinoSlot, 8> FSlots{};
  Tqel_Button* FJoinButton = nullptr;
  Tqel_Button* FLeaveButton = nullptr;
  Tqel_Button* FStartButton = nullptr;
  Tqel_Button* FPrevButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
  bool FJoinPhase = false, FStartPhase = false;
  uint32_t FJoinPhaseTime = 0, FStartPhaseTime = 0;

 private:
  bool OnPage(int32_t table) const;
  // Clears the page's tables and asks for their list.
  void ShowPage(int32_t page);
  int32_t SlotOf(int32_t table) const { return (table - 1) % 8; }
  void FillSlot(int32_t table);
  void RefillSlots();
  void NewBlink(TCasinoSeat& seat);
  void AdvanceBlinks();
  void SendSettings();
  void RemoveName(const std::string& name);
  void DrawTableInfo(int32_t table, int32_t col, int32_t row);
  int32_t ShownPages() const { return FTableCount / 8; }
  std::mt19937 FRandom{std::random_device{}()};
  int32_t FPictureBackground = -1, FPictureTrack = -1, FPictureTable = -1, FPictureMarker = -1,
          FPictureHover = -1, FPictureInfo = -1;
};

extern TMorv_Casino* qel_Casino;

// Leaves the hall's cursor mode when a dialog or the hall closes.
void RestoreHallCursorMode();

// Frees the hall and its dialog at once, without a request (the game
// stage ends).
void FreeHallWindows();
