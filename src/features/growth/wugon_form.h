#pragma once
// The martial-arts window: the arts the own character knows, sorted into
// seventeen categories (the weapon and skill kinds, the special techniques
// and the unique arts), a page per category that holds any; a click on an
// art asks the server to put it into use for its category. The lists also
// serve the battle's art keys (row n of a category). One window for the game
// stage, reached through qel_WugonForm1 and, from lower layers, through the
// art window service.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/hud/small_buttons.h"
#include "world/world_services.h"

class Tqel_Button;
class Tqel_CloseButton;

// A category button that keeps its pressed frame while its page is shown.
class Tqel_ArtCategoryButton : public Tqel_CardButton {
 public:
  using Tqel_CardButton::Tqel_CardButton;
  void Paint() override;
  bool FStaysDown = false;
};

class Tqel_WugonForm : public Tqel_Form, public TArtWindowService {
 public:
  static constexpr int32_t kCategories = 17;
  static constexpr int32_t kListSize = 50;
  static constexpr int32_t kRows = 5;
  static constexpr int32_t kButtons = 10;
  static constexpr int32_t kSpecialCategory = 15;
  static constexpr int32_t kUniqueCategory = 16;

  Tqel_WugonForm();
  ~Tqel_WugonForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // --- the art window service
  void RebuildLists() override;
  void Open() override;
  void Hide() override;
  int32_t ListedCount(int32_t category) const override;
  uint16_t ListedArt(int32_t category, int32_t row) const override;

  // --- widget events
  void SelectCategoryButton(int32_t i);
  void ScrollCategoriesUp();
  void ScrollCategoriesDown();
  void PrevCategory();
  void NextCategory();
  void ScrollArtsUp();
  void ScrollArtsDown();
  void ArtLabelClick(int32_t i);

  // The category slot a unique art (5500..5529) is used in; -1 for none.
  static int32_t UniqueArtSlotCategory(int32_t art);

  std::array<uint8_t, kCategories> FArtCounts{};
  std::array<std::array<uint16_t, kListSize>, kCategories> FArtLists{};
  int32_t FPageCount = 0;
  std::array<uint8_t, kCategories> FPageCategories{};
  int32_t FPagePos = 0;
  int32_t FCategoryScroll = 0;
  std::array<uint16_t, kCategories> FEquipped{};
  std::vector<uint16_t> FEquippedUnique;
  std::array<int32_t, kCategories> FSelectedRows{};
  std::array<int32_t, kCategories> FFirstRows{};
  std::array<std::string, kListSize> FArtTexts;

  std::array<Tqel_ArtCategoryButton*, kButtons> FCategoryButtons{};
  Tqel_Button* FCategoriesUp = nullptr;
  Tqel_Button* FCategoriesDown = nullptr;
  Tqel_Button* FPrevPage = nullptr;
  Tqel_Button* FNextPage = nullptr;
  Tqel_Button* FArtsUp = nullptr;
  Tqel_Button* FArtsDown = nullptr;
  std::array<Tqel_WugonLabel*, kRows> FArtRows{};
  Tqel_CloseButton* FClose = nullptr;
  // The picture drawn as the window's background.
  int32_t FBackground = -1;

 private:
  int32_t ShownCategory() const;
  int32_t ShownCount() const;
  void AppendArt(int32_t category, uint16_t art);
  void CollectEquippedUniqueArts();
  void UpdateCategoryButtons();
  void UpdatePageArrows();
  void FindEquippedRows();
  void BuildArtTexts();
  void UpdateArtArrows();
  void UpdateArtLabels();
  void ShowPage();
  void HideAllControls();

  std::array<int32_t, kCategories> FBackPictures{};
  std::array<int32_t, kCategories> FIconPictures{};
  std::array<std::string, kCategories> FCategoryNames;
  int32_t FEmptyBackground = -1;
  ServiceSlot<TArtWindowService> FService;
};

extern Tqel_WugonForm* qel_WugonForm1;
