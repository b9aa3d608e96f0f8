#include "windows/hud/bird_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/ui_pic_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "windows/hud/control_bar_test_support.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"

namespace {

class MailBirdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = 50000;
    // The three bird pictures, so that the test can tell which one is up.
    archives_.Write("pic/menu.mrg", {uipictest::Numbered("yu029", 132 * 13, 158),
                                     uipictest::Numbered("yu030", 132 * 8, 158),
                                     uipictest::Numbered("yu058", 132, 158)});
    cache_ = archives_.Open();
    qel_CachePicDB = cache_.get();
    qel_BackSurface = &back_;
    qel_NoteForm = &log_;
    qel_MsgSender = &sender_;
    bar_ = std::make_unique<Tqel_ControlForm>();
    qel_ControlForm = bar_.get();
  }
  void TearDown() override {
    bar_.reset();
    qel_ControlForm = nullptr;
    qel_MsgSender = nullptr;
    qel_NoteForm = nullptr;
    qel_BackSurface = nullptr;
    qel_CachePicDB = nullptr;
    qel_NowTime = savedNow_;
  }
  Tqel_BirdButton& Bird() { return *bar_->FMailBird; }
  // n frame steps of the animation, 121 ms apart.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      qel_NowTime += 121;
      Bird().Paint();
    }
  }
  void Notice(int32_t sender, uint8_t state) {
    const std::string body = testsupport::Bytes().u32(static_cast<uint32_t>(sender)).u8(state).s;
    TNetMsgReader r(body);
    ApplyMailNotice(r);
  }
  int32_t Pic(const char* name) { return cache_->IndexOfPic(name); }

  uint32_t savedNow_ = 0;
  uipictest::Archives archives_{1000000};
  std::unique_ptr<Tqel_CachePicDB> cache_;
  plat::Surface back_{800, 600};
  Tqel_NoteForm log_;
  Tqel_Commute link_;
  Tqel_MsgSender sender_{link_};
  TRecordingBarHost host_;
  std::unique_ptr<Tqel_ControlForm> bar_;
};

TEST_F(MailBirdTest, MailNoticesBySenderAndState) {
  EXPECT_EQ(Bird().FBirdKind, 0);
  EXPECT_EQ(Bird().FAllRead, 1);
  Notice(0, 0);  // the server says no mail waits: the bird stays away
  EXPECT_EQ(Bird().FBirdKind, 0);
  EXPECT_EQ(Bird().FMailWaiting, 0);
  Notice(0, 1);  // mail waits
  EXPECT_EQ(Bird().FBirdKind, 1);
  EXPECT_EQ(Bird().FMailWaiting, 1);
  EXPECT_EQ(Bird().FAllRead, 1);
  EXPECT_EQ(Bird().FMailTime, qel_NowTime);
  Steps(5);
  Notice(77, 255);  // a full mailbox leaves the bird alone
  EXPECT_EQ(Bird().FFrame, 5);
  Notice(77, 3);  // a letter: the bird flies in again, a letter unread
  EXPECT_EQ(Bird().FFrame, 0);
  EXPECT_EQ(Bird().FAllRead, 0);
  EXPECT_EQ(Bird().FPicture, Pic("yu029"));
  Notice(0, 0);  // no more mail: the sent-away picture, kind and frame kept
  EXPECT_EQ(Bird().FPicture, Pic("yu030"));
  EXPECT_EQ(Bird().FBirdKind, 1);
  // A short body changes nothing.
  const std::string shortBody("\x01\x00\x00\x00", 4);
  TNetMsgReader r(shortBody);
  ApplyMailNotice(r);
  EXPECT_EQ(Bird().FPicture, Pic("yu030"));
}

TEST_F(MailBirdTest, TheBirdFliesInRestsAndFlapsWhileTheMailboxIsOpen) {
  Bird().SetMailWaiting(true);
  Steps(20);
  EXPECT_EQ(Bird().FFrame, 12);  // at rest
  EXPECT_EQ(Bird().FPicture, Pic("yu029"));
  // Within 120 ms the frame stays.
  qel_NowTime += 100;
  Bird().Paint();
  EXPECT_EQ(Bird().FFrame, 12);
  // With a letter unread the resting bird is "yu058", drawn whole.
  Bird().FAllRead = 0;
  Bird().Paint();
  EXPECT_EQ(Bird().FPicture, Pic("yu058"));
  const plat::TRect at = Bird().FrameRect();
  EXPECT_EQ(back_.PixelAt(at.Left + 5, at.Top + 7), 1 + 5 + 100 * 7);
  // The mailbox list open: frames 6..9 over and over.
  Bird().FMailWindowState = 1;
  Bird().FFrame = 5;
  std::vector<int32_t> frames;
  for (int i = 0; i < 6; ++i) {
    Steps(1);
    frames.push_back(Bird().FFrame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{6, 7, 8, 9, 6, 7}));
  // Sent away: the bird stops at frame 7 of "yu030".
  Bird().FMailWindowState = 0;
  Bird().ToggleBird();
  EXPECT_EQ(Bird().FBirdKind, 2);
  EXPECT_EQ(Bird().FFrame, 0);
  Steps(12);
  EXPECT_EQ(Bird().FFrame, 7);
  EXPECT_EQ(Bird().FPicture, Pic("yu030"));
  // The bird's frame is drawn from its strip at frame x 132.
  EXPECT_EQ(back_.PixelAt(at.Left + 2, at.Top + 3), 1 + 7 * 132 + 2 + 100 * 3);
  bar_->ToggleBird();  // the bar's button calls it back
  EXPECT_EQ(Bird().FBirdKind, 1);
}

TEST_F(MailBirdTest, OnlyTheRestingBirdTakesClicksWhereTheBoxLets) {
  Tqel_MenuHandler menu;
  Bird().SetMailWaiting(true);
  const plat::TRect shown = Bird().ClickRect();
  EXPECT_EQ(shown, plat::Rect(680, 492 - 75, 722, 492 - 52));
  EXPECT_EQ(Bird().FrameRect().Top, 492 - 192);
  menu.MouseX = shown.Left + 1;
  menu.MouseY = shown.Top + 1;
  Bird().PaintAndHitTest(menu);
  EXPECT_EQ(menu.Hovered, nullptr);  // still flying
  Steps(13);
  Bird().PaintAndHitTest(menu);
  EXPECT_EQ(menu.Hovered, &Bird());
  // The message box hidden: the bird sits lower.
  bar_->CycleMessageBox();
  EXPECT_EQ(Bird().ClickRect(), plat::Rect(680, 525, 722, 548));
  EXPECT_EQ(Bird().FrameRect().Top, 408);
  // A bird sent away rests on frame 7 and is never hovered.
  menu.Hovered = nullptr;
  Bird().ToggleBird();
  Steps(10);
  menu.MouseX = 690;
  menu.MouseY = 530;
  Bird().PaintAndHitTest(menu);
  EXPECT_EQ(menu.Hovered, nullptr);
}

TEST_F(MailBirdTest, AClickAsksForTheMailboxUnlessMutedOrAMailWindowIsOpen) {
  Bird().SetMailWaiting(true);
  host_.Public = false;
  Bird().MouseDown(0, 0, 0);
  ASSERT_EQ(log_.FNotices.size(), 1u);
  EXPECT_EQ(log_.FNotices[0].first, plat::Utf8ToGbk("您已经被禁言了"));
  EXPECT_TRUE(link_.FNormalQueue.empty());
  host_.Public = true;
  Bird().FMailWindowState = 2;
  Bird().MouseDown(0, 0, 0);
  EXPECT_TRUE(link_.FNormalQueue.empty());
  Bird().FMailWindowState = 0;
  Bird().MouseDown(0, 0, 0);
  ASSERT_EQ(link_.FNormalQueue.size(), 1u);
  EXPECT_EQ(link_.FNormalQueue[0], std::string(1, '\x38'));
  // Without waiting mail nothing goes to the server.
  Bird().SetMailWaiting(false);
  Bird().MouseDown(0, 0, 0);
  EXPECT_EQ(link_.FNormalQueue.size(), 1u);
}

}  // namespace

#include "handlers/game_stage_fixture.h"

namespace {

// The bird on the game stage as the player meets it: the server's mail
// notice (message 63) sends it flying in, the frames pass with the window
// manager's painting, and a press on the resting bird asks for the mailbox
// (request 56) instead of walking the man.
class MailBirdOnStage : public GameStageFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      qel_NowTime += 130;
      qel_MenuHandler->UpdateHoverEvents();
      qel_MenuHandler->PaintAll();
    }
  }
  void PressAt(int32_t x, int32_t y) {
    qel_MenuHandler->SetMousePos(x, y);
    qel_MenuHandler->UpdateHoverEvents();
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(0, ssLeft, x, y);
  }
};

TEST_F(MailBirdOnStage, APressOnTheRestingBirdAsksForTheMailbox) {
  ASSERT_NE(qel_ControlForm, nullptr);
  ASSERT_TRUE(qel_ControlForm->Visible);
  Tqel_BirdButton& bird = *qel_ControlForm->FMailBird;
  Dispatch(63, testsupport::Bytes().u32(0).u8(1).s);
  EXPECT_EQ(bird.FBirdKind, 1);
  Frames(14);
  ASSERT_EQ(bird.FFrame, 12);
  Sent();
  const plat::TRect r = bird.ClickRect();
  PressAt(r.Left + 5, r.Top + 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string(1, '\x38')});
  // Beside the rectangle the press is the map's.
  PressAt(r.Left - 20, r.Top + 5);
  for (const std::string& b : Sent()) EXPECT_NE(b, std::string(1, '\x38'));
}

}  // namespace

namespace {

// The sample data's bird as a player sees it. With mail waiting and every
// letter read the resting bird is frame 12 of "yu029": what it draws on
// its letter must lie on the box that takes the click, or a player who
// clicks the bird he sees walks his man instead.
class MailBirdPicturesOnStage : public MailBirdOnStage {
 protected:
  void SetUp() override {
    archives_.Write("pic/menu.mrg", sampledata::ControlBarPictures());
    cache_ = archives_.Open();
    qel_CachePicDB = cache_.get();
    qel_BackSurface = &back_;
    MailBirdOnStage::SetUp();
  }
  void TearDown() override {
    MailBirdOnStage::TearDown();
    qel_BackSurface = nullptr;
    qel_CachePicDB = nullptr;
  }
  uipictest::Archives archives_{4000000};
  std::unique_ptr<Tqel_CachePicDB> cache_;
  plat::Surface back_{800, 600};
};

TEST_F(MailBirdPicturesOnStage, TheRestingBirdIsDrawnOnTheBoxThatTakesItsClick) {
  Tqel_BirdButton& bird = *qel_ControlForm->FMailBird;
  constexpr uint16_t kLetter = sampledata::Rgb565(250, 245, 230);
  for (const bool boxShown : {true, false}) {
    SCOPED_TRACE(boxShown);
    if (!boxShown) qel_ControlForm->CycleMessageBox();
    Dispatch(63, testsupport::Bytes().u32(0).u8(1).s);  // mail waits, none unread
    Frames(14);
    ASSERT_EQ(bird.FFrame, 12);
    ASSERT_EQ(bird.FAllRead, 1);
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
    const plat::TRect frame = bird.FrameRect(), box = bird.ClickRect();
    int letter = 0, inBox = 0;
    int64_t sumX = 0, sumY = 0;
    for (int y = frame.Top; y < frame.Bottom; ++y)
      for (int x = frame.Left; x < 743; ++x)  // left of the bar's own bird button
        if (back_.PixelAt(x, y) == kLetter) {
          ++letter;
          inBox += box.Contains(x, y);
          sumX += x;
          sumY += y;
        }
    ASSERT_GT(letter, 500);
    EXPECT_EQ(inBox, letter);
    Sent();
    PressAt(static_cast<int32_t>(sumX / letter), static_cast<int32_t>(sumY / letter));
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string(1, '\x38')});
  }
}

}  // namespace
