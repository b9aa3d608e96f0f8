// The list-choice dialog's equipment lists and item menus: the lines a list
// kind takes from the bags, the request each click sends, byte for byte, and
// the refusals that send nothing.
#include "windows/items/item_menus.h"

#include "windows/command/command_form.h"
#include "windows/items/item_form_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "world/lists/player_list.h"
#include "features/growth/high_level_skill.h"

namespace {

std::string ListsReq(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

class ItemListsTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    ASSERT_NE(qel_MorvForm, nullptr);
    ASSERT_NE(qel_CommandForm, nullptr);
    ItemMenuData() = TItemMenuData{};
  }
  void TearDown() override {
    ItemMenuData() = TItemMenuData{};
    ItemFormFixture::TearDown();
  }
  TMorv_Form& F() { return *qel_MorvForm; }
  // A hand-filled list: the triples at lines 1.., in FLineItems.
  void Lines(std::initializer_list<ItemLineRec> items) {
    F().SetBounds(280, 140, 275, 326);
    size_t n = 0;
    for (const ItemLineRec& it : items) {
      F().AddLine("x");
      F().SetLineItem(n++, it);
    }
  }
  void Pending(uint16_t code, uint16_t value, uint8_t grade) {
    qel_CommandForm->FPending.Code = code;
    qel_CommandForm->FPending.Value = value;
    qel_CommandForm->FPending.Grade = grade;
  }
};

TEST_F(ItemListsTest, PickedEquipmentListsOnlyCompletePiecesOfItsItem) {
  Item(24001, 12).StandardGrade = 120;
  Item(24002, 12).StandardGrade = 120;
  Give(24001, 3, 120);
  Give(24001, 4, 119);
  Give(24002, 5, 120);
  Give(24001, 6, 120);
  F().FContext3 = 24001;
  F().ShowEquipChoice(2);
  ASSERT_EQ(F().FLines.size(), 2u);
  EXPECT_EQ(F().FLineTags, (std::vector<int32_t>{24001, 24001}));
  EXPECT_EQ(F().FLineValues, (std::vector<int32_t>{3, 6}));
  EXPECT_EQ(F().FTitle, G("请选择武器装备"));
  ASSERT_TRUE(F().OnLineClick);
  F().OnLineClick(2);
  const std::vector<std::string> picked = Sent();
  ASSERT_EQ(picked.size(), 1u);
  // No opener of this list sets the value it sends: it stays 0.
  EXPECT_EQ(picked[0].substr(0, 3), ListsReq({27, 0, 0}));
  EXPECT_EQ(picked[0].substr(picked[0].size() - 5), ListsReq({0xC1, 0x5D, 6, 0, 120}));
}

TEST_F(ItemListsTest, StrengtheningListsAreEmptyAndAKindOutsideTheTableChangesNothing) {
  Item(24001, 12);
  Give(24001, 3, 100);
  for (int32_t kind : {1, 37407, 37415, 37419}) {
    F().ShowEquipChoice(kind);
    EXPECT_TRUE(F().FLines.empty()) << kind;
  }
  F().SetBounds(1, 2, 3, 4);
  F().FTitle = "kept";
  F().ShowEquipChoice(5);
  EXPECT_EQ(F().FTitle, "kept");
  EXPECT_EQ(F().Left, 1);
}

TEST_F(ItemListsTest, EquipmentHandlersSendTheirRequestsOrRefuse) {
  Item(24001, 12).StandardGrade = 100;
  // 24003 allows five holes in its record; its state words say 3 and 1.
  Item(24003, 12).SectNumber = 5;
  Lines({{24001, 0x0C, 90}, {24001, 17, 100}, {24001, 18, 100}, {24003, 0x0C, 90},
         {24003, 0x04, 90}});
  struct Row {
    const char* what;
    int32_t kind;
    void (TMorv_Form::*click)(int32_t);
    int32_t line;
    std::vector<std::string> sent;
    const char* notice;
  };
  const Row rows[] = {
      {"repair",
       1,
       &TMorv_Form::RepairClicked,
       1,
       {ListsReq({159, 57, 0xC1, 0x5D, 0x0C, 0, 90, 1})},
       nullptr},
      {"repair kind 37419",
       37419,
       &TMorv_Form::RepairClicked,
       1,
       {ListsReq({159, 57, 0xC1, 0x5D, 0x0C, 0, 90, 2})},
       nullptr},
      {"repair a whole piece", 1, &TMorv_Form::RepairClicked, 2, {}, "此物品良率完整,无须修复"},
      {"enhance",
       37513,
       &TMorv_Form::EnhanceClicked,
       2,
       {ListsReq({49, 191, 0x89, 0x92, 0xC1, 0x5D, 17, 0, 100})},
       nullptr},
      {"enhance at the cap", 37513, &TMorv_Form::EnhanceClicked, 3, {}, "已达上限"},
      {"socket without strengthening",
       37407,
       &TMorv_Form::AddSocketClicked,
       1,
       {},
       "已经到该物品最大上限无法使用"},
      {"inlay without record",
       37416,
       &TMorv_Form::RemoveInlayClicked,
       1,
       {},
       "无法敲除，没有相对应的镶嵌石"},
      {"drill: three holes", 0, &TMorv_Form::SendAddSocket, 1, {}, "已经到该物品最大上限无法使用"},
      {"drill: three holes, five allowed",
       0,
       &TMorv_Form::SendAddSocket,
       4,
       {},
       "已经到该物品最大上限无法使用"},
      {"drill: one hole, five allowed",
       0,
       &TMorv_Form::SendAddSocket,
       5,
       {ListsReq({158, 81, 0xC3, 0x5D, 0x04, 0, 90})},
       nullptr},
  };
  for (const Row& r : rows) {
    F().FContext2 = r.kind;
    (F().*r.click)(r.line);
    EXPECT_EQ(Sent(), r.sent) << r.what;
    EXPECT_EQ(TakeNotices(),
              r.notice ? std::vector<std::string>{G(r.notice)} : std::vector<std::string>{})
        << r.what;
  }
}

TEST_F(ItemListsTest, SocketAndExchangeOfSpecialEquipment) {
  ItemRecord& armour = Item(34662, 5);  // class 4, limit 2
  armour.StandardGrade = 100;
  armour.EffectCode1 = 1200;
  armour.EffectCode2 = 2205;  // effect 22
  Lines({{34662, 0x04, 100}, {34662, 0x08, 100}, {34662, 0, 99}, {11001, 0, 100}});
  F().SendWeaponSocket(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({49, 184, 0x66, 0x87, 4, 0, 100})});
  F().SendWeaponSocket(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已经到该物品最大上限无法使用")});
  F().SendWeaponExchange(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("完整物品方可置换")});
  F().SendWeaponExchange(4);  // class 0: nothing
  EXPECT_TRUE(TakeNotices().empty());
  F().SendWeaponExchange(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({49, 185, 4, 2, 0x66, 0x87, 4, 0, 100})});
}

TEST_F(ItemListsTest, BookMenusAndTheirRefusals) {
  Pending(45202, 9, 3);
  SkillBookMenuChoice(4);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({160, 1, 0x92, 0xB0, 9, 0, 3, 0x9D, 0xE6})});
  Pending(45999, 9, 3);
  SkillBookMenuChoice(4);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({160, 1})});

  // A treasure book needs 15 fragments and five of its secret book.
  ItemMenuData().BookListKind = 2;
  ItemMenuData().BookIds = {57701, 57857};
  Item(56001, 30);
  Item(57001, 30, 0, "秘本");
  SecretBookClicked(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无法合成此宝典")});
  Give(56001, 0, 0, 0, 15);
  Give(57001, 0, 0, 0, 4);
  SecretBookClicked(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("需要5本以上的[秘本],才可以制作!")});
  Give(57001);
  SecretBookClicked(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({163, 19, 2, 0x65, 0xE1, 0, 0})});
  // A secret book needs 20 fragments; an unexchangeable one does nothing.
  ItemMenuData().BookListKind = 1;
  ItemMenuData().BookIds = {57010, 57003};
  SecretBookClicked(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你身上要有20本以上的残章才能换秘本")});
  Give(56001, 0, 0, 0, 5);
  SecretBookClicked(2);
  EXPECT_TRUE(Sent().empty());
  SecretBookClicked(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({163, 19, 1, 0xB2, 0xDE, 0, 0})});
}

TEST_F(ItemListsTest, TheOwlChangesOnlyOnItsFourLines) {
  struct Row {
    bool home;
    int32_t line;
    const char* notice;
    bool sent;
    uint8_t state;
  };
  // The request builder takes the trips 1 and 2 only: the other lines
  // change the owl's state without a request.
  Tquov_HighLevelSkill skills;
  const Row rows[] = {{true, 2, "枭出去罗", true, 2},   {false, 1, "你的枭已经在外面罗", false, 2},
                      {false, 4, "枭回来罗", false, 4}, {true, 4, "你的枭又没有出去", false, 4},
                      {true, 7, nullptr, false, 4},     {true, 1, "枭出去罗", true, 1}};
  for (const Row& r : rows) {
    qel_Role1->FOwlFlag = r.home ? 1 : 0;
    ChooseOwlTrip(r.line);
    EXPECT_EQ(TakeNotices(),
              r.notice ? std::vector<std::string>{G(r.notice)} : std::vector<std::string>{})
        << r.line;
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent.size(), r.sent ? 1u : 0u) << r.line;
    if (r.sent) {
      EXPECT_EQ(static_cast<uint8_t>(sent[0].back()), r.line);
    }
    EXPECT_EQ(skills.OwlTrip(), r.state) << r.line;
  }
}

TEST_F(ItemListsTest, ThePointExchangeOffersWhatIsLeftAndCutsItsAmounts) {
  qel_Role1->FExchangePoints = 1000;
  qel_Role1->FJingMax = 64800;  // 200 of room, above 64700
  F().AskExchangeCount(1);
  EXPECT_EQ(F().FContext2, 200);
  F().ExchangeCountEntered(true, 250);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({158, 75, 1, 200, 0})});
  F().AskExchangeCount(7);  // 700 a piece
  F().ExchangeCountEntered(true, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({158, 75, 7, 5, 0})}) << "the server checks";
  qel_Role1->FExchangePoints = 3;
  F().AskExchangeCount(21);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("兑换点数不足")});
}

TEST_F(ItemListsTest, FindAPlayerAndTheAuthorisedPersons) {
  Pending(48021, 0, 5);
  Item(48021, 30);
  Give(48021, 0, 5);
  SendFindPlayer(true, "nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此人目前不在线上")});
  AddPlayer(4660, "Mei");
  SendFindPlayer(true, "Mei");
  EXPECT_EQ(Sent(), std::vector<std::string>{ListsReq({163, 14, 0x34, 0x12, 0, 0, 5})});
  EXPECT_EQ(qel_Role1->CountItemEntries(48021), 0);

  ItemMenuData().AuthorisedNames[2] = "Lan";
  F().ShowTwoChoice(3);
  EXPECT_EQ(F().FLines, (std::vector<std::string>{G("领取物品"), G("删除授权人")}));
  F().OnLineClick(2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), ListsReq({158, 73}));
  EXPECT_NE(sent[0].find("Lan"), std::string::npos);
}

}  // namespace
