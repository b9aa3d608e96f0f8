// The stall's stock window: the carried bags on the left, the stall's
// kinds on the right; clicks move units between them through the server,
// and the text actions open the price and hawking windows or set the stall
// up and pack it away.
#include <algorithm>

#include "features/economy/stall/stall_windows.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/window_drop.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "windows/items/item_info_form.h"
#include "world/element_scene_view.h"
#include "windows/command/command_form.h"
#include "world/map_view/item_npc_service.h"
#include "world/map_view/map_drawer.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kStallItem = 58257, kPatchBag = 58276;
constexpr uint16_t kActionColour = 0x001F, kActionHotColour = 0x0841, kActionHotBack = 0x07E0;
constexpr uint16_t kNoStallMap = 2465;

const StallEntry* RoleSlot(int16_t code, int16_t value) {
  if (!qel_Role1) return nullptr;
  const int slot = qel_Role1->IndexOfStallItem(code, value);
  return slot < 0 ? nullptr : qel_Role1->FStallItems[static_cast<size_t>(slot)].get();
}

bool TransferClassAllowed(uint16_t code) {
  const uint8_t c = StallTransferClass(code);
  return c == 1 || c == 2 || c == 10 || c == 11;
}

std::string QuantityPrompt(const std::string& open, const std::string& name,
                           const std::string& close, int32_t n) {
  return open + name + close + StallText("的数量") + "(1.." + std::to_string(n) + ")";
}

}  // namespace

TStallStockForm::TStallStockForm(TStallKind kind) : FKind(kind) {
  qel_StallStockForms[StallIndex(kind)] = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = UiPicIndex("sghost01");
  FBody = new TMorv_Grid(this);
  FBody->SetBounds(25, 100, 232, 168);
  FBody->Setup(0, 0, 0, 0);
  FBody->SetBackgroundPic("market03");
  FBody->Locked = true;
  FBody->NoSwap = true;
  FBody->OnAccept = [](uint16_t, int32_t) { return false; };
  FBody->OnClick = [this](uint16_t code, uint16_t value, int32_t, int32_t position, uint8_t,
                          uint8_t grade) { PutOneItem(code, value, grade, position); };
  FBody->OnRightClick = [this](uint16_t code, uint16_t value, int32_t, int32_t, uint8_t, uint8_t) {
    AskPutItems(code, value);
  };
  FList = new TB_ListBox(this);
  FList->SetBackground("clrball4", TRect{270, 80, 181, 201});
  FList->SetTrack("cwugon21", TRect{180, 0, 15, 200});
  FList->SetUpButton("cwugon22", TRect{180, 0, 15, 15});
  FList->SetDownButton("cwugon23", TRect{180, 185, 15, 15});
  FList->SetThumb("cwugon24", TRect{180, 15, 13, 13});
  FList->HotTrack = true;
  FList->OnPressRow = [this](int32_t row) { TakeOneItem(row); };
  FList->OnRightPressRow = [this](int32_t row) { AskTakeItems(row); };
  FList->OnHoverRow = [this](int32_t row) { ShowRowInfo(row); };
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(475, 10, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  const bool portable = kind == TStallKind::Portable;
  const int32_t second = portable ? 326 : 330;
  const char* captions[4] = {"设定价格", "设定叫卖对话", "摆设摊位", "收起摊位"};
  const int32_t xs[4] = {30, 30, 180, 180}, ys[4] = {300, second, 300, second};
  for (int n = 0; n < 4; ++n) {
    TStallTextAction& a = FActions[static_cast<size_t>(n)];
    a.Caption = StallText(captions[n]);
    a.X = xs[n], a.Y = ys[n];
    a.Width = static_cast<int32_t>(8 * a.Caption.size());
  }
  if (portable) {
    TStallTextAction& a = FActions[5];
    a.Caption = StallText("提领金钱");
    a.X = 30, a.Y = 350, a.Width = 62;
  }
  Enabled = true;
  SetVisible(true);
}

TStallStockForm::~TStallStockForm() {
  auto& g = qel_StallStockForms[StallIndex(FKind)];
  if (g == this) g = nullptr;
}

void TStallStockForm::Open() {
  Rebuild();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TStallStockForm::CloseWindow() {
  auto& g = qel_StallStockForms[StallIndex(FKind)];
  if (g != this) return;
  g = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::FreeLater);
}

void TStallStockForm::Regain() {
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this)) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TStallStockForm::Rebuild() {
  FHovered = -1;
  FList->Clear();
  FRows = {};
  FRowCount = 0;
  if (!qel_Role1) return;
  for (const auto& slot : qel_Role1->FStallItems)
    if (slot && slot->ItemCode != 0) RefreshRow(*slot, true);
}

int TStallStockForm::IndexOfRow(int16_t code, int16_t value) const {
  return IndexOfStallRow(FRows.data(), FRowCount, code, value);
}

int TStallStockForm::CountInStall(int16_t code, int16_t value) const {
  const int i = IndexOfRow(code, value);
  return i < 0 ? 0 : FRows[static_cast<size_t>(i)].Count;
}

void TStallStockForm::RefreshRow(const StallEntry& s, bool returnToBody) {
  const std::string text = StallRowText(FKind, static_cast<uint16_t>(s.ItemCode), s.Count);
  int row = IndexOfRow(s.ItemCode, s.Value);
  if (row < 0) {
    if (s.Count == 0 || FRowCount >= kStallSlots) return;
    row = FList->AddItem(text);
    FRows[static_cast<size_t>(FRowCount++)] = s;
  } else {
    StallEntry& r = FRows[static_cast<size_t>(row)];
    if (s.Count < r.Count && returnToBody)
      for (int n = s.Count; n < r.Count; ++n)
        FBody->AddItemByKind(static_cast<uint16_t>(s.ItemCode), static_cast<uint16_t>(s.Value),
                             s.Grade, 0, 1);
    if (s.Count == 0) {
      FList->DeleteItem(row);
      std::move(FRows.begin() + row + 1, FRows.begin() + FRowCount, FRows.begin() + row);
      FRows[static_cast<size_t>(--FRowCount)] = StallEntry{};
      if (FHovered >= FRowCount) FHovered = -1;
      return;
    }
    r = s;
    FList->SetItemText(row, text);
  }
  if (IsStallItemPriced(s)) FList->SetItemColor(row, kStallPricedColour);
}

void TStallStockForm::ApplyPendingPrice(int16_t code, int16_t value) {
  const int row = IndexOfRow(code, value);
  if (row < 0) return;
  StallEntry& r = FRows[static_cast<size_t>(row)];
  if (CopyPendingPrice(FKind, r))
    FList->SetItemColor(row, IsStallItemPriced(r) ? kStallPricedColour : 0);
}

bool TStallStockForm::MayMoveItems() {
  if (FKind == TStallKind::Portable && PortableStall().SetUp != 0) return false;
  if (OwnStalling()) {
    TellPlayer(StallText("摆摊时不能做这件事"));
    return false;
  }
  if (FKind == TStallKind::Portable && PortableStallExpired()) {
    TellPlayer(StallText("摊位期限已到期！"));
    return false;
  }
  return true;
}

bool TStallStockForm::MayPut(uint16_t code, uint16_t value) {
  if (!MayMoveItems()) return false;
  const auto c = static_cast<int16_t>(code), v = static_cast<int16_t>(value);
  if (IndexOfRow(c, v) < 0 && qel_Role1 && qel_Role1->CountStallItems() >= kStallSlots) {
    TellPlayer(StallText("随身摊内的物品种类已达上限"));
    return false;
  }
  if (code == kStallBagEnlarger && qel_Role1 && qel_Role1->IsWaistPouchUsed()) {
    TellPlayer(StallText("请先卸下霹雳腰包上的东西"));
    return false;
  }
  if (code == kStallItem || (code != kPatchBag && !TransferClassAllowed(code)) ||
      GetItemSpecialClass(code) == 1) {
    TellPlayer(StallText("随身摊不能摆这种东西"));
    return false;
  }
  return true;
}

void TStallStockForm::PutOneItem(uint16_t code, uint16_t value, uint8_t grade, int32_t position) {
  if (!MayPut(code, value)) return;
  if (grade != StallDefaultGrade(code)) {
    TellPlayer(StallText("已使用过或已受损的物品不能放入随身摊"));
    return;
  }
  if (CountInStall(static_cast<int16_t>(code), static_cast<int16_t>(value)) >= kStockLimit) {
    TellPlayer(StallText("再也放不下这样物品"));
    return;
  }
  TNetCommon_Write w;
  w.WriteWord(code);
  w.WriteWord(value);
  w.WriteByte(grade);
  w.WriteWord(1);
  SendStallRequest(StallSettings(FKind).PutSub, w.Data());
  FBody->RemoveItem(code, value, position, FBody->CurrentTab() + 1, grade);
}

void TStallStockForm::AskPutItems(uint16_t code, uint16_t value) {
  if (!MayPut(code, value) || !qel_Role1) return;
  const uint8_t grade = StallDefaultGrade(code);
  int32_t n = qel_Role1->CountExactItems(code, value, grade);
  if (n == 0) {
    TellPlayer(StallText("无完整的物品可放入随身摊"));
    return;
  }
  const int c = CountInStall(static_cast<int16_t>(code), static_cast<int16_t>(value));
  if (c >= kStockLimit) {
    TellPlayer(StallText("再也放不下这样物品"));
    return;
  }
  n = std::min(n, kStockLimit - c);
  FPrompt = {code, value, grade, n};
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumber(
      QuantityPrompt(StallText("请输入要放入「"), StallItemName(code), StallText("」"), n), n,
      [this](bool ok, int32_t k) { PutItemsAnswered(ok, k); });
}

void TStallStockForm::PutItemsAnswered(bool ok, int32_t k) {
  if (!ok || k < 1 || k > FPrompt.Max) return;
  TNetCommon_Write w;
  w.WriteWord(FPrompt.Code);
  w.WriteWord(FPrompt.Value);
  w.WriteByte(FPrompt.Grade);
  w.WriteWord(k);
  SendStallRequest(StallSettings(FKind).PutSub, w.Data());
  FBody->RemoveItemByKind(FPrompt.Code, FPrompt.Value, k, FPrompt.Grade);
  Regain();
}

void TStallStockForm::TakeOneItem(int32_t row) {
  if (!MayMoveItems() || row < 0 || row >= FRowCount) return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  const StallEntry* slot = RoleSlot(r.ItemCode, r.Value);
  if (!slot) return;
  TNetCommon_Write w;
  w.WriteWord(slot->ItemCode);
  w.WriteWord(slot->Value);
  w.WriteWord(1);
  SendStallRequest(StallSettings(FKind).TakeSub, w.Data());
}

void TStallStockForm::AskTakeItems(int32_t row) {
  if (!MayMoveItems() || row < 0 || row >= FRowCount) return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  FPrompt = {static_cast<uint16_t>(r.ItemCode), static_cast<uint16_t>(r.Value), r.Grade, r.Count};
  if (!qel_TextInputForm) return;
  const TStallSettings& s = StallSettings(FKind);
  qel_TextInputForm->AskNumber(
      QuantityPrompt(StallText(s.TakePromptOpen), StallItemName(FPrompt.Code),
                     StallText(s.TakePromptClose), r.Count),
      r.Count, [this](bool ok, int32_t k) { TakeItemsAnswered(ok, k); });
}

void TStallStockForm::TakeItemsAnswered(bool ok, int32_t k) {
  if (!ok || k < 1 || k > FPrompt.Max) return;
  TNetCommon_Write w;
  w.WriteWord(FPrompt.Code);
  w.WriteWord(FPrompt.Value);
  w.WriteWord(k);
  SendStallRequest(StallSettings(FKind).TakeSub, w.Data());
  Regain();
}

void TStallStockForm::ShowRowInfo(int32_t row) {
  if (row == FHovered) return;
  FPriceLabel.clear();
  FPriceText.clear();
  FHovered = row;
  if (row < 0 || row >= FRowCount) {
    if (qel_MenuHandler && row < 0) qel_MenuHandler->SetPopup(nullptr);
    return;
  }
  const size_t k = StallIndex(FKind);
  if ((qel_StallPriceForms[k] && qel_StallPriceForms[k]->Visible) ||
      (qel_StallHawkForms[k] && qel_StallHawkForms[k]->Visible))
    return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  if (qel_ItemInfoForm1 && qel_MenuHandler)
    qel_ItemInfoForm1->ShowItemInfo(static_cast<uint16_t>(r.ItemCode),
                                    static_cast<uint16_t>(r.Value), r.Grade,
                                    FList->ScreenRect().Left - 150, qel_MenuHandler->MouseY, -1);
  FPriceText = StallPriceText(r);
  if (!FPriceText.empty()) FPriceLabel = StallText("单价=");
}

bool TStallStockForm::ActionShown(int n) const {
  const bool stalling = FKind == TStallKind::Portable ? PortableStalling() : OwnStalling();
  if (stalling) return n == 3;
  if (n == 5) return FKind == TStallKind::Portable;
  return n >= 0 && n <= 2;
}

int TStallStockForm::ActionAt(int32_t x, int32_t y) const {
  for (int n = 0; n < static_cast<int>(FActions.size()); ++n)
    if (ActionShown(n) && FActions[static_cast<size_t>(n)].Contains(x - Left, y - Top)) return n;
  return -1;
}

void TStallStockForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int n = ActionAt(x, y);
  if (n >= 0) RunAction(n);
}

namespace {

// The own character's point lies in a placed map item NPC's footprint (a
// stall's counts when it overlaps the stall area before the point).
bool OwnSpotTaken() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->GetMan(0) : nullptr;
  const auto& taken = CommandWindows().ItemNpcSpotTaken;
  return own && taken && taken(own->GetX(), own->GetY());
}

}  // namespace

bool TStallStockForm::RoomToSetUp() const {
  const Tqel_Man* own = qel_Mans ? qel_Mans->GetMan(0) : nullptr;
  if (!own) return false;
  const int32_t x = own->GetX(), y = own->GetY();
  const bool portable = FKind == TStallKind::Portable;
  const uint8_t scene = CurrentSceneKind();
  if (scene == 0) {
    // Walkable and free of the map item NPCs' cell blocks.
    for (int32_t c = (x - 140) / 16; c <= (x + 140) / 16; ++c)
      for (int32_t r = y / 16; r <= (y + 140) / 16; ++r)
        if ((qel_MapDrawer && qel_MapDrawer->IsBlockedCell(c, r)) || IsItemNpcCell(c, r))
          return false;
    return true;
  }
  if (scene == 1) {
    const int32_t half = portable ? 140 : 125, depth = portable ? 140 : 150;
    for (int32_t c = (x - half) / 20; c <= (x + half) / 20; ++c)
      for (int32_t r = y / 20; r <= (y + depth) / 20; ++r)
        if (qel_ElementSceneView && qel_ElementSceneView->IsBlocked(r, c)) return false;
    return true;
  }
  return false;
}

void TStallStockForm::RunAction(int n) {
  const bool portable = FKind == TStallKind::Portable;
  if (portable && PortableStallExpired() && n != 3 && n != 5) {
    TellPlayer(StallText("摊位期限已到期！"));
    return;
  }
  switch (n) {
    case 0:
      if (OwnStalling()) return TellPlayer(StallText("摆摊时不能做这件事"));
      if (!qel_Role1 || qel_Role1->CountStallItems() == 0)
        return TellPlayer(StallText("目前随身摊内无任何物品"));
      EnsureStallPriceForm(FKind).Open(this);
      return;
    case 1:
      if (OwnStalling()) return TellPlayer(StallText("摆摊时不能做这件事"));
      EnsureStallHawkForm(FKind).Open(this);
      return;
    case 2: {
      Tqel_Role* role = qel_Role1;
      if (!role || role->FGetOnCartID != 0 || role->FBoatId != 0)
        return TellPlayer(StallText("此地不宜摆摊"));
      if (portable ? PortableStalling() : OwnStalling()) return TellPlayer(StallText("摊位已经摆好了"));
      if (role->CountPricedStallItems() == 0)
        return TellPlayer(StallText("目前随身摊内无任何可供贩卖的物品"));
      const uint8_t scene = CurrentSceneKind();
      if (scene != 0 && scene != 1) return TellPlayer(StallText("此地不宜摆摊"));
      if (scene == 1 && !portable && qel_SceneCtrl && qel_SceneCtrl->FMapNo == kNoStallMap)
        return TellPlayer(StallText("此地不宜摆摊"));
      if (!RoomToSetUp() || OwnSpotTaken()) return TellPlayer(StallText("这个地方太小了"));
      if (portable) {
        // The stall style chooser's OK sends the set-up with the styles.
        CloseWindow();
        OpenStallFaceOffForm();
        return;
      }
      if (Tqel_Man* own = qel_Mans ? qel_Mans->GetMan(0) : nullptr) own->StopWalking();
      SendStallRequest(StallSettings(FKind).SetUpSub, std::string());
      CloseWindow();
      return;
    }
    case 3:
      if (!(portable ? PortableStalling() : OwnStalling())) return TellPlayer(StallText("还没摆摊子"));
      if (portable) PortableStall().SetUp = 0;
      SendStallRequest(StallSettings(FKind).PackSub, std::string());
      CloseWindow();
      return;
    case 5:
      if (!portable || qel_StallMoneyForm || !qel_MenuHandler) return;
      qel_StallMoneyForm = new Tdosk_InputEditForm_Money();
      qel_MenuHandler->AddWindow(qel_StallMoneyForm);
      qel_StallMoneyForm->FocusEditor();
      return;
    default:
      return;
  }
}

void TStallStockForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FBody->Paint();
  StallDraw(Left + 105, Top + 30, 0x0015, 0, StallText("身上"), true);
  StallDraw(Left + 325, Top + 30, 0x0015, 0, StallText("随身摊"), true);
  StallDraw(Left + 270, Top + 60, 0xF800, 0, StallText("红字-已设定价格可以贩卖"));
  StallDraw(Left + 325, Top + 340, 0x07E0, 0,
            StallText("目前已存放") + std::to_string(FRowCount) + StallText("种物品"));
  StallDraw(Left + 280, Top + 290, 0xFFFF, 0, FPriceLabel);
  StallDraw(Left + 280, Top + 310, 0xFFFF, 0, FPriceText);
  const int hot = qel_MenuHandler ? ActionAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY) : -1;
  for (int n = 0; n < static_cast<int>(FActions.size()); ++n) {
    if (!ActionShown(n)) continue;
    const TStallTextAction& a = FActions[static_cast<size_t>(n)];
    StallDraw(Left + a.X, Top + a.Y, n == hot ? kActionHotColour : kActionColour,
              n == hot ? kActionHotBack : 0, a.Caption);
  }
  if (FKind == TStallKind::Portable)
    StallDraw(Left + 130, Top + 350, 0xF800, 0,
              StallText("摊位内金额:") + std::to_string(PortableStall().CashBox));
}

void TStallStockForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
