#pragma once
// A small game stage for the ground: an item table with a few records, the
// own role and man, the player list, the map view, the window manager, the
// cursor, a link that keeps what is sent, a notice log that records, a scene
// of a chosen kind and map, and both ground managers. Every global is put
// back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "world/ground/bodies.h"
#include "world/ground/ground_items.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace groundfixture {

class RecordingNotices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
};

class GroundScene : public TSceneService {
 public:
  uint8_t kind = 0;
  uint16_t map = 1000;
  uint8_t SceneKind() const override { return kind; }
  uint16_t CurrentMap() const override { return map; }
};

constexpr int32_t kOwnId = 10001;
// A bag item with a name and a weight of 10.
constexpr uint16_t kSword = 2001;

class GroundWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir);
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    for (auto& r : qel_ItemTable) r = ItemRecord{};
    qel_ItemCount = 0;
    Item(kSword, 20, 10, "sword");
    saved = {qel_Players, qel_Mans,    qel_Role1,     qel_MapCtrl,       qel_MenuHandler,
             qel_Cursor,  qel_Commute, qel_MsgSender, qel_GdItemManager, qel_BodyManager};
    qel_MenuHandler = &menu;
    stage = std::make_unique<Tqel_StageCtrl>();
    qel_Players = &players;
    mans = std::make_unique<Tqel_ManManager>(kOwnId);
    qel_Mans = mans.get();
    Own().NowMap = 1000;
    role.SetRoleId(kOwnId);
    qel_Role1 = &role;
    qel_MapCtrl = &view;
    qel_Cursor = &cursor;
    qel_Commute = &link;
    link.FUseReconnectSocket = true;
    sender = std::make_unique<Tqel_MsgSender>(link);
    qel_MsgSender = sender.get();
    qel_GdItemManager = &items;
    qel_BodyManager = &bodies;
  }
  void TearDown() override {
    qel_Players = saved.players;
    qel_Mans = saved.mans;
    qel_Role1 = saved.role;
    qel_MapCtrl = saved.view;
    qel_MenuHandler = saved.menu;
    qel_Cursor = saved.cursor;
    qel_Commute = saved.link;
    qel_MsgSender = saved.sender;
    qel_GdItemManager = saved.items;
    qel_BodyManager = saved.bodies;
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    qel_ItemCount = 0;
  }
  ItemRecord& Item(uint16_t code, uint8_t kind, uint8_t weight, const std::string& name) {
    const int index = ++qel_ItemCount;
    ItemRecord& r = qel_ItemTable[index];
    r.Code = code;
    r.Kind = kind;
    r.Weight = weight;
    r.Name.Assign(name);
    qel_ItemCodeIndex[code] = static_cast<uint16_t>(index);
    return r;
  }
  Tqel_Man& Own() { return *mans->MyRole; }
  // The action state of the first bag entry with these values; -1 for none.
  int BagState(uint16_t code, uint16_t value, uint8_t grade) const {
    for (int b = 1; b <= 5; ++b)
      for (int i = 0; i < role.FBagLength[b]; ++i) {
        const BagEntry& e = role.Bag(b)[i];
        if (e.ItemCode == code && e.Value == value && e.Grade == grade) return e.State & 0x7F;
      }
    return -1;
  }
  std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  // The requests queued since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  void Dispatch(int code, const std::string& body) { stage->DispatchMessage(code, body); }

  testsupport::TempDir dir;
  Tqel_MenuHandler menu;
  std::unique_ptr<Tqel_StageCtrl> stage;
  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_Role role;
  Tqel_MapCtrl view;
  Tqel_Cursor cursor;
  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;
  RecordingNotices notices;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};
  GroundScene scene;
  ServiceSlot<TSceneService> sceneSlot{qel_SceneService, &scene};
  Tqel_GdItemManager items;
  Tqel_BodyManager bodies;

 private:
  struct Saved {
    Tqel_PlayerManager* players;
    Tqel_ManManager* mans;
    Tqel_Role* role;
    Tqel_MapCtrl* view;
    Tqel_MenuHandler* menu;
    Tqel_Cursor* cursor;
    Tqel_Commute* link;
    Tqel_MsgSender* sender;
    Tqel_GdItemManager* items;
    Tqel_BodyManager* bodies;
  } saved{};
};

}  // namespace groundfixture
