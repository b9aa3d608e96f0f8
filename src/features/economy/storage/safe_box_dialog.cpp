#include "features/economy/storage/safe_box_dialog.h"

#include <string>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/logistics_lists.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

Tquov_ApplyStrongBox* qel_ApplyStrongBox = nullptr;

namespace {

constexpr int32_t kCodeLength = 10;
constexpr uint16_t kCodeInk = 0xFFE0, kTextInk = 31;
constexpr uint32_t kApplyMoney = 3000000;

Tqel_ModalButton* CodeButton(Tqel_Form* parent, const char* picture, int32_t x) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, 110, 48, 20);
  b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
  b->SetVisible(true);
  return b;
}

// The withdraw list's entry the dialog works on, null when it is gone.
const TStoredRecord* ChosenRecord() {
  const TLogisticsState& s = LogisticsState();
  const int32_t line = s.PendingLine;
  if (line < 1 || static_cast<size_t>(line) > s.Records.size()) return nullptr;
  return &s.Records[static_cast<size_t>(line - 1)];
}

}  // namespace

Tquov_ApplyStrongBox::Tquov_ApplyStrongBox() {
  SetBounds(300, 200, 238, 150);
  SetBorderWidth(8);
  PicIndex = UiPicIndex("add006");
  FCode = new Tqel_PasswdEditor(this);
  FCode->SetBounds(43, 71, 140, 32);
  FCode->SetMaxLength(kCodeLength);
  FCode->SetFontType(0);
  FCode->Picture = UiPicIndex("yes003");
  FCode->SetFontColor(kCodeInk);
  FCode->SetBackColor(0);
  FCode->SetVisible(true);
  FCode->OnEnter = [this](uint16_t, TShiftState) { Confirm(); };
  FOk = CodeButton(this, "flw002", 45);
  FOk->OnPress = [this] { Confirm(); };
  FCancel = CodeButton(this, "flw003", 127);
  FCancel->OnPress = [this] { Close(); };
  Visible = false;
  Enabled = true;
}

Tquov_ApplyStrongBox::~Tquov_ApplyStrongBox() {
  WipeEditor(*FCode);
  if (qel_ApplyStrongBox == this) qel_ApplyStrongBox = nullptr;
}

void Tquov_ApplyStrongBox::ShowMode(uint8_t mode) {
  FMode = mode;
  WipeEditor(*FCode);
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(FCode);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_ApplyStrongBox::Confirm() {
  // The server checks the code, the money and the box; the dialog only
  // carries the code there.
  const std::string& code = FCode->Text;
  Tqel_MsgSender* sender = qel_MsgSender;
  const TStoredRecord* r = ChosenRecord();
  switch (FMode) {
    case kApply:
      if (sender) sender->SendCode153Sub36(code);
      break;
    case kWithdrawOne:
      if (!r) break;
      TellPlayer(plat::Utf8ToGbk("已成功提领出:") + r->Name);
      if (sender) sender->SendCode153Sub38(code, r->ItemNo, r->Value, r->Grade, 1);
      break;
    case kWithdrawCount: {
      // The count prompt let through 1..255 only: the request holds one byte.
      const int32_t n = LogisticsState().CountEntered;
      if (r && n >= 1 && n <= 255 && sender)
        sender->SendCode153Sub38(code, r->ItemNo, r->Value, r->Grade, static_cast<uint8_t>(n));
      break;
    }
    case kStopRenting:
      if (sender) sender->SendCode153Sub44(code);
      break;
    default:
      break;
  }
  WipeEditor(*FCode);
  Close();
}

void Tquov_ApplyStrongBox::Close() {
  const uint8_t mode = FMode;
  WipeEditor(*FCode);
  SetVisible(false);
  if (qel_ApplyStrongBox == this) qel_ApplyStrongBox = nullptr;
  DropWindow(this);
  // One piece taken: the content list comes back for the next piece.
  if (mode == kWithdrawOne && qel_MorvForm) {
    qel_MorvForm->FHighlight = true;
    if (qel_MenuHandler && qel_MorvForm->Visible) qel_MenuHandler->SetModal(true, qel_MorvForm);
  }
}

void Tquov_ApplyStrongBox::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const char* text = "提领物品请输入暗码";
  int32_t x = 22, y = 36, wrap = 210;
  if (FMode == kApply) {
    text = "申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码";
    x = 12;
    y = 14;
  } else if (FMode == kStopRenting) {
    text = "不续租保险箱,请输入保险箱暗码";
    x = 42;
    y = 18;
    wrap = 160;
  }
  qel_Chinese->DrawText(Left + x, Top + y, 0, kTextInk, 0, wrap, 20, plat::Utf8ToGbk(text),
                        *qel_BackSurface, true);
}

void Tquov_ApplyStrongBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenSafeBoxCode(uint8_t mode) {
  if (!qel_ApplyStrongBox) {
    qel_ApplyStrongBox = new Tquov_ApplyStrongBox();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ApplyStrongBox);
  }
  qel_ApplyStrongBox->ShowMode(mode);
}

namespace {

// 185/34: the server lets the role apply for a safe box.
void HandleSafeBoxApply(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  if (qel_Role1 && qel_Role1->FMoney >= kApplyMoney)
    return OpenSafeBoxCode(Tquov_ApplyStrongBox::kApply);
  TellPlayerUtf8("你的金钱不足 申请保险箱需要300万");
}

}  // namespace

void FreeSafeBoxCode() {
  Tquov_ApplyStrongBox* w = qel_ApplyStrongBox;
  if (!w) return;
  qel_ApplyStrongBox = nullptr;
  FreeWindowNow(w);
}

void RegisterSafeBox(TClientRegistry& registry) {
  registry.AddSubRoute(185, 34, 34, &HandleSafeBoxApply, "HandleSafeBoxApply");
  registry.AddWindowClass("Tquov_ApplyStrongBox", [] {
    auto* w = new Tquov_ApplyStrongBox();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageStart([] {
    LogisticsHooks().ShowStrongBox = [](int32_t mode) {
      OpenSafeBoxCode(static_cast<uint8_t>(mode));
    };
  });
  registry.AddGameStageEnd(FreeSafeBoxCode);
}
