#include "features/economy/storage/backpack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/talk_form.h"

TLorn_BackHandle* qel_BackHandle = nullptr;
TLorn_BackFormReciveObj* qel_BackForm = nullptr;

namespace {

constexpr uint8_t kBackpackFamily = 193, kBackpackGroup = 1, kBackpackTake = 2, kBackpackRefill = 3;
constexpr uint8_t kBackpackListSub = 1, kBackpackTooSoonSub = 2, kBackpackTakenSub = 3;

Tqel_Button* BackButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                        const std::string& pic, TNotifyEvent onPress) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(onPress);
  return b;
}

void SendBackpackRequest(const TNetCommon_Write& w) {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(w.Data());
}

}  // namespace

// ------------------------------------------------------------------ the list

TLorn_ListBoxBack::TLorn_ListBoxBack(Tqel_GrBasic* parent) : TLorn_BankListBox(parent) {}

bool TLorn_ListBoxBack::LineItem(int32_t line, uint16_t& code, uint16_t& value,
                                 uint8_t& grade) const {
  const TLorn_BackHandle* back = qel_BackHandle;
  if (!back || line < 0 || line >= back->FHeld) return false;
  code = static_cast<uint16_t>(back->FPlaces[static_cast<size_t>(line + 1)].ItemCode);
  value = 0;
  grade = 0;
  return code != 0;
}

void TLorn_ListBoxBack::MouseDown(TShiftState, int32_t x, int32_t y) {
  TLorn_BackHandle* back = qel_BackHandle;
  if (!back) return;
  if (FClicked && FClickTimer.Elapsed() < kBackpackClickMs) return;
  FClickTimer.Start();
  FClicked = true;
  const int32_t line = LineAt(x, y);
  // A click beside every line takes nothing (the last place is not asked
  // for again).
  if (line < 0) return;
  FSelectedLine = line + 1;
  if (FSelectedLine < 1 || FSelectedLine > kBackpackPlaces) return;
  back->SendTake(back->FPlaces[static_cast<size_t>(FSelectedLine)].Key, FSelectedLine);
}

// ---------------------------------------------------------------- the window

TLorn_BackFormReciveObj::TLorn_BackFormReciveObj() {
  SetBounds(230, 80, 232, 278);
  SetBorderWidth(4);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("get003");
  FList = new TLorn_ListBoxBack(this);
  FList->SetBounds(38, 44, 320, 280);
  FPageUp = BackButton(this, 357, 34, 18, 20, "Scr001", [this] { PageUp(); });
  FPageDown = BackButton(this, 357, 313, 18, 20, "Scr002", [this] { PageDown(); });
  FRefresh = BackButton(this, 140, 329, 48, 20, "yes001", [this] { RefreshClicked(); });
  FClose = BackButton(this, 210, 329, 48, 20, "yes002", [] {
    if (qel_BackHandle) qel_BackHandle->Close();
  });
  FCornerClose = BackButton(this, 370, 20, 16, 16, "cls002", [] {
    if (qel_BackHandle) qel_BackHandle->Close();
  });
}

void TLorn_BackFormReciveObj::PageUp() {
  if (FList->FFirstLine >= TLorn_BankListBox::kPageLines)
    FList->FFirstLine -= TLorn_BankListBox::kPageLines;
}

void TLorn_BackFormReciveObj::PageDown() {
  if (FList->FLineCount >= FList->FFirstLine + TLorn_BankListBox::kPageLines)
    FList->FFirstLine += TLorn_BankListBox::kPageLines;
}

void TLorn_BackFormReciveObj::RefreshClicked() {
  // The first click after the window was made always passes.
  if (FClicked && FClickTimer.Elapsed() < kBackpackClickMs) return TellPlayerUtf8("还未到刷新时间");
  if (qel_BackHandle) qel_BackHandle->Refresh();
  FClickTimer.Start();
  FClicked = true;
}

std::string TLorn_BackFormReciveObj::RefreshTimeText(int64_t elapsedMs) {
  if (elapsedMs > kBackpackRefreshMs) return plat::Utf8ToGbk("刷新时间:可刷新");
  int64_t s = (kBackpackRefreshMs - elapsedMs) / 1000;
  if (s <= 0) s = 1;
  return plat::Utf8ToGbk("刷新时间:") + std::to_string(s) + plat::Utf8ToGbk("秒");
}

void TLorn_BackFormReciveObj::Paint() {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const auto text = [](int32_t x, int32_t y, const std::string& s) {
    qel_Chinese->DrawText(x, y, 0, 0x07E0, 0, 180, 18, s, *qel_BackSurface, true);
  };
  const TLorn_BackHandle* back = qel_BackHandle;
  text(Left + 270, Top + 337, plat::Utf8ToGbk("已存放") + std::to_string(back ? back->FHeld : 0));
  text(Left + 340, Top + 337, plat::Utf8ToGbk("种物品"));
  text(Left + 20, Top + 337, RefreshTimeText(back ? back->SinceRefresh() : kBackpackRefreshMs + 1));
}

void TLorn_BackFormReciveObj::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------ the controller

TLorn_BackHandle::TLorn_BackHandle() {
  Reset();
  FForm = new TLorn_BackFormReciveObj();
  qel_BackForm = FForm;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FForm);
}

TLorn_BackHandle::~TLorn_BackHandle() {
  if (FForm) {
    FreeWindowNow(FForm);
  }
  if (qel_BackForm == FForm) qel_BackForm = nullptr;
  if (qel_BackHandle == this) qel_BackHandle = nullptr;
}

void TLorn_BackHandle::Reset() {
  FRefreshTimer.Reset();
  FRefreshMarked = false;
  FHeld = 0;
  FPlaces = {};
}

int64_t TLorn_BackHandle::SinceRefresh() const {
  return FRefreshMarked ? FRefreshTimer.Elapsed() : int64_t{kBackpackRefreshMs} + 1;
}

void TLorn_BackHandle::Open() {
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
  if (FForm && qel_MenuHandler) {
    if (!qel_MenuHandler->IsRegistered(FForm)) qel_MenuHandler->AddWindow(FForm);
    FForm->SetVisible(true);
    qel_MenuHandler->SetFocus(FForm);
    qel_MenuHandler->SetModal(true, FForm);
  }
  if (FFirstOpen) {
    FFirstOpen = 0;
    RequestRefresh();
  } else {
    ShowList();
  }
}

void TLorn_BackHandle::Close() {
  if (qel_MenuHandler) {
    if (FForm) qel_MenuHandler->QueueHide(FForm);
    if (qel_MenuHandler->ModalWindow == FForm) qel_MenuHandler->SetModal(false, nullptr);
  }
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
}

void TLorn_BackHandle::ShowList() {
  if (!FForm) return;
  FForm->FList->Clear();
  if (FHeld == 0) return TellPlayerUtf8("您没有任何物品");
  for (int32_t p = 1; p <= FHeld && p <= kBackpackPlaces; ++p) {
    const BackpackEntry& e = FPlaces[static_cast<size_t>(p)];
    const uint16_t code = static_cast<uint16_t>(e.ItemCode);
    const std::string name =
        GetItemIndex(code) == 0 ? std::string() : GetItemRecord(code).Name.Text();
    char padded[64];
    std::snprintf(padded, sizeof padded, "%-15s", name.c_str());
    FForm->FList->AddLine(std::string(padded) + " X " + std::to_string(e.Count));
  }
}

bool TLorn_BackHandle::RequestRefresh() {
  const int32_t free = FreePlaces();
  if (free < kBackpackRefreshFree) {
    TellPlayerUtf8("背包已有物品,暂时无法刷新");
  } else if (SinceRefresh() >= kBackpackRefreshMs) {
    SendRefresh(free);
    FRefreshTimer.Start();
    FRefreshMarked = true;
  } else {
    TellPlayerUtf8("还未到刷新时间");
  }
  return true;
}

void TLorn_BackHandle::SendRefresh(int32_t freePlaces) {
  if (freePlaces == 0) return;
  TNetCommon_Write w;
  w.WriteByte(kBackpackFamily);
  w.WriteByte(kBackpackGroup);
  w.WriteByte(kBackpackRefill);
  w.WriteByte(
      static_cast<uint8_t>(freePlaces > kBackpackPlaces || freePlaces < 0 ? 0 : freePlaces));
  SendBackpackRequest(w);
}

void TLorn_BackHandle::SendTake(int32_t key, int32_t place) {
  if (place < 1 || place > kBackpackPlaces) return;
  TNetCommon_Write w;
  w.WriteByte(kBackpackFamily);
  w.WriteByte(kBackpackGroup);
  w.WriteByte(kBackpackTake);
  w.WriteInt32(key);
  w.WriteByte(static_cast<uint8_t>(place));
  SendBackpackRequest(w);
}

void TLorn_BackHandle::TakeEntry(int32_t place) {
  if (place < 1 || place > kBackpackPlaces) return;
  const BackpackEntry& e = FPlaces[static_cast<size_t>(place)];
  if (e.Key != 0) SendTake(e.Key, place);
}

bool TLorn_BackHandle::AddEntry(const BackpackEntry& e) {
  // An entry without a key or an item holds no place: counted, it would
  // be overwritten by the next one and leave the count above the places.
  if (!e.Used()) return false;
  for (int32_t p = 1; p <= kBackpackPlaces; ++p) {
    BackpackEntry& slot = FPlaces[static_cast<size_t>(p)];
    if (slot.Used()) continue;
    slot = e;
    ++FHeld;
    return true;
  }
  return false;
}

bool TLorn_BackHandle::RemoveEntries(int32_t key) {
  bool removed = false;
  for (int32_t p = 1; p <= kBackpackPlaces; ++p) {
    BackpackEntry& slot = FPlaces[static_cast<size_t>(p)];
    if (!slot.Used() || slot.Key != key) continue;
    slot = {};
    --FHeld;
    removed = true;
  }
  if (removed) Compact();
  return removed;
}

int32_t TLorn_BackHandle::FindEntry(int32_t key) const {
  if (FHeld == 0) return 0;
  for (int32_t p = 1; p <= kBackpackPlaces; ++p) {
    const BackpackEntry& slot = FPlaces[static_cast<size_t>(p)];
    if (slot.Used() && slot.Key == key) return p;
  }
  return 0;
}

void TLorn_BackHandle::Compact() {
  for (int32_t p = 1; p < kBackpackPlaces; ++p) {
    if (FPlaces[static_cast<size_t>(p)].Used()) continue;
    for (int32_t q = p + 1; q <= kBackpackPlaces; ++q) {
      if (!FPlaces[static_cast<size_t>(q)].Used()) continue;
      FPlaces[static_cast<size_t>(p)] = FPlaces[static_cast<size_t>(q)];
      FPlaces[static_cast<size_t>(q)] = {};
      break;
    }
  }
}

void TLorn_BackHandle::LoadList(TNetMsgReader& body) {
  if (FForm) FForm->FList->Clear();
  if (body.ReadByte() != 0) {
    FPlaces = {};
    FHeld = 0;
    const uint16_t count = body.ReadWord();
    for (uint16_t k = 0; k < count; ++k) {
      std::string raw = body.ReadString();
      raw.resize(16, '\0');
      const auto i32 = [&](size_t at) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(raw[at])) |
                                    static_cast<uint32_t>(static_cast<uint8_t>(raw[at + 1])) << 8 |
                                    static_cast<uint32_t>(static_cast<uint8_t>(raw[at + 2])) << 16 |
                                    static_cast<uint32_t>(static_cast<uint8_t>(raw[at + 3])) << 24);
      };
      BackpackEntry e;
      e.Key = i32(0);
      e.Spare = static_cast<uint32_t>(i32(4));
      e.ItemCode = i32(8);
      e.Count = i32(12);
      AddEntry(e);
    }
    if (FHeld == 0 && count != 0) TellPlayerUtf8("您没有任何物品");
  }
  ShowList();
}

void TLorn_BackHandle::TakeResult(TNetMsgReader& body) {
  const int32_t key = body.ReadInt32();
  body.ReadByte();
  if (key <= 0) return;
  const int32_t place = FindEntry(key);
  if (place == 0) return;
  const BackpackEntry found = FPlaces[static_cast<size_t>(place)];
  const auto code = static_cast<uint16_t>(found.ItemCode);
  if (found.ItemCode < 0 || found.ItemCode > 0xFFFF || GetItemIndex(code) == 0) return;
  if (!RemoveEntries(key)) return;
  TellPlayer(plat::Utf8ToGbk("恭喜您领取了") + GetItemRecord(code).Name.Text() +
                                "*" + std::to_string(found.Count));
  ShowList();
}

void CreateBackpack() {
  if (!qel_BackHandle) qel_BackHandle = new TLorn_BackHandle();
}

void FreeBackpack() {
  delete qel_BackHandle;
  qel_BackHandle = nullptr;
}

void HandleBackpackNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the category
  const uint8_t sub = body.ReadByte();
  TLorn_BackHandle* back = qel_BackHandle;
  if (sub == kBackpackTooSoonSub) return TellPlayerUtf8("还未到刷新时间");
  if (!back) return;
  if (sub == kBackpackListSub) return back->LoadList(body);
  if (sub == kBackpackTakenSub) back->TakeResult(body);
}
