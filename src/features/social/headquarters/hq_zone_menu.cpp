#include "features/social/headquarters/hq_zone_menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "features/social/headquarters/holy_beast.h"
#include "features/social/headquarters/holy_feed_forms.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/hud/small_buttons.h"
#include "world/crafting_service.h"
#include "world/housing_service.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tdosk_ZoneCompound_Pop* qel_ZoneCompoundPop = nullptr;
Tdosk_ZoneCompound* qel_ZoneCompound = nullptr;

namespace {

constexpr uint8_t kZoneCompoundRequest = 150, kZoneCompoundSub = 200;
constexpr uint8_t kZoneBeastRequest = 155, kZoneBeastUpgradeSub = 31, kZoneBeastUpgradeKind = 3,
                  kZoneBeastRaiseSub = 33;
constexpr uint8_t kZoneRingKind = 20;
constexpr int kZoneNecklaceBag = 2, kZoneStoneBag = 4;
constexpr uint8_t kZoneViewMode = 1, kZoneSlotMode = 2;
constexpr int32_t kZoneOptionX = 18, kZoneOptionY = 45, kZoneOptionPitch = 25, kZoneOptionCell = 12;
constexpr uint16_t kZoneLitText = 0x001F, kZoneLitBack = 0x07E0, kZonePlainText = 0x0841;
constexpr uint16_t kZoneGold = 0xFE04, kZoneBlue = 0x001F, kZoneGreen = 0x07E0;

struct TZoneHqAttributePair {
  int32_t Maps[5];
  uint16_t Necklace, Stone;
};
constexpr TZoneHqAttributePair kZonePairs[] = {{{9601, 9606}, 24034, 44037},
                                               {{9602, 9607}, 24035, 44038},
                                               {{9603, 9608}, 24036, 44039},
                                               {{9604, 9609}, 24037, 44040},
                                               {{9605, 9610, 9611, 9612, 9613}, 24038, 44041}};

// Per ring zone: the ring a fully grown beast's headquarters gives, and the
// earlier one that also counts while the beast is still growing.
struct TZoneRingPair {
  uint16_t Top, Earlier;
};
constexpr TZoneRingPair kZoneRings[8] = {{23060, 23057}, {23062, 23055}, {23059, 23058},
                                         {23063, 23056}, {23061, 23054}, {23107, 23104},
                                         {23108, 23105}, {23109, 23106}};

std::string ZoneGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

int32_t ZoneOwnMap() {
  const Tqel_Man* own = OwnMan();
  return own ? own->NowMap : 0;
}

std::string ZoneOptionText(int32_t i) {
  return HqWorkshopMenu.At(i + 1);
}

void ZoneSendRaw(std::initializer_list<uint8_t> bytes) {
  if (!qel_MsgSender) return;
  std::string body;
  for (uint8_t b : bytes) body += static_cast<char>(b);
  qel_MsgSender->SendPrebuilt(body);
}

void ZoneEmptySlot(TMorv_Grid& slot) {
  if (slot.TabListCount() > 0)
    for (TGridItem& r : slot.TabLists[0]) r = TGridItem{0, 0, 0, 0, 0, 0, slot.Mode};
}

Tqel_Button* ZoneCompoundButton(Tqel_Form* parent, const char* picture, int32_t x,
                                std::function<void()> press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, 385, 70, 30);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

bool HqNecklaceAndStone(int32_t map, uint16_t& necklace, uint16_t& stone) {
  for (const TZoneHqAttributePair& p : kZonePairs)
    if (std::find(std::begin(p.Maps), std::end(p.Maps), map) != std::end(p.Maps)) {
      necklace = p.Necklace;
      stone = p.Stone;
      return true;
    }
  return false;
}

void HqRingItems(int32_t zone, bool topLevel, uint16_t rings[2]) {
  rings[0] = rings[1] = 0;
  if (zone < 1 || zone > 8) return;
  const TZoneRingPair& r = kZoneRings[zone - 1];
  rings[0] = r.Top;
  if (!topLevel) rings[1] = r.Earlier;
}

// ---- the menu ----

Tdosk_ZoneCompound_Pop::Tdosk_ZoneCompound_Pop() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash002");
  auto* close = new Tqel_CloseButton(this);
  close->FLeavesWindowOpen = true;
  FCloseButton = close;
  FCloseButton->SetBounds(223, 5, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->Enabled = true;
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this] { CloseWindow(); };
  Visible = true;
  Enabled = true;
}

Tdosk_ZoneCompound_Pop::~Tdosk_ZoneCompound_Pop() {
  if (qel_ZoneCompoundPop == this) qel_ZoneCompoundPop = nullptr;
}

void Tdosk_ZoneCompound_Pop::CloseWindow() {
  if (qel_ZoneCompoundPop == this) qel_ZoneCompoundPop = nullptr;
  DropWindow(this);
}

int32_t Tdosk_ZoneCompound_Pop::OptionAt(int32_t x, int32_t y) const {
  int32_t found = -1;
  for (int32_t i = 0; i < kOptions; ++i) {
    const auto length = static_cast<int32_t>(ZoneOptionText(i).size());
    const int32_t top = Top + 42 + kZoneOptionPitch * i, bottom = Top + 61 + kZoneOptionPitch * i;
    if (x >= Left + kZoneOptionX && x <= Left + kZoneOptionCell * length && y >= top && y <= bottom)
      found = i;
  }
  return found;
}

void Tdosk_ZoneCompound_Pop::Paint() {
  DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, Width, kHalfHeight}, true);
  DrawUiPicRect(Picture, Left, Top + kHalfHeight,
                plat::TRect{0, Height - kHalfHeight, Width, Height}, true);
}

void Tdosk_ZoneCompound_Pop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(true, this);
  if (qel_Chinese && qel_BackSurface) {
    for (int32_t i = 0; i < kOptions; ++i) {
      const std::string text = ZoneOptionText(i);
      const auto length = static_cast<int32_t>(text.size());
      const int32_t x = Left + kZoneOptionX, y = Top + kZoneOptionY + kZoneOptionPitch * i;
      const bool lit = handler.MouseX >= x && handler.MouseX <= Left + kZoneOptionCell * length &&
                       handler.MouseY >= y && handler.MouseY <= y + 16;
      qel_Chinese->DrawText(x, y, 0, lit ? kZoneLitText : kZonePlainText, lit ? kZoneLitBack : 0,
                            kZoneOptionCell * length, 16, text, *qel_BackSurface, !lit);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_ZoneCompound_Pop::MouseDown(TShiftState, int32_t x, int32_t y) {
  RunZoneMenuAction(*this, OptionAt(x, y));
}

// ---- the necklace upgrade ----

Tdosk_ZoneCompound::Tdosk_ZoneCompound() {
  // The buttons sit below the picture: the window reaches down to hold
  // them, so that their clicks land inside the window.
  SetBounds(277, 24, 483, 415);
  Picture = UiPicIndex("psn001");
  FOkButton = ZoneCompoundButton(this, "famark24", 100, [this] { Confirm(); });
  FCancelButton = ZoneCompoundButton(this, "advskl01", 200, [this] { CloseWindow(); });
  FBag = new TMorv_Grid(this);
  FBag->SetBounds(64, 131, 272, 50);
  FBag->SetBackgroundPic("market03");
  FBag->Setup(0, 0, 0, kZoneViewMode);
  FBag->OnDropIn = [this](uint16_t item, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return OnItemBack(item);
  };
  FNecklaceSlot = new TMorv_Grid(this);
  FNecklaceSlot->SetBounds(110, 322, 38, 38);
  FNecklaceSlot->Setup(1, 1, 0, kZoneSlotMode);
  FNecklaceSlot->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t,
                                   uint8_t,
                                   uint8_t grade) { return AcceptNecklace(item, value, grade); };
  FStoneSlot = new TMorv_Grid(this);
  FStoneSlot->SetBounds(204, 322, 38, 38);
  FStoneSlot->Setup(1, 1, 0, kZoneSlotMode);
  FStoneSlot->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t, uint8_t,
                                uint8_t grade) { return AcceptStone(item, value, grade); };
  Visible = true;
  Enabled = true;
}

Tdosk_ZoneCompound::~Tdosk_ZoneCompound() {
  if (qel_ZoneCompound == this) qel_ZoneCompound = nullptr;
}

void Tdosk_ZoneCompound::Open() {
  Fill();
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_ZoneCompound::Fill() {
  uint16_t necklace = 0, stone = 0;
  if (!HqNecklaceAndStone(ZoneOwnMap(), necklace, stone)) return;
  if (!qel_Role1 || FBag->TabListCount() < 4) return;
  FBag->TabLists[0].assign(1, TGridItem{});
  FBag->TabLists[2].assign(1, TGridItem{});
  FBag->TabLists[1].clear();
  FBag->TabLists[3].clear();
  // The empty tabs go back to their top.
  for (size_t t : {size_t{0}, size_t{2}})
    if (t < FBag->ScrollRows.size()) FBag->ScrollRows[t] = 0;
  for (int bag : {kZoneNecklaceBag, kZoneStoneBag}) {
    const uint16_t wanted = bag == kZoneNecklaceBag ? necklace : stone;
    const int32_t length = std::min(qel_Role1->FBagLength[bag], kBagSize);
    FBag->TabLists[static_cast<size_t>(bag - 1)].reserve(static_cast<size_t>(std::max(length, 0)));
    for (int32_t i = 0; i < length; ++i) {
      const BagEntry& e = qel_Role1->Bag(bag)[i];
      if (e.ItemCode == wanted) FBag->PutItem(bag, e.ItemCode, e.Value, e.Grade, e.State);
    }
  }
}

bool Tdosk_ZoneCompound::AcceptNecklace(uint16_t item, uint16_t value, uint8_t grade) {
  if (!IsNecklace(item)) {
    TellPlayer(ZoneGbk("属性不合"));
    return false;
  }
  FNecklace = item;
  FNecklaceValue = value;
  FNecklaceGrade = grade;
  return true;
}

bool Tdosk_ZoneCompound::AcceptStone(uint16_t item, uint16_t value, uint8_t grade) {
  if (!IsStone(item)) {
    TellPlayer(ZoneGbk("属性不合"));
    return false;
  }
  FStone = item;
  FStoneValue = value;
  FStoneGrade = grade;
  return true;
}

bool Tdosk_ZoneCompound::OnItemBack(uint16_t item) {
  if (IsNecklace(item)) {
    FNecklace = FNecklaceValue = 0;
    FNecklaceGrade = 0;
    ZoneEmptySlot(*FNecklaceSlot);
  } else if (IsStone(item)) {
    FStone = FStoneValue = 0;
    FStoneGrade = 0;
    ZoneEmptySlot(*FStoneSlot);
  }
  return true;
}

void Tdosk_ZoneCompound::Confirm() {
  if (FNecklace != 0 && FStone != 0 && qel_MsgSender) {
    std::string body{static_cast<char>(kZoneCompoundRequest), static_cast<char>(kZoneCompoundSub)};
    body += PackInt16(FNecklace) + PackInt16(FNecklaceValue) + static_cast<char>(FNecklaceGrade);
    body += PackInt16(FStone) + PackInt16(FStoneValue) + static_cast<char>(FStoneGrade);
    qel_MsgSender->SendPrebuilt(body);
  }
  CloseWindow();
}

void Tdosk_ZoneCompound::CloseWindow() {
  if (qel_ZoneCompound == this) qel_ZoneCompound = nullptr;
  DropWindow(this);
}

void Tdosk_ZoneCompound::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FBag->Paint();
  FNecklaceSlot->Paint();
  FStoneSlot->Paint();
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawLargeText(Left + 132, Top + 58, 0, kZoneGold, 0, 180, 18, ZoneGbk("属性升级"), s,
                             true);
  qel_Chinese->DrawText(Left + 115, Top + 302, 0, kZoneBlue, 0, 180, 18, ZoneGbk("项链"), s, true);
  qel_Chinese->DrawText(Left + 200, Top + 302, 0, kZoneGreen, 0, 180, 18, ZoneGbk("属性石"), s,
                        true);
}

void Tdosk_ZoneCompound::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ---- the services ----

void HandleHqBuildingClick(int32_t kind) {
  const bool menuKind = (kind >= 93 && kind <= 97) || (kind >= 160 && kind <= 162);
  if (!menuKind || qel_HolyGrowItem || qel_ZoneCompoundPop) return;
  qel_ZoneCompoundPop = new Tdosk_ZoneCompound_Pop();
  qel_ZoneCompoundPop->FBuildingKind = kind;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ZoneCompoundPop);
}

void RunZoneMenuAction(Tdosk_ZoneCompound_Pop& menu, int32_t option) {
  const int32_t kind = menu.FBuildingKind;
  switch (option) {
    case 0: {
      // The recipe window takes the modality the menu gives up.
      OpenRecipeWindowForTool(static_cast<uint16_t>(kind));
      menu.CloseWindow();
      Tqel_GrBasic* recipe = qel_CraftingService ? qel_CraftingService->RecipeWindow() : nullptr;
      if (recipe && qel_MenuHandler) qel_MenuHandler->SetModal(true, recipe);
      return;
    }
    case 1:
      menu.CloseWindow();
      if (qel_ZoneCompound) return;
      qel_ZoneCompound = new Tdosk_ZoneCompound();
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ZoneCompound);
      qel_ZoneCompound->Open();
      return;
    case 2:
      // The leader may go on to another service: the menu stays.
      if (qel_Orgs && qel_Orgs->GetOwnOrgPost() == 1)
        return ZoneSendRaw({kZoneBeastRequest, kZoneBeastUpgradeSub, kZoneBeastUpgradeKind});
      menu.CloseWindow();
      return TellPlayer(ZoneGbk("您不是帮主,无法使用此指令"));
    case 3: {
      // Off the headquarters maps the choice does nothing and the menu stays.
      const int32_t slot = CurrentHolyBeastSlot();
      if (slot == 0) return;
      menu.CloseWindow();
      if (qel_HolyBeasts[static_cast<size_t>(slot)].Branch == 0)
        return TellPlayer(ZoneGbk("圣兽尚未升级"));
      ZoneSendRaw({kZoneBeastRequest, kZoneBeastRaiseSub});
      OpenHolyBeastWindow();
      return;
    }
    case 4: {
      menu.CloseWindow();
      if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) return;
      if (qel_HousingService && qel_HousingService->HeadquartersPaletteOpen()) return;
      const int32_t zone = ZoneOwnMap() - 9605;
      if (zone < 1 || zone > 8) return;
      uint16_t rings[2];
      HqRingItems(zone, qel_HolyBeasts[static_cast<size_t>(zone)].Level == kHolyBeastTopLevel,
                  rings);
      // A ring worn counts as much as one in the bag.
      for (uint16_t ring : rings)
        if (ring != 0 && GetItemIndex(ring) != 0 && qel_Role1 &&
            qel_Role1->TestItemCount(ring, 0, 1))
          return TellPlayer(ZoneGbk("已领过总坛戒指"));
      if (qel_MsgSender) qel_MsgSender->SendCode148(kZoneRingKind);
      return;
    }
    case 5:
      menu.CloseWindow();
      OpenFeatureWindow("Tdosk_WeapPowerAdd", {}, TFeatureOpen::OnlyIfAbsent);
      return;
    default:
      menu.CloseWindow();
      return;
  }
}

void FreeHqZoneMenu() {
  Tdosk_ZoneCompound_Pop* menu = qel_ZoneCompoundPop;
  qel_ZoneCompoundPop = nullptr;
  FreeWindowNow(menu);
  Tdosk_ZoneCompound* compound = qel_ZoneCompound;
  qel_ZoneCompound = nullptr;
  FreeWindowNow(compound);
}

void RegisterHqZoneMenu(TClientRegistry& registry) {
  registry.AddWindowClass("Tdosk_ZoneCompound_Pop", [] { return new Tdosk_ZoneCompound_Pop(); });
  registry.AddWindowClass("Tdosk_ZoneCompound", [] { return new Tdosk_ZoneCompound(); });
  registry.AddGameStageEnd(FreeHqZoneMenu);
}
