// The small shared widgets: the channel button's cycle under the link, GM
// and region flags, the close button's delayed hide, the card and cart
// buttons' presses and looks, and the martial-arts label's hit rectangle
// and colours.
#include "windows/hud/small_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "windows/hud/control_bar_host.h"

namespace {

constexpr uint32_t kButtonsNow = 700000;

class ChannelLinkHost : public TControlBarHost {
 public:
  bool GameMaster() const override { return gm; }
  bool CrossServerLink() const override { return cross; }
  bool RestrictedLink() const override { return event; }
  bool gm = false, cross = false, event = false;
};

class SmallButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = kButtonsNow;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    savedHost = qel_ControlBarHost;
    qel_ControlBarHost = &host;
    savedRegions = qel_RegionFlags;
    window.SetBounds(100, 100, 300, 200);
    window.SetVisible(true);
    manager.AddWindow(&window);
  }
  void TearDown() override {
    manager.RemoveWindow(&window);
    qel_RegionFlags = savedRegions;
    qel_ControlBarHost = savedHost;
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  ChannelLinkHost host;
  TControlBarHost* savedHost = nullptr;
  std::array<uint8_t, 3> savedRegions{};
  Tqel_Form window;
};

TEST_F(SmallButtons, TheChannelButtonCyclesByLinkGmAndRegionFlags) {
  const struct {
    bool gm, cross, event, regions;
    std::vector<const char*> captions;  // after each press, from channel 0
  } cases[] = {
      {true,
       false,
       false,
       true,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "千里传音"}},
      {true,
       false,
       false,
       false,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心",
        "天外飞仙", "千里传音"}},
      {false,
       false,
       false,
       false,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心",
        "千里传音"}},
      {false, true, false, false, {"桌频交谈", "队伍交谈", "千里传音"}},
      {false, true, true, true, {"传音入密", "轻声细语", "门派交谈"}},
  };
  for (const auto& c : cases) {
    host.gm = c.gm, host.cross = c.cross, host.event = c.event;
    qel_RegionFlags = c.regions ? std::array<uint8_t, 3>{1, 1, 0} : std::array<uint8_t, 3>{};
    Tqel_DlgButton button(&window);
    button.FChatEditor = &window;
    std::vector<int32_t> told;
    button.OnChannelChanged = [&](int32_t n) { told.push_back(n); };
    EXPECT_EQ(button.Caption, plat::Utf8ToGbk("千里传音"));
    for (size_t i = 0; i < c.captions.size(); ++i) {
      button.MouseDown(0, 0, 0);
      EXPECT_EQ(plat::GbkToUtf8(button.Caption), c.captions[i]) << "press " << i;
    }
    EXPECT_EQ(told.size(), c.captions.size());
    EXPECT_EQ(manager.Focused, &window) << "the bar's editor takes the focus";
    manager.SetFocus(nullptr);
  }
}

TEST_F(SmallButtons, TheCloseButtonHidesItsWindowAQuarterSecondAfterThePress) {
  for (bool leaves : {false, true}) {
    auto* close = new Tqel_CloseButton(&window);
    close->SetBounds(10, 10, 16, 16);
    close->FLeavesWindowOpen = leaves;
    int pressed = 0;
    close->OnPress = [&] { ++pressed; };
    EXPECT_EQ(close->Tag, 9);
    close->MouseDown(0, 0, 0);
    EXPECT_EQ(pressed, 1) << "the press event runs at once";
    close->Paint();
    qel_NowTime += 251;
    close->Paint();
    EXPECT_EQ(close->Pressed, 0);
    manager.ProcessQueues();
    EXPECT_EQ(window.Visible, leaves) << (leaves ? "the list dialog closes itself" : "hidden");
    window.SetVisible(true);
    delete close;
  }
}

TEST_F(SmallButtons, CardAndCartButtonsReportTheirTagOncePerPress) {
  Tqel_CardButton card(&window);
  card.ClickTag = 4;
  std::vector<std::string> events;
  card.OnPress = [&] { events.push_back("press"); };
  card.FOnCardClick = [&](int32_t tag) { events.push_back("card" + std::to_string(tag)); };
  card.MouseDown(0, 0, 0);
  card.MouseDown(0, 0, 0);  // within 250 ms: ignored
  EXPECT_EQ(events, std::vector<std::string>{"card4"});
  qel_NowTime += 251;
  card.Paint();
  card.MouseDown(0, 0, 0);
  EXPECT_EQ(events.size(), 2u);

  events.clear();
  TMorv_CartButton cart(&window);
  cart.ClickTag = 2;
  cart.OnPress = [&] { events.push_back("press"); };
  cart.FOnTagClick = [&](int32_t tag) { events.push_back("tag" + std::to_string(tag)); };
  cart.MouseDown(0, 0, 0);
  cart.MouseDown(0, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"press", "tag2"}));
}

TEST_F(SmallButtons, HintsAreYellowBoxesAndTheCartCaptionShowsBelowOnHover) {
  texttest::FixtureFonts fonts;
  back.Fill(0);
  Tqel_CardButton card(&window);
  card.SetBounds(20, 30, 36, 36);
  card.Hint = "Go";
  card.ShowHint();
  // (120, 130), 8 x 2 + 4 = 20 wide, 19 high.
  EXPECT_EQ(back.PixelAt(120, 130), 0xFFE0);
  EXPECT_EQ(back.PixelAt(139, 148), 0xFFE0);
  EXPECT_EQ(back.PixelAt(140, 130), 0);
  EXPECT_EQ(texttest::SmallHalfAt(back, 122, 132, 0x0841), 'G');

  back.Fill(0);
  TMorv_CartButton cart(&window);
  cart.SetBounds(200, 20, 36, 36);
  cart.SetCaption("Up");
  cart.SetVisible(true);
  manager.SetMousePos(100 + 210, 100 + 30);
  cart.PaintAndHitTest(manager);
  EXPECT_EQ(texttest::SmallHalfAt(back, 100 + cart.CaptionX, 100 + cart.CaptionY + 30, 0x0841),
            'U');
  EXPECT_EQ(manager.Hovered, nullptr) << "no picture: nothing opaque under the mouse";
  back.Fill(0);
  manager.SetMousePos(0, 0);
  cart.PaintAndHitTest(manager);
  EXPECT_EQ(texttest::SmallHalfAt(back, 100 + cart.CaptionX, 100 + cart.CaptionY + 30, 0x0841), -1);
}

TEST_F(SmallButtons, TheMartialArtsLabelIsTwoLinesHighWhenItsCaptionIsLong) {
  Tqel_WugonLabel label(&window);
  label.SetPos(10, 20);
  label.FColumns = 6;
  label.SetCaption("short");
  EXPECT_EQ(label.HitRect(), (TRect{110, 120, 158, 135}));
  label.SetCaption("longer!");
  EXPECT_EQ(label.HitRect(), (TRect{110, 120, 158, 150}));

  int clicked = -1;
  label.ClickTag = 7;
  label.FOnLabelClick = [&](int32_t tag) { clicked = tag; };
  label.MouseDown(0, 0, 0);
  EXPECT_EQ(clicked, 7);
  label.SetSelected(true);
  EXPECT_EQ(label.FontColor, label.FSelectedColor);
  label.MouseEnter();
  EXPECT_EQ(label.FontColor, label.FHoverColor);
  EXPECT_EQ(label.Transparent, 0);
  label.MouseLeave();
  EXPECT_EQ(label.FontColor, label.FSelectedColor);
  EXPECT_EQ(label.Transparent, 1);
  label.SetVisible(true);
  manager.SetMousePos(112, 140);
  label.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, &label);
}

}  // namespace
