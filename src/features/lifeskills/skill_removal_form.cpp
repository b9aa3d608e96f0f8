#include "features/lifeskills/skill_removal_form.h"

#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "features/lifeskills/life_skill_window_kit.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/dialogs/option_forms.h"
#include "world/role/role.h"

TLorn_DelSKillForm* Lorn_DelSKillForm = nullptr;
Tquov_PickSkillPtForm* quov_PickSkillPtForm = nullptr;

namespace {

const char* const kLifeSkillRows[11] = {"伐木技能", "工匠技能", "织布技能", "裁缝技能",
                                        "猎人技能", "采矿技能", "打铁技能", "铸剑技能",
                                        "农夫技能", "捕鱼技能", "厨师技能"};
const char* const kSkillNames[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                     "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
const char* const kGradeLabels[3] = {"日", "月", "星"};

constexpr int32_t kListLeft = 39, kListTop = 116, kListWidth = 323, kListHeight = 186;
constexpr int32_t kRemovalRowStep = 15;

void RemovalText(int32_t x, int32_t y, int32_t colour, const std::string& gbk, int32_t back = -1,
          int32_t wrap = 320) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, wrap, kRemovalRowStep, gbk,
                        *qel_BackSurface, back < 0);
}

std::string SimplifiedPic(const char* name, bool simplified) {
  return simplified ? std::string(name) + "s" : std::string(name);
}

}  // namespace

// ---------------------------------------------------------------- list box

TLorn_DelSkillListBox::TLorn_DelSkillListBox(TLorn_DelSKillForm* owner)
    : Tqel_GrBasic(owner), FOwner(*owner) {
  FTickPic = UiPicIndex("Skl007");
  SetFontSize(0);
  SetVisible(true);
  SetEnabled(true);
}

void TLorn_DelSkillListBox::Clear() {
  FRows.clear();
  FRowCount = 0;
  FSelected = -1;
  for (auto& m : FMarks) m = {0, 0};
}

void TLorn_DelSkillListBox::AddRow(const std::string& text) {
  if (FRowCount >= kMarks) return;
  FRows.push_back(text);
  FMarks[static_cast<size_t>(FRowCount)] = {0, 0};
  ++FRowCount;
}

void TLorn_DelSkillListBox::SetFontSize(uint8_t size) {
  static constexpr int32_t kWidths[3] = {8, 10, 12}, kHeights[3] = {15, 19, 24};
  if (size > 2) return;
  FFontSize = size;
  FCharWidth = kWidths[size];
  FRowHeight = kHeights[size];
}

bool TLorn_DelSkillListBox::Ticked(int32_t row) const {
  return row >= 0 && row < FRowCount && FMarks[static_cast<size_t>(row)][0] != 0;
}

int32_t TLorn_DelSkillListBox::RowAt(int32_t x, int32_t y, bool textWidth) const {
  const TPoint o = ParentOrigin();
  const int32_t left = o.X + Left, top = o.Y + Top;
  const int32_t first = FOwner.ScrollPosition();
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int32_t row = first + i;
    if (row >= FRowCount) break;
    const int32_t right =
        textWidth ? left + 30 + static_cast<int32_t>(FRows[static_cast<size_t>(row)].size()) * FCharWidth
                  : left + 300;
    const int32_t rowTop = top + 10 + kRemovalRowStep * i;
    if (x >= left + 20 && x < right && y >= rowTop && y < rowTop + kRemovalRowStep) return row;
  }
  return -1;
}

void TLorn_DelSkillListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const int32_t left = o.X + Left, top = o.Y + Top;
  if (qel_BackSurface) qel_BackSurface->FillRect(plat::Rect(left, top, left + Width, top + Height), 12768);
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY, false);
  const int32_t first = FOwner.ScrollPosition();
  for (int32_t i = 0; i < kShownRows && first + i < FRowCount; ++i) {
    const int32_t row = first + i;
    const int32_t y = top + 10 + kRemovalRowStep * i;
    if (Ticked(row))
      DrawUiPicRect(FTickPic, left + 2, y, plat::Rect(11, 0, 23, 12), true);
    else
      DrawUiPicRect(FTickPic, left + 2, y, plat::Rect(0, 0, 11, 12), true);
    const std::string& text = FRows[static_cast<size_t>(row)];
    if (row == hovered)
      RemovalText(left + 30, y, 2016, text, 63488);
    else
      RemovalText(left + 30, y, 65535, text);
  }
  if (handler.MouseX >= left && handler.MouseX < left + Width && handler.MouseY >= top &&
      handler.MouseY < top + Height)
    handler.Hovered = this;
}

void TLorn_DelSkillListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y, false);
  if (row < 0) return;
  FSelected = row;
  FOwner.FSelected = row;
  FMarks[static_cast<size_t>(row)][0] = 1;
  if (row < TLorn_DelSKillForm::kLifeSkills && FOwner.FTabMode == TLorn_DelSKillForm::kSkillsTab) {
    FOwner.FTabMode = TLorn_DelSKillForm::kSkillsBusy;
    if (!quov_PickSkillPtForm) {
      quov_PickSkillPtForm = new Tquov_PickSkillPtForm();
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(quov_PickSkillPtForm);
    }
    quov_PickSkillPtForm->ShowModal();
  }
}

void TLorn_DelSkillListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y, true);
  if (row >= 0) FMarks[static_cast<size_t>(row)][0] = 0;
}

// ------------------------------------------------------------ level chooser

namespace {
constexpr int32_t kOptionWidth = 72, kOptionHeight = 20;
}

Tquov_PickSkillPtForm::Tquov_PickSkillPtForm() {
  SetBounds(300, 200, 200, 200);
  SetBorderWidth(8);
  Picture = UiPicIndex("add001");
  FCancelButton = GrowthButton(this, SimplifiedPic("flw003", IsSimplifiedChinese(false)).c_str(), 71, 154, 48,
                               20, [this] { CloseForm(); });
  SetVisible(false);
}

Tquov_PickSkillPtForm::~Tquov_PickSkillPtForm() {
  if (quov_PickSkillPtForm == this) quov_PickSkillPtForm = nullptr;
}

void Tquov_PickSkillPtForm::ShowModal() {
  FChosen = 0;
  ShowLifeWindowModal(this);
}

int32_t Tquov_PickSkillPtForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 10; ++i) {
    const int32_t ox = Left + (i < 5 ? 10 : 90) + 8;
    const int32_t oy = Top + 45 + 20 * (i % 5);
    if (x >= ox && x < ox + kOptionWidth && y >= oy && y < oy + kOptionHeight) return i;
  }
  return -1;
}

void Tquov_PickSkillPtForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tquov_PickSkillPtForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  RemovalText(Left + 21, Top + 20, 31, plat::Utf8ToGbk("请选择想删除级数"));
  const int32_t hovered = OptionAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < 10; ++i)
    RemovalText(Left + (i < 5 ? 10 : 90), Top + 45 + 20 * (i % 5), i == hovered ? 63488 : 31,
         plat::Utf8ToGbk(std::to_string(10 * (i + 1)) + "个等级"));
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_PickSkillPtForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t option = OptionAt(x, y);
  if (option < 0) return Tqel_Form::MouseDown(shift, x, y);
  TLorn_DelSKillForm* form = Lorn_DelSKillForm;
  if (form && form->FSelected >= 0 && form->FSelected < TLorn_DelSkillListBox::kMarks)
    form->FListBox->FMarks[static_cast<size_t>(form->FSelected)][1] =
        static_cast<uint8_t>(10 * (option + 1));
  FChosen = 1;
  CloseForm();
}

void Tquov_PickSkillPtForm::CloseForm() {
  TLorn_DelSKillForm* form = Lorn_DelSKillForm;
  if (!FChosen && form && form->FSelected >= 0 && form->FSelected < TLorn_DelSkillListBox::kMarks)
    form->FListBox->FMarks[static_cast<size_t>(form->FSelected)][0] = 0;
  ReleaseLifeWindow(this, quov_PickSkillPtForm);
  if (form) {
    form->FTabMode = TLorn_DelSKillForm::kSkillsTab;
    form->ShowModal();
  }
}

// ----------------------------------------------------------- removal window

TLorn_DelSKillForm::TLorn_DelSKillForm() {
  const bool simplified = IsSimplifiedChinese(false);
  SetBounds(150, 50, 200, 200);
  Picture = UiPicIndex(simplified ? "skl001s" : "skl001");
  FListBox = new TLorn_DelSkillListBox(this);
  FListBox->SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  FScrollBar = new TMorv_ScrollBar(this);
  const int32_t barX = kListLeft + kListWidth, barY = kListTop - 3;
  FScrollBar->ItemHeight = kRemovalRowStep;
  FScrollBar->SetBounds(barX, barY, 12, 193);
  FScrollBar->SetUpButtonBounds(static_cast<int16_t>(barX), static_cast<int16_t>(barY), 12, 12);
  FScrollBar->SetDownButtonBounds(static_cast<int16_t>(barX), static_cast<int16_t>(barY + 193 - 12), 12,
                                  12);
  FScrollBar->SetThumbBounds(static_cast<int16_t>(barX + 1), static_cast<int16_t>(barY + 12), 10, 10);
  FScrollBar->SetUpButtonPic("bok003");
  FScrollBar->SetDownButtonPic("bok004");
  FScrollBar->SetThumbPic("scr005");
  FScrollBar->VisibleRows = TLorn_DelSkillListBox::kShownRows;
  FOkButton = GrowthButton(this, simplified ? "Skl004s" : "Skl004", 180, 315, 48, 20,
                           [this] { ConfirmClick(); });
  FSkillsTab = GrowthButton(this, simplified ? "skl002s" : "skl002", 100, 45, 80, 20,
                            [this] { SkillsTabClick(); });
  FArtsTab = GrowthButton(this, simplified ? "Skl003s" : "Skl003", 230, 45, 80, 20,
                          [this] { ArtsTabClick(); });
  FCloseButton = GrowthButton(this, "cls002", 372, 20, 16, 16, [this] { CloseForm(); });
  FSkillsTab->Pressed = 1;
  ReadArts();
  FListBox->Clear();
  ListSkills();
  FTabMode = kSkillsTab;
  SetVisible(false);
}

TLorn_DelSKillForm::~TLorn_DelSKillForm() {
  if (Lorn_DelSKillForm == this) Lorn_DelSKillForm = nullptr;
}

int32_t TLorn_DelSKillForm::ScrollPosition() const {
  return FScrollBar ? FScrollBar->Position : 0;
}

std::string TLorn_DelSKillForm::PackWord(uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

void TLorn_DelSKillForm::ReadArts() {
  FArtNames.clear();
  FArtIds.clear();
  if (!qel_Role1) return;
  for (const KongfuSlot& k : qel_Role1->FKongfu) {
    if (k.KongfuId == 0) continue;
    FArtNames.push_back(KFManager().GetSkillName(k.KongfuId));
    FArtIds.push_back(k.KongfuId);
  }
}

void TLorn_DelSKillForm::ResetScroll() {
  FScrollBar->SetItemCount(FListBox->FRowCount);
  FScrollBar->ScrollToTop();
}

void TLorn_DelSKillForm::ListSkills() {
  FSkillRows.clear();
  FAdvancedIndexes.clear();
  std::vector<uint16_t> levels;
  for (int i = 0; i < kLifeSkills; ++i) {
    FSkillRows.push_back(plat::Utf8ToGbk(kLifeSkillRows[i]));
    levels.push_back(qel_Role1 ? qel_Role1->FLifeSkills[static_cast<size_t>(i)].Level : 0);
  }
  if (qel_Role1) {
    for (size_t e = 0; e < qel_Role1->FAdvancedSkills.size(); ++e) {
      const AdvancedSkillEntry& a = qel_Role1->FAdvancedSkills[e];
      if (a.Skill < 1 || a.Skill > 11) continue;
      std::string name = kSkillNames[a.Skill - 1];
      if (a.Group >= 1 && a.Group <= 3) name = "(" + std::string(kGradeLabels[a.Group - 1]) + ")" + name;
      FSkillRows.push_back(plat::Utf8ToGbk(name));
      FAdvancedIndexes.push_back(static_cast<int32_t>(e));
      levels.push_back(a.Level);
    }
  }
  for (size_t r = 0; r < FSkillRows.size(); ++r)
    FListBox->AddRow(FSkillRows[r] + std::string(25, ' ') + std::to_string(levels[r]));
  FScrollBar->SetItemCount(FListBox->FRowCount);
}

void TLorn_DelSKillForm::ArtsTabClick() {
  FTabMode = kArtsTab;
  FArtsTab->Pressed = 1;
  FSkillsTab->Pressed = 0;
  FListBox->Clear();
  ReadArts();
  for (size_t i = 0; i < FArtNames.size(); ++i) {
    const std::string& name = FArtNames[i];
    const size_t pad = name.size() <= 30 ? 31 - name.size() : 0;
    uint16_t level = 0;
    if (qel_Role1)
      for (const KongfuSlot& k : qel_Role1->FKongfu)
        if (k.KongfuId == FArtIds[i]) level = k.Level;
    FListBox->AddRow(name + std::string(pad, ' ') + std::to_string(level));
  }
  ResetScroll();
}

void TLorn_DelSKillForm::SkillsTabClick() {
  FAdvancedRemovals.clear();
  FAdvancedIndexes.clear();
  FTabMode = kSkillsTab;
  FSkillsTab->Pressed = 1;
  FArtsTab->Pressed = 0;
  FListBox->Clear();
  ListSkills();
  ResetScroll();
}

void TLorn_DelSKillForm::ConfirmClick() {
  std::string body;
  if (FTabMode == kSkillsTab) {
    FTabMode = kSkillsBusy;
    FAdvancedRemovals.clear();
    for (int32_t i = 0; i < kLifeSkills; ++i)
      if (FListBox->Ticked(i)) {
        body += PackWord(static_cast<uint16_t>(i));
        body += static_cast<char>(FListBox->FMarks[static_cast<size_t>(i)][1]);
      }
    for (size_t k = 0; k < FAdvancedIndexes.size(); ++k) {
      if (!FListBox->Ticked(kLifeSkills + static_cast<int32_t>(k)) || !qel_Role1) continue;
      const AdvancedSkillEntry& a = qel_Role1->FAdvancedSkills[static_cast<size_t>(FAdvancedIndexes[k])];
      FAdvancedRemovals.push_back(std::string{static_cast<char>(a.Group), static_cast<char>(a.Skill)});
    }
  } else if (FTabMode == kArtsTab) {
    for (size_t i = 0; i < FArtIds.size(); ++i)
      if (FListBox->Ticked(static_cast<int32_t>(i))) body += PackWord(FArtIds[i]);
  }
  FBody = body;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->RemoveWindow(this);
  }
  SetVisible(false);
  AskSkillRemovalConfirm(static_cast<uint8_t>(FTabMode), FBody, FAdvancedRemovals);
}

void TLorn_DelSKillForm::CloseForm() {
  FArtNames.clear();
  FArtIds.clear();
  FSkillRows.clear();
  FAdvancedRemovals.clear();
  ReleaseLifeWindow(this, Lorn_DelSKillForm);
}

void TLorn_DelSKillForm::CompactArtSlots() {
  if (qel_Role1) qel_Role1->CompactKongfuSlots();
}

void TLorn_DelSKillForm::Refresh() {
  CompactArtSlots();
  FListBox->Clear();
  if (FTabMode == kSkillsTab) {
    ListSkills();
    FScrollBar->SetItemCount(FListBox->FRowCount);
  } else {
    ArtsTabClick();
  }
}

void TLorn_DelSKillForm::ShowModal() {
  ShowLifeWindowModal(this);
}

void TLorn_DelSKillForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TLorn_DelSKillForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenSkillRemovalForm() {
  if (!Lorn_DelSKillForm) {
    Lorn_DelSKillForm = new TLorn_DelSKillForm();
  } else {
    // A window whose password question was cancelled waits hidden; it
    // comes back on the skills tab.
    Lorn_DelSKillForm->SkillsTabClick();
  }
  if (qel_MenuHandler && !qel_MenuHandler->IsRegistered(Lorn_DelSKillForm))
    qel_MenuHandler->AddWindow(Lorn_DelSKillForm);
  Lorn_DelSKillForm->ShowModal();
}

void RefreshSkillRemovalForm() {
  if (!Lorn_DelSKillForm) return;
  Lorn_DelSKillForm->FTabMode = TLorn_DelSKillForm::kSkillsTab;
  Lorn_DelSKillForm->Refresh();
}
