#include "features/social/headquarters/hq_siege_windows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "features/growth/drill_wugon.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "features/social/mail/mail_forms.h"
#include "foundation/tables/place_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "gui/window_covers.h"

TMorv_ViewOrgFightDay* Morv_ViewOrgFightDay1 = nullptr;
TMorv_IntegrationRankOrg* Morv_IntegrationRankOrg1 = nullptr;
TMorv_SetOrgFightDay* Morv_SetOrgFightDay1 = nullptr;

namespace {

constexpr uint16_t kSiegeYellow = 0xFFE0, kSiegeWhite = 0xFFFF, kSiegeBlue = 0x001F,
                   kSiegeRed = 0xF800;
constexpr uint16_t kSiegeGreen = 0x07E0, kSiegeDark = 0x0841;
// The top of the lists' thumb track (the track runs to 305).
constexpr int32_t kSiegeThumbFirst = 100;

std::string SiegeGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void SiegeText(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t wrap = 300,
               int32_t lineHeight = 20, int32_t back = -1) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, wrap, lineHeight, text,
                        *qel_BackSurface, back < 0);
}

// The organisation's name, "无" when no organisation has the id.
std::string SiegeOrgName(int32_t orgId) {
  const int at = qel_Orgs ? qel_Orgs->IndexOfOrg(static_cast<int16_t>(orgId)) : -1;
  const Tqel_Organization* org = at >= 0 ? qel_Orgs->GetOrg(at) : nullptr;
  return org ? org->FName.Text() : SiegeGbk("无");
}

void SiegeRemodal(Tqel_Form* w) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

// The window's own close button ("cls002"), closing it on the press.
Tqel_Button* SiegeCloseButton(Tqel_Form* w, std::function<void()> close) {
  auto* b = new Tqel_CloseButton(w);
  b->SetBounds(555, 27, 16, 16);
  b->Picture = UiPicIndex("cls002");
  b->OnPress = std::move(close);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

void SiegeListFrame(Tqel_Form& w) {
  w.SetBounds(105, 65, 599, 422);
  w.Picture = UiPicIndex("alf001");
  w.SetEnabled(true);
  w.SetVisible(true);
}

void SiegeRules(int32_t left, int32_t y) {
  SiegeText(left + 80, y, kSiegeYellow, "------");
  SiegeText(left + 145, y, kSiegeYellow, "----------");
  SiegeText(left + 300, y, kSiegeYellow, "------------");
}

// The five siege slots of a day.
constexpr const char* SiegeSlotLabels[5] = {"00:00°01:30", "16:00°17:30", "18:00°19:30",
                                            "20:00°21:30", "22:00°23:30"};
// The drop-down's first row has a label of its own, as the game shows it.
constexpr const char* kSiegeFirstRowLabel = "14:00?5:30";

}  // namespace

std::string SiegeTimeText(double days) {
  // A day count no calendar holds (damaged bytes) shows no time.
  if (days == 0 || !std::isfinite(days) || std::fabs(days) > 3.0e6) return std::string();
  // Read to the millisecond, then cut to the second: 19:59:59.6 is still
  // 19:59:59; a rounding past midnight moves to the next day.
  constexpr int64_t kDayMs = 86400000;
  const int64_t ms = std::llround(days * static_cast<double>(kDayMs));
  const int64_t day = (ms >= 0 ? ms : ms - (kDayMs - 1)) / kDayMs;
  const int64_t secs = (ms - day * kDayMs) / 1000;
  using namespace std::chrono;
  const year_month_day ymd{sys_days{1899y / December / 30} + std::chrono::days{day}};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%02u/%02u , %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60),
                static_cast<int>(secs % 60));
  return buf;
}

std::string SiegeDateText(int32_t days) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{1899y / December / 30} + std::chrono::days{days}};
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buf;
}

std::string SiegeSlotLabel(int32_t slot) {
  return slot >= 1 && slot <= 5 ? SiegeGbk(SiegeSlotLabels[slot - 1]) : std::string();
}

// ------------------------------------------------------------- siege times

TMorv_ViewOrgFightDay::TMorv_ViewOrgFightDay() {
  // Its background picture is what its paint draws first whenever it is
  // visible.
  RegisterWindowCover(this, &PictureBackgroundCover);
  SiegeListFrame(*this);
  FCloseButton = SiegeCloseButton(this, [this] { CloseClick(); });
}

TMorv_ViewOrgFightDay::~TMorv_ViewOrgFightDay() {
  if (Morv_ViewOrgFightDay1 == this) Morv_ViewOrgFightDay1 = nullptr;
}

void TMorv_ViewOrgFightDay::ShowDays(const std::string& body) {
  for (size_t hq = 0; hq < FTimes.size(); ++hq) {
    const size_t at = hq * kRecordBytes + 1;
    // A record the body cuts short counts as no time.
    if (at + 8 > body.size()) {
      FTimes[hq].clear();
      continue;
    }
    uint64_t bits = 0;
    for (size_t i = 0; i < 8; ++i)
      bits |= static_cast<uint64_t>(static_cast<uint8_t>(body[at + i])) << (8 * i);
    double days = 0;
    std::memcpy(&days, &bits, sizeof days);
    FTimes[hq] = SiegeTimeText(days);
  }
  SiegeRemodal(this);
}

void TMorv_ViewOrgFightDay::CloseClick() {
  if (Morv_ViewOrgFightDay1 == this) Morv_ViewOrgFightDay1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_ViewOrgFightDay::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  SiegeText(Left + 80, Top + 90, kSiegeYellow, SiegeGbk("总  坛"));
  SiegeText(Left + 145, Top + 90, kSiegeYellow, SiegeGbk("组      织"));
  SiegeText(Left + 300, Top + 90, kSiegeYellow, SiegeGbk("开放攻坛时间"));
  SiegeRules(Left, Top + 102);
  int32_t row = 0;
  for (size_t hq = 0; hq < FTimes.size(); ++hq) {
    if (FTimes[hq].empty()) continue;
    const int32_t y = Top + 127 + 25 * row++;
    const int16_t owner = qel_Orgs ? qel_Orgs->FHqOwners[hq] : 0;
    SiegeText(Left + 80, y, kSiegeWhite, HqCityNames.At(static_cast<int>(hq) + 1));
    SiegeText(Left + 145, y, kSiegeWhite, SiegeOrgName(owner));
    SiegeText(Left + 300, y, kSiegeWhite, FTimes[hq]);
  }
}

void TMorv_ViewOrgFightDay::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawUiPic(UiPicIndex("scr005"), Left + 520, Top + kSiegeThumbFirst, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- ranking

TMorv_IntegrationRankOrg::TMorv_IntegrationRankOrg() {
  // Its background picture is what its paint draws first whenever it is
  // visible.
  RegisterWindowCover(this, &PictureBackgroundCover);
  SiegeListFrame(*this);
  FCloseButton = SiegeCloseButton(this, [this] { CloseClick(); });
}

TMorv_IntegrationRankOrg::~TMorv_IntegrationRankOrg() {
  if (Morv_IntegrationRankOrg1 == this) Morv_IntegrationRankOrg1 = nullptr;
}

void TMorv_IntegrationRankOrg::ShowRanking(const std::string& body) {
  FRanks.fill({0, 0});
  // Whole records only: a piece shorter than a record is not one.
  const size_t n = std::min<size_t>(body.size() / 8, kRanks);
  for (size_t r = 0; r < n; ++r) {
    const auto field = [&](size_t at) {
      uint32_t v = 0;
      for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(body[at + i])) << (8 * i);
      return static_cast<int32_t>(v);
    };
    FRanks[r] = {field(8 * r), field(8 * r + 4)};
  }
  SiegeRemodal(this);
}

void TMorv_IntegrationRankOrg::CloseClick() {
  if (Morv_IntegrationRankOrg1 == this) Morv_IntegrationRankOrg1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_IntegrationRankOrg::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  SiegeText(Left + 260, Top + 50, kSiegeYellow, SiegeGbk("总坛巅峰榜"));
  SiegeText(Left + 80, Top + 95, kSiegeYellow, SiegeGbk("名次"));
  SiegeText(Left + 145, Top + 95, kSiegeYellow, SiegeGbk("组      织"));
  SiegeText(Left + 300, Top + 95, kSiegeYellow, SiegeGbk("积分统计"));
  SiegeRules(Left, Top + 107);
  // Every rank keeps its own row, also those below the window's edge; the
  // rows past the frame's bottom are not drawn.
  const int32_t bottom = qel_BackSurface ? qel_BackSurface->Height() : 0;
  for (int32_t rank = 1; rank <= kRanks; ++rank) {
    const int32_t y = Top + kFirstRowY + kRowPitch * (rank - 1);
    if (y >= bottom) break;
    const auto& [org, points] = FRanks[static_cast<size_t>(rank - 1)];
    if (org == 0) continue;
    const std::string name = SiegeOrgName(org);
    const bool known = qel_Orgs && qel_Orgs->IndexOfOrg(static_cast<int16_t>(org)) >= 0;
    SiegeText(Left + 80, y, kSiegeWhite, std::to_string(rank));
    SiegeText(Left + 145, y, kSiegeWhite, name);
    SiegeText(Left + 300, y, kSiegeWhite, known ? std::to_string(points) : SiegeGbk("无"));
  }
}

void TMorv_IntegrationRankOrg::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The thumb stands at the top of its track and scrolls nothing.
  DrawUiPic(UiPicIndex("scr005"), Left + 520, Top + kSiegeThumbFirst, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- booking

TMorv_OrgFightTimePop::TMorv_OrgFightTimePop(TMorv_SetOrgFightDay* owner) : FOwner(owner) {
  SetBounds(402, 280, 105, 109);
  Picture = 0;
  SetEnabled(true);
  SetVisible(false);
}

bool TMorv_OrgFightTimePop::Booked(int32_t row) const {
  return FOwner && FOwner->IsSlotBooked(row);
}

int32_t TMorv_OrgFightTimePop::RowAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < 4 || rx > 98) return -1;
  for (int32_t r = 0; r < 5; ++r)
    if (ry >= 10 + 18 * r && ry < 10 + 18 * (r + 1)) return r;
  return -1;
}

void TMorv_OrgFightTimePop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0 && !Booked(row)) FSelected = row + 1;
}

void TMorv_OrgFightTimePop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t r = 0; r < 5; ++r) {
    const bool booked = Booked(r);
    const std::string& label = FLabels[static_cast<size_t>(r)];
    const int32_t y = Top + 10 + 18 * r;
    if (booked)
      SiegeText(Left + 4, y, kSiegeRed, label, 96, 15);
    else if (r == hot)
      SiegeText(Left + 4, y, kSiegeGreen, label, 96, 15, kSiegeRed);
    else
      SiegeText(Left + 4, y, kSiegeDark, label, 96, 15);
  }
  if (hot >= 0 && Booked(hot))
    SiegeText(handler.MouseX + 15, handler.MouseY, kSiegeWhite, FOwner->BookedByText(hot), 300, 15,
              kSiegeBlue);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_SetOrgFightDay::TMorv_SetOrgFightDay() {
  Picture = UiPicIndex("add007");
  FComboPic = UiPicIndex("yes003");
  const auto button = [this](const char* pic, int32_t x, int32_t y, int32_t w, int32_t h,
                             std::function<void()> press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, w, h);
    b->Picture = UiPicIndex(pic);
    b->OnPress = std::move(press);
    b->SetEnabled(true);
    b->SetVisible(true);
    return b;
  };
  FOkButton = button("yes001", 60, 250, 48, 20, [this] { OkClick(); });
  FCancelButton = button("yes002", 145, 250, 48, 20, [this] { CloseWindow(); });
  FDropButtons[0] = button("ivt005", 216, 151, 17, 20, [this] { OpenSlotList(1); });
  FDropButtons[1] = button("ivt005", 216, 201, 17, 20, [this] { OpenSlotList(2); });
  FDropButtons[1]->SetVisible(false);
  // The window's controls reach below its picture's 150 rows: the window
  // holds them so that a click on OK or Cancel lands inside it.
  SetBounds(290, 110, 238, 275);
  FPop = new TMorv_OrgFightTimePop(this);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPop);
  SetEnabled(true);
  SetVisible(true);
}

TMorv_SetOrgFightDay::~TMorv_SetOrgFightDay() {
  if (Morv_SetOrgFightDay1 == this) Morv_SetOrgFightDay1 = nullptr;
  if (FPop) FreeMailWindowNow(std::exchange(FPop, nullptr));
}

void TMorv_SetOrgFightDay::ShowBookings(const std::string& body) {
  const auto byte = [&](size_t at) -> uint8_t {
    return at < body.size() ? static_cast<uint8_t>(body[at]) : 0;
  };
  const int32_t day = byte(0) | (byte(1) << 8);
  FDate1 = SiegeDateText(day);
  FDate2.clear();
  FBookedText.clear();
  FChoice1.clear();
  FChoice2.clear();
  for (size_t i = 0; i < FPairs.size(); ++i) FPairs[i] = {byte(2 + 2 * i), byte(3 + 2 * i)};
  const int32_t hq = qel_Orgs ? qel_Orgs->FSelectedHq : 0;
  for (const auto& [code, number] : FPairs)
    if (number != 0 && number == hq && TMorv_NpcTalk::IsOwnHQ()) FBookedText = BookingText(code);
  SiegeRemodal(this);
  // After the window is shown: the second date's row stays hidden while it
  // has no date.
  FDropButtons[1]->SetVisible(!FDate2.empty());
}

std::string TMorv_SetOrgFightDay::BookingText(int32_t code) const {
  char buf[16];
  if (code >= 1 && code <= 5) {
    std::snprintf(buf, sizeof buf, "%-12s", FDate1.c_str());
    return buf + SiegeSlotLabel(code);
  }
  if (code >= 6 && code <= 10) {
    std::snprintf(buf, sizeof buf, "%-12s", FDate2.c_str());
    return buf + SiegeSlotLabel(code - 5);
  }
  return std::string();
}

bool TMorv_SetOrgFightDay::IsSlotBooked(int32_t row) const {
  const int32_t code = row + (FPop && FPop->FDate == 2 ? 6 : 1);
  return std::any_of(FPairs.begin(), FPairs.end(),
                     [code](const auto& p) { return p.first != 0 && p.first == code; });
}

std::string TMorv_SetOrgFightDay::BookedByText(int32_t row) const {
  const int32_t code = row + (FPop && FPop->FDate == 2 ? 6 : 1);
  std::string text;
  for (const auto& [slot, hq] : FPairs)
    if (slot != 0 && slot == code && HqCityNames.HasPosition(hq))
      text = HqCityNames.At(hq) + SiegeGbk("已预定");
  return text;
}

void TMorv_SetOrgFightDay::OpenSlotList(int date) {
  for (int32_t r = 0; r < 5; ++r) FPop->FLabels[static_cast<size_t>(r)] = SiegeSlotLabel(r + 1);
  FPop->FLabels[0] = SiegeGbk(kSiegeFirstRowLabel);
  FChoice1.clear();
  FChoice2.clear();
  FPop->FSelected = -1;
  FPop->FDate = date;
  ShowPopupAt(FPop, 402, date == 2 ? 330 : 280);
}

void TMorv_SetOrgFightDay::TakePopChoice() {
  if (!FPop || FPop->FSelected < 1) return;
  const std::string label = FPop->FLabels[static_cast<size_t>(FPop->FSelected - 1)];
  if (FPop->FDate == 2) {
    FChoice2 = label;
    FChoice1.clear();
  } else {
    FChoice1 = label;
    FChoice2.clear();
  }
}

void TMorv_SetOrgFightDay::OkClick() {
  TakePopChoice();
  if ((!FChoice1.empty() || !FChoice2.empty()) && FPop && FPop->FSelected >= 1 && qel_MsgSender)
    qel_MsgSender->SendCode148(10, 0,
                               static_cast<uint8_t>(FPop->FSelected + (FPop->FDate == 2 ? 5 : 0)));
  CloseWindow();
}

void TMorv_SetOrgFightDay::CloseWindow() {
  if (Morv_SetOrgFightDay1 == this) Morv_SetOrgFightDay1 = nullptr;
  if (FPop) {
    DropWindow(FPop);
    FPop = nullptr;
  }
  DropWindow(this, TCloseModal::Always);
}

void TMorv_SetOrgFightDay::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const auto combo = [this](int32_t y) {
    DrawUiPicRect(FComboPic, Left + 105, Top + y, plat::Rect(0, 0, 106, 24), true);
    DrawUiPicRect(FComboPic, Left + 211, Top + y, plat::Rect(130, 0, 158, 24), true);
  };
  combo(145);
  if (!FDate2.empty()) combo(195);
  const int32_t hq = qel_Orgs ? qel_Orgs->FSelectedHq : 0;
  if (HqCityNames.HasPosition(hq))
    SiegeText(Left + 103, Top + 15, kSiegeBlue, HqCityNames.At(hq), 300, 18);
  SiegeText(Left + 47, Top + 35, kSiegeBlue, SiegeGbk("预定下次开放攻坛时间"), 300, 18);
  SiegeText(Left + 15, Top + 65, kSiegeRed, SiegeGbk("预定时间："), 300, 18);
  SiegeText(Left + 15, Top + 105, kSiegeBlue, SiegeGbk("修改时间："), 300, 18);
  SiegeText(Left + 100, Top + 65, kSiegeDark, FBookedText, 96, 18);
  SiegeText(Left + 15, Top + 153, kSiegeBlue, FDate1, 300, 18);
  SiegeText(Left + 15, Top + 203, kSiegeBlue, FDate2, 300, 18);
  TakePopChoice();
  SiegeText(Left + 115, Top + 153, kSiegeWhite, FChoice1, 300, 18);
  SiegeText(Left + 115, Top + 203, kSiegeWhite, FChoice2, 300, 18);
  char pad[16];
  if (!FChoice1.empty()) {
    std::snprintf(pad, sizeof pad, "%-12s", FDate1.c_str());
    SiegeText(Left + 100, Top + 105, kSiegeDark, pad + FChoice1, 300, 18);
  } else if (!FChoice2.empty()) {
    std::snprintf(pad, sizeof pad, "%-12s", FDate2.c_str());
    SiegeText(Left + 100, Top + 105, kSiegeDark, pad + FChoice2, 300, 18);
  }
}

void TMorv_SetOrgFightDay::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- openers

void OpenSiegeTimes(const std::string& body) {
  if (!Morv_ViewOrgFightDay1) {
    Morv_ViewOrgFightDay1 = new TMorv_ViewOrgFightDay();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_ViewOrgFightDay1);
  }
  Morv_ViewOrgFightDay1->ShowDays(body);
}

void OpenHqRanking(const std::string& body) {
  // A second ranking refills the open window: a new one on top would
  // leave the first one modal-less and unreachable.
  if (!Morv_IntegrationRankOrg1) {
    Morv_IntegrationRankOrg1 = new TMorv_IntegrationRankOrg();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_IntegrationRankOrg1);
  }
  Morv_IntegrationRankOrg1->ShowRanking(body);
}

void OpenSiegeBooking(const std::string& body) {
  if (Morv_SetOrgFightDay1) return;
  Morv_SetOrgFightDay1 = new TMorv_SetOrgFightDay();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_SetOrgFightDay1);
  Morv_SetOrgFightDay1->ShowBookings(body);
}

void HandleHQSiegeMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 9: {
      const std::string rest = body.ReadRest();
      if (qel_Orgs && qel_Orgs->GetOwnOrgPost() == 1) {
        if (TMorv_NpcTalk* talk = OpenNpcTalk(THqTalk::SiegeQuery, qel_HqTalkNpc))
          talk->ShowTalk(rest, 0);
      } else if (!Morv_ViewOrgFightDay1) {
        OpenSiegeTimes(rest);
      }
      return;
    }
    case 10: {
      const std::string rest = body.ReadRest();
      if (TMorv_NpcTalk* talk = OpenNpcTalk(THqTalk::JoinSiege, qel_HqTalkNpc))
        talk->ShowTalk(rest, 0);
      return;
    }
    case 11:
      OpenSiegeBooking(body.ReadRest());
      return;
    case 12: {
      uint8_t slot = body.ReadByte();
      // Slots 1..5 and their second days 6..10 only; any other stops here.
      if (slot < 1 || slot > 10) return;
      const uint8_t result = body.ReadByte();
      if (slot > 5) slot = static_cast<uint8_t>(slot - 5);
      TellPlayer(SiegeSlotLabel(slot) + "  " + SiegeGbk(result == 1 ? "预定成功" : "不能预定"));
      return;
    }
    case 34:
      OpenHqRanking(body.ReadRest());
      return;
    default:
      body.ReadRest();
      return;
  }
}

void HandleEncounterMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t encounter = body.ReadByte(), outcome = body.ReadByte();
  // Only the encounters and outcomes there are: a damaged body must not
  // open a talk of some other kind.
  if (encounter < 1 || encounter > 11 || outcome < 1 || outcome > 4) return;
  // The martial-arts training window, while open, keeps encounters away.
  // An open dialogue of any kind is refilled as its own kind.
  if (Morv_DrillWugon1) return;
  TMorv_NpcTalk* talk = Morv_NpcTalk1;
  if (!talk)
    talk = OpenNpcTalk(static_cast<THqTalk>(encounter + kFirstEncounterKind - 1), qel_HqTalkNpc);
  if (talk) talk->ShowTalk(std::string(), outcome);
}

void HandleChapterMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t stage = body.ReadByte(), event = body.ReadByte();
  const int kind = ChapterKind(stage, event);
  if (kind == 0 || Morv_NpcTalk1) return;
  OpenNpcTalk(static_cast<THqTalk>(kind), 0);
}

void RegisterHqSiegeWindows(TClientRegistry& registry) {
  registry.AddSubRoute(188, 61, 61, &HandleEncounterMessage, "HandleEncounterMessage");
  registry.AddSubRoute(169, 46, 46, &HandleChapterMessage, "HandleChapterMessage");
  for (auto [first, last] : {std::pair{9, 12}, std::pair{34, 34}})
    registry.AddSubRoute(181, first, last, &HandleHQSiegeMessage, "HandleHQSiegeMessage");
  registry.AddWindowClass("TMorv_NpcTalk", [] { return new TMorv_NpcTalk(); });
  registry.AddWindowClass("TMorv_ViewOrgFightDay", [] { return new TMorv_ViewOrgFightDay(); });
  registry.AddWindowClass("TMorv_IntegrationRankOrg",
                          [] { return new TMorv_IntegrationRankOrg(); });
  registry.AddWindowClass("TMorv_SetOrgFightDay", [] { return new TMorv_SetOrgFightDay(); });
  registry.AddWindowClass("TMorv_OrgFightTimePop", [] { return new TMorv_OrgFightTimePop(); });
}

void FreeHqSiegeWindows() {
  FreeNpcTalk();
  FreeMailWindowNow(std::exchange(Morv_ViewOrgFightDay1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_IntegrationRankOrg1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_SetOrgFightDay1, nullptr));
}
