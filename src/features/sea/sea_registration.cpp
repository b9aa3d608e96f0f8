// The sea registers its routes and windows here. The fixed view of the
// ground plane is installed for the world's movers (leaps, the pair flight)
// at the same time, since the world cannot reach up to the sea; so is the
// service through which the world, the scene and the stage reach the boats.
#include "features/sea/ammu_manager.h"
#include "features/sea/boat_manager.h"
#include "features/sea/boat_menu_temp.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_beast.h"
#include "features/sea/sea_build.h"
#include "features/sea/sea_depot.h"
#include "features/sea/sea_zone_edit.h"
#include "features/sea/clear_learn_points.h"
#include "features/sea/crew_posts.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_deck.h"
#include "features/sea/sea_messages.h"
#include "features/sea/sea_invitation.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "features/sea/sea_zone.h"
#include "features/sea/new_boat.h"
#include "features/sea/ship_choice.h"
#include "features/sea/ship_item_making.h"
#include "features/sea/shipyard_menu.h"
#include "gui/scene_editor_dispatch.h"
#include "windows/items/item_use.h"
#include "features/sea/ship_tables.h"
#include "gui/client_registry.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/talker_pop.h"
#include "windows/command/command_form.h"
#include "windows/lists/member_lists.h"
#include "world/man/man.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/sea_service.h"

namespace {

bool IsSeaMap(uint16_t map) {
  return map >= 9800 && map <= 9899;
}

class TSeaBoats : public TSeaService {
 public:
  bool ManagerExists() const override { return qel_BoatManager != nullptr; }
  void ShowShipInvite() override { if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->ShowForShip(); }
  bool OwnBoatExists() const override {
    return qel_BoatManager && qel_BoatManager->FOwnBoatId != 0 && qel_BoatManager->FOwnBoat;
  }
  void Tick() override {
    if (qel_AmmuManager) qel_AmmuManager->TickShots();
    if (qel_BoatManager) qel_BoatManager->Tick();
  }
  void AddBoatsToDrawList(int32_t viewX, int32_t viewY) override {
    if (qel_BoatManager) qel_BoatManager->AddBoatsToDrawList(viewX, viewY);
  }
  void DrawEffects(int32_t viewX, int32_t viewY) override {
    if (qel_BoatManager) qel_BoatManager->DrawEffects(viewX, viewY);
  }
  void DrawOverlay(int32_t viewX, int32_t viewY) override {
    // The boats' names show over the map even with the name labels turned
    // off; while they are on, the map's label pass has drawn them already.
    if (qel_AmmuManager) {
      qel_AmmuManager->DrawShots();
      qel_AmmuManager->DrawFiresIfAny(viewX, viewY);
    }
    const bool labelsOn =
        qel_MapViewOptions && qel_MapViewOptions->OptionByte(kOptionNameLabels) != 0;
    const bool onMap = !qel_SceneService || qel_SceneService->SceneKind() == 0;
    if (qel_BoatManager && onMap && !labelsOn) qel_BoatManager->DrawBoatNames(viewX, viewY);
  }
  void DrawBoatNames(int32_t viewX, int32_t viewY) override {
    if (qel_BoatManager) qel_BoatManager->DrawBoatNames(viewX, viewY);
  }
  bool FollowPoint(int32_t& x, int32_t& y) const override {
    const TMorv_BoatManager* m = qel_BoatManager;
    if (!m || !m->FSailing || !m->FOwnBoat || !qel_Role1 || qel_Role1->FBoatId == 0) return false;
    // The deck is a scene of its own: the view stays on it.
    if (m->FOnDeck) return false;
    x = m->FOwnBoat->FX;
    y = m->FOwnBoat->FY;
    return true;
  }
  bool OnDeck() const override { return qel_BoatManager && qel_BoatManager->FOnDeck; }
  void LeaveDeck() override { ::LeaveDeck(); }
  void DrawDeck(int32_t viewX, int32_t viewY) override {
    if (qel_BoatManager) qel_BoatManager->DrawBoatFires(viewX, viewY);
  }
  bool SteerOwnBoat(int32_t x, int32_t y) override {
    if (!qel_BoatManager || qel_BoatManager->FOnDeck) return false;
    qel_BoatManager->SteerOwnBoat(x, y);
    return true;
  }
  bool SeaMode() const override { return qel_BoatManager && qel_BoatManager->FSailing; }
  int32_t OwnBoatState() const override {
    const TMorv_Boat* boat = qel_BoatManager && qel_Role1 && qel_Role1->FBoatId != 0
                                 ? qel_BoatManager->BoatById(qel_Role1->FBoatId)
                                 : nullptr;
    return boat ? boat->FMotion : -1;
  }
  int32_t CrewMemberAt(int post) const override {
    if (!qel_CtrlBoat || post < 1 || post > 7) return 0;
    return qel_CtrlBoat->FCrew[static_cast<size_t>(post)].Id;
  }
  void SailTo(int32_t x, int32_t y) override {
    if (qel_BoatManager) qel_BoatManager->SendDeckWalk(x, y);
  }
  void PlaceBoat(int32_t id, int32_t x, int32_t y) override {
    if (!qel_BoatManager || sea::CurrentMap() != kSeaZoneMap) return;
    // The point is where the boat is and where it is bound: it does not
    // sail back to an older destination.
    if (TMorv_Boat* boat = qel_BoatManager->BoatById(id)) {
      boat->FX = boat->FDestX = x;
      boat->FY = boat->FDestY = y;
    }
  }
  void SceneChanging(uint16_t map) override {
    // The snowballs and cannon balls in the air stay with the map they
    // were thrown on.
    FreeAmmuManager();
    if (IsSeaMap(map)) {
      if (qel_BoatManager) qel_BoatManager->ClearBoats();
      return;
    }
    TMorv_CtrlBoat::ClosePanel();
    if (qel_BoatManager) qel_BoatManager->ClearBoats();
    FreeBoatManager();
  }
  void WorldMapLoaded(uint16_t) override {
    TMorv_BoatManager* m = qel_BoatManager;
    if (!m || !m->FSailing || !qel_Role1 || qel_Role1->FBoatId == 0) return;
    m->PlaceOwnBoatAtRole();
  }
  void PrepareThrow() override { EnsureAmmuManager(); }
  void SendAimedShot(int32_t x, int32_t y) override {
    if (qel_CtrlBoat) qel_CtrlBoat->SendAimedShot(x, y);
  }
  void EndAim() override {
    if (qel_CtrlBoat) qel_CtrlBoat->FGunBusy = false;
  }
  bool FerryPanelExists() const override { return qel_BoatMenuTemp != nullptr; }
  void OpenFerryPanel() override {
    sea::SetControlBarVisible(false);
    OpenBoatMenuTemp();
  }
  void CloseFerryPanel() override {
    TMorv_BoatMenuTemp::Close();
    sea::SetControlBarVisible(true);
  }
  Tqel_GrBasic* SailingPanel() const override { return qel_CtrlBoat; }
  void BattleEntered() override { ShowSailingPanelForBattle(false); }
  void BattleLeft() override { ShowSailingPanelForBattle(true); }
  static void ShowSailingPanelForBattle(bool panel) {
    if (!qel_CtrlBoat || !qel_BoatManager || !qel_BoatManager->FSailing) return;
    qel_CtrlBoat->SetVisible(panel);
    sea::SetControlBarVisible(!panel);
  }
  bool TakeTalkTarget(int32_t roleId) override {
    if (!qel_CtrlBoat || !qel_CtrlBoat->Visible) return false;
    qel_CtrlBoat->SetTalkTarget(roleId);
    return true;
  }
  void OpenBeastWindow() override { ::OpenBeastWindow(); }
  void OpenDepotInquiry() override { ::OpenDepotInquiry(); }
  void OpenFeedUnitAmount() override { OpenRewardFeedForm(); }
  int32_t SeaBeastLevel() const override { return SeaBeastState().Level; }
  void ConvertLearnPoints() override {
    // The conversion shows nothing of its own: it checks, asks and is gone.
    TClrLearnPt::Start();
    TClrLearnPt::Free();
  }
};

// The shipyard's input from the window manager while the scene is the
// shipyard (kind 5).
class TShipYardInput : public TSceneEditorInput {
 public:
  void BuildShipPress(int button, TShiftState, int32_t x, int32_t y) override {
    if (qel_BuildShip) qel_BuildShip->Press(button, x, y);
  }
  void BuildShipRelease(int button, TShiftState, int32_t x, int32_t y) override {
    if (qel_BuildShip) qel_BuildShip->Release(button, x, y);
  }
  void ShipStockKey(uint16_t key) override {
    if (qel_BuildStock) qel_BuildStock->Key(key);
  }
};

bool SailingPanelShown() {
  return qel_CtrlBoat && qel_CtrlBoat->Visible && qel_CtrlBoat->FChannelButton;
}

// What the command panel asks of the sea: the chat channel goes to the
// sailing panel while it is shown, else to the ship-stock window while it
// is open; a ship under sail refuses the auction.
void InstallSeaCommands() {
  TCommandWindows& w = CommandWindows();
  w.SelectShipChannel = [](int channel) {
    if (SailingPanelShown()) {
      qel_CtrlBoat->SetChannel(channel);
      return true;
    }
    if (qel_BuildStock) {
      qel_BuildStock->SetChannel(channel);
      return true;
    }
    return false;
  };
  w.SailingPanelChannel = [] {
    return SailingPanelShown() ? qel_CtrlBoat->FChannelButton->FChannel : int32_t{-1};
  };
  w.SetSailingPanelChannel = [](int32_t channel) {
    if (SailingPanelShown()) qel_CtrlBoat->SetChannel(channel);
  };
  w.ShipAtSea = [] { return qel_BoatManager && qel_BoatManager->FSailing; };
  // Out of a fort: the own boat's id and the fort it asked to enter; the
  // server's in-fort answer (188/88) clears the flag.
  w.LeaveSeaFort = [] {
    const TMorv_Boat* own = qel_BoatManager ? qel_BoatManager->FOwnBoat : nullptr;
    if (!own || !own->FInFort || !qel_MsgSender) return;
    qel_MsgSender->SendCode158Sub68(own->FId, own->FFortAsked);
  };
  // The whisper-partner window's name goes to the ship-stock window while
  // it is open, else to the shown sailing panel.
  qel_TalkerNameTaker = [](const std::string& name) {
    if (qel_BuildStock) {
      qel_BuildStock->SetTalkTargetByName(name);
      return true;
    }
    if (!SailingPanelShown()) return false;
    qel_CtrlBoat->SetTalkTargetByName(name);
    return true;
  };
}

}  // namespace

void RegisterSea(TClientRegistry& registry) {
  InstallSeaCommands();
  qel_GroundView = &SeaGroundView();
  static TSeaBoats boats;
  qel_SeaService = &boats;
  RegisterSeaMessages(registry);
  RegisterSeaZone(registry);
  InstallSeaZoneEditor();
  // The kind of the ship the role controls, as the boarding reply set it:
  // item use and the attack command refuse on a ghost ship.
  ItemUseWorld().ControlledShipKind = [] {
    return qel_CtrlBoat ? qel_CtrlBoat->FShipKind : uint8_t{0};
  };
  // The own ship for the sea tools: a player's ship goes by its captain's
  // role id.
  ItemUseWorld().ShipMoving = [] {
    return qel_BoatManager && qel_BoatManager->FOwnBoat && qel_BoatManager->IsOwnBoatMoving();
  };
  ItemUseWorld().ShipSailing = [] { return qel_BoatManager && qel_BoatManager->FSailing; };
  ItemUseWorld().ShipCaptainId = [] {
    return qel_BoatManager && qel_BoatManager->FOwnBoat ? qel_BoatManager->FOwnBoatId : 0;
  };
  // A ship's details (message 186's list) name its parts after the first
  // record of each code in the part table, the file the ship market reads.
  ShipPurchaseHooks().PartName = [](uint8_t part) {
    const std::vector<ShipItemRecord> table = LoadShipItemFile();
    const int i = FirstShipItemIndex(table, part);
    return i < 0 ? std::string() : table[static_cast<size_t>(i)].Name;
  };
  registry.AddWindowClass("TMorv_CtrlBoat", [] {
    auto* w = new TMorv_CtrlBoat();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_ChannelPop", [] { return new TMorv_ChannelPop(2); });
  registry.AddWindowClass("TMorv_BoatMenuTemp", [] {
    auto* w = new TMorv_BoatMenuTemp();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_WorkerPop", [] {
    auto* w = new TMorv_WorkerPop();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_AllotWork", [] {
    auto* w = new TMorv_AllotWork(2);
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_AllotWorkPop", [] {
    auto* w = new TMorv_AllotWorkPop(nullptr);
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_InvitManGetOnShip", [] {
    auto* w = new TMorv_InvitManGetOnShip();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_SeaSupply", [] {
    auto* w = new TMorv_SeaSupply(kSupplyAid);
    w->SetVisible(true);
    return w;
  });
  // The sea headquarters' windows; the sea opens them itself.
  registry.AddWindowClass("TVOLM_FeedStBeast", [] { return new TVOLM_FeedStBeast(); });
  registry.AddWindowClass("TSea_Build", [] { return new TSea_Build(); });
  registry.AddWindowClass("TVOLM_RewardFeedForm", [] { return new TVOLM_RewardFeedForm(); });
  registry.AddWindowClass("TVOLM_FeedStBeastForm", [] { return new TVOLM_FeedStBeastForm(); });
  registry.AddWindowClass("TVOLM_InquireDepotForm", [] { return new TVOLM_InquireDepotForm(); });
  static TShipYardInput yard;
  SceneEditorDispatch().Set(TSceneEditorKind::Ship, yard);
  registry.AddWindowClass("TMorv_MainSelForm", [] {
    auto* w = new TMorv_MainSelForm(kShipMenuHarbour, 5);
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_DoNewBoat", [] {
    auto* w = new TMorv_DoNewBoat(1);
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_SelReBuildShip", [] {
    auto* w = new TMorv_SelReBuildShip();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_BuildStock", [] {
    auto* w = new TMorv_BuildStock();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TMorv_DoShipItem", [] {
    auto* w = new TMorv_DoShipItem();
    w->SetVisible(true);
    return w;
  });
  // The boats and the panel of one login do not outlive its game stage.
  registry.AddGameStageEnd([] {
    if (qel_MainSelForm) qel_MainSelForm->CloseForm();
    if (qel_DoNewBoat) qel_DoNewBoat->CloseForm();
    if (qel_SelReBuildShip) qel_SelReBuildShip->CloseForm();
    FreeBuildShip();
    if (qel_FeedStBeast) qel_FeedStBeast->CloseBeast();
    SeaBeastState() = TSeaBeastState{};
    if (qel_RewardFeedForm) qel_RewardFeedForm->CloseReward();
    if (qel_FeedStBeastForm) qel_FeedStBeastForm->CloseFeeding();
    if (qel_InquireDepotForm) qel_InquireDepotForm->CloseDepot();
    TVOLM_SeaZoneEdit::EndEdit();
    if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
    SetSeaWar(false);
    if (qel_SeaSupply) qel_SeaSupply->CloseWindow();
    if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->CloseWindow();
    if (qel_AllotWork) qel_AllotWork->CloseWindow();
    TMorv_CtrlBoat::ClosePanel();
    TMorv_BoatMenuTemp::Close();
    FreeBoatManager();
    FreeAmmuManager();
  });
}
