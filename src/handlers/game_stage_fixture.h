#pragma once
// A game stage as the program builds it, for the handler tests: the stage
// controller entered into the game (scene controller, lists, own man with
// role id 7, note form, control bar), a game set, the frame clock stepped
// by hand, and what the link queued read back body by body.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/chat_permissions.h"
#include "app/shell/game_set.h"
#include "app/standard_windows.h"
#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/zuvy_air_light_list.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

class GameStageFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 7;
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    // The installation's server list, which entering the game stage checks.
    plat::WriteWholeFile(dir_.str() + "server.ini", "");
    qel_NowTime = 500000;
    // A chat ban that an earlier test's messages set would refuse this
    // one's sending: the program starts with both permissions on.
    ChatPermissions() = TChatPermissions{};
    ResetLinkServices();
    LinkServices().NowTime = [] { return qel_NowTime; };
    // The program's start-up objects: cursor, window manager, shared dialogs.
    CreateStandardWindows();
    programWide_.clear();
    for (int32_t i = 0; qel_MenuHandler && i < qel_MenuHandler->Windows.Count(); ++i)
      programWide_.push_back(qel_MenuHandler->Windows.Items(i));
    // A test that sets up again must free the old game settings first: the
    // new one's service slot would otherwise hand the freed one back when
    // it goes.
    gameSet_.reset();
    gameSet_ = std::make_unique<Tqel_GameSet>();
    qel_GameSet = gameSet_.get();
    SharedMessageForm().Clear();
    EnterGame();
    ASSERT_NE(qel_Mans, nullptr);
    ASSERT_NE(qel_NoteForm, nullptr);
    Sent();
  }
  // A new stage controller (the old one goes first) entered into the game
  // with the own role, as a start of the program does.
  void EnterGame() {
    stage_.reset();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->LeaveNewsStage();
    stage_->FOwnRoleId = kOwnId;
    stage_->FNextStage = kStageGame;
    stage_->LeaveStage();
    ASSERT_EQ(stage_->Stage(), kStageGame);
  }
  void TearDown() override {
    stage_.reset();
    // The game stage's end frees what it made: a window left in the
    // manager would be drawn and hit over the next stage.
    EXPECT_EQ(WindowsLeftByTheStage(), std::vector<std::string>{});
    qel_StageCtrl = nullptr;
    qel_GameSet = nullptr;
    gameSet_.reset();
    SharedMessageForm().Clear();
    FreeStandardWindows();
    ResetLinkServices();
  }

  // The class of each window the manager holds besides the program-wide
  // dialogs (those it held before the stage began) and the pop-ups those
  // make when first used.
  std::vector<std::string> WindowsLeftByTheStage() const {
    std::vector<std::string> left;
    if (!qel_MenuHandler) return left;
    for (int32_t i = 0; i < qel_MenuHandler->Windows.Count(); ++i) {
      Tqel_GrBasic* w = qel_MenuHandler->Windows.Items(i);
      if (!w || std::find(programWide_.begin(), programWide_.end(), w) != programWide_.end())
        continue;
      // The name dialog's pick list belongs to that program-wide dialog.
      if (qel_ZuvyTextInputForm && w == static_cast<Tqel_GrBasic*>(qel_ZuvyTextInputForm->FList))
        continue;
      // The hint panel is program-wide too (its header clashes with a
      // table game's kit here, so it is known by its class name).
      const std::string name = typeid(*w).name();
      if (name.find("THobb_ShowHint") != std::string::npos) continue;
      left.push_back(name);
    }
    return left;
  }

  // Every body the link queued since the last call, in queue order.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    if (!qel_Commute) return out;
    for (auto* q : {&qel_Commute->FPriorityQueue, &qel_Commute->FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  void Dispatch(int code, const std::string& body) { stage_->DispatchMessage(code, body); }
  // The own role id above lies in the GM characters' reserved range, whose
  // battle and trade requests the builders refuse: a test of those requests
  // plays an ordinary player's role.
  static constexpr int32_t kPlayerRoleId = 50007;
  void PlayAnOrdinaryRole() { qel_Role1->FRoleId = kPlayerRoleId; }
  // Message 209's 24-byte body: A, B, C, D1, D2, K (the kind), D4, D5, E,
  // F, G, H, the fields other than K, E and G fixed.
  static std::string BattleStartBody(uint8_t kind, int32_t e = 0, uint16_t g = 0) {
    return testsupport::Bytes()
        .u16(11)
        .u32(900)
        .u8(2)
        .u8(21)
        .u8(22)
        .u8(kind)
        .u8(24)
        .u8(25)
        .u32(static_cast<uint32_t>(e))
        .u32(66)
        .u16(g)
        .u16(77)
        .s;
  }
  // Message 209: a battle of the given kind starts.
  void StartBattle(uint8_t kind) { Dispatch(209, BattleStartBody(kind)); }
  // An online player with a name; optionally his man in view.
  Tqel_Player* AddPlayer(int32_t id, const std::string& name) {
    Tqel_Player* p = qel_Players->GetPlayer(qel_Players->AddPlayer(id));
    p->SetName(name);
    return p;
  }
  Tqel_Man* AddMan(int32_t id, const std::string& name) {
    if (qel_Players->IndexOfPlayer(id) < 0) AddPlayer(id, name);
    return qel_Mans->GetMan(qel_Mans->AddMan(id));
  }
  // The chat log's messages and notices added since the count was taken.
  size_t MessageMark() const { return qel_NoteForm->FMessages.size(); }
  std::vector<std::string> MessagesSince(size_t mark) const {
    const auto& m = qel_NoteForm->FMessages;
    return std::vector<std::string>(m.begin() + static_cast<std::ptrdiff_t>(mark), m.end());
  }
  std::string LastMessage() const {
    const auto& m = qel_NoteForm->FMessages;
    return m.empty() ? std::string() : m.back();
  }
  uint8_t LastLineKind() const {
    const size_t n = qel_NoteForm->FLines.size();
    return n == 0 ? 0 : qel_NoteForm->FLineInfo[n - 1].Kind;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : qel_NoteForm->FNotices) out.push_back(n.first);
    return out;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<Tqel_GameSet> gameSet_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  std::vector<const Tqel_GrBasic*> programWide_;
};
