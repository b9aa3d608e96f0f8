#include "features/social/mail/mail_forms.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/pelk_mail.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/special_list_boxes.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/lists/world_helpers.h"

TPelk_ListMailForm* Pelk_ListMail = nullptr;
TPelk_ReadMailForm* Pelk_ReadMail = nullptr;

namespace {

constexpr size_t kRowSubjectBytes = 22;
constexpr size_t kRowSenderBytes = 20;

Tqel_Button* MailButton(Tqel_GrBasic* parent, int32_t pic, int32_t x, int32_t y, int32_t w,
                        int32_t h, TNotifyEvent press) {
  return KitButton(new Tqel_Button(parent), pic, x, y, w, h, std::move(press));
}

Tqel_Label* MailLabel(Tqel_GrBasic* parent, int32_t x, int32_t y, uint16_t text, uint16_t back) {
  auto* l = new Tqel_Label(parent);
  l->SetPos(x, y);
  l->SetFontColor(text);
  l->SetBackColor(back);
  l->SetVisible(true);
  return l;
}

Tqel_ScrollButton* MailThumb(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t size,
                             int32_t low, int32_t high, const char* pic) {
  auto* t = new Tqel_ScrollButton(parent);
  t->SetBounds(x, y, size, size);
  t->Direction = 1;
  t->SetMinPos(low);
  t->SetMaxPos(high);
  t->Picture = UiPicIndex(pic);
  t->SetEnabled(true);
  t->SetVisible(true);
  return t;
}

}  // namespace

// ------------------------------------------------------------- mailbox

TPelk_ListMailForm::TPelk_ListMailForm() {
  // The buttons sit below the list and the close button right of it: the
  // window's bounds take them in, so that presses reach them.
  SetBounds(300, 60, 400, 345);
  Picture = UiPicIndex("bok015");
  FTotalLabel = MailLabel(this, 77, 29, kMailRed, 0);
  FUnreadLabel = MailLabel(this, 77, 59, kMailRed, 0);
  FCloseButton = MailButton(this, UiPicIndex("cls002"), 375, 20, 16, 16, [this] { CloseWindow(); });
  FReplyButton = MailButton(this, ScriptPicIndex("bok009", "bok009s"), 109, 315, 48, 20,
                            [this] { ReplyClick(); });
  FDeleteButton = MailButton(this, ScriptPicIndex("bok010", "bok010s"), 180, 315, 48, 20,
                             [this] { DeleteClick(); });
  FWriteButton = MailButton(this, ScriptPicIndex("bok011", "bok011s"), 251, 315, 48, 20,
                            [this] { NewMailClick(); });
  FList = new TPelk_ListBox(this);
  FList->SetAutoSize(false);
  FList->SetFontType(0);
  FList->SetFontColor(kMailWhite);
  FList->SetBounds(39, 116, 323, 186);
  FList->PageLines = kVisibleRows;
  FList->SetEnabled(true);
  FList->SetVisible(true);
  const int32_t right = FList->Left + FList->Width, top = FList->Top,
                bottom = FList->Top + FList->Height;
  FUpButton = MailButton(this, UiPicIndex("bok003"), right, top - 3, 12, 12, [this] { ScrollUp(); });
  FDownButton =
      MailButton(this, UiPicIndex("bok004"), right, bottom - 10, 12, 12, [this] { ScrollDown(); });
  FThumb = MailThumb(this, right + 2, top, 10, top + 10, bottom - 22, "bok005");
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { SyncThumb(); };
  SetEnabled(true);
  SetVisible(true);
  FillList();
}

TPelk_ListMailForm::~TPelk_ListMailForm() {
  // A mailbox made again before this one was freed keeps its list.
  if (Pelk_ListMail == this) Pelk_ListMail = nullptr;
  if (!Pelk_ListMail) FreeMailList();
}

void TPelk_ListMailForm::FillList() {
  FList->Clear();
  FList->FirstLine = 0;
  SetMailAllRead(true);
  int32_t unread = 0;
  const TPelk_Mail* mail = Pelk_MailList;
  const int32_t count = mail ? mail->Count : 0;
  const std::string readText = plat::Utf8ToGbk("已读"), unreadText = plat::Utf8ToGbk("未读");
  for (int32_t i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(i);
    const bool read = mail->ReadFlags[at] != 0;
    if (!read) {
      SetMailAllRead(false);
      ++unread;
    }
    FList->AddItem(" " + (read ? readText : unreadText) + " " +
                   mail->Subjects[at].substr(0, kRowSubjectBytes) + "   " +
                   mail->Senders[at].substr(0, kRowSenderBytes));
    FList->CheckMarks.push_back("0");
  }
  FTotalLabel->SetCaption(std::to_string(count));
  FUnreadLabel->SetCaption(std::to_string(unread));
  FThumb->Top = FThumb->MinPos;
}

void TPelk_ListMailForm::DeleteClick() {
  std::string positions;
  for (size_t i = 0; i < FList->CheckMarks.size() && i < FList->Texts.size(); ++i)
    if (FList->CheckMarks[i] == "1") positions += static_cast<char>(i);
  // The request goes out even with nothing marked (then without a
  // position); only marked rows change here.
  if (qel_MsgSender) qel_MsgSender->SendCode66(positions);
  if (positions.empty()) return;
  for (size_t k = positions.size(); k-- > 0;) {
    const auto row = static_cast<uint8_t>(positions[k]);
    FList->CheckMarks.erase(FList->CheckMarks.begin() + row);
    if (Pelk_MailList) Pelk_MailList->DeleteEntry(row);
  }
  FillList();
}

void TPelk_ListMailForm::ReplyClick() {
  const int32_t row = FList->Selection;
  if (row < 0 || !Pelk_MailList || row >= Pelk_MailList->Count) return;
  const auto at = static_cast<size_t>(row);
  OpenReply(Pelk_MailList->Senders[at], Pelk_MailList->Subjects[at], false);
}

void TPelk_ListMailForm::NewMailClick() {
  OpenNewLetter();
}

void TPelk_ListMailForm::CloseWindow() {
  DropWindow(this);
  Pelk_ListMail = nullptr;
  SetMailState(kMailIdle);
}

void TPelk_ListMailForm::ScrollUp() {
  if (FList->FirstLine <= 0) return;
  --FList->FirstLine;
  SyncThumb();
}

void TPelk_ListMailForm::ScrollDown() {
  if (FList->FirstLine >= static_cast<int32_t>(FList->Texts.size()) - kVisibleRows) return;
  ++FList->FirstLine;
  SyncThumb();
}

void TPelk_ListMailForm::ThumbMoved() {
  FList->FirstLine = KitTopForThumb(FThumb->Top, FThumb->MinPos, FThumb->MaxPos,
                                     static_cast<int32_t>(FList->Texts.size()), kVisibleRows);
}

void TPelk_ListMailForm::SyncThumb() {
  const auto lines = static_cast<int32_t>(FList->Texts.size());
  if (lines <= kVisibleRows) return;
  FThumb->Top = KitThumbForTop(FList->FirstLine, FThumb->MinPos, FThumb->MaxPos, lines,
                                kVisibleRows);
}

void TPelk_ListMailForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TPelk_ListMailForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- read window

TPelk_ReadMailForm::TPelk_ReadMailForm() {
  SetBounds(200, 60, 274, 315);
  Picture = ScriptPicIndex("bok006", "bok006s");
  FPicture = ScriptPicIndex("bok008", "bok008s");
  FSenderLabel = MailLabel(this, 91, 31, kMailWhite, 31);
  FSubjectLabel = MailLabel(this, 91, 63, 31, 0);
  FReplyButton = MailButton(this, ScriptPicIndex("bok001", "bok001s"), 79, 267, 48, 20,
                            [this] { ReplyClick(); });
  FReplyButton->SetFontColor(kMailYellow);
  FCloseButton = MailButton(this, ScriptPicIndex("bok002", "bok002s"), 148, 267, 48, 20,
                            [this] { CloseWindow(); });
  FMemo = new TPelk_Memo(this);
  FMemo->SetBounds(32, 101, 201, 153);
  FMemo->ReadOnly = true;
  FMemo->SetEnabled(true);
  FMemo->SetVisible(true);
  FThumb = MailThumb(this, 235, 111, 12, 111, 233, "scr005");
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { SyncThumb(); };
  FUpButton = MailButton(this, UiPicIndex("bok003"), 234, 99, 12, 12, [this] { ScrollUp(); });
  FDownButton = MailButton(this, UiPicIndex("bok004"), 234, 245, 12, 12, [this] { ScrollDown(); });
  SetEnabled(true);
  SetVisible(true);
  ShowLetterHeader();
}

TPelk_ReadMailForm::~TPelk_ReadMailForm() {
  if (Pelk_ReadMail == this) Pelk_ReadMail = nullptr;
  if (!Pelk_ReadMail) FreeLetters();
}

std::string TPelk_ReadMailForm::MarkNameEdges(const std::string& name) {
  // Where each character starts; a lead byte with no second byte ends the
  // walk.
  std::vector<size_t> starts;
  for (size_t i = 0; i < name.size();) {
    starts.push_back(i);
    const bool wide = static_cast<uint8_t>(name[i]) > 127;
    if (wide && i + 1 >= name.size()) return std::string();
    i += wide ? 2 : 1;
  }
  if (starts.empty()) return name;
  std::string out = name;
  auto mark = [&](size_t at) {
    const auto first = static_cast<uint8_t>(name[at]);
    if (first > 127) {
      if (IsForbiddenNameChar(2, first, static_cast<uint8_t>(name[at + 1]))) {
        out[at] = '\xA1';
        out[at + 1] = '\xB7';
      }
    } else if (IsForbiddenNameChar(1, first, 0)) {
      out[at] = '\n';
    }
  };
  mark(starts.front());
  if (starts.size() > 1) mark(starts.back());
  return out;
}

void TPelk_ReadMailForm::ShowLetterHeader() {
  const TPelk_Mail* letters = Pelk_Letters;
  if (!letters || letters->Count == 0) return;
  FSenderLabel->SetCaption(MarkNameEdges(letters->Senders[0]));
  FSubjectLabel->SetCaption(letters->Subjects[0]);
}

void TPelk_ReadMailForm::ReplyClick() {
  const TPelk_Mail* letters = Pelk_Letters;
  if (!letters || letters->Count == 0) return;
  const std::string sender = letters->Senders[0], subject = letters->Subjects[0];
  static const std::string confession = plat::Utf8ToGbk("情人节告白信");
  if (subject.compare(0, confession.size(), confession) == 0) {
    TPelk_EditMailForm& composer = OpenConfessionReply(sender, subject);
    CloseWindow();
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(composer.FMemo);
  } else {
    CloseWindow();
    OpenReply(sender, subject, true);
  }
}

void TPelk_ReadMailForm::CloseWindow() {
  DropWindow(this);
  Pelk_ReadMail = nullptr;
}

void TPelk_ReadMailForm::ScrollUp() {
  if (ScrollKitMemo(*FMemo, -1)) SyncThumb();
}

void TPelk_ReadMailForm::ScrollDown() {
  if (ScrollKitMemo(*FMemo, 1)) SyncThumb();
}

void TPelk_ReadMailForm::ThumbMoved() {
  KitMemoFollowsThumb(*FMemo, *FThumb);
}

void TPelk_ReadMailForm::SyncThumb() {
  const auto lines = static_cast<int32_t>(FMemo->Lines.size());
  if (lines <= FMemo->VisibleRows) return;
  FThumb->Top =
      KitThumbForTop(FMemo->FirstLine, FThumb->MinPos, FThumb->MaxPos, lines, FMemo->VisibleRows);
}

void TPelk_ReadMailForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FPicture, Left + 27, Top + 30, true);
}

void TPelk_ReadMailForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- owners

TPelk_ListMailForm& ListMailWindow() {
  if (!Pelk_ListMail) {
    Pelk_ListMail = new TPelk_ListMailForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Pelk_ListMail);
  }
  return *Pelk_ListMail;
}

TPelk_ReadMailForm& ReadMailWindow() {
  if (!Pelk_ReadMail) {
    Pelk_ReadMail = new TPelk_ReadMailForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Pelk_ReadMail);
  }
  return *Pelk_ReadMail;
}

void FreeMailWindowNow(Tqel_GrBasic* window) {
  if (!window) return;
  if (qel_MenuHandler) {
    auto& q = qel_MenuHandler->FreeQueue;
    q.erase(std::remove(q.begin(), q.end(), window), q.end());
    if (qel_MenuHandler->ModalWindow == window) qel_MenuHandler->SetModal(false, window);
    qel_MenuHandler->RemoveWindow(window);
  }
  delete window;
}

void FreeMailWindows() {
  TPelk_ListMailForm* list = std::exchange(Pelk_ListMail, nullptr);
  TPelk_ReadMailForm* read = std::exchange(Pelk_ReadMail, nullptr);
  FreeMailWindowNow(list);
  FreeMailWindowNow(read);
  FreeMailList();
  FreeLetters();
}
