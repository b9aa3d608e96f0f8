#include "features/social/competition/npc_role_pick.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

Tdosk_SelectNpcRole* Dosk_SelectNpcRole1 = nullptr;

const std::array<uint16_t, kNpcRoleCount> NpcRoleFigures = {
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};

namespace {

constexpr uint16_t kPickRed = 0xF800, kPickYellow = 0xFFE0, kPickWhite = 0xFFFF;

void PickText(int32_t x, int32_t y, uint16_t colour, int32_t back, const std::string& text,
              bool large = false) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const bool transparent = back < 0;
  const int32_t bg = transparent ? 0 : back;
  const int32_t wrap = 16 * static_cast<int32_t>(text.size()) + 2;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, bg, wrap, 20, text, *qel_BackSurface, transparent);
  else
    qel_Chinese->DrawText(x, y, 0, colour, bg, wrap, 12, text, *qel_BackSurface, transparent);
}

std::string PickRoleName(int32_t role) {
  if (role < 1 || role > kNpcRoleCount) return std::string();
  return DOSK_NpcMartial()[static_cast<size_t>(role - 1)].HeroName;
}

bool PickInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

Tdosk_SelectNpcRole::Tdosk_SelectNpcRole() {
  SetBounds(100, 60, 599, 422);
  Picture = UiPicIndex("merc02");
  FPrevArrowPic = UiPicIndex("map013");
  FNextArrowPic = UiPicIndex("map014");
  FOkButton =
      KitButton(new Tqel_Button(this), UiPicIndex("saf001"), 165, 350, 56, 30, [this] { Close(); });
  FCancelButton =
      KitButton(new Tqel_Button(this), UiPicIndex("saf002"), 365, 350, 56, 30, [this] { Close(); });
  FOpenTime = FStepTime = qel_NowTime;
  SetEnabled(true);
  SetVisible(true);
}

Tdosk_SelectNpcRole::~Tdosk_SelectNpcRole() {
  if (Dosk_SelectNpcRole1 == this) Dosk_SelectNpcRole1 = nullptr;
}

void Tdosk_SelectNpcRole::Open(uint8_t individual) {
  if (individual == 1) FIndividual = true;
  FOpenTime = FStepTime = qel_NowTime;
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_SelectNpcRole::Close() {
  if (FClosed) return;
  FClosed = true;
  if (qel_MsgSender) qel_MsgSender->SendCompetitionRequest(19, std::string());
  if (Dosk_SelectNpcRole1 == this) Dosk_SelectNpcRole1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

int32_t Tdosk_SelectNpcRole::Remaining() const {
  const int32_t elapsed = static_cast<int32_t>((qel_NowTime - FOpenTime) / 1000);
  return std::max(0, kPickSeconds - elapsed);
}

int32_t Tdosk_SelectNpcRole::RoleAt(int32_t x, int32_t y) const {
  for (int32_t r = 1; r <= 9; ++r) {
    const int32_t role = 9 * (FPage - 1) + r;
    const int32_t top = Top + 80 + 25 * r;
    const int32_t right = Left + 80 + 16 * static_cast<int32_t>(PickRoleName(role).size());
    if (PickInside(x, y, Left + 80, top, right, top + 16)) return role;
  }
  return 0;
}

void Tdosk_SelectNpcRole::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FPrevArrowPic, Left + 540, Top + 80, plat::Rect(0, 0, 25, 25), true);
  DrawUiPicRect(FNextArrowPic, Left + 540, Top + 320, plat::Rect(0, 0, 25, 25), true);
  PickText(Left + 486, Top + 95, kPickWhite, -1, std::to_string(FPage) + "/4");
  PickText(Left + 240, Top + 50, kPickYellow, -1, plat::Utf8ToGbk("苍澜群侠大对决"), true);
  if (FChosen > 0) {
    const TNpcMartial& e = DOSK_NpcMartial()[static_cast<size_t>(FChosen - 1)];
    PickText(Left + 290, Top + 110, 0x07E0, -1, e.HeroName, true);
    PickText(Left + 300, Top + 260, 0xFD55, -1, plat::Utf8ToGbk("比武特技"));
    PickText(Left + 360, Top + 280, 0xFD55, -1, e.ArtName, true);
  }
  const int32_t left = Remaining();
  PickText(Left + 470, Top + 350, kPickYellow, -1,
           plat::Utf8ToGbk("剩余: ") + (left < 10 ? "0" : "") + std::to_string(left) +
               plat::Utf8ToGbk("秒"));
}

void Tdosk_SelectNpcRole::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_NowTime - FOpenTime >= static_cast<uint32_t>(kPickSeconds + 1) * 1000) return Close();
  FTakenByOthers.clear();
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  if (qel_SceneCtrl) {
    for (size_t i = 1; i <= 5; ++i) {
      const auto& pick = qel_SceneCtrl->FNpcRolePicks[i];
      if (pick.Role == 0) continue;
      const int at = qel_Mans ? qel_Mans->IndexOfMan(pick.RoleId) : -1;
      std::string name;
      if (at >= 0) name = qel_Mans->GetMan(at)->GetName();
      if (pick.RoleId != own) FTakenByOthers.push_back(std::to_string(pick.Role));
      const int32_t row = pick.Role - 9 * (FPage - 1);
      if (row >= 1 && row <= 9 && !name.empty())
        PickText(Left + 150, Top + 80 + 25 * row, 0x001F, kPickWhite, name);
    }
  }
  const int32_t hot = RoleAt(handler.MouseX, handler.MouseY);
  for (int32_t r = 1; r <= 9; ++r) {
    const int32_t role = 9 * (FPage - 1) + r;
    PickText(Left + 80, Top + 80 + 25 * r, role == hot ? kPickRed : kPickYellow, -1,
             PickRoleName(role));
  }
  const int32_t chosenRow = FChosen - 9 * (FPage - 1);
  if (FChosen > 0 && chosenRow >= 1 && chosenRow <= 9)
    PickText(Left + 80, Top + 80 + 25 * chosenRow, kPickRed, -1, PickRoleName(FChosen));
  if (FChosen > 0) {
    if (qel_NowTime - FStepTime >= kFrameStepMs) {
      FStep = FStep >= 6 ? 0 : FStep + 1;
      FStepTime = qel_NowTime;
    }
    if (qel_MainRole && qel_BackSurface)
      qel_MainRole->DrawNpcOnSurface(Left + 425, Top + 240, this,
                                     NpcRoleFigures[static_cast<size_t>(FChosen - 1)], 1, 4, FStep,
                                     *qel_BackSurface, plat::Rect(0, 0, 0, 0), 0);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_SelectNpcRole::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (PickInside(x, y, Left + 540, Top + 80, Left + 565, Top + 105))
    FPage = FPage == 1 ? 4 : FPage - 1;
  else if (PickInside(x, y, Left + 540, Top + 320, Left + 565, Top + 345))
    FPage = FPage == 4 ? 1 : FPage + 1;
  else if (const int32_t role = RoleAt(x, y); role > 0)
    FChosen = role;
  if (FIndividual && FChosen >= 34) {
    TellPlayerUtf8("个人赛不能使用此角色");
    return;
  }
  if (qel_MsgSender)
    qel_MsgSender->SendCompetitionRequest(15, std::string(1, static_cast<char>(FChosen)));
  if (std::find(FTakenByOthers.begin(), FTakenByOthers.end(), std::to_string(FChosen)) !=
      FTakenByOthers.end())
    TellPlayerUtf8("此角色已有人使用");
}

void FreeNpcRolePick() {
  FreeMailWindowNow(std::exchange(Dosk_SelectNpcRole1, nullptr));
}
