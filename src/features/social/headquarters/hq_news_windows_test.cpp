// The organisation's war news, the headquarters bids and the war, help,
// peace and alliance messages (173, 180) laid out by hand: the news rows
// by the own organisation's part in the war, the end time, the allies and
// scrolling; the bid rows; the questions and their answers; short bodies.
#include "features/social/headquarters/hq_news_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "world/man/man.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string NewsG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A short string[20] field of the news record.
std::string NewsName20(const std::string& name) {
  std::string f(21, '\0');
  f[0] = static_cast<char>(name.size());
  f.replace(1, name.size(), name);
  return f;
}

std::string NewsRecord(const std::vector<std::string>& allies, const std::string& a,
                       const std::string& b, const std::string& c, uint32_t ticks) {
  std::string r;
  for (size_t i = 0; i < 30; ++i) r += NewsName20(i < allies.size() ? allies[i] : "");
  r += NewsName20(a) + "xx" + NewsName20(b) + "xx" + NewsName20(c) + "xx";
  return r + Bytes().u32(ticks).s;
}

class HqNews : public GameStageFixture {
 protected:
  static constexpr int16_t kOwnOrg = 41;
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->FRoleId = kOwnId;
    qel_Mans->MyRole->FRoleID = kOwnId;
    Tqel_Player* me = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId));
    (me ? me : AddPlayer(kOwnId, "Me"))->FOrgId = kOwnOrg;
    Tqel_Organization* ours = qel_Orgs->GetOrg(qel_Orgs->AddOrg(kOwnOrg));
    ours->FOrgId = kOwnOrg;
    ours->FName.Assign("Ours");
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    qel_NoteForm->FNotices.clear();
    return n;
  }
};

TEST(HqNewsTimes, WarEndTimesReadAsGameCalendarDates) {
  EXPECT_EQ(TMorv_OrgsNews::FormatWarEnd(0), "");
  EXPECT_EQ(TMorv_OrgsNews::FormatWarEnd(34560 + 2880 + 96 * 4 + 8 * 3 + 5),
            NewsG("2月5日卯时5刻"));
  EXPECT_EQ(TMorv_OrgsNews::FormatWarEnd(1), NewsG("1月1日子时1刻"));
  EXPECT_EQ(TMorv_OrgsNews::FormatWarEnd(-1), NewsG("12月30日亥时7刻"));
}

TEST_F(HqNews, TheNewsRowsFollowTheOwnOrganisationsPartInTheWar) {
  const std::string t = NewsG("，战争结束时间：");
  struct NewsCase {
    std::string a, b, c;
    std::vector<std::string> column1;
    std::string status;
  } cases[] = {
      // Every status here wraps once (25..48 bytes): an empty row follows.
      {"Ours",
       "X",
       "",
       {"X(" + NewsG("被宣战") + ")", ""},
       NewsG("本组织向") + "X" + NewsG("宣战") + t},
      {"Ours",
       "X",
       "Y",
       {"X(" + NewsG("被宣战") + ")", ""},
       NewsG("本组织向") + "X" + NewsG("宣战") + "_" + NewsG("而") + "X" + NewsG("向") + "Y" +
           NewsG("求援") + t},
      {"X", "Ours", "", {"X(" + NewsG("宣战") + ")", ""}, "X" + NewsG("向我方宣战") + t},
      {"X",
       "Y",
       "Ours",
       {"X(" + NewsG("求援") + ")", ""},
       "X" + NewsG("向") + "Y" + NewsG("宣战") + "_Y" + NewsG("向我方求援") + t},
      {"X", "Y", "Z", {}, ""},
  };
  for (const NewsCase& c : cases) {
    Dispatch(173, "\x0A" + NewsRecord({}, c.a, c.b, c.c, 0));
    ASSERT_NE(Morv_OrgsNews1, nullptr);
    ASSERT_EQ(Morv_OrgsNews1->FColumn1, c.column1) << c.a << c.b << c.c;
    if (!c.column1.empty()) {
      EXPECT_EQ(Morv_OrgsNews1->FColumn2[0], c.status) << c.a << c.b << c.c;
    }
  }
  // Every news message went to the one window.
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_OrgsNews1);
  Morv_OrgsNews1->FCloseButton->OnPress();
  EXPECT_EQ(Morv_OrgsNews1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqNews, AlliesFollowTheWarRowAndThirtyOfThemScrollToOffsetNineteen) {
  std::vector<std::string> allies;
  for (int i = 0; i < 30; ++i) allies.push_back("A" + std::to_string(i));
  Dispatch(173, "\x0A" + NewsRecord(allies, "", "", "", 0));
  TMorv_OrgsNews& w = *Morv_OrgsNews1;
  ASSERT_EQ(w.RowCount(), 30);
  EXPECT_EQ(w.FColumn2[29], NewsG("結盟"));
  for (int i = 0; i < 25; ++i) w.FDownButton->OnPress();
  EXPECT_EQ(w.FOffset, 19);
  EXPECT_EQ(w.FThumb->Top, 305);
  w.FUpButton->OnPress();
  EXPECT_EQ(w.FOffset, 18);
  // A click on a shown row selects its entry; on the track above the thumb
  // it scrolls up one.
  w.MouseDown(ssLeft, w.Left + 100, w.Top + 110 + 20 * 2 + 4);
  EXPECT_EQ(w.FSelected, 20);
  w.MouseDown(ssLeft, w.Left + 525, w.Top + 101);
  EXPECT_EQ(w.FOffset, 17);
  // The thumb dragged to the middle shows the middle.
  w.FThumb->Top = 100 + 205 / 2;
  w.FThumb->OnMove();
  EXPECT_EQ(w.FOffset, 9);
  w.CloseClick();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqNews, AShortNewsBodyIsZeroFilledAndALongOneCut) {
  Dispatch(173, "\x0A" + NewsRecord({"Pal"}, "", "", "", 0).substr(0, 30));
  ASSERT_NE(Morv_OrgsNews1, nullptr);
  EXPECT_EQ(Morv_OrgsNews1->FRecord.size(), TMorv_OrgsNews::kRecordBytes);
  EXPECT_EQ(Morv_OrgsNews1->FColumn1, std::vector<std::string>{"Pal"});
  Dispatch(173, "\x0A" + NewsRecord({}, "Ours", "X", "", 96) + std::string(50, 'z'));
  ASSERT_EQ(Morv_OrgsNews1->RowCount(), 1 + 1);  // a 42-byte status takes a second line
  EXPECT_EQ(Morv_OrgsNews1->FColumn2[0], NewsG("本组织向") + "X" + NewsG("宣战") +
                                             NewsG("，战争结束时间：") + NewsG("1月2日子时0刻"));
  Morv_OrgsNews1->CloseClick();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqNews, BidsListWholeRecordsNumberedAndTheOpenListIsKept) {
  Bytes b;
  b.u8(1).u8(6);
  for (auto [name, bid] : {std::pair{"Ours", 500000u}, {"Xy", 42u}, {"Zed", 7u}})
    b.str8(name).i64(bid);
  b.str8("Cut").u32(1);  // a torn fourth record
  Dispatch(180, b.s);
  ASSERT_NE(Morv_OrgCompetePrice1, nullptr);
  TMorv_OrgCompetePrice& w = *Morv_OrgCompetePrice1;
  EXPECT_EQ(w.FTitle, NewsG("「光明顶」竞标情况"));
  EXPECT_EQ(w.FColumn1, (std::vector<std::string>{"1_Ours", "2_Xy", "3_Zed"}));
  EXPECT_EQ(w.FColumn2, (std::vector<std::string>{"500000", "42", "7"}));
  Dispatch(180, Bytes().u8(1).u8(2).str8("New").i64(1).s);
  EXPECT_EQ(Morv_OrgCompetePrice1, &w);
  EXPECT_EQ(w.RowCount(), 3) << "ignored while the list is open";
  w.CloseClick();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqNews, BidResultsNameTheHeadquarters) {
  Dispatch(180, Bytes().u8(2).u8(1).u8(1).i64(300).s);
  Dispatch(180, Bytes().u8(2).u8(8).u8(0).i64(9).s);
  Dispatch(180, Bytes().u8(3).u8(2).i64(120).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{
                               NewsG("竞标「破军城」成功，目前最高标价：300"),
                               NewsG("竞标「五毒城」失败，目前最高标价：9"),
                               NewsG("组织竞标「贪狼城」被取代，退回标价钱：120"),
                           }));
  EXPECT_THROW(Dispatch(180, Bytes().u8(2).u8(1).u8(1).u32(3).s), std::exception);
  EXPECT_TRUE(TakeNotices().empty()) << "a torn amount is no result";
}

TEST_F(HqNews, ASiteOutsideTheEightStopsTheBidMessages) {
  for (uint8_t site : {0, 9, 255}) {
    SCOPED_TRACE(int(site));
    Dispatch(180, Bytes().u8(1).u8(site).str8("Ours").i64(5).s);
    EXPECT_EQ(Morv_OrgCompetePrice1, nullptr);
    Dispatch(180, Bytes().u8(2).u8(site).u8(1).i64(300).s);
    Dispatch(180, Bytes().u8(3).u8(site).i64(120).s);
    EXPECT_TRUE(TakeNotices().empty());
  }
}

TEST_F(HqNews, QuestionsGoToTheLeaderAndTheAnswerCarriesTheName) {
  ASSERT_NE(qel_CommandForm, nullptr);
  Dispatch(173,
           "\x01"
           "Foes");
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_CommandForm->FRequestingOrg, "Foes");
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x89\x01\x01"
                                                         "Foes",
                                                         7)});
  Dispatch(173,
           "\x08"
           "Pals");
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x89\x04\x02"
                                                         "Pals",
                                                         7)});
}

TEST_F(HqNews, AnswerNoticesDependOnWhoAsked) {
  ASSERT_NE(qel_CommandForm, nullptr);
  struct NewsCase {
    uint8_t sub, answer, flag;
    std::string notice;
  } cases[] = {
      {4, 0, 0, NewsG("我方不接受") + "Foes" + NewsG("宣战")},
      {4, 1, 1, "Foes" + NewsG("接受我方宣战")},
      {7, 1, 1, "Foes" + NewsG("接受和我方结盟")},
      {6, 2, 0, NewsG("我方不接受") + "Foes" + NewsG("谈和")},
  };
  for (const NewsCase& c : cases) {
    qel_CommandForm->FWarRequestFlag = c.flag;
    Dispatch(173, std::string{static_cast<char>(c.sub), static_cast<char>(c.answer)} + "Foes");
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << int{c.sub};
    EXPECT_EQ(qel_CommandForm->FWarRequestFlag, c.flag == 1 ? 2 : c.flag);
  }
  Dispatch(173,
           "\x09"
           "Pals");
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"Pals" + NewsG("与") + "Ours" + NewsG("解除同盟")});
}

}  // namespace
