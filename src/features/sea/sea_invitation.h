#pragma once
// The captain's invitation window before setting out: numbered places for
// the guests his ship carries, the players who accepted or came aboard, a
// pick on the map to invite another, a click on a guest to send him off,
// and OK to go on to the crew posts or straight to the set-sail question.
// One window at a time, reached through qel_InvitManGetOnShip; modal.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TMorv_InvitManGetOnShip : public Tqel_Form {
 public:
  TMorv_InvitManGetOnShip();
  ~TMorv_InvitManGetOnShip() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Places from the sailing ship's kind, then the focus and the modality.
  void ShowForShip();
  void OnPickTarget();
  void ConfirmClick();
  void DismissAllClick();
  void OnSetSailAnswer(bool ok);
  void OnDismissAnswer(bool ok, const std::string& name);
  void ProceedToPosts();
  void CloseWindow();

  // The sailing panel's replies keep the list: a player who accepted or
  // boarded joins it, one who left goes.
  void AddGuest(const std::string& name);
  void RemoveGuest(const std::string& name);

  std::vector<std::string> FGuests;
  uint8_t FPlaces = 0;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FDismissButton = nullptr;

 private:
  int32_t FBackground = -1;
  bool OwnShipExploded() const;
  void TakeModal();
};

extern TMorv_InvitManGetOnShip* qel_InvitManGetOnShip;

// The guest places of a ship kind 1..8 (0 for another kind).
uint8_t GuestPlaces(uint8_t shipKind);
// Creates the window when there is none, adds it and shows it for the ship.
TMorv_InvitManGetOnShip& OpenInvitationWindow();
