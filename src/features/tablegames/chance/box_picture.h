#pragma once
// The short picture of a treasure box opened with a key: the closed box
// for a second, then the opened one; 2.4 seconds after it was made the
// window closes itself and sends the opening request of its kind, which
// the server answers with the box's contents. One at a time
// (qel_DoskShowBmp).
#include <cstdint>

#include "gui/widgets/qel_form.h"

class TDosk_ShowBmp : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 120, kTop = 10, kWidth = 680, kHeight = 520;
  static constexpr uint32_t kOpenedAfter = 1000, kEndsAfter = 2400;

  TDosk_ShowBmp();
  ~TDosk_ShowBmp() override;
  void Open(uint8_t kind);
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  uint32_t FOpenTime = 0;
  uint8_t FKind = 0;
  int32_t FPicClosed = -1, FPicOpened = -1, FPicChest = -1;
};

extern TDosk_ShowBmp* qel_DoskShowBmp;

// A key confirmed on a box: the picture of the kind (0..3), made when none
// runs; one that runs takes the new kind without restarting its clock.
void OpenBoxPicture(uint8_t kind);
