// The mercenary window as the merchant's event, the claim service, the
// server's lists (183/3, 7) and the command panel's mercenary command open
// it: the ten offers with the price question and the name sent with the
// hire number, the claim of the second listed mercenary, the active one's
// dismissal and action-mode list; cut and oversized list bodies.
#include "features/social/mercenary/mercenary_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/hosts/effect_host_answers.h"
#include "handlers/game_stage_fixture.h"
#include "handlers/hosts/npc_service_answers.h"
#include "platform/errors.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/pixel_count.h"
#include "windows/command/command_form.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

// One entry of the server's list: hire number, name, level, experience,
// qi, qi maximum, action mode.
std::string ListEntry(uint8_t number, const std::string& name, uint8_t level, uint8_t mode) {
  return Bytes()
      .u8(number)
      .u8(static_cast<uint8_t>(name.size()))
      .raw(name)
      .u8(level)
      .u32(1000u * level)
      .u32(300)
      .u32(450)
      .u8(mode)
      .s;
}

class MercenaryWindow : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    InstallEffectHostAnswers();
    InstallNpcServiceAnswers();
    // The NPC services turn staff away; the fixture's own id is a staff one.
    qel_Role1->FRoleId = 54321;
    qel_Role1->FMoney = 100000;
    qel_Role1->FMercenaries = {};
    qel_Role1->FMercenaryIndex = 0;
  }
  void TearDown() override {
    FreeMercenaryForm();
    GameStageFixture::TearDown();
  }
  // The merchant's map event runs event service 1 or NPC service 24.
  void RunEventService(int32_t service) {
    TPelk_Effect e;
    e.FType = 27;
    e.FValueA = service;
    qel_SceneCtrl->RunEventServiceEffect(e, nullptr);
  }
  void RunNpcService(int32_t service) {
    TPelk_Effect e;
    e.FType = 19;
    e.FValueA = service;
    qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  }
  static Tzuvy_MercenaryForm& Form() { return *Zuvy_MercenaryForm1; }
  void ClickAt(int32_t wx, int32_t wy) { Form().MouseDown({}, Form().Left + wx, Form().Top + wy); }
};

TEST_F(MercenaryWindow, TheMerchantOffersTenAndTheTypedNameGoesWithTheHireNumber) {
  RunEventService(1);
  ASSERT_NE(Zuvy_MercenaryForm1, nullptr);
  Tzuvy_MercenaryForm& form = Form();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.FMode, Tzuvy_MercenaryForm::kHireMode);
  ASSERT_EQ(form.FEntries.size(), 10u);
  EXPECT_EQ(form.FEntries[0].Kind, 43001);
  EXPECT_EQ(form.FEntries[0].Price, 3000);
  EXPECT_EQ(form.FEntries[9].Kind, 43010);
  EXPECT_EQ(form.FEntries[9].Price, 21000);
  EXPECT_EQ(form.FShownIndex, 0);
  EXPECT_FALSE(form.FPrevButton->Enabled);
  EXPECT_TRUE(form.FNextButton->Enabled);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &form);
  // To the second offer; "no" to the price leaves the window open.
  form.FNextButton->OnPress();
  form.FOkButton->OnPress();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("是否花费5000雇用佣兵"));
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(Sent().empty());
  // "Yes", then the name: hire number 2 and the name.
  form.FOkButton->OnPress();
  qel_OKCancelForm->OkClick();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->FEditor->SetText(Gbk("阿虎"));
  qel_TextInputForm->OkClick();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(1).u8(2).raw(Gbk("阿虎")).s});
  // Any confirmed name goes as typed; a cancelled one sends nothing, and
  // the window goes either way.
  for (const bool confirm : {true, false}) {
    RunEventService(1);
    form.FOkButton->OnPress();
    qel_OKCancelForm->OkClick();
    qel_TextInputForm->FEditor->SetText(Gbk("系统"));
    if (confirm)
      qel_TextInputForm->OkClick();
    else
      qel_TextInputForm->CancelClick();
    EXPECT_FALSE(form.Visible);
    EXPECT_EQ(Sent(), confirm ? std::vector<std::string>{Bytes().u8(151).u8(1).u8(1).raw(Gbk("系统")).s}
                              : std::vector<std::string>{});
  }
}

TEST_F(MercenaryWindow, TheServersListIsShownForClaimingAndTheSecondIsClaimed) {
  RunNpcService(24);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(3).s});
  ASSERT_NE(Zuvy_MercenaryForm1, nullptr);
  EXPECT_FALSE(Form().Visible) << "the window waits for the list";
  Dispatch(183, Bytes().u8(3).u8(2).s + ListEntry(2, Gbk("阿虎"), 4, 1) +
                    ListEntry(5, Gbk("阿豹"), 10, 6));
  Tzuvy_MercenaryForm& form = Form();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.FMode, Tzuvy_MercenaryForm::kClaimMode);
  ASSERT_EQ(form.FEntries.size(), 2u);
  EXPECT_EQ(form.FEntries[1].Kind, 43005);
  EXPECT_EQ(form.FEntries[1].Name, Gbk("阿豹"));
  // The role's records take the list.
  EXPECT_EQ(qel_Role1->FMercenaries[1].Kind, 43002);
  EXPECT_EQ(qel_Role1->FMercenaries[2].Name.Text(), Gbk("阿豹"));
  EXPECT_EQ(qel_Role1->FMercenaries[2].Level, 10);
  EXPECT_EQ(qel_Role1->FMercenaries[2].Mode, 6);
  form.FNextButton->OnPress();
  EXPECT_FALSE(form.FNextButton->Enabled);
  form.FOkButton->OnPress();
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("是否领取佣兵-阿豹"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(4).u8(2).s});
  EXPECT_FALSE(form.Visible);
  // The list after the claim closes an open window.
  form.ShowMode(Tzuvy_MercenaryForm::kClaimMode);
  Dispatch(183, Bytes().u8(7).u8(1).s + ListEntry(5, Gbk("阿豹"), 10, 6));
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(form.Visible);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &form);
  // Nobody to claim: the notice and no window. An empty list after a
  // claim says nothing.
  RunNpcService(24);
  const size_t before = Notices().size();
  Dispatch(183, Bytes().u8(7).s);
  EXPECT_EQ(Notices().size(), before);
  Dispatch(183, Bytes().u8(3).u8(0).s);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(Notices().back(), Gbk("目前无多余佣兵可供领取..."));
  // A body that ends after the sub-code counts as an empty list.
  RunNpcService(24);
  Dispatch(183, Bytes().u8(3).s);
  EXPECT_EQ(Notices().size(), before + 2);
}

TEST_F(MercenaryWindow, CutAndOversizedListsChangeNothingOrKeepTheirFields) {
  RunNpcService(24);
  Sent();
  const std::string good = ListEntry(3, Gbk("阿虎"), 4, 1);
  // A cut body ends with the reader's range error before anything changes:
  // the list shown before stays.
  const std::string cut[] = {
      Bytes().u8(3).u8(2).s + good + good.substr(0, 9),          // the second entry cut short
      Bytes().u8(3).u8(1).u8(3).u8(200).raw("ab").s,             // a name length past the end
      Bytes().u8(7).u8(1).s + good.substr(0, good.size() - 1)};  // the mode byte missing
  for (const std::string& body : cut) {
    Form().FEntries.assign(1, Tzuvy_Mercenary{});
    Form().FEntries[0].Name = "kept";
    Form().Hide();
    qel_Role1->FMercenaries = {};
    EXPECT_THROW(Dispatch(183, body), ERangeError);
    ASSERT_EQ(Form().FEntries.size(), 1u);
    EXPECT_EQ(Form().FEntries[0].Name, "kept");
    EXPECT_FALSE(Form().Visible);
    EXPECT_EQ(qel_Role1->FMercenaries[1].Occupied, 0);
  }
  // A fifth record, or a kind outside the hire table 1..10, drops the
  // message the same way.
  const std::string dropped[] = {
      Bytes().u8(3).u8(5).s + good + good + good + good + good,
      Bytes().u8(3).u8(2).s + good + ListEntry(0, Gbk("阿虎"), 4, 1),
      Bytes().u8(3).u8(1).s + ListEntry(11, Gbk("阿虎"), 4, 1)};
  for (const std::string& body : dropped) {
    Form().FEntries.assign(1, Tzuvy_Mercenary{});
    qel_Role1->FMercenaries = {};
    EXPECT_THROW(Dispatch(183, body), ERangeError);
    EXPECT_EQ(Form().FEntries.size(), 1u);
    EXPECT_EQ(qel_Role1->FMercenaries[1].Occupied, 0);
  }
  // Four fill the places; a long name is cut on a character boundary to
  // its ten bytes.
  Dispatch(183, Bytes().u8(3).u8(4).s + ListEntry(10, Gbk("一二三四五六"), 1, 0) +
                    ListEntry(1, "abcdefghijkl", 1, 0) + good + good);
  ASSERT_EQ(Form().FEntries.size(), 4u);
  EXPECT_TRUE(Form().Visible);
  EXPECT_EQ(Form().FEntries[0].Name, Gbk("一二三四五"));
  EXPECT_EQ(Form().FEntries[1].Name, "abcdefghij");
  EXPECT_EQ(MercenaryFigureOfKind(0), 0);
  EXPECT_EQ(MercenaryDescription(0), MercenaryDescription(43001));
}

TEST_F(MercenaryWindow, TheActiveMercenaryIsDismissedOrOrderedIntoAnotherMode) {
  // Without one following, the command only says so.
  qel_CommandForm->ExecuteNumberedCommand(2019);
  EXPECT_EQ(Notices().back(), Gbk("目前无佣兵跟随,无法使用此指令"));
  EXPECT_TRUE(Zuvy_MercenaryForm1 == nullptr || !Form().Visible);
  Dispatch(183, Bytes().u8(3).u8(2).s + ListEntry(2, Gbk("阿虎"), 4, 1) +
                    ListEntry(5, Gbk("阿豹"), 10, 6));
  Form().Hide();
  Dispatch(183, Bytes().u8(4).u8(2).s);  // the second follows
  Sent();
  qel_CommandForm->ExecuteNumberedCommand(2019);
  Tzuvy_MercenaryForm& form = Form();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.FMode, Tzuvy_MercenaryForm::kActiveMode);
  ASSERT_EQ(form.FEntries.size(), 1u);
  EXPECT_EQ(form.FEntries[0].Name, Gbk("阿豹"));
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(26).s});
  // The action-mode list starts on the mercenary's mode; a click on the
  // fourth mode of the second column orders it.
  ClickAt(350, 355);
  Tzuvy_ListForm& list = *form.FListForm;
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(list.FCurrent, 6);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &list);
  list.MouseDown({}, list.Left + 20, list.Top + 60);  // beside the entries
  EXPECT_TRUE(Sent().empty());
  list.MouseDown({}, list.Left + 135, list.Top + 43 + 63 + 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(6).u8(7).s});
  // Dismissal asks first and sends the active number.
  ClickAt(150, 360);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("是否解雇佣兵-阿豹?"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(151).u8(5).u8(2).s});
  EXPECT_FALSE(form.Visible);
}

// The active mercenary's two texts: green, and red on a dark back under the
// mouse; the mode list draws the mercenary's own mode in red, the others
// in blue.
TEST_F(MercenaryWindow, TheTextUnderTheMouseTurnsRedAndTheOwnModeIsRed) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  Dispatch(183, Bytes().u8(3).u8(1).s + ListEntry(5, Gbk("阿豹"), 10, 2));
  Dispatch(183, Bytes().u8(4).u8(1).s);
  qel_CommandForm->ExecuteNumberedCommand(2019);
  Tzuvy_MercenaryForm& form = Form();
  const int32_t l = form.Left, t = form.Top;
  const auto paint = [&](int32_t mx, int32_t my) {
    back.Fill(0);
    qel_MenuHandler->MouseX = mx;
    qel_MenuHandler->MouseY = my;
    form.PaintAndHitTest(*qel_MenuHandler);
  };
  using testsupport::CountColour;
  paint(l + 150, t + 358);
  EXPECT_GT(CountColour(back, l + 140, t + 350, l + 204, t + 370, 0xF800), 20) << "dismiss hovered";
  EXPECT_EQ(CountColour(back, l + 140, t + 350, l + 204, t + 370, 0x07E0), 0);
  EXPECT_GT(CountColour(back, l + 340, t + 350, l + 436, t + 370, 0x07E0), 20) << "mode text idle";
  paint(5, 5);
  EXPECT_EQ(CountColour(back, l + 140, t + 350, l + 204, t + 370, 0xF800), 0);
  EXPECT_GT(CountColour(back, l + 140, t + 350, l + 204, t + 370, 0x07E0), 20);
  // The list: mode 2 red, mode 0 blue.
  form.FListForm->ShowList();
  back.Fill(0);
  form.FListForm->PaintAndHitTest(*qel_MenuHandler);
  const int32_t ll = form.FListForm->Left, lt = form.FListForm->Top;
  const auto entry = [&](int32_t i, uint16_t colour) {
    return CountColour(back, ll + 30, lt + 43 + 21 * i, ll + 120, lt + 63 + 21 * i, colour);
  };
  EXPECT_GT(entry(2, 0xF800), 20);
  EXPECT_EQ(entry(2, 0x001F), 0);
  EXPECT_GT(entry(0, 0x001F), 20);
  EXPECT_EQ(entry(0, 0xF800), 0);
  qel_BackSurface = before;
}

}  // namespace
