#include "features/lifeskills/practice_chooser.h"

#include "features/crafting/recipe_form.h"
#include "features/growth/growth_widgets.h"
#include "features/lifeskills/life_skill_window_kit.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

TB_PracticeSKillForm* B_PracticeSKillForm = nullptr;

namespace {

struct TPracticeSkill {
  uint8_t Skill;
  const char* Word;  // UTF-8, the skill in the line texts
  uint16_t Tools[3];
  bool WideCells;  // 16 pixels a byte instead of 8
};
const TPracticeSkill kSkills[] = {
    {2, "工匠", {61442, 61472, 61502}, true},  {3, "织布", {61634, 61664, 61694}, true},
    {4, "裁缝", {61352, 61382, 61412}, false}, {7, "打铁", {61544, 61574, 61604}, false},
    {8, "铸剑", {61262, 61292, 61322}, true},
};
const char* const kGradeWords[3] = {"日", "月", "星"};

const TPracticeSkill* SkillOf(uint8_t skill) {
  for (const TPracticeSkill& s : kSkills)
    if (s.Skill == skill) return &s;
  return nullptr;
}

uint16_t Level(uint8_t grade, uint8_t skill) {
  return qel_Role1 ? qel_Role1->GetAdvancedSkillLevel(grade, skill) : 0;
}

}  // namespace

uint16_t TB_PracticeSKillForm::PracticeTool(uint8_t skill, uint8_t grade) {
  const TPracticeSkill* s = SkillOf(skill);
  return s && grade >= 1 && grade <= 3 ? s->Tools[grade - 1] : 0;
}

TB_PracticeSKillForm::TB_PracticeSKillForm(uint8_t skill) : FSkill(skill) {
  SetBounds(250, 100, 238, 150);
  Picture = UiPicIndex("add006");
  FCloseButton = GrowthButton(this, "cls002", 217, 5, 16, 16, [this] { CloseForm(); });
  FCloseButton->ClickTag = 9;
  const TPracticeSkill* s = SkillOf(skill);
  for (uint8_t g = 1; s && g <= 3; ++g) {
    if (Level(g, skill) == 0) continue;
    TLine& line = FLines[g - 1];
    line.Text = plat::Utf8ToGbk(std::string("练习") + kGradeWords[g - 1] + "系进阶" + s->Word);
    line.Left = Left + 55;
    line.Top = Top + 50 + 30 * (g - 1);
    line.Height = 20;
    line.Width = (s->WideCells ? 16 : 8) * static_cast<int32_t>(line.Text.size()) + 8;
  }
  SetVisible(false);
}

TB_PracticeSKillForm::~TB_PracticeSKillForm() {
  if (B_PracticeSKillForm == this) B_PracticeSKillForm = nullptr;
}

void TB_PracticeSKillForm::ShowModal() {
  ShowLifeWindowModal(this);
}

void TB_PracticeSKillForm::CloseForm() {
  ReleaseLifeWindow(this, B_PracticeSKillForm);
}

int32_t TB_PracticeSKillForm::LineAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 3; ++i) {
    const TLine& l = FLines[static_cast<size_t>(i)];
    if (!l.Text.empty() && x >= l.Left && x < l.Left + l.Width && y >= l.Top && y < l.Top + l.Height)
      return i;
  }
  return -1;
}

void TB_PracticeSKillForm::ChooseLine(int32_t line) {
  if (line < 0 || line > 2) return;
  const uint8_t grade = static_cast<uint8_t>(line + 1);
  if (Level(grade, FSkill) >= 100) {
    TellPlayerUtf8("技能等级已是最高级，无需再练习");
    return;
  }
  OpenRecipeWindow(PracticeTool(FSkill, grade));
  CloseForm();
}

void TB_PracticeSKillForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TB_PracticeSKillForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    qel_Chinese->DrawText(Left + 47, Top + 20, 0, 21, 0, 160, 20,
                          plat::Utf8ToGbk("请选择欲练习之技能"), *qel_BackSurface, true);
    const int32_t hovered = LineAt(handler.MouseX, handler.MouseY);
    for (int32_t i = 0; i < 3; ++i) {
      const TLine& l = FLines[static_cast<size_t>(i)];
      if (l.Text.empty()) continue;
      qel_Chinese->DrawText(l.Left, l.Top, 0, 31, 65535, l.Width, 20, l.Text, *qel_BackSurface,
                            i != hovered);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TB_PracticeSKillForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line >= 0) return ChooseLine(line);
  Tqel_Form::MouseDown(shift, x, y);
}

TB_PracticeSKillForm& TB_PracticeSKillForm::Open(uint8_t skill) {
  if (!B_PracticeSKillForm) {
    B_PracticeSKillForm = new TB_PracticeSKillForm(skill);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(B_PracticeSKillForm);
  }
  return *B_PracticeSKillForm;
}
