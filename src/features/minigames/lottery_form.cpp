#include "features/minigames/lottery_form.h"

#include <string>
#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

TLorn_LotteryHandle* Lorn_LotteryHandle1 = nullptr;

namespace {

constexpr uint16_t kTicketYellow = 0xFFE0;
constexpr const char* kTicketPrompt = "请输入介于0-31数字";

Tqel_Editor* TicketField(Tqel_Form* owner, int32_t left) {
  auto* f = new Tqel_Editor(owner);
  f->SetBounds(left, 32, 30, 20);
  f->SetFontColor(kTicketYellow);
  f->CaretPic = UiPicIndex("crt007");
  f->SetAlignment(0);
  f->SetNumericOnly(0);
  f->SetMaxLength(2);
  f->SetVisible(true);
  return f;
}

Tqel_Button* TicketButton(Tqel_Form* owner, const char* picture, int32_t left, TNotifyEvent press) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(left, 70, 48, 20);
  b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

}  // namespace

TLorn_LotteryHandle::TLorn_LotteryHandle() {
  SetBounds(350, 150, 200, 100);
  FBackground = UiPicIndex("flw001");
  Picture = FBackground;
  FField1 = TicketField(this, 33);
  FField2 = TicketField(this, 78);
  FField3 = TicketField(this, 122);
  for (Tqel_Editor* f : {FField1, FField2, FField3})
    f->OnTab = [this, f](uint16_t, TShiftState) { FocusNextField(f); };
  FCancelButton = TicketButton(this, "flw003", 95, [this] { CloseTicket(); });
  FOKButton = TicketButton(this, "flw002", 39, [this] { SubmitTicket(); });
  FPromptLabel = new Tqel_FixedLabel(this);
  FPromptLabel->SetBounds(20, 55, 200, 15);
  FPromptLabel->SetFontColor(kTicketYellow);
  FPromptLabel->SetBackColor(0);
  FPromptLabel->SetCaption(plat::Utf8ToGbk(kTicketPrompt));
  FPromptLabel->SetVisible(true);
  SetVisible(false);
}

TLorn_LotteryHandle::~TLorn_LotteryHandle() {
  if (Lorn_LotteryHandle1 == this) Lorn_LotteryHandle1 = nullptr;
}

void TLorn_LotteryHandle::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  Tqel_Form::Paint();
}

void TLorn_LotteryHandle::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  handler.SetModal(true, this);
  Paint();
  if (qel_Chinese && qel_FrameBuffer.FPixels)
    qel_Chinese->DrawTextToPic(Left - 2, Top + 5, 0, kTicketYellow, 0, 200, 30,
                               plat::Utf8ToGbk(kTicketPrompt), qel_FrameBuffer, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TLorn_LotteryHandle::FocusNextField(Tqel_Editor* from) {
  Tqel_Editor* next = from == FField1 ? FField2 : from == FField2 ? FField3 : FField1;
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(next);
}

void TLorn_LotteryHandle::CloseTicket() {
  // The pressed button still reads its own fields once its handler returns:
  // the form leaves the manager now and is freed by the manager's queue at
  // the end of the frame.
  if (Lorn_LotteryHandle1 == this) Lorn_LotteryHandle1 = nullptr;
  DropWindow(this);
}

std::optional<int32_t> TLorn_LotteryHandle::FieldNumber(const std::string& text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i >= text.size()) return std::nullopt;
  int32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    if (value > 100000) return std::nullopt;  // the fields hold two bytes; a bound all the same
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

void TLorn_LotteryHandle::SubmitTicket() {
  if (!qel_Role1 || qel_Role1->FMoney < kTicketPrice) return TellPlayerUtf8("钱不够");
  const Tqel_Editor* fields[3] = {FField1, FField2, FField3};
  for (int i = 0; i < 3; ++i) {
    // An empty or non-numeric field is out of range as well: the player is
    // told the range and nothing leaves.
    const std::optional<int32_t> n = FieldNumber(fields[i]->Text);
    if (!n || *n < kLowest || *n > kHighest) return TellPlayerUtf8("请于每个栏位输入 0 - 31 的数字");
    FNumbers[static_cast<size_t>(i)] = *n;
  }
  if (qel_MsgSender)
    qel_MsgSender->SendCode132(static_cast<uint8_t>(FNumbers[0]), static_cast<uint8_t>(FNumbers[1]),
                               static_cast<uint8_t>(FNumbers[2]));
  CloseTicket();
}

void OpenLotteryTicket() {
  if (!qel_MenuHandler) return;
  if (!Lorn_LotteryHandle1) {
    Lorn_LotteryHandle1 = new TLorn_LotteryHandle();
    qel_MenuHandler->AddWindow(Lorn_LotteryHandle1);
  }
  qel_MenuHandler->SetWindowVisible(Lorn_LotteryHandle1, true);
  qel_MenuHandler->SetFocus(Lorn_LotteryHandle1->FField1);
}
