#include "features/tablegames/hobb/shark_messages.h"

#include <memory>
#include <utility>

#include "features/economy/mall_widgets.h"
#include "features/economy/shark_race.h"
#include "features/tablegames/hobb/shark_games.h"
#include "features/tablegames/hobb/shark_race_game.h"
#include "features/tablegames/table_common.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"

THobb_SharkMenu* qel_SharkMenu = nullptr;

namespace {

constexpr uint8_t kRaceFamily = 172;
constexpr uint8_t kRaceStart = 28;
constexpr int32_t kTrainingGame = 57, kFeedingGame = 58, kRaceGame = 59;
constexpr uint8_t kAnnounceTraining = 0x09, kAnnounceFeeding = 0x0D;
// The record's fullness, trainings today and games today.
constexpr size_t kFullnessByte = 25, kTrainingsTodayByte = 32, kGamesTodayByte = 33;
constexpr uint8_t kHungryAtMost = 9, kTiredAt = 10;
constexpr uint16_t kMenuInk = 0x0841;

void SharkMenuNotice(const char* utf8) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(plat::Utf8ToGbk(utf8), 0);
}

// The lobby goes without its leave request: the race took its players.
void CloseLobbyForRace(THobb_SharkRace& race) {
  THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
  if (!lobby) return;
  if (THobb_SmallMenu* table = lobby->FTableWindow) {
    race.SetStake(table->FTable.Currency, table->FTable.Stake);
    table->FClosedByServer = true;
    if (table->Visible) table->Close();
    table->FClosedByServer = false;
  }
  lobby->FLeftByServer = true;
  lobby->Leave();
  lobby->FLeftByServer = false;
}

}  // namespace

// ------------------------------------------------------------ the shark menu

THobb_SharkMenu::THobb_SharkMenu() {
  SetBounds(250, 150, 300, 200);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackground = UiPicIndex("ash005");
  FCloseButton = PlaceKitButton(this, 270, 13, 16, 16, "cls002", [this] { CloseWindow(); });
  FGamesButton = PlaceKitButton(this, 60, 150, 48, 20, "amuse04", [this] { GamesClick(); });
  FTrainingButton = PlaceKitButton(this, 190, 150, 48, 20, "amuse04", [this] { TrainingClick(); });
}

THobb_SharkMenu::~THobb_SharkMenu() {
  if (qel_SharkMenu == this) qel_SharkMenu = nullptr;
}

void THobb_SharkMenu::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const auto text = [&](int32_t x, int32_t y, const std::string& gbk) {
    qel_Chinese->DrawLargeText(Left + x, Top + y, 0, kMenuInk, 0, 240, 24, gbk, *qel_BackSurface,
                               true);
  };
  text(110, 30, plat::Utf8ToGbk("我的鲨鱼"));
  text(40, 80, plat::Utf8ToGbk("饱食度:") + std::to_string(SharkRecord.Bytes[kFullnessByte]));
  text(64, 125, plat::Utf8ToGbk("游戏"));
  text(194, 125, plat::Utf8ToGbk("训练"));
}

void THobb_SharkMenu::CloseWindow() {
  Visible = false;
}

// SEAM: the fullness and the day's counts come with the pets' message
// family (172/14, 16, 18, 19); until then a record of zeros reads hungry.
void THobb_SharkMenu::GamesClick() {
  if (SharkRecord.Bytes[kFullnessByte] <= kHungryAtMost)
    return SharkMenuNotice("鲨鱼肚子饿了，无法进行！");
  if (SharkRecord.Bytes[kGamesTodayByte] >= kTiredAt)
    return SharkMenuNotice("鲨鱼今天已经很累了，不适宜再玩游戏！");
  Visible = false;
  if (qel_MsgSender)
    qel_MsgSender->SendCode159(std::string(1, static_cast<char>(kAnnounceFeeding)));
  if (qel_SceneCtrl) qel_SceneCtrl->StartMiniGame(kFeedingGame);
}

void THobb_SharkMenu::TrainingClick() {
  if (SharkRecord.Bytes[kFullnessByte] <= kHungryAtMost)
    return SharkMenuNotice("鲨鱼肚子饿了，无法进行！");
  if (SharkRecord.Bytes[kTrainingsTodayByte] >= kTiredAt)
    return SharkMenuNotice("鲨鱼今天已经很累了，不适宜再训练！");
  Visible = false;
  if (qel_MsgSender)
    qel_MsgSender->SendCode159(std::string(1, static_cast<char>(kAnnounceTraining)));
  if (qel_SceneCtrl) qel_SceneCtrl->StartMiniGame(kTrainingGame);
}

void OpenSharkMenu() {
  if (!qel_SharkMenu) {
    qel_SharkMenu = new THobb_SharkMenu();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SharkMenu);
  }
  qel_SharkMenu->Visible = true;
}

void FreeSharkMenu() {
  THobb_SharkMenu* menu = qel_SharkMenu;
  if (!menu) return;
  qel_SharkMenu = nullptr;
  if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(menu);
  delete menu;
}

// ------------------------------------------------------------------ the race

void HandleSharkRace(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kRaceStart && !RunningSharkRace() && qel_SceneCtrl) {
    qel_SceneCtrl->StartMiniGame(kRaceGame);
    if (THobb_SharkRace* race = RunningSharkRace()) CloseLobbyForRace(*race);
  }
  tablegames::CallGame<THobb_SharkRace>(
      [&](THobb_SharkRace& race) { race.HandleMessage(sub, body); });
}

void RegisterSharkGames(TClientRegistry& registry) {
  SetMiniGameMaker("THobb_TrainShark",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_TrainShark>(); });
  SetMiniGameMaker("THobb_SharkGame",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_SharkGame>(); });
  SetMiniGameMaker("THobb_SharkRace",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_SharkRace>(); });
  for (const auto& [first, last] : {std::pair<uint8_t, uint8_t>{28, 28}, {31, 33}, {36, 37}})
    registry.AddSubRoute(kRaceFamily, first, last, &HandleSharkRace, "HandleSharkRace");
  registry.AddWindowClass("THobb_SharkMenu", [] {
    auto* w = new THobb_SharkMenu();
    w->Visible = true;
    return w;
  });
  registry.AddGameStageEnd(&FreeSharkMenu);
}
