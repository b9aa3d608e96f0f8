// The mail controller's two readers against bodies laid out by hand (whole,
// cut short, letters with L below 30), the entry removal, and the saved
// copies file: its layout, the 10-copy window and reading files that claim
// more than they hold.
#include "features/social/mail/pelk_mail.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "features/social/mail/mail_copies.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

std::string Subject(const std::string& s) {
  std::string out = s;
  out.resize(30, ' ');
  return out;
}

TEST(MailController, MailboxEntriesWholeAndCutShort) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> senders, subjects;
    std::vector<uint8_t> read;
  };
  const std::string s1 = Subject("hello"), s2 = Subject("again");
  const Case cases[] = {
      {"two whole entries", Bytes().str8("ann").u8(0).raw(s1).str8("bo").u8(1).raw(s2).s,
       {"ann", "bo"}, {s1, s2}, {0, 1}},
      {"cut inside the subject", Bytes().str8("ann").u8(1).raw("hel").s, {"ann"}, {"hel"}, {1}},
      {"cut before the read byte", Bytes().str8("ann").s, {"ann"}, {""}, {0}},
      {"cut inside the name", Bytes().u8(9).raw("an").s, {"an"}, {""}, {0}},
      {"empty name", Bytes().u8(0).u8(1).raw(s1).s, {""}, {s1}, {1}},
  };
  for (const Case& c : cases) {
    TPelk_Mail mail;
    std::string_view rest(c.body);
    while (!rest.empty()) mail.AddListEntry(rest);
    EXPECT_EQ(mail.Count, static_cast<int32_t>(c.senders.size())) << c.what;
    EXPECT_EQ(mail.Senders, c.senders) << c.what;
    EXPECT_EQ(mail.Subjects, c.subjects) << c.what;
    EXPECT_EQ(mail.ReadFlags, c.read) << c.what;
    EXPECT_TRUE(mail.Bodies.empty()) << c.what;
  }
}

TEST(MailController, LettersWithTheirLengthByte) {
  const std::string s1 = Subject("first"), s2 = Subject("second");
  struct Case {
    const char* what;
    std::string body;
    bool whole;  // every letter read without an error
    std::vector<std::string> senders, subjects, texts;
  };
  const Case cases[] = {
      {"two letters", Bytes().str8("ann").u8(30 + 5).raw(s1).raw("hi yo").str8("bo").u8(30).raw(s2).s,
       true, {"ann", "bo"}, {s1, s2}, {"hi yo", ""}},
      // L below 30: the subject is still the 30 bytes after L, the next
      // letter starts L bytes after it and the text is empty.
      {"L below 30", Bytes().str8("ann").u8(3).raw("abc").str8("bo").u8(30).raw(s2).s, true,
       {"ann", "bo"}, {"abc" + std::string("\x02") + "bo" + std::string("\x1e") + s2.substr(0, 23), s2}, {"", ""}},
      {"text cut short", Bytes().str8("ann").u8(30 + 9).raw(s1).raw("abc").s, true, {"ann"},
       {s1}, {"abc"}},
      {"cut before L", Bytes().str8("ann").u8(31).raw(s1).raw("x").str8("bo").s, false, {"ann"},
       {s1}, {"x"}},
      {"name only", Bytes().u8(3).raw("ann").s, false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    TPelk_Mail mail;
    std::string_view rest(c.body);
    bool whole = true;
    while (!rest.empty() && whole) whole = mail.AddLetter(rest);
    EXPECT_EQ(whole, c.whole) << c.what;
    EXPECT_EQ(mail.Senders, c.senders) << c.what;
    EXPECT_EQ(mail.Subjects, c.subjects) << c.what;
    EXPECT_EQ(mail.Bodies, c.texts) << c.what;
    EXPECT_EQ(mail.Count, static_cast<int32_t>(c.senders.size())) << c.what;
  }
}

TEST(MailController, DeleteEntryMovesTheLaterOnesUp) {
  TPelk_Mail mail;
  const std::string body = Bytes()
                               .str8("a").u8(0).raw(Subject("1"))
                               .str8("b").u8(1).raw(Subject("2"))
                               .str8("c").u8(0).raw(Subject("3"))
                               .s;
  std::string_view rest(body);
  while (!rest.empty()) mail.AddListEntry(rest);
  mail.DeleteEntry(2);  // the last: nothing moves
  EXPECT_EQ(mail.Senders, (std::vector<std::string>{"a", "b"}));
  mail.DeleteEntry(0);
  EXPECT_EQ(mail.Senders, (std::vector<std::string>{"b"}));
  EXPECT_EQ(mail.ReadFlags, (std::vector<uint8_t>{1}));
  EXPECT_EQ(mail.Subjects, (std::vector<std::string>{Subject("2")}));
  mail.DeleteEntry(5);  // outside the list
  EXPECT_EQ(mail.Count, 1);
}

TEST(MailCopies, TheFileLayoutAndTheScramble) {
  const std::string body = "dear friend ";
  const std::string scrambled = mailcopies::ScrambleMailText(body);
  EXPECT_NE(scrambled, body);
  EXPECT_EQ(mailcopies::ScrambleMailText(scrambled), body) << "its own inverse";
  const std::string file = mailcopies::EncodeMailCopies({{Subject("s"), scrambled}});
  ASSERT_EQ(file.size(), 2u + 512u);
  EXPECT_EQ(file.substr(0, 2), Bytes().u16(1).s);
  EXPECT_EQ(static_cast<uint8_t>(file[2]), 30);
  EXPECT_EQ(file.substr(3, 30), Subject("s"));
  EXPECT_EQ(file.substr(33, 256 - 31), std::string(256 - 31, '\0'));
  EXPECT_EQ(static_cast<uint8_t>(file[2 + 256]), body.size());
  EXPECT_EQ(file.substr(2 + 256 + 1, body.size()), scrambled);
  // A field longer than 255 bytes is cut to 255.
  const std::string longFile = mailcopies::EncodeMailCopies({{std::string(300, 'x'), ""}});
  EXPECT_EQ(static_cast<uint8_t>(longFile[2]), 255);
  const auto back = mailcopies::ParseMailCopies(longFile);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Subject, std::string(255, 'x'));
}

TEST(MailCopies, TenCopiesStayTenAndCountsAreBounded) {
  std::vector<TMailCopy> copies;
  for (int i = 0; i < 10; ++i) mailcopies::AddMailCopy(copies, {std::to_string(i), "b"});
  mailcopies::AddMailCopy(copies, {"new", "b"});
  ASSERT_EQ(copies.size(), 10u);
  EXPECT_EQ(copies.front().Subject, "1");
  EXPECT_EQ(copies.back().Subject, "new");
  const std::string ten = mailcopies::EncodeMailCopies(copies);
  EXPECT_EQ(mailcopies::ParseMailCopies(ten).size(), 10u);

  struct Case {
    const char* what;
    std::string bytes;
    size_t copies;
  };
  std::string claimsMore = ten;
  claimsMore[0] = 40;  // more than 10 announced
  const Case cases[] = {
      {"empty", "", 0},
      {"count only", Bytes().u16(3).s, 0},
      {"claims 40, holds 10", claimsMore, 10},
      {"claims 3, holds 2 and a half", Bytes().u16(3).s + ten.substr(2, 512 * 2 + 100), 2},
      {"claims 1, holds 10", Bytes().u16(1).s + ten.substr(2), 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mailcopies::ParseMailCopies(c.bytes).size(), c.copies) << c.what;
}

}  // namespace
