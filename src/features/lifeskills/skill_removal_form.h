#pragma once
// Skill removal: the window that lists the eleven life skills and the
// advanced skills (one tab) or the learnt martial arts (the other), lets the
// player tick rows (a life skill asks how many levels through a small
// chooser) and hands the removal to the password confirmation, which sends
// it. The server's answer refreshes the window while it still exists.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class TMorv_ScrollBar;
class TLorn_DelSKillForm;

// The window's tick-box list: rows with a ticked flag and a level count.
class TLorn_DelSkillListBox : public Tqel_GrBasic {
 public:
  static constexpr int kMarks = 240;
  static constexpr int kShownRows = 11;
  explicit TLorn_DelSkillListBox(TLorn_DelSKillForm* owner);

  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Clear();
  void AddRow(const std::string& text);
  void SetFontSize(uint8_t size);
  bool Ticked(int32_t row) const;
  // The visible row under a screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y, bool textWidth) const;

  TLorn_DelSKillForm& FOwner;
  int32_t FSelected = -1;
  uint8_t FFontSize = 0;
  std::vector<std::string> FRows;  // GBK
  int32_t FRowCount = 0;
  // Ticked flag and level count of each row.
  std::array<std::array<uint8_t, 2>, kMarks> FMarks{};
  int32_t FTickPic = -1;
  int32_t FCharWidth = 8;
  int32_t FRowHeight = 15;
};

// The level chooser of a ticked life-skill row: 10 to 100 levels.
class Tquov_PickSkillPtForm : public Tqel_Form {
 public:
  Tquov_PickSkillPtForm();
  ~Tquov_PickSkillPtForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void ShowModal();
  void CloseForm();
  // The option 0..9 under a screen point, -1 when none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  Tqel_Button* FCancelButton = nullptr;
  uint8_t FChosen = 0;
};

class TLorn_DelSKillForm : public Tqel_Form {
 public:
  enum : int32_t { kSkillsTab = 1, kArtsTab = 2, kSkillsBusy = 3 };
  static constexpr int kLifeSkills = 11;

  TLorn_DelSKillForm();
  ~TLorn_DelSKillForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ListSkills();
  void SkillsTabClick();
  void ArtsTabClick();
  void ConfirmClick();
  void CloseForm();
  void Refresh();
  void ShowModal();
  // The own role's learnt arts close ranks: the used slots after the first
  // empty one among 0..48 move down in order.
  static void CompactArtSlots();
  static std::string PackWord(uint16_t value);
  // The scroll bar's first visible row.
  int32_t ScrollPosition() const;

  TLorn_DelSkillListBox* FListBox = nullptr;
  TMorv_ScrollBar* FScrollBar = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FSkillsTab = nullptr;
  Tqel_Button* FArtsTab = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  std::vector<std::string> FArtNames;   // GBK, in slot order of the learnt arts
  std::vector<uint16_t> FArtIds;        // the art of each art row
  std::vector<std::string> FSkillRows;  // GBK
  int32_t FSelected = -1;
  int32_t FTabMode = kSkillsTab;
  std::string FBody;
  std::vector<int32_t> FAdvancedIndexes;
  std::vector<std::string> FAdvancedRemovals;

 private:
  void ReadArts();
  void ResetScroll();
};

// Each nil while its window is not open.
extern TLorn_DelSKillForm* Lorn_DelSKillForm;
extern Tquov_PickSkillPtForm* quov_PickSkillPtForm;

// The NPC service's opener: made and registered when absent, then shown
// modal on the skills tab.
void OpenSkillRemovalForm();
// The server's removal answer: tab mode 1 and a refreshed list when the
// window still exists.
void RefreshSkillRemovalForm();
