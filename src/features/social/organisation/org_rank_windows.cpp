#include "features/social/organisation/org_rank_windows.h"

#include <algorithm>
#include <utility>

#include "features/sea/sea_beast.h"
#include "features/social/headquarters/holy_beast.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_rank_form.h"
#include "features/social/organisation/org_windows.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "gui/window_covers.h"

Tqel_ViewOrgRankForm* qel_ViewOrgRankForm = nullptr;
Tqel_OrgRuleForm* qel_OrgRuleForm = nullptr;
int32_t qel_HolyFeedPerUnit = 0;

namespace {

constexpr uint16_t kRankGreen = 0x07E0;
constexpr uint16_t kRankDark = 0x0841;
constexpr size_t kRuleLineBytes = 50;
// Player option 5 tells the server which organisation window is open: 1
// none (also sent when a window closes), 2 the rules.
constexpr uint8_t kOrgWindowOption = 5;
constexpr uint8_t kOrgWindowClosed = 1;
constexpr uint8_t kBeastFeedQuery = 33;
constexpr uint8_t kSeaBeastQuery = 4;

std::string RankGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void RankWindowClosed() {
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(kOrgWindowOption, kOrgWindowClosed);
}

int32_t RankOwnPost() {
  return qel_Orgs ? qel_Orgs->GetOwnOrgPost() : -1;
}

uint16_t RankOwnOrgId() {
  return qel_Role1 ? qel_Role1->GetOrgId() : 0;
}

std::string RankOwnOrgName() {
  return qel_Orgs && RankOwnOrgId() != 0 ? qel_Orgs->OrgName(RankOwnOrgId()) : std::string();
}

std::string RankTrimRight(const std::string& s) {
  const size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The left of a label of 144 pixels at 266 that centres a text of n bytes.
int32_t RankNameLeft(size_t n) {
  const auto w = static_cast<int32_t>(8 * std::min<size_t>(n, 1000));
  return w >= 144 ? 266 : 266 + (144 - w) / 2;
}

Tqel_FixedLabel* RankLabel(Tqel_Form* parent, int32_t x, int32_t y, int32_t w, uint16_t colour) {
  auto* l = new Tqel_FixedLabel(parent);
  l->SetBounds(x, y, w, 20);
  l->SetFontType(0);
  l->SetFontColor(colour);
  l->SetBackColor(0);
  l->SetVisible(true);
  return l;
}

Tqel_ModalButton* RankModalButton(Tqel_Form* parent, int32_t pic, int32_t x, int32_t y, int32_t w,
                                  int32_t h, TNotifyEvent press) {
  return static_cast<Tqel_ModalButton*>(
      KitButton(new Tqel_ModalButton(parent), pic, x, y, w, h, std::move(press)));
}

void RankClearModal() {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, nullptr);
}

void RankFocusModal(Tqel_GrBasic* focus, Tqel_HoverTarget* modal) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(focus);
  qel_MenuHandler->SetModal(true, modal);
}

}  // namespace

size_t OrgRuleLineCut(const std::string& text, size_t limit) {
  size_t p = 0;
  while (p < limit && p < text.size()) {
    const size_t step = static_cast<uint8_t>(text[p]) >= 0x80 ? 2 : 1;
    if (p + step > limit) break;
    p += step;
  }
  return std::min(p, text.size());
}

// ------------------------------------------------------------- ranks window

namespace {

// Labels 1..15 by rank: rank 1 the first, rank 2 the next two, rank 3 four,
// rank 4 eight.
constexpr struct {
  int32_t X, Y;
} kMemberPlaces[Tqel_ViewOrgRankForm::kPosts] = {
    {266, 128}, {194, 198}, {346, 198}, {194, 268}, {346, 268}, {194, 294}, {346, 294}, {42, 366},
    {194, 366}, {346, 366}, {498, 366}, {42, 392},  {194, 392}, {346, 392}, {498, 392}};
constexpr int kRankFirstLabel[] = {0, 0, 1, 3, 7, 15};  // by rank 1..4, index 5 the end

}  // namespace

Tqel_ViewOrgRankForm::Tqel_ViewOrgRankForm() {
  // Its background picture is what its paint draws first whenever it is
  // visible.
  RegisterWindowCover(this, &PictureBackgroundCover);
  SetBounds(65, 37, 692, 500);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = ScriptPicIndex("org004", "org004s");
  FViewRulesButton = RankModalButton(this, ScriptPicIndex("org005", "org005s"), 183, 426, 148, 28,
                                     [this] { ViewRulesClick(); });
  FModifyRanksButton = RankModalButton(this, ScriptPicIndex("org006", "org006s"), 353, 426, 148, 28,
                                       [this] { ModifyRanksClick(); });
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 640, 28, 16, 16,
                           [this] { CloseClick(); });
  FNameLabel = RankLabel(this, 266, 40, 144, kMailWhite);
  for (size_t i = 0; i < FFigureLabels.size(); ++i)
    FFigureLabels[i] = RankLabel(this, 266, 63 + 17 * static_cast<int32_t>(i), 144, kRankDark);
  for (size_t i = 0; i < FMemberLabels.size(); ++i) {
    auto* l = new TMorv_Label(this);
    l->SetBounds(kMemberPlaces[i].X, kMemberPlaces[i].Y, 140, 20);
    l->SetFontType(0);
    l->SetFontColor(kMailWhite);
    l->SetBackColor(0);
    l->SetShowHint(true);
    l->SetVisible(true);
    FMemberLabels[i] = l;
  }
  SetEnabled(true);
  SetVisible(true);
  // The beast's feeding figures of a headquarters the organisation holds.
  const uint16_t own = RankOwnOrgId();
  if (!qel_Orgs || own == 0 || !qel_MsgSender) return;
  // The sea headquarters' beast value stays -1 until its message (194/4)
  // tells it; until then the ranks window of its owner asks for it.
  if (SeaBeastState().Second == -1 && static_cast<uint16_t>(qel_Orgs->FExtraOwner) == own)
    qel_MsgSender->SendCode166(kSeaBeastQuery, std::string());
  for (int16_t owner : qel_Orgs->FHqOwners) {
    if (owner == 0 || static_cast<uint16_t>(owner) != own) continue;
    qel_MsgSender->SendHqBeastQuery(kBeastFeedQuery);
    FBeastFlag = true;
    break;
  }
}

Tqel_ViewOrgRankForm::~Tqel_ViewOrgRankForm() {
  if (qel_ViewOrgRankForm == this) qel_ViewOrgRankForm = nullptr;
}

void Tqel_ViewOrgRankForm::ShowRanks(TNetMsgReader& body, TOrgWindowAnswer answer) {
  RankFocusModal(this, this);
  FAnswer = std::move(answer);
  FRecords.clear();
  // A record cut short ends the list; the whole ones before it stay.
  while (FRecords.size() < kPosts && !body.AtEnd()) {
    const size_t n = body.ReadByte();
    if (body.Remaining() < n + 2) break;
    TOrgRankRecord r;
    const std::string name = body.ReadBytes(n);
    const size_t spaces = 8 * n < 140 ? ((140 - 8 * n) / 2) / 8 : 0;
    r.Name = std::string(spaces, ' ') + name;
    r.Rank = body.ReadByte();
    const size_t t = body.ReadByte();
    if (body.Remaining() < t) break;
    r.Title = body.ReadBytes(t);
    FRecords.push_back(std::move(r));
  }
  PlaceLabels();
}

void Tqel_ViewOrgRankForm::PlaceLabels() {
  FNameLabel->SetLeft(RankNameLeft(RankOwnOrgName().size()));
  const int64_t figures[] = {FFigure1, FFigure2, FFigure3};
  for (size_t i = 0; i < FFigureLabels.size(); ++i)
    FFigureLabels[i]->SetLeft(615 - 8 * static_cast<int32_t>(std::to_string(figures[i]).size()));
}

void Tqel_ViewOrgRankForm::AssignMembers() {
  for (TMorv_Label* l : FMemberLabels) {
    l->SetCaption(std::string());
    l->SetHint(std::string());
  }
  for (const TOrgRankRecord& r : FRecords) {
    if (r.Rank < 1 || r.Rank > 4) continue;
    for (int i = kRankFirstLabel[r.Rank]; i < kRankFirstLabel[r.Rank + 1]; ++i) {
      TMorv_Label* l = FMemberLabels[static_cast<size_t>(i)];
      if (!l->Caption.empty()) continue;
      l->SetCaption(r.Name);
      l->SetHint(r.Title);
      break;
    }
  }
}

void Tqel_ViewOrgRankForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FNameLabel->SetCaption(RankOwnOrgName());
  FFigureLabels[0]->SetCaption(std::to_string(FFigure1));
  FFigureLabels[1]->SetCaption(std::to_string(FFigure2));
  FFigureLabels[2]->SetCaption(std::to_string(FFigure3));
  if (FBeastFlag) {
    OrgText(Left + 481, Top + 124, kRankGreen, 200, RankGbk("圣兽每单位喂养金额"));
    const std::string amount = std::to_string(qel_HolyFeedPerUnit);
    OrgText(Left + 623 - 8 * static_cast<int32_t>(amount.size()), Top + 140, kRankGreen, 200,
            amount);
    OrgText(Left + 629, Top + 140, kRankGreen, 40, RankGbk("两"));
  }
  AssignMembers();
}

void Tqel_ViewOrgRankForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tqel_ViewOrgRankForm::ViewRulesClick() {
  Leave(true, "ViewRule", false);
}

void Tqel_ViewOrgRankForm::ModifyRanksClick() {
  if (RankOwnPost() == 1) return Leave(true, "ChangeRank", true);
  TellPlayer(RankGbk("第一位阶才能修改"));
  Leave(false, std::string(), true);
}

void Tqel_ViewOrgRankForm::CloseClick() {
  Leave(false, std::string(), true);
}

void Tqel_ViewOrgRankForm::Leave(bool ok, const std::string& text, bool optionOff) {
  // The answer may open the next window (the rank dialog): this one goes
  // first and takes its modal state with it.
  TOrgWindowAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (qel_ViewOrgRankForm == this) qel_ViewOrgRankForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (answer) answer(ok, text);
  if (optionOff) RankWindowClosed();
}

// ------------------------------------------------------------- rules window

Tqel_OrgRuleForm::Tqel_OrgRuleForm() {
  // Its background picture is what its paint draws first whenever it is
  // visible.
  RegisterWindowCover(this, &PictureBackgroundCover);
  SetBounds(65, 37, 692, 500);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = ScriptPicIndex("org001", "org001s");
  FViewRanksButton = RankModalButton(this, ScriptPicIndex("org002", "org002s"), 183, 426, 148, 28,
                                     [this] { ViewRanksClick(); });
  FModifyButton = KitButton(new Tqel_Button(this), ScriptPicIndex("org003", "org003s"), 353, 426,
                            148, 28, [this] { ModifyClick(); });
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 640, 28, 16, 16,
                           [this] { CloseClick(); });
  FPreviousButton = KitButton(new Tqel_Button(this), UiPicIndex("arr201"), 236, 390, 36, 20,
                              [this] { PreviousPage(); });
  FNextButton = KitButton(new Tqel_Button(this), UiPicIndex("arr202"), 406, 390, 36, 20,
                          [this] { NextPage(); });
  for (int k = 1; k <= kPageRules; ++k)
    FEditButtons[static_cast<size_t>(k - 1)] =
        KitButton(new Tqel_Button(this), UiPicIndex("org015"), 60, 67 + 50 * k, 48, 20,
                  [this, k] { EditClick(k); });
  FNameLabel = RankLabel(this, 266, 40, 144, kMailWhite);
  SetEnabled(true);
  SetVisible(true);
}

Tqel_OrgRuleForm::~Tqel_OrgRuleForm() {
  if (qel_OrgRuleForm == this) qel_OrgRuleForm = nullptr;
  FreeWindowNow(FEditor);
}

void Tqel_OrgRuleForm::StoreRule(int rule, const std::string& text) {
  auto& lines = FRules[static_cast<size_t>(rule - 1)];
  if (text.size() < kRuleLineBytes) {
    lines = {text, std::string()};
    return;
  }
  const size_t cut = OrgRuleLineCut(text, kRuleLineBytes);
  lines[0] = text.substr(0, cut);
  // The second line is cut on a character too, never inside one.
  const std::string rest = text.substr(cut);
  lines[1] = rest.substr(0, OrgRuleLineCut(rest, kRuleLineBytes));
}

void Tqel_OrgRuleForm::ShowRules(TNetMsgReader& body, TOrgWindowAnswer answer) {
  FOrgName = RankOwnOrgName();
  FNameLabel->SetLeft(RankNameLeft(FOrgName.size()));
  FFirstRank = RankOwnPost() == 1;
  for (auto& lines : FRules) lines = {std::string(), std::string()};
  while (body.Remaining() >= 2) {
    const uint8_t g = body.ReadByte();
    const size_t h = body.ReadByte();
    if (body.Remaining() < h) break;
    const std::string text = body.ReadBytes(h);
    // Numbers outside the fifteen rules are skipped.
    if (g < 1 || g > kRules) continue;
    StoreRule(g, std::to_string(g) + "." + text);
  }
  for (int r = 1; r <= kRules; ++r) {
    auto& lines = FRules[static_cast<size_t>(r - 1)];
    if (lines[0].empty()) lines = {std::to_string(r) + ".", std::string()};
  }
  RankFocusModal(this, this);
  FAnswer = std::move(answer);
}

std::string Tqel_OrgRuleForm::RuleText(int rule) const {
  const auto& lines = FRules[static_cast<size_t>(rule - 1)];
  return TrimSpaces(lines[0]) + TrimSpaces(lines[1]);
}

void Tqel_OrgRuleForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FNameLabel->SetCaption(FOrgName);
  for (int k = 0; k < kPageRules; ++k) {
    const int r = FPageFirst + k;
    if (r > kRules) break;
    const auto& lines = FRules[static_cast<size_t>(r - 1)];
    OrgText(Left + 135, Top + 128 + 50 * k, kRankDark, 600, lines[0]);
    OrgText(Left + 135, Top + 153 + 50 * k, kRankDark, 600,
            std::string(r < 10 ? 2 : 3, ' ') + lines[1]);
  }
}

void Tqel_OrgRuleForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  FPreviousButton->SetVisible(FPageFirst != 1);
  FNextButton->SetVisible(FPageLast != kRules);
  const bool editable = FEditMode || FFirstRank;
  for (int k = 1; k <= kPageRules; ++k) {
    Tqel_Button* b = FEditButtons[static_cast<size_t>(k - 1)];
    b->SetVisible(editable);
    // A rule is empty when its first line, trimmed, ends at its number.
    const std::string first = TrimSpaces(FRules[static_cast<size_t>(FPageFirst + k - 2)][0]);
    const bool empty = first.find('.') == first.size() - 1;
    b->Picture = UiPicIndex(empty ? "org015" : "org014");
  }
  Tqel_Form::PaintAndHitTest(handler);
}

void Tqel_OrgRuleForm::PreviousPage() {
  FPageFirst = FPageFirst <= 10 ? 1 : 6;
  FPageLast = static_cast<uint8_t>(FPageFirst + 4);
}

void Tqel_OrgRuleForm::NextPage() {
  FPageFirst = FPageFirst == 1 ? 6 : 11;
  FPageLast = static_cast<uint8_t>(FPageFirst + 4);
}

void Tqel_OrgRuleForm::ModifyClick() {
  if (RankOwnPost() == 1) {
    FEditMode = true;
    return;
  }
  TellPlayer(RankGbk("第一位阶才能修改"));
  if (qel_OrgRuleForm == this) qel_OrgRuleForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  RankWindowClosed();
}

void Tqel_OrgRuleForm::EditClick(int k) {
  if (k < 1 || k > kPageRules) return;
  RankClearModal();
  const int r = FPageFirst + k - 1;
  if (!FEditor) {
    FEditor = new Tqel_EditOrgRule(Tqel_EditOrgRule::kOrgStyle);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FEditor);
  }
  FEditor->Open(
      RuleText(r), [this](bool ok, const std::string& text) { ApplyRuleEdit(ok, text); }, this);
}

void Tqel_OrgRuleForm::ApplyRuleEdit(bool ok, const std::string& text) {
  if (!ok) return;
  const size_t point = text.find('.');
  if (point == std::string::npos || point == 0 || point > 2) return;
  int r = 0;
  for (size_t i = 0; i < point; ++i) {
    if (text[i] < '0' || text[i] > '9') return;
    r = 10 * r + (text[i] - '0');
  }
  if (r < 1 || r > kRules) return;
  if (text == RuleText(r)) return;
  FChanged = true;
  StoreRule(r, text);
}

std::string Tqel_OrgRuleForm::RulesRequest() const {
  std::string out;
  for (int r = 1; r <= kRules; ++r) {
    const auto& lines = FRules[static_cast<size_t>(r - 1)];
    const size_t point = lines[0].find('.');
    const std::string first =
        point == std::string::npos ? std::string() : lines[0].substr(point + 1);
    std::string text = RankTrimRight(first) + TrimSpaces(lines[1]);
    // The length goes in one byte.
    text.resize(std::min<size_t>(text.size(), 255));
    out += static_cast<char>(r);
    out += static_cast<char>(text.size());
    out += text;
  }
  return out;
}

void Tqel_OrgRuleForm::ViewRanksClick() {
  Leave(true, "ViewRank", true);
}

void Tqel_OrgRuleForm::CloseClick() {
  Leave(false, std::string(), false);
}

void Tqel_OrgRuleForm::Leave(bool ok, const std::string& text, bool rateChecked) {
  if (FChanged && qel_MsgSender && (!rateChecked || (qel_Role1 && qel_Role1->TakeActionSlot())))
    qel_MsgSender->SendCode70(RulesRequest());
  TOrgWindowAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (qel_OrgRuleForm == this) qel_OrgRuleForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (answer) answer(ok, text);
  RankWindowClosed();
}

// ------------------------------------------------------------- rule editor

Tqel_EditOrgRule::Tqel_EditOrgRule(int style) : FStyle(style) {
  SetBounds(214, 209, 353, 217);
  Picture = ScriptPicIndex("org016", "org016s");
  FStylePicture = ScriptPicIndex("myteam07", "myteam08");
  FOkButton = RankModalButton(this, ScriptPicIndex("org007", "org007s"), 120, 169, 48, 20,
                              [this] { OkClick(); });
  FCancelButton = RankModalButton(this, ScriptPicIndex("org008", "org008s"), 189, 169, 48, 20,
                                  [this] { CancelClick(); });
  // The memo is the editor's own child, so that it moves with it when the
  // editor is dragged.
  FMemo = new TMorv_Memo(this);
  FMemo->SetBounds(49, 57, 252, 100);
  FMemo->SetMaxLength(kRuleBytes);
  FMemo->LineLength = static_cast<uint8_t>(kLineBytes);
  FMemo->SetFontColor(kMailWhite);
  FMemo->SetVisible(true);
  FMemo->SetEnabled(true);
  SetEnabled(true);
  SetVisible(true);
}

void Tqel_EditOrgRule::Open(const std::string& text, TOrgWindowAnswer answer,
                            Tqel_GrBasic* opener) {
  RankFocusModal(FMemo, this);
  SetVisible(true);
  const std::string shown = IsSimplifiedChinese(false) ? Big5ToGB(text) : text;
  const size_t point = shown.find('.');
  FRuleNumber = point == std::string::npos ? std::string() : shown.substr(0, point);
  std::string body = point == std::string::npos ? shown : shown.substr(point + 1);
  FMemo->Relayout();
  FMemo->Lines.clear();
  for (bool first = true; first ? body.size() > kLineBytes : body.size() >= kLineBytes;
       first = false) {
    const size_t cut = std::max<size_t>(1, OrgRuleLineCut(body, kLineBytes));
    FMemo->Lines.push_back(body.substr(0, cut));
    body.erase(0, cut);
  }
  FMemo->Lines.push_back(body);
  FMemo->CaretIndex = static_cast<int32_t>(FMemo->Lines.size()) - 1;
  FMemo->SetText(body);
  FMemo->CaretColumn = static_cast<int32_t>(body.size());
  FAnswer = std::move(answer);
  FOpener = opener;
  FOkButton->Pressed = 0;
  FCancelButton->Pressed = 0;
}

std::vector<std::string> Tqel_EditOrgRule::MemoLines() const {
  std::vector<std::string> lines = FMemo->Lines;
  const auto at = static_cast<size_t>(FMemo->CaretIndex);
  if (at < lines.size()) lines[at] = FMemo->CaretLine;
  return lines;
}

void Tqel_EditOrgRule::OkClick() {
  std::string text = FRuleNumber + ".";
  for (const std::string& line : MemoLines()) text += TrimSpaces(line);
  Finish(true, text.substr(0, OrgRuleLineCut(text, kRuleBytes)));
}

void Tqel_EditOrgRule::CancelClick() {
  Finish(false, std::string());
}

void Tqel_EditOrgRule::Finish(bool ok, const std::string& text) {
  TOrgWindowAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (answer) answer(ok, text);
  // The opener takes the modal state back; the modal button hides this
  // editor once its pressed frame has shown.
  if (FOpener && qel_MenuHandler) qel_MenuHandler->SetModal(true, FOpener);
}

void Tqel_EditOrgRule::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (FStyle == kSectStyle)
    DrawUiPicRect(FStylePicture, Left + 172, Top + 17, plat::TRect{0, 0, 62, 40}, true);
}

void Tqel_EditOrgRule::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tqel_EditOrgRule::MouseDown(TShiftState, int32_t x, int32_t y) {
  FDragX = x - Left;
  FDragY = y - Top;
  FDragging = true;
}

void Tqel_EditOrgRule::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (!FDragging) return;
  Left = x - FDragX;
  Top = y - FDragY;
}

void Tqel_EditOrgRule::MouseUp(TShiftState, int32_t, int32_t) {
  FDragging = false;
  // A window dragged off the screen comes back to its edge.
  if (Left >= 800) Left = 780;
  if (Left <= -Width) Left = 20 - Width;
  if (Top >= 600) Top = 580;
  if (Top < -Height) Top = 20 - Height;
}

// ------------------------------------------------------------- messages

namespace {

void AnswerRanksWindow(bool ok, const std::string& action) {
  if (qel_Orgs) qel_Orgs->OnRuleListChoice(ok, action);
}

void AnswerRulesWindow(bool ok, const std::string& action) {
  if (qel_Orgs) qel_Orgs->OnRankListChoice(ok, action);
}

}  // namespace

void HandleOrgRanks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_ViewOrgRankForm) return;
  // The three figures lead the body; without them the message is dropped.
  if (body.Remaining() < 12) {
    WriteRepeatedErrorLogLine("organisation ranks short body", "organisation ranks: short body");
    return;
  }
  // Figures 1 and 3 are unsigned 16-bit: 40000 must not show as -25536.
  const int32_t figure1 = body.ReadWord();
  const int64_t figure2 = body.ReadInt64();
  const int32_t figure3 = body.ReadWord();
  qel_ViewOrgRankForm = new Tqel_ViewOrgRankForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ViewOrgRankForm);
  qel_ViewOrgRankForm->FFigure1 = figure1;
  qel_ViewOrgRankForm->FFigure2 = figure2;
  qel_ViewOrgRankForm->FFigure3 = figure3;
  qel_ViewOrgRankForm->ShowRanks(body, &AnswerRanksWindow);
}

void HandleOrgRules(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_OrgRuleForm) return;
  qel_OrgRuleForm = new Tqel_OrgRuleForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_OrgRuleForm);
  qel_OrgRuleForm->ShowRules(body, &AnswerRulesWindow);
}

void HandleHolyFeed(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const int32_t contribution = body.ReadInt32();
  if (contribution < 0) return;
  qel_HolyFeedPerUnit = contribution;
  // The beast's new total follows; an older server's 53 ends before it.
  if (sub != 54 && body.Remaining() < 4) return;
  const int32_t total = body.ReadInt32();
  if (total < 0) return;
  StoreHolyBeastExperience(total);
  if (sub != 54) return;
  TellPlayer(RankGbk("此次贡献喂养值:") + std::to_string(contribution), 2);
  TellPlayer(RankGbk("圣兽累计喂养值:") + std::to_string(total), 2);
}

void RegisterOrgRankWindows(TClientRegistry& registry) {
  registry.AddRoute(88, &HandleOrgRanks, "HandleOrgRanks");
  registry.AddRoute(89, &HandleOrgRules, "HandleOrgRules");
  registry.AddSubRoute(169, 53, 54, &HandleHolyFeed, "HandleHolyFeed");
  registry.AddWindowClass("Tqel_ViewOrgRankForm", [] { return new Tqel_ViewOrgRankForm(); });
  registry.AddWindowClass("Tqel_OrgRuleForm", [] { return new Tqel_OrgRuleForm(); });
  registry.AddWindowClass("Tqel_EditOrgRule",
                          [] { return new Tqel_EditOrgRule(Tqel_EditOrgRule::kOrgStyle); });
}

void FreeOrgRankWindows() {
  FreeMailWindowNow(std::exchange(qel_OrgRankForm, nullptr));
  FreeMailWindowNow(std::exchange(qel_ViewOrgRankForm, nullptr));
  FreeMailWindowNow(std::exchange(qel_OrgRuleForm, nullptr));
}
