// Message 49 and the scene tick's fallback on a game stage.
#include "handlers/stage/scene_ready.h"

#include <filesystem>

#include "features/crafting/recipe_table.h"
#include "handlers/game_stage_fixture.h"
#include "features/growth/drill_wugon.h"
#include "features/growth/high_level_skill.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/recipe_writer.h"
#include "tests/support/test_items.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_panel.h"
#include "world/role/role.h"
#include "world/role/role_work_tools.h"
#include "world/role/shortcut_pages.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"

namespace {

using testsupport::Bytes;

class SceneReadyTest : public GameStageFixture {
 protected:
  std::vector<uint8_t> SentCodes() {
    std::vector<uint8_t> codes;
    for (const std::string& b : Sent()) codes.push_back(static_cast<uint8_t>(b[0]));
    return codes;
  }
};

TEST_F(SceneReadyTest, RunsOnceASceneChangeByMessageOrFallback) {
  // No change pending: nothing is sent.
  qel_SceneCtrl->FWaitSceneReady = false;
  Dispatch(49, std::string());
  EXPECT_TRUE(Sent().empty());
  // Pending: the busy state ends and request 114 follows.
  qel_SceneCtrl->FWaitSceneReady = true;
  Dispatch(49, std::string());
  const auto first = Sent();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], Bytes().u8(36).u8(5).u8(1).s);
  EXPECT_EQ(static_cast<uint8_t>(first[1][0]), 114);
  Dispatch(49, std::string());
  EXPECT_TRUE(Sent().empty());

  // No message within 20 s: the scene tick runs the routine once; a late
  // message afterwards does nothing more.
  qel_SceneCtrl->FWaitSceneReady = true;
  qel_SceneCtrl->FEnterTime = qel_NowTime;
  qel_NowTime += 20000;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1;
  qel_SceneCtrl->Tick();
  EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{36, 114}));
  qel_SceneCtrl->Tick();
  Dispatch(49, std::string());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SceneReadyTest, ATeamMemberReportsHisPlaceAndTeamsAreRebuilt) {
  // A team message during the change asks for the rebuild.
  Tqel_Man* lead = AddMan(5000, "Lead");
  lead->SetMap(qel_Mans->MyRole->NowMap);
  qel_SceneCtrl->FWaitSceneReady = true;
  Dispatch(42, Bytes().u32(5000).u16(4).raw("W").s);
  EXPECT_TRUE(stage_->FTeamRebuildPending);
  qel_Mans->MyRole->Player()->FPartyId = 4;
  lead->Player()->FPartyId = 4;
  qel_Groups->Clear();
  qel_Mans->MyRole->FX = 300;
  qel_Mans->MyRole->FY = 200;
  Dispatch(49, std::string());
  EXPECT_FALSE(stage_->FTeamRebuildPending);
  ASSERT_NE(qel_Groups->FindGroup(5000), nullptr);
  EXPECT_EQ(qel_Groups->FOwnGroup, qel_Groups->FindGroup(5000));
  // Busy state, 114, motion state 3, then the stand position.
  EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{36, 114, 18, 7}));
}

}  // namespace

namespace {

using testsupport::Hex;

std::string ReadyGb(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class ResumeActivityTest : public GameStageFixture {
 protected:
  void TearDown() override {
    CommandPanel() = TCommandPanelState{};
    GameStageFixture::TearDown();
  }
  // Runs the scene-ready step of a pending change; answers the requests of
  // code 158 it sent, in hex.
  std::vector<std::string> Ready() {
    qel_SceneCtrl->FWaitSceneReady = true;
    Dispatch(49, std::string());
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (static_cast<uint8_t>(b[0]) == 158) out.push_back(Hex(b));
    return out;
  }
  TResumeActivity& R() { return stage_->ResumeActivity; }
};

TEST_F(ResumeActivityTest, WorkCursorsByKindModeToolAndItem) {
  struct Case {
    uint8_t kind;
    int32_t mode;
    uint16_t item;
    uint8_t toolFlag;
    const char* file;  // nullptr: no cursor armed
    bool started;      // the work was started again at once
  } cases[] = {
      {2, 1, 0, 0, "cursor\\cur08_03.ani", true},
      {2, 0, 0, 0, "cursor\\cur08_03.ani", false},
      {3, 0, 0, 0, "cursor\\cur01_03.ani", false},
      {4, 0, 45405, 0, "cursor\\cur14_02.ani", false},
      {4, 2, 45001, 0, "cursor\\cur43_01.ani", true},
      {4, 2, 45001, 1, nullptr, false},
      {5, 0, 0, 0, "cursor\\cur12_02.ani", false},
      {5, 3, 0, 0, "cursor\\cur12_02.ani", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.mode * 10 + c.toolFlag);
    qel_Cursor->LoadSlot(22, "");
    qel_Cursor->SetKind(0);
    qel_Role1->FActivityState = 0;
    qel_Role1->FWorkSpotX = 0;
    qel_NoteForm->FNotices.clear();
    R() = TResumeActivity{};
    R().Kind = c.kind;
    R().WorkMode = c.mode;
    R().WorkItem = c.item;
    R().ToolFlag = c.toolFlag;
    R().RoleWork.WorkSpotX = 77;
    EXPECT_TRUE(Ready().empty());
    EXPECT_EQ(qel_Role1->FWorkSpotX, 77);
    EXPECT_EQ(qel_Role1->FActivityState, 2);
    EXPECT_EQ(qel_Cursor->SlotFile(22), c.file ? c.file : "");
    // Starting again asks for the work energy the role lacks here, so the
    // start is refused with its notice and the cursor resets.
    EXPECT_EQ(Notices().size(), c.started ? 1u : 0u);
    if (c.file && !c.started) {
      EXPECT_EQ(qel_Cursor->Kind, 22);
    }
  }
}

// A resumed automatic tool work starts again only with energy, the tool
// found again in bag 3 and the saved spot within the tool's reach; the start
// reports the work with the tool found, a refusal stops it and says why.
TEST_F(ResumeActivityTest, AResumedToolWorkStartsAgainWithTheToolFoundWithinReach) {
  struct Case {
    const char* name;
    uint16_t jing;
    bool toolInBag;
    int32_t spotDistance;  // along x from the own man
    const char* notice;    // nullptr: started
  } cases[] = {
      {"started", 100, true, 150, nullptr},
      {"no energy", 0, true, 150, "(精力不足)无法工作"},
      {"tool gone", 100, false, 150, "取消做技能"},
      {"out of reach", 100, true, 182, "取消做技能"},  // 182^2 > 32800
  };
  testsupport::TestItems items;
  items.Add(45001).Kind = 20;  // a work tool: bag 3
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qel_Role1->FBagLength[3] = 0;
    if (c.toolInBag) {
      ASSERT_TRUE(qel_Role1->AddItem(45001, 7, 3, 0));
    }
    qel_Role1->FJing = c.jing;
    qel_Role1->FToolValue = 0;
    qel_Role1->FToolGrade = 0;
    qel_Mans->MyRole->FX = 400;
    qel_Mans->MyRole->FY = 300;
    qel_Cursor->Reset();
    qel_SceneCtrl->FActionRunning = false;
    qel_NoteForm->FNotices.clear();
    R() = TResumeActivity{};
    R().Kind = 4;
    R().WorkMode = 2;
    R().WorkItem = 45001;
    R().CursorTarget = 2;
    R().CursorByte = 9;
    R().RoleWork.WorkSpotX = static_cast<uint16_t>(400 + c.spotDistance);
    R().RoleWork.WorkSpotY = 300;
    R().RoleWork.WorkValue = 55;
    qel_SceneCtrl->FWaitSceneReady = true;
    Dispatch(49, std::string());
    std::vector<std::string> work;
    for (const std::string& b : Sent())
      if (static_cast<uint8_t>(b[0]) == 160 && static_cast<uint8_t>(b[1]) == 32) work.push_back(b);
    ASSERT_EQ(work.size(), 1u);
    // Serial (4 bytes) after the code and sub-code, then kind and step.
    EXPECT_EQ(static_cast<uint8_t>(work[0][6]), 2);
    if (!c.notice) {
      EXPECT_EQ(static_cast<uint8_t>(work[0][7]), 1);
      // The tool in use takes the value and grade of the one found.
      EXPECT_EQ(Hex(work[0].substr(8, 6)), Hex(Bytes().u16(45001).u16(7).u16(3).s));
      EXPECT_EQ(static_cast<uint8_t>(work[0][14]), 9);
      EXPECT_TRUE(Notices().empty());
      EXPECT_EQ(qel_Cursor->Kind, 22);
      EXPECT_EQ(qel_Cursor->WorkState, 1);
      EXPECT_TRUE(qel_SceneCtrl->FActionRunning);
      EXPECT_EQ(qel_Role1->FWorkValue, 55u);
    } else {
      EXPECT_EQ(static_cast<uint8_t>(work[0][7]), 3);
      ASSERT_EQ(Notices().size(), 1u);
      EXPECT_EQ(Notices()[0], ReadyGb(c.notice));
      EXPECT_EQ(qel_Cursor->Kind, 0);
      EXPECT_EQ(qel_Cursor->WorkState, 0);
      EXPECT_EQ(qel_Role1->FWorkValue, 0u);
    }
  }
}

TEST_F(ResumeActivityTest, AdvancedWorkAndTheBookBoyByMoney) {
  R().Kind = kResumeAdvancedWork;
  R().WorkItem = 45321;
  R().CursorByte = 6;
  R().Flags = kResumeBookBoyHired;
  qel_Role1->FMoney = 999;
  EXPECT_TRUE(Ready().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{ReadyGb("金钱不足 无法雇用书僮")});
  EXPECT_EQ(qel_Role1->FActivityState, 2);
  EXPECT_EQ(CommandPanel().WorkItem, 45321);
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  EXPECT_EQ(qel_HighLevelSkill->FWorkByte, 6);
  EXPECT_EQ(qel_HighLevelSkill->FWorkStart, qel_NowTime);
  qel_Role1->FMoney = 1000;
  EXPECT_EQ(Ready(), std::vector<std::string>{"9E 37 01"});
  EXPECT_EQ(qel_Role1->FBookBoyHired, 1);
}

TEST_F(ResumeActivityTest, PracticeOfABookSkipsThePorterAndTheOwl) {
  R().Kind = kResumePractice;
  R().Flags = kResumePorterMode1 | kResumeOwlOut;
  R().OwlByte = 2;
  R().Porter[1] = {28007, 3, 9};
  R().WorkMode = 0x105;  // the option byte is the low byte
  R().Value = 63200;
  EXPECT_EQ(Ready(), std::vector<std::string>{"9E 59 E0 F6"});
  EXPECT_EQ(qel_HighLevelSkill->FPorterMode, 0);
  EXPECT_EQ(qel_Cursor->SlotFile(88), "cursor\\Cur29_02.ani");
  EXPECT_EQ(qel_Cursor->Kind, 88);
  EXPECT_TRUE(qel_Cursor->ActionMode);

  // A skill number: the practice request, then the porter and the owl.
  qel_HighLevelSkill->FPracticeBook = 0;
  R().Value = 12;
  EXPECT_EQ(Ready(), (std::vector<std::string>{"9E 31 0C 05", "9E 25", "9E 33 02"}));
  EXPECT_EQ(qel_HighLevelSkill->FPorterMode, 1);
  EXPECT_EQ(qel_HighLevelSkill->FPorterTable[1].Item, 28007);
  EXPECT_EQ(qel_HighLevelSkill->FPorterTable[0].Item, 0);
  EXPECT_EQ(qel_HighLevelSkill->FOwlState, 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{ReadyGb("枭出去罗")});
  // The owl at home (byte 4) is not sent out.
  R().OwlByte = 4;
  R().Flags = kResumeOwlOut;
  EXPECT_EQ(Ready(), std::vector<std::string>{"9E 31 0C 05"});
}

TEST_F(ResumeActivityTest, TheStoveStartsItsRecipeByRecordNumber) {
  std::filesystem::create_directories(qel_SharePath + "dat");
  ASSERT_TRUE(plat::WriteWholeFile(
      qel_SharePath + "dat/cmpnent.dat",
      sampledata::EncodeRecipeFile({{7, sampledata::MakeRecipe(40001, 1, {{44151, 1}})}})));
  FreeSharedRecipeTable();
  R().Kind = kResumeAlchemyStove;
  // The recipe's record goes to the server; an item without a recipe, or
  // a value no item has, starts nothing.
  for (const auto& [value, want] :
       {std::pair<int32_t, std::vector<std::string>>{40001, {"A0 1D 07 00"}},
        {40002, {}},
        {70000, {}}}) {
    R().Value = value;
    qel_SceneCtrl->FWaitSceneReady = true;
    Dispatch(49, std::string());
    std::vector<std::string> starts;
    for (const std::string& b : Sent())
      if (static_cast<uint8_t>(b[0]) == 160) starts.push_back(Hex(b));
    EXPECT_EQ(starts, want) << value;
  }
  FreeSharedRecipeTable();
}

TEST_F(ResumeActivityTest, StoveAndDrill) {
  R().Kind = kResumeAlchemyStove;
  R().Flags = kResumeServantHired;
  R().WorkMode = 1;
  R().Value = 40001;
  EXPECT_EQ(Ready(), std::vector<std::string>{"9E 34"});
  EXPECT_EQ(qel_HighLevelSkill->FStoveRunning, 1);
  EXPECT_EQ(qel_HighLevelSkill->FStoveRecipe, 40001);
  EXPECT_EQ(qel_Cursor->SlotFile(89), "cursor\\Cur64_02.ani");
  EXPECT_TRUE(qel_Cursor->ActionMode);
  // The drill waits for its list: nothing resumes here.
  qel_Cursor->SetActionMode(false);
  R() = TResumeActivity{};
  R().Kind = kResumeDrill;
  R().Flags = kResumePorterMode2;
  EXPECT_EQ(Ready(), std::vector<std::string>{"9E 25"});
  EXPECT_EQ(qel_Role1->FActivityState, 0);
}

TEST_F(ResumeActivityTest, TheEncounterMeterByModeAndTheHoverByte) {
  struct Case {
    uint8_t mode;
    float before, after;
  } cases[] = {{0, 900, 750}, {0, 600, 600}, {1, 900, 0}, {2, 900, 900}};
  for (const Case& c : cases) {
    qel_Role1->FEncounterMode = c.mode;
    qel_Role1->FWalkedDistance = c.before;
    qel_Role1->FSceneReadyByte = 1;
    Ready();
    EXPECT_FLOAT_EQ(qel_Role1->FWalkedDistance, c.after);
    EXPECT_EQ(qel_Role1->FSceneReadyByte, 0);
  }
}

// What the stage records on the way out, by what the player is busy with.
TEST_F(ResumeActivityTest, SavedByTheOwnMansWorkKindAtASpotOrOnTheCursor) {
  struct Case {
    bool working;          // the role works at a spot (else the cursor does)
    uint8_t manKind;       // the own man's work kind
    bool ownBoat;
    bool recorded;
    uint8_t kind;
    uint8_t toolFlag;
  };
  const Case cases[] = {
      {true, 3, false, true, 3, 0},  {true, 4, true, true, 4, 1},
      {true, 4, false, true, 4, 0},  {true, 5, false, true, 2, 0},
      {true, 6, false, true, 5, 0},  {true, 7, false, false, 0, 0},
      {false, 5, false, true, 2, 0}, {false, 2, false, false, 0, 0},
  };
  Tqel_Role& role = *qel_Role1;
  for (const Case& c : cases) {
    R() = TResumeActivity{};
    role.FWorkState = c.working ? kWorkStateWorking : 0;
    qel_Cursor->WorkState = c.working ? 0 : 2;
    qel_Cursor->WorkKind = 9;
    qel_Cursor->WorkItem = 4;
    OwnMan()->FWorkState = c.manKind;
    role.FBoatId = c.ownBoat ? role.FRoleId : 0;
    EXPECT_EQ(stage_->SaveResumeActivity(), c.recorded) << int(c.manKind);
    EXPECT_EQ(R().Kind, c.kind) << int(c.manKind);
    EXPECT_EQ(R().ToolFlag, c.toolFlag) << int(c.manKind);
    if (c.recorded && !c.working) {
      // From the cursor: its mode, target and byte go with the record.
      EXPECT_EQ(R().WorkMode, 2);
      EXPECT_EQ(R().CursorTarget, 9);
      EXPECT_EQ(R().CursorByte, 4);
    }
  }
  qel_Cursor->WorkState = 0;
  role.FWorkState = 0;
  // Nothing under way: nothing recorded, and a record left from before is
  // not kept.
  EXPECT_FALSE(stage_->SaveResumeActivity());
  EXPECT_EQ(R().Kind, kResumeNothing);
}

// A broken link records the activity once: the quit it starts for the
// re-login is a quit under way and takes no second record.
TEST_F(ResumeActivityTest, ABrokenLinkRecordsTheActivityOnce) {
  Tquov_HighLevelSkill& skill = *qel_HighLevelSkill;
  gameSet_->Option(85) = 1;  // automatic re-login on
  skill.FOwlState = 2;       // the owl is out
  int closes = 0;
  stage_->OnCloseMainWindow = [&] { ++closes; };
  stage_->FStage = kStageGame;
  stage_->OnDisconnected();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(stage_->FLinkLost) << "the re-login's quit still ends a failed run";
  EXPECT_EQ(R().Flags, kResumeOwlOut);
  EXPECT_EQ(R().OwlByte, 2);
  // The owl comes back while the re-login's quit is under way: a second
  // quit records nothing, so the record still holds what the break saw.
  skill.FOwlState = 0;
  stage_->QuitGame();
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(R().Flags, kResumeOwlOut);
  stage_->OnCloseMainWindow = nullptr;
}

TEST_F(ResumeActivityTest, TheBookBoyKeepsAnOpenTrainingWindowGoingAcrossTheBreak) {
  qel_Role1->FBookBoyHired = 1;
  // Idle and without automatic refill, the window alone records nothing;
  // with the book boy it is set training and its refill saved on.
  TMorv_DrillWugon* w = OpenDrillWindow(0);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->FIdle, 1);
  DrillResume().AutoRefill = 0;
  ASSERT_TRUE(stage_->SaveResumeActivity());
  EXPECT_EQ(R().Kind, kResumeDrill);
  EXPECT_EQ(R().Flags & kResumeBookBoyHired, kResumeBookBoyHired);
  EXPECT_EQ(w->FIdle, 0);
  EXPECT_EQ(DrillResume().AutoRefill, 1);
  // A paused window is left as it is, and without the book boy the window
  // is not taken up either.
  for (const auto& [paused, boy] : {std::pair<bool, uint8_t>{true, 1}, {false, 0}}) {
    SCOPED_TRACE(int(boy));
    stage_->ClearResumeActivity();
    if (paused) w->Stop();
    else w->FIdle = 1;
    qel_Role1->FBookBoyHired = boy;
    EXPECT_FALSE(stage_->SaveResumeActivity());
    EXPECT_EQ(R().Kind, kResumeNothing);
    EXPECT_EQ(w->FIdle, 1);
  }
  w->CloseForm();
}

TEST_F(ResumeActivityTest, SavedServicesGoWithTheRecordAndClearEndsIt) {
  Tquov_HighLevelSkill& skill = *qel_HighLevelSkill;
  qel_Role1->FWorkState = kWorkStateWorking;
  OwnMan()->FWorkState = 3;
  skill.FPorterHired = true;
  skill.FPorterMode = 2;
  skill.FPorterTable[0] = {41001, 3, 1};
  skill.FServantHired = true;
  ASSERT_TRUE(stage_->SaveResumeActivity());
  EXPECT_EQ(R().Flags, kResumePorterMode2 | kResumeServantHired);
  EXPECT_EQ(R().Porter[0].Item, 41001);
  EXPECT_EQ(R().Porter[1].Item, 0);

  // The owl out alone is worth a record (it is sent again after the
  // re-login); the owl called back is not.
  qel_Role1->FWorkState = 0;
  skill.FPorterHired = false;
  skill.FServantHired = false;
  for (const auto& [trip, recorded] : {std::pair<uint8_t, bool>{2, true}, {4, false}}) {
    skill.FOwlState = trip;
    EXPECT_EQ(stage_->SaveResumeActivity(), recorded) << int(trip);
    EXPECT_EQ(R().Flags, recorded ? kResumeOwlOut : 0) << int(trip);
  }
  skill.FOwlState = 0;

  // The stove.
  skill.FStoveRunning = 1;
  skill.FStoveRecipe = 41020;
  ASSERT_TRUE(stage_->SaveResumeActivity());
  EXPECT_EQ(R().Kind, kResumeAlchemyStove);
  EXPECT_EQ(R().Value, 41020);
  stage_->ClearResumeActivity();
  EXPECT_EQ(R().Kind, kResumeNothing);
  EXPECT_EQ(R().Flags, 0);
  EXPECT_EQ(R().Value, 0);
  skill.FStoveRunning = 0;
  // The owl's trip goes with the rest of the record; the porter's entries
  // stay.
  skill.FOwlState = 2;
  ASSERT_TRUE(stage_->SaveResumeActivity());
  ASSERT_EQ(R().OwlByte, 2);
  stage_->ClearResumeActivity();
  EXPECT_EQ(R().OwlByte, 0);
  EXPECT_EQ(R().Porter[0].Item, 41001);
  skill.FOwlState = 0;
}

// The item shortcuts saved with the record come back after the re-login,
// each bound to an idle bag entry of the same item, value and grade.
TEST_F(ResumeActivityTest, SavedShortcutsAreBoundAgainAfterTheSceneIsReady) {
  Tqel_Role& role = *qel_Role1;
  role.AddItem(41001, 5, 1, 0);   // bound below
  role.AddItem(41002, 5, 1, 0);   // bound below, on a later page
  role.AddItem(41003, 5, 1, 0);   // saved with another value: not bound
  ASSERT_GE(role.PutIntoShortcut(Tqel_Role::BagOfItem(41001), 0), 0);
  // Two later pages as the page turning saved them.
  shortcutpages::Slots(7)[3] = ShortcutSlot{41002, 5, 1, 1, 1, 0, 7};
  shortcutpages::Slots(10)[0] = ShortcutSlot{41003, 6, 1, 1, 2, 0, 10};
  role.FWorkState = kWorkStateWorking;
  OwnMan()->FWorkState = 3;
  ASSERT_TRUE(stage_->SaveResumeActivity());
  role.FWorkState = 0;

  // The re-login brings a role without shortcuts and fresh pages.
  for (int page = 1; page <= kShortcutPageCount; ++page)
    for (int i = 0; i < 8; ++i) shortcutpages::Slots(page)[i] = ShortcutSlot{};
  role.FShortcuts = {};
  for (BagEntry& e : role.FBags[Tqel_Role::BagOfItem(41001) - 1]) e.State = 0;
  Ready();
  const BagEntry* bag = role.Bag(Tqel_Role::BagOfItem(41001));
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 41001);
  EXPECT_EQ(role.FShortcuts[1].ItemCode, 41002);
  EXPECT_EQ(role.FShortcuts[2].ItemCode, 0);
  EXPECT_EQ(bag[0].State, kStateInShortcut);
  EXPECT_EQ(bag[2].State, kStateIdle);
}

// With no free slot left on any page the rest of the saved shortcuts is
// dropped instead of searched again and again.
TEST_F(ResumeActivityTest, RestoringStopsWhenNoSlotIsFree) {
  Tqel_Role& role = *qel_Role1;
  role.AddItem(41001, 5, 1, 0);
  for (int page = 1; page <= kShortcutPageCount; ++page)
    for (int i = 0; i < 8; ++i)
      shortcutpages::Slots(page)[i] = ShortcutSlot{45001, 1, 1, 1, 0, 0, 1};
  for (ShortcutSlot& slot : role.FShortcuts) slot = ShortcutSlot{45001, 1, 1, 1, 0, 0, 1};
  R().SavedShortcuts[0][0] = ShortcutSlot{41001, 5, 1, 1, 0, 0, 1};
  stage_->RestoreShortcuts();
  EXPECT_EQ(role.Bag(Tqel_Role::BagOfItem(41001))[0].State, kStateIdle);
}

}  // namespace
