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
#include "net/net_common.h"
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

// The item table reports no enhancement level for any item, so mode 3
// takes no equipment and lists nothing of bags 1 and 2.
bool HasEnhancementLevel(uint16_t code) {
  int level = 0;
  return GetItemEnhancement(code, level);
}

const SuitStoneRecord* SuitStoneOf(int32_t index) {
  return index >= 1 && index <= kMaxSuitStones ? &qel_SuitStones[static_cast<size_t>(index - 1)]
                                               : nullptr;
}

// Bytes of a suit-stone record after its code: +2 slot position, +3 effect
// kind, +4 levels, from +5 one i32 effect value per level.
constexpr size_t kStoneSlot = 0, kStoneKind = 1, kStoneLevels = 2, kStoneValues = 3;
constexpr int32_t kStoneMostLevels = (sizeof(SuitStoneRecord::Data) - kStoneValues) / 4;

int32_t StoneValue(const SuitStoneRecord& r, int32_t level) {
  if (level < 1 || level > kStoneMostLevels) return 0;
  const uint8_t* p = r.Data + kStoneValues + 4 * static_cast<size_t>(level - 1);
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

const char* StoneKindName(uint8_t kind) {
  static const char* const kNames[] = {"攻加", "防加", "闪避加", "反击加", "爆击加"};
  return kind >= 1 && kind <= 5 ? kNames[kind - 1] : "";
}

constexpr uint16_t kFirstStone = 44119, kSecondStone = 44120, kThirdStone = 44121;

void PutWord(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

void EmptyGrid(TMorv_Grid& g) {
  if (g.TabListCount() > 0)
    for (TGridItem& r : g.TabLists[0]) r = TGridItem{0, 0, 0, 0, 0, 0, g.Mode};
}

}  // namespace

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
  FInventory->OnDropIn = [this](uint16_t code, uint16_t, const std::string&, int32_t cell, uint8_t,
                                uint8_t) {
    if (!AcceptFromBag(cell)) return false;
    if (code == FEquipCode) FEquipCode = FEquipValue = 0, FEquipGrade = 0, FSuitIndex = -1;
    if (code == FMaterialCode) FMaterialCode = FMaterialValue = 0, FMaterialGrade = 0;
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
  FMaterialSlot->OnDropIn = [this](uint16_t code, uint16_t value, const std::string&, int32_t,
                                   uint8_t, uint8_t grade) {
    if (!AcceptMaterial(code)) return false;
    FMaterialCode = code;
    FMaterialValue = value;
    FMaterialGrade = grade;
    return true;
  };
  FPips = UiPicIndex("Suit002");
}

// Mode 4 has a window of its own; the other modes share one.
void THobb_Inlay::Layout() {
  const bool stone = FMode == 4;
  if (stone) {
    SetBounds(199, 24, 402, 500);
    PicIndex = UiPicIndex("Suit001");
  } else {
    SetBounds(277, 24, 483, 363);
    PicIndex = UiPicIndex("psn001");
  }
  FOk->SetBounds(stone ? 114 : 100, stone ? 410 : 385, 70, 30);
  FCancel->SetBounds(stone ? 219 : 200, stone ? 410 : 385, 70, 30);
  FInventory->SetBounds(stone ? 85 : 64, stone ? 110 : 131, 272, 50);
  FEquipSlot->SetBounds(stone ? 127 : 110, stone ? 350 : 322, 38, 38);
  FMaterialSlot->SetBounds(stone ? 232 : 204, stone ? 350 : 322, 38, 38);
  const char* cell = stone ? "itmcell" : "";
  FEquipSlot->SetBackgroundPic(cell);
  FMaterialSlot->SetBackgroundPic(cell);
}

THobb_Inlay::~THobb_Inlay() {
  if (qel_Inlay == this) qel_Inlay = nullptr;
}

void THobb_Inlay::OpenWith(const int32_t* values, size_t count) {
  qel_Inlay = this;
  FMode = count > 0 && values[0] >= 0 && values[0] <= 255 ? static_cast<uint8_t>(values[0]) : 0;
  const char* titles[5] = {"", "属性镶嵌", "天勤强化", "武防镶嵌", "石头强化"};
  FTitle = plat::Utf8ToGbk(FMode >= 1 && FMode <= 4 ? titles[FMode] : "");
  Layout();
  FEquipCode = FEquipValue = FMaterialCode = FMaterialValue = 0;
  FEquipGrade = FMaterialGrade = 0;
  FSuitIndex = -1;
  FMaxLevel = FPipsX = 0;
  FCurrentLevel = FNextLevel = THobb_StrList{};
  EmptyGrid(*FEquipSlot);
  EmptyGrid(*FMaterialSlot);
  FillInventory();
  ShowModal();
}

void THobb_Inlay::FillInventory() {
  FInventory->FillForInlay(FMode);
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
  DropWindow(this);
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
    case 4: {
      if (GetItemSpecialClass(code) != 4) return false;
      FSuitIndex = IndexOfSuitStone(code);
      if (const SuitStoneRecord* r = SuitStoneOf(FSuitIndex)) {
        FMaxLevel = std::min<int32_t>(r->Data[kStoneLevels], kStoneMostLevels);
        FPipsX = (Width - 21 * FMaxLevel) / 2;
        ShowLevels(value);
      }
      return true;
    }
    default:
      return false;
  }
}

bool THobb_Inlay::AcceptFromBag(int32_t cell) {
  const int32_t tab = FInventory->CurrentTab();
  if (tab < 0 || tab >= FInventory->TabListCount()) return false;
  const std::vector<TGridItem>& list = FInventory->TabLists[static_cast<size_t>(tab)];
  if (std::none_of(list.begin(), list.end(), [](const TGridItem& r) { return r.ItemCode != 0; }))
    return true;
  const TGridItem* r = FInventory->Record(tab, cell);
  return r == nullptr || r->ItemCode == 0;
}

bool THobb_Inlay::AcceptMaterial(uint16_t code) {
  switch (FMode) {
    case 1:
      return Tqel_Role::IsBag4Kind(KindOf(code));
    case 2:
      return Tqel_Role::IsBag3Kind(KindOf(code));
    case 3: {
      const int recipe = FEquipCode == 0 ? -1 : IndexOfEnhanceRecipe(FEquipValue);
      const SuitStoneRecord* stone = SuitStoneOf(IndexOfSuitStone(code));
      if (FEquipCode == 0 || GetItemSpecialClass(code) != 4 || recipe < 1 ||
          recipe > kMaxEnhanceRecipes || !stone) {
        TellPlayerUtf8("未放入武器防具,或武器防具不符");
        return false;
      }
      // A stone made for slot p needs the recipe's slot p, and free.
      const uint8_t p = stone->Data[kStoneSlot];
      if (p < 1 || p > 3) return true;
      const EnhanceRecipeRecord& r = qel_EnhanceRecipes[static_cast<size_t>(recipe - 1)];
      // Record bytes +5 (slot count) and +10, +14, +18 (slots 1..3), after
      // the record's leading code.
      const uint8_t slots = r.Data[3];
      if (p > slots || r.Data[4 + 4 * static_cast<size_t>(p)] != 0) {
        TellPlayerUtf8("请放入相对应之原料");
        return false;
      }
      return true;
    }
    case 4: {
      if (FEquipCode == 0) {
        TellPlayerUtf8("未放入武器防具,或武器防具不符");
        return false;
      }
      const uint16_t level = FEquipValue;
      const uint16_t wanted = level < 3     ? kFirstStone
                              : level <= 6  ? kSecondStone
                              : level <= 10 ? kThirdStone
                                            : 0;
      if (wanted != 0 && code != wanted) {
        TellPlayerUtf8("请放入强化石");
        return false;
      }
      return true;
    }
    default:
      return false;
  }
}

void THobb_Inlay::OkClick() {
  std::string payload;
  const char subs[5] = {0, '4', '5', '7', '8'};
  if (FMode == 4) {
    if (!SuitStoneOf(FSuitIndex)) return;
    if (FEquipValue >= FMaxLevel) return TellPlayerUtf8("已达强化上限");
  }
  if (FMode >= 1 && FMode <= 4) {
    payload.push_back(subs[FMode]);
    PutWord(payload, FEquipCode);
    PutWord(payload, FEquipValue);
    payload.push_back(static_cast<char>(FEquipGrade));
    PutWord(payload, FMaterialCode);
    if (FMode >= 3) {
      PutWord(payload, FMaterialValue);
      payload.push_back(static_cast<char>(FMaterialGrade));
    }
    if (qel_MsgSender) qel_MsgSender->SendCode159(payload);
    // The stone enhancement stays for its result and for the next stone.
    if (FMode == 4) return;
    if (FMode == 2) {
      TItemUseState& use = ItemUseState();
      use.Hammer1 = 0;
      use.Hammer2 = 0;
    }
  }
  CloseWindow();
}

void THobb_Inlay::ShowResult(uint8_t result, uint8_t level) {
  if (FMode != 4) return;
  if (result == 0) TellPlayerUtf8("强化失败");
  if (result == 1) TellPlayerUtf8("强化成功");
  EmptyGrid(*FMaterialSlot);
  FMaterialCode = FMaterialValue = 0;
  FMaterialGrade = 0;
  if (level != 0) {
    if (level > FEquipValue) TellPlayerUtf8("物品升级");
    FEquipValue = level;
    if (FEquipSlot->TabListCount() > 0 && !FEquipSlot->TabLists[0].empty())
      FEquipSlot->TabLists[0][0].Value = level;
    ShowLevels(level);
  } else {
    TellPlayerUtf8("物品损毁");
    EmptyGrid(*FEquipSlot);
    FEquipCode = FEquipValue = 0;
    FEquipGrade = 0;
    FSuitIndex = -1;
  }
}

void THobb_Inlay::ShowLevels(int32_t n) {
  const SuitStoneRecord* r = SuitStoneOf(FSuitIndex);
  if (!r) return;
  const std::string kind = StoneKindName(r->Data[kStoneKind]);
  const std::string current =
      n == 0 ? "0级:效果无" : std::to_string(n) + "级:" + kind + std::to_string(StoneValue(*r, n));
  const std::string next =
      n >= FMaxLevel ? "已达上限"
                     : std::to_string(n + 1) + "级:" + kind + std::to_string(StoneValue(*r, n + 1));
  // The current level ends 16 pixels left of the middle, the next starts 16
  // pixels right of it; 8 pixels to a byte.
  const int32_t middle = Width / 2;
  FCurrentLevel.Text = plat::Utf8ToGbk(current);
  FNextLevel.Text = plat::Utf8ToGbk(next);
  const auto len = [](const std::string& t) { return static_cast<int32_t>(t.size()); };
  FCurrentLevel.X = middle - 8 * len(FCurrentLevel.Text) - 16;
  FNextLevel.X = middle + 16;
  FCurrentLevel.Y = FNextLevel.Y = 320;
  FCurrentLevel.W = 8 * len(FCurrentLevel.Text);
  FNextLevel.W = 8 * len(FNextLevel.Text);
  FCurrentLevel.H = FNextLevel.H = 18;
}

void THobb_Inlay::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  FInventory->Paint();
  if (FMode != 4) {
    FEquipSlot->Paint();
    FMaterialSlot->Paint();
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawLargeText(Left + 132, Top + 58, 0, 0xFE04, 0, 180, 18, FTitle,
                                 *qel_BackSurface, true);
    return;
  }
  FEquipSlot->Paint();
  FMaterialSlot->Paint();
  // No pips while the equipment slot is empty.
  const int32_t pips = FEquipCode == 0 ? 0 : FMaxLevel;
  for (int32_t i = 0; i < pips; ++i)
    DrawUiPicRect(FPips, Left + FPipsX + 21 * i, Top + 290,
                  i < FEquipValue ? plat::Rect(19, 0, 38, 20) : plat::Rect(0, 0, 19, 20), true);
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  if (pips > 0) {
    for (const THobb_StrList* t : {&FCurrentLevel, &FNextLevel})
      qel_Chinese->DrawText(Left + t->X, Top + t->Y, 0, 0xFFFF, 0, t->W, t->H, t->Text, s, true);
    qel_Chinese->DrawText(Left + 193, Top + 320, 0, 0xFE04, 0, 32, 18, "=>", s, true);
  }
  qel_Chinese->DrawLargeText(Left + 153, Top + 40, 0, 0xFE04, 0, 180, 18, FTitle, s, true);
  qel_Chinese->DrawLargeText(Left + 189, Top + 360, 0, 0xF800, 0, 32, 18, "?", s, true);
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

// 169/210: the stone enhancement's result and the equipment's new level.
static void HandleInlayResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const uint8_t result = body.ReadByte();
  const uint8_t level = body.ReadByte();
  if (qel_Inlay) qel_Inlay->ShowResult(result, level);
}

void RegisterInlay(TClientRegistry& registry) {
  registry.AddWindowClass("THobb_Inlay", [] {
    auto* w = new THobb_Inlay();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeInlay);
  registry.AddSubRoute(169, 210, 210, &HandleInlayResult, "HandleInlayResult");
}
