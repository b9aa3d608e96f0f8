#pragma once
// The character status window: the own character's record over up to
// eleven pages turned with two arrows (identity and bars, attributes, sect
// and organisation, partners, technique points, life skills, advanced
// skills, basic skills with the status lines, third-tier skills), beside
// the portrait, a body picture that follows the character's health with a
// small creature wandering over it, the official rank and the knowledge
// points. It only shows a snapshot taken by Refresh when it opens; it sends
// nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/hud/info_form_parts.h"
#include "windows/hud/random_path.h"

class Tqel_AddButton;
class Tqel_FixedLabel;
class TMorv_ScrollBar;

class Tqel_InfoForm : public Tqel_Form {
 public:
  static constexpr int32_t kPageCount = 11;
  // Value kinds of the sect rule.
  enum class TSectValue { KillingAura, PkValue, GoodEvil, Spouse };

  Tqel_InfoForm();
  ~Tqel_InfoForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Fills every page from the own role, then shows FPage.
  void Refresh();
  void PrevPage();
  void NextPage();
  void ShowPage();
  void CloseClick();
  // Whether a value of the sect turns red.
  static bool IsSectTaboo(int32_t sectId, TSectValue kind, int64_t value);

  // --- the resistance points (page 4) and the growth weapon (page 3),
  // drawn by Paint at screen points (info_form_points.cpp)
  void PaintInfoPointsPanel();
  void PaintInfoCompanionPanel();
  // A resistance button (1..5): asks before a point is taken back.
  void InfoPointButtonClick(int32_t tag);
  void InfoPointButtonConfirmed(bool ok, int32_t tag);
  // The weapon attribute button; its tag is the weapon record's key.
  void InfoCompanionButtonClick(int32_t tag);

  TInfoPictures FPics;
  Tqel_RandomPath FPath;
  int32_t FPage = 0;
  int32_t FMaxPage = 9;
  uint8_t FAdvancedPages = 0;
  uint8_t FHasThirdTier = 0;
  // The point-allocation lock, cleared whenever the HUD opens or hides the
  // window. The protocol names no step that sets it, so nothing reads it:
  // the points panel shows its buttons and arrows on every paint.
  uint8_t FPointLock = 0;
  std::string FAntidoteText1, FAntidoteText2;  // GBK, written by the antidote messages
  std::vector<int32_t> FStatusIds;

  // The arrows, the close button and the name.
  TInfoChrome FChrome;
  TMorv_ScrollBar* FScrollBar = nullptr;
  // The labels of each page, shown together.
  std::vector<std::vector<Tqel_FixedLabel*>> FPages;

  // Page 0.
  TInfoIdentityPage FIdentity;
  // Page 1.
  struct TAttributeLabels {
    Tqel_FixedLabel *Satiety, *Water, *Money, *Arm, *Courage, *Comprehension, *Fortune;
    Tqel_FixedLabel *Composure, *Alertness, *Constitution, *Fame, *Weapon, *Armour, *Aura;
    Tqel_FixedLabel *LearnPoints, *CombatExp;
  } FAttr{};
  // Page 2.
  struct TSectLabels {
    Tqel_FixedLabel *Spouse, *Master, *Sect, *SectRank, *SectSkill, *SectSkillLevel, *SectSkillExp;
    Tqel_FixedLabel *Org, *OrgRank, *OrgTitle, *Pk, *Jianghu, *GoodEvil;
  } FSect{};
  // Page 3.
  std::array<Tqel_FixedLabel*, 5> FPartner{};
  // Rows of pages 5..10: name, level, proficiency or percentage.
  struct TRow {
    Tqel_FixedLabel *Name = nullptr, *Level = nullptr, *Value = nullptr;
  };
  std::array<TRow, 11> FLifeRows{}, FAdvancedRows1{}, FAdvancedRows2{}, FBasicRows{};
  std::array<TRow, 6> FBasicRows2{};
  std::array<TRow, 12> FThirdTierRows{};
  std::array<Tqel_FixedLabel*, 4> FStatusLines{};
  // Page 4's resistance buttons (1..5 used) and page 3's weapon attribute
  // button; the stage's window lends them to qel_InfoPointButtons and
  // qel_InfoCompanionButton.
  std::array<Tqel_AddButton*, 6> FPointButtons{};
  Tqel_AddButton* FCompanionButton = nullptr;

 private:
  void FillAttributes(const Tqel_Role& role);
  void FillSect(const Tqel_Role& role);
  void FillSkills(const Tqel_Role& role);
  void FillAdvanced(const Tqel_Role& role);
  void FillStatusLines(const Tqel_Role& role);
};

// The window of the game stage, nil outside it.
extern Tqel_InfoForm* qel_InfoForm1;
// The stage window's five point buttons of page 4 (1..5 used) and its
// companion button; the technique and companion panels place and use them.
extern std::array<Tqel_AddButton*, 6> qel_InfoPointButtons;
extern Tqel_AddButton* qel_InfoCompanionButton;

// The text of an advanced skill's percentage: proficiency x 100 over
// 10 x (level + 4)^2, in 64 bits, then " %"; empty for level and
// proficiency both 0.
std::string AdvancedSkillPercent(uint16_t level, int32_t proficiency);

// Made hidden and registered when the game stage starts; freed when it ends.
void BuildInfoForm();
void FreeInfoForm();
