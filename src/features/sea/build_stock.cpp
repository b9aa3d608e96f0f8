// The shipyard's stock window: its buttons and keys, the builders' bars,
// the chat line, and the frames and tooltips drawn over the scene.
#include "features/sea/build_stock.h"

#include "features/sea/build_ship.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_world.h"
#include "features/sea/ship_tables.h"
#include "foundation/tables/place_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_pop_form.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_pop.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"

TMorv_BuildStock* qel_BuildStock = nullptr;

namespace {

constexpr uint16_t kStockVkLeft = 37, kStockVkUp = 38, kStockVkRight = 39, kStockVkDown = 40;
constexpr plat::TRect kStockBarRects[4] = {
    {732, 136, 794, 148}, {732, 241, 794, 253}, {732, 346, 794, 358}, {732, 446, 794, 458}};
constexpr plat::TRect kStockDiscard{716, 540, 748, 584};
constexpr uint16_t kStockWhite = 0xFFFF, kBlue = 31, kGreen = 0x0540;

std::string StockGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

bool StockInside(const plat::TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

void StockText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap, int32_t line,
               const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, line, gbk, *qel_BackSurface, back == 0);
}

Tqel_Button* StockPictureButton(Tqel_Form* owner, const char* pic, int32_t l, int32_t t, int32_t w,
                                int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(l, t, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

// The range or defence line of a part code; empty for none.
std::string StockRangeLine(uint16_t code) {
  if (code == 20) return StockGbk("射程：长程");
  if (code == 21 || code == 22) return StockGbk("射程：中程");
  if (code == 23 || code == 24) return StockGbk("射程：短程");
  if (code >= 40 && code <= 44) return StockGbk("防御：") + SeaCargoNames.At(code - 38 + 1);
  if (code == 45)
    return StockGbk("防御：") + SeaCargoNames.At(2 + 1) + "," + SeaCargoNames.At(6 + 1);
  return std::string();
}

}  // namespace

std::vector<std::pair<int32_t, std::string>> TMorv_BuildStock::PartTipLines(uint16_t code,
                                                                            uint8_t durability) {
  std::vector<std::pair<int32_t, std::string>> lines;
  const ShipItemRecord* r = qel_BuildShip ? qel_BuildShip->PartRecord(code) : nullptr;
  lines.push_back({0, qel_BuildShip ? qel_BuildShip->PartName(code) : std::string()});
  lines.push_back({20, StockGbk("耐久度：") + std::to_string(durability)});
  const bool load = r && r->Load != 0;
  if (load) lines.push_back({40, StockGbk("置入量：") + std::to_string(r->Load)});
  if (r && r->Power != 0)
    lines.push_back({load ? 60 : 40, StockGbk("影响动力：") + std::to_string(r->Power)});
  const std::string range = StockRangeLine(code);
  if (!range.empty()) lines.push_back({load ? 80 : 60, range});
  return lines;
}

TMorv_BuildStock::TMorv_BuildStock() {
  SetBounds(0, 480, 800, 120);
  SetBorderWidth(0);
  FChatBack = UiPicIndex("seaf33");
  FDiscardLit = UiPicIndex("seaf31");
  FHoverFrame = UiPicIndex("seaf22");
  FSelectFrame = UiPicIndex("seaf23");
  FDone = StockPictureButton(this, "seaf21", 3, 8, 55, 26, [this] { LeaveYard(); });
  FChatEditor = new Tqel_Editor(this);
  FChatEditor->SetBounds(246, 12, 336, 20);
  FChatEditor->SetMaxLength(84);
  FChatEditor->OnEnter = [this](uint16_t, TShiftState) { ChatEnter(); };
  FChatEditor->OnPageUp = [this](uint16_t, TShiftState) {
    if (!qel_ControlForm) return;
    qel_ControlForm->HistoryBack();
    if (qel_ControlForm->FChatEditor) FChatEditor->SetText(qel_ControlForm->FChatEditor->Text);
  };
  FChatEditor->OnPageDown = [this](uint16_t, TShiftState) {
    if (!qel_ControlForm) return;
    qel_ControlForm->HistoryForward();
    if (qel_ControlForm->FChatEditor) FChatEditor->SetText(qel_ControlForm->FChatEditor->Text);
  };
  FChatEditor->SetVisible(true);
  FChannelPop = new TMorv_ChannelPop(1);
  FChannelPop->FSetChannel = [](int32_t i) {
    if (qel_BuildStock) qel_BuildStock->SetChannel(i);
  };
  FChannelMenuButton = StockPictureButton(this, "btn001", 153, 12, 20, 20, [this] {
    if (FChannelPop) ShowPopupAt(FChannelPop, 0, 0);
  });
  FChannelButton = new TMorv_DlgButton(this);
  FChannelButton->SetBounds(173, 13, 76, 20);
  FChannelButton->FChatEditor = FChatEditor;
  FChannelButton->CopyFromControlBar();
  // Focusing the chat line shows the window's controls: a ship without a
  // row B keeps its arrows hidden.
  FChannelButton->OnChannelChanged = [this](int32_t) { HideRowBForKindOne(); };
  FChannelButton->SetVisible(true);
  FRowsBack = StockPictureButton(this, "seaf29", 23, 74, 28, 28, [this] { RowsBack(); });
  FRowsForward = StockPictureButton(this, "seaf30", 658, 74, 28, 28, [this] { RowsForward(); });
  FRowALeft = StockPictureButton(this, "seaf27", 136, -88, 16, 16, [this] { RowALeft(); });
  FRowARight = StockPictureButton(this, "seaf28", 552, -88, 16, 16, [this] { RowARight(); });
  FRowBLeft = StockPictureButton(this, "seaf27", 166, -32, 16, 16, [this] { RowBLeft(); });
  FRowBRight = StockPictureButton(this, "seaf28", 509, -32, 16, 16, [this] { RowBRight(); });
  FEntryUp = StockPictureButton(this, "seaf25", 62, 72, 11, 10, [this] { EntryPrevious(); });
  FEntryDown = StockPictureButton(this, "seaf26", 62, 89, 11, 10, [this] { EntryNext(); });
}

TMorv_BuildStock::~TMorv_BuildStock() {
  if (qel_BuildStock == this) qel_BuildStock = nullptr;
  if (FChannelPop && qel_MenuHandler) {
    qel_MenuHandler->RemoveWindow(FChannelPop);
    if (qel_MenuHandler->Popup == FChannelPop) qel_MenuHandler->Popup = nullptr;
    if (qel_MenuHandler->Hovered == FChannelPop) qel_MenuHandler->Hovered = nullptr;
    if (qel_MenuHandler->PrevHovered == FChannelPop) qel_MenuHandler->PrevHovered = nullptr;
  }
  delete FChannelPop;
  FChannelPop = nullptr;
}

TMorv_BuildStock& OpenBuildStock() {
  if (qel_BuildStock) return *qel_BuildStock;
  auto* w = new TMorv_BuildStock();
  qel_BuildStock = w;
  w->SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(w);
    // The channel pop-up is a window of its own, painted over the strip
    // when shown.
    qel_MenuHandler->AddWindow(w->FChannelPop);
  }
  w->FocusChat();
  w->HideRowBForKindOne();
  return *w;
}

void TMorv_BuildStock::CloseWindow() {
  for (auto& b : FBars) b.reset();
  if (qel_BuildStock == this) qel_BuildStock = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_BuildStock::FocusChat() {
  if (qel_MenuHandler && FChatEditor) qel_MenuHandler->SetFocus(FChatEditor);
}

void TMorv_BuildStock::HideRowBForKindOne() {
  if (qel_BuildShip && qel_BuildShip->FShipKind == 1) {
    FRowBLeft->SetVisible(false);
    FRowBRight->SetVisible(false);
  }
}

bool TMorv_BuildStock::Dragging() const {
  return !qel_BuildShip || qel_BuildShip->FDrag != 0;
}

void TMorv_BuildStock::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (qel_BuildShip) qel_BuildShip->PickUp(x, y);
}

void TMorv_BuildStock::Key(uint16_t key) {
  if (key == kStockVkUp) EntryPrevious();
  if (key == kStockVkDown) EntryNext();
  if (key == kStockVkLeft) RowsBack();
  if (key == kStockVkRight) RowsForward();
}

void TMorv_BuildStock::LeaveYard() {
  TMorv_BuildShip* e = qel_BuildShip;
  if (!e || e->FMaking || !e->IsCaptain()) return;
  sea::SendShip(7, std::string(1, static_cast<char>(e->FShip)));
}

void TMorv_BuildStock::RowsBack() {
  if (Dragging()) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  if (e.FFirstRow < 2) return FRowsBack->SetVisible(false);
  FRowsForward->SetVisible(true);
  --e.FFirstRow;
  if (e.FSelectedSlot > 0)
    FShownEntry =
        static_cast<uint8_t>(e.FRowEntry[static_cast<size_t>(e.RowOfSlot(e.FSelectedSlot))]);
}

void TMorv_BuildStock::RowsForward() {
  if (Dragging()) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  if (e.FFirstRow > 5) return FRowsForward->SetVisible(false);
  FRowsBack->SetVisible(true);
  ++e.FFirstRow;
  if (e.FSelectedSlot > 0)
    FShownEntry =
        static_cast<uint8_t>(e.FRowEntry[static_cast<size_t>(e.RowOfSlot(e.FSelectedSlot))]);
}

void TMorv_BuildStock::EntryPrevious() {
  if (Dragging() || qel_BuildShip->FSelectedSlot == 0) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  int& entry = e.FRowEntry[static_cast<size_t>(e.RowOfSlot(e.FSelectedSlot))];
  if (entry < 2) return FEntryUp->SetVisible(false);
  FEntryDown->SetVisible(true);
  --entry;
  FShownEntry = static_cast<uint8_t>(entry);
}

void TMorv_BuildStock::EntryNext() {
  if (Dragging() || qel_BuildShip->FSelectedSlot == 0) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  const int row = e.RowOfSlot(e.FSelectedSlot);
  if (row < 1 || row > kStockRows) return;
  int& entry = e.FRowEntry[static_cast<size_t>(row)];
  if (entry >= 1 && entry < kStockEntries &&
      e.FStock[static_cast<size_t>(row)][static_cast<size_t>(entry + 1)].Filled) {
    FEntryUp->SetVisible(true);
    ++entry;
    FShownEntry = static_cast<uint8_t>(entry);
    return;
  }
  FEntryDown->SetVisible(false);
}

void TMorv_BuildStock::RowALeft() {
  if (Dragging()) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  if (e.FRowAStart < 14) return FRowALeft->SetVisible(false);
  FRowARight->SetVisible(true);
  --e.FRowAStart;
}

void TMorv_BuildStock::RowARight() {
  if (Dragging()) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  if (e.FRowAStart >= 23 || !e.FCells[static_cast<size_t>(e.FRowAStart + 5)].Present)
    return FRowARight->SetVisible(false);
  FRowALeft->SetVisible(true);
  ++e.FRowAStart;
}

void TMorv_BuildStock::RowBLeft() {
  if (Dragging()) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  if (e.FRowBStart < 29) return FRowBLeft->SetVisible(false);
  FRowBRight->SetVisible(true);
  --e.FRowBStart;
}

void TMorv_BuildStock::RowBRight() {
  if (Dragging()) return;
  TMorv_BuildShip& e = *qel_BuildShip;
  if (e.FRowBStart >= 39 || !e.FCells[static_cast<size_t>(e.FRowBStart + 4)].Present)
    return FRowBRight->SetVisible(false);
  FRowBLeft->SetVisible(true);
  ++e.FRowBStart;
}

void TMorv_BuildStock::ShowEntryArrows(bool on) {
  FEntryUp->SetVisible(on);
  FEntryDown->SetVisible(on);
}

void TMorv_BuildStock::ChatEnter() {
  if (!qel_ControlForm || !qel_ControlForm->FChatEditor || !FChatEditor) return;
  qel_ControlForm->FChatEditor->SetText(FChatEditor->Text);
  qel_ControlForm->SendChatLine();
  if (qel_ControlForm->FChatEditor->Text != FChatEditor->Text) FChatEditor->Clear();
}

void TMorv_BuildStock::SelectChannel(int32_t index) {
  if (index < 0 || index > 8 || !FChannelButton) return;
  FChannelButton->FChannel = index;
  const std::string caption = FChannelButton->FChannelCaptions[static_cast<size_t>(index)];
  FChannelButton->SetCaption(caption);
  MirrorChannelOnControlBar(index, caption);
  FocusChat();
  HideRowBForKindOne();
}

void TMorv_BuildStock::SetChannel(int32_t index) {
  SelectChannel(index);
  if (index == 1 && qel_SelectTalkerForm) qel_SelectTalkerForm->ResetInput();
}

void TMorv_BuildStock::SetTalkTargetByName(const std::string& name) {
  if (TakeWhisperPartnerByName(name)) SelectChannel(1);
}

void TMorv_BuildStock::RequestPartDone(int slot) {
  if (!qel_BuildShip) return;
  sea::SendShip(4, std::string{static_cast<char>(qel_BuildShip->FShip), static_cast<char>(slot)});
}

void TMorv_BuildStock::StartBar(int slot) {
  if (slot < 1 || slot > kBuilderSlots) return;
  auto bar = std::make_unique<TMorv_TimeBar>();
  bar->Setup(3, plat::TRect{0, 0, 48, 6}, kStockBarRects[slot - 1], 21, 31, 120);
  FBars[static_cast<size_t>(slot)] = std::move(bar);
}

void TMorv_BuildStock::FreeBar(int slot) {
  if (slot >= 1 && slot <= kBuilderSlots) FBars[static_cast<size_t>(slot)].reset();
}

void TMorv_BuildStock::TickBars() {
  TMorv_BuildShip* e = qel_BuildShip;
  for (size_t s = 1; s <= kBuilderSlots; ++s) {
    TMorv_TimeBar* bar = FBars[s].get();
    if (!bar) continue;
    bar->Update();
    bar->Draw();
    if (!bar->FDone) continue;
    if (e) {
      const std::string own = sea::PlayerName(sea::OwnId());
      if (e->IsCaptain() || (!own.empty() && own == e->FBuilders[s].Worker))
        RequestPartDone(static_cast<int>(s));
      e->FAnim[s] = TMorv_BuildShip::TBuilderAnimation();
      if (e->FOwnBuildSlot == s) e->FOwnBuildSlot = 0;
    }
    FBars[s].reset();
  }
}

void TMorv_BuildStock::Paint() {
  TMorv_BuildShip* e = qel_BuildShip;
  if (FChatEditor && FChatEditor->Visible) {
    DrawUiPic(FChatBack, 152, 490, true);
    if (e) {
      const std::string kind = ShipKindName(e->FShipKind);
      StockText(142 + (112 - 8 * static_cast<int32_t>(kind.size())) / 2, 342, 21, 0, 200, 16, kind);
    }
  }
  if (!e) return;
  StockText(75 + (138 - 8 * static_cast<int32_t>(e->FShipName.size())) / 2, 19, 0xFFE0, 0, 200, 16,
            e->FShipName);
  TickBars();
  for (int s = 1; s <= kBuilderSlots; ++s) {
    const TShipPartSlot& b = e->FBuilders[static_cast<size_t>(s)];
    if (b.Filled) StockText(730, 148 + 105 * (s - 1), kStockWhite, kGreen, 128, 16, b.Worker);
  }
}

void TMorv_BuildStock::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TMorv_BuildShip* e = qel_BuildShip;
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  if (e && StockInside(kStockDiscard, mx, my)) {
    if (e->FDrag != 0) DrawUiPic(FDiscardLit, 716, 540, true);
    StockText(748, 564, 0x0841, 0xFFE0, 100, 20, StockGbk("丢弃"));
  }
  if (e && e->FSelectedSlot > 0) {
    const plat::TRect r = TMorv_BuildShip::StockRect(e->FSelectedSlot);
    DrawUiPic(FSelectFrame, r.Left, r.Top, true);
  }
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
  if (!e) return;
  const auto tip = [&](uint16_t code, uint8_t durability, bool entryNumber) {
    const auto lines = PartTipLines(code, durability);
    int32_t last = 0;
    for (const auto& [dy, text] : lines) {
      StockText(mx + 15, my - 40 + dy, kStockWhite, kBlue, 200, 16, text);
      last = dy;
    }
    if (entryNumber) {
      // One line below the range line, or in its place when there is none.
      const ShipItemRecord* r = e->PartRecord(code);
      const int32_t rangeY = r && r->Load != 0 ? 80 : 60;
      const int32_t y = StockRangeLine(code).empty() ? rangeY : last + 20;
      StockText(mx + 15, my - 40 + y, kStockWhite, kGreen, 24, 16, std::to_string(FShownEntry));
    }
  };
  if (!e->FMaking && e->FDrag == 0) {
    if (const int s = TMorv_BuildShip::BuilderSlotAt(mx, my); s > 0) {
      const TShipPartSlot& b = e->FBuilders[static_cast<size_t>(s)];
      StockText(mx - 8 * static_cast<int32_t>(b.Name.size()), my - 20, kStockWhite, kBlue, 200, 16,
                b.Name);
      if (!b.Filled) {
        const plat::TRect r = TMorv_BuildShip::BuilderRect(s);
        DrawUiPic(FHoverFrame, r.Left, r.Top, true);
      }
    } else if (const int slot = TMorv_BuildShip::StockSlotAt(mx, my); slot > 0) {
      const TShipPartSlot& entry = e->SelectedEntry(e->RowOfSlot(slot));
      if (entry.Filled) {
        const plat::TRect r = TMorv_BuildShip::StockRect(slot);
        DrawUiPic(FHoverFrame, r.Left, r.Top, true);
        tip(entry.Code, entry.Durability, slot == e->FSelectedSlot);
      }
    } else if (const int p = TMorv_BuildShip::HullPositionAt(mx, my); p > 0) {
      const int cell = e->CellOfPosition(p);
      if (cell == kCaptainsRoom) {
        StockText(mx + 15, my - 40, kStockWhite, kBlue, 200, 16, StockGbk("舰长室"));
      } else if (cell >= 1 && cell <= kShipCells && e->FCells[static_cast<size_t>(cell)].Filled) {
        const TShipPartSlot& c = e->FCells[static_cast<size_t>(cell)];
        const plat::TRect r = TMorv_BuildShip::HullRect(p);
        DrawUiPic(FHoverFrame, r.Left, r.Top, true);
        tip(c.Code, c.Durability, false);
      }
    }
  }
  const struct {
    plat::TRect r;
    const char* hint;
  } keys[] = {{{62, 72, 72, 83}, "快键 按「↑」"},
              {{62, 89, 72, 100}, "快键 按「↓」"},
              {{23, 74, 51, 108}, "快键 按「←」"},
              {{658, 74, 686, 108}, "快键 按「→」"}};
  for (const auto& k : keys)
    if (StockInside(k.r, mx - Left, my - Top))
      StockText(mx + 15, my, 0x0841, 0xFFE0, 200, 20, StockGbk(k.hint));
  if (e->FDrag > 100) {
    const plat::TRect r = TMorv_BuildShip::HullRect(e->FDrag - 100);
    DrawUiPic(FSelectFrame, r.Left, r.Top, true);
  }
  if (e->FDrag != 0) DrawUiPic(FHoverFrame, mx - 30, my - 30, true);
}
