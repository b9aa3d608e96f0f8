// The sailing panel's window: its controls, the commands they send, the hot
// keys, the chat line and what it draws each frame.
#include "features/sea/ctrl_boat.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "features/events/morv_editor.h"
#include "features/sea/boat_manager.h"
#include "features/sea/crew_posts.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "features/sea/worker_pop.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_pop_form.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/talker_pop.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/control_form.h"
#include "world/man/man.h"
#include "world/role/role.h"

TMorv_CtrlBoat* qel_CtrlBoat = nullptr;

namespace {

constexpr int32_t kPanelTop = 442;
constexpr uint16_t kHintText = 0x0841, kHintBack = 0xFFE0, kCounterText = 0xFFE0;
const char* const kCommandHints[9] = {"",     "肉搏",     "起锚", "扬帆", "援助",
                                      "分配", "用水手划", "修复", "登岸"};
const char* const kCommandPics[9] = {"",       "seaf61", "seaf62", "seaf60", "seaf59",
                                     "seaf58", "seaf57", "seaf73", "seaf70"};
const char* const kAmmoNames[7] = {"", "雷火弹", "迅雷弹", "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};
// Top-left corners of the ammunition icons in "seaf45".
constexpr int32_t kAmmoIcon[7][2] = {{0, 0}, {70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}};

constexpr int kAimCursor = 46, kLandCursor = 49, kMeleeCursor = 1;

TMorv_BoatManager* Manager() {
  return qel_BoatManager;
}

int32_t OwnBoat() {
  return qel_BoatManager ? qel_BoatManager->FOwnBoatId : 0;
}

Tqel_Button* PictureButton(Tqel_GrBasic* parent, const char* picture, int32_t l, int32_t t,
                           int32_t w, int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(l, t, w, h);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

void HintText(int32_t x, int32_t y, const std::string& gbk, int32_t wrap = 148) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, kHintText, kHintBack, wrap, 20, gbk, *qel_BackSurface, false);
}

bool MouseIn(const Tqel_MenuHandler& h, int32_t l, int32_t t, int32_t r, int32_t b) {
  return h.MouseX >= l && h.MouseX < r && h.MouseY >= t && h.MouseY < b;
}

}  // namespace

TMorv_CtrlBoat::TMorv_CtrlBoat() {
  SetBounds(0, kPanelTop, 800, 158);
  SetBorderWidth(0);
  LoadShipItems();
  for (int n = 1; n <= 8; ++n) FHints[static_cast<size_t>(n)] = plat::Utf8ToGbk(kCommandHints[n]);
  FHints[3] = plat::Utf8ToGbk("扬帆");
  FBackground = UiPicIndex("seaf37");
  for (int i = 0; i < 5; ++i) FDial[i] = UiPicIndex("seaf" + std::to_string(38 + i));
  FSheet = UiPicIndex("seaf45");
  FLabels = UiPicIndex(IsSimplifiedChinese(false) ? "seaf65" : "seaf44");
  FMastIcons = UiPicIndex("seaf56");
  FCrewIcons = UiPicIndex("seaf63");
  FPositionIcon = UiPicIndex("seaf69");
  FMastFrame = UiPicIndex("seaf77");
  FCoverA = UiPicIndex("seaf75");
  FCoverB = UiPicIndex("seaf71");
  FFlashPic = UiPicIndex("seaf43");
  for (int n = 1; n <= 8; ++n) {
    auto* b = new Tqel_AddButton(this);
    const int32_t l = n <= 3 ? 137 + 40 * (n - 1) : n <= 6 ? 539 + 40 * (n - 4) : 182 + 30 * (n - 7);
    const int32_t t = n <= 6 ? 78 : 36;
    const int32_t side = n <= 6 ? 36 : 25;
    b->SetBounds(l, t, side, side);
    b->Picture = UiPicIndex(kCommandPics[n]);
    b->ClickTag = n;
    b->FOnTagClick = [this](int32_t tag) { DoCommand(tag); };
    b->SetVisible(true);
    FCommandButtons[static_cast<size_t>(n)] = b;
  }
  FChatEditor = new Tqel_Editor(this);
  FChatEditor->SetBounds(232, 137, 336, 20);
  FChatEditor->SetMaxLength(84);
  FChatEditor->OnEnter = [this](uint16_t, TShiftState) { ChatEnter(); };
  FChatEditor->OnPageUp = [this](uint16_t, TShiftState) { ChatHistoryPrevious(); };
  FChatEditor->OnPageDown = [this](uint16_t, TShiftState) { ChatHistoryNext(); };
  FChatEditor->SetVisible(true);
  FChannelButton = new TMorv_DlgButton(this);
  FChannelButton->SetBounds(158, 137, 76, 20);
  FChannelButton->FChatEditor = FChatEditor;
  FChannelButton->CopyFromControlBar();
  FChannelButton->SetVisible(true);
  FChannelPop = new TMorv_ChannelPop(2);
  FChannelPop->FSetChannel = [](int32_t i) {
    if (qel_CtrlBoat) qel_CtrlBoat->SetChannel(i);
  };
  FChannelMenuButton = PictureButton(this, "btn001", 138, 136, 20, 20, [this] { ShowChannelPopup(); });
  FHeadingButtons[0] = PictureButton(this, "seaf52", 284, 109, 19, 19, [this] { ConfirmHeading(); });
  FHeadingButtons[1] = PictureButton(this, "seaf54", 489, 112, 19, 19, [this] { CancelHeading(); });
  FHeadingButtons[2] = PictureButton(this, "seaf50", 309, 88, 19, 19, [this] { PreviousHeading(); });
  FHeadingButtons[3] = PictureButton(this, "seaf51", 463, 89, 19, 19, [this] { NextHeading(); });
  FGunButtons[0] = PictureButton(this, IsSimplifiedChinese(false) ? "seaf47s" : "seaf47", 68, 69, 35, 17, [this] { Aim(); });
  FGunButtons[1] = PictureButton(this, "seaf76", 6, 69, 35, 17, [this] { LoadGun(); });
  FGunButtons[2] = PictureButton(this, "seaf48", 8, 110, 20, 17, [this] { PreviousAmmunition(); });
  FGunButtons[3] = PictureButton(this, "seaf49", 69, 110, 20, 17, [this] { NextAmmunition(); });
  ShowGunButtons(false);
  FAngleEditor = new TMorv_Editor(this);
  FAngleEditor->SetBounds(81, 39, 40, 18);
  FAngleEditor->SetNumericOnly(1);
  FAngleEditor->SetMaxLength(2);
  FAngleEditor->FontColor = 0xFFE0;
  FAngleEditor->SetText("45");
  FAngleEditor->SetVisible(true);
  FWorkerPop = new TMorv_WorkerPop();
  // Both pop-ups are windows of their own, painted over the panel when
  // shown.
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(FChannelPop);
    qel_MenuHandler->AddWindow(FWorkerPop);
  }
  FLastAnimate = FLastBlink = qel_NowTime;
}

TMorv_CtrlBoat::~TMorv_CtrlBoat() {
  if (qel_CtrlBoat == this) qel_CtrlBoat = nullptr;
  DetachPopups();
  delete FChannelPop;
  FChannelPop = nullptr;
  delete FWorkerPop;
  FWorkerPop = nullptr;
}

void TMorv_CtrlBoat::DetachPopups() {
  for (Tqel_GrBasic* pop : {static_cast<Tqel_GrBasic*>(FChannelPop),
                             static_cast<Tqel_GrBasic*>(FWorkerPop)}) {
    if (!pop || !qel_MenuHandler) continue;
    qel_MenuHandler->RemoveWindow(pop);
    if (qel_MenuHandler->Popup == pop) qel_MenuHandler->Popup = nullptr;
    if (qel_MenuHandler->Hovered == pop) qel_MenuHandler->Hovered = nullptr;
    if (qel_MenuHandler->PrevHovered == pop) qel_MenuHandler->PrevHovered = nullptr;
  }
}

TMorv_CtrlBoat& EnsureCtrlBoat() {
  if (!qel_CtrlBoat) {
    qel_CtrlBoat = new TMorv_CtrlBoat();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_CtrlBoat);
    qel_CtrlBoat->TakeFocus();
  }
  return *qel_CtrlBoat;
}

void TMorv_CtrlBoat::TakeFocus() {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TMorv_CtrlBoat::ClosePanel() {
  TMorv_CtrlBoat* panel = qel_CtrlBoat;
  if (!panel) return;
  panel->UnmarkCrewAboard();
  qel_CtrlBoat = nullptr;
  // Its pop-ups go with it now, not with the frame that frees it.
  panel->DetachPopups();
  DropWindow(panel, TCloseModal::IfHeld, TUnmanaged::Free);
  sea::SetRoleAndOwnBoatId(0);
  sea::SetControlBarVisible(true);
}

void TMorv_CtrlBoat::ShowGunButtons(bool on) {
  for (Tqel_Button* b : FGunButtons)
    if (b) b->SetVisible(on);
}

bool TMorv_CtrlBoat::HoldsMastPost() const {
  return FOwnAtMast || (IsCaptain() && FOwnMastPost != 0);
}

bool TMorv_CtrlBoat::HoldsGunPost() const {
  return FOwnAtGun || (IsCaptain() && FOwnGunPost != 0);
}

// --- commands

void TMorv_CtrlBoat::DoCommand(int n) {
  if (n < 1 || n > 8) return;
  if (n != 7 && !IsCaptain()) return TellPlayerUtf8("你不是船长，无法使用");
  TMorv_BoatManager* m = Manager();
  const TMorv_Boat* own = m ? m->FOwnBoat : nullptr;
  switch (n) {
    case 1:
      // On the sea headquarters' map (9857) a melee is refused with
      // "海上总坛无法战斗" while the command panel's sea-headquarters flag
      // is set; no message of the protocol sets that flag (the sea-war
      // flag of message 182 is another one), so the refusal is not made.
      if (FShipKind == 7) return TellPlayerUtf8("幽灵船不能肉搏");
      if (!qel_Cursor) return;
      qel_Cursor->SetKind(kMeleeCursor);
      qel_Cursor->BeginPickTarget([] {
        if (qel_CtrlBoat) qel_CtrlBoat->MeleePicked();
      });
      return;
    case 2: {
      if (!own || (own->FCourseX == 0 && own->FCourseY == 0))
        return TellPlayerUtf8("请先点画面，启动行驶方向");
      const bool was = FUnderWay;
      FUnderWay = !FUnderWay;
      return sea::SendShip(40, std::string(1, static_cast<char>(was ? 2 : 1)));
    }
    case 3: {
      const bool was = FSailsFurled;
      FSailsFurled = !FSailsFurled;
      FHints[3] = plat::Utf8ToGbk(was ? "收帆" : "扬帆");
      return sea::SendShip(41, std::string(1, static_cast<char>(was ? 1 : 2)));
    }
    case 4:
      if (own && own->FVelocityX != 0 && own->FVelocityY != 0) return TellPlayerUtf8("请先把船停泊");
      if (!qel_Cursor) return;
      qel_Cursor->SetKind(6);
      qel_Cursor->BeginPickTarget([] {
        if (qel_CtrlBoat) qel_CtrlBoat->AssistPicked();
      });
      return;
    case 5: {
      bool crew = false;
      for (size_t s = 2; s <= 7; ++s) crew = crew || FCrew[s].Id != 0;
      if (!crew) return TellPlayerUtf8("没有船员可以分配工作");
      if (!qel_AllotWork) OpenCrewPosts(2);
      return;
    }
    case 6: {
      const bool was = FRowing;
      FRowing = !FRowing;
      FHints[6] = plat::Utf8ToGbk(was ? "用水手划" : "无水手划");
      return sea::SendShip(42, std::string(1, static_cast<char>(was ? 2 : 1)));
    }
    case 7:
      if (!FOwnInRepair || FOwnRepairPost < 20) {
        return TellPlayerUtf8(IsCaptain() ? "船内没有修复室或修复室已满" : "你担任的工作不是修复师");
      }
      if (!qel_OKCancelForm) return;
      qel_OKCancelForm->Ask(FOwnRepairPost - 19, plat::Utf8ToGbk("你现在要修复船只吗？"),
                            [](bool ok, int32_t slot) {
                              if (qel_CtrlBoat) qel_CtrlBoat->RepairAnswer(ok, slot);
                            });
      return;
    case 8:
      if (sea::CurrentMap() == 9857) return TellPlayerUtf8("特殊场景不能使用此指令");
      if (!qel_Cursor) return;
      qel_Cursor->LoadSlot(kLandCursor, "cursor\\cur54_02.ani");
      qel_Cursor->SetKind(kLandCursor);
      qel_Cursor->BeginPickTarget([] {
        if (qel_CtrlBoat) qel_CtrlBoat->LandPicked();
      });
      return;
    default:
      return;
  }
}

void TMorv_CtrlBoat::MeleePicked() {
  TMorv_BoatManager* m = Manager();
  const TMorv_Boat* own = m ? m->FOwnBoat : nullptr;
  auto* boat = qel_MenuHandler ? dynamic_cast<TMorv_Boat*>(qel_MenuHandler->Hovered) : nullptr;
  if (!boat || !own) return;
  if (std::abs(boat->FX - own->FX) > 100 || std::abs(boat->FY - own->FY) > 100)
    return TellPlayerUtf8("船只太远，无法肉搏");
  if (boat->FKind < 1 || boat->FKind > 6 || boat->FId == m->FOwnBoatId) return;
  std::string body;
  lebytes::PutU32(body, static_cast<uint32_t>(boat->FId));
  sea::SendShip(33, body);
}

void TMorv_CtrlBoat::RepairAnswer(bool ok, int32_t slot) {
  if (!ok) return;
  std::string body;
  lebytes::PutI32(body, OwnBoat());
  lebytes::PutU8(body, static_cast<uint8_t>(slot));
  sea::SendShip(23, body);
}

void TMorv_CtrlBoat::LandPicked() {
  if (qel_Cursor) qel_Cursor->Reset();
  TMorv_BoatManager* m = Manager();
  const TMorv_Boat* own = m ? m->FOwnBoat : nullptr;
  if (!own || !qel_MenuHandler) return;
  const int32_t x = qel_MenuHandler->MouseX + sea::ViewX();
  const int32_t y = qel_MenuHandler->MouseY + sea::ViewY();
  if (std::abs(x - own->FX) > 200 || std::abs(y - own->FY) > 200)
    return TellPlayerUtf8("距离太远，无法登陆");
  if (!sea::IsWaterAt(x, y) || sea::IsBlockedCell(x / 16, y / 16)) return;
  std::string body;
  lebytes::PutU16(body, static_cast<uint16_t>(x));
  lebytes::PutU16(body, static_cast<uint16_t>(y));
  sea::SendShip(52, body);
  TellPlayerUtf8("登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海");
}

void TMorv_CtrlBoat::AssistPicked() {
  TMorv_BoatManager* m = Manager();
  auto* boat = qel_MenuHandler ? dynamic_cast<TMorv_Boat*>(qel_MenuHandler->Hovered) : nullptr;
  if (!boat || (m && boat == m->FOwnBoat)) return;
  const bool listed = m && m->IndexOfBoat(boat->FId) >= 0;
  if (listed && boat->FVelocityX != 0 && boat->FVelocityY != 0) return TellPlayerUtf8("对方船要在停泊状态");
  if (listed) {
    std::string body;
    lebytes::PutU32(body, static_cast<uint32_t>(boat->FId));
    sea::SendShip(43, body);
  }
  // The aid window the server opens next hands the supplies to this ship.
  SetSeaPendingValue(boat->FId);
}

void TMorv_CtrlBoat::PreviousHeading() {
  if (!HoldsMastPost() || !Manager() || !Manager()->FSailing) return;
  if (FSailsFurled) return TellPlayerUtf8("现在是收帆状态");
  FTargetHeading = FTargetHeading == 1 ? 16 : FTargetHeading - 1;
  FEffectiveHeading = EffectiveHeading(FTargetHeading);
  FHeadingPending = true;
  TakeFocus();
}

void TMorv_CtrlBoat::NextHeading() {
  if (!HoldsMastPost() || !Manager() || !Manager()->FSailing) return;
  if (FSailsFurled) return TellPlayerUtf8("现在是收帆状态");
  FTargetHeading = FTargetHeading == 16 ? 1 : FTargetHeading + 1;
  FEffectiveHeading = EffectiveHeading(FTargetHeading);
  FHeadingPending = true;
  TakeFocus();
}

void TMorv_CtrlBoat::ConfirmHeading() {
  if (!HoldsMastPost() || !FHeadingPending || !Manager() || !Manager()->FSailing) return;
  if (FSailsFurled) return TellPlayerUtf8("现在是收帆状态");
  FConfirmedHeading = FEffectiveHeading;
  FHeadingPending = false;
  // The blink stops with the pending turn: the button is left unlit.
  FConfirmLit = false;
  if (FHeadingButtons[0]) FHeadingButtons[0]->Picture = UiPicIndex("seaf52");
  const int slot = IndexOfCrew(sea::OwnId());
  const uint8_t code = slot > 0 ? FCrew[static_cast<size_t>(slot)].Post : 0;
  const uint8_t mast = code >= 1 && code <= 5    ? code
                       : code >= 10 && code <= 16 ? code - 9
                       : code >= 20 && code <= 26 ? code - 19
                                                  : 0;
  std::string body;
  lebytes::PutI32(body, OwnBoat());
  lebytes::PutU8(body, mast);
  lebytes::PutU16(body, kHeadingAngles[FConfirmedHeading - 1u]);
  sea::SendShip(17, body);
  TakeFocus();
}

void TMorv_CtrlBoat::CancelHeading() {
  if (!HoldsMastPost() || !FHeadingPending || !Manager() || !Manager()->FSailing) return;
  if (FSailsFurled) return TellPlayerUtf8("现在是收帆状态");
  FTargetHeading = FConfirmedHeading;
  FHeadingPending = false;
  FConfirmLit = false;
  if (FHeadingButtons[0]) FHeadingButtons[0]->Picture = UiPicIndex("seaf52");
  TakeFocus();
}

void TMorv_CtrlBoat::LoadGun() {
  if (!HoldsGunPost() || !Manager() || !Manager()->FSailing || FGunBusy) return;
  if (!FHasAmmo) return TellPlayerUtf8("弹药用尽了");
  const TMorv_Boat* own = Manager()->FOwnBoat;
  if (own && IsInSeaSafeArea(sea::CurrentMap(), own->FX, own->FY))
    return TellPlayerUtf8("船只在安全区域不能发炮");
  if (FReloadSeconds != 0) return;
  const int slot = OwnGunSlot();
  if (slot <= 0) return;
  std::string body;
  lebytes::PutI32(body, OwnBoat());
  lebytes::PutU8(body, static_cast<uint8_t>(slot));
  lebytes::PutU8(body, FAmmoKind);
  sea::SendShip(30, body);
}

int TMorv_CtrlBoat::OwnGunSlot() const {
  if (IsCaptain()) return FOwnGunPost - 9;
  const int crew = IndexOfCrew(sea::OwnId());
  return crew > 0 ? FCrew[static_cast<size_t>(crew)].Post - 9 : 0;
}

void TMorv_CtrlBoat::Aim() {
  if (!HoldsGunPost() || !Manager() || !Manager()->FSailing) return;
  if (!FHasAmmo) return TellPlayerUtf8("弹药用尽了");
  if (!qel_Cursor || qel_Cursor->Kind == kAimCursor) return;
  // Only a loaded gun aims: its reload bar is full.
  if (FReloadSeconds == 0 || !FReloadBar.FDone) return;
  FReloadSeconds = 0;
  if (FAngleEditor) {
    const std::string& text = FAngleEditor->Text;
    const int angle = text.empty() ? 0 : std::atoi(text.c_str());
    if (angle < 15 || angle > 85) FAngleEditor->SetText("45");
    FAimAngle = std::atoi(FAngleEditor->Text.c_str());
  }
  qel_Cursor->LoadSlot(kAimCursor, "cursor\\cur52_02.ani");
  qel_Cursor->SetKind(kAimCursor);
  // The cursor's own click sends the shot (SendAimedShot).
  qel_Cursor->BeginPickTarget(&TMorv_CtrlBoat::AimPicked);
}

void TMorv_CtrlBoat::SendAimedShot(int32_t x, int32_t y) {
  const int slot = OwnGunSlot();
  if (slot <= 0) return;
  std::string body;
  lebytes::PutI32(body, OwnBoat());
  lebytes::PutU8(body, static_cast<uint8_t>(slot));
  lebytes::PutU16(body, static_cast<uint16_t>(x));
  lebytes::PutU16(body, static_cast<uint16_t>(y));
  lebytes::PutU8(body, static_cast<uint8_t>(FAimAngle));
  lebytes::PutU8(body, FCannonClass);
  sea::SendShip(31, body);
}

void TMorv_CtrlBoat::PreviousAmmunition() {
  if (!HoldsGunPost() || FGunBusy) return;
  if (!FHasAmmo) return TellPlayerUtf8("弹药用尽了");
  for (int k = FAmmoKind - 1; k >= 1; --k)
    if (FSupplies[static_cast<size_t>(k + 2)] > 0) {
      FAmmoKind = static_cast<uint8_t>(k);
      break;
    }
  UpdateAmmunitionIcon();
}

void TMorv_CtrlBoat::NextAmmunition() {
  if (!HoldsGunPost() || FGunBusy) return;
  if (!FHasAmmo) return TellPlayerUtf8("弹药用尽了");
  for (int k = FAmmoKind + 1; k <= 6; ++k)
    if (FSupplies[static_cast<size_t>(k + 2)] > 0) {
      FAmmoKind = static_cast<uint8_t>(k);
      break;
    }
  UpdateAmmunitionIcon();
}

void TMorv_CtrlBoat::UpdateAmmunitionIcon() {
  const int32_t* c = kAmmoIcon[FAmmoKind >= 1 && FAmmoKind <= 6 ? FAmmoKind : 1];
  FAmmoIcon = {c[0], c[1], c[0] + 26, c[1] + 26};
}

void TMorv_CtrlBoat::KeyDown(uint16_t& key, TShiftState) {
  const bool panelFocused = qel_MenuHandler && qel_MenuHandler->Focused == this;
  if ((key == 'A' || key == 'D') && panelFocused) {
    if (key == 'A')
      FTargetHeading = FTargetHeading == 1 ? 16 : FTargetHeading - 1;
    else
      FTargetHeading = FTargetHeading == 16 ? 1 : FTargetHeading + 1;
    FEffectiveHeading = EffectiveHeading(FTargetHeading);
    FHeadingPending = true;
    return;
  }
  if (key >= 112 && key <= 117) return DoCommand(key - 111);
  if (key == 13) return ConfirmHeading();
  if (key == 32) return Aim();
  if ((key == 'W' || key == 'S') && FAngleEditor && !FAngleEditor->Text.empty()) {
    const int v = std::atoi(FAngleEditor->Text.c_str());
    if (key == 'W' && v < 85) FAngleEditor->SetText(std::to_string(v + 1));
    if (key == 'S' && v > 15) FAngleEditor->SetText(std::to_string(v - 1));
  } else if (key == 'C') {
    return LoadGun();
  }
  // While the automatic work of mode 2 runs the keys go to the chat line
  // wherever the focus was.
  const bool autoWork = qel_Role1 && qel_Role1->FWorkMode == 2;
  if ((panelFocused || autoWork) && qel_MenuHandler && FChatEditor)
    qel_MenuHandler->SetFocus(FChatEditor);
}

// --- chat

void TMorv_CtrlBoat::ChatEnter() {
  if (!qel_ControlForm || !qel_ControlForm->FChatEditor || !FChatEditor) return;
  qel_ControlForm->FChatEditor->SetText(FChatEditor->Text);
  qel_ControlForm->SendChatLine();
  if (qel_ControlForm->FChatEditor->Text != FChatEditor->Text) FChatEditor->Clear();
}

void TMorv_CtrlBoat::ChatHistoryPrevious() {
  if (!qel_ControlForm || !FChatEditor) return;
  qel_ControlForm->HistoryBack();
  if (qel_ControlForm->FChatEditor) FChatEditor->SetText(qel_ControlForm->FChatEditor->Text);
}

void TMorv_CtrlBoat::ChatHistoryNext() {
  if (!qel_ControlForm || !FChatEditor) return;
  qel_ControlForm->HistoryForward();
  if (qel_ControlForm->FChatEditor) FChatEditor->SetText(qel_ControlForm->FChatEditor->Text);
}

void TMorv_CtrlBoat::ShowChannelPopup() {
  if (FChannelPop) ShowPopupAt(FChannelPop, 0, 0);
}

void TMorv_CtrlBoat::SelectChannel(int32_t index) {
  if (index < 0 || index > 8 || !FChannelButton) return;
  FChannelButton->FChannel = index;
  const std::string caption = FChannelButton->FChannelCaptions[static_cast<size_t>(index)];
  FChannelButton->SetCaption(caption);
  MirrorChannelOnControlBar(index, caption);
  if (qel_MenuHandler && FChatEditor) qel_MenuHandler->SetFocus(FChatEditor);
}

void TMorv_CtrlBoat::SetChannel(int32_t index) {
  SelectChannel(index);
  // Whispering needs a partner: the partner window opens empty.
  if (index == 1 && qel_SelectTalkerForm) qel_SelectTalkerForm->ResetInput();
}

void TMorv_CtrlBoat::SetTalkTargetByName(const std::string& name) {
  if (TakeWhisperPartnerByName(name)) SelectChannel(1);
}

void TMorv_CtrlBoat::SetTalkTarget(int32_t roleId) {
  if (TakeWhisperPartner(roleId)) SelectChannel(1);
}

// --- sea battle start

void TMorv_CtrlBoat::StartSeaBattle(int32_t firstId, int32_t secondId) {
  TMorv_BoatManager* m = Manager();
  if (!m) return;
  const bool firstIsOwn = firstId == m->FOwnBoatId;
  const TMorv_Boat* own = m->BoatById(firstIsOwn ? firstId : secondId);
  const TMorv_Boat* other = m->BoatById(firstIsOwn ? secondId : firstId);
  if (!own || !other) return;
  const auto big = [](uint8_t k) { return k >= 3 && k <= 6; };
  const auto small = [](uint8_t k) { return k == 1 || k == 2; };
  int32_t map = 0;
  if (big(own->FKind) && big(other->FKind)) map = 9900;
  else if ((big(own->FKind) && small(other->FKind)) || (small(own->FKind) && big(other->FKind)))
    map = 9901;
  else if (small(own->FKind) && small(other->FKind)) map = 9904;
  // A ghost or exploded ship has no battle map: the fight is refused rather
  // than started on the map of an earlier battle.
  if (map == 0) return;
  FUnderWay = true;
  FHints[2] = plat::Utf8ToGbk("起锚");
  sea::SendShip(40, std::string(1, '\x02'));
  if (qel_Cursor) qel_Cursor->Reset();
  static std::mt19937 random{std::random_device{}()};
  const int32_t serial =
      static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, 113465535)(random));
  if (qel_MsgSender)
  {
    const uint8_t params[5] = {1, 1, 1, 8, 0};
    qel_MsgSender->SendBattleRequest(static_cast<uint32_t>(secondId), params, 1,
                                     static_cast<uint32_t>(map * 100),
                                     static_cast<uint32_t>(serial), 0, 0);
  }
}

void TMorv_CtrlBoat::StartMuzzleFlash() {
  FFlashRunning = true;
  FLastFlashStep = qel_NowTime;
}

// --- drawing

void TMorv_CtrlBoat::Paint() {
  const uint32_t now = qel_NowTime;
  if (now - FLastAnimate > 350) {
    FDialFrame = FDialFrame >= 3 ? 1 : FDialFrame + 1;
    FWindFrame = FWindFrame >= 4 ? 1 : FWindFrame + 1;
    FLastAnimate = now;
  }
  if (FFlashRunning && now - FLastFlashStep > FFlashInterval) {
    const uint8_t before = FFlashFrame++;
    if (before == 2) FFlashInterval = 150;
    if (FFlashFrame == 4) FFlashInterval = 250;
    if (FFlashFrame > 4) {
      FFlashFrame = 0;
      FFlashInterval = 100;
      FFlashRunning = false;
    }
    FLastFlashStep = now;
  }
  if (FHeadingPending && now - FLastBlink > 200) {
    FConfirmLit = !FConfirmLit;
    if (FHeadingButtons[0]) FHeadingButtons[0]->Picture = UiPicIndex(FConfirmLit ? "seaf53" : "seaf52");
    FLastBlink = now;
  }
  const int32_t L = Left, T = Top;
  DrawUiPic(FBackground, L, T, true);
  DrawUiPic(FMastFrame, L + 556, T + 36, true);
  DrawUiPic(FMastFrame, L + 586, T + 36, true);
  if (HoldsMastPost()) {
    if (FDialFrame > 0) DrawUiPicRect(FDial[0], L + 358, T + 33, {76 * (FDialFrame - 1), 0, 76 * FDialFrame, 76}, true);
    const int f = FShipFacingFrame - 1;
    DrawUiPicRect(FDial[1], L + 358, T + 33, {76 * f, 0, 76 * (f + 1), 76}, true);
    const auto frame = [](int h) {
      const int col = h <= 8 ? h - 1 : h - 9, row = h <= 8 ? 0 : 1;
      return plat::TRect{76 * col, 76 * row, 76 * (col + 1), 76 * (row + 1)};
    };
    if (!FSailsFurled) DrawUiPicRect(FDial[2], L + 358, T + 33, frame(FConfirmedHeading), true);
    if (FHeadingPending) DrawUiPicRect(FDial[3], L + 358, T + 33, frame(FEffectiveHeading), true);
    if (FWindSector <= 7 && FWindFrame > 0)
      DrawUiPicRect(FDial[4], L + 358, T + 33,
                    {76 * (FWindFrame - 1), 76 * FWindSector, 76 * FWindFrame, 76 * (FWindSector + 1)}, true);
  } else {
    DrawUiPicRect(FSheet, L + 358, T + 33, {0, 92, 75, 169}, true);
  }
  DrawUiPicRect(FLabels, L + 680, T + 45, {0, 0, 101, 14}, true);
  DrawUiPicRect(FLabels, L + 687, T + 68, {0, 16, 101, 30}, true);
  DrawUiPicRect(FLabels, L + 695, T + 91, {0, 32, 101, 46}, true);
  DrawUiPicRect(FLabels, L + 699, T + 112, {0, 48, 101, 62}, true);
  DrawUiPicRect(FLabels, L + 23, T + 39, {0, 64, 102, 78}, true);
  const int32_t icons[4] = {245, 267, 291, 480};
  for (int i = 0; i < 4; ++i) DrawUiPicRect(FCrewIcons, L + icons[i], T + 35, {0, 18 * i, 18, 18 * (i + 1)}, true);
  DrawUiPic(FPositionIcon, L + 504, T + 35, true);
  if (FMaxDurability != 0) {
    const int32_t w = static_cast<int32_t>(69LL * FDurability / FMaxDurability);
    DrawUiPicRect(FSheet, L + 712, T + 142, {74, 132, 74 + w, 139}, true);
  }
  ComputePower();
  if (FMaxPower != 0) {
    const int32_t w = static_cast<int32_t>(69LL * FPower / FMaxPower);
    DrawUiPicRect(FSheet, L + 592, T + 142, {74, 126, 74 + std::clamp(w, 0, 69), 133}, true);
  }
  if (FReloadSeconds != 0) FReloadBar.Draw();
  if (FHasAmmo) DrawUiPicRect(FSheet, L + 36, T + 109, FAmmoIcon, true);
  const int32_t mastAt[5][2] = {{0, 0}, {182, 37}, {213, 37}, {557, 37}, {588, 37}};
  for (size_t m = 1; m <= 4; ++m) {
    const uint8_t s = FMastList[m].Code;
    if (FMastList[m].Id == 0 || s == 0) continue;
    const int col = s <= 8 ? s - 1 : s - 9, row = s <= 8 ? 0 : 1;
    DrawUiPicRect(FMastIcons, L + mastAt[m][0], T + mastAt[m][1],
                  {22 * col, 23 * row, 22 * (col + 1), 23 * (row + 1)}, true);
  }
  // The flash sits over the sea by the gun, wherever the panel is.
  if (FFlashRunning && FFlashFrame >= 1 && FFlashFrame <= 4)
    DrawUiPicRect(FFlashPic, 120, 377, {(FFlashFrame - 1) * 86, 0, FFlashFrame * 86, 83}, true);
  if (qel_Chinese && qel_BackSurface) {
    const int32_t at[4][2] = {{723, 45}, {727, 68}, {736, 91}, {740, 113}};
    const int32_t values[4] = {FCounters[0], FCounters[1], FCounters[2], FCounters[3]};
    for (int i = 0; i < 4; ++i)
      qel_Chinese->DrawText(L + at[i][0], T + at[i][1], 0, kCounterText, 0, 200, 15,
                            std::to_string(values[i]), *qel_BackSurface, true);
  }
}

void TMorv_CtrlBoat::HoverCrewLists(Tqel_MenuHandler& handler) {
  // The five crew buttons sit at screen row 477: masts, gun decks, repair
  // rooms, standby, and the captain's page.
  static constexpr int32_t kZoneX[5] = {245, 267, 289, 480, 502};
  static constexpr int32_t kLabelX[5] = {244, 267, 291, 480, 504};
  static const char* const kLabels[5] = {"桅杆", "炮台", "修复室", "待命人员", "位置"};
  constexpr int32_t kZoneY = 477, kZoneSide = 18, kDelay = 400;
  const uint32_t now = qel_NowTime;
  for (int n = 0; n < 5; ++n) {
    if (!MouseIn(handler, kZoneX[n], kZoneY, kZoneX[n] + kZoneSide, kZoneY + kZoneSide)) continue;
    if (FWorkerPop) FWorkerPop->FMode = static_cast<uint8_t>(n + 1);
    if (!FCrewHoverArmed) {
      FCrewHoverArmed = true;
      FCrewHoverStart = now;
    }
    if (now - FCrewHoverStart > kDelay && FWorkerPop && handler.Popup != FWorkerPop)
      ShowPopupAt(FWorkerPop, 0, 0);
    HintText(Left + kLabelX[n], Top + 55, plat::Utf8ToGbk(kLabels[n]));
  }
  // A rest cut short before the pop-up showed, or a pop-up closed since,
  // starts the wait again.
  if (FCrewHoverArmed && now - FCrewHoverStart > kDelay && handler.Popup != FWorkerPop)
    FCrewHoverArmed = false;
}

void TMorv_CtrlBoat::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // The shots in flight are drawn with the panel, shown or not, but not
  // over the battle screen or the sea headquarters' zone editor.
  const uint8_t scene = sea::SceneKind();
  if (qel_BoatManager && scene != 2 && scene != 12) qel_BoatManager->DrawShots();
  if (!Visible) return;
  Paint();
  // The boat manager is to be given the mouse position here; the boat
  // manager names no field or operation that takes it, so nothing is
  // handed over.
  HoverCrewLists(handler);
  const int32_t L = Left, T = Top;
  if (MouseIn(handler, 583, 581, 668, 594))
    HintText(572, 561, plat::Utf8ToGbk("动力值 ") + std::to_string(FPower) + "/" + std::to_string(FMaxPower), 300);
  if (MouseIn(handler, 703, 581, 787, 594))
    HintText(647, 561, plat::Utf8ToGbk("耐久度 ") + std::to_string(FDurability) + "/" + std::to_string(FMaxDurability), 300);
  if (MouseIn(handler, 37, 552, 60, 573) && FAmmoKind >= 1 && FAmmoKind <= 6)
    HintText(26, 532, plat::Utf8ToGbk(kAmmoNames[FAmmoKind]));
  if (MouseIn(handler, Left, Top + 30, Left + Width, Top + Height)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
  // The hot keys of the post's own controls, shown over the control.
  if (HoldsGunPost()) {
    if (MouseIn(handler, L + 77, T + 40, L + 123, T + 52)) HintText(L + 126, T + 40, plat::Utf8ToGbk("按W→加,按S→减"));
    if (MouseIn(handler, L + 7, T + 69, L + 40, T + 84)) HintText(L + 45, T + 69, plat::Utf8ToGbk("快键按'C'"));
    if (MouseIn(handler, L + 68, T + 69, L + 100, T + 84)) HintText(L + 105, T + 69, plat::Utf8ToGbk("快键按空白键"));
  }
  if (HoldsMastPost()) {
    if (MouseIn(handler, L + 307, T + 87, L + 327, T + 108)) HintText(L + 332, T + 87, plat::Utf8ToGbk("快键按'A'"));
    if (MouseIn(handler, L + 462, T + 89, L + 482, T + 110)) HintText(L + 486, T + 89, plat::Utf8ToGbk("快键按'D'"));
    if (MouseIn(handler, L + 282, T + 110, L + 302, T + 129)) HintText(L + 306, T + 110, plat::Utf8ToGbk("快键按Enter"));
  }
  if (!HoldsGunPost()) DrawUiPicRect(FSheet, L + 0, T + 65, {0, 168, 103, 234}, true);
  if (!HoldsMastPost()) {
    DrawUiPic(FCoverA, L + 309, T + 88, true);
    DrawUiPic(FCoverA, L + 463, T + 89, true);
    DrawUiPic(FCoverB, L + 284, T + 109, true);
    DrawUiPic(FCoverB, L + 489, T + 112, true);
  }
  for (int n = 1; n <= 8; ++n) {
    const Tqel_AddButton* b = FCommandButtons[static_cast<size_t>(n)];
    if (!b) continue;
    const int32_t bl = L + b->Left, bt = T + b->Top;
    if (MouseIn(handler, bl, bt, bl + b->Width, bt + b->Height))
      HintText(bl + (n <= 6 ? 1 : 0), bt + (n <= 6 ? 2 : 26), FHints[static_cast<size_t>(n)]);
  }
}
