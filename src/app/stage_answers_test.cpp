// The stage's answers to the couples' and the safe-box questions, its name
// check for typed names and its busy test, on a game stage as the program
// builds it; request bodies compared byte for byte with the catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/files/dgl_dirty_word.h"
#include "foundation/text/common_ini.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/scrambled_text_writer.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/crafting_service.h"
#include "world/npc_store_service.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class StageAnswers : public GameStageFixture {
 protected:
  void TearDown() override {
    ChineseType = 0;
    qel_DirtyWord = nullptr;
    GameStageFixture::TearDown();
  }
};

TEST_F(StageAnswers, CouplesAnswersSendOneForYesAndTwoForNo) {
  struct Case {
    void (Tqel_StageCtrl::*answer)(bool, int32_t);
    bool yes;
    std::string body;
  } cases[] = {
      {&Tqel_StageCtrl::OnIntimacyAnswer, true, Bytes().u8(163).u8(10).u8(1).s},
      {&Tqel_StageCtrl::OnIntimacyAnswer, false, Bytes().u8(163).u8(10).u8(2).s},
      {&Tqel_StageCtrl::OnChildAnswer, true, Bytes().u8(163).u8(12).u8(1).s},
      {&Tqel_StageCtrl::OnChildAnswer, false, Bytes().u8(163).u8(12).u8(2).s},
  };
  for (const Case& c : cases) {
    // The tag (the inviter, or 0) does not go out.
    (stage_.get()->*c.answer)(c.yes, 10002);
    EXPECT_EQ(Sent(), std::vector<std::string>{c.body}) << c.yes;
  }
}

TEST_F(StageAnswers, TheRentReminderRenewsOnYesWhenTheMoneyCoversTheRentOrItIsNegative) {
  ASSERT_NE(qel_Role1, nullptr);
  const std::string renew = Bytes().u8(153).u8(40).u8(1).s;
  const std::string shortOfMoney = plat::Utf8ToGbk("你的金钱不足 缴月租费失败");
  struct Case {
    uint32_t money;
    int32_t rent;
    bool yes;
    bool sends;
    bool notice;
  } cases[] = {
      {5000, 5000, true, true, false},  // money equal to the rent is enough
      {5000, 5001, true, false, true},
      {0, -1, true, true, false},  // a negative rent is renewed whatever the money
      {0, 0, true, true, false},
      {5000, 100, false, false, false},
      {0, 100, false, false, false},  // no is never told about the money
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + "/" + std::to_string(c.rent));
    qel_Role1->FMoney = c.money;
    const size_t before = Notices().size();
    // The server's reminder (185/39) asks; the player answers its dialog.
    Dispatch(185, Bytes().u8(39).u32(static_cast<uint32_t>(c.rent)).s);
    ASSERT_NE(qel_OKCancelForm, nullptr);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    c.yes ? qel_OKCancelForm->OkClick() : qel_OKCancelForm->CancelClick();
    EXPECT_EQ(Sent(), c.sends ? std::vector<std::string>{renew} : std::vector<std::string>{});
    const std::vector<std::string> notices = Notices();
    ASSERT_EQ(notices.size(), before + (c.notice ? 1 : 0));
    if (c.notice) {
      EXPECT_EQ(notices.back(), shortOfMoney);
    }
  }
}

TEST_F(StageAnswers, AcceptableNames) {
  sampledata::WriteDirtyWordFile(dir_.str() + "words.dat", {plat::Utf8ToGbk("坏蛋")});
  DGL_DirtyWord words;
  ASSERT_TRUE(words.LoadFromFile(dir_.str() + "words.dat"));
  qel_DirtyWord = &words;
  const std::string big5System = "\xA8\x74\xB2\xCE";  // the traditional form of 系统 in Big5
  struct Case {
    std::string name;
    int32_t script;
    bool ok;
  } cases[] = {
      {"Abcd", 0, true},
      {plat::Utf8ToGbk("小明"), 0, true},
      {"", 0, false},
      {"a b", 0, false},
      {std::string("ab\x1F", 3), 0, false},  // a control byte
      {plat::Utf8ToGbk("系统"), 0, false},
      {plat::Utf8ToGbk("系统") + "x", 0, true},
      {"ab!c", 0, false},  // a character names may not hold
      {"x" + plat::Utf8ToGbk("坏蛋"), 0, false},
      // Typed under the traditional script, the Big5 text is taken back
      // to GB before the checks; under the simplified script the same bytes
      // are two ordinary characters.
      {big5System, 1, false},
      {big5System, 0, true},
  };
  for (const Case& c : cases) {
    ChineseType = c.script;
    EXPECT_EQ(stage_->IsAcceptableName(c.name), c.ok) << c.name << " script " << c.script;
  }
}

TEST_F(StageAnswers, BusyWhileTheShopOrTheRecipeWindowExists) {
  EXPECT_FALSE(stage_->IsBusyWithWindow());
  // An NPC's shop effect makes the record; the server's prices open the window.
  NewNpcStoreRecord(0);
  EXPECT_FALSE(stage_->IsBusyWithWindow());
  Dispatch(27, "");
  EXPECT_TRUE(stage_->IsBusyWithWindow());
  CloseNpcStoreForBattle();
  EXPECT_FALSE(stage_->IsBusyWithWindow());
  // A crafting tool opens the recipe list.
  OpenRecipeWindowForTool(41001);
  EXPECT_TRUE(stage_->IsBusyWithWindow());
}

}  // namespace
