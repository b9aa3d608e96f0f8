#include "app/real_name_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "net/qel_commute.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::B;

using testsupport::Gbk;

const char* const kRefusal = "您所提供的认证资讯不规范";
const char* const kMinor =
    "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。";
// Adult on the test's date; the published example of the number standard.
const char* const kAdultNumber = "11010519491231002X";
// Right in every field, born 1 January 2010.
const char* const kChildNumber = "110105201001010010";

// The login stage with its forms, a window manager, the link and a clock set
// to 15 June 2024.
class RealNameFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    plat::SetLocalTimeSource([] {
      plat::LocalTimeRec t;
      t.year = 2024;
      t.month = 6;
      t.day = 15;
      return t;
    });
    qel_NowTime = 500000;
    qel_MenuHandler = &menu_;
    qel_NoteForm = &notes_;
    SharedMessageForm().Clear();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->OnCloseMainWindow = [this] { ++closes_; };
    stage_->LeaveNewsStage();
    qel_Commute->FNormalQueue.clear();
  }
  void TearDown() override {
    stage_.reset();
    EXPECT_EQ(qel_MonthCardForm3, nullptr);
    qel_MenuHandler = nullptr;
    qel_NoteForm = nullptr;
    SharedMessageForm().Clear();
    plat::SetLocalTimeSource({});
  }

  Tqel_MonthCardForm3& Open() {
    stage_->DispatchMessage(1, B({0, 7}));
    EXPECT_NE(qel_MonthCardForm3, nullptr);
    return *qel_MonthCardForm3;
  }
  void Type(const std::string& name, const std::string& number) {
    qel_MonthCardForm3->FNameEditor->SetText(name);
    qel_MonthCardForm3->FIdEditor->SetText(number);
  }
  // The form is up, modal and waiting for a name.
  void ExpectWaitingForName() {
    Tqel_MonthCardForm3* form = qel_MonthCardForm3;
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible);
    EXPECT_TRUE(menu_.Modal);
    EXPECT_EQ(menu_.ModalWindow, form);
    EXPECT_EQ(menu_.Focused, form->FNameEditor);
    EXPECT_TRUE(form->FNameEditor->Text.empty());
    EXPECT_TRUE(form->FIdEditor->Text.empty());
  }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  Tqel_NoteForm notes_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  int closes_ = 0;
};

TEST_F(RealNameFormTest, RegistrationNeededOpensOneModalFormWaitingForTheName) {
  Tqel_MonthCardForm3& form = Open();
  EXPECT_TRUE(menu_.IsRegistered(&form));
  ExpectWaitingForName();
  EXPECT_FALSE(SharedMessageForm().FShowing);

  form.FNameEditor->OnEnter(13, 0);
  EXPECT_EQ(menu_.Focused, form.FIdEditor);
  form.FIdEditor->OnTab(9, 0);
  EXPECT_EQ(menu_.Focused, form.FNameEditor);

  // A second request reuses the form and starts it afresh.
  Type("abcd", "123");
  stage_->DispatchMessage(1, B({0, 7}));
  EXPECT_EQ(qel_MonthCardForm3, &form);
  ExpectWaitingForName();
  EXPECT_EQ(menu_.WindowCount, 3);  // the two account forms and this one
}

TEST_F(RealNameFormTest, LocalRefusalsEmptyTheFormAndItsMessageResetsIt) {
  struct Case {
    const char* name;
    std::string number;
    const char* what;
  } cases[] = {
      {"abc", kAdultNumber, "name of 3 bytes"},
      {"abcd", std::string(kChildNumber).substr(0, 17), "17 characters, a child's"},
      {"abcd", std::string(kChildNumber) + "5", "19 characters, a child's"},
      {"abcd", "110105199013010018", "month 13"},
      {"abcd", "110105199001010011", "wrong check character"},
      {"abcd", "11010519900101001A", "letter in the last place"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Type(Gbk(c.name), c.number);
    qel_MonthCardForm3->Submit();
    ASSERT_TRUE(SharedMessageForm().FShowing);
    EXPECT_EQ(SharedMessageForm().Caption, Gbk(kRefusal));
    EXPECT_TRUE(qel_MonthCardForm3->FNameEditor->Text.empty());
    EXPECT_TRUE(qel_MonthCardForm3->FIdEditor->Text.empty());
    EXPECT_TRUE(qel_Commute->FNormalQueue.empty());
    // The OK button hid the form meanwhile; the message's close brings it back.
    menu_.SetWindowVisible(qel_MonthCardForm3, false);
    menu_.SetFocus(nullptr);
    SharedMessageForm().CloseClick();
    ExpectWaitingForName();
  }
  EXPECT_EQ(closes_, 0);
}

TEST_F(RealNameFormTest, AMinorIsToldAndTheGameEndsWhenTheMessageCloses) {
  Open();
  Type(Gbk("张三"), kChildNumber);
  qel_MonthCardForm3->Submit();
  ASSERT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, Gbk(kMinor));
  EXPECT_TRUE(qel_MonthCardForm3->FNameEditor->Text.empty());
  EXPECT_TRUE(qel_MonthCardForm3->FIdEditor->Text.empty());
  EXPECT_TRUE(qel_Commute->FNormalQueue.empty());
  SharedMessageForm().CloseClick();
  EXPECT_EQ(closes_, 1);
}

TEST_F(RealNameFormTest, AcceptedPairIsSentAsALoginRequestOfTheRegistrationKind) {
  struct Case {
    std::string name, number, body;
  } cases[] = {
      // Upper-cased first, so the lower-case check character passes; sent
      // without spaces and with A..Z lower-cased.
      {"li lei", "11010519491231002x",
       B({1, 1, 5, 0}) + "lilei" + B({18, 0}) + "11010519491231002x"},
      // 4 bytes are enough; double-byte characters travel as they are.
      {Gbk("张三"), "440524188001010014",
       B({1, 1, 4, 0, 0xD5, 0xC5, 0xC8, 0xFD, 18, 0}) + "440524188001010014"},
      {Gbk("张 三"), " 44052418800101001", "refused: 18 bytes with a space"},
  };
  Tqel_MonthCardForm3& form = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qel_Commute->FNormalQueue.clear();
    SharedMessageForm().Clear();
    Type(c.name, c.number);
    form.FOkButton->MouseDown(ssLeft, 0, 0);
    if (c.body.rfind("refused", 0) == 0) {
      EXPECT_TRUE(qel_Commute->FNormalQueue.empty());
      EXPECT_TRUE(SharedMessageForm().FShowing);
      continue;
    }
    EXPECT_FALSE(SharedMessageForm().FShowing);
    ASSERT_EQ(qel_Commute->FNormalQueue.size(), 1u);
    EXPECT_EQ(qel_Commute->FNormalQueue.front(), c.body);
    EXPECT_TRUE(form.FNameEditor->Text.empty());
    EXPECT_TRUE(form.FIdEditor->Text.empty());
    // The OK button hides the form when its pressed frame ends.
    qel_NowTime += 251;
    form.FOkButton->Paint();
    menu_.ProcessQueues();
    EXPECT_FALSE(form.Visible);
    EXPECT_FALSE(menu_.Modal);
    form.Reset();
  }
}

TEST_F(RealNameFormTest, ServerRefusalsResetTheFormWhenTheirMessageCloses) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {{51, kRefusal}, {55, kRefusal}, {56, "身份证信息已被注册"}};
  Tqel_MonthCardForm3& form = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    menu_.SetWindowVisible(&form, false);
    Type("abcd", "1234");
    stage_->DispatchMessage(1, B({0, c.code}));
    ASSERT_TRUE(SharedMessageForm().FShowing);
    EXPECT_EQ(SharedMessageForm().Caption, Gbk(c.text));
    EXPECT_FALSE(form.Visible);
    SharedMessageForm().CloseClick();
    ExpectWaitingForName();
  }
  EXPECT_EQ(qel_MonthCardForm3, &form);
}

TEST_F(RealNameFormTest, AcceptanceClosesAndFreesTheFormAndANewRequestMakesANewOne) {
  Open();
  Type("abcd", "1234");
  const int32_t windows = menu_.WindowCount;
  stage_->FLoginWait = false;
  stage_->DispatchMessage(1, B({0, 50}));
  EXPECT_TRUE(stage_->FLoginWait);
  EXPECT_EQ(qel_MonthCardForm3, nullptr);
  EXPECT_FALSE(menu_.Modal);
  EXPECT_EQ(menu_.Focused, nullptr);
  menu_.ProcessQueues();
  EXPECT_EQ(menu_.WindowCount, windows - 1);

  // A refusal message still open when the form goes leaves nothing behind.
  Tqel_MonthCardForm3& second = Open();
  EXPECT_EQ(menu_.WindowCount, windows);
  stage_->DispatchMessage(1, B({0, 56}));
  stage_->DispatchMessage(1, B({0, 50}));
  menu_.ProcessQueues();
  SharedMessageForm().CloseClick();
  EXPECT_EQ(qel_MonthCardForm3, nullptr);
  (void)second;
}

TEST_F(RealNameFormTest, ASuccessfulLoginClosesTheForm) {
  Open();
  const std::string body = B({1, 9, 9, 9, 9, 3}) + "Bob" + B({2}) + "xy" +
                           B({1, 2, 3, 4, 5, 6, 7}) + B({0x44, 0x33, 0x22, 0x11, 3, 0});
  stage_->DispatchMessage(1, body);
  EXPECT_EQ(qel_MonthCardForm3, nullptr);
  EXPECT_FALSE(menu_.Modal);
}

TEST_F(RealNameFormTest, TheFormGoesWithTheLoginStageAndTheController) {
  Open();
  stage_->LeaveStage();  // towards role creation
  EXPECT_EQ(qel_MonthCardForm3, nullptr);
  stage_->FStage = kStageLogin;
  Open();
  // TearDown frees the controller with the form up; the sanitizer build
  // reports a leak if it stays.
}

// ---------------------------------------------------------------- drawing

// A panel whose every pixel tells its column (column + 1), so that the
// second, partial copy can be told apart from the first.
sampledata::UiPicture ColumnPanel(const std::string& name) {
  sampledata::UiPicture p{name, 260, 240, std::vector<uint16_t>(260 * 240)};
  for (int32_t y = 0; y < 240; ++y)
    for (int32_t x = 0; x < 260; ++x) p.pixels[y * 260 + x] = static_cast<uint16_t>(x + 1);
  return p;
}

std::vector<sampledata::UiPicture> FormPictures() {
  std::vector<sampledata::UiPicture> out;
  for (const std::string suffix : {"", "s"}) {
    out.push_back(ColumnPanel("add002" + suffix));
    out.push_back(sampledata::SolidPicture("cwugon26" + suffix, 162, 32, 0x7000));
    out.push_back(sampledata::SolidPicture("m9_001" + suffix, 96, 20, 0x7001));
    out.push_back(sampledata::SolidPicture("m9_002" + suffix, 96, 20, 0x7002));
  }
  return out;
}

TEST(RealNameFormPaint, PanelStripTextsAndHover) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache(FormPictures());
  plat::Surface screen(800, 600);
  screen.Fill(0);
  qel_BackSurface = &screen;
  Tqel_MenuHandler menu;
  {
    Tqel_MonthCardForm3 form;
    form.SetVisible(true);
    // Left of the editors, inside the window.
    menu.MouseX = 245;
    menu.MouseY = 300;
    form.PaintAndHitTest(menu);
    EXPECT_EQ(menu.Hovered, &form);

    // The panel at the window's place, then columns 180..259 again at x 480.
    EXPECT_EQ(screen.PixelAt(241, 300), 0);
    EXPECT_EQ(screen.PixelAt(242, 300), 1);
    EXPECT_EQ(screen.PixelAt(479, 300), 238);
    EXPECT_EQ(screen.PixelAt(480, 300), 181);
    EXPECT_EQ(screen.PixelAt(559, 300), 260);
    EXPECT_EQ(screen.PixelAt(560, 300), 0);
    EXPECT_EQ(screen.PixelAt(500, 188), 201);
    EXPECT_EQ(screen.PixelAt(500, 427), 201);
    EXPECT_EQ(screen.PixelAt(500, 428), 0);
    // The controls sit inside the 8-pixel frame.
    EXPECT_EQ(screen.PixelAt(250 + 28 - 10, 196 + 80), 0x7000);
    EXPECT_EQ(screen.PixelAt(250 + 28 - 10, 196 + 134), 0x7000);
    EXPECT_EQ(screen.PixelAt(250 + 148, 196 + 186), 0x7002);
    EXPECT_EQ(screen.PixelAt(250 + 35, 196 + 186), 0x7001);

    // Each text where and in the size it belongs, in the dark text colour.
    struct Text {
      const char* utf8;
      bool large;
      int x, y;
    } texts[] = {{"网络游戏防沉迷登记系统", true, 262, 206},
                 {"请认真填写以下资料", false, 302, 234},
                 {"真实姓名:", false, 256, 258},
                 {"身份证号:", false, 256, 312}};
    for (const Text& t : texts) {
      SCOPED_TRACE(t.utf8);
      plat::Surface alone(40, 30);
      alone.Fill(0);
      if (t.large) {
        fonts.R().DrawLargeText(0, 0, 0, 0x0841, 0, 40, 24, Gbk(t.utf8), alone, true);
        EXPECT_EQ(texttest::ReadNumber(screen, t.x, t.y + 23, 16, 0x0841),
                  texttest::ReadNumber(alone, 0, 23, 16, 0x0841));
        EXPECT_NE(texttest::ReadNumber(alone, 0, 23, 16, 0x0841), 0u);
      } else {
        fonts.R().DrawText(0, 0, 0, 0x0841, 0, 40, 15, Gbk(t.utf8), alone, true);
        EXPECT_EQ(texttest::SmallFullAt(screen, t.x, t.y, 0x0841),
                  texttest::SmallFullAt(alone, 0, 0, 0x0841));
        EXPECT_GE(texttest::SmallFullAt(alone, 0, 0, 0x0841), 0);
      }
    }

    // The strip beyond the window's bounds takes no hover.
    menu.Hovered = nullptr;
    menu.MouseX = 520;
    form.PaintAndHitTest(menu);
    EXPECT_EQ(menu.Hovered, nullptr);
    form.SetVisible(false);
    screen.Fill(0);
    menu.MouseX = 245;
    form.PaintAndHitTest(menu);
    EXPECT_EQ(screen.PixelAt(300, 300), 0);
    EXPECT_EQ(menu.Hovered, nullptr);
  }
  qel_BackSurface = nullptr;
}

}  // namespace
