#pragma once
// What the kit tests share: a window manager the widgets see as the one,
// a stepped clock, and an item description pop-up that records its calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/qel_menu_handler.h"

namespace kittest {

struct InfoCall {
  uint16_t code = 0;
  int32_t x = 0, y = 0, value = 0;
  bool operator==(const InfoCall&) const = default;
};

class RecordingInfoPopup : public TItemInfoPopup {
 public:
  RecordingInfoPopup() : saved_(qel_ItemInfoPopup) { qel_ItemInfoPopup = this; }
  ~RecordingInfoPopup() override { qel_ItemInfoPopup = saved_; }
  void ShowItemInfo(uint16_t code, uint16_t, uint8_t, int32_t x, int32_t y,
                    int32_t value) override {
    shown.push_back(InfoCall{code, x, y, value});
  }
  void HideItemInfo() override { ++hidden; }

  std::vector<InfoCall> shown;
  int hidden = 0;

 private:
  TItemInfoPopup* saved_;
};

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = 100000;
    qel_MenuHandler = &manager;
  }
  void TearDown() override {
    while (manager.Windows.Count() > 0) manager.RemoveWindow(manager.Windows.Items(0));
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  void MouseAt(int32_t x, int32_t y) {
    manager.MouseX = x;
    manager.MouseY = y;
  }

  Tqel_MenuHandler manager;
};

}  // namespace kittest
