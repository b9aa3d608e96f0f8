#include "features/economy/services/wish_editor.h"

#include <string>

#include "features/lifeskills/scene_objects.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "gui/window_drop.h"

Tquov_EditWishMsg* qel_EditWishMsg = nullptr;

Tquov_EditWishMsg::Tquov_EditWishMsg() {
  SetBounds(214, 209, 353, 217);
  Visible = false;
  Enabled = true;
  const bool simplified = IsSimplifiedChinese(false);
  PicIndex = ScriptPicIndex("org016", "org016s");
  // The simplified script has one decoration, in the second's place.
  FDecor1 = simplified ? -1 : UiPicIndex("wish1");
  FDecor2 = UiPicIndex(simplified ? "wish3" : "wish2");
  FSend = new Tqel_ModalButton(this);
  FSend->SetBounds(154, 169, 48, 20);
  FSend->Picture = ScriptPicIndex("org007", "org007s");
  FSend->SetVisible(true);
  FSend->OnPress = [this] { Send(); };
  FMemo = new TMorv_Memo(this);
  FMemo->SetBounds(49, 57, 252, 100);
  FMemo->SetMaxLength(kMostBytes);
  FMemo->LineLength = 30;
  FMemo->SetVisible(true);
  FMemo->SetEnabled(true);
}

Tquov_EditWishMsg::~Tquov_EditWishMsg() {
  if (qel_EditWishMsg == this) qel_EditWishMsg = nullptr;
}

void Tquov_EditWishMsg::Show() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(FMemo);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_EditWishMsg::Send() {
  std::string text;
  for (const std::string& line : FMemo->Lines) text += line;
  if (text.empty()) {
    TellPlayerUtf8("你还没许愿啊");
    return;
  }
  // The wish runs to the end of the request: never longer than the memo
  // holds.
  if (text.size() > static_cast<size_t>(kMostBytes)) text.resize(kMostBytes);
  const uint8_t lantern = quov_WhishLightHandler ? quov_WhishLightHandler->FWishIndex : 0;
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub62(lantern, text);
  Close();
}

void Tquov_EditWishMsg::Close() {
  SetVisible(false);
  if (qel_EditWishMsg == this) qel_EditWishMsg = nullptr;
  DropWindow(this);
}

void Tquov_EditWishMsg::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  if (FDecor1 >= 0) DrawUiPic(FDecor1, Left + 18, Top + 18, true);
  DrawUiPic(FDecor2, Left + 98, Top + 17, true);
}

void Tquov_EditWishMsg::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

namespace {

// 188/76: the lantern the player may write on.
void HandleWishAllowed(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const uint8_t lantern = body.ReadByte();
  // A lantern outside the event's 36 is no lantern to write on.
  if (!quov_WhishLightHandler || !quov_WhishLightHandler->SetWishIndex(lantern)) return;
  if (!qel_EditWishMsg) {
    qel_EditWishMsg = new Tquov_EditWishMsg();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_EditWishMsg);
  }
  qel_EditWishMsg->Show();
}

}  // namespace

void FreeWishEditor() {
  Tquov_EditWishMsg* w = qel_EditWishMsg;
  if (!w) return;
  qel_EditWishMsg = nullptr;
  FreeWindowNow(w);
}

void RegisterWishEditor(TClientRegistry& registry) {
  registry.AddSubRoute(188, 76, 76, &HandleWishAllowed, "HandleWishAllowed");
  registry.AddWindowClass("Tquov_EditWishMsg", [] {
    auto* w = new Tquov_EditWishMsg();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeWishEditor);
}
