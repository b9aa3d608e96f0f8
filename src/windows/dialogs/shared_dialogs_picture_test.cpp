// The shared dialogs as the player sees them, each on its own 800 x 600
// screen of one gallery written as "shared_dialogs.bmp" in the working
// folder (the build folder under ctest): the message box, a question with
// answers, an attribute weapon's description and the list dialog in its
// plain and scrolling modes. Each screen is checked on pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/items/item_info_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/talk_form.h"

namespace {

constexpr uint16_t kGalleryBack = 0x2104;

std::vector<sampledata::UiPicture> GalleryPictures() {
  std::vector<sampledata::UiPicture> all = sampledata::SharedDialogPictures();
  for (auto& p : sampledata::GameStagePictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::DerivedWidgetPictures()) all.push_back(std::move(p));
  return all;
}

class GalleryWeaponHost : public TItemInfoHost {
 public:
  bool FindAttributeWeapon(bool named, uint16_t id, TAttributeWeapon& out) const override {
    if (named || id != 7) return false;
    out.Id = 7;
    out.Attr1Kind = 15, out.Attr1Level = 2, out.Attr2Kind = 16, out.Attr2Level = 1;
    out.Durability = 800, out.MaxDurability = 1000, out.BaseStrength = 120;
    out.Flags = 1;
    return true;
  }
};

class SharedDialogsGallery : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = 100000;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    gallery.Fill(kGalleryBack);
  }
  void TearDown() override {
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  // Paints the manager's windows on a fresh screen and copies it to cell k
  // of the gallery (three a row).
  void Shoot(int k) {
    back.Fill(kGalleryBack);
    manager.ProcessQueues();
    manager.PaintAll();
    const int32_t ox = (k % 3) * 800, oy = (k / 3) * 600;
    gallery.Draw(ox, oy, back, plat::KeyUse::Ignore);
  }
  uint16_t At(int k, int32_t x, int32_t y) const {
    return gallery.PixelAt((k % 3) * 800 + x, (k / 3) * 600 + y);
  }
  int Count(int k, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t c) const {
    int n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) n += At(k, x, y) == c;
    return n;
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  plat::Surface gallery{2400, 1200};
};

TEST_F(SharedDialogsGallery, TheFourDialogsAsThePlayerSeesThem) {
  testsupport::UiPicCache pictures(GalleryPictures(), 2000000);
  texttest::FixtureFonts fonts;
  const std::string g = plat::Utf8ToGbk("密码错误，请重新输入");

  // 0: the message box.
  {
    Tqel_MessageForm box;
    manager.AddWindow(&box);
    box.ShowText(g);
    Shoot(0);
    manager.RemoveWindow(&box);
  }
  EXPECT_EQ(At(0, 299, 250), kGalleryBack);
  EXPECT_NE(At(0, 300 + 100, 200 + 60), kGalleryBack) << "add004";
  EXPECT_GT(Count(0, 300, 220, 496, 260, 0x0841), 20) << "the text";
  EXPECT_NE(At(0, 308 + 64 + 4, 208 + 98 + 10), At(0, 308 + 64 + 4, 208 + 98 - 4)) << "yes001";

  // 1: a question with three answers, the mouse on the second.
  {
    Tqel_TalkForm talk;
    manager.AddWindow(&talk);
    talk.Clear();
    talk.SetNpcName(plat::Utf8ToGbk("镖头"));
    talk.SetSpeaker(0);
    talk.SetText(plat::Utf8ToGbk("请问您要从事甚么类型的工作"));
    talk.SetAnswers(
        {plat::Utf8ToGbk("镖局包裹"), plat::Utf8ToGbk("镖局镖车"), plat::Utf8ToGbk("取消")});
    talk.ShowDialog(std::function<void(int32_t)>());
    manager.SetMousePos(talk.FAnswerRects[1].Left + 4, talk.FAnswerRects[1].Top + 4);
    Shoot(1);
    manager.RemoveWindow(&talk);
  }
  EXPECT_NE(At(1, 100 + 10, 100 + 300), kGalleryBack) << "tlk002";
  EXPECT_GT(Count(1, 305, 148, 640, 170, 0xFFFF), 20) << "the question";
  EXPECT_GT(Count(1, 305, 347, 520, 364, 0xF800), 10) << "the answer under the mouse";
  EXPECT_GT(Count(1, 305, 330, 520, 345, 0xFFFF), 10) << "the first answer";

  // 2: an attribute weapon's description.
  {
    const uint16_t index = 30000;
    const ItemRecord saved = qel_ItemTable[index];
    const uint16_t savedIndex = qel_ItemCodeIndex[11180];
    ItemRecord& sword = qel_ItemTable[index];
    sword = ItemRecord{};
    sword.Code = 11180;
    sword.Kind = 3;
    sword.Weight = 9;
    sword.Name.Assign(plat::Utf8ToGbk("昊天神爪"));
    sword.Description.Assign(plat::Utf8ToGbk("上古流传的神兵"));
    qel_ItemCodeIndex[11180] = index;
    GalleryWeaponHost host;
    qel_ItemInfoHost = &host;
    Tqel_ItemInfoForm popup;
    manager.AddWindow(&popup);
    popup.ShowItemInfo(11180, 7, 0, 400, 300, -1);
    Shoot(2);
    manager.SetPopup(nullptr);
    manager.RemoveWindow(&popup);
    qel_ItemInfoHost = nullptr;
    qel_ItemCodeIndex[11180] = savedIndex;
    qel_ItemTable[index] = saved;
  }
  EXPECT_NE(At(2, 242 + 20, 156 + 270), kGalleryBack) << "add014";
  EXPECT_GT(Count(2, 242 + 8 + 154, 156 + 8 + 130, 242 + 316, 156 + 8 + 145, 0xFFE0), 10)
      << "weapon strength";
  EXPECT_GT(Count(2, 242 + 8, 156 + 8 + 148, 242 + 168, 156 + 8 + 163, 0xFFFF), 10) << "name";

  // 3 and 4: the list dialog, plain and scrolling.
  for (uint8_t mode : {1, 2}) {
    TMorv_Form list;
    manager.AddWindow(&list);
    list.SetBounds(280, 120, 240, 300);
    list.FPicName = "cwugon2";
    list.FTitle = plat::Utf8ToGbk(mode == 1 ? "请选择" : "请选择武器装备");
    list.FTitleColor = 0xFFE0;
    list.FLineColor = 0xFFFF;
    for (int i = 0; i < (mode == 1 ? 4 : 12); ++i)
      list.AddLine(plat::Utf8ToGbk("选项") + std::to_string(i + 1));
    list.ShowForm(mode);
    const int32_t row = 1;
    manager.SetMousePos(280 + list.FLineX[row] + 4,
                        120 + list.FTextTop + row * list.FLineHeight + 4);
    Shoot(mode + 2);
    manager.RemoveWindow(&list);
  }
  for (int k : {3, 4}) {
    EXPECT_NE(At(k, 280 + 20, 120 + 20), kGalleryBack) << "cwugon2 " << k;
    EXPECT_GT(Count(k, 280, 120, 520, 420, 0xF800), 30) << "the hovered line " << k;
    EXPECT_GT(Count(k, 280, 140, 520, 170, 0xFFE0), 10) << "the title " << k;
  }
  // The scrolling list draws its bar at the right edge; the plain one not.
  int differing = 0;
  for (int32_t y = 190; y < 400; ++y)
    for (int32_t x = 280 + 240 - 23; x < 280 + 240 - 8; ++x)
      differing += At(3, x, y) != At(4, x, y);
  EXPECT_GT(differing, 15 * 210 / 2) << "the scroll bar";

  EXPECT_TRUE(testsupport::WriteBmp565("shared_dialogs.bmp", gallery));
}

// The lost link's message is longer than the box's 20 columns: it breaks
// after "connected", not inside "broken".
TEST_F(SharedDialogsGallery, ALongMessageBreaksBetweenWords) {
  testsupport::UiPicCache pictures(GalleryPictures(), 2000000);
  texttest::FixtureFonts fonts;
  Tqel_MessageForm box;
  manager.AddWindow(&box);
  box.ShowText("server connected broken. type: 12");
  Shoot(0);
  manager.RemoveWindow(&box);
  // The text column starts at x 318; line 1 at y 224, line 2 at y 242.
  const int32_t x0 = 300 + 18, line1 = 200 + 24, line2 = line1 + 18;
  const auto cellInk = [&](int32_t line, int cell) {
    return Count(0, x0 + 8 * cell, line, x0 + 8 * cell + 8, line + 18, 0x0841);
  };
  for (int cell : {0, 7, 15}) EXPECT_GT(cellInk(line1, cell), 0) << "line 1, cell " << cell;
  for (int cell : {16, 17, 18, 19}) EXPECT_EQ(cellInk(line1, cell), 0) << "line 1, cell " << cell;
  for (int cell : {0, 1, 15}) EXPECT_GT(cellInk(line2, cell), 0) << "line 2, cell " << cell;
  EXPECT_EQ(Count(0, x0, line2 + 18, x0 + 160, line2 + 36, 0x0841), 0) << "no third line";
}

}  // namespace
