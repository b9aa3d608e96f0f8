#include "windows/hud/bird_button.h"

#include "foundation/files/program_logs.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/social_windows_service.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"

TSocialWindowsService* qel_SocialWindowsService = nullptr;

namespace {

constexpr int32_t kBirdLeft = 668;
constexpr int32_t kBirdTopWithoutBox = 408;
constexpr int32_t kBirdAboveBox = 192;
constexpr int32_t kRestFramePresent = 12, kRestFrameSent = 7;
// While the mailbox list is open the bird flaps through frames 6..9.
constexpr int32_t kFlapFirst = 6, kFlapEnd = 10;

}  // namespace

Tqel_BirdButton::Tqel_BirdButton(Tqel_GrBasic* bar) : Tqel_GrBasic(bar) {
  Width = kFrameWidth;
  Height = kFrameHeight;
  Visible = true;
  Enabled = true;
  FPicture = UiPicIndex("yu029");
}

void Tqel_BirdButton::SetMailWaiting(bool waiting) {
  FMailWaiting = waiting ? 1 : 0;
  if (waiting) {
    FMailTime = qel_NowTime;
    FPicture = UiPicIndex("yu029");
    FBirdKind = 1;
    FFrame = 0;
  } else {
    FPicture = UiPicIndex("yu030");
  }
}

void Tqel_BirdButton::ToggleBird() {
  if (FBirdKind == 1) {
    FBirdKind = 2;
    FPicture = UiPicIndex("yu030");
  } else if (FBirdKind == 0 || FBirdKind == 2) {
    FBirdKind = 1;
    FPicture = UiPicIndex("yu029");
  } else {
    return;
  }
  FFrame = 0;
}

bool Tqel_BirdButton::MessageBoxShown() const {
  const auto* bar = dynamic_cast<const Tqel_ControlForm*>(Parent);
  return !bar || (bar->FBoxState != 1 && bar->FBoxState != 2);
}

int32_t Tqel_BirdButton::MessageBoxTop() const {
  const auto* bar = dynamic_cast<const Tqel_ControlForm*>(Parent);
  return bar ? bar->FBoxTop : 492;
}

plat::TRect Tqel_BirdButton::FrameRect() const {
  const int32_t top = MessageBoxShown() ? MessageBoxTop() - kBirdAboveBox : kBirdTopWithoutBox;
  return plat::Rect(kBirdLeft, top, kBirdLeft + kFrameWidth, top + kFrameHeight);
}

plat::TRect Tqel_BirdButton::ClickRect() const {
  const int32_t top = MessageBoxShown() ? MessageBoxTop() - 75 : 525;
  return plat::Rect(680, top, 680 + 42, top + 23);
}

void Tqel_BirdButton::Paint() {
  if (FBirdKind == 0) return;
  const uint32_t now = qel_NowTime;
  if (now - FLastFrameTime > kFrameStepMs) {
    FLastFrameTime = now;
    ++FFrame;
    // The mail windows set it while one is open: the bird keeps flapping.
    if (FMailWindowState == 1) {
      if (FFrame >= kFlapEnd) FFrame = kFlapFirst;
    } else if (FBirdKind == 1 && FFrame > kRestFramePresent) {
      FFrame = kRestFramePresent;
    } else if (FBirdKind == 2 && FFrame > kRestFrameSent) {
      FFrame = kRestFrameSent;
    }
  }
  plat::TRect source =
      plat::Rect(FFrame * kFrameWidth, 0, FFrame * kFrameWidth + kFrameWidth, kFrameHeight);
  if (FFrame == kRestFramePresent) {
    // At rest: the unread-letters picture while letters wait unread.
    if (FAllRead == 0) {
      FPicture = UiPicIndex("yu058");
      source = plat::Rect(0, 0, kFrameWidth, kFrameHeight);
    } else {
      FPicture = UiPicIndex("yu029");
    }
  }
  if (!qel_CachePicDB || !qel_BackSurface || FPicture < 0) return;
  const plat::TRect at = FrameRect();
  qel_CachePicDB->DrawPicRect(FPicture, *qel_BackSurface, at.Left, at.Top, source,
                              PicKeying::Transparent);
}

void Tqel_BirdButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Only the bird at rest on frame 12 takes clicks: the present one.
  if (FFrame == kRestFramePresent && ClickRect().Contains(handler.MouseX, handler.MouseY))
    handler.Hovered = this;
}

void Tqel_BirdButton::MouseDown(TShiftState, int32_t, int32_t) {
  TControlBarHost& host = ControlBarHost();
  if (!host.ChatPermission() || !host.PublicPermission()) {
    TellPlayerUtf8("您已经被禁言了");
    return;
  }
  if (FMailWindowState != 0) return;
  if (FMailWaiting) {
    if (qel_MsgSender) qel_MsgSender->SendCode56();
    return;
  }
  if (qel_SocialWindowsService) qel_SocialWindowsService->OpenBirdComposer();
}

void HandleMailNotice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ApplyMailNotice(body);
}

void ApplyMailNotice(TNetMsgReader& body) {
  if (body.Remaining() < 5) {
    WriteRepeatedErrorLogLine("mail notice short body", "mail notice: short body");
    return;
  }
  // The sender code is signed: a negative one is neither the system nor a GM.
  constexpr int32_t kSystemSender = 100000000;
  const int32_t sender = body.ReadInt32();
  const uint8_t state = body.ReadByte();
  // 250 asks for the mailbox state again; nothing else happens.
  if (state == 250) {
    if (qel_MsgSender) qel_MsgSender->SendCode36Sub21();
    return;
  }
  auto notice = [](const std::string& gbk) {
    TellPlayer(gbk);
  };
  if (sender == kSystemSender) notice(plat::Utf8ToGbk("系统寄信给你"));
  if (sender > kSystemSender)
    notice(plat::Utf8ToGbk("客服中心 GM") + std::to_string(sender - kSystemSender) +
           plat::Utf8ToGbk("寄信给你"));
  Tqel_BirdButton* bird = qel_ControlForm ? qel_ControlForm->FMailBird : nullptr;
  if (sender == 0) {
    if (bird) bird->SetMailWaiting(state != 0);
  } else if (state == 255) {
    // A full mailbox: the sender is told by name when he is in the list.
    const int at = qel_Players ? qel_Players->IndexOfPlayer(sender) : -1;
    if (const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr)
      notice(p->GetName() + plat::Utf8ToGbk("想寄信给你，但信箱已满"));
  } else if (bird) {
    bird->SetMailWaiting(true);
    bird->FAllRead = 0;
  }
}
