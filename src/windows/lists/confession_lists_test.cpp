// The confession board: the two record readers against the field layout,
// the menu's fetches, the ranking's and list's lines, the detail's cut
// lines, and the posting, cheering and deleting conditions.
#include "windows/lists/confession_lists.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/valent_note_pop.h"
#include "world/lists/confession_board.h"

namespace {

std::string ConfG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A field of length byte and bytes, in a field of `size` bytes.
void PutString(std::string& out, size_t at, const std::string& s, size_t lengthByte) {
  out[at] = static_cast<char>(lengthByte);
  out.replace(at + 1, s.size(), s);
}

std::string RankingRecord(int32_t pop, int32_t id, const std::string& who, const std::string& text) {
  std::string r(563, '\0');
  std::string head;
  lebytes::PutI32(head, pop);
  lebytes::PutI32(head, id);
  r.replace(0, 8, head);
  PutString(r, 8, who, who.size());
  PutString(r, 17, text, text.size());
  PutString(r, 272, "Bob", 3);
  PutString(r, 532, "Hi", 2);
  return r;
}

std::string ListEntry(int32_t role, const std::string& who, uint16_t pop) {
  std::string e(28, '\0');
  std::string id;
  lebytes::PutI32(id, role);
  e.replace(0, 4, id);
  PutString(e, 4, who, who.size());
  PutString(e, 17, "Bob", 3);
  e[26] = static_cast<char>(pop & 0xFF);
  e[27] = static_cast<char>(pop >> 8);
  return e;
}

class Confessions : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    ClearConfessionBoard();
    ChoiceListsFixture::TearDown();
  }
};

TEST_F(Confessions, TheServersRepliesFillTheTablesAndReportDeletionsAndCheers) {
  // Kind 2: R1, R2, R3 become R3, R2, R1.
  Dispatch(189, std::string("\x3F\x02", 2) + ListEntry(1, "R1", 1) + ListEntry(2, "R2", 2) +
                    ListEntry(3, "R3", 3));
  EXPECT_EQ(ConfessionListCount, 3);
  EXPECT_EQ(ConfessionList[0].Confessor, "R3");
  EXPECT_EQ(ConfessionList[2].Confessor, "R1");
  // Kind 1: a 101st record is not kept; the ranking shows 100 lines.
  std::string ranking;
  for (int i = 1; i <= 101; ++i) ranking += RankingRecord(i, i, "C" + std::to_string(i), "t");
  Dispatch(189, std::string("\x3F\x01", 2) + ranking);
  EXPECT_EQ(ConfessionRankingCount, 100);
  OpenConfessionMenu();
  ReadConfessionRanking(ranking);  // the menu emptied the tables; the reply comes again
  OnConfessionMenuChosen(List(), 1);
  EXPECT_EQ(List().FLines.size(), 100u);
  Sent();
  struct TCase {
    std::string body;
    std::vector<std::string> notices;
  } cases[] = {
      {std::string("\x3F\x03\x01", 3), {ConfG("删除成功")}},
      {std::string("\x3F\x03\x02", 3), {ConfG("删除失败")}},
      {std::string("\x3F\x04\x01", 3), {ConfG("加油成功")}},
      {std::string("\x3F\x04\x02", 3), {}},
      {std::string("\x3F\x03", 2), {}},
      {std::string("\x3F", 1), {}},
  };
  for (const TCase& c : cases) {
    Dispatch(189, c.body);
    EXPECT_EQ(TakeNotices(), c.notices) << testsupport::Hex(c.body);
  }
  EXPECT_EQ(ConfessionRankingCount, 100) << "results and short bodies leave the tables";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Confessions, TheReadersTakeWholeRecordsClampedToTheirFields) {
  std::string records = RankingRecord(-3, 9, "Alice", "text");
  std::string wide = RankingRecord(1, 2, "x", "y");
  wide[8] = static_cast<char>(200);  // a length past the 8-byte field
  records += wide + RankingRecord(5, 5, "cut", "z").substr(0, 300);
  ReadConfessionRanking(records);
  EXPECT_EQ(ConfessionRankingCount, 2);
  EXPECT_EQ(ConfessionRanking[0].Popularity, -3);
  EXPECT_EQ(ConfessionRanking[0].Confessor, "Alice");
  EXPECT_EQ(ConfessionRanking[0].Target, "Bob");
  EXPECT_EQ(ConfessionRanking[0].Subject, "Hi");
  EXPECT_EQ(ConfessionRanking[1].Confessor.size(), 8u);
  EXPECT_EQ(ConfessionRanking[2].Id, 0);

  ReadConfessionList(ListEntry(7, "Ann", 300) + ListEntry(8, "Eve", 2) + "short");
  EXPECT_EQ(ConfessionListCount, 2);
  EXPECT_EQ(ConfessionList[0].Confessor, "Eve") << "the last received first";
  EXPECT_EQ(ConfessionList[1].RoleId, 7);
  EXPECT_EQ(ConfessionList[1].Popularity, 300);
}

TEST_F(Confessions, AHundredRankingLinesAndNoMore) {
  std::string records;
  for (int i = 1; i <= 101; ++i) records += RankingRecord(i, i, "A", "t");
  ReadConfessionRanking(records);
  OnConfessionMenuChosen(List(), 1);
  EXPECT_EQ(List().FLines.size(), 100u);
  EXPECT_EQ(List().FLines[0], "A" + std::string(11, ' ') + "Bob" + std::string(8, ' ') + "1");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 AA 01"});
}

TEST_F(Confessions, AListChosenBeforeTheReplyIsEmpty) {
  ReadConfessionList(ListEntry(7, "Ann", 3));
  ShowConfessionMenu();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 AA 01", "31 AA 03"}));
  OnConfessionMenuChosen(List(), 3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 AA 03"});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ConfG("目前没有任何告白")});
  EXPECT_FALSE(List().FShown);
}

TEST_F(Confessions, LinesAreCutAt25BytesWithoutSplittingACharacter) {
  const std::string label = ConfG("内容：");
  const auto lines = CutConfessionLines(label + std::string(60, 'a'));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 25u);
  EXPECT_EQ(lines[1].size(), 25u);
  EXPECT_EQ(lines[2].size(), 16u);
  const auto wide = CutConfessionLines(std::string(24, 'a') + ConfG("好") + "b");
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0].size(), 26u);
  EXPECT_EQ(wide[1], "b");
}

TEST_F(Confessions, TheDetailOfAHoveredLine) {
  ReadConfessionRanking(RankingRecord(1, 1, "Alice", std::string(30, 'c')));
  ShowConfessionDetail(List(), 0);
  TValentNotePop& pop = *List().FNotePop;
  EXPECT_TRUE(pop.Visible);
  ASSERT_EQ(pop.FDetailLines.size(), 7u);
  EXPECT_EQ(pop.FDetailLines[1], ConfG("告白者：") + "Alice");
  EXPECT_EQ(pop.FDetailLines[2], ConfG("对象 ： ") + "Bob");
  ShowConfessionDetail(List(), 100);
  EXPECT_FALSE(pop.Visible);
}

TEST_F(Confessions, CheeringAndDeletingAskAndCheckTheirFees) {
  Item(64589, "Token");
  ReadConfessionList(ListEntry(0x0A0B, "Ann", 3) + ListEntry(5, "", 1));
  OnConfessionCheerChosen(List(), 1);  // the nameless entry
  EXPECT_FALSE(qel_MorvOKCancelForm->FAsking);
  OnConfessionCheerChosen(List(), 2);
  ASSERT_TRUE(qel_MorvOKCancelForm->FAsking);
  EXPECT_EQ(qel_MorvOKCancelForm->FPrompt.Text, ConfG("确定要为Ann加油？需要手续费1万两"));
  qel_MorvOKCancelForm->OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ConfG("您今日已经加油过了。")});
  Carry(64589);
  OnConfessionCheerConfirmed(true, 0x0A0B);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ConfG("身上金钱不足")});
  qel_Role1->FMoney = 10000;
  OnConfessionCheerConfirmed(true, 0x0A0B);
  OnConfessionMenuChosen(List(), 4);
  ASSERT_TRUE(qel_MorvOKCancelForm->FAsking);
  EXPECT_TRUE(qel_MorvOKCancelForm->FOkButton->Visible);
  qel_MorvOKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 AA 05 0B 0A 00 00", "31 AA 04"}));
}

TEST_F(Confessions, PostingIsRefusedByTheListAndTheConditions) {
  qel_Role1->SetRoleId(kOwnId);
  ReadConfessionList(ListEntry(kOwnId, "Me", 1));
  OnConfessionMenuChosen(List(), 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ConfG("您已经告白过了")});
  ClearConfessionBoard();
  OnConfessionMenuChosen(List(), 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ConfG("您的条件不符合，请参考月老的刊登告白教学。")});
  ConfessionListCount = 999;
  OnConfessionMenuChosen(List(), 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ConfG("『告白名额已满，请等待有空的名额，再告白。』")});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
