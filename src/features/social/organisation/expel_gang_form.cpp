#include "features/social/organisation/expel_gang_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

TDosk_ExpelGang* qel_ExpelGang = nullptr;

namespace {

constexpr int32_t kNameChars = 16;
// The link's place on the screen.
constexpr int32_t kLinkLeft = 350, kLinkTop = 350, kLinkRight = 542, kLinkBottom = 362;
constexpr int32_t kLinkWrap = 192, kTextLineHeight = 12;
constexpr uint16_t kBlue = 0x001F, kRed = 0xF800, kGreen = 0x07E0, kYellow = 0xFFE0;

Tqel_ModalButton* ExpelButton(Tqel_Form* parent, const char* picture, int32_t x, TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, 92, 48, 20);
  b->Picture = ScriptPicIndex(picture, std::string(picture) + "s");
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

bool InLink(int32_t x, int32_t y) {
  return x >= kLinkLeft && x < kLinkRight && y >= kLinkTop && y < kLinkBottom;
}

// The player's id holds one of the own organisation's posts.
bool HoldsAPost(int32_t roleId) {
  if (!qel_Orgs || !qel_Role1) return false;
  const Tqel_Organization* org =
      qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(static_cast<int16_t>(qel_Role1->GetOrgId())));
  return org && std::find(org->FMembers.begin(), org->FMembers.end(), roleId) != org->FMembers.end();
}

}  // namespace

TDosk_ExpelGang::TDosk_ExpelGang() {
  SetBounds(300, 200, 238, 200);
  SetBorderWidth(8);
  Picture = UiPicIndex("add003");
  FNameEditor = new Tqel_Editor(this);
  FNameEditor->SetBounds(30, 45, 140, 32);
  FNameEditor->SetMaxLength(kNameChars);
  FNameEditor->SetFontColor(kYellow);
  FNameEditor->Picture = UiPicIndex("yes003");
  FNameEditor->SetVisible(true);
  FNameEditor->OnEnter = [this](uint16_t, TShiftState) { Confirm(); };
  FOkButton = ExpelButton(this, "flw002", 30, [this] { Confirm(); });
  FCancelButton = ExpelButton(this, "flw003", 112, [this] { CloseDialog(); });
  // A list asked for by an earlier dialog is not this one's.
  if (qel_SceneCtrl) qel_SceneCtrl->FExpelListAsked = false;
  SetVisible(false);
}

TDosk_ExpelGang::~TDosk_ExpelGang() {
  if (qel_ExpelGang == this) qel_ExpelGang = nullptr;
}

void TDosk_ExpelGang::Open() {
  FNameEditor->Clear();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FNameEditor);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TDosk_ExpelGang::CloseDialog() {
  if (qel_ExpelGang == this) qel_ExpelGang = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TDosk_ExpelGang::Confirm() {
  const std::string name = FNameEditor->Text;
  if (name.empty()) return CloseDialog();
  const Tqel_Player* p = qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name)) : nullptr;
  if (!p) {
    if (qel_SceneCtrl) qel_SceneCtrl->FExpelName = name;
    if (qel_MsgSender) qel_MsgSender->SendExpelGangMember(0, name);
    return CloseDialog();
  }
  if (!qel_Role1 || p->FOrgId != qel_Role1->GetOrgId()) return TellPlayerUtf8("此人不是帮内人");
  if (HoldsAPost(p->FRoleId)) return TellPlayerUtf8("此人不是帮众");
  if (qel_MsgSender) qel_MsgSender->SendExpelGangMember(static_cast<uint32_t>(p->FRoleId), name);
  CloseDialog();
}

void TDosk_ExpelGang::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!InLink(x, y)) return;
  if (qel_SceneCtrl) qel_SceneCtrl->FExpelListAsked = true;
  if (qel_MsgSender) qel_MsgSender->SendOrgMemberListQuery();
  CloseDialog();
}

void TDosk_ExpelGang::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 20, Top + 20, 0, kBlue, 0, 264, kTextLineHeight,
                          plat::Utf8ToGbk("请输入要开除的帮众名称"), *qel_BackSurface, true);
}

void TDosk_ExpelGang::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    const bool hot = InLink(handler.MouseX, handler.MouseY);
    qel_Chinese->DrawText(kLinkLeft, kLinkTop, 0, hot ? kBlue : kRed, hot ? kGreen : 0, kLinkWrap,
                          kTextLineHeight, plat::Utf8ToGbk("列出所有帮众名单"), *qel_BackSurface, !hot);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void FreeExpelGangDialog() {
  FreeWindowNow(std::exchange(qel_ExpelGang, nullptr));
}

void OpenExpelGangDialog() {
  if (!qel_ExpelGang) {
    qel_ExpelGang = new TDosk_ExpelGang();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ExpelGang);
  }
  qel_ExpelGang->Open();
}
