#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "foundation/tables/common_data.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "net/net_common.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_labels.h"
#include "world/man/man_manager.h"
#include "world/man/man_messages.h"
#include "world/man/skill_effect.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// Bodies laid out by hand at the record offsets.
struct ShowBytes {
  std::string b;
  explicit ShowBytes(size_t n) : b(n, '\0') {}
  ShowBytes& U8(size_t at, int v) {
    b.at(at) = static_cast<char>(v);
    return *this;
  }
  ShowBytes& U16(size_t at, int v) { return U8(at, v & 0xFF).U8(at + 1, (v >> 8) & 0xFF); }
  ShowBytes& I32(size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) U8(at + k, (static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    return *this;
  }
};

// Role id, map 2000 and a 90-byte record with the given good/evil wire
// value, escort kind, aura byte and speed level.
std::string EnterEntry(int32_t id, int goodEvil, int escort, int aura, int speed) {
  ShowBytes e(6 + 90);
  e.I32(0, id).U16(4, 2000);
  e.U16(6 + 0, 300).U16(6 + 2, 400).U16(6 + 53, goodEvil).U16(6 + 60, escort);
  e.U8(6 + 62, aura).U8(6 + 89, speed);
  return e.b;
}

std::string ShortEnter(int32_t id, int escort, int aura, int speed) {
  ShowBytes e(6 + 48);
  e.I32(0, id).U16(4, 2000);
  e.U16(6 + 11, 2000).U16(6 + 18, escort).U8(6 + 20, aura).U8(6 + 47, speed);
  return e.b;
}

// The chat log and the stage as the men see them: chat lines and the
// effect-item notices, with the slot as it stood when each notice came.
struct ShowsSpy : TNoticeLogService, TStageValueService {
  std::vector<std::string> lines;
  std::vector<std::string> notices;
  Tqel_Man* watched = nullptr;
  void AddChatLine(const std::string& text, uint8_t kind, uint8_t links, int32_t who) override {
    lines.push_back(text);
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(links, 1);
    EXPECT_EQ(who, -1);
  }
  void OnEffectItem(uint16_t code, uint16_t value, uint8_t level, uint8_t removed,
                    bool) override {
    notices.push_back(std::to_string(code) + "/" + std::to_string(value) + "/" +
                      std::to_string(level) + "/" + std::to_string(removed) + " slot " +
                      std::to_string(watched ? watched->FEffectSlots[3].Code : 0));
  }
};

struct OptionsOn : TMapViewOptions {
  uint8_t OptionByte(int n) const override { return n == kOptionEmotes || n == 73 ? 1 : 0; }
};

class ManShows : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    savedNow_ = qel_NowTime;
    qel_NowTime = 50000;
    qel_MenuHandler = &menu_;
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_Players = &players_;
    mans_ = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans_.get();
    savedOptions_ = qel_MapViewOptions;
    qel_MapViewOptions = &options_;
  }
  void TearDown() override {
    qel_MapViewOptions = savedOptions_;
    qel_Mans = nullptr;
    mans_.reset();
    qel_Players = nullptr;
    stage_.reset();
    qel_MenuHandler = nullptr;
    qel_NowTime = savedNow_;
  }
  Tqel_Man* Man(int32_t id) { return mans_->GetMan(mans_->IndexOfMan(id)); }
  Tqel_Man& Add(int32_t id, const std::string& name) {
    Tqel_Man* m = mans_->GetMan(mans_->AddMan(id));
    m->SetName(name);
    return *m;
  }

  testsupport::TempDir dir_;
  uint32_t savedNow_ = 0;
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  Tqel_PlayerManager players_;
  std::unique_ptr<Tqel_ManManager> mans_;
  OptionsOn options_;
  TMapViewOptions* savedOptions_ = nullptr;
  ShowsSpy spy_;
  ServiceSlot<TNoticeLogService> logSlot_{qel_NoticeLogService, &spy_};
};

TEST_F(ManShows, EnterRecordFieldsKeepWhatTheyShould) {
  stage_->DispatchMessage(2, EnterEntry(20, 2000, 47040, 3, 20));
  Tqel_Man& m = *Man(20);
  EXPECT_EQ(m.FGoodEvil, 0);
  EXPECT_EQ(m.FEscort->FKind, 47040);
  EXPECT_EQ(m.FAura, 4);  // aura byte 3 gives aura 7 - 3
  EXPECT_EQ(m.FAuraDuration, 1000000u);
  EXPECT_EQ(m.FSpeed, 260);
  EXPECT_EQ(m.FStepDelay, 100);
  // Escort 0 keeps the cart and aura 0 the aura; 47085 replaces the cart.
  qel_NowTime += 10;
  stage_->DispatchMessage(48, EnterEntry(20, 1000, 0, 0, 1));
  EXPECT_EQ(m.FGoodEvil, -1000);
  EXPECT_EQ(m.FEscort->FKind, 47040);
  EXPECT_EQ(m.FAura, 4);
  EXPECT_EQ(m.FAuraTime, qel_NowTime);  // only restamped
  EXPECT_EQ(m.FSpeed, 20);
  stage_->DispatchMessage(48, EnterEntry(20, 2000, 47085, 0, 100));
  EXPECT_EQ(m.FEscort->FKind, 47085);
  EXPECT_EQ(m.FSpeed, 1380);
  EXPECT_EQ(m.FStepDelay, 18);
  // Never on the own man.
  stage_->DispatchMessage(48, EnterEntry(7, 2000, 0, 5, 20));
  EXPECT_EQ(mans_->MyRole->FAura, 0);
}

TEST_F(ManShows, ShortRecordsHideNewEscortsAndDropACutEntry) {
  Tqel_Man& known = Add(40, "Known");
  stage_->DispatchMessage(97, ShortEnter(41, 47040, 1, 20) + ShortEnter(42, 0, 0, 20) +
                                  ShortEnter(40, 47040, 0, 20) +
                                  ShortEnter(43, 0, 0, 20).substr(0, 53));
  EXPECT_EQ(Man(41)->FHideNew, 1);
  EXPECT_EQ(Man(41)->FHideTime, qel_NowTime);
  EXPECT_EQ(Man(41)->FAura, 1);
  EXPECT_EQ(Man(42)->FHideNew, 0);
  EXPECT_EQ(known.FHideNew, 0);  // only men that came into view now
  EXPECT_EQ(Man(43), nullptr);
}

TEST_F(ManShows, OwnEnterBlockOnTheGuestMap) {
  ShowBytes block(50);
  block.I32(0, 7).U8(4, 3).U8(5, 'A').U8(6, 'b').U8(7, 'c').U16(38, 3345).U16(42, 11).U16(46, 22);
  Tqel_Man& own = *mans_->MyRole;
  own.FAction = kManWalking;
  own.ApplyEnterMessage(block.b);
  EXPECT_EQ(own.GetName(), "Abc");
  EXPECT_EQ(own.NowMap, 3345);
  EXPECT_EQ(own.FX, 11);
  EXPECT_EQ(own.FY, 22);
  EXPECT_EQ(own.FDir, 4);
  EXPECT_EQ(own.FAction, kManStanding);
  EXPECT_TRUE(own.FSpecialFigure);
  EXPECT_EQ(own.FSpecialFigureKind, 10102);
}

TEST_F(ManShows, AurasAndEffectsByItem) {
  Tqel_Man& m = Add(20, "A");
  const struct {
    int32_t code, aura;
    uint32_t duration;
  } auras[] = {{37001, 1, 600000}, {37003, 4, 900000}, {37006, 1, 300000}, {37005, 2, 900000}};
  for (const auto& a : auras) {
    m.SetAuraByItem(a.code);
    EXPECT_EQ(m.FAura, a.aura) << a.code;
    EXPECT_EQ(m.FAuraDuration, a.duration) << a.code;
  }
  m.SetAuraByItem(37007);
  EXPECT_EQ(m.FAura, 2);
  m.SetEffectByItem(40305);
  EXPECT_TRUE(m.FEffectOn);
  EXPECT_EQ(m.FEffectDX, -1);
  EXPECT_EQ(m.FEffectDY, -35);
  EXPECT_EQ(m.FEffectID, 900004);
  EXPECT_EQ(m.FEffectDuration, 45000u);
  EXPECT_EQ(m.FEffectStart, qel_NowTime);
  m.FEffectOn = false;
  m.SetEffectByItem(40307);
  EXPECT_FALSE(m.FEffectOn);
  // Message 135 sets and clears.
  ShowBytes aura(5);
  aura.I32(0, 20).U8(4, 5);
  stage_->DispatchMessage(135, aura.b);
  EXPECT_EQ(m.FAura, 2);
  aura.U8(4, 0);
  stage_->DispatchMessage(135, aura.b);
  EXPECT_EQ(m.FAura, 0);
}

// Message 158 puts an item's timed skill effect on a man: each frame the
// martial-arts tables draw it at his screen point plus its offset (an
// item's effect in the tables' second form), until its 45 s are over.
TEST_F(ManShows, ATimedSkillEffectIsDrawnAtItsOffsetUntilItsTimeRunsOut) {
  struct Call {
    int32_t owner, x, y, effect;
    bool firstForm;
    bool operator==(const Call&) const = default;
  };
  struct Recorder : TSkillEffectService {
    std::vector<Call> calls;
    void DrawSkillEffectA(int32_t owner, int32_t x, int32_t y, int32_t effect) override {
      calls.push_back({owner, x, y, effect, true});
    }
    void DrawSkillEffectB(int32_t owner, int32_t x, int32_t y, int32_t effect) override {
      calls.push_back({owner, x, y, effect, false});
    }
  } tables;
  ServiceSlot<TSkillEffectService> slot{qel_SkillEffectService, &tables};
  Tqel_Man& m = Add(20, "A");
  m.SetX(1000);
  m.SetY(800);
  ShowBytes effect(9);
  effect.U16(0, 40304).I32(5, 20);
  stage_->DispatchMessage(158, effect.b);
  ASSERT_TRUE(m.FEffectOn);
  m.Draw(600, 500);
  EXPECT_EQ(tables.calls, (std::vector<Call>{{20, 400 - 5, 300 - 40, 900001, false}}));
  qel_NowTime += 45000;
  m.Draw(600, 500);
  EXPECT_FALSE(m.FEffectOn);
  const size_t drawn = tables.calls.size();
  m.Draw(600, 500);
  EXPECT_EQ(tables.calls.size(), drawn);
}

TEST_F(ManShows, EffectSlotsNotifyTheStageFirst) {
  Tqel_Man& m = Add(20, "A");
  spy_.watched = &m;
  ServiceSlot<TStageValueService> stageSlot{qel_StageValueService, &spy_};
  // Message 23: type 6 fills slot 3, type 2 has no slot and says nothing.
  ShowBytes on(4 + 12);
  on.I32(0, 20).U8(4, 6).U16(5, 11001).U16(7, 9).U8(9, 3).U8(10, 2).U16(11, 5000);
  stage_->DispatchMessage(23, on.b);
  ASSERT_EQ(spy_.notices.size(), 1u);
  EXPECT_EQ(spy_.notices[0], "11001/9/3/0 slot 0");  // told before the slot took it
  EXPECT_EQ(m.FEffectSlots[3].Code, 11001);
  // Message 24: another man's type 26 is slot type 6.
  ShowBytes off(5);
  off.I32(0, 20).U8(4, 26);
  stage_->DispatchMessage(24, off.b);
  ASSERT_EQ(spy_.notices.size(), 2u);
  EXPECT_EQ(spy_.notices[1], "11001/9/3/1 slot 11001");
  EXPECT_EQ(m.FEffectSlots[3].Code, 0);
  m.FEffectSlots[1].Code = 1;
  m.FEffectSlots[2].Code = 2;
  off.U8(4, 10);
  stage_->DispatchMessage(24, off.b);
  EXPECT_EQ(m.FEffectSlots[1].Code, 0);
  EXPECT_EQ(m.FEffectSlots[2].Code, 0);
  EXPECT_EQ(spy_.notices.size(), 2u);  // code 10 empties without notice
}

TEST_F(ManShows, EmoteSentencesByWhoAndAtWhom) {
  Tqel_Man& a = Add(20, "Ann");
  Add(21, "Bob");
  Tqel_Man& own = *mans_->MyRole;
  own.SetName("Me");
  const std::string crying = plat::Utf8ToGbk("趴在");
  const struct {
    Tqel_Man* actor;
    int32_t n, target;
    std::string sentence;
  } rows[] = {
      {&a, 3, 7, "Ann" + plat::Utf8ToGbk("很用力的为你鼓掌，好感动喔！")},
      {&a, 4, 21,
       "Ann" + plat::Utf8ToGbk("趴在") + "Bob" + plat::Utf8ToGbk("肩膀上嚎啕大哭，把") + "Bob" +
           plat::Utf8ToGbk("的肩膀都哭湿了。")},
      {&own, 4, 21, plat::Utf8ToGbk("你趴在") + "Bob" + plat::Utf8ToGbk("的肩膀上嚎啕大哭")},
      {&own, 0, 0, plat::Utf8ToGbk("你气的满脸通红，一副怒发冲冠的模样。")},
      {&a, 0, 20, "Ann" + plat::Utf8ToGbk("不知道为了什么在生自己的气。")},
      {&own, 0, 7, plat::Utf8ToGbk("你因为自己的愚蠢而气的直跺脚。")},
  };
  for (const auto& r : rows) {
    spy_.lines.clear();
    r.actor->ShowEmote(r.n, r.target);
    ASSERT_EQ(spy_.lines.size(), 1u) << r.n;
    EXPECT_EQ(spy_.lines[0], r.sentence) << r.n << " at " << r.target;
  }
  EXPECT_EQ(a.FEmoteFrames, 4);
  a.ShowEmote(16, 0);
  EXPECT_EQ(a.FEmoteFrames, 5);
  a.ShowEmote(22, 0);
  EXPECT_EQ(a.FEmoteFrames, 4);
  EXPECT_EQ(Tqel_Man::EmotePictureName(8), "fce009");
  EXPECT_EQ(Tqel_Man::EmotePictureName(9), "fce010");
  EXPECT_EQ(Tqel_Man::EmotePictureName(27), "fce028");
  // Outside 0..27 nothing is shown or said.
  spy_.lines.clear();
  a.FEmoteOn = false;
  a.ShowEmote(28, 0);
  a.ShowEmote(-1, 0);
  EXPECT_FALSE(a.FEmoteOn);
  EXPECT_TRUE(spy_.lines.empty());
  // Message 19 reaches the man while emotes are shown.
  ShowBytes emote(9);
  emote.I32(0, 21).I32(4, 20).U8(8, 3);
  stage_->DispatchMessage(19, emote.b);
  ASSERT_EQ(spy_.lines.size(), 1u);
  EXPECT_TRUE(Man(21)->FEmoteOn);
}

// Message 19 reads the player's own emotes switch of the special options,
// not the one beside it that accepts joining a battle.
TEST_F(ManShows, EmotesFollowTheirOwnSwitchOfTheOptions) {
  ASSERT_NE(savedOptions_, nullptr) << "the stage reads the player's options";
  Tqel_GameSet set;
  Tqel_GameSet* savedSet = qel_GameSet;
  qel_GameSet = &set;
  qel_MapViewOptions = savedOptions_;
  Add(21, "A");
  const struct {
    const char* what;
    int byte;
    uint8_t value;
    bool shown;
  } cases[] = {
      {"every switch at its default", 71, 1, true},
      {"joining battles refused", 66, 0, true},
      {"emotes off", 71, 0, false},
  };
  for (const auto& c : cases) {
    set.SetDefaults();
    set.Option(c.byte) = c.value;
    Man(21)->FEmoteOn = false;
    ShowBytes emote(9);
    emote.I32(0, 21).I32(4, 20).U8(8, 3);
    stage_->DispatchMessage(19, emote.b);
    EXPECT_EQ(Man(21)->FEmoteOn, c.shown) << c.what;
  }
  qel_GameSet = savedSet;
}

TEST_F(ManShows, BubbleFightMarkAndEscortMessages) {
  Tqel_Man& m = Add(20, "A");
  StartChatBubble(&m, "hello", true);
  EXPECT_TRUE(m.FBubbleOn);
  EXPECT_EQ(m.FBubbleText, "hello");
  EXPECT_EQ(m.FBubbleDX, -83);
  EXPECT_EQ(m.FBubbleDY, -118);
  EXPECT_EQ(m.FBubbleTime, qel_NowTime);
  ShowBytes mark(4);
  mark.I32(0, 20);
  stage_->DispatchMessage(126, mark.b);
  EXPECT_TRUE(m.FFightMarkOn);
  EXPECT_EQ(m.FFightMarkTime, qel_NowTime);
  ShowBytes cart(6);
  cart.I32(0, 20).U16(4, 43001);
  stage_->DispatchMessage(134, cart.b);
  ASSERT_TRUE(m.FEscort);
  EXPECT_EQ(m.FEscort->FKind, 43001);
  cart.U16(4, 0);
  stage_->DispatchMessage(134, cart.b);
  EXPECT_FALSE(m.FEscort);
  // Unknown men change nothing.
  mark.I32(0, 99);
  stage_->DispatchMessage(126, mark.b);
}

TEST_F(ManShows, StatusEffectsTakeTurnsEveryTwoSeconds) {
  Tqel_Man& m = Add(20, "A");
  m.FStatus = 0x03;  // codes 2 and 7
  EXPECT_EQ(m.ChooseStatusEffect(true), 2);
  qel_NowTime += 2000;
  EXPECT_EQ(m.ChooseStatusEffect(true), 2);
  qel_NowTime += 1;
  EXPECT_EQ(m.ChooseStatusEffect(true), 7);
  qel_NowTime += 2001;
  EXPECT_EQ(m.ChooseStatusEffect(true), 2);
  // The shown source switched off: the first remaining code at once.
  m.FStatus = 0x02;
  m.FState = 0x40;  // code 6
  EXPECT_EQ(m.ChooseStatusEffect(true), 7);
  m.FStatus = 0;
  m.FBuffs = 0x01;  // buff 1: code 28
  EXPECT_EQ(m.ChooseStatusEffect(true), 6);
  EXPECT_EQ(m.ChooseStatusEffect(false), 6);
  m.FState = 0;
  EXPECT_EQ(m.ChooseStatusEffect(false), 0);
  EXPECT_EQ(m.ChooseStatusEffect(true), 28);
}

TEST_F(ManShows, ActionPicturesWalkingStandingRiding) {
  Tqel_Man& m = Add(20, "A");
  m.FAction = kManWalking;
  EXPECT_EQ(m.ActionPicture(), 1);
  m.FAction = kManStanding;
  EXPECT_EQ(m.ActionPicture(), 7);
  m.FRiding = true;
  EXPECT_EQ(m.ActionPicture(), 9);
  m.FAction = kManWalking;
  EXPECT_EQ(m.ActionPicture(), 8);
  m.FRiding = false;
  m.FOneShot = true;
  m.FFrame = 6;
  EXPECT_EQ(m.ActionPicture(), 4);
  EXPECT_TRUE(m.FOneShot);
  m.FFrame = 7;
  EXPECT_EQ(m.ActionPicture(), 4);
  EXPECT_FALSE(m.FOneShot);
}

TEST_F(ManShows, NameColoursTitlesAndLabelLines) {
  Tqel_Man& m = Add(20, "Ann");
  const struct {
    int32_t pk, goodEvil;
    uint16_t label, bubble;
  } colours[] = {{1, 500, 0xF800, 0xF800},  {0, 351, 0xFFFF, 0xFFFF},  {0, 350, 0xFFE0, 0xFFFF},
                 {0, -351, 0x07FF, 0x07FF}, {0, -350, 0xFFE0, 0x07FF}, {0, 0, 0xFFE0, 0xFFE0}};
  for (const auto& c : colours) {
    m.FPkValue = c.pk;
    m.FGoodEvil = c.goodEvil;
    EXPECT_EQ(ManNameColour(m), c.label) << c.pk << " " << c.goodEvil;
    EXPECT_EQ(ManBubbleNameColour(m), c.bubble) << c.pk << " " << c.goodEvil;
  }
  EXPECT_EQ(LifeSkillTitleText(12), plat::Utf8ToGbk("工匠初学者"));
  EXPECT_EQ(LifeSkillTitleText(110), plat::Utf8ToGbk("厨师宗师"));
  EXPECT_EQ(LifeSkillTitleText(111), "");
  EXPECT_EQ(LifeSkillTitleText(0), "");

  // No titles: the nickname at sy - 118, the name at sy - 100.
  m.FGoodEvil = 0;
  std::vector<TManLabelLine> lines = BuildLabelLines(m, 400, 300);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Y, 182);
  EXPECT_EQ(lines[1].Y, 200);
  EXPECT_EQ(lines[1].X, 360);
  EXPECT_EQ(lines[1].Text, "Ann");
  // Sect, title (option on), nickname, name: each line 18 lower.
  m.Player()->FFactionId = 11;
  m.Player()->SetNickname("Nick");
  m.FTitle = 12;
  lines = BuildLabelLines(m, 400, 300);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Text, GetSectName(11));
  EXPECT_EQ(lines[0].Colour, 0x07E0);
  EXPECT_EQ(lines[1].Text, plat::Utf8ToGbk("工匠初学者"));
  EXPECT_EQ(lines[1].Colour, 0xFE04);
  EXPECT_EQ(lines[2].Text, "Nick");
  EXPECT_EQ(lines[2].Y, 182 + 36);
  EXPECT_EQ(lines[3].Y, 200 + 36);
}

}  // namespace

namespace {

// A sect title holder's entry of message 47 sub-code 5: one code, one id.
std::string TitleHolder(uint8_t code, int32_t id) {
  std::string b{'\x01', static_cast<char>(code), '\x01'};
  for (int k = 0; k < 4; ++k) b += static_cast<char>((static_cast<uint32_t>(id) >> (8 * k)) & 0xFF);
  return b;
}

TEST_F(ManShows, LabelStackOrganisationsSectRanksAndTheGmId) {
  Tqel_FactionManager factions;
  Tqel_OrgManager orgs;
  Tqel_Role role;
  ServiceSlot<Tqel_FactionManager> factionSlot{qel_Factions, &factions};
  ServiceSlot<Tqel_OrgManager> orgSlot{qel_Orgs, &orgs};
  ServiceSlot<Tqel_Role> roleSlot{qel_Role1, &role};
  for (size_t i = 0; i < orgs.FHqPictures.size(); ++i)
    orgs.FHqPictures[i] = 100 + static_cast<int32_t>(i);
  Tqel_Man& m = Add(20, "Ann");
  m.Player()->FOrgId = 7;
  m.Player()->SetOrgName("Org7");

  // Headquarters 2 and 5 and the top slot held: three emblems on the line
  // 92 px up, slot 5 first with the third offset, the top slot last with
  // the first.
  orgs.FHqOwners[1] = 7;
  orgs.FHqOwners[4] = 7;
  orgs.FHqOwners[6] = 8;
  orgs.FExtraOwner = 7;
  std::vector<TManLabelLine> lines = BuildLabelLines(m, 400, 300);
  ASSERT_EQ(lines.size(), 6u);
  const struct {
    int32_t pic, x, y;
  } emblems[] = {{104, 414, 208 - 60}, {101, 395, 208 - 78}, {108, 372, 208 - 78}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].Picture, emblems[i].pic) << i;
    EXPECT_EQ(lines[i].X, emblems[i].x) << i;
    EXPECT_EQ(lines[i].Y, emblems[i].y) << i;
  }
  // Then the organisation's name, red, where the stack starts.
  EXPECT_EQ(lines[3].Text, "Org7");
  EXPECT_EQ(lines[3].Colour, 0xF800);
  EXPECT_EQ(lines[3].Y, 182);
  // A man without an organisation matches no empty slot.
  orgs.FHqOwners.fill(0);
  orgs.FExtraOwner = 0;
  m.Player()->FOrgId = 0;
  EXPECT_EQ(BuildLabelLines(m, 400, 300).size(), 2u);
  // All nine places held: the first has no place in the layout and is left
  // out; the line is the eighth's.
  m.Player()->FOrgId = 7;
  orgs.FHqOwners.fill(7);
  orgs.FExtraOwner = 7;
  lines = BuildLabelLines(m, 400, 300);
  ASSERT_EQ(lines.size(), 8u + 3u);
  EXPECT_EQ(lines[0].Picture, 106);
  EXPECT_EQ(lines[0].Y, 300 - 146 - 24);
  EXPECT_EQ(lines[7].Picture, 108);
  orgs.FHqOwners.fill(0);
  orgs.FExtraOwner = 0;

  // The top organisation: with no banner picture its title in gold, then
  // its name; the name is not given twice.
  orgs.FFirstOrg = 7;
  lines = BuildLabelLines(m, 400, 300);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Text, plat::Utf8ToGbk("天下第一帮"));
  EXPECT_EQ(lines[0].Colour, 0xFE04);
  EXPECT_EQ(lines[1].Text, "Org7");
  orgs.FFirstOrg = 0;
  m.Player()->FOrgId = 0;

  // A sect's title holder: the rank follows the sect's name; the GM sees
  // every man's role id first, in yellow.
  const std::string holderEntry = TitleHolder(27, 20);
  TNetMsgReader holders(holderEntry);
  factions.ReadTitleHolders(holders);
  m.Player()->FFactionId = 11;
  m.Player()->FBodyFigure = 5;
  role.FGmFlag = 1;
  lines = BuildLabelLines(m, 400, 300);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Text, "20");
  EXPECT_EQ(lines[0].Colour, 0xFFE0);
  EXPECT_EQ(lines[1].Text, GetSectName(11) + plat::Utf8ToGbk("皇族"));
  EXPECT_EQ(lines[1].Colour, 0x07E0);
}

}  // namespace

#include "handlers/game_stage_fixture.h"
#include "scene/scene_ctrl.h"

namespace {

// The GM's battle-field label: with the names hidden, the label stack of the
// man under the mouse asks once which battle field a fighting man is in
// (request 150 sub 2 with his id), and asks again only after he stopped
// fighting or another fighter was asked about.
class BattleFieldLabel : public GameStageFixture {
 protected:
  void EnterAsGm(int32_t ownId) {
    stage_.reset();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->LeaveNewsStage();
    stage_->FOwnRoleId = ownId;
    stage_->FNextStage = kStageGame;
    stage_->LeaveStage();
    ASSERT_NE(qel_Role1, nullptr);
    qel_Role1->FGmFlag = 1;
    ClearAsked();
  }
  // The battle controller lives for the whole run and keeps the man last
  // asked about: a man who does not fight, hovered, clears it.
  void ClearAsked() {
    Tqel_Man* idle = AddMan(4999, "Idle");
    Hover(idle);
    Sent();
  }
  // One frame's overlay with the man under the mouse.
  void Hover(Tqel_Man* man) {
    qel_MenuHandler->Hovered = man;
    qel_SceneCtrl->DrawOverlay();
  }
  static std::string Ask(uint32_t id) { return testsupport::Bytes().u8(150).u8(2).u32(id).s; }
};

TEST_F(BattleFieldLabel, AFightingManIsAskedAboutOnceUntilHeStopsFighting) {
  EnterAsGm(100);
  Tqel_Man* ann = AddMan(5000, "Ann");
  Tqel_Man* bob = AddMan(5001, "Bob");
  ann->FState = 2;  // fighting
  bob->FState = 2;
  Hover(ann);
  EXPECT_EQ(Sent(), std::vector<std::string>{Ask(5000)});
  Hover(ann);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  Hover(bob);
  Hover(ann);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Ask(5001), Ask(5000)}));
  ann->FState = 0;  // he stopped: the next fight is asked about again
  Hover(ann);
  ann->FState = 2;
  Hover(ann);
  EXPECT_EQ(Sent(), std::vector<std::string>{Ask(5000)});
  // The own man is never asked about.
  qel_Mans->MyRole->FState = 2;
  Hover(qel_Mans->MyRole);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(BattleFieldLabel, OnlyTheListedGmIdsAskAndOnlyWithTheNamesHidden) {
  for (int32_t id : {3, 7, 89, 401, 1021}) {
    SCOPED_TRACE(id);
    EnterAsGm(id);
    Tqel_Man* ann = AddMan(5000, "Ann");
    ann->FState = 2;
    Hover(ann);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
  }
  for (int32_t id : {4, 6, 90, 400, 1020, 1069}) {
    SCOPED_TRACE(id);
    EnterAsGm(id);
    Tqel_Man* ann = AddMan(5000, "Ann");
    ann->FState = 2;
    Hover(ann);
    EXPECT_EQ(Sent(), std::vector<std::string>{Ask(5000)});
  }
  // A GM without the flag asks nothing; nor one who shows the names.
  EnterAsGm(100);
  qel_Role1->FGmFlag = 0;
  Tqel_Man* ann = AddMan(5000, "Ann");
  ann->FState = 2;
  Hover(ann);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  qel_Role1->FGmFlag = 1;
  qel_GameSet->Option(69) = 1;
  Hover(ann);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

// The ranked holders the server names are marked in the label stack: the
// self-made art's first (message 47 sub 5, code above 100) in gold, or in
// cyan while he is one of the three champions (47 sub 4), and the union
// ranking's leading player (181 sub 35) as "群雄之首" in yellow.
TEST_F(BattleFieldLabel, TheServersHoldersGetTheirTitlesInTheLabelStack) {
  using testsupport::Bytes;
  Tqel_Man* ann = AddMan(5000, "Ann");
  Dispatch(47, Bytes().u8(5).u8(1).u8(101).u8(1).u32(5000).s);
  std::vector<TManLabelLine> lines = BuildLabelLines(*ann, 400, 300);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Text, plat::Utf8ToGbk("自创第一人"));
  EXPECT_EQ(lines[0].Style, 1);
  EXPECT_EQ(lines[0].Colour, 0xFE04);
  Dispatch(47, Bytes().u8(4).u32(7).u32(5000).u32(9).s);
  EXPECT_EQ(BuildLabelLines(*ann, 400, 300)[0].Colour, 0x07FF);

  Dispatch(181, Bytes().u8(35).u32(41).u32(5000).u8(0).u16(4).s + "Best");
  lines = BuildLabelLines(*ann, 400, 300);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].Text, plat::Utf8ToGbk("群雄之首"));
  EXPECT_EQ(lines[1].Style, 1);
  EXPECT_EQ(lines[1].Colour, 0xFFE0);
  EXPECT_EQ(lines[1].Y, 182 + 18);
  EXPECT_EQ(lines[3].Y, 200 + 36);
  // Another holder, or none, takes the title away.
  Dispatch(181, Bytes().u8(35).u32(41).u32(5001).u8(0).u16(4).s + "Best");
  EXPECT_EQ(BuildLabelLines(*ann, 400, 300).size(), 3u);
  Dispatch(181, Bytes().u8(35).u32(0).s);
  EXPECT_EQ(BuildLabelLines(*ann, 400, 300).size(), 3u);
}

}  // namespace

#include "windows/items/item_form_fixture.h"

namespace {

// The own man's aura: when its time runs out it goes on while the role
// holds the item that keeps it; once the item is gone the aura ends and
// the server hears of it once (request 112 sub 1 with a serial).
class OwnAura : public ItemFormFixture {
 protected:
  std::vector<std::string> StatusReports() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 112) out.push_back(b);
    return out;
  }
};

TEST_F(OwnAura, EndsWithItsItemAndTellsTheServerOnce) {
  Item(40333, 20, 0, "aura");
  Give(40333);
  Dispatch(135, testsupport::Bytes().u32(kOwnId).u8(1).s);  // an aura on the own man
  Tqel_Man& own = *qel_Mans->MyRole;
  ASSERT_NE(own.FAura, 0);
  const uint32_t duration = own.FAuraDuration;
  qel_NowTime += duration + 1;
  stage_->Tick();
  EXPECT_NE(own.FAura, 0) << "the item still held keeps it";
  EXPECT_TRUE(StatusReports().empty());
  ASSERT_TRUE(qel_Role1->RemoveItem(40333, 0, 100, 0));
  qel_NowTime += duration;  // not yet past its renewed time
  stage_->Tick();
  EXPECT_NE(own.FAura, 0);
  qel_NowTime += 2;
  stage_->Tick();
  EXPECT_EQ(own.FAura, 0);
  const std::vector<std::string> reports = StatusReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].size(), 6u);
  EXPECT_EQ(reports[0].substr(0, 2), std::string("\x70\x01", 2));
  qel_NowTime += duration + 1;
  stage_->Tick();
  EXPECT_TRUE(StatusReports().empty());
}

}  // namespace
