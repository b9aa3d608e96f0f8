#include "features/social/competition/champion_king.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "foundation/util/string_utils.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/control_form.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

TTarn_KingForm* Tarn_KingForm1 = nullptr;
TTarn_KingBox* Tarn_KingBox1 = nullptr;

namespace {

constexpr uint8_t kKingCompetitionCode = 169;
constexpr uint8_t kKingSubTeamTable = 170, kKingSubTeamRecord = 171, kKingSubTeamCleared = 172;
constexpr uint8_t kKingSubPrizeList = 175, kKingSubPrizeBoxClose = 176;
// Requests of code 0x31: register, join, leave, claim.
constexpr char kKingRequestCode = 0x31;
constexpr char kKingRegister = 0x66, kKingJoin = 0x67, kKingLeave = 0x68, kKingClaim = 0x6A;
constexpr size_t kKingPasswordBytes = 8, kKingNameBytes = 16, kKingPrizeNameBytes = 20;
constexpr int32_t kKingMinimumParty = 4;
// The shared text editor's usual limit, and the limits while asking for a
// password or a count.
constexpr int32_t kKingEditorLimit = 16, kKingPasswordLimit = 8, kKingCountLimit = 3;
constexpr uint16_t kKingTextColour = 0x0841, kKingRed = 0xF800, kKingYellow = 0xFFE0;
constexpr int32_t kKingCharWidth = 8, kKingTextWrap = 400, kKingLineHeight = 20;

std::string KingGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void KingText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t back = -1) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, kKingTextWrap, kKingLineHeight, text,
                        *qel_BackSurface, back < 0);
}

void KingLargeText(int32_t x, int32_t y, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, kKingTextColour, 0, kKingTextWrap, 24, text, *qel_BackSurface,
                             true);
}

// The text right-aligned so that it ends at x, 8 pixels a byte.
int32_t KingRightAligned(int32_t x, const std::string& text) {
  return x - kKingCharWidth * static_cast<int32_t>(text.size());
}

Tqel_Button* KingButton(Tqel_GrBasic* parent, const char* pic, int32_t x, int32_t y, int32_t size,
                        TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, size, size);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

Tqel_ScrollButton* KingThumb(Tqel_GrBasic* parent, int32_t x, int32_t lowest, int32_t highest) {
  auto* t = new Tqel_ScrollButton(parent);
  t->Direction = 1;
  t->SetBounds(x, lowest, 27, 15);
  t->Picture = UiPicIndex("cser_2");
  t->SetMinPos(lowest);
  t->SetMaxPos(highest);
  t->SetEnabled(true);
  t->SetVisible(true);
  return t;
}

void KingEditorLimit(int32_t limit) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor)
    qel_TextInputForm->FEditor->SetMaxLength(limit);
}

std::string KingOwnName() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->GetName() : std::string();
}

int32_t KingOwnRoleId() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->FRoleID : 0;
}

// The first team (by number) that has the name among its members; 0 when
// none.
int32_t KingTeamOf(const std::string& name) {
  if (name.empty()) return 0;
  const auto& teams = ChampionKing().Teams;
  for (size_t t = 0; t < teams.size(); ++t)
    if (teams[t].HasMember(name)) return static_cast<int32_t>(t) + 1;
  return 0;
}

void SendKing(char request, const std::string& rest) {
  if (!qel_Commute) return;
  std::string body{kKingRequestCode, request};
  qel_Commute->Send(body + rest);
}

// A short field: its length byte held to the field's size.
std::string KingShortField(const std::string& record, size_t at, size_t size) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(record[at]), size);
  return record.substr(at + 1, n);
}

// Off the screen and freed through the manager's queue, as the window's own
// buttons call this while the window is being pressed.
void EndKingWindow(Tqel_Form* w) {
  if (qel_Cursor) qel_Cursor->Reset();
  DropWindow(w, TCloseModal::IfHeld, TUnmanaged::Free);
}

int32_t KingPlaceOnTrack(int32_t lowest, int32_t highest, int32_t top, int32_t total,
                         int32_t shown) {
  return total <= shown ? lowest : lowest + (highest - lowest) * top / (total - shown);
}

int32_t KingTopFromTrack(int32_t lowest, int32_t highest, int32_t pos, int32_t total,
                         int32_t shown) {
  return std::clamp((total - shown) * (pos - lowest) / (highest - lowest), 0, total - shown);
}

}  // namespace

// ------------------------------------------------------------- the data

int32_t TKingTeam::MemberCount() const {
  return static_cast<int32_t>(std::count_if(Members.begin(), Members.end(),
                                            [](const std::string& m) { return !m.empty(); }));
}

bool TKingTeam::HasMember(const std::string& name) const {
  return !name.empty() && std::find(Members.begin(), Members.end(), name) != Members.end();
}

TChampionKingState& ChampionKing() {
  // Never destroyed: the game stage may be torn down at exit after
  // function statics are gone, and it clears this on its way.
  static auto* state = new TChampionKingState();
  return *state;
}

TKingTeam ParseKingTeamRecord(const std::string& record) {
  TKingTeam team;
  if (record.size() < kKingTeamRecordBytes) return team;
  team.HasPassword = static_cast<uint8_t>(record[0]) != 0;
  for (size_t k = 0; k < TKingTeam::kMembers; ++k)
    team.Members[k] =
        KingShortField(record, 1 + kKingPasswordBytes + (kKingNameBytes + 1) * k, kKingNameBytes);
  return team;
}

std::string FilterTeamPassword(const std::string& text) {
  return Tqel_ControlForm::FilterChatText(text, UpperCaseLetters(text));
}

// ------------------------------------------------------------- the registration window

TTarn_KingForm::TTarn_KingForm() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("cser_1");
  FCloseButton = KingButton(this, "cls002", 452, 5, 16, [this] { CloseWindow(); });
  FUpButton = KingButton(this, "scr007", 455, 32, 12, [this] { LineUp(); });
  FDownButton = KingButton(this, "scr008", 455, 370, 12, [this] { LineDown(); });
  FThumb = KingThumb(this, 453, kThumbLowest, kThumbHighest);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  SetEnabled(true);
  SetVisible(true);
}

TTarn_KingForm::~TTarn_KingForm() {
  if (Tarn_KingForm1 == this) Tarn_KingForm1 = nullptr;
}

void TTarn_KingForm::CloseWindow() {
  if (Tarn_KingForm1 == this) Tarn_KingForm1 = nullptr;
  EndKingWindow(this);
}

void TTarn_KingForm::Refresh() {
  FTotalRows = TChampionKingState::kTeams;
  FVisibleRows = std::min(kShownRows, FTotalRows - FTopRow);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetWindowVisible(this, true);
  qel_MenuHandler->SetFocus(this);
}

int32_t TTarn_KingForm::RegisteredTeams() const {
  const auto& teams = ChampionKing().Teams;
  return static_cast<int32_t>(
      std::count_if(teams.begin(), teams.end(), [](const TKingTeam& t) { return t.Exists(); }));
}

int32_t TTarn_KingForm::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t rowY = Top + kRowsY + kRowPitch * i;
    if (y >= rowY && y < rowY + kRowHeight) return i;
  }
  return -1;
}

void TTarn_KingForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("cser_3"), Left + 24, Top + 40, true);
  DrawUiPic(UiPicIndex("scr004"), Left + 455, Top + 44, true);
  KingLargeText(Left + 166, Top + 12, KingGbk("冠军王报名选单"));
  static const char* const kActions[] = {"成立队伍", "加入队伍", "脱离队伍", "队员查询"};
  const int32_t frame = UiPicIndex("Life07");
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t x = Left + kActionX + kActionPitch * j, y = Top + kActionY;
    DrawUiPic(frame, x, y, true);
    KingText(x + 6, y + 2, KingGbk(kActions[j]), kKingTextColour);
  }
  KingText(Left + 28, Top + 60, KingGbk("密码"), kKingTextColour);
  KingText(Left + 91, Top + 60, KingGbk("队长名称"), kKingTextColour);
  KingText(Left + 242, Top + 60, KingGbk("队伍成员"), kKingTextColour);
  KingText(Left + 362, Top + 60, KingGbk("目前人数"), kKingTextColour);
}

void TTarn_KingForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FTeamCount = RegisteredTeams();
  const auto& teams = ChampionKing().Teams;
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  const int32_t lock = UiPicIndex("seaf75");
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t t = FTopRow + i + 1;
    if (t > TChampionKingState::kTeams) break;
    const int32_t y = Top + kRowsY + kRowPitch * i;
    const std::string number = std::to_string(t) + ".";
    KingText(KingRightAligned(Left + 72, number), y, number, kKingTextColour);
    const TKingTeam& team = teams[static_cast<size_t>(t - 1)];
    if (team.Exists()) {
      if (team.HasPassword) DrawUiPic(lock, Left + 36, y, true);
      KingText(Left + 91, y, team.Members[0], kKingTextColour);
      KingText(Left + 242, y, team.Members[1] + "...", kKingTextColour);
      const std::string count = std::to_string(team.MemberCount()) + "/10";
      KingText(KingRightAligned(Left + 426, count), y, count, kKingTextColour);
    }
    if (i != hot) continue;
    // The row under the mouse: its number and captain lit, and every
    // member listed down the members column.
    KingText(KingRightAligned(Left + 72, number), y, number, kKingRed, kKingYellow);
    if (!team.Exists()) continue;
    KingText(Left + 91, y, team.Members[0], kKingRed, kKingYellow);
    int32_t listed = 0;
    for (const std::string& m : team.Members) {
      if (m.empty()) continue;
      if (listed == 9) break;
      KingText(Left + 242, y + kRowPitch * listed, m, kKingRed, kKingYellow);
      ++listed;
    }
  }
  // The window first, then its buttons over it: a press on the close
  // button or a scroll button reaches the button.
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TTarn_KingForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  FSelected = -1;
  const int32_t row = RowAt(x, y);
  if (row >= 0) {
    FSelected = FTopRow + row;
    JoinTeam(FSelected + 1);
    return;
  }
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t ax = Left + kActionX + kActionPitch * j, ay = Top + kActionY;
    if (x < ax || x > ax + kActionWidth || y < ay || y > ay + kActionHeight) continue;
    if (j == 0) RegisterTeam();
    if (j == 1) JoinTeam(0);
    if (j == 2) LeaveTeam();
    if (j == 3) ShowMembers();
    return;
  }
}

void TTarn_KingForm::RegisterTeam() {
  if (RegisteredTeams() >= TChampionKingState::kTeams) return TellPlayer(KingGbk("队伍已满"));
  const Tqel_Group* party = qel_Groups ? qel_Groups->FOwnGroup : nullptr;
  if (!party) return TellPlayer(KingGbk("你尚未组队无法报名"));
  if (party->FLeaderID != KingOwnRoleId()) return;
  // The party's leader is not among its members.
  if (party->FMemberCount + 1 < kKingMinimumParty) return TellPlayer(KingGbk("人数不对"));
  const std::string own = KingOwnName();
  const auto& teams = ChampionKing().Teams;
  if (std::any_of(teams.begin(), teams.end(),
                  [&](const TKingTeam& t) { return t.Exists() && t.Members[0] == own; }))
    return TellPlayer(KingGbk("已报名过.."));
  if (!qel_TextInputForm) return;
  KingEditorLimit(kKingPasswordLimit);
  qel_TextInputForm->AskText(KingGbk("请输入密码,(空白将不设定密码)"),
                             [](bool ok, const std::string& text) {
                               if (Tarn_KingForm1) Tarn_KingForm1->ConfirmTeamPassword(ok, text);
                             });
}

void TTarn_KingForm::ConfirmTeamPassword(bool ok, const std::string& text) {
  KingEditorLimit(kKingEditorLimit);
  const std::string password = FilterTeamPassword(text);
  if (!ok || password.size() > kKingPasswordBytes) return;
  if (password.empty()) return SendKing(kKingRegister, std::string());
  if (!qel_OKCancelForm) return;
  if (qel_MenuHandler) qel_MenuHandler->SetWindowVisible(this, false);
  // The captain confirms the password as it will be set, after the filter.
  qel_OKCancelForm->AskWithText(password,
                                KingGbk("确定将密码设定为: 「") + password + KingGbk("」？"),
                                [](bool yes, const std::string& password) {
                                  if (Tarn_KingForm1)
                                    Tarn_KingForm1->SendTeamRegistration(yes, password);
                                });
}

void TTarn_KingForm::SendTeamRegistration(bool ok, const std::string& password) {
  if (qel_MenuHandler) qel_MenuHandler->SetWindowVisible(this, true);
  FSelected = -1;
  if (ok) SendKing(kKingRegister, password.substr(0, kKingPasswordBytes));
}

void TTarn_KingForm::JoinTeam(int32_t team) {
  FSelected = -1;
  const auto& teams = ChampionKing().Teams;
  if (qel_Groups && qel_Groups->FOwnGroup) return TellPlayer(KingGbk("组队状况下,不能使用此指令"));
  if (team > TChampionKingState::kTeams) return;
  if (team > 0 && !teams[static_cast<size_t>(team - 1)].Exists()) return;
  if (KingTeamOf(KingOwnName()) != 0) return TellPlayer(KingGbk("已报名过.."));
  if (!qel_TextInputForm) return;
  if (team <= 0) {
    KingEditorLimit(kKingEditorLimit);
    qel_TextInputForm->AskText(KingGbk("请输入队长名称"), [](bool ok, const std::string& name) {
      if (Tarn_KingForm1) Tarn_KingForm1->JoinByCaptainName(ok, name);
    });
    return;
  }
  const TKingTeam& chosen = teams[static_cast<size_t>(team - 1)];
  if (chosen.MemberCount() >= static_cast<int32_t>(TKingTeam::kMembers))
    return TellPlayer(KingGbk("队伍已满"));
  if (!chosen.HasPassword) return SendKing(kKingJoin, std::string(1, static_cast<char>(team)));
  KingEditorLimit(kKingPasswordLimit);
  FJoinTeam = team;
  qel_TextInputForm->AskText(KingGbk("请输入密码"), [](bool ok, const std::string& text) {
    if (Tarn_KingForm1) Tarn_KingForm1->SendJoinWithPassword(ok, text);
  });
}

void TTarn_KingForm::JoinByCaptainName(bool ok, const std::string& name) {
  if (!ok) return;
  const auto& teams = ChampionKing().Teams;
  for (int32_t t = TChampionKingState::kTeams; t >= 1; --t) {
    const TKingTeam& team = teams[static_cast<size_t>(t - 1)];
    if (team.Exists() && team.Members[0] == name) return JoinTeam(t);
  }
  TellPlayer(KingGbk("无此队伍,请输入正确的队长名称"));
}

void TTarn_KingForm::SendJoinWithPassword(bool ok, const std::string& text) {
  KingEditorLimit(kKingEditorLimit);
  const std::string password = FilterTeamPassword(text);
  if (!ok || password.size() > kKingPasswordBytes) return;
  if (FJoinTeam < 1 || FJoinTeam > TChampionKingState::kTeams) return;
  SendKing(kKingJoin, std::string(1, static_cast<char>(FJoinTeam)) + password);
}

void TTarn_KingForm::LeaveTeam() {
  const int32_t team = KingTeamOf(KingOwnName());
  if (team != 0) SendKing(kKingLeave, std::string(1, static_cast<char>(team)));
}

void TTarn_KingForm::ShowMembers() {
  const int32_t team = KingTeamOf(KingOwnName());
  if (team == 0) return TellPlayer(KingGbk("你尚未加入队伍"));
  std::string text;
  for (const std::string& m : ChampionKing().Teams[static_cast<size_t>(team - 1)].Members) {
    if (m.empty()) continue;
    std::string cell = m;
    cell.resize(std::max<size_t>(cell.size(), 16), ' ');
    text += cell;
  }
  FillChoiceListByPrompt(0, 20, text);
  CloseWindow();
}

void TTarn_KingForm::LineUp() {
  if (FTopRow > 0) --FTopRow;
  PlaceThumb();
}

void TTarn_KingForm::LineDown() {
  if (FTopRow < FTotalRows - kShownRows) ++FTopRow;
  PlaceThumb();
}

void TTarn_KingForm::ThumbMoved() {
  if (FTotalRows > kShownRows)
    FTopRow = KingTopFromTrack(kThumbLowest, kThumbHighest, FThumb->Top, FTotalRows, kShownRows);
}

void TTarn_KingForm::PlaceThumb() {
  FThumb->Top = KingPlaceOnTrack(kThumbLowest, kThumbHighest, FTopRow, FTotalRows, kShownRows);
}

// ------------------------------------------------------------- the prize box

TTarn_KingBox::TTarn_KingBox() {
  SetBounds(280, 120, 290, 340);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("child02");
  FCloseButton = KingButton(this, "cls002", 262, 5, 16, [this] { CloseWindow(); });
  FUpButton = KingButton(this, "scr007", 260, 32, 12, [this] { LineUp(); });
  FDownButton = KingButton(this, "scr008", 260, 302, 12, [this] { LineDown(); });
  FThumb = KingThumb(this, 260, kThumbLowest, kThumbHighest);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  SetEnabled(true);
  SetVisible(true);
}

TTarn_KingBox::~TTarn_KingBox() {
  if (Tarn_KingBox1 == this) Tarn_KingBox1 = nullptr;
}

void TTarn_KingBox::CloseWindow() {
  if (Tarn_KingBox1 == this) Tarn_KingBox1 = nullptr;
  EndKingWindow(this);
}

void TTarn_KingBox::SetItemCount(int32_t n) {
  FTotal = n;
  FScrollStep = n <= kShownRows ? 222 : 222 / (n - kShownRows);
  // A shorter list than the last one starts again from its top, so no row
  // stands past the list's end.
  if (FTopRow > std::max(0, n - kShownRows)) FTopRow = 0;
  FVisibleRows = std::min(n, kShownRows);
  PlaceThumb();
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetWindowVisible(this, true);
  qel_MenuHandler->SetFocus(this);
}

int32_t TTarn_KingBox::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t rowY = Top + kRowsY + kRowPitch * i;
    if (y >= rowY && y < rowY + kRowHeight) return i;
  }
  return -1;
}

void TTarn_KingBox::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("scr004"), Left + 260, Top + 44, true);
  KingLargeText(Left + 50, Top + 40, KingGbk("请选择欲提领物品"));
}

void TTarn_KingBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  const auto& prizes = ChampionKing().Prizes;
  for (int32_t i = 0; i < FVisibleRows && FTopRow + i < FTotal; ++i) {
    const int32_t e = FTopRow + i;
    const TKingPrize& p = prizes[static_cast<size_t>(e)];
    const int32_t y = Top + kRowsY + kRowPitch * i;
    const uint16_t colour = i == hot ? kKingRed : kKingTextColour;
    const int32_t back = i == hot ? kKingYellow : -1;
    const std::string number = std::to_string(e + 1) + ".";
    KingText(KingRightAligned(Left + 42, number), y, number, colour, back);
    KingText(Left + 50, y, p.Name, colour, back);
    KingText(Left + 210, y, "x" + std::to_string(p.Count), colour, back);
  }
  // The window first, then its buttons over it: a press on the close
  // button or a scroll button reaches the button.
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TTarn_KingBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  FSelected = -1;
  const int32_t row = RowAt(x, y);
  if (row < 0 || FTopRow + row >= FTotal) return;
  FSelected = FTopRow + row;
  const TKingPrize& p = ChampionKing().Prizes[static_cast<size_t>(FSelected)];
  if (p.Code == 0 || !qel_TextInputForm) return;
  FChosenCode = p.Code;
  KingEditorLimit(kKingCountLimit);
  qel_TextInputForm->AskNumber(KingGbk("  请输入数量 1..") + std::to_string(p.Count), 0,
                               [](bool ok, int32_t number) {
                                 if (Tarn_KingBox1) Tarn_KingBox1->ClaimPrize(ok, number);
                               });
}

void TTarn_KingBox::ClaimPrize(bool ok, int32_t number) {
  KingEditorLimit(kKingEditorLimit);
  const auto& prizes = ChampionKing().Prizes;
  const auto at = std::find_if(prizes.begin(), prizes.end(),
                               [&](const TKingPrize& p) { return p.Code == FChosenCode; });
  if (FChosenCode == 0 || at == prizes.end()) return;
  if (number > at->Count || number < 1) return TellPlayer(KingGbk("请输入正确数字"));
  if (!ok) return;
  std::string rest{1};
  rest += static_cast<char>(FChosenCode & 0xFF);
  rest += static_cast<char>(FChosenCode >> 8);
  rest += static_cast<char>(number & 0xFF);
  rest += static_cast<char>((number >> 8) & 0xFF);
  SendKing(kKingClaim, rest);
}

void TTarn_KingBox::LineUp() {
  if (FTopRow > 0) --FTopRow;
  PlaceThumb();
}

void TTarn_KingBox::LineDown() {
  if (FTopRow < FTotal - kShownRows) ++FTopRow;
  PlaceThumb();
}

void TTarn_KingBox::ThumbMoved() {
  if (FTotal > kShownRows)
    FTopRow = KingTopFromTrack(kThumbLowest, kThumbHighest, FThumb->Top, FTotal, kShownRows);
}

void TTarn_KingBox::PlaceThumb() {
  FThumb->Top = KingPlaceOnTrack(kThumbLowest, kThumbHighest, FTopRow, FTotal, kShownRows);
}

// ------------------------------------------------------------- the messages

namespace {

TTarn_KingForm& KingForm() {
  if (!Tarn_KingForm1) {
    Tarn_KingForm1 = new TTarn_KingForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Tarn_KingForm1);
  }
  return *Tarn_KingForm1;
}

TTarn_KingBox& KingBox() {
  if (!Tarn_KingBox1) {
    Tarn_KingBox1 = new TTarn_KingBox();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Tarn_KingBox1);
  }
  return *Tarn_KingBox1;
}

void KingReadPrizeList(TNetMsgReader& body) {
  TChampionKingState& king = ChampionKing();
  king.Prizes.fill(TKingPrize{});
  king.PrizeCount = 0;
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord(), count = body.ReadWord();
    if (king.PrizeCount >= TChampionKingState::kMaxPrizes) continue;
    TKingPrize& p = king.Prizes[static_cast<size_t>(king.PrizeCount++)];
    p.Code = code;
    p.Count = count;
    p.Name = GetItemRecord(code).Name.Text().substr(0, kKingPrizeNameBytes);
  }
  if (king.PrizeCount > 0) KingBox().SetItemCount(king.PrizeCount);
}

}  // namespace

void HandleChampionKingMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  auto& teams = ChampionKing().Teams;
  switch (sub) {
    case kKingSubTeamTable:
      teams.fill(TKingTeam{});
      // A short table keeps the records read so far and opens nothing.
      for (TKingTeam& team : teams)
        team = ParseKingTeamRecord(body.ReadBytes(kKingTeamRecordBytes));
      KingForm().Refresh();
      return;
    case kKingSubTeamRecord:
    case kKingSubTeamCleared: {
      const uint8_t n = body.ReadByte();
      const TKingTeam team = sub == kKingSubTeamRecord
                                 ? ParseKingTeamRecord(body.ReadBytes(kKingTeamRecordBytes))
                                 : TKingTeam{};
      if (n < 1 || n > TChampionKingState::kTeams) return;
      teams[n - 1u] = team;
      if (Tarn_KingForm1) Tarn_KingForm1->Refresh();
      return;
    }
    case kKingSubPrizeList:
      KingReadPrizeList(body);
      return;
    case kKingSubPrizeBoxClose:
      if (Tarn_KingBox1) Tarn_KingBox1->CloseWindow();
      return;
    default:
      return;
  }
}

void RegisterChampionKing(TClientRegistry& registry) {
  registry.AddSubRoute(kKingCompetitionCode, kKingSubTeamTable, kKingSubTeamCleared,
                       &HandleChampionKingMessage, "HandleChampionKingMessage");
  registry.AddSubRoute(kKingCompetitionCode, kKingSubPrizeList, kKingSubPrizeBoxClose,
                       &HandleChampionKingMessage, "HandleChampionKingMessage");
  registry.AddWindowClass("TTarn_KingForm", [] { return new TTarn_KingForm(); });
  registry.AddWindowClass("TTarn_KingBox", [] { return new TTarn_KingBox(); });
}

void FreeChampionKing() {
  FreeMailWindowNow(std::exchange(Tarn_KingForm1, nullptr));
  FreeMailWindowNow(std::exchange(Tarn_KingBox1, nullptr));
  ChampionKing() = TChampionKingState{};
}
