// The bounty office's two NPC services as a player uses them: the licence
// and its refusals, and the bounty with its name and amount dialogs.
#include "features/economy/services/bounty_office.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "scene/effects/npc_services.h"
#include "tests/support/bytes.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class BountyOfficeTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    qel_Role1->FMoney = 5000;
    qel_Role1->FPKValue = 0;
    Item(kBountyLicence, 20, 0, "licence");
    TakeNotices();
  }
  void TearDown() override {
    FreePrizeHunterHandle();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  static void Answer(Tqel_TextInputForm& d, const std::string& text, bool ok = true) {
    ASSERT_TRUE(d.FAsking);
    d.FEditor->SetText(text);
    if (ok)
      d.OkClick();
    else
      d.CancelClick();
    qel_MenuHandler->ProcessQueues();
  }
};

TEST_F(BountyOfficeTest, TheLicenceIsSoldOnlyToAClearRecordWithoutOne) {
  const struct {
    const char* what;
    uint8_t pk;
    int licenceState;  // -1: none carried
    std::vector<std::string> notices;
    std::vector<std::string> sent;
  } cases[] = {
      {"a clean record", 0, -1, {}, {Bytes().u8(101).s}},
      {"a PK value of 1", 1, -1, {G("您的PK值需为零")}, {}},
      {"a licence held", 0, 0, {G("您身上已经有赏金猎人执照了")}, {}},
      {"a licence on a shortcut", 0, kStateInShortcut, {G("您身上已经有赏金猎人执照了")}, {}},
  };
  for (const auto& c : cases) {
    qel_Role1->ClearInventory();
    qel_Role1->FPKValue = c.pk;
    if (c.licenceState >= 0) Give(kBountyLicence, 0, 100, static_cast<uint8_t>(c.licenceState));
    GetPrizeHunterHandle().RequestLicence();
    EXPECT_EQ(TakeNotices(), c.notices) << c.what;
    EXPECT_EQ(Sent(), c.sent) << c.what;
  }
  // The NPC's service reaches the same controller.
  qel_Role1->ClearInventory();
  qel_Role1->FPKValue = 0;
  npcsvc::RunService0To99({16});
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(101).s});
}

TEST_F(BountyOfficeTest, ABountyAsksTheNameThenTheAmountAndChecksTheMoney) {
  npcsvc::RunService0To99({15});
  ASSERT_NE(qel_PrizeHunterHandle, nullptr);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入悬赏对象姓名"));
  Answer(*qel_TextInputForm, "Wu");
  Tqel_TextInputForm& amount = *qel_PrizeHunterHandle->FAmountDialog;
  EXPECT_EQ(amount.FPrompt.Text, G("请输入悬赏金额"));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &amount);
  Answer(amount, "5000");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(100).u8(2).raw("Wu").u32(5000).s});
  // One more than the money on hand is refused; the name is kept.
  npcsvc::RunService0To99({15});
  Answer(*qel_TextInputForm, "Wu");
  Answer(amount, "5001");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的钱不够喔")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_PrizeHunterHandle->FTarget, "Wu");
  // Cancelling the name asks no amount; cancelling the amount sends nothing.
  npcsvc::RunService0To99({15});
  Answer(*qel_TextInputForm, "Li", false);
  EXPECT_FALSE(amount.FAsking);
  npcsvc::RunService0To99({15});
  Answer(*qel_TextInputForm, "Li");
  Answer(amount, "10", false);
  // An empty amount is no number.
  npcsvc::RunService0To99({15});
  Answer(*qel_TextInputForm, "Li");
  Answer(amount, "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
