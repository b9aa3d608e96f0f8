#pragma once
// The treasure box: up to 30 kinds of treasure items, at most 5 of each,
// kept outside the bag. The window shows the bag's treasure items (a right
// click stores some) and the box's contents as sent when it opened (a
// click on a row takes some out). Each store or take-out is one request.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class TMorv_Grid;
class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;
class TClientRegistry;

struct TJewelBoxEntry {
  uint16_t ItemNo = 0;  // 0: empty
  uint8_t Count = 0;
  std::string Name;  // GBK
  int32_t Weight = 0;
};

class Tquov_JewelBox : public Tqel_Form {
 public:
  static constexpr int32_t kKinds = 30, kMostOfAKind = 5, kVisibleRows = 6;
  static constexpr int32_t kThumbTop = 280, kThumbBottom = 412;
  static constexpr int32_t kRowLeft = 110, kRowRight = 294, kRowTop = 292, kRowPitch = 21;

  Tquov_JewelBox();
  ~Tquov_JewelBox() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The box's contents: 3-byte records (u16 item, u8 count) to the end.
  void Open(const std::string& body);
  int32_t LoadContents(const std::string& body);
  void Close();

  void ScrollUp();
  void ScrollDown();
  void SyncThumb();
  void ThumbMoved();
  // The visible row under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void AskStore(uint16_t item);
  void Store(bool ok, int32_t n);
  void TakeOut(bool ok, int32_t n);

  std::array<TJewelBoxEntry, kKinds> FBox{};
  int32_t FEntries = 0;
  int32_t FShownRows = 0;
  int32_t FOffset = 0;
  int32_t FClickedRow = -1;
  uint8_t FCurrentCount = 0;
  uint8_t FCurrentIndex = 0;
  uint16_t FStoreItem = 0;  // the bag item a store asks for
  TMorv_Grid* FGrid = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FUp = nullptr;
  Tqel_Button* FDown = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  int32_t PicIndex = -1, FSkillPic = -1, FTrackPic = -1;
};

extern Tquov_JewelBox* qel_JewelBox;

// The bag's treasure items, offered for storing.
bool IsTreasureItem(uint16_t item);

// The game stage ends: the window goes at once.
void FreeJewelBox();

void RegisterJewelBox(TClientRegistry& registry);
