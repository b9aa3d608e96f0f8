// The Q-pet's errands as play meets them: the skill window's click opens
// the errand window on the chosen page, entries are dragged between the
// grids with the money and load figures following, the send button sends
// the errand, and the server's bag, start and result messages fill the
// pet's items and report back.
#include "features/pets/pet_errand_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "features/pets/pet_bag.h"
#include "features/pets/pet_rules.h"
#include "features/pets/pet_skill_choice_form.h"
#include "features/pets/pet_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "platform/errors.h"
#include "scene/events/pelk_event_class.h"
#include "world/lists/player_list.h"

namespace {

using namespace pettest;

// Life skills: sell, buy, deposit, repair, deliver, find.
TPetFields ErrandPet(std::array<int32_t, 6> life = {1, 1, 1, 1, 1, 1}) {
  TPetFields p;
  p.skills[0] = 10;
  for (size_t i = 0; i < life.size(); ++i) p.skills[i + 1] = life[i];
  return p;  // strength 12 + stamina 13: a load limit of 4
}

std::string ErrandBytes(uint16_t code, uint16_t value, uint8_t state) {
  return Bytes().u16(code).u16(value).u8(state).s;
}

class PetErrandTest : public PetWindowFixture {
 protected:
  void SetUp() override {
    PetWindowFixture::SetUp();
    // Goods in town: two buyable at 15 and 10, one whose class keeps it
    // off the list, and one not among the goods.
    AddItem(11001, 15, 2, 1);
    AddItem(11002, 10, 1, 2);
    AddItem(11003, 10, 1, 5);
    AddItem(30010, 10, 1, 1);
    // Items the pet carries: sellable at 5 and 15, and one that is not.
    AddItem(30001, 5, 1, 1);
    AddItem(30002, 15, 1, 2);
    AddItem(30003, 8, 1, 0);
  }
  void AddItem(uint16_t code, int32_t price, uint8_t weight, uint8_t transfer) {
    ItemRecord& r = items_.Add(code);
    r.Price = price;
    r.Weight = weight;
    r.DropClass = transfer;
    r.StandardGrade = 3;
    r.Name.Assign("it" + std::to_string(code));
    // The goods list walks the table up to its last record.
    qel_ItemCount = std::max<uint16_t>(qel_ItemCount, qel_ItemCodeIndex[code]);
  }
  void GiveErrandPet(const TPetFields& p, int32_t petMoney) {
    GivePet(p);
    Dispatch(183, Status(p));
    Dispatch(183, Bytes().u8(39).u32(5000).u32(static_cast<uint32_t>(petMoney)).s);
  }
  // The pet skill window's row of a life skill (0 sell .. 5 find) clicked.
  Tdosk_PetLifeSkillForm& OpenErrand(int skillRow) {
    Tzuvy_PetForm& w = OpenByCommand();
    w.SkillsClick();
    EXPECT_NE(quov_PetSkillForm1, nullptr);
    if (!quov_PetSkillForm1) throw std::runtime_error("no skill window");
    Frame();
    const int32_t x = quov_PetSkillForm1->Left + 50;
    const int32_t y = quov_PetSkillForm1->Top + 125 + 21 * skillRow;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
    EXPECT_NE(dosk_PetLifeSkillForm1, nullptr);
    if (!dosk_PetLifeSkillForm1) throw std::runtime_error("no errand window");
    return *dosk_PetLifeSkillForm1;
  }
  // A drag of a slot of the first (0) or second (1) grid, let go over the
  // window's empty middle.
  void Drag(Tdosk_PetLifeSkillForm& w, int grid, int column, int row) {
    auto& slots = grid == 0 ? w.FFirstSlots : w.FSecondSlots;
    const TRect r = slots[static_cast<size_t>(row * 3 + column)]->ScreenRect();
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, r.Left + 5, r.Top + 5);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, r.Left + 5, r.Top + 5);
    qel_MenuHandler->MouseMove(0, w.Left + 240, w.Top + 300);
    Frame();
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, w.Left + 240, w.Top + 300);
    Frame();
  }
  void AddOnlinePlayer(int32_t id, const std::string& name) {
    const int slot = qel_Players->AddPlayer(id);
    ASSERT_GE(slot, 0);
    qel_Players->GetPlayer(slot)->SetName(name);
  }
};

TEST(PetErrandRules, PricesRoundHalfToEven) {
  const struct {
    int32_t price;
    int64_t buy, sell;
  } rows[] = {{10, 11, 7}, {15, 16, 10}, {5, 6, 4}, {0, 0, 0}, {25, 28, 18}, {-5, -6, -4}};
  for (const auto& r : rows) {
    EXPECT_EQ(PetErrandBuyCost(r.price), r.buy) << r.price;
    EXPECT_EQ(PetErrandSellGain(r.price), r.sell) << r.price;
  }
  for (const auto& [code, goods] : std::vector<std::pair<uint16_t, bool>>{
           {11001, true}, {11008, true}, {11009, false}, {44252, true}, {44267, true},
           {44268, false}, {54011, false}, {55048, true}, {55049, false}, {0, false}})
    EXPECT_EQ(IsPetErrandGoods(code), goods) << code;
}

TEST_F(PetErrandTest, BuyingChoosesGoodsWithinMoneyAndLoadAndSendsThem) {
  GiveErrandPet(ErrandPet(), 100);
  Tdosk_PetLifeSkillForm& w = OpenErrand(1);
  EXPECT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kBuy);
  EXPECT_TRUE(OwnMan()->FPet->FJob[1]);
  // Only the goods of the list whose class may be traded, in table order.
  EXPECT_EQ(w.FGoods[0][0].Code, 11001);
  EXPECT_EQ(w.FGoods[0][1].Code, 11002);
  EXPECT_EQ(w.FGoods[0][2].Code, 0);
  EXPECT_EQ(w.FPetMoney, 100);

  // 15 costs 16, and taking it back restores the money exactly.
  Drag(w, 0, 0, 0);
  EXPECT_EQ(w.FPetMoney, 84);
  EXPECT_EQ(w.FMoney, 16);
  EXPECT_EQ(w.FLoad, 2);
  EXPECT_EQ(w.FChosen[0][0].Code, 11001);
  Drag(w, 1, 0, 0);
  EXPECT_EQ(w.FPetMoney, 100);
  EXPECT_EQ(w.FMoney, 0);
  EXPECT_EQ(w.FLoad, 0);
  EXPECT_EQ(w.FChosenCount, 0);
  // An empty chosen list: nothing to take back.
  EXPECT_EQ(w.FChosen[0][0].Code, 0);

  // The load limit of 4 takes two goods of weight 2; the third, of
  // weight 1, would be paid for but not carried.
  Drag(w, 0, 0, 0);
  Drag(w, 0, 0, 0);
  const size_t mark = Notices().size();
  Drag(w, 0, 1, 0);
  EXPECT_EQ(w.FPetMoney, 100 - 32);
  EXPECT_EQ(LastNotice(), G("欲购买物已超过宠物负重"));
  EXPECT_EQ(NoticesSince(mark).size(), 1u);
  EXPECT_EQ(w.FChosenCount, 2);

  Sent();
  Press(qel_input::kButtonLeft, *w.FSendButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(151)
                                                 .u8(30)
                                                 .u8(2)
                                                 .raw(ErrandBytes(11001, 0, 3))
                                                 .raw(ErrandBytes(11001, 0, 3))
                                                 .s});
  EXPECT_EQ(LastNotice(), G("Q宝帮忙购买物品中...."));
  EXPECT_EQ(qel_SceneCtrl->FPetJobStart, qel_NowTime);
  EXPECT_EQ(dosk_PetLifeSkillForm1, nullptr);
  EXPECT_TRUE(OwnMan()->FPet->FJob[1]) << "the mark stays while the errand runs";
  EXPECT_EQ(qel_StageCtrl->PetPendingErrand, ErrandBytes(11001, 0, 3) + ErrandBytes(11001, 0, 3));
  Frame();
}

TEST_F(PetErrandTest, BuyingWithoutMoneyIsRefused) {
  GiveErrandPet(ErrandPet(), 0);
  Tdosk_PetLifeSkillForm& w = OpenErrand(1);
  Drag(w, 0, 1, 0);
  EXPECT_EQ(LastNotice(), G("宠物身上无足够的金额"));
  EXPECT_EQ(w.FChosenCount, 0);
  // Money below the cost of 11 is refused the same way.
  Dispatch(183, Bytes().u8(39).u32(5000).u32(10).s);
  w.ChangePage(0);
  EXPECT_EQ(w.FPetMoney, 10);
  Drag(w, 0, 1, 0);
  EXPECT_EQ(LastNotice(), G("宠物身上无足够的金额"));
  // Nothing chosen: the send closes the window without a request and the
  // page's mark goes with it.
  Sent();
  w.Send();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dosk_PetLifeSkillForm1, nullptr);
  EXPECT_FALSE(OwnMan()->FPet->FJob[1]);
  Frame();
}

TEST_F(PetErrandTest, SellingListsThePetsItemsAndCountsTheirGain) {
  GiveErrandPet(ErrandPet(), 100);
  // The pet's bag: two sellable items and one that is not.
  Dispatch(183, Bytes()
                    .u8(35)
                    .raw(ErrandBytes(30001, 7, 1))
                    .raw(ErrandBytes(30003, 0, 0))
                    .raw(ErrandBytes(30002, 2, 0))
                    .s);
  Tdosk_PetLifeSkillForm& w = OpenErrand(0);
  ASSERT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kSell);
  EXPECT_EQ(w.FPetItemCount, 3);
  EXPECT_EQ(w.FLoad, 3);
  Drag(w, 0, 1, 0);
  EXPECT_EQ(LastNotice(), G("此物品不能贩卖"));
  Drag(w, 0, 0, 0);  // 5 brings 4
  Drag(w, 0, 2, 0);  // 15 brings 10
  EXPECT_EQ(w.FMoney, 14);
  EXPECT_EQ(w.FPetItemCount, 1);
  EXPECT_EQ(w.FLoad, 1);
  // The second back to the pet: into the first empty place.
  Drag(w, 1, 1, 0);
  EXPECT_EQ(w.FMoney, 4);
  EXPECT_EQ(w.FPetItems[0][0].Code, 30002);
  Sent();
  w.Send();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(151).u8(30).u8(1).raw(ErrandBytes(30001, 7, 1)).s});
  EXPECT_EQ(LastNotice(), G("Q宝帮忙贩卖物品中...."));
  EXPECT_TRUE(OwnMan()->FPet->FJob[0]);

  // The server sold it: the pet's money and bag follow, the notice says
  // how much it brought, and the marks are cleared.
  Dispatch(183, Bytes().u8(38).u8(1).u8(1).u32(350).raw(ErrandBytes(30001, 7, 1)).s);
  EXPECT_EQ(qel_Role1->GetPetMoney(), 350);
  EXPECT_EQ(LastNotice(), G("Q宝卖掉物品带回来") + "250" + G("元。"));
  EXPECT_EQ(ReadPetCell(qel_StageCtrl->PetItems[0][0]).Code, 0);
  EXPECT_EQ(ReadPetCell(qel_StageCtrl->PetStore[0][0]).Code, 0);
  EXPECT_EQ(qel_StageCtrl->PetLoad, 2);
  EXPECT_FALSE(OwnMan()->FPet->FJob[0]);
  EXPECT_TRUE(OwnMan()->FPet->FGoodSpirits);
}

TEST_F(PetErrandTest, PagesTurnAndAnUnlearntPageStaysEmpty) {
  // Deposit not learnt.
  GiveErrandPet(ErrandPet({1, 1, 0, 1, 1, 1}), 100);
  Dispatch(183, Bytes().u8(35).raw(ErrandBytes(30001, 0, 0)).s);
  Tdosk_PetLifeSkillForm& w = OpenErrand(0);
  Drag(w, 0, 0, 0);
  EXPECT_EQ(w.FChosenCount, 1);
  w.ChangePage(1);
  EXPECT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kDeposit);
  EXPECT_EQ(w.FChosenCount, 0) << "a page change drops what was chosen";
  EXPECT_EQ(w.FPetItemCount, 0);
  EXPECT_FALSE(w.FFriendButton->Visible);
  w.ChangePage(1);
  EXPECT_EQ(w.FPetItemCount, 1);
  EXPECT_EQ(LastNotice(), G("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复"));
  w.ChangePage(1);
  w.ChangePage(1);
  EXPECT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kFind);
  EXPECT_TRUE(w.FFriendButton->Visible);
  EXPECT_TRUE(w.FEditor->Visible);
  w.ChangePage(1);
  EXPECT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kBuy);
  w.ChangePage(-1);
  EXPECT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kFind);
  Frame();
  // Cancel clears every errand mark.
  OwnMan()->FPet->FJob[3] = true;
  w.Cancel();
  EXPECT_EQ(dosk_PetLifeSkillForm1, nullptr);
  for (bool mark : OwnMan()->FPet->FJob) EXPECT_FALSE(mark);
  Frame();
}

TEST_F(PetErrandTest, DeliverAndFindNeedAFriendOnline) {
  GiveErrandPet(ErrandPet(), 100);
  Dispatch(183, Bytes().u8(35).raw(ErrandBytes(30002, 4, 0)).s);
  AddOnlinePlayer(50123, "Lin");
  Tdosk_PetLifeSkillForm& w = OpenErrand(4);
  ASSERT_EQ(w.FPage, Tdosk_PetLifeSkillForm::kDeliver);
  Sent();
  w.FEditor->SetText("Nobody");
  w.Send();
  EXPECT_EQ(LastNotice(), G("名称输入错误，或此人不在线上，请重新输入！"));
  EXPECT_EQ(w.FEditor->Text, "");
  EXPECT_EQ(dosk_PetLifeSkillForm1, &w);
  w.FEditor->SetText("Lin");
  w.Send();
  EXPECT_EQ(LastNotice(), G("你没点选物品"));
  EXPECT_EQ(dosk_PetLifeSkillForm1, &w);
  EXPECT_TRUE(Sent().empty());
  Drag(w, 0, 0, 0);
  w.Send();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(151).u8(30).u8(5).u32(50123).raw(ErrandBytes(30002, 4, 0)).s});
  EXPECT_EQ(LastNotice(), G("Q宝帮忙送东西中...."));
  Frame();

  // The delivery comes back; its mark goes.
  Dispatch(183, Bytes().u8(38).u8(5).u8(1).raw(ErrandBytes(30002, 4, 0)).s);
  EXPECT_EQ(LastNotice(), G("Q宝帮你把物品送出去了。"));

  // Finding: the friend picked from the friend list.
  ASSERT_NE(qel_GameSet, nullptr);
  qel_GameSet->FFriendNames = {"Lin"};
  Tdosk_PetLifeSkillForm& f = OpenErrand(5);
  ASSERT_EQ(f.FPage, Tdosk_PetLifeSkillForm::kFind);
  Sent();
  Press(qel_input::kButtonLeft, *f.FFriendButton);
  ASSERT_NE(f.FPop, nullptr);
  f.FPop->MouseDown(0, f.FPop->Left + 10, f.FPop->Top + 25);
  EXPECT_EQ(f.FEditor->Text, "Lin");
  f.Send();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(30).u8(6).u32(50123).s});
  EXPECT_EQ(LastNotice(), G("Q宝帮忙寻人中...."));
  Frame();
}

TEST_F(PetErrandTest, ErrandResultsAndBrokenBodies) {
  GiveErrandPet(ErrandPet(), 100);
  AddOnlinePlayer(50123, "Lin");
  // The bag: row by row in both grids, with the backpack's mark.
  Dispatch(183, Bytes()
                    .u8(35)
                    .raw(ErrandBytes(30001, 1, 0))
                    .raw(ErrandBytes(30002, 2, 0))
                    .raw(ErrandBytes(30003, 3, 0))
                    .raw(ErrandBytes(30001, 4, 0))
                    .raw(ErrandBytes(58205, 0, 0))
                    .s);
  const Tqel_StageCtrl& s = *qel_StageCtrl;
  EXPECT_EQ(ReadPetCell(s.PetStore[3][0]).Value, 4);
  EXPECT_EQ(ReadPetCell(s.PetItems[0][1]).Value, 4);
  EXPECT_EQ(s.PetLoad, 4);
  EXPECT_EQ(OwnMan()->FPet->CapacityFlag, 1);
  // A broken tail changes nothing.
  EXPECT_THROW(Dispatch(183, Bytes().u8(35).raw(ErrandBytes(30001, 9, 0)).u16(1).s), ERangeError);
  EXPECT_EQ(ReadPetCell(s.PetStore[0][0]).Value, 1);

  // Started, repaired (states set), bought (added), failed.
  Dispatch(183, Bytes().u8(33).u32(1500).u8(4).s);
  EXPECT_EQ(LastNotice(), G("你的宠物正拿物品去修复"));
  EXPECT_TRUE(OwnMan()->FPet->FJob[3]);
  EXPECT_EQ(OwnMan()->FPet->FJobElapsed, 1500u);
  Dispatch(183, Bytes().u8(38).u8(4).u8(1).u32(80).raw(ErrandBytes(30002, 2, 9)).s);
  EXPECT_EQ(ReadPetCell(s.PetItems[1][0]).State, 9);
  EXPECT_EQ(qel_Role1->GetPetMoney(), 80);
  EXPECT_EQ(LastNotice(), G("Q宝帮你把物品修好了。"));
  EXPECT_FALSE(OwnMan()->FPet->FJob[3]);
  Dispatch(183, Bytes().u8(38).u8(2).u8(1).u32(60).raw(ErrandBytes(30010, 0, 0)).s);
  EXPECT_EQ(ReadPetCell(s.PetStore[1][1]).Code, 30010);
  Dispatch(183, Bytes().u8(38).u8(3).u8(2).u32(60).s);
  EXPECT_EQ(LastNotice(), G("Q宝没帮你寄放物品！"));
  EXPECT_FALSE(OwnMan()->FPet->FGoodSpirits);
  // A negative pet money after a sale is a broken message.
  EXPECT_THROW(Dispatch(183, Bytes().u8(38).u8(1).u8(1).u32(0xFFFFFFFF).s), ERangeError);
  EXPECT_EQ(qel_Role1->GetPetMoney(), 60);

  // Found: on the map, at sea (no mark), on a farm.
  const struct {
    uint16_t map;
    int32_t x;
    const char* where;
  } found[] = {{1001, 300, "行踪  位置将显示于地图(用绿点表示)"},
               {9801, -2000, "行踪  但此人正在海外 位置将不会显示于地图"},
               {9509, 300, "行踪  此人正在大理的耕种区"}};
  for (const auto& f : found) {
    Dispatch(183, Bytes().u8(38).u8(6).u8(1).u32(50123).u16(f.map).u32(300).u32(400).s);
    EXPECT_EQ(LastNotice(), G("你的宠物已成功找到") + "Lin" + G(f.where)) << f.map;
    EXPECT_EQ(qel_SceneCtrl->FFoundMap, f.map);
    EXPECT_EQ(qel_SceneCtrl->FFoundX, f.x);
  }
  Dispatch(183, Bytes().u8(38).u8(6).u8(3).s);
  EXPECT_EQ(LastNotice(), G("你要找的人跟你同场景"));

  // Cultivation and the money message.
  Dispatch(183, Bytes().u8(34).u8(1).u8(0).s);
  EXPECT_EQ(LastNotice(), "Mimi" + G("已成功修练到铸剑的职业技能"));
  Dispatch(183, Bytes().u8(34).u8(2).u8(3).s);
  EXPECT_EQ(LastNotice(), G("Q宝修行失败"));
  Dispatch(183, Bytes().u8(39).u32(777).u32(88).s);
  EXPECT_EQ(qel_Role1->FMoney, 777u);
  EXPECT_EQ(qel_Role1->GetPetMoney(), 88);
  EXPECT_THROW(Dispatch(183, Bytes().u8(39).u32(1).s), ERangeError);
  EXPECT_EQ(qel_Role1->FMoney, 777u);
}

TEST_F(PetErrandTest, TheTrainerAsksWhichLifeSkillToDevelop) {
  // Every skill developed but finding a person.
  TPetFields p = ErrandPet({1, 1, 1, 1, 1, 0});
  p.growth = 6000;
  GiveErrandPet(p, 100);
  qel_Role1->FMoney = 3000;
  TPelk_Effect e;
  e.FType = 19;
  e.FValueA = 80;
  qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  ASSERT_NE(quov_SelSkillForm1, nullptr);
  Tquov_SelSkillForm& d = *quov_SelSkillForm1;
  Frame();
  const auto click = [&](int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, d.Left + x, d.Top + y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, d.Left + x, d.Top + y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, d.Left + x, d.Top + y);
  };
  Sent();
  click(40, 45 + 23 * 1 + 5);
  EXPECT_EQ(LastNotice(), G("你的Q宝已开发过此生活技能"));
  EXPECT_EQ(quov_SelSkillForm1, &d);
  // "寻人技能" is 8 bytes: its row ends at x 96.
  click(96, 45 + 23 * 5 + 5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(d.RowAt(d.Left + 95, d.Top + 45 + 23 * 5), 5);
  click(95, 45 + 23 * 5 + 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(27).u8(6).s});
  EXPECT_EQ(quov_SelSkillForm1, nullptr);
  Frame();
}

class PetErrandPixels : public PetErrandTest {
 protected:
  texttest::FixtureFonts fonts_;
};

TEST_F(PetErrandPixels, AnUnlearntPageSaysSoInRed) {
  GiveErrandPet(ErrandPet({1, 1, 0, 1, 1, 1}), 100);
  Tdosk_PetLifeSkillForm& w = OpenErrand(0);
  Frame();
  // "<<尚未学会>>" at (318, 52) on the screen.
  EXPECT_EQ(testsupport::CountColour(back_, 318, 52, 420, 68, 0xF800), 0);
  w.ChangePage(1);
  Frame();
  EXPECT_GT(testsupport::CountColour(back_, 318, 52, 420, 68, 0xF800), 20);
  // The money line of the buy page in 0xF81F.
  w.ChangePage(-1);
  w.ChangePage(-1);
  Frame();
  EXPECT_GT(testsupport::CountColour(back_, 202, 81, 300, 97, 0xF81F), 20);
  w.Cancel();
  Frame();
}

}  // namespace
