// The cross-server game window as the server's game record opens it: the
// requests of the camp and confirm boxes, the creator's slot, status,
// map-size, start and leave controls, and the slots on pixels.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "features/events/wcg_forms.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

std::string PtG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A slot: player id, camp, confirmed, closed.
using PtSlot = std::array<int32_t, 4>;

std::string PtRecord(int32_t id, uint8_t mode, const std::vector<PtSlot>& slots) {
  Bytes b;
  b.u8(0).u8(mode).u32(static_cast<uint32_t>(id)).raw(testsupport::ShortField("east", 15)).raw(testsupport::ShortField("game", 16));
  b.u8(static_cast<uint32_t>(slots.size())).u8(16);
  for (size_t s = 0; s < 16; ++s) {
    const PtSlot v = s < slots.size() ? slots[s] : PtSlot{0, 0, 0, 0};
    b.u32(static_cast<uint32_t>(v[0])).u8(v[1]).u8(v[2]).u8(v[3]);
  }
  return b.s;
}

constexpr uint16_t kPtBlue = 0x001F, kPtYellow = 0xFFE0;

std::vector<sampledata::UiPicture> PtPictures() {
  struct P {
    const char* name;
    int32_t w, h;
    uint16_t colour;
  };
  const uint16_t grey = sampledata::Rgb565(40, 40, 40);
  const P all[] = {
      {"cser_1", 500, 450, grey},    {"cser_4", 180, 35, grey},       {"cser_6", 60, 40, grey},
      {"cser_7", 18, 18, grey},      {"cser_8", 23, 23, grey},        {"cser_11", 95, 32, grey},
      {"cser_12", 95, 32, grey},     {"cser_17", 95, 32, grey},       {"cser_20", 95, 32, grey},
      {"color_b1", 19, 19, kPtBlue}, {"color_y2", 19, 19, kPtYellow}, {"ash009", 19, 19, grey},
      {"ash010", 19, 19, grey}};
  std::vector<sampledata::UiPicture> out;
  for (const P& p : all) out.push_back(sampledata::SolidPicture(p.name, p.w, p.h, p.colour));
  return out;
}

class WcgParty : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    pictures_ = std::make_unique<testsupport::UiPicCache>(PtPictures(), 4000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    FreeWcgForms();
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    pictures_.reset();
  }
  // The server lists the game and places the own character in it.
  TDosk_WCGSelParty& Seat(int32_t gameId, uint8_t mode, const std::vector<PtSlot>& slots) {
    Dispatch(50, Bytes()
                     .u8(57)
                     .u16(1)
                     .u32(static_cast<uint32_t>(gameId))
                     .raw(testsupport::ShortField("east", 15))
                     .raw(testsupport::ShortField("game", 16))
                     .u8(static_cast<uint32_t>(slots.size()))
                     .u8(16)
                     .s);
    Dispatch(50, Bytes().u8(47).raw(PtRecord(gameId, mode, slots)).s);
    EXPECT_NE(qel_WCGSelParty, nullptr);
    Frame();
    Sent();
    return *qel_WCGSelParty;
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Click(int32_t x, int32_t y) {
    qel_NowTime += 600;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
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
  static std::string Req(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
  }
  // Where a text in a colour shows in a box: the frame's pixels against the
  // same bytes drawn alone by the renderer.
  static std::vector<bool> Mask(const plat::Surface& s, int32_t l, int32_t t, int32_t w, int32_t h,
                                uint16_t colour) {
    std::vector<bool> m;
    for (int32_t y = t; y < t + h; ++y)
      for (int32_t x = l; x < l + w; ++x) m.push_back(s.PixelAt(x, y) == colour);
    return m;
  }
  std::vector<bool> Drawn(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t w,
                          int32_t h) const {
    plat::Surface alone(800, 600);
    alone.Fill(0);
    fonts_->R().DrawText(x, y, 0, colour, 0, 8 * static_cast<int32_t>(text.size()) + 16, 16, text,
                         alone, true);
    return Mask(alone, x, y, w, h, colour);
  }
  int PixelsOf(int32_t l, int32_t t, int32_t w, int32_t h, uint16_t colour) const {
    int n = 0;
    for (int32_t y = t; y < t + h; ++y)
      for (int32_t x = l; x < l + w; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

// The window at (280, 40): slot s in row (s - 1) mod 8 at y0 = 95 + 40 r;
// the camp box 5 below y0 at x 493 (left) or 730 (right), the confirm box
// 3 below y0 at x 307 or 544.
int32_t PtY0(int s) {
  return 95 + 40 * ((s - 1) % 8);
}
void PtCampBox(int s, int32_t& x, int32_t& y) {
  x = (s > 8 ? 730 : 493) + 5;
  y = PtY0(s) + 10;
}
void PtConfirmBox(int s, int32_t& x, int32_t& y) {
  x = (s > 8 ? 544 : 307) + 5;
  y = PtY0(s) + 8;
}

TEST_F(WcgParty, AMemberSwitchesCampConfirmsAndLeavesBySlot) {
  TDosk_WCGSelParty& w = Seat(900, 0, {{900, 1, 1, 0}, {31, 2, 0, 0}, {kOwnId, 2, 0, 0}});
  EXPECT_EQ(w.FGameIndex, 1);
  EXPECT_EQ(w.FIsCreator, 0);
  int32_t x = 0, y = 0;
  PtCampBox(3, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x23, 0x01, 3})})
      << "camp 2 asks for camp 1";
  PtCampBox(2, x, y);
  Click(x, y);
  EXPECT_TRUE(Sent().empty()) << "another's box";
  PtConfirmBox(3, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x2C, 3})});
  ClickOn(*w.FStartButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x22, 3})})
      << "the leave button lies over start";
  ASSERT_EQ(qel_WCGSelParty, &w) << "until the server's answer";
  Dispatch(50, Bytes().u8(55).u32(900).s);
  EXPECT_EQ(qel_WCGSelParty, nullptr);
}

TEST_F(WcgParty, TheCreatorOpensClosesAndRemovesSlotsAndStartsOnlyAReadyGame) {
  TDosk_WCGSelParty& w = Seat(
      kOwnId, 12, {{kOwnId, 1, 1, 0}, {31, 1, 1, 0}, {32, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}});
  ASSERT_EQ(w.FIsCreator, 1);
  EXPECT_EQ(w.FMode, 12);
  int32_t x = 0, y = 0;
  PtCampBox(1, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x23, 0x02, 1})})
      << "slot 1 only changes camp";
  PtCampBox(3, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x25, 32, 0, 0, 0, 3})});
  PtCampBox(4, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x24, 0x02, 4})});
  PtCampBox(5, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x24, 0x01, 5})});
  Click(425, 452);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x26, 2})}) << "the exemption off";
  ClickOn(*w.FMapSizeButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x26, 0x0A})}) << "small wraps to large";

  size_t mark = Notices().size();
  ClickOn(*w.FStartButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{PtG("《阵营二》尚未有玩家加入..")});
  Dispatch(50, Bytes().u8(50).u32(32).u8(3).u8(2).s);  // slot 3 to camp 2
  mark = Notices().size();
  ClickOn(*w.FStartButton);
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{PtG("尚有人未确认,无法开启战役")});
  Dispatch(50, Bytes().u8(60).u32(32).u8(3).s);  // slot 3 confirmed
  ClickOn(*w.FStartButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x29})});
  ClickOn(*w.FLeaveButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x28})});
}

TEST_F(WcgParty, ASlotOutOfViewShowsItsMarksButNoName) {
  AddMan(31, PtG("近邻"))->FCrossStats = {5, 2, 9};
  Seat(900, 0, {{900, 1, 1, 0}, {31, 2, 0, 0}, {kOwnId, 2, 1, 0}});
  // Slot 1 (the creator, not in view): camp 1's blue mark.
  EXPECT_EQ(PixelsOf(495, PtY0(1) + 7, 19, 19, kPtBlue), 19 * 19);
  EXPECT_EQ(PixelsOf(495, PtY0(2) + 7, 19, 19, kPtYellow), 19 * 19);
  EXPECT_EQ(qel_WCGSelParty->FSlots[1].Name, "");
  EXPECT_EQ(qel_WCGSelParty->FSlots[2].Name, PtG("近邻"));
  // A name in white in the slot of the player in view, none in slot 1.
  EXPECT_GT(PixelsOf(334, PtY0(2), 90, 35, 0xFFFF), 5);
  EXPECT_EQ(PixelsOf(334, PtY0(1), 90, 35, 0xFFFF), 0);
}

TEST_F(WcgParty, TraditionalLiteralsAreDrawnFromTheirBig5Bytes) {
  const std::string closedBig5 = plat::ConvertEncoding("關閉", "UTF-8", "BIG5");
  ASSERT_NE(Drawn(0, 0, 2016, closedBig5, 40, 16), Drawn(0, 0, 2016, PtG("關閉"), 40, 16))
      << "the fixture fonts tell the two byte strings apart";
  AddMan(31, PtG("近邻"))->FCrossStats = {5, 2, 9};
  Seat(900, 0, {{900, 1, 1, 0}, {31, 2, 0, 0}, {kOwnId, 2, 1, 0}, {0, 0, 0, 1}});
  // Slot 4 is closed: its text at (210, y0 + 9) in the window.
  EXPECT_EQ(Mask(back_, 490, PtY0(4) + 9, 40, 16, 2016), Drawn(490, PtY0(4) + 9, 2016, closedBig5, 40, 16));

  // The hover line over slot 2's name starts at (154, y0) on back colour 2016.
  qel_MenuHandler->MouseMove(0, 340, PtY0(2) + 20);
  Frame();
  const std::string line = PtG("『") + "  " + plat::ConvertEncoding("勝_", "UTF-8", "BIG5") + "5 " +
                           plat::ConvertEncoding("敗_", "UTF-8", "BIG5") + "2 " + PtG("名次：") +
                           "9" + PtG("』");
  const int32_t w = 8 * static_cast<int32_t>(line.size());
  EXPECT_EQ(Mask(back_, 434, PtY0(2), w, 16, 31), Drawn(434, PtY0(2), 31, line, w, 16));
}

TEST_F(WcgParty, ClosingTheWindowPutsTheCursorBackToTheArrow) {
  Tqel_Cursor cursor;
  Tqel_Cursor* saved = qel_Cursor;
  qel_Cursor = &cursor;
  Seat(900, 0, {{900, 1, 1, 0}, {kOwnId, 2, 0, 0}});
  cursor.SetKind(5);
  Dispatch(50, Bytes().u8(55).u32(900).s);
  EXPECT_EQ(qel_WCGSelParty, nullptr);
  EXPECT_EQ(cursor.Kind, 0);
  qel_Cursor = saved;
}

// The window's slot decides what the creator's click on a camp box asks:
// a removal empties the slot in the window, though the record still marks
// it closed.
TEST_F(WcgParty, TheCreatorsClickFollowsTheSlotAsTheWindowShowsIt) {
  Seat(kOwnId, 0, {{kOwnId, 1, 1, 0}, {31, 1, 0, 1}});
  Dispatch(50, Bytes().u8(52).u32(31).u8(2).s);
  EXPECT_TRUE(Sent().empty()) << "the record marks the slot closed";
  int32_t x = 0, y = 0;
  PtCampBox(2, x, y);
  Click(x, y);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({0x31, 0x24, 0x02, 2})});
}

}  // namespace
