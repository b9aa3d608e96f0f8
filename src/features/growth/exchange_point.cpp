#include "features/growth/exchange_point.h"

#include <string>

#include "features/growth/growth_widgets.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/window_drop.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/feature_windows.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

Tdosk_ExchangePoint* dosk_ExchangePoint1 = nullptr;

namespace {

constexpr uint8_t kTopSkillPoints = 80;
constexpr uint16_t kPointPrice = 16300;
// The shared confirm dialog: kind 0 asks for a special-skill point and
// sends it on OK; every opener uses the compact layout 1.
const char* const kConfirmDialog = "Tdosk_OkCancelForm";
constexpr int32_t kConfirmKind = 0, kConfirmLayout = 1;

bool ConfirmOpen() {
  return OpenFeatureWindowOf(kConfirmDialog) != nullptr;
}

}  // namespace

Tdosk_ExchangePoint::Tdosk_ExchangePoint() {
  std::vector<std::vector<Tqel_FixedLabel*>> noPages;
  SetUpInfoWindow(*this, FPics, FPath, noPages, 0);
  Picture = FPics.Back;
  FClose = GrowthButton(this, "cls002", 432, 70, 16, 16, [this] { CloseForm(); });
  for (int32_t k = 1; k <= kSkills; ++k)
    FAdd[static_cast<size_t>(k - 1)] =
        GrowthTagButton(this, "lottery2", 385, 147 + 20 * k, k, [](int32_t skill) { AddSpecialPoint(skill); });
  FName = new Tqel_FixedLabel(this);
  FName->SetBounds(71, 202, 128, 15);
  FName->SetBackColor(0);
  FName->SetFontColor(kInfoValueInk);
  FName->SetAlignment(kAlignCentre);
  const Tqel_Man* own = OwnMan();
  if (own)
    FName->SetCaption(own->GetName());
  else if (qel_Role1)
    FName->SetCaption(qel_Role1->GetName());
  FName->SetVisible(true);
  SetVisible(true);
}

Tdosk_ExchangePoint::~Tdosk_ExchangePoint() {
  if (dosk_ExchangePoint1 == this) dosk_ExchangePoint1 = nullptr;
}

void Tdosk_ExchangePoint::CloseForm() {
  if (dosk_ExchangePoint1 == this) dosk_ExchangePoint1 = nullptr;
  DropWindow(this);
}

void Tdosk_ExchangePoint::KeepFocus() {
  if (ConfirmOpen() || !qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_ExchangePoint::Paint() {
  PaintInfoFigure(*this, FPics, FPath);
  DrawResistancePoints(510);
}

void Tdosk_ExchangePoint::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  KeepFocus();
  PaintInfoWindow(*this, FPics.Back, handler);
}

void AddSpecialPoint(int32_t skill) {
  if (!qel_Role1 || skill < 1 || skill > Tdosk_ExchangePoint::kSkills) return;
  if (qel_Role1->FLearnPoints < kPointPrice) return TellPlayerUtf8("学点不足");
  if (qel_Role1->FResistPoints[static_cast<size_t>(skill - 1)] >= kTopSkillPoints)
    return TellPlayerUtf8("此绝技点数已达上限！");
  if (ConfirmOpen()) return;
  // The shared confirm dialog of the event windows sends the point.
  OpenFeatureWindow(kConfirmDialog, {kConfirmKind, kConfirmLayout, skill}, TFeatureOpen::OnlyIfAbsent);
}

void OpenExchangePointWindow() {
  if (!dosk_ExchangePoint1) {
    dosk_ExchangePoint1 = new Tdosk_ExchangePoint();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_ExchangePoint1);
  }
  dosk_ExchangePoint1->KeepFocus();
}
