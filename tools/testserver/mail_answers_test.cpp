// The test server's mailbox through its requests: listed, read, deleted,
// letters sent and refused, the organisation's mass mail, invitation and
// members online.
#include "testserver/mail_answers.h"
#include "testserver/org_answers.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testserver::MailAnswer;

TEST(MailAnswers, TheMailboxIsListedReadAndDeleted) {
  testserver::TMailboxState box;
  const auto letters = testserver::SampleMailbox();
  auto list = MailAnswer(Bytes().u8(56).s, box);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].first, 62);
  EXPECT_EQ(list[0].second, testserver::MailListBody(letters));
  EXPECT_EQ(list[0].second.substr(0, 1 + letters[0].Sender.size() + 1),
            Bytes().str8(letters[0].Sender).u8(0).s);
  auto read = MailAnswer(Bytes().u8(58).u8(1).s, box);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].first, 70);
  EXPECT_EQ(read[0].second,
            Bytes().str8(letters[1].Sender).u8(30 + letters[1].Text.size()).raw(letters[1].Subject).raw(letters[1].Text).s);
  EXPECT_TRUE(box.Letters[1].Read);
  EXPECT_TRUE(MailAnswer(Bytes().u8(58).u8(9).s, box).empty()) << "no such letter";
  EXPECT_TRUE(MailAnswer(Bytes().u8(66).u8(0).u8(2).s, box).empty());
  ASSERT_EQ(box.Letters.size(), 1u);
  EXPECT_EQ(box.Letters[0].Sender, letters[1].Sender);
}

TEST(MailAnswers, SentLettersAndTheOrganisationsMassMail) {
  testserver::TMailboxState box;
  const std::string letter(40, 'x');
  auto sent = MailAnswer(Bytes().u8(55).u8(255).u8(2).str8("bo").str8("nobody").raw(letter).s, box);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (std::pair<uint8_t, std::string>{26, Bytes().u8(3).raw("bo ").s}));
  EXPECT_EQ(sent[1], (std::pair<uint8_t, std::string>{26, Bytes().u8(8).raw("nobody ").s}));
  auto service = MailAnswer(Bytes().u8(199).u8(3).raw(letter).s, box);
  ASSERT_EQ(service.size(), 1u);
  EXPECT_EQ(service[0].second, Bytes().u8(3).raw(plat::Utf8ToGbk("客服中心")).s);
  EXPECT_EQ(MailAnswer(Bytes().u8(84).s, box)[0],
            (std::pair<uint8_t, std::string>{152, Bytes().u8(1).u32(testserver::kOrgMassMailCost).s}));
  EXPECT_EQ(MailAnswer(Bytes().u8(85).raw(letter).s, box)[0],
            (std::pair<uint8_t, std::string>{152, Bytes().u8(3).u32(testserver::kOrgMembers).s}));
  EXPECT_TRUE(MailAnswer(Bytes().u8(55).u8(1).s, box).empty()) << "not a letter";
}

}  // namespace

namespace {

TEST(OrgAnswers, TheInvitationAndTheMembersOnline) {
  const std::string invitation = testserver::OrgInvitationBody();
  ASSERT_EQ(invitation.size(), 4u + 1807u);
  EXPECT_EQ(invitation.substr(0, 4), testsupport::Bytes().u32(testserver::kOrgInviterId).s);
  EXPECT_EQ(invitation.substr(4, 1 + 6), testsupport::Bytes().str8(plat::Utf8ToGbk("铁匠铺")).s);
  const auto members = testserver::OrgAnswer(testsupport::Bytes().u8(81).u8(4).s);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].first, 92);
  const std::string first = plat::Utf8ToGbk("铁匠王五"), title = plat::Utf8ToGbk("帮主");
  EXPECT_EQ(members[0].second.substr(0, 1 + first.size() + 2 + title.size()),
            testsupport::Bytes().str8(first).u8(1).str8(title).s);
  EXPECT_TRUE(testserver::OrgAnswer(testsupport::Bytes().u8(81).u8(1).s).empty());
}

TEST(OrgAnswers, TheRanksAndRulesQueries) {
  using testsupport::Bytes;
  const auto ranks = testserver::OrgAnswer(Bytes().u8(81).u8(2).s);
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0].first, 88);
  // Members (u16), money (i64), rank (u16), then the leader's record.
  const std::string leader = plat::Utf8ToGbk("铁匠王五"), title = plat::Utf8ToGbk("帮主");
  EXPECT_EQ(ranks[0].second.substr(0, 12 + 1 + leader.size() + 2 + title.size()),
            Bytes().u16(15).u32(250000).u32(0).u16(3).str8(leader).u8(1).str8(title).s);
  const auto rules = testserver::OrgAnswer(Bytes().u8(81).u8(3).s);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].first, 89);
  EXPECT_EQ(rules[0].second.substr(0, 2 + 12), Bytes().u8(1).str8(plat::Utf8ToGbk("不得欺压百姓")).s);
  // The rules a leader sends are taken without an answer.
  EXPECT_TRUE(testserver::IsOrgRequest(Bytes().u8(70).u8(1).u8(0).s));
  EXPECT_TRUE(testserver::OrgAnswer(Bytes().u8(70).u8(1).u8(0).s).empty());
}

}  // namespace
