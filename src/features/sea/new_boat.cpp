// The new-ship window: the requirement records, the rows of the six kinds,
// the needs of the kind under the mouse, and the build request once the
// role passes the checks and names the ship.
#include "features/sea/new_boat.h"

#include "app/stage_ctrl.h"
#include "features/sea/build_ship.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_world.h"
#include "features/sea/ship_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/ground/ground_shared.h"
#include "world/role/role.h"

TMorv_DoNewBoat* qel_DoNewBoat = nullptr;

namespace {

constexpr TNewShipNeeds kNewBoatNeeds[6] = {
    {5, {44155, 0, 0}, {10, 0, 0}, 20, 0, 20, 1},
    {8, {44154, 0, 0}, {20, 0, 0}, 30, 0, 25, 2},
    {15, {44153, 44152, 44019}, {20, 10, 20}, 40, 10, 30, 4},
    {20, {44153, 44152, 44018}, {30, 20, 20}, 50, 20, 40, 5},
    {50, {44151, 44169, 44017}, {30, 10, 30}, 60, 30, 50, 7},
    {80, {44151, 44169, 44016}, {40, 20, 30}, 70, 40, 60, 7},
};
constexpr size_t kNewBoatFishingSkill = 9, kCraftsmanSkill = 1;
constexpr int32_t kNewBoatFirstRow = 90, kRowPitch = 26;
constexpr uint16_t kNewBoatLabel = 65504, kValue = 65535, kLabelBack = 64512;

std::string NewBoatGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void NewBoatText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 256, 18, gbk, *qel_BackSurface, back == 0);
}

uint8_t NewBoatSkillLevel(size_t skill) {
  return qel_Role1 ? qel_Role1->FLifeSkills[skill].Level : 0;
}

}  // namespace

const TNewShipNeeds* NewShipNeeds(int kind) {
  return kind >= 1 && kind <= 6 ? &kNewBoatNeeds[kind - 1] : nullptr;
}

TMorv_DoNewBoat::TMorv_DoNewBoat(uint8_t mode) : FMode(mode) {
  SetBounds(180, 100, 489, 331);
  SetBorderWidth(0);
  FBackground = UiPicIndex("seaf09");
  FShips = UiPicIndex("seaf36");
  for (int kind = 1; kind <= 6; ++kind)
    for (size_t m = 0; m < 3; ++m)
      FMaterialNames[static_cast<size_t>(kind)][m] =
          GroundItemName(kNewBoatNeeds[kind - 1].Material[m]);
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(463, 3, 23, 23);
  FCloseButton->Picture = UiPicIndex("seaf08");
  FCloseButton->OnPress = [this] { CloseForm(); };
  FCloseButton->SetVisible(true);
}

TMorv_DoNewBoat::~TMorv_DoNewBoat() {
  if (qel_DoNewBoat == this) qel_DoNewBoat = nullptr;
}

void TMorv_DoNewBoat::FillAndShow() {
  if (FMode == 1)
    for (size_t kind = 1; kind <= 6; ++kind) {
      FNames[kind] = ShipKindName(static_cast<int>(kind));
      FNameX[kind] = (200 - 8 * static_cast<int32_t>(FNames[kind].size())) / 2;
    }
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

int32_t TMorv_DoNewBoat::KindAt(int32_t x, int32_t y) const {
  for (size_t kind = 1; kind <= 6; ++kind) {
    if (FNames[kind].empty()) continue;
    const int32_t left = Left + FNameX[kind];
    const int32_t top = Top + kNewBoatFirstRow + kRowPitch * (static_cast<int32_t>(kind) - 1);
    if (x >= left && x < left + 8 * static_cast<int32_t>(FNames[kind].size()) && y >= top &&
        y < top + 16)
      return static_cast<int32_t>(kind);
  }
  return -1;
}

void TMorv_DoNewBoat::DrawNeeds(uint8_t kind) {
  const TNewShipNeeds* n = NewShipNeeds(kind);
  if (!n) return;
  const int32_t L = Left, T = Top;
  const auto& names = FMaterialNames[kind];
  NewBoatText(L + 220, T + 57, 2016, 0, NewBoatGbk("【所需材料与技能等级】"));
  NewBoatText(L + 185, T + 183, kNewBoatLabel, kLabelBack, NewBoatGbk("金钱："));
  NewBoatText(L + 233, T + 183, kValue, kLabelBack, std::to_string(n->Money) + NewBoatGbk("万"));
  NewBoatText(L + 185, T + 203, kNewBoatLabel, kLabelBack, NewBoatGbk("木材："));
  NewBoatText(L + 233, T + 203, kValue, kLabelBack, names[0] + " " + std::to_string(n->Count[0]));
  if (n->Count[1] != 0)
    NewBoatText(L + 233, T + 223, kValue, kLabelBack, names[1] + " " + std::to_string(n->Count[1]));
  if (n->Count[2] != 0) {
    NewBoatText(L + 185, T + 253, kNewBoatLabel, kLabelBack, NewBoatGbk("铁："));
    NewBoatText(L + 217, T + 253, kValue, kLabelBack, names[2] + " " + std::to_string(n->Count[2]));
  }
  NewBoatText(L + 335, T + 92, kNewBoatLabel, kLabelBack, NewBoatGbk("捕鱼："));
  NewBoatText(L + 383, T + 92, kValue, kLabelBack,
              std::to_string(n->Fishing) + " " + NewBoatGbk("级"));
  int32_t y = 112;
  if (n->Craftsman != 0) {
    NewBoatText(L + 335, T + 112, kNewBoatLabel, kLabelBack, NewBoatGbk("工匠："));
    NewBoatText(L + 383, T + 112, kValue, kLabelBack,
                std::to_string(n->Craftsman) + " " + NewBoatGbk("级"));
    y = 132;
  }
  NewBoatText(L + 335, T + y, kNewBoatLabel, kLabelBack, NewBoatGbk("船耐久度："));
  NewBoatText(L + 415, T + y, kValue, kLabelBack, std::to_string(n->Durability));
  NewBoatText(L + 335, T + y + 20, kNewBoatLabel, kLabelBack, NewBoatGbk("限乘人数："));
  NewBoatText(L + 415, T + y + 20, kValue, kLabelBack,
              std::to_string(n->Passengers) + NewBoatGbk("人"));
}

void TMorv_DoNewBoat::Paint() {
  const int32_t L = Left, T = Top;
  DrawUiPic(FBackground, L, T, true);
  if (FShown >= 1 && FShown <= 6) {
    const int32_t k = FShown;
    DrawUiPicRect(FShips, L + 150, T + 85, plat::TRect{(k - 1) * 170, 0, k * 170, 105}, true);
  }
  for (size_t kind = 1; kind <= 6; ++kind) {
    if (FNames[kind].empty()) continue;
    const bool lit = FShown == kind || FSelected == static_cast<int32_t>(kind);
    const int32_t y = T + kNewBoatFirstRow + kRowPitch * (static_cast<int32_t>(kind) - 1);
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawText(L + FNameX[kind], y, 0, lit ? 2047 : 21, lit ? 21 : 0, 256, 18,
                            FNames[kind], *qel_BackSurface, !lit);
  }
  if (FShown != 255) DrawNeeds(FShown);
}

void TMorv_DoNewBoat::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (FSelected < 0) {
    const int32_t k = KindAt(handler.MouseX, handler.MouseY);
    FShown = k < 0 ? 255 : static_cast<uint8_t>(k);
  }
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

bool TMorv_DoNewBoat::CanBuild() {
  const TNewShipNeeds* n = NewShipNeeds(FSelected);
  if (!n || !qel_Role1) return false;
  if (qel_Role1->FMoney < uint32_t{n->Money} * 10000) {
    TellPlayerUtf8("钱不够");
    return false;
  }
  for (size_t m = 0; m < 3; ++m) {
    if (n->Material[m] == 0) continue;
    if (!qel_Role1->TestItemCount(n->Material[m], 0, n->Count[m])) {
      TellPlayer(FMaterialNames[static_cast<size_t>(FSelected)][m] + NewBoatGbk("数量不够"));
      return false;
    }
  }
  if (NewBoatSkillLevel(kNewBoatFishingSkill) < n->Fishing) {
    TellPlayerUtf8("捕鱼技能等级不足");
    return false;
  }
  if (NewBoatSkillLevel(kCraftsmanSkill) < n->Craftsman) {
    TellPlayerUtf8("工匠技能等级不足");
    return false;
  }
  return true;
}

void TMorv_DoNewBoat::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t kind = KindAt(x, y);
  if (kind < 0) return;
  FSelected = kind;
  if (!CanBuild()) {
    FSelected = -1;
    return;
  }
  FShown = static_cast<uint8_t>(kind);
  if (qel_TextInputForm)
    qel_TextInputForm->AskText(
        NewBoatGbk("请为你的「") + FNames[static_cast<size_t>(kind)] + NewBoatGbk("」命名"),
        [](bool ok, const std::string& text) {
          if (qel_DoNewBoat) qel_DoNewBoat->OnNameNewShip(ok, text);
        });
}

void TMorv_DoNewBoat::OnNameNewShip(bool ok, const std::string& text) {
  if (!ok) {
    FSelected = -1;
    if (qel_MenuHandler) {
      qel_MenuHandler->SetFocus(this);
      qel_MenuHandler->SetModal(true, this);
    }
    return;
  }
  if (text.empty()) return;
  if (!qel_StageCtrl || !qel_StageCtrl->IsAcceptableName(text))
    return TellPlayerUtf8("请输入适当的文字");
  const uint8_t kind = static_cast<uint8_t>(FSelected);
  sea::SendShip(1, std::string(1, static_cast<char>(kind)) + text);
  SetSeaPendingValue(kind);
  CloseForm();
  EnsureBuildShip();
}

void TMorv_DoNewBoat::CloseForm() {
  if (qel_DoNewBoat == this) qel_DoNewBoat = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void OpenNewBoatWindow() {
  if (qel_DoNewBoat) return;
  auto* w = new TMorv_DoNewBoat(1);
  qel_DoNewBoat = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->FillAndShow();
}
