#include "features/pets/pet_trade_form.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "features/pets/pet_rules.h"
#include "features/pets/pet_texts.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/pets/q_pet.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

Tzuvy_PetTradeForm* zuvy_PetTradeForm1 = nullptr;

namespace {

constexpr int32_t kTradePageMin = 97, kTradePageMax = 262;
constexpr int32_t kTradeOfferMin = 136, kTradeOfferMax = 289;
constexpr uint8_t kReservedState = 21;
// The per-character option that lets pet trades open.
constexpr int kPetTradeOption = 75;

void TradeText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, 300, 12, gbk, *qel_BackSurface, true);
}

Tqel_Button* TradeButton(Tqel_GrBasic* parent, int32_t pic, int32_t x, int32_t y, int32_t w,
                         int32_t h, std::function<void()> action) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = pic;
  b->OnPress = std::move(action);
  b->SetVisible(true);
  return b;
}

std::string TradeEntryBytes(const TPetTradeEntry& e) {
  std::string s(6, '\0');
  s[0] = static_cast<char>(e.Code & 0xFF);
  s[1] = static_cast<char>(e.Code >> 8);
  s[2] = static_cast<char>(e.Value & 0xFF);
  s[3] = static_cast<char>(e.Value >> 8);
  s[4] = static_cast<char>(e.Grade);
  s[5] = 1;
  return s;
}

std::string TradePlayerName(int32_t roleId) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  return p ? p->GetName() : std::string();
}

int32_t TradeNonNegative(TNetMsgReader& body) {
  const int32_t v = body.ReadInt32();
  if (v < 0) throw ERangeError();
  return v;
}

Tzuvy_PetTradeForm& EnsureTradeForm() {
  if (!zuvy_PetTradeForm1) {
    zuvy_PetTradeForm1 = new Tzuvy_PetTradeForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(zuvy_PetTradeForm1);
  }
  return *zuvy_PetTradeForm1;
}

}  // namespace

// ------------------------------------------------------------- offer window

Tzuvy_ItemSelectForm::Tzuvy_ItemSelectForm() {
  SetBounds(100, 30, 549, 435);
  Picture = UiPicIndex("ivt001");
  auto* close = new Tqel_CloseButton(this);
  close->SetBounds(484, 38, 16, 20);
  close->Picture = UiPicIndex("cls002");
  close->OnPress = [this] {
    ReleasePicks();
    CloseWindow();
  };
  close->SetVisible(true);
  FOkButton = TradeButton(this, UiPicIndex("saf001"), 333, 342, 56, 30, [this] { OfferClick(); });
  FCancelButton = TradeButton(this, UiPicIndex("saf002"), 405, 342, 56, 30, [this] {
    ReleasePicks();
    CloseWindow();
  });
  for (int32_t t = 0; t < 4; ++t) {
    auto* tab = new Tqel_TabButton(this);
    const std::string name = "tab00" + std::to_string(t + 1);
    tab->SetBounds(16 + 50 * (t + 1), 187, 56, 20);
    tab->Picture = ScriptPicIndex(name, name + "s");
    tab->ClickTag = t + 1;
    tab->OnPress = [this, t] { SelectTab(t + 1); };
    tab->SetVisible(true);
    FTabs[static_cast<size_t>(t)] = tab;
  }
  FBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FBar, 269, 205, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FBar->OnChange = [this] { FTopRow[static_cast<size_t>(FTab - 1)] = FBar->Position; };
  FBar->SetEnabled(true);
  FBar->SetVisible(true);
  const auto drop = [this](Tqel_Image* img, Tqel_HoverTarget*) {
    ItemDropped(*static_cast<Tzuvy_PetItemImage*>(img));
  };
  for (int32_t r = 0; r < kBagRows; ++r)
    for (int32_t c = 0; c < kBagColumns; ++c) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotBag, c, r, 0);
      s->SetBounds(66 + 40 * c, 210 + 40 * r, 36, 36);
      s->OnDrop = drop;
      s->SetVisible(true);
      FBagSlots[static_cast<size_t>(r * kBagColumns + c)] = s;
    }
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotPicked, c, r, 1);
      s->SetBounds(320 + 40 * c, 80 + 40 * r, 36, 36);
      s->OnDrop = drop;
      s->SetVisible(true);
      FPickedSlots[static_cast<size_t>(r * kColumns + c)] = s;
    }
  SetVisible(false);
}

Tzuvy_ItemSelectForm::~Tzuvy_ItemSelectForm() {
  if (zuvy_PetTradeForm1 && zuvy_PetTradeForm1->FOfferForm == this)
    zuvy_PetTradeForm1->FOfferForm = nullptr;
}

bool Tzuvy_ItemSelectForm::PetSlotEntry(const Tzuvy_PetItemImage& slot,
                                        TPetSlotEntry& entry) const {
  if (slot.FGridTag == 0) {
    if (!qel_Role1) return false;
    const int32_t i = (FTopRow[static_cast<size_t>(FTab - 1)] + slot.FRow) * kBagColumns +
                      slot.FColumn;
    if (i < 0 || i >= kBagSize || i >= qel_Role1->FBagLength[FTab] || !IsBagSlotShown(FTab, i))
      return false;
    const BagEntry& b = qel_Role1->Bag(FTab)[i];
    entry = TPetSlotEntry{b.ItemCode, b.Value, b.Grade, b.Price};
    return true;
  }
  const TPetTradeEntry& e =
      FPicked[static_cast<size_t>(slot.FRow)][static_cast<size_t>(slot.FColumn)];
  if (e.Code == 0) return false;
  entry = TPetSlotEntry{e.Code, e.Value, e.Grade, -1};
  return true;
}

void Tzuvy_ItemSelectForm::RecountRows() {
  for (int32_t t = 1; t <= 4; ++t) {
    const int32_t n = qel_Role1 ? std::clamp(qel_Role1->FBagLength[t], 0, kBagSize) : 0;
    const size_t k = static_cast<size_t>(t - 1);
    FHighestRow[k] = std::max((n + kBagColumns - 1) / kBagColumns - 1, 0);
    FTopRow[k] = std::clamp(FTopRow[k], 0, FHighestRow[k]);
  }
  const size_t k = static_cast<size_t>(FTab - 1);
  FBar->SetRange(0, FHighestRow[k], FTopRow[k]);
}

void Tzuvy_ItemSelectForm::SelectTab(int32_t tab) {
  FTab = std::clamp(tab, 1, 4);
  for (int32_t t = 0; t < 4; ++t) FTabs[static_cast<size_t>(t)]->SetDown(t + 1 == FTab);
  RecountRows();
}

void Tzuvy_ItemSelectForm::Open() {
  FPicked = {};
  FPickedCount = 0;
  SelectTab(FTab);
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

bool Tzuvy_ItemSelectForm::Pick(int32_t tab, int32_t index) {
  if (!qel_Role1 || tab < 1 || tab > 4 || index < 0 || index >= kBagSize ||
      index >= qel_Role1->FBagLength[tab])
    return false;
  BagEntry& b = qel_Role1->Bag(tab)[index];
  if (b.ItemCode == 0) return false;
  if (!IsItemTransferable(b.ItemCode, TTransferMode::Trade)) {
    PostNotice(PetGbk("此物品不可拍卖"), 0);
    return false;
  }
  if (GetItemIndex(b.ItemCode) != 0 && GetItemRecord(b.ItemCode).Price < 0) return false;
  for (auto& row : FPicked)
    for (TPetTradeEntry& place : row) {
      if (place.Code != 0) continue;
      place = {b.ItemCode, b.Value, b.Grade};
      ++FPickedCount;
      // Reserved: the bag grid no longer shows it.
      b.State = static_cast<uint8_t>((b.State & kBagEntryPriced) | kReservedState);
      return true;
    }
  return false;
}

void Tzuvy_ItemSelectForm::ItemDropped(const Tzuvy_PetItemImage& slot) {
  if (slot.FGridTag == 0) {
    Pick(FTab, (FTopRow[static_cast<size_t>(FTab - 1)] + slot.FRow) * kBagColumns + slot.FColumn);
    return;
  }
  TPetTradeEntry& e = FPicked[static_cast<size_t>(slot.FRow)][static_cast<size_t>(slot.FColumn)];
  if (e.Code == 0) return;
  ClearItemReservation(e.Code, e.Value, e.Grade);
  e = TPetTradeEntry{};
  --FPickedCount;
}

void Tzuvy_ItemSelectForm::ReleasePicks() {
  for (auto& row : FPicked)
    for (TPetTradeEntry& e : row) {
      if (e.Code == 0) continue;
      ClearItemReservation(e.Code, e.Value, e.Grade);
      e = TPetTradeEntry{};
    }
  FPickedCount = 0;
}

void Tzuvy_ItemSelectForm::OfferClick() {
  if (!zuvy_PetTradeForm1) return;
  std::string offer;
  for (auto& row : FPicked)
    for (TPetTradeEntry& e : row) {
      offer += TradeEntryBytes(e);
      if (e.Code != 0) ClearItemReservation(e.Code, e.Value, e.Grade);
    }
  FPicked = {};
  FPickedCount = 0;
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub23(1, offer);
  CloseWindow();
}

void Tzuvy_ItemSelectForm::CloseWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
    if (zuvy_PetTradeForm1 && zuvy_PetTradeForm1->Visible) {
      qel_MenuHandler->SetFocus(zuvy_PetTradeForm1);
      qel_MenuHandler->SetModal(true, zuvy_PetTradeForm1);
    }
  } else {
    SetVisible(false);
  }
}

void Tzuvy_ItemSelectForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tzuvy_ItemSelectForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- trade window

Tzuvy_PetTradeForm::Tzuvy_PetTradeForm() {
  SetBounds(150, 50, 536, 425);
  Picture = UiPicIndex("pad012");
  FCloseButton = TradeButton(this, UiPicIndex("cls002"), 477, 45, 16, 16, [] {
    if (qel_MsgSender) qel_MsgSender->SendCode151Sub22(0);
  });
  TradeButton(this, UiPicIndex("pad013"), 73, 329, 21, 17, [this] {
    if (FPage > 1) --FPage;
    PlacePageThumb();
  });
  TradeButton(this, UiPicIndex("pad014"), 280, 329, 21, 17, [this] {
    if (FPage < kPageCount) ++FPage;
    PlacePageThumb();
  });
  FPageThumb = new Tqel_ScrollButton(this);
  FPageThumb->SetBounds(kTradePageMin, 330, 10, 10);
  FPageThumb->Direction = 0;
  FPageThumb->SetMinPos(kTradePageMin);
  FPageThumb->SetMaxPos(kTradePageMax);
  FPageThumb->Picture = UiPicIndex("scr003");
  FPageThumb->OnMove = [this] {
    FPage = static_cast<uint8_t>((FPageThumb->Left - kTradePageMin) * 2 /
                                     (kTradePageMax - kTradePageMin) +
                                 1);
  };
  FPageThumb->SetVisible(true);
  FConfirmButton = TradeButton(this, UiPicIndex("pad015"), 145, 368, 76, 30, [this] {
    FChangesAllowed = 0;
    if (qel_MsgSender) qel_MsgSender->SendCode151Sub22(1);
  });
  FCancelButton = TradeButton(this, UiPicIndex("pad016"), 322, 367, 76, 30, [] {
    if (qel_MsgSender) qel_MsgSender->SendCode151Sub22(2);
  });
  FMoneyButton = TradeButton(this, ScriptPicIndex("sil001", "sil001s"), 417, 329, 38, 23,
                             [this] { MoneyClick(); });
  FMoneyLabel = new Tqel_FixedLabel(this);
  FMoneyLabel->SetBounds(313, 333, 100, 16);
  FMoneyLabel->SetFontColor(0x0841);
  FMoneyLabel->SetBackColor(0);
  FMoneyLabel->SetAlignment(2);
  FMoneyLabel->SetVisible(true);
  FOfferButton = TradeButton(this, UiPicIndex("pad23"), 443, 74, 24, 38, [this] { OfferClick(); });
  FOffersUpButton = TradeButton(this, UiPicIndex("pad018"), 445, 116, 17, 20, [this] {
    FOfferScroll.Up();
    PlaceOfferThumb();
  });
  FOffersDownButton = TradeButton(this, UiPicIndex("pad019"), 445, 301, 17, 20, [this] {
    FOfferScroll.Down();
    PlaceOfferThumb();
  });
  FOfferThumb = new Tqel_ScrollButton(this);
  FOfferThumb->SetBounds(443, kTradeOfferMin, 10, 10);
  FOfferThumb->Direction = 1;
  FOfferThumb->SetMinPos(kTradeOfferMin);
  FOfferThumb->SetMaxPos(kTradeOfferMax);
  FOfferThumb->Picture = UiPicIndex("scr003");
  FOfferThumb->OnMove = [this] {
    FOfferScroll.DragTo(FOfferThumb->Top, kTradeOfferMin, kTradeOfferMax);
  };
  FOfferThumb->SetVisible(true);
  for (int32_t r = 0; r < kOfferShownRows; ++r)
    for (int32_t c = 0; c < kOfferColumns; ++c) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotTradeOffer, c, r);
      s->SetBounds(358 + 40 * c, 76 + 40 * r, 36, 36);
      s->SetVisible(true);
      FSlots[static_cast<size_t>(r * kOfferColumns + c)] = s;
    }
  SetVisible(false);
}

Tzuvy_PetTradeForm::~Tzuvy_PetTradeForm() {
  if (FOfferForm) {
    if (qel_MenuHandler) {
      qel_MenuHandler->SetModal(false, FOfferForm);
      qel_MenuHandler->UnqueueShow(FOfferForm);
      qel_MenuHandler->UnqueueHide(FOfferForm);
      if (qel_MenuHandler->IsRegistered(FOfferForm)) qel_MenuHandler->RemoveWindow(FOfferForm);
    }
    Tzuvy_ItemSelectForm* offer = FOfferForm;
    FOfferForm = nullptr;
    delete offer;
  }
  if (zuvy_PetTradeForm1 == this) zuvy_PetTradeForm1 = nullptr;
}

void Tzuvy_PetTradeForm::UpdateRows() {
  FOfferScroll.Visible = kOfferShownRows;
  // ceil(n / 2) + 5 rows: the last offered row scrolls up to the top.
  FOfferScroll.SetCount(FItemCount, kOfferColumns);
}

void Tzuvy_PetTradeForm::PlacePageThumb() {
  FPageThumb->Left = kTradePageMin + (kTradePageMax - kTradePageMin) * (FPage - 1) / 2;
}

void Tzuvy_PetTradeForm::PlaceOfferThumb() {
  FOfferThumb->Top = FOfferScroll.ThumbAt(kTradeOfferMin, kTradeOfferMax, FOfferThumb->Top);
}

void Tzuvy_PetTradeForm::Start(uint8_t side) {
  FOfferScroll = TPetGridScroll{};
  FKind = 0;
  FTameness = FSatiety = FFatigue = FLearning = FStamina = FStrength = FSpeed = 0;
  FMoodValue = FMood = FSick = FGrowthPoints = 0;
  FGrowth = 0;
  FPage = 1;
  PlacePageThumb();
  FPortrait.Reset(qel_NowTime);
  FMoney = 0;
  FItems = {};
  FPets = {};
  FItemCount = FPetCount = 0;
  UpdateRows();
  FMoneyLabel->SetCaption(std::string());
  FTradePending = 1;
  FChangesAllowed = 1;
  FSide = side;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tzuvy_PetTradeForm::SetPetInfo(int32_t kind, uint8_t tameness, int32_t growth,
                                    uint8_t satiety, uint8_t fatigue, uint8_t learning,
                                    uint8_t stamina, uint8_t strength, uint8_t speed,
                                    uint8_t moodValue, uint8_t sickness, uint8_t growthPoints,
                                    const std::string& partnerName, const std::string& ownerName) {
  FKind = kind;
  FPortrait.Figure = PetSpriteOfKind(kind);
  FTameness = tameness;
  FGrowth = growth;
  FSatiety = satiety;
  FFatigue = fatigue;
  FLearning = learning;
  FStamina = stamina;
  FStrength = strength;
  FSpeed = speed;
  FMoodValue = moodValue;
  FMood = MoodStateOfValue(moodValue);
  FSick = sickness == 1 ? 1 : 0;
  FGrowthPoints = growthPoints;
  FPartnerName = partnerName;
  FOwnerName = ownerName;
}

void Tzuvy_PetTradeForm::OfferOwnPet() {
  const int32_t kind = qel_Role1 ? qel_Role1->GetPetKind() : 0;
  if (kind <= 0) return;
  const auto code = static_cast<uint16_t>(kind);
  const uint8_t grade = GetItemIndex(code) ? GetItemRecord(code).StandardGrade : 0;
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub23(1, TradeEntryBytes({code, 0, grade}));
}

void Tzuvy_PetTradeForm::AddEntry(uint16_t code, uint16_t value, uint8_t grade) {
  const bool pet = IsPetKind(code);
  auto& list = pet ? FPets : FItems;
  const auto free = std::find_if(list.begin(), list.end(), [](const auto& e) { return e.Code == 0; });
  if (free == list.end()) return;
  *free = {code, value, grade};
  ++(pet ? FPetCount : FItemCount);
  if (!pet && FSide == 2 && qel_Role1) qel_Role1->RemoveItem(code, value, grade, 0);
  UpdateRows();
}

void Tzuvy_PetTradeForm::RemoveEntry(uint16_t code, uint16_t value, uint8_t grade) {
  const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& e) {
    return e.Code == code && e.Value == value && e.Grade == grade;
  });
  if (it == FItems.end() || code == 0) return;
  *it = TPetTradeEntry{};
  --FItemCount;
  if (FSide == 2 && qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
  UpdateRows();
}

void Tzuvy_PetTradeForm::SetMoney(uint32_t amount) {
  FMoney = amount;
  FMoneyLabel->SetCaption(std::to_string(amount));
}

void Tzuvy_PetTradeForm::Complete() {
  if (qel_Role1) {
    Tqel_Role& role = *qel_Role1;
    if (FSide == 1) {
      // The money stays within the purse's 32 bits.
      role.FMoney = static_cast<uint32_t>(
          std::min<uint64_t>(uint64_t{role.FMoney} + FMoney, UINT32_MAX));
      for (TPetTradeEntry& e : FItems)
        if (e.Code != 0 && !IsPetKind(e.Code)) {
          role.AddItem(e.Code, e.Value, e.Grade, 0);
          e = TPetTradeEntry{};
        }
    } else {
      role.FMoney = role.FMoney > FMoney ? role.FMoney - FMoney : 0;
      for (TPetTradeEntry& e : FPets)
        if (IsPetKind(e.Code)) {
          role.AddItem(e.Code, e.Value, e.Grade, 0);
          e = TPetTradeEntry{};
        }
    }
  }
  FTradePending = 1;
}

void Tzuvy_PetTradeForm::Cancelled() {
  if (FSide == 2 && qel_Role1)
    for (TPetTradeEntry& e : FItems)
      if (e.Code != 0) qel_Role1->AddItem(e.Code, e.Value, e.Grade, 0);
  if (FSide == 2) {
    FItems = {};
    FItemCount = 0;
    UpdateRows();
  }
  FTradePending = 0;
}

void Tzuvy_PetTradeForm::CloseWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

bool Tzuvy_PetTradeForm::RefusedToOwner() {
  if (FSide != 1) return false;
  PostNotice(PetGbk("拥有Q宝的交易方,无法使用此按钮!"), 0);
  return true;
}

void Tzuvy_PetTradeForm::MoneyClick() {
  if (RefusedToOwner() || !FChangesAllowed || !qel_TextInputForm) return;
  qel_TextInputForm->AskNumber(PetGbk("请输入交易金额"), INT32_MAX, [](bool ok, int32_t amount) {
    if (ok && amount >= 0 && qel_MsgSender)
      qel_MsgSender->SendCode151Sub24(static_cast<uint32_t>(amount));
  });
}

void Tzuvy_PetTradeForm::OfferClick() {
  if (RefusedToOwner() || !FChangesAllowed) return;
  if (!FOfferForm) {
    FOfferForm = new Tzuvy_ItemSelectForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FOfferForm);
  }
  FOfferForm->Open();
}

void Tzuvy_PetTradeForm::WithdrawOffer(int32_t index) {
  if (FSide == 1 || index < 0 || index >= kRoom) return;
  const TPetTradeEntry& e = FItems[static_cast<size_t>(index)];
  if (e.Code == 0) return;
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub23(2, TradeEntryBytes(e));
}

bool Tzuvy_PetTradeForm::PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const {
  const int32_t i = (FOfferScroll.Top + slot.FRow) * kOfferColumns + slot.FColumn;
  if (i < 0 || i >= kRoom) return false;
  const TPetTradeEntry& e = FItems[static_cast<size_t>(i)];
  if (e.Code == 0) return false;
  entry = TPetSlotEntry{e.Code, e.Value, e.Grade, -1};
  return true;
}

bool Tzuvy_PetTradeForm::PetSlotRightPressed(const Tzuvy_PetItemImage& slot) {
  // Once either side has confirmed the offers are fixed: the click is
  // ignored and the window keeps its modal hold.
  if (!FChangesAllowed) return false;
  WithdrawOffer((FOfferScroll.Top + slot.FRow) * kOfferColumns + slot.FColumn);
  return true;
}

void Tzuvy_PetTradeForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const int32_t track = UiPicIndex("scr004");
  DrawUiPicRect(track, Left + 449, Top + 136, plat::Rect(0, 0, 4, 100), true);
  DrawUiPicRect(track, Left + 449, Top + 206, plat::Rect(0, 200, 4, 300), true);
}

void Tzuvy_PetTradeForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t x = Left, y = Top;
  TradeText(x + 112 + (154 - 9 * static_cast<int32_t>(FOwnerName.size())) / 2, y + 47, 0x001F,
            FOwnerName);
  TradeText(x + 333 + (119 - 9 * static_cast<int32_t>(FPartnerName.size())) / 2, y + 47, 0x001F,
            FPartnerName);
  const auto row = [&](int32_t ry, const char* label, const std::string& value, uint16_t colour,
                       int32_t vx = 146) {
    TradeText(x + 86, y + ry, kPetYellow, PetGbk(label));
    TradeText(x + vx, y + ry, colour, value);
  };
  if (FPage == 1) {
    row(210, "驯服度", std::to_string(FTameness), kPetWhite);
    row(230, "成长值", std::to_string(FGrowth), kPetWhite);
    row(250, "饱食度", std::to_string(FSatiety), kPetWhite);
    row(270, "疲劳值", std::to_string(FFatigue), kPetWhite);
    row(290, "学习力", std::to_string(FLearning), kPetWhite);
  } else if (FPage == 2) {
    row(210, "力量", std::to_string(FStrength), kPetWhite);
    row(230, "体能", std::to_string(FStamina), kPetWhite);
    row(250, "速度", std::to_string(FSpeed), kPetWhite);
    const TPetRowText mood = PetMoodRow(FMood);
    row(270, "情绪", mood.Text ? PetGbk(mood.Text) : std::string(), mood.Colour);
    const TPetRowText health = PetHealthRow(FSick);
    row(290, "状态", PetGbk(health.Text), health.Colour);
  } else {
    row(210, "成长点数", std::to_string(FGrowthPoints), kPetWhite, 166);
  }
  FPortrait.Draw(Left, Top, TPetPortraitPlace::Trade, FSick, FMood, this);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- messages

namespace {

void HandlePetTradeOpen(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!qel_GameSet || qel_GameSet->Option(kPetTradeOption) == 0) return;
  const int32_t starter = TradeNonNegative(body);
  const int32_t partner = TradeNonNegative(body);
  const uint8_t tameness = body.ReadByte();
  const int32_t growth = TradeNonNegative(body);
  const uint8_t satiety = body.ReadByte(), fatigue = body.ReadByte(), learning = body.ReadByte(),
                strength = body.ReadByte(), stamina = body.ReadByte(), speed = body.ReadByte(),
                moodValue = body.ReadByte(), sickness = body.ReadByte(),
                growthPoints = body.ReadByte();
  const uint16_t kind = body.ReadWord();
  body.ReadRest();  // the pet's name: the window shows the players' names
  Tzuvy_PetTradeForm& w = EnsureTradeForm();
  if (qel_Role1 && starter == qel_Role1->FRoleId) {
    w.OfferOwnPet();
    w.Start(1);
  } else {
    w.Start(2);
  }
  w.SetPetInfo(kind, tameness, growth, satiety, fatigue, learning, stamina, strength, speed,
               moodValue, sickness, growthPoints, TradePlayerName(partner),
               TradePlayerName(starter));
}

void HandlePetTradeItems(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TradeNonNegative(body);
  const uint8_t mode = body.ReadByte();
  std::vector<TPetTradeEntry> entries;
  while (!body.AtEnd()) {
    TPetTradeEntry e;
    e.Code = body.ReadWord();
    e.Value = body.ReadWord();
    e.Grade = body.ReadByte();
    body.ReadByte();
    entries.push_back(e);
  }
  if (!zuvy_PetTradeForm1) return;
  for (const TPetTradeEntry& e : entries) {
    if (e.Code == 0) continue;
    if (mode == 1)
      zuvy_PetTradeForm1->AddEntry(e.Code, e.Value, e.Grade);
    else if (mode == 2)
      zuvy_PetTradeForm1->RemoveEntry(e.Code, e.Value, e.Grade);
  }
}

void HandlePetTradeMoney(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TradeNonNegative(body);
  const int32_t money = body.ReadInt32();
  if (zuvy_PetTradeForm1) zuvy_PetTradeForm1->SetMoney(static_cast<uint32_t>(money));
}

void HandlePetTradeDone(Tqel_StageCtrl&, int, TNetMsgReader&) {
  if (zuvy_PetTradeForm1) {
    zuvy_PetTradeForm1->Complete();
    zuvy_PetTradeForm1->CloseWindow();
  }
  PostNotice(PetGbk("完成Q宝交易!"), 2);
}

void HandlePetTradeState(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t state = body.ReadByte();
  const int32_t id = state <= 3 ? body.ReadInt32() : 0;
  Tzuvy_PetTradeForm* w = zuvy_PetTradeForm1;
  switch (state) {
    case 0:
      if (w) {
        w->Cancelled();
        w->CloseWindow();
      }
      PostNotice(PetGbk("交易取消"), 2);
      break;
    case 1:
      if (qel_Role1 && id == qel_Role1->FRoleId) break;
      if (w) w->FChangesAllowed = 0;
      PostNotice(TradePlayerName(id) + PetGbk("已经确认交易"), 2);
      break;
    case 2:
      if (w) w->Cancelled();
      PostNotice(PetGbk("Server取消交易"), 2);
      break;
    case 3:
      if (w) w->FChangesAllowed = 1;
      PostNotice(TradePlayerName(id) + PetGbk("已经取消交易"), 2);
      break;
    case 4:
      PostNotice(PetGbk("对方可拥有的Q宝数量已满,无法进行Q宝交易"), 2);
      break;
    default:
      break;
  }
}

}  // namespace

bool EndPetTrade() {
  Tzuvy_PetTradeForm* w = zuvy_PetTradeForm1;
  if (!w || !w->FTradePending) return false;
  w->FTradePending = 0;
  w->CloseWindow();
  return true;
}

void RegisterPetTradeMessages(TClientRegistry& registry) {
  registry.AddSubRoute(183, 27, &HandlePetTradeOpen, "HandlePetTradeOpen");
  registry.AddSubRoute(183, 28, &HandlePetTradeItems, "HandlePetTradeItems");
  registry.AddSubRoute(183, 29, &HandlePetTradeMoney, "HandlePetTradeMoney");
  registry.AddSubRoute(183, 30, &HandlePetTradeDone, "HandlePetTradeDone");
  registry.AddSubRoute(183, 31, &HandlePetTradeState, "HandlePetTradeState");
}

void FreePetTradeForms() {
  Tzuvy_PetTradeForm* w = zuvy_PetTradeForm1;
  if (!w) return;
  FreeWindowNow(w, TCloseModal::Always);
  zuvy_PetTradeForm1 = nullptr;
}
