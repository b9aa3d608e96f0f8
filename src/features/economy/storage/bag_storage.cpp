#include "features/economy/storage/bag_storage.h"

#include <algorithm>
#include <cstdio>

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/lists/storage_lists.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

TMorv_SuperPiLi* qel_SuperPiLi = nullptr;

namespace {

constexpr uint8_t kBagOpenSub = 177, kBagStoredSub = 178, kBagTakenSub = 179, kBagNotEmptySub = 180;
constexpr uint8_t kBagStoreRequest = 173, kBagTakeRequest = 174;

uint8_t ItemWeight(uint16_t code) {
  return GetItemIndex(code) == 0 ? 0 : GetItemRecord(code).Weight;
}

Tqel_Button* PiLiButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                        const std::string& pic, TNotifyEvent onPress) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(onPress);
  return b;
}

// The entries of 5 bytes that follow a sub-code; a cut-short rest is no entry.
struct TBagStorageEntry {
  uint16_t Code, Value;
  uint8_t Grade;
};
std::vector<TBagStorageEntry> ReadBagEntries(TNetMsgReader& body) {
  std::vector<TBagStorageEntry> out;
  while (body.Remaining() >= 5) {
    TBagStorageEntry e{};
    e.Code = body.ReadWord();
    e.Value = body.ReadWord();
    e.Grade = body.ReadByte();
    out.push_back(e);
  }
  return out;
}

}  // namespace

bool IsHundredBagStorable(uint16_t code) {
  if (code == 58404 || code == 58405 || code == 58406) return true;
  const uint8_t transferClass = GetItemIndex(code) == 0 ? 0 : GetItemRecord(code).DropClass;
  return !(transferClass == 4 || transferClass == 8 || transferClass == 12 || code == 40943);
}

TMorv_SuperPiLi::TMorv_SuperPiLi(uint8_t mode) : FMode(mode == 1 ? 1 : 2) {
  SetBounds(170, 80, 520, 361);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("cwugon3");
  if (qel_Role1) qel_Role1->GetCarriedWeight();
  FConfirm = PiLiButton(this, 175, 300, 48, 20, "yes001", [this] { Confirm(); });
  FReturn = PiLiButton(this, 300, 300, 48, 20, "yes002", [this] { ReturnAll(); });
  FClose = PiLiButton(this, 490, 15, 16, 16, "cls002", [this] { CloseWindow(); });
  FSort = PiLiButton(this, 236, 100, 12, 12, "scr009", [this] { FLeft->SortItems(); });
  FSort->SetCaption("s");
  FLeft = new TMorv_Grid(this);
  FLeft->SetBounds(23, 118, 185, 202);
  FLeft->SetBackgroundPic("market03");
  if (FMode == 1)
    FLeft->Setup(0, 0, 0, 0);
  else
    FLeft->Setup(4, 5, 0, 2);
  FRight = new TMorv_Grid(this);
  FRight->SetBounds(264, 118, 185, 202);
  FRight->SetBackgroundPic("market03");
  FRight->Setup(4, 5, 0, 2);
  const auto index = [](int32_t i) { return i; };
  if (FMode == 1) {
    FLeft->OnRightClick = [this, index](uint16_t c, uint16_t v, int32_t, int32_t i, uint8_t,
                                        uint8_t g) { ChooseToStore(c, v, g, index(i)); };
    // A drop back into the bags always goes; the places shown are those
    // after the move, one chosen item fewer.
    FLeft->OnAccept = [this](uint16_t, int32_t) {
      RecountFreePlaces();
      ++FFreePlaces;
      return true;
    };
    FRight->OnAccept = [this](uint16_t c, int32_t) { return StoreCheck(c); };
    // The accept check sees only the code: an activated piece is refused
    // once its value and grade are known, as a right click refuses it.
    FRight->OnDropIn = [this](uint16_t c, uint16_t v, const std::string&, int32_t, uint8_t,
                              uint8_t g) {
      if (!RejectActivatedItem(c, v, g)) return true;
      RecountFreePlaces();
      return false;
    };
  } else {
    FLeft->OnRightClick = [this](uint16_t c, uint16_t v, int32_t, int32_t i, uint8_t, uint8_t g) {
      ChooseToTake(c, v, g, i);
    };
    FRight->OnAccept = [this](uint16_t c, int32_t) { return TakeCheck(c); };
  }
  FRight->OnRightClick = [this](uint16_t c, uint16_t v, int32_t, int32_t i, uint8_t, uint8_t g) {
    PutBack(c, v, g, i);
  };
}

int32_t TMorv_SuperPiLi::ChosenCount() const {
  int32_t n = 0;
  if (FRight->TabListCount() > 0)
    for (const TGridItem& r : FRight->TabLists[0])
      if (r.ItemCode != 0) ++n;
  return n;
}

int32_t TMorv_SuperPiLi::ChosenWeight() const {
  int32_t w = 0;
  if (FRight->TabListCount() > 0)
    for (const TGridItem& r : FRight->TabLists[0])
      if (r.ItemCode != 0) w += ItemWeight(r.ItemCode);
  return w;
}

void TMorv_SuperPiLi::RecountFreePlaces() {
  FFreePlaces = kHundredBagPlaces - static_cast<int32_t>(FStorage.size()) - ChosenCount();
}

void TMorv_SuperPiLi::Fill(TNetMsgReader& body) {
  // One list of at most the storage's size: a longer body is not the bag's.
  for (const TBagStorageEntry& e : ReadBagEntries(body)) {
    if (static_cast<int32_t>(FStorage.size()) >= kHundredBagPlaces) break;
    char text[32];
    std::snprintf(text, sizeof text, "%.5d%.5d%.3d", e.Code, e.Value, e.Grade);
    FStorage.emplace_back(text);
    if (FMode == 2) FLeft->PutItem(1, e.Code, e.Value, e.Grade, 0);
  }
  RecountFreePlaces();
  if (!qel_MenuHandler) return;
  SetVisible(true);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

bool TMorv_SuperPiLi::StoreCheck(uint16_t code) {
  // One capacity rule for a click and a drop: the storage never passes 100.
  if (static_cast<int32_t>(FStorage.size()) + ChosenCount() >= kHundredBagPlaces) {
    TellPlayerUtf8("数量过多");
    return false;
  }
  if (!IsHundredBagStorable(code)) {
    TellPlayerUtf8("此物品不可存放");
    return false;
  }
  FFreePlaces = kHundredBagPlaces - 1 - static_cast<int32_t>(FStorage.size()) - ChosenCount();
  return true;
}

void TMorv_SuperPiLi::ChooseToStore(uint16_t code, uint16_t value, uint8_t grade, int32_t index) {
  if (!StoreCheck(code)) return;
  if (RejectActivatedItem(code, value, grade)) return RecountFreePlaces();
  FLeft->RemoveItem(code, value, index, FLeft->CurrentTab() + 1, grade);
  FRight->AppendItem(1, code, value, grade, 1);
  RecountFreePlaces();
}

bool TMorv_SuperPiLi::TakeCheck(uint16_t code) {
  const Tqel_Role* role = qel_Role1;
  if (!role) return false;
  if (ChosenWeight() + ItemWeight(code) + role->GetCarriedWeight() > role->GetMaxLoad()) {
    TellPlayerUtf8("负重不足");
    return false;
  }
  if (role->CountCarriedEntries(Tqel_Role::Bag5::Exclude) + ChosenCount() + 1 >
      kHundredBagMaxCarried) {
    TellPlayerUtf8("空间不足");
    return false;
  }
  return true;
}

void TMorv_SuperPiLi::ChooseToTake(uint16_t code, uint16_t value, uint8_t grade, int32_t index) {
  const Tqel_Role* role = qel_Role1;
  if (!role) return;
  if (role->GetCarriedWeight() + ChosenWeight() + ItemWeight(code) > role->GetMaxLoad()) {
    return TellPlayerUtf8("身上负重已满");
  }
  if (role->CountCarriedEntries(Tqel_Role::Bag5::Include) + ChosenCount() >=
      kHundredBagMaxCarried) {
    return TellPlayerUtf8("空间不足");
  }
  FLeft->RemoveItem(code, value, index, 1, grade);
  FRight->AppendItem(1, code, value, grade, 1);
}

void TMorv_SuperPiLi::PutBack(uint16_t code, uint16_t value, uint8_t grade, int32_t index) {
  FRight->RemoveItem(code, value, index, 1, grade);
  if (FMode == 1) {
    FLeft->AddItemByKind(code, value, grade, 0, 1);
    RecountFreePlaces();
  } else {
    FLeft->AppendItem(1, code, value, grade, 1);
  }
}

void TMorv_SuperPiLi::ReturnAll() {
  if (FRight->TabListCount() == 0) return;
  const std::vector<TGridItem> chosen = FRight->TabLists[0];
  for (size_t i = 0; i < chosen.size(); ++i)
    if (chosen[i].ItemCode != 0)
      PutBack(chosen[i].ItemCode, chosen[i].Value, chosen[i].Grade, static_cast<int32_t>(i));
}

void TMorv_SuperPiLi::Confirm() {
  std::string payload;
  if (FRight->TabListCount() > 0)
    for (const TGridItem& r : FRight->TabLists[0]) {
      if (r.ItemCode == 0) continue;
      TNetCommon_Write w;
      w.WriteWord(r.ItemCode);
      w.WriteWord(r.Value);
      w.WriteByte(r.Grade);
      payload += w.Data();
    }
  if (!payload.empty() && qel_MsgSender)
    qel_MsgSender->SendCode152(FMode == 1 ? kBagStoreRequest : kBagTakeRequest, payload);
  if (!payload.empty() && FMode == 2 && qel_Role1) {
    bool left = false;
    if (FLeft->TabListCount() > 0)
      for (const TGridItem& r : FLeft->TabLists[0]) left = left || r.ItemCode != 0;
    qel_Role1->FHundredBagHoldsItems = left ? 1 : 0;
  }
  CloseWindow();
}

void TMorv_SuperPiLi::CloseWindow() {
  if (qel_SuperPiLi == this) qel_SuperPiLi = nullptr;
  DropWindow(this);
}

void TMorv_SuperPiLi::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  for (const int32_t y : {85, 110, 157, 225}) {
    const int32_t rowTop = y == 85 || y == 110 ? 125 : y == 157 ? 195 : 271;
    const int32_t rowBottom = y == 85 || y == 110 ? 150 : y == 157 ? 230 : 311;
    for (const auto& [x0, x1] : {std::pair{27, 247}, std::pair{270, 487}})
      DrawUiPicRect(Picture, Left + x0, Top + y, plat::TRect{x0, rowTop, x1, rowBottom}, true);
  }
  FLeft->Paint();
  FRight->Paint();
  if (!qel_Chinese || !qel_BackSurface) return;
  const auto large = [&](int32_t x, int32_t y, const char* utf8) {
    qel_Chinese->DrawLargeText(Left + x, Top + y, 0, 0xFFFF, 0, 200, 24, plat::Utf8ToGbk(utf8),
                               *qel_BackSurface, true);
  };
  if (FMode == 1) {
    large(330, 50, "存放物品");
    qel_Chinese->DrawText(Left + 330, Top + 101, 0, 0xFFFF, 0, 200, 18,
                          plat::Utf8ToGbk("剩余空间：") + std::to_string(FFreePlaces),
                          *qel_BackSurface, true);
  } else {
    large(106, 50, "百纳袋");
    large(330, 50, "取出物品");
  }
}

void TMorv_SuperPiLi::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

bool IsHundredBagSubCode(uint8_t sub) {
  return sub >= kBagOpenSub && sub <= kBagNotEmptySub;
}

void HandleHundredBag184(uint8_t sub, TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  if (sub == kBagOpenSub) {
    if (!role->TestItemCount(kHundredBagItem, 0, 1)) return;
    const uint8_t mode = qel_HundredBagMode == 1 ? 1 : 2;
    if (mode == 2) {
      if (role->GetCarriedWeight() > role->GetMaxLoad()) return TellPlayerUtf8("身上负重已满");
      if (role->CountCarriedEntries(Tqel_Role::Bag5::Include) > kHundredBagMaxCarried - 1)
        return TellPlayerUtf8("空间不足");
    }
    FreeBagStorage();
    qel_SuperPiLi = new TMorv_SuperPiLi(mode);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SuperPiLi);
    return qel_SuperPiLi->Fill(body);
  }
  if (sub == kBagNotEmptySub) {
    role->FHundredBagHoldsItems = body.ReadByte() == 1 ? 1 : 0;
    return;
  }
  // What was stored or taken out counts only while the bag item is carried.
  if (!role->TestItemCount(kHundredBagItem, 0, 1)) return;
  const std::vector<TBagStorageEntry> entries = ReadBagEntries(body);
  if (entries.empty()) return;
  if (sub == kBagStoredSub) {
    TellPlayerUtf8("放置物品成功");
    role->FHundredBagHoldsItems = 1;
    // A stored piece leaves the bags idle, else from a shortcut slot.
    for (const TBagStorageEntry& e : entries)
      if (!role->RemoveItem(e.Code, e.Value, e.Grade, kStateIdle))
        role->RemoveItem(e.Code, e.Value, e.Grade, kStateInShortcut);
  } else if (sub == kBagTakenSub) {
    TellPlayerUtf8("取出物品成功");
    for (const TBagStorageEntry& e : entries)
      if (!role->AddItem(e.Code, e.Value, e.Grade, kStateIdle)) break;
  }
}

void FreeBagStorage() {
  TMorv_SuperPiLi* w = qel_SuperPiLi;
  if (!w) return;
  qel_SuperPiLi = nullptr;
  FreeWindowNow(w);
}
