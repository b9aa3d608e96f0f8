#pragma once
// The pet shark window (THobb_SharkMenu): the shark's name, kind and seven
// values, the shark items the player carries (used on the shark with a
// right click), and six actions: training, feeding, games, attribute
// points, renaming and abandoning. One window while the game stage lives,
// made on first use and only hidden afterwards. The server answers every
// shark request with message 172.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "net/net_common.h"

class THobb_Ani;
class THobb_ItemImage;
class THobb_Scroll;
class Tqel_Button;
class TClientRegistry;

// One shark item of the carried bag, as the window lists it.
struct TSharkItem {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;      // 0 idle, 23 in use (its request waits for the answer)
  int32_t BagIndex = -1;  // the entry of the carried bag
};

class THobb_SharkMenu : public Tqel_Form {
 public:
  static constexpr size_t kMaxItems = 100;
  static constexpr int32_t kItemColumns = 4, kItemRows = 3;

  THobb_SharkMenu();
  ~THobb_SharkMenu() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Show();
  void Close();
  // The labels of the values the record holds now.
  void ShowLabels();
  void ShowAttributes();
  void ListItems();
  void ShowItems();

  void TrainClick();
  void FeedClick();
  void FeedAnswer(bool ok);
  void PlayClick();
  void PointsClick();
  void RenameClick();
  void RenameAnswer(bool ok, const std::string& name);
  void AbandonClick();
  void AbandonAnswer(bool ok);
  void ItemClick(int32_t tag);  // 1..12
  // Sub-codes 38..40 of message 172, after the sub-code byte.
  void HandleResult(uint8_t sub, TNetMsgReader& body);
  // The points window was cancelled: the item it held is free again.
  void ReleasePendingItem();

  // "力量:" strength .. "点数:" free points.
  std::array<std::string, 7> FLabels;
  std::vector<TSharkItem> FItems;
  int32_t FPendingItem = -1;
  std::unique_ptr<THobb_Ani> FFeeding;
  int32_t FKindPicture = -1;

  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FTrainButton = nullptr;
  Tqel_Button* FFeedButton = nullptr;
  Tqel_Button* FPlayButton = nullptr;
  Tqel_Button* FPointsButton = nullptr;
  Tqel_Button* FRenameButton = nullptr;
  Tqel_Button* FAbandonButton = nullptr;
  std::array<THobb_ItemImage*, 12> FItemImages{};
  THobb_Scroll* FItemScroll = nullptr;

 private:
  // Training (game 57, request 0x09) and games (game 58, request 0x0D)
  // share their tests but for the day's count.
  void StartSharkGame(size_t todayByte, const char* tiredNotice, uint8_t request, int32_t game);
  void SetItemState(int32_t index, uint8_t state);
  int32_t FBackground = -1, FFeedBack = -1;
};

// The one shark window, null until first used.
extern THobb_SharkMenu* qel_SharkMenu;
// The NPC's shark service: the window, made and added when there is none,
// shown.
void OpenSharkMenu();
void FreeSharkMenu();

// The shark's sub-codes of message 172 that keep the record (14..22),
// after the sub-code byte: the record or its fields change and an open
// window shows them. The horses' family of message 172 calls it.
void ApplySharkRecordMessage(uint8_t sub, TNetMsgReader& body);

void RegisterSharkMenu(TClientRegistry& registry);
