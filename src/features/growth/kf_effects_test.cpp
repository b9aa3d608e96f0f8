// The martial-arts manager as the running client uses it: message 182's
// list pages through the dispatcher, the effect grades, the learning check,
// the effect playback over archives written by the sample-data writers on
// a stepped clock, and the combination light and status shows on pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "features/growth/kf_manager.h"
#include "features/growth/kf_shows.h"
#include "foundation/files/f_ini_unit.h"
#include "graphics/archive/kongfu_archives.h"
#include "gui/client_registry.h"
#include "handlers/game_stage_fixture.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/kf_effects_writer.h"
#include "sampledata/mrg_writer.h"
#include "world/man/skill_effect.h"
#include "world/role/role.h"

namespace {

std::string ArtRecord24(uint16_t id, uint8_t base, const char* utf8) {
  testsupport::Bytes b;
  b.u16(id).u8(base).u8(0).u8(1).u8(2).u8(3).u8(4).u8(7);
  const std::string name = plat::Utf8ToGbk(utf8);
  std::string r = b.s;
  r.push_back(static_cast<char>(name.size()));
  r += name;
  r.append(14 - name.size(), '\0');
  return r;
}

std::string Utf8Of(const std::string& gbk) {
  return plat::GbkToUtf8(gbk);
}

class ArtListMessages : public GameStageFixture {
 protected:
  void TearDown() override {
    KFManager().FCustomSkills.clear();
    GameStageFixture::TearDown();
  }
};

TEST_F(ArtListMessages, PagesStoreFromTheirPlaceAndEndTheList) {
  Dispatch(182, std::string(1, 3) + ArtRecord24(10001, 2, "逍遥掌") + ArtRecord24(10002, 0, "追风剑") +
                    std::string(10, '\x05'));  // a part record at the end is not read
  EXPECT_EQ(KFManager().FCustomSkills.size(), 2u);
  EXPECT_EQ(Utf8Of(KFManager().GetSkillName(10001)), "逍遥掌");
  EXPECT_EQ(Utf8Of(KFManager().GetSkillName(1000203)), "追风剑");
  EXPECT_EQ(KFManager().GetCustomSkillKind(10001), 3);
  // Page 22 after the list: the resize adds blank records up to its place.
  Dispatch(182, std::string(1, 22) + ArtRecord24(10009, 1, "乙"));
  ASSERT_EQ(KFManager().FCustomSkills.size(), 2u * 2700u + 1u);
  EXPECT_EQ(KFManager().FCustomSkills[5400].Id, 10009);
  EXPECT_EQ(KFManager().FCustomSkills[1].Id, 10002) << "the records before it stay";
  EXPECT_EQ(KFManager().FCustomSkills[100].Id, 0) << "the gap is zero-filled";
  EXPECT_TRUE(KFManager().FCustomSkills[2700].Name.empty());
  // Page 21 then ends the list after its own records: page 22's are dropped.
  Dispatch(182, std::string(1, 21) + ArtRecord24(10008, 1, "甲"));
  ASSERT_EQ(KFManager().FCustomSkills.size(), 2701u);
  EXPECT_EQ(KFManager().FCustomSkills[2700].Id, 10008);
  EXPECT_TRUE(KFManager().GetSkillName(10009).empty());
  // Sub 16: the record's fields replace those of the first record of its
  // id; the id, the base kind and the six data bytes must be there, the
  // name may be missing; a new id is added.
  Dispatch(182, std::string(1, 16) + ArtRecord24(10001, 9, "新名"));
  EXPECT_EQ(Utf8Of(KFManager().GetSkillName(10001)), "新名");
  EXPECT_EQ(KFManager().GetCustomSkillKind(10001), 10);
  EXPECT_EQ(KFManager().FCustomSkills[0].Sound, 7);
  Dispatch(182, std::string(1, 16) + ArtRecord24(10001, 1, "短").substr(0, 8));
  EXPECT_EQ(KFManager().GetCustomSkillKind(10001), 10) << "8 bytes change nothing";
  Dispatch(182, std::string(1, 16) + ArtRecord24(10001, 1, "短").substr(0, 9));
  EXPECT_EQ(KFManager().GetCustomSkillKind(10001), 2);
  EXPECT_TRUE(KFManager().GetSkillName(10001).empty()) << "no name: an empty one";
  EXPECT_EQ(KFManager().FCustomSkills.size(), 2701u);
  Dispatch(182, std::string(1, 16) + ArtRecord24(12345, 4, "新"));
  EXPECT_EQ(KFManager().FCustomSkills.back().Id, 12345);
  EXPECT_EQ(Utf8Of(KFManager().FCustomSkills.back().Name), "新");
  // An id held twice: only the first record takes the update.
  Dispatch(182, std::string(1, 3) + ArtRecord24(10005, 1, "甲") + ArtRecord24(10005, 1, "乙"));
  Dispatch(182, std::string(1, 16) + ArtRecord24(10005, 3, "丙"));
  ASSERT_EQ(KFManager().FCustomSkills.size(), 2u);
  EXPECT_EQ(Utf8Of(KFManager().FCustomSkills[0].Name), "丙");
  EXPECT_EQ(Utf8Of(KFManager().FCustomSkills[1].Name), "乙");
  // Sub 3 again replaces everything.
  Dispatch(182, std::string(1, 3));
  EXPECT_TRUE(KFManager().FCustomSkills.empty());
}

TEST(ArtEffectGrades, EachGroupHasItsThresholds) {
  struct Case {
    int32_t art, level, grade;
  } cases[] = {
      {3898, 85, 4}, {3898, 95, 5}, {3898, 29, 1}, {1022, 15, 1}, {1022, 250, 18}, {1022, 45, 4},
      {1511, 99, 8}, {2308, 95, 7}, {1027, 79, 2}, {1027, 80, 3}, {2709, 100, 6}, {1335, 60, 2},
      {2618, 59, 1}, {2618, 60, 2}, {4071, 100, 1}, {4071, 101, 2}, {1009, 90, 1}, {1050, 50, 2},
  };
  for (const Case& c : cases) {
    int32_t level = c.level;
    EXPECT_EQ(TLorn_KFManager::GetEffectGrade(c.art, level), c.grade) << c.art << " " << c.level;
  }
  int32_t zero = 0;
  TLorn_KFManager::GetEffectGrade(1022, zero);
  EXPECT_EQ(zero, 1) << "a level of 0 comes back as 1";
}

class OwnRoleArts : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    qel_Role1->FKongfu = {};
  }
  void Learn(size_t slot, uint16_t art, uint16_t level) {
    qel_Role1->FKongfu[slot].KongfuId = art;
    qel_Role1->FKongfu[slot].Level = level;
  }
};

TEST_F(OwnRoleArts, OwnGradesLieTenLevelsLower) {
  Learn(0, 3898, 85);
  Learn(1, 1335, 90);
  Learn(2, 1022, 12);
  EXPECT_EQ(TLorn_KFManager::GetOwnEffectGrade(3898), 5);
  EXPECT_EQ(TLorn_KFManager::GetOwnEffectGrade(1335), 1);
  EXPECT_EQ(TLorn_KFManager::GetOwnEffectGrade(1022), 2);
  EXPECT_EQ(TLorn_KFManager::GetOwnEffectGrade(1901), 1) << "an art not learned";
  qel_Role1->FKongfu[0].Level = 75;
  EXPECT_EQ(TLorn_KFManager::GetOwnEffectGrade(3898), 4);
}

TEST_F(OwnRoleArts, TheLearningCheckGivesTheFirstFailingReason) {
  std::vector<sampledata::SampleLearnRule> rules(4);
  rules[0].Art = 2001;  // a sect and an art level: the sect is asked first
  rules[0].Sect = 5;
  rules[0].Arts[0] = 1022;
  rules[0].ArtLevels[0] = 30;
  rules[1].Art = 2002;  // art level met by any slot, then a basic skill
  rules[1].Arts[0] = 1022;
  rules[1].ArtLevels[0] = 30;
  rules[1].Basic[0] = 3;
  rules[1].BasicLevel[0] = 40;
  rules[2].Art = 2003;  // attributes: a negative experience never fails
  rules[2].Attributes[0] = 43;
  rules[2].Values[0] = -5;
  rules[2].Attributes[1] = 56;
  rules[2].Values[1] = 3;
  rules[3].Art = 2004;  // sex rule 0 (only sex 1)
  rules[3].SexRule = 0;
  KFManager().ReadLearnTable(sampledata::LearnTableBytes(rules));
  KFManager().ReadNames(std::string("\x01\x00", 2) + [] {
    std::string r(35, '\0');
    r[0] = static_cast<char>(1022 & 0xFF);
    r[1] = static_cast<char>(1022 >> 8);
    const std::string n = plat::Utf8ToGbk("降龙掌");
    r[4] = static_cast<char>(n.size());
    r.replace(5, n.size(), n);
    return r;
  }());
  Learn(0, 1022, 20);
  qel_Role1->FSex = 2;
  qel_Role1->FPKValue = 4;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2001)), "门派不符,无法学习");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2002)), "降龙掌等级需要30级");
  Learn(7, 1022, 35);
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2002)), "基本剑法等级需要40级");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2003)), "pk值不可高于3");
  qel_Role1->FPKValue = 3;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2003)), "");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2004)), "性别不符,无法学习");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(3333)), "") << "an art without a record passes";
  KFManager().Unload();
}

// Each attribute code against the own value: the text, and the edge where
// the requirement is just met.
TEST_F(OwnRoleArts, AttributeRequirementsCompareTheirOwnValueEachItsWay) {
  Tqel_Role& r = *qel_Role1;
  r.FArmStrength = 20;
  r.FAttack = 500;
  r.FCombatExp = 4000000000u;  // above every signed 32-bit value
  r.FPKValue = 3;
  r.FFame = 100;
  r.FMartialTendency = 2;
  const struct {
    uint8_t code;
    int32_t value;
    const char* text;
  } cases[] = {
      {30, 21, "臂力等级需要21级"}, {30, 20, ""},
      {41, 501, "攻击力等级需要501级"}, {41, 500, ""},
      {43, -5, ""}, {43, 2000000000, ""},
      {56, 2, "pk值不可高于2"}, {56, 3, ""},
      {61, 101, "名声需要101"}, {61, -1, ""},
      {80, 3, "武功顷向不符无法学习"}, {80, 2, ""},
      {99, 1000, ""},  // a code without a rule
  };
  for (const auto& c : cases) {
    std::vector<sampledata::SampleLearnRule> rules(1);
    rules[0].Art = 2100;
    rules[0].Attributes[3] = c.code;
    rules[0].Values[3] = c.value;
    KFManager().ReadLearnTable(sampledata::LearnTableBytes(rules));
    EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2100)), c.text) << int{c.code} << " " << c.value;
  }
  KFManager().Unload();
}

TEST_F(OwnRoleArts, TheLaterRequirementsSexRulesGoodEvilAndTheCarriedItem) {
  std::vector<sampledata::SampleLearnRule> rules(5);
  rules[0].Art = 1001;  // rule 2 closes 1001 to the self-castrated
  rules[0].SexRule = 2;
  rules[1].Art = 2005;  // rule 3: only the self-castrated
  rules[1].SexRule = 3;
  rules[2].Art = 2006;  // no sect skill allowed, then good/evil 0..100
  rules[2].Forbidden = 73;
  rules[2].GoodEvilLow = 0;
  rules[2].GoodEvilHigh = 100;
  rules[3].Art = 2007;  // an item 20001..20005 carried in the third bag
  rules[3].ItemLow = 20001;
  rules[3].ItemHigh = 20005;
  rules[4].Art = 2008;  // rule 2 on an art not in the closed list
  rules[4].SexRule = 2;
  KFManager().ReadLearnTable(sampledata::LearnTableBytes(rules));
  Tqel_Role& r = *qel_Role1;
  r.FCastrated = 1;
  r.FSectSkillLevel = 2;
  r.FGoodEvil = 150;
  for (int bag = 1; bag <= 4; ++bag) std::fill_n(r.Bag(bag), kBagSize, BagEntry{});
  r.FBagItemCount[2] = r.FBagItemCount[3] = 0;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(1001)), "自宫者无法学习");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2008)), "");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2005)), "");
  r.FCastrated = 0;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2005)), "自宫者才可学习");
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2006)), "不可以有门派技能");
  r.FSectSkillLevel = 0;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2006)), "善恶值不可高于100");
  r.FGoodEvil = -3;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2006)), "善恶值不可低于0");
  // The item counts only in the third bag.
  r.Bag(2)[0].ItemCode = 20003;
  r.FBagItemCount[2] = 1;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2007)).rfind("缺少", 0), 0u);
  r.Bag(3)[0].ItemCode = 20005;
  r.FBagItemCount[3] = 1;
  EXPECT_EQ(Utf8Of(KFManager().CheckLearn(2007)), "");
  KFManager().Unload();
}

// The effect playback over archives in a data folder.
class EffectPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    plat::SetTickSource([this] { return now_; });
    plat::CreateDir(dir_.str() + "dat");
    plat::CreateDir(dir_.str() + "pic");
    sampledata::SampleKFEffect plain;
    plain.Motion = 0;
    plain.Hold = 2;
    for (int f = 0; f < 6; ++f) plain.Pages.push_back({Piece(f)});
    sampledata::SampleKFEffect path = plain;
    path.Motion = 1;
    path.Hold = 0;
    sampledata::SampleKFEffect longOne = plain;
    longOne.Pages.assign(81, {Piece(0)});
    sampledata::SampleKFEffect holdPast = plain;
    holdPast.Hold = 200;
    sampledata::SampleKFEffect split = plain;
    split.Hold = 0;
    sampledata::SampleKFEffect trail = plain;
    trail.Motion = 2;
    trail.Hold = 0;
    trail.Pages.assign(10, {Piece(0)});
    std::vector<sampledata::MrgEntryData> data = {
        {"0", sampledata::EffectRecordBytes(plain)},
        {"389905", sampledata::EffectRecordBytes(plain)},
        {"100101", sampledata::EffectRecordBytes(path)},
        {"100201", sampledata::EffectRecordBytes(longOne)},
        {"100301", sampledata::EffectRecordBytes(holdPast)},
        {"100401", sampledata::EffectRecordBytes(trail)},
    };
    for (int kind : {5, 9, 10}) {
      split.Motion = static_cast<uint8_t>(kind);
      data.push_back({std::to_string(110000 + kind), sampledata::EffectRecordBytes(split)});
    }
    sampledata::WriteMrg(dir_.str() + "dat/KKF.dat", data);
    sampledata::WriteMrg(dir_.str() + "pic/KongFu2.mrg",
                         {{"1001", sampledata::EffectStripBytes(32, 6, 0x001F)}});
    KongFuArchives().Open();
    // A client started earlier in this process may have made the cache.
    delete qel_CachePictures;
    qel_CachePictures = new Tqel_CachePictures(kEffectPictureBudget);
    savedSpeed_ = Test_KongFuFSPLV;
    Test_KongFuFSPLV = -1;
    qel_FrameBuffer.SetSize(800, 600);
    KFManager().ResetEffects();
  }
  void TearDown() override {
    KFManager().ResetEffects();
    TDOSK_PureShow::FreeGlobal();
    FreeCooperateLight();
    delete qel_CachePictures;
    qel_CachePictures = nullptr;
    KongFuArchives().Close();
    Test_KongFuFSPLV = savedSpeed_;
    plat::SetTickSource({});
  }
  static sampledata::SampleKFPiece Piece(int frame) {
    sampledata::SampleKFPiece p;
    p.Name = "1001";
    p.Rect[1] = frame * 32;
    p.Rect[2] = 32;
    p.Rect[3] = frame * 32 + 32;
    return p;
  }
  // Draws until done (or the frame limit), 20 ms a frame; the frames used.
  int PlayOut(int32_t handle, int32_t tx, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      now_ += 20;
      if (KFManager().DrawEffect(handle, 400, 300, tx, 300)) return i;
    }
    return -1;
  }
  testsupport::TempDir dir_;
  uint32_t now_ = 1000;
  int32_t savedSpeed_ = 0;
};

TEST_F(EffectPlayback, ASecondPlayOfTheSameUnitReusesItsHandle) {
  int32_t layer = 0;
  const int32_t a = KFManager().PlayEffect(389905, layer, 3, 0);
  EXPECT_EQ(layer, 4) << "kind 0 draws in layer 4";
  EXPECT_EQ(KFManager().PlayEffect(389905, layer, 3, 0), a);
  const int32_t b = KFManager().PlayEffect(389905, layer, 4, 0);
  EXPECT_NE(b, a);
  EXPECT_EQ(KFManager().HandleCount(), 2);
  // An id no archive holds plays the first entry of the first archive.
  const int32_t c = KFManager().PlayEffect(777701, layer, 3, 0);
  ASSERT_GE(c, 0);
  EXPECT_EQ(KFManager().Handle(c)->FLastPage, 5);
}

TEST_F(EffectPlayback, KindOnePathStepsSeventyPixelsAndEndsAtItsLastPoint) {
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(100101, layer, 1, 0);
  EXPECT_EQ(layer, 1);
  const TLorn_KFHandle& e = *KFManager().Handle(h);
  // Page 0 is shown in place first; the path is built when the effect
  // leaves its hold.
  for (int i = 0; i < 50 && e.FHolding; ++i) {
    now_ += 20;
    KFManager().DrawEffect(h, 400, 300, 700, 300);
  }
  EXPECT_EQ(e.FPathX, (std::vector<int32_t>{70, 140, 210, 280, 350, 280}));
  EXPECT_GT(PlayOut(h, 700), 0);
  EXPECT_EQ(KFManager().Handle(h)->FPage, 0) << "reset for the next use";
}

// Every point of a path is a page drawn of its own: with the override 0
// (a page on every draw) the four points of a kind-2 effect show four
// successive pages in one frame.
TEST_F(EffectPlayback, EachPathPointDrawsAPageOfItsOwn) {
  Test_KongFuFSPLV = 0;
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(100401, layer, 1, 0);
  ASSERT_GE(h, 0);
  const TLorn_KFHandle& e = *KFManager().Handle(h);
  KFManager().DrawEffect(h, 400, 300, 700, 300);
  ASSERT_EQ(e.FPage, 1) << "the hold page is left on the first draw";
  KFManager().DrawEffect(h, 400, 300, 700, 300);
  ASSERT_EQ(e.FPathX, (std::vector<int32_t>{70, 140, 210, 280}));
  EXPECT_EQ(e.FPage, 5);
  // The next frame reaches the last page on its fourth point: a cycle end.
  EXPECT_TRUE(KFManager().DrawEffect(h, 400, 300, 700, 300));
}

TEST_F(EffectPlayback, LongEffectsAndHoldPagesPastTheEndStillFinish) {
  for (int32_t id : {389905, 100201, 100301, 110005, 110009, 110010}) {
    int32_t layer = 0;
    const int32_t h = KFManager().PlayEffect(id, layer, 1, 0);
    ASSERT_GE(h, 0) << id;
    EXPECT_GT(PlayOut(h, 430), 0) << id;
  }
}

TEST_F(EffectPlayback, AnEffectIsDrawnAdditivelyAtItsAnchor) {
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0x2000});
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(389905, layer, 1, 0);
  KFManager().DrawEffect(h, 400, 300, 400, 300);
  // The ring of frame 0 (radius 8..5 around the picture's centre) adds its
  // blue to the red ground.
  int added = 0;
  for (int32_t y = 284; y < 316; ++y)
    for (int32_t x = 384; x < 416; ++x)
      if (qel_FrameBuffer.FPixels[y * 800 + x] != 0x2000) {
        ++added;
        // Added light never darkens the ground.
        EXPECT_GE(qel_FrameBuffer.FPixels[y * 800 + x] & 0xF800, 0x2000);
      }
  EXPECT_GT(added, 20);
  EXPECT_EQ(qel_FrameBuffer.FPixels[0], 0x2000);
}

TEST_F(EffectPlayback, CombinationLightsEndOrLoopByType) {
  sampledata::WriteMrg(dir_.str() + "pic/KongFu7.mrg",
                       {{"399", sampledata::EffectStripBytes(80, 8, 0x07FF)}});
  sampledata::WriteMrg(dir_.str() + "pic/KongFu6.mrg",
                       {{"383", sampledata::EffectStripBytes(180, 17, 0xF81F)}});
  StartCooperateLight(1);
  ASSERT_NE(qel_CooperateLight, nullptr);
  qel_CooperateLight->FDrawX = 100;
  qel_CooperateLight->FDrawY = 100;
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
  qel_CooperateLight->Draw();
  bool lit = false;
  for (int32_t y = 100; y < 180; ++y)
    for (int32_t x = 100; x < 180; ++x) lit = lit || qel_FrameBuffer.FPixels[y * 800 + x] != 0;
  EXPECT_TRUE(lit);
  // Frames 0..7 of the 80-pixel strip are shown, then the light is gone.
  std::set<int32_t> tops;
  int draws = 0;
  while (qel_CooperateLight && draws < 100) {
    tops.insert(qel_CooperateLight->FRect[1]);
    now_ += 30;
    qel_CooperateLight->Draw();
    ++draws;
  }
  EXPECT_EQ(qel_CooperateLight, nullptr);
  EXPECT_EQ(tops, (std::set<int32_t>{0, 80, 160, 240, 320, 400, 480, 560}));
  StartCooperateLight(2);
  ASSERT_NE(qel_CooperateLight, nullptr);
  // The light follows the target of the effect being drawn, also while a
  // path effect is still at its anchor.
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(100101, layer, 1, 0);
  KFManager().DrawEffect(h, 400, 300, 700, 250);
  EXPECT_EQ(qel_CooperateLight->FDrawX, 700);
  EXPECT_EQ(qel_CooperateLight->FDrawY, 250);
  // The frame that builds the path hands the light the target's offset
  // from the anchor; the frames after it the target again.
  const TLorn_KFHandle& e = *KFManager().Handle(h);
  bool built = false;
  for (int i = 0; i < 50 && !built; ++i) {
    now_ += 20;
    KFManager().DrawEffect(h, 400, 300, 700, 250);
    built = e.FPathNeeded == 0;
  }
  ASSERT_TRUE(built);
  EXPECT_EQ(std::make_pair(qel_CooperateLight->FDrawX, qel_CooperateLight->FDrawY),
            std::make_pair(300, -50));
  now_ += 20;
  KFManager().DrawEffect(h, 400, 300, 700, 250);
  EXPECT_EQ(std::make_pair(qel_CooperateLight->FDrawX, qel_CooperateLight->FDrawY),
            std::make_pair(700, 250));
  // The keyed form leaves the light where it is.
  const int32_t keyed = KFManager().PlayEffect(389905, layer, 2, 0);
  KFManager().DrawEffectAt(keyed, 100, 100, 150, 120);
  EXPECT_EQ(std::make_pair(qel_CooperateLight->FDrawX, qel_CooperateLight->FDrawY),
            std::make_pair(700, 250));
  for (int i = 0; i < 60; ++i) {
    now_ += 60;
    qel_CooperateLight->Draw();
    ASSERT_NE(qel_CooperateLight, nullptr);
    EXPECT_LT(qel_CooperateLight->FFrame, 17);
  }
}

TEST_F(EffectPlayback, WithDetailOffOnlyMarkedPagesAndAlwaysLoadedEffectsGetPictures) {
  sampledata::SampleKFEffect marked;
  marked.Pages = {{Piece(0)}, {Piece(1)}};
  marked.Pages[0][0].Name = "160";
  sampledata::SampleKFEffect plain;
  plain.Pages = {{Piece(0)}, {Piece(1)}};
  sampledata::WriteMrg(dir_.str() + "dat/KKF2.dat",
                       {{"120001", sampledata::EffectRecordBytes(marked)},
                        {"120002", sampledata::EffectRecordBytes(plain)},
                        {"900004", sampledata::EffectRecordBytes(plain)}});
  sampledata::WriteMrg(dir_.str() + "pic/KongFu2.mrg",
                       {{"1001", sampledata::EffectStripBytes(32, 6, 0x001F)},
                        {"160", sampledata::EffectStripBytes(32, 2, 0x07E0)}});
  KongFuArchives().Open();
  Tqel_GameSet options;
  qel_GameSet = &options;
  options.Option(kEffectDetailOption) = 0;
  int32_t layer = 0;
  const int32_t m = KFManager().PlayEffect(120001, layer, 1, 0);
  const int32_t p = KFManager().PlayEffect(120002, layer, 1, 0);
  const int32_t a = KFManager().PlayEffect(900004, layer, 1, 0);
  EXPECT_EQ(KFManager().Handle(m)->FPictures.size(), 2u);
  EXPECT_TRUE(KFManager().Handle(p)->FPictures.empty());
  EXPECT_EQ(KFManager().Handle(a)->FPictures.size(), 1u);
  // Only the marked page is drawn.
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
  KFManager().DrawEffect(p, 400, 300, 400, 300);
  KFManager().DrawEffect(a, 400, 300, 400, 300);
  EXPECT_EQ(std::count(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600, 0),
            800 * 600);
  KFManager().DrawEffect(m, 400, 300, 400, 300);
  EXPECT_LT(std::count(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600, 0),
            800 * 600);
  qel_GameSet = nullptr;
}

TEST_F(EffectPlayback, APictureLargerThanTheBudgetIsFreedAtOnceAndNotDrawn) {
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(389905, layer, 1, 0);
  qel_CachePictures->SetBudget(16);
  std::fill(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600, 0);
  for (int i = 0; i < 5; ++i) {
    now_ += 20;
    KFManager().DrawEffect(h, 400, 300, 400, 300);
  }
  EXPECT_EQ(qel_CachePictures->FLoads, 5) << "each draw loads it again";
  EXPECT_EQ(std::count(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600, 0), 800 * 600);
  EXPECT_EQ(qel_CachePictures->GetPicture(KFManager().Handle(h)->FPictures[0]), nullptr);
  EXPECT_EQ(qel_CachePictures->FInUse, 0);
}

TEST_F(EffectPlayback, ASelfCreatedArtIsAssembledFromItsFourLightPiecesAndItsSound) {
  // Pieces 16, 90, 0 and 1 name the pictures 1016 (6 frames), 1090 (12),
  // 1000 (none) and 1001 (6); sound 7 of the table.
  testsupport::Bytes b;
  b.u16(10001).u8(2).u8(0).u8(16).u8(90).u8(0).u8(1).u8(7).u8(0);
  std::string record = b.s;
  record.resize(TLorn_KFManager::kCustomRecordSize, '\0');
  KFManager().ReplaceCustomSkills(record);
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(1000105, layer, 1, 0);
  ASSERT_GE(h, 0);
  EXPECT_EQ(layer, 5) << "an art below level 50 plays at the target, layer 5";
  const TLorn_KFHandle& e = *KFManager().Handle(h);
  EXPECT_EQ(e.FMotion, 98);
  ASSERT_EQ(e.FPages.size(), 24u);
  EXPECT_EQ(e.FHoldPage, 24);
  EXPECT_EQ(e.FLastPage, 23);
  EXPECT_EQ(e.FFrameTime, 25);
  for (int i = 0; i < 24; ++i) {
    const EffectPiece& p = e.FPages[static_cast<size_t>(i)].Pieces.at(0);
    const char* name = i < 6 ? "1016" : i < 18 ? "1090" : "1001";
    const int k = i < 6 ? i : i < 18 ? i - 6 : i - 18;
    const int high = i < 6 ? 348 : 350;
    EXPECT_EQ(p.Name, name) << i;
    EXPECT_EQ(p.Rect[1], k * high) << i;
    EXPECT_EQ(p.Rect[3], k * high + high - 1) << i;
  }
  EXPECT_EQ(e.FSound1, "100608B");
  EXPECT_EQ(e.FSound2, "100608B");
  EXPECT_EQ(CustomArtSoundName(7), "100608B");
  EXPECT_EQ(Utf8Of(CustomArtSoundTitle(1)), "行云流水");
  EXPECT_EQ(CustomArtSoundName(121), "");
  // It plays out at the target and reports its end.
  EXPECT_GT(PlayOut(h, 500), 0);
  KFManager().FCustomSkills.clear();
}

// Another player's art of the same number plays with his pieces and his
// sound, not those of the own list.
TEST_F(EffectPlayback, AnotherPlayersSelfCreatedArtPlaysWithHisPiecesAndSound) {
  testsupport::Bytes own;
  own.u16(10001).u8(2).u8(0).u8(1).u8(1).u8(1).u8(1).u8(1).u8(0);
  std::string record = own.s;
  record.resize(TLorn_KFManager::kCustomRecordSize, '\0');
  KFManager().ReplaceCustomSkills(record);
  testsupport::Bytes his;
  his.u16(10001).u8(2).u8(0).u8(90).u8(0).u8(0).u8(0).u8(7).u8(0);
  std::string hisRecord = his.s;
  hisRecord.resize(TLorn_KFManager::kCustomRecordSize, '\0');
  const auto* p = reinterpret_cast<const uint8_t*>(hisRecord.data());
  KFManager().UpdatePlayerCustomSkill(5, TLorn_KFManager::ParseCustomSkill(p, hisRecord.size()));
  int32_t layer = 0;
  const int32_t h = KFManager().PlayEffect(1000105, layer, 1, 5);
  ASSERT_GE(h, 0);
  const TLorn_KFHandle& e = *KFManager().Handle(h);
  ASSERT_EQ(e.FPages.size(), 12u) << "piece 1090 alone: twelve frames";
  EXPECT_EQ(e.FPages[0].Pieces.at(0).Name, "1090");
  EXPECT_EQ(e.FSound1, CustomArtSoundName(7));
  EXPECT_EQ(e.FSound2, CustomArtSoundName(7));
  EXPECT_NE(CustomArtSoundName(7), CustomArtSoundName(1));
  KFManager().FCustomSkills.clear();
  KFManager().FPlayerCustomSkills.clear();
}

// A man's timed skill effect on the map plays at normal speed: the factor
// a battle unit left (0 advances a page on every draw) does not carry over.
TEST_F(EffectPlayback, AnEffectOnTheMapPlaysAtNormalSpeed) {
  ClientRegistry();
  ASSERT_NE(qel_SkillEffectService, nullptr);
  KFManager().FEffectSpeed = 0;
  for (int i = 0; i < 3; ++i) qel_SkillEffectService->DrawSkillEffectA(77, 400, 300, 389905);
  const auto entry = std::find_if(KFManager().FRegistry.begin(), KFManager().FRegistry.end(),
                                  [](const TEffectEntry& r) { return r.Id == 389905 && r.Owner == 77; });
  ASSERT_NE(entry, KFManager().FRegistry.end());
  const TLorn_KFHandle& e =
      *KFManager().Handle(static_cast<int32_t>(entry - KFManager().FRegistry.begin()));
  EXPECT_EQ(KFManager().FEffectSpeed, 10);
  EXPECT_EQ(e.FPage, 0) << "three draws in one instant stay on the first page";
  now_ += 40;
  qel_SkillEffectService->DrawSkillEffectA(77, 400, 300, 389905);
  EXPECT_EQ(e.FPage, 1) << "a held page lasts 30 ms at normal speed";
}

TEST_F(EffectPlayback, TheRegistryStopsAtItsLimitWithEntriesAndHandlesStillPaired) {
  int32_t layer = 0;
  // Ids no archive holds each load entry 0 into a handle of their own.
  for (int32_t i = 0; i < TLorn_KFManager::kMaxEffects; ++i)
    ASSERT_EQ(KFManager().PlayEffect(500000 + i, layer, 1, 0), i);
  EXPECT_EQ(KFManager().PlayEffect(699999, layer, 1, 0), -1) << "no entry past the limit";
  EXPECT_EQ(KFManager().HandleCount(), TLorn_KFManager::kMaxEffects);
  // Above 250 entries the owner is ignored; every id still finds its handle.
  EXPECT_EQ(KFManager().PlayEffect(500000 + 1999, layer, 7, 0), 1999);
  EXPECT_EQ(KFManager().PlayEffect(500000 + 3, layer, 9, 0), 3);
  EXPECT_FALSE(KFManager().DrawEffect(-1, 400, 300, 400, 300));
  EXPECT_FALSE(KFManager().DrawEffect(TLorn_KFManager::kMaxEffects, 400, 300, 400, 300));
}

TEST_F(EffectPlayback, TheCacheDropsTheLeastRecentlyDrawnPictureFirst) {
  std::vector<sampledata::MrgEntryData> pictures;
  for (int n = 2000; n <= 2300; ++n)
    pictures.push_back({std::to_string(n), sampledata::EffectStripBytes(8, 1, 0x07E0)});
  sampledata::WriteMrg(dir_.str() + "pic/KongFu5.mrg", pictures);
  KongFuArchives().Open();
  std::vector<EffectPicture> records;
  for (int n = 2000; n <= 2300; ++n) {
    Tqel_MrgFile* archive = nullptr;
    int32_t entry = 0;
    ASSERT_TRUE(KongFuArchives().FindPicture(std::to_string(n), archive, entry));
    records.push_back(EffectPicture{n, archive, entry, 0, 8});
  }
  Tqel_CachePictures& cache = *qel_CachePictures;
  const auto cached = [&](int32_t number) {
    return std::any_of(cache.FSlots.begin(), cache.FSlots.end(),
                       [&](const Tqel_CachePictures::Slot& slot) {
                         return slot.Picture && slot.Number == number;
                       });
  };
  for (size_t i = 0; i < 300; ++i) ASSERT_NE(cache.GetPicture(records[i]), nullptr);
  // The first picture drawn again becomes the most recent; the 301st then
  // takes the place of the second.
  ASSERT_NE(cache.GetPicture(records[0]), nullptr);
  ASSERT_NE(cache.GetPicture(records[300]), nullptr);
  EXPECT_EQ(cache.FLoads, 301);
  EXPECT_TRUE(cached(2000));
  EXPECT_FALSE(cached(2001));
  EXPECT_TRUE(cached(2002));
  EXPECT_EQ(cache.FInUse, 300 * 8 * 2 * 8);
  // A lower budget evicts at once, least recently drawn first.
  cache.SetBudget(2 * 8 * 2 * 8);
  EXPECT_EQ(cache.FInUse, 2 * 8 * 2 * 8);
  EXPECT_TRUE(cached(2300));
  EXPECT_TRUE(cached(2000));
  EXPECT_FALSE(cached(2002));
  // The evicted picture is decoded again when drawn again.
  ASSERT_NE(cache.GetPicture(records[2]), nullptr);
  EXPECT_EQ(cache.FLoads, 302);
}

TEST(EffectNames, AliasesLayerAdjustmentsAndTheScreenBox) {
  const std::pair<int32_t, int32_t> aliases[] = {
      {110799, 110799}, {110800, 110705}, {110810, 110705}, {110811, 110811},
      {360900, 360800}, {190500, 801001}, {190510, 801001}, {190511, 190511},
      {382900, 801001}, {382910, 801001}, {151105, 151107}, {151106, 151107},
      {330700, 800901}, {999999, 999999}, {1000105, 1000105}};
  for (const auto& [id, name] : aliases) EXPECT_EQ(TLorn_KFManager::MapEffectAlias(id), name) << id;
  const std::tuple<int32_t, int32_t> layers[] = {{133401, 10}, {272705, 10}, {151101, 5},
                                                 {223001, 4}, {394201, 1}, {100101, 7}};
  for (const auto& [id, layer] : layers)
    EXPECT_EQ(KFManager().GetEffectLayerAdjust(id, 7), layer) << id;
  EXPECT_TRUE(TLorn_KFManager::IsOnScreen(-200, 600));
  EXPECT_TRUE(TLorn_KFManager::IsOnScreen(800, -200));
  EXPECT_FALSE(TLorn_KFManager::IsOnScreen(801, 0));
  EXPECT_FALSE(TLorn_KFManager::IsOnScreen(0, 601));
}

TEST(StatusShowTexts, CodesNameTheirStatesAndInnerArts) {
  EXPECT_EQ(Utf8Of(TDOSK_PureShow::GetStatusText(60)), "东风绝技");
  EXPECT_EQ(Utf8Of(TDOSK_PureShow::GetStatusText(59)), "先天一阳功");
  EXPECT_EQ(Utf8Of(TDOSK_PureShow::GetStatusText(20)), "双手互搏");
  EXPECT_EQ(Utf8Of(TDOSK_PureShow::GetStatusText(0)), "");
  EXPECT_EQ(Utf8Of(TDOSK_PureShow::GetInnerArtText(73)), "真.九阴真经");
  uint8_t s1 = 20, s2 = 0, inner = 0;
  TPureShowUnit unit{5, &s1, &s2, &inner};
  EXPECT_FALSE(TDOSK_PureShow::Qualifies(unit)) << "20 alone starts no show";
  inner = 35;
  EXPECT_TRUE(TDOSK_PureShow::Qualifies(unit));
  EXPECT_EQ(LastCharPos("d", "abcd"), 4);
  EXPECT_EQ(LastCharPos("x", "abcd"), 0);
}

}  // namespace
