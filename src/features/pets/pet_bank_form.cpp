#include "features/pets/pet_bank_form.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/stage_ctrl.h"
#include "features/pets/pet_texts.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

Tdosk_PetBankForm* dosk_PetBankForm1 = nullptr;
Tdosk_InputEditForm* dosk_InputEditForm1 = nullptr;

namespace {

constexpr uint16_t kBankYellow = 0xFFE0, kBankLoadColour = 0xFD55, kBankBlue = 0x001F;
constexpr uint16_t kBankBackpack = 58205;
constexpr int32_t kBankPetTopMost = Tdosk_PetBankForm::kPetRows - Tdosk_PetBankForm::kPetShownRows -
                                    1;  // rows 0..19 reach the last place

Tzuvy_Pet* BankOwnPet() {
  Tqel_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

void BankRefusal(const char* utf8) {
  PostNotice(PetGbk(utf8), 2);
}

// Texts at screen points that assume the window at (100, 30).
void BankText(const Tqel_GrBasic& w, int32_t x, int32_t y, uint16_t colour, const std::string& gbk,
              int32_t width = 400) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(w.Left - 100 + x, w.Top - 30 + y, 0, colour, 0, width, 16, gbk,
                          *qel_BackSurface, true);
}

bool NotStorable(uint16_t code) {
  static constexpr uint16_t kSingles[] = {28019, 28032, 28041, 28062, 35053, 40322,
                                          40781, 40840, 40916, 43086};
  if (std::find(std::begin(kSingles), std::end(kSingles), code) != std::end(kSingles)) return true;
  if ((code >= 38101 && code <= 38105) || (code >= 45018 && code <= 45027) ||
      (code >= 48005 && code <= 48009))
    return true;
  return GetItemIndex(code) != 0 && GetItemRecord(code).DropClass == 10;
}

bool IsBookOrNote(uint16_t code) {
  return (code >= 33553 && code <= 33557) || (code >= 33624 && code <= 33635) ||
         (code >= 56001 && code <= 56999) || (code >= 57001 && code <= 57699) ||
         (code >= 57701 && code <= 57999);
}

std::string BankPayload(const std::vector<TPetBankEntry>& list) {
  std::string out;
  for (const TPetBankEntry& e : list)
    if (e.Code != 0) out += PackPetEntry(Rzuvy_ItemType{e.Code, e.Value, e.Grade});
  return out;
}

// The window's own turning figure: offsets from its base point.
TPetPortraitOffset BankFigureOffset(int32_t figure) {
  static constexpr TPetPortraitOffset kOffsets[19] = {
      {35, -13}, {35, -24}, {35, -8},  {28, -10}, {27, -8},  {33, -12}, {34, -20},
      {35, -20}, {40, -40}, {35, -3},  {40, 1},   {32, 18},  {38, -30}, {33, -40},
      {34, -15}, {35, 15},  {42, -42}, {35, -2},  {35, 10}};
  const int32_t i = figure - 20500;
  return i >= 0 && i < 19 ? kOffsets[i] : TPetPortraitOffset{};
}

}  // namespace

void CancelOutPetBankLists(std::vector<TPetBankEntry>& put, std::vector<TPetBankEntry>& taken) {
  for (auto t = taken.begin(); t != taken.end();) {
    const auto p = std::find(put.begin(), put.end(), *t);
    if (p == put.end()) {
      ++t;
      continue;
    }
    put.erase(p);
    t = taken.erase(t);
  }
}

// ------------------------------------------------------------- the window

Tdosk_PetBankForm::Tdosk_PetBankForm() {
  SetBounds(100, 30, 549, 435);
  Picture = UiPicIndex("ivt001");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(484, 38, 16, 20);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { Cancel(); };
  FCloseButton->SetVisible(true);
  const auto button = [this](int32_t pic, int32_t x, int32_t y, std::function<void()> action) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, 56, 30);
    b->Picture = pic;
    b->OnPress = std::move(action);
    b->SetVisible(true);
    return b;
  };
  FConfirmButton = button(UiPicIndex("saf001"), 333, 342, [this] { Confirm(); });
  FCancelButton = button(UiPicIndex("saf002"), 405, 342, [this] { Cancel(); });
  for (int32_t t = 0; t < 4; ++t) {
    auto* tab = new Tqel_TabButton(this);
    const std::string name = "tab00" + std::to_string(t + 1);
    tab->SetBounds(50 * (t + 1) + 16, 187, 56, 20);
    tab->Picture = ScriptPicIndex(name, name + "s");
    tab->ClickTag = t + 1;
    tab->OnPress = [this, t] { SelectTab(t + 1); };
    tab->SetVisible(true);
    FTabs[static_cast<size_t>(t)] = tab;
  }
  FBagBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FBagBar, 269, 205, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FBagBar->OnChange = [this] { FTopRow[static_cast<size_t>(FTab - 1)] = FBagBar->Position; };
  FBagBar->SetEnabled(true);
  FBagBar->SetVisible(true);
  FPetBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FPetBar, 480, 66, UiPicIndex("seaf02"), UiPicIndex("seaf03"),
                     UiPicIndex("seaf04"));
  FPetBar->SetBounds(480, 66, 20, 262);
  FPetBar->TrackLength = 262 - 2 * Tqel_ScrollBar::kTrackTop;
  FPetBar->OnChange = [this] { FPetTop = FPetBar->Position; };
  FPetBar->SetEnabled(true);
  FPetBar->SetVisible(true);

  const auto drop = [this](Tqel_Image* img, Tqel_HoverTarget*) {
    Drop(*static_cast<Tzuvy_PetItemImage*>(img));
  };
  for (int32_t k = 0; k < kBagShownRows; ++k)
    for (int32_t j = 0; j < kBagColumns; ++j) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotBag, j, k, 0);
      s->SetBounds(40 * j + 66, 40 * k + 210, 36, 36);
      s->OnDrop = drop;
      s->SetVisible(true);
      FBagSlots[static_cast<size_t>(k * kBagColumns + j)] = s;
    }
  for (int32_t l = 0; l < kPetShownRows; ++l)
    for (int32_t k = 0; k < kPetColumns; ++k) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotStored, k, l, 1);
      s->SetBounds(40 * k + 320, 40 * l + 80, 36, 36);
      s->OnDrop = drop;
      s->SetVisible(true);
      FPetSlots[static_cast<size_t>(l * kPetColumns + k)] = s;
    }
  SetVisible(false);
}

Tdosk_PetBankForm::~Tdosk_PetBankForm() {
  if (dosk_PetBankForm1 == this) dosk_PetBankForm1 = nullptr;
}

bool Tdosk_PetBankForm::PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const {
  if (slot.FGridTag == 0) {
    if (!qel_Role1) return false;
    const int32_t index = (FTopRow[static_cast<size_t>(FTab - 1)] + slot.FRow) * kBagColumns +
                          slot.FColumn;
    if (index < 0 || index >= kBagSize || index >= qel_Role1->FBagLength[FTab] ||
        !IsBagSlotShown(FTab, index))
      return false;
    const BagEntry& b = qel_Role1->Bag(FTab)[index];
    entry = TPetSlotEntry{b.ItemCode, b.Value, b.Grade, b.Price};
    return true;
  }
  const int32_t row = FPetTop + slot.FRow;
  if (row < 0 || row >= kPetRows || slot.FColumn < 0 || slot.FColumn >= kPetColumns) return false;
  const TPetBankEntry& e = FPlaces[static_cast<size_t>(slot.FColumn)][static_cast<size_t>(row)];
  if (e.Code == 0) return false;
  entry = TPetSlotEntry{e.Code, e.Value, e.Grade, -1};
  return true;
}

int32_t Tdosk_PetBankForm::PetLoadLimit() const {
  if (!qel_Role1 || qel_Role1->FPetIndex == 0 || qel_Role1->FPetIndex > 5) return 0;
  int32_t limit = (qel_Role1->GetPetStrength() + qel_Role1->GetPetStamina()) / 6;
  if (qel_StageCtrl && PetBagHolds(*qel_StageCtrl, kBankBackpack)) limit += 20;
  return limit;
}

void Tdosk_PetBankForm::Open() {
  FPlaces = {};
  FPut.clear();
  FTaken.clear();
  FPetCount = 0;
  FPetLoad = 0;
  FPortrait.Reset(qel_NowTime);
  if (const Tzuvy_Pet* pet = BankOwnPet()) FPortrait.Figure = pet->FSprite;
  if (qel_StageCtrl) {
    for (int32_t c = 0; c < kPetColumns; ++c)
      for (int32_t r = 0; r < kPetRows; ++r) {
        const Rzuvy_ItemType e =
            ReadPetCell(qel_StageCtrl->PetStore[static_cast<size_t>(c)][static_cast<size_t>(r)]);
        if (e.Code == 0) continue;
        FPlaces[static_cast<size_t>(c)][static_cast<size_t>(r)] = {e.Code, e.Value, e.State};
        ++FPetCount;
        FPetLoad += PetItemWeight(e.Code);
      }
  }
  FPlayerLoad = qel_Role1 ? qel_Role1->GetCarriedWeight() : 0;
  SelectTab(1);
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tdosk_PetBankForm::UpdateBagRange() {
  for (int32_t t = 1; t <= 4; ++t) {
    const int32_t entries = qel_Role1 ? std::clamp(qel_Role1->FBagLength[t], 0, kBagSize) : 0;
    const size_t k = static_cast<size_t>(t - 1);
    FHighestRow[k] = entries > 0 ? (entries + kBagColumns - 1) / kBagColumns - 1 : 0;
    FTopRow[k] = std::clamp(FTopRow[k], 0, FHighestRow[k]);
  }
}

void Tdosk_PetBankForm::SelectTab(int32_t tab) {
  FTab = std::clamp(tab, 1, 4);
  for (int32_t t = 0; t < 4; ++t) FTabs[static_cast<size_t>(t)]->SetDown(t + 1 == FTab);
  UpdateBagRange();
  const size_t k = static_cast<size_t>(FTab - 1);
  FBagBar->SetRange(0, FHighestRow[k], FTopRow[k]);
  FPetTop = 0;
  FPetBar->SetRange(0, kBankPetTopMost, 0);
}

// --- moving items

void Tdosk_PetBankForm::Drop(const Tzuvy_PetItemImage& from) {
  if (from.FGridTag == 0)
    PutOnPet(FTab, (FTopRow[static_cast<size_t>(FTab - 1)] + from.FRow) * kBagColumns +
                       from.FColumn);
  else
    TakeBack(from.FColumn, FPetTop + from.FRow);
}

bool Tdosk_PetBankForm::PutOnPet(int32_t bag, int32_t index) {
  if (!qel_Role1 || bag < 1 || bag > 4 || index < 0 || index >= kBagSize ||
      index >= qel_Role1->FBagLength[bag])
    return false;
  const BagEntry b = qel_Role1->Bag(bag)[index];
  if (b.ItemCode == 0) return false;
  const uint16_t code = b.ItemCode;
  const Tqel_Role& role = *qel_Role1;
  const int32_t limit = PetLoadLimit();
  if (FPetLoad >= limit) return BankRefusal("宠物无足够负重！"), false;
  if (role.GetPetSickness() == 1) return BankRefusal("宠物生病了无法帮你背负物品！"), false;
  if (role.GetPetFatigue() > 200) return BankRefusal("宠物太累了无法帮你背负物品！"), false;
  if (role.GetPetMood() == 4) return BankRefusal("宠物难过中无法帮你背负物品！"), false;
  if (bag == 3) {
    if (code == kBankBackpack && FPetCount > 0)
      return BankRefusal("放入宠物背包失败,请先清空宠物身上其他物品"), false;
    if (code == 48012 || code == 48013 || code == 48015)
      return BankRefusal("此物品不可存放"), false;
    if (code == 40943 && role.IsWaistPouchUsed())
      return BankRefusal("请先卸下霹雳腰包上的东西"), false;
  }
  if (!IsItemTransferable(code, TTransferMode::Trade)) return BankRefusal("此物品不可存放"), false;
  if (NotStorable(code)) return BankRefusal("此物品不可储存"), false;
  if (FPetCount >= kPetPlaces) return false;
  if (IsBookOrNote(code)) return BankRefusal("秘笈手札只能存放于书柜"), false;
  const int32_t weight = PetItemWeight(code);
  if (FPetLoad + weight > limit) return BankRefusal("宠物负重量不足"), false;
  if (bag == 3 && code == kBankBackpack && qel_StageCtrl &&
      PetBagHolds(*qel_StageCtrl, kBankBackpack))
    return BankRefusal("宠物身上已背背包"), false;
  if (RejectActivatedItem(code, b.Value, b.Grade)) return false;
  for (int32_t r = 0; r < kPetRows; ++r)
    for (int32_t c = 0; c < kPetColumns; ++c) {
      TPetBankEntry& place = FPlaces[static_cast<size_t>(c)][static_cast<size_t>(r)];
      if (place.Code != 0) continue;
      place = {code, b.Value, b.Grade};
      FPut.push_back(place);
      FPetLoad += weight;
      FPlayerLoad -= weight;
      ++FPetCount;
      qel_Role1->RemoveItem(code, b.Value, b.Grade, 0);
      UpdateBagRange();
      return true;
    }
  return false;
}

bool Tdosk_PetBankForm::TakeBack(int32_t column, int32_t row) {
  if (!qel_Role1 || column < 0 || column >= kPetColumns || row < 0 || row >= kPetRows)
    return false;
  TPetBankEntry& place = FPlaces[static_cast<size_t>(column)][static_cast<size_t>(row)];
  if (place.Code == 0) return false;
  if (FPetCount > 1 && place.Code == kBankBackpack) {
    BankRefusal("取下宠物背包失败,请先清空宠物身上其他物品");
    Cancel();
    return false;
  }
  if (qel_Role1->CountAllItems() >= kMostPlayerItems) return BankRefusal("空间不足"), false;
  const int32_t weight = PetItemWeight(place.Code);
  if (FPlayerLoad + weight > qel_Role1->GetMaxLoad())
    return BankRefusal("玩家负重量不足"), false;
  --FPetCount;
  FPetLoad -= weight;
  FPlayerLoad += weight;
  qel_Role1->AddItem(place.Code, place.Value, place.Grade, 0);
  FTaken.push_back(place);
  place = TPetBankEntry{};
  UpdateBagRange();
  return true;
}

// --- confirming and cancelling

void Tdosk_PetBankForm::Confirm() {
  if (FPut.empty() && FTaken.empty()) return CloseWindow();
  CancelOutPetBankLists(FPut, FTaken);
  const std::string take = BankPayload(FTaken);
  const std::string put = BankPayload(FPut);
  if (Tzuvy_Pet* pet = BankOwnPet()) {
    for (const TPetBankEntry& e : FTaken)
      if (e.Code == kBankBackpack) pet->CapacityFlag = 0;
    for (const TPetBankEntry& e : FPut)
      if (e.Code == kBankBackpack) pet->CapacityFlag = 1;
  }
  // The payloads wait on the stage: the answers undo the preview by them.
  if (qel_StageCtrl) {
    qel_StageCtrl->PetPendingTake = take;
    qel_StageCtrl->PetPendingPut = put;
  }
  if (qel_MsgSender) {
    if (!take.empty()) qel_MsgSender->SendPetBankRequest(29, take, 0);
    if (!put.empty()) qel_MsgSender->SendPetBankRequest(28, put, 0);
  }
  CloseWindow();
}

void Tdosk_PetBankForm::Cancel() {
  CancelOutPetBankLists(FPut, FTaken);
  if (qel_Role1) {
    for (const TPetBankEntry& e : FPut) qel_Role1->AddItem(e.Code, e.Value, e.Grade, 0);
    for (const TPetBankEntry& e : FTaken) qel_Role1->RemoveItem(e.Code, e.Value, e.Grade, 0);
  }
  CloseWindow();
}

void Tdosk_PetBankForm::CloseWindow() {
  FPut.clear();
  FTaken.clear();
  if (dosk_InputEditForm1) dosk_InputEditForm1->CloseDialog();
  if (dosk_PetBankForm1 == this) dosk_PetBankForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

// --- the money area

void Tdosk_PetBankForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t sx = x - Left + 100, sy = y - Top + 30;
  if (sx >= 417 && sx <= 441 && sy >= 72 && sy <= 104) return OpenMoneyDialog();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tdosk_PetBankForm::OpenMoneyDialog() {
  if (dosk_InputEditForm1) return;
  dosk_InputEditForm1 = new Tdosk_InputEditForm();
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(dosk_InputEditForm1);
    qel_MenuHandler->SetModal(true, dosk_InputEditForm1);
    qel_MenuHandler->SetFocus(dosk_InputEditForm1->FEditor);
  }
}

// --- drawing

void Tdosk_PetBankForm::Paint() {
  const int32_t ox = Left - 100, oy = Top - 30;
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("pad023"), ox + 150, oy + 70, true);
  const int32_t strip = UiPicIndex("seaf05");
  DrawUiPicRect(strip, ox + 580, oy + 104, plat::Rect(0, 0, 20, 170), true);
  DrawUiPicRect(strip, ox + 580, oy + 274, plat::Rect(0, 125, 20, 217), true);
  DrawUiPicRect(UiPicIndex("pad024"), ox + 415, oy + 70, plat::Rect(0, 0, 24, 32), true);
  DrawUiPic(UiPicIndex("seaf18"), ox + 445, oy + 76, true);
  const std::string money = std::to_string(qel_Role1 ? qel_Role1->GetPetMoney() : 0);
  BankText(*this, 538 - 8 * static_cast<int32_t>(money.size()), 80, kBankYellow, money, 100);
  BankText(*this, 142, 413, kBankYellow, PetGbk("请点选左键将装备,及金额 存放于宠物身上"));
  BankText(*this, 450, 413, kBankLoadColour,
           PetGbk("宠物负重：") + std::to_string(FPetLoad) + "/" + std::to_string(PetLoadLimit()),
           150);
}

void Tdosk_PetBankForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FPortrait.Figure > 0) {
    // The figure turns: a new direction after each run of frames.
    const uint8_t before = FPortrait.Frame;
    const uint8_t sickness = qel_Role1 ? qel_Role1->GetPetSickness() : 0;
    const uint8_t mood = qel_Role1 ? qel_Role1->GetPetMood() : 0;
    FPortrait.Step(qel_NowTime, sickness, mood);
    if (before == 7 && FPortrait.Frame == 0)
      FPortrait.Direction = static_cast<uint8_t>(FPortrait.Direction >= 7 ? 0 : FPortrait.Direction + 1);
    const TPetPortraitOffset d = BankFigureOffset(FPortrait.Figure);
    FPortrait.DrawAt(Left + 145 + d.Dx, Top + 145 + d.Dy, this);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- money dialog

Tdosk_InputEditForm::Tdosk_InputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = UiPicIndex("add004");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  FEditor->SetMaxLength(7);
  FEditor->SetFontColor(0xFFE0);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { Ok(); };
  FEditor->SetEnabled(true);
  FEditor->SetVisible(true);
  FOkButton = new Tqel_Button(this);
  FOkButton->SetBounds(30, 102, 48, 20);
  FOkButton->Picture = ScriptPicIndex("flw002", "flw002s");
  FOkButton->OnPress = [this] { Ok(); };
  FOkButton->SetVisible(true);
  FCancelButton = new Tqel_Button(this);
  FCancelButton->SetBounds(112, 102, 48, 20);
  FCancelButton->Picture = ScriptPicIndex("flw003", "flw003s");
  FCancelButton->OnPress = [this] { CloseDialog(); };
  FCancelButton->SetVisible(true);
  SetVisible(true);
}

Tdosk_InputEditForm::~Tdosk_InputEditForm() {
  if (dosk_InputEditForm1 == this) dosk_InputEditForm1 = nullptr;
}

int64_t Tdosk_InputEditForm::PlayerMoneyLimit() {
  const Tqel_Man* own = OwnMan();
  const int32_t figure = own ? own->GetBodyFigure() : 0;
  const int64_t level = qel_Role1 ? qel_Role1->FTradeLevel : 0;
  const bool merchant = (figure >= 11 && figure <= 18) || (figure >= 138 && figure <= 145);
  if (merchant && level >= 10) return level / 10 * 100000000LL;
  return 6000000;
}

void Tdosk_InputEditForm::Refuse(const char* utf8) {
  PostNotice(PetGbk(utf8), 2);
  FEditor->Clear();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
}

void Tdosk_InputEditForm::Ok() {
  const std::string text = FEditor->Text;
  if (text.empty()) return Refuse("请输入正确数字");
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    FEditor->Clear();
    return;
  }
  const int64_t amount = std::stoll(text);
  const int64_t playerMoney = qel_Role1 ? qel_Role1->FMoney : 0;
  const int64_t petMoney = qel_Role1 ? qel_Role1->GetPetMoney() : 0;
  if (FWithdraw) {
    if (playerMoney + amount > PlayerMoneyLimit()) return Refuse("玩家金额上限已满");
    if (petMoney < amount) return Refuse("宠物身上无那么多金额！");
    if (amount != 0 && qel_MsgSender)
      qel_MsgSender->SendPetBankRequest(32, std::string(), static_cast<int32_t>(amount));
  } else {
    if (petMoney + amount > kMostPetMoney) return Refuse("宠物金额上限已满");
    if (playerMoney < amount) return Refuse("玩家身上无足够金额！");
    if (amount != 0 && qel_MsgSender)
      qel_MsgSender->SendPetBankRequest(31, std::string(), static_cast<int32_t>(amount));
  }
  CloseDialog();
}

void Tdosk_InputEditForm::CloseDialog() {
  if (dosk_InputEditForm1 == this) dosk_InputEditForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (qel_MenuHandler && dosk_PetBankForm1) {
    qel_MenuHandler->SetFocus(dosk_PetBankForm1);
    qel_MenuHandler->SetModal(true, dosk_PetBankForm1);
  }
}

void Tdosk_InputEditForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The direction boxes stand at screen points that assume the dialog at
  // (300, 200).
  const int32_t sx = x - Left + 300, sy = y - Top + 200;
  if (sy < 291 || sy > 300) return;
  if (sx >= 331 && sx <= 342)
    FWithdraw = true;
  else if (sx >= 421 && sx <= 432)
    FWithdraw = false;
  else
    return;
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
}

void Tdosk_InputEditForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tdosk_InputEditForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t ox = Left - 300, oy = Top - 200;
  const auto text = [&](int32_t x, int32_t y, const std::string& gbk) {
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawText(ox + x, oy + y, 0, kBankBlue, 0, 200, 16, gbk, *qel_BackSurface, true);
  };
  text(320, 215, PetGbk("玩家身上:") + std::to_string(qel_Role1 ? qel_Role1->FMoney : 0));
  text(320, 234, PetGbk("宠物身上:") + std::to_string(qel_Role1 ? qel_Role1->GetPetMoney() : 0));
  text(320, 290, PetGbk("   提领       存放"));
  DrawUiPic(UiPicIndex(FWithdraw ? "ash008" : "ash007"), ox + 330, oy + 290, true);
  DrawUiPic(UiPicIndex(FWithdraw ? "ash007" : "ash008"), ox + 420, oy + 290, true);
  DrawUiPic(UiPicIndex("yes003"), Left + 18, Top + 45, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenPetBankForm() {
  FreePetBankForm();
  dosk_PetBankForm1 = new Tdosk_PetBankForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_PetBankForm1);
  dosk_PetBankForm1->Open();
}

void FreePetBankForm() {
  for (Tqel_Form* w : {static_cast<Tqel_Form*>(dosk_InputEditForm1),
                       static_cast<Tqel_Form*>(dosk_PetBankForm1)}) {
    if (!w) continue;
    FreeWindowNow(w, TCloseModal::Always);
  }
  dosk_InputEditForm1 = nullptr;
  dosk_PetBankForm1 = nullptr;
}
