// A self-created art as the player makes one: the server's new-set answer
// opens the creation window, the window checks the class, the reference art
// and the name, the light builder takes pieces dragged into its slots and
// sends the finished art, and message 182 reports the outcomes.
#include "features/growth/self_made_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "features/growth/art_creation.h"
#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "features/growth/light_builder.h"
#include "features/growth/light_preview.h"
#include "features/growth/self_made_messages.h"
#include "gui/qel_input_rules.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/command/command_fixture.h"

namespace {

using testsupport::B;
using testsupport::Bytes;
using testsupport::Hex;

std::string ArtG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr int32_t kPalm = 11;

class SelfMadeArt : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    KFManager().Unload();
    Tqel_Role& r = *qel_Role1;
    r.FKongfu.fill(KongfuSlot{});
    std::fill(std::begin(r.FEquippedKongfu), std::end(r.FEquippedKongfu), 0);
    r.FSpecialSkills.fill(SkillRecord{});
    r.FWorn.fill(WornEntry{});
    // Set 1's requirements, exactly.
    r.FCombatExp = 5000000;
    r.FSpecialSkills[5].Level = 60;
    r.FFame = 2000;
    r.FJianghuExp = 2000;
    r.FComprehension = 45;
    r.FLearnPoints = 65200;
    TakeNotices();
    Sent();
  }
  void TearDown() override {
    CloseArtCreationStage();
    qel_MenuHandler->ProcessQueues();
    KFManager().Unload();
    CommandFixture::TearDown();
  }
  // The palm's equipped art and basic skill, and one known palm art of the
  // tables (basic-skill kind 12 = class 11 + 1) at a level.
  void KnowPalmArt(uint16_t id, uint16_t level, uint16_t palmLevel = 60) {
    Tqel_Role& r = *qel_Role1;
    r.FEquippedKongfu[kPalm] = id;
    r.FSpecialSkills[kPalm].Level = palmLevel;
    std::string table = B({1, 0}) + DrillAtrRecord(id, {12, 0, 0}, 0);
    std::string names = B({1, 0}) + DrillNameRecord(id, ArtG("铁掌"));
    KFManager().ReadAttributes(table);
    KFManager().ReadNames(names);
    r.FKongfu[0] = KongfuSlot{0, level, 0, id};
  }
  // The server lets a new set begin; the window opens in its first kind.
  void NewSet(uint8_t held = 0) { Dispatch(182, B({18, held})); }
  // Kind 1 → the given row (0 general, 1 combined) → kind 2 → palm → the
  // self-challenge asked and won.
  void WinTheChallengeOf(int row) {
    NewSet();
    ASSERT_NE(Morv_MainWugon1, nullptr);
    Morv_MainWugon1->SelectItem(row);
    Morv_MainWugon1->FOk->OnPress();
    ASSERT_EQ(Morv_MainWugon1->FKind, 2);
    Morv_MainWugon1->SelectItem(3);
    Morv_MainWugon1->FOk->OnPress();
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    qel_OKCancelForm->OkClick();
    Dispatch(182, B({7, 1, 1}));
  }
  void ReachGeneralSetup() {
    WinTheChallengeOf(0);
    ASSERT_NE(Morv_MainWugon1, nullptr);
    ASSERT_EQ(Morv_MainWugon1->FKind, 3);
  }
  void TypeName(const std::string& gbk) { Morv_MainWugon1->FNameEditor->SetText(gbk); }
  // The four slots filled through the mouse on the builder's scene.
  void Drag(int32_t cell, int32_t slot) {
    const int32_t gx = cell <= 8 ? 84 * cell - 18 : 84 * cell - 690;
    const int32_t gy = cell <= 8 ? 204 : 288;
    qel_MenuHandler->Hovered = nullptr;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, gx + 10, gy + 10);
    qel_MenuHandler->MouseMove(0, 300, 300);
    const int32_t sx = slot == 0 ? 700 : 160 * slot - 40;
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, sx + 20, 120);
  }
};

TEST_F(SelfMadeArt, ANewSetOpensTheFirstKindOnlyWhileTheNextSetIsMet) {
  struct Case {
    uint8_t held;
    uint32_t fame;
    bool opens;
    const char* notice;
  };
  const Case cases[] = {
      {0, 2000, true, nullptr},
      {0, 1999, false, "名声不足"},
      {1, 2000, false, "实战经验不足"},  // set 2 asks 10000000
      {3, 9999999, false, "自创武功套数已满，每个人最多3套"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.held));
    qel_Role1->FFame = c.fame;
    NewSet(c.held);
    EXPECT_EQ(Morv_MainWugon1 != nullptr, c.opens);
    if (c.opens) {
      EXPECT_EQ(Morv_MainWugon1->FKind, 1);
      EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_MainWugon1);
      EXPECT_EQ(qel_CommandForm->FArtSetNumber, c.held + 1);
      // Closing a first-kind window gives nothing up.
      Morv_MainWugon1->FCancel->OnPress();
      EXPECT_TRUE(Sent().empty());
    }
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{ArtG(c.notice)} : std::vector<std::string>{});
  }
}

TEST_F(SelfMadeArt, NamesWithBlanksOrRefusedCodesAreBad) {
  struct Case {
    std::string name;
    bool bad;
  };
  const Case cases[] = {
      {ArtG("铁掌神功"), false},
      {"ab", false},
      {"a b", true},
      {std::string("a\0b", 3), true},
      {"\xA1\x40", true},               // the full-width space
      {"\xFC\x61" + ArtG("掌"), true},  // the last listed code
      {"\xA1\x41", false},              // beside a listed code
      {ArtG("掌") + "\xB0", true},      // a lead byte with nothing after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.name));
    EXPECT_EQ(IsBadName(c.name), c.bad);
  }
}

TEST_F(SelfMadeArt, EachOfTheSixtyRefusedCodesMakesANameBad) {
  const char* const kCodes =
      "A0FF A140 A144 A14E A14F A152 A1A3 A1AB A1C6 A1C8 A1C9 A1DF A207 A209 A20A A220 A258 "
      "A3BB A3BC A3DE A3F8 C6BF C6D9 C73E C73F C761 C77B C803 C81D F9FF FA40 FA44 FA4E FA4F "
      "FA52 FAA3 FAAB FAC6 FAC8 FAC9 FADF FB07 FB09 FB0A FB20 FB58 FCBB FCBC FCDE FCF8 FD1F "
      "FD39 FFC4 FFF9 FFFA FFFF C858 FD74 FCAB FC61";
  int count = 0;
  for (const char* p = kCodes; *p; p += p[4] ? 5 : 4) {
    const unsigned code = static_cast<unsigned>(std::stoul(std::string(p, 4), nullptr, 16));
    const std::string name =
        ArtG("铁") + static_cast<char>(code >> 8) + static_cast<char>(code & 0xFF);
    SCOPED_TRACE(std::string(p, 4));
    EXPECT_TRUE(IsBadName(name));
    ++count;
  }
  EXPECT_EQ(count, 60);
}

TEST_F(SelfMadeArt, TheWeaponClassNeedsItsArtItsWeaponAndTheSetsLevel) {
  struct Case {
    uint16_t weapon;
    uint16_t palmLevel;
    uint8_t set;
    bool equipped;
    const char* notice;
  };
  const Case cases[] = {
      {0, 60, 1, true, nullptr},      // bare hands
      {18005, 60, 1, true, nullptr},  // a fist item
      {11000, 60, 1, true, "自创武功必须搭配相对应的武器"},
      {0, 60, 1, false, "此类武功尚未装备"},
      {0, 99, 3, true, "搏击格斗等级必须100级"},
      {0, 80, 2, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon * 1000 + c.palmLevel);
    KnowPalmArt(1201, 80, c.palmLevel);
    if (!c.equipped) qel_Role1->FEquippedKongfu[kPalm] = 0;
    qel_Role1->FWorn[6].ItemCode = c.weapon;
    OpenArtCreation(2, 1, std::string());
    qel_CommandForm->FArtSetNumber = c.set;
    Morv_MainWugon1->SelectItem(3);
    EXPECT_EQ(Morv_MainWugon1->FChosenText.empty(), c.notice != nullptr);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{ArtG(c.notice)} : std::vector<std::string>{});
    if (!c.notice) {
      EXPECT_EQ(ArtCreation().BaseLevel, c.palmLevel);
    }
    Morv_MainWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(SelfMadeArt, AGeneralArtIsNamedAndHandedToTheLightBuilder) {
  KnowPalmArt(1201, 59);
  qel_Role1->FKongfu[1] = KongfuSlot{0, 70, 0, 1201};
  ReachGeneralSetup();
  EXPECT_EQ(Hex(Sent().front()), "96 0D 0B");  // the self-challenge with the palm
  // Both slots list the art; the one of level 59 is refused.
  ASSERT_EQ(Morv_MainWugon1->FRefLevels, (std::vector<uint16_t>{59, 70}));
  Morv_MainWugon1->SelectItem(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ArtG("参考武学等级必须60级以上")});
  Morv_MainWugon1->SelectItem(1);
  struct Case {
    std::string name;
    const char* notice;
  };
  const Case refused[] = {
      {ArtG("神 掌"), nullptr},  // the blank is stripped: a good name then
      {"\xFC\x61" + ArtG("掌"), "请正确输入武功名称"},
      {ArtG("铁掌"), "武功名称已经有人命名"},
  };
  // The stripped name passes, so test the refusals first.
  for (size_t k = 1; k < 3; ++k) {
    TypeName(refused[k].name);
    Morv_MainWugon1->FProceed->OnPress();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{ArtG(refused[k].notice)});
    ASSERT_NE(Morv_MainWugon1, nullptr);
  }
  TypeName(refused[0].name);
  Morv_MainWugon1->FProceed->OnPress();
  EXPECT_EQ(Morv_MainWugon1, nullptr);
  ASSERT_NE(Morv_BuildLight1, nullptr);
  ASSERT_NE(Morv_LightForm1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindLightBuilder);
  EXPECT_EQ(Morv_BuildLight1->FArtName, ArtG("神掌"));
  EXPECT_EQ(Morv_BuildLight1->FRefArt, 1201);
  // Handing over gives nothing up.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SelfMadeArt, PiecesDraggedIntoTheSlotsAreSentWithTheArt) {
  KnowPalmArt(1201, 70);
  TLightStageStart start;
  start.Mode = 1;
  start.RefArt = 1201;
  start.RefLevel = 70;
  start.ArtName = ArtG("铁掌");
  start.WeaponClass = kPalm;
  OpenLightStage(start);
  ASSERT_NE(Morv_BuildLight1, nullptr);
  TMorv_BuildLight& b = *Morv_BuildLight1;
  Drag(2, 3);
  EXPECT_EQ(b.FSlots[2], 2);
  Drag(5, 3);  // replaced
  EXPECT_EQ(b.FSlots[2], 5);
  Drag(7, 0);  // dropped beside the slots: nothing changes, the drag ends
  EXPECT_EQ(b.FSlots, (std::array<int32_t, 4>{0, 0, 5, 0}));
  EXPECT_EQ(Morv_LightForm1->FSelected, 0);
  // The gallery's next rows: from the third position on, eight pieces on.
  Morv_LightForm1->FRowDown->OnPress();
  Morv_LightForm1->FRowDown->OnPress();
  EXPECT_EQ(b.FFirstLight, 9);
  Drag(16, 1);
  Drag(1, 2);
  Drag(9, 4);
  EXPECT_EQ(b.FSlots, (std::array<int32_t, 4>{24, 9, 5, 17}));
  // No sound: the finish is ignored; then OK sends the art.
  Morv_LightForm1->FFinish->OnPress();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Morv_LightForm1->SelectSound(0);
  const uint8_t sound = Morv_LightForm1->FSoundNumber;
  Morv_LightForm1->FFinish->OnPress();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  const std::string expected = Bytes()
                                   .u8(150)
                                   .u8(4)
                                   .u16(1201)
                                   .u8(11)
                                   .u8(24)
                                   .u8(9)
                                   .u8(5)
                                   .u8(17)
                                   .u8(sound)
                                   .raw(ArtG("铁掌"))
                                   .s;
  EXPECT_EQ(Hex(Sent().back()), Hex(expected));
  EXPECT_EQ(Morv_BuildLight1, nullptr);
  EXPECT_EQ(Morv_LightForm1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
}

// The light-change answer is a result byte alone: the change applies to the
// reference art chosen last, and bytes after the result name nothing.
TEST_F(SelfMadeArt, TheServersLightChangeAppliesToTheLastReferenceArtAndCancelGivesUp) {
  KnowPalmArt(1201, 52);
  qel_Role1->FKongfu[1] = KongfuSlot{0, 70, 0, 1201};
  CustomSkillRecord mine;
  mine.Id = 10021;
  mine.Name = ArtG("自创掌");
  KFManager().UpdateCustomSkill(mine);
  qel_Role1->FKongfu[2] = KongfuSlot{0, 80, 0, 10021};
  ReachGeneralSetup();
  Morv_MainWugon1->SelectItem(1);  // the slot of level 70
  TypeName(ArtG("神掌"));
  Morv_MainWugon1->FProceed->OnPress();
  ASSERT_NE(Morv_BuildLight1, nullptr);
  Dispatch(182, B({11, 0}));  // the creation ends
  ASSERT_EQ(Morv_BuildLight1, nullptr);
  Sent();
  Dispatch(182, B({12, 2}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ArtG("非创始者")});
  Dispatch(182, Bytes().u8(12).u8(1).u16(10021).s);
  ASSERT_NE(Morv_BuildLight1, nullptr);
  EXPECT_EQ(Morv_BuildLight1->FMode, 3);
  EXPECT_EQ(Morv_BuildLight1->FRefArt, 1201);
  EXPECT_EQ(Morv_BuildLight1->FArtName, ArtG("铁掌"));
  EXPECT_EQ(Morv_BuildLight1->FRows, 12);  // level 52
  for (int32_t s = 1; s <= 4; ++s) Drag(s + 4, s);
  Morv_LightForm1->SelectSound(1);
  const uint8_t sound = Morv_LightForm1->FSoundNumber;
  Morv_LightForm1->FFinish->OnPress();
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Hex(Sent().back()),
            Hex(Bytes().u8(150).u8(12).u16(1201).u8(5).u8(6).u8(7).u8(8).u8(sound).s));
  // Answered with cancel, even a light change gives up.
  Dispatch(182, B({12, 1}));
  for (int32_t s = 1; s <= 4; ++s) Drag(s, s);
  Morv_LightForm1->SelectSound(0);
  Morv_LightForm1->FFinish->OnPress();
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Hex(Sent().back()), "96 0A");
}

TEST_F(SelfMadeArt, TheLightLevelDecidesTheGalleryAndTheSounds) {
  struct Case {
    int32_t level, rows, sounds;
  };
  const Case cases[] = {{0, 8, 30},    {34, 8, 30},   {35, 9, 40},   {44, 10, 50},
                        {79, 17, 120}, {80, 18, 120}, {85, 18, 120}, {400, 18, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const TLightOffer o = LightOfferFor(c.level);
    EXPECT_EQ(o.Rows, c.rows);
    EXPECT_EQ(o.Pieces, 8 * c.rows);
    EXPECT_EQ(o.Sounds, c.sounds);
  }
  // Halves round to even: 0.025 x 60 + 0.025 x 60 + 0.45 x 70 = 34.5.
  EXPECT_EQ(CreationLightLevel(60, 60, 70), 34);
  EXPECT_EQ(CreationLightLevel(100, 100, 100), 50);
}

// The light level of a new art sits on a half more often than the binary
// figures 0.025 and 0.45 show: the offer must round those halves to even.
TEST_F(SelfMadeArt, AHalfLightLevelRoundsToEvenWhenTheWindowHandsOver) {
  struct Case {
    uint16_t palm, inner, ref;
    int32_t level, rows, sounds;
  };
  const Case cases[] = {
      {60, 28, 94, 44, 10, 50},    // 44.5: stays in the 40..44 band
      {60, 76, 158, 74, 16, 110},  // 74.5
      {60, 60, 70, 34, 8, 30},     // 34.5
      {60, 60, 71, 35, 9, 40},     // 34.95
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ref);
    KnowPalmArt(1201, c.ref, c.palm);
    ReachGeneralSetup();
    // The inner power counts at the hand-over (the set asked 60 of it).
    qel_Role1->FSpecialSkills[5].Level = c.inner;
    Morv_MainWugon1->SelectItem(0);
    TypeName(ArtG("神掌"));
    Morv_MainWugon1->FProceed->OnPress();
    ASSERT_NE(Morv_BuildLight1, nullptr);
    EXPECT_EQ(Morv_BuildLight1->FLightLevel, c.level);
    EXPECT_EQ(Morv_BuildLight1->FRows, c.rows);
    EXPECT_EQ(Morv_BuildLight1->FSoundCount, c.sounds);
    EXPECT_EQ(Morv_LightForm1->FOffered.size(), static_cast<size_t>(c.sounds));
    CloseArtCreationStage();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->FSpecialSkills[5].Level = 60;
    Sent();
  }
}

TEST_F(SelfMadeArt, TheOfferedSoundsAreDistinctInTextOrderAndNumberedFromOne) {
  TLightStageStart start;
  start.RefLevel = 80;  // level 36: 40 sounds
  OpenLightStage(start);
  ASSERT_NE(Morv_LightForm1, nullptr);
  const TMorv_LightForm& f = *Morv_LightForm1;
  ASSERT_EQ(f.FOffered.size(), 40u);
  EXPECT_EQ(std::set<std::string>(f.FOffered.begin(), f.FOffered.end()).size(), 40u);
  EXPECT_TRUE(std::is_sorted(f.FOffered.begin(), f.FOffered.end()));
  const std::string first = f.FOffered.front();
  EXPECT_EQ(f.FSoundList->FItems.front(), "1." + CustomArtSoundTitle(std::stoi(first)));
  EXPECT_EQ(f.FSoundList->FItems.back().substr(0, 3), "40.");
}

TEST_F(SelfMadeArt, MessageOutcomesChangeTheRoleAsTheyReport) {
  struct Case {
    std::string body;
    uint16_t learnBefore;
    uint16_t learnAfter;
    const char* notice;
  };
  const Case cases[] = {
      {B({13, 1}), 9000, 0, "修改光影成功"},
      {B({13, 1}), 30000, 20000, "修改光影成功"},
      {B({13, 0}), 30000, 30000, "修改光影失败"},
      {B({4, 1}), 100, 100, "自创一般武学成功"},
      {B({4, 7}), 100, 100, "自创一般武学失败"},
      {B({14, 13}), 100, 100, "对方在自创武功状态"},
      {B({14, 2}), 100, 100, nullptr},
      {Bytes().u8(15).u16(10022).u16(1).s, 65300, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.body));
    qel_Role1->FLearnPoints = c.learnBefore;
    qel_Role1->FJing = 50;
    Dispatch(182, c.body);
    EXPECT_EQ(qel_Role1->FLearnPoints, c.learnAfter);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{ArtG(c.notice)} : std::vector<std::string>{});
  }
  EXPECT_EQ(qel_Role1->GetKongfuLevel(10022), 1);
  EXPECT_EQ(qel_Role1->FJing, 1);
}

TEST_F(SelfMadeArt, BodiesCutShortEndTheHandlerAndChangeNothing) {
  // Each sub-code with its body cut before its fields end.
  for (const std::string& body :
       {B({0}), B({2, 1}), B({4}), B({5, 1, 2, 3}), B({6, 9}), B({7, 2, 1, 1, 2, 3}),
        B({9, 1, 0, 0}), B({10}), B({11}), B({12, 1, 5}), B({13}), B({14}), B({15, 1, 2, 3}),
        B({19, 1, 2, 3})}) {
    SCOPED_TRACE(Hex(body));
    // A read past the end raises the range error the dispatcher logs.
    try {
      Dispatch(182, body);
    } catch (const ERangeError&) {
    }
    EXPECT_EQ(Morv_MainWugon1, nullptr);
    EXPECT_EQ(DOSK_EditLight1, nullptr);
  }
  // A flag index past 8 ends the list where it stands.
  Dispatch(182, B({1, 2, 9, 3}));
  EXPECT_EQ(ArtCreation().ComboFlags, (std::array<uint8_t, 9>{0, 0, 1, 0, 0, 0, 0, 0, 0}));
  // Sub 19 takes whole entries only.
  ArtCreation().SecondList.clear();
  Dispatch(182, Bytes().u8(19).u32(7).u16(1).u16(2).u32(8).u16(3).s);
  ASSERT_EQ(ArtCreation().SecondList.size(), 1u);
  EXPECT_EQ(ArtCreation().SecondList[0].Value2, 2);
}

// A combined art asks for its partner once the self-challenge is won; a
// right press on the map gives the partner's pick up, and the question comes
// again until the player answers it.
TEST_F(SelfMadeArt, GivingUpThePickOfACombinedArtsPartnerAsksAgain) {
  KnowPalmArt(1201, 80);
  WinTheChallengeOf(1);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, ArtG("请邀请合体技对象"));
  qel_OKCancelForm->OkClick();
  ASSERT_EQ(qel_Cursor->Kind, 50);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  qel_MenuHandler->Hovered = nullptr;
  qel_MenuHandler->MouseDown(qel_input::kButtonRight, 0, 400, 300);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, ArtG("请邀请合体技对象"));
  // No gives the art up.
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Morv_MainWugon1, nullptr);
}

TEST_F(SelfMadeArt, AnInvitationWhileCreatingIsRefusedAtOnce) {
  NewSet();
  ASSERT_NE(Morv_MainWugon1, nullptr);
  Dispatch(182, Bytes().u8(5).u32(50123).u8(1).s);
  EXPECT_EQ(Hex(Sent().back()), Hex(Bytes().u8(150).u8(6).u32(50123).u8(2).s));
}

TEST_F(SelfMadeArt, TheEndOfACreationClosesEveryPart) {
  TLightStageStart start;
  OpenLightStage(start);
  for (int32_t s = 1; s <= 4; ++s) Drag(s, s);
  Morv_LightForm1->SelectSound(0);
  Morv_LightForm1->FPreview->OnPress();
  ASSERT_NE(DOSK_EditLight1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindLightPreview);
  // The creator's close returns to the chooser.
  DOSK_KFDemo1->FClose->OnPress();
  EXPECT_EQ(DOSK_EditLight1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindLightBuilder);
  EXPECT_TRUE(Morv_LightForm1->Visible);
  Morv_LightForm1->FPreview->OnPress();
  Dispatch(182, B({11, 2}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ArtG("对方离线，自创武功失败")});
  EXPECT_EQ(DOSK_EditLight1, nullptr);
  EXPECT_EQ(Morv_LightForm1, nullptr);
  EXPECT_EQ(Morv_BuildLight1, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
}

TEST_F(SelfMadeArt, ABattleOtherThanTheSelfChallengeCancelsTheLightStage) {
  TLightStageStart start;
  OpenLightStage(start);
  Sent();
  StartBattle(9);
  EXPECT_NE(Morv_LightForm1, nullptr);
  qel_SceneCtrl->FSceneKind = kSceneKindLightBuilder;
  StartBattle(1);
  EXPECT_EQ(Morv_LightForm1, nullptr);
  EXPECT_EQ(Morv_BuildLight1, nullptr);
  bool gaveUp = false;
  for (const std::string& s : Sent()) gaveUp = gaveUp || Hex(s) == "96 0A";
  EXPECT_TRUE(gaveUp);
}

}  // namespace
