// The shipyard and harbour menus as the NPCs open them, the ship market
// from message 186/104..106, the new-ship window's checks, and the ship
// choice list of 186/14..83 with the requests each row sends.
#include <gtest/gtest.h>

#include "features/sea/new_boat.h"
#include "features/sea/sea_fixture.h"
#include "features/sea/sea_supply.h"
#include "features/sea/ship_choice.h"
#include "features/sea/shipyard_menu.h"
#include "scene/effects/npc_service_world.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/message_lists.h"
#include "gui/text/qel_editor.h"
#include "tests/support/test_items.h"

namespace {

class ShipyardMenus : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    AddPlayer(kOwnId, "me");
    AddMan(kOwnId, "me");
    Map(66);
  }
  void TearDown() override {
    if (qel_MainSelForm) qel_MainSelForm->CloseForm();
    if (qel_DoNewBoat) qel_DoNewBoat->CloseForm();
    if (qel_SelReBuildShip) qel_SelReBuildShip->CloseForm();
    SeaFixture::TearDown();
  }
  // The NPC's service asks for the menu as the effect queue does.
  void OpenByNpc(int32_t kind, int32_t dock) {
    TServiceWindowAsk ask;
    ask.Window = "TMorv_MainSelForm";
    ask.Values = {kind, dock};
    ASSERT_TRUE(NpcServiceWorld().OpenWindow);
    ASSERT_TRUE(NpcServiceWorld().OpenWindow(ask));
    ASSERT_NE(qel_MainSelForm, nullptr);
  }
  TMorv_MainSelForm& M() { return *qel_MainSelForm; }
  void ClickRow(int32_t row) {
    const int32_t x = M().Left + (M().FMenuKind == kShipMenuMarket ? 60 : 150);
    M().MouseDown(ssLeft, x, M().RowY(row) + 4);
  }
  static std::string MarketRecord(uint8_t ship, uint8_t kind, uint32_t price,
                                  const std::string& name) {
    return Bytes().u8(ship).u8(kind).u32(price).str8(name).s;
  }
};

TEST_F(ShipyardMenus, EntriesAndSpacingFollowTheMenuAndDock) {
  const struct {
    int32_t kind, dock;
    int32_t rows, pitch;
  } cases[] = {{2, 5, 5, 38}, {2, 3, 4, 47}, {2, 4, 2, 95}, {1, 2, 3, 63}};
  for (const auto& c : cases) {
    OpenByNpc(c.kind, c.dock);
    EXPECT_EQ(M().RowCount(), c.rows) << c.dock;
    EXPECT_EQ(M().RowY(1) - M().RowY(0), c.pitch) << c.dock;
    EXPECT_EQ(M().RowY(0), M().Top + 135);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MainSelForm);
    // A row's hot rectangle is 89 pixels wide from Left + 135.
    EXPECT_EQ(M().RowAt(M().Left + 135, M().RowY(0)), 0);
    EXPECT_EQ(M().RowAt(M().Left + 224, M().RowY(0)), -1);
    M().CloseForm();
  }
  EXPECT_EQ(Sent().size(), 0u);
}

TEST_F(ShipyardMenus, BuyingAskesMoneyAndFishingFirstAndKeepsTheMenu) {
  const struct {
    uint32_t money;
    uint8_t fishing;
    const char* notice;
  } cases[] = {{199999, 5, "钱不够"}, {200000, 4, "捕鱼技能不足"}, {200000, 5, ""}};
  for (const auto& c : cases) {
    qel_Role1->FMoney = c.money;
    qel_Role1->FLifeSkills[9].Level = c.fishing;
    OpenByNpc(2, 3);
    const size_t mark = Notices().size();
    ClickRow(1);
    ASSERT_NE(qel_MainSelForm, nullptr) << c.money;
    if (*c.notice) {
      EXPECT_EQ(LastNotice(), c.notice);
      EXPECT_FALSE(qel_TextInputForm->Visible);
    } else {
      EXPECT_EQ(Notices().size(), mark);
      EXPECT_TRUE(qel_TextInputForm->Visible);
      // The name is sent and the menu closes.
      qel_TextInputForm->FTextAnswer(true, "boat");
      EXPECT_EQ(qel_MainSelForm, nullptr);
      EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 33 62 6F 61 74"});
      return;
    }
    M().CloseForm();
  }
}

TEST_F(ShipyardMenus, HarbourEntriesSendTheirRequestsAndClose) {
  const struct {
    int32_t dock, row;
    const char* sent;
  } cases[] = {{3, 0, "9C 0B"}, {3, 2, "9C 1B"}, {3, 3, "9C 18"},
               {4, 0, "9C 18"}, {4, 1, "9C 16"}, {2, 1, "9C 09"}};
  for (const auto& c : cases) {
    OpenByNpc(c.dock == 2 ? 1 : 2, c.dock);
    ClickRow(c.row);
    EXPECT_EQ(qel_MainSelForm, nullptr) << c.dock << "/" << c.row;
    EXPECT_EQ(ShipRequests(), std::vector<std::string>{c.sent}) << c.dock << "/" << c.row;
  }
  // The shipyard's first entry opens the new-ship window instead.
  OpenByNpc(1, 2);
  ClickRow(0);
  EXPECT_EQ(qel_MainSelForm, nullptr);
  ASSERT_NE(qel_DoNewBoat, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_DoNewBoat);
  EXPECT_TRUE(ShipRequests().empty());
}

TEST_F(ShipyardMenus, MarketRowsComeAndGoAndAChosenShipIsAskedFor) {
  // Two ships, then one of kind 9, which ends the list.
  Sea(Bytes()
          .u8(104)
          .raw(MarketRecord(4, 2, 90000, "alpha"))
          .raw(MarketRecord(6, 3, 120000, "beta"))
          .raw(MarketRecord(7, 9, 1, "bad"))
          .raw(MarketRecord(8, 1, 1, "late"))
          .s);
  ASSERT_NE(qel_MainSelForm, nullptr);
  ASSERT_EQ(M().RowCount(), 2);
  EXPECT_EQ(M().FRows[0].substr(0, 18), "alpha             ");
  EXPECT_EQ(M().FRows[0].size(), 16u + 2 + 10 + 10);
  EXPECT_EQ(M().FRows[0].substr(28), "     90000");
  // A record cut short keeps the rows before it.
  Sea(Bytes().u8(105).raw(MarketRecord(9, 1, 500, "gamma")).s);
  Sea(Bytes().u8(105).u8(10).u8(1).u32(5).s);
  EXPECT_EQ(M().RowCount(), 3);
  Sea(Bytes().u8(106).u8(77).s);
  EXPECT_EQ(M().RowCount(), 3);
  Sea(Bytes().u8(106).u8(6).s);
  ASSERT_EQ(M().RowCount(), 2);
  EXPECT_EQ(M().FMarket[1].Ship, 9);
  // The added row can be chosen like the first ones.
  ClickRow(1);
  EXPECT_EQ(M().FChosenShip, 9);
  EXPECT_EQ(M().FChosenName, "gamma");
  EXPECT_NE(qel_MainSelForm, nullptr);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 44 09"});
  // Leaving the market tells the server.
  M().CloseForm();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 45"});
}

// The market's chosen ship, inspected through its details list (186/107),
// is bought and named: the old name as the row has it, the new one cut to
// 16 bytes; a ship sold meanwhile is refused.
TEST_F(ShipyardMenus, AMarketShipIsBoughtFromItsDetailsAndNamed) {
  Sea(Bytes()
          .u8(104)
          .raw(MarketRecord(4, 2, 90000, "alpha"))
          .raw(MarketRecord(6, 5, 120000, "beta"))
          .s);
  ASSERT_EQ(M().RowCount(), 2);
  // Kind 5's name in its 10-character column.
  EXPECT_EQ(plat::GbkToUtf8(M().FRows[1].substr(18, 10)), "樓船      ");
  const auto details = [this](const std::string& name) {
    Sea(Bytes().u8(107).u8(2).str8(name).u8(0).u8(12).u8(90).s);
    ASSERT_NE(qel_MorvForm, nullptr);
  };
  ClickRow(1);
  details("beta");
  Sent();
  qel_MorvForm->FOKButton->OnPress();
  ASSERT_TRUE(qel_TextInputForm->Visible);
  EXPECT_EQ(plat::GbkToUtf8(qel_TextInputForm->FPrompt.Text), "请为你买下的船取名");
  qel_TextInputForm->FEditor->SetText("abcdefghijklmnopqrs");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(ShipRequests(),
            std::vector<std::string>{"9C 43 06 04 62 65 74 61 61 62 63 64 65 66 67 68 69 6A 6B 6C "
                                     "6D 6E 6F 70"});
  EXPECT_FALSE(qel_MorvForm->Visible);
  ASSERT_NE(qel_MainSelForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MainSelForm);
  // Chosen, then sold to another (186/106) before the purchase.
  ClickRow(0);
  details("alpha");
  Sea(Bytes().u8(106).u8(4).s);
  Sent();
  qel_MorvForm->FOKButton->OnPress();
  EXPECT_EQ(LastNotice(), "船已售出");
  EXPECT_FALSE(qel_MorvForm->Visible);
  EXPECT_TRUE(ShipRequests().empty());
}

TEST_F(ShipyardMenus, NewShipRefusesWhatTheRoleLacks) {
  OpenNewBoatWindow();
  ASSERT_NE(qel_DoNewBoat, nullptr);
  TMorv_DoNewBoat& w = *qel_DoNewBoat;
  const auto click = [&](int kind) {
    const int32_t x = w.Left + w.FNameX[static_cast<size_t>(kind)] + 2;
    w.MouseDown(ssLeft, x, w.Top + 90 + 26 * (kind - 1) + 4);
  };
  qel_Role1->FMoney = 49999;
  click(1);
  EXPECT_EQ(LastNotice(), "钱不够");
  EXPECT_EQ(w.FSelected, -1);
  // Enough money, but not the wood: the material's name (empty without an
  // item table) and "数量不够".
  qel_Role1->FMoney = 50000;
  click(1);
  EXPECT_EQ(LastNotice(), "数量不够");
  EXPECT_EQ(w.FSelected, -1);
  EXPECT_FALSE(qel_TextInputForm->Visible);
  EXPECT_TRUE(ShipRequests().empty());
  // The needs of kinds 1 and 2 have no craftsman line.
  EXPECT_EQ(NewShipNeeds(1)->Craftsman, 0);
  EXPECT_EQ(NewShipNeeds(2)->Craftsman, 0);
  EXPECT_EQ(NewShipNeeds(6)->Money, 80);
  EXPECT_EQ(NewShipNeeds(7), nullptr);
}

// A kind-3 ship needs three materials: the one missing is named in the
// refusal; with all of them the name is asked, a cancel clears the choice,
// and the named ship is sent with its kind and becomes the pending value.
TEST_F(ShipyardMenus, ATigerShipNeedsEveryMaterialAndIsSentWithItsName) {
  testsupport::TestItems items;
  const struct {
    uint16_t code;
    const char* name;
  } materials[] = {{44153, "pine"}, {44152, "ironwood"}, {44019, "iron"}};
  for (const auto& m : materials) {
    ItemRecord& record = items.Add(m.code);
    record.Name.Assign(m.name);
    record.Kind = 20;
  }
  Tqel_Role& r = *qel_Role1;
  r.FMoney = 150000;
  r.FLifeSkills[9].Level = 40;  // fishing
  r.FLifeSkills[1].Level = 10;  // craftsman
  // Each bag entry is one piece of the material.
  const auto give = [&r](uint16_t code, int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(r.AddItem(code, 0, 0, 0));
  };
  give(44153, 20);
  give(44152, 9);
  give(44019, 20);
  OpenNewBoatWindow();
  ASSERT_NE(qel_DoNewBoat, nullptr);
  TMorv_DoNewBoat& w = *qel_DoNewBoat;
  const auto click = [&](int kind) {
    const int32_t x = w.Left + w.FNameX[static_cast<size_t>(kind)] + 2;
    w.MouseDown(ssLeft, x, w.Top + 90 + 26 * (kind - 1) + 4);
  };
  click(3);
  EXPECT_EQ(LastNotice(), "ironwood数量不够");
  EXPECT_EQ(w.FSelected, -1);
  give(44152, 1);
  r.FLifeSkills[1].Level = 9;
  click(3);
  EXPECT_EQ(LastNotice(), "工匠技能等级不足");
  r.FLifeSkills[1].Level = 10;
  click(3);
  ASSERT_TRUE(qel_TextInputForm->Visible);
  EXPECT_EQ(plat::GbkToUtf8(qel_TextInputForm->FPrompt.Text), "请为你的「虎级战船」命名");
  EXPECT_EQ(w.FShown, 3);
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(w.FSelected, -1);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_DoNewBoat);
  click(3);
  qel_TextInputForm->FEditor->SetText("sloop");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 01 03 73 6C 6F 6F 70"});
  EXPECT_EQ(qel_DoNewBoat, nullptr);
  ASSERT_NE(qel_CommandForm, nullptr);
  EXPECT_EQ(qel_CommandForm->FPendingValue, 3);
}

class ShipChoices : public ShipyardMenus {
 protected:
  TMorv_SelReBuildShip& L() { return *qel_SelReBuildShip; }
  void ClickRow(int32_t row) { L().MouseDown(ssLeft, L().Left + 30, L().Top + 80 + 25 * row + 4); }
};

TEST_F(ShipChoices, RebuildChecksKindRepairAndMoneyAndSendsTheRow) {
  // kind, name, repair state: a ghost ship that also waits for repair, a
  // ship waiting for repair, a plain ship.
  const std::string rows =
      Bytes().u8(7).str8("ghost").u8(1).u8(3).str8("wait").u8(1).u8(2).str8("ok").u8(0).s;
  const struct {
    int32_t row;
    uint32_t money;
    const char* notice;
    const char* sent;
  } cases[] = {{0, 99999, "幽灵船不能改造", nullptr},
               {1, 99999, "待修复，修理好才能改造", nullptr},
               {2, 9999, "改造费要一万元，身上钱不够", nullptr},
               {2, 10000, nullptr, "9C 0A 03"}};
  for (const auto& c : cases) {
    qel_Role1->FMoney = c.money;
    Sea(Bytes().u8(14).raw(rows).s);
    ASSERT_NE(qel_SelReBuildShip, nullptr);
    ASSERT_EQ(L().RowCount(), 3);
    ClickRow(c.row);
    EXPECT_EQ(qel_SelReBuildShip, nullptr) << c.row;
    if (c.notice) {
      EXPECT_EQ(LastNotice(), c.notice);
    }
    const auto sent = ShipRequests();
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{c.sent});
      EXPECT_EQ(SeaPendingValue(), kOwnId);
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
  // No ships at all: a notice and no list.
  Sea(Bytes().u8(14).s);
  EXPECT_EQ(qel_SelReBuildShip, nullptr);
  EXPECT_EQ(LastNotice(), "你没有任何船只");
}

TEST_F(ShipChoices, SailSupplyRepairAndThunderSendTheirNumbers) {
  const std::string two = Bytes().u8(21).u8(2).str8("a").u8(22).u8(7).str8("g").s;
  Sea(Bytes().u8(15).raw(two).s);
  ClickRow(1);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 0C 16"});
  EXPECT_EQ(SeaPendingValue(), 7);
  Sea(Bytes().u8(44).raw(two).s);
  ClickRow(0);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 19 15"});
  // Repair: a ghost ship, a price above the money, one within it.
  qel_Role1->FMoney = 500;
  Sea(Bytes()
          .u8(49)
          .u8(31)
          .u8(7)
          .str8("g")
          .u32(10)
          .u8(32)
          .u8(3)
          .str8("b")
          .u32(501)
          .u8(33)
          .u8(3)
          .str8("c")
          .u32(500)
          .u8(34)
          .u8(3)
          .str8("neg")
          .u32(0xFFFFFFFF)
          .s);
  ASSERT_EQ(L().RowCount(), 3);
  ClickRow(0);
  EXPECT_EQ(LastNotice(), "幽灵船不能修复");
  Sea(Bytes().u8(49).u8(32).u8(3).str8("b").u32(501).u8(33).u8(3).str8("c").u32(500).s);
  ClickRow(0);
  EXPECT_EQ(LastNotice(), "修理费要501");
  Sea(Bytes().u8(49).u8(33).u8(3).str8("c").u32(500).s);
  ClickRow(0);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 2D 21"});
  // Thunder shells: ghost and exploded ships refuse; the row goes out.
  for (const auto& [kind, notice] : std::vector<std::pair<uint8_t, const char*>>{
           {7, "幽灵船不能补给弹药"}, {8, "爆炸船不能补给弹药"}}) {
    Sea(Bytes().u8(83).u8(kind).str8("x").u8(0).s);
    ClickRow(0);
    EXPECT_EQ(LastNotice(), notice);
  }
  Sea(Bytes().u8(83).u8(1).str8("x").u8(0).u8(2).str8("y").u8(0).s);
  ClickRow(1);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 35 02"});
}

TEST_F(ShipChoices, SaleAsksAndConsignmentIsBoundedToTwelveMillion) {
  Sea(Bytes().u8(47).u8(5).u8(2).str8("s").u32(3000).s);
  ClickRow(0);
  ASSERT_NE(qel_SelReBuildShip, nullptr);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->FIntAnswer(true, 0);
  EXPECT_EQ(qel_SelReBuildShip, nullptr);
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 1C 05"});
  // Consignment: a kind-4 ship stays; a kind-3 ship asks its price.
  const std::string ships = Bytes().u8(5).u8(4).str8("big").u32(1).u8(6).u8(3).str8("mid").u32(1).s;
  const struct {
    int32_t price;
    const char* sent;
  } prices[] = {{12000001, nullptr}, {12000000, "9C 41 02 00 1B B7 00"}};
  for (const auto& p : prices) {
    auto body = Bytes().u8(47).raw(ships).s;
    // The harbour's consignment menu marks the list-choice window.
    FillChoiceListByMessage(255, 105, {});
    ASSERT_NE(qel_MorvForm, nullptr);
    qel_MorvForm->FLineTags = {156};
    Sea(body);
    ASSERT_NE(qel_SelReBuildShip, nullptr);
    EXPECT_EQ(L().FMode, kChoiceConsign);
    EXPECT_TRUE(qel_MorvForm->FLineTags.empty());
    qel_MorvForm->CloseForm();
    ClickRow(0);
    EXPECT_EQ(LastNotice(), "此等级的船不能寄卖");
    ASSERT_NE(qel_SelReBuildShip, nullptr);
    ClickRow(1);
    ASSERT_TRUE(qel_TextInputForm->Visible);
    qel_TextInputForm->FNumberAnswer(true, p.price);
    if (p.sent) {
      EXPECT_EQ(qel_SelReBuildShip, nullptr);
      EXPECT_EQ(ShipRequests(), std::vector<std::string>{p.sent});
    } else {
      EXPECT_EQ(LastNotice(), "金额不正确");
      ASSERT_NE(qel_SelReBuildShip, nullptr);
      EXPECT_TRUE(ShipRequests().empty());
      L().CloseForm();
    }
  }
}

}  // namespace
