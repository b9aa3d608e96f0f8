// The second kit's choice and hint panels through the window manager.
#include "gui/kits/hobb_select_form.h"

#include <string>

#include "gui/kits/kit_widgets_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"

namespace {

class KitPanels : public kittest::KitTest {
 protected:
  void TearDown() override {
    THobb_ShowHint::FreeGlobal();
    KitTest::TearDown();
  }
};

TEST_F(KitPanels, ALongChoiceTakesTwoLinesAndPushesTheLaterRowsDown) {
  THobb_SelectForm panel;
  manager.AddWindow(&panel);
  panel.Show({"stake", "10", std::string(25, 'w'), "100"}, {});
  ASSERT_EQ(panel.Rows.size(), 4u);
  EXPECT_EQ(panel.Rows[0].Color, 0x001Fu);
  EXPECT_EQ(panel.Rows[1].Color, 0x0841u);
  EXPECT_EQ(panel.Rows[1].X, (194 - 16) / 2);
  EXPECT_EQ(panel.Rows[1].Y, 60);
  const THobb_StrList& wide = panel.Rows[2];
  EXPECT_EQ((std::vector<int32_t>{wide.X, wide.Y, wide.W, wide.H}),
            (std::vector<int32_t>{12, 80, 170, 40}));
  EXPECT_EQ(panel.Rows[3].Y, 40 + 60 + 20);
  EXPECT_EQ(manager.ModalWindow, &panel);
  manager.RemoveWindow(&panel);
}

TEST_F(KitPanels, HoverSelectsAChoiceNeverTheTitleAndAPressReportsIt) {
  THobb_SelectForm panel;
  manager.AddWindow(&panel);
  std::vector<std::pair<int32_t, int32_t>> chosen;
  panel.Show({"title", "one", "two"},
             [&](int32_t mode, int32_t c) { chosen.emplace_back(mode, c); });
  MouseAt(300 + 97, 200 + 45);  // on the title
  panel.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, &panel);
  EXPECT_EQ(panel.Selected, 0);
  panel.MouseDown(0, manager.MouseX, manager.MouseY);
  EXPECT_TRUE(chosen.empty()) << "nothing hovered yet";
  MouseAt(300 + 97, 200 + 85);  // on "two"
  panel.PaintAndHitTest(manager);
  MouseAt(300 + 5, 200 + 150);  // off every row: the selection stays
  panel.PaintAndHitTest(manager);
  EXPECT_EQ(panel.Selected, 2);
  panel.MouseDown(0, manager.MouseX, manager.MouseY);
  EXPECT_EQ(chosen, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
  EXPECT_FALSE(panel.Shown);
  EXPECT_FALSE(manager.Modal);
  manager.Hovered = nullptr;
  panel.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, nullptr) << "a hidden panel takes no hover";
  manager.RemoveWindow(&panel);
}

TEST_F(KitPanels, SelectedChoiceIsDrawnGreen) {
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  THobb_SelectForm panel;
  panel.Show({"title", "one", "two"}, {});
  MouseAt(300 + 97, 200 + 65);
  back.Fill(0);
  panel.PaintAndHitTest(manager);
  panel.PaintAndHitTest(manager);
  int green = 0, blue = 0;
  for (int32_t y = 200; y < 200 + 120; ++y)
    for (int32_t x = 300; x < 300 + 194; ++x) {
      green += back.PixelAt(x, y) == 0x07E0;
      blue += back.PixelAt(x, y) == 0x001F;
    }
  EXPECT_GT(green, 10);
  EXPECT_GT(blue, 10) << "the title";
  qel_BackSurface = nullptr;
}

TEST_F(KitPanels, HintPanelStaysOnScreenAroundTheMouseAndShowsOnlyLinesItHolds) {
  struct Case {
    int32_t mx, my, left, top;
  };
  const Case cases[] = {{10, 10, 0, 0}, {790, 590, 484, 312}, {400, 300, 242, 156}};
  for (const Case& k : cases) {
    MouseAt(k.mx, k.my);
    THobb_ShowHint::Show({"a"}, 1);
    EXPECT_EQ(qel_ShowHint->Left, k.left) << k.mx;
    EXPECT_EQ(qel_ShowHint->Top, k.top) << k.my;
  }
  EXPECT_EQ(manager.WindowCount, 1) << "one panel";
  EXPECT_EQ(manager.ModalWindow, qel_ShowHint);

  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("line " + std::to_string(i));
  THobb_ShowHint::Show(twelve, 12);
  EXPECT_EQ(qel_ShowHint->LastLine, 10);
  EXPECT_EQ(qel_ShowHint->Lines[9], "line 9");
  THobb_ShowHint::Show({"only", std::string(200, 'x')}, 5);
  EXPECT_EQ(qel_ShowHint->LastLine, 2) << "the caller's array holds two";
  EXPECT_EQ(qel_ShowHint->Lines[1].size(), 128u);
  EXPECT_EQ(qel_ShowHint->Lines[2], "");

  qel_ShowHint->CloseButton->MouseDown(0, 0, 0);
  EXPECT_FALSE(qel_ShowHint->Shown);
  EXPECT_FALSE(manager.Modal);
}

}  // namespace
