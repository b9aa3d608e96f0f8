// The sailing panel's crew pop-up: shown after the mouse rests on a crew
// button, its pages of masts, gun decks, repair rooms, standby and the
// captain's ship and sea, and a click on a name that sets the whisper
// partner.
#include "features/sea/worker_pop.h"

#include <gtest/gtest.h>

#include <memory>

#include "features/sea/sea_fixture.h"
#include "features/sea/boat_menu_temp.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_view.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/hud/control_form.h"
#include "world/vehicles/carts.h"

namespace {

constexpr uint16_t kBack = 0x18E3, kFrame = 0x8010, kIcons = 0x7BEF, kSail9 = 0xFD20;
constexpr uint16_t kWhite = 0xFFFF, kBlue = 31;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class CrewPopup : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    // The part table again, with a name for the cannon.
    std::string cannon = Part(21, 0, 0);
    cannon[1] = 5;
    cannon.replace(2, 5, "Cn-21");
    Bytes items;
    items.u32(6);
    items.raw(Part(12, 6, 0)).raw(Part(61, 4, 0)).raw(Part(91, 2, 30));
    items.raw(cannon).raw(Part(31, 0, 50)).raw(Part(51, 0, 0));
    plat::WriteWholeFile(qel_SharePath + "dat/ShipItem.dat", items.s);
    const std::string share = qel_SharePath;
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    sampledata::UiPicture sails = sampledata::SolidPicture("seaf56", 176, 46, kIcons);
    sampledata::FillRect(sails, 0, 23, 22, 23, kSail9);  // heading 9: column 0 of row 1
    cache_ = std::make_unique<testsupport::UiPicCache>(std::vector<sampledata::UiPicture>{
        sampledata::SolidPicture("seaf55", 435, 130, kBack),
        sampledata::SolidPicture("seaf74", 29, 29, kFrame), sails});
    qel_SharePath = share;
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &screen_;
  }
  void TearDown() override {
    qel_BackSurface = savedBack_;
    TMorv_CtrlBoat::ClosePanel();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    cache_.reset();
    const std::string share = qel_SharePath;
    fonts_.reset();
    qel_SharePath = share;
    SeaFixture::TearDown();
  }

  // The own captain with a mast hand, a gunner, a repairer and a man on
  // standby; mast 1's sail turned to heading 9; the ship set out.
  void SailWithCrew() {
    // The own player's record, named as the player list's message names it.
    const int own = qel_Players->IndexOfPlayer(kOwnId);
    if (own < 0)
      AddPlayer(kOwnId, "me");
    else
      qel_Players->GetPlayer(own)->SetName("me");
    BoardOwnShip();
    const std::pair<int32_t, const char*> crew[] = {
        {31, "mast"}, {32, "gun"}, {33, "fix"}, {34, "idle"}};
    for (const auto& [id, name] : crew) {
      AddMan(id, name);
      Sea(Bytes().u8(18).u32(static_cast<uint32_t>(id)).s);
    }
    Sea(Bytes().u8(20).u8(1).u32(31).u8(1).u32(32).u8(10).u32(33).u8(20).u32(34).u8(0).s);
    Sea(Bytes().u8(25).u8(1).s);
    Sea(Bytes().u8(24).u8(1).u16(270).s);
    ASSERT_NE(qel_CtrlBoat, nullptr);
    ASSERT_TRUE(qel_CtrlBoat->Visible);
  }
  // One frame with the mouse at the point, as the player moves it.
  void Point(int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->PaintAll();
  }
  // Rests the mouse on crew button n (1..5) until the pop-up shows.
  void RestOn(int n) {
    const int32_t x[5] = {245, 267, 289, 480, 502};
    Point(x[n - 1] + 5, 482);
    qel_NowTime += 401;
    Point(x[n - 1] + 5, 482);
    qel_MenuHandler->ProcessQueues();
  }
  // The pop-up alone on a small frame, the mouse at the screen point.
  void PaintPop(int32_t mx = 0, int32_t my = 0) {
    frame_.Fill(0);
    qel_BackSurface = &frame_;
    qel_MenuHandler->MouseX = mx;
    qel_MenuHandler->MouseY = my;
    Pop().Paint();
    qel_BackSurface = &screen_;
  }
  // Whether the white glyph pixels in the w x 16 box at the pop-up point
  // (x, y) are exactly those of the text drawn there in white.
  bool ShowsText(int32_t x, int32_t y, const std::string& gbk, int32_t w = 200) {
    plat::Surface ref(640, 480);
    ref.Fill(0);
    const int32_t sx = Pop().Left + x, sy = Pop().Top + y;
    qel_Chinese->DrawText(sx, sy, 0, kWhite, 0, 400, 16, gbk, ref, true);
    int inked = 0;
    for (int32_t py = sy; py < sy + 16; ++py)
      for (int32_t px = sx; px < sx + w; ++px) {
        const bool want = ref.PixelAt(px, py) == kWhite;
        if (want != (frame_.PixelAt(px, py) == kWhite)) return false;
        inked += want;
      }
    return inked > 0;
  }
  int Count(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) const {
    int n = 0;
    for (int32_t py = Pop().Top + y; py < Pop().Top + y + h; ++py)
      for (int32_t px = Pop().Left + x; px < Pop().Left + x + w; ++px)
        n += frame_.PixelAt(px, py) == colour;
    return n;
  }
  // The sailing panel's pop-up, or the one a test names (the ferry's).
  TMorv_WorkerPop& Pop() const { return ferryPop_ ? *ferryPop_ : *qel_CtrlBoat->FWorkerPop; }

  std::unique_ptr<texttest::FixtureFonts> fonts_;
  std::unique_ptr<testsupport::UiPicCache> cache_;
  plat::Surface screen_{800, 600};
  plat::Surface frame_{640, 480};
  plat::Surface* savedBack_ = nullptr;
  TMorv_WorkerPop* ferryPop_ = nullptr;
};

TEST_F(CrewPopup, ARestOf400MsOnACrewButtonShowsItsPage) {
  SailWithCrew();
  TMorv_WorkerPop* pop = &Pop();
  qel_NowTime = 500000;
  Point(250, 482);
  EXPECT_NE(qel_MenuHandler->Popup, pop);
  EXPECT_EQ(pop->FMode, TMorv_WorkerPop::kMasts);
  // The button's label shows below it in the hint colours at once.
  EXPECT_GT(testsupport::CountColour(screen_, 244, 497, 290, 513, 0x0841), 0);
  qel_NowTime += 400;
  Point(250, 482);
  EXPECT_NE(qel_MenuHandler->Popup, pop) << "not before 400 ms";
  qel_NowTime += 1;
  Point(250, 482);
  EXPECT_EQ(qel_MenuHandler->Popup, pop);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(pop->Visible);
  // Another button turns the shown pop-up to its page.
  Point(295, 482);
  EXPECT_EQ(pop->FMode, TMorv_WorkerPop::kRepairRooms);
  EXPECT_EQ(qel_MenuHandler->Popup, pop);
  // Closed by a press elsewhere, it waits for a new rest.
  Point(100, 200);
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, 100, 200);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, ssLeft, 100, 200);
  EXPECT_NE(qel_MenuHandler->Popup, pop);
  qel_NowTime += 1000;
  Point(100, 200);
  Point(485, 482);
  EXPECT_NE(qel_MenuHandler->Popup, pop) << "the rest starts again";
  qel_NowTime += 401;
  Point(485, 482);
  EXPECT_EQ(qel_MenuHandler->Popup, pop);
  EXPECT_EQ(pop->FMode, TMorv_WorkerPop::kStandby);
}

TEST_F(CrewPopup, TheMastPageDrawsFrameSailAndNameTheHoveredOneBlueOnWhite) {
  SailWithCrew();
  RestOn(1);
  const int32_t L = Pop().Left, T = Pop().Top;
  EXPECT_EQ(L, 181);
  EXPECT_EQ(T, 340);
  PaintPop();
  EXPECT_EQ(frame_.PixelAt(L + 2, T + 2), kBack);
  EXPECT_EQ(frame_.PixelAt(L + 31, T + 16), kFrame) << "mast 1's frame";
  EXPECT_EQ(frame_.PixelAt(L + 44, T + 28), kSail9) << "its sail at heading 9";
  EXPECT_EQ(frame_.PixelAt(L + 31, T + 46), kBack) << "mast 2 is empty: nothing";
  EXPECT_TRUE(ShowsText(75, 20, G("第一桅杆_mast")));
  EXPECT_EQ(Count(75, 50, 208, 16, kWhite), 0);
  // The mouse on the name: blue text on a white band.
  PaintPop(L + 100, T + 25);
  EXPECT_GT(Count(75, 20, 208, 16, kBlue), 0);
  EXPECT_GT(Count(75, 20, 208, 16, kWhite), 0);
  PaintPop(L + 290, T + 25);
  EXPECT_EQ(Count(75, 20, 208, 16, kBlue), 0) << "past the name's area";
}

// The list pages: the gun deck named by its gun, the repair rooms and the
// standby places numbered; empty rows are not drawn.
TEST_F(CrewPopup, TheListPagesDrawOnlyTheManned) {
  SailWithCrew();
  RestOn(2);
  PaintPop();
  EXPECT_TRUE(ShowsText(25, 15, "Cn-21:gun"));
  EXPECT_EQ(Count(25, 35, 184, 16, kWhite), 0);
  EXPECT_EQ(Count(230, 15, 184, 56, kWhite), 0);
  RestOn(3);
  PaintPop();
  EXPECT_TRUE(ShowsText(25, 15, G("修复室一:fix")));
  // The captain stands by first, then the crew on standby.
  RestOn(4);
  PaintPop();
  EXPECT_TRUE(ShowsText(25, 15, G("待命一:me")));
  EXPECT_TRUE(ShowsText(25, 35, G("待命二:idle")));
  EXPECT_EQ(Count(25, 55, 184, 16, kWhite), 0);
}

TEST_F(CrewPopup, TheCaptainPageShowsShipSeaPositionAndTime) {
  SailWithCrew();
  // Month index 10, day index 3, double hour 2, quarter 5.
  qel_SceneCtrl->SetGameClock(10 * 2880 + 3 * 96 + 2 * 8 + 5);
  qel_SceneCtrl->FMapOriginX = 1000;
  qel_SceneCtrl->FMapOriginY = 2000;
  RestOn(5);
  PaintPop();
  const TMorv_Boat* own = Boats().FOwnBoat;
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(ShowsText(25, 15, G("船长：me")));
  EXPECT_TRUE(ShowsText(225, 15, G("船號_flag")));
  EXPECT_TRUE(ShowsText(25, 35, G("海域：") + GetSeaAreaName(9804)));
  EXPECT_TRUE(ShowsText(
      25, 55, G("座标：") + std::to_string(own->FX + 1000) + "_" + std::to_string(own->FY + 2000)));
  EXPECT_TRUE(ShowsText(25, 75, G("时辰：11月  4日 寅时 5刻")));
}

// The ferry passenger's position page: the sea area, the ferry's place on
// the whole map and the game time, and no name to click.
TEST_F(CrewPopup, TheFerrysPositionPageShowsTheSeaAreaThePlaceAndTheTime) {
  Map(9803);
  qel_SceneCtrl->SetGameClock(2 * 2880 + 14 * 96 + 11 * 8 + 3);
  qel_SceneCtrl->FMapOriginX = 300;
  qel_SceneCtrl->FMapOriginY = 400;
  CartStage().OpenSailingPanel();
  ASSERT_NE(qel_BoatMenuTemp, nullptr);
  ferryPop_ = qel_BoatMenuTemp->FWorkerPop;
  qel_NowTime = 700000;
  Point(510, 485);
  qel_NowTime += 401;
  Point(510, 485);
  qel_MenuHandler->ProcessQueues();
  ASSERT_EQ(qel_MenuHandler->Popup, ferryPop_);
  EXPECT_EQ(ferryPop_->FMode, TMorv_WorkerPop::kPosition);
  const int32_t rx = qel_CartManager ? qel_CartManager->FRiddenX : 0;
  const int32_t ry = qel_CartManager ? qel_CartManager->FRiddenY : 0;
  PaintPop();
  EXPECT_TRUE(ShowsText(25, 15, GetSeaAreaName(9803)));
  EXPECT_TRUE(ShowsText(25, 35, G("座标：") + std::to_string(rx + 300) + "_" + std::to_string(ry + 400)));
  EXPECT_TRUE(ShowsText(25, 55, G("时辰： 3月 15日 亥时 3刻")));
  EXPECT_EQ(ferryPop_->NameIdAt(ferryPop_->Left + 40, ferryPop_->Top + 20), 0);
  TMorv_BoatMenuTemp::Close();
  ferryPop_ = nullptr;
}

TEST(CrewPopupTime, OneDigitMonthsAndDaysArePaddedWithASpace) {
  EXPECT_EQ(CrewPopTimeLine(10, 3, 2, 5), G("时辰：11月  4日 寅时 5刻"));
  EXPECT_EQ(CrewPopTimeLine(8, 9, 11, 0), G("时辰： 9月 10日 亥时 0刻"));
  EXPECT_EQ(CrewPopTimeLine(0, 29, 0, 7), G("时辰： 1月 30日 子时 7刻"));
}

// A click on a crew name makes him the whisper partner; one who has left
// the game changes nothing; the own captain's line is no name to click.
TEST_F(CrewPopup, AClickOnANameSetsTheWhisperPartner) {
  SailWithCrew();
  ASSERT_NE(qel_ControlForm, nullptr);
  const auto clickAt = [&](int32_t x, int32_t y) {
    Point(x, y);
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, ssLeft, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, ssLeft, x, y);
  };
  RestOn(1);
  clickAt(181 + 100, 340 + 25);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 31);
  EXPECT_EQ(qel_CtrlBoat->FChannelButton->FChannel, 1);

  qel_Players->RemovePlayer(34);
  RestOn(4);
  clickAt(181 + 60, 340 + 35 + 5);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 31) << "not online";
  RestOn(5);
  clickAt(181 + 60, 340 + 15 + 5);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 31) << "the own captain's line";
}

}  // namespace
