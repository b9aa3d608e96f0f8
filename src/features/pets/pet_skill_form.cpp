#include "features/pets/pet_skill_form.h"

#include <string>

#include "features/pets/pet_errand_form.h"
#include "features/pets/pet_texts.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

Tquov_PetSkillForm* quov_PetSkillForm1 = nullptr;

namespace {

constexpr uint16_t kSkillColour = 0x001F, kSkillTitleColour = 0xFC00;
constexpr uint16_t kHoverColour = 0xFFE0, kHoverBack = 0xF800;
constexpr int32_t kRowTop = 120, kRowStep = 21;

struct TLifeSkillRow {
  const char* Name;
  const char* Refusal;
};
constexpr TLifeSkillRow kLifeSkillRows[Tquov_PetSkillForm::kLifeSkills] = {
    {"贩卖物品", "没有贩卖物品的生活技能"}, {"购买物品", "没有购买物品的生活技能"},
    {"寄放物品", "没有寄放物品的生活技能"}, {"修复物品", "没有修复物品的生活技能"},
    {"送东西", "没有送东西的生活技能"},     {"寻人", "没有寻人的生活技能"},
};

// Text whose right end stands at `right`: 8 pixels a byte.
void RightText(int32_t right, int32_t y, uint16_t colour, uint16_t back, const std::string& gbk) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  qel_Chinese->DrawText(right - 8 * static_cast<int32_t>(gbk.size()), y, 0, colour, back, 300, 20,
                        gbk, *qel_BackSurface, back == 0);
}

void SkillText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 300, 20, gbk, *qel_BackSurface, back == 0);
}

Tzuvy_Pet* SkillOwnPet() {
  Tqel_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

}  // namespace

Tquov_PetSkillForm::Tquov_PetSkillForm() {
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("add007");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(220, 5, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  SetVisible(false);
}

Tquov_PetSkillForm::~Tquov_PetSkillForm() {
  if (quov_PetSkillForm1 == this) quov_PetSkillForm1 = nullptr;
}

void Tquov_PetSkillForm::Open() {
  if (qel_Role1) {
    const Tqel_Role& r = *qel_Role1;
    FJobSkill = r.GetPetSkillBook();
    FJobSkillName = Tqel_Role::GetPetSkillNameOfBook(static_cast<uint16_t>(FJobSkill));
    FJobProficiency = r.GetPetSkillValue(1);
    FJobLevel = Tqel_Role::PetLevelFromValue(FJobProficiency);
    for (int i = 0; i < kLifeSkills; ++i) {
      FLifeProficiency[static_cast<size_t>(i)] = r.GetPetSkillValue(i + 2);
      FLifeLevel[static_cast<size_t>(i)] =
          static_cast<uint8_t>(PetSkillLevel(FLifeProficiency[static_cast<size_t>(i)]));
    }
  }
  FFirstRow = 0;
  FLastRow = kLifeSkills - 1;
  FRowOffset = 0;
  FChosen = -1;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_PetSkillForm::CloseWindow() {
  if (qel_Cursor) qel_Cursor->Reset();
  if (quov_PetSkillForm1 == this) quov_PetSkillForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

int32_t Tquov_PetSkillForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = FFirstRow; i <= FLastRow; ++i) {
    const int32_t top = Top + kRowTop + kRowStep * i;
    if (x >= Left + 10 && x < Left + 258 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tquov_PetSkillForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  FChosen = row + FRowOffset;
  if (FChosen < 0 || FChosen >= kLifeSkills) {
    FChosen = -1;
    return;
  }
  Tzuvy_Pet* pet = SkillOwnPet();
  const size_t k = static_cast<size_t>(FChosen);
  if (!pet || pet->SkillValues[FChosen + 2] <= 0) {
    const std::string name = pet ? pet->FName : std::string();
    PostNotice(name + PetGbk(kLifeSkillRows[k].Refusal), 0);
    FChosen = -1;
    return;
  }
  pet->FJob[k] = true;
  CloseWindow();
  OpenPetErrandForm();
}

void Tquov_PetSkillForm::Paint() {
  Tqel_Form::Paint();
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 60, Top + 25, 0, kSkillTitleColour, 0, 300, 24,
                               PetGbk("宠物技能等级"), *qel_BackSurface, true);
  SkillText(Left + 157, Top + 60, kSkillColour, 0, PetGbk("等级/熟练度"));
  SkillText(Left + 10, Top + 75, kSkillColour, 0, PetGbk("职业技能:"));
  RightText(Left + 120, Top + 75, kSkillColour, 0, FJobSkillName);
  RightText(Left + 180, Top + 75, kSkillColour, 0, std::to_string(FJobLevel));
  RightText(Left + 245, Top + 75, kSkillColour, 0, std::to_string(FJobProficiency));
}

void Tquov_PetSkillForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = FFirstRow; i <= FLastRow; ++i) {
    const size_t k = static_cast<size_t>(i + FRowOffset);
    if (k >= static_cast<size_t>(kLifeSkills)) break;
    const bool hot = i == hovered;
    const uint16_t colour = hot ? kHoverColour : kSkillColour;
    const uint16_t back = hot ? kHoverBack : 0;
    const int32_t y = Top + kRowTop + kRowStep * i;
    SkillText(Left + 10, y, colour, back, PetGbk("生活技能:"));
    RightText(Left + 150, y, colour, back, PetGbk(kLifeSkillRows[k].Name));
    RightText(Left + 185, y, colour, back, std::to_string(FLifeLevel[k]));
    RightText(Left + 244, y, colour, back, std::to_string(FLifeProficiency[k]));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenPetSkillForm() {
  if (!quov_PetSkillForm1) {
    quov_PetSkillForm1 = new Tquov_PetSkillForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(quov_PetSkillForm1);
  }
  quov_PetSkillForm1->Open();
}

void FreePetSkillForm() {
  Tquov_PetSkillForm* w = quov_PetSkillForm1;
  if (!w) return;
  FreeWindowNow(w);
  quov_PetSkillForm1 = nullptr;
}
