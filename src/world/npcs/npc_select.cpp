// A left click on an NPC's name: the refusals, the NPCs of special maps and
// codes, then what the cursor asks (the NPC's event, an attack, a recipe).
#include <cstdio>
#include <initializer_list>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/chance_service.h"
#include "world/crafting_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/event_npc_battles.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr char kTooFarToCompose[] = "距离太远，无法合成物品";
constexpr char kNoTokenToPlay[] = "需有苍澜对对碰代币才能玩!";
// The token of the matching game, and the war passes of the two sides.
constexpr uint16_t kGameToken = 63057;
constexpr uint16_t kWarPassSide3 = 64548;
constexpr uint16_t kWarPassOther = 51955;
// NPC codes below this are never attacked.
constexpr int32_t kLeastAttackId = 10000;

std::string SelectAccount() {
  return qel_SceneService ? qel_SceneService->LoginAccount() : std::string();
}

std::string Line(const char* format, long a, long b = 0, long c = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

bool Within(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

uint16_t SelectOwnMap() {
  if (const Tqel_Man* own = OwnMan()) return own->NowMap;
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

bool HoldsItem(uint16_t code) {
  return qel_Role1 && qel_Role1->CountItemEntries(code) > 0;
}

void SendRaw(std::initializer_list<int32_t> bytes, std::initializer_list<int32_t> words) {
  if (!qel_MsgSender) return;
  TNetCommon_Write w;
  for (int32_t b : bytes) w.WriteByte(static_cast<uint8_t>(b));
  for (int32_t v : words) w.WriteWord(static_cast<uint16_t>(v));
  qel_MsgSender->SendPrebuilt(w.Data());
}

// The own man's screen position within 160 px of the mouse, for the
// crafting codes only.
bool OwnManInReach(uint16_t code) {
  const Tqel_Man* own = OwnMan();
  if (!own || !qel_MenuHandler) return false;
  return own->InRangeOf(code, qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
}

// The recipe window of a crafting station.
void OpenRecipeWindow(uint16_t tool) {
  if (qel_Cursor) qel_Cursor->Kind = 0;
  OpenRecipeWindowForTool(tool);
}

bool HeroMap(uint16_t map) {
  return map == 17174 || map == 17175 || Within(map, 17316, 17333);
}

// The hero-battle NPCs and the step each one asks for.
constexpr int32_t kHeroNpcs[] = {60797, 60799, 60802, 60803, 60804, 60806, 60820};
constexpr int32_t kHeroFinalSteps[] = {41, 42, 43, 44, 45, 46, 50};
// The champions of map 17004, 60251..60257, and the step of each.
constexpr int32_t kChampionSteps[] = {5, 4, 6, 3, 2, 7, 1};

int HeroIndex(int32_t code) {
  for (int i = 0; i < 7; ++i)
    if (kHeroNpcs[i] == code) return i;
  return -1;
}

}  // namespace

void Tqel_NPC::DoSelect() {
  const std::string account = SelectAccount();
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) {
    WriteErrorLogLine(
        Line("Tqel_NPC.DoSelect(qel_Role1.FGetOnCartID=%ld)! account=", qel_Role1->FGetOnCartID) +
        account);
    return;
  }
  if (qel_NowTime - FSelectTime < qel_NPCGap) {
    WriteErrorLogLine(Line("Tqel_NPC.DoSelect(qel_NowTime=%ld, FSelectTime=%ld, qel_NPCGap=%ld)! "
                           "account=",
                           static_cast<long>(qel_NowTime), static_cast<long>(FSelectTime),
                           static_cast<long>(qel_NPCGap)) +
                      account);
    return;
  }
  FSelectTime = qel_NowTime;
  const uint16_t map = SelectOwnMap();

  // The battle talk menu's hook would open the mercenary command menu for
  // NPC 46004 on map 2000; the protocol names the hook but neither that
  // menu nor a message of it, so the click goes on to the steps below.

  // The token games of map 8000.
  if (map == 8000 && FCode == 39003 && FNpcNo == 200) {
    if (!HoldsItem(kGameToken))
      PostNoticeUtf8(kNoTokenToPlay);
    else if (qel_ChanceGameService)
      qel_ChanceGameService->OpenPrizeGroups();
    return;
  }
  if (map == 8000 && FCode == 39007 && FNpcNo == 199) {
    if (qel_TokenExchangeClick) qel_TokenExchangeClick();
    return;
  }

  // The war NPCs of the war maps.
  const TControlBarState* bar = qel_ControlBarState;
  if (bar && bar->WarOn() && Within(FCode, 60028, 60063) &&
      (Within(map, 1301, 1306) || Within(map, 2801, 2803) || Within(map, 3301, 3305) ||
       map == 3307 || Within(map, 8101, 8106))) {
    if (bar->WarSide() == 3) {
      if (HoldsItem(kWarPassSide3) && !FInBattle) SendRaw({49, 123}, {FCode, FHomeX, FHomeY});
    } else if (HoldsItem(kWarPassOther)) {
      if (Within(FCode, 60032, 60063)) SendRaw({49, 51}, {map, FHomeX, FHomeY, FCode});
      // An NPC not fighting yet is fought (kind 0); of those already
      // fighting only the gate keepers 60028..60031 are joined (kind 5).
      if (!FInBattle)
        RequestEventNpcBattle(static_cast<uint16_t>(FCode), FHomeX, FHomeY, 0);
      else if (Within(FCode, 60028, 60031))
        RequestEventNpcBattle(static_cast<uint16_t>(FCode), FHomeX, FHomeY, 5);
    }
  }

  // The event scene's NPCs leave their request for the scene to send.
  if (bar && bar->InEventScene() && Within(FCode, 55001, 55004)) {
    TNetCommon_Write w;
    w.WriteByte(49);
    w.WriteByte(186);
    w.WriteWord(FCode);
    w.WriteWord(static_cast<uint16_t>(FHomeX));
    w.WriteWord(static_cast<uint16_t>(FHomeY));
    qel_ControlBarState->SetPendingRequest(w.Data());
  }

  const bool heroReady = FVisible && !(qel_Role1 && qel_Role1->FMode19Flag != 0);
  if (HeroMap(map) && heroReady && FCode == 60265) SendRaw({209, 2, 3, 0}, {});

  // By NPC code.
  if ((FCode == 41073 || FCode == 41074) && map == 15195 && qel_NPCManager)
    qel_NPCManager->ShuffleEventNpcs(2);
  if (FCode == 41231 && Within(map, 15462, 15468) && qel_NPCManager)
    qel_NPCManager->ShuffleEventNpcs(1);
  if (Within(FCode, 41262, 41268)) {
    if (!OwnManInReach(FCode)) {
      PostNoticeUtf8(kTooFarToCompose);
      return;
    }
    if (FCode == 41268) {
      if (qel_Cursor) qel_Cursor->Kind = 0;
      if (qel_CraftingService) qel_CraftingService->OpenMaterialStoreMenu();
      return;
    }
    OpenRecipeWindow(FCode);
    return;
  }
  if (map == 17004 && heroReady && (FCode == 60265 || Within(FCode, 60251, 60257)))
    SendRaw({209, 2, 1, FCode == 60265 ? 0 : kChampionSteps[FCode - 60251]}, {});
  if (HeroMap(map) && heroReady && HeroIndex(FCode) >= 0) SendRaw({209, 2, 3, FCode - 60781}, {});
  if (map == 17347 && heroReady) {
    if (FCode == 60265) SendRaw({209, 2, 4, 0}, {});
    if (const int i = HeroIndex(FCode); i >= 0) SendRaw({209, 2, 4, kHeroFinalSteps[i]}, {});
  }

  // By cursor kind.
  const int kind = qel_Cursor ? qel_Cursor->Kind : 0;
  if (kind == 0) {
    const Tqel_Man* own = OwnMan();
    if (own && own->FGroup && !own->FIsLeader) {
      WriteLogLine(Line("Tqel_NPC.DoSelect(qel_Cursor.Kind = %ld)! account=", kind) + account);
    } else if (qel_SceneService) {
      qel_SceneService->RunNpcEvent(FNpcNo, FCode, FName);
    }
  } else if (kind == 1 || kind == 2) {
    if (FSect >= 10 && FSect <= 40) {
      qel_Cursor->Reset();
      if (FCode < kLeastAttackId) {
        WriteErrorLogLine(Line("Tqel_NPC.DoSelect(aid = %ld)! account=", FCode) + account);
        return;
      }
      if (Tqel_Man* own = OwnMan()) own->StopWalking();
      if (qel_SceneService) qel_SceneService->StartNpcBattle(FCode, FNpcNo);
    }
  } else if (kind == 25) {
    if (!OwnManInReach(FCode)) {
      WriteErrorLogLine(Line("Tqel_NPC.DoSelect(qel_err0037 = %ld)! account=", kind) + account);
      PostNoticeUtf8(kTooFarToCompose);
      return;
    }
    OpenRecipeWindow(FCode);
  }

  // The champion statues of map 2800 show their rewards.
  if (FNpcNo != 37 && map == 2800 && FCode == 41288 && Within(FSprite, 41379, 41390)) {
    if (qel_CraftingService) qel_CraftingService->OpenEquipmentPreview((FSprite - 41379) % 3 + 1);
  }
}
