// The situation guide and the sect command window as the player meets
// them: command 3017 opens the guide from a page file laid out by hand,
// options lead between pages, the final answer's box hands over to the
// sect command window; the command window's tabs and buttons are pressed
// where they are drawn, with the permission order, the founding checks,
// the requests and the prompts.
#include "features/social/sect/sect_guide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "features/economy/text_input_form.h"
#include "features/social/sect/sect_command_form.h"
#include "features/social/sect/sect_kit.h"
#include "features/social/sect/sect_messages.h"
#include "foundation/files/resource_paths.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/command/command_fixture.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/zuvy_air_light_list.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"

namespace sectguide_test {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string Req(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// One 1799-byte page record, laid out as the file holds it.
std::string Page(const std::string& question, const std::vector<std::pair<std::string, uint8_t>>& options,
                 const std::string& example = std::string()) {
  std::string r(TSimulatePage::kBytes, '\0');
  const auto put = [&r](size_t at, const std::string& text) {
    r[at] = static_cast<char>(text.size());
    r.replace(at + 1, text.size(), text);
  };
  put(1, question);
  for (size_t k = 0; k < options.size(); ++k) {
    put(257 + 256 * k, options[k].first);
    r[1537 + k] = static_cast<char>(options[k].second);
  }
  put(1543, example);
  return r;
}

void WriteGuide(int32_t count, const std::vector<std::string>& pages) {
  std::string file = Bytes().u32(static_cast<uint32_t>(count)).s;
  for (const std::string& p : pages) file += p;
  std::filesystem::create_directories(qel_SharePath + "dat");
  ASSERT_TRUE(plat::WriteWholeFile(qel_SharePath + "dat/Simulate.dat", file));
}

class SectGuide : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    sectkit::RememberedTab = 1;
  }
  void TearDown() override {
    FreeSectGuide();
    FreeSectCommandWindow();
    qel_MenuHandler->ProcessQueues();
    CommandFixture::TearDown();
  }
  // A click on option k (0-based) of the guide's page.
  void ClickOption(size_t k) {
    TMorv_Simulate& g = *qel_Simulate;
    g.MouseDown(0, g.Left + 20, g.Top + g.FOptionTop[k] + 2);
  }
  void ClickCell(int32_t x) {
    TMorv_Simulate& g = *qel_Simulate;
    g.MouseDown(0, g.Left + x + 5, g.Top + 432);
  }
};

TEST_F(SectGuide, TheGuideReadsWholePagesAndFollowsTheTargets) {
  // The count claims five pages; the file holds three.
  WriteGuide(5, {Page(std::string(54, 'q'), {{"to page 3", 3}, {"stays", 1}, {"nowhere", 9}, {"answer", 0}}),
                 Page(std::string(55, 'q'), {{"to page 3", 3}}),
                 Page("third", {{"to page 2", 2}})});
  RunNumbered(3017);
  ASSERT_NE(qel_Simulate, nullptr);
  TMorv_Simulate& g = *qel_Simulate;
  EXPECT_EQ(g.FPages.size(), 3u);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &g);
  EXPECT_EQ(g.FOptionTop[0], 70) << "a 54-byte question takes one row";
  EXPECT_EQ(g.FOptionTop[1], 90);
  ClickOption(1);
  ClickOption(2);
  EXPECT_EQ(g.FCurrent, 0) << "target 1 and a target past the pages do nothing";
  ClickOption(0);
  EXPECT_EQ(g.FCurrent, 2);
  ClickOption(0);
  EXPECT_EQ(g.FCurrent, 1);
  EXPECT_EQ(g.FOptionTop[0], 90) << "a 55-byte question takes two rows";
  ClickCell(200);
  EXPECT_EQ(g.FCurrent, 2);
  ClickCell(200);
  EXPECT_EQ(g.FCurrent, 0);
  ClickCell(200);
  EXPECT_EQ(g.FCurrent, 0) << "going back on the first page keeps it";
  EXPECT_EQ(g.FHistory, std::vector<int32_t>{0});
}

TEST_F(SectGuide, TheFinalAnswerHandsOverToTheSectCommandWindow) {
  WriteGuide(1, {Page("found?", {{"yes, found a sect", 0}})});
  RunNumbered(3017);
  ASSERT_NE(qel_Simulate, nullptr);
  ClickOption(0);
  ASSERT_NE(qel_Simulate, nullptr) << "the answer closes the guide on the next click";
  TMorv_Simulate& g = *qel_Simulate;
  g.MouseDown(0, g.Left + 480, g.Top + 400);
  EXPECT_EQ(qel_Simulate, nullptr);
  ASSERT_NE(qel_SimulateAnswer, nullptr);
  EXPECT_EQ(qel_SimulateAnswer->FText, "yes, found a sect");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SimulateAnswer);
  qel_SimulateAnswer->FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_SimulateAnswer, nullptr);
  ASSERT_NE(qel_MyFactionForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MyFactionForm);
  EXPECT_EQ(qel_MyFactionForm->FTab, 1);
}

// Commands 3012 and 3014 keep follow-ups 1 and 2: the answer's OK starts
// the take-an-apprentice flow (its first gate: teaching not set up) and
// the seek-a-master pick (a picked player is asked, 153/7).
TEST_F(SectGuide, TheAnswerOfTheMasterCommandsStartsTheirPicks) {
  WriteGuide(1, {Page("ready?", {{"yes", 0}})});
  const auto answer = [this](int32_t command) {
    RunNumbered(command);
    ASSERT_NE(qel_Simulate, nullptr);
    ClickOption(0);
    qel_Simulate->MouseDown(0, qel_Simulate->Left + 480, qel_Simulate->Top + 400);
    ASSERT_NE(qel_SimulateAnswer, nullptr);
    qel_SimulateAnswer->FOkButton->MouseDown(0, 0, 0);
    EXPECT_EQ(qel_SimulateAnswer, nullptr);
  };
  answer(3012);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("你已经达到师父的条件 但你还没有设定武功传授")});
  EXPECT_FALSE(qel_Cursor->PickArmed);
  EXPECT_EQ(qel_MyFactionForm, nullptr);

  answer(3014);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  Tqel_Man* master = AddMan(60020, "Gh");
  Hover(master);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({153, 7, 0x74, 0xEA, 0, 0})});
  EXPECT_EQ(qel_MyFactionForm, nullptr);
}

TEST_F(SectGuide, TheGuideHasNoCloseButtonAndItsPopUpHasItsGlobal) {
  WriteGuide(1, {Page("q", {{"a", 0}}, "example@b@c@d")});
  RunNumbered(3017);
  ASSERT_NE(qel_Simulate, nullptr);
  EXPECT_EQ(qel_SimulatePop, qel_Simulate->FPop);
  // Where a close button would sit, a click is no answer and no way out.
  qel_Simulate->MouseDown(0, qel_Simulate->Left + 475, qel_Simulate->Top + 15);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(qel_Simulate, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_Simulate);
  for (int32_t i = 0; i < qel_Simulate->Children.Count(); ++i)
    EXPECT_EQ(dynamic_cast<Tqel_Button*>(qel_Simulate->Children.Items(i)), nullptr);
  ClickOption(0);
  qel_Simulate->MouseDown(0, qel_Simulate->Left + 480, qel_Simulate->Top + 400);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_Simulate, nullptr);
  EXPECT_EQ(qel_SimulatePop, nullptr) << "the pop-up goes with the guide";
}

TEST_F(SectGuide, TheProbationerNoteShowsOnlyWhileTheMouseRestsOnItsCell) {
  texttest::FixtureFonts fonts;
  WriteGuide(1, {Page("q", {{"a", 0}})});
  RunNumbered(3017);
  ASSERT_NE(qel_Simulate, nullptr);
  TMorv_Simulate& g = *qel_Simulate;
  plat::Surface back(800, 600);
  plat::Surface* before = std::exchange(qel_BackSurface, &back);
  // Blue back-colour pixels where the note's first lines stand.
  const auto noteBlue = [&](int32_t mouseX, int32_t mouseY) {
    qel_MenuHandler->MouseMove(0, mouseX, mouseY);
    back.Fill(0);
    g.Paint();
    int n = 0;
    for (int32_t y = g.Top + 290; y < g.Top + 346; ++y)
      for (int32_t x = g.Left + 20; x < g.Left + 300; ++x) n += back.PixelAt(x, y) == 0x001F;
    return n;
  };
  const int32_t cellX = g.Left + 390, cellY = g.Top + 430;
  EXPECT_GT(noteBlue(cellX + 2, cellY + 2), 0) << "over the cell";
  EXPECT_GT(noteBlue(cellX + 87, cellY + 23), 0) << "its last pixel";
  EXPECT_EQ(noteBlue(cellX + 88, cellY + 2), 0) << "just right of it";
  EXPECT_EQ(noteBlue(g.Left + 295 + 2, cellY + 2), 0) << "over the example cell";
  qel_BackSurface = before;
}

TEST_F(SectGuide, WithoutPagesNoGuideHoldsTheScreen) {
  for (const std::string& file : {std::string(), Bytes().u32(3).s + std::string(100, 'x')}) {
    std::filesystem::create_directories(qel_SharePath + "dat");
    ASSERT_TRUE(plat::WriteWholeFile(qel_SharePath + "dat/Simulate.dat", file));
    RunNumbered(3017);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_Simulate, nullptr);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  }
}

TEST_F(SectGuide, TheExampleSplitsAtItsMarksIntoFourParts) {
  TMorv_SimulatePop pop;
  // 28 bytes: (28 - 6) div 22 = 1, plus 1 as 28 is no multiple of 22.
  pop.SetExample("Q1:   " + std::string(22, 'a') + "@Q2:   b@Q3:   c@A:        rest@more");
  EXPECT_EQ(pop.FParts[0], "Q1:   " + std::string(22, 'a'));
  EXPECT_EQ(pop.FParts[3], "A:        rest@more");
  EXPECT_EQ(pop.FTops, (std::array<int32_t, 4>{15, 55, 75, 95}));
  pop.SetExample("no marks");
  EXPECT_EQ(pop.FParts[0], "no marks");
  EXPECT_EQ(pop.FParts[1], "");
}

// ------------------------------------------------------------- command window

constexpr uint16_t kSect = 120;

class SectCommands : public SectGuide {
 protected:
  void SetUp() override {
    SectGuide::SetUp();
    qel_SceneCtrl->FMapNo = 1300;
    qel_Factions->SetFaction(qel_Role1->FRoleId, kSect, "Sword");
    qel_Role1->SetFactionId(kSect);
    qel_Factions->FProbation = 0;
    OpenSectCommandWindow();
    Sent();
    TakeNotices();
  }
  TMorv_MyFactionForm& W() { return *qel_MyFactionForm; }
  // Presses command id where its caption is drawn, on its tab.
  void Press(int32_t id) {
    if (!qel_MyFactionForm) OpenSectCommandWindow();
    TMorv_MyFactionForm& w = W();
    static constexpr int32_t kTabX[] = {45, 115, 192};
    w.MouseDown(0, w.Left + kTabX[id / 100 - 1] + 2, w.Top + 67);
    const int32_t k = id % 100 - 1;
    w.MouseDown(0, w.Left + (k % 2 == 0 ? 58 : 169) + 3, w.Top + 100 + 35 * (k / 2) + 3);
  }
  Tqel_Faction& Sect() { return *qel_Factions->GetFaction(qel_Factions->IndexOfFaction(kSect)); }
  void NotLeader() { Sect().FLeader = 1; }
};

TEST_F(SectCommands, PermissionsAreCheckedInOrder) {
  const struct {
    const char* what;
    std::function<void()> setUp;
    int32_t id;
    const char* notice;
  } cases[] = {
      {"prison, leader: hand-over only", [] { qel_SceneCtrl->FMapNo = 5102; }, 102, "在狱中无法执行指令"},
      {"prison, member", [this] { qel_SceneCtrl->FMapNo = 5102, NotLeader(); }, 104, "在狱中无法执行指令"},
      {"a preset sect", [] { qel_Role1->SetFactionId(42); }, 301, "你不是任何自创门派的弟子"},
      {"not the leader", [this] { NotLeader(); }, 107, "你不是掌门人"},
      {"another duty", [this] { NotLeader(), Sect().FOfficers[2] = qel_Role1->FRoleId; }, 201,
       "无权使用此指令"},
      {"a probationer", [this] { NotLeader(), qel_Factions->FProbation = 1; }, 308, "见习生无法使用此指令"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.setUp();
    Press(c.id);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)});
    EXPECT_EQ(Sent(), std::vector<std::string>{});
  }
}

TEST_F(SectCommands, APrisonLeaderMayHandOverAndADutyHolderUsesHisDuty) {
  ASSERT_TRUE(IsPrisonMap(5102));
  qel_SceneCtrl->FMapNo = 5102;
  Press(104);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 36})});
  EXPECT_EQ(qel_CommandForm->FPendingSectCommand, 4);
  qel_SceneCtrl->FMapNo = 1300;
  NotLeader();
  Sect().FOfficers[4] = qel_Role1->FRoleId;  // duty 3, holder A
  Press(203);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 23})});
  EXPECT_EQ(qel_MyFactionForm, nullptr);
}

TEST_F(SectCommands, EachCommandSendsItsRequest) {
  const struct {
    int32_t id;
    std::string sent;
    bool staysOpen;
    int32_t pending;
  } cases[] = {
      {102, Req({161, 8}), false, 0},  {103, Req({161, 37}), false, 0}, {105, Req({161, 9}), true, 0},
      {106, Req({161, 22}), false, 0}, {107, Req({161, 10}), false, 0}, {108, Req({161, 36}), false, 1},
      {109, Req({161, 36}), false, 2}, {110, Req({161, 24}), false, 0}, {111, Req({153, 41}), false, 111},
      {112, Req({153, 41}), false, 112}, {201, Req({161, 36}), false, 3}, {203, Req({161, 23}), false, 0},
      {301, Req({161, 9}), true, 0},   {302, Req({161, 8}), false, 0},  {305, Req({161, 21}), false, 0},
      {307, Req({161, 24}), false, 0}, {310, Req({161, 34}), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    qel_CommandForm->FPendingSectCommand = 0;
    Press(c.id);
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent});
    EXPECT_EQ(qel_MyFactionForm != nullptr, c.staysOpen);
    EXPECT_EQ(qel_CommandForm->FPendingSectCommand, c.pending);
    EXPECT_EQ(sectkit::RememberedTab, c.id / 100) << "the next opening starts on the same tab";
  }
}

TEST_F(SectCommands, FoundingChecksEachRequirementInOrder) {
  qel_Role1->SetFactionId(0);
  Tqel_Role& r = *qel_Role1;
  // The server's apprentice list (185/26) with n apprentices.
  const auto apprentices = [this](int n) {
    Bytes b;
    b.u8(26);
    for (int i = 0; i < n; ++i) b.u32(static_cast<uint32_t>(70001 + i)).str8("tu");
    Dispatch(185, b.s);
  };
  const auto meetAll = [&r, &apprentices] {
    qel_Factions->FFoundedSect = 0;
    qel_StageCtrl->SetOnlineTime(500 * 48);  // 500 hours of 75-second units
    r.SetFactionId(0);
    r.FFame = r.FJianghuExp = 3000;
    r.FCombatExp = 8000000;
    r.FSpecialSkills[5].Level = r.FSpecialSkills[12].Level = r.FSpecialSkills[13].Level = 80;
    r.FKongfu[7].KongfuId = 10000;
    r.FMoney = 5000000;
    apprentices(10);
    qel_OwnSectByte = 150;
  };
  meetAll();
  ASSERT_EQ(r.CountApprentices(), 10);
  const struct {
    std::function<void()> miss;
    const char* notice;
  } cases[] = {
      {[] { qel_Factions->FFoundedSect = 1; }, "你已经开创过门派了喔"},
      {[] { qel_StageCtrl->SetOnlineTime(500 * 48 - 1); }, "你在线时间还不够喔！"},
      {[&r] { r.SetFactionId(3); }, "你已经有门派或师承了！"},
      {[&r] { r.FFame = 2999; }, "名声不足"},
      {[&r] { r.FJianghuExp = 2999; }, "江湖历练不足"},
      {[&r] { r.FCombatExp = 7999999; }, "实战经验不足"},
      {[&r] { r.FSpecialSkills[5].Level = 79; }, "基本内功等级不足"},
      {[&r] { r.FSpecialSkills[12].Level = 79; }, "闪躲踪跃等级不足"},
      {[&r] { r.FSpecialSkills[13].Level = 79; }, "拆招卸力等级不足"},
      {[&r] { r.FKongfu[7].KongfuId = 9999; }, "创立门派至少需自创一套武功"},
      {[&r] { r.FMoney = 4999999; }, "门派设立金需500万"},
      {[&apprentices] { apprentices(9); }, "徒弟人数不足"},
      {[] { qel_OwnSectByte = 149; }, "徒弟支持度不足"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notice);
    meetAll();
    c.miss();
    EXPECT_EQ(TMorv_MyFactionForm::FoundingRefusal(), G(c.notice));
  }
  meetAll();
  Press(101);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 31})});
  EXPECT_EQ(qel_MyFactionForm, nullptr);
  TMorv_OKCancelForm& wait = *qel_MorvOKCancelForm;
  EXPECT_TRUE(wait.FAsking);
  EXPECT_FALSE(wait.FOkButton->Visible);
  EXPECT_FALSE(wait.FCancelButton->Visible);
  // The countdown runs out: the server hears the wait ended.
  for (int i = 0; i < 70 && wait.FAsking; ++i) {
    qel_NowTime += 1000;
    wait.RunCountdown();
  }
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({161, 33})});
}

TEST_F(SectCommands, PromptsSendOnlyWhatTheAnswersAllow) {
  qel_Role1->FMoney = 1000;
  // Donation: nothing for 0, a refusal beyond the purse, the amount else.
  for (const auto& [amount, sent, notice] :
       {std::tuple{0, std::vector<std::string>{}, std::vector<std::string>{}},
        std::tuple{1001, std::vector<std::string>{}, std::vector<std::string>{G("金钱不足")}},
        std::tuple{1000, std::vector<std::string>{Req({161, 16, 0xE8, 0x03, 0, 0})}, std::vector<std::string>{}}}) {
    Press(303);
    EXPECT_FALSE(W().Visible);
    qel_TextInputForm->FEditor->SetText(std::to_string(amount));
    qel_TextInputForm->OkClick();
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(TakeNotices(), notice);
    EXPECT_EQ(qel_MyFactionForm, nullptr);
  }
  // Nomination while the sect has a leader: refused, nothing sent.
  Press(306);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("掌门尚在，勿轻举妄动")});
  EXPECT_EQ(qel_MyFactionForm, nullptr);
  // Without a leader: a member of the own sect online is nominated.
  Sect().FLeader = 0;
  AddPlayer(7001, "heir")->FFactionId = kSect;
  AddPlayer(7002, "other")->FFactionId = kSect + 1;
  for (const auto& [name, sent, notice] :
       {std::tuple{"heir", std::vector<std::string>{Req({161, 27, 0x59, 0x1B, 0, 0})}, std::vector<std::string>{}},
        std::tuple{"other", std::vector<std::string>{}, std::vector<std::string>{G("此人非本门派")}},
        std::tuple{"gone", std::vector<std::string>{}, std::vector<std::string>{G("此人不在线上")}}}) {
    Press(306);
    ASSERT_NE(qel_MorvTextInputForm, nullptr);
    EXPECT_EQ(qel_MorvTextInputForm->FKind, TDropDownKind::Friends);
    EXPECT_EQ(qel_MorvTextInputForm->FPrompt, G("请输入门派弟子的姓名"));
    qel_MorvTextInputForm->FEditor->SetText(name);
    qel_MorvTextInputForm->OkClick();
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_MyFactionForm, nullptr);
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(TakeNotices(), notice);
  }
}

TEST_F(SectCommands, OnlyAPressedNoIsAVoteAgainstTheMerge) {
  Press(311);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无并派状态 无法投票")});
  qel_Role1->FSectMergeOffer = 1;
  Press(311);
  qel_OKCancelForm->FCancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({158, 60, 2})});
  EXPECT_EQ(qel_MyFactionForm, nullptr);
  Press(311);
  qel_OKCancelForm->FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({158, 60, 1})});
  // A question that gives way to another answers nothing.
  Press(311);
  qel_OKCancelForm->Ask(0, "other", [](bool, int32_t) {});
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

// ------------------------------------------------------------- merge dialog

TEST_F(SectGuide, TheMergeDialogOffersTheOrganisationsAndRefusesTheOwn) {
  for (const auto& [id, name] : {std::pair<int16_t, const char*>{40, "Tigers"}, {41, "Cranes"}}) {
    const int at = qel_Orgs->AddOrg(id);
    qel_Orgs->GetOrg(at)->FName.Assign(name);
  }
  Tqel_Organization& own = *qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(40));
  own.FMembers[0] = qel_Role1->FRoleId;
  own.FPosts[0] = 1;
  qel_Role1->SetOrgId(40);
  RunNumbered(5026);
  Tzuvy_TextInputForm& ask = *qel_ZuvyTextInputForm;
  ASSERT_EQ(qel_MenuHandler->ModalWindow, &ask);
  EXPECT_EQ(ask.FKind, Tzuvy_TextInputForm::kOrgKind);
  ask.ToggleList();
  ASSERT_NE(ask.FList, nullptr);
  EXPECT_EQ(ask.FList->FItems, (std::vector<std::string>{"Tigers", "Cranes"}));
  ask.FEditor->SetText("Tigers");
  ask.OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你耍我呀,自己的组织怎么合并?!")});
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  RunNumbered(5026);
  qel_ZuvyTextInputForm->FEditor->SetText("Cranes");
  qel_ZuvyTextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({79, 4}) + "Cranes"});
}

}  // namespace sectguide_test
