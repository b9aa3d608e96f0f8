#include "features/crafting/radar_permits.h"

#include <algorithm>
#include <array>

#include "features/growth/high_level_skill.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/item_npc_service.h"
#include "world/role/role.h"

Tquov_Radar* qel_Radar = nullptr;
Tquov_PermitWorkerForm* qel_PermitWorkerForm = nullptr;

namespace {

constexpr int kRadarPickCursor = 6;
constexpr size_t kRadarPermitSlots = 4;

// The blip of each direction (1..8) in the dial.
constexpr std::array<TPoint, 8> kBlipAt = {
    {{28, 7}, {55, 5}, {55, 29}, {55, 56}, {30, 54}, {4, 56}, {4, 29}, {4, 5}}};

constexpr std::array<TRadarPulse, 6> kPulses = {{
    {"radarR", 50, "radars1", 80, false},
    {"radarR", 80, "radars1", 400, true},
    {"radarY", 160, "radars2", 800, true},
    {"radarY", 200, "radars3", 1000, true},
    {"radarG", 280, "radars4", 1500, true},
    {"radarG", 330, "radars5", 2000, true},
}};

const Tqel_Player* RadarListedPlayer(int32_t roleId) {
  if (!qel_Players) return nullptr;
  return qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
}

}  // namespace

const TRadarPulse* RadarPulseOf(uint8_t level) {
  return level < kPulses.size() ? &kPulses[level] : nullptr;
}

// ------------------------------------------------------------------ radar

Tquov_Radar::Tquov_Radar() {
  SetBounds(690, 344, 101, 102);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("radar");
  FDialPic = UiPicIndex("radar01");
  FRedPic = UiPicIndex("radarR");
  FGreenPic = UiPicIndex("radarG");
  FYellowPic = UiPicIndex("radarY");
  FUnApplyPic = UiPicIndex("UnApp");
  FUnCancelPic = UiPicIndex("UnCan");
  FApply = new Tqel_Button(this);
  FApply->SetBounds(0, 102, 40, 20);
  FApply->Picture = ScriptPicIndex("AppRes", "AppRes_s");
  FApply->SetVisible(true);
  FApply->OnPress = [this] { Apply(); };
  FCancel = new Tqel_Button(this);
  FCancel->SetBounds(60, 102, 40, 20);
  FCancel->Picture = ScriptPicIndex("CanSer", "CanSer_s");
  FCancel->SetVisible(true);
  FCancel->OnPress = [this] { Cancel(); };
}

Tquov_Radar::~Tquov_Radar() {
  if (qel_Radar == this) qel_Radar = nullptr;
}

void Tquov_Radar::Report(uint8_t level, uint8_t direction, uint16_t area) {
  FStartTime = FFrameTime = qel_NowTime;
  FLevel = level;
  FArea = area;
  SetDirection(direction);
}

void Tquov_Radar::SetDirection(uint8_t direction) {
  if (direction >= 1 && direction <= kBlipAt.size()) {
    FBlipLeft = kBlipSize * direction;
    FBlipX = kBlipAt[direction - 1u].X;
    FBlipY = kBlipAt[direction - 1u].Y;
  }
  FApply->SetVisible(false);
  FCancel->SetVisible(false);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  if (qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
}

// Neither button closes the radar: the server's next report moves it on,
// and the area's placement (when the application won) closes it.
void Tquov_Radar::Apply() {
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub2(FArea, 1);
}

void Tquov_Radar::Cancel() {
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub2(FArea, 2);
}

void Tquov_Radar::Close() {
  if (qel_Radar == this) qel_Radar = nullptr;
  DropWindow(this);
}

void Tquov_Radar::DrawPulse(int32_t strip, uint32_t periodMs) {
  if (qel_NowTime - FFrameTime > periodMs) {
    FFrameTime = qel_NowTime;
    FPulseFrame = static_cast<uint8_t>((FPulseFrame + 1) % 6);
  }
  const int32_t sx = kPulseWidth * FPulseFrame;
  DrawUiPicRect(strip, Left + 4, Top + 4, plat::TRect{sx, 0, sx + kPulseWidth, kPulseHeight}, true);
}

void Tquov_Radar::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  // Applying is offered only on the resource; giving up the search there
  // or after five minutes.
  if (FLevel != 0) {
    DrawUiPic(FUnApplyPic, Left, Top + 102, true);
    FApply->SetVisible(false);
  } else {
    FApply->SetVisible(true);
  }
  if (qel_NowTime - FStartTime <= kCancelAfterMs && FLevel != 0) {
    DrawUiPic(FUnCancelPic, Left + 60, Top + 102, true);
    FCancel->SetVisible(false);
  } else {
    FCancel->SetVisible(true);
  }
  if (FSweeps < kSweeps) {
    DrawUiPicRect(FDialPic, Left + 29, Top + 31, plat::TRect{0, 0, kBlipSize, kBlipSize}, true);
    if (qel_NowTime - FFrameTime > kSweepMs) {
      FFrameTime = FSoundTime = qel_NowTime;
      ++FSweeps;
      DrawUiPicRect(FDialPic, Left + FBlipX, Top + FBlipY,
                    plat::TRect{FBlipLeft, 0, FBlipLeft + kBlipSize, kBlipSize}, true);
    }
    return;
  }
  const TRadarPulse* pulse = RadarPulseOf(FLevel);
  if (!pulse) return;
  const int32_t strip = FLevel <= 1 ? FRedPic : FLevel <= 3 ? FYellowPic : FGreenPic;
  DrawPulse(strip, pulse->FrameMs);
  if (qel_NowTime - FSoundTime > pulse->SoundMs) {
    PlaySoundEffect(pulse->Sound, pulse->SkipRepeat);
    FSoundTime = qel_NowTime;
  }
}

void Tquov_Radar::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // The radar is a gadget beside the map: only its buttons take the mouse.
  Paint();
  Tqel_Form::PaintAndHitTest(handler);
}

void CloseRadarOfArea(uint16_t area) {
  if (qel_Radar && qel_Radar->FArea == area) qel_Radar->Close();
}

// ---------------------------------------------------------- permit window

Tquov_PermitWorkerForm::Tquov_PermitWorkerForm() {
  SetBounds(300, 200, 238, 200);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("add003");
  FAuthorise = new Tqel_Button(this);
  FAuthorise->SetBounds(88, 158, 48, 20);
  FAuthorise->Picture = ScriptPicIndex("home03", "home03s");
  FAuthorise->SetVisible(true);
  FAuthorise->OnPress = [this] { Authorise(); };
  FClose = new Tqel_Button(this);
  FClose->SetBounds(205, 0, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->SetVisible(true);
  FClose->OnPress = [this] { Close(); };
}

Tquov_PermitWorkerForm::~Tquov_PermitWorkerForm() {
  if (qel_PermitWorkerForm == this) qel_PermitWorkerForm = nullptr;
}

void Tquov_PermitWorkerForm::Show() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_PermitWorkerForm::Close() {
  if (qel_PermitWorkerForm == this) qel_PermitWorkerForm = nullptr;
  FNames.clear();
  DropWindow(this);
}

void Tquov_PermitWorkerForm::Authorise() {
  const Tqel_Man* own = OwnMan();
  if (own && own->FGroup) {
    TellPlayerUtf8("组队中 无法授权");
  } else if (qel_Cursor) {
    qel_Cursor->SetKind(kRadarPickCursor);
    qel_Cursor->BeginPickTarget([] {
      if (qel_HighLevelSkill) qel_HighLevelSkill->PermitTargetPicked();
    });
  }
  Close();
}

void Tquov_PermitWorkerForm::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawText(Left + 63, Top + 22, 0, 31, 0, 140, 16, plat::Utf8ToGbk("资源区授权人员"),
                        s, true);
  for (size_t i = 0; i < FNames.size(); ++i)
    qel_Chinese->DrawText(Left + 30, Top + 50 + 33 * static_cast<int32_t>(i), 0, 0x0841, 0,
                          9 * static_cast<int32_t>(FNames[i].size()), 16, FNames[i], s, true);
}

void Tquov_PermitWorkerForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

bool PermitWindowOpen() {
  return qel_PermitWorkerForm != nullptr;
}

namespace {

// Message 189 sub-codes 1 (a prospecting report, or why there is none)
// and 5 (a new signal level for the open radar).
void HandleRadarMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 5) {
    const uint8_t level = body.ReadByte();
    if (qel_Radar) qel_Radar->FLevel = level;
    return;
  }
  const uint8_t kind = body.ReadByte();
  if (kind == 2) return TellPlayerUtf8("已经没有资源可探勘了");
  if (kind == 3) return TellPlayerUtf8("你目前的资源区已经有3个了 不能在探勘了");
  if (kind != 1) return;
  const uint8_t level = body.ReadByte();
  const uint8_t direction = body.ReadByte();
  const uint16_t area = body.ReadWord();
  if (!qel_Radar) {
    qel_Radar = new Tquov_Radar();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_Radar);
  }
  qel_Radar->Report(level, direction, area);
}

// Message 189 sub-code 3: the answer to an authorisation.
void HandlePermitResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t roleId = body.ReadInt32();
  const uint8_t result = body.ReadByte();
  const uint16_t area = body.ReadWord();
  switch (result) {
    case 1:
      if (qel_Role1 && roleId == qel_Role1->FRoleId) {
        qel_Role1->FResourceZoneId = area;
        return TellPlayerUtf8("你已被授权在此资源区工作");
      } else {
        const Tqel_Player* p = RadarListedPlayer(roleId);
        return TellPlayer((p ? p->GetName() : std::string()) +
                           plat::Utf8ToGbk("已被授权使用此资源区"));
      }
    case 2:
      return TellPlayerUtf8("人数已满 授权失败");
    case 3:
      return TellPlayerUtf8("被授权人技能不足 授权失败");
    case 4:
      return TellPlayerUtf8("对方在别的资源区已被授权 一个人只能被授权一个工作区");
    default:
      return;
  }
}

// Message 189 sub-code 9: an own area's authorised workers. An area has
// four permit slots: ids past them are not kept there, though each one
// online is still named.
void HandlePermitList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t area = body.ReadWord();
  std::array<int32_t, kRadarPermitSlots> slots{};
  std::vector<int32_t> ids;
  while (body.Remaining() >= 4) {
    const int32_t id = body.ReadInt32();
    if (ids.size() < slots.size()) slots[ids.size()] = id;
    ids.push_back(id);
  }
  body.ReadRest();
  if (qel_ItemNpcService) qel_ItemNpcService->SetAreaWorkers(area, slots);
  if (!qel_PermitWorkerForm) {
    qel_PermitWorkerForm = new Tquov_PermitWorkerForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_PermitWorkerForm);
  }
  // Only the workers online have a name to show; the names are added to
  // what the window lists (a new window lists none).
  for (const int32_t id : ids)
    if (const Tqel_Player* p = RadarListedPlayer(id))
      qel_PermitWorkerForm->FNames.push_back(p->GetName());
  qel_PermitWorkerForm->Show();
}

template <class T>
void FreeRadarWindow(T*& global) {
  T* w = global;
  if (!w) return;
  global = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterRadarPermits(TClientRegistry& registry) {
  registry.AddSubRoute(189, 1, 1, &HandleRadarMessage, "HandleRadarMessage");
  registry.AddSubRoute(189, 5, 5, &HandleRadarMessage, "HandleRadarMessage");
  registry.AddSubRoute(189, 3, 3, &HandlePermitResult, "HandlePermitResult");
  registry.AddSubRoute(189, 9, 9, &HandlePermitList, "HandlePermitList");
  registry.AddWindowClass("Tquov_Radar", [] { return static_cast<Tqel_Form*>(new Tquov_Radar()); });
  registry.AddWindowClass("Tquov_PermitWorkerForm", [] {
    auto* w = new Tquov_PermitWorkerForm();
    w->FNames.push_back("worker");
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd([] {
    FreeRadarWindow(qel_Radar);
    FreeRadarWindow(qel_PermitWorkerForm);
  });
}
