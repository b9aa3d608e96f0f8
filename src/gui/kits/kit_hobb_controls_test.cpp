// The second kit's small controls and free routines.
#include "gui/kits/kit_hobb_controls.h"

#include "gui/widgets/grid_item_source.h"
#include "gui/kits/kit_widgets_test_support.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/codepage.h"

namespace {

using KitControls = kittest::KitTest;

TEST(KitFormatDurationTest, PartsThatAreNotZeroWithTheirUnits) {
  const auto gbk = [](const char* s) { return plat::Utf8ToGbk(s); };
  struct Case {
    uint32_t seconds;
    const char* text;
  };
  const Case cases[] = {{0, "无"},
                        {3600, "1小时"},
                        {59, "59秒"},
                        {90061, "1天1小时1分1秒"},
                        {86400 * 3 + 120, "3天2分"}};
  for (const Case& k : cases) EXPECT_EQ(FormatDuration(k.seconds), gbk(k.text)) << k.seconds;
}

TEST(KitFindBagItemTest, FirstCarriedEntryOfTheCodeOrMinusOne) {
  class Bags : public TGridItemSource {
   public:
    std::vector<TGridSourceEntry> BagEntries(int bag) const override {
      if (bag != 3) return {{9, 0, 0, 0}};
      return {{5, 0, 0, 0}, {0, 0, 0, 0}, {63068, 1, 0, 0}, {63068, 2, 0, 0}};
    }
  } bags;
  TGridItemSource* saved = qel_GridItemSource;
  qel_GridItemSource = &bags;
  EXPECT_EQ(FindBagItem(static_cast<int16_t>(63068)), 2);
  EXPECT_EQ(FindBagItem(5), 0);
  EXPECT_EQ(FindBagItem(9), -1) << "only the carried items";
  EXPECT_EQ(FindBagItem(7), -1);
  qel_GridItemSource = nullptr;
  EXPECT_EQ(FindBagItem(5), -1);
  qel_GridItemSource = saved;
}

TEST_F(KitControls, ItemPictureOpensItsDescriptionOnceAfterMoreThan400Ms) {
  kittest::RecordingInfoPopup popup;
  THobb_ItemImage image;
  image.SetBounds(40, 60, 36, 36);
  image.SetItem(1201, 3, 2, 500, 0);
  EXPECT_FALSE(image.DragDisabled);
  image.MouseEnter();
  qel_NowTime += 400;
  image.Paint();
  EXPECT_TRUE(popup.shown.empty()) << "400 ms exactly";
  qel_NowTime += 1;
  image.Paint();
  image.Paint();
  ASSERT_EQ(popup.shown.size(), 1u);
  EXPECT_EQ(popup.shown[0], (kittest::InfoCall{1201, 40, 60, 500}));
  qel_NowTime += 1000;  // the mouse stays
  image.Paint();
  EXPECT_EQ(popup.shown.size(), 1u);
  image.MouseLeave();
  image.MouseEnter();
  qel_NowTime += 401;
  image.Paint();
  EXPECT_EQ(popup.shown.size(), 2u);

  // Kinds other than 0 and 2 show nothing.
  image.SetItem(1201, 3, 23, 0, 0);
  image.MouseLeave();
  image.MouseEnter();
  qel_NowTime += 401;
  image.Paint();
  EXPECT_EQ(popup.shown.size(), 2u);
}

TEST_F(KitControls, APressOnAnItemPictureReportsItsTagAndStartsNoDrag) {
  THobb_ItemImage image;
  image.ClickTag = 6;
  image.SetItem(1201, 0, 0, 0, 0);
  std::vector<int32_t> presses;
  image.OnPress = [&](int32_t t) { presses.push_back(t); };
  image.OnRightPress = [&](int32_t t) { presses.push_back(-t); };
  image.MouseDown(0, 0, 0);
  image.RightMouseDown(0, 0, 0);
  EXPECT_EQ(presses, (std::vector<int32_t>{6, -6}));
  EXPECT_FALSE(image.Dragging);
  EXPECT_EQ(manager.Dragged, nullptr);
}

TEST_F(KitControls, TextButtonCentresItsTextLightsUnderTheMouseAndStaysLitOncePressed) {
  THobb_StrBtn button;
  button.SetBounds(300, 200, 100, 20);
  button.SetText(std::string(20, 'a'), 0, 0);
  EXPECT_EQ(button.TextX, 0) << "clamped";
  button.SetText("abcd", 0, 0);
  EXPECT_EQ(button.TextX, 34);
  button.SetText("abcd", 1, 1);
  EXPECT_EQ(button.TextX, 26);
  std::vector<int> ids;
  button.ButtonId = 4;
  button.OnPress = [&](uint8_t id) { ids.push_back(id); };

  MouseAt(310, 205);  // screen coordinates, whatever the parent
  button.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, &button);
  EXPECT_EQ(button.CurrentColor, 0xFFE0);
  MouseAt(10, 5);
  button.PaintAndHitTest(manager);
  EXPECT_EQ(button.CurrentColor, 0xFFFF);
  button.MouseDown(0, 10, 5);
  EXPECT_FALSE(button.Pressed);
  button.MouseDown(0, 310, 205);
  EXPECT_TRUE(button.Pressed);
  EXPECT_EQ(ids, (std::vector<int>{4, 4}));
  button.Active = false;
  manager.Hovered = nullptr;
  MouseAt(310, 205);
  button.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, nullptr);
}

TEST_F(KitControls, TagButtonsReportTheirTagAfterTheirOwnPress) {
  TWidgetHostForm host(0, 0, 100, 100);
  auto* add = new THobb_AddButton(&host);
  auto* tab = new THobb_TabButton(&host);
  add->ClickTag = 2;
  tab->ClickTag = 5;
  std::vector<int32_t> tags;
  add->OnTagPress = [&](int32_t t) { tags.push_back(t); };
  add->OnTagRightPress = [&](int32_t t) { tags.push_back(-t); };
  tab->OnTagPress = [&](int32_t t) { tags.push_back(t); };
  add->MouseDown(0, 0, 0);
  EXPECT_EQ(add->Pressed, 1);
  add->RightMouseDown(0, 0, 0);
  tab->MouseDown(0, 0, 0);
  EXPECT_EQ(host.ClickTag, 5) << "the tab's own press ran first";
  EXPECT_EQ(tags, (std::vector<int32_t>{2, -2, 5}));
}

TEST_F(KitControls, ShowBarReportsItsIdAndIsPressedOnlyInside) {
  THobb_ShowBar bar(nullptr, -1);
  bar.SetBounds(100, 100, 80, 40);
  bar.BarId = 3;
  int pressed = 0;
  bar.OnPress = [&](uint8_t id) { pressed += id; };
  MouseAt(150, 120);
  bar.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, &bar);
  bar.MouseDown(0, 10, 10);
  EXPECT_FALSE(bar.Pressed);
  bar.MouseDown(0, 150, 120);
  EXPECT_TRUE(bar.Pressed);
  EXPECT_EQ(pressed, 6);
}

}  // namespace
