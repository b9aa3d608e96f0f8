// A left click on an NPC's name: the refusals, then the NPC's event.
#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_cursor.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

std::string SelectAccount() {
  return qel_SceneService ? qel_SceneService->LoginAccount() : std::string();
}

std::string Line(const char* format, long a, long b = 0, long c = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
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
  // SEAM: the battle talk menu, the token games, the war NPCs, the event
  // scene's requests, the hero battles, the crafting stations and the
  // reward panel come with their features.
  const int kind = qel_Cursor ? qel_Cursor->Kind : 0;
  if (kind == 0) {
    const Tqel_Man* own = OwnMan();
    if (own && own->FGroup && !own->FIsLeader) {
      WriteLogLine(Line("Tqel_NPC.DoSelect(qel_Cursor.Kind = %ld)! account=", kind) + account);
      return;
    }
    if (qel_SceneService) qel_SceneService->RunMapEvent(FNpcNo);
    return;
  }
  if ((kind == 1 || kind == 2) && FSect >= 10 && FSect <= 40) {
    if (qel_Cursor) qel_Cursor->Reset();
    if (FCode < 10000) {
      WriteErrorLogLine(Line("Tqel_NPC.DoSelect(aid = %ld)! account=", FCode) + account);
      return;
    }
    if (Tqel_Man* own = OwnMan()) own->StopWalking();
    // SEAM: preparing the battle and its request come with the battle.
  }
}
