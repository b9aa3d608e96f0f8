#pragma once
// The recipe window of a crafting tool: a paged list of what the tool (a
// category, a practice book, an event) can make, the chosen recipe's
// description, and compose, automatic compose and close. Every compose is
// checked here against the own character first; the first failed check is
// a notice line and nothing is sent. The server has the last word (message
// 26 result 41 turns automatic composing off).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/recipe_table.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/special_list_boxes.h"

class Tqel_Button;
class TMorv_Form;

// One line of the equipment choice.
struct SpecialArmorType {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  std::string Name;
};
using SpecialArmorTypes = std::vector<SpecialArmorType>;

// Where an equipment-choice product takes its choices from.
struct TEquipmentKey {
  int Bag = 0;  // 0: the product needs no choice
  uint16_t Key = 0;
};
// skill1Id: the recipe's first skill id (the last two rows depend on it).
TEquipmentKey EquipmentChoiceKey(uint16_t product, int32_t skill1Id);
// Any product of the choice table, whatever its skill id.
bool IsEquipmentChoiceProduct(uint16_t product);

// The practice group of a product: its first product, grade group and
// skill; false for a product of no group.
struct TPracticeGroup {
  uint16_t First = 0;
  uint8_t Group = 0;
  uint8_t Skill = 0;
};
bool FindPracticeGroup(uint16_t product, TPracticeGroup& out);

class TPelk_ComChooseForm2 : public Tqel_Form, public TRecipeListWindow {
 public:
  static constexpr int32_t kPageLines = 14;
  static constexpr size_t kMaxProducts = 256;
  static constexpr uint16_t kGhostCharm = 58419;
  static constexpr uint16_t kMaterialPouch = 58099;
  static constexpr uint32_t kRepeatGuardMs = 1500;

  TPelk_ComChooseForm2();
  ~TPelk_ComChooseForm2() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // --- the list (recipe_lists.cpp)
  void OpenForTool(uint16_t listCode);
  void FillList(uint16_t listCode);
  void FillGrades();
  void AddItemLine(uint16_t product, size_t& position);
  static int32_t RecipeTier(const RecipeRecord& r);
  bool IsToolRecipe(uint16_t code, const RecipeRecord& r) const;

  // --- the recipe
  void ShowRecipe(uint16_t product);
  void Compose();
  void AutoCompose();
  void AutoComposeAnswer(bool ok);
  void AutoCharmAnswer(bool ok);
  void ComposeCharmAnswer(bool ok);
  void ComposeNext();
  void CloseWindow();
  void NextPage();
  void PrevPage();
  static bool IsHeavyProduct(uint16_t product) { return product >= 49501 && product <= 49530; }

  // --- the equipment choice
  void FillChoicesFromBag1(uint16_t key);
  void FillChoicesFromBag2(uint16_t key);
  void ShowChoices();
  void ChoiceChosen(int32_t line);

  // --- what the recipe list box reads
  int32_t RecipePage() const override { return FPage; }
  uint16_t RecipeItemNo(int32_t line) const override;
  uint8_t RecipeItemByte(int32_t line) const override;
  int32_t SelectedRecipe() const override { return FSelectedIndex; }
  void ShowRecipe(int32_t line, uint16_t itemNo) override;

  // The number of list lines.
  int32_t LineCount() const;
  const TPelk_ComPos& Table() const { return *FTable; }

  uint8_t FAuto = 0;
  std::string FCursorFile;
  uint8_t FUseCharm = 0;
  RecipeRecord FRecipe;
  uint16_t FListCode = 0;
  int32_t FPage = 0;
  int32_t FProduct = 0;
  int32_t FSelectedIndex = 255;
  uint8_t FNoMaterials = 0;
  std::array<uint16_t, kMaxProducts> FProducts{};
  std::array<uint8_t, kMaxProducts> FGrades{};
  Tqel_Button* FPrevPageBtn = nullptr;
  Tqel_Button* FNextPageBtn = nullptr;
  Tqel_Button* FComposeBtn = nullptr;
  Tqel_Button* FCloseBtn = nullptr;
  Tqel_Button* FAutoBtn = nullptr;
  TPelk_ListBox3* FRecipeList = nullptr;
  TPelk_ListBox4* FDescList = nullptr;
  SpecialArmorTypes FChoices;

 private:
  // The compose checks shared by Compose and ComposeNext; false after a
  // refusal (its notice shown).
  bool MaterialsAvailable(bool firstPress);
  bool SkillsPass(bool quietKongfu);
  void SendCompose(uint16_t item, uint16_t value, uint8_t grade);
  // A compose that ends the window's work: the table let go, the stamp,
  // the window closed and the tool's shortcut slot refreshed.
  void CloseAfterCompose();
  std::string SelectedLineText() const;

  std::shared_ptr<TPelk_ComPos> FTable;
};

// The open recipe window, null when none.
extern TPelk_ComChooseForm2* qel_ComChooseForm2;
// Hover of the equipment choice list: the description of the recipe
// window's choice `index` (0-based) at (25, 25), not built again while it
// shows that line.
void ShowEquipmentChoiceInfo(TMorv_Form& list, int32_t index);
// The product being composed belongs to a practice group.
extern uint8_t qel_PracticeFlag;

// The recipe window's opener: made and registered when absent, filled for
// the list code and shown.
TPelk_ComChooseForm2& OpenRecipeWindow(uint16_t listCode);
