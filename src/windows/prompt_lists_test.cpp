// The prompt handlers on a list-choice dialog filled by hand as the prompt
// builder fills it; the raw requests against their byte layouts.
#include "windows/prompt_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "windows/morv_form.h"
#include "windows/shared_dialogs.h"

namespace {

class PromptList : public GameStageFixture {
 protected:
  void Answer(bool ok) {
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  }
  TMorv_Form form;
};

TEST_F(PromptList, PrizeItemsSendThePrizeThenTheChoice) {
  form.FContext = 7;
  ConfirmPrizeItem(form, 2);
  Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x31\x32\x07", "\x31\x34\x02"}));
  ConfirmPrizeItem2(form, 1);
  Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x32\x01", 3), "\x31\x34\x01"}));
  ConfirmPrizeItem(form, 3);  // only two choices
  ConfirmPrizeItem(form, 1);
  Answer(false);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PromptList, WeaponClassAndBurstArts) {
  ConfirmWeaponClass(form, 6);
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x35\x06"});
  form.AddLine("1.art one");
  form.AddLine("2.art two");
  form.FLineTags = {0x0102, 0x0304};
  form.FContext = 0x0A0B;
  ConfirmBurstArt(form, 2);
  Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x31\x36\x0B\x0B\x0A", "\x31\x38\x04\x03\x0B\x0A"}));
  ConfirmBurstArtSlot(form, 1);
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x74\x02\x01\x0B\x0A"});
  ConfirmBurstArtSlot(form, 3);  // no such line
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
