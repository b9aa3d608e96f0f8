#pragma once
// The attribute re-allocation window of a rebirth or of the pills that
// reshape the seven base attributes: the server opens it (message 176) with
// the current values in one of twelve kinds, the player moves points
// within bands around the starting values, places a point the item grants,
// and confirms (request 141); the server answers with the result and the
// window closes. One window at a time, reached through
// LornTransmigration1, modal while shown.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TLornTransmigration : public Tqel_Form {
 public:
  static constexpr int kAttributes = 7;

  TLornTransmigration();
  ~TLornTransmigration() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Sets the seven values and starting values and the kind's pool.
  void Start(const std::array<uint8_t, kAttributes>& values, uint8_t kind);
  void Raise(int row);
  void Lower(int row);
  void Reset();
  void Confirm();
  // Hidden, out of the window manager, freed by its queue; nothing sent.
  void CloseForm();

  // Raising keeps v + 1 within s + b, lowering keeps s and v above 15 and
  // v - 1 within s - b; b is trunc(0.4 s) up to 25, else trunc(0.2 s).
  static int32_t Band(int32_t start);
  static bool RaiseWithinBand(int32_t value, int32_t start);
  static bool LowerWithinBand(int32_t value, int32_t start);

  // Rows 0..6 the attributes, row 7 the points still to place.
  std::array<int32_t, kAttributes + 1> FValues{};
  std::array<uint8_t, kAttributes> FStart{};
  uint8_t FKind = 1;
  int32_t& FPool = FValues[kAttributes];
  std::array<Tqel_Button*, kAttributes> FRaise{};
  std::array<Tqel_Button*, kAttributes> FLower{};
  Tqel_Button* FConfirm = nullptr;
  Tqel_Button* FReset = nullptr;
  Tqel_Button* FClose = nullptr;

 private:
  void ShowMoveButtons(bool shown);
};

extern TLornTransmigration* LornTransmigration1;

// The kind a sub-code of message 176 opens (0 for none).
uint8_t TransmigrationKindOfSub(uint8_t sub);
