// The cross-server lobby as the NPC click opens it over the game list the
// server sent: its rows, scrolling, joining and creating a game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/events/cross_server_npc.h"
#include "features/events/wcg_forms.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

using testsupport::Bytes;

std::string LbG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// One game of the lobby list: id, server, name, players, maximum.
std::string LbGame(int32_t id, const std::string& server, const std::string& name, uint8_t players,
                   uint8_t most = 16) {
  return Bytes()
      .u32(static_cast<uint32_t>(id))
      .raw(testsupport::ShortField(server, 15))
      .raw(testsupport::ShortField(name, 16))
      .u8(players)
      .u8(most)
      .s;
}

std::vector<sampledata::UiPicture> LbPictures() {
  struct P {
    const char* name;
    int32_t w, h;
  };
  const P all[] = {{"cser_1", 500, 450}, {"cser_3", 440, 330}, {"cser_2", 15, 27},
                   {"cser_9", 95, 32},   {"cser_10", 95, 32},  {"cser_11", 95, 32},
                   {"cser_15", 95, 32},  {"cser_16", 95, 32},  {"cser_17", 95, 32},
                   {"scr007", 12, 12},   {"scr008", 12, 12}};
  std::vector<sampledata::UiPicture> out;
  for (const P& p : all)
    out.push_back(sampledata::SolidPicture(p.name, p.w, p.h, sampledata::Rgb565(40, 40, 40)));
  return out;
}

class WcgLobby : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    pictures_ = std::make_unique<testsupport::UiPicCache>(LbPictures(), 4000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    // The hall of the battle server: the link over the reconnect socket.
    qel_Commute->FUseReconnectSocket = true;
    qel_Mans->MyRole->NowMap = 15044;
  }
  void TearDown() override {
    FreeWcgForms();
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    pictures_.reset();
  }
  TDosk_WCGForm& OpenLobby() {
    ClickCrossServerNpc(*qel_MenuHandler, 41246);
    EXPECT_NE(qel_WCGForm, nullptr);
    Frame();
    return *qel_WCGForm;
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Hover(int32_t x, int32_t y) {
    qel_NowTime += 600;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
  }
  void Click(int32_t x, int32_t y) {
    Hover(x, y);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  void ClickOn(const Tqel_GrBasic& control) {
    const TRect r = control.ScreenRect();
    Click(r.Left + 3, r.Top + 3);
  }
  std::vector<std::string> NoticesSince(size_t mark) const {
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }
  int PixelsOf(int32_t l, int32_t t, int32_t r, int32_t b, uint16_t colour) const {
    int n = 0;
    for (int32_t y = t; y < b; ++y)
      for (int32_t x = l; x < r; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

// Row i of the lobby at (280, 40): y = 120 + 21 i, x from 325.
int32_t LbRowY(int i) {
  return 120 + 21 * i + 5;
}
constexpr int32_t kLbRowX = 340;

TEST_F(WcgLobby, RowsShowEachServersShortNameAndTheDownArrowStopsAtTheLastPage) {
  Bytes list;
  list.u8(57).u16(20);
  list.raw(LbGame(501, LbG("北方大区(一)"), "alpha", 2));
  list.raw(LbGame(502, "southern-isles", "beta", 3));
  for (int32_t id = 503; id <= 520; ++id) list.raw(LbGame(id, "east", "g" + std::to_string(id), 1));
  Dispatch(50, list.s);
  AddMan(502, "islander");
  TDosk_WCGForm& w = OpenLobby();
  EXPECT_EQ(w.FRowCount, 20);
  EXPECT_EQ(w.FVisibleRows, 14);
  EXPECT_EQ(w.FServerNames[0], LbG("北方大区")) << "up to the bracket";
  EXPECT_EQ(w.FServerNames[1], "southern-") << "nine bytes";
  EXPECT_EQ(w.FPlayerNames[0], LbG("北方大区(一)")) << "creator out of view: his server";
  EXPECT_EQ(w.FPlayerNames[1], "islander");

  for (int i = 0; i < 8; ++i) ClickOn(*w.FDownButton);
  EXPECT_EQ(w.FFirstRow, 6);
  EXPECT_EQ(w.FThumb->Top, TDosk_WCGForm::kThumbBottom);
  ClickOn(*w.FUpButton);
  EXPECT_EQ(w.FFirstRow, 5);
  Click(kLbRowX, LbRowY(0));
  EXPECT_EQ(w.FSelected, 5);
  Click(kLbRowX, 100);
  EXPECT_EQ(w.FSelected, -1) << "a click beside the rows clears the choice";

  // The hovered row is drawn on red.
  Hover(kLbRowX, LbRowY(2));
  EXPECT_GT(PixelsOf(325, 120 + 42, 380, 120 + 42 + 14, 0xF800), 50);
  EXPECT_EQ(PixelsOf(325, 120 + 63, 380, 120 + 63 + 14, 0xF800), 0);
}

TEST_F(WcgLobby, AJoinIsRefusedOnlyForAGameAboveItsMaximum) {
  TDosk_WCGForm* empty = &OpenLobby();
  size_t mark = Notices().size();
  ClickOn(*empty->FJoinButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{LbG("请创立新游戏...")});
  // A pick armed while the lobby is up ends with its closing.
  ASSERT_NE(qel_Cursor, nullptr);
  qel_Cursor->SetKind(7);
  ClickOn(*empty->FCloseButton);
  ASSERT_EQ(qel_WCGForm, nullptr);
  EXPECT_EQ(qel_Cursor->Kind, cursor_kind::kArrow);

  Dispatch(50, Bytes()
                   .u8(57)
                   .u16(3)
                   .raw(LbGame(601, "east", "full", 16))
                   .raw(LbGame(602, "east", "over", 17))
                   .raw(LbGame(0x01020304, "east", "open", 15))
                   .s);
  TDosk_WCGForm& w = OpenLobby();
  mark = Notices().size();
  ClickOn(*w.FJoinButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{LbG("请选择欲加入的战役")});
  // 17 of 16 is refused here; 16 of 16 is still asked for.
  Click(kLbRowX, LbRowY(1));
  mark = Notices().size();
  ClickOn(*w.FJoinButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{LbG("此战役上限人数已满")});
  EXPECT_TRUE(Sent().empty());
  Click(kLbRowX, LbRowY(0));
  ClickOn(*w.FJoinButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x31).u8(0x21).u32(601).s});
  Click(kLbRowX, LbRowY(2));
  ClickOn(*w.FJoinButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x31).u8(0x21).u32(0x01020304).s});
  EXPECT_EQ(w.FSelected, -1);
}

TEST_F(WcgLobby, CreatingAsksTheNameThenConfirmsIt) {
  TDosk_WCGForm& w = OpenLobby();
  ClickOn(*w.FCreateButton);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->FEditor->SetText("abcdefghijklmnopq");  // 17 bytes
  qel_TextInputForm->OkClick();
  EXPECT_FALSE(qel_OKCancelForm->FAsking) << "too long: not asked";
  EXPECT_TRUE(w.Visible);

  ClickOn(*w.FCreateButton);
  qel_TextInputForm->FEditor->SetText(LbG("龙争虎斗"));
  qel_TextInputForm->OkClick();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FTagText, LbG("龙争虎斗"));
  EXPECT_FALSE(w.Visible) << "hidden while asked";
  EXPECT_TRUE(Sent().empty());
  qel_OKCancelForm->OkClick();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x27", 2) + LbG("龙争虎斗")});

  ClickOn(*w.FCloseButton);
  EXPECT_EQ(qel_WCGForm, nullptr);
}

}  // namespace
