#include "features/crafting/weapon_power_add.h"

#include <string>

#include "app/stage_ctrl.h"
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
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

Tdosk_WeapPowerAdd* qel_WeapPowerAdd = nullptr;

namespace {

constexpr uint8_t kUpgradeRequest = 0x31, kUpgradeSub = 0x72;
constexpr uint8_t kWeaponBag = 1, kCrystalBag = 4;
constexpr uint8_t kViewMode = 1, kSlotMode = 2;

// The ancient weapons by headquarters map: each group's six weapons.
struct TWeaponGroup {
  uint16_t Map;
  uint16_t Items[6];
};
constexpr TWeaponGroup kGroups[5] = {{9606, {11182, 12183, 13107, 14097, 15121, 18122}},
                                     {9607, {11180, 12181, 13105, 14095, 15119, 18120}},
                                     {9608, {11181, 12182, 13106, 14096, 15120, 18121}},
                                     {9609, {11184, 12185, 13109, 14099, 15123, 18124}},
                                     {9610, {11183, 12184, 13108, 14098, 15122, 18123}}};

void EmptySlot(TMorv_Grid& slot) {
  if (slot.TabListCount() > 0)
    for (TGridItem& r : slot.TabLists[0]) r = TGridItem{0, 0, 0, 0, 0, 0, slot.Mode};
}

}  // namespace

uint16_t AncientWeaponMap(uint16_t item) {
  for (const TWeaponGroup& g : kGroups)
    for (uint16_t w : g.Items)
      if (w == item) return g.Map;
  return 0;
}

bool IsAncientWeapon(uint16_t item) {
  return AncientWeaponMap(item) != 0;
}

bool IsAttributeCrystal(uint16_t item) {
  return item >= 44076 && item <= 44086;
}

Tdosk_WeapPowerAdd::Tdosk_WeapPowerAdd() {
  SetBounds(277, 24, 483, 363);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("psn001");
  FScrollPic = UiPicIndex("itmscrl");
  FUpgrade = new Tqel_Button(this);
  FUpgrade->SetBounds(100, 385, 70, 30);
  FUpgrade->Picture = UiPicIndex("famark24");
  FUpgrade->SetVisible(true);
  FUpgrade->OnPress = [this] { Upgrade(); };
  FClose = new Tqel_Button(this);
  FClose->SetBounds(200, 385, 70, 30);
  FClose->Picture = UiPicIndex("advskl01");
  FClose->SetVisible(true);
  FClose->OnPress = [this] { Close(); };
  FBag = new TMorv_Grid(this);
  FBag->SetBounds(64, 131, 272, 50);
  FBag->SetBackgroundPic("market03");
  FBag->Setup(0, 0, 0, kViewMode);
  FBag->OnDropIn = [this](uint16_t item, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return ReturnToBag(item);
  };
  FWeaponSlot = new TMorv_Grid(this);
  FWeaponSlot->SetBounds(110, 322, 38, 38);
  FWeaponSlot->Setup(1, 1, 0, kSlotMode);
  FWeaponSlot->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t,
                                 uint8_t,
                                 uint8_t grade) { return AcceptWeapon(item, value, grade); };
  FCrystalSlot = new TMorv_Grid(this);
  FCrystalSlot->SetBounds(204, 322, 38, 38);
  FCrystalSlot->Setup(1, 1, 0, kSlotMode);
  FCrystalSlot->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t,
                                  uint8_t,
                                  uint8_t grade) { return AcceptCrystal(item, value, grade); };
}

Tdosk_WeapPowerAdd::~Tdosk_WeapPowerAdd() {
  if (qel_WeapPowerAdd == this) qel_WeapPowerAdd = nullptr;
}

void Tdosk_WeapPowerAdd::OpenWith(const int32_t*, size_t) {
  qel_WeapPowerAdd = this;
  Show();
}

void Tdosk_WeapPowerAdd::Show() {
  FillBagView();
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_WeapPowerAdd::Close() {
  if (qel_WeapPowerAdd == this) qel_WeapPowerAdd = nullptr;
  DropWindow(this);
}

void Tdosk_WeapPowerAdd::FillBagView() {
  for (std::vector<TGridItem>& list : FBag->TabLists) list.clear();
  if (!qel_Role1 || FBag->TabListCount() < 4) return;
  const Tqel_Man* own = OwnMan();
  const uint16_t map = own ? own->NowMap : 0;
  for (int32_t i = 0; i < qel_Role1->FBagLength[kWeaponBag] && i < kBagSize; ++i) {
    const BagEntry& e = qel_Role1->Bag(kWeaponBag)[i];
    if (e.ItemCode != 0 && AncientWeaponMap(e.ItemCode) == map && map != 0)
      FBag->PutItem(1, e.ItemCode, e.Value, e.Grade, e.State);
  }
  for (int32_t i = 0; i < qel_Role1->FBagLength[kCrystalBag] && i < kBagSize; ++i) {
    const BagEntry& e = qel_Role1->Bag(kCrystalBag)[i];
    if (IsAttributeCrystal(e.ItemCode)) FBag->PutItem(4, e.ItemCode, e.Value, e.Grade, e.State);
  }
}

bool Tdosk_WeapPowerAdd::AcceptWeapon(uint16_t item, uint16_t value, uint8_t grade) {
  if (FBag->CurrentTab() != 0 || !IsAncientWeapon(item)) {
    TellPlayerUtf8("请挑选上古武器");
    return false;
  }
  if (!qel_StageCtrl) return false;
  for (const TWeaponAttributeRecord& r : qel_StageCtrl->FItemAttributes)
    if (r.Id == value && r.ItemCode == item) {
      FWeaponItem = item;
      FWeaponValue = value;
      FWeaponGrade = grade;
      return true;
    }
  return false;
}

bool Tdosk_WeapPowerAdd::AcceptCrystal(uint16_t item, uint16_t value, uint8_t grade) {
  if (!IsAttributeCrystal(item)) {
    TellPlayerUtf8("请放入属性水晶");
    return false;
  }
  FCrystalItem = item;
  FCrystalValue = value;
  FCrystalGrade = grade;
  return true;
}

bool Tdosk_WeapPowerAdd::ReturnToBag(uint16_t item) {
  if (IsAncientWeapon(item)) {
    FWeaponItem = FWeaponValue = 0;
    FWeaponGrade = 0;
    EmptySlot(*FWeaponSlot);
  } else if (IsAttributeCrystal(item)) {
    FCrystalItem = FCrystalValue = 0;
    FCrystalGrade = 0;
    EmptySlot(*FCrystalSlot);
  }
  return true;
}

void Tdosk_WeapPowerAdd::Upgrade() {
  if (FWeaponItem != 0 && FCrystalItem != 0 && qel_MsgSender) {
    std::string body{static_cast<char>(kUpgradeRequest), static_cast<char>(kUpgradeSub)};
    body += Tqel_MsgSender::PackInt16(FWeaponValue) + Tqel_MsgSender::PackInt16(FCrystalItem);
    qel_MsgSender->SendPrebuilt(body);
  }
  Close();
}

void Tdosk_WeapPowerAdd::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  FBag->Paint();
  FWeaponSlot->Paint();
  FCrystalSlot->Paint();
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawLargeText(Left + 132, Top + 58, 0, 0xFE04, 0, 180, 18,
                             plat::Utf8ToGbk("属性升级"), s, true);
  qel_Chinese->DrawText(Left + 115, Top + 302, 0, 31, 0, 180, 18, plat::Utf8ToGbk("上古武器"), s,
                        true);
  qel_Chinese->DrawText(Left + 200, Top + 302, 0, 2016, 0, 180, 18, plat::Utf8ToGbk("属性水晶"), s,
                        true);
}

void Tdosk_WeapPowerAdd::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

namespace {

void FreeWeapPowerAdd() {
  Tdosk_WeapPowerAdd* w = qel_WeapPowerAdd;
  if (!w) return;
  qel_WeapPowerAdd = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterWeaponPowerAdd(TClientRegistry& registry) {
  registry.AddWindowClass("Tdosk_WeapPowerAdd", [] {
    auto* w = new Tdosk_WeapPowerAdd();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeWeapPowerAdd);
}
