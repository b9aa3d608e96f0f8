#pragma once
// The item exchange: the offers of "\dat\Exchange.dat" sorted into seven
// categories, three shown at a time with what each needs and gives, an
// auto-filter that hides the offers the player cannot afford, and one
// exchange request per unit of the quantity asked. The window only
// pre-checks; the server decides.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/tables/reward_files.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class TMorv_ScrollBar;
class Tqel_Button;
class Tqel_OrderImage;

class TItem_Exchange : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kRows = 3, kMaterials = 4, kCategories = 7;
  static constexpr int32_t kMaxCarriedEntries = 300;
  enum TCheck : int32_t { kOk = 0, kConditionsNotMet = 1, kNoRoom = 2 };

  TItem_Exchange();
  ~TItem_Exchange() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Command 8029 (through the feature windows).
  void OpenWith(const int32_t* values, size_t count) override;
  // Shown modal with no row laid out until the first paint.
  void ShowModal();

  void Close();
  void LoadTable();
  void Filter();
  static bool MeetsConditions(const ExchangeRecord& r);
  static int32_t CheckQuantity(const ExchangeRecord& r, int32_t quantity);
  void AskQuantity(int32_t tag);
  void OnQuantityEntered(bool ok, int32_t quantity, int32_t tag);
  void HideRowControls();
  void LayoutRows();
  // The materials of a row that show (item number not 0), in slot order.
  static std::vector<int32_t> ShownMaterialSlots(const ExchangeRecord& r);

  std::vector<ExchangeRecord> FRecords;
  std::vector<const ExchangeRecord*> FShown;
  int32_t FCategory = 1;
  bool FAutoFilter = false;
  int32_t FFirstShown = -1;
  Tqel_Button* FCloseButton = nullptr;
  std::array<std::array<Tqel_OrderImage*, kMaterials>, kRows> FMaterialPics{};
  std::array<Tqel_OrderImage*, kRows> FProductPics{};
  std::array<Tqel_Button*, kRows> FExchangeButtons{};
  TMorv_ScrollBar* FScrollBar = nullptr;
  int32_t FBackPic = -1;
  bool FClosing = false;
};

extern TItem_Exchange* Item_Exchange;

void RegisterItemExchange(TClientRegistry& registry);
