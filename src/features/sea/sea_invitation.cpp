// The invitation window: who may come aboard, the requests that invite and
// send off guests, and the way on to the crew posts or the open sea.
#include "features/sea/sea_invitation.h"

#include <algorithm>

#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/crew_posts.h"
#include "features/sea/sea_world.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/events/pelk_event_class.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"

TMorv_InvitManGetOnShip* qel_InvitManGetOnShip = nullptr;

namespace {

constexpr uint8_t kInvitPlaces[8] = {0, 1, 3, 4, 6, 6, 1, 0};
constexpr uint16_t kInvitTitle = 0x0015, kInvitBlue = 31, kInvitWhite = 0xFFFF, kInvitYellow = 0xFFE0;
constexpr int kInvitPickCursor = 6;

std::string InvitGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void InvitText(int32_t x, int32_t y, uint16_t colour, uint16_t back, bool transparent, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 240, 16, gbk, *qel_BackSurface, transparent);
}

int32_t InvitOnlineIdByName(const std::string& name) {
  if (!qel_Players || name.empty()) return 0;
  const int i = qel_Players->IndexOfPlayerName(name);
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  return p ? p->FRoleId : 0;
}

void InvitSendId(uint8_t sub, int32_t id) {
  std::string body;
  lebytes::PutI32(body, id);
  sea::SendShip(sub, body);
}

bool InvitIn(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

uint8_t GuestPlaces(uint8_t shipKind) {
  return shipKind >= 1 && shipKind <= 8 ? kInvitPlaces[shipKind - 1] : 0;
}

TMorv_InvitManGetOnShip::TMorv_InvitManGetOnShip() {
  SetBounds(380, 114, 270, 350);
  SetBorderWidth(0);
  FBackground = UiPicIndex("ash001");
  const auto button = [this](const char* pic, int32_t l, TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(l, 270, 48, 20);
    b->Picture = UiPicIndex(pic);
    b->FontColor = kInvitYellow;
    b->OnPress = std::move(press);
    b->SetVisible(true);
    return b;
  };
  FOkButton = button("yes001", 65, [this] { ConfirmClick(); });
  FDismissButton = button("yes002", 148, [this] { DismissAllClick(); });
}

TMorv_InvitManGetOnShip::~TMorv_InvitManGetOnShip() {
  if (qel_InvitManGetOnShip == this) qel_InvitManGetOnShip = nullptr;
}

bool TMorv_InvitManGetOnShip::OwnShipExploded() const {
  const TMorv_BoatManager* m = qel_BoatManager;
  return m && m->FOwnBoat && m->FOwnBoat->FKind == 8;
}

void TMorv_InvitManGetOnShip::TakeModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_InvitManGetOnShip::ShowForShip() {
  FPlaces = GuestPlaces(qel_CtrlBoat ? qel_CtrlBoat->FShipKind : 0);
  TakeModal();
}

void TMorv_InvitManGetOnShip::AddGuest(const std::string& name) {
  FGuests.push_back(name);
}

void TMorv_InvitManGetOnShip::RemoveGuest(const std::string& name) {
  const auto it = std::find(FGuests.begin(), FGuests.end(), name);
  if (it != FGuests.end()) FGuests.erase(it);
}

void TMorv_InvitManGetOnShip::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (OwnShipExploded()) return;
  const int32_t lx = x - Left, ly = y - Top;
  if (InvitIn(lx, ly, 25, 55, 89, 71)) {
    if (qel_Cursor) {
      qel_Cursor->SetKind(kInvitPickCursor);
      qel_Cursor->BeginPickTarget([] {
        if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->OnPickTarget();
      });
    }
    if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
    SetVisible(false);
    return;
  }
  for (size_t i = 0; i < FGuests.size(); ++i) {
    const std::string& name = FGuests[i];
    const int32_t top = 80 + 25 * static_cast<int32_t>(i);
    if (name.empty() || !InvitIn(lx, ly, 45, top, 45 + 8 * static_cast<int32_t>(name.size()), top + 16)) continue;
    if (qel_OKCancelForm)
      qel_OKCancelForm->AskWithText(name, InvitGbk("你是否要请") + name + InvitGbk("下船？"),
                                    [](bool ok, const std::string& tag) {
                                      if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->OnDismissAnswer(ok, tag);
                                    });
    return;
  }
}

void TMorv_InvitManGetOnShip::OnPickTarget() {
  const auto refuse = [](const char* notice) { TellPlayerUtf8(notice); };
  auto* man = qel_MenuHandler ? dynamic_cast<Tqel_Man*>(qel_MenuHandler->Hovered) : nullptr;
  const Tqel_Man* own = sea::OwnMan();
  const int32_t id = man ? man->FRoleID : 0;
  const bool online = qel_Players && id != 0 && qel_Players->IndexOfPlayer(id) >= 0;
  if (man && man != own && id != sea::OwnId() && online) {
    const bool ownMerchant = own && IsMerchantFigure(own->GetBodyFigure());
    const bool merchant = IsMerchantFigure(man->GetBodyFigure());
    if (man->FGroup) {
      refuse("此人在组队状态不能上船");
    } else if (man->FPet) {
      refuse("宠物不能带上船");
    } else if (man->FMercenary) {
      refuse("佣兵不能带上船");
    } else if (man->FEscort) {
      refuse("运镖不能上船");
    } else if (man->FHorse) {
      refuse("带马不能上船");
    } else if (ownMerchant && !merchant) {
      refuse("只能邀请商人");
    } else if (!ownMerchant && merchant) {
      refuse("不能邀请商人");
    } else {
      InvitSendId(13, id);
    }
  }
  TakeModal();
}

void TMorv_InvitManGetOnShip::ConfirmClick() {
  if (!FGuests.empty()) return ProceedToPosts();
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(927, InvitGbk("确定要出海吗？"), [](bool ok, int32_t) {
      if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->OnSetSailAnswer(ok);
    });
}

void TMorv_InvitManGetOnShip::ProceedToPosts() {
  if (qel_Cursor) qel_Cursor->Reset();
  CloseWindow();
  if (!qel_AllotWork) OpenCrewPosts(1);
}

void TMorv_InvitManGetOnShip::OnSetSailAnswer(bool ok) {
  CloseWindow();
  if (!ok) return sea::SendShip(18, std::string(1, '\x02'));
  if (qel_CtrlBoat) {
    const std::string posts = qel_CtrlBoat->BuildCaptainPosts();
    if (!posts.empty()) sea::SendShip(15, posts);
  }
  sea::SendShip(18, std::string(1, '\x01'));
}

void TMorv_InvitManGetOnShip::DismissAllClick() {
  for (const std::string& name : FGuests)
    if (const int32_t id = InvitOnlineIdByName(name)) InvitSendId(29, id);
  FGuests.clear();
}

void TMorv_InvitManGetOnShip::OnDismissAnswer(bool ok, const std::string& name) {
  if (ok)
    if (const int32_t id = InvitOnlineIdByName(name)) InvitSendId(29, id);
  TakeModal();
}

void TMorv_InvitManGetOnShip::CloseWindow() {
  FGuests.clear();
  if (qel_InvitManGetOnShip == this) qel_InvitManGetOnShip = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_InvitManGetOnShip::Paint() {
  const int32_t L = Left, T = Top;
  DrawUiPic(FBackground, L, T, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(L + 86, T + 20, 0, kInvitTitle, 0, 240, 16, InvitGbk("邀人上船"), *qel_BackSurface, true);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX - L : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY - T : -1;
  for (int32_t k = 1; k <= FPlaces; ++k)
    InvitText(L + 25, T + 80 + 25 * (k - 1), kInvitBlue, 0, true, std::to_string(k) + ".");
  for (size_t i = 0; i < FGuests.size(); ++i) {
    const std::string& name = FGuests[i];
    if (name.empty()) continue;
    const int32_t top = 80 + 25 * static_cast<int32_t>(i);
    const bool hover = InvitIn(mx, my, 45, top, 45 + 8 * static_cast<int32_t>(name.size()), top + 16);
    InvitText(L + 45, T + top, hover ? kInvitWhite : kInvitBlue, kInvitBlue, !hover, name);
  }
  if (OwnShipExploded()) {
    InvitText(L + 25, T + 55, kInvitTitle, 0, true, InvitGbk("请独自前往战场"));
  } else {
    const bool hover = InvitIn(mx, my, 25, 55, 73, 71);
    InvitText(L + 25, T + 55, hover ? kInvitWhite : kInvitTitle, kInvitBlue, !hover, InvitGbk("点选玩家"));
  }
}

void TMorv_InvitManGetOnShip::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (InvitIn(handler.MouseX, handler.MouseY, Left, Top, Left + Width, Top + Height)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_InvitManGetOnShip& OpenInvitationWindow() {
  if (!qel_InvitManGetOnShip) {
    qel_InvitManGetOnShip = new TMorv_InvitManGetOnShip();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_InvitManGetOnShip);
  }
  qel_InvitManGetOnShip->ShowForShip();
  return *qel_InvitManGetOnShip;
}
