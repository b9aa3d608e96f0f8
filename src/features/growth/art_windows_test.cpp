// The light preview's steps and bars, the martial-arts record list that
// message 184 opens, and the third-rebirth settings of the training
// command.
#include "features/growth/light_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/growth/art_creation.h"
#include "features/growth/art_record.h"
#include "features/growth/art_settings.h"
#include "features/growth/drill_wugon.h"
#include "features/growth/kf_manager.h"
#include "features/growth/self_made_messages.h"
#include "features/growth/growth_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/hud/small_buttons.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "sampledata/kf_effects_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/self_made_art_pictures.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wall_clock.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/command/command_fixture.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

std::string WinG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ArtWindows : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    qel_Role1->FKongfu.fill(KongfuSlot{});
    plat::SetTickSource([this] { return tick_; });
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(tick_); });
    TakeNotices();
    Sent();
  }
  void TearDown() override {
    CloseArtCreationStage();
    if (Morv_RecordWugon1) Morv_RecordWugon1->CloseWindow();
    if (Dosk_ThreeTurnRoleWugon1) Dosk_ThreeTurnRoleWugon1->CloseWindowOnly();
    if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    ArtCreation() = TArtCreation{};
    plat::SetTickSource({});
    plat::SetLocalTimeSource({});
    qel_Role1->FThirdTurnDone = 0;
    CommandFixture::TearDown();
  }
  uint32_t tick_ = 1000;
};

TEST_F(ArtWindows, ThePiecesPlayInTurnsOverlappingByOneStep) {
  // Pieces of 6, 12, 6 and 6 frames: ends 6, 18, 24, 30.
  StartLightPreview(qel_Role1->FRoleId, 0, "", {10, 90, 10, 10}, TPreviewStart::First);
  ASSERT_NE(DOSK_EditLight1, nullptr);
  TDOSK_EditLight& p = *DOSK_EditLight1;
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindLightPreview);
  EXPECT_EQ(p.StepInterval(), 10);
  std::vector<std::pair<int, int>> layers;
  for (int frame = 0; frame < 200 && p.FAction != 7; ++frame) {
    tick_ += 20;
    const int32_t before = p.FStepCount;
    p.Step();
    if (p.FStepCount != before) layers.emplace_back(p.FPieceA, p.FPieceB);
  }
  ASSERT_EQ(layers.size(), 27u);
  constexpr int kNone = TDOSK_EditLight::kNoPiece;
  EXPECT_EQ(layers[4], std::make_pair(0, kNone));
  EXPECT_EQ(layers[5], std::make_pair(0, 1));  // the first seam
  EXPECT_EQ(layers[6], std::make_pair(kNone, 1));
  EXPECT_EQ(layers[16], std::make_pair(2, 1));
  EXPECT_EQ(layers[21], std::make_pair(2, 3));
  EXPECT_EQ(layers[26], std::make_pair(kNone, 3));
  EXPECT_EQ(p.FPieceA, kNone);
  EXPECT_EQ(p.FPieceB, kNone);
  // A click on the ground moves the effect and plays it again; a click
  // outside the ground or with the right button does nothing.
  DOSK_KFDemo1->GroundClicked(10, 200, 0);
  DOSK_KFDemo1->GroundClicked(400, 300, 1);
  EXPECT_EQ(p.FEffectX, 200);
  DOSK_KFDemo1->GroundClicked(400, 300, 0);
  EXPECT_EQ(p.FEffectX, 225);
  EXPECT_EQ(p.FEffectY, 125);
  EXPECT_EQ(p.FStepCount, 0);
}

TEST_F(ArtWindows, SmallPiecesStepEveryFiftyMillisecondsAndEndAfterTwentyOneSteps) {
  StartLightPreview(qel_Role1->FRoleId, 0, "", {1, 80, 2, 3}, TPreviewStart::First);
  TDOSK_EditLight& p = *DOSK_EditLight1;
  EXPECT_EQ(p.StepInterval(), 50);
  int frames = 0;
  for (; frames < 500 && p.FAction != 7; ++frames) {
    tick_ += 20;
    p.Step();
  }
  EXPECT_EQ(p.FStepCount, 21);
  // 21 steps of 50 ms at 20 ms a frame.
  EXPECT_GE(frames, 21 * 5 / 2);
}

TEST_F(ArtWindows, TheOwnQiBarGrowsFromThirtyToTheFullStripByTheQiShare) {
  struct Case {
    int32_t qi, maxQi, width;
  };
  // 30 + 36 div (maximum div qi); the other figure's full strip is 66.
  const Case cases[] = {{100, 100, 66}, {50, 100, 48}, {34, 100, 48}, {33, 100, 42}, {25, 100, 39},
                        {2, 100, 30},   {0, 100, 30},  {-5, 100, 30}, {250, 100, 66},
                        {10, 0, 66}};
  for (const Case& c : cases) EXPECT_EQ(TDOSK_EditLight::QiBarWidth(c.qi, c.maxQi), c.width);
}

TEST_F(ArtWindows, ThePartnerCannotCloseThePreviewAndAnOutOfRangeSoundOnlyMakesIt) {
  const int32_t own = qel_Role1->FRoleId;
  // Sub 9: creator, partner, four pieces, sound number. Sound 121 is past
  // the table: the partner's preview is made but not started.
  Dispatch(182, Bytes().u8(9).u32(77).u32(own).u8(1).u8(2).u8(3).u8(4).u8(121).s);
  ASSERT_NE(DOSK_EditLight1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindLightPreview);
  EXPECT_EQ(DOSK_EditLight1->FCreatorId, 0);
  EXPECT_EQ(DOSK_EditLight1->FPieceEnd, (std::array<uint8_t, 4>{}));
  EXPECT_TRUE(DOSK_EditLight1->FSound.empty());
  // Sound 120 is the table's last: the existing preview starts again.
  Dispatch(182, Bytes().u8(9).u32(77).u32(own).u8(1).u8(2).u8(3).u8(200).u8(120).s);
  ASSERT_NE(DOSK_EditLight1, nullptr);
  EXPECT_EQ(DOSK_EditLight1->FCreatorId, 77);
  EXPECT_EQ(DOSK_EditLight1->FPartnerId, own);
  EXPECT_EQ(DOSK_EditLight1->FSound, "100709B");
  EXPECT_NE(DOSK_EditLight1->FPieceEnd[3], 0);
  DOSK_KFDemo1->FClose->OnPress();
  EXPECT_NE(DOSK_EditLight1, nullptr);
  // The creation's end closes it; the partner goes back to his own scene.
  Dispatch(182, Bytes().u8(10).u8(1).s);
  EXPECT_EQ(DOSK_EditLight1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{WinG("自创合体技成功")});
}

// The creator's client takes the partner from the message, and a sound
// outside the table starts nothing on its side either.
TEST_F(ArtWindows, TheCreatorsPreviewNamesThePartnerTheMessageGives) {
  const int32_t own = qel_Role1->FRoleId;
  Dispatch(182, Bytes().u8(9).u32(own).u32(88).u8(1).u8(2).u8(3).u8(4).u8(0).s);
  ASSERT_NE(DOSK_EditLight1, nullptr);
  EXPECT_EQ(DOSK_EditLight1->FPieceEnd, (std::array<uint8_t, 4>{}));
  EXPECT_TRUE(DOSK_EditLight1->FSound.empty());
  // One shown already: the creator ignores the next.
  Dispatch(182, Bytes().u8(9).u32(own).u32(88).u8(1).u8(2).u8(3).u8(4).u8(1).s);
  EXPECT_TRUE(DOSK_EditLight1->FSound.empty());
  DOSK_KFDemo1->FClose->OnPress();
  ASSERT_EQ(DOSK_EditLight1, nullptr);
  Dispatch(182, Bytes().u8(9).u32(own).u32(88).u8(1).u8(2).u8(3).u8(90).u8(1).s);
  ASSERT_NE(DOSK_EditLight1, nullptr);
  EXPECT_EQ(DOSK_EditLight1->FCreatorId, own);
  EXPECT_EQ(DOSK_EditLight1->FPartnerId, 88);
  EXPECT_EQ(DOSK_EditLight1->FSound, "100602A");
  EXPECT_EQ(DOSK_EditLight1->FPieceEnd, (std::array<uint8_t, 4>{6, 12, 18, 30}));
  DOSK_KFDemo1->FClose->OnPress();
}

TEST_F(ArtWindows, TheRecordListsKnownArtsAndReportsTheOthers) {
  qel_Role1->FKongfu[0] = KongfuSlot{0, 30, 0, 1201};
  qel_Role1->FKongfu[1] = KongfuSlot{0, 40, 0, 1305};
  Dispatch(184, Bytes().u8(5).s);
  EXPECT_EQ(Morv_RecordWugon1, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{WinG("目前没有任何武功记录")});
  // Three entries, the second no longer known; a short tail is no entry.
  Dispatch(184, Bytes().u8(5).u16(1201).u16(90).u16(2206).u16(70).u16(1305).u16(50).u8(7).s);
  ASSERT_NE(Morv_RecordWugon1, nullptr);
  EXPECT_EQ(Morv_RecordWugon1->FLevels, (std::vector<uint16_t>{90, 50}));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_RecordWugon1);
  EXPECT_EQ(Hex(Sent().back()), Hex(Bytes().u8(152).u8(181).u16(2206).s));
  // A second record while the window is open is ignored.
  Dispatch(184, Bytes().u8(5).u16(3000).u16(1).s);
  EXPECT_TRUE(Sent().empty());
  // A click on the second row selects it.
  TMorv_RecordWugon& w = *Morv_RecordWugon1;
  w.MouseDown(0, w.Left + 20, w.Top + 70 + 21 + 5);
  EXPECT_EQ(w.FSelectedRow, 1);
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_RecordWugon1, nullptr);
  // All known: nothing is reported.
  Dispatch(184, Bytes().u8(5).u16(1201).u16(90).s);
  EXPECT_TRUE(Sent().empty());
  Dispatch(184, Bytes().u8(6).u8(1).s);
  Dispatch(184, Bytes().u8(6).u8(0).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{WinG("武功记录成功"), WinG("武功记录失败")}));
}

TEST_F(ArtWindows, TheThirdRebirthTrainingCommandSetsThePracticeArtsFirst) {
  qel_Role1->FThirdTurnDone = 1;
  qel_Role1->FKongfu[0] = KongfuSlot{0, 341, 0, 5500};  // below 342: not listed
  qel_Role1->FKongfu[1] = KongfuSlot{0, 342, 0, 5501};
  qel_Role1->FKongfu[2] = KongfuSlot{0, 350, 0, 5529};
  qel_Role1->FKongfu[3] = KongfuSlot{0, 250, 0, 4029};  // complete
  qel_Role1->FKongfu[4] = KongfuSlot{0, 249, 0, 4030};
  qel_Role1->FKongfu[5] = KongfuSlot{0, 300, 0, 4010};
  RunNumbered(3001);
  ASSERT_NE(Dosk_ThreeTurnRoleWugon1, nullptr);
  EXPECT_EQ(Morv_DrillWugon1, nullptr);
  TDosk_ThreeTurnRoleWugon& w = *Dosk_ThreeTurnRoleWugon1;
  EXPECT_EQ(w.FIds[0], (std::vector<uint16_t>{5501, 5529}));
  EXPECT_EQ(w.FIds[1], (std::vector<uint16_t>{4029, 4030}));
  EXPECT_EQ(w.FIds[2], (std::vector<uint16_t>{4010}));
  auto click = [&](int column, int row) {
    static const int32_t left[] = {20, 208, 396};
    w.MouseDown(0, w.Left + left[column] + 5, w.Top + 70 + 20 * row + 5);
  };
  click(1, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{WinG("该武功等级已达上限..")});
  EXPECT_EQ(w.FSelected[1], TDosk_ThreeTurnRoleWugon::kNone);
  click(1, 1);
  click(0, 1);
  click(2, 0);
  click(2, 0);  // the chosen row again: the choice goes
  click(2, 3);  // below the listed rows: no hit
  EXPECT_EQ(w.FSelected[2], TDosk_ThreeTurnRoleWugon::kNone);
  w.FOk->OnPress();
  EXPECT_EQ(Hex(Sent().back()), Hex(Bytes().u8(49).u8(91).u16(5529).u16(4030).u16(0).s));
  EXPECT_EQ(ArtCreation().AutoPracticeArts, (std::array<uint16_t, 3>{5529, 4030, 0}));
  EXPECT_EQ(Dosk_ThreeTurnRoleWugon1, nullptr);
  EXPECT_NE(Morv_DrillWugon1, nullptr);
  // Opened again, the stored choice is selected; the close button sends
  // nothing and still opens the training.
  Morv_DrillWugon1->CloseForm();
  qel_MenuHandler->ProcessQueues();
  RunNumbered(3001);
  ASSERT_NE(Dosk_ThreeTurnRoleWugon1, nullptr);
  EXPECT_EQ(Dosk_ThreeTurnRoleWugon1->FSelected[0], 1);
  Dosk_ThreeTurnRoleWugon1->FClose->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(Morv_DrillWugon1, nullptr);
}

// The art table pads some names: the list draws them trimmed, from the
// column's left edge, in the plain row colour.
TEST_F(ArtWindows, ThePracticeArtNamesAreDrawnTrimmedAtTheirColumn) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  KFManager().ReadNames(std::string{2, 0} + DrillNameRecord(4030, "  AB  ") +
                        DrillNameRecord(4010, "CD"));
  qel_Role1->FThirdTurnDone = 1;
  qel_Role1->FKongfu[0] = KongfuSlot{0, 249, 0, 4030};
  qel_Role1->FKongfu[1] = KongfuSlot{0, 400, 0, 4010};  // complete: red
  RunNumbered(3001);
  ASSERT_NE(Dosk_ThreeTurnRoleWugon1, nullptr);
  TDosk_ThreeTurnRoleWugon& w = *Dosk_ThreeTurnRoleWugon1;
  EXPECT_NE(dynamic_cast<Tqel_CloseButton*>(w.FClose), nullptr);
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(texttest::SmallHalfAt(surface, w.Left + 208, w.Top + 70, 0x001F), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(surface, w.Left + 396, w.Top + 70, 0xF800), 'C');
  qel_BackSurface = saved;
  KFManager().Unload();
}

// The OK of the settings opens the training list, where the art just chosen
// for automatic practice has its name drawn once more in black.
TEST_F(ArtWindows, TheTrainingListMarksTheArtChosenForPractice) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  surface.Fill(0x1234);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  KFManager().ReadNames(std::string{2, 0} + DrillNameRecord(4030, "AB") + DrillNameRecord(4010, "CD"));
  qel_Role1->FThirdTurnDone = 1;
  qel_Role1->FKongfu[0] = KongfuSlot{0, 300, 0, 4010};
  qel_Role1->FKongfu[1] = KongfuSlot{0, 249, 0, 4030};
  RunNumbered(3001);
  ASSERT_NE(Dosk_ThreeTurnRoleWugon1, nullptr);
  TDosk_ThreeTurnRoleWugon& settings = *Dosk_ThreeTurnRoleWugon1;
  settings.MouseDown(0, settings.Left + 208 + 5, settings.Top + 70 + 5);  // 4030 in column 2
  settings.FOk->OnPress();
  ASSERT_NE(Morv_DrillWugon1, nullptr);
  TMorv_DrillWugon& w = *Morv_DrillWugon1;
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  w.PaintAndHitTest(*qel_MenuHandler);
  // The black name keys out over its red box: the white name shows through.
  auto red = [&](int32_t row) {
    const int32_t top = w.Top + 80 + 21 * row;
    return testsupport::CountColour(surface, w.Left + 10, top, w.Left + 100, top + 16, 0xF800);
  };
  EXPECT_EQ(red(0), 0);
  EXPECT_GT(red(1), 0);
  EXPECT_EQ(texttest::SmallHalfAt(surface, w.Left + 10, w.Top + 80, 0xFFFF), 'C');
  EXPECT_EQ(texttest::SmallHalfAt(surface, w.Left + 10, w.Top + 80 + 21, 0xFFFF), 'A');
  qel_BackSurface = saved;
  KFManager().Unload();
}

}  // namespace

namespace {

// The preview drawn into the frame buffer from pieces in a data folder:
// red, green, blue and red rings of six frames each, and the bars.
class LightPreviewPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    plat::SetTickSource([this] { return now_; });
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(now_); });
    plat::CreateDir(dir_.str() + "pic");
    plat::CreateDir(dir_.str() + "FightPic");
    sampledata::WriteMrg(dir_.str() + "pic/KongFu6.mrg",
                         {{"1001", sampledata::EffectStripBytes(350, 6, 0xF800)},
                          {"1002", sampledata::EffectStripBytes(350, 6, 0x07E0)},
                          {"1003", sampledata::EffectStripBytes(350, 6, 0x001F)},
                          {"1004", sampledata::EffectStripBytes(350, 6, 0xF800)}});
    sampledata::WriteMrg(dir_.str() + "FightPic/FightPic.mrg", {sampledata::SelfMadeBarEntry()});
    qel_FrameBuffer.SetSize(800, 600);
    role_ = std::make_unique<Tqel_Role>();
    qel_Role1 = role_.get();
    role_->FRoleId = 50007;
    role_->FQiMax = 100;
  }
  void TearDown() override {
    ClosePreview();
    qel_Role1 = nullptr;
    plat::SetTickSource({});
    plat::SetLocalTimeSource({});
  }
  // Pixels of the effect's cell in each piece's pure colour (the rings'
  // white inner edges and overlaps left out), and those drawn at all.
  struct TChannels {
    int red = 0, green = 0, blue = 0, any = 0;
  };
  TChannels Effect() const {
    TChannels c;
    const TDOSK_EditLight& p = *DOSK_EditLight1;
    for (int32_t y = p.FEffectY; y < p.FEffectY + 350; ++y)
      for (int32_t x = std::max(p.FEffectX, 0); x < p.FEffectX + 350; ++x) {
        const uint16_t v = qel_FrameBuffer.Pixel(x, y);
        c.red += v == 0xF800;
        c.green += v == 0x07E0;
        c.blue += v == 0x001F;
        c.any += v != 0;
      }
    return c;
  }
  // One frame as the scene runs it: the frame drawn, then the step.
  void Frame() {
    now_ += 20;
    std::fill(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600, uint16_t{0});
    DOSK_EditLight1->Draw();
    DOSK_EditLight1->Step();
  }
  int32_t QiBarPixels() const {
    int32_t n = 0;
    for (int32_t x = 555; x < 555 + 80; ++x) n += qel_FrameBuffer.Pixel(x, 292) != 0;
    return n;
  }
  testsupport::TempDir dir_;
  uint32_t now_ = 1000;
  std::unique_ptr<Tqel_Role> role_;
};

TEST_F(LightPreviewPixels, TheLayersAddUpThroughTheFourPiecesAndTheQiBarFollowsTheQi) {
  StartLightPreview(50007, 0, "", {1, 2, 3, 4}, TPreviewStart::First);
  ASSERT_NE(DOSK_EditLight1, nullptr);
  std::vector<TChannels> seen;
  std::vector<std::pair<int, int>> layers;
  for (int i = 0; i < 200 && DOSK_EditLight1->FAction != 7; ++i) {
    Frame();
    layers.emplace_back(DOSK_EditLight1->FPieceA, DOSK_EditLight1->FPieceB);
    seen.push_back(Effect());
  }
  // A frame shows the layers the step before chose: find the frames after
  // a step into piece 1 alone, the first seam (pieces 1 and 2) and piece 3.
  auto shownWith = [&](int a, int b) {
    for (size_t k = 0; k + 1 < layers.size(); ++k)
      if (layers[k] == std::make_pair(a, b)) return seen[k + 1];
    return TChannels{-1, -1, -1, -1};
  };
  constexpr int kNone = TDOSK_EditLight::kNoPiece;
  const TChannels first = shownWith(0, kNone), seam = shownWith(0, 1), third = shownWith(2, kNone);
  EXPECT_GT(first.red, 100);
  EXPECT_EQ(first.green, 0);
  EXPECT_GT(seam.red, 100);
  EXPECT_GT(seam.green, 100);
  EXPECT_GT(third.blue, 100);
  EXPECT_EQ(third.red, 0);
  // Stood still at the end: none of the pieces is drawn (what other tests
  // leave in the shared scene may still draw into the cell).
  Frame();
  const TChannels still = Effect();
  EXPECT_EQ(still.red + still.green + still.blue, 0);
  // The own figure's qi bar, 30 + 36 div (maximum div qi) pixels: the
  // 30-pixel stub at qi 0, 48 at half, the whole 66 when full.
  const struct {
    int32_t qi, pixels;
  } bars[] = {{0, 30}, {50, 48}, {role_->FQiMax, 66}};
  for (const auto& c : bars) {
    SCOPED_TRACE(c.qi);
    role_->FQi = c.qi;
    Frame();
    EXPECT_EQ(QiBarPixels(), c.pixels);
  }
}

}  // namespace

namespace {

// The record list scrolls on its scroll-form base: the line buttons move the
// first row by one within the rows that do not fit, the thumb follows the
// first row, and a dragged thumb moves the first row.
TEST_F(ArtWindows, TheRecordListScrollsByLinesAndByItsThumb) {
  Bytes records;
  records.u8(5);
  for (uint16_t k = 0; k < 13; ++k) {
    qel_Role1->FKongfu[k] = KongfuSlot{0, 30, 0, static_cast<uint16_t>(1201 + k)};
    records.u16(1201u + k).u16(10);
  }
  Dispatch(184, records.s);
  ASSERT_NE(Morv_RecordWugon1, nullptr);
  TMorv_RecordWugon& w = *Morv_RecordWugon1;
  ASSERT_EQ(w.FRowCount, 13);
  const int32_t lowest = w.FThumbLowest, highest = w.FThumbHighest;
  EXPECT_EQ(w.FThumb->Top, lowest);
  w.FUpButton->OnPress();
  EXPECT_EQ(w.FFirstRow, 0) << "no row above the first";
  for (int press = 0; press < 5; ++press) w.FDownButton->OnPress();
  EXPECT_EQ(w.FFirstRow, 3) << "13 rows, 10 shown";
  EXPECT_EQ(w.FThumb->Top, highest);
  w.FUpButton->OnPress();
  EXPECT_EQ(w.FFirstRow, 2);
  EXPECT_EQ(w.FThumb->Top, lowest + (highest - lowest) * 2 / 3);
  // The thumb dragged to the middle of its track: row 3 x 1/2, rounded down.
  w.FThumb->Top = lowest + (highest - lowest) / 2;
  w.FThumb->OnMove();
  EXPECT_EQ(w.FFirstRow, 1);
  w.FThumb->OnRelease();
  EXPECT_EQ(w.FThumb->Top, lowest + (highest - lowest) * 1 / 3);
}

}  // namespace
