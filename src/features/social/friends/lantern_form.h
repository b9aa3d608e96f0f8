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

#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/zuvy_air_light_list.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ScrollButton;

// The 26 topics and the classic wishes.
const std::vector<std::string>& LanternTopics();
const std::vector<std::string>& LanternWishes();

// The wish memo: it reports each change of its text, once a frame.
class Tzuvy_AirLightMemo : public Tzuvy_GeneralMemo {
 public:
  using Tzuvy_GeneralMemo::Tzuvy_GeneralMemo;
  void Paint() override;
  std::function<void()> OnChange;

 private:
  std::string FSeen;
  bool FSeenOnce = false;
};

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
  void Hide();
  void CloseLists();
  // The memo changed: both lists count as closed.
  void ListsClosed();
  void ToggleTopicList();
  void ToggleWishList();
  void TopicPicked(int32_t item);
  void WishPicked(int32_t item);
  void AskReceiverName();
  void ReceiverNamed(bool ok, const std::string& name);
  void PickReceiver();
  void ReceiverPicked();
  void GiveLantern(int32_t roleId, const std::string& name);
  // The wish on the lantern's channel and the own chat log's line.
  void AnnounceLantern(int32_t roleId);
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
  Tzuvy_AirLightMemo* FMemo = nullptr;
  Tqel_Button *FMemoUpButton = nullptr, *FMemoDownButton = nullptr;
  Tqel_ScrollButton* FMemoThumb = nullptr;
  Tqel_Button *FCloseButton = nullptr, *FPickButton = nullptr, *FNameButton = nullptr;
  Tqel_Button *FTopicButton = nullptr, *FWishButton = nullptr;
};

extern Tzuvy_AirLightForm* qel_AirLightForm;

// A lantern item (40497..40499) used: the window made once, reset, opened.
void OpenLanternWindow(uint16_t lanternItem);
void FreeLanternWindow();
