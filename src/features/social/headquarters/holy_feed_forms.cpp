#include "features/social/headquarters/holy_feed_forms.h"

#include <algorithm>
#include <string>
#include <utility>

#include "features/social/headquarters/holy_beast.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

Tdosk_HolyGrowItem* qel_HolyGrowItem = nullptr;
TInputEditForm* qel_HolyFeedAmountForm = nullptr;

namespace {

constexpr uint8_t kFeedBeastRequest = 155, kFeedFeedSub = 34, kFeedAmountSub = 32;
constexpr int kFeedMaterialBag = 4;
constexpr uint8_t kFeedViewMode = 1;
constexpr int32_t kFeedAskBytesDefault = 16;
constexpr uint16_t kFeedGold = 0xFE04, kFeedBlue = 0x001F, kFeedYellow = 0xFFE0;

std::string FeedGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void FeedSetAskLimit(int32_t bytes) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor)
    qel_TextInputForm->FEditor->SetMaxLength(bytes);
}

}  // namespace

Tdosk_HolyGrowItem::Tdosk_HolyGrowItem() {
  // The Cancel button sits below the picture: the window reaches down to
  // hold it, so that its clicks land inside the window.
  SetBounds(277, 24, 483, 415);
  Picture = UiPicIndex("psn001");
  FInsetPic = Picture;
  FCancelButton = new Tqel_Button(this);
  FCancelButton->SetBounds(200, 385, 70, 30);
  FCancelButton->Picture = UiPicIndex("advskl01");
  FCancelButton->SetVisible(true);
  FCancelButton->OnPress = [this] { CloseWindow(); };
  FBag = new TMorv_Grid(this);
  FBag->SetBounds(64, 131, 272, 50);
  FBag->SetBackgroundPic("market03");
  FBag->Setup(0, 0, 0, kFeedViewMode);
  FBag->OnRightClick = [this](uint16_t item, uint16_t value, int32_t, int32_t, uint8_t, uint8_t) {
    if (item != 0) AskCount(item, value);
  };
  Visible = true;
  Enabled = true;
}

Tdosk_HolyGrowItem::~Tdosk_HolyGrowItem() {
  if (qel_HolyGrowItem == this) qel_HolyGrowItem = nullptr;
}

bool Tdosk_HolyGrowItem::IsFeedItem(uint16_t item) {
  if (item == 0 || GetItemIndex(item) == 0) return false;
  const int32_t food = GetItemRecord(item).EffectCode1;
  if (food == kFeedAnyBranch) return true;
  const int32_t slot = CurrentHolyBeastSlot();
  if (slot == 0) return false;
  const uint8_t branch = qel_HolyBeasts[static_cast<size_t>(slot)].Branch;
  return branch != 0 && food == 8000 + branch;
}

int32_t Tdosk_HolyGrowItem::CountHeld(uint16_t item, uint16_t value) {
  if (!qel_Role1) return 0;
  int32_t n = 0;
  const int32_t length = std::min(qel_Role1->FBagLength[kFeedMaterialBag], kBagSize);
  for (int32_t i = 0; i < length; ++i) {
    const BagEntry& e = qel_Role1->Bag(kFeedMaterialBag)[i];
    if (e.ItemCode == item && e.Value == value) ++n;
  }
  return n;
}

void Tdosk_HolyGrowItem::Fill() {
  for (std::vector<TGridItem>& list : FBag->TabLists) list.assign(1, TGridItem{});
  // The empty tabs go back to their top; the feed tab keeps its place.
  for (size_t t = 0; t < 3 && t < FBag->ScrollRows.size(); ++t) FBag->ScrollRows[t] = 0;
  if (!qel_Role1 || FBag->TabListCount() < 4 || !InHeadquartersMap()) return;
  const int32_t length = std::min(qel_Role1->FBagLength[kFeedMaterialBag], kBagSize);
  FBag->TabLists[3].clear();
  FBag->TabLists[3].reserve(static_cast<size_t>(std::max(length, 0)));
  for (int32_t i = 0; i < length; ++i) {
    const BagEntry& e = qel_Role1->Bag(kFeedMaterialBag)[i];
    if (IsFeedItem(e.ItemCode)) FBag->PutItem(4, e.ItemCode, e.Value, e.Grade, e.State);
  }
}

void Tdosk_HolyGrowItem::AskCount(uint16_t item, uint16_t value) {
  if (!qel_TextInputForm) return;
  FHeld = CountHeld(item, value);
  const std::string name =
      GetItemIndex(item) != 0 ? GetItemRecord(item).Name.Text() : std::string();
  FAsking = true;
  FAskedItem = item;
  qel_TextInputForm->AskNumber(FeedGbk("请输入要喂养「") + name + FeedGbk("」") +
                                   FeedGbk("物品的数量") + "(1.." + std::to_string(FHeld) + ")",
                               0, [](bool ok, int32_t n) {
                                 if (qel_HolyGrowItem) qel_HolyGrowItem->OnCountAnswer(ok, n);
                               });
  FeedSetAskLimit(kCountBytes);
}

void Tdosk_HolyGrowItem::OnCountAnswer(bool ok, int32_t count) {
  FeedSetAskLimit(kFeedAskBytesDefault);
  FAsking = false;
  // A closed question answers no count, which is told as a wrong one.
  if (count <= 0 || count > FHeld) return TellPlayer(FeedGbk("请输入正确数量"), 0);
  if (!ok) return;
  if (qel_MsgSender) {
    std::string body{static_cast<char>(kFeedBeastRequest), static_cast<char>(kFeedFeedSub)};
    body += PackInt16(FAskedItem) + PackInt16(static_cast<uint16_t>(count));
    qel_MsgSender->SendPrebuilt(body);
  }
  CloseWindow();
}

void Tdosk_HolyGrowItem::CloseWindow() {
  if (qel_HolyGrowItem == this) qel_HolyGrowItem = nullptr;
  DropWindow(this);
}

void Tdosk_HolyGrowItem::Paint() {
  Fill();
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FInsetPic, 374 + (Left - 277), 344 + (Top - 24), plat::TRect{100, 34, 260, 130},
                true);
  FBag->Paint();
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 132, Top + 58, 0, kFeedGold, 0, 180, 18, FeedGbk("圣兽喂养"),
                               *qel_BackSurface, true);
}

void Tdosk_HolyGrowItem::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // The window steps aside while its count question is open.
  if (!Visible || FAsking) return;
  Paint();
  handler.SetModal(true, this);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

TInputEditForm::TInputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = UiPicIndex("add004");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  FEditor->SetMaxLength(5);
  FEditor->Picture = UiPicIndex("yes003");
  FEditor->SetFontColor(kFeedYellow);
  FEditor->SetBackColor(0);
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { Confirm(); };
  auto button = [this](const char* picture, int32_t x, std::function<void()> press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, 102, 48, 20);
    b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
    b->SetVisible(true);
    b->OnPress = std::move(press);
    return b;
  };
  FOkButton = button("flw002", 30, [this] { Confirm(); });
  FCancelButton = button("flw003", 112, [this] { CloseWindow(); });
  Visible = true;
  Enabled = true;
}

TInputEditForm::~TInputEditForm() {
  if (qel_HolyFeedAmountForm == this) qel_HolyFeedAmountForm = nullptr;
}

bool TInputEditForm::IsAllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TInputEditForm::Open() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(FEditor);
  qel_MenuHandler->SetModal(true, this);
}

void TInputEditForm::Confirm() {
  const std::string text = FEditor->Text;
  auto again = [this](bool empty) {
    if (empty) FEditor->Clear();
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
  };
  if (text.empty()) {
    TellPlayer(FeedGbk("请输入正确数字"), 2);
    return again(false);
  }
  if (!IsAllDigits(text)) return again(true);
  // Five digits at most: the value fits.
  const int32_t amount = std::stoi(text.substr(0, 9));
  if (amount == 0) return;
  if (amount > kMaxAmount) {
    TellPlayer(FeedGbk("喂养单位值不可大于 1 万"), 2);
    return again(true);
  }
  if (qel_MsgSender) {
    std::string body{static_cast<char>(kFeedBeastRequest), static_cast<char>(kFeedAmountSub)};
    body += PackInt32(amount);
    qel_MsgSender->SendPrebuilt(body);
  }
  CloseWindow();
}

void TInputEditForm::CloseWindow() {
  if (qel_HolyFeedAmountForm == this) qel_HolyFeedAmountForm = nullptr;
  DropWindow(this);
}

void TInputEditForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 20, Top + 20, 0, kFeedBlue, 0, 240, 12,
                          FeedGbk("请输入一单位喂养金额"), *qel_BackSurface, true);
}

void TInputEditForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // The amount window takes the hover wherever the mouse is.
  handler.Hovered = this;
  Paint();
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenHolyGrowItem() {
  if (qel_HolyGrowItem) return;
  qel_HolyGrowItem = new Tdosk_HolyGrowItem();
  qel_HolyGrowItem->SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HolyGrowItem);
}

void OpenHolyFeedAmount(int32_t slot) {
  if (qel_HolyFeedAmountForm || slot < 1 || slot > kHolyBeastSlots) return;
  if (qel_HolyBeasts[static_cast<size_t>(slot)].Branch == 0) return;
  qel_HolyFeedAmountForm = new TInputEditForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HolyFeedAmountForm);
  qel_HolyFeedAmountForm->Open();
}

void FreeHolyFeedForms() {
  Tdosk_HolyGrowItem* grow = qel_HolyGrowItem;
  qel_HolyGrowItem = nullptr;
  FreeWindowNow(grow);
  TInputEditForm* amount = qel_HolyFeedAmountForm;
  qel_HolyFeedAmountForm = nullptr;
  FreeWindowNow(amount);
}

void RegisterHolyFeedForms(TClientRegistry& registry) {
  registry.AddWindowClass("Tdosk_HolyGrowItem", [] { return new Tdosk_HolyGrowItem(); });
  registry.AddWindowClass("TInputEditForm", [] { return new TInputEditForm(); });
  registry.AddGameStageEnd(FreeHolyFeedForms);
}
