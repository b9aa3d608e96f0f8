#include "features/events/eminent_fight.h"

#include <utility>

#include "foundation/tables/fighter_tables.h"
#include "foundation/tables/game_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

TEminentFight_SelectNpc* EminentFight_SelectNpc1 = nullptr;

namespace {

constexpr uint8_t kEminentRequest = 0x9B, kEminentChoice = 0x1A;
constexpr uint32_t kEminentStepMs = 150;
// The two teams of the scripted event and the duel's champion.
const char* const kEminentTeams[2] = {"武林正道", "魔教群雄"};
constexpr const char* kEminentChampion = "擂台主";

std::string EmGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

const TEminentFighter* EmRole(int role) {
  if (role < 1 || role > 23) return nullptr;
  return &Eminent_Fight()[static_cast<size_t>(role - 1)];
}

std::string EmName(int role) {
  const TEminentFighter* r = EmRole(role);
  return r ? r->HeroName : std::string();
}

int32_t EmWidth(const std::string& s) {
  return 16 * static_cast<int32_t>(s.size());
}

void EmText(int32_t x, int32_t y, int32_t text, int32_t wrap, int32_t line, const std::string& s) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, text, 0, wrap, line, s, *qel_BackSurface, true);
}

void EmLarge(int32_t x, int32_t y, int32_t text, int32_t wrap, const std::string& s) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, text, 0, wrap, 20, s, *qel_BackSurface, true);
}

bool EmInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

Tqel_Button* EmButton(Tqel_Form* parent, int32_t x, const char* pic, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, 350, 56, 30);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

}  // namespace

TEminentFight_SelectNpc::TEminentFight_SelectNpc() {
  SetBounds(100, 60, 599, 422);
  Picture = UiPicIndex("merc02");
  FPrevPic = UiPicIndex("map013");
  FNextPic = UiPicIndex("map014");
  FFrameTime = qel_NowTime;
  FOkButton = EmButton(this, 165, "saf001", [this] { ConfirmRole(); });
  FCancelButton = EmButton(this, 365, "saf002", [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(true);
}

TEminentFight_SelectNpc::~TEminentFight_SelectNpc() {
  if (EminentFight_SelectNpc1 == this) EminentFight_SelectNpc1 = nullptr;
}

void TEminentFight_SelectNpc::OpenMode(uint8_t group, uint8_t mode) {
  FGroup = group;
  FMode = mode;
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TEminentFight_SelectNpc::ConfirmRole() {
  if (FClosed) return;
  std::string request{static_cast<char>(kEminentRequest), static_cast<char>(kEminentChoice)};
  std::string notice;
  if (FMode == 0) {
    request += std::string{static_cast<char>(FSelected), static_cast<char>(FGroup), 0x01};
    notice =
        EmGbk("加入了") + EmGbk("《") + EmGbk(kEminentTeams[FGroup == 2 ? 1 : 0]) + EmGbk("》");
  } else {
    request += std::string{static_cast<char>(FSelected + 19), 0x01, 0x02};
    notice = EmGbk("您扮演 ") + EmName(FSelected);
  }
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(request);
  TellPlayer(notice);
  CloseWindow();
}

void TEminentFight_SelectNpc::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  if (EminentFight_SelectNpc1 == this) EminentFight_SelectNpc1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

int TEminentFight_SelectNpc::RoleAt(int32_t x, int32_t y) const {
  for (int i = 1; i <= RowCount(); ++i) {
    const int role = FirstRole() + i - 1;
    const int32_t top = Top + 80 + 25 * i;
    if (EmInside(x, y, Left + 80, top, Left + 80 + EmWidth(EmName(role)), Top + 96 + 25 * i))
      return role;
  }
  return 0;
}

void TEminentFight_SelectNpc::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FMode == 1) {
    FPage = 1;
  } else if (EmInside(x, y, 640, 380, 665, 405)) {
    FPage = static_cast<uint8_t>(FPage == 3 ? 1 : FPage + 1);
    return;
  } else if (EmInside(x, y, 640, 140, 665, 165)) {
    FPage = static_cast<uint8_t>(FPage == 1 ? 3 : FPage - 1);
    return;
  }
  if (const int role = RoleAt(x, y); role > 0) FSelected = static_cast<uint8_t>(role);
}

void TEminentFight_SelectNpc::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FPrevPic, 640, 140, plat::TRect{0, 0, 25, 25}, true);
  DrawUiPicRect(FNextPic, 640, 380, plat::TRect{0, 0, 25, 25}, true);
  EmText(586, 155, 0xFFFF, 40, 12, std::to_string(FPage) + (FMode == 1 ? "/1" : "/3"));
}

void TEminentFight_SelectNpc::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  Paint();
  if (FMode == 0)
    EmLarge(Left + 180, Top + 50, 0xFFE0, 240,
            EmGbk(kEminentTeams[0]) + " VS " + EmGbk(kEminentTeams[1]));
  else
    EmLarge(Left + 120, Top + 35, 0xFFE0, 384,
            EmGbk("比武招亲 - ") + EmName(kDuelFirst) + "," + EmName(kDuelFirst + 1) + " vs " +
                EmGbk(kEminentChampion));
  EmLarge(Left + 420, Top + 60, 2016, 240, EmGbk("(请选择欲扮演的角色)"));
  const TEminentFighter* selected = EmRole(FSelected);
  if (selected) {
    EmLarge(390, 170, 2016, 12 * static_cast<int32_t>(selected->HeroName.size()),
            selected->HeroName);
    EmLarge(460, 340, 64853, 12 * static_cast<int32_t>(selected->ArtName.size()),
            selected->ArtName);
    EmLarge(400, 320, 64853, 96, EmGbk("比武特技"));
  }
  const int hovered = RoleAt(handler.MouseX, handler.MouseY);
  for (int i = 1; i <= RowCount(); ++i) {
    const int role = FirstRole() + i - 1;
    const TEminentFighter* r = EmRole(role);
    if (!r) continue;
    const int32_t y = Top + 80 + 25 * i;
    EmText(Left + 80, y, role == hovered || role == FSelected ? 0xF800 : 0xFFE0,
           EmWidth(r->HeroName), 12, r->HeroName);
    if (NpcFighterKindNames.HasPosition(r->Kind))
      EmText(Left + 190, y, 0xFFFF, 100, 12, NpcFighterKindNames.At(r->Kind));
  }
  EmText(Left + 182, Top + 90, 64853, 128, 12, EmGbk("人物类型"));
  if (selected) {
    if (qel_NowTime - FFrameTime > kEminentStepMs) {
      FFrame = static_cast<uint8_t>(FFrame >= 6 ? 0 : FFrame + 1);
      FFrameTime = qel_NowTime;
    }
    if (qel_MainRole && qel_BackSurface)
      qel_MainRole->DrawNpcOnSurface(525, 300, this, selected->FigureCode, 1, 4, FFrame,
                                     *qel_BackSurface, plat::TRect{0, 0, 0, 0}, 0);
    EmText(460, 370, 0xFFFF, 200, 20, "HP:" + std::to_string(selected->Life));
    EmText(530, 370, 2016, 200, 20,
           EmGbk("攻距:") + std::to_string(selected->Range) + EmGbk("速度:") +
               std::to_string(selected->Speed));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenEminentFight(uint8_t group, uint8_t mode, uint8_t selected) {
  if (EminentFight_SelectNpc1) return;
  EminentFight_SelectNpc1 = new TEminentFight_SelectNpc();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(EminentFight_SelectNpc1);
  if (selected >= 1 && selected <= 23) EminentFight_SelectNpc1->FSelected = selected;
  EminentFight_SelectNpc1->OpenMode(group, mode);
}

void FreeEminentFight() {
  TEminentFight_SelectNpc* w = EminentFight_SelectNpc1;
  if (!w) return;
  FreeWindowNow(w, TCloseModal::Always);
}
