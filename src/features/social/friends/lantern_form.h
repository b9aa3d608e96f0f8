#pragma once
// The sky-lantern window: a topic (typed, or picked from 26) and a wish
// (typed in a four-line memo, or picked from the classic wishes) go to a
// player named in the name dialog or clicked on the map. The lantern goes
// to the server as request 152 sub 1, the wish as a chat message on
// channel 13, and the player's own chat log gets a "<愿>" line. Its pick
// lists are small scrolling pop-ups with up and down buttons and a thumb.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tzuvy_GeneralMemo;

// The scrolling pick list; its picture names its layout.
class Tzuvy_AirLightList : public Tqel_PopForm {
 public:
  struct TLayout {
    int32_t Width, Height;
    int32_t UpX, UpY, DownX, DownY;
    int32_t ThumbX, ThumbLow, ThumbHigh;
    int32_t RowX, RowY, RowRight;
  };
  static constexpr int32_t kRowPitch = 17;

  explicit Tzuvy_AirLightList(const std::string& picture = "tnd005");
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The owner filled the items and set the page size.
  void Open(int kind);
  void Close();
  void ScrollUp();
  void ScrollDown();
  // The thumb was dragged to top (window coordinates).
  void ThumbMoved(int32_t top);
  void SyncThumb();
  int32_t RowsShown() const;

  std::string FPictureName;
  TLayout FLayout{};
  std::vector<std::string> FItems;
  int32_t FPageSize = 6;
  int32_t FFirst = 0;
  int32_t FChosen = 0;
  int32_t FThumbTop = 0;
  int FKind = 0;
  std::function<void(int32_t item)> FOnPick;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
};

// The 26 topics and the classic wishes.
const std::vector<std::string>& LanternTopics();
const std::vector<std::string>& LanternWishes();

class Tzuvy_AirLightForm : public Tqel_Form {
 public:
  static constexpr uint8_t kWishChannel = 13;
  static constexpr uint8_t kWishLineKind = 14;

  Tzuvy_AirLightForm();
  ~Tzuvy_AirLightForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Reset();
  void Open();
  void CloseLists();
  void ToggleTopicList();
  void ToggleWishList();
  void TopicPicked(int32_t item);
  void WishPicked(int32_t item);
  void AskReceiverName();
  void ReceiverNamed(bool ok, const std::string& name);
  void PickReceiver();
  void ReceiverPicked();
  void GiveLantern(int32_t roleId, const std::string& name);
  // The memo's lines, each trimmed and followed by a space, joined, trimmed.
  std::string WishText() const;

  uint16_t FItem = 0;
  std::string FReceiver, FTopic, FWish;
  std::string FTopicLabel, FWishLabel;
  bool FTopicListOpen = false;
  bool FWishListOpen = false;
  Tzuvy_AirLightList* FTopicList = nullptr;
  Tzuvy_AirLightList* FWishList = nullptr;
  Tqel_Editor* FTopicEditor = nullptr;
  Tzuvy_GeneralMemo* FMemo = nullptr;
  Tqel_Button *FCloseButton = nullptr, *FPickButton = nullptr, *FNameButton = nullptr;
  Tqel_Button *FTopicButton = nullptr, *FWishButton = nullptr;
};

extern Tzuvy_AirLightForm* qel_AirLightForm;

// A lantern item (40497..40499) used: the window made once, reset, opened.
void OpenLanternWindow(uint16_t lanternItem);
void FreeLanternWindow();
