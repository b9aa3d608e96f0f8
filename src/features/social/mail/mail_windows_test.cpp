// The mail windows as play meets them: the server's mailbox list opening
// the mailbox, a row pressed asking for its letter, the letter shown, rows
// marked and deleted, replies and new letters written in the composer and
// sent with the bytes of requests 55, 85 and 199, the organisation's
// mass-mail answers, the mail notices, and the mailbox's rows on pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "features/social/mail/friend_picker.h"
#include "features/social/mail/mail_copies.h"
#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/mail/pelk_mail.h"
#include "foundation/files/resource_paths.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_input_rules.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/widgets/special_list_boxes.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/hud/bird_button.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/social_windows_service.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string Padded(const std::string& s) {
  std::string out = s;
  out.resize(30, ' ');
  return out;
}

// A mailbox entry and a letter as the server lays them out.
std::string Entry(const std::string& sender, bool read, const std::string& subject) {
  return Bytes().str8(sender).u8(read ? 1 : 0).raw(Padded(subject)).s;
}
std::string Letter(const std::string& sender, const std::string& subject, const std::string& text) {
  return Bytes().str8(sender).u8(static_cast<uint32_t>(30 + text.size())).raw(Padded(subject)).raw(text).s;
}

std::vector<sampledata::UiPicture> Pictures() {
  std::vector<sampledata::UiPicture> all = sampledata::MailPictures();
  for (auto& p : sampledata::GameStagePictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::CommandPanelPictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::SharedDialogPictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::DerivedWidgetPictures()) all.push_back(std::move(p));
  return all;
}

class MailWindows : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    pictures_ = std::make_unique<testsupport::UiPicCache>(Pictures(), 4000000);
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    std::filesystem::create_directories(dir_.path() / "prlfile");
    ASSERT_NE(qel_ControlForm, nullptr);
    ASSERT_NE(qel_Role1, nullptr);
  }
  void TearDown() override {
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    pictures_.reset();
  }
  Tqel_BirdButton& Bird() { return *qel_ControlForm->FMailBird; }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  // A press and release through the window manager, a moment after the
  // last one (a pressed button shows its pressed frame for 250 ms).
  void Click(int32_t x, int32_t y) {
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  void ClickOn(const Tqel_GrBasic& control) {
    const TRect r = control.ScreenRect();
    Click(r.Left + 5, r.Top + 5);
  }
  // A row's text and its mark column in the mailbox.
  void ClickRow(int row) {
    const TRect r = Pelk_ListMail->FList->ScreenRect();
    Click(r.Left + 45, r.Top + 10 + 15 * row + 5);
  }
  void ClickMark(int row) {
    const TRect r = Pelk_ListMail->FList->ScreenRect();
    Click(r.Left + 8, r.Top + 10 + 15 * row + 5);
  }
  void Type(const std::string& text) {
    for (char c : text) qel_MenuHandler->KeyPress(c);
  }
  // The mailbox of five letters: three unread.
  void OpenMailbox() {
    Dispatch(62, Entry("ann", false, "one") + Entry("bo", true, "two") + Entry("cy", false, "three") +
                     Entry("di", true, "four") + Entry("ed", false, "five"));
    ASSERT_NE(Pelk_ListMail, nullptr);
    Frame();
  }
  std::string CopyPath() const { return mailcopies::MailCopyFile(qel_Role1->FRoleId); }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

TEST_F(MailWindows, TheMailboxListOpensTheMailboxUnlessALetterIsWritten) {
  OpenMailbox();
  TPelk_ListMailForm& box = *Pelk_ListMail;
  EXPECT_EQ(box.FTotalLabel->Caption, "5");
  EXPECT_EQ(box.FUnreadLabel->Caption, "3");
  ASSERT_EQ(box.FList->Texts.size(), 5u);
  EXPECT_EQ(box.FList->Texts[0], " " + G("未读") + " " + Padded("one").substr(0, 22) + "   ann");
  EXPECT_EQ(box.FList->Texts[1].substr(0, 6), " " + G("已读") + " ");
  EXPECT_EQ(MailState(), kMailboxShown);
  EXPECT_EQ(Bird().FAllRead, 0);
  EXPECT_EQ(qel_MenuHandler->Focused, &box);

  // While a letter is written only the list in memory changes.
  SetMailState(kMailComposing);
  Dispatch(62, Entry("zed", true, "only"));
  EXPECT_EQ(Pelk_MailList->Count, 1);
  EXPECT_EQ(box.FList->Texts.size(), 5u);
  // Idle again: an empty list empties the window.
  SetMailState(kMailIdle);
  Dispatch(62, "");
  EXPECT_EQ(box.FList->Texts.size(), 0u);
  EXPECT_EQ(box.FTotalLabel->Caption, "0");
  EXPECT_EQ(box.FUnreadLabel->Caption, "0");
  EXPECT_EQ(Bird().FAllRead, 1);
  // The close button: the window goes, the bird is idle.
  ClickOn(*box.FCloseButton);
  EXPECT_EQ(Pelk_ListMail, nullptr);
  EXPECT_EQ(Pelk_MailList, nullptr) << "the list goes with its window";
  EXPECT_EQ(MailState(), kMailIdle);
}

TEST_F(MailWindows, ARowAsksForItsLetterWhichTheReadWindowShows) {
  OpenMailbox();
  Sent();
  ClickRow(2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(58).u8(2).s}));
  Dispatch(70, Letter("cy", "three", "see you at the inn") + Letter("ed", "five", "later"));
  ASSERT_NE(Pelk_ReadMail, nullptr);
  TPelk_ReadMailForm& read = *Pelk_ReadMail;
  EXPECT_EQ(read.FSenderLabel->Caption, "cy");
  EXPECT_EQ(read.FSubjectLabel->Caption, Padded("three"));
  ASSERT_FALSE(read.FMemo->Lines.empty());
  EXPECT_EQ(read.FMemo->Lines[0].substr(0, 18), "see you at the inn");
  EXPECT_EQ(MailState(), kLetterShown);
  EXPECT_EQ(Pelk_Letters->Count, 2);
  // A reused window shows the new first letter's sender and subject.
  Dispatch(70, Letter("ann", "one", "hello"));
  EXPECT_EQ(Pelk_ReadMail, &read);
  EXPECT_EQ(read.FSenderLabel->Caption, "ann");
  EXPECT_EQ(read.FSubjectLabel->Caption, Padded("one"));
  // A body cut before a letter's length byte shows nothing new.
  Dispatch(70, Letter("bo", "two", "x") + Bytes().str8("cy").s);
  EXPECT_EQ(read.FSenderLabel->Caption, "ann");
  EXPECT_EQ(read.FMemo->Lines[0].substr(0, 5), "hello");
  ClickOn(*read.FCloseButton);
  EXPECT_EQ(Pelk_ReadMail, nullptr);
  EXPECT_EQ(MailState(), kLetterShown) << "closing the letter leaves the state";
}

TEST_F(MailWindows, MarkedRowsAreDeletedInOneRequest) {
  OpenMailbox();
  Sent();
  ClickOn(*Pelk_ListMail->FDeleteButton);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(66).s}))
      << "nothing marked: the request carries no position";
  EXPECT_EQ(Pelk_MailList->Count, 5);
  EXPECT_EQ(Pelk_ListMail->FList->Texts.size(), 5u);
  ClickMark(1);
  ClickMark(3);
  EXPECT_TRUE(Sent().empty());
  ClickOn(*Pelk_ListMail->FDeleteButton);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(66).u8(1).u8(3).s}));
  EXPECT_EQ(Pelk_MailList->Senders, (std::vector<std::string>{"ann", "cy", "ed"}));
  EXPECT_EQ(Pelk_ListMail->FTotalLabel->Caption, "3");
  EXPECT_EQ(Pelk_ListMail->FUnreadLabel->Caption, "3");
  EXPECT_EQ(Pelk_ListMail->FList->CheckMarks, (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(MailWindows, AReplyIsWrittenSentAndKept) {
  Dispatch(70, Letter("cy", "a subject of thirty bytes long", "hi"));
  ASSERT_NE(Pelk_ReadMail, nullptr);
  Frame();
  ClickOn(*Pelk_ReadMail->FReplyButton);
  EXPECT_EQ(Pelk_ReadMail, nullptr) << "the reply closes the letter";
  ASSERT_NE(Pelk_EditMail, nullptr);
  TPelk_EditMailForm& c = *Pelk_EditMail;
  EXPECT_EQ(c.FRecipient->Text, "cy");
  EXPECT_EQ(c.FSubject->Text, "Re:a subject of thirty bytes l");
  EXPECT_EQ(c.FSubject->Text.size(), 30u);
  EXPECT_EQ(qel_MenuHandler->Focused, c.FMemo);
  Type("fine");
  Sent();
  ClickOn(*c.FSendButton);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head = Bytes().u8(55).u8(255).u8(1).str8("cy").s;
  ASSERT_EQ(sent[0].substr(0, head.size()), head);
  const std::string letter = sent[0].substr(head.size());
  EXPECT_EQ(letter.substr(0, 30), "Re:a subject of thirty bytes l");
  EXPECT_EQ(letter.substr(30, 7), "fine   ");
  EXPECT_TRUE(std::regex_match(letter.substr(37),
                               std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ")))
      << letter.substr(37);
  EXPECT_EQ(Pelk_EditMail, nullptr) << "sending closes the composer";
  Frame();
  // The copy: the subject as sent, the body and a space scrambled.
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(CopyPath(), bytes));
  const auto copies = mailcopies::ParseMailCopies(bytes);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].Subject, "Re:a subject of thirty bytes l");
  EXPECT_EQ(mailcopies::ScrambleMailText(copies[0].Body), "fine ");
}

// The mailbox's reply button: nothing without a selected row; a reply to
// customer service keeps the panel's flag until the composer closes.
TEST_F(MailWindows, TheMailboxRepliesToTheSelectedRow) {
  Dispatch(62, Entry("ann", false, "one") + Entry(G("客服中心"), true, std::string(30, 's')));
  ASSERT_NE(Pelk_ListMail, nullptr);
  Frame();
  ClickOn(*Pelk_ListMail->FReplyButton);
  EXPECT_EQ(Pelk_EditMail, nullptr) << "no row selected";
  ClickRow(1);
  ClickOn(*Pelk_ListMail->FReplyButton);
  ASSERT_NE(Pelk_EditMail, nullptr);
  TPelk_EditMailForm& c = *Pelk_EditMail;
  EXPECT_EQ(c.FRecipient->Text, G("客服中心"));
  EXPECT_EQ(c.FSubject->Text, "Re:" + std::string(27, 's'));
  EXPECT_EQ(qel_MenuHandler->Focused, c.FRecipient);
  EXPECT_EQ(qel_CommandForm->FServiceMailFlag, 1);
  ClickOn(*c.FCancelButton);
  EXPECT_EQ(qel_CommandForm->FServiceMailFlag, 0);
}

TEST_F(MailWindows, TheBirdOpensAnEmptyComposerWhoseLetterGoesOut) {
  Bird().SetMailWaiting(false);
  Bird().MouseDown(0, 0, 0);
  ASSERT_NE(Pelk_EditMail, nullptr);
  EXPECT_EQ(MailState(), kMailComposing);
  TPelk_EditMailForm& c = *Pelk_EditMail;
  EXPECT_EQ(qel_MenuHandler->Focused, c.FRecipient);
  Type("bo");
  qel_MenuHandler->SetFocus(c.FMemo);
  Type("abc");
  uint16_t enter = 13;  // Enter
  qel_MenuHandler->KeyDown(enter, 0);
  Type("de");
  EXPECT_EQ(c.BodyText(), "abcde");
  Frame();
  Sent();
  ClickOn(*c.FSendButton);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head = Bytes().u8(55).u8(255).u8(1).str8("bo").s;
  ASSERT_EQ(sent[0].substr(0, head.size()), head);
  // No subject: the placeholder padded to 30 bytes; the body of 5 bytes.
  EXPECT_EQ(sent[0].substr(head.size(), 30), Padded(G("无标题")));
  EXPECT_EQ(sent[0].substr(head.size() + 30, 8), "abcde   ");
  EXPECT_EQ(MailState(), kMailIdle);
}

TEST_F(MailWindows, ComposerKindsPickTheirRequests) {
  // Command 8019: to customer service, request 199 sub 3; the flag goes.
  qel_CommandForm->ExecuteNumberedCommand(8019);
  ASSERT_NE(Pelk_EditMail, nullptr);
  EXPECT_EQ(Pelk_EditMail->FRecipient->Text, G("客服中心"));
  EXPECT_FALSE(Pelk_EditMail->FRecipient->Editable);
  EXPECT_FALSE(Pelk_EditMail->FPickerButton->Enabled);
  EXPECT_EQ(qel_CommandForm->FServiceMailFlag, 1);
  Sent();
  Pelk_EditMail->SendClick();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2 + 30), Bytes().u8(199).u8(3).raw(Padded(G("无标题"))).s);
  EXPECT_EQ(qel_CommandForm->FServiceMailFlag, 0);

  // Message 152 sub 1: the organisation's composer with what it costs.
  const size_t mark = Notices().size();
  Dispatch(152, Bytes().u8(1).u32(3200).s);
  ASSERT_NE(Pelk_OrgEditMail, nullptr);
  EXPECT_EQ(Pelk_OrgEditMail->FRecipient->Text, G("全组织人员"));
  EXPECT_FALSE(Pelk_OrgEditMail->FRecipient->Enabled);
  EXPECT_EQ(MailState(), kMailComposing);
  EXPECT_EQ(Notices().back(), G("寄信给全组织人员，共需花费：") + "3200");
  Pelk_OrgEditMail->SendClick();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 1 + 30), Bytes().u8(85).raw(Padded(G("无标题"))).s);
  // Sub 2: refused, the composing state ends; sub 3: how many it reached.
  Dispatch(152, Bytes().u8(1).u32(10).s);
  Dispatch(152, Bytes().u8(2).u32(3200).s);
  EXPECT_EQ(MailState(), kMailIdle);
  Dispatch(152, Bytes().u8(3).u32(12).s);
  const std::vector<std::string> notices = Notices();
  EXPECT_EQ(notices[notices.size() - 2], G("组织里的钱不够，需花费：") + "3200");
  EXPECT_EQ(notices.back(), G("已经成功寄给") + "12" + G("人"));
  EXPECT_GT(notices.size(), mark);
  // Cut short: a range error, no notice.
  const size_t before = Notices().size();
  EXPECT_ANY_THROW(Dispatch(152, Bytes().u8(3).u16(1).s));
  EXPECT_EQ(Notices().size(), before);
  // The sect's composer sends request 161 sub 14.
  OpenSectComposer();
  ASSERT_NE(Pelk_SectEditMail, nullptr);
  Sent();
  Pelk_SectEditMail->SendClick();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), Bytes().u8(161).u8(14).s);
}

// One record of the confession ranking (message 189 sub 63 kind 1): the
// confessor, the target and the target's reply in their fields.
std::string RankedConfession(const std::string& confessor, const std::string& target,
                             const std::string& reply) {
  std::string r(563, '\0');
  auto put = [&r](size_t at, const std::string& text) {
    r[at] = static_cast<char>(text.size());
    r.replace(at + 1, text.size(), text);
  };
  put(8, confessor);
  put(17, "words");
  put(272, target);
  put(281, reply);
  return r;
}

// The reply to a confession letter asks for the confession list again and
// sends 49/170/2/2 first unless the list holds the confession answered;
// a new confession without the letter paper or the money is refused, but
// its copy is kept.
TEST_F(MailWindows, ConfessionLettersFollowTheConfessionRules) {
  const std::string own = qel_Role1->GetName();
  const std::string subject = G("情人节告白信");
  const std::string reply = "Re:" + Padded(subject).substr(0, 27);
  struct Case {
    const char* what;
    std::string ranking;
    std::vector<std::string> first;  // what goes before request 55
  };
  const Case cases[] = {
      {"not answered yet", RankedConfession("al", own, ""), {Bytes().u8(49).u8(170).u8(2).u8(2).s}},
      {"answered to another", RankedConfession("al", "zed", "yes"),
       {Bytes().u8(49).u8(170).u8(2).u8(2).s}},
      {"answered", RankedConfession("cy", own, "no") + RankedConfession("al", own, "yes"), {}},
  };
  for (const Case& k : cases) {
    Dispatch(70, Letter("al", subject, "be mine"));
    ASSERT_NE(Pelk_ReadMail, nullptr);
    Frame();
    Sent();
    ClickOn(*Pelk_ReadMail->FReplyButton);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(49).u8(170).u8(1).s})) << k.what;
    EXPECT_EQ(Pelk_ReadMail, nullptr);
    ASSERT_NE(Pelk_ConfessEditMail, nullptr);
    TPelk_EditMailForm& c = *Pelk_ConfessEditMail;
    EXPECT_EQ(c.FRecipient->Text, "al");
    EXPECT_FALSE(c.FRecipient->Editable);
    EXPECT_EQ(c.FSubject->Text, reply);
    EXPECT_FALSE(c.FSubject->Editable);
    EXPECT_EQ(qel_MenuHandler->Focused, c.FMemo);
    Dispatch(189, std::string("\x3F\x01", 2) + k.ranking);
    Type("yes");
    ClickOn(*c.FSendButton);
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), k.first.size() + 1) << k.what;
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.end() - 1), k.first) << k.what;
    const std::string head = Bytes().u8(55).u8(255).u8(1).str8("al").raw(reply).raw("yes   ").s;
    EXPECT_EQ(sent.back().substr(0, head.size()), head) << k.what;
    EXPECT_EQ(Pelk_ConfessEditMail, nullptr);
    Frame();
  }

  // A new confession: the letter paper (item 37280) is not carried.
  ASSERT_NE(qel_SocialWindowsService, nullptr);
  qel_Role1->FMoney = 200000;
  qel_SocialWindowsService->OpenConfessionComposer();
  ASSERT_NE(Pelk_ConfessEditMail, nullptr);
  TPelk_EditMailForm& c = *Pelk_ConfessEditMail;
  EXPECT_EQ(c.FSubject->Text, subject);
  EXPECT_EQ(qel_MenuHandler->Focused, c.FRecipient);
  Type("bo");
  Frame();
  Sent();
  ClickOn(*c.FSendButton);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), G("您的条件不符合，请参考月老的刊登告白教学。"));
  EXPECT_EQ(Pelk_ConfessEditMail, nullptr) << "refused, the composer closes";
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(CopyPath(), bytes));
  const auto copies = mailcopies::ParseMailCopies(bytes);
  ASSERT_EQ(copies.size(), 4u) << "three replies and the refused confession";
  EXPECT_EQ(copies.back().Subject, Padded(subject));
}

TEST_F(MailWindows, AnOrganisationMailRefusalEndsOnlyTheComposingState) {
  // The mailbox is open (state 1): a refusal tells the cost, signed, and
  // leaves that state alone.
  OpenMailbox();
  ASSERT_EQ(MailState(), kMailboxShown);
  Dispatch(152, Bytes().u8(2).u32(static_cast<uint32_t>(-5)).s);
  EXPECT_EQ(Notices().back(), G("组织里的钱不够，需花费：") + "-5");
  EXPECT_EQ(MailState(), kMailboxShown);
  // The composer opened again for a mass mail starts with an empty body.
  Dispatch(152, Bytes().u8(1).u32(100).s);
  ASSERT_NE(Pelk_OrgEditMail, nullptr);
  qel_MenuHandler->SetFocus(Pelk_OrgEditMail->FMemo);
  Type("draft");
  ASSERT_EQ(Pelk_OrgEditMail->BodyText(), "draft");
  Dispatch(152, Bytes().u8(1).u32(100).s);
  EXPECT_EQ(Pelk_OrgEditMail->BodyText(), "");
  EXPECT_EQ(qel_MenuHandler->Focused, Pelk_OrgEditMail->FSubject);
  Dispatch(152, Bytes().u8(2).u32(100).s);
  EXPECT_EQ(MailState(), kMailIdle);
}

TEST_F(MailWindows, RecipientBlocks) {
  struct Case {
    const char* what;
    uint8_t listFlag;
    std::string text;
    std::string block;
  };
  const Case cases[] = {
      {"typed name", 0, "ann", Bytes().u8(1).str8("ann").s},
      {"typed with commas", 0, "ann,bo", Bytes().u8(1).str8("ann,bo").s},
      {"typed nothing", 0, "", Bytes().u8(1).u8(0).s},
      {"picked two", 1, "ann,bo,", Bytes().u8(2).str8("ann").str8("bo").s},
      {"last comma missing", 1, "ann,bo", Bytes().u8(1).str8("ann").s},
      {"leading comma", 1, ",ann,", Bytes().u8(2).u8(0).str8("ann").s},
      {"picked nothing", 1, "", Bytes().u8(0).s},
  };
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  for (const Case& k : cases) {
    c.FRecipientList = k.listFlag;
    c.FRecipient->SetText(k.text);
    EXPECT_EQ(c.RecipientBlock(), k.block) << k.what;
  }
}

TEST_F(MailWindows, SavedCopiesKeepTenAndTheFormerFileGoes) {
  std::vector<TMailCopy> ten;
  for (int i = 0; i < 10; ++i)
    ten.push_back({Padded("old" + std::to_string(i)),
                   mailcopies::ScrambleMailText("body" + std::to_string(i) + " ")});
  ASSERT_TRUE(plat::WriteWholeFile(CopyPath(), mailcopies::EncodeMailCopies(ten)));
  const std::string former = mailcopies::FormerMailCopyFile(qel_Role1->FRoleId);
  ASSERT_TRUE(plat::WriteWholeFile(former, "old"));
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  c.FRecipient->SetText("bo");
  c.FSubject->SetText("new");
  c.SendClick();
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(CopyPath(), bytes));
  const auto copies = mailcopies::ParseMailCopies(bytes);
  ASSERT_EQ(copies.size(), 10u);
  EXPECT_EQ(copies.front().Subject, Padded("old1"));
  EXPECT_EQ(copies.back().Subject, Padded("new"));
  EXPECT_FALSE(plat::FileExists(former));

  // The saved-letters window puts a pressed copy's body into the memo: the
  // third copy's, unscrambled, with its trailing space.
  TPelk_EditMailForm& again = MailComposer(TMailKind::Ordinary);
  Frame();
  ClickOn(*again.FSavedButton);
  ASSERT_NE(Pelk_SavedMailList, nullptr);
  EXPECT_EQ(again.FSavedOpen, 1);
  ASSERT_EQ(again.FSaved.size(), 10u);
  EXPECT_EQ(again.FSaved.back().Body, " ") << "the empty body and its space, unscrambled";
  Click(Pelk_SavedMailList->Left + 20, Pelk_SavedMailList->Top + 70 + 2 * 20 + 5);
  EXPECT_EQ(Pelk_SavedTitle, Padded("old3"));
  EXPECT_EQ(Pelk_SavedBody, "body3 ");
  // Its trailing space is the end mark of the memo's line.
  EXPECT_EQ(again.BodyText(), "body3");
  // Beside the subject's text: nothing.
  again.FMemo->Clear();
  Click(Pelk_SavedMailList->Left + 10 * 30 + 5, Pelk_SavedMailList->Top + 70 + 5);
  EXPECT_EQ(again.BodyText(), "");
  ClickOn(*Pelk_SavedMailList->FCloseButton);
  EXPECT_EQ(Pelk_SavedMailList, nullptr);
  EXPECT_EQ(again.FSavedOpen, 0);
}

// A copy file that cannot be read or written stops the send: nothing goes
// out, nothing is told, the composer keeps its texts and a composer opened
// later starts with the body.
TEST_F(MailWindows, ACopyFileThatFailsAbandonsTheSend) {
  const std::string path = CopyPath();
  const std::filesystem::path copy = dir_.path() / "prlfile" / path.substr(path.rfind('\\') + 1);
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"a folder in the file's place", [&] { std::filesystem::create_directories(copy); }},
      {"a file shorter than its count", [&] {
         std::vector<TMailCopy> one{{Padded("a"), mailcopies::ScrambleMailText("b ")}};
         std::string bytes = mailcopies::EncodeMailCopies(one);
         bytes[0] = 3;
         ASSERT_TRUE(plat::WriteWholeFile(path, bytes));
       }},
      {"a file of one byte", [&] { ASSERT_TRUE(plat::WriteWholeFile(path, "\x01")); }},
  };
  for (const Case& k : cases) {
    std::filesystem::remove_all(copy);
    k.spoil();
    TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
    c.FRecipient->SetText("bo");
    c.FSubject->SetText("hello");
    qel_MenuHandler->SetFocus(c.FMemo);
    Type("kept");
    Frame();
    Sent();
    const size_t mark = Notices().size();
    ClickOn(*c.FSendButton);
    EXPECT_TRUE(Sent().empty()) << k.what;
    EXPECT_EQ(Notices().size(), mark) << k.what;
    ASSERT_EQ(Pelk_EditMail, &c) << k.what;
    EXPECT_EQ(c.FRecipient->Text, "bo") << k.what;
    EXPECT_EQ(c.FSubject->Text, "hello") << k.what;
    EXPECT_EQ(c.BodyText(), "kept") << k.what;
    EXPECT_EQ(Pelk_LastMailBody, "kept") << k.what;
    // The saved letters cannot be read either: no window, the flag stays 0.
    if (!std::filesystem::is_directory(copy)) {
      ClickOn(*c.FSavedButton);
      EXPECT_EQ(Pelk_SavedMailList, nullptr) << k.what;
      EXPECT_EQ(c.FSavedOpen, 0) << k.what;
    }
    // A composer opened now (the reply to a confession letter) starts with
    // the body.
    Dispatch(70, Letter("al", G("情人节告白信"), "hi"));
    ASSERT_NE(Pelk_ReadMail, nullptr);
    Frame();
    ClickOn(*Pelk_ReadMail->FReplyButton);
    ASSERT_NE(Pelk_ConfessEditMail, nullptr) << k.what;
    EXPECT_EQ(Pelk_ConfessEditMail->BodyText(), "kept") << k.what;
    Pelk_ConfessEditMail->CloseComposer();
    c.CloseComposer();
    EXPECT_EQ(Pelk_LastMailBody, "");
    Frame();
  }
}

TEST_F(MailWindows, TheFriendPickerBuildsTheRecipientList) {
  qel_GameSet->FFriendNames = {"ann", "bo", "cy"};
  qel_GameSet->FFriendMarks = {"1", "1", "1"};
  qel_GameSet->FFriendNumbers = {"1", "2", "3"};
  AddPlayer(501, "bo");
  TPelk_EditMailForm& c = MailComposer(TMailKind::Ordinary);
  Frame();
  ClickOn(*c.FPickerButton);
  ASSERT_NE(Pelk_FriList, nullptr);
  Tquov_FriListForm& picker = *Pelk_FriList;
  EXPECT_EQ(picker.FOnline, (std::vector<std::string>{"", G("上线中"), ""}));
  EXPECT_FALSE(c.FRecipient->Editable);
  auto row = [&](int i) { Click(picker.Left + 30, picker.Top + 80 + 21 * i + 4); };
  row(2);
  row(0);
  EXPECT_EQ(c.FRecipient->Text, "cy,ann,");
  row(2);
  EXPECT_EQ(c.FRecipient->Text, "ann,");
  EXPECT_EQ(Pelk_FriendMarks, (std::vector<uint8_t>{1, 0, 0}));
  ClickOn(*picker.FCloseButton);
  EXPECT_EQ(Pelk_FriList, nullptr);
  EXPECT_FALSE(c.FRecipient->Editable) << "a picked list stays read-only";
  Sent();
  c.SendClick();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 7), Bytes().u8(55).u8(255).u8(1).str8("ann").s);

  const struct {
    std::string list, name, out;
  } removals[] = {{"ann,bo,", "bo", "ann,"}, {"ann,bo,", "cy", "ann,bo,"}, {"", "bo", ""},
                  {"ann,", "ann", ""}};
  for (const auto& r : removals)
    EXPECT_EQ(Tquov_FriListForm::RemoveRecipient(r.list, r.name), r.out) << r.list << " - " << r.name;
}

TEST_F(MailWindows, MailNoticesBySender) {
  AddPlayer(4242, "bo");
  struct Case {
    const char* what;
    uint32_t sender;
    uint8_t state;
    std::vector<std::string> notices;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"the system", 100000000, 0, {G("系统寄信给你")}, {}},
      {"a game master", 100000007, 1, {G("客服中心 GM") + "7" + G("寄信给你")}, {}},
      {"full box, sender listed", 4242, 255, {"bo" + G("想寄信给你，但信箱已满")}, {}},
      {"full box, sender unknown", 777, 255, {}, {}},
      {"state asked again", 100000000, 250, {}, {Bytes().u8(36).u8(21).s}},
      // The code is signed: -5 and 2^31 + 7 are below the system's code.
      {"a negative sender", static_cast<uint32_t>(-5), 1, {}, {}},
      {"a sender above 2^31", 0x80000007u, 1, {}, {}},
      {"the largest GM code",
       0x7FFFFFFFu,
       1,
       {G("客服中心 GM") + "2047483647" + G("寄信给你")},
       {}},
  };
  for (const Case& c : cases) {
    const size_t mark = Notices().size();
    Sent();
    Dispatch(63, Bytes().u32(c.sender).u8(c.state).s);
    const std::vector<std::string> all = Notices();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end()),
              c.notices)
        << c.what;
    EXPECT_EQ(Sent(), c.sent) << c.what;
  }
  // The system's letter makes the bird fly.
  EXPECT_EQ(Bird().FMailWaiting, 1);
}

TEST_F(MailWindows, NameEdgesAreMadeVisible) {
  const std::string forbidden("\xA1\x40", 2), marked("\xA1\xB7", 2), wide = G("王");
  const struct {
    std::string name, shown;
  } cases[] = {
      {" bo ", "\nbo\n"},
      {"b o", "b o"},
      {forbidden + "bo", marked + "bo"},
      {"bo" + forbidden, "bo" + marked},
      {wide + "x" + wide, wide + "x" + wide},
      {"\xB0", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TPelk_ReadMailForm::MarkNameEdges(c.name), c.shown) << testsupport::Hex(c.name);
}

TEST_F(MailWindows, TheMailboxRowsOnPixels) {
  texttest::FixtureFonts fonts;
  OpenMailbox();
  ClickMark(1);
  Frame();
  const TRect list = Pelk_ListMail->FList->ScreenRect();
  EXPECT_EQ(back_.PixelAt(list.Right - 4, list.Top + 2), sampledata::kMailListColour) << "the well";
  // Each row starts at 10 pixels into the box, one line of 15 a row: the
  // mark column shows "_" and, on the marked row, "X"; the text starts 20
  // pixels in with the space before the status.
  const int32_t markX = list.Left + 5, rowTop = list.Top + 10;
  EXPECT_EQ(texttest::SmallHalfAt(back_, markX, rowTop, 0xF800), '_');
  EXPECT_EQ(texttest::SmallHalfAt(back_, markX, rowTop + 15, 0xF800), 'X');
  EXPECT_EQ(texttest::SmallHalfAt(back_, markX, rowTop + 30, 0xF800), '_');
  EXPECT_EQ(texttest::SmallHalfAt(back_, markX, rowTop + 5 * 15, 0xF800), -1) << "five rows";
}

}  // namespace
