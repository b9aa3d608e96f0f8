#include "features/social/mail/mail_edit_form.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/friend_picker.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/mail/pelk_mail.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/locale_text.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/text/memo_chars.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/window_drop.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "windows/command/command_form.h"
#include "windows/chat/note_form.h"
#include "world/lists/confession_board.h"
#include "world/role/role.h"

TPelk_EditMailForm* Pelk_EditMail = nullptr;
TPelk_EditMailForm* Pelk_OrgEditMail = nullptr;
TPelk_EditMailForm* Pelk_SectEditMail = nullptr;
TPelk_EditMailForm* Pelk_ConfessEditMail = nullptr;
std::string Pelk_LastMailBody;
std::string Pelk_MailRecipients;

namespace {

constexpr uint16_t kFieldText = 31;
constexpr uint16_t kConfessionItem = 37280;
constexpr uint32_t kConfessionMoney = 100000;
constexpr size_t kReplySubjectBytes = 27;

TPelk_EditMailForm*& Slot(TMailKind kind) {
  switch (kind) {
    case TMailKind::Organisation:
      return Pelk_OrgEditMail;
    case TMailKind::Sect:
      return Pelk_SectEditMail;
    case TMailKind::Confession:
      return Pelk_ConfessEditMail;
    case TMailKind::Ordinary:
      break;
  }
  return Pelk_EditMail;
}

void FocusOn(Tqel_GrBasic* control) {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(control);
}

uint8_t& ServiceFlag() {
  static uint8_t none = 0;
  return qel_CommandForm ? qel_CommandForm->FServiceMailFlag : none;
}

TPelk_Editor* MailEditor(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t max) {
  auto* e = new TPelk_Editor(parent);
  e->SetBounds(x, y, w, 20);
  e->SetFontColor(kFieldText);
  e->SetBackColor(0);
  e->SetMaxLength(max);
  e->SetEnabled(true);
  e->SetVisible(true);
  return e;
}

Tqel_Button* ComposerButton(Tqel_GrBasic* parent, int32_t pic, int32_t x, int32_t y, int32_t w,
                            int32_t h, TNotifyEvent press) {
  return KitButton(new Tqel_Button(parent), pic, x, y, w, h, std::move(press));
}

std::string ReplySubject(const std::string& subject) {
  return "Re:" + subject.substr(0, kReplySubjectBytes);
}

// Cut to at most n bytes, never inside a double-byte character.
std::string CutOnCharacter(const std::string& text, size_t n) {
  if (text.size() <= n) return text;
  size_t at = 0;
  while (at < n) {
    const size_t step = static_cast<uint8_t>(text[at]) > 0x7F ? 2 : 1;
    if (at + step > n) break;
    at += step;
  }
  return text.substr(0, at);
}

}  // namespace

TPelk_EditMailForm::TPelk_EditMailForm(TMailKind kind) : FKind(kind) {
  SetBounds(400, 60, 274, 315);
  Picture = ScriptPicIndex("bok006", "bok006s");
  FDecoration = UiPicIndex("rea002");
  FRecipient = MailEditor(this, 89, 31, 128, 16);
  FRecipient->OnEnter = [this](uint16_t, TShiftState) { FocusSubject(); };
  FSubject = MailEditor(this, 89, 63, 155, static_cast<int32_t>(kSubjectBytes));
  FSubject->OnEnter = [this](uint16_t, TShiftState) { FocusBody(); };
  FPickerButton =
      ComposerButton(this, UiPicIndex("scr003"), 221, 32, 24, 24, [this] { OpenFriendPicker(); });
  FSendButton = ComposerButton(this, ScriptPicIndex("bok007", "bok007s"), 45, 267, 48, 20,
                               [this] { SendClick(); });
  FSendButton->SetFontColor(kMailYellow);
  FCancelButton = ComposerButton(this, ScriptPicIndex("bok002", "bok002s"), 113, 267, 48, 20,
                                 [this] { CloseComposer(); });
  FCancelButton->SetFontColor(kMailYellow);
  FSavedButton = ComposerButton(this, ScriptPicIndex("rea001", "rea001s"), 181, 267, 48, 20,
                                [this] { OpenSavedMail(); });
  FMemo = new TPelk_Memo(this);
  FMemo->SetBounds(32, 101, 201, 153);
  // Room for the body and at least one line end.
  FMemo->MaxLength = static_cast<int32_t>(kBodyBytes) + 1;
  FMemo->SetEnabled(true);
  FMemo->SetVisible(true);
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(235, 111, 12, 12);
  FThumb->Direction = 1;
  FThumb->SetMinPos(111);
  FThumb->SetMaxPos(233);
  FThumb->Picture = UiPicIndex("bok005");
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { SyncThumb(); };
  FThumb->SetEnabled(true);
  FThumb->SetVisible(true);
  FUpButton = ComposerButton(this, UiPicIndex("bok003"), 234, 99, 12, 12, [this] { ScrollUp(); });
  FDownButton =
      ComposerButton(this, UiPicIndex("bok004"), 234, 245, 12, 12, [this] { ScrollDown(); });
  // The kept body lost the end mark each memo line holds (one space) when
  // it was joined; it gets it back, or its last byte would be taken for it.
  if (!Pelk_LastMailBody.empty()) FMemo->SetText(GBToLocale(Pelk_LastMailBody) + " ");
  SetEnabled(true);
  SetVisible(true);
}

TPelk_EditMailForm::~TPelk_EditMailForm() {
  TPelk_EditMailForm*& slot = Slot(FKind);
  if (slot == this) slot = nullptr;
  DetachMailHelpersOf(this);
}

std::string TPelk_EditMailForm::BodyText() const {
  std::string body;
  for (const std::string& line : FMemo->Lines)
    if (!line.empty()) body.append(line, 0, line.size() - 1);
  return body;
}

std::string TPelk_EditMailForm::RecipientBlock() const {
  std::vector<std::string> names;
  const std::string& text = FRecipient->Text;
  if (FRecipientList == 0) {
    names.push_back(text);
  } else {
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
      names.push_back(text.substr(start, comma - start));
  }
  if (names.size() > 255) names.resize(255);
  std::string block(1, static_cast<char>(names.size()));
  for (const std::string& name : names) {
    const std::string n = CutOnCharacter(name, 255);
    block += static_cast<char>(n.size());
    block += n;
  }
  return block;
}

void TPelk_EditMailForm::SendClick() {
  Pelk_MailRecipients.clear();
  Pelk_LastMailBody.clear();
  const int32_t roleId = qel_Role1 ? qel_Role1->FRoleId : 0;
  plat::DeleteFileAt(mailcopies::FormerMailCopyFile(roleId));
  std::string subject = FSubject->Text;
  if (subject.empty()) subject = plat::Utf8ToGbk("无标题");
  subject = CutOnCharacter(subject, kSubjectBytes);
  subject.resize(kSubjectBytes, ' ');
  const std::string body = CutOnCharacter(BodyText(), kBodyBytes);
  Pelk_LastMailBody = body;
  // The copy is kept before the request is chosen: letters the rules
  // below refuse are kept too. A copy that cannot be read or written stops
  // the send: the composer stays open with its texts, and the body waits in
  // Pelk_LastMailBody for a composer opened later.
  const std::string path = mailcopies::MailCopyFile(roleId);
  if (!mailcopies::SaveMailCopy(path, {subject, mailcopies::ScrambleMailText(body + " ")})) {
    WriteErrorLogLine("mail: cannot keep the copy in " + path + "; the letter is not sent");
    return;
  }
  const std::string letter =
      subject + body + " " + "  " + DateTimeToGBStr(LocalTimeMs64()) + " ";
  Tqel_MsgSender* sender = qel_MsgSender;
  switch (FKind) {
    case TMailKind::Organisation:
      if (sender) sender->SendCode85(letter);
      break;
    case TMailKind::Sect:
      if (sender) sender->SendFactionRequest(14, letter);
      break;
    case TMailKind::Ordinary:
      if (ServiceFlag() != 0) {
        if (sender) sender->SendCode199Sub3(letter);
        ServiceFlag() = 0;
      } else if (sender) {
        sender->SendCode55Sub255(RecipientBlock(), letter);
      }
      break;
    case TMailKind::Confession: {
      const std::string reply = "Re:" + plat::Utf8ToGbk("情人节告白信");
      if (subject.compare(0, reply.size(), reply) == 0) {
        std::string first = FRecipient->Text;
        if (FRecipientList != 0) first = first.substr(0, first.find(','));
        const std::string own = qel_Role1 ? qel_Role1->GetName() : std::string();
        bool found = false;
        for (const ConfessionRecord& r : ConfessionRanking)
          if (r.Confessor == first && r.Target == own && !r.Reply.empty()) found = true;
        if (sender) {
          if (!found) sender->SendConfessionMail(2);
          sender->SendCode55Sub255(RecipientBlock(), letter);
        }
      } else if (!qel_Role1 || !qel_Role1->TestItemCount(kConfessionItem, 0, 1) ||
                 qel_Role1->FMoney < kConfessionMoney) {
        TellPlayerUtf8("您的条件不符合，请参考月老的刊登告白教学。");
      } else if (sender) {
        sender->SendConfessionMail(1);
        sender->SendCode55Sub255(RecipientBlock(), letter);
      }
      break;
    }
  }
  CloseComposer();
}

void TPelk_EditMailForm::CloseComposer() {
  Pelk_MailRecipients.clear();
  Pelk_LastMailBody.clear();
  FRecipient->Clear();
  FMemo->Clear();
  DropWindow(this);
  TPelk_EditMailForm*& slot = Slot(FKind);
  if (slot == this) slot = nullptr;
  if (MailState() == kMailComposing) SetMailState(kMailIdle);
  ServiceFlag() = 0;
  CloseMailHelpersOf(this);
}

void TPelk_EditMailForm::OpenFriendPicker() {
  if (FKind != TMailKind::Ordinary) return;
  FRecipient->Editable = false;
  FRecipientList = 1;
  FPickerParity ^= 1;
  OpenFriendPickerFor(*this);
}

void TPelk_EditMailForm::OpenSavedMail() {
  FSavedOpen = 1;
  const int32_t roleId = qel_Role1 ? qel_Role1->FRoleId : 0;
  const std::string path = mailcopies::MailCopyFile(roleId);
  if (plat::FileExists(path)) {
    std::vector<TMailCopy> copies;
    if (!mailcopies::LoadMailCopies(path, copies)) {
      FSavedOpen = 0;
      return;
    }
    for (TMailCopy& c : copies) c.Body = mailcopies::ScrambleMailText(c.Body);
    FSaved = std::move(copies);
  }
  OpenSavedLettersFor(*this);
}

void TPelk_EditMailForm::FocusSubject() {
  FocusOn(FSubject);
}

void TPelk_EditMailForm::FocusBody() {
  FocusOn(FMemo);
}

void TPelk_EditMailForm::LayOutSubject() {
  FSubject->Relayout();
}

void TPelk_EditMailForm::ScrollUp() {
  if (ScrollKitMemo(*FMemo, -1)) SyncThumb();
}

void TPelk_EditMailForm::ScrollDown() {
  if (ScrollKitMemo(*FMemo, 1)) SyncThumb();
}

void TPelk_EditMailForm::ThumbMoved() {
  KitMemoFollowsThumb(*FMemo, *FThumb);
}

void TPelk_EditMailForm::SyncThumb() {
  // All lines shown: the thumb at its lowest place.
  FThumb->Top = KitThumbForTop(FMemo->FirstLine, FThumb->MinPos, FThumb->MaxPos,
                                static_cast<int32_t>(FMemo->Lines.size()), FMemo->VisibleRows);
}

void TPelk_EditMailForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FDecoration, Left + 18, Top + 255, true);
}

void TPelk_EditMailForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- openers

TPelk_EditMailForm& MailComposer(TMailKind kind) {
  TPelk_EditMailForm*& slot = Slot(kind);
  if (!slot) {
    slot = new TPelk_EditMailForm(kind);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(slot);
  }
  return *slot;
}

void OpenBirdComposer() {
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  c.FRecipient->Clear();
  c.FSubject->Clear();
  c.LayOutSubject();
  FocusOn(c.FRecipient);
  SetMailState(kMailComposing);
}

void OpenNewLetter() {
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  c.FMemo->Clear();
  c.FRecipient->Clear();
  c.FSubject->Clear();
  c.LayOutSubject();
  FocusOn(c.FRecipient);
}

void OpenServiceComposer() {
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  ServiceFlag() = 1;
  c.FRecipient->SetText(plat::Utf8ToGbk("客服中心"));
  c.FRecipient->Editable = false;
  c.FSubject->Clear();
  c.LayOutSubject();
  c.FPickerButton->SetEnabled(false);
  c.FSavedButton->SetEnabled(false);
  FocusOn(c.FSubject);
}

namespace {

void FixedRecipient(TPelk_EditMailForm& c, const char* everyone) {
  c.FMemo->Clear();
  c.FRecipient->SetText(plat::Utf8ToGbk(everyone));
  c.FRecipient->SetEnabled(false);
  c.FRecipient->Editable = false;
  c.FSubject->Clear();
  c.LayOutSubject();
  FocusOn(c.FSubject);
  SetMailState(kMailComposing);
}

}  // namespace

void OpenOrgComposer() {
  FixedRecipient(MailComposer(TMailKind::Organisation), "全组织人员");
}

void OpenSectComposer() {
  // Always a new composer: one still open is dropped.
  if (Pelk_SectEditMail) Pelk_SectEditMail->CloseComposer();
  FixedRecipient(MailComposer(TMailKind::Sect), "全门派人员");
}

void OpenConfessionComposer() {
  TPelk_EditMailForm& c = MailComposer(TMailKind::Confession);
  c.FRecipient->Clear();
  c.FSubject->SetText(plat::Utf8ToGbk("情人节告白信"));
  c.FSubject->Editable = false;
  c.LayOutSubject();
  FocusOn(c.FRecipient);
}

void OpenReply(const std::string& sender, const std::string& subject, bool focusMemo) {
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  c.FMemo->Clear();
  if (sender.find(plat::Utf8ToGbk("客服中心")) != std::string::npos) ServiceFlag() = 1;
  c.FRecipient->SetText(sender);
  c.FSubject->SetText(ReplySubject(subject));
  c.LayOutSubject();
  FocusOn(focusMemo ? static_cast<Tqel_GrBasic*>(c.FMemo) : c.FRecipient);
}

TPelk_EditMailForm& OpenConfessionReply(const std::string& sender, const std::string& subject) {
  ConfessionRankingCount = 0;
  if (qel_MsgSender) qel_MsgSender->SendMailBoxRequest(1);
  TPelk_EditMailForm& c = MailComposer(TMailKind::Confession);
  c.FRecipient->SetText(sender);
  c.FRecipient->Relayout();
  c.FRecipient->Editable = false;
  c.FSubject->SetText(ReplySubject(subject));
  c.FSubject->Editable = false;
  c.LayOutSubject();
  return c;
}

void FreeMailComposers() {
  for (TPelk_EditMailForm** slot :
       {&Pelk_EditMail, &Pelk_OrgEditMail, &Pelk_SectEditMail, &Pelk_ConfessEditMail}) {
    FreeMailWindowNow(std::exchange(*slot, nullptr));
  }
  Pelk_LastMailBody.clear();
  Pelk_MailRecipients.clear();
}
