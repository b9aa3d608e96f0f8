// The family menu handlers on a list-choice dialog filled by hand as the
// list builders fill it; the child requests against their byte layouts.
#include "windows/child_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/morv_form.h"

namespace {

class ChildList : public GameStageFixture {
 protected:
  TMorv_Form form;
};

TEST_F(ChildList, GuardianAndFetchRequests) {
  GuardianChoice(form, 2);
  GuardianChoice(form, 4);  // no such choice
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA4\x04\x02"});
  form.AddLine("Tom");
  form.AddLine("Amy");
  form.FLineTags = {0x0102, 0x0304};
  form.FLineData = {"0", "1"};
  FetchChild(form, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA4\x07\x02\x01"});
  FetchChild(form, 2);
  EXPECT_TRUE(Sent().empty());
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "Amy" + plat::Utf8ToGbk("已被接回"));
}

TEST_F(ChildList, CancelPutsEveryCountBackToZeroInItsColumn) {
  form.AddLine(ChildShopLine("rice", 12));
  form.AddLine(ChildShopLine("a name longer than twenty bytes", 3));
  EXPECT_EQ(form.FLines[0], "rice" + std::string(16, ' ') + "        12");
  ClearBuyCounts(form);
  EXPECT_EQ(form.FLines[0], "rice" + std::string(16, ' ') + "         0");
  EXPECT_EQ(form.FLines[1], "a name longer than t         0");
}

}  // namespace
