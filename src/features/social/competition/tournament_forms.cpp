#include "features/social/competition/tournament_forms.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "foundation/tables/sect_skill_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

Tqel_WugonRaceForm* qel_WugonRaceForm = nullptr;
Tqel_WugonHistoryForm* qel_WugonHistoryForm = nullptr;
Tqel_FactionRaceForm* qel_FactionRaceForm = nullptr;
Tqel_FactionHistoryForm* qel_FactionHistoryForm = nullptr;
Tdosk_NpcRaceForm* Dosk_NpcRaceForm1 = nullptr;

namespace {

std::string RaceGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void RaceSend(uint8_t sub, const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendCompetitionRequest(sub, payload);
}

// Asks a player name; a confirmed, non-empty one goes to `send`.
template <class F>
void RaceAskName(F send) {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(RaceGbk("请输入玩家姓名"), [send](bool ok, const std::string& name) {
    if (ok && !name.empty()) send(name);
  });
}

// Asks a contest number; 1..65535 goes to `send`.
template <class F>
void RaceAskContest(F send) {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumber(RaceGbk("请输入查询届数"), 0, [send](bool ok, int32_t n) {
    if (ok && n >= 1 && n <= 65535) send(static_cast<uint16_t>(n));
  });
}

void RaceTitle(int32_t x, int32_t y, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, 0xF800, 0, 192, 18, text, *qel_BackSurface, true);
}

void RaceStopWalking() {
  if (Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr) own->StopWalking();
}

}  // namespace

// ------------------------------------------------------------- reply reader

bool TRaceReply::Name(std::string& out) {
  if (FAt >= FBody.size()) return false;
  const size_t n = static_cast<uint8_t>(FBody[FAt]);
  if (FAt + 1 + n > FBody.size()) return false;
  out = FBody.substr(FAt + 1, n);
  FAt += 1 + n;
  return true;
}

bool TRaceReply::Date(double& out) {
  if (Remaining() < 8) return false;
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i)
    bits |= static_cast<uint64_t>(static_cast<uint8_t>(FBody[FAt + i])) << (8 * i);
  std::memcpy(&out, &bits, sizeof out);
  FAt += 8;
  return true;
}

bool TRaceReply::Byte(uint8_t& out) {
  if (Remaining() < 1) return false;
  out = static_cast<uint8_t>(FBody[FAt++]);
  return true;
}

std::string TRaceReply::Rest() {
  std::string r = FBody.substr(FAt);
  FAt = FBody.size();
  return r;
}

std::string RaceDateText(double days) {
  // A day count beyond any calendar the clock knows shows as day 0.
  if (!std::isfinite(days) || std::fabs(days) > 3.0e6) days = 0;
  return DateTimeToGBStr(static_cast<int64_t>(std::llround(days * 86400000.0)));
}

std::string RaceScoreLine(int32_t wins, int32_t losses) {
  return "  " + std::to_string(wins) + RaceGbk(" 胜 ") + std::to_string(losses) + RaceGbk(" 负");
}

std::string RaceSectName(int32_t sect) {
  // The table's first position is sect 10.
  if (sect < 10 || sect > 41) return std::string();
  return SectNamesFull.At(sect - 10 + 1);
}

// ------------------------------------------------------------- the family

Tqel_RaceFormBase::Tqel_RaceFormBase() {
  SetBounds(250, 80, 300, 400);
  Picture = UiPicIndex("ash004");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(264, 16, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] {
    if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
      qel_MenuHandler->SetModal(false, this);
  };
  FCloseButton->SetEnabled(true);
  FCloseButton->SetVisible(true);
  SetEnabled(true);
  SetVisible(false);
}

void Tqel_RaceFormBase::Front() {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
  SetVisible(true);
}

void Tqel_RaceFormBase::AddLine(const std::string& gbk) {
  if (FLines.size() < kMaxLines) FLines.push_back(gbk);
}

void Tqel_RaceFormBase::AddText(const char* utf8) {
  AddLine(RaceGbk(utf8));
}

int32_t Tqel_RaceFormBase::ItemAt(int32_t x, int32_t y) const {
  const std::vector<std::string> items = MenuTexts();
  for (size_t i = 0; i < items.size(); ++i) {
    const int32_t top = Top + MenuTop() + 20 * static_cast<int32_t>(i);
    const int32_t right = Left + 62 + 8 * static_cast<int32_t>(items[i].size());
    if (x >= Left + 60 && x < right && y >= top && y < top + 16) return static_cast<int32_t>(i);
  }
  return -1;
}

void Tqel_RaceFormBase::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawTitles();
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t hot =
      qel_MenuHandler ? ItemAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY) : -1;
  const std::vector<std::string> items = MenuTexts();
  for (size_t i = 0; i < items.size(); ++i) {
    const bool over = static_cast<int32_t>(i) == hot;
    qel_Chinese->DrawText(Left + 60, Top + MenuTop() + 20 * static_cast<int32_t>(i), 0,
                          over ? 0x001F : 0x0841, over ? 0x07E0 : 0,
                          8 * static_cast<int32_t>(items[i].size()) + 2, 18, items[i],
                          *qel_BackSurface, !over);
  }
  int64_t y = Top + LinesTop();
  for (const std::string& line : FLines) {
    if (y > Top + Height) break;
    qel_Chinese->DrawText(Left + 60, static_cast<int32_t>(y), 0, 0x001F, 0, 256, 18, line,
                          *qel_BackSurface, true);
    y += 18 * static_cast<int64_t>((line.size() + 25) / 26);
  }
}

void Tqel_RaceFormBase::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The board's picture has a shaped edge: only its opaque pixels take the
  // mouse, the close button after it.
  if (UiPicOpaqueAt(Picture, handler.MouseX - Left, handler.MouseY - Top)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void Tqel_RaceFormBase::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t item = ItemAt(x, y);
  if (item >= 0) MenuChosen(item);
}

// ------------------------------------------------------------- martial query

std::vector<std::string> Tqel_WugonRaceForm::MenuTexts() const {
  return {RaceGbk("本身赛程预定时间"), RaceGbk("玩家下一场比赛对手及时间"), RaceGbk("玩家比赛成绩"),
          RaceGbk("晋级前八强名单")};
}

void Tqel_WugonRaceForm::DrawTitles() {
  RaceTitle(Left + 40, Top + 40, RaceGbk("请点选查询项目"));
}

void Tqel_WugonRaceForm::MenuChosen(int32_t item) {
  const uint8_t division = FDivision;
  const auto query = [division](uint8_t op, const std::string& name) {
    RaceSend(3, TRequestBody().u8(division).u8(op).raw(name).s);
  };
  if (item == 0) return query(1, std::string());
  if (item == 3) return query(3, std::string());
  const uint8_t op = item == 1 ? 2 : 4;
  RaceAskName([query, op](const std::string& name) { query(op, name); });
}

void Tqel_WugonRaceForm::ShowForDivision(uint8_t division) {
  FDivision = division;
  FLines.clear();
  Front();
}

namespace {

// The two query windows' schedules differ only in which dates count as
// planned (the sect contest's reply marks a running match with a negative
// date) and in the text of an empty schedule.
struct TRaceScheduleRule {
  bool OnlyPositive;
  const char* None;
  bool Planned(double date) const { return OnlyPositive ? date > 0 : date != 0; }
};

// The own schedule: the opponent and each planned date.
void RaceOwnSchedule(Tqel_RaceFormBase& w, const std::string& body, const TRaceScheduleRule& rule) {
  w.FLines.clear();
  TRaceReply r(body);
  std::string name;
  r.Name(name);
  w.AddText("个人预定赛程");
  w.AddLine(RaceGbk("对手 ") + name);
  double date = 0;
  while (w.FLines.size() < Tqel_RaceFormBase::kMaxLines && r.Date(date)) {
    if (rule.Planned(date)) {
      w.AddText("预计比赛时间");
      w.AddLine("  " + RaceDateText(date));
    } else {
      w.AddText(rule.None);
    }
  }
}

// Another player's schedule: the player, then his opponent and date.
void RacePlayerSchedule(Tqel_RaceFormBase& w, const std::string& body, const TRaceScheduleRule& rule) {
  w.FLines.clear();
  TRaceReply r(body);
  std::string name;
  r.Name(name);
  w.AddText("玩家赛程");
  w.AddLine(RaceGbk("选手 ") + name);
  double date = 0;
  if (!r.Date(date)) return;
  if (rule.Planned(date)) {
    w.AddLine(RaceGbk("对手 ") + r.Rest());
    w.AddText("预计比赛时间");
    w.AddLine("  " + RaceDateText(date));
  } else {
    w.AddText(rule.None);
  }
}

constexpr TRaceScheduleRule kMartialSchedule{false, "已无赛程"};
constexpr TRaceScheduleRule kSectSchedule{true, "比赛正在进行或已无赛程"};

}  // namespace

void Tqel_WugonRaceForm::FillOwnSchedule(const std::string& body) { RaceOwnSchedule(*this, body, kMartialSchedule); }

void Tqel_WugonRaceForm::FillPlayerSchedule(const std::string& body) {
  RacePlayerSchedule(*this, body, kMartialSchedule);
}

void Tqel_WugonRaceForm::FillResults(const std::string& body) {
  FLines.clear();
  TRaceReply r(body);
  std::string name;
  r.Name(name);
  AddText("比赛成绩");
  AddLine(RaceGbk("选手 ") + name);
  const size_t rest = r.Remaining();
  uint8_t w1 = 0, l1 = 0;
  AddText("初赛");
  r.Byte(w1);
  r.Byte(l1);
  AddLine(RaceScoreLine(w1, l1));
  uint8_t w2 = 0, l2 = 0;
  if (rest == 4 && r.Byte(w2) && r.Byte(l2)) {
    AddText("决赛");
    AddLine(RaceScoreLine(w2, l2));
  }
}

void Tqel_WugonRaceForm::FillTopEight(const std::string& body) {
  FLines.clear();
  AddText("前八强名单");
  TRaceReply r(body);
  std::string name;
  while (FLines.size() < kMaxLines && r.Name(name)) AddLine("  " + name);
}

// ------------------------------------------------------------- hero boards

namespace {

void RaceBoardLines(Tqel_RaceFormBase& w, uint16_t held, uint16_t shown, const std::string& names,
                    size_t most) {
  w.FLines.clear();
  w.AddLine(RaceGbk("比赛已举办 ") + std::to_string(held) + RaceGbk(" 届"));
  w.AddLine(RaceGbk(" 第 ") + std::to_string(shown) + RaceGbk(" 届 比赛成绩"));
  TRaceReply r(names);
  std::string name;
  for (size_t rank = 1; rank <= most && r.Name(name); ++rank)
    w.AddLine("   " + std::to_string(rank) + " " + name);
}

}  // namespace

std::vector<std::string> Tqel_WugonHistoryForm::MenuTexts() const {
  return {RaceGbk("查询历届成绩")};
}

void Tqel_WugonHistoryForm::DrawTitles() {
  RaceTitle(Left + 40, Top + 40, RaceGbk("请点选查询项目"));
}

void Tqel_WugonHistoryForm::MenuChosen(int32_t) {
  RaceAskContest([](uint16_t contest) {
    // The division last picked in the past-champions query.
    const uint8_t division = qel_Role1 ? qel_Role1->FRaceDivision : 0;
    TRequestBody b;
    b.u16(contest);
    if (division != 0) b.u8(division);
    RaceSend(4, b.s);
  });
}

void Tqel_WugonHistoryForm::ShowResults(uint16_t held, uint16_t shown, const std::string& names) {
  RaceBoardLines(*this, held, shown, names, kMaxLines);
  Front();
}

// ------------------------------------------------------------- sect query

std::vector<std::string> Tqel_FactionRaceForm::MenuTexts() const {
  return {RaceGbk("本身赛程预定时间"), RaceGbk("玩家下一场比赛对手及时间"),
          RaceGbk("玩家比赛成绩")};
}

void Tqel_FactionRaceForm::DrawTitles() {
  RaceTitle(Left + 40, Top + 40, FSectName + RaceGbk("门派竞技"));
  RaceTitle(Left + 40, Top + 70, RaceGbk("请点选查询项目"));
}

void Tqel_FactionRaceForm::MenuChosen(int32_t item) {
  const uint16_t sect = FSect;
  const auto query = [sect](uint8_t op, const std::string& name) {
    RaceSend(7, TRequestBody().u16(sect).u8(op).raw(name).s);
  };
  if (item == 0) {
    if (!qel_Role1 || qel_Role1->GetFactionId() != sect) return TellPlayer(RaceGbk("门派不符合"));
    return query(1, std::string());
  }
  const uint8_t op = item == 1 ? 2 : 3;
  RaceAskName([query, op](const std::string& name) { query(op, name); });
}

bool Tqel_FactionRaceForm::ShowForSect(uint16_t sect) {
  const std::string name = RaceSectName(sect);
  if (name.empty()) return false;
  FSect = sect;
  FSectName = name;
  FLines.clear();
  Front();
  return true;
}

void Tqel_FactionRaceForm::FillOwnSchedule(const std::string& body) { RaceOwnSchedule(*this, body, kSectSchedule); }

void Tqel_FactionRaceForm::FillPlayerSchedule(const std::string& body) {
  RacePlayerSchedule(*this, body, kSectSchedule);
}

void Tqel_FactionRaceForm::FillResults(const std::string& body) {
  FLines.clear();
  TRaceReply r(body);
  std::string name;
  r.Name(name);
  AddText("比赛成绩");
  AddLine(RaceGbk("选手 ") + name);
  const std::string rest = r.Rest();
  const auto at = [&rest](size_t i) { return static_cast<int32_t>(static_cast<uint8_t>(rest[i])); };
  if (rest.size() == 2) AddLine(RaceScoreLine(at(0), at(1)));
  if (rest.size() == 4) AddLine(RaceScoreLine(at(0) + at(2), at(1) + at(3)));
}

std::vector<std::string> Tqel_FactionHistoryForm::MenuTexts() const {
  return {RaceGbk("查询历届成绩")};
}

void Tqel_FactionHistoryForm::DrawTitles() {
  RaceTitle(Left + 40, Top + 40, FSectName + RaceGbk("英雄榜"));
  RaceTitle(Left + 40, Top + 70, RaceGbk("请点选查询项目"));
}

void Tqel_FactionHistoryForm::MenuChosen(int32_t) {
  const uint16_t sect = FSect;
  RaceAskContest(
      [sect](uint16_t contest) { RaceSend(8, TRequestBody().u16(sect).u16(contest).s); });
}

bool Tqel_FactionHistoryForm::ShowResults(uint16_t sect, uint16_t held, const std::string& names,
                                          uint16_t shown) {
  const std::string name = RaceSectName(sect);
  if (name.empty()) return false;
  FSect = sect;
  FSectName = name;
  RaceBoardLines(*this, held, shown, names, sect == 23 ? 7 : 1);
  Front();
  return true;
}

// ------------------------------------------------------------- team query

std::vector<std::string> Tdosk_NpcRaceForm::MenuTexts() const {
  return {RaceGbk("查询自己团队的比赛成员"), RaceGbk("查询其他团队的比赛成员")};
}

void Tdosk_NpcRaceForm::DrawTitles() {
  RaceTitle(Left + 50, Top + 40, RaceGbk("请点选查询项目"));
}

void Tdosk_NpcRaceForm::MenuChosen(int32_t item) {
  if (item == 0) return RaceSend(13, std::string(1, '\x05'));
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(RaceGbk("请输入玩家姓名"), [](bool ok, const std::string& name) {
    RaceStopWalking();
    if (ok && !name.empty()) RaceSend(13, std::string(1, '\x06') + name);
  });
}

void Tdosk_NpcRaceForm::ShowQuery() {
  FLines.clear();
  RaceStopWalking();
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
  Front();
}

namespace {

// The two schedules share their lines after the heading.
void NpcRaceSchedule(Tdosk_NpcRaceForm& w, const std::string& body, const char* heading,
                     bool spacer) {
  w.FLines.clear();
  TRaceReply r(body);
  std::string team;
  r.Name(team);
  w.AddText(heading);
  w.AddLine(RaceGbk("比赛队伍") + team);
  double date = 0;
  if (r.Date(date)) {
    if (date != 0) {
      w.AddText("预计比赛时间");
      w.AddLine("  " + RaceDateText(date));
      if (spacer) w.AddLine(" ");
    } else {
      w.AddText("已无赛程");
    }
  }
  std::string name;
  while (w.FLines.size() < Tqel_RaceFormBase::kMaxLines && r.Name(name))
    w.AddLine(RaceGbk("队员: ") + name);
}

void NpcRaceNames(Tdosk_NpcRaceForm& w, const std::string& body, const char* heading,
                  const char* prefix) {
  w.FLines.clear();
  w.AddText(heading);
  TRaceReply r(body);
  std::string name;
  while (w.FLines.size() < Tqel_RaceFormBase::kMaxLines && r.Name(name))
    w.AddLine(RaceGbk(prefix) + name);
}

}  // namespace

void Tdosk_NpcRaceForm::FillOwnSchedule(const std::string& body) {
  NpcRaceSchedule(*this, body, "个人预定赛程", false);
}

void Tdosk_NpcRaceForm::FillOtherSchedule(const std::string& body) {
  NpcRaceSchedule(*this, body, "其他玩家赛程", true);
}

void Tdosk_NpcRaceForm::FillTopEight(const std::string& body) {
  NpcRaceNames(*this, body, "前八强名单", "  ");
}

void Tdosk_NpcRaceForm::FillResults(const std::string& body) {
  FLines.clear();
  TRaceReply r(body);
  std::string team;
  r.Name(team);
  AddText("比赛成绩");
  AddLine(RaceGbk("队伍名称") + team);
  const std::string rest = r.Rest();
  const auto at = [&rest](size_t i) {
    return i < rest.size() ? static_cast<int32_t>(static_cast<uint8_t>(rest[i])) : 0;
  };
  AddText("初赛");
  AddLine(RaceScoreLine(at(0), at(1)));
  if (rest.size() == 4) {
    AddText("决赛");
    AddLine(RaceScoreLine(at(2), at(3)));
  }
}

void Tdosk_NpcRaceForm::FillTeamMembers(const std::string& body) {
  NpcRaceNames(*this, body, "团队的成员", "队员: ");
}

void Tdosk_NpcRaceForm::FillTeamList(const std::string& body) {
  NpcRaceNames(*this, body, "队伍名称", "队员: ");
}

// ------------------------------------------------------------- openers

namespace {

template <class T>
T& RaceWindow(T*& global) {
  if (!global) {
    global = new T();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(global);
  }
  return *global;
}

}  // namespace

void OpenWugonRaceForm(uint8_t division) {
  RaceWindow(qel_WugonRaceForm).ShowForDivision(division);
}

void OpenFactionRaceForm(uint16_t sect) {
  if (RaceSectName(sect).empty()) return;
  RaceWindow(qel_FactionRaceForm).ShowForSect(sect);
}

void OpenNpcRaceForm() {
  RaceWindow(Dosk_NpcRaceForm1).ShowQuery();
}

Tqel_WugonHistoryForm& WugonHistoryForm() {
  return RaceWindow(qel_WugonHistoryForm);
}

Tqel_FactionHistoryForm& FactionHistoryForm() {
  return RaceWindow(qel_FactionHistoryForm);
}

void FreeTournamentForms() {
  FreeMailWindowNow(std::exchange(qel_WugonRaceForm, nullptr));
  FreeMailWindowNow(std::exchange(qel_WugonHistoryForm, nullptr));
  FreeMailWindowNow(std::exchange(qel_FactionRaceForm, nullptr));
  FreeMailWindowNow(std::exchange(qel_FactionHistoryForm, nullptr));
  FreeMailWindowNow(std::exchange(Dosk_NpcRaceForm1, nullptr));
}
