#pragma once
// An 800 x 600 screen for the windows that preview a figure: their
// pictures, the fixture fonts, the sample sprites and items, a figure
// composer, a window manager and a back surface, with the frame clock set;
// shoot() paints one frame and copies it into a gallery cell.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"
#include "sampledata/item_files.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"

class FigurePreviewScreen {
 public:
  static constexpr uint16_t kBack = 0x2104;

  FigurePreviewScreen(std::vector<sampledata::UiPicture> pictures, int cells)
      : pictures_(std::move(pictures), 3000000), gallery(800 * cells, 600) {
    savedShare_ = qel_SharePath;
    testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, sprites_.path());
    qel_SharePath = sprites_.str();
    std::filesystem::create_directories(sprites_.path() / "Dat");
    sampledata::WriteItemFiles(sprites_.str());
    LoadItemTable();
    BuildItemCodeIndex();
    composer_ = std::make_unique<Tmainrole>();
    composer_->SetBudgetsForMemoryClass(0);
    // The program's composer, if a start-up test made one, comes back after.
    savedComposer_ = qel_MainRole;
    qel_MainRole = composer_.get();
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    qel_NowTime = 100000;
  }
  ~FigurePreviewScreen() {
    qel_MainRole = savedComposer_;
    qel_MenuHandler = nullptr;
    qel_BackSurface = nullptr;
    qel_SharePath = savedShare_;
    qel_NowTime = 0;
  }

  void shoot(int cell) {
    back.Fill(kBack);
    manager.ProcessQueues();
    manager.PaintAll();
    gallery.Draw(800 * cell, 0, back, plat::KeyUse::Ignore);
  }
  // The pixels of the rectangle that differ from `under`.
  int Changed(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t under) const {
    int n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) n += back.PixelAt(x, y) != under;
    return n;
  }

 private:
  testsupport::UiPicCache pictures_;
  texttest::FixtureFonts fonts_;
  testsupport::TempDir sprites_;
  std::string savedShare_;
  std::unique_ptr<Tmainrole> composer_;
  Tmainrole* savedComposer_ = nullptr;

 public:
  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  plat::Surface gallery;
};
