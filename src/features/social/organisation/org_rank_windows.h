#pragma once
// The organisation's ranks and rules windows, which the server opens with
// messages 88 and 89, and the rule editor the rules window (and the sect's
// rules window) edits one rule in.
//
// The ranks window shows the fifteen post holders by rank with their titles
// as hints and three organisation figures; its buttons lead to the rules or
// to the rank dialog. The rules window shows the fifteen rules five a page;
// a leader switches it to edit mode and changes rules one at a time in the
// editor; the changed rules go to the server (request 70) when the window is
// left. Each window exists at most once, modal while open; a second message
// while one is open is dropped.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_FixedLabel;
class Tqel_ModalButton;
class TMorv_Label;
class TMorv_Memo;
class TNetMsgReader;
class Tqel_StageCtrl;
class TClientRegistry;

using TOrgWindowAnswer = std::function<void(bool ok, const std::string& text)>;

struct TOrgRankRecord {
  std::string Name;  // padded with spaces to sit centred in its label
  uint8_t Rank = 0;
  std::string Title;
};

class Tqel_ViewOrgRankForm : public Tqel_Form {
 public:
  static constexpr int kPosts = 15;

  // Asks for the headquarters' beast feeding figures the window shows when
  // the own organisation holds a headquarters.
  Tqel_ViewOrgRankForm();
  ~Tqel_ViewOrgRankForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The post records after the three figures; focus and modal.
  void ShowRanks(TNetMsgReader& body, TOrgWindowAnswer answer);
  void ViewRulesClick();
  void ModifyRanksClick();
  void CloseClick();

  Tqel_ModalButton* FViewRulesButton = nullptr;
  Tqel_ModalButton* FModifyRanksButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_FixedLabel* FNameLabel = nullptr;
  std::array<Tqel_FixedLabel*, 3> FFigureLabels{};
  std::array<TMorv_Label*, kPosts> FMemberLabels{};
  std::vector<TOrgRankRecord> FRecords;  // at most fifteen
  int32_t FFigure1 = 0;
  int64_t FFigure2 = 0;
  int32_t FFigure3 = 0;
  bool FBeastFlag = false;

 private:
  void PlaceLabels();
  void AssignMembers();
  // Closes the window, then answers; request 36 (5, 1) unless the rules
  // are asked for next.
  void Leave(bool ok, const std::string& text, bool optionOff);
  TOrgWindowAnswer FAnswer;
};

class Tqel_EditOrgRule;

class Tqel_OrgRuleForm : public Tqel_Form {
 public:
  static constexpr int kRules = 15;
  static constexpr int kPageRules = 5;

  Tqel_OrgRuleForm();
  ~Tqel_OrgRuleForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The rule records (number, length, text); rules not sent stay empty.
  // Focus and modal.
  void ShowRules(TNetMsgReader& body, TOrgWindowAnswer answer);
  void PreviousPage();
  void NextPage();
  void ModifyClick();
  void EditClick(int k);  // 1..5 down the page
  void ViewRanksClick();
  void CloseClick();
  // The rule editor's answer: "N." and the rule's text.
  void ApplyRuleEdit(bool ok, const std::string& text);
  // Request 70's body: fifteen records of number, length, text.
  std::string RulesRequest() const;
  // The rule as the editor shows it: both lines trimmed, joined.
  std::string RuleText(int rule) const;

  Tqel_ModalButton* FViewRanksButton = nullptr;
  Tqel_Button* FModifyButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FPreviousButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
  std::array<Tqel_Button*, kPageRules> FEditButtons{};
  Tqel_FixedLabel* FNameLabel = nullptr;
  std::string FOrgName;
  // Rules 1..15 at index 0..14: first line ("N." and up to 50 bytes in
  // all) and second line.
  std::array<std::array<std::string, 2>, kRules> FRules{};
  Tqel_EditOrgRule* FEditor = nullptr;
  uint8_t FPageFirst = 1;
  uint8_t FPageLast = 5;
  bool FFirstRank = false;
  bool FEditMode = false;
  bool FChanged = false;

 private:
  void StoreRule(int rule, const std::string& text);
  void Leave(bool ok, const std::string& text, bool rateChecked);
  TOrgWindowAnswer FAnswer;
};

class Tqel_EditOrgRule : public Tqel_Form {
 public:
  static constexpr int kOrgStyle = 0;
  static constexpr int kSectStyle = 1;
  static constexpr int32_t kRuleBytes = 100;
  static constexpr int32_t kLineBytes = 30;

  explicit Tqel_EditOrgRule(int style);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  // "N." and the rule's text; the editor shows the text cut into lines of
  // 30 bytes; focus and modal. The window that opened it becomes modal
  // again once it is answered.
  void Open(const std::string& text, TOrgWindowAnswer answer, Tqel_GrBasic* opener);
  void OkClick();
  void CancelClick();
  // The memo's lines, the caret's included.
  std::vector<std::string> MemoLines() const;

  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  TMorv_Memo* FMemo = nullptr;
  std::string FRuleNumber;
  bool FDragging = false;
  int32_t FDragX = 0;
  int32_t FDragY = 0;
  int FStyle = kOrgStyle;
  int32_t FStylePicture = -1;

 private:
  void Finish(bool ok, const std::string& text);
  TOrgWindowAnswer FAnswer;
  Tqel_GrBasic* FOpener = nullptr;
};

// The length of a text's first line of at most `limit` bytes, never ending
// inside a double-byte character (limit - 1 or limit bytes when the text is
// longer).
size_t OrgRuleLineCut(const std::string& text, size_t limit);

extern Tqel_ViewOrgRankForm* qel_ViewOrgRankForm;
extern Tqel_OrgRuleForm* qel_OrgRuleForm;
// The headquarters beast's feeding amount per unit (169 subs 53 and 54),
// shown by the ranks window.
extern int32_t qel_HolyFeedPerUnit;

void HandleOrgRanks(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleOrgRules(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleHolyFeed(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterOrgRankWindows(TClientRegistry& registry);
void FreeOrgRankWindows();
