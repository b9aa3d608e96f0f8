#pragma once
// The auction house: four channels on the server, each showing one offer
// (an item, its price, a player's name, two small numbers and up to five
// further items). The player watches them on one full-screen window, bids,
// lists up to 24 identical bag items in a channel (reserved in the bag
// until the server's result) and asks where the own items stand in the
// queues. The server's messages 55, 56, 58, 60 and 181/32 drive it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"
#include "gui/widgets/qel_pop_form.h"

class TNetMsgReader;
class Tqel_StageCtrl;
class Tqel_ScrollBar;
class Tqel_TabButton;
class Tqel_CloseButton;
class TClientRegistry;

constexpr int32_t kAuctionChannels = 4;
constexpr int32_t kAuctionPickColumns = 4, kAuctionPickRows = 6;
constexpr int32_t kAuctionMaxPicks = kAuctionPickColumns * kAuctionPickRows;
constexpr int32_t kAuctionMaxPrice = 12000000;  // a listing price must stay below
constexpr int32_t kAuctionMinRaise = 100;       // a bid must pass the counter by more
constexpr uint32_t kAuctionRankQueryMs = 3000;

struct AuctionLotItem {
  int16_t Code = 0;
  int16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Flag = 0;
  uint8_t Spare = 0;
  std::string Name;
};

struct AuctionLot {
  int16_t Code = 0;  // 0: no offer
  int16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Flag = 0;
  uint8_t Spare = 0;
  std::string Name;
  std::string PlayerName;
  uint8_t Counter = 0;
  int32_t Price = 0;
  std::array<AuctionLotItem, 5> More{};
};

struct AuctionPick {
  int16_t Code = 0;  // 0: empty
  int16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Spare1 = 0, Spare2 = 0;
  std::string Name;
};

class TLorn_SellsItemImage : public TItemSlotImage {
 public:
  enum Kind : uint8_t { kBagSlot = 0, kPick = 1, kOffer = 2 };
  TLorn_SellsItemImage(Tqel_GrBasic* owner, Kind kind, int32_t first, int32_t second);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The item the slot shows; false when it shows none.
  bool SlotItem(uint16_t& code, uint16_t& value, uint8_t& grade, int32_t& bag,
                int32_t& index) const;

  int32_t FFirst = 0, FSecond = 0;
  Kind FKind;
  std::function<void(int32_t bag, int32_t index)> FOnRightClick;
};

class TLorn_SellsHandle {
 public:
  TLorn_SellsHandle();
  ~TLorn_SellsHandle();
  TLorn_SellsHandle(const TLorn_SellsHandle&) = delete;
  TLorn_SellsHandle& operator=(const TLorn_SellsHandle&) = delete;

  void AskBid(int32_t channel);
  void BidEntered(bool ok, int32_t amount);
  void OpenSelection(int32_t channel);
  void CancelPicks() { ReleasePicks(); }
  void ReleasePicks();
  void ClearPicks();
  bool IsSameBatch(uint16_t code, uint16_t value, uint8_t grade) const;
  // Whether an item view shows a bag entry at all (the selection window's
  // and the pet item slots' rule); it reads nothing of the controller.
  static bool IsBagSlotShown(int32_t bag, int32_t index);
  void PriceEntered(bool ok, int32_t price);
  AuctionPick& Pick(int32_t column, int32_t row) {
    return FPicks[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }

  uint8_t FCurrentChannel = 0;  // 0..3
  std::array<std::array<AuctionPick, kAuctionPickRows>, kAuctionPickColumns> FPicks{};
  int16_t FListingCode = 0, FListingValue = 0;
  uint8_t FListingGrade = 0, FListingCount = 0;
  int32_t FPicked = 0;
  std::array<AuctionLot, kAuctionChannels> FOffers{};
  std::array<TLorn_SellsItemImage*, kAuctionChannels> FOfferIcons{};
};

class TMorv_MySellPop : public TMorv_PopForm {
 public:
  TMorv_MySellPop();
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void BuildScrollControls() override;
  int32_t FTrackPic = -1;
};

class TLorn_SellsMainForm : public Tqel_Form {
 public:
  TLorn_SellsMainForm();
  ~TLorn_SellsMainForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowWindow();
  // Leaves the auction house: the request, both windows and the controller
  // (whose picks still filled are released) go.
  static void CloseAuction();
  void ListClicked(int32_t channel);
  void DrawLots();
  int32_t FindLotSubItem(int32_t channel, const std::string& name) const;
  void UpdateRanks(int32_t channel, const std::string* name);
  void BuildRankList();
  void ShowRankList();
  // The rank list of message 181/32: (channel 1..4, item code, rank).
  void LoadRanks(const std::vector<std::array<int32_t, 3>>& records);
  bool RankQueryHot(int32_t x, int32_t y) const;

  Tqel_CloseButton* FClose = nullptr;
  std::array<Tqel_Button*, kAuctionChannels> FBidButtons{};
  std::array<Tqel_Button*, kAuctionChannels> FListButtons{};
  uint32_t FLastRankQuery = 0;
  bool FRankQueried = false;
  std::array<int16_t, kAuctionChannels> FHeaderLines{-1, -1, -1, -1};
  TMorv_MySellPop* FRankPop = nullptr;
  std::array<std::vector<std::string>, kAuctionChannels> FRankLists;
  std::vector<std::string> FCombined;
};

class TLorn_SellsSelectObjForm : public Tqel_Form {
 public:
  TLorn_SellsSelectObjForm();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void AuctionClicked();
  void ClearClicked();
  void CloseClicked();
  void TabClicked();
  void Scrolled();
  void SetScrollRanges();
  void SlotClicked(TLorn_SellsItemImage& slot);
  void PickEntry(int32_t bag, int32_t index);
  void AddPick(uint16_t code, uint16_t value, uint8_t state, uint8_t grade);
  void AskPickCount(int32_t bag, int32_t index);
  int32_t CollectMatchingEntries(int32_t bag);
  void PickCountEntered(bool ok, int32_t count);
  int32_t CurrentTab() const { return ClickTag >= 1 && ClickTag <= 4 ? ClickTag : 1; }
  int32_t ScrollOf(int32_t bag) const { return FScroll[static_cast<size_t>(bag - 1)]; }

  Tqel_Button* FClear = nullptr;
  Tqel_Button* FAuction = nullptr;
  std::array<int32_t, 4> FScroll{};
  std::array<Tqel_TabButton*, 4> FTabs{};
  std::array<TLorn_SellsItemImage*, 20> FBagSlots{};
  std::array<TLorn_SellsItemImage*, kAuctionMaxPicks> FPickSlots{};
  std::array<int32_t, 4> FScrollMax{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  uint16_t FAskedCode = 0;
  int16_t FAskedValue = 0;
  uint8_t FAskedGrade = 0, FAskedBag = 0;
  std::vector<int32_t> FMatching;
  uint8_t FOfferedCount = 0;
};

extern TLorn_SellsHandle* qel_SellsHandle;
extern TLorn_SellsMainForm* qel_SellsMainForm;
extern TLorn_SellsSelectObjForm* qel_SellsSelectForm;
// A battle or a scene change that closes the auction window sets the stage
// controller's FAuctionSuspended; the controller stays for the results
// until message 56 with sub-code 4..7.

// Command 8002: enters the auction house when the player is not in it.
void EnterAuctionHouse();
// A battle starts (or the scene changes) while the window is open.
void CloseAuctionForBattle(bool battle);
// The game stage ends: everything goes without a request.
void FreeAuction();
// A rank line: the name in 22 bytes and the rank in 3.
std::string AuctionRankLine(const std::string& name, int32_t rank);

void HandleAuctionLot(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleAuctionResult(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleAuctionBid(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleAuctionStatus(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleAuctionRanks(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterAuction(TClientRegistry& registry);
