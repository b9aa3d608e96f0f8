#pragma once
// The sample data set's fonts, item pictures and item table for the widget
// picture tests, so that what they write shows readable Chinese and real
// item icons.
#include <memory>
#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/items/item_picture_names.h"

namespace widgettest {

// The sample data set's fonts, item pictures and item table while the test
// runs; the empty item table and no fonts again after it.
class SampleDataForWidgets {
 public:
  SampleDataForWidgets() : savedShare_(qel_SharePath) {
    testsupport::CopySampleData(dir_.path());
    qel_SharePath = dir_.str();
    ChineseType = 0;
    qel_ChineseType = 0;
    LoadFonts();
    renderer_ = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer_.get();
    LoadItemTable();
    BuildItemCodeIndex();
    CreateItemPicDB(0, ItemPictureNamesOf);
  }
  ~SampleDataForWidgets() {
    FreeItemPicDB();
    LoadItemTableFromData(nullptr, nullptr, nullptr);
    BuildItemCodeIndex();
    qel_Chinese = nullptr;
    renderer_.reset();
    ReleaseFonts();
    qel_SharePath = savedShare_;
  }

 private:
  testsupport::TempDir dir_;
  std::string savedShare_;
  std::unique_ptr<Tqel_Chinese> renderer_;
};

}  // namespace widgettest
