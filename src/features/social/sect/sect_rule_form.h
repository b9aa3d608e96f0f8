#pragma once
// The sect's fifteen written rules and its five automatic punishments.
// The leader (kind 1) edits rule texts in the rule editor and sets the
// punishments (range, kind, minutes) and sends the changes; everyone else
// (kind 2) reads them, the punishments on a page of their own.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_AddButton;
class Tqel_Button;
class Tqel_Editor;
class Tqel_EditOrgRule;
class TMorv_FactionRule;

// One rule's two display lines: line 1 starts with the rule number and
// "."; together they hold the whole text.
std::pair<std::string, std::string> SplitRuleLines(int32_t rule, const std::string& text);

// The punishment kinds the leader may choose.
class TMorv_PunishPop : public Tqel_PopForm {
 public:
  explicit TMorv_PunishPop(TMorv_FactionRule* owner = nullptr);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row (1-based) under a screen point, 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  TMorv_FactionRule* FOwner;
};

class TMorv_FactionRule : public Tqel_Form {
 public:
  static constexpr size_t kBlockBytes = 1570;
  static constexpr int kRules = 15;
  static constexpr int kCategories = 5;
  static constexpr int32_t kPunishPage = 12;

  explicit TMorv_FactionRule(int kind = 2);
  ~TMorv_FactionRule() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Fill(const std::string& body);
  void BuildRuleLines();
  void LoadPunishments();
  void PreviousPage();
  void NextPage();
  void EnterRulesEdit();
  void EnterPunishPage();
  void ResetClick();
  void EditRule(int32_t k);  // 1..5 of the page
  void RuleEdited(bool ok, const std::string& text);
  void ToggleCategory(int32_t i);  // 1..5
  void PickKind(int32_t i);        // 1..5
  void KindChosen(int32_t row);    // 1-based row of the pop-up
  void MinutesEntered(bool ok, int32_t minutes);
  // The first failing check's text (the editor named is focused); empty
  // when the punishments may be sent.
  std::string ValidatePunishments();
  void SendChanges();
  void Close();

  // The received rule n (1..15).
  std::string ReceivedRule(int32_t n) const;
  // Rule n's text as edited: line 1 without its number, then line 2.
  std::string CurrentRule(int32_t n) const;
  bool OnPunishPage() const { return FKind == 1 ? FPunishPage : FFirst == kPunishPage; }

  int FKind = 2;
  std::string FBlock;
  std::array<std::string, kRules> FLine1, FLine2;
  int32_t FFirst = 1;
  bool FRulesEdit = false;
  bool FPunishPage = false;
  std::array<uint8_t, kCategories> FEnabled{};
  std::array<uint8_t, kCategories> FKinds{};
  std::array<uint8_t, kCategories> FMinutes{};
  int32_t FEditing = 0;  // the category (1..5) whose kind is being chosen
  uint8_t FPendingKind = 0;  // the kind picked, until its minutes come
  std::array<Tqel_Editor*, 6> FBounds{};  // PK low, high; aura low, high; good/evil low, high
  std::vector<std::string> FKindList;
  TMorv_PunishPop* FPop = nullptr;
  Tqel_EditOrgRule* FRuleEditor = nullptr;
  std::array<Tqel_Button*, 5> FEditButtons{};
  std::array<Tqel_AddButton*, 5> FKindButtons{};
  Tqel_Button *FRulesButton = nullptr, *FPunishButton = nullptr, *FOkButton = nullptr, *FResetButton = nullptr;
  Tqel_Button *FPrevButton = nullptr, *FNextButton = nullptr, *FCloseButton = nullptr;
  std::string FCaption;
  int32_t FCaptionX = 277;
  int32_t FBackground = -1, FTicked = -1, FClear = -1, FMarker = -1;

 private:
  void ShowControls();
  // The editors of category i (1, 4 or 5), null for the others.
  Tqel_Editor* LowEditor(int32_t i) const;
  Tqel_Editor* HighEditor(int32_t i) const;
};

extern TMorv_FactionRule* qel_FactionRule;

// Message 191 sub 6 (its body after the sub-code).
void ShowSectRules(const std::string& body);
void FreeSectRuleWindow();
