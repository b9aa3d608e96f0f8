// The Q-pet status window as play meets it: the server's pet list and
// active pet put the pet beside the player, command 2017 opens the window
// and asks for the pet's data, the food grid lists the pet food of bag 3,
// a right click on a food slot feeds, the care buttons send their requests
// or refuse, and the values are drawn in their colours on a frame.
#include "features/pets/pet_form.h"
#include "features/pets/pet_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/pets/pet_item_image.h"
#include "features/pets/pet_point_form.h"
#include "features/pets/pet_skill_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/widget_kit_pictures.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_items.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "gui/text/qel_editor.h"
#include "world/man/man.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

namespace {

using namespace pettest;

class PetFormTest : public PetWindowFixture {};

TEST_F(PetFormTest, TheCommandOpensTheWindowWithThePetBesideThePlayer) {
  // No pet yet: the command refuses and no window is made.
  qel_CommandForm->ExecuteCommand(2017);
  EXPECT_EQ(zuvy_PetForm1, nullptr);
  EXPECT_EQ(qel_NoteForm->FNotices.back().first, G("目前无Q宝跟随,无法使用此指令"));

  GivePet();
  Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own->FPet, nullptr);
  EXPECT_EQ(own->FPet->FSprite, 20505);
  EXPECT_EQ(own->FPet->Tameness, 60);
  EXPECT_EQ(qel_Role1->GetPetName(), "Mimi");

  // Out on an errand: refused.
  own->FPet->FOut = true;
  qel_CommandForm->ExecuteCommand(2017);
  EXPECT_EQ(zuvy_PetForm1, nullptr);
  EXPECT_EQ(qel_NoteForm->FNotices.back().first, G("Q宝外出或修行去,无法使用此指令"));
  own->FPet->FOut = false;
  Sent();

  Tzuvy_PetForm& w = OpenByCommand();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(25).s});
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FValues.Name, "Mimi");
  EXPECT_EQ(w.FPortrait.Figure, 20505);
  // The close button hides it and keeps it for the next opening.
  Press(qel_input::kButtonLeft, *w.FCloseButton);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(zuvy_PetForm1, &w);
  EXPECT_EQ(&OpenByCommand(), &w);
}

TEST_F(PetFormTest, OpeningInABadMoodSaysSo) {
  for (const auto& c : {std::pair<uint8_t, bool>{49, true}, {50, false}}) {
    SCOPED_TRACE(int(c.first));
    TPetFields p;
    p.moodValue = c.first;
    GivePet(p);
    const size_t mark = Notices().size();
    OpenByCommand();
    const auto added = NoticesSince(mark);
    EXPECT_EQ(!added.empty() && added.back() == G("Q宝心情不好，无法用心帮你做事"), c.second);
    zuvy_PetForm1->CloseWindow();
  }
}

TEST_F(PetFormTest, FeedingSendsTheFoodsRequestAndTheServersAnswerShows) {
  GivePet();  // kind 52006
  for (uint16_t code : {30001, 54003, 54006, 54010, 54009})
    ASSERT_TRUE(qel_Role1->AddItem(code, 0, 0, 0));
  // A hole left in the bag does not hide the food behind it.
  ASSERT_TRUE(qel_Role1->RemoveItem(30001, 0, 0, 0));
  Tzuvy_PetForm& w = OpenByCommand();
  ASSERT_EQ(w.FFoodCount, 4);
  EXPECT_EQ(w.FFood[1].Code, 54006);
  Sent();

  const struct {
    int slot;
    std::vector<std::string> sent;
    const char* notice;
  } cases[] = {
      {0, {}, "你喂错饲料啦...."},  // 54003 suits only 52003
      {1, {Bytes().u8(151).u8(13).u16(54006).s}, nullptr},
      {2, {Bytes().u8(151).u8(14).s}, nullptr},
      {3, {Bytes().u8(151).u8(15).u16(54009).s}, nullptr},
      {4, {}, nullptr},  // an empty slot feeds nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    qel_MenuHandler->SetModal(true, &w);
    const size_t mark = Notices().size();
    Press(qel_input::kButtonRight, *w.FSlots[static_cast<size_t>(c.slot)]);
    EXPECT_EQ(Sent(), c.sent);
    const auto added = NoticesSince(mark);
    if (c.notice) {
      ASSERT_FALSE(added.empty());
      EXPECT_EQ(added.back(), G(c.notice));
    } else {
      EXPECT_TRUE(added.empty());
    }
    // Every right click, fed or not, lets go of the modal state.
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
    EXPECT_TRUE(w.Visible);
  }
  // The server's answer: new values, then the care notice.
  TPetFields fed;
  fed.satiety = 95;
  fed.moodValue = 20;
  Dispatch(183, Status(fed));
  Dispatch(183, Bytes().u8(17).u8(1).s);
  Frame();
  EXPECT_EQ(w.FValues.Satiety, 95);
  EXPECT_EQ(w.FValues.Mood, 3);
  EXPECT_EQ(OwnMan()->FPet->Satiety, 95);
  EXPECT_EQ(Notices().back(), G("Mimi吃完食物后,一脸满足的样子"));

  // Items the server takes back (107) leave the open window's food list.
  Dispatch(107, Bytes().u16(54006).u16(0).u8(0).u8(1).s);
  ASSERT_EQ(w.FFoodCount, 3);
  EXPECT_EQ(w.FFood[1].Code, 54010);
}

TEST_F(PetFormTest, CareButtonsSendOrRefuse) {
  TPetFields sick;
  sick.sickness = 1;
  GivePet(sick);
  Tzuvy_PetForm& w = OpenByCommand();
  Sent();
  Frame();
  Press(qel_input::kButtonLeft, *w.FButtons[0]);
  Press(qel_input::kButtonLeft, *w.FButtons[1]);
  EXPECT_TRUE(Sent().empty());
  const auto& n = Notices();
  ASSERT_GE(n.size(), 2u);
  EXPECT_EQ(n[n.size() - 2], G("生病的Q宝,对你的责骂毫无反应"));
  EXPECT_EQ(n.back(), G("生病的Q宝,对你的处罚毫无反应"));

  Dispatch(183, Status(TPetFields()));
  Frame();
  Press(qel_input::kButtonLeft, *w.FButtons[0]);
  Press(qel_input::kButtonLeft, *w.FButtons[1]);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(151).u8(17).s, Bytes().u8(151).u8(16).s}));

  // Skills: none learnt gives the box and keeps the window.
  Press(qel_input::kButtonLeft, *w.FButtons[4]);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  SharedMessageForm().Clear();
  EXPECT_EQ(zuvy_PetForm1, &w);

  // Play: the errand clock starts, the pet goes to play, the window goes.
  qel_NowTime += 1000;
  const uint32_t now = qel_NowTime;
  w.PlayClick();
  EXPECT_EQ(qel_SceneCtrl->FPetJobStart, now);
  EXPECT_TRUE(OwnMan()->FPet->FOuting);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(35).s});
  EXPECT_EQ(zuvy_PetForm1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(PetFormTest, RenameChecksTheNameBeforeSending) {
  GivePet();
  Tzuvy_PetForm& w = OpenByCommand();
  Sent();
  const struct {
    std::string answer;
    const char* reasked;  // null: sent
  } cases[] = {
      {"", "名字不可为空白!请输入新的名字"},
      {G("五个中文字"), nullptr},
      {"abcdefghijk", "名称最长五个中文字(十个英文字)!请输入新的名字"},
      {"abcdefghij", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    w.RenameClick();
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入新的名字"));
    qel_TextInputForm->FEditor->SetText(c.answer);
    qel_TextInputForm->OkClick();
    if (c.reasked) {
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G(c.reasked));
    } else {
      EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(8).raw(c.answer).s});
    }
    if (qel_TextInputForm->FAsking) qel_TextInputForm->CancelClick();
  }
  // The server's answer renames the pet the window shows.
  Dispatch(183, Bytes().u8(11).u8(1).raw(std::string("Momo\0\0\0\0\0\0", 10)).s);
  Frame();
  EXPECT_EQ(w.FValues.Name, "Momo");
  EXPECT_EQ(Notices().back(), G("更改Q宝名称成功!"));
}

TEST_F(PetFormTest, AbandonIsRefusedWhileThePetHoldsMoneyOrItems) {
  GivePet();
  Tzuvy_PetForm& w = OpenByCommand();
  Sent();
  qel_Role1->SetPetMoney(5);
  w.AbandonClick();
  EXPECT_EQ(Notices().back(), G("目前Q宝还有金钱或物品,无法抛弃"));
  qel_Role1->SetPetMoney(0);
  stage_->PetStore[0][0][0] = 1;  // an item stored on the pet
  w.AbandonClick();
  EXPECT_EQ(Notices().back(), G("目前Q宝还有金钱或物品,无法抛弃"));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  stage_->PetStore = {};
  w.AbandonClick();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定要抛弃") + "Mimi");
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(12).u8(1).s});
  // The server's answer takes the pet away.
  Dispatch(183, Bytes().u8(15).u8(1).s);
  EXPECT_EQ(qel_Role1->GetPetKind(), 0);
  EXPECT_EQ(OwnMan()->FPet, nullptr);
  EXPECT_TRUE(SharedMessageForm().FShowing);
}

class PetFormPixels : public PetFormTest {
 protected:
  texttest::FixtureFonts fonts_;
};

TEST_F(PetFormPixels, ValuesAreDrawnInTheColoursOfTheirBands) {
  TPetFields p;
  p.tameness = 40;   // red
  p.satiety = 31;    // yellow
  p.fatigue = 182;   // 91 %: red
  p.moodValue = 30;  // sad: yellow
  GivePet(p);
  Tzuvy_PetForm& w = OpenByCommand();
  Frame();
  const int32_t x = w.Left + 340, y = w.Top;
  const auto rowHas = [&](int32_t rowY, uint16_t colour) {
    return testsupport::CountColour(back_, x, y + rowY, x + 40, y + rowY + 16, colour) > 0;
  };
  EXPECT_TRUE(rowHas(65, 0xF800));
  EXPECT_FALSE(rowHas(65, 0xFFFF));
  EXPECT_TRUE(rowHas(105, 0xFFE0));
  EXPECT_TRUE(rowHas(125, 0xF800));
  EXPECT_TRUE(rowHas(225, 0xFFE0));
  EXPECT_TRUE(rowHas(145, 0xFFFF));
  // The labels in yellow, the hint in its own colour.
  EXPECT_GT(testsupport::CountColour(back_, w.Left + 280, y + 65, w.Left + 330, y + 80, 0xFFE0), 0);
  EXPECT_GT(testsupport::CountColour(back_, w.Left + 124, y + 22, w.Left + 500, y + 40, 0xA815), 0);
}

TEST_F(PetFormTest, GrowthPointsAreSpentWithinTheirBoundsAndSentInOneRequest) {
  TPetFields p;
  p.growthPoints = 3;
  p.learning = 199;
  p.strength = 20;
  p.speed = 9;
  GivePet(p);
  Tzuvy_PetForm& w = OpenByCommand();
  Sent();
  Frame();
  Press(qel_input::kButtonLeft, *w.FButtons[5]);
  ASSERT_NE(w.FPointForm, nullptr);
  Tzuvy_PetPointForm& g = *w.FPointForm;
  EXPECT_TRUE(g.Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &g);
  EXPECT_EQ(g.FPointsLeft, 3);
  Press(qel_input::kButtonLeft, *g.FPlus[0]);
  Press(qel_input::kButtonLeft, *g.FPlus[0]);
  EXPECT_EQ(g.FNew[0], 200) << "learning stops at 200";
  EXPECT_EQ(g.FPointsLeft, 2);
  Press(qel_input::kButtonLeft, *g.FMinus[0]);
  Press(qel_input::kButtonLeft, *g.FMinus[0]);
  EXPECT_EQ(g.FNew[0], 199) << "never below the opening value";
  EXPECT_EQ(g.FPointsLeft, 3);
  // Cancel sends nothing and leaves the record as the server left it.
  Press(qel_input::kButtonLeft, *g.FPlus[1]);
  Press(qel_input::kButtonLeft, *g.FCancelButton);
  Frame();
  EXPECT_FALSE(g.Visible);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_Role1->GetPetGrowthPoints(), 3);

  // Reopened from the record: strength +2 and speed +1 go out together.
  w.GrowthPointsClick();
  EXPECT_EQ(g.FNew[1], 20);
  Frame();
  Press(qel_input::kButtonLeft, *g.FPlus[1]);
  Press(qel_input::kButtonLeft, *g.FPlus[3]);
  Press(qel_input::kButtonLeft, *g.FPlus[1]);
  Press(qel_input::kButtonLeft, *g.FPlus[2]);  // no points left
  EXPECT_EQ(g.FNew[2], p.stamina);
  Press(qel_input::kButtonLeft, *g.FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(18).u8(2).u8(2).u8(4).u8(1).s});
  EXPECT_EQ(qel_Role1->GetPetGrowthPoints(), 0);
  // OK with nothing changed sends nothing.
  w.GrowthPointsClick();
  g.Confirm();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PetFormTest, TheSkillWindowShowsLevelsAndSendsThePetOnAnErrand) {
  // No skills: the box, and the status window stays.
  GivePet();
  Tzuvy_PetForm& w = OpenByCommand();
  w.SkillsClick();
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(quov_PetSkillForm1, nullptr);
  SharedMessageForm().Clear();

  TPetFields p;
  // Job proficiency 149; life skills: sell 0, buy 5, deposit 6, repair 15,
  // deliver 16, find 1050.
  const int32_t skills[7] = {149, 0, 5, 6, 15, 16, 1050};
  std::copy(std::begin(skills), std::end(skills), p.skills);
  Dispatch(183, Status(p));
  Frame();
  w.SkillsClick();
  EXPECT_EQ(zuvy_PetForm1, nullptr) << "the status window steps aside";
  ASSERT_NE(quov_PetSkillForm1, nullptr);
  Tquov_PetSkillForm& s = *quov_PetSkillForm1;
  EXPECT_EQ(s.FJobSkill, 50058);  // kind 52006
  EXPECT_EQ(s.FJobSkillName, G("铸剑"));
  EXPECT_EQ(s.FJobLevel, 1);
  const uint8_t levels[6] = {0, 5, 5, 10, 10, 100};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.FLifeLevel[static_cast<size_t>(i)], levels[i]) << i;
  Frame();

  // The sell row: no such skill, refused with the pet's name.
  const auto rowPoint = [&](int row) { return std::pair{s.Left + 50, s.Top + 125 + 21 * row}; };
  auto [x0, y0] = rowPoint(0);
  qel_MenuHandler->MouseMove(0, x0, y0);
  Frame();
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x0, y0);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x0, y0);
  EXPECT_EQ(LastNotice(), "Mimi" + G("没有贩卖物品的生活技能"));
  EXPECT_EQ(s.FChosen, -1);
  EXPECT_EQ(quov_PetSkillForm1, &s);

  // The deliver row: the errand mark is set and the window goes.
  auto [x4, y4] = rowPoint(4);
  qel_MenuHandler->MouseMove(0, x4, y4);
  Frame();
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x4, y4);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x4, y4);
  EXPECT_TRUE(OwnMan()->FPet->FJob[4]);
  EXPECT_EQ(quov_PetSkillForm1, nullptr);
  Frame();
}

}  // namespace
