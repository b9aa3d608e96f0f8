// What follows a shortcut slot's double-click and the multi-tool's lists:
// the map gate, the count prompt and the walk through the pages that takes
// entries back; the page search of the first- and last-page buttons; the
// profession and tool lists and what each tool line starts.
#include "windows/hud/shortcut_prompts.h"

#include "scene/scene_ctrl.h"
#include "gui/text/qel_editor.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/crafting_service.h"
#include "world/role/shortcut_pages.h"
#include "gui/text/qel_editor.h"

namespace {

constexpr uint16_t kHerb = 28001;  // an ordinary item, bag 3
constexpr uint16_t kMultiTool = 48033;

struct CraftingOpened : TCraftingService {
  std::vector<std::string> Opened;
  void OpenForTool(uint16_t code) override { Opened.push_back("recipes " + std::to_string(code)); }
  void OpenPickerForTool(uint16_t code) override {
    Opened.push_back("categories " + std::to_string(code));
  }
  ServiceSlot<TCraftingService> Slot{qel_CraftingService, this};
};

class ShortcutPromptsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    Item(kHerb, 20, 0, "草药");
    Item(kMultiTool, 30, 0, "万用工具");
    qel_Role1->ClearInventory();
    for (auto& s : qel_Role1->FShortcuts) s = ShortcutSlot{};
    for (int p = 1; p <= kShortcutPageCount; ++p)
      for (int i = 0; i < 8; ++i) shortcutpages::Slots(p)[i] = ShortcutSlot{};
    shortcutpages::SetCurrent(1);
  }
  // n entries of the herb, each put into the shortcut of the page given.
  void HoldOnPages(std::initializer_list<int> pages) {
    for (int page : pages) {
      shortcutpages::Turn(page);
      Give(kHerb);
      const int index = qel_Role1->FBagLength[3] - 1;
      ASSERT_GE(qel_Role1->PutIntoShortcut(3, index), 0);
    }
    shortcutpages::Turn(1);
  }
  int SlotsHolding(uint16_t code) {
    shortcutpages::Save();
    int n = 0;
    for (int p = 1; p <= kShortcutPageCount; ++p)
      for (int i = 0; i < 8; ++i) n += shortcutpages::Slots(p)[i].ItemCode == code;
    return n;
  }
  void Answer(const char* number) {
    qel_TextInputForm->FEditor->SetText(number);
    qel_TextInputForm->OkClick();
  }
};

TEST_F(ShortcutPromptsTest, DoubleClickTakesBackAtMostTheHeldCount) {
  HoldOnPages({1, 3, 3});
  ASSERT_EQ(SlotsHolding(kHerb), 3);
  Slot(0).DblClick();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
            G("请输入要放置「草药」的物品到装备栏的数量") + "(1..3)");
  Answer("10");
  EXPECT_EQ(SlotsHolding(kHerb), 0);
  EXPECT_EQ(qel_Role1->CountShortcutHeld(kHerb), 0) << "the entries are free again";
  EXPECT_EQ(shortcutpages::Current(), 3) << "the page of the third slot emptied";
}

TEST_F(ShortcutPromptsTest, TheWalkStopsOnThePageOfTheLastSlotEmptied) {
  HoldOnPages({1, 4, 9});
  Slot(0).DblClick();
  Answer("2");
  EXPECT_EQ(SlotsHolding(kHerb), 1);
  EXPECT_EQ(shortcutpages::Current(), 4);
  // Zero and cancel take nothing.
  shortcutpages::Turn(9);
  Slot(0).DblClick();
  Answer("0");
  EXPECT_EQ(qel_Role1->FShortcuts[0].ItemCode, kHerb);
  EXPECT_EQ(SlotsHolding(kHerb), 1);
}

TEST_F(ShortcutPromptsTest, NoPromptOnTheRefusedMaps) {
  HoldOnPages({1});
  for (int32_t map : {1741, 1750, 6457}) {
    qel_SceneCtrl->FMapNo = map;
    Slot(0).DblClick();
    EXPECT_FALSE(qel_TextInputForm->FAsking) << map;
  }
  qel_SceneCtrl->FMapNo = 1000;
  Slot(0).DblClick();
  EXPECT_TRUE(qel_TextInputForm->FAsking);
}

TEST_F(ShortcutPromptsTest, FindUsedShortcutPageFirstAndLast) {
  using shortcutpages::FindUsedShortcutPage;
  EXPECT_EQ(FindUsedShortcutPage(1), 1) << "all pages empty";
  EXPECT_EQ(FindUsedShortcutPage(2), 1);
  shortcutpages::Slots(7)[3].ItemCode = kHerb;
  shortcutpages::Slots(12)[0].ItemCode = kHerb;
  EXPECT_EQ(FindUsedShortcutPage(1), 7);
  EXPECT_EQ(FindUsedShortcutPage(2), 12);
  EXPECT_EQ(FindUsedShortcutPage(3), 1);
  shortcutpages::Slots(1)[7].ItemCode = kHerb;
  EXPECT_EQ(FindUsedShortcutPage(1), 1);
}

TEST_F(ShortcutPromptsTest, ProfessionListsAndTheirTools) {
  CraftingOpened crafting;
  Give(kMultiTool);
  ShowTab(3);
  Cell(0).RightMouseDown(0, 0, 0);
  TMorv_Form& f = *qel_MorvForm;
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, G("职业种类"));
  ASSERT_EQ(f.FLines.size(), 11u);
  EXPECT_EQ(f.FLines[6], G("炼铁"));
  EXPECT_EQ(f.FItemIndex, 0);
  Sent();

  struct TCase {
    int profession;
    std::vector<const char*> lines;
    int line;
    std::vector<std::string> sent;  // request 95's bytes
    std::vector<std::string> opened;
  } cases[] = {
      {7, {"1.打铁锤"}, 1, {testsupport::B({95, 0xD5, 0xAF, 0, 0, 60})}, {}},
      {8, {"1.打铁锤"}, 1, {testsupport::B({95, 0xD5, 0xAF, 0, 0, 60})}, {}},
      {2, {"1.锯子", "2.刨刀"}, 1, {testsupport::B({95, 0xD3, 0xAF, 0, 0, 60})}, {"recipes 45011"}},
      {4, {"1.针线包"}, 1, {testsupport::B({95, 0xCE, 0xAF, 0, 0, 60})}, {"categories 45006"}},
      {1, {"1.斧头", "2.烧炭炉"}, 2, {}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.profession);
    f.FItemIndex = -1;  // the entry was used by the first choice
    OnProfessionChosen(f, c.profession);
    EXPECT_EQ(f.FTitle, G("工具种类"));
    std::vector<std::string> lines;
    for (const char* l : c.lines) lines.push_back(G(l));
    EXPECT_EQ(f.FLines, lines);
    crafting.Opened.clear();
    f.OnLineClick(c.line);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(crafting.Opened, c.opened);
  }
}

TEST_F(ShortcutPromptsTest, TheProfessionUsesTheMultiTool) {
  Give(kMultiTool);
  ShowTab(3);
  Cell(0).RightMouseDown(0, 0, 0);
  Sent();
  qel_MorvForm->OnLineClick(10);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 11) << "the item is used";
  EXPECT_EQ(qel_MorvForm->FLines.size(), 2u) << "rod and net";
}

}  // namespace
