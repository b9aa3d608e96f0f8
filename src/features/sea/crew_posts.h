#pragma once
// The crew post window: the captain gives each crew member a mast, a gun
// deck, a repair room or standby, from a drop-down of the posts still free.
// Kind 1 opens before setting out and ends with the set-sail question; kind
// 2 opens at sea from the panel's assign command. One window at a time,
// reached through qel_AllotWork; modal.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/text_input_form.h"
#include "gui/widgets/qel_form.h"

class Tqel_AddButton;
class Tqel_Button;
class TMorv_AllotWork;

// The drop-down of free posts: eight rows at most, scrolled like the text
// dialog's list.
class TMorv_AllotWorkPop : public TMorv_TextInputPop {
 public:
  // A drop-down without a window (the registry's) lists nothing.
  explicit TMorv_AllotWorkPop(TMorv_AllotWork* owner);
  ~TMorv_AllotWorkPop() override;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The shown row under a screen point, -1 when none.
  int32_t PostRowAt(int32_t x, int32_t y) const;

 private:
  TMorv_AllotWork* FOwner;
};

class TMorv_AllotWork : public Tqel_Form {
 public:
  explicit TMorv_AllotWork(uint8_t kind);
  ~TMorv_AllotWork() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The post lists from the ship's parts, each crew member's label from his
  // post, then the focus and the modality.
  void Fill();
  void OpenPostList(int32_t slot);
  void ChoosePost(int32_t index);
  void ConfirmClick();
  void ResetClick();
  void OnSetSailAnswer(bool ok);
  void CloseWindow();

  // The name of the gun part at gun deck n (1..7), empty when none.
  std::string GunDeckPartName(int32_t n) const;

  uint8_t FKind;
  std::vector<std::string> FFullList, FFreeList;
  std::array<std::string, 8> FLabels;  // slots 2..7
  int32_t FOpenSlot = 0;
  TMorv_AllotWorkPop* FPop = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FResetButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  std::array<Tqel_AddButton*, 8> FPostButtons{};  // slots 2..7

 private:
  int32_t FBackground = -1, FPostBox = -1;
};

extern TMorv_AllotWork* qel_AllotWork;

// The numeral 1..10 ("一".."十") of post labels and crew lists, GBK;
// empty outside that range.
std::string PostNumeral(int32_t n);
// The label of a post code ("第" numeral and the post's name), empty for
// standby and codes outside the three ranges.
std::string PostLabel(uint8_t code);
// The post code of a label, read by its byte positions: the numeral at
// bytes 3..4, the post's name from byte 5 on; 0 for anything else.
uint8_t PostCodeOfLabel(const std::string& label);
// Creates the window when there is none: its drop-down and then the window
// go to the window manager, and it is filled.
TMorv_AllotWork& OpenCrewPosts(uint8_t kind);
