#include "features/social/sect/sect_rule_form.h"

#include <algorithm>
#include <utility>

#include "features/events/morv_editor.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_rank_windows.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_kit.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"

TMorv_FactionRule* qel_FactionRule = nullptr;

namespace sectrule {

using namespace sectkit;

constexpr size_t kRuleField = 101;
constexpr size_t kPunishAt = 1515;
constexpr size_t kEntryBytes = 11;
constexpr size_t kLineBytes = 50;
const char* const kCategoryNames[] = {"PK 值", "同门相残", "不准吃荤", "杀气", "善恶值"};
const char* const kKindNames[] = {"關監獄", "无法学习武功", "无法使用门频"};

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A bound's value; false when the text is not a number.
bool BoundValue(const std::string& text, int64_t& value) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = negative ? text.substr(1) : text;
  if (!AllDigits(digits) || digits.size() > 9) return false;
  value = std::stoll(digits) * (negative ? -1 : 1);
  return true;
}

}  // namespace sectrule

std::pair<std::string, std::string> SplitRuleLines(int32_t rule, const std::string& text) {
  const std::string prefix = std::to_string(rule) + ".";
  if (text.size() < sectrule::kLineBytes) return {prefix + text, std::string()};
  const size_t n = sectkit::WholeCharsBelow(text, sectrule::kLineBytes);
  // Line 2 takes all the rest: a 100-byte rule cut 49 + 50 would lose its
  // last byte and send itself back shortened.
  return {prefix + text.substr(0, n), text.substr(n)};
}

// ------------------------------------------------------------- kind pop-up

TMorv_PunishPop::TMorv_PunishPop(TMorv_FactionRule* owner) : FOwner(owner) {
  SetBounds(90, 50, 129, 118);
  Picture = UiPicIndex("cwugon6");
  SetEnabled(true);
  SetVisible(false);
}

int32_t TMorv_PunishPop::RowAt(int32_t x, int32_t y) const {
  if (!FOwner || x < Left + 4 || x > Left + 131) return 0;
  for (size_t r = 0; r < FOwner->FKindList.size(); ++r) {
    const int32_t top = Top + 5 + 20 * static_cast<int32_t>(r);
    if (y >= top && y < top + 16) return static_cast<int32_t>(r) + 1;
  }
  return 0;
}

void TMorv_PunishPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row == 0 || !FOwner) return;
  SetVisible(false);
  FOwner->KindChosen(row);
}

void TMorv_PunishPop::Paint() {
  using namespace sectkit;
  if (Picture >= 0) DrawUiPicRect(Picture, Left, Top, plat::TRect{5, 0, 134, 118}, true);
  if (!FOwner) return;
  const int32_t hovered = RowAt(MouseX(), MouseY());
  for (size_t r = 0; r < FOwner->FKindList.size(); ++r)
    Text(Left + 5, Top + 5 + 20 * static_cast<int32_t>(r),
         hovered == static_cast<int32_t>(r) + 1 ? kYellow : kRed, 120, FOwner->FKindList[r]);
}

void TMorv_PunishPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

// ------------------------------------------------------------- rules window

TMorv_FactionRule::TMorv_FactionRule(int kind) : FKind(kind == 1 ? 1 : 2) {
  SetBounds(65, 37, 692, 500);
  FBackground = ScriptPicIndex("org001", "org001s");
  FTicked = UiPicIndex("ash010");
  FClear = UiPicIndex("ash009");
  FMarker = UiPicIndex("yes003");
  static constexpr struct {
    int32_t X, W;
    int32_t Y;
    int32_t MaxBytes;
  } kEditors[] = {{216, 30, 150, 3}, {281, 30, 150, 3}, {216, 70, 300, 7},
                  {313, 70, 300, 7}, {216, 48, 350, 5}, {295, 48, 350, 5}};
  for (size_t e = 0; e < FBounds.size(); ++e) {
    // The good/evil bounds take a sign; the others are number editors.
    Tqel_Editor* ed = e < 4 ? new TMorv_Editor(this) : new Tqel_Editor(this);
    ed->SetBounds(kEditors[e].X, kEditors[e].Y, kEditors[e].W, 16);
    ed->SetMaxLength(kEditors[e].MaxBytes);
    ed->SetNumericOnly(e < 4 ? 1 : 0);
    ed->Editable = FKind == 1;
    ed->FontColor = sectkit::kRed;
    FBounds[e] = ed;
  }
  if (FKind == 1) {
    FRulesButton = KitButton(new Tqel_Button(this), ScriptPicIndex("myteam01", "myteam02"), 191, 433, 148, 28,
                             [this] { EnterRulesEdit(); });
    FPunishButton = KitButton(new Tqel_Button(this), ScriptPicIndex("myteam09", "myteam10"), 362, 433, 148, 28,
                              [this] { EnterPunishPage(); });
    FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("yes001"), 290, 398, 48, 20, [this] { SendChanges(); });
    FResetButton = KitButton(new Tqel_Button(this), UiPicIndex("yes002"), 362, 398, 48, 20, [this] { ResetClick(); });
    for (int32_t k = 1; k <= 5; ++k) {
      FEditButtons[static_cast<size_t>(k - 1)] = KitButton(new Tqel_Button(this), UiPicIndex("org014"), 68,
                                                           125 + 50 * (k - 1), 48, 20, [this, k] { EditRule(k); });
      auto* pick = new Tqel_AddButton(this);
      pick->SetBounds(545, 148 + 50 * (k - 1), 17, 20);
      pick->Picture = UiPicIndex("ivt005");
      pick->ClickTag = k;
      pick->FOnTagClick = [this](int32_t tag) { PickKind(tag); };
      pick->SetEnabled(true);
      FKindButtons[static_cast<size_t>(k - 1)] = pick;
    }
    FPop = new TMorv_PunishPop(this);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPop);
  }
  FPrevButton = KitButton(new Tqel_Button(this), UiPicIndex("arr201"), 191, 398, 36, 20, [this] { PreviousPage(); });
  FNextButton = KitButton(new Tqel_Button(this), UiPicIndex("arr202"), 474, 398, 36, 20, [this] { NextPage(); });
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 648, 36, 16, 16, [this] { Close(); });
  FBlock.assign(kBlockBytes, '\0');
  BuildRuleLines();
  SetEnabled(true);
  // Shown first: showing the window shows all its children.
  SetVisible(true);
  ShowControls();
}

TMorv_FactionRule::~TMorv_FactionRule() {
  if (qel_FactionRule == this) qel_FactionRule = nullptr;
  for (Tqel_Form* w : {static_cast<Tqel_Form*>(FPop), static_cast<Tqel_Form*>(FRuleEditor)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
}

std::string TMorv_FactionRule::ReceivedRule(int32_t n) const {
  return sectkit::ShortField(FBlock, static_cast<size_t>(n - 1) * sectrule::kRuleField, 100);
}

std::string TMorv_FactionRule::CurrentRule(int32_t n) const {
  const auto i = static_cast<size_t>(n - 1);
  return sectkit::Slice(FLine1[i], n <= 9 ? 2 : 3, std::string::npos) + FLine2[i];
}

void TMorv_FactionRule::BuildRuleLines() {
  for (int32_t n = 1; n <= kRules; ++n) {
    auto lines = SplitRuleLines(n, ReceivedRule(n));
    FLine1[static_cast<size_t>(n - 1)] = std::move(lines.first);
    FLine2[static_cast<size_t>(n - 1)] = std::move(lines.second);
  }
}

void TMorv_FactionRule::LoadPunishments() {
  const uint8_t* b = lebytes::Bytes(FBlock);
  for (size_t i = 0; i < kCategories; ++i) {
    const size_t at = sectrule::kPunishAt + sectrule::kEntryBytes * i;
    FEnabled[i] = b[at] != 0 ? 1 : 0;
    FKinds[i] = b[at + 9];
    FMinutes[i] = b[at + 10];
    if (Tqel_Editor* low = LowEditor(static_cast<int32_t>(i + 1))) low->SetText(std::to_string(lebytes::I32(b, at + 1)));
    if (Tqel_Editor* high = HighEditor(static_cast<int32_t>(i + 1)))
      high->SetText(std::to_string(lebytes::I32(b, at + 5)));
  }
}

Tqel_Editor* TMorv_FactionRule::LowEditor(int32_t i) const {
  return i == 1 ? FBounds[0] : i == 4 ? FBounds[2] : i == 5 ? FBounds[4] : nullptr;
}

Tqel_Editor* TMorv_FactionRule::HighEditor(int32_t i) const {
  return i == 1 ? FBounds[1] : i == 4 ? FBounds[3] : i == 5 ? FBounds[5] : nullptr;
}

void TMorv_FactionRule::Fill(const std::string& body) {
  FBlock = body.substr(0, kBlockBytes);
  FBlock.resize(kBlockBytes, '\0');
  BuildRuleLines();
  LoadPunishments();
  FCaption = qel_Factions ? qel_Factions->FactionName(sectkit::SelfSectId()) : std::string();
  FCaptionX = 277 + (144 - 8 * static_cast<int32_t>(FCaption.size())) / 2;
  FKindList = {sectkit::Gbk("2.无法学习武功"), sectkit::Gbk("3.无法使用门频")};
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  ShowControls();
}

void TMorv_FactionRule::ShowControls() {
  const bool punish = OnPunishPage();
  const bool editPunish = FKind == 1 && punish;
  FPrevButton->SetVisible(FFirst != 1 && !(FKind == 1 && punish));
  FNextButton->SetVisible(FKind == 1 ? FFirst != 11 && !punish : FFirst != kPunishPage);
  for (size_t k = 0; k < 5; ++k) {
    if (FEditButtons[k]) {
      FEditButtons[k]->SetVisible(FRulesEdit && !punish);
      const int32_t n = FFirst + static_cast<int32_t>(k);
      if (n <= kRules) FEditButtons[k]->Picture = UiPicIndex(CurrentRule(n).empty() ? "org015" : "org014");
    }
    if (FKindButtons[k]) FKindButtons[k]->SetVisible(editPunish);
  }
  for (Tqel_Editor* e : FBounds) e->SetVisible(editPunish);
}

void TMorv_FactionRule::PreviousPage() {
  if (FKind == 2 && FFirst == kPunishPage)
    FFirst = 11;
  else if (FFirst > 1 && FFirst <= 11)
    FFirst -= 5;
  ShowControls();
}

void TMorv_FactionRule::NextPage() {
  if (FFirst < 11)
    FFirst += 5;
  else if (FKind == 2 && FFirst == 11)
    FFirst = kPunishPage;
  ShowControls();
}

void TMorv_FactionRule::EnterRulesEdit() {
  FPunishPage = false;
  FRulesEdit = true;
  ShowControls();
}

void TMorv_FactionRule::EnterPunishPage() {
  FPunishPage = true;
  FRulesEdit = false;
  ShowControls();
}

void TMorv_FactionRule::ResetClick() {
  if (FPunishPage)
    LoadPunishments();
  else if (FRulesEdit)
    BuildRuleLines();
  ShowControls();
}

void TMorv_FactionRule::EditRule(int32_t k) {
  const int32_t n = FFirst + k - 1;
  if (FKind != 1 || !FRulesEdit || n < 1 || n > kRules) return;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  if (!FRuleEditor) {
    FRuleEditor = new Tqel_EditOrgRule(Tqel_EditOrgRule::kSectStyle);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FRuleEditor);
  }
  const auto i = static_cast<size_t>(n - 1);
  FRuleEditor->Open(TrimSpaces(FLine1[i]) + TrimSpaces(FLine2[i]),
                    [this](bool ok, const std::string& text) { RuleEdited(ok, text); }, this);
}

void TMorv_FactionRule::RuleEdited(bool ok, const std::string& text) {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
  ShowControls();
  if (!ok) return;
  const size_t dot = text.find('.');
  const std::string number = text.substr(0, dot);
  if (dot == std::string::npos || !sectrule::AllDigits(number) || number.size() > 2) return;
  const int32_t n = std::stoi(number);
  if (n < 1 || n > kRules) return;
  const auto i = static_cast<size_t>(n - 1);
  if (text == TrimSpaces(FLine1[i]) + TrimSpaces(FLine2[i])) return;
  const size_t cut = text.size() < sectrule::kLineBytes ? text.size() : sectkit::WholeCharsBelow(text, sectrule::kLineBytes);
  FLine1[i] = text.substr(0, cut);
  FLine2[i] = text.substr(cut);
  ShowControls();
}

void TMorv_FactionRule::ToggleCategory(int32_t i) {
  if (FKind != 1 || i < 1 || i > kCategories) return;
  const auto c = static_cast<size_t>(i - 1);
  FEnabled[c] = FEnabled[c] ? 0 : 1;
  if (FEnabled[c]) return;
  FKinds[c] = 0;
  FMinutes[c] = 0;
  if (Tqel_Editor* low = LowEditor(i)) low->SetText("0");
  if (Tqel_Editor* high = HighEditor(i)) high->SetText("0");
}

void TMorv_FactionRule::PickKind(int32_t i) {
  if (i < 1 || i > kCategories) return;
  if (!FEnabled[static_cast<size_t>(i - 1)]) return TellPlayer(sectkit::Gbk("请先勾选此处罚"));
  FEditing = i;
  if (FPop) ShowPopupAt(FPop, Left + 417, Top + 168 + 50 * (i - 1));
}

void TMorv_FactionRule::KindChosen(int32_t row) {
  const int32_t kind = row + 1;
  if (kind < 1 || kind > 3 || FEditing < 1) return;
  FPendingKind = static_cast<uint8_t>(kind);
  const std::string prompt = sectkit::Gbk("请输入处罚") + sectkit::Gbk(sectrule::kKindNames[kind - 1]) +
                             sectkit::Gbk(kind == 1 ? "(最长10分钟)" : "(最长120分钟)");
  if (qel_TextInputForm)
    qel_TextInputForm->AskNumber(prompt, 0, [this](bool ok, int32_t minutes) { MinutesEntered(ok, minutes); });
}

void TMorv_FactionRule::MinutesEntered(bool ok, int32_t minutes) {
  const int32_t most = FPendingKind == 1 ? 10 : 120;
  if (ok && FEditing >= 1 && FEditing <= kCategories && minutes >= 1 && minutes <= most) {
    FKinds[static_cast<size_t>(FEditing - 1)] = FPendingKind;
    FMinutes[static_cast<size_t>(FEditing - 1)] = static_cast<uint8_t>(minutes);
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  ShowControls();
}

std::string TMorv_FactionRule::ValidatePunishments() {
  using namespace sectkit;
  const auto enabled = [&](int32_t i) { return FEnabled[static_cast<size_t>(i - 1)] != 0; };
  const auto fail = [](Tqel_Editor* e, const char* text) {
    if (e && qel_MenuHandler) qel_MenuHandler->SetFocus(e);
    return Gbk(text);
  };
  int64_t v = 0;
  if (enabled(5)) {
    for (Tqel_Editor* e : {LowEditor(5), HighEditor(5)}) {
      const std::string& t = e->Text;
      const bool ok = !t.empty() && t[0] == '-' ? t.size() <= 5 && sectrule::AllDigits(t.substr(1))
                                                : sectrule::AllDigits(t);
      if (!ok) return fail(e, "善恶数值不对");
    }
  }
  if (enabled(1)) {
    if (!sectrule::BoundValue(HighEditor(1)->Text, v)) return fail(HighEditor(1), "处罚范围不能空白");
    if (v > 250) return fail(HighEditor(1), "PK值不能大于250");
  }
  if (enabled(4)) {
    if (!sectrule::BoundValue(HighEditor(4)->Text, v)) return fail(HighEditor(4), "处罚范围不能空白");
    if (v > 1000000) return fail(HighEditor(4), "杀气数值不能大于1百万");
  }
  if (enabled(5)) {
    for (Tqel_Editor* e : {LowEditor(5), HighEditor(5)}) {
      if (!sectrule::BoundValue(e->Text, v)) return fail(e, "处罚范围不能空白");
      if (v < -1000 || v > 1000) return fail(e, "善恶值范围在-1000与1000之间");
    }
  }
  for (int32_t i : {1, 4, 5}) {
    if (!enabled(i)) continue;
    int64_t low = 0, high = 0;
    if (!sectrule::BoundValue(LowEditor(i)->Text, low)) return fail(LowEditor(i), "处罚范围不能空白");
    if (!sectrule::BoundValue(HighEditor(i)->Text, high)) return fail(HighEditor(i), "处罚范围不能空白");
    if (low >= high) return fail(LowEditor(i), "左边的范围数值不能大于或等于右边数值");
  }
  for (int32_t i = 1; i <= kCategories; ++i)
    if (enabled(i) && FKinds[static_cast<size_t>(i - 1)] == 0) return fail(nullptr, "请选择处罚的项目");
  return std::string();
}

void TMorv_FactionRule::SendChanges() {
  using namespace sectkit;
  if (FKind != 1 || !qel_MsgSender) return;
  if (FRulesEdit) {
    std::string changes;
    for (int32_t n = 1; n <= kRules; ++n) {
      const std::string now = CurrentRule(n).substr(0, 100);
      if (now == ReceivedRule(n)) continue;
      changes += static_cast<char>(n);
      changes += static_cast<char>(now.size());
      changes += now;
    }
    if (!changes.empty()) {
      qel_MsgSender->SendFactionRequest(2, changes);
      TellPlayer(Gbk("修定成功"));
    }
  }
  if (!FPunishPage) return;
  if (const std::string refusal = ValidatePunishments(); !refusal.empty()) return TellPlayer(refusal);
  std::string settings;
  for (int32_t i = 1; i <= kCategories; ++i) {
    const auto c = static_cast<size_t>(i - 1);
    if (!FEnabled[c]) {
      qel_MsgSender->SendFactionRequest(4, std::string(1, static_cast<char>(i)));
      continue;
    }
    int64_t low = 0, high = 0;
    if (Tqel_Editor* e = LowEditor(i)) sectrule::BoundValue(e->Text, low);
    if (Tqel_Editor* e = HighEditor(i)) sectrule::BoundValue(e->Text, high);
    settings += static_cast<char>(i);
    settings += static_cast<char>(FEnabled[c]);
    lebytes::PutI32(settings, static_cast<int32_t>(low));
    lebytes::PutI32(settings, static_cast<int32_t>(high));
    settings += static_cast<char>(FKinds[c]);
    settings += static_cast<char>(FMinutes[c]);
  }
  if (!settings.empty()) {
    qel_MsgSender->SendFactionRequest(3, settings);
    TellPlayer(Gbk("设定处罚成功"));
  }
}

void TMorv_FactionRule::Close() {
  if (FPop) FPop->SetVisible(false);
  if (FRuleEditor) FRuleEditor->SetVisible(false);
  if (qel_FactionRule == this) qel_FactionRule = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_FactionRule::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 1; i <= kCategories; ++i) {
    const int32_t top = Top + 150 + 50 * (i - 1);
    if (x >= Left + 90 && x < Left + 106 && y >= top && y < top + 16) return ToggleCategory(i);
  }
}

void TMorv_FactionRule::Paint() {
  using namespace sectkit;
  DrawUiPic(FBackground, Left, Top, true);
  DrawUiPic(ScriptPicIndex("myteam03", "myteam04"), Left + 289, Top + 76, true);
  DrawUiPic(UiPicIndex("myteam05"), Left + 190, Top + 432, true);
  Text(Left + FCaptionX, Top + 50, kWhite, 144, FCaption);
  if (!OnPunishPage()) {
    for (int32_t k = 0; k < 5; ++k) {
      const int32_t n = FFirst + k;
      if (n > kRules) break;
      const auto i = static_cast<size_t>(n - 1);
      Text(Left + 135, Top + 128 + 50 * k, kDark, 500, FLine1[i]);
      Text(Left + 135, Top + 153 + 50 * k, kDark, 500, std::string(n <= 9 ? 2 : 3, ' ') + FLine2[i]);
    }
    return;
  }
  Text(Left + 210, Top + 120, kDark, 100, Gbk("处罚范围"));
  Text(Left + 410, Top + 120, kDark, 100, Gbk("处罚项目"));
  Text(Left + 575, Top + 120, kDark, 100, Gbk("处罚时间"));
  for (const auto& q : {std::pair{257, 150}, std::pair{289, 300}, std::pair{272, 350}})
    Text(Left + q.first, Top + q.second, kDark, 20, "?");
  for (int32_t i = 1; i <= kCategories; ++i) {
    const auto c = static_cast<size_t>(i - 1);
    const int32_t y = Top + 150 + 50 * (i - 1);
    DrawUiPic(FMarker, Left + 410, Top + 142 + 50 * (i - 1), true);
    DrawUiPic(FEnabled[c] ? FTicked : FClear, Left + 90, y, true);
    Text(Left + 115, y, kDark, 100, Gbk(sectrule::kCategoryNames[c]));
    // The list holds kinds 2 and 3 (entry kind - 2); a jail set elsewhere
    // shows by its own name.
    const uint8_t kind = FKinds[c];
    const std::string kindText = kind >= 2 && kind - 2 < static_cast<int>(FKindList.size())
                                     ? FKindList[kind - 2]
                                     : kind == 1 ? Gbk(sectrule::kKindNames[0]) : std::string();
    Text(Left + 420, y + 1, kYellow, 150, kindText);
    Text(Left + 580, y + 1, kRed, 80, std::to_string(FMinutes[c]) + Gbk("分"));
  }
  if (FKind == 2) {
    static constexpr std::pair<int32_t, int32_t> kAt[] = {{217, 150}, {282, 150}, {217, 300},
                                                          {314, 300}, {217, 350}, {296, 350}};
    for (size_t e = 0; e < FBounds.size(); ++e) Text(Left + kAt[e].first, Top + kAt[e].second, kRed, 80, FBounds[e]->Text);
  }
}

void TMorv_FactionRule::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void ShowSectRules(const std::string& body) {
  // Each answer gets a fresh window, in the mode the leadership gives now;
  // one still open from an earlier answer goes with its unsent edits.
  FreeSectRuleWindow();
  qel_FactionRule = new TMorv_FactionRule(sectkit::SelfIsLeader() ? 1 : 2);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_FactionRule);
  qel_FactionRule->Fill(body);
}

void FreeSectRuleWindow() {
  FreeMailWindowNow(std::exchange(qel_FactionRule, nullptr));
}
