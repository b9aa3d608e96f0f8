#pragma once
// The supplies window: a captain loads his ship with food, sailors and the
// six kinds of shells before it sets out (kinds 1 and 4), loads a docked
// ship chosen in the harbour (kind 2), or hands supplies from his ship to
// another at sea (kind 3, the aid window). Rows 1..8 are the supply
// numbers the sea messages and the requests carry. One window at a time,
// reached through qel_SeaSupply; it is modal while it is open.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class TNetMsgReader;
class TMorv_Editor;
class Tqel_AddButton;
class Tqel_Button;

enum TSeaSupplyKind : uint8_t {
  kSupplyOwnShip = 1,   // before setting out, from reply 33
  kSupplyDocked = 2,    // a docked ship chosen in the harbour, from 45
  kSupplyAid = 3,       // handed to another ship at sea, from 73
  kSupplySailing = 4,   // the ship being sailed, from the harbour menu
};

class TMorv_SeaSupply : public Tqel_Form {
 public:
  explicit TMorv_SeaSupply(uint8_t kind);
  ~TMorv_SeaSupply() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Fills the rows from the body (its layout depends on the kind), then
  // takes the focus and the modality.
  void Fill(TNetMsgReader& body);

  void ConfirmClick();
  void ResetClick();
  void PlusClick(int32_t row);
  void MinusClick(int32_t row);
  void ValidateRow(int32_t row);
  void Finish();
  void CloseWindow();
  bool TooFewSailors(uint16_t count);
  static bool IsDigits(const std::string& text);
  void OnNoSupplyAnswer(bool ok);

  // The amount a row's editor shows.
  int32_t RowValue(int32_t row) const;
  const std::string& RowText(int32_t row) const;
  void SetRowText(int32_t row, const std::string& text);

  uint8_t FKind;
  uint8_t FRows;
  std::array<uint16_t, 9> FPrice{};        // rows 1..7
  std::array<TMorv_Editor*, 9> FEditors{};  // rows 1..8
  std::array<int32_t, 9> FMin{}, FMax{}, FRemain{};
  std::array<uint16_t, 9> FStart{};
  int32_t FAmmoRoom = 0;
  int32_t FFocusedRow = -1;
  uint8_t FLastOverloadRow = 0;

  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FResetButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  std::array<Tqel_AddButton*, 9> FPlus{}, FMinus{};

 private:
  int32_t FBackground = -1;
  // The own ship's amount of a row, from the sailing panel.
  int32_t OwnAmount(int32_t row) const;
  void Overload(int32_t row, const std::string& gbk);
  void FindAmmoRoom();
  void TakeModal();
};

extern TMorv_SeaSupply* qel_SeaSupply;

// Closes an open supplies window, then opens one of the kind filled from
// the body.
TMorv_SeaSupply& OpenSeaSupply(uint8_t kind, TNetMsgReader& body);

// The fewest sailors a ship kind 1..8 sails with (0 for another kind).
uint8_t MinimumSailors(uint8_t shipKind);

// The choice one sea window leaves for the next (the command panel keeps
// it): the ship to aid.
int32_t SeaPendingValue();
void SetSeaPendingValue(int32_t value);
