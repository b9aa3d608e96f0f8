#pragma once
// The small dialog in which an organisation officer names a member to
// expel: OK sends the expulsion (by id for a member online, by name for
// one who is not), and the link under it asks the server for the member
// list, which then comes back as the pick-a-member list.
#include "gui/widgets/qel_form.h"

class Tqel_Editor;
class Tqel_ModalButton;

class TDosk_ExpelGang : public Tqel_Form {
 public:
  TDosk_ExpelGang();
  ~TDosk_ExpelGang() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Focused and modal, the name editor empty.
  void Open();
  void Confirm();
  void CloseDialog();

  Tqel_Editor* FNameEditor = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

extern TDosk_ExpelGang* qel_ExpelGang;

// Makes the dialog when none is open, hands it to the window manager and
// opens it.
void OpenExpelGangDialog();
// The dialog goes with the game stage.
void FreeExpelGangDialog();
