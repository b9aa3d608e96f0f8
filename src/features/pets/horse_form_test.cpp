// The stable window through the server's stable list (172 sub-code 8):
// the records kept and skipped, paging, claiming with and without the
// fee, the empty stable and a list cut short; and the own horse's menu.
#include "features/pets/horse_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/pets/horse_name_form.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

// One 22-byte record: slot, kind, name (length byte + 14), stamina,
// maximum stamina, tameness.
std::string Horse(uint8_t slot, uint8_t kind, const std::string& name, uint16_t stamina = 300,
                  uint16_t maxStamina = 500, uint8_t tameness = 70) {
  std::string field(15, '\0');
  field[0] = static_cast<char>(name.size());
  field.replace(1, std::min<size_t>(name.size(), 14), name.substr(0, 14));
  return Bytes().u8(slot).u8(kind).raw(field).u16(stamina).u16(maxStamina).u8(tameness).s;
}

class StableNotices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class HorseFormTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &notices_;
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    GameStageFixture::TearDown();
  }
  StableNotices notices_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(HorseFormTest, TheStableListOpensTheWindowOnItsFirstHorse) {
  Dispatch(172, Bytes()
                    .u8(8)
                    .raw(Horse(3, 1, "Red"))
                    .raw(Horse(4, 7, "Nokind"))
                    .raw(Horse(5, 6, "Blue", 10, 20, 30))
                    .raw(Horse(6, 2, "ABCDEFGHIJKLMNOPQ"))
                    .raw(Horse(7, 3, "Fourth"))
                    .raw(Horse(8, 4, "Fifth"))
                    .s);
  ASSERT_NE(qel_HorseForm, nullptr);
  Tqel_HorseForm& w = *qel_HorseForm;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.FCount, 4) << "kind 7 skipped, the fifth horse left out";
  EXPECT_EQ(w.FHorses[1].Name, "Blue");
  EXPECT_EQ(w.FHorses[1].MaxStamina, 20);
  EXPECT_EQ(w.FHorses[2].Name, "ABCDEFGHIJKLMN") << "names are kept to 14 bytes";
  EXPECT_EQ(w.FHorses[3].Name, "Fourth");
  EXPECT_EQ(w.FFees[0], 1000);
  EXPECT_EQ(w.PageText(), "1/4");
  w.PreviousClick();
  EXPECT_EQ(w.FIndex, 0);
  for (int i = 0; i < 5; ++i) w.NextClick();
  EXPECT_EQ(w.FIndex, 3);
  EXPECT_EQ(w.PageText(), "4/4");

  // Opened again by the next list, on its first horse.
  Dispatch(172, Bytes().u8(8).raw(Horse(9, 5, "Only")).s);
  EXPECT_EQ(qel_HorseForm, &w);
  EXPECT_EQ(w.FIndex, 0);
  EXPECT_EQ(w.PageText(), "1/1");
  w.NextClick();
  EXPECT_EQ(w.FIndex, 0);
}

TEST_F(HorseFormTest, AClaimNeedsTheFee) {
  Dispatch(172, Bytes().u8(8).raw(Horse(3, 2, "Grey")).s);
  ASSERT_NE(qel_HorseForm, nullptr);
  Sent();
  const struct {
    uint32_t money;
    bool sent;
  } cases[] = {{999, false}, {1000, true}, {5000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    qel_Role1->FMoney = c.money;
    qel_HorseForm->Claim();
    if (c.sent) {
      EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(6).u8(3).s});
    } else {
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(notices_.lines.back(), plat::Utf8ToGbk("钱不够"));
    }
  }
}

TEST_F(HorseFormTest, AnEmptyOrBrokenStableOpensNothing) {
  for (const std::string& rest :
       {std::string(), Horse(1, 1, "Cut").substr(0, 21), Horse(1, 0, "Nokind")}) {
    SCOPED_TRACE(rest.size());
    Dispatch(172, Bytes().u8(8).raw(rest).s);
    EXPECT_TRUE(qel_HorseForm == nullptr || !qel_HorseForm->Visible);
    ASSERT_FALSE(notices_.lines.empty());
    EXPECT_EQ(notices_.lines.back(), plat::Utf8ToGbk("没有马匹可领"));
  }
}

TEST_F(HorseFormTest, TheOwnHorsesMenuRenamesOrDiscards) {
  // Another man's horse opens nothing.
  Tqel_Man* other = AddMan(900, "Other");
  ASSERT_NE(other, nullptr);
  other->MountHorse(2);
  other->FHorse->RightClick();
  EXPECT_EQ(qel_HorseNameForm, nullptr);

  OwnMan()->MountHorse(1);
  OwnMan()->FHorse->RightClick();
  ASSERT_NE(qel_HorseNameForm, nullptr);
  Tqel_HorseNameForm& m = *qel_HorseNameForm;
  EXPECT_TRUE(m.Visible);
  EXPECT_EQ(m.FChosen, 0);
  Sent();

  // Rename: the name goes out as typed, spaces and all.
  m.OkClick();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->FEditor->SetText(" Swift ");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(1).raw(" Swift ").s});

  // A click on the second option chooses the discard; it asks first.
  const int32_t y = m.Top + 45 + 20 + 4;
  m.MouseDown(0, m.Left + 45, y);
  EXPECT_EQ(m.FChosen, 1);
  m.MouseDown(0, m.Left + 45, m.Top + 5);  // beside the options: no change
  EXPECT_EQ(m.FChosen, 1);
  m.OkClick();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  m.OkClick();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(5).s});
}

}  // namespace
