// The derived widgets as the player sees them, on one 800 x 600 screen
// written as "derived_widgets.bmp" in the working folder (the build folder
// under ctest), drawn with the sample data's own fonts, item pictures and
// item table: an item grid of the sample role's bags, a markup list, both
// memos holding Chinese, a track scroll bar and a mailbox page. Each part is
// checked on pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/scroll_list_box.h"
#include "gui/widgets/special_list_boxes.h"
#include "gui/widgets/sample_widgets_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/derived_widget_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"
#include "testserver/role_data.h"
#include "world/items/item_picture_names.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kWidgetGalleryBack = 0x2104;

class DerivedWidgetsPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = 200000;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
  }
  void TearDown() override {
    while (manager.Windows.Count() > 0) manager.RemoveWindow(manager.Windows.Items(0));
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  TWidgetHostForm* Host(int32_t left, int32_t top, int32_t width, int32_t height) {
    hosts.push_back(std::make_unique<TWidgetHostForm>(left, top, width, height));
    manager.AddWindow(hosts.back().get());
    return hosts.back().get();
  }
  int Count(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t c) const {
    int n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) n += back.PixelAt(x, y) == c;
    return n;
  }
  int Differing(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t c) const {
    return (x1 - x0) * (y1 - y0) - Count(x0, y0, x1, y1, c);
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  std::vector<std::unique_ptr<TWidgetHostForm>> hosts;
};

TEST_F(DerivedWidgetsPicture, GridListsMemosBarAndMailboxAsThePlayerSeesThem) {
  widgettest::SampleDataForWidgets data;
  testsupport::UiPicCache pictures(sampledata::DerivedWidgetPictures(), 2000000);
  const auto gbk = [](const char* s) { return plat::Utf8ToGbk(s); };

  // The grid of the sample role's bags.
  Tqel_Role role;
  for (const testserver::RoleItem& item : testserver::MakeSampleRole(7).Items)
    role.AddItem(item.Code, item.Value, item.Grade, 0);
  TWidgetHostForm* bags = Host(10, 10, 250, 205);
  auto* grid = new TMorv_Grid(bags);
  grid->SetBounds(5, 25, 240, 170);
  grid->Setup(0, 0, 0, 0);
  bags->OnPaintLayer = [grid] { grid->Paint(); };

  // A markup list.
  TWidgetHostForm* list = Host(270, 10, 260, 205);
  auto* lines = new TScrollListBox(list);
  lines->AutoSize = false;
  lines->SetBounds(0, 0, 260, 200);
  const char* colours[] = {"Yellow", "Red", "Green", "Gold"};
  for (int i = 0; i < 12; ++i)
    lines->AddItem("[[[FontColor=" + std::string(colours[i % 4]) + "]]]" + gbk("第") +
                   std::to_string(i + 1) + gbk("行 [[[FontColor=White]]]侠客行"));

  // Both memos with Chinese.
  TWidgetHostForm* mail = Host(540, 10, 250, 120);
  auto* mailMemo = new TPelk_Memo(mail);
  mailMemo->SetBounds(0, 0, 240, 110);
  mailMemo->SetText(gbk("江湖路远，侠客相逢，一壶浊酒话当年。明日再会于长安城外。") + "\r");
  TWidgetHostForm* note = Host(540, 140, 250, 110);
  auto* lineMemo = new TMorv_Memo(note);
  lineMemo->SetCaption(gbk("留言"));
  lineMemo->SetBounds(0, 0, 250, 100);
  lineMemo->LoadText(gbk("今夜子时，城东古庙见，切记独自前来，不可声张。"));

  // A track bar.
  TWidgetHostForm* barHost = Host(10, 230, 40, 210);
  auto* bar = new TMorv_ScrollBar(barHost);
  bar->SetBounds(10, 10, 15, 180);
  bar->SetItemCount(30);

  // A mailbox page.
  TWidgetHostForm* mailbox = Host(270, 230, 300, 160);
  auto* box = new TPelk_ListBox(mailbox);
  box->SetAutoSize(false);
  box->SetBounds(0, 0, 300, 150);
  box->PageLines = 8;
  const char* senders[] = {"张三丰", "令狐冲", "黄蓉", "郭靖", "小龙女"};
  for (int i = 0; i < 5; ++i) {
    box->AddItem(gbk(senders[i]) + gbk("  来信"));
    box->CheckMarks.push_back(i % 2 ? "1" : "0");
  }
  box->Selection = 2;

  for (auto& h : hosts) h->SetVisible(true);
  back.Fill(kWidgetGalleryBack);
  manager.PaintAll();
  EXPECT_TRUE(testsupport::WriteBmp565("derived_widgets.bmp", back));

  // The grid shows item icons in its first tab's cells.
  const TPoint g = bags->GetClientOrigin();
  EXPECT_FALSE(grid->TabLists[0].empty());
  EXPECT_GT(Differing(g.X + 5, g.Y + 25, g.X + 5 + 200, g.Y + 25 + 80, 0x2104), 1000) << "icons";
  // The list's coloured lines: yellow and gold heads, white tails.
  const TPoint l = list->GetClientOrigin();
  EXPECT_GT(Count(l.X, l.Y, l.X + 260, l.Y + 200, 0xFFE0), 30) << "yellow";
  EXPECT_GT(Count(l.X, l.Y, l.X + 260, l.Y + 200, 0xFFFF), 100) << "white";
  // The memos' Chinese text in white, the line memo's caption in green.
  const TPoint m = mail->GetClientOrigin();
  EXPECT_GT(Count(m.X, m.Y, m.X + 240, m.Y + 30, 0xFFFF), 100) << "mail memo, row 1";
  EXPECT_GT(Count(m.X, m.Y + 30, m.X + 240, m.Y + 50, 0xFFFF), 50) << "mail memo, row 2";
  const TPoint n = note->GetClientOrigin();
  EXPECT_GT(Count(n.X, n.Y, n.X + 40, n.Y + 17, 0x07E0), 20) << "caption";
  EXPECT_GT(Count(n.X + 36, n.Y, n.X + 250, n.Y + 17, 0xFFFF), 100) << "line memo, row 1";
  EXPECT_GT(Count(n.X + 36, n.Y + 17, n.X + 250, n.Y + 34, 0xFFFF), 20) << "line memo, row 2";
  // The track bar's row-coded track under its thumb.
  const TPoint b = barHost->GetClientOrigin();
  int trackRows = 0;
  for (int32_t y = b.Y + 10; y < b.Y + 190; ++y)
    trackRows += (back.PixelAt(b.X + 10 + 7, y) & 0x8000) != 0;
  EXPECT_GT(trackRows, 100) << "track";
  // The mailbox lines in red, the selected one on blue, the marks.
  const TPoint x = mailbox->GetClientOrigin();
  EXPECT_GT(Count(x.X + 20, x.Y + 10, x.X + 300, x.Y + 10 + 5 * 15, 0xF800), 100) << "letters";
  EXPECT_GT(Count(x.X + 20, x.Y + 10 + 30, x.X + 300, x.Y + 10 + 45, 0x001F), 100) << "selected";
  EXPECT_GT(Count(x.X + 5, x.Y + 10 + 15, x.X + 15, x.Y + 10 + 30, 0xF800), 5) << "X";
}

}  // namespace
