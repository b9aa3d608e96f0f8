// Message 185's safe-box, porter and master-and-apprentice answers through
// the game stage's dispatcher: the withdraw list the contents open, the
// withdrawal taking its count off its own entry, the deposit, the fee
// question reaching the porter's window, and the notice tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/porter_storage.h"
#include "features/economy/teaching/teaching_details.h"
#include "features/housing/safe_box_messages.h"
#include "tests/support/gbk.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/lists/logistics_lists.h"
#include "world/lists/sect_org_lists.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;
using testsupport::Hex;

constexpr uint16_t kGinseng = 32001, kDart = 16001, kSilk = 32002;

class SafeBoxMessagesTest : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    LogisticsState() = {};
    Item(kGinseng, "Ginseng", 0, 30);
    Item(kDart, "Dart", 0, 30);
    Item(kSilk, "Silk", 0, 30);
  }
  void TearDown() override {
    LogisticsState() = {};
    ChoiceListsFixture::TearDown();
  }
  void Send(uint8_t sub, const std::string& rest) {
    Dispatch(185, std::string(1, static_cast<char>(sub)) + rest);
  }
  static std::string Stored(uint16_t code, uint16_t value, uint8_t grade, uint16_t count) {
    return Bytes().u16(code).u16(value).u8(grade).u16(count).s;
  }
  static std::string Line(const char* name, int count) {
    std::string padded = name;
    padded.resize(24, ' ');
    return padded + "x " + std::to_string(count);
  }
};

TEST_F(SafeBoxMessagesTest, TheContentsOpenTheWithdrawListOfTheStoredKinds) {
  // An earlier, longer list leaves nothing behind.
  Send(36, Stored(kSilk, 0, 0, 1) + Stored(kSilk, 0, 0, 2) + Stored(kSilk, 0, 0, 3));
  Send(36, Stored(kGinseng, 7, 2, 5) + Stored(kDart, 0, 1, 0) + Stored(0, 0, 0, 4) +
               Stored(kDart, 0, 1, 12) +
               Bytes().u16(kSilk).u16(0).s);  // a record cut short is none
  const auto& records = LogisticsState().Records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].ItemNo, kGinseng);
  EXPECT_EQ(records[0].Value, 7);
  EXPECT_EQ(records[0].Grade, 2);
  EXPECT_EQ(records[1].ItemNo, kDart);
  EXPECT_EQ(records[1].Count, 12);
  TMorv_Form& f = List();
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, Gbk("请选择欲提领物品"));
  EXPECT_EQ(f.FPicName, "get003");
  EXPECT_EQ(f.Left, 280);
  EXPECT_EQ(f.Top, 85);
  EXPECT_EQ(f.Width, 324);
  EXPECT_EQ(f.Height, 382);
  EXPECT_EQ(f.FLines, (std::vector<std::string>{Line("Ginseng", 5), Line("Dart", 12)}));
  EXPECT_EQ(f.FLineTags, (std::vector<int32_t>{kGinseng, kDart}));
  // A click on a line hands it to the strongbox's code dialog.
  std::vector<int32_t> modes;
  LogisticsHooks().ShowStrongBox = [&modes](int32_t mode) { modes.push_back(mode); };
  const int32_t lineX = f.Left + f.FLineIndent + 2;
  const auto lineY = [&f](int32_t n) { return f.Top + f.FTextTop + n * f.FLineHeight + 2; };
  f.MouseDown(0, lineX, lineY(1));
  EXPECT_EQ(LogisticsState().PendingLine, 2);
  EXPECT_EQ(modes, std::vector<int32_t>{1});
  EXPECT_TRUE(f.FShown) << "the list stays for the strongbox's steps";
  // A right click asks the count of the line and leaves the list open.
  f.RightMouseDown(0, lineX, lineY(0));
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(LogisticsState().PendingLine, 1);
  EXPECT_TRUE(qel_TextInputForm->FAsking);
  LogisticsHooks() = {};
}

TEST_F(SafeBoxMessagesTest, AWithdrawalAddsTheItemsAndTakesTheCountOffItsOwnEntry) {
  Send(36, Stored(kGinseng, 7, 2, 5) + Stored(kDart, 0, 1, 12) + Stored(kSilk, 0, 0, 1));
  LogisticsState().PendingLine = 2;
  const int32_t dartsBefore = qel_Role1->CountItemEntries(kDart);
  Send(38, Stored(kDart, 0, 1, 3));
  EXPECT_EQ(qel_Role1->CountItemEntries(kDart), dartsBefore + 3);
  const auto& records = LogisticsState().Records;
  EXPECT_EQ(records[1].Count, 9);
  EXPECT_EQ(List().FLines[1], Line("Dart", 9));
  EXPECT_FALSE(List().FShown);
  // A record of another entry than the chosen line comes off its own entry;
  // an emptied entry keeps its place.
  Send(38, Stored(kGinseng, 7, 2, 5));
  EXPECT_EQ(records[0].ItemNo, 0);
  EXPECT_EQ(records[1].Count, 9);
  EXPECT_EQ(records[2].ItemNo, kSilk);
  // A count of 0 changes no entry, and a record of nothing stored adds its
  // items only.
  Send(38, Stored(kDart, 0, 1, 0) + Stored(kSilk, 0, 0, 0));
  EXPECT_EQ(records[1].Count, 9);
  EXPECT_EQ(records[2].Count, 1);
}

TEST_F(SafeBoxMessagesTest, ADepositSetsTheMoneyAndTakesTheItemsFromTheBags) {
  Carry(kGinseng, 4);
  qel_Role1->FMoney = 900;
  Send(35, Bytes().u32(700).s + Stored(kGinseng, 0, 0, 3));
  EXPECT_EQ(qel_Role1->FMoney, 700u);
  EXPECT_EQ(qel_Role1->CountItemEntries(kGinseng), 1);
  // A negative money ends the message there.
  Send(35, Bytes().u32(0x80000000u).s + Stored(kGinseng, 0, 0, 1));
  EXPECT_EQ(qel_Role1->FMoney, 700u);
  EXPECT_EQ(qel_Role1->CountItemEntries(kGinseng), 1);
}

TEST_F(SafeBoxMessagesTest, TheNoticeTablesAndTheirGaps) {
  const struct {
    uint8_t sub;
    std::string rest;
    const char* text;  // nullptr: nothing shown
  } cases[] = {
      {13, Bytes().u8(3).s, "对方师徒关系未打开 不能收徒"},
      {13, Bytes().u8(6).s, nullptr},
      {14, Bytes().u8(5).s, "你已经达到收徒上限"},
      {14, Bytes().u8(0).s, nullptr},
      {18, Bytes().u8(2).s, "寄给该徒弟的警告函未达3封,开除徒弟失败"},
      {18, Bytes().u8(3).s, nullptr},
      {20, Bytes().u8(4).s, "你已经寄过3封警告函给该徒弟 寄发警告函失败"},
      {21, Bytes().u8(2).s, "你的师父寄警告函给你  目前你已经收到2封警告函了"},
      {21, "", nullptr},
      {22, "", "取消警告函成功"},
      {23, "", "你的师父寄取消警告函给你"},
      {31, Bytes().u8(1).s, "已成功记忆这个地点"},
      {31, Bytes().u8(9).s, nullptr},
  };
  for (const auto& c : cases) {
    Send(c.sub, c.rest);
    EXPECT_EQ(TakeNotices(),
              c.text ? std::vector<std::string>{Gbk(c.text)} : std::vector<std::string>{})
        << int(c.sub) << " " << c.rest.size();
  }
}

TEST_F(SafeBoxMessagesTest, TheFeeQuestionWaitsForThePortersWindow) {
  // Without the window the question changes nothing.
  Send(37, Bytes().u16(kGinseng).u32(30).s);
  EXPECT_EQ(PorterStorageWindow(), nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  // The keeper's window asks the fee of a clicked item; the answer goes on
  // with the store.
  Send(40, "");
  Tquov_SaveStuffForm* w = PorterStorageWindow();
  ASSERT_NE(w, nullptr);
  Send(37, Bytes().u16(kGinseng).u32(30).s);
  EXPECT_EQ(w->FFee, 30);
  Send(37, Bytes().u16(kGinseng).u32(0x80000000u).s);
  EXPECT_EQ(w->FFee, 30);
  w->Close();
}

}  // namespace

namespace {

TEST_F(SafeBoxMessagesTest, ANewMasterAndTheApprenticeTable) {
  qel_Role1->FMasterNpc = 12;
  Send(25, Bytes().u32(4100).s + "Master-of-the-long-name");
  EXPECT_EQ(qel_Role1->FMasterNpc, 0);
  EXPECT_EQ(qel_Role1->FMasterId, 4100);
  EXPECT_EQ(qel_Role1->FMasterName.Text(), "Master-of-the-lo");
  // A negative id changes nothing.
  Send(25, Bytes().u32(0x80000000u).s + "X");
  EXPECT_EQ(qel_Role1->FMasterId, 4100);
  // The table is cleared and filled in order; a negative id ends it.
  Send(26, Bytes().u32(0x01020304).str8("Ann").u32(77).str8("Bo").u32(0x80000000u).str8("Cy").s);
  const auto& t = qel_Role1->FApprentices;
  EXPECT_EQ(Hex(std::string(t[0].begin(), t[0].begin() + 8)), "04 03 02 01 03 41 6E 6E");
  EXPECT_EQ(Hex(std::string(t[1].begin(), t[1].begin() + 7)), "4D 00 00 00 02 42 6F");
  EXPECT_EQ(t[2][4], 0);
  // A later list replaces it whole; a name cut short ends it.
  Send(26, Bytes().u32(5).str8("Di").u32(6).u8(9).s + "Ev");
  EXPECT_EQ(t[0][0], 5);
  EXPECT_EQ(t[1][0], 0);
}

}  // namespace

namespace {

TEST_F(SafeBoxMessagesTest, APlayerAsksToBecomeTheOwnApprenticeAndHearsTheAnswer) {
  constexpr int32_t kAsker = 4242;
  struct Case {
    const char* what;
    bool ok;
    uint8_t answer;
  };
  for (const Case& c : {Case{"yes", true, 1}, Case{"no", false, 2}}) {
    SCOPED_TRACE(c.what);
    AddPlayer(kAsker, "Disciple");
    Send(16, Bytes().u32(kAsker).s);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, "Disciple" + Gbk("要拜你为师"));
    EXPECT_EQ(qel_OKCancelForm->FTag, 0);
    EXPECT_EQ(TeachingView().MasterId, kAsker);
    EXPECT_EQ(TeachingView().MasterName, "Disciple");
    Sent();
    if (c.ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
    // Request 153 sub 16: the asker's id and 1 for yes, 2 for no.
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(153).u8(16).u32(kAsker).u8(c.answer).s});
  }
  // Someone not online is the pending partner without a question; a short
  // body or a negative id changes nothing.
  Send(16, Bytes().u32(9999).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(TeachingView().MasterId, 9999);
  EXPECT_EQ(TeachingView().MasterName, "");
  Send(16, Bytes().u16(7).s);
  Send(16, Bytes().u32(0x80000000u).s);
  EXPECT_EQ(TeachingView().MasterId, 9999);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  TeachingView() = {};
}

}  // namespace

namespace {

TEST_F(SafeBoxMessagesTest, ExpelledByTheMasterASectMemberNotYetConfirmedLosesAFifthOfHisLevels) {
  struct Case {
    const char* what;
    uint16_t sect;
    uint8_t confirmed;
    uint16_t skill, art;  // the levels after 10 and 13
  };
  const Case cases[] = {{"no sect", 0, 0, 10, 13},
                        {"a sect not confirmed", 5, 0, 8, 10},
                        {"a confirmed member", 5, 1, 10, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqel_Role& role = *qel_Role1;
    role.SetFactionId(c.sect);
    qel_Factions->FOwnSectMarker = c.confirmed;
    role.FMasterId = 4100;
    role.FSpecialSkills[0].Level = 10;
    role.FSpecialSkills[14].Level = 3;
    role.FKongfu[0].KongfuId = 1201;
    role.FKongfu[0].Level = 13;
    role.FKongfu[49].Level = 1;
    TakeNotices();
    Send(19, "");
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("你的师父已经把你开除了")});
    EXPECT_EQ(role.FMasterId, 0);
    EXPECT_EQ(role.FSpecialSkills[0].Level, c.skill);
    EXPECT_EQ(role.FKongfu[0].Level, c.art);
    // 2.4 rounds to 2 and 0.8 to 1.
    EXPECT_EQ(role.FSpecialSkills[14].Level, c.skill == 8 ? 2 : 3);
    EXPECT_EQ(role.FKongfu[49].Level, 1);
    EXPECT_EQ(role.FKongfu[0].KongfuId, 1201) << "the art stays";
  }
  qel_Factions->FOwnSectMarker = 0;
}

}  // namespace
