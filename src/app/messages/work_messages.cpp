// The work-spot messages: the result of a spell of work (100), the spots'
// stock (101, 109), sowing (102), plot stages and contents (103, 108) and a
// tool wearing down (105). They add the harvest, keep automatic work going or
// stop the own work, and tell the player in the notice log. Records come
// whole: a trailing part of one is left unread.
#include <cstdint>
#include <string>

#include "app/messages/game_messages.h"
#include "app/stage_ctrl.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "windows/assistant_service.h"
#include "windows/dialogs/talk_form.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace workmsg {

struct CodeRange {
  uint16_t First, Last;
};
// Results of these items are the server's own bookkeeping: nothing changes.
constexpr CodeRange kIgnoredResults[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                         {14095, 14099}, {15119, 15123}, {18120, 18124}};
// The seed whose failed sowing keeps the automatic work going.
constexpr uint16_t kRiceSeedCode = 44201;
// A tool that leaves quietly when it wears out.
constexpr uint16_t kQuietTool = 48036;
// The item kind of work tools, and the one tool of that kind the cursor keeps.
constexpr uint8_t kWorkToolKind = 35;
constexpr uint16_t kKeptTool = 45005;
// Tools of the advanced work, which goes on with a spare of the same tool.
constexpr uint16_t kAdvancedTools[] = {45204, 45211, 45251, 45259, 45266,
                                       45302, 45311, 45318, 45354};
constexpr int32_t kSpotValueMax = 65535;

void WorkNoticeUtf8(const char* utf8) {
  PostNotice(plat::Utf8ToGbk(utf8));
}

std::string ItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

uint8_t ItemKind(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Kind;
}

uint8_t CursorToolSlot() {
  return qel_Cursor && qel_Cursor->ItemSlot >= 0 ? static_cast<uint8_t>(qel_Cursor->ItemSlot) : 255;
}

void RefreshCursorToolSlot() {
  if (qel_Role1) qel_Role1->RefreshShortcutSlot(CursorToolSlot());
}

// Stopping the own work: the cursor, the role's work state and the map
// drawer's work flag.
void StopOwnWork() {
  if (qel_Cursor) qel_Cursor->SetKind(0);
  if (qel_Role1) qel_Role1->FWorkState = 0;
  if (qel_PelkDraw) qel_PelkDraw->FToolAim = false;
}

// A spot's stock; the holder stops the own work when the spot runs out.
void StoreSpotStock(uint8_t type, uint8_t index, int32_t value) {
  if (qel_PelkWork) qel_PelkWork->SetSpotStock(type, index, value);
}

void ResetCursorTool() {
  if (!qel_Cursor) return;
  qel_Cursor->Reset();
  qel_Cursor->ItemSlot = -1;
}

}  // namespace workmsg

using namespace workmsg;

void HandleWorkResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t item = body.ReadWord();
  const uint8_t count = body.ReadByte();
  const uint8_t skill = body.ReadByte();
  const uint8_t level = body.ReadByte();
  const int32_t experience = body.ReadInt32();
  for (const CodeRange& r : kIgnoredResults)
    if (item >= r.First && item <= r.Last) return;
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  if (count != 0) {
    PostNotice(CutGbkText(plat::Utf8ToGbk("得到 ") + ItemName(item), 69));
    if (qel_PelkWork) qel_PelkWork->ApplyWorkResult(item, count, experience, level, skill);
    if (qel_Cursor && qel_Cursor->Kind == 0) RefreshCursorToolSlot();
    if (role.FWorkMode == 1 && role.FWorkState == 0) role.ReequipAutoTool(1);
    return;
  }
  const int32_t kind = qel_PelkWork ? qel_PelkWork->FWorkKind : kWorkNone;
  switch (kind) {
    case kWorkChop:
      WorkNoticeUtf8("好硬的木头,手都长水泡了...");
      break;
    case kWorkFish:
      WorkNoticeUtf8("鱼都不吃饵,等到快睡着...");
      break;
    case kWorkMine:
      WorkNoticeUtf8("好难挖,手都长水泡了...");
      break;
    case kWorkFarm:
      if (qel_Cursor && qel_Cursor->WorkKind == 4) {
        WorkNoticeUtf8("采集种子失败");
      } else {
        WorkNoticeUtf8("耕种失败");
        if (item == kRiceSeedCode)
          role.CheckAutoWork(true);
        else
          role.ReequipAutoTool(1);
      }
      break;
    default:
      WorkNoticeUtf8("工作失败");
      // The assistant panel counts the failures of its automatic compose
      // (while it runs).
      if (qel_AssistantService) qel_AssistantService->ComposeFailed();
      break;
  }
  if (qel_PelkWork) qel_PelkWork->ApplyWorkResult(0, 0, experience, level, skill);
}

void HandleSpotValues(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= 6) {
    const uint8_t type = body.ReadByte();
    const uint8_t index = body.ReadByte();
    const int32_t value = body.ReadInt32();
    if (value < 0 || value > kSpotValueMax) return;
    StoreSpotStock(type, index, value);
    if (value != 0) continue;
    if (qel_PelkWork) qel_PelkWork->StopWork();
    if (qel_Role1 && qel_Role1->FWorkMode != 0) qel_Role1->CheckAutoWork(true);
    RefreshCursorToolSlot();
  }
}

void HandleSpotStates(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= 2) {
    const uint8_t type = body.ReadByte();
    const uint8_t n = body.ReadByte();
    for (uint8_t i = 0; i < n; ++i) {
      if (body.Remaining() < 2) return;
      const uint8_t index = body.ReadByte();
      const uint8_t available = body.ReadByte();
      StoreSpotStock(type, index, available);
    }
  }
}

void HandleSowing(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t worker = body.ReadInt32();
  const uint8_t plot = body.ReadByte();
  const uint16_t seed = body.ReadWord();
  const uint8_t result = body.ReadByte();
  if (result == 1) {
    if (qel_PelkWork) qel_PelkWork->OccupySlotOf(static_cast<uint32_t>(worker), plot, seed);
    if (qel_Role1 && qel_Role1->FRoleId >= 0 && qel_Role1->FRoleId == worker) {
      qel_Role1->ReequipAutoTool(2);
      PostNotice(CutGbkText(plat::Utf8ToGbk("种下") + ItemName(seed), 68));
    }
  } else if (result == 3) {
    if (qel_PelkWork) qel_PelkWork->StartSlotTimerOf(plot);
  } else {
    WorkNoticeUtf8("播种失败!");
  }
}

void HandlePlotStages(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= 2) {
    const uint8_t plot = body.ReadByte();
    const uint8_t stage = body.ReadByte();
    if (qel_PelkWork) qel_PelkWork->SetSlotStageOf(plot, stage);
  }
}

void HandlePlotContents(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  for (int32_t plot = 1; body.Remaining() >= 4; ++plot) {
    const uint8_t stage = body.ReadByte();
    const uint16_t seed = body.ReadWord();
    const uint8_t seconds = body.ReadByte();
    if (plot > kWorkSlotCount) return;
    if (qel_PelkWork) qel_PelkWork->SetSlot(plot, stage, seed, seconds);
  }
}

void HandleToolWear(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t oldGrade = body.ReadByte();
  const uint8_t newGrade = body.ReadByte();
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  if (newGrade != 0) {
    role.SetToolGrade(code, value, oldGrade, newGrade);
    role.SetCursorShortcutGrade(code, value, oldGrade, newGrade);
    return;
  }
  if (code == kQuietTool) {
    role.RemoveItem(code, value, oldGrade, CursorToolSlot() == 255 ? kStateIdle : kStateInShortcut);
    ResetCursorTool();
    return;
  }
  PostNotice(CutGbkText(ItemName(code) + plat::Utf8ToGbk(" 坏掉了!"), 72));
  if (!role.RemoveItem(code, value, oldGrade, kStateToolArmed) &&
      !role.RemoveItem(code, value, oldGrade, kStateIdle))
    role.RemoveItem(code, value, oldGrade, kStateInShortcut);
  role.FWorkState = 0;
  TRoleSkillService* skill = qel_RoleSkillService;
  const bool advancedWork = qel_SceneCtrl && qel_SceneCtrl->FAdvancedWork;
  if (ItemKind(code) == kWorkToolKind && code != kKeptTool && !advancedWork) ResetCursorTool();
  for (uint16_t t : kAdvancedTools)
    if (t == code) {
      // The advanced work goes on with another of the same tool when bag 3
      // holds one.
      uint16_t spareValue = 0;
      uint8_t spareGrade = 0;
      if (skill && skill->TakeNextTool(code, spareValue, spareGrade)) {
        if (qel_Cursor) qel_Cursor->SetKind(cursor_kind::kItemNpcWork);
        skill->RestartWork(code, spareValue, spareGrade);
        return;
      }
      if (qel_PelkWork) qel_PelkWork->ClearWorkTarget();
      StopOwnWork();
      if (skill) skill->EndWorkWithoutTool();
      return;
    }
  if (advancedWork) {
    if (qel_Cursor && !qel_Cursor->StartWork(1) && qel_SceneCtrl) qel_SceneCtrl->FAdvancedWork = false;
    return;
  }
  if (role.ReequipAutoTool(2)) return;
  if (qel_PelkWork) qel_PelkWork->ClearWorkTarget();
  StopOwnWork();
}
