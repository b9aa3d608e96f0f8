#pragma once
// What the pet windows' tests share: a game stage with the pet windows'
// pictures on a frame, the server's pet records and status, a recorder of
// the notices and the clicks a player makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/pets/pet_form.h"
#include "features/pets/pet_item_image.h"
#include "features/pets/pet_point_form.h"
#include "features/pets/pet_skill_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/widget_kit_pictures.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_items.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "gui/text/qel_editor.h"
#include "world/man/man.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

namespace pettest {

using testsupport::Bytes;

inline std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// An item kind that goes to bag 3, where the pet food lives.
constexpr uint8_t kFoodItemKind = 20;

struct TPetFields {
  uint16_t kind = 52006;
  std::string name = "Mimi";
  uint8_t tameness = 60;
  int32_t growth = 1200;
  uint8_t satiety = 70, fatigue = 20, learning = 11, strength = 12, stamina = 13, speed = 14;
  uint8_t moodValue = 80, sickness = 0, growthPoints = 3;
  int32_t skills[7] = {0, 0, 0, 0, 0, 0, 0};
};

// One record of the pet list (183 sub 12/22).
inline std::string ListRecord(const TPetFields& p) {
  Bytes b;
  b.u8(0).u16(p.kind).str8(p.name).u8(p.tameness).u32(static_cast<uint32_t>(p.growth));
  b.u8(p.satiety).u8(p.fatigue).u8(p.learning).u8(p.strength).u8(p.stamina).u8(p.speed);
  b.u8(p.moodValue).u8(p.sickness).u8(p.growthPoints).u32(0);
  for (int32_t s : p.skills) b.u32(static_cast<uint32_t>(s));
  return b.s;
}

// The active pet's status (183 sub 24).
inline std::string Status(const TPetFields& p) {
  Bytes b;
  b.u8(24).u8(p.tameness).u32(static_cast<uint32_t>(p.growth));
  b.u8(p.satiety).u8(p.fatigue).u8(p.learning).u8(p.strength).u8(p.stamina).u8(p.speed);
  b.u8(p.moodValue).u8(p.sickness).u8(p.growthPoints).u16(p.kind);
  for (int32_t s : p.skills) b.u32(static_cast<uint32_t>(s));
  b.raw(p.name);
  return b.s;
}

inline std::vector<sampledata::UiPicture> Pictures() {
  std::vector<sampledata::UiPicture> all = sampledata::PetWindowPictures();
  for (auto& p : sampledata::SharedDialogPictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::GameStagePictures()) all.push_back(std::move(p));
  // The growth-point window's panel and its plus and minus buttons.
  for (auto& p : sampledata::WidgetKitPictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::RoleFormPictures()) all.push_back(std::move(p));
  // The errand and bank windows' buttons, tabs, arrows and scroll parts
  // that other windows' sets draw; a name met twice is kept once.
  for (auto set : {&sampledata::StallPictures, &sampledata::AuctionPictures,
                   &sampledata::HudPictures, &sampledata::CraftingPictures,
                   &sampledata::ShopPictures, &sampledata::DerivedWidgetPictures,
                   &sampledata::AppearancePictures, &sampledata::RealNamePictures,
                   &sampledata::EventWindowPictures, &sampledata::MapWindowPictures})
    for (auto& p : set()) {
      const bool known = std::any_of(all.begin(), all.end(),
                                     [&](const sampledata::UiPicture& q) { return q.name == p.name; });
      if (!known) all.push_back(std::move(p));
    }
  return all;
}

// Every notice as it is added: the chat's notice ticker takes them away
// as frames pass.
class NoticeRecorder : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class PetWindowFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    noticesBefore_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices_;
    pictures_ = std::make_unique<testsupport::UiPicCache>(Pictures(), 4000000);
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
    // A player's id: the fixture's own id is a staff id, for which the
    // commands do nothing.
    qel_Role1->FRoleId = 50007;
    for (uint16_t code : {54003, 54006, 54009, 54010, 54011, 52006, 30001}) {
      items_.Add(code).Kind = kFoodItemKind;
    }
  }
  void TearDown() override {
    qel_NoticeLogService = noticesBefore_;
    qel_BackSurface = backBefore_;
    GameStageFixture::TearDown();
    pictures_.reset();
  }
  // The pet list with one pet and the pet made active, as at login.
  void GivePet(const TPetFields& p = TPetFields()) {
    Dispatch(183, Bytes().u8(22).u8(1).raw(ListRecord(p)).s);
    Dispatch(183, Bytes().u8(14).u8(1).s);
  }
  Tzuvy_PetForm& OpenByCommand() {
    qel_CommandForm->ExecuteCommand(2017);
    EXPECT_NE(zuvy_PetForm1, nullptr);
    return *zuvy_PetForm1;
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Press(int button, const Tqel_GrBasic& control) {
    const TRect r = control.ScreenRect();
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, r.Left + 5, r.Top + 5);
    Frame();
    qel_MenuHandler->MouseDown(button, 0, r.Left + 5, r.Top + 5);
    qel_MenuHandler->MouseUp(button, 0, r.Left + 5, r.Top + 5);
    Frame();
  }
  const std::vector<std::string>& Notices() const { return notices_.lines; }
  std::string LastNotice() const { return Notices().empty() ? std::string() : Notices().back(); }
  std::vector<std::string> NoticesSince(size_t mark) const {
    const std::vector<std::string>& all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }

  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
  std::unique_ptr<testsupport::UiPicCache> pictures_;
  // The errand's goods list walks the whole item table: the fixture's own,
  // filled by items_ (declared after it, so emptied first).
  testsupport::OwnItemTable ownTable_;
  testsupport::TestItems items_;
  NoticeRecorder notices_;
  TNoticeLogService* noticesBefore_ = nullptr;
};

}  // namespace pettest
