#include "features/pets/pet_skill_choice_form.h"

#include <string>

#include "features/pets/pet_texts.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"

Tquov_SelSkillForm* quov_SelSkillForm1 = nullptr;

namespace {

constexpr uint16_t kChoiceBlue = 0x001F, kChoiceRed = 0xF800;

// The six life skills in the order of the skill numbers sent (1..6); the
// pet's value of row i is its life-skill value i + 2.
constexpr const char* kChoiceSkills[Tquov_SelSkillForm::kSkills] = {
    "贩卖物品技能", "购买物品技能", "寄放物品技能", "修复物品技能", "送东西技能", "寻人技能"};

void ChoiceText(int32_t x, int32_t y, uint16_t colour, int32_t width, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, width, 16, gbk, *qel_BackSurface, true);
}

}  // namespace

Tquov_SelSkillForm::Tquov_SelSkillForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("add002");
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(90, 198, 48, 20);
  FCloseButton->Picture = ScriptPicIndex("flw003", "flw003s");
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FCloseButton->SetVisible(true);
  SetVisible(false);
}

Tquov_SelSkillForm::~Tquov_SelSkillForm() {
  if (quov_SelSkillForm1 == this) quov_SelSkillForm1 = nullptr;
}

void Tquov_SelSkillForm::ShowModal() {
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_SelSkillForm::CloseWindow() {
  if (quov_SelSkillForm1 == this) quov_SelSkillForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

int32_t Tquov_SelSkillForm::RowAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  for (int32_t i = 0; i < kSkills; ++i) {
    // The click area ends at 12 pixels a byte from the dialog's edge, not
    // from where the name starts.
    const auto bytes = static_cast<int32_t>(PetGbk(kChoiceSkills[i]).size());
    if (rx >= 28 && rx < 12 * bytes && ry >= 45 + 23 * i && ry < 61 + 23 * i) return i;
  }
  return -1;
}

void Tquov_SelSkillForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  if (qel_Role1 && qel_Role1->GetPetSkillValue(row + 2) > 0) {
    PostNotice(PetGbk("你的Q宝已开发过此生活技能"), 0);
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendPetTrainSkill(std::string(1, static_cast<char>(row + 1)));
  CloseWindow();
}

void Tquov_SelSkillForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tquov_SelSkillForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ChoiceText(Left + 38, Top + 20, kChoiceBlue, 252, PetGbk("请选择Q宝要开发的技能"));
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < kSkills; ++i)
    ChoiceText(Left + 28, Top + 45 + 23 * i, i == hovered ? kChoiceRed : kChoiceBlue, 200,
               PetGbk(kChoiceSkills[i]));
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenPetSkillChoice() {
  if (!quov_SelSkillForm1) {
    quov_SelSkillForm1 = new Tquov_SelSkillForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(quov_SelSkillForm1);
  }
  quov_SelSkillForm1->ShowModal();
}

void FreePetSkillChoice() {
  Tquov_SelSkillForm* w = quov_SelSkillForm1;
  if (!w) return;
  FreeWindowNow(w, TCloseModal::Always);
  quov_SelSkillForm1 = nullptr;
}
