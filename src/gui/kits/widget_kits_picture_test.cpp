// The two widget kits as the player sees them, on one 800 x 600 screen
// written as "widget_kits.bmp" in the working folder (the build folder
// under ctest), with the sample data's fonts, item pictures and the games'
// archive: a list box, the choose dialog with its list open, the choice and
// hint panels, an item grid with the second kit's controls and scroll
// track, and the games' buttons, sheet cells and message box drawn into the
// frame buffer under the windows. Each part is checked on pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/kits/kit_common.h"
#include "gui/kits/kit_game_widgets.h"
#include "gui/kits/kit_hobb_ani.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/kits/kit_item_grid.h"
#include "gui/kits/kit_list_box.h"
#include "gui/kits/kit_widget_hosts.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/sample_widgets_fixture.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/derived_widget_pictures.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/widget_kit_pictures.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/ui_pic_cache.h"

namespace {

constexpr uint16_t kKitGalleryBack = 0x2104;

std::vector<sampledata::UiPicture> KitPictures() {
  std::vector<sampledata::UiPicture> all = sampledata::WidgetKitPictures();
  for (auto* more : {&sampledata::GameStagePictures, &sampledata::SharedDialogPictures,
                     &sampledata::DerivedWidgetPictures, &sampledata::CraftingPictures,
                     &sampledata::LoginFormPictures})
    for (auto& p : more()) all.push_back(std::move(p));
  return all;
}

class WidgetKitsPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = 300000;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
  }
  void TearDown() override {
    THobb_ShowHint::FreeGlobal();
    while (manager.Windows.Count() > 0) manager.RemoveWindow(manager.Windows.Items(0));
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  int Count(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t c) const {
    int n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) n += back.PixelAt(x, y) == c;
    return n;
  }
  template <class W>
  W* Window(std::unique_ptr<W> w) {
    W* raw = w.get();
    manager.AddWindow(raw);
    raw->SetVisible(true);
    windows.push_back(std::move(w));
    return raw;
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  std::vector<std::unique_ptr<Tqel_Form>> windows;
};

TEST_F(WidgetKitsPicture, BothKitsAsThePlayerSeesThem) {
  widgettest::SampleDataForWidgets data;
  testsupport::UiPicCache pictures(KitPictures(), 2000000);
  const auto gbk = [](const char* s) { return plat::Utf8ToGbk(s); };

  // A list box with coloured items, one selected.
  auto* listHost = Window(std::make_unique<TWidgetHostForm>(10, 10, 263, 312));
  auto* list = new TB_ListBox(listHost);
  const char* names[] = {"张三丰", "令狐冲", "黄蓉", "郭靖", "小龙女", "杨过", "乔峰", "段誉"};
  for (int i = 0; i < 24; ++i) list->AddItem(gbk(names[i % 8]) + " " + std::to_string(i + 1));
  list->SetItemColor(2, 0xF800);
  list->MouseDown(0, 10 + 20, 10 + 10 + 16 * 3 + 5);
  listHost->SetVisible(true);  // the box shows with its window

  // The choose dialog with its list open, the thumb one step down.
  auto* choose = Window(std::make_unique<TB_ChooseForm>());
  choose->SetBounds(290, 10, 254, 240);
  choose->Ask(gbk("选择门派"), {});
  const char* sects[] = {"少林", "武当", "峨眉", "昆仑", "崆峒", "华山",
                         "丐帮", "明教", "逍遥", "天山", "全真", "古墓"};
  for (const char* s : sects) choose->AddChoice(gbk(s));
  choose->Box->SetText(gbk("武当"));
  TB_SelectForm* sectList = choose->Box->List;
  // Under the combo box at the dialog's new place.
  sectList->Left = 290 + 50;
  sectList->Top = 10 + 70 + 32;
  manager.AddWindow(sectList);
  sectList->SetVisible(true);
  sectList->ScrollDown();

  // The choice panel with the second choice hovered.
  auto* panel = Window(std::make_unique<THobb_SelectForm>());
  panel->Left = 590;
  panel->Top = 10;
  panel->Show({gbk("请选择赌注"), gbk("一百两"), gbk("一千两"), gbk("一万两")}, {});

  // The hint panel at the bottom right.
  manager.MouseX = 790;
  manager.MouseY = 590;
  THobb_ShowHint::Show({gbk("本周商城新品上架"), gbk("购满一千元宝赠送坐骑"), gbk("限时八折")}, 3);

  // An item grid and the second kit's controls and scroll control.
  auto* gridHost = Window(std::make_unique<TKitObjectHostForm>(10, 335, 270, 255));
  auto* grid = new TB_ItemGrid(gridHost);
  grid->SetLayout(5, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) grid->CellRects[r][c] = TB_CellRect{5 + 40 * c, 5 + 40 * r, 36, 36};
  const uint16_t items[] = {11001, 11002, 12001, 13001, 21001, 31001, 34001};
  for (uint16_t code : items) grid->AddItem(TB_ItemEntry{code, 0, 1});
  auto* scroll = gridHost->Own(std::make_unique<THobb_Scroll2>(gridHost, 1));
  scroll->Layout(250, 0, 10, 200);
  scroll->SetPageSize(2);
  scroll->SetMax(4);
  scroll->ScrollDown();
  gridHost->OnPaintLayer = [scroll] { scroll->Draw(); };
  auto* strBtn = new THobb_StrBtn(gridHost);
  strBtn->SetBounds(20, 335 + 100, 200, 20);
  strBtn->SetText(gbk("购买"), 1, 0);
  strBtn->Pressed = true;
  auto* bar = new THobb_ShowBar(gridHost, KitPic("ash013"));
  bar->SetBounds(20, 335 + 130, 194, 60);
  bar->SetText(gbk("剩余时间 ") + FormatDuration(90061));

  // The games' widgets in the frame buffer: three buttons on their frames,
  // sheet cells, the message box and a label.
  for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i)
    qel_FrameBuffer.FPixels[i] = kKitGalleryBack;
  Tqel_MrgFile archive(sampledata::kGameKitArchive);
  std::vector<std::unique_ptr<TB_SGameBtn>> buttons;
  for (int f = 0; f < 3; ++f) {
    buttons.push_back(std::make_unique<TB_SGameBtn>(&archive, sampledata::kGameButtonEntry));
    buttons.back()->SetBounds(290 + 52 * f, 500, 48, 24);
    buttons.back()->Mode = f == 2 ? TSGameBtnMode::Toggle : TSGameBtnMode::Push;
  }
  buttons[1]->Press(0, 0);
  buttons[2]->Press(0, 0);
  std::vector<std::unique_ptr<THobb_Ani>> cells;
  for (int k = 0; k < 8; ++k) {
    cells.push_back(std::make_unique<THobb_Ani>(archive, sampledata::kGameSheetEntry, 4, 2));
    cells.back()->Start(290 + 24 * k, 535, 0, 0);
    for (int s = 0; s <= k; ++s) {
      cells.back()->Step();
      qel_NowTime += 1;
    }
    cells.back()->Draw();
  }
  TB_SGameMsgForm box;
  box.X = 286;
  box.Y = 300;
  box.Show(gbk("对方请求和棋，是否同意？"), TSGameMsgButtons::OkCancel, 1, {});
  TB_SGameLabel label;
  label.SetBounds(290, 570, 200, 20);
  label.Text = gbk("轮到你了 ") + std::to_string(15);
  label.FontColor = 0xFFE0;
  for (auto& b : buttons) b->PaintAndHitTest(manager);
  box.PaintAndHitTest(manager);
  label.Draw();

  // The scene under the windows, then the windows.
  {
    plat::SurfaceLock lock = back.Lock();
    for (int32_t y = 0; y < kFrameHeight; ++y)
      std::memcpy(reinterpret_cast<uint8_t*>(lock.Bits) + static_cast<size_t>(y) * lock.Pitch,
                  qel_FrameBuffer.FPixels + static_cast<size_t>(y) * kFrameWidth, 2 * kFrameWidth);
    back.Unlock();
  }
  manager.MouseX = 590 + 97;
  manager.MouseY = 10 + 65;
  manager.PaintAll();
  manager.PaintAll();
  EXPECT_TRUE(testsupport::WriteBmp565("widget_kits.bmp", back));

  // The list box: default-coloured names, the red item, the selected row.
  EXPECT_GT(Count(20, 20, 246, 300, 0x0841), 300) << "list names";
  EXPECT_GT(Count(20, 20 + 32, 246, 20 + 48, 0xF800), 30) << "red item";
  EXPECT_GT(Count(20, 20 + 48, 246, 20 + 64, 0x07FF), 300) << "selected row";
  // The choose dialog's blue title and its open list of sects.
  EXPECT_GT(Count(290, 30, 544, 50, 0x001F), 30) << "title";
  const TRect l = sectList->GetBounds();
  EXPECT_GT(Count(l.Left + 8, l.Top + 8, l.Left + 138, l.Top + 188, 0x001F), 300) << "sects";
  EXPECT_EQ(sectList->TopIndex, 1);
  // The choice panel: blue title, the hovered choice green.
  EXPECT_EQ(panel->Selected, 1);
  EXPECT_GT(Count(590, 50, 784, 70, 0x001F), 30) << "panel title";
  EXPECT_GT(Count(590, 70, 784, 90, 0x07E0), 30) << "hovered choice";
  // The hint panel's yellow lines.
  ASSERT_NE(qel_ShowHint, nullptr);
  EXPECT_GT(Count(484 + 20, 312 + 30, 800, 312 + 100, 0xFFE0), 150) << "hint lines";
  // The item icons, the lit text button and the bar's caption.
  EXPECT_GT(200 * 80 - Count(15, 340, 215, 420, kKitGalleryBack), 2000) << "icons";
  EXPECT_GT(Count(20, 435, 220, 455, 0xFFE0), 30) << "pressed text button";
  EXPECT_GT(Count(40, 480, 214, 500, 0xFFFF), 30) << "bar caption";
  // The games: each button on its frame, each sheet cell, the box's text.
  for (int f = 0; f < 3; ++f)
    EXPECT_EQ(back.PixelAt(290 + 52 * f + 24, 512), sampledata::GameButtonFrameColour(f)) << f;
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(back.PixelAt(290 + 24 * k + 12, 535 + 20), sampledata::GameSheetCellColour(k)) << k;
  EXPECT_GT(Count(286, 320, 482, 360, 0x0841), 50) << "message text";
  EXPECT_EQ(Count(286, 320, 482, 340, 0x0000), 0) << "the text on the box, not on a black bar";
  EXPECT_GT(Count(290, 570, 480, 590, 0xFFE0), 30) << "label";
}

}  // namespace
