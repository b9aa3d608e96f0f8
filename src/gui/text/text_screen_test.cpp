// A screen of the text widgets drawn with the readable sample fonts and
// written as "text_screen.bmp" in the working folder (the build folder under
// ctest), so that a person can check that Chinese and Latin text reads well.
#include <gtest/gtest.h>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "foundation/files/resource_paths.h"
#include "foundation/text/common_ini.h"
#include "platform/codepage.h"
#include "sampledata/font_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"
#include "foundation/tables/item_table.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Gbk;

// Pixels of colour c inside a rectangle.
int CountColour(const plat::Surface& s, plat::TRect r, uint16_t c) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += s.PixelAt(x, y) == c;
  return n;
}

class Window : public Tqel_Form {
 public:
  Window() {
    SetBounds(20, 20, 760, 560);
    Visible = true;
  }
  TPoint GetClientOrigin() override { return TPoint{Left + 10, Top + 10}; }
  TRect GetClientRect() override { return TRect{0, 0, Width - 20, Height - 20}; }
  void Paint() override {
    qel_BackSurface->FillRect(plat::Rect(Left, Top, Left + Width, Top + Height), 0x2945);
  }
  void PaintAndHitTest(Tqel_MenuHandler& h) override {
    Paint();
    Tqel_Form::PaintAndHitTest(h);
  }
};

TEST(TextScreen, LabelsButtonAndEditorsReadWellWithTheSampleFonts) {
  testsupport::TempDir dir;
  const std::string oldShare = qel_SharePath;
  sampledata::WriteFontFiles(dir.str(), 0, sampledata::BuildFontImages(0));
  qel_SharePath = dir.str();
  qel_ChineseType = 0;
  LoadFonts();
  Tqel_Chinese renderer;
  qel_Chinese = &renderer;
  plat::Surface screen(800, 600);
  screen.Fill(0x0008);
  qel_BackSurface = &screen;
  // A two-frame button strip and a caret picture.
  sampledata::UiPicture strip = sampledata::SolidPicture("btn", 192, 28, 0xBDF7);
  for (int x = 96; x < 192; ++x)
    for (int y = 0; y < 28; ++y) strip.pixels[y * 192 + x] = 0x8C71;
  testsupport::UiPicCache pics({strip, sampledata::SolidPicture("crt003", 1, 24, 0xFFFF)});
  const int button = pics.db().IndexOfPic("btn");
  LoadItemTableFromData(nullptr, nullptr, nullptr);
  BuildItemCodeIndex();

  {
    Tqel_MenuHandler handler;
    Window w;
    struct Line {
      uint8_t font, style;
      uint16_t colour;
      const char* text;
    };
    const Line lines[] = {
        {0, 0, 0xFFFF, "小号 Small plain: 欢迎来到武林江湖！Welcome, 123."},
        {0, 1, 0xFFE0, "小号 Small outlined: 侠客行走天下 Hero's road"},
        {0, 2, 0x07FF, "小号 Small shadowed: 门派 师父 武功 ABC xyz"},
        {1, 0, 0xFFFF, "中号 Medium plain: 江湖风云 Jianghu 2024"},
        {1, 1, 0xF800, "中号 Medium outlined: 刀剑如梦 Sword"},
        {1, 2, 0x07E0, "中号 Medium shadowed: 少林武当 Shaolin"},
        {2, 0, 0xFFFF, "大号 Large plain: 笑傲江湖 Smile"},
        {2, 1, 0xFD55, "大号 Large outlined: 天下第一 No.1"},
        {2, 2, 0xC618, "大号 Large shadowed: 华山论剑 Duel"},
    };
    int32_t y = 0;
    std::vector<Tqel_Label*> labels;
    for (const Line& l : lines) {
      auto* label = new Tqel_Label(&w);
      label->Visible = true;
      label->TextStyle = l.style;
      label->SetFontType(l.font);
      label->SetFontColor(l.colour);
      label->SetBackColor(0);
      label->SetCaption(Gbk(l.text));
      label->SetPos(10, y);
      y += label->Height + 8;
      labels.push_back(label);
    }
    auto* ok = new Tqel_Button(&w);
    ok->Visible = true;
    ok->Picture = button;
    ok->SetBounds(10, y + 10, 96, 28);
    ok->SetCaption(Gbk("确定 OK"));
    auto* chat = new Tqel_Editor(&w);
    chat->Visible = true;
    chat->SetFontType(0);
    chat->Caption = Gbk("说：");
    chat->SetBounds(130, y + 10, 600, 28);
    for (char c : Gbk("大家好，我在武林中 Hello ")) chat->KeyPress(static_cast<uint8_t>(c));
    chat->SetText(chat->Text + std::string("\0\x0C\x5A\x01\x02\x03", 6));
    chat->Focused = true;
    qel_NowTime = 1000;
    auto* big = new Tqel_Editor(&w);
    big->Visible = true;
    big->SetFontType(2);
    big->Caption = Gbk("名字");
    big->SetBounds(10, y + 50, 400, 30);
    for (char c : Gbk("令狐冲 Linghu")) big->KeyPress(static_cast<uint8_t>(c));
    auto* pass = new Tqel_PasswdEditor(&w);
    pass->Visible = true;
    pass->SetBounds(430, y + 50, 200, 30);
    pass->SetText("secret");

    w.PaintAndHitTest(handler);

    for (Tqel_Label* l : labels) {
      const TRect r = l->ScreenRect();
      EXPECT_GT(CountColour(screen, plat::Rect(r.Left, r.Top, r.Right, r.Bottom), l->FontColor),
                l->Width / 2)
          << l->Caption;
    }
    const TRect b = ok->ScreenRect();
    EXPECT_GT(CountColour(screen, plat::Rect(b.Left, b.Top, b.Right, b.Bottom), 0x0841), 40);
    const TRect e = chat->ScreenRect();
    EXPECT_GT(CountColour(screen, plat::Rect(e.Left, e.Top, e.Right, e.Bottom), 0xFFFF), 100);
    EXPECT_GT(CountColour(screen, plat::Rect(e.Left, e.Top, e.Right, e.Bottom), 0xFFE0), 30);
    EXPECT_EQ(pass->Mask, "******");
    EXPECT_TRUE(testsupport::WriteBmp565("text_screen.bmp", screen));
  }

  qel_NowTime = 0;
  qel_CachePicDB = nullptr;
  qel_BackSurface = nullptr;
  qel_Chinese = nullptr;
  ReleaseFonts();
  qel_SharePath = oldShare;
}

}  // namespace
