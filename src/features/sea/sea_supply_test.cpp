// The supplies window as the captain meets it: opened by replies 33, 45 and
// 73, each row held between what the ship has and what it can hold, the
// plus and minus steps, the money and crew checks of OK with the requests
// they send, the question when nothing is loaded, and bodies that are short
// or name rows the window does not have.
#include <gtest/gtest.h>

#include "features/events/morv_editor.h"
#include "features/sea/sea_fixture.h"
#include "features/sea/sea_supply.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "platform/errors.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"
#include "testserver/sea_answers.h"
#include "windows/command/command_form.h"

namespace {

class SeaSupplies : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    // The sample part table with a food store (300), a sailors' room (60)
    // and an ammunition room (30) besides the mast, sail and cannon.
    Bytes items;
    items.u32(6);
    items.raw(Part(12, 6, 0)).raw(Part(61, 4, 0)).raw(Part(91, 2, 30));
    items.raw(Part(21, 0, 0)).raw(Part(31, 0, 200)).raw(Part(81, 0, 60));
    plat::WriteWholeFile(qel_SharePath + "dat/ShipItem.dat", items.s);
    AddPlayer(kOwnId, "me");
    Map(9853);  // the harbour, where the captain's window opens
    qel_Role1->FMoney = 100000;
  }
  void TearDown() override {
    if (qel_SeaSupply) qel_SeaSupply->CloseWindow();
    SeaFixture::TearDown();
  }
  // The captain boards a ship of the kind with two food stores (300), a
  // sailors' room (60) and an ammunition room (30).
  void Board(uint8_t kind) {
    const std::string parts = Bytes()
                                  .u8(4).u8(12).u8(100)
                                  .u8(1).u8(61).u8(50)
                                  .u8(7).u8(91).u8(80)
                                  .u8(8).u8(21).u8(10)
                                  .u8(2).u8(31).u8(10)
                                  .u8(3).u8(31).u8(10)
                                  .u8(9).u8(81).u8(10)
                                  .s;
    Sea(Bytes().u8(30).u32(kOwnId).u8(kind).str8("flag").raw(parts).s);
    ASSERT_NE(qel_CtrlBoat, nullptr);
    ASSERT_EQ(qel_CtrlBoat->FFoodCapacity, 400);
  }
  // Reply 33 with {row, amount} entries.
  void Open33(std::initializer_list<std::pair<uint8_t, uint16_t>> rows) {
    Bytes b;
    b.u8(33);
    for (const auto& [row, amount] : rows) b.u8(row).u16(amount);
    Sea(b.s);
  }
  TMorv_SeaSupply& W() { return *qel_SeaSupply; }
  std::string Text(int row) { return W().RowText(row); }
  // A click on a row's editor, then typing into it.
  void Type(int row, const std::string& text) {
    TMorv_Editor& e = *W().FEditors[static_cast<size_t>(row)];
    e.MouseDown(ssLeft, 2, 2);
    e.SetText("");
    for (char c : text) e.KeyPress(static_cast<uint8_t>(c));
  }
  void Plus(int row, int times = 1) {
    for (int i = 0; i < times; ++i) W().FPlus[static_cast<size_t>(row)]->MouseDown(ssLeft, 2, 2);
  }
  void Minus(int row) { W().FMinus[static_cast<size_t>(row)]->MouseDown(ssLeft, 2, 2); }
  void Ok() { W().FOkButton->OnPress(); }
};

TEST_F(SeaSupplies, CaptainLoadsHisShipAndIsAskedToSetOut) {
  Board(1);
  Open33({{1, 0}, {2, 0}, {3, 5}, {8, 9}});
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_EQ(W().FKind, kSupplyOwnShip);
  EXPECT_EQ(W().FRows, 7);
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SeaSupply);
  EXPECT_EQ(W().FCloseButton, nullptr);  // the captain leaves it only by OK
  EXPECT_EQ(Text(3), "5");
  EXPECT_EQ(qel_CtrlBoat->FSupplies[8], 9);  // the panel keeps every entry
  Plus(1);
  Plus(2);
  Plus(4);
  EXPECT_EQ(Text(1), "100");
  EXPECT_EQ(Text(2), "60");  // the sailors' room holds 60
  EXPECT_EQ(LastNotice(), "水手已超载，上限是60");
  EXPECT_EQ(Text(4), "10");
  Sent();
  Ok();
  // Increases of rows 1, 2 and 4 (row 3 unchanged); 100 x 10 + 60 x 500 +
  // 10 x 400 is within the money.
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 15 01 64 00 02 3C 00 04 0A 00"});
  EXPECT_EQ(qel_SeaSupply, nullptr);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text), "确定要出海吗？");
  EXPECT_EQ(qel_OKCancelForm->FTag, 927);
  qel_OKCancelForm->OkClick();
  const auto sent = ShipRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "9C 12 01");
}

TEST_F(SeaSupplies, AnAmountEditorKeepsOnlyDigitsAndReadsBlankAsZero) {
  Board(1);
  Open33({{1, 0}, {2, 0}, {3, 5}});
  Type(3, "a1b2");
  EXPECT_EQ(Text(3), "12");
  EXPECT_EQ(W().RowValue(3), 12);
  TMorv_Editor& e = *W().FEditors[3];
  for (int i = 0; i < 2; ++i) {
    uint16_t backspace = 8;
    e.KeyDown(backspace, 0);
  }
  EXPECT_EQ(Text(3), "");
  EXPECT_EQ(W().RowValue(3), 0);
}

TEST_F(SeaSupplies, ARowStaysBetweenWhatTheShipHasAndWhatItHolds) {
  Board(1);
  Open33({{1, 50}, {3, 5}, {4, 5}});
  // Typing less than the ship has is raised back when the row is left.
  Type(1, "20");
  Type(2, "0");
  EXPECT_EQ(Text(1), "50");
  // Above the food room: the room, and the notice once for the same row.
  Type(1, "500");
  Type(2, "0");
  EXPECT_EQ(Text(1), "400");
  EXPECT_EQ(LastNotice(), "粮食已超载，上限是400");
  const size_t notices = Notices().size();
  Type(1, "900");
  Type(2, "0");
  EXPECT_EQ(Text(1), "400");
  EXPECT_EQ(Notices().size(), notices);
  // The shells share the ammunition room of 30: row 4 holds 5, so row 3
  // takes at most 25.
  Type(3, "40");
  Type(1, "400");
  EXPECT_EQ(Text(3), "25");
  EXPECT_EQ(LastNotice(), "雷火弹已超载，弹药室总置入量是30");
  // Another row overloaded, the first one's notice comes again.
  Type(1, "900");
  Type(3, "25");
  EXPECT_EQ(LastNotice(), "粮食已超载，上限是400");
}

// OK settles the row being typed in and no other: a row left untouched
// keeps what the ship has aboard, even above what its room holds now, and
// gives no overload notice.
TEST_F(SeaSupplies, OkSettlesOnlyTheRowBeingTypedIn) {
  Board(1);
  Open33({{1, 500}, {2, 60}, {3, 5}});
  Type(3, "40");
  Sent();
  Ok();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 15 03 19 00"})
      << "row 3 held to the room of 30 (5 aboard, 25 more)";
  for (const std::string& n : Notices())
    EXPECT_EQ(plat::GbkToUtf8(n).find("粮食"), std::string::npos) << plat::GbkToUtf8(n);
}

TEST_F(SeaSupplies, MinusStepsTenThenOneAndStopsAtTheStart) {
  Board(1);
  Open33({{1, 30}, {3, 2}});
  struct Case {
    int row;
    const char* typed;
    std::vector<std::string> after;
  } cases[] = {
      {1, "55", {"45", "35", "34", "33", "32", "31", "30", "30"}},
      {1, "35", {"34", "33", "32", "31", "30", "30"}},
      {3, "17", {"7", "6", "5", "4", "3", "2", "2"}},
  };
  for (const Case& c : cases) {
    Type(c.row, c.typed);
    for (const std::string& want : c.after) {
      Minus(c.row);
      EXPECT_EQ(Text(c.row), want) << c.typed;
    }
  }
  // A text that is no number becomes "0" on either button.
  W().SetRowText(5, "");
  W().FEditors[5]->Text = "1a";
  Minus(5);
  EXPECT_EQ(Text(5), "0");
}

TEST_F(SeaSupplies, OkFailsForMoneyOrCrewAndTellsTheServerTheShipStays) {
  struct Case {
    uint32_t money;
    int sailorsPlus;
    const char* notice;
  } cases[] = {
      {999, 1, "钱不够"},  // 60 sailors cost 30000
      {100000, 0, "水手数不足(或水手室不够)，最小需要10"},
  };
  for (const Case& c : cases) {
    Board(1);
    qel_Role1->FMoney = c.money;
    Open33({{1, 0}, {2, 0}});
    Plus(1);
    Plus(2, c.sailorsPlus);
    Sent();
    Ok();
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 12 02"});
    EXPECT_EQ(qel_SeaSupply, nullptr);
    EXPECT_FALSE(qel_OKCancelForm->FAsking);
  }
}

// Nothing loaded in a docked ship's window asks first (the captain's own
// window stops earlier, at the crew check, since a ship needs sailors).
TEST_F(SeaSupplies, NothingLoadedAsksFirstAndNoShowsTheWindowAgain) {
  Board(1);
  Sea(Bytes().u8(45).u8(1).u16(200).u16(0).s);
  Sent();
  Ok();
  EXPECT_TRUE(ShipRequests().empty());
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(plat::GbkToUtf8(qel_OKCancelForm->FPrompt.Text),
            "倘若不补给任何物资，船身会动不了，确定不补给吗？");
  qel_OKCancelForm->CancelClick();
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SeaSupply);
  Ok();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(qel_SeaSupply, nullptr);
  EXPECT_TRUE(ShipRequests().empty());
}

TEST_F(SeaSupplies, GhostAndExplodedShipsTakeNoShells) {
  const struct {
    uint8_t kind;
    const char* notice;
  } cases[] = {{7, "幽灵船不能补给弹药"}, {8, "爆炸船不能补给弹药"}};
  for (const auto& c : cases) {
    Board(c.kind);
    Open33({{1, 0}});
    Plus(3);
    EXPECT_EQ(Text(3), "0");
    EXPECT_EQ(LastNotice(), c.notice);
    Plus(1);  // food is not refused
    EXPECT_EQ(Text(1), "100");
    W().CloseWindow();
  }
}

TEST_F(SeaSupplies, DockedShipWindowUsesTheServersLimits) {
  Board(1);
  // {row, maximum, amount}: food 200 / 50, shells 3 in a room of 40.
  Sea(Bytes().u8(45).u8(1).u16(200).u16(50).u8(2).u16(100).u16(20).u8(3).u16(40).u16(0)
          .u8(4).u16(40).u16(10).s);
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_EQ(W().FKind, kSupplyDocked);
  EXPECT_NE(W().FCloseButton, nullptr);
  EXPECT_EQ(W().FAmmoRoom, 40);
  Plus(1, 2);
  EXPECT_EQ(Text(1), "200");
  EXPECT_EQ(LastNotice(), "粮食已超载，上限是200");
  Type(3, "35");
  Type(1, "200");
  EXPECT_EQ(Text(3), "30");
  Sent();
  Ok();
  // Kind 2 checks no crew: 156/26 with the two increases, then it closes.
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 1A 01 96 00 03 1E 00"});
  EXPECT_EQ(qel_SeaSupply, nullptr);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
}

TEST_F(SeaSupplies, AidWindowHandsOverWhatTheOwnShipHas) {
  Board(1);
  Sea(Bytes().u8(76).u16(25).u16(0).u16(0).u16(0).u16(0).u16(7).s);  // shells aboard
  Sea(Bytes().u8(74).u16(80).u16(30).u8(0).u16(100).s);             // food 80, sailors 30
  qel_CommandForm->FPendingValue = 0;
  // The other ship holds up to 100 food (has 90) and 60 shells (has 0).
  Sea(Bytes().u8(73).u8(1).u16(100).u16(90).u8(3).u16(60).u16(0).u8(8).u16(60).u16(0).s);
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_EQ(W().FKind, kSupplyAid);
  EXPECT_EQ(W().FRows, 8);
  EXPECT_EQ(W().FRemain[3], 25);
  Plus(3);
  EXPECT_EQ(Text(3), "10");
  Plus(3);
  EXPECT_EQ(Text(3), "20");
  Plus(3);
  EXPECT_EQ(Text(3), "25");
  EXPECT_EQ(W().FRemain[3], 0);
  EXPECT_EQ(LastNotice(), "援助雷火弹超过我方物资数量");
  // The other ship has room for 10 more food only: "0", all stays aboard.
  Type(1, "20");
  Type(3, "25");
  EXPECT_EQ(Text(1), "0");
  EXPECT_EQ(W().FRemain[1], 80);
  EXPECT_EQ(LastNotice(), "援助粮食，已超载对方能容纳的最大量");
  // Row 8 is free of the ghost-ship rule and shares the room of 60.
  Type(8, "40");
  Type(1, "0");
  EXPECT_EQ(Text(8), "0");
  EXPECT_EQ(LastNotice(), "援助霹雳弹已超载，上限是35");
  Minus(3);
  EXPECT_EQ(Text(3), "15");
  EXPECT_EQ(W().FRemain[3], 10);
  Sent();
  Ok();
  EXPECT_EQ(ShipRequests(), std::vector<std::string>{"9C 2C 00 00 00 00 03 0F 00"});
  EXPECT_EQ(qel_SeaSupply, nullptr);
}

TEST_F(SeaSupplies, ShortOrStrangeBodiesOpenAWindowOfWhatIsThere) {
  Board(1);
  // Row 9 and a cut entry: read past, the rest kept.
  Sea(Bytes().u8(45).u8(9).u16(5).u16(5).u8(1).u16(200).u16(50).u8(2).s);
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_EQ(Text(1), "50");
  EXPECT_EQ(W().FMax[1], 200);
  // A new window replaces the old one.
  TMorv_SeaSupply* first = qel_SeaSupply;
  Sea(Bytes().u8(73).s);
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_NE(qel_SeaSupply, first);
  EXPECT_EQ(W().FKind, kSupplyAid);
  // A supply number outside 1..8 spoils reply 33: no window, no change.
  W().CloseWindow();
  EXPECT_THROW(Open33({{1, 5}, {12, 5}}), ERangeError);
  EXPECT_EQ(qel_SeaSupply, nullptr);
  EXPECT_EQ(qel_CtrlBoat->FSupplies[1], 0);
}

// The window on pixels and through the window manager's own routing: its
// panel and buttons where the layout puts them, a click on the plus button,
// and digits typed into the editor that a click focused.
TEST_F(SeaSupplies, TheWindowOnPixelsAndThroughTheMouse) {
  const std::vector<sampledata::UiPicture> pics = sampledata::SeaSupplyPictures();
  testsupport::UiPicCache cache(pics, 4000000);
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  Board(1);
  Open33({{1, 0}, {2, 10}});
  const auto frame = [&] {
    qel_MenuHandler->ProcessQueues();
    back.Fill(0);
    qel_MenuHandler->PaintAll();
  };
  const auto click = [&](int32_t x, int32_t y) {
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, x, y);
    frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    frame();
  };
  frame();
  const int32_t L = 200, T = 25;
  const auto picPixel = [&](int i, int32_t x, int32_t y) {
    return pics[static_cast<size_t>(i)].pixels[static_cast<size_t>(y * pics[static_cast<size_t>(i)].width + x)];
  };
  EXPECT_EQ(back.PixelAt(L + 20, T + 460), picPixel(0, 20, 460)) << "the panel";
  EXPECT_EQ(back.PixelAt(L + 115 + 32, T + 387 + 2), picPixel(1, 32, 2)) << "OK";
  EXPECT_EQ(back.PixelAt(L + 263 + 1, T + 116 + 1), picPixel(4, 1, 1)) << "minus of row 2";
  click(L + 244 + 7, T + 79 + 7);
  EXPECT_EQ(Text(1), "100");
  click(L + 170 + 10, T + 116 + 8);
  ASSERT_EQ(W().FFocusedRow, 2);
  for (char c : std::string("5")) qel_MenuHandler->KeyPress(c);
  EXPECT_EQ(Text(2), "105");
  click(L + 170 + 10, T + 81 + 8);
  EXPECT_EQ(Text(2), "60") << "row 2 settled when row 1 took the focus";
  W().CloseWindow();
  qel_MenuHandler->ProcessQueues();
  qel_BackSurface = before;
}

// The test server's side, fed to the client as it answers: boarding in the
// harbour opens the supplies, OK buys them (156/21, answered by 186/41 with
// the money and the new amounts), and staying in port ends the outing.
TEST_F(SeaSupplies, TestServerSellsTheSuppliesAndLetsTheShipStay) {
  testserver::SeaState server;
  server.Money = 5000;
  const auto answer = [&](const std::string& request) {
    for (const auto& [code, body] : testserver::SeaAnswer(request, kOwnId, server)) Dispatch(code, body);
  };
  answer(testserver::LaunchPointRequest());
  ASSERT_NE(qel_SeaSupply, nullptr);
  EXPECT_EQ(Text(1), "40");
  EXPECT_EQ(Text(2), "20");
  Plus(1);
  Sent();
  Ok();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  answer(sent[0]);
  EXPECT_EQ(server.Money, 4000u);
  EXPECT_EQ(qel_Role1->FMoney, 4000u);
  EXPECT_EQ(qel_CtrlBoat->FSupplies[1], 140);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->CancelClick();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "9C 12 02");
  answer(sent[0]);
  EXPECT_EQ(qel_CtrlBoat, nullptr);
  EXPECT_EQ(qel_Role1->FBoatId, 0);
}

}  // namespace
