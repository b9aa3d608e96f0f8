#pragma once
// The champion-king event: parties register as teams of up to ten before
// the event, and winners take their prize items afterwards. The server
// sends the table of twenty teams and the prize list (169/170..176); the
// registration window shows the teams with four actions (register, join,
// leave, list the members), and the prize box asks how many of an item to
// take.
//
// A team record on the wire carries its join password in clear. The client
// keeps only whether a team has one: the bytes are never stored, shown or
// logged.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

struct TKingTeam {
  static constexpr size_t kMembers = 10;
  bool HasPassword = false;
  // Member 1 (index 0) is the captain; an empty name is a free place.
  std::array<std::string, kMembers> Members{};
  bool Exists() const { return !Members[0].empty(); }
  int32_t MemberCount() const;
  bool HasMember(const std::string& name) const;
};

struct TKingPrize {
  uint16_t Code = 0;
  uint16_t Count = 0;
  std::string Name;  // the item table's name, at most 20 bytes
};

// What the server told of the event; kept for the whole game stage, also
// while the windows are closed.
struct TChampionKingState {
  static constexpr int32_t kTeams = 20;
  static constexpr size_t kPrizeSlots = 600;
  static constexpr int32_t kMaxPrizes = 599;
  std::array<TKingTeam, kTeams> Teams{};  // team n at index n - 1
  std::array<TKingPrize, kPrizeSlots> Prizes{};
  int32_t PrizeCount = 0;
};

TChampionKingState& ChampionKing();

// One team record of 179 bytes: the password field (a length byte and up to
// 8 bytes), then ten names (a length byte and up to 16 bytes each).
constexpr size_t kKingTeamRecordBytes = 179;
TKingTeam ParseKingTeamRecord(const std::string& record);

// A password the player types for a team, as it goes out: the text with the
// chat's forbidden words taken out (the captain's and the joiners' alike,
// so both sides send the same bytes). Empty when the typed text has none;
// a result longer than 8 bytes is no password and nothing is sent.
std::string FilterTeamPassword(const std::string& text);

class TTarn_KingForm : public Tqel_Form {
 public:
  static constexpr int32_t kShownRows = 14;
  static constexpr int32_t kRowsY = 80, kRowPitch = 21, kRowHeight = 16;
  static constexpr int32_t kRowLeft = 45, kRowRight = 450;
  static constexpr int32_t kThumbLowest = 42, kThumbHighest = 345;
  // The four actions' captions, 114 pixels apart, 75 wide and 20 high.
  static constexpr int32_t kActionX = 52, kActionY = 404, kActionPitch = 114;
  static constexpr int32_t kActionWidth = 75, kActionHeight = 20;

  TTarn_KingForm();
  ~TTarn_KingForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void CloseWindow();
  void Refresh();
  void RegisterTeam();
  // Team 0 asks for the captain's name.
  void JoinTeam(int32_t team);
  void LeaveTeam();
  void ShowMembers();
  void ConfirmTeamPassword(bool ok, const std::string& text);
  void SendTeamRegistration(bool ok, const std::string& password);
  void JoinByCaptainName(bool ok, const std::string& name);
  void SendJoinWithPassword(bool ok, const std::string& text);
  void LineUp();
  void LineDown();
  void ThumbMoved();
  void PlaceThumb();

  // The shown row (0..13) under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The registered teams, counted while painting.
  int32_t RegisteredTeams() const;

  int32_t FTopRow = 0;
  int32_t FTotalRows = TChampionKingState::kTeams;
  int32_t FVisibleRows = kShownRows;
  int32_t FTeamCount = 0;
  int32_t FSelected = -1;
  int32_t FJoinTeam = 0;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
};

class TTarn_KingBox : public Tqel_Form {
 public:
  static constexpr int32_t kShownRows = 10;
  static constexpr int32_t kRowsY = 80, kRowPitch = 21, kRowHeight = 16;
  static constexpr int32_t kRowLeft = 45, kRowRight = 260;
  static constexpr int32_t kThumbLowest = 42, kThumbHighest = 264;

  TTarn_KingBox();
  ~TTarn_KingBox() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void CloseWindow();
  void SetItemCount(int32_t n);
  void ClaimPrize(bool ok, int32_t number);
  void LineUp();
  void LineDown();
  void ThumbMoved();
  void PlaceThumb();
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t FTotal = 0;
  int32_t FTopRow = 0;
  int32_t FScrollStep = 0;
  int32_t FVisibleRows = 0;
  int32_t FSelected = -1;
  uint16_t FChosenCode = 0;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
};

extern TTarn_KingForm* Tarn_KingForm1;
extern TTarn_KingBox* Tarn_KingBox1;

// Message 169, sub-codes 170..172 (the team table) and 175, 176 (the prize
// box); the reader stands at the sub-code.
void HandleChampionKingMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterChampionKing(TClientRegistry& registry);
// The windows and what the server told, at the end of the game stage.
void FreeChampionKing();
