#include "features/social/children/view_child.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "foundation/util/calendar_directions.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "graphics/sprites/mainrole.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/lists/message_lists.h"
#include "world/role/role.h"

TMorv_ViewChild* qel_ViewChild = nullptr;

namespace {

constexpr uint8_t kNvVisitMode = 1, kNvTakeBackMode = 2;
constexpr uint8_t kNvGrownUp = 5;
constexpr uint8_t kNvChildrenSub = 67, kNvVisitsSub = 84;
constexpr uint8_t kNvFullIntimacy = 15;
constexpr uint16_t kNvBlue = 0x001F, kNvWhite = 0xFFFF;
// Figure states.
constexpr uint8_t kNvSpinning = 1, kNvTalking = 2, kNvWalking = 3, kNvGone = 4, kNvTired = 5;
constexpr int32_t kNvBaby = 10590;
constexpr int32_t kNvStartX[5] = {0, 120, 115, 115, 115};
constexpr int32_t kNvStartY[5] = {0, 260, 270, 260, 260};
constexpr int32_t kNvPlayground[6][2] = {{25, 25}, {156, 25}, {25, 102}, {156, 102}, {25, 176}, {156, 176}};
constexpr int32_t kNvRouteA[3][2] = {{30, 0}, {500, 0}, {550, 589}};
constexpr int32_t kNvRouteB[3][2] = {{480, 0}, {0, 0}, {0, 589}};

std::minstd_rand& NvEngine() {
  static std::minstd_rand engine{std::random_device{}()};
  return engine;
}

// A uniform whole number 0..n-1.
int32_t NvRandom(int32_t n) {
  return n <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(NvEngine());
}

std::string NvGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A short string of 16 in 17 bytes, cut to its field.
std::string NvShort16(const uint8_t* p) {
  return std::string(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 16));
}

int32_t NvSpriteOf(uint8_t sex, uint8_t stage) {
  if (sex == 1) return 10589 + stage;
  return stage == 1 ? kNvBaby : 10592 + stage;
}

bool NvIsStageTwoSprite(int32_t sprite) {
  return sprite == 10591 || sprite == 10594;
}

std::string NvIntimacyText(uint8_t v) {
  return std::to_string(static_cast<int32_t>(v / 16.0 * 100)) + " %";
}

}  // namespace

std::vector<TNurseryChild> ReadNurseryChildren(const std::string& body) {
  std::vector<TNurseryChild> out;
  if (body.empty()) return out;
  const auto* p = reinterpret_cast<const uint8_t*>(body.data());
  const size_t count = p[0];
  for (size_t i = 0; i < count && 1 + (i + 1) * kNurseryChildSize <= body.size(); ++i) {
    const uint8_t* r = p + 1 + i * kNurseryChildSize;
    TNurseryChild c;
    c.Number = lebytes::U16(r, 0);
    c.Guardian = r[2];
    c.Sex = r[3];
    c.Stage = r[4];
    c.TakenBack = r[5];
    c.Birthday = lebytes::I32(r, 6);
    c.Name = NvShort16(r + 10);
    c.Father = NvShort16(r + 27);
    c.Mother = NvShort16(r + 44);
    c.FatherIntimacy = r[61];
    c.MotherIntimacy = r[62];
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<TNurseryVisit> ReadNurseryVisits(const std::string& body) {
  std::vector<TNurseryVisit> out;
  if (body.empty()) return out;
  const auto* p = reinterpret_cast<const uint8_t*>(body.data());
  const size_t count = p[0];
  for (size_t i = 0; i < count && 1 + (i + 1) * kNurseryVisitSize <= body.size(); ++i) {
    const uint8_t* r = p + 1 + i * kNurseryVisitSize;
    TNurseryVisit v;
    v.Number = lebytes::U16(r, 0);
    std::memcpy(&v.Father, r + 2, 8);
    std::memcpy(&v.Mother, r + 10, 8);
    out.push_back(v);
  }
  return out;
}

std::string NurseryVisitText(double days) {
  // A time before day 1, or one no calendar holds, is no visit.
  if (!(days >= 1.0) || days > 2958465.0) return NvGbk("没有探视过");
  // Days since 1899-12-30, as the date-time counts them: the time is read
  // to the millisecond and then cut to the minute, so 10:59:50 is still
  // 10:59 and a rounding past midnight moves to the next day.
  constexpr int64_t kDayMs = 86400000;
  const int64_t ms = std::llround(days * static_cast<double>(kDayMs));
  const int64_t whole = ms / kDayMs;
  const int64_t minutes = ms % kDayMs / 60000;
  // Civil date from the day count (1970-01-01 is day 25569).
  int64_t z = whole - 25569 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  char text[128];
  std::snprintf(text, sizeof text, "%lld/%lld/%lld,%02lld:%02lld", static_cast<long long>(y),
                static_cast<long long>(m), static_cast<long long>(d),
                static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

TMorv_ViewChild::TMorv_ViewChild() {
  SetBounds(180, 70, 500, 399);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackPic = UiPicIndex("clrball3");
  FPanelPic = UiPicIndex("clrball4");
  FPaperPic = UiPicIndex("lote02");
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(474, 9, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [this] { CloseWindow(); };
  const auto arrow = [this](int32_t x, const char* pic, TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, 320, 25, 25);
    b->Picture = UiPicIndex(pic);
    b->Enabled = true;
    b->Visible = true;
    b->OnPress = std::move(press);
    return b;
  };
  FPrev = arrow(50, "map011", [this] { PreviousChild(); });
  FNext = arrow(160, "map012", [this] { NextChild(); });
}

TMorv_ViewChild::~TMorv_ViewChild() {
  if (qel_ViewChild == this) qel_ViewChild = nullptr;
}

void TMorv_ViewChild::CloseWindow() {
  if (qel_ViewChild == this) qel_ViewChild = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_ViewChild::Fill(uint8_t mode, const std::string& body) {
  const std::vector<TNurseryChild> all = ReadNurseryChildren(body);
  FChildren.clear();
  if (mode == kNvTakeBackMode) {
    std::vector<TTakeBackChild> grown;
    for (const TNurseryChild& c : all)
      if (c.Stage == kNvGrownUp) grown.push_back(TTakeBackChild{c.TakenBack != 0, c.Number, c.Name});
    CloseWindow();
    if (grown.empty()) {
      TellPlayer(NvGbk("目前没有成年小孩可以领回"));
      return;
    }
    return ShowTakeBackList(grown);
  }
  for (TNurseryChild c : all) {
    if (c.Stage == kNvGrownUp) {
      // A grown-up child both parents are close to has left the nursery.
      if (c.FatherIntimacy > kNvFullIntimacy && c.MotherIntimacy > kNvFullIntimacy) continue;
      c.Stage = 4;
    }
    // A stage the figure tables do not hold is shown as the nearest one.
    c.Stage = std::clamp<uint8_t>(c.Stage, 1, 4);
    if (c.Sex != 1 && c.Sex != 2) c.Sex = 1;
    FChildren.push_back(std::move(c));
  }
  if (FChildren.empty()) {
    TellPlayer(NvGbk("目前没有未成年小孩可以探视"));
    return CloseWindow();
  }
  FIndex = 0;
  ShowChild();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  // After the window is shown, which shows its children.
  FPrev->SetVisible(false);
  FNext->SetVisible(FChildren.size() > 1);
}

void TMorv_ViewChild::SetVisitTimes(const std::string& body) {
  FVisits = ReadNurseryVisits(body);
  ComputeVisitTexts();
}

std::string TMorv_ViewChild::ParentCall() const {
  return NvGbk(qel_Role1 && qel_Role1->FSex == 1 ? "Pa..Pa.." : "Ma..Ma..");
}

void TMorv_ViewChild::Say(const char* utf8) {
  FSpeech = NvGbk(utf8);
}

void TMorv_ViewChild::ShowChild() {
  if (FIndex >= FChildren.size()) return;
  const TNurseryChild& c = FChildren[FIndex];
  FSprite = NvSpriteOf(c.Sex, c.Stage);
  FSexText = NvGbk(c.Sex == 1 ? "男" : "女");
  FX = kNvStartX[c.Stage];
  FY = kNvStartY[c.Stage];
  if (c.Stage == 1)
    for (int k = 0; k < 6; ++k) FWaypoints[k + 1] = {kNvPlayground[k][0] + 25, kNvPlayground[k][1] + 150};
  if (c.Stage == 2)
    for (int k = 1; k <= 6; ++k) FWaypoints[static_cast<size_t>(k)] = {55 + NvRandom(430), 417};
  FSpeech = ParentCall();
  FPose = 1;
  FHidden = false;
  if (c.Stage <= 2) FTurnLimit = 1 + NvRandom(3);
  if (c.Stage == 3) FTurnLimit = 1 + NvRandom(5);
  if (c.Stage == 4) {
    if (c.Sex == 1) {
      FPose = 2;
      Say("我要做一位大侠");
    } else {
      Say("我是一个乖乖女");
    }
  }
  FGuardianText = c.Guardian == 1 ? c.Mother : c.Father;
  FBirthdayText = FormatGameDate(static_cast<uint32_t>(c.Birthday));
  FFatherIntimacy = NvIntimacyText(c.FatherIntimacy);
  FMotherIntimacy = NvIntimacyText(c.MotherIntimacy);
  ComputeVisitTexts();
  FDone = false;
  ChooseRunAwayRoute();
  FTurns = 0;
  FFrame = 0;
  FState = kNvSpinning;
  FLastWaypoint = 0;
  FWaypointMoves = 0;
  FRandomMoves = 0;
  FRunStep = 0;
  FRunAway = false;
}

void TMorv_ViewChild::ComputeVisitTexts() {
  FFatherVisit.clear();
  FMotherVisit.clear();
  if (FIndex >= FChildren.size()) return;
  for (const TNurseryVisit& v : FVisits)
    if (v.Number == FChildren[FIndex].Number) {
      FFatherVisit = NurseryVisitText(v.Father);
      FMotherVisit = NurseryVisitText(v.Mother);
      return;
    }
}

void TMorv_ViewChild::ChooseRunAwayRoute() {
  const auto& route = (1 + NvRandom(10)) % 2 == 1 ? kNvRouteB : kNvRouteA;
  for (int k = 0; k < 3; ++k) FWaypoints[static_cast<size_t>(7 + k)] = {route[k][0], route[k][1] + 50};
}

void TMorv_ViewChild::PreviousChild() {
  if (FIndex == 0) return;
  --FIndex;
  ShowChild();
  FNext->SetVisible(true);
  if (FIndex == 0) FPrev->SetVisible(false);
}

void TMorv_ViewChild::NextChild() {
  if (FIndex + 1u >= FChildren.size()) return;
  ++FIndex;
  ShowChild();
  FPrev->SetVisible(true);
  if (FIndex + 1u >= FChildren.size()) FNext->SetVisible(false);
}

void TMorv_ViewChild::SetTarget(int32_t x, int32_t y) {
  FTargetX = x;
  FTargetY = y;
  FStartX = FX;
  FStartY = FY;
}

void TMorv_ViewChild::NextTarget() {
  if (FSprite == kNvBaby) {
    if (FWaypointMoves < 5) {
      int32_t k = 0;
      do k = 1 + NvRandom(6);
      while (k == FLastWaypoint);
      FLastWaypoint = k;
      SetTarget(FWaypoints[static_cast<size_t>(k)][0], FWaypoints[static_cast<size_t>(k)][1]);
      ++FWaypointMoves;
    } else if (FRunAway) {
      ++FRunStep;
      if (FRunStep >= 4) {
        FHidden = true;
        FHiddenStart = qel_NowTime;
        FState = kNvGone;
        return;
      }
      FSpeed = FRunStep == 3 ? 1500 : 100;
      if (FRunStep == 3) PlaySoundEffect("sg09", true);
      const auto& p = FWaypoints[static_cast<size_t>(6 + FRunStep)];
      SetTarget(p[0], p[1]);
    } else {
      SetTarget(11 + NvRandom(480), 11 + NvRandom(379) + 50);
      if (++FRandomMoves > 4) {
        FRunAway = true;
        FRandomMoves = 0;
      }
    }
  } else if (NvIsStageTwoSprite(FSprite)) {
    int32_t k = 0;
    do k = 1 + NvRandom(6);
    while (k == FLastWaypoint);
    FLastWaypoint = k;
    SetTarget(FWaypoints[static_cast<size_t>(k)][0], FWaypoints[static_cast<size_t>(k)][1]);
  }
  FDirection = static_cast<uint8_t>(GetFacingDirection(FX, FY, FTargetX, FTargetY) & 7);
  FPose = 1;
  FWalkStart = qel_NowTime;
}

void TMorv_ViewChild::Talk() {
  FState = kNvTalking;
  FPose = 2;
  FTalkStart = qel_NowTime;
  if (FSprite == kNvBaby) Say("我要喝Ne..Ne..");
  if (NvIsStageTwoSprite(FSprite)) Say("我要学英文");
}

void TMorv_ViewChild::Tick() {
  const uint32_t now = qel_NowTime;
  if (now - FFrameTime > 80) {
    FFrame = static_cast<uint8_t>((FFrame + 1) % 8);
    FFrameTime = now;
  }
  if (FBubble && now - FBubbleStart > 3000) FBubble = false;
  switch (FState) {
    case kNvSpinning: {
      if (now - FTurnTime <= 800) break;
      FTurnTime = now;
      if (++FDirection < 8) break;
      FDirection = 0;
      if ((FSprite == kNvBaby || NvIsStageTwoSprite(FSprite)) && !FDone) {
        if (++FTurns >= FTurnLimit) {
          FDone = true;
          NextTarget();
          FState = kNvWalking;
        }
      } else if (FSprite == 10592 || FSprite == 10595) {
        if (++FTurns >= FTurnLimit) {
          FPose = 2;
          FState = kNvTired;
          FDirection = 4;
          Say("转得好累，不想转啦！");
          FBubble = true;
          FBubbleStart = now;
        }
      }
      break;
    }
    case kNvTalking:
      if (now - FTalkStart <= 3000) break;
      FDirection = static_cast<uint8_t>(3 + NvRandom(3));
      NextTarget();
      FState = kNvWalking;
      FSpeech = ParentCall();
      break;
    case kNvWalking: {
      const int64_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
      if (dx != 0 || dy != 0) {
        const double len = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        const double e = static_cast<double>(now - FWalkStart);
        auto x = static_cast<int32_t>(FStartX + dx * FSpeed * e / (len * 2000));
        const auto y = static_cast<int32_t>(FStartY + dy * FSpeed * e / (len * 2000));
        if ((x + y) % 2 != 0) ++x;
        FX = dx > 0 ? std::min(x, FTargetX) : dx < 0 ? std::max(x, FTargetX) : FTargetX;
        FY = dy > 0 ? std::min(y, FTargetY) : dy < 0 ? std::max(y, FTargetY) : FTargetY;
      } else {
        FX = FTargetX;
        FY = FTargetY;
      }
      if (FX != FTargetX || FY != FTargetY) break;
      const int32_t r = 1 + NvRandom(10);
      if (r % 3 == 0 && !FRunAway)
        Talk();
      else
        NextTarget();
      break;
    }
    case kNvGone:
      if (now - FHiddenStart <= 5000) break;
      FRunStep = 0;
      FRandomMoves = 0;
      FHidden = false;
      FRunAway = false;
      FX = 120;
      FY = 260;
      FSpeed = 100;
      ChooseRunAwayRoute();
      NextTarget();
      FState = kNvWalking;
      Say("好好玩...");
      FBubble = true;
      FBubbleStart = now;
      break;
    default:
      break;
  }
}

void TMorv_ViewChild::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x >= FX + 130 && x <= FX + 198 && y >= FY && y <= FY + 45) {
    FBubble = true;
    FBubbleStart = qel_NowTime;
  }
}

void TMorv_ViewChild::Paint() {
  Tick();
  DrawUiPic(FBackPic, Left, Top, true);
  DrawUiPic(FPanelPic, Left + 28, Top + 100, true);
  DrawUiPic(FPaperPic, Left + 225, Top + 45, true);
  if (!qel_Chinese || !qel_BackSurface || FIndex >= FChildren.size()) return;
  const TNurseryChild& c = FChildren[FIndex];
  const auto text = [this](int32_t x, int32_t y, uint16_t colour, const std::string& t) {
    qel_Chinese->DrawText(Left + x, Top + y, 0, colour, 0, 250, 30, t, *qel_BackSurface, true);
  };
  static const char* const kLabels[] = {"姓名:",     "性别:",     "生日:",
                                        "父亲名字:", "母亲名字:", "监护人:",
                                        "父亲对小孩的亲密度:", "母亲对小孩的亲密度:",
                                        "父亲上次探视时间:", "母亲上次探视时间:"};
  for (int32_t k = 0; k < 10; ++k) text(234, 60 + 25 * k, kNvBlue, NvGbk(kLabels[k]));
  text(276, 60, kNvWhite, c.Name);
  text(276, 85, kNvWhite, FSexText);
  text(276, 110, kNvWhite, FBirthdayText);
  text(310, 135, kNvWhite, c.Father);
  text(310, 160, kNvWhite, c.Mother);
  text(298, 185, kNvWhite, FGuardianText);
  text(394, 210, kNvWhite, FFatherIntimacy);
  text(394, 235, kNvWhite, FMotherIntimacy);
  text(370, 260, kNvWhite, FFatherVisit);
  text(370, 285, kNvWhite, FMotherVisit);
}

void TMorv_ViewChild::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (FHidden || !qel_BackSurface) return;
  if (qel_MainRole)
    qel_MainRole->DrawNpcOnSurface(Left + FX, Top + FY, this, FSprite, FPose, FDirection, FFrame,
                                   *qel_BackSurface, plat::TRect{0, 0, 0, 0}, 0);
  if (FBubble && qel_Chinese)
    qel_Chinese->DrawText(FX + 160, FY - 30, 0, kNvWhite, 0, 192, 16, FSpeech, *qel_BackSurface,
                          true);
}

void HandleNurseryMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const std::string rest = body.ReadRest();
  if (sub == kNvVisitsSub) {
    if (qel_ViewChild) qel_ViewChild->SetVisitTimes(rest);
    return;
  }
  // The nursery list remembers which of its lines asked.
  const uint8_t mode =
      qel_MorvForm && qel_MorvForm->FContext == kNvTakeBackMode ? kNvTakeBackMode : kNvVisitMode;
  if (!qel_ViewChild) {
    qel_ViewChild = new TMorv_ViewChild();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ViewChild);
  }
  qel_ViewChild->Fill(mode, rest);
}

void RegisterNurseryMessages(TClientRegistry& registry) {
  registry.AddSubRoute(191, kNvChildrenSub, kNvChildrenSub, &HandleNurseryMessage,
                       "HandleNurseryMessage");
  registry.AddSubRoute(191, kNvVisitsSub, kNvVisitsSub, &HandleNurseryMessage, "HandleNurseryMessage");
}

void FreeViewChild() {
  FreeMailWindowNow(std::exchange(qel_ViewChild, nullptr));
}
