#include "features/social/competition/tournament_prize_form.h"

#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/competition/tournament_prize_table.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

Tqel_PrizeForm* qel_PrizeForm = nullptr;

// ------------------------------------------------------------- the window

Tqel_PrizeForm::Tqel_PrizeForm() {
  SetBounds(140, 60, 511, 413);
  Picture = ScriptPicIndex("gif001", "gif001s");
  const auto drop = [this](Tqel_Image* source, Tqel_HoverTarget* target) {
    PrizeDropped(source, target);
  };
  for (int32_t j = 0; j < kGridRows; ++j) {
    for (int32_t i = 0; i < kGridColumns; ++i) {
      auto* p = new Tqel_PrizeImage(this);
      p->SetBounds(128 + 40 * i, 91 + 40 * j, 36, 36);
      FGrid[static_cast<size_t>(j * kGridColumns + i)] = p;
    }
  }
  for (int32_t k = 0; k < 3; ++k) {
    auto* p = new Tqel_PrizeImage(this);
    p->SetBounds(118 + 40 * k, 275, 36, 36);
    FOrder[static_cast<size_t>(k)] = p;
  }
  for (Tqel_PrizeImage* p : FGrid) p->OnDrop = drop;
  for (Tqel_PrizeImage* p : FOrder) p->OnDrop = drop;
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(369, 115, 24, 20);
  FThumb->Direction = 1;
  FThumb->SetMinPos(115);
  FThumb->SetMaxPos(115);
  FThumb->Picture = UiPicIndex("scr003");
  FThumb->SetEnabled(true);
  FThumb->SetVisible(true);
  FUpButton = KitButton(new Tqel_Button(this), UiPicIndex("gif004"), 373, 91, 16, 18, nullptr);
  FDownButton = KitButton(new Tqel_Button(this), UiPicIndex("gif005"), 373, 192, 16, 18, nullptr);
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("gif002"), 102, 337, 97, 30,
                        [this] { Confirm(); });
  FCloseButton = new Tqel_ModalButton(this);
  KitButton(FCloseButton, UiPicIndex("gif003"), 316, 337, 97, 30, nullptr);
  ClearSlots();
  SetEnabled(true);
  SetVisible(false);
}

Tqel_PrizeForm::~Tqel_PrizeForm() {
  if (qel_PrizeForm == this) qel_PrizeForm = nullptr;
}

void Tqel_PrizeForm::ClearSlots() {
  for (Tqel_PrizeImage* p : FGrid) p->SetItem(0);
  for (Tqel_PrizeImage* p : FOrder) p->SetItem(0);
}

void Tqel_PrizeForm::ShowPrizes(int32_t count, const std::vector<uint16_t>& items,
                                uint8_t division) {
  if (division < 1 || division > 3) return;
  const TTournamentPrizeRow& row = TournamentPrizeTable[division - 1];
  if (count <= 0 || items.empty()) {
    for (size_t k = 0; k < 3; ++k) FOrder[k]->SetItem(row[k]);
    for (size_t e = 3; e < 15; ++e) FGrid[e - 3]->SetItem(row[e]);
    return;
  }
  std::array<bool, 15> used{};
  size_t next = 0;
  for (size_t n = 0; n < items.size() && n < static_cast<size_t>(count) && next < 3; ++n) {
    for (size_t e = 0; e < 15; ++e) {
      if (row[e] != items[n]) continue;
      if (!used[e]) {
        FOrder[next++]->SetItem(row[e]);
        used[e] = true;
      }
      break;
    }
  }
  size_t cell = 0;
  for (size_t e = 0; e < 15 && cell < FGrid.size(); ++e)
    if (row[e] != 0 && !used[e]) FGrid[cell++]->SetItem(row[e]);
}

void Tqel_PrizeForm::PrizeDropped(Tqel_Image* source, Tqel_HoverTarget* target) {
  auto* from = dynamic_cast<Tqel_PrizeImage*>(source);
  auto* to = dynamic_cast<Tqel_PrizeImage*>(target);
  if (!from || !to || from == to) return;
  std::swap(from->FItem, to->FItem);
  std::swap(from->DragDisabled, to->DragDisabled);
  from->Picture = from->FItem;
  to->Picture = to->FItem;
}

void Tqel_PrizeForm::Confirm() {
  TRequestBody b;
  for (Tqel_PrizeImage* p : FOrder) {
    if (p->DragDisabled) {
      TellPlayerUtf8("请设定前三顺位奖品");
      return;
    }
    b.u16(static_cast<uint32_t>(p->FItem));
  }
  if (qel_MsgSender) qel_MsgSender->SendCompetitionRequest(6, b.s);
  if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
}

void Tqel_PrizeForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tqel_PrizeForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

Tqel_PrizeForm& PrizeForm() {
  if (!qel_PrizeForm) {
    qel_PrizeForm = new Tqel_PrizeForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_PrizeForm);
  }
  return *qel_PrizeForm;
}

void FreeTournamentPrizeForm() {
  FreeMailWindowNow(std::exchange(qel_PrizeForm, nullptr));
}
