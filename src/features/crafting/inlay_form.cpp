#include "features/crafting/inlay_form.h"

#include <algorithm>

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

THobb_Inlay* qel_Inlay = nullptr;

namespace {

constexpr uint8_t kInventoryMode = 1, kSlotMode = 2;

uint8_t KindOf(uint16_t code) {
  return GetItemRecord(code).Kind;
}

// SEAM: the item table's enhancement levels come with the enhancement
// recipes of message 169; until then no item reports one, so mode 3 takes
// no equipment.
bool HasEnhancementLevel(uint16_t) {
  return false;
}

void PutWord(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

void EmptyGrid(TMorv_Grid& g) {
  if (g.TabListCount() > 0)
    for (TGridItem& r : g.TabLists[0]) r = TGridItem{0, 0, 0, 0, 0, 0, g.Mode};
}

}  // namespace

bool InlayOffers(uint8_t mode, int32_t bag, uint16_t item) {
  const int special = GetItemSpecialClass(item);
  switch (mode) {
    case 1:
      if (bag == 1 || bag == 2) return special == 1;
      return bag == 4 && item >= 61901 && item <= 61921;
    case 2:
      if (bag == 1 || bag == 2) return special == 2;
      return bag == 3 && (item == 37297 || item == 37298 || item == 37305);
    case 3:
      if (bag == 1 || bag == 2) return HasEnhancementLevel(item);
      return bag == 4 && special == 4;
    default:
      return false;
  }
}

THobb_Inlay::THobb_Inlay() {
  SetBounds(277, 24, 483, 363);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("psn001");
  FOk = new Tqel_Button(this);
  FOk->SetBounds(100, 385, 70, 30);
  FOk->Picture = UiPicIndex("famark24");
  FOk->SetVisible(true);
  FOk->OnPress = [this] { OkClick(); };
  FCancel = new Tqel_Button(this);
  FCancel->SetBounds(200, 385, 70, 30);
  FCancel->Picture = UiPicIndex("advskl01");
  FCancel->SetVisible(true);
  FCancel->OnPress = [this] { CloseWindow(); };
  FInventory = new TMorv_Grid(this);
  FInventory->SetBounds(64, 131, 272, 50);
  FInventory->SetBackgroundPic("market03");
  FInventory->Setup(0, 0, 0, kInventoryMode);
  // An item may go back into the inventory grid.
  FInventory->OnDropIn = [this](uint16_t code, uint16_t, const std::string&, int32_t, uint8_t,
                                uint8_t) {
    if (code == FEquipCode) FEquipCode = FEquipValue = 0, FEquipGrade = 0;
    if (code == FMaterialCode) FMaterialCode = 0;
    return true;
  };
  FEquipSlot = new TMorv_Grid(this);
  FEquipSlot->SetBounds(110, 322, 38, 38);
  FEquipSlot->Setup(1, 1, 0, kSlotMode);
  FEquipSlot->OnDropIn = [this](uint16_t code, uint16_t value, const std::string&, int32_t, uint8_t,
                                uint8_t grade) {
    if (!AcceptEquipment(code, value)) return false;
    FEquipCode = code;
    FEquipValue = value;
    FEquipGrade = grade;
    return true;
  };
  FMaterialSlot = new TMorv_Grid(this);
  FMaterialSlot->SetBounds(204, 322, 38, 38);
  FMaterialSlot->Setup(1, 1, 0, kSlotMode);
  FMaterialSlot->OnDropIn = [this](uint16_t code, uint16_t, const std::string&, int32_t, uint8_t,
                                   uint8_t) {
    if (!AcceptMaterial(code)) return false;
    FMaterialCode = code;
    return true;
  };
}

THobb_Inlay::~THobb_Inlay() {
  if (qel_Inlay == this) qel_Inlay = nullptr;
}

void THobb_Inlay::OpenWith(const int32_t* values, size_t count) {
  qel_Inlay = this;
  FMode = count > 0 && values[0] >= 0 && values[0] <= 255 ? static_cast<uint8_t>(values[0]) : 0;
  const char* titles[4] = {"", "属性镶嵌", "天勤强化", "武防镶嵌"};
  FTitle = plat::Utf8ToGbk(FMode >= 1 && FMode <= 3 ? titles[FMode] : "");
  FEquipCode = FEquipValue = FMaterialCode = 0;
  FEquipGrade = 0;
  EmptyGrid(*FEquipSlot);
  EmptyGrid(*FMaterialSlot);
  FillInventory();
  ShowModal();
}

void THobb_Inlay::FillInventory() {
  FInventory->Setup(0, 0, 0, kInventoryMode);
  for (int32_t bag = 1; bag <= FInventory->TabListCount() && bag <= 4; ++bag) {
    std::vector<TGridItem>& list = FInventory->TabLists[static_cast<size_t>(bag - 1)];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this, bag](const TGridItem& r) {
                                return !InlayOffers(FMode, bag, r.ItemCode);
                              }),
               list.end());
  }
}

void THobb_Inlay::ShowModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void THobb_Inlay::CloseWindow() {
  if (qel_Inlay == this) qel_Inlay = nullptr;
  SetVisible(false);
  if (!qel_MenuHandler) return;
  if (qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
  if (qel_MenuHandler->IsRegistered(this)) {
    qel_MenuHandler->RemoveWindow(this);
    qel_MenuHandler->QueueFree(this);
  }
}

bool THobb_Inlay::AcceptEquipment(uint16_t code, uint16_t value) {
  switch (FMode) {
    case 1:
      if (Tqel_Role::IsBag4Kind(KindOf(code))) return false;
      if ((value & 0xF000) != 0 && (value & 0x01E0) != 0) {
        TellPlayerUtf8("镶嵌格数已满");
        return false;
      }
      return true;
    case 2:
      return !Tqel_Role::IsBag3Kind(KindOf(code));
    case 3:
      return HasEnhancementLevel(code);
    default:
      return false;
  }
}

bool THobb_Inlay::AcceptMaterial(uint16_t code) {
  switch (FMode) {
    case 1:
      return Tqel_Role::IsBag4Kind(KindOf(code));
    case 2:
      return Tqel_Role::IsBag3Kind(KindOf(code));
    case 3:
      // No equipment can be in place until the enhancement levels come.
      TellPlayerUtf8("未放入武器防具,或武器防具不符");
      return false;
    default:
      return false;
  }
}

void THobb_Inlay::OkClick() {
  std::string payload;
  const char subs[4] = {0, '4', '5', '7'};
  if (FMode >= 1 && FMode <= 3) {
    payload.push_back(subs[FMode]);
    PutWord(payload, FEquipCode);
    PutWord(payload, FEquipValue);
    payload.push_back(static_cast<char>(FEquipGrade));
    PutWord(payload, FMaterialCode);
    // Mode 3 also names the material's value and grade, which no material
    // has until mode 3 takes one.
    if (FMode == 3) payload.append(3, '\0');
    if (qel_MsgSender) qel_MsgSender->SendCode159(payload);
    if (FMode == 2) {
      TItemUseState& use = ItemUseState();
      use.Hammer1 = 0;
      use.Hammer2 = 0;
    }
  }
  CloseWindow();
}

void THobb_Inlay::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  FInventory->Paint();
  FEquipSlot->Paint();
  FMaterialSlot->Paint();
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 132, Top + 58, 0, 0xFE04, 0, 180, 18, FTitle,
                               *qel_BackSurface, true);
}

void THobb_Inlay::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenInlay(uint8_t mode) {
  if (qel_Inlay) qel_Inlay->CloseWindow();
  OpenFeatureWindow("THobb_Inlay", {mode});
}

namespace {

void FreeInlay() {
  THobb_Inlay* w = qel_Inlay;
  if (!w) return;
  qel_Inlay = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterInlay(TClientRegistry& registry) {
  registry.AddWindowClass("THobb_Inlay", [] {
    auto* w = new THobb_Inlay();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeInlay);
}
