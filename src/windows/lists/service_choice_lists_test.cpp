// NPC services that open a list dialog, run on a game stage with the
// program's answers installed: each list shows the service's lines and its
// choice reaches the feature's handler and request.
#include "windows/lists/service_choice_lists.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "scene/effects/npc_services.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/dialogs/morv_form.h"

namespace {

std::string SvcG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ServiceChoiceLists : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    const char* names[] = {"Metal", "Wood", "Water", "Fire", "Earth"};
    for (uint16_t i = 0; i < 5; ++i) Item(static_cast<uint16_t>(37309 + i), names[i]);
  }
  void Run(int32_t service) {
    npcsvc::RunService100To236(npcsvc::TServiceCall{service, nullptr, 1});
  }
  void Choose(int32_t line) {
    ASSERT_TRUE(List().FShown);
    List().OnLineClick(line);
  }
};

TEST_F(ServiceChoiceLists, TheElixirListsSendTheChosenElixir) {
  Run(215);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Metal", "Wood", "Water", "Fire", "Earth"}));
  EXPECT_EQ(List().FTitle, SvcG("选择五行内丹"));
  Choose(2);
  // Carrying the third elixir, the conversion list leaves it out and line 3
  // is the fourth.
  Carry(37311);
  Run(216);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Metal", "Wood", "Fire", "Earth"}));
  EXPECT_EQ(List().FContext, 3);
  Choose(3);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 AF 01 02", "31 AF 07 04"}));
}

TEST_F(ServiceChoiceLists, TheWorkshopAndTokenMenusTakeTheServicesLayout) {
  Run(214);
  EXPECT_EQ(List().Left, 302);
  EXPECT_EQ(List().Top, 228);
  EXPECT_EQ(List().Width, 196) << "the size of its picture";
  EXPECT_EQ(List().Height, 144);
  EXPECT_EQ(List().FPicName, "add004");
  EXPECT_EQ(List().FLines, (std::vector<std::string>{SvcG("制作天勤武器"), SvcG("强化天勤武器")}));
  Run(227);
  EXPECT_EQ(List().FLines, (std::vector<std::string>{SvcG("根骨令牌"), SvcG("胆识令牌")}));
  Choose(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 BD 02"});
}

TEST_F(ServiceChoiceLists, TheConfessionBoardAsksForItsTablesOnce) {
  Run(208);
  EXPECT_EQ(List().FTitle, SvcG("您要使用下列哪一项功能"));
  EXPECT_EQ(List().FLines.size(), 4u);
  EXPECT_EQ(List().Width, 238);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 AA 01", "31 AA 03"}));
}

}  // namespace
