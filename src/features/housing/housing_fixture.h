#pragma once
// The housing tests' fixture: a stage whose first message builds the
// program's routes (and with them the housing service), a scene, the own
// role, the player list, a notice log that keeps its lines, and a link
// whose queued requests the tests read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/quov_home_handle.h"
#include "features/social/mercenary/mercenary_form.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "world/housing_service.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace housingtest {

using testsupport::Bytes;

constexpr int32_t kOwnId = 500;
constexpr int32_t kOtherId = 77;

class Notices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// One 30-byte lot entry.
inline std::string Lot(int32_t owner, uint8_t lot, uint8_t style, const std::string& sign = "",
                       int32_t renter = 0) {
  std::string raw = Bytes()
                        .u32(static_cast<uint32_t>(owner))
                        .u32(static_cast<uint32_t>(renter))
                        .u8(lot)
                        .u8(style)
                        .u8(1)
                        .u8(2)
                        .u8(0)
                        .str8(sign)
                        .s;
  raw.resize(kRawLotEntryBytes, '\0');
  return raw;
}

class HousingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &menu_;
    ResetLinkServices();
    link_.FUseReconnectSocket = true;
    sender_ = std::make_unique<Tqel_MsgSender>(link_);
    qel_MsgSender = sender_.get();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    scene_ = std::make_unique<Tqel_SceneCtrl>();
    qel_SceneCtrl = scene_.get();
    role_ = std::make_unique<Tqel_Role>();
    role_->SetRoleId(kOwnId);
    qel_Role1 = role_.get();
    players_ = std::make_unique<Tqel_PlayerManager>();
    qel_Players = players_.get();
    savedNotices_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices_;
    // The first message builds the program's routes, and with them the
    // housing service.
    stage_->DispatchMessage(188, std::string("\x21", 1));
    ASSERT_NE(qel_HousingService, nullptr);
    FreeHomeHandle();
  }
  void TearDown() override {
    FreeMercenaryForm();
    DropHomeChoice();
    FreeHomeHandle();
    qel_NoticeLogService = savedNotices_;
    qel_Players = nullptr;
    players_.reset();
    qel_Role1 = nullptr;
    role_.reset();
    qel_SceneCtrl = nullptr;
    scene_.reset();
    qel_StageCtrl = nullptr;
    // The stage frees the request builder it finds installed.
    qel_MsgSender = nullptr;
    stage_.reset();
    sender_.reset();
    ResetLinkServices();
    qel_MenuHandler = nullptr;
  }
  void Send(uint8_t sub, const std::string& rest) {
    stage_->DispatchMessage(188, std::string(1, static_cast<char>(sub)) + rest);
  }
  void Lots(uint16_t land, const std::vector<std::string>& entries) {
    std::string rest = Bytes().u16(land).s;
    for (const std::string& e : entries) rest += e;
    Send(16, rest);
  }
  // The scene enters a map: the controller hears of it as the scene tells it.
  void Enter(uint16_t map) {
    scene_->FMapNo = map;
    qel_HousingService->SceneEntered(map, map / 1000 == 23 || map / 1000 == 24);
  }
  std::vector<int> SentCodes() {
    std::vector<int> codes;
    for (auto* q : {&link_.FPriorityQueue, &link_.FNormalQueue}) {
      for (const std::string& b : *q) codes.push_back(static_cast<uint8_t>(b[0]));
      q->clear();
    }
    return codes;
  }
  Tquov_homeHandle& H() { return *qel_HomeHandle; }

  Tqel_MenuHandler menu_;
  Tqel_Commute link_;
  std::unique_ptr<Tqel_MsgSender> sender_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  std::unique_ptr<Tqel_SceneCtrl> scene_;
  std::unique_ptr<Tqel_Role> role_;
  std::unique_ptr<Tqel_PlayerManager> players_;
  Notices notices_;
  TNoticeLogService* savedNotices_ = nullptr;
};

}  // namespace housingtest
