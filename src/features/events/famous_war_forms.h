#pragma once
// The famous-sect war's windows: the match choice the server opens with its
// list of matches (with the drop-down of match numbers), and the gathering
// window with the three camps, the battlefield and the countdown to the
// battle. The war's messages fill the gathering window's match, camps and
// countdown into the stage's war record, which the window draws; the window
// keeps only what the player chooses in it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class TNetMsgReader;
struct TFamousWar;

struct FamousMatchRecord {
  int32_t OpenerId = 0;
  std::string OpenerName;  // empty when the opener was not in view
  uint8_t Members = 0;
  uint8_t Started = 0;
};

class Tdosk_SelFamousFight_Num : public Tqel_Form {
 public:
  static constexpr int kMatches = 10;

  Tdosk_SelFamousFight_Num();
  ~Tdosk_SelFamousFight_Num() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Reads the server's list (after the sub-code): an entry with a match
  // outside 1..10, a negative opener, counts of 256 or more or a cut tail
  // ends it; what was read before stays.
  void LoadMatches(TNetMsgReader& body);
  void OpenRankPop();
  void CloseWindow();
  bool Opened(int match) const;

  int FMatch = 1;
  std::array<FamousMatchRecord, kMatches + 1> FMatches{};  // 1..10
  Tqel_Button* FDropButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;

 private:
  // The hot rectangle of option i (0, 1) in screen coordinates.
  bool OverOption(int i, int32_t x, int32_t y) const;
};

// The drop-down of match numbers 1..10 with what is known of each match.
class Tdosk_RankPop : public Tqel_PopForm {
 public:
  Tdosk_RankPop();
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row 1..10 under a screen point, 0 for none.
  int RowAt(int32_t x, int32_t y) const;
};

class Tdosk_FamousFight : public Tqel_Form {
 public:
  // The war record the window draws (the stage's; an empty one of its own
  // without); the id is the own role's, which plays the opener's part when
  // the record's opener is it.
  explicit Tdosk_FamousFight(TFamousWar* war = nullptr, int32_t ownRoleId = 0);
  ~Tdosk_FamousFight() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState, int32_t, int32_t) override {}

  void ShowModal();
  void ChooseCamp(int camp);
  void JoinCamp();
  void ChooseBattlefield(int field);
  void StartWar();
  void CancelClick() { CloseWindow(); }
  // The opener withdraws the war, a member who chose a camp leaves it;
  // then the window goes and the record is emptied.
  void CloseWindow();
  // The own character joined a camp: the other camps and the join button
  // go.
  void HideJoinControls(int camp);
  bool IsOpener() const;
  static std::string FormatCountdown(int32_t seconds);

  std::unique_ptr<TFamousWar> FStandIn;
  TFamousWar& FWar;
  int32_t FOwnRoleId = 0;
  uint8_t FCamp = 0;
  uint32_t FHintTime = 0;
  Tqel_Button* FMarker = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FJoinButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FStartButton = nullptr;
  std::array<Tqel_Button*, 2> FFieldArrows{};
  std::array<Tqel_Button*, 3> FCampButtons{};

 private:
  void Release();
  std::array<int32_t, 4> FTitlePics{};
  std::array<int32_t, 4> FCornerPics{};
  std::array<int32_t, 3> FEmblemPics{};
  std::array<int32_t, 2> FFieldPics{};
  int32_t FSlotPic = -1;
};

extern Tdosk_SelFamousFight_Num* dosk_SelFamousFight_Num1;
extern Tdosk_RankPop* dosk_RankPop1;
extern Tdosk_FamousFight* dosk_FamousFight1;

// Frees whichever of the war windows is open (a stage that ends).
void FreeFamousWarForms();
