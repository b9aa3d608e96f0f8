#include <gtest/gtest.h>

#include <memory>

#include "app/qel_game.h"
#include "app/role_form.h"
#include "app/stage_ctrl.h"
#include "features/lifeskills/profession_chooser.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/surface.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/startup_files.h"
#include "tests/support/temp_dir.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"

namespace {

using testsupport::B;

// The stage controller walked from the news picture through the login to
// role creation, as the login reply's no-role marker does.
class RoleStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    sampledata::WriteLoginBackground(dir_.str());
    qel_NowTime = 500000;
    qel_MenuHandler = &menu_;
    qel_NoteForm = &notes_;
    SharedMessageForm().Clear();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->FNewRoleBase = {10, 6, 7, 8, 9, 10, 11};
    stage_->LeaveNewsStage();
    stage_->LeaveStage();
    ASSERT_EQ(stage_->Stage(), kStageRoleCreation);
    ASSERT_NE(stage_->FRoleForm, nullptr);
    Sent();
  }
  void TearDown() override {
    stage_.reset();
    qel_StageCtrl = nullptr;
    qel_MenuHandler = nullptr;
    qel_NoteForm = nullptr;
    qel_DirtyWord = nullptr;
    SharedMessageForm().Clear();
  }
  Tqel_NewRoleForm& Form() { return *stage_->FRoleForm; }
  // The request bodies queued since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto* q : {&qel_Commute->FPriorityQueue, &qel_Commute->FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  void Names(const std::string& name, const std::string& nickname) {
    Form().FNameEditor->SetText(name);
    Form().FNicknameEditor->SetText(nickname);
  }
  void SpendFreePoints() {
    while (Form().FFreePoints > 0) Form().PlusClick(0);
  }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  Tqel_NoteForm notes_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
};

TEST_F(RoleStageTest, StageTwoBuildsTheFormAndPopupsOverTheLoginPicture) {
  Tqel_NewRoleForm* form = stage_->FRoleForm;
  Tqel_MonthPop* month = stage_->FMonthPop;
  Tqel_DatePop* day = stage_->FDatePop;
  ASSERT_NE(month, nullptr);
  ASSERT_NE(day, nullptr);
  EXPECT_TRUE(menu_.IsRegistered(form));
  EXPECT_TRUE(menu_.IsRegistered(month));
  EXPECT_TRUE(menu_.IsRegistered(day));
  EXPECT_TRUE(form->Visible);
  EXPECT_FALSE(month->Visible);
  EXPECT_EQ(menu_.Focused, form->FNameEditor);
  EXPECT_EQ(form->MonthPop, month);
  EXPECT_EQ(form->DatePop, day);
  // The login picture stays behind the form.
  ASSERT_NE(stage_->FBackSurface, nullptr);
  plat::Surface back(800, 600);
  stage_->Draw(back);
  EXPECT_NE(back.PixelAt(400, 300), 0);

  // The month button shows its pop-up where the pop-up stands, on top.
  form->FMonthButton->MouseDown(0, 0, 0);
  menu_.ProcessQueues();
  EXPECT_TRUE(month->Visible);
  EXPECT_EQ(month->Left, 194);
  EXPECT_EQ(menu_.Windows.Items(menu_.Windows.Count() - 1), month);

  stage_->LeaveStage();
  EXPECT_EQ(stage_->Stage(), kStageGame);
  EXPECT_EQ(stage_->FRoleForm, nullptr);
  EXPECT_EQ(stage_->FMonthPop, nullptr);
  EXPECT_EQ(stage_->FDatePop, nullptr);
  // The game stage's own windows may take the freed addresses, so the
  // windows are told apart by their class.
  for (int32_t i = 0; i < menu_.Windows.Count(); ++i) {
    Tqel_GrBasic* w = menu_.Windows.Items(i);
    EXPECT_EQ(dynamic_cast<Tqel_NewRoleForm*>(w), nullptr);
    EXPECT_EQ(dynamic_cast<Tqel_MonthPop*>(w), nullptr);
    EXPECT_EQ(dynamic_cast<Tqel_DatePop*>(w), nullptr);
  }
  (void)form;
  (void)day;
  EXPECT_EQ(stage_->FBackSurface, nullptr);
}

// The click on the map focuses the form it lands on; typing right after it
// still fills the name.
TEST_F(RoleStageTest, AfterTheBirthplaceClickTypingGoesToTheName) {
  plat::Surface screen(800, 600);
  menu_.MouseMove(0, 125, 121);
  stage_->Draw(screen);
  menu_.PaintAll();
  ASSERT_EQ(menu_.Hovered, stage_->FRoleForm);
  menu_.MouseDown(0, 0, 125, 121);
  menu_.MouseUp(0, 0, 125, 121);
  ASSERT_EQ(Form().FBirthplacePhase, 0);
  for (char c : plat::Utf8ToGbk("林间客")) menu_.KeyPress(c);
  EXPECT_EQ(Form().FNameEditor->Text, plat::Utf8ToGbk("林间客"));
  EXPECT_EQ(menu_.Focused, Form().FNameEditor);
}

TEST_F(RoleStageTest, TheControllerGoingInStageTwoTakesItsWindowsAlong) {
  stage_.reset();
  qel_StageCtrl = nullptr;
  EXPECT_EQ(menu_.WindowCount, 0);
}

TEST_F(RoleStageTest, EveryLocalRefusalShowsItsMessageAndSendsNothing) {
  sampledata::WriteDirtyWordFile(dir_.str() + "words.dat", {plat::Utf8ToGbk("坏蛋")});
  DGL_DirtyWord words;
  ASSERT_TRUE(words.LoadFromFile(dir_.str() + "words.dat"));
  qel_DirtyWord = &words;
  const std::string names = plat::Utf8ToGbk("请输入正确玩家姓名及外号");
  const std::string points = plat::Utf8ToGbk("创建角色前,需要把属性点全部分配！");
  const std::string bad = plat::Utf8ToGbk("坏蛋");
  struct Case {
    std::string name, nickname;
    int32_t serverNumber;
    const std::string& message;
  } cases[] = {
      {plat::Utf8ToGbk("系统"), "ab", 0, names},
      {plat::Utf8ToGbk(" 系统 "), "ab", 0, names},
      {"ab!c", "ab", 0, names},
      {"a&b", "ab", 0, names},
      {"\xA1\xA1x", "ab", 0, names},
      {"a b", "ab", 0, names},
      {"Abcd", "", 0, names},
      {"Abcd", "n k", 0, names},
      {"x" + bad, "ab", 0, names},
      {"Abcd", bad, 0, names},
      // A server of group 3 does not filter words: the next check speaks.
      {"x" + bad, "ab", 250, points},
      {"Abcd", "nick12", 0, points},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.nickname);
    stage_->FServerNumber = c.serverNumber;
    SharedMessageForm().Clear();
    Names(c.name, c.nickname);
    Form().CreateClick();
    EXPECT_EQ(SharedMessageForm().Caption, c.message);
    EXPECT_EQ(Form().FCreating, 0);
    EXPECT_FALSE(menu_.Modal);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(RoleStageTest, NameRequestWaitsModalAndMessage37DecidesTheCreation) {
  // Birthplace spot 2, three points on the first attribute and two on the
  // fifth, face 129 and figure 132 of set 1, born on 23 November.
  Form().MouseDown(0, 120, 522);
  for (int i : {0, 0, 0, 4, 4}) Form().PlusClick(i);
  Form().UseLookSet1();
  Form().FaceRight();
  for (int i = 0; i < 3; ++i) Form().FigureRight();
  stage_->FMonthPop->MouseDown(0, 194 + 12, 187 + 4 + 18 * 10);
  stage_->FDatePop->MouseDown(0, 313 + 15 + 40, 187 + 17 + 80);
  Names("Abcd", "nick12");

  Form().CreateClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({32, 1}) + "Abcd"}));
  EXPECT_EQ(Form().FCreating, 1);
  EXPECT_TRUE(menu_.Modal);
  EXPECT_EQ(menu_.ModalWindow, nullptr);
  Form().CreateClick();  // while the name request is out
  EXPECT_TRUE(Sent().empty());

  stage_->DispatchMessage(37, B({1}));
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("此名字已有人使用"));
  EXPECT_EQ(Form().FCreating, 0);
  EXPECT_FALSE(menu_.Modal);
  EXPECT_TRUE(Sent().empty());

  Form().CreateClick();
  EXPECT_EQ(Sent().size(), 1u);
  stage_->DispatchMessage(37, B({0}));
  EXPECT_FALSE(menu_.Modal);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 24);
  // birthplace u16, name length and name, nickname length and nickname,
  // seven attributes, face, figure, month, day: 25 bytes.
  const std::string body = B({0xE8, 0x0C, 4, 'A', 'b', 'c', 'd', 6,  'n',  'i',  'c', 'k', '1',
                              '2',  13,   6, 7,   8,   11,  10,  11, 0x81, 0x84, 11,  23});
  ASSERT_EQ(body.size(), 25u);
  EXPECT_EQ(Form().BuildCreateBody(), body);
  EXPECT_EQ(sent[1], B({25, 1}) + body);
  EXPECT_EQ(stage_->FRoleSlot, 1);
}

TEST_F(RoleStageTest, AnAcceptedNameWithoutTheFormCreatesNothing) {
  stage_->FreeRoleStage();
  stage_->DispatchMessage(37, B({0}));
  EXPECT_TRUE(Sent().empty());
  stage_->DispatchMessage(37, B({1}));  // a refusal still tells the player
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("此名字已有人使用"));
}

TEST_F(RoleStageTest, FreePointsFollowTheServerKindFlags) {
  struct Case {
    std::array<bool, 4> kinds;
    int32_t points;
  } cases[] = {
      {{false, false, false, false}, 5}, {{true, false, false, false}, 12},
      {{false, true, false, false}, 12}, {{false, false, true, false}, 32},
      {{false, false, false, true}, 15}, {{true, false, true, false}, 32},
      {{true, false, false, true}, 15},  {{false, true, true, true}, 12},
      {{false, false, true, true}, 32},
  };
  for (const Case& c : cases) {
    stage_->FServerKind = c.kinds;
    Form().ResetAttributes();
    EXPECT_EQ(Form().FFreePoints, c.points) << c.kinds[0] << c.kinds[1] << c.kinds[2] << c.kinds[3];
  }
}

TEST_F(RoleStageTest, NewBaseValuesAreAskedOnceAndResetTheAttributes) {
  Form().PlusClick(2);
  Form().PlusClick(2);
  Form().RequestNewBase();
  Form().RequestNewBase();
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({118, 3})}));

  stage_->DispatchMessage(90, B({2, 9, 9, 9, 9, 9, 9, 9}));  // another sub-code
  EXPECT_EQ(Form().FAttr[2], 9);
  EXPECT_EQ(Form().FRerollPending, 1);
  // Too short: the values are taken whole or not at all.
  EXPECT_ANY_THROW(stage_->DispatchMessage(90, B({3, 1, 2})));
  EXPECT_EQ(stage_->FNewRoleBase[0], 10);

  stage_->DispatchMessage(90, B({3, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(stage_->FNewRoleBase, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Form().FAttr, (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Form().FAttrBase, Form().FAttr);
  EXPECT_EQ(Form().FAttrText[6], "7");
  EXPECT_EQ(Form().FFreePoints, 5);
  EXPECT_FALSE(Form().FMinusButtons[2]->Enabled);
  EXPECT_EQ(Form().FRerollPending, 0);
  Form().RequestNewBase();
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace

namespace {

TEST_F(RoleStageTest, AnOpenProfessionChooserGoesWithTheCreationForm) {
  OpenProfessionChooser(Form());
  ASSERT_NE(dosk_SelectJob_Pop, nullptr);
  ASSERT_EQ(Form().ProfessionPop, dosk_SelectJob_Pop);
  stage_->FreeRoleStage();
  EXPECT_EQ(dosk_SelectJob_Pop, nullptr);
  EXPECT_EQ(stage_->FRoleForm, nullptr);
}

}  // namespace
