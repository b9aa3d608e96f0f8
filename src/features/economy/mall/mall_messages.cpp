#include "features/economy/mall/mall_messages.h"

#include <utility>

#include "features/economy/mall/mall_catalogue.h"
#include "features/economy/mall/mall_store_form.h"
#include "features/economy/mall/shark_race.h"
#include "features/economy/mall/ticker_important_mes.h"
#include "features/economy/mall/zodiac_forms.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"

namespace {

constexpr uint8_t kMallFamily172 = 172, kTickerFamily188 = 188;
constexpr uint8_t kSubFeaturedGoods = 52;
constexpr uint8_t kSubImportantMessage = 66;
constexpr uint8_t kZodiacFamily169 = 169, kSubZodiac = 212;
constexpr uint8_t kZodiacPrizeKind = 3;

}  // namespace

void HandleFeaturedMallItems(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // Read whole before any is kept: a short body changes nothing.
  std::array<uint16_t, 3> codes{};
  for (uint16_t& code : codes) code = body.ReadWord();
  FeaturedMallItems = codes;
}

void HandleImportantMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  SetImportantMessage(body.ReadRest());
}

void HandleZodiacDraw(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t kind = body.ReadByte();
  // The prize mark carries nothing more.
  const uint8_t value = kind == kZodiacPrizeKind ? 0 : body.ReadByte();
  HandleZodiacMessage(kind, value);
}

void HandleSharkRaceMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  // The lobby and the race are exclusive: while the race runs its lobby's
  // messages are ignored.
  if (qel_SceneCtrl && qel_SceneCtrl->FGame && qel_SceneCtrl->FGameClass == "THobb_SharkRace")
    return;
  SharkRaceLobby().HandleMessage(sub, body.ReadRest());
}

void RegisterMallAndTicker(TClientRegistry& registry) {
  // The race lobby's and table's sub-codes; 28 and 31..33 are the race's.
  for (const auto& [first, last] : {std::pair<uint8_t, uint8_t>{23, 27}, {29, 30}, {34, 35}})
    registry.AddSubRoute(kMallFamily172, first, last, &HandleSharkRaceMessage, "HandleSharkRaceMessage");
  registry.AddWindowClass("THobb_SharkRaceMenu", [] {
    auto* w = new THobb_SharkRaceMenu();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("THobb_SmallMenu", [] {
    auto* w = new THobb_SmallMenu(nullptr);
    w->SetVisible(true);
    return w;
  });
  registry.AddGameStageEnd(FreeSharkRace);
  CommandWindows().SharkLobbyShown = [] {
    const THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
    return lobby && (lobby->Visible || (lobby->FTableWindow && lobby->FTableWindow->Visible));
  };
  registry.AddSubRoute(kZodiacFamily169, kSubZodiac, kSubZodiac, &HandleZodiacDraw,
                       "HandleZodiacDraw");
  registry.AddWindowClass("THobb_SelBallForm", [] {
    auto* w = new THobb_SelBallForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("THobb_CloseForm", [] {
    auto* w = new THobb_CloseForm();
    w->SetBounds(280, 50, 300, 400);
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("THobb_BallForm", [] {
    auto* w = new THobb_BallForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddGameStageEnd(FreeZodiacWindows);
  registry.AddSubRoute(kMallFamily172, kSubFeaturedGoods, kSubFeaturedGoods, &HandleFeaturedMallItems,
                       "HandleFeaturedMallItems");
  registry.AddSubRoute(kTickerFamily188, kSubImportantMessage, kSubImportantMessage,
                       &HandleImportantMessage, "HandleImportantMessage");
  registry.AddWindowClass("THobb_store", [] {
    auto* w = new THobb_store();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("Tquov_ImportantMes", [] {
    auto* w = new Tquov_ImportantMes(0);
    w->SetVisible(true);
    return w;
  });
  registry.AddGameStageStart(BuildImportantMes);
  registry.AddGameStageEnd(FreeImportantMes);
  // The mall shows the role of this stage; the next login makes it anew.
  registry.AddGameStageEnd([] {
    FreeMallStore();
    FeaturedMallItems = {};
  });
}
