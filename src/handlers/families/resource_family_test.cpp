// Message 189's small sub-codes through the stage's dispatcher: the basic
// life-skill table replaced whole, the offline-practice and bank-lock
// notices, the three NPCs' vacant looks, the servant's values and the
// confession question under its online-time rule.
#include "handlers/families/resource_family.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/font_writer.h"
#include "tests/support/temp_dir.h"
#include "world/npcs/npc_entries.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

std::string ResText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ResourceLineLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t kind) override {
    lines.push_back(text);
    kinds.push_back(kind);
  }
  std::vector<std::string> lines;
  std::vector<uint8_t> kinds;
};

class ResourceFamily : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &log_;
    ResourceValues() = TResourceValues{};
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    ResourceValues() = TResourceValues{};
    GameStageFixture::TearDown();
  }
  ResourceLineLog log_;
  TNoticeLogService* before_ = nullptr;
};

// Sub-code 37 is the basic life skills' practice table, not the life
// skills the role data carries.
TEST_F(ResourceFamily, TheBasicSkillTableIsReplacedWhole) {
  qel_Role1->FPermits[10].Level = 9;
  qel_Role1->FLifeSkills[3].Level = 44;
  Bytes full;
  full.u8(37);
  for (uint32_t k = 0; k < 11; ++k) full.u8(k + 1).u32(100 * k);
  Dispatch(189, full.s);
  EXPECT_EQ(qel_Role1->FPermits[0].Level, 1);
  EXPECT_EQ(qel_Role1->FPermits[10].Level, 11);
  EXPECT_EQ(qel_Role1->FPermits[10].Exp, 1000);
  EXPECT_EQ(qel_Role1->FLifeSkills[3].Level, 44);
  // Cut short: the records read stay, the rest is 0.
  EXPECT_THROW(Dispatch(189, Bytes().u8(37).u8(4).u32(40).u8(5).s), ERangeError);
  EXPECT_EQ(qel_Role1->FPermits[0].Level, 4);
  EXPECT_EQ(qel_Role1->FPermits[10].Level, 0);
}

TEST_F(ResourceFamily, NoticesOfPracticeAndTheBankLock) {
  for (uint8_t r : {1, 2, 3}) Dispatch(189, Bytes().u8(61).u8(r).s);
  for (uint8_t s : {1, 0, 5}) Dispatch(189, Bytes().u8(71).u8(s).s);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{ResText("离线练功设定成功"), ResText("离线练功设定失败"),
                                                  ResText("钱庄已上锁"), ResText("钱庄已开锁")}));
  EXPECT_EQ(log_.kinds, (std::vector<uint8_t>{0, 0, 3, 3}));
  EXPECT_EQ(ResourceValues().BankLocked, 5);
  Dispatch(189, Bytes().u8(34).u8(2).u16(300).u32(70000).s);
  Dispatch(189, Bytes().u8(65).u32(12345).s);
  EXPECT_EQ(ResourceValues().ServantState, 2);
  EXPECT_EQ(ResourceValues().ServantWord, 300);
  EXPECT_EQ(ResourceValues().ServantValue, 70000);
  EXPECT_EQ(ResourceValues().RoleValue, 12345);
}

TEST_F(ResourceFamily, EmptyLookPlacesAreNamedVacant) {
  std::string record(135, '\0');
  record[45 + 28] = 1;
  record[45 + 29] = 2;
  record[45 + 30] = 'A';
  record[45 + 31] = 'B';
  record[8] = 7;
  EXPECT_THROW(Dispatch(189, Bytes().u8(67).raw(record.substr(0, 134)).s), ERangeError);
  EXPECT_EQ(ResourceValues().NpcLooks[45 + 29], 0) << "a short record changes nothing";
  Dispatch(189, Bytes().u8(67).raw(record).s);
  const auto& looks = ResourceValues().NpcLooks;
  const std::string vacant = ResText("从缺");
  for (size_t e : {0u, 2u}) {
    EXPECT_EQ(looks[e * 45 + 29], vacant.size());
    EXPECT_EQ(std::string(looks.begin() + static_cast<long>(e * 45 + 30),
                          looks.begin() + static_cast<long>(e * 45 + 30 + vacant.size())),
              vacant);
    EXPECT_EQ(looks[e * 45 + 8], 0);
  }
  EXPECT_EQ(looks[45 + 30], 'A') << "a chosen look keeps its name";
}

// On the statues' map the three ranking statues take the figure their
// look's selector gives: 2 the winner's, 1 the runner-up's, else plain.
TEST_F(ResourceFamily, TheLooksSetTheRankingStatuesOnTheirMap) {
  ASSERT_NE(qel_NPCManager, nullptr);
  Tqel_NPCManager& npcs = *qel_NPCManager;
  auto statue = [&](int16_t no) { return npcs.NpcAt(npcs.AddNpc(no, 41288, "s")); };
  Tqel_NPC* s38 = statue(38);
  Tqel_NPC* s39 = statue(39);
  Tqel_NPC* s36 = statue(36);
  ASSERT_TRUE(s38 && s39 && s36);
  std::string record(135, '\0');
  record[28] = 2;
  record[45 + 28] = 1;
  for (auto [map, first, second, third] :
       {std::tuple{1000, 0, 0, 0}, std::tuple{2800, 41388, 41386, 41378}}) {
    s38->FSprite = s39->FSprite = s36->FSprite = 0;
    qel_Mans->MyRole->NowMap = static_cast<uint16_t>(map);
    Dispatch(189, Bytes().u8(67).raw(record).s);
    EXPECT_EQ(s38->FSprite, first) << map;
    EXPECT_EQ(s39->FSprite, second) << map;
    EXPECT_EQ(s36->FSprite, third) << map;
  }
}

TEST_F(ResourceFamily, AConfessionNeedsEnoughOnlineTime) {
  AddMan(90, "Lover");
  qel_StageValueService->SetOnlineTime(1199);
  Dispatch(189, Bytes().u8(73).u32(90).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(0xB3).u8(2).u8(2).u32(90).s});
  EXPECT_EQ(log_.lines, std::vector<std::string>{ResText("上线时数不足")});
  EXPECT_FALSE(qel_OKCancelForm->FAsking);

  qel_StageValueService->SetOnlineTime(1200);
  Dispatch(189, Bytes().u8(73).u32(91).s);  // not in view: ignored
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Dispatch(189, Bytes().u8(73).u32(90).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, ResText("是否接受") + "Lover" + ResText("告白"));
  EXPECT_TRUE(Sent().empty());
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(0xB3).u8(2).u8(1).u32(90).s});
  AnswerConfession(-1, true);
  EXPECT_TRUE(Sent().empty());
}

// The load-bonus sub-code raises the carrying limit by the server's value;
// a second one replaces the first instead of adding to it.
TEST_F(ResourceFamily, TheLoadBonusRaisesTheCarryingLimit) {
  const uint16_t before = qel_Role1->GetMaxLoad();
  Dispatch(189, Bytes().u8(74).u16(300).s);
  EXPECT_EQ(qel_Role1->GetMaxLoad(), before + 300);
  Dispatch(189, Bytes().u8(74).u16(20).s);
  EXPECT_EQ(qel_Role1->GetMaxLoad(), before + 20);
  EXPECT_THROW(Dispatch(189, Bytes().u8(74).u8(1).s), ERangeError);
  EXPECT_EQ(qel_Role1->GetMaxLoad(), before + 20) << "a cut value changes nothing";
}

}  // namespace

namespace {

// The map's NPC list loaded anew from entries, as entering the map does; the
// entries' cells are scaled by the scene, so (1, 1) stands at one scale step.
void LoadStatues(uint16_t map, std::initializer_list<int16_t> numbers) {
  qel_Mans->MyRole->SetMap(map);
  qel_MapNpcEntries.clear();
  for (int16_t no : numbers) {
    TNpcEntry e;
    e.Code = 41288;
    e.NpcNo = no;
    e.Name = "statue";
    e.X = e.Y = 1;
    e.ShowFrom[3] = 255;
    qel_MapNpcEntries.push_back(e);
  }
  qel_NPCManager->Clear();
  qel_NPCManager->LoadMapNpcs();
}

}  // namespace

// Entering map 2800 after the looks gives the banner statues their holders'
// figures; they draw their place on the name line and the holder's name 64 px
// above in yellow. Off that map the statues keep their table figures.
TEST_F(ResourceFamily, TheBannerStatuesTakeTheLooksWhenTheMapIsEntered) {
  ASSERT_NE(qel_NPCManager, nullptr);
  std::string record(135, '\0');
  record[28] = 2;       // banner 0, statue 38: the winner's figure
  record[45 + 28] = 1;  // banner 1, statue 39: the runner-up's
  record[90 + 28] = 5;  // banner 2, statue 36: no figure
  record[29] = 3;
  record.replace(30, 3, "Ann");
  Dispatch(189, Bytes().u8(67).raw(record).s);
  // A map without banners shows the statues as the NPC table has them.
  LoadStatues(1000, {38});
  const int32_t table = qel_NPCManager->NpcAt(0)->FSprite;
  for (auto [map, s38, s39, s36] : {std::tuple{2800, 41388, 41386, table},
                                    std::tuple{1300, table, table, table}}) {
    LoadStatues(static_cast<uint16_t>(map), {38, 39, 36});
    ASSERT_EQ(qel_NPCManager->FCount, 3) << map;
    EXPECT_EQ(qel_NPCManager->NpcAt(0)->FSprite, s38) << map;
    EXPECT_EQ(qel_NPCManager->NpcAt(1)->FSprite, s39) << map;
    EXPECT_EQ(qel_NPCManager->NpcAt(2)->FSprite, s36) << map;
  }

  // The labels on pixels: statue 38 at (200, 200) has its name line at
  // (160, 118) and the holder 64 px above it.
  LoadStatues(2800, {38});
  testsupport::TempDir dir;
  const std::string oldShare = qel_SharePath;
  sampledata::WriteFontFiles(dir.str(), 0, sampledata::BuildFontImages(0));
  qel_SharePath = dir.str();
  qel_ChineseType = 0;
  LoadFonts();
  Tqel_Chinese renderer;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &renderer;
  plat::Surface screen(400, 300);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &screen;
  Tqel_NPC& statue = *qel_NPCManager->NpcAt(0);
  statue.FX = statue.FY = 200;
  statue.FGoodEvil = 0;
  screen.Fill(0);
  statue.DrawLabels(0, 0);
  const auto yellow = [&](int32_t top, int32_t bottom) {
    int n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = 150; x < 360; ++x) n += screen.PixelAt(x, y) == 0xFFE0;
    return n;
  };
  EXPECT_GT(yellow(118, 134), 0) << "the place on the name line";
  EXPECT_GT(yellow(54, 70), 0) << "the holder above it";
  EXPECT_EQ(yellow(70, 118), 0);
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
  qel_SharePath = oldShare;
  ReleaseFonts();
  qel_MapNpcEntries.clear();
}
