// The game stage's answers to the coaches and ferries: the shared question,
// the weather of a map, the inside scene and the border wait. Made with the
// world managers of each game stage and installed while it lives.
#include "app/stage_carts.h"

#include <memory>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "windows/command/lobby_service.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/vehicles/carts.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

// The stage's two coach buttons: back to the map view ("切换内外") and
// alight ("下车"); 36 x 36, hidden until the own role sits inside.
TMorv_CartButton* MakeCartButton(int32_t left, const char* picture, const char* caption,
                                 TNotifyEvent press) {
  auto* b = new TMorv_CartButton();
  b->SetBounds(left, 20, 36, 36);
  b->Picture = UiPicIndex(picture);
  const std::string text = plat::Utf8ToGbk(caption);
  b->SetCaption(text);
  b->SetHint(text);
  b->OnPress = std::move(press);
  b->Visible = false;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(b);
  return b;
}

// The inside view left: the coach's own view is ended by its manager; the
// deck of the own ship is left for the sea, and the buttons and the weather
// go as they do for a coach.
void ToggleInsideView() {
  if (qel_CartManager && qel_CartManager->FInsideView) {
    qel_CartManager->ViewButtonClicked();
    return;
  }
  if (!qel_SeaService || !qel_SeaService->OnDeck()) return;
  qel_SeaService->LeaveDeck();
  CartStage().HideCartButtons();
  if (const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr)
    CartStage().RestartWeather(own->NowMap);
}

void GetOffCart() {
  if (qel_CartManager) qel_CartManager->AlightButtonClicked();
}

class TStageCartHost : public TCartStageService {
 public:
  TStageCartHost()
      : FViewButton(MakeCartButton(345, "ctg006", "切换内外", [] { ::ToggleInsideView(); })),
        FAlightButton(MakeCartButton(390, "ctg007", "下车", [] { GetOffCart(); })) {}
  ~TStageCartHost() override {
    for (TMorv_CartButton* b : {FViewButton, FAlightButton}) {
      FreeWindowNow(b);
    }
  }
  TStageCartHost(const TStageCartHost&) = delete;
  TStageCartHost& operator=(const TStageCartHost&) = delete;

  // The ferry passenger's panel is the sea's.
  bool SailingPanelExists() const override {
    return qel_SeaService && qel_SeaService->FerryPanelExists();
  }
  void OpenSailingPanel() override {
    if (qel_SeaService) qel_SeaService->OpenFerryPanel();
  }
  void CloseSailingPanel() override {
    if (qel_SeaService) qel_SeaService->CloseFerryPanel();
  }
  bool CasinoOpen() const override { return qel_LobbyService && qel_LobbyService->HallWindow(); }
  void ShowCartButtons(const std::string& alightCaption) override {
    FAlightButton->SetCaption(alightCaption);
    FAlightButton->SetHint(alightCaption);
    for (TMorv_CartButton* b : {FViewButton, FAlightButton})
      if (qel_MenuHandler) qel_MenuHandler->QueueShow(b);
  }
  void QueueShowLeaveButton() override {
    if (qel_MenuHandler) qel_MenuHandler->QueueShow(FViewButton);
  }
  void ToggleInsideView() override { ::ToggleInsideView(); }
  void HideCartButtons() override {
    for (TMorv_CartButton* b : {FViewButton, FAlightButton})
      if (qel_MenuHandler) qel_MenuHandler->QueueHide(b);
  }
  void Ask(const std::string& question, std::function<void(bool)> answer) override {
    if (!qel_OKCancelForm) return;
    qel_OKCancelForm->Ask(0, question, [answer](bool ok, int32_t) { answer(ok); });
  }
  void RestartWeather(uint16_t map) override {
    UpdateWeatherForMap(map);
    if (qel_Weather) qel_Weather->FMapHasWeather = MapHasWeather(map) ? 1 : 0;
  }
  void LoadInsideScene(const std::string& name) override {
    if (qel_SceneHandle) qel_SceneHandle->LoadScene(name);
  }
  void ArmBorderWait() override {
    if (qel_Cursor) {
      qel_Cursor->LoadSlot(kBorderWaitCursor, "cursor\\cur40_02.ani");
      qel_Cursor->SetKind(kBorderWaitCursor);
      qel_Cursor->SetActionMode(true);
    }
    if (qel_SceneCtrl) {
      qel_SceneCtrl->FActionStart = qel_NowTime;
      qel_SceneCtrl->FActionRunning = true;
    }
  }

 private:
  static constexpr int kBorderWaitCursor = 55;
  TMorv_CartButton* FViewButton;
  TMorv_CartButton* FAlightButton;
  ServiceSlot<TCartStageService> FSlot{qel_CartStageService, this};
};

}  // namespace

void RegisterStageCarts() {
  SetSceneObjectMaker("TStageCartHost", [] { return std::make_shared<TStageCartHost>(); });
}
