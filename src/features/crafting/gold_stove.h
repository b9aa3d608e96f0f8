#pragma once
// The alchemy furnace: the role refines virtual treasures of six grades,
// one piece every five minutes, on the branch (tools or pills) it chose for
// good. The window shows the furnace, the alchemy level bar and the
// progress of the current piece; its button lists the grades. The client
// keeps the refining clock and reports each elapsed step; the server
// answers with the piece (189 sub-code 36) and the next one starts until
// the quantity is used up.
//
// The clock, the product, the grade row and the remaining quantity live in
// the advanced-skill object, not in the window: closing the furnace keeps a
// refining running (only the stove cursor goes), and the window shows it
// again when reopened.
//
// The instructions window explains the furnace and opens it.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class Tqel_Button;
class Tqel_CloseButton;
class TClientRegistry;
class Tquov_HighLevelSkill;

// One grade of the list: the product of each branch, the least
// alchemy level and the money a hired servant needs on each branch (0: the
// grade cannot be refined with a servant).
struct TAlchemyGrade {
  uint16_t ToolProduct, PillProduct;
  uint8_t LeastLevel;
  uint32_t ToolServantMoney, PillServantMoney;
};
// Rows 1..6; any other row gives nullptr.
const TAlchemyGrade* AlchemyGrade(int32_t row);

class Tquov_GoldStoveForm : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kStepMs = 300000;
  static constexpr int32_t kCursorKind = 89;
  static constexpr uint16_t kLuckyCharm = 23062;

  Tquov_GoldStoveForm();
  ~Tquov_GoldStoveForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenWith(const int32_t* values, size_t count) override;

  void Show();
  void CloseWindow();
  void OpenRecipeList();
  // Row 1..6 of the grade list.
  void ChooseRecipe(int32_t row);
  void QuantityEntered(bool ok, const std::string& text);
  // Row 0..5 under the mouse in the grade list: its ingredients beside it.
  void DrawRecipeTip(int32_t row);
  void DrawLevelText();
  // The width of the progress fill now: 1 px per 1.5 s, 220 px at the step.
  int32_t ProgressWidth() const;
  static bool IsDigits(const std::string& text);

  // Sends the start of the next piece, or stops the refining when the role
  // is overloaded. Runs with the window closed too (a result that arrives
  // then starts the next piece); only an open furnace arms its cursor.
  static void StartRefining();
  // Called every frame: reports an elapsed step once until the result.
  static void Tick();
  // The refining ends: clock and quantity cleared, the stove cursor gone.
  static void StopRefining();

  std::array<int32_t, 6> FPics{};  // lote02, gstove, gstove1, gstove2, life05, life06
  Tqel_Button* FListButton = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  uint8_t FHoverOffset = 0;
  std::string FCaption;  // the branch caption, GBK
  uint16_t FProduct = 0;
  int32_t FLargest = 0;  // pieces the carried materials allow
};

extern Tquov_GoldStoveForm* qel_GoldStoveForm;

class Tquov_ExplainForm : public Tqel_Form, public TFeatureWindow {
 public:
  Tquov_ExplainForm();
  ~Tquov_ExplainForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenWith(const int32_t* values, size_t count) override;
  void Show();
  void Close();
  void OpenFurnace();

  int32_t FBackground = -1;
  Tqel_Button* FOpenButton = nullptr;
};

extern Tquov_ExplainForm* qel_ExplainForm;

// The furnace made when absent, added to the window manager and shown.
Tquov_GoldStoveForm* OpenGoldStove();
// After a scene change: the furnace shown again on the saved product.
void ResumeGoldStove(int32_t product);
// The furnace closed with its cursor (scene change, cancelled actions).
void CloseGoldStove();
// A click interrupted the refining (the window manager's action-mode click).
void InterruptRefining();

void RegisterGoldStove(TClientRegistry& registry);
