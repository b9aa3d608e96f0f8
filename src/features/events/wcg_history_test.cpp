// The cross-server win statistics as the server's lists open them: the
// search view's server choices from "server.ini", a search by name and
// server, and its notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/events/wcg_forms.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"

namespace {

using testsupport::Bytes;

// A 59-byte history record.
std::string HsRecord(int32_t id, const std::string& server, int32_t placing,
                     const std::string& name, int32_t wins, int32_t losses) {
  return Bytes()
      .u32(static_cast<uint32_t>(id))
      .u16(0)
      .raw(testsupport::ShortField(server, 15))
      .u32(static_cast<uint32_t>(placing))
      .raw(testsupport::ShortField(name, 16))
      .u32(static_cast<uint32_t>(wins))
      .u32(static_cast<uint32_t>(losses))
      .raw(std::string(8, '\0'))
      .s;
}

class WcgHistory : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    const uint16_t grey = sampledata::Rgb565(40, 40, 40);
    pictures_ = std::make_unique<testsupport::UiPicCache>(
        std::vector<sampledata::UiPicture>{sampledata::SolidPicture("ash004", 300, 400, grey),
                                           sampledata::SolidPicture("clrball6", 70, 30, grey),
                                           sampledata::SolidPicture("clrball7", 70, 30, grey),
                                           sampledata::SolidPicture("cls002", 16, 16, grey)},
        4000000);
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
  std::vector<std::string> NoticesSince(size_t mark) const {
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

TEST_F(WcgHistory, ASearchFindsTheNameOnlyOnTheChosenServer) {
  plat::WriteWholeFile(dir_.str() + "server.ini", "north*10.0.0.1*1\r\nsouth*10.0.0.2*1\r\n");
  Bytes list;
  list.u8(59).u16(200);
  for (int i = 0; i < 198; ++i) list.raw(HsRecord(100 + i, "west", i + 3, "filler", 1, 1));
  list.raw(HsRecord(1, "north(1)", 4, "hero", 30, 2)).raw(HsRecord(2, "south(2)", 0, "hero", 5, 9));
  Dispatch(50, list.s);
  ASSERT_NE(qel_WCGHistoryForm, nullptr);
  TDosk_WCGHistoryForm& w = *qel_WCGHistoryForm;
  ASSERT_EQ(w.FView, 1);
  EXPECT_EQ(w.FServerChoices, (std::vector<std::string>{"north", "south"}));
  EXPECT_EQ(w.FPageRows, 8);
  Frame();

  size_t mark = Notices().size();
  w.Search();
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{plat::Utf8ToGbk("请选择伺服器")});
  // The second choice at (520, 101) of the window at (280, 80).
  Click(530, 80 + 80 + 21 + 5);
  ASSERT_EQ(w.FSelected, 1);
  mark = Notices().size();
  w.Search();
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{plat::Utf8ToGbk("请输入正确名称")});
  w.FEditor->SetText("nobody");
  w.Search();
  EXPECT_EQ(w.FFound, -1);
  EXPECT_EQ(w.FSelected, 1) << "a miss keeps the choice";
  w.FEditor->SetText("hero");
  Click(530, 80 + 80 + 21 + 5);
  const TRect search = w.FSearchButton->ScreenRect();
  Click(search.Left + 5, search.Top + 5);
  ASSERT_EQ(w.FFound, 199) << "the south's hero";
  EXPECT_EQ(w.FWins[199], 5);
  EXPECT_EQ(w.FPlacings[199], 0);
  EXPECT_EQ(w.FEditor->Text, "");
  EXPECT_EQ(w.FSelected, -1);
  // The losses line at (30, 315) in the 12-pixel font: its label is drawn
  // from Big5 bytes, the colon and the number from GBK ones.
  const auto mask = [](const plat::Surface& s, uint16_t colour) {
    std::vector<bool> m;
    for (int32_t y = 395; y < 395 + 24; ++y)
      for (int32_t x = 310; x < 310 + 140; ++x) m.push_back(s.PixelAt(x, y) == colour);
    return m;
  };
  const auto alone = [&](const std::string& text) {
    plat::Surface s(800, 600);
    s.Fill(0);
    fonts_->R().DrawLargeText(310, 395, 0, 31, 0, 12 * static_cast<int32_t>(text.size()) + 24, 20,
                              text, s, true);
    return mask(s, 31);
  };
  const std::string losses =
      plat::ConvertEncoding("敗戰場數", "UTF-8", "BIG5") + plat::Utf8ToGbk("：") + "9";
  ASSERT_NE(alone(losses), alone(plat::Utf8ToGbk("敗戰場數：") + "9"));
  Frame();
  EXPECT_EQ(mask(back_, 31), alone(losses));

  Click(w.FCloseButton->ScreenRect().Left + 3, w.FCloseButton->ScreenRect().Top + 3);
  EXPECT_EQ(qel_WCGHistoryForm, nullptr);
}

}  // namespace
