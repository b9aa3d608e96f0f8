#pragma once
// Test equipment of the battle rules: the own role with a small item table
// and a battle entered through the controller on a small square field, the
// own unit on it; the notices shown are recorded, the scene's map is set by
// the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_test_fixture.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "world/role/role_test_support.h"
#include "tests/support/temp_dir.h"
#include "world/world_services.h"

namespace battletest {

class RecordedNotices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { Lines.push_back(text); }
  std::vector<std::string> Lines;
};

class SceneOnMap : public TSceneService {
 public:
  uint16_t CurrentMap() const override { return Map; }
  uint16_t Map = 0;
};

class BattleRulesFixture : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    savedShare_ = qel_SharePath;
    qel_SharePath = share.path().string() + "/";
    notices.Lines.clear();
    savedNotices_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices;
    savedScene_ = qel_SceneService;
    qel_SceneService = &scene;
    savedFreeMemory_ = Zarn().FreeMemoryBytes;
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    // The battle kind is the battle's set-up message's, which these rules
    // tests leave out: a kind an earlier test's battle left must not pass
    // into this one.
    Zarn().FBattleKind = 0;
    Zarn().EnterBattle();
    ASSERT_NE(ZarnFight, nullptr);
    Zarn().FUnitsPending = false;
    LayOutSquareField(F(), 12);
    Human& own = F().FSide1Units[0];
    own.Active = 1;
    own.ID = own.Kind = kOwnId;
    own.Side = 1;
    own.ActionGranted = 1;
    own.CellMajor = 5;
    own.CellMinor = 5;
    F().FSide1Count = 1;
    role->FJingMax = role->FShenMax = 100;
    role->FJing = role->FShen = 100;
    role->FInnerPower = role->FInnerPowerMax = 500;
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    Zarn().FInputLock = false;
    Zarn().FreeMemoryBytes = savedFreeMemory_;
    qel_SceneService = savedScene_;
    qel_SharePath = savedShare_;
    qel_NoticeLogService = savedNotices_;
    for (int i = 1; i <= qel_ItemCount; ++i) {
      qel_ItemCodeIndex[qel_ItemTable[static_cast<size_t>(i)].Code] = 0;
      qel_ItemTable[static_cast<size_t>(i)] = ItemRecord{};
    }
    qel_ItemCount = 0;
    RoleFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& OwnUnit() { return F().FSide1Units[0]; }
  // The notices shown, back in UTF-8.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const std::string& l : notices.Lines) out.push_back(plat::GbkToUtf8(l));
    return out;
  }
  void Equip(int slot, uint16_t art, uint16_t level) {
    role->FEquippedKongfu[slot] = art;
    for (KongfuSlot& k : role->FKongfu)
      if (k.KongfuId == 0 || k.KongfuId == art) {
        k.KongfuId = art;
        k.Level = level;
        break;
      }
  }
  void Wield(uint16_t weapon, uint16_t value = 0) {
    role->FWorn[6] = WornEntry{weapon, value, 0, 0};
    OwnUnit().Weapon = weapon;
  }

  testsupport::TempDir share;
  RecordedNotices notices;
  SceneOnMap scene;
  SteppedTick tick_;

 private:
  std::string savedShare_;
  TNoticeLogService* savedNotices_ = nullptr;
  TSceneService* savedScene_ = nullptr;
  int64_t (*savedFreeMemory_)() = nullptr;
};

}  // namespace battletest
