#include "handlers/notices/simple_notice.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/role_sync_info.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "world/role/role.h"

namespace {

class SyncListNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    qel_MenuHandler = &menu_;
    ResetLinkServices();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    role_ = std::make_unique<Tqel_Role>();
    qel_Role1 = role_.get();
    ClearSyncLists();
  }
  void TearDown() override {
    ClearSyncLists();
    qel_Role1 = nullptr;
    role_.reset();
    qel_StageCtrl = nullptr;
    stage_.reset();
    qel_MenuHandler = nullptr;
    ResetLinkServices();
  }
  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  std::unique_ptr<Tqel_Role> role_;
};

TEST_F(SyncListNoticeTest, CategoryNineFillsTheListsAndOtherNoticesLeaveThem) {
  // 93 / 9 / 1: two exchange entries.
  stage_->DispatchMessage(93, std::string("\x09\x01\x02\x00\x0B\x00\x0A\x00\x0C\x00\x14\x00", 12));
  ASSERT_EQ(ExchangeListCount(), 2);
  EXPECT_EQ(ExchangeList[1].ItemNo, 12);
  EXPECT_EQ(ExchangeList[1].Points, 20);
  EXPECT_EQ(role_->FSyncInfo->ExchangeListReceived, 1);
  EXPECT_EQ(role_->FSyncInfo->MallCatalogueReceived, 0);
  // 93 / 9 / 2: one bracket "M" with one series "S" of one item.
  stage_->DispatchMessage(
      93, std::string("\x09\x02\x01\x01\x00M\x01\x00\x01\x00S\x01\x00\x05\x00\x63\x00", 17));
  ASSERT_EQ(MallBrackets.size(), 1u);
  EXPECT_EQ(MallBrackets[0].Name, "M");
  ASSERT_EQ(MallBrackets[0].Series.size(), 1u);
  ASSERT_EQ(MallBrackets[0].Series[0].Items.size(), 1u);
  EXPECT_EQ(MallBrackets[0].Series[0].Items[0].Price, 99);
  EXPECT_EQ(role_->FSyncInfo->MallCatalogueReceived, 1);
  // Another category or another sub-code: nothing changes.
  stage_->DispatchMessage(93, std::string("\x08\x01\x00\x00", 4));
  stage_->DispatchMessage(93, std::string("\x09\x03\x00\x00", 4));
  // A bare category reads sub-code 0, which names no list: nothing changes.
  EXPECT_NO_THROW(stage_->DispatchMessage(93, std::string("\x09", 1)));
  EXPECT_EQ(ExchangeListCount(), 2);
  EXPECT_EQ(MallBrackets.size(), 1u);
  // Without an own role the message is dropped.
  qel_Role1 = nullptr;
  stage_->DispatchMessage(93, std::string("\x09\x01\x00\x00", 4));
  EXPECT_EQ(ExchangeListCount(), 2);
}

}  // namespace
