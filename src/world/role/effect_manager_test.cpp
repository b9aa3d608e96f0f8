// The timed effect slots on a stepped clock, and the online-time conditions.
#include "world/role/effect_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "world/world_services.h"

namespace {

class EffectNoticeLog : public TNoticeLogService {
 public:
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
};

class EffectStageValues : public TStageValueService {
 public:
  int32_t online = 0;
  int32_t OnlineTime() const override { return online; }
};

class EffectSlots : public ::testing::Test {
 protected:
  int64_t now = 5000;
  TEffectManager manager{nullptr, [this] { return now; }};
  EffectNoticeLog notices;
  EffectStageValues stage;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};
  ServiceSlot<TStageValueService> stageSlot{qel_StageValueService, &stage};

  int32_t Add(int32_t id, int64_t ms) {
    return manager.AddEffect(id, 0, ms, 0, 0, 0, 0, 0, nullptr);
  }
  // A frame ms after the last one.
  void Frame(int64_t ms) {
    now += ms;
    manager.Tick();
  }
  int64_t Remaining(int slot) { return manager.GetSlot(slot)->Record().RemainingMs; }
};

TEST_F(EffectSlots, AddRenewsInPlaceFillsHolesAndRefusesTheFiftyFirst) {
  EXPECT_EQ(Add(0, 1000), 0);
  EXPECT_EQ(manager.GetCount(), 0);
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(Add(100 + id, 60000), id);
  EXPECT_EQ(Add(103, 9000), 3);  // renewed in place
  EXPECT_EQ(manager.GetCount(), 5);
  EXPECT_EQ(Remaining(3), 9000);
  EXPECT_TRUE(manager.Remove(103));
  EXPECT_FALSE(manager.Remove(103));
  EXPECT_EQ(manager.GetCount(), 5);  // the hole keeps its place
  EXPECT_EQ(Add(200, 1000), 3);
  EXPECT_EQ(manager.GetCount(), 5);
  for (int id = 6; id <= 50; ++id) EXPECT_EQ(Add(300 + id, 60000), id);
  EXPECT_EQ(Add(999, 1000), 0);  // full
  EXPECT_EQ(manager.FindById(999), nullptr);
  EXPECT_EQ(Add(101, 1234), 1);  // a running one is still renewed
  EXPECT_EQ(Remaining(1), 1234);
  EXPECT_EQ(manager.GetSlot(0), nullptr);
  EXPECT_EQ(manager.GetSlot(51), nullptr);
}

TEST_F(EffectSlots, EachStepTakesOneSecondHoweverLateTheFrame) {
  Add(1, 60000);
  Add(2, 1500);
  Add(3, 1000);
  manager.Tick();  // 5 s after the clock's zero: the first step
  EXPECT_EQ(Remaining(1), 59000);
  EXPECT_EQ(Remaining(2), 500);
  EXPECT_EQ(manager.FindById(3), nullptr);  // exactly 1000 ms: gone on the first step
  for (int i = 0; i < 10; ++i) Frame(20);
  EXPECT_EQ(Remaining(1), 59000) << "ten frames 20 ms apart make no step";
  Frame(800);  // 1000 ms since the step
  EXPECT_EQ(manager.FindById(2), nullptr);  // -500 on the second step
  EXPECT_EQ(Remaining(1), 58000);
  // A 5 s pause makes one step, and the next is a second after it.
  Frame(5000);
  EXPECT_EQ(Remaining(1), 57000);
  Frame(999);
  EXPECT_EQ(Remaining(1), 57000);
  Frame(1);
  EXPECT_EQ(Remaining(1), 56000);
  // A clock set back counts nothing until it passes the last step again.
  now -= 60000;
  for (int i = 0; i < 3; ++i) Frame(1000);
  EXPECT_EQ(Remaining(1), 56000);
  now += 60000;
  manager.Tick();
  EXPECT_EQ(Remaining(1), 55000);
}

TEST_F(EffectSlots, TheFirstFreeSlotEndsThePassUntilItIsFilled) {
  for (int id = 1; id <= 5; ++id) Add(id, 60000);
  manager.Remove(3);
  manager.Tick();
  EXPECT_EQ(Remaining(1), 59000);
  EXPECT_EQ(Remaining(2), 59000);
  EXPECT_EQ(Remaining(4), 60000);
  EXPECT_EQ(Remaining(5), 60000);
  EXPECT_EQ(Add(9, 60000), 3);
  EXPECT_EQ(manager.GetCount(), 5);
  Frame(1000);
  EXPECT_EQ(Remaining(3), 59000);
  EXPECT_EQ(Remaining(4), 59000);
  EXPECT_EQ(Remaining(5), 59000);
}

TEST_F(EffectSlots, OnlineTimeConditions) {
  TEffectRecord record;
  record.ParamCount[0] = 1;
  record.Params[0][0] = {kEffectMinOnlineHours, 10};
  const struct {
    int32_t kind, online;
    bool allowed;
    const char* notice;
  } cases[] = {
      {kEffectMinOnlineHours, 479, false, "上线时间不足，需要10小时"},
      {kEffectMinOnlineHours, 480, true, nullptr},
      {kEffectMaxOnlineHours, 481, false, "上线时间高于10小时,不可使用"},
      {kEffectMaxOnlineHours, 480, true, nullptr},
  };
  for (const auto& c : cases) {
    notices.lines.clear();
    record.Params[0][0].Kind = c.kind;
    stage.online = c.online;
    EXPECT_EQ(manager.CanUseEffect(&record), c.allowed) << c.kind << " " << c.online;
    if (c.notice) {
      ASSERT_EQ(notices.lines.size(), 1u);
      EXPECT_EQ(notices.lines[0], plat::Utf8ToGbk(c.notice));
    } else {
      EXPECT_TRUE(notices.lines.empty());
    }
  }
  // Kind 0 refuses silently; the first refusal ends the test; unknown kinds
  // are the server's; a count beyond the format is held to 8 conditions.
  notices.lines.clear();
  stage.online = 0;
  record.ParamCount[0] = 2;
  record.Params[0][0] = {0, 5};
  record.Params[0][1] = {kEffectMinOnlineHours, 10};
  EXPECT_FALSE(manager.CanUseEffect(&record));
  EXPECT_TRUE(notices.lines.empty());
  record.ParamCount[0] = 1000;
  for (auto& p : record.Params[0]) p = {9, 1};
  EXPECT_TRUE(manager.CanUseEffect(&record));
  EXPECT_TRUE(manager.CanUseEffect(nullptr));
  manager.ShowOnlineTimeRefusal(kEffectMinOnlineHours, 0);
  manager.ShowOnlineTimeRefusal(kEffectMaxOnlineHours, -1);
  manager.ShowOnlineTimeRefusal(5, 10);
  EXPECT_EQ(notices.lines, (std::vector<std::string>{plat::Utf8ToGbk("上线时间不足"),
                                                     plat::Utf8ToGbk("上线时间过高")}));
}

TEST_F(EffectSlots, FindsByKindAndCopiesThePackedRecord) {
  TEffectTBManager table;
  TEffectRecord pill;
  pill.Id = 7;
  pill.Kind = 14;
  TEffectManager withTable(&table, [this] { return now; });
  EXPECT_EQ(withTable.AddEffect(7, 3, 0x1122334455LL, 0, 0, 0xA1, 0xB2, 0xC3, &pill), 1);
  EXPECT_EQ(withTable.FindByKind(14)->GetEffectRecord(), &pill);
  EXPECT_EQ(withTable.FindByKind(15), nullptr);
  EXPECT_EQ(withTable.FindByKind(0), nullptr);
  const std::string bytes = CopyEffectSlotRecord(*withTable.GetSlot(1));
  const std::string expected(
      "\x55\x44\x33\x22\x11\x00\x00\x00"  // remaining time
      "\x00\x00\x00\x00\x00\x00\x00\x00"  // extra words
      "\x07\x00\x00\x00\x00\x00\x00\x00"  // id, unused
      "\x03"                              // kind byte
      "\xA1\x00\x00\x00\xB2\x00\x00\x00\xC3\x00\x00\x00",
      37);
  EXPECT_EQ(bytes, expected);
  // An id the table does not hold gets no record.
  EXPECT_EQ(withTable.AddEffect(8, 0, 1000, 0, 0, 0, 0, 0, nullptr), 2);
  EXPECT_EQ(withTable.GetSlot(2)->GetEffectRecord(), nullptr);
}

}  // namespace
