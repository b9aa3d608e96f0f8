#include "gui/widgets/qel_image.h"

#include <gtest/gtest.h>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/gui_test_fakes.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/cursor/qel_cursor_input_host.h"
#include "gui/qel_input_rules.h"

using namespace guitest;
using namespace qel_input;

namespace {

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &manager;
    qel_Cursor = &cursor;
    qel_ItemPicDB = &db;
    qel_BackSurface = &screen;
    qel_CursorIcon = &cursorIcon;
    cursorIcon.Fill(0xFFFF);
    manager.Host = &host;
    window.SetVisible(true);
    manager.AddWindow(&window);
    image.SetBounds(20, 20, 36, 36);
    image.Picture = 1234;
    image.Visible = true;
    image.OnDrop = [this](Tqel_Image* picture, Tqel_HoverTarget* target) {
      EXPECT_EQ(picture, &image);
      drops.push_back(target);
    };
  }
  void TearDown() override {
    manager.RemoveWindow(&window);
    qel_MenuHandler = nullptr;
    qel_Cursor = nullptr;
    qel_ItemPicDB = nullptr;
    qel_BackSurface = nullptr;
    qel_CursorIcon = nullptr;
  }
  // One frame: hover from the mouse point.
  void Frame(int32_t x, int32_t y) {
    manager.MouseMove(0, x, y);
    RunFrame(manager);
  }

  Tqel_MenuHandler manager;
  Tqel_Cursor cursor;
  Tqel_DXSurItemDB db{false};
  plat::Surface screen{800, 600};
  plat::Surface cursorIcon{72, 36};
  class : public Tqel_CursorInputHost {
  } host;
  FakeWindow window{"bag", TRect{100, 100, 300, 300}, 0x1111};
  Tqel_Image image{&window};
  std::vector<Tqel_HoverTarget*> drops;
};

TEST_F(ImageTest, DragPutsTheIconOnTheCursorAndDropsOnce) {
  Frame(130, 130);
  EXPECT_EQ(manager.Hovered, &image);
  EXPECT_EQ(db.FIconCursor, 0);  // drawn: its icon took the first slot
  manager.MouseDown(kButtonLeft, ssLeft, 130, 130);
  EXPECT_TRUE(image.Dragging);
  EXPECT_EQ(manager.Dragged, &image);
  EXPECT_TRUE(cursor.Carrying);
  EXPECT_TRUE(cursor.ShowCarriedIcon);
  // The item's icon (empty here: no archives) went to the travelling picture.
  EXPECT_EQ(cursorIcon.PixelAt(5, 5), 0);
  EXPECT_EQ(cursorIcon.PixelAt(40, 5), 0xFFFF);

  // While dragged the picture is never hovered: over its own slot the
  // target is the window beneath it.
  Frame(131, 131);
  EXPECT_EQ(manager.Hovered, &window);
  manager.MouseUp(kButtonLeft, 0, 131, 131);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], &window);
  EXPECT_FALSE(cursor.Carrying);
  EXPECT_EQ(manager.Dragged, nullptr);

  // A second release without a press fires nothing.
  image.MouseUp(0, 131, 131);
  EXPECT_EQ(drops.size(), 1u);
}

TEST_F(ImageTest, ReleaseOverNothingDropsOnNone) {
  Frame(130, 130);
  manager.MouseDown(kButtonLeft, ssLeft, 130, 130);
  Frame(600, 500);
  manager.MouseUp(kButtonLeft, 0, 600, 500);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], nullptr);
}

TEST_F(ImageTest, CursorResetMidDragFiresExactlyOneDrop) {
  Frame(130, 130);
  manager.MouseDown(kButtonLeft, ssLeft, 130, 130);
  cursor.Reset();
  EXPECT_EQ(drops.size(), 1u);
  EXPECT_FALSE(image.Dragging);
  EXPECT_FALSE(cursor.Carrying);
  // The button is let go afterwards: nothing is dragged any more.
  manager.MouseUp(kButtonLeft, 0, 130, 130);
  EXPECT_EQ(drops.size(), 1u);

  // A drop handler that resets the cursor does not drop twice.
  image.OnDrop = [this](Tqel_Image*, Tqel_HoverTarget* t) {
    drops.push_back(t);
    cursor.Reset();
  };
  Frame(130, 130);
  manager.MouseDown(kButtonLeft, ssLeft, 130, 130);
  manager.MouseUp(kButtonLeft, 0, 130, 130);
  EXPECT_EQ(drops.size(), 2u);
}

TEST_F(ImageTest, DragDisabledPictureOnlyHoversAndDoubleClicks) {
  image.SetDragDisabled(true);
  int32_t clicked = -1;
  image.ClickTag = 9;
  image.OnDblClick = [&](int32_t tag) { clicked = tag; };
  bool started = false;
  image.OnDragStart = [&] { started = true; };
  Frame(130, 130);
  EXPECT_EQ(manager.Hovered, &image);
  EXPECT_EQ(db.FIconCursor, -1);  // the base draws nothing for it
  image.MouseDown(0, 130, 130);
  EXPECT_FALSE(image.Dragging);
  EXPECT_FALSE(started);
  image.DblClick();
  EXPECT_EQ(clicked, 9);
}

}  // namespace
