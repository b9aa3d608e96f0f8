// The command panel in the game stage the program builds: its slot tables,
// its renumbering, the refusal chain every command runs through, the click
// and the carry onto the control bar, and the answers of its picks.
#include "windows/command/command_form.h"

#include <iterator>
#include <set>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_fixture.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/morv_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/tag_button.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

// A request body from its bytes.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class CommandPanelTest : public CommandFixture {
 protected:
  // A panel or slot number, renumbered by the executor, a second after the
  // last command.
  void Run(int32_t number) {
    qel_NowTime += 1000;
    qel_CommandForm->ExecuteCommand(number);
  }
};

// ------------------------------------------------------------ slot tables

TEST_F(CommandPanelTest, SlotsGiveTheirCommandPictureAndHint) {
  struct Row {
    int page, slot;
    int32_t command;
    const char* picture;
    const char* hint;
  };
  const Row rows[] = {
      {1, 0, 1000, "btn003", "千里传音"},
      {1, 6, 1006, "btn151", "好友交谈"},
      {1, 11, 1011, "btn148", "设定切换频道"},
      {2, 0, 2000, "btn015", "PK战斗"},
      {2, 21, 2021, "btn169", "娱乐场"},
      {2, 30, 2030, "btn162", "缴房屋税"},
      {3, 9, 3009, "btn155", "制作玄冰生死符"},
      {3, 10, 3010, "btn156", "解玄冰生死符"},
      {3, 11, 3011, "btn166", "自宫"},
      {4, 0, 4000, "btn040", "生气"},
      {4, 24, 4024, "btn064", "想睡觉"},
      {4, 25, 4025, "btn164", "恭喜"},
      {5, 0, 5000, "btn068", "推举帮主"},
      {5, 5, 5005, "btn141", "求援"},
      {5, 20, 5020, "btnN153", "查询组织所有名单"},
      {5, 28, 5028, "ptbm", "设定收购金额"},
      {6, 6, 8006, "btn112", "新手说明"},
      {6, 7, 8007, "btn000", "练习进阶技能"},
      {6, 8, 8008, "btn009", "装填枪枝"},
      {6, 9, 8009, "btn140", "寄喜帖"},
      {6, 24, 8024, "btn167", "丹药时效显示"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.page) + "/" + std::to_string(r.slot));
    EXPECT_EQ(Tqel_CommandForm::CommandIdOfSlot(r.page, r.slot), r.command);
    EXPECT_EQ(Tqel_CommandForm::PictureNameOfSlot(r.page, r.slot), r.picture);
    EXPECT_EQ(Tqel_CommandForm::HintOfSlot(r.page, r.slot), G(r.hint));
  }
  // Slots outside a page's list and the GM slot without the flag have
  // nothing.
  const std::pair<int, int> empty[] = {{1, 12}, {1, 13}, {2, 31}, {3, 12}, {4, 26},
                                       {5, 29}, {6, 25}, {0, 0},  {7, 0}};
  for (auto [page, slot] : empty) {
    SCOPED_TRACE(std::to_string(page) + "/" + std::to_string(slot));
    EXPECT_EQ(Tqel_CommandForm::CommandIdOfSlot(page, slot), -1);
    EXPECT_EQ(qel_CommandForm->PictureOfSlot(page, slot), -1);
    EXPECT_EQ(Tqel_CommandForm::HintOfSlot(page, slot), "");
  }
  qel_Role1->FGmFlag = 1;
  EXPECT_EQ(Tqel_CommandForm::CommandIdOfSlot(1, 12), 1012);
  EXPECT_EQ(Tqel_CommandForm::HintOfSlot(1, 12), G("天外飞仙"));
}

TEST_F(CommandPanelTest, RenumberingFollowsTheGroupTables) {
  const std::pair<int32_t, int32_t> rows[] = {
      {2020, 2020}, {2021, 2024}, {2022, 2025}, {2023, 2027}, {2024, 2033}, {2025, 2034},
      {2026, 2036}, {2027, 2037}, {2028, 2035}, {2029, 2022}, {2030, 2023}, {2031, -1},
      {3010, 3010}, {3011, 3011}, {3012, -1},   {3020, -1},   {8006, 8006}, {8007, 8038},
      {8008, 8039}, {8009, 8014}, {8012, 8019}, {8015, 8022}, {8019, 8021}, {8024, 8037},
      {8025, -1},   {1012, 1012}, {4025, 4025}, {5028, 5028}};
  for (auto [number, command] : rows) EXPECT_EQ(RenumberCommand(number), command) << number;
}

TEST(CommandPanelText, VisibleTextHasNoBlankOutsideADoubleBytePair) {
  const std::pair<std::string, bool> rows[] = {
      {"", false},        {"abc", true},      {"a b", false},  {"a\tb", false},
      {"\x01", false},    {"\xb0\xa1", true}, {"\xb0 ", true}, {"\xb0\xa1 ", false},
      {"\xa1\xa1", true}, {"x\x7f", true},
  };
  for (const auto& [text, visible] : rows) EXPECT_EQ(IsVisibleText(text), visible) << text;
}

// ------------------------------------------------------- the common chain

TEST_F(CommandPanelTest, TheCommonChecksRefuseInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    int32_t command;
    const char* notice;  // null: refused or ignored without a notice
  };
  const Case cases[] = {
      {"quiz", [] { qel_Role1->FQuizActive = 1; }, 8004, "「智力大挑战活动尚未结束」"},
      {"closed scene", [] { qel_SceneCtrl->FMapNo = 6457; }, 1000, "特殊场景不能使用此指令"},
      {"silent scene", [] { qel_SceneCtrl->FMapNo = 17050; }, 8004, nullptr},
      {"jumping", [] { qel_Mans->MyRole->FAction = 4; }, 8004, "轻功跳跃中,不得使用此指令"},
      {"battle", [] { qel_SceneCtrl->FSceneKind = kSceneKindBattle; }, 8004,
       "战斗中，不得执行本指令"},
      {"coma", [] { qel_Role1->FStatus[9] = 71; }, 2001, "昏迷中......"},
      {"ferry", [] { qel_Role1->FGetOnCartID = 512; }, 2014, "在渡轮上，不得执行本指令"},
      {"cart", [] { qel_Role1->FGetOnCartID = 301; }, 5004, "在马车上，不得执行本指令"},
      // The prisons go by the own character's map.
      {"prison map", [] { qel_Mans->MyRole->NowMap = 2446; }, 2000,
       "被关在监狱内的玩家，不可使用战斗指令"},
      // On the prison yard the prison-map text of step 14 comes before the
      // yard's own refusal.
      {"yard, trade", [] { qel_Mans->MyRole->NowMap = 1802; }, 8004,
       "被关在监狱内的玩家，不可使用安全交易指令"},
      {"yard, other", [] { qel_Mans->MyRole->NowMap = 1802; }, 1000, "狱中不能使用任何指令"},
      {"yard in the scene only", [] { qel_SceneCtrl->FMapNo = 1802; }, 1000, nullptr},
      {"mini-game", [] { qel_SceneCtrl->FSceneKind = kSceneKindGame; }, 8004, nullptr},
  };
  const int32_t ownMap = qel_Mans->MyRole->NowMap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setup();
    Run(c.command);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    EXPECT_EQ(qel_Cursor->PickArmed, false);
    qel_Role1->FQuizActive = 0;
    qel_SceneCtrl->FMapNo = 1300;
    qel_Mans->MyRole->NowMap = ownMap;
    qel_SceneCtrl->FSceneKind = kSceneKindWorld;
    qel_Mans->MyRole->FAction = 0;
    qel_Role1->FStatus[9] = 0;
    qel_Role1->FGetOnCartID = 0;
  }
  // A cart still lets the evaluation through; the prison yard lets 2023 on.
  qel_Role1->FGetOnCartID = 301;
  Run(2001);
  EXPECT_TRUE(qel_Cursor->PickArmed);
  EXPECT_TRUE(TakeNotices().empty());
}

// On the cross-server link (message 50 sub-code 66) the organisation's and
// the fights' commands do nothing, until the server's event (169 sub-code
// 195) ends the cross-server mode.
TEST_F(CommandPanelTest, TheCrossServerModeHoldsItsCommandsUntilTheServersEvent) {
  PlayAsPlayer();
  Dispatch(50, B({66}));
  ASSERT_TRUE(qel_Commute->FCrossServer);
  Run(2001);  // evaluating goes on
  EXPECT_TRUE(qel_Cursor->PickArmed);
  qel_Cursor->Reset();
  Run(5016);
  Run(2003);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(qel_Cursor->PickArmed);
  Dispatch(169, B({195}));
  Run(5016);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你未加入组织")});
  Run(2003);
  EXPECT_EQ(qel_Cursor->Kind, 1);
  qel_Cursor->Reset();
  qel_Commute->FCrossServer = false;
  qel_Commute->FEventFlag195 = 0;
}

TEST_F(CommandPanelTest, TheSixthCommandOfASecondIsDropped) {
  qel_Commute->FCrossServer = false;
  for (int i = 0; i < 6; ++i) {
    qel_NowTime += 100;
    qel_CommandForm->ExecuteCommand(8015);  // the coin exchange: request 193, 6, 1
  }
  EXPECT_EQ(Sent().size(), 5u);
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteCommand(8015);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({193, 6, 1})});
}

TEST_F(CommandPanelTest, NextChannelRunsWhereOtherCommandsStop) {
  for (int n = 0; n < 8; ++n) qel_GameSet->Option(34 + n) = n == 4;  // only channel 4 cycles
  qel_ControlForm->SetChannel(2);
  qel_MenuHandler->Modal = true;
  Run(1010);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 4);
  Run(1000);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 4) << "a modal window holds every other command";
  qel_MenuHandler->Modal = false;
  qel_SceneCtrl->FSceneKind = kSceneKindGame;
  Run(1000);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 0) << "chat channels run in a mini-game";
  Run(8015);
  EXPECT_TRUE(Sent().empty()) << "other commands do not";
  Run(1010);
  EXPECT_EQ(qel_ControlForm->FChannelTag, 4);
  qel_SceneCtrl->FSceneKind = kSceneKindWorld;
}

TEST_F(CommandPanelTest, AMerchantKeepsTheSystemPageButTheBetrayal) {
  // The merchant figures are 11..18 and 138..145.
  for (uint8_t kind : {10, 11, 18, 19, 137, 138, 145, 146})
    EXPECT_EQ(IsMerchantFigure(kind), (kind >= 11 && kind <= 18) || (kind >= 138 && kind <= 145));
}

TEST_F(CommandPanelTest, AnItemUsePassesANumberThatIsNotRenumbered) {
  // Slot 15 of the system page is the coin exchange; 8022 as a slot number
  // would be the system backpack.
  qel_CommandForm->ExecuteNumberedCommand(8022);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({193, 6, 1})});
  Run(8014);  // slot 14: the mall
  EXPECT_EQ(Sent(), std::vector<std::string>{B({193, 6, 2})});
  qel_Commute->FCrossServer = true;
  Run(8014);
  EXPECT_TRUE(Sent().empty()) << "nothing on the cross-server link";
  qel_Commute->FCrossServer = false;
}

TEST_F(CommandPanelTest, ChatAndSystemCommandsOpenTheWindowsThatInstalledThemselves) {
  // Each window hook records what opened it.
  std::vector<std::string> opened;
  bool quizOpen = false;
  TCommandWindows& w = CommandWindows();
  w.OpenListenList = [&](int mode) { opened.push_back("listen " + std::to_string(mode)); };
  w.OpenChannelHotKeys = [&] { opened.push_back("hot keys"); };
  w.FillChoiceListByMessage = [&](uint8_t code, uint8_t sub) {
    opened.push_back("list " + std::to_string(code) + "/" + std::to_string(sub));
  };
  w.OpenAuction = [&] { opened.push_back("auction"); };
  w.OpenInvitation = [&] { opened.push_back("invitation"); };
  w.OpenServiceMail = [&] { opened.push_back("mail"); };
  w.OpenMusicChooser = [&] { opened.push_back("music"); };
  w.QuizScoresOpen = [&] { return quizOpen; };
  w.OpenQuizScores = [&] { opened.push_back("quiz"); };
  w.OpenItemExchange = [&] { opened.push_back("exchange"); };
  w.OpenDailyLogin = [&] { opened.push_back("daily"); };
  w.OpenBackpackStorage = [&] { opened.push_back("backpack"); };
  struct Row {
    int32_t command;  // already numbered
    const char* opens;
  } rows[] = {
      {1007, "listen 1"}, {1008, "listen 2"}, {1009, "list 255/101"}, {1011, "hot keys"},
      {8002, "auction"},  {8016, "list 255/100"}, {8019, "mail"},     {8020, "music"},
      {8021, "quiz"},     {8029, "exchange"},     {8030, "daily"},    {8035, "backpack"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.command);
    opened.clear();
    RunNumbered(r.command);
    EXPECT_EQ(opened, std::vector<std::string>{r.opens});
  }
  EXPECT_EQ(qel_CommandForm->FServiceMailFlag, 1) << "the letter goes to the service centre";
  EXPECT_TRUE(TakeNotices().empty());

  // What holds them back: the quiz scores already open or the cross-server
  // link, a missing wedding invitation (a ship at sea: the sea's tests).
  opened.clear();
  quizOpen = true;
  RunNumbered(8021);
  quizOpen = false;
  qel_Commute->FCrossServer = true;
  RunNumbered(8021);
  qel_Commute->FCrossServer = false;
  RunNumbered(8014);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("身上没有喜帖")}));
  qel_Role1->Bag(3)[0].ItemCode = 40386;
  RunNumbered(8014);
  qel_Role1->Bag(3)[0].ItemCode = 0;
  EXPECT_EQ(opened, std::vector<std::string>{"invitation"});

  // Once the server has put the character into a match (153, 3), the
  // auction and the safe trade are refused.
  opened.clear();
  Dispatch(153, B({3}));
  RunNumbered(8002);
  RunNumbered(8004);
  qel_StageCtrl->FInMatch = 0;
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("比赛中无法使用本指令"), G("比赛中无法使用本指令")}));
}

// -------------------------------------------------- the panel and the bar

TEST_F(CommandPanelTest, AClickRunsItsCommandSixFramesLaterAndHidesThePanel) {
  qel_CommandForm->Open();
  ASSERT_TRUE(qel_CommandForm->Visible);
  qel_CommandForm->ClickTag = 6;  // the system page's tab
  qel_CommandForm->TabPressed();
  // Column 7 of row 1 on the system page: slot 15, the coin exchange.
  qel_CommandForm->CommandButtonClick(7, 1);
  EXPECT_EQ(qel_CommandForm->FPendingCommand, 8015);
  for (int frame = 0; frame < 5; ++frame) qel_CommandForm->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(qel_CommandForm->Visible);
  qel_CommandForm->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_FALSE(qel_CommandForm->Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({193, 6, 1})});
}

TEST_F(CommandPanelTest, OnlyTheActionPageScrollsAndByOneRow) {
  for (int page = 1; page <= 6; ++page) {
    qel_CommandForm->ClickTag = page;
    qel_CommandForm->TabPressed();
    EXPECT_EQ(qel_CommandForm->FScrollBar->Max, page == 2 ? 1 : 0) << page;
  }
  qel_CommandForm->ClickTag = 2;
  qel_CommandForm->TabPressed();
  qel_CommandForm->FScrollBar->SetPosition(1);
  qel_CommandForm->ScrollChanged();
  qel_CommandForm->CommandButtonClick(5, 3);  // row 3 + 1: slot 37, past the page
  EXPECT_EQ(qel_CommandForm->FPendingCommand, 2037);
  qel_CommandForm->CommandButtonClick(6, 2);  // slot 30
  EXPECT_EQ(qel_CommandForm->FPendingCommand, 2030);
}

TEST_F(CommandPanelTest, ACarriedButtonLandsOnATagButtonOrTheNextFreeSlot) {
  qel_CommandForm->ClickTag = 3;
  qel_CommandForm->TabPressed();
  // Column 2 of row 1: slot 10, the jade-ice undoing, stored as it runs.
  Tqel_CommandButton* button = qel_CommandForm->FButtons[2 * kCommandRows + 1];
  button->Picture = qel_CommandForm->PictureOfSlot(3, 10);
  qel_GameSet->FCommandPage = 2;
  Tqel_TagButton* tag = qel_ControlForm->FCommandButtons[5];
  qel_CommandForm->CommandButtonDropped(button, tag);
  EXPECT_EQ(tag->FCommandId, 3010);
  EXPECT_EQ(qel_GameSet->FCommands[2][5], 3010);
  // Dropped on nothing: the first free slot from the current page on.
  for (int i = 0; i < 8; ++i) qel_GameSet->FCommands[2][i] = i == 5 ? 3010 : 2001;
  qel_CommandForm->CommandButtonDropped(button, nullptr);
  EXPECT_EQ(qel_GameSet->FCommands[3][0], 3010);
  // A slot stored as 3020 by an older client comes back as 3010.
  qel_GameSet->FCommands[3][1] = 3021;
  qel_ControlForm->ShowCommandPage();
  EXPECT_EQ(qel_GameSet->FCommands[3][1], 3011);
  EXPECT_EQ(qel_ControlForm->FCommandButtons[1]->FCommandId, 3011);
}

// --------------------------------------------------------------- the picks

TEST_F(CommandPanelTest, EvaluationAsksAboutThePickedManOrNpc) {
  Tqel_Man* man = AddMan(31, G("阿明"));
  Run(2001);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  Hover(man);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({102, 31, 0, 0, 0})});
  EXPECT_EQ(CommandPanel().TargetName, G("阿明"));
  Tqel_NPC npc;
  npc.FCode = 20001;
  npc.FName = G("店小二");
  Hover(&npc);
  qel_CommandForm->PickEvaluateTarget();
  // 20001 + 100000000 = 0x05F6_2F21.
  EXPECT_EQ(Sent(), std::vector<std::string>{B({102, 0x21, 0x2F, 0xF6, 0x05})});
  Hover(qel_Mans->MyRole);
  qel_CommandForm->PickEvaluateTarget();
  EXPECT_TRUE(Sent().empty()) << "not oneself";
  Hover(nullptr);
}

TEST_F(CommandPanelTest, PetTradePicksThePartner) {
  Tqel_Man* man = AddMan(32, G("阿华"));
  // A player's id: staff ids trade no pets.
  qel_Role1->FRoleId = 50007;
  qel_Role1->FPetIndex = 1;
  qel_Role1->FPets[1].State = 2;
  qel_GameSet->Option(79) = 1;
  Run(2018);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("目前无Q宝跟随,无法使用此指令")});
  EXPECT_FALSE(qel_Cursor->PickArmed);
  // The pet follows the own man once the role has it; out on a walk it
  // cannot be traded.
  qel_Role1->SetPetKind(52006);
  ASSERT_NE(qel_Mans->MyRole->FPet, nullptr);
  qel_Mans->MyRole->FPet->FOut = true;
  Run(2018);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("Q宝外出或修行去,无法使用此指令")});
  EXPECT_FALSE(qel_Cursor->PickArmed);
  qel_Mans->MyRole->FPet->FOut = false;
  Run(2018);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  // An NPC is no trade partner: the notice, nothing sent, the pick still armed.
  Tqel_NPC npc;
  Hover(&npc);
  qel_Cursor->ClickAction();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("欲进行Q宝交易请点选玩家")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(qel_Cursor->PickArmed);
  Hover(man);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({151, 21, 32, 0, 0, 0})});
  EXPECT_FALSE(qel_Cursor->PickArmed) << "a trade asked resets the cursor";
  // A partner who carries a Q-pet of his own is refused, and the pick ends.
  man->AttachPet(52006, G("小白"));
  Run(2018);
  Hover(man);
  qel_Cursor->ClickAction();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无法与身上已有Q宝的玩家进行交易")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(qel_Cursor->PickArmed);
  Hover(nullptr);
}

// Moving to another server: a Q-pet on the role is left with its keeper
// first, and nobody moves out of a prison; otherwise the servers are listed.
TEST_F(CommandPanelTest, MigrationWantsThePetLeftAndNoPrison) {
  qel_Role1->FPetIndex = 1;
  qel_Role1->FPets[1].State = 2;
  qel_Role1->SetPetKind(52006);
  qel_SceneCtrl->FMapNo = 1300;
  RunNumbered(8025);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请先寄放宠物")});
  EXPECT_FALSE(qel_MorvForm->FShown);
  qel_Role1->FPetIndex = 0;
  qel_SceneCtrl->FMapNo = 3207;
  RunNumbered(8025);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("监狱中不能移民")});
  EXPECT_FALSE(qel_MorvForm->FShown);
  qel_SceneCtrl->FMapNo = 1300;
  RunNumbered(8025);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(qel_MorvForm->FShown);
  EXPECT_EQ(qel_MorvForm->FTitle, G("转伺服器"));
  qel_MorvForm->CloseForm();
}

TEST_F(CommandPanelTest, ArrestChecksThePickAndKeepsTheRoleId) {
  Tqel_Man* man = AddMan(44, G("贼"));
  Tqel_NPC npc;
  struct Case {
    const char* what;
    Tqel_HoverTarget* target;
    int32_t map;
    uint16_t sect;
    const char* notice;
  };
  const Case cases[] = {
      {"nothing", nullptr, 1300, 10, nullptr},
      {"an npc", &npc, 1300, 10, "欲抓拿门派公敌请点选玩家"},
      {"oneself in an inn", qel_Mans->MyRole, 1309, 10, "客栈内无法攻击"},
      {"oneself", qel_Mans->MyRole, 1300, 10, "欲抓拿门派公敌请点选玩家"},
      {"no sect", man, 1300, 0, "你目前未加入任何门派，不可使用抓拿公敌指令"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hover(c.target);
    qel_SceneCtrl->FMapNo = static_cast<uint16_t>(c.map);
    qel_Role1->SetFactionId(c.sect);
    qel_CommandForm->PickArrestTarget();
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    EXPECT_TRUE(Sent().empty());
  }
  Hover(man);
  qel_SceneCtrl->FMapNo = 1300;
  qel_Role1->SetFactionId(10);
  qel_CommandForm->PickArrestTarget();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({139, 3, 44, 0, 0, 0})});
  EXPECT_EQ(qel_CommandForm->FArrestTargetId, 44);
  Hover(nullptr);
  // The server's refusal names the own sect; its acceptance starts no
  // battle once the man has gone, even when another man took his slot. The
  // flag is the fifth byte after the sub-code: a 1 before it is no answer.
  Dispatch(175, B({3, 1, 1, 1, 1, 2}));
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, G("该玩家非少林派公敌"));
  SharedMessageForm().CloseClick();
  // Without a sect (code below 10) the refusal shows nothing.
  qel_Role1->SetFactionId(9);
  Dispatch(175, B({3, 0, 0, 0, 0, 2}));
  EXPECT_FALSE(SharedMessageForm().FShowing);
  // A body that stops before the flag is dropped.
  qel_Role1->SetFactionId(10);
  EXPECT_THROW(Dispatch(175, B({3, 1})), ERangeError);
  EXPECT_FALSE(SharedMessageForm().FShowing);
  qel_Mans->RemoveMan(44);
  AddMan(45, G("路人"));
  Dispatch(175, B({3, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(Sent().empty());
}

// A walk map where the cells of one column can be blocked and every tile is
// water.
class CommandTestDrawer : public TMapDrawer {
 public:
  std::set<std::pair<int32_t, int32_t>> blocked;
  bool water = true;
  bool IsBlockedCell(int32_t col, int32_t row) const override { return blocked.count({col, row}); }
  bool IsWaterAt(int32_t, int32_t) const override { return water; }
};

class CommandPlacementTest : public CommandPanelTest {
 protected:
  void SetUp() override {
    CommandPanelTest::SetUp();
    saved_ = qel_MapDrawer;
    qel_MapDrawer = &drawer_;
    qel_MapCtrl->FViewX = 0;
    qel_MapCtrl->FViewY = 0;
    qel_Mans->MyRole->FX = 400;
    qel_Mans->MyRole->FY = 400;
  }
  void TearDown() override {
    qel_MapDrawer = saved_;
    CommandPanelTest::TearDown();
  }
  void ClickAt(int32_t dx, int32_t dy) {
    qel_MenuHandler->MouseX = 400 + dx;
    qel_MenuHandler->MouseY = 400 + dy;
  }
  CommandTestDrawer drawer_;
  TMapDrawer* saved_ = nullptr;
};

TEST_F(CommandPlacementTest, PlacementsKeepTheirReachAndTheirFreeCells) {
  using Place = void (Tqel_CommandForm::*)();
  struct Case {
    const char* what;
    Place place;
    int32_t dx, dy;
    const char* notice;  // null: the request
  };
  const Case cases[] = {
      {"campfire 150/50", &Tqel_CommandForm::PlaceCampfire, 150, 50, nullptr},
      {"pumpkin 150/50", &Tqel_CommandForm::PlantPumpkin, 150, 50, "距离太远"},
      {"campfire 150/150", &Tqel_CommandForm::PlaceCampfire, 150, 150, "距离太远"},
      {"tree 150/150", &Tqel_CommandForm::PlantTree, 150, 150, "距离太远"},
      {"snowman 100/-100", &Tqel_CommandForm::BuildSnowman, 100, -100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickAt(c.dx, c.dy);
    (qel_CommandForm->*c.place)();
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    const int32_t x = 400 + c.dx, y = 400 + c.dy;
    const uint8_t sub = c.place == &Tqel_CommandForm::PlaceCampfire ? 16 : 90;
    EXPECT_EQ(Sent(), c.notice ? std::vector<std::string>{}
                               : std::vector<std::string>{
                                     B({152, sub, x & 0xFF, x >> 8, y & 0xFF, y >> 8})});
  }
  // The point's sub-cell is (25, 25); three rows below blocked refuses,
  // three rows above does not count.
  ClickAt(0, 0);
  drawer_.blocked = {{25, 28}};
  qel_CommandForm->BuildSandCastle();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此地不能堆沙堡")});
  drawer_.blocked = {{25, 22}};
  qel_CommandForm->BuildSandCastle();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Sent().size(), 1u);
  // A spot inside another placed object's footprint.
  CommandWindows().ItemNpcSpotTaken = [](int32_t, int32_t) { return true; };
  qel_CommandForm->PlantPumpkin();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("南瓜之间不能太靠近")});
}

TEST_F(CommandPlacementTest, ABoatLaunchesOnBlockedSeaWithin300Pixels) {
  drawer_.blocked = {{43, 43}, {44, 43}};
  ClickAt(300, 300);  // (700, 700): sub-cell (43, 43)
  qel_CommandForm->PickLaunchPoint();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({156, 54, 0xBC, 2, 0xBC, 2})});
  ClickAt(301, 300);  // (701, 700): still (43, 43), one pixel too far
  qel_CommandForm->PickLaunchPoint();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("距离太远，无法出海")});
  ClickAt(250, 250);  // a free sub-cell takes no boat
  qel_CommandForm->PickLaunchPoint();
  drawer_.water = false;
  ClickAt(300, 300);  // land
  qel_CommandForm->PickLaunchPoint();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

// --------------------------------------------------------- the prompts

// System command 8009 sends request 119 alone; 8010 asks for the name of
// the best newcomer mentor and recommends the online player of that name
// (request 117 with his id); a name no one online has sends nothing.
TEST_F(CommandPanelTest, TheMentorCommandsSendTheirRequests) {
  PlayAsPlayer();
  RunNumbered(8009);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({119})});
  AddPlayer(0x01020304, G("导师"));
  for (const std::string& name : {G("路人"), G("导师")}) {
    RunNumbered(8010);
    ASSERT_TRUE(qel_TextInputForm->Visible);
    EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要推荐最佳新手导师的名字"));
    qel_TextInputForm->FEditor->Text = name;
    qel_TextInputForm->OkClick();
  }
  EXPECT_EQ(Sent(), std::vector<std::string>{B({117, 4, 3, 2, 1})});
}

TEST_F(CommandPanelTest, PromptAnswersCheckTheirTextBeforeTheRequest) {
  AddPlayer(kOwnId, G("自己"));
  AddPlayer(52, G("朋友"));
  qel_CommandForm->CorpsePickerEntered(true, G("自己"));
  qel_CommandForm->CorpsePickerEntered(true, G("朋友"));
  // The own name withdraws the authorisation with the own id.
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({37, kOwnId, 0, 0, 0}), B({37, 52, 0, 0, 0})}));
  qel_CommandForm->CorpsePickerEntered(true, "   ");
  qel_CommandForm->CorpsePickerEntered(true, G("路人"));
  qel_CommandForm->NicknameEntered(true, "a b");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("姓名不能空白"), G("此人目前不在线上"),
                                                     G("不正确的新外号")}));
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId))->FOrgName.Assign("Kin");
  qel_CommandForm->AllianceTargetEntered(true, "Kin");
  qel_CommandForm->WarTargetEntered(true, "Kin");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("不能跟自己挡幅"), G("不能跟自己宣战")}));
  qel_CommandForm->WarTargetEntered(true, "Foe");
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x88\x01") + "Foe"});
  EXPECT_EQ(qel_CommandForm->FWarRequestFlag, 1);
  // Both answers to a challenge go out.
  qel_CommandForm->AnswerChallenge(false, 9);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({49, 2, 9, 0, 0, 0})});
}

TEST_F(CommandPanelTest, SectNamesAreCutAtACharacterBoundary) {
  // 15 single bytes, then a two-byte character across the 16th byte.
  const std::string name = std::string(15, 'a') + "\xb0\xa1" + "zz";
  qel_CommandForm->SectUnwarnTargetEntered(true, name);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xa1\x1e") + std::string(15, 'a')});
  EXPECT_EQ(CutGbk("\xb0\xa1\xb0\xa1", 3), "\xb0\xa1");
}

// ---------------------------------------------------- the auction lookup

TEST(CommandLookUpFile, NamesAreReadCutAndPutFirstOnce) {
  const std::string longName(34, 'x');
  const std::vector<std::string> names =
      ParseLookUpNames("Sword\r\n\r\n" + longName + "\nBlade\r\n");
  EXPECT_EQ(names, (std::vector<std::string>{"Sword", "", std::string(30, 'x'), "Blade"}));
  EXPECT_EQ(LookUpFileWithName(names, "sWORD"), "") << "known without regard to case";
  EXPECT_EQ(LookUpFileWithName(names, "Axe"),
            "Axe\r\nSword\r\n\r\n" + std::string(30, 'x') + "\r\nBlade\r\n");
  // A long name is stored in its 30-byte form and so found again.
  EXPECT_EQ(LookUpFileWithName(names, longName + "yy"), "");
  // The file grows by the new name and keeps every older one.
  std::string many;
  for (int i = 0; i < 40; ++i) many += "n" + std::to_string(i) + "\r\n";
  const std::vector<std::string> kept = ParseLookUpNames(many);
  ASSERT_EQ(kept.size(), 40u);
  const std::vector<std::string> after = ParseLookUpNames(LookUpFileWithName(kept, "new"));
  ASSERT_EQ(after.size(), 41u);
  EXPECT_EQ(after.front(), "new");
  EXPECT_EQ(after.back(), "n39");
}

TEST_F(CommandPanelTest, LookUpSendsTheItemNumberOrCancelsOnZero) {
  qel_CommandForm->LookUpItemEntered(true, " 0 ");
  EXPECT_EQ(Sent(), std::vector<std::string>{B({148, 17, 0, 0})});
  qel_CommandForm->LookUpItemEntered(true, "no such item ");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无此物品")});
  EXPECT_TRUE(Sent().empty());
}

// ------------------------------------------------------- the predicates

// Item records put beyond the loaded table for one test, taken out after.
class ScopedItems {
 public:
  ~ScopedItems() {
    for (uint16_t code : codes_) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
  }
  void Add(uint16_t code, uint8_t kind, uint8_t useType = 0, int32_t action = 0) {
    const auto index = static_cast<uint16_t>(qel_ItemCount + 1 + codes_.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    r.ItemClass = useType;
    r.ClassParam = action;
    qel_ItemCodeIndex[code] = index;
    codes_.push_back(code);
  }

 private:
  std::vector<uint16_t> codes_;
};

TEST_F(CommandPanelTest, ItemPredicatesReadTheItemRecord) {
  ScopedItems items;
  // Weapon classes: kinds 1..5 give 11..15, every other kind 0.
  const std::pair<uint8_t, uint16_t> classes[] = {{1, 11}, {3, 13}, {5, 15}, {0, 0}, {6, 0}, {44, 0}};
  for (size_t i = 0; i < std::size(classes); ++i) {
    const auto code = static_cast<uint16_t>(61001 + i);
    items.Add(code, classes[i].first);
    EXPECT_EQ(GetWeaponClass(code), classes[i].second) << "kind " << int(classes[i].first);
  }

  // The shortcut bar: the summon items stay off silently, cards, the items
  // that open the slot machine or the exchange list and the listed codes
  // with a notice.
  items.Add(61101, 44);
  items.Add(61102, 2, 1, 3);
  items.Add(61103, 2, 1, 4);
  items.Add(61104, 2, 1, 5);
  items.Add(61105, 2, 6, 3);
  struct Row {
    uint16_t code;
    bool allowed, notice;
  } rows[] = {
      {23045, false, false}, {23046, false, false}, {28263, false, true}, {28285, false, true},
      {28300, false, true},  {28305, false, true},  {37368, false, true}, {61101, false, true},
      {61102, false, true},  {61103, false, true},  {61104, true, false}, {61105, true, false},
      {61001, true, false},  {28306, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(CanPutOnShortcutBar(r.code), r.allowed);
    EXPECT_EQ(TakeNotices(), r.notice ? std::vector<std::string>{G("此物品不能放置快捷列上")}
                                      : std::vector<std::string>{});
  }

  // The wedding invitation counts only in bag 3.
  EXPECT_FALSE(HasInvitationCard());
  qel_Role1->Bag(1)[0].ItemCode = 40386;
  EXPECT_FALSE(HasInvitationCard());
  qel_Role1->Bag(3)[kBagSize - 1].ItemCode = 40386;
  EXPECT_TRUE(HasInvitationCard());
  qel_Role1->Bag(1)[0].ItemCode = 0;
  qel_Role1->Bag(3)[kBagSize - 1].ItemCode = 0;
}

TEST(CommandPredicates, PrisonMapsAndSectPrisons) {
  for (int32_t map : {98, 1206, 1802, 3207, 4505, 5202}) EXPECT_TRUE(IsPrisonMap(map)) << map;
  for (int32_t map : {0, 1803, 5203, 6203}) EXPECT_FALSE(IsPrisonMap(map)) << map;
  const std::pair<int32_t, int32_t> sects[] = {{10, 2446}, {21, 10333}, {27, 6122}, {36, 5102},
                                               {13, -1},   {30, -1},    {37, -1},   {53, -1},
                                               {40, 0},    {0, 0},      {56, 0}};
  for (auto [sect, map] : sects) EXPECT_EQ(PrisonMapOfSect(sect), map) << sect;
}

}  // namespace
