#include "features/economy/stall/stall_windows.h"
#include "handlers/stage/scene_entry.h"

#include "features/lifeskills/item_npc_manager.h"

#include "app/stage_ctrl.h"
#include "features/economy/mall/shark_race.h"
#include "features/economy/mall/ticker_important_mes.h"
#include "features/events/cash_gift.h"
#include "features/events/guess_lights.h"
#include "features/events/war_roster.h"
#include "features/events/wcg_forms.h"
#include "features/social/competition/champion_king.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "handlers/stage/cancel_pending_actions.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/missing_folders.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/chat_channels.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/hud/info_form2.h"
#include "windows/items/item_form.h"
#include "windows/chat/note_form2.h"
#include "windows/hud/sys_form.h"
#include "world/map_view/gush_items.h"
#include "world/man/children.h"
#include "world/man/man_manager.h"
#include "world/man/man_messages.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/crafting_service.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"

namespace {

constexpr uint16_t kAlchemyMap = 66;
constexpr uint16_t kStableMap = 8119;
constexpr uint16_t kHeroChoiceMap = 17347;
// Leaving the race course for the pool ends the race lobby.
constexpr uint16_t kSharkRaceMap = 8208, kSharkPoolMap = 8206;
// The advanced life skills' work state while resource work runs.
constexpr uint8_t kSkillWorkRunning = 0;
constexpr uint8_t kLeaveAlchemyMap = 25;  // request 160's sub-code
// Where the channel pop-up stands beside the control bar or the panel.
constexpr int32_t kChannelPopOverBar = 160;
constexpr int32_t kChannelPopOverPanel = 510;

void ShowControlBar(bool show) {
  if (qel_ControlForm) qel_ControlForm->SetVisible(show);
}

void HideForMap(Tqel_GrBasic* window) {
  if (window) window->SetVisible(false);
}

// Step 4: battle mode 19 puts its panel in the control bar's place and the
// second message box away; its sect-war grounds also close the player's own
// windows. Every other map has the bar back, and the box as the bar's box
// button left it.
// The hero battle's mark of a hero already chosen does not outlive the
// battle maps.
void ClearHeroChoiceFlag() {
  if (qel_Role1) qel_Role1->FMode19Flag = 0;
}

// The hide clock of map 2496 (the control bar's map timer) is kept by the
// NPC list: it starts when the map's NPCs are loaded.
void ArrangeWindowsForMap(uint16_t map) {
  if (IsWarkind19Map(map)) {
    ClearHeroChoiceFlag();
    ShowControlBar(false);
    ShowWarkind19Panel();
    if (qel_ImportantMes && qel_MenuHandler) qel_MenuHandler->QueueHide(qel_ImportantMes);
    if (qel_ChannelPop) qel_ChannelPop->SetLeft(kChannelPopOverPanel);
    HideForMap(qel_NoteForm2);
    if (map >= 17011 && map <= 17090)
      for (Tqel_GrBasic* w :
           {static_cast<Tqel_GrBasic*>(qel_InfoForm1), static_cast<Tqel_GrBasic*>(qel_InfoForm21),
            static_cast<Tqel_GrBasic*>(qel_CommandForm), static_cast<Tqel_GrBasic*>(qel_SysForm1),
            static_cast<Tqel_GrBasic*>(qel_ItemForm1)})
        HideForMap(w);
    return;
  }
  ClearSectWarRoster();
  ShowControlBar(true);
  FreeWarkind19Panel();
  if (qel_ImportantMes && qel_MenuHandler) qel_MenuHandler->QueueShow(qel_ImportantMes);
  if (qel_ChannelPop) qel_ChannelPop->SetLeft(kChannelPopOverBar);
  // The box button's states 1 and 2 keep the box folded away.
  if (qel_NoteForm2)
    qel_NoteForm2->SetVisible(!qel_ControlForm || qel_ControlForm->FBoxState == 0 ||
                              qel_ControlForm->FBoxState > 2);
}

// Step 18: entering the alchemy map ends the stove's action and tells the
// server.
// The stove window closes with its cursor, and the personal stall's
// windows with it.
void EnterAlchemyMap() {
  if (qel_CraftingService) qel_CraftingService->CloseFurnace();
  if (qel_MsgSender) qel_MsgSender->SendCode160(kLeaveAlchemyMap, std::string());
  ClosePersonalStallWindows();
}

// Own character enters a map.
// Two duties of the entry name no window or value the client can find: a
// tournament prize pop-up closed in two of its states, and a refresh of the
// own man when an unnamed floating-point value of the role is not zero. The
// own man is made again by the entry anyway; no prize window keeps states.
void HandleMessage8(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  // The entry opens the map's archives one after another, most of them in
  // the same few folders: one that is missing is looked for once.
  plat::MissingFolderMemo missingFolders;
  const uint16_t map = body.ReadWord();
  const uint16_t x = body.ReadWord();
  const uint16_t y = body.ReadWord();
  const uint8_t dir = body.ReadByte();
  const uint16_t fromMap = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  // Resource work does not go on on another map.
  if (qel_RoleSkillService && qel_RoleSkillService->WorkState() == kSkillWorkRunning)
    stage.StopResourceWork();
  // The own man is made again below: his horse comes along only to and
  // from the stable map.
  if ((fromMap == kStableMap || map == kStableMap) && qel_Mans) qel_Mans->KeepOwnHorse();
  if (map == kHeroChoiceMap) ClearHeroChoiceFlag();
  // The battle-mode-19 grounds start a fight at once: nothing of the old
  // place may go on there.
  if (map >= 17011 && map <= 17090) CancelPendingActions();
  ArrangeWindowsForMap(map);
  if (fromMap == kSharkRaceMap && map == kSharkPoolMap && qel_SharkRaceMenu &&
      qel_SharkRaceMenu->Visible)
    qel_SharkRaceMenu->Leave();
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle) qel_SceneCtrl->LeaveBattle();
  THobb_GushItemMrg::FreeGlobal();  // items still flying on the old map
  CashGiftSceneChange();            // gifts still falling land nowhere
  FreeGuessLights();                // the lantern riddles end with the map
  // The vehicles of the old map go; the new map's list follows (185).
  if (qel_CartManager) qel_CartManager->Clear();
  stage.FSceneEntered = true;
  // Within the sea range the boats of the old view go; outside it the boat
  // manager and the sailing panel go too.
  if (qel_SeaService) qel_SeaService->SceneChanging(map);
  // The map item NPCs belong to the old map; the next message that needs
  // them makes a new manager.
  FreeItemNpcManager();
  // Map teams, men, interaction, the own man's place, the scene itself.
  EnterSceneAt(map, x, y, dir);
  // Other players' children go; the own child comes along.
  if (qel_Children) qel_Children->EnterScene(map);
  if (qel_MenuHandler) {
    qel_MenuHandler->PrevHovered = nullptr;
    qel_MenuHandler->SceneEnterTick = qel_NowTime;
  }
  // The champion-king prizes are taken where the box was opened.
  if (Tarn_KingBox1) Tarn_KingBox1->CloseWindow();
  // The task prompts of the talks of the old map end with it.
  CloseScenePopups();
  if (map == kAlchemyMap) EnterAlchemyMap();
}

}  // namespace

void RegisterSceneEntry(TClientRegistry& registry) {
  registry.AddRoute(8, &HandleMessage8, "HandleMessage8");
}
