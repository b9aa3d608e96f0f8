#pragma once
// The item mall (THobb_store): a full-screen window where the player buys
// items for game points. Tabs are the catalogue's brackets (the first tab
// is the bulletin), buttons under them its series, ten goods a page. Goods
// go into a shopping list of at most 50 lines, and checkout sends the list
// as one order. One window while the game stage lives, created by the
// first opening and only hidden when closed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/mall/mall_cart.h"
#include "features/economy/mall/mall_catalogue.h"
#include "gui/widgets/qel_form.h"

class THobb_AddButton;
class THobb_ItemImage;
class THobb_Scroll;
class THobb_ShowBar;
class THobb_StrBtn;
class THobb_TabButton;
class Tqel_Button;

class THobb_store : public Tqel_Form {
 public:
  THobb_store();
  ~THobb_store() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The page index and the bulletin, from the catalogue held now. Without
  // brackets nothing is built and the window cannot be shown.
  void BuildPages();
  // Reads the bulletin file into MallBulletins; a missing file leaves them
  // unchanged.
  void LoadBulletin(const std::string& fileName);
  void Open();
  void Refresh();
  void Close();
  void SelectTab(int32_t tab);
  // direction 1 previous, 2 next.
  void SeriesPage(int32_t direction);
  void SelectSeries(int32_t button);  // 1..4
  void ItemPage(int32_t direction);
  void ShowSeriesButtons();
  void ShowGoods();
  void BuyClick(int32_t slot);  // 0..9
  void AddToCart(int32_t quantity);
  void RemoveCartLine(int32_t tag);  // 1..20
  void ClearCart();
  void ShowCart();
  void Checkout();
  void CouponAnswer(bool ok, const std::string& order);
  void ShowBulletinBody(int32_t bar);  // 0..6

  std::vector<FHobb_Page> FPages;
  bool FBuilt = false;
  int32_t FCurrentPage = 0, FTabPage = 0, FSeriesPage = 0, FCurrentSeries = 1, FGoodsPage = 0;
  int32_t FPendingGoods = -1;
  TMallCart FCart;
  std::string FSavedOrder;
  std::array<std::string, 11> FInfoLines;
  std::array<std::string, 10> FPriceTexts;
  std::array<int32_t, 10> FPriceOffsets{};
  int32_t FCachedWeight = 0;

  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FBuyButton = nullptr;
  Tqel_Button* FClearButton = nullptr;
  std::array<THobb_TabButton*, 5> FTabs{};
  THobb_AddButton* FSeriesLeft = nullptr;
  THobb_AddButton* FSeriesRight = nullptr;
  std::array<THobb_StrBtn*, 4> FSeriesButtons{};
  std::array<THobb_AddButton*, 10> FBuyButtons{};
  std::array<THobb_ItemImage*, 10> FGoods{};
  THobb_AddButton* FGoodsLeft = nullptr;
  THobb_AddButton* FGoodsRight = nullptr;
  std::array<THobb_ShowBar*, 7> FBulletinBars{};
  std::array<THobb_ItemImage*, 20> FCartImages{};
  THobb_Scroll* FCartScroll = nullptr;
  std::array<THobb_ItemImage*, 3> FFeatured{};

 private:
  // The series of the current bracket page, null outside the catalogue.
  const THobb_Series* CurrentSeries() const;
  int32_t GoodsPageMax() const;
  int32_t FBackground = -1, FBulletinBack = -1, FSideBack = -1, FSmanPic = -1;
};

// The one mall window, null until the first opening.
extern THobb_store* qel_MallStore;

// The catalogue arrived (message 93 category 9 sub 2, already decoded):
// the window is made on first use, its index built again for the new
// catalogue, and it opens. An empty catalogue opens nothing.
void OpenMallWithCatalogue();
// Command 8023, the NPC's mall effect and the screen's mall button: opens
// the mall when the catalogue is here, otherwise asks the server for it
// (the window then opens when it arrives).
void OpenMall();
// The game stage ends: the window goes with the role it shows.
void FreeMallStore();
