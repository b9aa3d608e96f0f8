#include "features/economy/storage/jewel_box.h"

#include <algorithm>

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

Tquov_JewelBox* qel_JewelBox = nullptr;

namespace {

constexpr uint8_t kTreasureBag = 4;
constexpr uint16_t kRowInk = 0xFFFF, kRowHotInk = 0xFFE0, kRowHotBack = 0xF800;
constexpr uint16_t kTitleInk = 0xFE04;

std::string JewelGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

Tqel_Button* BoxButton(Tqel_Form* parent, int32_t x, int32_t y, const char* picture) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, 12, 12);
  b->Picture = UiPicIndex(picture);
  b->Enabled = true;
  b->Visible = true;
  return b;
}

}  // namespace

bool IsTreasureItem(uint16_t item) {
  return (item >= 59201 && item <= 59300) || (item >= 61766 && item <= 61810);
}

Tquov_JewelBox::Tquov_JewelBox() {
  SetBounds(277, 24, 383, 460);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("psn001");
  FSkillPic = UiPicIndex("advskl04");
  FTrackPic = UiPicIndex("scr004");
  FUp = BoxButton(this, 256, 267, "scr007");
  FUp->OnPress = [this] { ScrollUp(); };
  FDown = BoxButton(this, 256, 425, "scr008");
  FDown->OnPress = [this] { ScrollDown(); };
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(257, kThumbTop - 2, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(kThumbBottom);
  FThumb->Top = kThumbTop;
  FThumb->Visible = true;
  FThumb->Enabled = true;
  FThumb->OnMove = [this] { ThumbMoved(); };
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(320, 30, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [this] { Close(); };
  FGrid = new TMorv_Grid(this);
  FGrid->SetBounds(64, 88, 272, 50);
  FGrid->SetBackgroundPic("market03");
  FGrid->Visible = true;
  FGrid->Setup(4, 5, 1, 0);
  FGrid->NoSwap = true;
  FGrid->AttachScrollBar(TRect{205, 0, 27, 168}, "scr001", TRect{209, 5, 18, 20}, "scr002",
                         TRect{209, 144, 18, 20}, "scr003", TRect{206, 28, 24, 20}, 120, 4);
  // Every treasure entry of the bag, however many (no byte counter).
  if (qel_Role1) {
    const int32_t n = std::clamp(qel_Role1->FBagLength[kTreasureBag], 0, kBagSize);
    for (int32_t i = 0; i < n; ++i) {
      const BagEntry& e = qel_Role1->Bag(kTreasureBag)[static_cast<size_t>(i)];
      if (IsTreasureItem(e.ItemCode)) FGrid->AppendItem(1, e.ItemCode, e.Value, e.Grade, 0);
    }
  }
  FGrid->OnRightClick = [this](uint16_t code, uint16_t, int32_t, int32_t, uint8_t, uint8_t) {
    AskStore(code);
  };
}

Tquov_JewelBox::~Tquov_JewelBox() {
  if (qel_JewelBox == this) qel_JewelBox = nullptr;
}

int32_t Tquov_JewelBox::LoadContents(const std::string& body) {
  FBox = {};
  int32_t k = 0;
  // Whole records only, and no more than the box's kinds: a longer body
  // cannot come from a box that holds 30.
  for (size_t at = 0; at + 3 <= body.size() && k < kKinds; at += 3, ++k) {
    TJewelBoxEntry& e = FBox[static_cast<size_t>(k)];
    e.ItemNo = static_cast<uint16_t>(static_cast<uint8_t>(body[at]) |
                                     (static_cast<uint8_t>(body[at + 1]) << 8));
    e.Count = static_cast<uint8_t>(body[at + 2]);
    const ItemRecord& r = GetItemRecord(e.ItemNo);
    e.Name = r.Name.Text();
    e.Weight = r.Weight;
  }
  return k;
}

void Tquov_JewelBox::Open(const std::string& body) {
  FEntries = LoadContents(body);
  FShownRows = std::min(FEntries, kVisibleRows);
  FOffset = 0;
  SyncThumb();
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_JewelBox::Close() {
  if (qel_JewelBox == this) qel_JewelBox = nullptr;
  DropWindow(this);
}

void Tquov_JewelBox::ScrollUp() {
  if (FOffset >= 1) --FOffset;
  SyncThumb();
}

void Tquov_JewelBox::ScrollDown() {
  if (FOffset < FEntries - kVisibleRows) ++FOffset;
  SyncThumb();
}

void Tquov_JewelBox::SyncThumb() {
  FThumb->Top = FEntries > kVisibleRows
                    ? kThumbTop + (kThumbBottom - kThumbTop) * FOffset / (FEntries - kVisibleRows)
                    : kThumbTop;
}

void Tquov_JewelBox::ThumbMoved() {
  if (FEntries <= kVisibleRows) return;
  FOffset =
      std::clamp((FEntries - kVisibleRows) * (FThumb->Top - kThumbTop) / (kThumbBottom - kThumbTop),
                 0, FEntries - kVisibleRows);
}

int32_t Tquov_JewelBox::RowAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < kRowLeft || rx >= kRowRight) return -1;
  for (int32_t i = 0; i < FShownRows; ++i) {
    const int32_t top = kRowTop + kRowPitch * i;
    if (ry >= top && ry < top + 16) return i;
  }
  return -1;
}

void Tquov_JewelBox::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  // The background's strip under the title, again under the contents.
  DrawUiPicRect(PicIndex, Left + 64, Top + 250, TRect{50, 72, 285, 130}, true);
  DrawUiPic(FSkillPic, Left + 96, Top + 267, true);
  FGrid->Paint();
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 118, Top + 58, 0, kTitleInk, 0, 180, 18,
                               JewelGbk("使用聚宝盒"), *qel_BackSurface, true);
}

void Tquov_JewelBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
    for (int32_t i = 0; i < FShownRows; ++i) {
      const int32_t k = FOffset + i;
      if (k < 0 || k >= FEntries) break;
      const TJewelBoxEntry& e = FBox[static_cast<size_t>(k)];
      const std::string text = e.Name + " " + std::to_string(e.Count);
      qel_Chinese->DrawText(Left + kRowLeft, Top + kRowTop + kRowPitch * i, 0,
                            i == hot ? kRowHotInk : kRowInk, i == hot ? kRowHotBack : 0, 128, 20,
                            text, *qel_BackSurface, i != hot);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_JewelBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t k = FOffset + row;
  if (k >= FEntries || !qel_TextInputForm) return;
  FClickedRow = row;
  FCurrentIndex = static_cast<uint8_t>(k);
  const TJewelBoxEntry& e = FBox[static_cast<size_t>(k)];
  FCurrentCount = e.Count;
  // The take-out prompt words it as the store prompt does. The answer
  // goes to the box open when it comes: a prompt can outlive the window
  // that asked (the stage's end frees it, a new box's modal dismisses the
  // prompt).
  qel_TextInputForm->AskNumber(
      JewelGbk("您将存入") + e.Name + JewelGbk("  请输入数量 1..") + std::to_string(e.Count),
      e.Count, [](bool ok, int32_t n) {
        if (qel_JewelBox) qel_JewelBox->TakeOut(ok, n);
      });
}

void Tquov_JewelBox::AskStore(uint16_t item) {
  // The first entry that is empty or holds the item is the item's: an
  // empty one takes the item at once (count 0), whatever the answer, and
  // is found again by the next store of the same item.
  int32_t k = -1;
  for (int32_t i = 0; i < kKinds && k < 0; ++i) {
    TJewelBoxEntry& e = FBox[static_cast<size_t>(i)];
    if (e.ItemNo == 0) {
      e.ItemNo = item;
      e.Count = 0;
      e.Name = GetItemRecord(item).Name.Text();
      k = i;
    } else if (e.ItemNo == item) {
      k = i;
    }
  }
  if (k < 0) return TellPlayer(JewelGbk("聚宝盒空间已满"));
  FCurrentIndex = static_cast<uint8_t>(k);
  FCurrentCount = FBox[static_cast<size_t>(k)].Count;
  if (FCurrentCount >= kMostOfAKind) return TellPlayer(JewelGbk("已超过存放上限"));
  FStoreItem = item;
  if (!qel_TextInputForm) return;
  const std::string& name = FBox[static_cast<size_t>(k)].Name;
  qel_TextInputForm->AskNumber(JewelGbk("您将存入") + name + JewelGbk("  请输入数量 1..") +
                                   std::to_string(kMostOfAKind - FCurrentCount),
                               kMostOfAKind - FCurrentCount, [](bool ok, int32_t n) {
                                 if (qel_JewelBox) qel_JewelBox->Store(ok, n);
                               });
}

void Tquov_JewelBox::Store(bool ok, int32_t n) {
  if (!ok || n <= 0) return;
  if (!qel_Role1 || qel_Role1->CountItemEntries(FStoreItem) < n ||
      n > kMostOfAKind - FCurrentCount) {
    TellPlayer(JewelGbk("输入数量不符"));
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub65(FStoreItem, static_cast<uint8_t>(n));
}

void Tquov_JewelBox::TakeOut(bool ok, int32_t n) {
  if (!ok || n <= 0 || FCurrentIndex >= kKinds) return;
  const TJewelBoxEntry& e = FBox[FCurrentIndex];
  if (e.Count < n) {
    TellPlayer(JewelGbk("输入数量不符"));
    return;
  }
  // The load test counts the entry's whole count, however few are taken.
  const int64_t load = qel_Role1 ? int64_t{qel_Role1->FLoad} : 0;
  const int64_t most = qel_Role1 ? int64_t{qel_Role1->GetMaxLoad()} : 0;
  if (most < int64_t{e.Count} * e.Weight + load) {
    TellPlayer(JewelGbk("负重不足"));
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub66(e.ItemNo, static_cast<uint8_t>(n));
}

namespace {

// 188/79: the treasure box's contents open the window; a second answer
// while it is open changes nothing.
void HandleJewelBox(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  if (qel_JewelBox) return;
  qel_JewelBox = new Tquov_JewelBox();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_JewelBox);
  qel_JewelBox->Open(body.ReadRest());
}

}  // namespace

void FreeJewelBox() {
  Tquov_JewelBox* w = qel_JewelBox;
  if (!w) return;
  qel_JewelBox = nullptr;
  FreeWindowNow(w);
}

void RegisterJewelBox(TClientRegistry& registry) {
  registry.AddSubRoute(188, 79, 79, &HandleJewelBox, "HandleJewelBox");
  registry.AddWindowClass("Tquov_JewelBox",
                          [] { return static_cast<Tqel_Form*>(new Tquov_JewelBox()); });
  registry.AddGameStageEnd(FreeJewelBox);
}
