// The item pictures of the running client, in-process: the main window on a
// headless display logs a returning player in at the test server and enters
// the game stage; the item picture cache exists from the stage's entry,
// goes with the surfaces when the window loses the focus and comes back
// with them, and draws every sample item's pictures from the sample data.
// The clock is stepped, never slept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "platform/display.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "platform/surface.h"
#include "sampledata/sampledata.h"
#include "sampledata/ui_picture_writers.h"
#include "testserver/testserver.h"
#include "tests/e2e/game_pictures_gallery.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

class GamePicturesE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::CopySampleData(data_.path());
    plat::SetExeFolderForTest(data_.str());
    InitResourcePaths();
    plat::SetMessageBoxLogger([this](const std::string& text) { boxes_.push_back(text); });
    qel_FullScreen = false;
    qel_GMMode = false;
    qel_ShowContract = false;
    ASSERT_TRUE(server_.Start(0));
    form_ = std::make_unique<TForm1>(
        [this](plat::WindowMode, std::string&) {
          auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
          display_ = d.get();
          return d;
        },
        [this] { return clock_; });
  }
  void TearDown() override {
    form_.reset();
    plat::SetMessageBoxLogger({});
    plat::SetExeFolderForTest("");
  }
  void Frame() {
    server_.Poll(0);
    std::vector<plat::InputEvent> events;
    display_->PumpEvents(events);
    form_->DXTimer1Timer(events);
    clock_ += 20;
    server_.Poll(0);
  }
  void Key(int32_t key) {
    plat::InputEvent e;
    e.key = key;
    e.kind = plat::InputEvent::Kind::KeyDown;
    display_->QueueEvent(e);
    e.kind = plat::InputEvent::Kind::KeyUp;
    display_->QueueEvent(e);
    for (int i = 0; i < 5; ++i) Frame();
  }
  void Type(const std::string& text) {
    plat::InputEvent e;
    e.kind = plat::InputEvent::Kind::Text;
    e.text = text;
    display_->QueueEvent(e);
    for (int i = 0; i < 5; ++i) Frame();
  }

  testsupport::TempDir data_;
  testserver::TestServer server_{testserver::Scenario::Accounts};
  std::unique_ptr<TForm1> form_;
  plat::HeadlessDisplay* display_ = nullptr;
  uint32_t clock_ = 432000;
  std::vector<std::string> boxes_;
};

TEST_F(GamePicturesE2E, TheCacheLivesWithTheGameStageAndItsSurfacesAndDrawsTheSampleItems) {
  ASSERT_EQ(form_->FormCreate({"-gwsip", "127.0.0.1", "-gwsport", std::to_string(server_.Port())}),
            TStartResult::Running);
  Frame();
  EXPECT_EQ(qel_ItemPicDB, nullptr);  // not before the game
  Key(' ');
  ASSERT_EQ(qel_StageCtrl->Stage(), kStageLogin);
  Type("veteran");
  Key('\t');
  Type("secret2");
  Key('\r');
  for (int i = 0; i < 3000 && qel_StageCtrl->Stage() != kStageGame; ++i) Frame();
  ASSERT_EQ(qel_StageCtrl->Stage(), kStageGame);

  // Made by the stage's entry, sized for the display's ample video memory.
  ASSERT_NE(qel_ItemPicDB, nullptr);
  EXPECT_TRUE(qel_ItemPicDB->FAtlasOn);
  EXPECT_EQ(qel_ItemPicDB->FIconSlotCount, 200);
  EXPECT_EQ(qel_ItemPicDB->FMapSlotCount, 80);
  // Losing the focus takes the surfaces and the cache with them; in a
  // window they are made again in the same frame, with a fresh cache.
  plat::Surface scratch(64, 64);
  qel_ItemPicDB->DrawItemIcon(scratch, 0, 0, 11001, true);
  EXPECT_EQ(qel_ItemPicDB->FIconCursor, 0);
  display_->SetActive(false);
  Frame();
  ASSERT_NE(qel_ItemPicDB, nullptr);
  EXPECT_EQ(qel_ItemPicDB->FIconCursor, -1);
  display_->SetActive(true);
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_NE(qel_ItemPicDB, nullptr);

  // Every sample item's icon, big picture, map picture and shadow, drawn
  // by the program's cache from the sample archives.
  const gamepictures::GalleryResult gallery =
      gamepictures::DrawSampleItemGallery(*qel_ItemPicDB, "item_pictures.bmp");
  EXPECT_TRUE(gallery.iconsMissing.empty()) << gallery.iconsMissing.front();
  EXPECT_TRUE(gallery.picturesMissing.empty()) << gallery.picturesMissing.front();
  EXPECT_TRUE(gallery.mapsMissed.empty()) << gallery.mapsMissed.front();
  // The cake's icon comes from "pic\add3.mrg", framed in gold there.
  EXPECT_EQ(gallery.overriddenFrame, sampledata::Rgb565(250, 210, 60));
  EXPECT_TRUE(boxes_.empty());

  // The program's end takes the cache with the stage.
  form_.reset();
  EXPECT_EQ(qel_ItemPicDB, nullptr);
}

}  // namespace
