#pragma once
// The card album: card sets of up to 14 cards (items 16101..16500) read
// from "\dat\Tarncard1.dat", the bonuses that completed sets unlock from
// "\dat\Tarncard2.dat", the cards of the bag in a grid of five columns, and
// the two requests: put a card into a set's slot and claim a complete set's
// reward. The server keeps the slot and reward flags; the album reads them
// at every paint. Sets are addressed by their set number everywhere (the
// flags of set n are (n - 1) x 16 + slot and reward flag n).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/prize_image.h"
#include "foundation/tables/reward_files.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class TMorv_ScrollBar;
class TScrollListBox;
class Tqel_Button;
class Tqel_Editor;

// A card picture: the grid's react to a double click by putting their card.
class TCard_ItemImage : public Tqel_OrderImage {
 public:
  enum TRole : uint8_t { kGrid, kSlot, kReward };
  TCard_ItemImage(Tqel_GrBasic* parent, TRole role);
  void Paint() override;
  void DblClick() override;
  void MouseDown(TShiftState, int32_t, int32_t) override {}
  void RightMouseDown(TShiftState, int32_t, int32_t) override {}
  void Fill(int32_t bagIndex, uint16_t item, uint16_t value, uint8_t grade);
  void Empty();

  TRole FRole;
  int32_t FBagIndex = -1;
  uint16_t FValue = 0;
  uint8_t FGrade = 0;
};

class TCard_System : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kGridPictures = 300, kGridShown = 20, kColumns = 5;
  enum TMode : uint8_t { kCompletedView = 1, kSetView = 2 };

  TCard_System();
  ~TCard_System() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Each opener (command 8031, the album item).
  void OpenWith(const int32_t* values, size_t count) override;
  void ShowModal();
  void Close();

  void LoadCardTables();
  void FillSetList();
  void FillBonusList();
  // The set of the selected line (line 0 when the selection is outside).
  const TCardSet* CurrentSet();
  void ShowSetView();
  void ShowCompletedView();
  void Search();
  void ClaimSetReward();
  void RefreshGrid();
  void SortGrid();
  void PutCard(TCard_ItemImage& picture);

  // A set's slots with a card and those of them filled.
  int32_t TotalCards(const TCardSet& s) const;
  int32_t OwnedCards(const TCardSet& s) const;
  bool Complete(const TCardSet& s) const { return OwnedCards(s) == TotalCards(s); }
  int32_t CompletedSets() const;
  std::string SetLabel(const TCardSet& s) const;
  static std::string BonusLine(const CardBonusRecord& b);
  static std::string EffectName(uint8_t effect);

  std::vector<TCardSet> FSets;
  std::vector<CardBonusRecord> FBonuses;
  std::vector<int32_t> FListMap;  // list line -> index in FSets
  // list line -> the filled slots its label was written with (-1: unknown)
  std::vector<int32_t> FLineOwned;
  uint8_t FMode = kSetView;
  TScrollListBox* FSetList = nullptr;
  TScrollListBox* FBonusList = nullptr;
  TMorv_ScrollBar* FGridBar = nullptr;
  Tqel_Editor* FSearchField = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FSetViewButton = nullptr;
  Tqel_Button* FCompletedButton = nullptr;
  Tqel_Button* FClaimButton = nullptr;
  Tqel_Button* FSearchButton = nullptr;
  Tqel_Button* FSortButton = nullptr;
  std::vector<TCard_ItemImage*> FGrid;     // creation order
  std::vector<TCard_ItemImage*> FDisplay;  // the order shown
  std::array<TCard_ItemImage*, kCardSetSlots> FSlots{};
  std::array<TCard_ItemImage*, 2> FRewards{};
  bool FClosing = false;

 private:
  void AddSetLine(size_t set);
  std::array<int32_t, 12> FPics{};
};

extern TCard_System* Card_System;

void RegisterCardAlbum(TClientRegistry& registry);
