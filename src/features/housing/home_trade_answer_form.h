#pragma once
// The trade answer dialog: another player's offer, made through the
// server, to rent out a house to the player (offer kind 0) or to sell him a
// lot (offer kind 1), which the player accepts or refuses.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_ModalButton;

class Tquov_TradeAnsForm : public Tqel_Form {
 public:
  Tquov_TradeAnsForm();
  ~Tquov_TradeAnsForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The offer: a house map (rent) or a land map (sale), the offering
  // player, the lot number (sale) and the price.
  void ShowOffer(int16_t map, int32_t fromId, uint8_t lotNo, int32_t price);
  void AcceptClick();
  void RefuseClick();
  void CloseDialog();

  int16_t FOfferMap = 0;
  int32_t FOfferPrice = 0, FOfferFromId = 0;
  uint8_t FOfferLotNo = 0;
  std::string FOfferFromName, FOfferAddress;
  Tqel_ModalButton* FAcceptButton = nullptr;
  Tqel_ModalButton* FRefuseButton = nullptr;

 private:
  void SendAnswer(int16_t map, uint8_t lotNo, int32_t fromId, int32_t price, uint8_t answer);
};

extern Tquov_TradeAnsForm* qel_HomeTradeAnsForm;

// Creates and hands over the dialog when there is none.
Tquov_TradeAnsForm& EnsureHomeTradeAnsForm();
