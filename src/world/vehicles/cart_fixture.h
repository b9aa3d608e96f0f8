#pragma once
// The coaches' small world: the own role and man (RoleFixture), the map
// view, a scene of kind 0 on a chosen map with a game clock the test sets,
// the coach manager with route data built from the file layouts, a
// recording notice log and stage, and a request builder whose requests are
// taken back. Route files are spelled out by their byte offsets here, not
// with the sample data's writer.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role_test_support.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"

namespace cartfixture {

using testsupport::Bytes;

class FakeScene : public TSceneService {
 public:
  uint8_t kind = 0;
  uint16_t map = 2000;
  int32_t minutes = 0;
  uint8_t SceneKind() const override { return kind; }
  uint16_t CurrentMap() const override { return map; }
  int32_t GameMinutes() const override { return minutes; }
};

class FakeNotices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;  // UTF-8
  void AddNotice(const std::string& text, uint8_t) override {
    lines.push_back(plat::GbkToUtf8(text));
  }
};

class FakeGoal : public TCartGoalService {
 public:
  explicit FakeGoal(std::vector<std::string>& calls) : calls(calls) {}
  void OpenDestinationWindow(int32_t id, uint8_t kind, uint8_t station) override {
    calls.push_back("goal " + std::to_string(id) + " " + std::to_string(kind) + " " +
                    std::to_string(station));
  }
  std::vector<std::string>& calls;
};

class FakeStage : public TCartStageService {
 public:
  std::vector<std::string> calls;
  std::function<void(bool)> answer;
  std::string question;  // UTF-8
  void Ask(const std::string& q, std::function<void(bool)> a) override {
    question = plat::GbkToUtf8(q);
    answer = std::move(a);
  }
  void ShowCartButtons(const std::string& caption) override {
    calls.push_back("show " + plat::GbkToUtf8(caption));
  }
  void HideCartButtons() override { calls.push_back("hide"); }
  void LoadInsideScene(const std::string& name) override { calls.push_back("scene " + name); }
  void ArmBorderWait() override { calls.push_back("border"); }
};

// One station record of 36 bytes.
inline std::string Station(uint16_t id, TCartPoint stand1, TCartPoint stand2, TCartPoint exit1,
                           TCartPoint exit2) {
  Bytes b;
  b.u16(id).raw(std::string(18, '\0'));
  for (TCartPoint p : {stand1, stand2, exit1, exit2}) b.u16(p.X).u16(p.Y);
  return b.s;
}

struct StopSpec {
  uint16_t station;
  int32_t arrival, departure;
};
struct SegmentSpec {
  uint16_t map, minute, x, y;
};
// One line record of 572 bytes (stop count as a 16-bit, segment count as a
// 32-bit field).
constexpr int32_t kCounted = INT32_MIN;  // the count of the entries given
inline std::string Route(const std::vector<StopSpec>& stops, const std::vector<SegmentSpec>& segs,
                         int32_t segmentCount = kCounted, int32_t stopCount = kCounted) {
  Bytes b;
  b.raw(std::string(26, '\0'))
      .u16(stopCount == kCounted ? static_cast<uint32_t>(stops.size()) : stopCount);
  for (size_t k = 0; k < 30; ++k) {
    const StopSpec s = k < stops.size() ? stops[k] : StopSpec{0, 0, 0};
    b.u16(s.station).u32(static_cast<uint32_t>(s.arrival)).u32(static_cast<uint32_t>(s.departure));
  }
  b.u32(static_cast<uint32_t>(segmentCount == kCounted ? static_cast<int32_t>(segs.size())
                                                       : segmentCount));
  for (size_t j = 0; j < 30; ++j) {
    const SegmentSpec s = j < segs.size() ? segs[j] : SegmentSpec{0, 0, 0, 0};
    b.u16(s.map).u16(s.minute).u16(s.x).u16(s.y);
  }
  return b.s;
}

// One path record of 256 bytes: kind, leg number, the count byte, points
// from offset 11 (5 bytes each: an unread byte, x, y).
inline std::string Path(uint8_t kind, uint8_t leg, const std::vector<TCartPoint>& points,
                        int count = -1) {
  Bytes b;
  b.u8(kind).u8(leg).u8(0).u8(count < 0 ? static_cast<uint32_t>(points.size()) : count);
  b.raw(std::string(2 + 5, '\0'));
  for (TCartPoint p : points) b.u8(0).u16(p.X).u16(p.Y);
  b.s.resize(256, '\0');
  return b.s;
}

// A file: the i32 count, then the records.
inline std::string File(const std::vector<std::string>& records, int32_t count = -1) {
  Bytes b;
  b.u32(static_cast<uint32_t>(count < 0 ? static_cast<int32_t>(records.size()) : count));
  for (const std::string& r : records) b.raw(r);
  return b.s;
}

// Points every `step` px along x from (x0, y).
inline std::vector<TCartPoint> Line(int32_t x0, int32_t y, int n, int32_t step) {
  std::vector<TCartPoint> v;
  for (int i = 0; i < n; ++i) v.push_back({x0 + i * step, y});
  return v;
}

class CartWorld : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    savedNow = qel_NowTime;
    qel_NowTime = 100000;
    savedShare = qel_SharePath;
    qel_SharePath = "/nonexistent-cart-data/";
    noticeSlot = std::make_unique<ServiceSlot<TNoticeLogService>>(qel_NoticeLogService, &notices);
    savedMapCtrl = qel_MapCtrl;
    qel_MapCtrl = &mapCtrl;
    mapCtrl.SetMapSize(9000, 9000);
    ResetLinkServices();
    LinkServices().NowTime = [] { return qel_NowTime; };
    link.FUseReconnectSocket = true;
    sender = std::make_unique<Tqel_MsgSender>(link);
    savedSender = qel_MsgSender;
    qel_MsgSender = sender.get();
    carts = std::make_unique<TMorv_CartManager>();
    qel_CartManager = carts.get();
  }
  void TearDown() override {
    qel_CartManager = nullptr;
    carts.reset();
    qel_MsgSender = savedSender;
    sender.reset();
    ResetLinkServices();
    qel_MapCtrl = savedMapCtrl;
    noticeSlot.reset();
    qel_SharePath = savedShare;
    qel_NowTime = savedNow;
    RoleFixture::TearDown();
  }
  void Dispatch(const std::string& body) {
    TNetMsgReader r(body);
    carts->HandleMessage(r);
  }
  // The requests queued since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  TMorv_Cart& Cart(int32_t id) { return *carts->GetCart(carts->IndexOfCart(id)); }

  FakeScene scene;
  ServiceSlot<TSceneService> sceneSlot{qel_SceneService, &scene};
  FakeStage stage;
  ServiceSlot<TCartStageService> stageSlot{qel_CartStageService, &stage};
  FakeGoal goal{stage.calls};
  ServiceSlot<TCartGoalService> goalSlot{qel_CartGoalService, &goal};
  FakeNotices notices;
  Tqel_MapCtrl mapCtrl;
  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;
  std::unique_ptr<TMorv_CartManager> carts;

 private:
  std::unique_ptr<ServiceSlot<TNoticeLogService>> noticeSlot;
  uint32_t savedNow = 0;
  std::string savedShare;
  Tqel_MapCtrl* savedMapCtrl = nullptr;
  Tqel_MsgSender* savedSender = nullptr;
};

}  // namespace cartfixture
