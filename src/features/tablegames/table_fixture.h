#pragma once
// The game-stage fixture of the table games: the own role and his
// opponent in the online-player list, the hall opened through the
// game-kind dialog, a table joined and started by the server's messages,
// and the game buttons pressed as the player presses them.
#include <gtest/gtest.h>

#include <string>

#include "features/tablegames/casino.h"
#include "features/tablegames/casino_menu.h"
#include "gui/kits/kit_game_widgets.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/lobby_service.h"

namespace tablegames_test {

using testsupport::Bytes;
constexpr int32_t kOwn = 7;  // the fixture's own role
constexpr int32_t kFoe = 8;

inline std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A list entry of a two-seat kind: table, status, time, coin, stake,
// message, two seats.
inline std::string TwoSeatEntry(uint8_t table, uint8_t status, int32_t stake, const std::string& msg,
                         int32_t seat1, int32_t seat2) {
  return Bytes().u8(table).u8(status).u8(5).u8(1).u32(static_cast<uint32_t>(stake)).str8(msg)
      .u32(static_cast<uint32_t>(seat1)).u32(static_cast<uint32_t>(seat2)).s;
}

class TableGames : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    AddPlayer(kOwn, "me");
    AddPlayer(kFoe, "foe");
  }
  void TearDown() override {
    FreeHallWindows();
    GameStageFixture::TearDown();
  }
  Tqel_SceneCtrl& Scene() { return *qel_SceneCtrl; }
  void Table(uint8_t sub, const std::string& body) { Dispatch(184, std::string(1, char(sub)) + body); }
  // The game-kind dialog as command 2024 opens it, and a click on entry e.
  void ChooseKind(int entry) {
    ASSERT_NE(qel_LobbyService, nullptr);
    qel_LobbyService->OpenGameKindMenu();
    ASSERT_NE(qel_CasinoMenu, nullptr);
    ClickEntry(entry);
  }
  void ClickEntry(int entry) {
    TMorv_CasinoMenu& m = *qel_CasinoMenu;
    const int32_t y = m.FKind == 2 ? (entry == 1 ? 65 : 100) : 90 + 25 * (entry - 1);
    m.MouseDown(0, m.Left + (m.FKind == 2 ? 90 : 150), m.Top + y + 2);
  }
  void Type(const std::string& text) {
    ASSERT_NE(qel_CasinoMenu, nullptr);
    ASSERT_NE(qel_CasinoMenu->FEditor, nullptr);
    for (char c : text) qel_CasinoMenu->FEditor->KeyPress(static_cast<uint8_t>(c));
  }
  void PressOk() {
    ASSERT_NE(qel_CasinoMenu, nullptr);
    qel_CasinoMenu->FOkButton->OnPress();
  }
  // The hall of a kind with one free table 1 and the own table list.
  void OpenHall(int entry, const std::string& list) {
    ChooseKind(entry);
    Sent();
    Table(32, list);
    ASSERT_NE(qel_Casino, nullptr);
  }
  void ClickTable(int32_t table) {
    const int32_t col = (table - 1) % 4, row = (table - 1) % 8 / 4;
    qel_Casino->MouseDown(0, qel_Casino->Left + 50 + 117 * col, qel_Casino->Top + (row ? 200 : 60));
  }
  // Seats the own role at a table of a kind and lets the server start it.
  void StartAt(int kindEntry, uint8_t kind, uint8_t time) {
    OpenHall(kindEntry, Bytes().u8(2).u8(2).u8(time).u8(1).u32(0).str8("").u32(kFoe).u32(0).s);
    ClickTable(2);
    qel_Casino->Join();
    Table(36, Bytes().u8(2).s);
    Table(37, Bytes().u8(kind).u8(2).u32(kOwn).s);
    Sent();
    Table(39, Bytes().u8(kind).u8(2).s);
  }
  // A press on a game button or a box button as the player makes it: the
  // mouse rests on it for a frame, the press, and the frame that fires it.
  void PressGameButton(TB_SGameBtn& b) {
    qel_MenuHandler->SetMousePos(b.X + 2, b.Y + 2);
    Scene().DrawGameMode();
    Scene().GameMouseDown(0, 0, b.X + 2, b.Y + 2);
    qel_NowTime += 300;
    Scene().DrawGameMode();
  }
};

}  // namespace tablegames_test
