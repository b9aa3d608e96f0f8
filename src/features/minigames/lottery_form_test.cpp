// The lottery ticket as NPC service 27 opens it in the running game: typed
// into through the window manager, handed in with its buttons, and the one
// request it sends.
#include "features/minigames/lottery_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/effects/npc_services.h"
#include "world/role/role.h"

namespace {

class LotteryTicket : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->FRoleId = 20001;
    qel_Role1->FMoney = 5000;
    qel_NoteForm->FNotices.clear();
  }
  void TearDown() override {
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  TLorn_LotteryHandle& Open() {
    npcsvc::RunService0To99({27});
    EXPECT_NE(Lorn_LotteryHandle1, nullptr);
    return *Lorn_LotteryHandle1;
  }
  // One frame of the window manager with the mouse at a point, then a left
  // press there, as the frame loop hands it on.
  static void ClickAt(int32_t x, int32_t y) {
    qel_NowTime += 1000;
    qel_MenuHandler->SetMousePos(x, y);
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(0, 0, x, y);
    qel_MenuHandler->ProcessQueues();
  }
  // A button's press as the window manager hands it on, a moment after the
  // last one (a pressed button ignores presses during its pressed frame).
  static void Click(Tqel_Button& b) {
    qel_NowTime += 1000;
    qel_MenuHandler->PaintAll();
    b.MouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
  }
  // Types a text into the focused field; Tab moves on.
  static void Type(const std::string& text) {
    for (char ch : text) qel_MenuHandler->KeyPress(ch);
  }
  static void Tab() {
    uint16_t key = 9;
    qel_MenuHandler->KeyDown(key, 0);
  }
  void Fill(const std::string& a, const std::string& b, const std::string& c) {
    TLorn_LotteryHandle& t = *Lorn_LotteryHandle1;
    t.FField1->SetText(a);
    t.FField2->SetText(b);
    t.FField3->SetText(c);
  }
  std::vector<std::string> TakeTicketNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(LotteryTicket, OpensFocusedAndModalTabCyclesAndTypedNumbersLeaveAsOneRequest) {
  TLorn_LotteryHandle& t = Open();
  EXPECT_TRUE(t.Visible);
  EXPECT_EQ(qel_MenuHandler->Focused, t.FField1);
  qel_MenuHandler->PaintAll();
  EXPECT_TRUE(qel_MenuHandler->Modal);
  Tab();
  EXPECT_EQ(qel_MenuHandler->Focused, t.FField2);
  Tab();
  EXPECT_EQ(qel_MenuHandler->Focused, t.FField3);
  Tab();
  EXPECT_EQ(qel_MenuHandler->Focused, t.FField1);
  Type("0");
  Tab();
  Type("31");
  Tab();
  Type("319");  // two bytes at most
  EXPECT_EQ(t.FField3->Text, "31");
  EXPECT_TRUE(Sent().empty());
  Click(*t.FOKButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x84\x00\x1f\x1f", 4)});
  EXPECT_EQ(Lorn_LotteryHandle1, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  EXPECT_EQ(qel_MenuHandler->Focused, nullptr);
  EXPECT_TRUE(TakeTicketNotices().empty());
}

TEST_F(LotteryTicket, FieldTextsOutsideTheRangeShowTheNoticeAndKeepTheForm) {
  struct Case {
    const char *a, *b, *c;
    bool sent;
  };
  const Case cases[] = {
      {"", "1", "2", false},   {"abc", "1", "2", false}, {"1", "-1", "2", false},
      {"1", "32", "2", false}, {"1", "2", "3x", false},  {"-", "1", "2", false},
      {"31", "0", "7", true},
  };
  for (const Case& c : cases) {
    Open();
    Fill(c.a, c.b, c.c);
    Click(*Lorn_LotteryHandle1->FOKButton);
    const std::vector<std::string> sent = Sent();
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{std::string("\x84\x1f\x00\x07", 4)}) << c.a;
      EXPECT_EQ(Lorn_LotteryHandle1, nullptr);
      EXPECT_TRUE(TakeTicketNotices().empty());
      continue;
    }
    EXPECT_TRUE(sent.empty()) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(TakeTicketNotices(), std::vector<std::string>{Gbk("请于每个栏位输入 0 - 31 的数字")})
        << c.a << " " << c.b << " " << c.c;
    ASSERT_NE(Lorn_LotteryHandle1, nullptr);
    EXPECT_EQ(Lorn_LotteryHandle1->FField2->Text, c.b) << "the texts stay";
    Click(*Lorn_LotteryHandle1->FCancelButton);
    EXPECT_EQ(Lorn_LotteryHandle1, nullptr);
    EXPECT_TRUE(Sent().empty()) << "cancel sends nothing";
  }
}

TEST_F(LotteryTicket, TheMoneyTestComesFirstAndThreeHundredPasses) {
  qel_Role1->FMoney = 299;
  Open();
  Fill("99", "1", "2");
  Click(*Lorn_LotteryHandle1->FOKButton);
  EXPECT_EQ(TakeTicketNotices(), std::vector<std::string>{Gbk("钱不够")});
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(Lorn_LotteryHandle1, nullptr);
  qel_Role1->FMoney = 300;
  Fill("5", "6", "7");
  Click(*Lorn_LotteryHandle1->FOKButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x84\x05\x06\x07", 4)});
  EXPECT_EQ(qel_Role1->FMoney, 300u) << "the server takes the price";
}

TEST_F(LotteryTicket, ASecondOpenKeepsTheOneFormAndPressesOutsideItDoNothing) {
  TLorn_LotteryHandle& t = Open();
  const int32_t windows = qel_MenuHandler->Windows.Count();
  Open();
  EXPECT_EQ(Lorn_LotteryHandle1, &t);
  EXPECT_EQ(qel_MenuHandler->Windows.Count(), windows);
  Fill("1", "2", "3");
  ClickAt(20, 20);
  ClickAt(700, 500);
  EXPECT_EQ(Lorn_LotteryHandle1, &t);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(t.Visible);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(&t));
}

TEST_F(LotteryTicket, ThePromptIsWrittenOnceMoreInYellowAboveTheFields) {
  texttest::FixtureFonts fonts;
  TLorn_LotteryHandle& t = Open();
  qel_FrameBuffer.SetSize(1, 1);
  qel_FrameBuffer.SetSize(800, 600);  // a fresh, black frame
  qel_MenuHandler->PaintAll();
  // From (Left - 2, Top + 5), one 12-pixel line; nothing of it above.
  int inLine = 0, above = 0;
  for (int32_t y = t.Top; y < t.Top + 17; ++y)
    for (int32_t x = t.Left - 2; x < t.Left + 198; ++x) {
      const bool yellow = qel_FrameBuffer.Pixel(x, y) == 0xFFE0;
      (y < t.Top + 5 ? above : inLine) += yellow;
    }
  EXPECT_GT(inLine, 5) << "the fixture font's digits of \"0-31\" at least";
  EXPECT_EQ(above, 0);
  EXPECT_EQ(qel_FrameBuffer.Pixel(t.Left - 3, t.Top + 10), 0) << "nothing left of its start";
}

}  // namespace
