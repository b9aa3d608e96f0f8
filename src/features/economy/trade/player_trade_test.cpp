// The safe trade as two players meet it: the server's messages open the
// trade, move items and money into the offers and end it; the window's
// drags, buttons and amount dialogs send the steps, checked against the
// byte figures of the trade requests.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/assistant/little_ghost_form.h"
#include "features/crafting/inlay_form.h"
#include "features/economy/amount_entry.h"
#include "features/economy/trade/npc_store_form.h"
#include "features/economy/trade/player_trade.h"
#include "features/economy/trade/player_trade_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_form_fixture.h"
#include "world/npc_store_service.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

constexpr int32_t kPartner = 9, kStranger = 12;
constexpr uint16_t kSword = 11001, kTea = 31001, kBound = 31002, kToken = 15904, kCard = 15907;

class PlayerTradeTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kSword, 0, 6, "sword");
    Item(kTea, 18, 0, "tea");
    Item(kBound, 18, 0, "bound").DropClass = 9;  // may be stored, never traded
    Item(kToken, 0, 6, "token").DropClass = 4;
    Item(kCard, 0, 6, "card").DropClass = 4;
    const int own = qel_Players->IndexOfPlayer(kOwnId);
    if (own >= 0)
      qel_Players->GetPlayer(own)->SetName("me");
    else
      AddPlayer(kOwnId, "me");
    AddPlayer(kPartner, "bob");
    qel_Role1->FMoney = 1000;
  }
  void TearDown() override {
    FreePlayerTrade();
    CloseNpcStore();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  static std::string Item32(int32_t owner, uint8_t op, uint16_t code, uint16_t value,
                            uint8_t grade, uint8_t lead = 1) {
    return Bytes().u8(lead).u8(1).u32(static_cast<uint32_t>(owner)).u8(op).u16(4).u16(code)
        .u16(value).u8(grade).u8(0).s;
  }
  static std::string Money33(int32_t owner, uint32_t amount) {
    return Bytes().u32(static_cast<uint32_t>(owner)).u32(amount).s;
  }
  static std::string Step(uint8_t step, int32_t id) {
    return Bytes().u8(step).u32(static_cast<uint32_t>(id)).s;
  }
  void Open(int32_t requester = kOwnId, int32_t partner = kPartner) {
    Dispatch(31, Bytes().u32(static_cast<uint32_t>(requester)).u32(static_cast<uint32_t>(partner)).s);
  }
  // A trade with a sword and some money in the own offer.
  void OpenWithOffer(uint32_t money) {
    Give(kSword, 3, 50);
    Open();
    Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
    Dispatch(33, Money33(kOwnId, money));
  }
  TLorn_PlayerTradeHandle& Trade() { return *qel_PlayerTrade; }
  TLorn_PlayerTradeItemForm& Window() { return *qel_PlayerTradeForm; }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(Hex(b));
    return out;
  }
  static std::string HexOf(const Bytes& b) { return Hex(b.s); }
  // A frame of the window, then a drag of the slot let go where it is.
  void Drag(TLorn_PlayerTradeItemImage& slot) {
    Window().PaintAndHitTest(*qel_MenuHandler);
    slot.MouseDown(0, 0, 0);
    slot.MouseUp(0, 0, 0);
  }
  // A click on a button a frame after the last one (a pressed button takes
  // no click until a frame has shown it up again).
  void Click(Tqel_Button& button) {
    qel_NowTime += 1000;
    Window().PaintAndHitTest(*qel_MenuHandler);
    button.MouseDown(0, 0, 0);
  }
  // The player types into the number dialog and presses OK (or Cancel).
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  int32_t Count(uint16_t code) { return qel_Role1->CountItemEntries(code); }
};

TEST_F(PlayerTradeTest, MessageOpensTheModalWindowWithTheOtherSidesName) {
  Open(kPartner, kOwnId);
  ASSERT_NE(qel_PlayerTrade, nullptr);
  ASSERT_NE(qel_PlayerTradeForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_PlayerTradeForm);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(qel_PlayerTradeForm));
  EXPECT_EQ(Trade().FOwnName, "me");
  EXPECT_EQ(Trade().FPartnerName, "bob");
  Open(kOwnId, kPartner);
  EXPECT_EQ(Trade().FPartnerName, "bob") << "the name that is not the own one";
  // A GM is named by the id.
  Open(kOwnId, 425);
  EXPECT_EQ(Trade().FPartnerName, "GM425");
  Open(421, kOwnId);
  EXPECT_EQ(Trade().FPartnerName, "GM421");
}

TEST_F(PlayerTradeTest, WithTheSwitchOffOrAShopOpenNoTradeOpensAndEachSideIsTold) {
  qel_GameSet->Option(SpecialOptionByte(8)) = 0;
  TakeNotices();
  Open(kPartner, kOwnId);
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"bob" + G("要求进行安全交易")});
  Open(kOwnId, kPartner);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("对方没空进行安全交易")});
  Open(kStranger, kOwnId);
  EXPECT_TRUE(TakeNotices().empty()) << "a requester not online is not named";
  // The panel's safe-trade command reads the same switch: no pick is armed.
  ASSERT_NE(qel_CommandForm, nullptr);
  qel_CommandForm->ExecuteCommand(8004);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请先打开安全交易开关")});
  EXPECT_FALSE(qel_Cursor && qel_Cursor->PickArmed);
  qel_GameSet->Option(SpecialOptionByte(8)) = 1;
  // The shop window keeps the player busy.
  NewNpcStoreRecord(0);
  Dispatch(9, Bytes().u8(0).u16(kTea).u16(0).u32(5).s);
  Dispatch(27, "");
  ASSERT_NE(qel_NpcStoreForm, nullptr);
  Open(kOwnId, kPartner);
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("对方没空进行安全交易")});
}

// The inlay window keeps a new trade from opening, but a running one goes on.
TEST_F(PlayerTradeTest, TheInlayWindowHoldsOffOnlyANewTrade) {
  OpenWithOffer(100);
  // The inlay NPC's service, as the scene's effect queue runs it for a player.
  const int32_t own = qel_Role1->FRoleId;
  qel_Role1->FRoleId = 50007;
  TPelk_Effect e;
  e.FType = 19;
  e.FValueA = 150;
  qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  qel_Role1->FRoleId = own;
  ASSERT_NE(qel_Inlay, nullptr);
  Dispatch(33, Money33(kOwnId, 300));
  EXPECT_EQ(qel_Role1->FMoney, 600u) << "the running trade still hears its offers";
  FreePlayerTrade();
  TakeNotices();
  Open(kOwnId, kPartner);
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("对方没空进行安全交易")});
  qel_Inlay->CloseWindow();
  Open(kOwnId, kPartner);
  EXPECT_NE(qel_PlayerTrade, nullptr);
}

TEST_F(PlayerTradeTest, ItemMessagesMoveOwnItemsOutOfTheBagAndBackAndFillThePartnersOffer) {
  Give(kSword, 3, 50, 0, 13);
  Open();
  Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
  EXPECT_EQ(Count(kSword), 12);
  EXPECT_EQ(Trade().FOwnSlotCount, 1);
  EXPECT_EQ(Trade().FOwnSlots[0].ItemCode, kSword);
  EXPECT_EQ(Trade().FOwnSlots[0].Grade, 50);
  // A first byte other than 1, or an item string too short, changes nothing.
  Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50, 2));
  Dispatch(32, Bytes().u8(1).u8(1).u32(kOwnId).u8(1).u16(2).u16(kSword).u8(50).u8(0).s);
  EXPECT_EQ(Trade().FOwnSlotCount, 1);
  for (int i = 0; i < 12; ++i) Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
  EXPECT_EQ(Trade().FOwnSlotCount, 12);
  EXPECT_EQ(Count(kSword), 1) << "a 13th item stays in the bag";
  // Withdrawn: back into the bag; a withdrawal that matches no slot is ignored.
  Dispatch(32, Item32(kOwnId, 2, kSword, 3, 50));
  Dispatch(32, Item32(kOwnId, 2, kSword, 4, 50));
  EXPECT_EQ(Trade().FOwnSlotCount, 11);
  EXPECT_EQ(Trade().FOwnSlots[0].ItemCode, 0);
  EXPECT_EQ(Count(kSword), 2);
  // The partner's items fill his slots in order (column 0 first).
  Dispatch(32, Item32(kPartner, 1, kTea, 0, 100));
  Dispatch(32, Item32(kPartner, 1, kSword, 1, 9));
  Dispatch(32, Item32(kPartner, 2, kTea, 0, 100));
  EXPECT_EQ(Trade().FPartnerSlots[0].ItemCode, 0);
  EXPECT_EQ(Trade().FPartnerSlots[1].ItemCode, kSword);
  EXPECT_EQ(Count(kTea), 0);
}

TEST_F(PlayerTradeTest, ADoneTradeGivesThePartnersGoodsAndRetiresTheWindow) {
  Give(kSword, 3, 50);
  Open();
  Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
  Dispatch(33, Money33(kOwnId, 300));
  EXPECT_EQ(qel_Role1->FMoney, 700u);
  Dispatch(32, Item32(kPartner, 1, kTea, 2, 100));
  Dispatch(33, Money33(kPartner, 40));
  // The trade counters are heard only with their game option on.
  qel_GameSet->Option(67) = 0;
  Dispatch(188, Bytes().u8(93).u32(kPartner).u16(12).s);
  EXPECT_EQ(Window().FPartnerPoints, 0);
  qel_GameSet->Option(67) = 1;
  Dispatch(188, Bytes().u8(93).u32(kPartner).u16(12).s);
  Dispatch(172, Bytes().u8(51).u32(kOwnId).u32(5).s);
  EXPECT_EQ(Window().FPartnerPoints, 12);
  EXPECT_EQ(Window().FOwnCoins, 5);
  TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm;
  TakeNotices();
  Dispatch(34, "");
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(qel_PlayerTradeForm, nullptr);
  EXPECT_EQ(Count(kSword), 0);
  EXPECT_EQ(Count(kTea), 1);
  EXPECT_EQ(qel_Role1->FMoney, 740u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("交易完成")});
  EXPECT_NE(qel_MenuHandler->ModalWindow, form);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(form));
  // Without a trade the end messages change nothing.
  Dispatch(34, "");
  Dispatch(33, Money33(kOwnId, 300));
  Dispatch(35, Bytes().u8(5).s);
  EXPECT_EQ(qel_Role1->FMoney, 740u);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PlayerTradeTest, ConfirmingWithoutTheGhostsItemSendsAnActiveLittleGhostAway) {
  constexpr uint16_t kGhostItem = 45030;
  Item(kGhostItem, 35, 0, "ghost");
  const std::string gone = Bytes().u8(151).u8(41).s;
  const struct {
    const char* what;
    bool ghost;      // the server named a little ghost (183/51)
    bool carried;    // the ghost's item is in the bag
    bool sentAway;
  } cases[] = {
      {"active ghost, item gone", true, false, true},
      {"active ghost, item carried", true, true, false},
      {"no ghost", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreePlayerTrade();
    FreeLittleGhostWindow();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->ClearInventory();
    if (c.carried) Give(kGhostItem);
    if (c.ghost) Dispatch(183, Bytes().u8(51).s + G("阿鬼"));
    OpenWithOffer(0);
    Sent();
    qel_NoteForm->FNotices.clear();
    Click(*Window().FConfirmButton);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), gone), c.sentAway ? 1 : 0);
    const std::vector<std::string> notices = Notices();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), G("小鬼离开了")), c.sentAway ? 1 : 0);
  }
  FreeLittleGhostWindow();
}

TEST_F(PlayerTradeTest, TheStepsOfBothSidesAndTheEndsWithoutASwap) {
  struct Case {
    const char* what;
    std::string body;
    bool trade;  // a trade runs when the step comes
    std::vector<std::string> notices;
    bool ends;
  } cases[] = {
      {"partner confirmed", Step(1, kPartner), true, {G("对方已经确认交易")}, false},
      {"own confirm echoed", Step(1, kOwnId), true, {}, false},
      {"partner withdrew", Step(3, kPartner), true, {G("对方已经取消确认交易")}, false},
      {"withdrew, no trade", Step(3, kPartner), false, {G("对方已经取消确认交易")}, false},
      {"confirmed, no trade", Step(1, kPartner), false, {}, false},
      {"cancelled", Step(0, kPartner), true, {G("交易取消"), G("交易取消")}, true},
      {"cancelled, no trade", Step(0, kPartner), false, {G("交易取消")}, false},
      {"server cancelled", Step(2, 0), true, {G("Server取消交易")}, true},
      {"server cancelled, no trade", Step(2, 0), false, {}, false},
  };
  for (const Case& c : cases) {
    qel_Role1->ClearInventory();
    qel_Role1->FMoney = 1000;
    Give(kSword, 3, 50);
    FreePlayerTrade();
    if (c.trade) {
      Open();
      Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
      Dispatch(33, Money33(kOwnId, 250));
    }
    TakeNotices();
    Dispatch(35, c.body);
    EXPECT_EQ(TakeNotices(), c.notices) << c.what;
    EXPECT_EQ(qel_PlayerTrade == nullptr, !c.trade || c.ends) << c.what;
    if (c.ends) {
      EXPECT_EQ(qel_Role1->FMoney, 1000u) << c.what << ": the money comes back once";
      EXPECT_EQ(Count(kSword), 1) << c.what;
      EXPECT_EQ(qel_PlayerTradeForm, nullptr) << c.what;
    }
  }
  Open();
  Dispatch(35, Bytes().u8(5).s);
  EXPECT_EQ(Trade().FStatusText, G("对方已经再度确认了"));
}

TEST_F(PlayerTradeTest, TheFinalQuestionSendsTheAnswerAndACancelAnswersItNo) {
  Give(kSword, 3, 50);
  Open();
  Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
  Dispatch(35, Bytes().u8(4).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FTag, kTradeQuestionTag);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("你确认要完成此交易吗？"));
  Sent();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(2).u8(3))});
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_PlayerTradeForm) << "the window is modal again";
  // A cancel while the question shows answers it no.
  Dispatch(35, Bytes().u8(4).s);
  Dispatch(35, Step(0, kPartner));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(2).u8(4))});
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(Count(kSword), 1);
  // The player's own no ends the trade here at once.
  Give(kTea, 0, 100);
  Open();
  Dispatch(32, Item32(kOwnId, 1, kTea, 0, 100));
  Dispatch(35, Bytes().u8(4).s);
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(2).u8(4))});
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(Count(kTea), 1);
}

TEST_F(PlayerTradeTest, ATradeReplacedByANewOneGivesItsOfferBack) {
  OpenWithOffer(100);
  TLorn_PlayerTradeItemForm* old = qel_PlayerTradeForm;
  Open();
  EXPECT_EQ(Count(kSword), 1);
  EXPECT_EQ(qel_Role1->FMoney, 1000u);
  EXPECT_NE(qel_PlayerTradeForm, old);
  EXPECT_EQ(Trade().FOwnSlotCount, 0);
}

TEST_F(PlayerTradeTest, ARunningTradeEndsEvenWhileAShopIsOpen) {
  OpenWithOffer(100);
  NewNpcStoreRecord(0);
  Dispatch(9, Bytes().u8(0).u16(kTea).u16(0).u32(5).s);
  Dispatch(27, "");
  ASSERT_NE(qel_NpcStoreForm, nullptr);
  Dispatch(33, Money33(kOwnId, 500));  // offers wait while the shop is up
  EXPECT_EQ(qel_Role1->FMoney, 900u);
  Dispatch(35, Step(2, 0));
  EXPECT_EQ(qel_PlayerTrade, nullptr);
  EXPECT_EQ(Count(kSword), 1);
  EXPECT_EQ(qel_Role1->FMoney, 1000u);
}

// The coin counts of message 172 wait, like the offers, while the switch
// is off or a shop keeps the player busy.
TEST_F(PlayerTradeTest, CoinCountsAreHeardOnlyWithTheSwitchOnAndNoShopOpen) {
  Open();
  qel_GameSet->Option(SpecialOptionByte(8)) = 0;
  Dispatch(172, Bytes().u8(51).u32(kOwnId).u32(5).s);
  EXPECT_EQ(Window().FOwnCoins, 0);
  qel_GameSet->Option(SpecialOptionByte(8)) = 1;
  Dispatch(172, Bytes().u8(51).u32(kPartner).u32(6).s);
  EXPECT_EQ(Window().FPartnerCoins, 6);
  NewNpcStoreRecord(0);
  Dispatch(9, Bytes().u8(0).u16(kTea).u16(0).u32(5).s);
  Dispatch(27, "");
  ASSERT_NE(qel_NpcStoreForm, nullptr);
  Dispatch(172, Bytes().u8(51).u32(kPartner).u32(9).s);
  EXPECT_EQ(Window().FPartnerCoins, 6);
}

TEST_F(PlayerTradeTest, DraggingOffersAndWithdrawsItemsByteExact) {
  Give(kSword, 0x0203, 50);
  Give(kBound, 1, 100);
  Give(kToken, 0, 7);
  Give(kCard, 0, 7);
  Open();
  Sent();
  // Tab 1: the sword, then the class-4 token (offered anyway) and card (refused).
  Drag(*Window().FBagSlots[0]);
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(3).u8(1).u16(4)
                                                          .u16(kSword).u16(0x0203).u8(50).u8(1))});
  Drag(*Window().FBagSlots[1]);
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(3).u8(1).u16(4)
                                                          .u16(kToken).u16(0).u8(7).u8(1))});
  TakeNotices();
  Drag(*Window().FBagSlots[2]);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品不可交易")});
  // Tab 3: the class-9 item may be stored but not traded.
  Window().FTabs[2]->MouseDown(0, 0, 0);
  EXPECT_EQ(Window().CurrentTab(), 3);
  Drag(*Window().FBagSlots[0]);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品不可交易")});
  // The server's answer puts the sword into the offer; a drag takes it back.
  Dispatch(32, Item32(kOwnId, 1, kSword, 0x0203, 50));
  Drag(*Window().FOwnSlots[0]);
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(3).u8(2).u16(4)
                                                          .u16(kSword).u16(0x0203).u8(50).u8(1))});
  // A partner slot is never dragged anywhere.
  Dispatch(32, Item32(kPartner, 1, kTea, 0, 100));
  Drag(*Window().FPartnerSlots[0]);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PlayerTradeTest, TheButtonsSendTheirStepsByteExact) {
  Open();
  Sent();
  Click(*Window().FConfirmButton);
  Click(*Window().FWithdrawButton);
  Click(*Window().FCloseButton);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(2).u8(1)),
                                                 HexOf(Bytes().u8(28).u8(1).u8(2).u8(2)),
                                                 HexOf(Bytes().u8(28).u8(1).u8(2).u8(0))}));
  EXPECT_NE(qel_PlayerTrade, nullptr) << "the close waits for the server";
  // Past the close button's pressed frame the window is still up.
  qel_NowTime += 1000;
  Window().PaintAndHitTest(*qel_MenuHandler);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(Window().Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_PlayerTradeForm);
}

TEST_F(PlayerTradeTest, TheMoneyDialogKeepsTheOfferUntilAValidAmountReplacesIt) {
  Open();
  Sent();
  Click(*Window().FMoneyButton);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("     请输入金额     ") + "      0~1000" + G("两"));
  Type("300");
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(4).u32(300))});
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_PlayerTradeForm);
  Dispatch(33, Money33(kOwnId, 300));
  EXPECT_EQ(qel_Role1->FMoney, 700u);
  // Too much (even beyond 32 bits): the offer of 300 is sent again.
  for (const char* typed : {"1001", "99999999999"}) {
    Click(*Window().FMoneyButton);
    EXPECT_EQ(qel_Role1->FMoney, 1000u) << "the offer is back in the purse meanwhile";
    Type(typed);
    EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(4).u32(300))})
        << typed;
    Dispatch(33, Money33(kOwnId, 300));
    EXPECT_EQ(qel_Role1->FMoney, 700u);
  }
  // Cancel withdraws the offer.
  Click(*Window().FMoneyButton);
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(4).u32(0))});
  Dispatch(33, Money33(kOwnId, 0));
  EXPECT_EQ(qel_Role1->FMoney, 1000u);
  // A GM's window offers no money.
  Open(425, kPartner);
  qel_Role1->FRoleId = 425;
  Click(*Window().FMoneyButton);
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  qel_Role1->FRoleId = kOwnId;
}

TEST_F(PlayerTradeTest, PointsAndCoinsAreOfferedUpToWhatIsHeld) {
  qel_Role1->FTrainingPoints = 40;
  qel_Role1->FPlayCoins = 7;
  Open();
  Sent();
  Click(*Window().FPointsButton);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("     请输入点数     ") + "       0~40" + G("点"));
  Type("41");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你没这么多点数喔!")});
  Click(*Window().FPointsButton);
  Type("40");
  Click(*Window().FCoinButton);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("     请输入金额     ") + "        0~7" + G("两"));
  Type("8");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你没这么多娱乐币喔!")});
  Click(*Window().FCoinButton);
  Type("7");
  EXPECT_EQ(SentHex(), (std::vector<std::string>{HexOf(Bytes().u8(28).u8(1).u8(6).u32(40)),
                                                 HexOf(Bytes().u8(28).u8(1).u8(5).u32(7))}));
}

TEST_F(PlayerTradeTest, TheBagTabsScrollToTheirLastRow) {
  Give(kSword, 0, 1);
  Open();
  EXPECT_EQ(Window().FLastFirstRows[0], 0);
  FreePlayerTrade();
  Give(kSword, 0, 1, 0, 20);
  Open();
  EXPECT_EQ(Window().FLastFirstRows[0], 4) << "21 items";
  EXPECT_EQ(Window().FScrollBar->Max, 4);
}

TEST_F(PlayerTradeTest, CutBodiesChangeNothing) {
  Give(kSword, 3, 50, 0, 2);
  Open();
  Dispatch(32, Item32(kOwnId, 1, kSword, 3, 50));
  const struct {
    int code;
    std::string body;
  } full[] = {
      {31, Bytes().u32(kPartner).u32(kOwnId).s},
      {32, Item32(kOwnId, 1, kSword, 3, 50)},
      {32, Item32(kOwnId, 2, kSword, 3, 50)},
      {33, Money33(kOwnId, 300)},
      {35, Step(0, kPartner)},
      {35, Step(2, kPartner)},
      {188, Bytes().u8(93).u32(kOwnId).u16(12).s},
      {172, Bytes().u8(51).u32(kOwnId).u32(5).s},
  };
  for (const auto& f : full)
    for (size_t n = 0; n < f.body.size(); ++n) {
      TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
      // The reader's range error ends the message; the frame loop goes on.
      EXPECT_THROW(Dispatch(f.code, f.body.substr(0, n)), ERangeError) << f.code << " cut at " << n;
      ASSERT_EQ(qel_PlayerTrade, trade) << f.code << " cut at " << n;
      EXPECT_EQ(Trade().FOwnSlotCount, 1) << f.code << " cut at " << n;
      EXPECT_EQ(Count(kSword), 1) << f.code << " cut at " << n;
      EXPECT_EQ(qel_Role1->FMoney, 1000u) << f.code << " cut at " << n;
      EXPECT_EQ(Window().FOwnPoints, 0) << f.code << " cut at " << n;
      EXPECT_EQ(Window().FOwnCoins, 0) << f.code << " cut at " << n;
    }
}

// Each tab picture a colour of its own: where two tabs overlap, the current
// one is drawn on top and takes the mouse.
TEST_F(PlayerTradeTest, TheCurrentBagTabLiesOnTopOfBothNeighbours) {
  std::vector<sampledata::UiPicture> pictures;
  for (uint16_t n = 1; n <= 4; ++n)
    for (const char* script : {"", "s"})
      pictures.push_back({"tab00" + std::to_string(n) + script, 112, 20,
                          std::vector<uint16_t>(112 * 20, static_cast<uint16_t>(0x1000 + n))});
  testsupport::UiPicCache cache(pictures);
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Open();
  TLorn_PlayerTradeItemForm& w = Window();
  const TPoint o = w.FTabs[2]->ParentOrigin();
  // Tab i spans 50 i + 4 .. + 56: tabs 2 and 3 share 154..159, 3 and 4
  // share 204..209.
  w.FTabs[2]->MouseDown(0, o.X + 180, o.Y + 115);
  ASSERT_EQ(w.CurrentTab(), 3);
  qel_MenuHandler->MouseX = o.X + 156;
  qel_MenuHandler->MouseY = o.Y + 115;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(surface.PixelAt(o.X + 156, o.Y + 115), 0x1003);
  EXPECT_EQ(surface.PixelAt(o.X + 206, o.Y + 115), 0x1003);
  EXPECT_EQ(qel_MenuHandler->Hovered, w.FTabs[2]);
  EXPECT_EQ(surface.PixelAt(o.X + 106, o.Y + 115), 0x1001) << "of two behind, the lower on top";
  qel_BackSurface = saved;
}

TEST(TradeTexts, NamesAndAmounts) {
  EXPECT_EQ(TLorn_PlayerTradeItemForm::ShowName("a\xA1\x40z"), "a\xA1\xB7z");
  EXPECT_EQ(TLorn_PlayerTradeItemForm::ShowName("\xB0\xA1\x40"), "\xB0\xA1\x40")
      << "0xA1 as a second byte starts nothing";
  EXPECT_EQ(TLorn_PlayerTradeItemForm::ShowName("\xA1"), "\xA1");
  const struct {
    const char* typed;
    int32_t amount;
  } cases[] = {{"", -1}, {"0", 0}, {"12", 12}, {"1a", -1}, {"-3", -1}, {"2147483647", 2147483647},
               {"2147483648", 2147483647}, {"99999999999999999999", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(ParseAmount(c.typed), c.amount) << c.typed;
}

}  // namespace
