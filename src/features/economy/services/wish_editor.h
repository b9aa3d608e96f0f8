#pragma once
// The wish writing window: the server lets the player write on an empty
// wish lantern (188/76); the wish typed in the memo goes to that lantern.
#include "gui/widgets/qel_form.h"

class TMorv_Memo;
class Tqel_ModalButton;
class TClientRegistry;

class Tquov_EditWishMsg : public Tqel_Form {
 public:
  static constexpr int32_t kMostBytes = 100;
  Tquov_EditWishMsg();
  ~Tquov_EditWishMsg() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Show();
  // The lines joined without breaks; an empty wish stays in the window.
  void Send();
  void Close();

  TMorv_Memo* FMemo = nullptr;
  Tqel_ModalButton* FSend = nullptr;
  int32_t PicIndex = -1, FDecor1 = -1, FDecor2 = -1;
};

extern Tquov_EditWishMsg* qel_EditWishMsg;

// The game stage ends: the window goes at once.
void FreeWishEditor();

void RegisterWishEditor(TClientRegistry& registry);
