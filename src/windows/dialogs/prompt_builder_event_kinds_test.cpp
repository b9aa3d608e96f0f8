// The prompts of fixed texts and received data: kind and data in, title,
// lines, mode and handler out, with data cut short and over-long; the
// locks of the treasure list, the queued slot-machine board, the refusal
// while a list is open, and the opening paths that reach them in play.
#include <algorithm>
#include <set>

#include "app/stage_ctrl.h"
#include "net/qel_commute.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

class PromptEventKinds : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    for (uint16_t code : {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093})
      Item(code, "prize");
    Item(58591, "Gold");
    Item(58592, "Jade");
    Item(37269, "Cherry");
    qel_Role1->ClearInventory();
  }
  void Close() { List().CloseForm(); }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  std::vector<std::string> Gs(std::initializer_list<const char*> lines) {
    std::vector<std::string> out;
    for (const char* l : lines) out.push_back(G(l));
    return out;
  }
  std::string Question() const {
    return qel_OKCancelForm->FAsking ? qel_OKCancelForm->FPrompt.Text : std::string();
  }
};

TEST_F(PromptEventKinds, EachKindSetsItsTitleLinesModeAndHandler) {
  struct TCase {
    uint8_t kind;
    std::string data;
    const char* title;
    std::vector<std::string> lines;
    uint8_t mode;
    bool chooses;
    int32_t left;
  };
  const std::string pad22 = std::string(22 - 10, ' ');  // "1.人物三转" is 10 bytes
  const TCase cases[] = {
      {3, "\x03", "请选择要兑换的奖品", std::vector<std::string>(10, "prize"), 1, true, 30},
      {4, "7", "请选择要兑换的奖品", {"Gold", "Jade"}, 1, true, 30},
      {26, "", "请选择要兑换的奖品", {"Gold", "Jade"}, 1, true, 30},
      {5, "", "请选择武器类别",
       Gs({"1.制作『爪』类武器", "2.制作『刀』类武器", "3.制作『枪』类武器", "4.制作『剑』类武器",
           "5.制作『鞭』类武器", "6.制作『棍』类武器"}),
       1, true, 50},
      {8, "", "凌波微步", Gs({"加速行走", "记忆此地", "选择欲前往的记忆点"}), 1, true, 30},
      {12, "", "更改外号及名称", Gs({"1.更改外号", "2.更改名称(需扣除游戏点数100点)"}), 1, true,
       20},
      {15, Bytes().u8(1).u8(3).u8(0).u8(1).s, "宝藏      使用次数/总数",
       {G("1.人物三转") + pad22 + "1/3", G("2.属性提升") + pad22 + "0/1",
        G("3.随机财富           不 限")},
       1, true, 50},
      {17, "", "请选择欲前往岛屿", Gs({"神龙岛", "侠客岛", "冰火岛", "桃花岛"}), 1, true, 30},
      {22, "", "原料储藏箱", Gs({"1.存入", "2.领取"}), 1, true, 20},
      // The team: 16 bytes a name, zero-padded; a last short piece is a line.
      {20, std::string("Ann\0\0\0\0\0\0\0\0\0\0\0\0\0Bob", 19), "队伍成员", {"Ann", "Bob"}, 1,
       false, 30},
      // Records of 4 bytes; a trailing part record is not listed.
      {19, Bytes().u16(37269).u8(2).u8(0).u16(37269).u8(1).u8(5).u8(9).s, "特殊物品使用纪录",
       {"  Cherry" + std::string(20, ' ') + "2/N", "  Cherry" + std::string(20, ' ') + "1/5"}, 2,
       false, 20},
      {46, Bytes().u16(37269).u8(0).u8(3).s, "特殊物品领取纪录",
       {"  Cherry" + std::string(20, ' ') + "0/3"}, 2, false, 20},
      {16, Bytes().u16(37269).u16(40).u8(1).s, "苍澜戳戳乐",
       {"1.Cherry (" + G("「每格」所需点数:40点") + ")"}, 2, true, 20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    FillChoiceListByPrompt(0, c.kind, c.data);
    ASSERT_TRUE(List().FShown);
    EXPECT_EQ(List().FTitle, G(c.title));
    EXPECT_EQ(List().FLines, c.lines);
    EXPECT_EQ(List().FMode, c.mode);
    EXPECT_EQ(static_cast<bool>(List().OnLineClick), c.chooses);
    EXPECT_EQ(List().FLineIndent, c.left);
    Close();
  }
}

TEST_F(PromptEventKinds, TheTreasureListLocksTheRewardsUsedUp) {
  // (3, 3) used up, (0, 5) open, the rest open.
  const std::string data = Bytes().u8(3).u8(3).u8(0).u8(5).u8(1).u8(2).u8(2).u8(1).u8(0).u8(1).s;
  FillChoiceListByPrompt(0, 1, data);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FLines.size(), 6u);
  EXPECT_EQ(List().FLines[0], G("1.任督丹") + std::string(14, ' ') + "3/3");
  EXPECT_EQ(List().FLines[5], G("6.随机财富           不 限"));
  EXPECT_TRUE(List().FLinesLocked);
  EXPECT_TRUE(List().FLockedLines[0]);
  EXPECT_FALSE(List().FLockedLines[1]);
  EXPECT_TRUE(List().FLockedLines[3]) << "2 of 1 is used up too";
  EXPECT_FALSE(List().FLockedLines[5]) << "the random fortune is never locked";

  // A line that is not locked asks and sends its reward.
  List().CloseForm();
  List().OnLineClick(2);
  EXPECT_EQ(Question(), G("确定选择「生日祝福」"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 38 02"});
}

TEST_F(PromptEventKinds, ListsThatNeedAllTheirEntriesAreNotShownWhenCutShort) {
  struct TCase {
    uint8_t kind;
    std::string data;
  } cases[] = {
      {1, Bytes().u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(7).u8(8).u8(9).s},  // 9 of 10 bytes
      {15, Bytes().u8(1).u8(2).u8(3).s},
      {9, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    FillChoiceListByPrompt(0, c.kind, c.data);
    EXPECT_FALSE(List().FShown);
    EXPECT_TRUE(List().FLines.empty());
  }
}

TEST_F(PromptEventKinds, MemoryPointsNameTheirPlacesAndAnUnknownPurposeChoosesNothing) {
  qel_SceneCtrl->FMapNo = 1000;
  // The server puts art 1305 into the light-foot slot (7).
  Dispatch(110, std::string("\x07\x19\x05", 3));
  // Purpose 4: no title, no handler; records of 6 bytes, a part record dropped.
  const std::string records =
      Bytes().u16(9351).u16(12).u16(345).u16(0).u16(0).u16(0).u16(5000).u8(1).s;
  FillChoiceListByPrompt(0, 9, "\x04" + records);
  ASSERT_TRUE(List().FShown);
  EXPECT_TRUE(List().FTitle.empty());
  EXPECT_FALSE(List().OnLineClick);
  EXPECT_EQ(List().FLines,
            (std::vector<std::string>{"1." + G("云南") + "          X:12    Y:345   ",
                                      "2." + G("无纪录")}));
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{9351, 0}));
  Close();

  // Played: the lightness art's menu carries the records to the travel list.
  FillChoiceListByPrompt(0, 8, records);
  EXPECT_EQ(List().FLineData, std::vector<std::string>{records});
  List().CloseForm();
  List().OnLineClick(3);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("前往此记忆点"));
  List().CloseForm();
  List().OnLineClick(1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"99 20 01"});
}

TEST_F(PromptEventKinds, ThePetScrollShowsItsUsesAndKeepsItsEntry) {
  FillChoiceListByPrompt(0, 11, "3@17");
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FHeader1, G("剩余使用次数:3"));
  EXPECT_EQ(List().FHeader1Color, 0xF800);
  EXPECT_EQ(List().FHeader1X, 146);
  EXPECT_EQ(List().FContext, 17);
  EXPECT_EQ(List().FLines.size(), 6u);
  Close();
  // Without its "@" the entry is unknown.
  FillChoiceListByPrompt(0, 11, "3");
  EXPECT_EQ(List().FContext, -1);
}

TEST_F(PromptEventKinds, TheVirtualExchangeOpensOnItsFirstTab) {
  Item(30001, "Sword", 0, 3);  // kind 3: a weapon
  Item(30002, "Ore", 0, 34);
  const std::string data = Bytes().u16(30001).u8(1).u16(50).u16(9).u16(30002).u8(1).u16(5).u16(2).s;
  FillChoiceListByPrompt(0, 13, data + "\x01\x02");
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("虚拟物品兑换"));
  EXPECT_EQ(List().FSpecialMode, 2);
  EXPECT_EQ(List().FSelectedTab, 1);
  EXPECT_EQ(List().FTabItems, data + "\x01\x02");
  EXPECT_EQ(List().FContext, -1);
  EXPECT_EQ(List().FMode, 2);
  EXPECT_TRUE(List().OnLineHover);
  ASSERT_EQ(List().FLineTags, std::vector<int32_t>{30001});
}

TEST_F(PromptEventKinds, TheSlotMachineBoardIsQueuedAsTheServersBoardWithEveryPrize) {
  int code = 0;
  std::string body;
  while (qel_Commute->TakeMessage(code, body)) {
  }
  for (int round = 0; round < 20; ++round) {
    FillChoiceListByPrompt(0, 44, "ignored");
    ASSERT_TRUE(qel_Commute->TakeMessage(code, body));
    EXPECT_EQ(code, 50);
    ASSERT_EQ(body.size(), 1u + 18 * 4);
    EXPECT_EQ(body[0], 's');
    std::set<uint16_t> prizes;
    for (size_t at = 1; at < body.size(); at += 4) {
      EXPECT_EQ(body[at], 1);
      EXPECT_EQ(body[at + 3], 1);
      prizes.insert(static_cast<uint16_t>(static_cast<uint8_t>(body[at + 1]) |
                                          static_cast<uint8_t>(body[at + 2]) << 8));
    }
    EXPECT_EQ(prizes, (std::set<uint16_t>{37269, 37270, 37271, 37272, 37273, 37274, 37275,
                                          37276, 37510, 37511}));
  }
  EXPECT_FALSE(List().FShown) << "the board opens no list";
}

TEST_F(PromptEventKinds, APromptWhileTheListIsOpenIsRefusedAndNothingElseOpens) {
  FillChoiceListByPrompt(0, 17, "");
  ASSERT_TRUE(List().FShown);
  const std::vector<std::string> islands = List().FLines;
  FillChoiceListByPrompt(0, 5, "");
  EXPECT_EQ(List().FLines, islands);
  EXPECT_EQ(List().FTitle, G("请选择欲前往岛屿"));
  Close();

  // A non-zero flag and the kinds without a list change nothing.
  for (uint8_t kind : {0, 30, 31, 47, 255}) FillChoiceListByPrompt(0, kind, "x");
  FillChoiceListByPrompt(1, 5, "");
  EXPECT_FALSE(List().FShown);
}

TEST_F(PromptEventKinds, ThePuppetListKeepsTheItemsEntryAndNamesSixLevels) {
  FillChoiceListByPrompt(0, 2, "5");
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("请选择练功木偶"));
  EXPECT_EQ(List().FContext, 5);
  ASSERT_EQ(List().FLines.size(), 6u);
  EXPECT_EQ(List().FLines[0], G("一级练功木偶  (适合实战10万玩家)"));
  EXPECT_EQ(List().FLines[5], G("六级练功木偶  (适合实战1亿5千万玩家)"));
  Close();
  // Data that is not a number leaves no entry to use.
  FillChoiceListByPrompt(0, 2, "5x");
  EXPECT_EQ(List().FContext, -1);
}

TEST_F(PromptEventKinds, TheMaterialStoresDepositLineListsTheBagsMaterialsOnce) {
  Item(41051, "Wood");
  Item(63700, "Clay");
  Item(41300, "Other");
  Carry(41051, 3);
  Carry(41300);
  Carry(63700);
  FillChoiceListByPrompt(0, 22, "");
  List().CloseForm();
  List().OnLineClick(1);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("请选择要存放的物品"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Wood" + std::string(14, ' ') + "   X3",
                                                     "Clay" + std::string(14, ' ') + "   X1"}));
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{41051, 63700}));
  EXPECT_EQ(List().FLineValues, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(List().FContext, -1);
}

}  // namespace
