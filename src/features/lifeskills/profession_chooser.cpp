#include "features/lifeskills/profession_chooser.h"

#include <array>
#include <string>

#include "app/role_form.h"
#include "features/lifeskills/life_skill_window_kit.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"

Tdosk_SelectJob_Pop* dosk_SelectJob_Pop = nullptr;

namespace {

const char* const kOptions[2] = {"1. 侠客、技能师(江湖之路)", "2. 江湖术士、商人(经商致富)"};

// The look of the merchant path: face, saved face, figure, saved figure and
// the highest face and figure of the two look sets.
constexpr std::array<uint8_t, 8> kMerchantLook = {11, 138, 11, 138, 14, 18, 142, 145};

// The picture's upper part down to this row, then its last rows below it.
constexpr int32_t kFrameRows = 100, kBottomRows = 10;

}  // namespace

Tdosk_SelectJob_Pop::Tdosk_SelectJob_Pop(Tqel_NewRoleForm* roleForm) : FRoleForm(roleForm) {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash002");
  if (FRoleForm) FRoleForm->ProfessionPop = this;
}

Tdosk_SelectJob_Pop::~Tdosk_SelectJob_Pop() {
  LetGoOfForm();
  if (dosk_SelectJob_Pop == this) dosk_SelectJob_Pop = nullptr;
}

void Tdosk_SelectJob_Pop::LetGoOfForm() {
  if (FRoleForm && FRoleForm->ProfessionPop == this) FRoleForm->ProfessionPop = nullptr;
  FRoleForm = nullptr;
}

void Tdosk_SelectJob_Pop::ShowModal() {
  ShowLifeWindowModal(this);
}

void Tdosk_SelectJob_Pop::CloseForm() {
  // Freed at the next tick: the form may go before that.
  LetGoOfForm();
  ReleaseLifeWindow(this, dosk_SelectJob_Pop);
}

int32_t Tdosk_SelectJob_Pop::OptionAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t right = 12 * static_cast<int32_t>(plat::Utf8ToGbk(kOptions[i]).size());
    if (rx >= 18 && rx <= right && ry >= 42 + 25 * i && ry <= 61 + 25 * i) return i;
  }
  return -1;
}

void Tdosk_SelectJob_Pop::Paint() {
  // The frame's top and its bottom edge closed up under it: a 110-pixel
  // pop-up from the taller panel picture.
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width, Height - 140), true);
  DrawUiPicRect(Picture, Left, Top + kFrameRows, plat::Rect(0, Height - kBottomRows, Width, Height),
                true);
}

void Tdosk_SelectJob_Pop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowModal();
  if (qel_Chinese && qel_BackSurface) {
    qel_Chinese->DrawText(Left + 60, Top + 20, 0, 31, 0, 168, 12, plat::Utf8ToGbk("请选择角色职业"),
                          *qel_BackSurface, true);
    const int32_t hovered = OptionAt(handler.MouseX, handler.MouseY);
    for (int32_t i = 0; i < 2; ++i) {
      const bool lit = i == hovered;
      qel_Chinese->DrawText(Left + 18, Top + 45 + 25 * i, 0, lit ? 31 : 2113, lit ? 2016 : 0, 240, 16,
                            plat::Utf8ToGbk(kOptions[i]), *qel_BackSurface, !lit);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_SelectJob_Pop::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t option = OptionAt(x, y);
  if (option < 0) return Tqel_Form::MouseDown(shift, x, y);
  if (FRoleForm) {
    Tqel_NewRoleForm& f = *FRoleForm;
    f.FProfessionPending = 0;
    f.FProfession = static_cast<uint8_t>(option);
    if (option == 1) {
      f.FBodyKind = 1;
      uint8_t* look[8] = {&f.FFace,       &f.FFaceSaved,  &f.FFigure,   &f.FFigureSaved,
                          &f.FFaceMax0,   &f.FFigureMax0, &f.FFaceMax1, &f.FFigureMax1};
      for (size_t k = 0; k < kMerchantLook.size(); ++k) *look[k] = kMerchantLook[k];
    }
  }
  CloseForm();
}

void OpenProfessionChooser(Tqel_NewRoleForm& form) {
  const bool birthdayOpen = (form.MonthPop && form.MonthPop->Visible) || (form.DatePop && form.DatePop->Visible);
  if (dosk_SelectJob_Pop || form.ProfessionPop || birthdayOpen) return;
  dosk_SelectJob_Pop = new Tdosk_SelectJob_Pop(&form);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_SelectJob_Pop);
  dosk_SelectJob_Pop->ShowModal();
}
