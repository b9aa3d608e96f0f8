#include "features/pets/pet_point_form.h"

#include <algorithm>
#include <string>

#include "features/pets/pet_texts.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

namespace {

Tzuvy_PetPointForm* gPetPointForm = nullptr;

constexpr uint16_t kPointLabelColour = 0x0841, kPointValueColour = 0x001F;
constexpr int32_t kPointRowY[4] = {45, 65, 85, 105};
constexpr const char* kPointLabels[4] = {"学习力", "力量", "体能", "速度"};

void PointText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, 200, 12, gbk, *qel_BackSurface, true);
}

Tqel_Button* PointButton(Tqel_Form* owner, const char* picture, int32_t x, int32_t y, int32_t w,
                         int32_t h) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  return b;
}

}  // namespace

Tzuvy_PetPointForm::~Tzuvy_PetPointForm() {
  if (gPetPointForm == this) gPetPointForm = nullptr;
}

Tzuvy_PetPointForm::Tzuvy_PetPointForm() {
  SetBounds(250, 150, 254, 240);
  Picture = UiPicIndex("ash002");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(225, 13, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  for (int a = 1; a <= 4; ++a) {
    const int32_t y = kPointRowY[a - 1];
    FPlus[static_cast<size_t>(a - 1)] = PointButton(this, "new005", 106, y, 15, 15);
    FPlus[static_cast<size_t>(a - 1)]->OnPress = [this, a] { PlusClick(a); };
    FMinus[static_cast<size_t>(a - 1)] = PointButton(this, "new006", 126, y, 15, 15);
    FMinus[static_cast<size_t>(a - 1)]->OnPress = [this, a] { MinusClick(a); };
  }
  FOkButton = PointButton(this, "yes001", 70, 200, 48, 20);
  FOkButton->OnPress = [this] { Confirm(); };
  FCancelButton = PointButton(this, "yes002", 140, 200, 48, 20);
  FCancelButton->OnPress = [this] { CloseWindow(); };
  Reset();
  SetVisible(false);
}

void Tzuvy_PetPointForm::Reset() {
  FPointsLeft = 0;
  FBase = {};
  FNew = {};
  FMax.fill(kMaxValue);
  if (!qel_Role1 || qel_Role1->FPetIndex == 0) return;
  const Tqel_Role& r = *qel_Role1;
  FPointsLeft = r.GetPetGrowthPoints();
  FBase = {r.GetPetLearning(), r.GetPetStrength(), r.GetPetStamina(), r.GetPetSpeed()};
  FNew = FBase;
}

void Tzuvy_PetPointForm::Open() {
  Reset();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tzuvy_PetPointForm::PlusClick(int attribute) {
  if (attribute < 1 || attribute > 4) return;
  const auto a = static_cast<size_t>(attribute - 1);
  if (FNew[a] < FMax[a] && FPointsLeft > 0) {
    ++FNew[a];
    --FPointsLeft;
  }
  FNew[a] = std::min(FNew[a], FMax[a]);
}

void Tzuvy_PetPointForm::MinusClick(int attribute) {
  if (attribute < 1 || attribute > 4) return;
  const auto a = static_cast<size_t>(attribute - 1);
  if (FNew[a] > FBase[a]) {
    --FNew[a];
    ++FPointsLeft;
  }
  FNew[a] = std::min(FNew[a], FMax[a]);
}

std::string Tzuvy_PetPointForm::ChangeList() const {
  std::string list;
  for (size_t a = 0; a < 4; ++a) {
    if (FNew[a] == FBase[a]) continue;
    list += static_cast<char>(a + 1);
    list += static_cast<char>(FNew[a] - FBase[a]);
  }
  return list;
}

void Tzuvy_PetPointForm::Confirm() {
  const std::string list = ChangeList();
  if (!list.empty()) {
    if (qel_MsgSender) qel_MsgSender->SendCode151Sub18(list);
    // The points spent leave the record at once; the server's status
    // answer brings the attributes.
    if (qel_Role1) qel_Role1->SetPetGrowthPoints(FPointsLeft);
  }
  CloseWindow();
}

void Tzuvy_PetPointForm::CloseWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tzuvy_PetPointForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  PointText(Left + 18, Top + 15, kPointLabelColour, PetGbk("成长点数"));
  PointText(Left + 88, Top + 15, kPointValueColour, std::to_string(FPointsLeft));
  for (size_t a = 0; a < 4; ++a) {
    const int32_t y = Top + kPointRowY[a];
    PointText(Left + 18, y, kPointLabelColour, PetGbk(kPointLabels[a]));
    PointText(Left + 78, y, kPointValueColour, std::to_string(FBase[a]));
    PointText(Left + 158, y, kPointValueColour, std::to_string(FNew[a]));
  }
}

void Tzuvy_PetPointForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

Tzuvy_PetPointForm& EnsurePetPointForm() {
  if (!gPetPointForm) {
    gPetPointForm = new Tzuvy_PetPointForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(gPetPointForm);
  }
  return *gPetPointForm;
}

void FreePetPointForm() {
  Tzuvy_PetPointForm* w = gPetPointForm;
  if (!w) return;
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueShow(w);
    qel_MenuHandler->UnqueueHide(w);
    qel_MenuHandler->RemoveWindow(w);
  }
  gPetPointForm = nullptr;
  delete w;
}
