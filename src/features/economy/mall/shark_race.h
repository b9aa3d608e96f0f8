#pragma once
// The pet shark's record and the shark race: the lobby of five race tables
// (THobb_SharkRaceMenu), where a free table opens a race (players, currency
// and stake asked in turn) and an open one is joined, and the table window
// (THobb_SmallMenu) where the players gather, mark themselves ready and the
// owner starts the race or kicks a player.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

// The own shark, 74 bytes as the server sends them; message 172
// sub-codes 14 to 22 fill it (ApplySharkRecordMessage).
struct TSharkRecord {
  static constexpr size_t kSize = 74;
  // Field offsets: a short string of 16 bytes first (length, then bytes).
  static constexpr size_t kNameMax = 16, kId = 17, kStrength = 21, kSatiety = 25, kKind = 26,
                          kTraining = 27, kFreePoints = 29, kResetPills = 30, kQiankunPills = 31,
                          kTrainingsToday = 32, kGamesToday = 33, kFirstTime = 38,
                          kSecondTime = 46, kThirdTime = 54;
  std::array<uint8_t, kSize> Bytes{};
  int32_t SharkId() const;
  uint8_t Satiety() const { return Bytes[kSatiety]; }
  // Strength, speed, stamina and burst for 0..3.
  uint8_t Attribute(size_t i) const { return Bytes[kStrength + i]; }
  std::string Name() const;
};
extern TSharkRecord SharkRecord;

// One race table as the lobby messages carry it (14 bytes).
struct TSharkRaceTable {
  static constexpr size_t kSize = 14;
  uint16_t Number = 0;  // 1..5, 0 none
  uint8_t Status = 0;   // 1 a race runs
  int32_t Owner = 0;    // 0 free
  uint8_t Players = 0;
  uint8_t MaxPlayers = 0;
  uint8_t Currency = 0;  // 1 money, 2 entertainment coins
  int32_t Stake = 0;
  // From 14 bytes at `at`; a shorter rest reads as zeros.
  static TSharkRaceTable Read(const std::string& body, size_t at);
};

// A cell of the windows' text tables.
struct TSharkCell {
  std::string Text;
  int32_t X = 0, Y = 0, Offset = 0;
};

// "一".."五" for tables 1..5, empty otherwise.
std::string SharkTableName(int32_t number);
// The stake currency's name, empty for none.
std::string SharkCurrencyName(uint8_t currency);

class THobb_SmallMenu;

class THobb_SharkRaceMenu : public Tqel_Form {
 public:
  static constexpr int32_t kTables = 5;

  THobb_SharkRaceMenu();
  ~THobb_SharkRaceMenu() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Sub-codes 23..35 of message 172, the sub-code byte taken off.
  void HandleMessage(uint8_t sub, const std::string& body);
  void ShowList(const std::string& body);
  void UpdateTable(const TSharkRaceTable& table);
  void SelectRow(int32_t row);
  void OkClick();
  void Leave();
  // After the table window closed: the lobby again.
  void Reshow();

  std::array<TSharkRaceTable, kTables> FTables{};
  int32_t FTableCount = 0;
  std::array<std::array<TSharkCell, 4>, 6> FCells{};
  int32_t FHoveredRow = 0, FSelectedRow = 0;
  bool FArmed = false;
  int32_t FSelectedTable = -1;  // index into FTables; -1 opens a new race
  int32_t FRequestedRow = 0;
  uint8_t FMaxPlayers = 0, FCurrency = 0;
  int32_t FStake = 0;
  uint32_t FBlinkTime = 0;
  bool FBlinkPhase = false;
  bool FLeftByServer = false;
  THobb_SmallMenu* FTableWindow = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FLeaveButton = nullptr;

 private:
  void ResetCells();
  void CountTables();
  // The list shows every listed table's players and maximum; an update
  // shows "/" for a table without players.
  enum class TRowSource : uint8_t { List, Update };
  void ShowRow(const TSharkRaceTable& table, TRowSource source);
  void AskPlayers();
  void AskCurrency();
  void AskStake();
  int32_t FBackground = -1, FOkPic = -1, FOkLitPic = -1;
};

class THobb_SmallMenu : public Tqel_Form {
 public:
  static constexpr size_t kBodySize = 144;
  static constexpr int32_t kSeats = 5;

  explicit THobb_SmallMenu(THobb_SharkRaceMenu* lobby);
  ~THobb_SmallMenu() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Fill(const std::string& body);
  void ButtonClick();
  void Close();
  int32_t SeatPlayer(int32_t seat) const;
  bool SeatReady(int32_t seat) const;

  TSharkRaceTable FTable;
  std::string FBody;  // always kBodySize bytes
  std::array<std::array<TSharkCell, 3>, kSeats> FCells{};
  int32_t FRowCount = 0;
  bool FOwner = false, FAllReady = false, FNotReady = false;
  int32_t FHoveredRow = -1, FKickSeat = 0;
  bool FClosedByServer = false;
  uint32_t FBlinkTime = 0;
  bool FBlinkPhase = false;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FActionButton = nullptr;
  Tqel_Button* FLeaveButton = nullptr;

 private:
  THobb_SharkRaceMenu* FLobby;
  int32_t FBackground = -1;
  std::array<int32_t, 2> FOwnerPics{}, FPlayerPics{};
};

extern THobb_SharkRaceMenu* qel_SharkRaceMenu;

// NPC effect 148, which has made its tests and sent the entry request: the
// lobby shows empty until the server's list comes.
void EnterSharkRaceLobby();
// The lobby, made and registered when there is none.
THobb_SharkRaceMenu& SharkRaceLobby();
void FreeSharkRace();
