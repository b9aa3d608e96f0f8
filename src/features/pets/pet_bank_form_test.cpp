// The pet bank as play meets it: the status window's button opens it on the
// pet's places, items dragged across move at once as a preview, Confirm
// sends the net put and take-back lists, the server's answers settle the
// bags, Cancel undoes the preview, and the money dialog sends its request
// at once.
#include "features/pets/pet_bank_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/pets/pet_bag.h"
#include "features/pets/pet_form.h"
#include "features/pets/pet_test_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "world/man/man.h"
#include "world/pets/q_pet.h"

namespace {

using namespace pettest;

std::string BankBytes(uint16_t code, uint16_t value, uint8_t grade) {
  return Bytes().u16(code).u16(value).u8(grade).s;
}

class PetBankTest : public PetWindowFixture {
 protected:
  void SetUp() override {
    PetWindowFixture::SetUp();
    for (uint16_t code : {30001, 30002, 30003, 30004, 58205}) Item(code, 2, 1);
  }
  ItemRecord& Item(uint16_t code, uint8_t weight, uint8_t transfer) {
    ItemRecord& r = items_.Add(code);
    r.Kind = kFoodItemKind;  // bag 3
    r.Weight = weight;
    r.DropClass = transfer;
    return r;
  }
  // A pet of load limit (30 + 30) / 6 = 10 carrying `carried`.
  Tdosk_PetBankForm& OpenBank(const std::string& carried = std::string()) {
    TPetFields p;
    p.strength = p.stamina = 30;
    GivePet(p);
    Dispatch(183, Status(p));
    Dispatch(183, Bytes().u8(35).raw(carried).s);
    OpenByCommand().PetBankClick();
    EXPECT_EQ(zuvy_PetForm1, nullptr) << "the status window steps aside";
    if (!dosk_PetBankForm1) throw std::runtime_error("no pet bank");
    dosk_PetBankForm1->SelectTab(3);
    Frame();
    return *dosk_PetBankForm1;
  }
  int32_t Held(uint16_t code) { return qel_Role1->CountItemEntries(code); }
  void Drag(Tdosk_PetBankForm& w, Tzuvy_PetItemImage& slot) {
    const TRect r = slot.ScreenRect();
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, r.Left + 5, r.Top + 5);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, r.Left + 5, r.Top + 5);
    qel_MenuHandler->MouseMove(0, w.Left + 200, w.Top + 100);
    Frame();
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, w.Left + 200, w.Top + 100);
    Frame();
  }
};

TEST(PetBankLists, PutAndTakenEntriesCancelOutOneForOne) {
  using E = TPetBankEntry;
  std::vector<E> put = {{1, 0, 5}, {1, 0, 5}, {2, 0, 1}, {3, 1, 0}};
  std::vector<E> taken = {{1, 0, 5}, {2, 0, 2}, {3, 1, 0}, {4, 0, 0}};
  CancelOutPetBankLists(put, taken);
  EXPECT_EQ(put, (std::vector<E>{{1, 0, 5}, {2, 0, 1}}));
  EXPECT_EQ(taken, (std::vector<E>{{2, 0, 2}, {4, 0, 0}}));
}

// The pet's capacity counts the backpack while the open bank shows it among
// the pet's places, and not once the bank is closed.
TEST_F(PetBankTest, TheBackpackInTheOpenBankAddsTwentyPlaces) {
  Press(qel_input::kButtonLeft, *OpenBank(BankBytes(30003, 2, 0)).FCancelButton);
  ASSERT_EQ(dosk_PetBankForm1, nullptr);
  EXPECT_EQ(qel_Role1->GetPetCapacity(), 10);
  Tdosk_PetBankForm& w = OpenBank(BankBytes(58205, 0, 0));
  EXPECT_EQ(qel_Role1->GetPetCapacity(), 30);
  Press(qel_input::kButtonLeft, *w.FCancelButton);
  ASSERT_EQ(dosk_PetBankForm1, nullptr);
  EXPECT_EQ(qel_Role1->GetPetCapacity(), 10);
}

TEST_F(PetBankTest, TheBankButtonNeedsThePetBesideThePlayer) {
  GivePet();
  Tzuvy_PetForm& status = OpenByCommand();
  Frame();
  // The pet object left the player's side while the window was open: there
  // is no bank to open and the status window stays.
  OwnMan()->FPet.reset();
  Press(qel_input::kButtonLeft, *status.FButtons[6]);
  EXPECT_EQ(dosk_PetBankForm1, nullptr);
  EXPECT_EQ(zuvy_PetForm1, &status);
  EXPECT_TRUE(status.Visible);
}

TEST_F(PetBankTest, APreviewIsConfirmedAndTheServerSettlesTheBags) {
  qel_Role1->AddItem(30001, 0, 5, 0);
  qel_Role1->AddItem(30002, 7, 1, 0);
  Tdosk_PetBankForm& w = OpenBank(BankBytes(30003, 2, 0));
  EXPECT_EQ(w.FPetCount, 1);
  EXPECT_EQ(w.FPetLoad, 2);

  // Put: gone from the bag, in the first empty place row by row.
  Drag(w, *w.FBagSlots[0]);
  EXPECT_EQ(Held(30001), 0);
  EXPECT_EQ(w.FPlaces[1][0].Code, 30001);
  EXPECT_EQ(w.FPetLoad, 4);
  // Take back the pet's own item: in the bag at once; its place is free.
  Drag(w, *w.FPetSlots[0]);
  EXPECT_EQ(Held(30003), 1);
  EXPECT_EQ(w.FPlaces[0][0].Code, 0);
  // The next put fills the freed place, not the end.
  ASSERT_EQ(qel_Role1->Bag(3)[1].ItemCode, 30002);
  Drag(w, *w.FBagSlots[1]);
  EXPECT_EQ(w.FPlaces[0][0].Code, 30002);
  // 30001 put and taken back: nothing is sent for it.
  Drag(w, *w.FPetSlots[1]);
  EXPECT_EQ(Held(30001), 1);

  Sent();
  Press(qel_input::kButtonLeft, *w.FConfirmButton);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(151).u8(29).raw(BankBytes(30003, 2, 0)).s,
                                              Bytes().u8(151).u8(28).raw(BankBytes(30002, 7, 1)).s}));
  EXPECT_EQ(dosk_PetBankForm1, nullptr);

  // The answers undo the preview and apply what the server did.
  Dispatch(183, Bytes().u8(37).raw(BankBytes(30003, 2, 0)).s);
  EXPECT_EQ(LastNotice(), G("已成功从宠物身上取回物品"));
  EXPECT_EQ(Held(30003), 1);
  EXPECT_EQ(ReadPetCell(qel_StageCtrl->PetStore[0][0]).Code, 0);
  Dispatch(183, Bytes().u8(36).raw(BankBytes(30002, 7, 1)).s);
  EXPECT_EQ(LastNotice(), G("已成功将物品放于宠物身上"));
  EXPECT_EQ(Held(30002), 0);
  EXPECT_EQ(ReadPetCell(qel_StageCtrl->PetStore[0][0]).Code, 30002);
  EXPECT_EQ(qel_StageCtrl->PetLoad, 2);
  Frame();
}

TEST_F(PetBankTest, ARefusedPutLeavesTheItemsInTheBags) {
  qel_Role1->AddItem(30001, 0, 5, 0);
  Tdosk_PetBankForm& w = OpenBank();
  Drag(w, *w.FBagSlots[0]);
  EXPECT_EQ(Held(30001), 0);
  w.Confirm();
  Dispatch(183, Bytes().u8(36).s);
  EXPECT_EQ(LastNotice(), G("将物品放于宠物身上失败"));
  EXPECT_EQ(Held(30001), 1);
  EXPECT_TRUE(qel_StageCtrl->PetPendingPut.empty());
  Frame();
}

TEST_F(PetBankTest, ARefusedTakeLeavesTheItemOnThePet) {
  Tdosk_PetBankForm& w = OpenBank(BankBytes(30003, 2, 0));
  Drag(w, *w.FPetSlots[0]);
  EXPECT_EQ(Held(30003), 1);
  w.Confirm();
  Dispatch(183, Bytes().u8(37).s);
  EXPECT_EQ(LastNotice(), G("将宠物身上物品取回失败"));
  EXPECT_EQ(Held(30003), 0);
  EXPECT_EQ(ReadPetCell(qel_StageCtrl->PetStore[0][0]).Code, 30003);
  EXPECT_TRUE(qel_StageCtrl->PetPendingTake.empty());
  Frame();
}

TEST_F(PetBankTest, CancelUndoesThePreview) {
  qel_Role1->AddItem(30001, 0, 0, 0);
  qel_Role1->AddItem(30002, 0, 0, 0);
  Tdosk_PetBankForm& w = OpenBank(BankBytes(30004, 0, 0));
  EXPECT_TRUE(w.PutOnPet(3, 0));
  EXPECT_TRUE(w.PutOnPet(3, 1));
  EXPECT_TRUE(w.TakeBack(0, 0));
  EXPECT_EQ(Held(30004), 1);
  Sent();
  Press(qel_input::kButtonLeft, *w.FCancelButton);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Held(30001), 1);
  EXPECT_EQ(Held(30002), 1);
  EXPECT_EQ(Held(30004), 0);
  EXPECT_EQ(dosk_PetBankForm1, nullptr);
  Frame();
}

TEST_F(PetBankTest, PutsAreRefusedByThePetsStateAndTheItem) {
  Item(30010, 1, 4);   // may not leave the player
  Item(30011, 1, 10);  // may not be stored
  Item(56001, 1, 1);   // a book
  Item(30012, 9, 1);   // too heavy beside what the pet carries
  const struct {
    uint16_t code;
    const char* notice;
  } items[] = {{30010, "此物品不可存放"},
               {30011, "此物品不可储存"},
               {56001, "秘笈手札只能存放于书柜"},
               {30012, "宠物负重量不足"},
               {58205, "放入宠物背包失败,请先清空宠物身上其他物品"}};
  for (const auto& it : items) qel_Role1->AddItem(it.code, 0, 0, 0);
  Tdosk_PetBankForm& w = OpenBank(BankBytes(30004, 0, 0));
  for (int32_t i = 0; i < 5; ++i) {
    const uint16_t code = qel_Role1->Bag(3)[i].ItemCode;
    const auto* it = std::find_if(std::begin(items), std::end(items),
                                  [&](const auto& x) { return x.code == code; });
    ASSERT_NE(it, std::end(items));
    EXPECT_FALSE(w.PutOnPet(3, i)) << code;
    EXPECT_EQ(LastNotice(), G(it->notice)) << code;
  }
  EXPECT_EQ(w.FPetCount, 1);
  EXPECT_TRUE(w.FPut.empty());

  // A sick pet takes nothing, but gives back what it carries (the player
  // strong enough to take it).
  qel_Role1->FArmStrength = 20;
  TPetFields sick;
  sick.strength = sick.stamina = 30;
  sick.sickness = 1;
  Dispatch(183, Status(sick));
  qel_Role1->AddItem(30001, 0, 0, 0);
  EXPECT_FALSE(w.PutOnPet(3, 5));
  EXPECT_EQ(LastNotice(), G("宠物生病了无法帮你背负物品！"));
  EXPECT_TRUE(w.TakeBack(0, 0));
  w.Cancel();
  Frame();
}

TEST_F(PetBankTest, MoneyMovesThroughItsDialogAtOnce) {
  qel_Role1->FMoney = 5000;
  Tdosk_PetBankForm& w = OpenBank();
  Dispatch(183, Bytes().u8(39).u32(5000).u32(999000).s);
  // The purse at screen x 417-441, y 72-104 opens the dialog.
  qel_MenuHandler->MouseMove(0, 420, 80);
  Frame();
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 420, 80);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 420, 80);
  ASSERT_NE(dosk_InputEditForm1, nullptr);
  Tdosk_InputEditForm& d = *dosk_InputEditForm1;
  Frame();
  Sent();
  const auto ok = [&](const std::string& text) {
    d.FEditor->SetText(text);
    d.Ok();
  };
  ok("");
  EXPECT_EQ(LastNotice(), G("请输入正确数字"));
  ok("12a");
  EXPECT_EQ(d.FEditor->Text, "");
  ok("1001");  // one more than the pet may carry
  EXPECT_EQ(LastNotice(), G("宠物金额上限已满"));
  EXPECT_TRUE(Sent().empty());
  ok("1000");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(31).u32(1000).s});
  EXPECT_EQ(dosk_InputEditForm1, nullptr);
  Frame();

  // Withdrawing: chosen by its box, refused beyond the pet's money; 0
  // closes without a request.
  w.OpenMoneyDialog();
  ASSERT_NE(dosk_InputEditForm1, nullptr);
  Tdosk_InputEditForm& d2 = *dosk_InputEditForm1;
  d2.MouseDown(0, 335, 295);
  EXPECT_TRUE(d2.FWithdraw);
  d2.FEditor->SetText("999001");
  d2.Ok();
  EXPECT_EQ(LastNotice(), G("宠物身上无那么多金额！"));
  d2.FEditor->SetText("0");
  d2.Ok();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(dosk_InputEditForm1, nullptr);
  Dispatch(183, Bytes().u8(39).u32(6000).u32(998000).s);
  EXPECT_EQ(LastNotice(), G("宠物金额存取成功"));
  w.Cancel();
  Frame();
}

}  // namespace
