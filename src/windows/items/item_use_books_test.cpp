// Manuals, secret books, the restore list and the elixirs: the refusals
// by art level and by the hour, the secret book's question, the bounded
// restore list, and the pills and elixirs that may not be taken twice.
#include <algorithm>

#include "features/growth/drill_points.h"
#include "gui/qel_menu_handler.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "windows/items/item_menus.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr uint16_t kArt = 3100;

class ItemBooksTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    for (uint16_t code : {57001, 57701, 33704, 28216, 28217, 28218, 28219, 28249, 28250, 28282,
                          58522, 57702})
      Item(code, 30, 0, "书").ReqKongfuId = kArt;
    ItemUseWorld().ArtName = [](uint16_t) { return G("太极"); };
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  }
  void TearDown() override {
    plat::SetLocalTimeSource(nullptr);
    TItemUseWorld& w = ItemUseWorld();
    w.ArtName = nullptr;
    w.SecretBookLevel = nullptr;
    w.PillCounter = nullptr;
    ItemUseFixture::TearDown();
  }
  void UseAlone(uint16_t code) {
    qel_Role1->ClearInventory();
    Give(code);
    ShowTab(3);
    TakeNotices();
    Cell(0).RightMouseDown(0, 0, 0);
  }
  void At(int hour, int minute) {
    plat::SetLocalTimeSource([hour, minute] {
      plat::LocalTimeRec t;
      t.year = 2026;
      t.month = 12;
      t.day = 15;
      t.hour = hour;
      t.minute = minute;
      return t;
    });
  }
  void CloseDrill() {
    if (dosk_DrillWugon1) dosk_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
  }
  void KnowArt(uint16_t level) {
    qel_Role1->FKongfu[0].KongfuId = kArt;
    qel_Role1->FKongfu[0].Level = level;
  }
};

TEST_F(ItemBooksTest, ManualsRaiseOnlyKnownArtsBelow200AndRestDuringTheEvening) {
  struct Case {
    const char* what;
    int hour, minute;
    int level;  // -1: the art is not known
    uint16_t code;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"unknown art", 10, 0, -1, 57701, G("太极") + G("等级不足")},
      {"art at 200", 10, 0, 200, 57701, G("太极") + G("等级超过200级")},
      {"secret manual at 19:59", 19, 59, -1, 57001, G("太极") + G("等级不足")},
      {"secret manual at 21:00", 21, 0, 50, 57001, G("活动期间无法使用")},
  };
  for (const Case& c : cases) {
    qel_Role1->FKongfu[0] = KongfuSlot{};
    if (c.level >= 0) KnowArt(static_cast<uint16_t>(c.level));
    At(c.hour, c.minute);
    UseAlone(c.code);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.what;
    EXPECT_TRUE(Codes().empty()) << c.what;
  }
}

TEST_F(ItemBooksTest, ASecretBookWithoutANameAsksWithAnEmptyName) {
  UseAlone(33704);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("条件不足,无法阅读")});
  ItemUseWorld().SecretBookLevel = [](uint16_t) { return 150; };
  UseAlone(33704);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
            G("「使用秘笈,将可获得") + G("武功") + "150" + G("级，确定要使用吗？」"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Codes(), std::vector<int>{11});
}

TEST_F(ItemBooksTest, TheRestoreListStopsAtTheDialogsTableOfCodes) {
  qel_Role1->ClearInventory();
  Give(58522);
  for (int i = 0; i < 400 && qel_Role1->AddItem(57702, 0, 6, 0); ++i) {
  }
  ShowTab(3);
  Cell(0).RightMouseDown(0, 0, 0);
  ASSERT_TRUE(qel_MorvForm->FShown);
  EXPECT_EQ(qel_MorvForm->FLines.size(), TMorv_Form::kLineItemNos);
  EXPECT_EQ(qel_MorvForm->LineItemNo(TMorv_Form::kLineItemNos - 1), 57702);
  qel_MorvForm->CloseForm();
}

TEST_F(ItemBooksTest, TheTreasureBookListHoldsTheOlderNumbersInTableOrder) {
  // After the fixture's 57701: 57857, a treasure book no secret book makes;
  // 33553, made of 57237; 33617, a sect manual among the older numbers.
  Item(57857, 30, 0, "残宝典");
  Item(33553, 30, 0, "旧宝典");
  Item(33617, 30, 0, "抄本");
  Item(57237, 30, 0, "秘本");
  Item(56001, 30);
  Item(48024, 30);
  UseAlone(48024);
  TMorv_Form& f = *qel_MorvForm;
  ASSERT_TRUE(f.FShown);
  ASSERT_TRUE(f.OnLineClick);
  f.OnLineClick(2);  // the treasure books
  const std::vector<uint16_t>& ids = ItemMenuData().BookIds;
  std::vector<uint16_t> listed;
  for (uint16_t b : ids)
    if (b == 57857 || b == 33553 || b == 33617 || b == 57701) listed.push_back(b);
  EXPECT_EQ(listed, (std::vector<uint16_t>{57701, 57857, 33553}));
  EXPECT_EQ(f.FTitle, G("选 择 欲 合 定 的 宝 典"));
  ASSERT_EQ(f.FLines.size(), ids.size());
  const auto line = static_cast<int32_t>(std::find(ids.begin(), ids.end(), 33553) - ids.begin()) + 1;
  EXPECT_EQ(f.FLines[static_cast<size_t>(line - 1)], G("旧宝典"));
  // 33553 is made of five 57237 and 15 fragments.
  Give(56001, 0, 0, 0, 15);
  Give(57237, 0, 0, 0, 5);
  ASSERT_TRUE(f.OnLineClick);
  f.OnLineClick(line);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA3\x13\x02\x11\x83\x00\x00", 7)});
  f.CloseForm();
  ItemMenuData() = TItemMenuData{};
}

TEST_F(ItemBooksTest, TheCombineBookCountsOnlyTheSecretBooksOfTheBookBag) {
  // 19 secret books and books on either side of 57001..57499 do not open
  // the list; the twentieth does.
  Item(58520, 30, 0, "合书");
  for (uint16_t code : {57000, 57499, 57500}) Item(code, 30);
  qel_Role1->ClearInventory();
  Give(58520);
  Give(57001, 0, 0, 0, 18);
  Give(57499);
  Give(57000, 0, 0, 0, 3);
  Give(57500, 0, 0, 0, 3);
  ShowTab(3);
  TakeNotices();
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你身上要有20本以上的秘本才能换宝典")});
  EXPECT_FALSE(qel_MorvForm->FShown);
  Give(57001);
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(qel_MorvForm->FShown);
  EXPECT_EQ(qel_MorvForm->FTitle, G("选 择 欲 合 定 的 宝 典"));
  qel_MorvForm->CloseForm();
  ItemMenuData() = TItemMenuData{};
}

TEST_F(ItemBooksTest, PillsAndElixirsRefuseWhileTheirEffectRuns) {
  ItemUseWorld().PillCounter = [](int) { return 2; };
  UseAlone(28219);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("只能吃两颗唷")});
  EXPECT_TRUE(Sent().empty());
  ItemUseWorld().PillCounter = nullptr;
  UseAlone(28219);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA6\x09\x01", 3)});

  qel_Role1->ClearInventory();
  Give(28249, 5, 7);
  ShowTab(3);
  Cell(0).RightMouseDown(0, 0, 0);
  // Request 158, 80: record 8, 1, item 28249 (value 5, grade 7).
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\x9E\x50\x08\x01\x59\x6E\x05\x00\x07", 9)});
  UseAlone(28250);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("丹药药效中...")});
  UseAlone(28249);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("朝阳无极丹药效中...")});
  EXPECT_TRUE(Sent().empty());
  // The effect runs in the life skills' timed slot 8: the server's end of
  // the slot lets the elixirs be taken again.
  Dispatch(188, std::string{95, 8, 0});
  UseAlone(28250);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\x9E\x50\x09\x01\x5A\x6E\x00\x00\x64", 9)});
}

TEST_F(ItemBooksTest, TheSunMoonStarAndIcePillsWaitForTheirTimer) {
  // Pill k runs on the life-skill timer k + 1, which the server starts and
  // ends with message 188/91 (timer, 1 start / 0 end).
  struct Case {
    uint16_t code;
    char timer;
    const char* running;
  } cases[] = {{28216, 1, "烈日丹药效中..."},
               {28217, 2, "月痕丹药效中..."},
               {28218, 3, "星梦丹药效中..."},
               {28282, 4, "寒冰丹药效中..."}};
  for (const Case& c : cases) {
    Dispatch(188, std::string{91, c.timer, 1});
    UseAlone(c.code);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.running)}) << c.code;
    EXPECT_TRUE(Sent().empty()) << c.code;
    EXPECT_EQ(qel_Role1->CountItemEntries(c.code), 1) << c.code;
    // Another timer running does not hold this pill back.
    Dispatch(188, std::string{91, c.timer, 0});
    Dispatch(188, std::string{91, static_cast<char>(c.timer % 4 + 1), 1});
    UseAlone(c.code);
    EXPECT_TRUE(TakeNotices().empty()) << c.code;
    // Request 158, 74, pill number, 1.
    const std::string request{'\x9E', 74, c.timer, 1};
    EXPECT_EQ(Sent(), std::vector<std::string>{request}) << c.code;
    Dispatch(188, std::string{91, static_cast<char>(c.timer % 4 + 1), 0});
  }
}

TEST_F(ItemBooksTest, DrillItemsOpenTheDrillWindowExceptOnTheSceneMap1802) {
  Item(28285, 30, 0, "武曲周天丹(小)");
  // The scene's map decides, wherever the own character stands.
  struct Case {
    int32_t sceneMap;
    bool opens;
  } cases[] = {{1802, false}, {100, true}};
  const int32_t savedRoleId = qel_Role1->FRoleId;
  qel_Role1->FRoleId = 50007;  // a player, not staff
  for (const Case& c : cases) {
    CloseDrill();
    qel_SceneCtrl->FMapNo = c.sceneMap;
    OwnMan()->SetMap(100);
    UseAlone(28285);
    const std::vector<std::string> notices = TakeNotices();
    if (c.opens) {
      EXPECT_TRUE(notices.empty()) << c.sceneMap;
    } else {
      EXPECT_EQ(notices, std::vector<std::string>{G("此处无法修练武功")}) << c.sceneMap;
      EXPECT_TRUE(Sent().empty()) << c.sceneMap;
    }
    EXPECT_EQ(dosk_DrillWugon1 != nullptr, c.opens) << c.sceneMap;
  }
  CloseDrill();
  qel_Role1->FRoleId = savedRoleId;
}

}  // namespace
