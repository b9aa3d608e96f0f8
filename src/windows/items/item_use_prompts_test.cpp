// Item uses that ask first or arm a target cursor: per code the refusal,
// the question and its tag, the prompt, or the cursor kind and file; the
// answers and the bytes they send; the same items used from a shortcut
// slot.
#include "gui/cursor/qel_cursor.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use_fixture.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/shortcut_image.h"

namespace {

class ItemPromptsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    for (uint16_t code :
         {33719, 37158, 37156, 58264, 58265, 63523, 63524, 48026, 48027, 58399, 58400, 63553,
          58182, 58526, 40270, 40790, 37007, 44232, 45028, 45029, 58106, 58107, 37012, 48036,
          58108})
      Item(code, 30, 0, "物品");
    qel_SceneCtrl->FMapNo = 100;
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  }
  // The server's skill update (message 118: group 190, the farmer's index
  // 8, field 1 its level, then the value's sign byte and 32 bits).
  void FarmerLevel(uint8_t level) {
    std::string body{static_cast<char>(190), 8, 1, 1};
    for (int i = 0; i < 4; ++i) body += static_cast<char>(i == 0 ? level : 0);
    Dispatch(118, body);
  }
  void TearDown() override {
    ItemUseState() = TItemUseState{};
    ItemUseWorld().PetFoodMode = nullptr;
    ItemUseFixture::TearDown();
  }
  // The item alone (after `others`) in the bag, right-clicked.
  void UseAlone(uint16_t code) {
    qel_Role1->ClearInventory();
    Give(code);
    ShowTab(3);
    TakeNotices();
    Cell(0).RightMouseDown(0, 0, 0);
  }
  std::string Question() const {
    return qel_OKCancelForm && qel_OKCancelForm->FAsking ? qel_OKCancelForm->FPrompt.Text
                                                         : std::string();
  }
  void AnswerYes() { qel_OKCancelForm->OkClick(); }
};

TEST_F(ItemPromptsTest, TheLearningPointStoresAskAtTheirLimitsAndMoveThePointsOnYes) {
  struct Case {
    uint16_t code;
    uint16_t points;
    const char* refusal;   // null: asks
    const char* question;  // asked
    uint16_t after;        // the points after the yes
  };
  const Case cases[] = {
      {63523, 24999, "学点为25000以上才能记忆", nullptr, 0},
      {63523, 25000, nullptr, "确定现在要记忆学点吗？", 0},
      {63524, 40201, "学点为40200以下才能记忆", nullptr, 0},
      {63524, 40200, nullptr, "确定现在要把学点取出？", 65200},
      {58264, 10000, nullptr, "确定现在要记忆学点吗？", 0},
      {58265, 55201, "学点为55200以下才能记忆", nullptr, 0},
      {48026, 65199, "学点为65200才能记忆", nullptr, 0},
      {48026, 65200, nullptr, "确定现在要记忆学点吗？", 0},
      {48027, 1, "学点为零才能使用", nullptr, 0},
      {48027, 0, nullptr, "确定现在要把学点取出？", 65200},
  };
  for (const Case& c : cases) {
    qel_OKCancelForm->FAsking = false;
    qel_Role1->FLearnPoints = c.points;
    qel_ItemForm1->SetVisible(true);
    UseAlone(c.code);
    if (c.refusal) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.refusal)}) << c.code << " " << c.points;
      EXPECT_EQ(Question(), "") << c.code;
      continue;
    }
    EXPECT_EQ(Question(), G(c.question)) << c.code << " " << c.points;
    EXPECT_EQ(qel_OKCancelForm->FTag, 0) << "the tag is the entry's index";
    EXPECT_TRUE(Codes().empty()) << "nothing is used before the answer";
    AnswerYes();
    EXPECT_EQ(Codes(), std::vector<int>{11}) << c.code;
    EXPECT_EQ(qel_Role1->FLearnPoints, c.after) << c.code;
  }
}

TEST_F(ItemPromptsTest, KeysTokensBooksAndTheDollCartCheckBeforeTheyAsk) {
  // A key without its box refuses; with it, asks.
  UseAlone(37158);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("需有「经典秘宝」才能开启")});
  Give(37156);
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(Question(), G("确定使用「经典秘钥」开启宝箱吗？"));
  qel_OKCancelForm->FAsking = false;
  // The graduation token needs a sect.
  UseAlone(33719);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你没有门派 无法使用此指令")});
  // Eight full books make one.
  UseAlone(63553);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("记忆天书(满)不足！")});
  Give(58182, 0, 100, 0, 8);
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(Question(), G("确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？"));
  qel_OKCancelForm->FAsking = false;
  // The doll cart needs twenty dolls; on yes, request 158, 82 and the item.
  UseAlone(58526);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("身上需有20只替身娃娃")});
  qel_Role1->ClearInventory();
  Give(58526, 3, 7);
  Give(40270, 0, 100, 0, 20);
  Cell(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(Question(), G("确定要将替身娃娃集合为娃娃车吗?"));
  AnswerYes();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Code 58526, value 3 and the doll's bag slot (0), not its grade (7).
  EXPECT_EQ(sent[0], std::string("\x9E\x52\x9E\xE4\x03\x00\x00", 7));
}

TEST_F(ItemPromptsTest, ThePetFoodPromptIsCutBetweenCharactersAndTheCountChecked) {
  // 40 two-byte characters: the name is cut to 72 bytes, the prompt to 88.
  std::string name;
  for (int i = 0; i < 40; ++i) name += G("猫");
  const std::string prompt = PetFoodPrompt(name, 250);
  EXPECT_LE(prompt.size(), 88u);
  EXPECT_EQ(prompt.rfind(G("请输入『"), 0), 0u);
  size_t i = 0;
  while (i < prompt.size()) i += static_cast<uint8_t>(prompt[i]) >= 128 ? 2 : 1;
  EXPECT_EQ(i, prompt.size()) << "no character is cut in half";
  EXPECT_EQ(PetFoodPrompt(G("鱼干"), 3), G("请输入『鱼干』的喂养数量") + " 1..3");

  // With the pet panel's mode off, nothing at all.
  UseAlone(40790);
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  ItemUseWorld().PetFoodMode = [] { return uint8_t{1}; };
  qel_Role1->ClearInventory();
  Give(40790, 0, 100, 0, 3);
  Cell(0).RightMouseDown(0, 0, 0);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入『物品』的喂养数量") + " 1..3");
  SendPetFood(true, 4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入正确数字")});
  SendPetFood(true, 251);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入正确数字")});
  EXPECT_TRUE(Sent().empty());
  SendPetFood(true, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x40\x56\x9F\x03\x00", 6)});
}

TEST_F(ItemPromptsTest, TargetCursorsArmTheirKindAndFileOrRefuse) {
  struct Case {
    const char* what;
    std::function<void()> set;
    uint16_t code;
    const char* refusal;  // null: armed
    int kind;
    const char* file;
    bool hidden;
  };
  const std::vector<Case> cases = {
      {"fireworks", [] {}, 37007, nullptr, 44, "cursor\\cur46_01.ani", true},
      {"pumpkin without the farmer's level", [] {}, 44232, "农夫技能等级必须5级以上", 0, "", true},
      {"pumpkin at farmer level 4", [this] { FarmerLevel(4); }, 44232, "农夫技能等级必须5级以上",
       0, "", true},
      {"pumpkin at farmer level 5 outside an organisation", [this] { FarmerLevel(5); }, 44232,
       "你不是组织成员", 0, "", true},
      {"campfire in a house", [] { qel_SceneCtrl->FSceneKind = kSceneKindHouse; }, 45028,
       "此地不能生火", 0, "", false},
      {"campfire", [] {}, 45028, "找个好地方，起个火烤肉去罗", 51, "cursor\\Cur56_02.ani", true},
      {"meat", [] {}, 45029, "放置营火堆上即可烤肉", 51, "cursor\\Cur57_02.ani", true},
      {"snowman outside an organisation", [] {}, 58106, "你不是组织成员", 0, "", true},
      {"snowball", [] {}, 58107, nullptr, 57, "cursor\\cur60_02.ani", true},
  };
  for (const Case& c : cases) {
    qel_SceneCtrl->FSceneKind = kSceneKindWorld;
    qel_Cursor->Reset();
    qel_ItemForm1->SetVisible(true);
    qel_MenuHandler->ProcessQueues();
    c.set();
    UseAlone(c.code);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(TakeNotices(),
              c.refusal ? std::vector<std::string>{G(c.refusal)} : std::vector<std::string>{})
        << c.what;
    if (c.kind != 0) {
      EXPECT_EQ(qel_Cursor->Kind, c.kind) << c.what;
      EXPECT_EQ(qel_Cursor->SlotFile(c.kind), c.file) << c.what;
    }
    EXPECT_EQ(!qel_ItemForm1->Visible, c.hidden) << c.what;
    EXPECT_TRUE(Codes().empty()) << c.what << ": nothing is sent before the click";
  }
}

TEST_F(ItemPromptsTest, FromASlotTheStoreFindsItsEntryFirstAndTheFireworksRememberTheSlot) {
  qel_Role1->FLearnPoints = 65200;
  qel_Role1->ClearInventory();
  Give(48026);
  qel_Role1->SetShortcutSlot(0, 3, 0);
  qel_ControlForm->FShortcutSlots[0]->RightMouseDown(0, 0, 0);
  EXPECT_EQ(Question(), G("确定现在要记忆学点吗？"));
  EXPECT_EQ(qel_Role1->FShortcuts[0].ItemCode, 0) << "the slot lets the entry go first";
  AnswerYes();
  EXPECT_EQ(Codes(), std::vector<int>{11});

  qel_Role1->ClearInventory();
  Give(37007);
  qel_Role1->SetShortcutSlot(2, 3, 0);
  qel_ControlForm->FShortcutSlots[2]->RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_Cursor->Kind, 44);
  EXPECT_EQ(qel_Cursor->ItemSlot, 2);
  EXPECT_EQ(qel_Role1->FShortcuts[2].ItemCode, 0);
}

TEST_F(ItemPromptsTest, TheTextFireworksGoBackToTheirSlotWhenThePromptIsCancelled) {
  // From slot 3: the slot lets the item go while the text is asked for.
  Bind(37012, 3, 0, 200);
  Slot(3).RightMouseDown(0, 0, 0);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入烟火要产生的字(最多8个字)"));
  EXPECT_EQ(qel_Role1->FShortcuts[3].ItemCode, 0);
  qel_TextInputForm->CancelClick();
  const ShortcutSlot& back = qel_Role1->FShortcuts[3];
  EXPECT_EQ(back.ItemCode, 37012);
  EXPECT_EQ(back.Value, 0);
  EXPECT_EQ(back.Grade, 200);
  EXPECT_EQ(back.Filled, 1);
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[0]), kStateInShortcut);

  // From the bag after a slot use: no slot is given the item.
  for (auto& s : qel_Role1->FShortcuts) s = ShortcutSlot{};
  qel_Role1->Bag(3)[0].State = 0;
  UseFromCell(37012);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->CancelClick();
  for (const ShortcutSlot& s : qel_Role1->FShortcuts) EXPECT_EQ(s.ItemCode, 0);
  EXPECT_TRUE(Codes().empty()) << "nothing is sent on a cancel";
}

TEST_F(ItemPromptsTest, AWishOfBlanksDoesNothingAndALongWishKeepsItsFirst32Bytes) {
  // The wide blank is the pair A1 40; a 40 that ends another character
  // is part of that character.
  const std::string wide("\xA1\x40", 2);
  const std::string long40(40, 'w');
  const std::string endsIn40("\x81\x40", 2);
  const struct {
    const char* what;
    std::string text;
    bool armed;
    std::string kept;
  } cases[] = {
      {"blanks and control bytes", " \t\x01 ", false, ""},
      {"wide blanks around a space", wide + " " + wide, false, ""},
      {"a 40-byte wish", long40, true, long40.substr(0, 32)},
      {"a wish kept with its blanks", wide + "hi ", true, wide + "hi "},
      {"a character ending in 40", endsIn40, true, endsIn40},
  };
  for (const auto& c : cases) {
    qel_Cursor->Reset();
    qel_Cursor->SetKind(0);
    qel_CommandForm->FActionText.clear();
    UseAlone(58108);
    ASSERT_TRUE(qel_TextInputForm->FAsking) << c.what;
    EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入你的许愿语")) << c.what;
    EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 32) << c.what;
    qel_TextInputForm->FEditor->SetText(c.text);
    qel_TextInputForm->OkClick();
    EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 16) << c.what;
    EXPECT_EQ(qel_Cursor->Kind == 58, c.armed) << c.what;
    EXPECT_EQ(qel_CommandForm->FActionText, c.kept) << c.what;
  }
}

}  // namespace
