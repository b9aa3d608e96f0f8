#pragma once
// The conditions an apprentice must meet to learn one of the master's
// taught arts: a level in each basic art, literacy, the seven attributes,
// fame, world and combat experience. The master sets none above his own;
// strong arts and ultimate moves need a least combat experience and basic
// art.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_Editor;
class TClientRegistry;

struct LearnConditionRecord {
  uint16_t ArtId = 0;  // 0: free
  std::array<int32_t, 26> Values{};
};
constexpr size_t kLearnConditionSlots = 16;
std::array<LearnConditionRecord, kLearnConditionSlots>& LearnConditions();

class Tquov_LearnRestriction : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kConditions = 26;
  Tquov_LearnRestriction();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The art's id; its name comes from the teaching list.
  void OpenWith(const int32_t* values, size_t count) override;

  void Open(int32_t id, const std::string& name);
  void Save();
  void Reset();
  void NextEditor();
  // The editor whose box holds the point becomes the current one.
  void PickEditor(int32_t x, int32_t y);
  void CloseWindow();
  // The refusal of a value above the master's own, empty when it passes.
  static std::string CheckCondition(int32_t index, int64_t value);

  std::string FName;
  int32_t FArtId = 0;
  double FPower = 0;
  int32_t FSlot = -1;
  int32_t FCurrent = 0;
  int32_t FRelatedBasic = 0;
  std::array<Tqel_Editor*, kConditions> FEditors{};
  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FSave = nullptr;
  Tqel_Button* FReset = nullptr;
  int32_t PicIndex = -1;
};

void RegisterLearnRestriction(TClientRegistry& registry);
