#include "features/social/organisation/org_windows.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "foundation/files/program_logs.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "world/sea_service.h"

Tqel_AskJoinOrgForm* qel_AskJoinOrgForm = nullptr;
Tqel_OrgManOnLine* qel_OrgManOnLine = nullptr;

namespace {

constexpr uint16_t kOrgGreen = 0x07E0;

// A length byte and at most max bytes of the field at `at`.
std::string OrgField(const std::string& record, size_t at, size_t max) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(record[at]), max);
  return record.substr(at + 1, n);
}

}  // namespace

void OrgText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, 20, text, *qel_BackSurface, true);
}

TOrgProfile ParseOrgProfile(const std::string& record) {
  TOrgProfile p;
  if (record.size() < TOrgProfile::kBytes) return p;
  p.Name = OrgField(record, 0, 20);
  for (size_t i = 0; i < 15; ++i) p.Holders[i] = OrgField(record, 21 + 17 * i, 16);
  const uint8_t* b = lebytes::Bytes(record);
  p.Figure1 = lebytes::I32(b, 276);
  p.Figure3 = lebytes::I32(b, 280);
  p.Figure2 = static_cast<int64_t>(static_cast<uint64_t>(lebytes::U32(b, 284)) |
                                   static_cast<uint64_t>(lebytes::U32(b, 288)) << 32);
  for (size_t i = 0; i < 15; ++i) p.Rules[i] = OrgField(record, 292 + 101 * i, 100);
  return p;
}

// ------------------------------------------------------------- invitation

Tqel_AskJoinOrgForm::Tqel_AskJoinOrgForm() {
  SetBounds(109, 49, 610, 450);
  Picture = ScriptPicIndex("org017", "org017s");
  FAcceptButton = static_cast<Tqel_ModalButton*>(KitButton(
      new Tqel_ModalButton(this), ScriptPicIndex("org018", "org018s"), 229, 383, 59, 28, [this] { Accept(); }));
  FRefuseButton = static_cast<Tqel_ModalButton*>(KitButton(
      new Tqel_ModalButton(this), ScriptPicIndex("org019", "org019s"), 330, 383, 59, 28, [this] { Refuse(); }));
  FPreviousButton = KitButton(new Tqel_Button(this), UiPicIndex("org020"), 556, 286, 12, 12,
                              [this] { PreviousRule(); });
  FNextButton =
      KitButton(new Tqel_Button(this), UiPicIndex("org021"), 556, 320, 12, 12, [this] { NextRule(); });
  FNameLabel = new Tqel_FixedLabel(this);
  FNameLabel->SetBounds(237, 38, 144, 20);
  FNameLabel->SetFontColor(kMailWhite);
  FNameLabel->SetBackColor(0);
  FNameLabel->SetFontType(0);
  FNameLabel->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

Tqel_AskJoinOrgForm::~Tqel_AskJoinOrgForm() {
  if (qel_AskJoinOrgForm == this) qel_AskJoinOrgForm = nullptr;
}

void Tqel_AskJoinOrgForm::Ask(const std::string& inviterName, const std::string& profile) {
  FInviterName = inviterName;
  FProfileText = profile.substr(0, TOrgProfile::kBytes);
  FProfile = ParseOrgProfile(FProfileText);
  FRule = 1;
  // Centred by the name's length without its blanks at either end.
  const auto length = static_cast<int32_t>(TrimText(FProfile.Name).size());
  FNameLabel->SetLeft(8 * length >= 144 ? 237 : 237 + (144 - 8 * length) / 2);
  FNameLabel->SetCaption(FProfile.Name);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tqel_AskJoinOrgForm::PreviousRule() {
  if (FRule > 1) --FRule;
}

void Tqel_AskJoinOrgForm::NextRule() {
  if (FRule < 15) ++FRule;
}

void Tqel_AskJoinOrgForm::Accept() {
  Answer(true);
}

void Tqel_AskJoinOrgForm::Refuse() {
  Answer(false);
}

void Tqel_AskJoinOrgForm::Answer(bool ok) {
  const std::string inviter = FInviterName;
  if (qel_AskJoinOrgForm == this) qel_AskJoinOrgForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (qel_Orgs) qel_Orgs->OnInvitationAnswer(ok, inviter);
}

void Tqel_AskJoinOrgForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (FProfileText.empty()) return;
  const TOrgProfile& p = FProfile;
  OrgText(Left + 229, Top + 145, kMailWhite, 114, p.Holders[0]);
  static constexpr int32_t kRows[] = {163, 181, 201, 221, 241, 261, 281};
  for (size_t k = 1; k <= 7; ++k) {
    OrgText(Left + 229, Top + kRows[k - 1], kMailWhite, 114, p.Holders[2 * k - 1]);
    OrgText(Left + 365, Top + kRows[k - 1], kMailWhite, 114, p.Holders[2 * k]);
  }
  const auto figure = [&](int64_t v, int32_t y) {
    const std::string text = std::to_string(v);
    OrgText(Left + 652 - 8 * static_cast<int32_t>(text.size()), Top + y, kMailWhite, 200, text);
  };
  figure(p.Figure1, 143);
  figure(p.Figure2, 162);
  figure(p.Figure3, 181);
  OrgText(Left + 165, Top + 335, kMailWhite, 500,
          std::to_string(FRule) + "." + p.Rules[static_cast<size_t>(FRule - 1)]);
  OrgText(Left + (620 - static_cast<int32_t>(FInviterName.size())) / 2, Top + 395, kMailWhite, 500,
          FInviterName + plat::Utf8ToGbk("邀请是否愿意加入组织？"));
}

void Tqel_AskJoinOrgForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- members online

Tqel_OrgManOnLine::Tqel_OrgManOnLine() {
  SetBounds(230, 65, 469, 370);
  Picture = ScriptPicIndex("org031", "add025s");
  FPreviousButton = KitButton(new Tqel_Button(this), UiPicIndex("org032"), 200, 300, 36, 20,
                              [this] { PreviousPage(); });
  FNextButton =
      KitButton(new Tqel_Button(this), UiPicIndex("org033"), 240, 300, 36, 20, [this] { NextPage(); });
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 425, 28, 16, 16,
                           [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(true);
}

Tqel_OrgManOnLine::~Tqel_OrgManOnLine() {
  if (qel_OrgManOnLine == this) qel_OrgManOnLine = nullptr;
}

void Tqel_OrgManOnLine::ShowMembers(TNetMsgReader& body) {
  FMembers.clear();
  while (!body.AtEnd()) {
    // An entry cut short ends the list; the whole ones before it stay.
    const size_t n = body.ReadByte();
    if (body.Remaining() < n + 2) break;
    TOrgMemberOnline m;
    m.Name = body.ReadBytes(n);
    m.Rank = std::to_string(body.ReadByte());
    const size_t t = body.ReadByte();
    if (body.Remaining() < t) break;
    m.Title = body.ReadBytes(t);
    FMembers.push_back(std::move(m));
  }
  FPage = 0;
  FPageCount = static_cast<int16_t>((Count() + kPageRows - 1) / kPageRows);
  // Made modal first: showing the window shows all its buttons.
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  ShowPage();
}

void Tqel_OrgManOnLine::ShowPage() {
  FFirstShown = static_cast<int16_t>(FPage * kPageRows);
  FLastShown = static_cast<int16_t>(std::min(FFirstShown + kPageRows, Count()) - 1);
  FPreviousButton->SetVisible(FPage > 0);
  FNextButton->SetVisible(FPage + 1 < FPageCount);
}

void Tqel_OrgManOnLine::PreviousPage() {
  if (FPage <= 0) return;
  --FPage;
  ShowPage();
}

void Tqel_OrgManOnLine::NextPage() {
  if (FPage + 1 >= FPageCount) return;
  ++FPage;
  ShowPage();
}

void Tqel_OrgManOnLine::CloseWindow() {
  FMembers.clear();
  if (qel_OrgManOnLine == this) qel_OrgManOnLine = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void Tqel_OrgManOnLine::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; FFirstShown + i <= FLastShown; ++i) {
    const int32_t top = Top + 105 + 20 * i;
    if (x < Left + 60 || x >= Left + 400 || y < top || y >= top + 16) continue;
    const TOrgMemberOnline& m = FMembers[static_cast<size_t>(FFirstShown + i)];
    const int at = qel_Players ? qel_Players->IndexOfPlayerName(m.Name) : -1;
    const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
    if (!p || (qel_Role1 && p->FRoleId == qel_Role1->FRoleId)) return;
    // At sea the shown sailing panel takes the partner; else the control
    // bar, when it is shown.
    const bool atSea = qel_SeaService && qel_SeaService->TakeTalkTarget(p->FRoleId);
    if (!atSea && qel_ControlForm && qel_ControlForm->Visible)
      qel_ControlForm->SetWhisperTarget(p->FRoleId);
    CloseWindow();
    return;
  }
}

void Tqel_OrgManOnLine::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  OrgText(Left + 125, Top + 85, kMailYellow, 114, plat::Utf8ToGbk("姓名"));
  OrgText(Left + 220, Top + 85, kMailYellow, 32, plat::Utf8ToGbk("位阶"));
  OrgText(Left + 315, Top + 85, kMailYellow, 80, plat::Utf8ToGbk("封号"));
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t j = 1; FFirstShown + j - 1 <= FLastShown; ++j) {
    const TOrgMemberOnline& m = FMembers[static_cast<size_t>(FFirstShown + j - 1)];
    const int32_t y = Top + 85 + 20 * j;
    const bool hovered = mx >= Left + 60 && mx < Left + 400 && my >= y && my < y + 16;
    const uint16_t colour = hovered ? kOrgGreen : kMailWhite;
    OrgText(Left + 60, y, colour, 144, m.Name);
    OrgText(Left + 236, y, colour, 16, m.Rank);
    OrgText(Left + 270, y, colour, 80, m.Title);
  }
}

void Tqel_OrgManOnLine::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- messages

void HandleOrgInvitation(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_AskJoinOrgForm) return;
  if (body.Remaining() < 4 + TOrgProfile::kBytes) {
    WriteRepeatedErrorLogLine("organisation invitation short body",
                              "organisation invitation: short body");
    return;
  }
  const int32_t inviter = body.ReadInt32();
  const std::string profile = body.ReadBytes(TOrgProfile::kBytes);
  const int at = qel_Players ? qel_Players->IndexOfPlayer(inviter) : -1;
  const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  qel_AskJoinOrgForm = new Tqel_AskJoinOrgForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_AskJoinOrgForm);
  qel_AskJoinOrgForm->Ask(p ? p->GetName() : std::string(), profile);
}

void HandleOrgMembersOnline(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_OrgManOnLine) return;
  qel_OrgManOnLine = new Tqel_OrgManOnLine();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_OrgManOnLine);
  qel_OrgManOnLine->ShowMembers(body);
}

void RegisterOrgWindows(TClientRegistry& registry) {
  registry.AddRoute(84, &HandleOrgInvitation, "HandleOrgInvitation");
  registry.AddRoute(92, &HandleOrgMembersOnline, "HandleOrgMembersOnline");
  registry.AddWindowClass("Tqel_AskJoinOrgForm", [] { return new Tqel_AskJoinOrgForm(); });
  registry.AddWindowClass("Tqel_OrgManOnLine", [] { return new Tqel_OrgManOnLine(); });
}

void FreeOrgWindows() {
  FreeMailWindowNow(std::exchange(qel_AskJoinOrgForm, nullptr));
  FreeMailWindowNow(std::exchange(qel_OrgManOnLine, nullptr));
}
