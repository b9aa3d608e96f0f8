#pragma once
// The flower window: using a flower item opens it. The player writes a
// love message in its four-line memo or picks one of the classic phrases
// from the drop-down phrase window, then names the recipient by clicking
// him on the map or typing his name (the name dialog offers the friends).
// The gift goes out as request 128 with the flower and the recipient, the
// message on chat channel 11 after the recipient's id, and a copy into the
// own chat history. The server decides everything else about the gift.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_Label;
class Tqel_ScrollButton;
class Tzuvy_GiveFlowerForm;

// The classic phrases the phrase window lists, in order (GBK).
const std::vector<std::string>& ClassicFlowerPhrases();

class Tzuvy_Memo : public TPelk_Memo {
 public:
  Tzuvy_Memo(Tzuvy_GiveFlowerForm& owner, Tqel_GrBasic* parent);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  Tzuvy_GiveFlowerForm& FOwner;
};

// The phrase window: four phrases shown, red, green under the mouse.
class Tzuvy_ListBoxForm : public Tqel_PopForm {
 public:
  static constexpr int32_t kShownRows = 4;
  static constexpr int32_t kShownBytes = 52;

  explicit Tzuvy_ListBoxForm(Tzuvy_GiveFlowerForm* owner = nullptr);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  std::vector<std::string> FItems;
  int32_t FTopIndex = 0;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  Tzuvy_GiveFlowerForm* FOwner;
};

class Tzuvy_GiveFlowerForm : public Tqel_Form {
 public:
  static constexpr uint8_t kPickOnMap = 1;
  static constexpr uint8_t kTypeName = 2;
  static constexpr int32_t kMemoRows = 4;

  Tzuvy_GiveFlowerForm();
  ~Tzuvy_GiveFlowerForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The memo scrolled as the caret moved: the thumb follows.
  void ChildScrolled() override { SyncMemoThumb(); }

  // Empties the memo, shows the hint and the window, focuses the memo.
  void Open();
  void PhraseButtonClick();
  void ChoosePhrase(int32_t index);
  void MemoUp();
  void MemoDown();
  void MemoThumbMoved();
  void SyncMemoThumb();
  void PickOnMapClick();
  void TypeNameClick();
  // The cursor's pick: the hovered character is the recipient.
  void TargetPicked();
  void NameEntered(bool ok, const std::string& name);
  void CloseClick();
  // Each memo line trimmed and followed by one space.
  std::string MemoMessage() const;

  uint16_t FFlowerItem = 0;
  std::string FMessage;
  uint8_t FRecipientMode = 0;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Label* FHintLabel = nullptr;
  Tqel_Button* FPhraseButton = nullptr;
  Tzuvy_ListBoxForm* FPhraseWindow = nullptr;
  bool FPhraseListOpen = false;
  Tzuvy_Memo* FMemo = nullptr;
  Tqel_Button* FMemoUpButton = nullptr;
  Tqel_Button* FMemoDownButton = nullptr;
  Tqel_ScrollButton* FMemoThumb = nullptr;
  Tqel_Button* FTypeNameButton = nullptr;
  Tqel_Button* FPickButton = nullptr;

 private:
  void HideBoth();
  void SendGift(int32_t roleId, const std::string& name);
};

extern Tzuvy_GiveFlowerForm* qel_GiveFlowerForm;

// The item use of a flower: made on first use, the item stored, opened.
void OpenFlowerWindow(uint16_t flowerItem);
void FreeFlowerWindow();
