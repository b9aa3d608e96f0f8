#include "world/man/man_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "platform/errors.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

// A body written field by field at the offsets of the enter records' layout,
// independent of the client's reader.
class EnterRecordBytes {
 public:
  explicit EnterRecordBytes(size_t size) : b_(size, '\0') {}
  EnterRecordBytes& U8(size_t at, int v) {
    b_.at(at) = static_cast<char>(v);
    return *this;
  }
  EnterRecordBytes& U16(size_t at, int v) { return U8(at, v & 0xFF).U8(at + 1, (v >> 8) & 0xFF); }
  EnterRecordBytes& I32(size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) U8(at + k, (static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    return *this;
  }
  EnterRecordBytes& Short(size_t at, const std::string& text) {
    U8(at, static_cast<int>(text.size()));
    for (size_t k = 0; k < text.size(); ++k) U8(at + 1 + k, static_cast<uint8_t>(text[k]));
    return *this;
  }
  const std::string& str() const { return b_; }

 private:
  std::string b_;
};

// Role id, map and a 90-byte record.
std::string FullEntry(int32_t id, uint16_t map) {
  EnterRecordBytes e(6 + 90);
  e.I32(0, id).U16(4, map);
  const size_t r = 6;
  e.U16(r + 0, 1500).U16(r + 2, 1210).U8(r + 4, 6);
  e.Short(r + 5, "Wang").Short(r + 22, "Smith");
  e.U16(r + 39, 3).U16(r + 41, 4).U16(r + 43, 5);
  e.U8(r + 45, 2).U8(r + 46, 0x81);
  e.U16(r + 47, 11001).U16(r + 49, 12002).U16(r + 51, 13003);
  e.U16(r + 53, 1990).U8(r + 55, 7).U8(r + 56, 0x42).U8(r + 57, 9).U8(r + 58, 1).U8(r + 59, 12);
  e.U16(r + 60, 47040).U8(r + 62, 0);
  e.U16(r + 63, 51000).Short(r + 65, "guard");
  e.U16(r + 76, 52003).Short(r + 78, "kit");
  e.U8(r + 89, 1);
  return e.str();
}

// Role id, map and a 48-byte record.
std::string ShortEntry(int32_t id, uint16_t map, uint16_t x, uint16_t y) {
  EnterRecordBytes e(6 + 48);
  e.I32(0, id).U16(4, map);
  const size_t r = 6;
  e.U16(r + 0, x).U16(r + 2, y).U8(r + 4, 2);
  e.U16(r + 5, 21001).U16(r + 11, 2010).U8(r + 13, 3).U8(r + 14, 2).U8(r + 16, 2).U8(r + 17, 5);
  e.U16(r + 21, 51001).Short(r + 23, "hired");
  return e.str();
}

class ManMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    qel_MenuHandler = &menu_;
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_Players = &players_;
    mans_ = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans_.get();
    qel_MapCtrl = &view_;
  }
  void TearDown() override {
    qel_MapCtrl = nullptr;
    qel_Mans = nullptr;
    mans_.reset();
    qel_Players = nullptr;
    stage_.reset();
    qel_MenuHandler = nullptr;
  }
  Tqel_Man* Man(int32_t id) { return mans_->GetMan(mans_->IndexOfMan(id)); }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  Tqel_PlayerManager players_;
  std::unique_ptr<Tqel_ManManager> mans_;
  Tqel_MapCtrl view_;
};

TEST_F(ManMessages, FullEnterRecordsAddAndDressMen) {
  stage_->DispatchMessage(2, FullEntry(20, 2000) + FullEntry(21, 2001));
  Tqel_Man* m = Man(20);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(Man(21), nullptr);
  EXPECT_EQ(m->NowMap, 2000);
  EXPECT_EQ(m->FX, 1500);
  EXPECT_EQ(m->FY, 1210);
  EXPECT_EQ(m->FDir, 6);
  EXPECT_EQ(m->GetName(), "Wang");
  EXPECT_EQ(m->GetNickname(), "Smith");
  EXPECT_EQ(m->GetFigureKind(), 2);
  EXPECT_EQ(m->GetBodyFigure(), 0x81);
  EXPECT_EQ(m->Player()->FFactionId, 3);
  EXPECT_EQ(m->Player()->FOrgId, 4);
  EXPECT_EQ(m->Player()->FPartyId, 5);
  EXPECT_EQ(m->FEffectSlots[1].Code, 11001);
  EXPECT_EQ(m->FEffectSlots[3].Code, 13003);
  EXPECT_EQ(m->FGoodEvil, -10);
  EXPECT_EQ(m->FPkValue, 7);
  EXPECT_EQ(m->FState, 0x42);
  EXPECT_EQ(m->FStatus, 9);
  EXPECT_EQ(m->FCamp, 1);
  EXPECT_EQ(m->FTitle, 12);
  ASSERT_TRUE(m->FEscort);
  EXPECT_EQ(m->FEscort->FKind, 47040);
  ASSERT_TRUE(m->FMercenary);
  EXPECT_EQ(m->FMercenary->FCaption, "guard");
  ASSERT_TRUE(m->FPet);
  EXPECT_EQ(m->FPet->FName, "kit");

  // Message 48 for a man in view updates him in his slot.
  const int slot = mans_->IndexOfMan(20);
  stage_->DispatchMessage(48, FullEntry(20, 2002));
  EXPECT_EQ(mans_->IndexOfMan(20), slot);
  EXPECT_EQ(Man(20)->NowMap, 2002);
  EXPECT_EQ(mans_->FLiveCount, 3);
}

TEST_F(ManMessages, ShortRecordsLeavingAndTheGuestMap) {
  stage_->DispatchMessage(97, ShortEntry(30, 3345, 100, 200) + ShortEntry(31, 2000, 300, 400));
  Tqel_Man* m = Man(31);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FX, 300);
  EXPECT_EQ(m->FY, 400);
  EXPECT_EQ(m->FDir, 2);
  EXPECT_EQ(m->FEffectSlots[1].Code, 21001);
  EXPECT_EQ(m->FGoodEvil, 10);
  EXPECT_EQ(m->FState, 2);
  EXPECT_EQ(m->FTitle, 5);
  ASSERT_TRUE(m->FMercenary);
  EXPECT_EQ(m->FMercenary->FKind, 51001);
  EXPECT_EQ(m->FMercenary->FCaption, "hired");
  EXPECT_TRUE(Man(30)->FSpecialFigure);  // a guest of map 3345

  EnterRecordBytes leave(4);
  leave.I32(0, 31);
  stage_->DispatchMessage(98, leave.str());
  EXPECT_EQ(Man(31), nullptr);
  EXPECT_EQ(mans_->FManCount, 2);
  // The own man does not leave by message 98.
  leave.I32(0, 7);
  stage_->DispatchMessage(98, leave.str());
  EXPECT_EQ(mans_->MyRole, mans_->GetMan(0));
}

TEST_F(ManMessages, SceneEnteredRebuildsTheListAroundTheOwnMan) {
  stage_->DispatchMessage(2, FullEntry(20, 2000));
  mans_->MyRole->FSpeed = 500;
  EnterRecordBytes enter(7);
  enter.U16(0, 2000).U16(2, 1600).U16(4, 1200).U8(6, 3);
  stage_->DispatchMessage(8, enter.str());
  Tqel_Man& own = *mans_->MyRole;
  EXPECT_EQ(mans_->GetMan(0), &own);
  EXPECT_EQ(mans_->FManCount, 1);
  EXPECT_EQ(Man(20), nullptr);
  EXPECT_EQ(own.NowMap, 2000);
  EXPECT_EQ(own.FX, 1600);
  EXPECT_EQ(own.FY, 1200);
  EXPECT_EQ(own.FDir, 3);
  EXPECT_EQ(own.FSpeed, 500);
  EXPECT_EQ(mans_->FPathStep, -1);
  // Without a loaded map the view simply centres on him.
  EXPECT_EQ(view_.FViewX, 1200);
  EXPECT_EQ(view_.FViewY, 900);
}

TEST_F(ManMessages, MalformedBodiesKeepWhatCameBeforeAndRaise) {
  // A last entry cut short is dropped whole; the entries before it stay.
  const std::string two = FullEntry(20, 2000) + FullEntry(21, 2000).substr(0, 95);
  EXPECT_NO_THROW(stage_->DispatchMessage(2, two));
  EXPECT_NE(Man(20), nullptr);
  EXPECT_EQ(Man(21), nullptr);
  EXPECT_NO_THROW(stage_->DispatchMessage(97, ShortEntry(40, 1, 2, 3).substr(0, 53)));
  EXPECT_EQ(Man(40), nullptr);
  EXPECT_THROW(stage_->DispatchMessage(98, std::string(3, '\0')), ERangeError);
  EXPECT_THROW(stage_->DispatchMessage(8, std::string(6, '\0')), ERangeError);
  EXPECT_EQ(mans_->MyRole, mans_->GetMan(0));
  stage_->DispatchMessage(2, std::string());  // no entries: nothing
  EXPECT_THROW(stage_->DispatchMessage(68, std::string(5, '\x7F')), ERangeError);
  EXPECT_EQ(mans_->FLiveCount, 2);
}

TEST_F(ManMessages, AFullListDropsTheNewcomerAndReadsOn) {
  for (int32_t id = 1000; mans_->AddMan(id) >= 0; ++id) {
  }
  const int32_t lastId = mans_->GetMan(kMaxMen - 1)->FRoleID;
  // A stranger is dropped; a man already in view behind him is updated.
  stage_->DispatchMessage(97, ShortEntry(99999, 2000, 1, 1) + ShortEntry(lastId, 2000, 5, 6));
  EXPECT_EQ(Man(99999), nullptr);
  EXPECT_EQ(Man(lastId)->FX, 5);
  EXPECT_EQ(mans_->FLiveCount, kMaxMen);
}

}  // namespace
