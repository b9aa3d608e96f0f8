// Work tools on the cursor and the automatic work that re-arms the next
// tool of the same code at the same spot until none is left. The work spots
// themselves (where one lies, whether it takes the tool, the work's start)
// belong to the map; the role reaches them through the work-spot service.
#include "gui/cursor/map_object.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "world/crafting_service.h"
#include "world/map_view/map_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/role/role_work_tools.h"
#include "world/role/shortcut_pages.h"

using namespace cursor_kind;

namespace {

struct ToolKindRow {
  uint16_t Code;
  uint8_t Kind;
};
constexpr ToolKindRow kToolKinds[] = {
    {45010, 1},   {45023, 1},   {45035, 1},   {45039, 1},   {45011, 2},   {45012, 2},
    {45024, 2},   {45009, 3},   {45022, 3},   {45006, 4},   {45020, 4},   {45008, 5},
    {45007, 6},   {45021, 6},   {45034, 6},   {45038, 6},   {45013, 7},   {45025, 7},
    {45014, 9},   {45015, 9},   {45026, 9},   {45027, 9},   {45036, 9},   {45040, 9},
    {45001, 10},  {45002, 10},  {45018, 10},  {45033, 10},  {45037, 10},  {45003, 11},
    {45004, 11},  {45019, 11},  {45403, 201}, {45423, 201}, {45401, 206}, {45421, 206},
    {45408, 209}, {45428, 209}, {45405, 210}, {45425, 210},
};

struct CodeRange {
  int32_t First, Last;
};
constexpr CodeRange kBusyItems[] = {
    {16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229}, {44231, 44231},
    {55001, 55003}, {55028, 55048}, {59601, 59630}, {59634, 59663}, {59667, 59696},
};

struct ModeRow {
  uint8_t Mode;
  uint16_t Codes[9];
};
constexpr ModeRow kAutoWorkModes[] = {
    {1, {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428}},
    {2, {45001, 45002, 45018, 45033, 45037, 45405, 45425}},
    {3, {45007, 45021, 45034, 45038, 45401, 45421}},
    {4, {45010, 45023, 45035, 45039, 45403, 45423}},
};

// The tools a spell of modes 2..4 keeps as the one to re-arm.
constexpr CodeRange kSecondTools[] = {
    {45001, 45001}, {45002, 45002}, {45007, 45007}, {45010, 45010}, {45014, 45014}, {45018, 45018},
    {45021, 45021}, {45023, 45023}, {45026, 45026}, {45033, 45040}, {45214, 45214}, {45269, 45269},
    {45321, 45321}, {45401, 45401}, {45403, 45403}, {45405, 45405}, {45408, 45408}, {45421, 45421},
    {45423, 45423}, {45425, 45425}, {45428, 45428},
};

// Hoes: the farm's field decides whether they suit it.
constexpr int32_t kHoes[] = {45014, 45026, 45214, 45269, 45321, 45408, 45428};
constexpr int32_t kSecondStageHoes[] = {45214, 45269, 45321};
constexpr int32_t kThirdStageHoes[] = {45408, 45428};

template <class Row>
bool InRanges(const Row& rows, int32_t code) {
  for (const CodeRange& r : rows)
    if (code >= r.First && code <= r.Last) return true;
  return false;
}

template <size_t N>
bool OneOf(const int32_t (&codes)[N], int32_t code) {
  for (int32_t c : codes)
    if (c == code) return true;
  return false;
}

TWorkSpotService& Spots() {
  static TWorkSpotService neutral;
  return qel_WorkSpotService ? *qel_WorkSpotService : neutral;
}

void SetCursorKind(int kind) {
  if (qel_Cursor) qel_Cursor->SetKind(kind);
}

int CursorKind() {
  return qel_Cursor ? qel_Cursor->Kind : 0;
}

bool OwnManWithin(TPoint p, int32_t reach) {
  if (!qel_Mans || !qel_Mans->MyRole) return false;
  const int64_t dx = p.X - qel_Mans->MyRole->GetX();
  const int64_t dy = p.Y - qel_Mans->MyRole->GetY();
  return dx * dx + dy * dy <= static_cast<int64_t>(reach) * reach;
}

// A scene controller runs one of the scene modes work goes on in.
bool SceneAllowsWork(bool alsoMiniGame) {
  if (!qel_SceneService) return false;
  const uint8_t mode = qel_SceneService->SceneKind();
  return mode == 0 || (alsoMiniGame && mode == 3);
}

// Whether a work start may go on: the scene runs work and the cursor is
// over a spot. Outside such a scene, or with the tool armed over no spot,
// the tool is released.
bool CursorOverSpot(Tqel_Role& role, bool alsoMiniGame) {
  if (!SceneAllowsWork(alsoMiniGame)) {
    role.ReleaseTool();
    return false;
  }
  const int kind = CursorKind();
  if (kind == kTool) {
    role.ReleaseTool();
    role.FWorkState = 0;
  }
  return kind == kToolOverSpot;
}

}  // namespace

bool IsBusyWorkItem(int32_t code) {
  return InRanges(kBusyItems, code);
}

uint8_t ToolKindOfCode(int32_t code) {
  for (const ToolKindRow& r : kToolKinds)
    if (r.Code == code) return r.Kind;
  return 0;
}

uint8_t AutoWorkModeOfTool(int32_t code) {
  for (const ModeRow& row : kAutoWorkModes)
    for (uint16_t c : row.Codes)
      if (c != 0 && c == code) return row.Mode;
  return 0;
}

bool IsKeptSecondTool(int32_t code) {
  return InRanges(kSecondTools, code);
}

int32_t ComposeRecipeRange(int32_t tool) {
  switch (tool) {
    case 45013:
    case 45025:
      return 41001;
    case 45003:
    case 45004:
    case 45019:
      return 41010;
    case 45009:
    case 45022:
      return 41011;
    case 45012:
      return 41037;
    default:
      return 0;
  }
}

bool IsInWorkRange(int32_t mapX, int32_t mapY) {
  return OwnManWithin(TPoint{mapX, mapY}, kWorkReach);
}

bool IsInComposeRange(int32_t mapX, int32_t mapY) {
  return OwnManWithin(TPoint{mapX, mapY}, kComposeReach);
}

void Tqel_Role::SetToolKind(int32_t code) {
  FToolKind = ToolKindOfCode(code);
  FWorkToolCode = FToolKind != 0 ? static_cast<uint16_t>(code) : 0;
}

bool Tqel_Role::ReleaseTool() {
  if (FToolCode <= 0 || FToolCode > 0xFFFF) return false;
  const uint8_t state = IsBusyWorkItem(FToolCode) ? kStateUsePending : kStateToolArmed;
  return ReleaseState(static_cast<uint16_t>(FToolCode), FToolValue, state, FToolGrade);
}

void Tqel_Role::ArmToolCursorQuiet(int32_t code, uint16_t value, uint8_t grade) {
  SetToolKind(code);
  FToolCode = code;
  FToolValue = value;
  FToolGrade = grade;
  SetCursorKind(kTool);
  Spots().SetToolShown(true);
}

void Tqel_Role::ArmToolCursor(int32_t code, uint16_t value, uint8_t grade) {
  SetToolKind(code);
  FToolCode = code;
  FToolValue = value;
  FToolGrade = grade;
  if (qel_Cursor) {
    qel_Cursor->LoadToolCursors();
    qel_Cursor->SetKind(kTool);
    qel_Cursor->BeginPickTarget([this] { OnToolCursorClick(); });
  }
  Spots().SetToolShown(true);
}

void Tqel_Role::ArmComposeCursor(int32_t code, uint16_t value, uint8_t grade) {
  FComposeToolCode = code;
  FComposeToolValue = static_cast<int16_t>(value);
  FComposeToolGrade = grade;
  if (qel_Cursor) {
    qel_Cursor->LoadSecondToolCursors();
    qel_Cursor->SetKind(kSecondTool);
    qel_Cursor->BeginPickTarget([this] { OnComposeCursorClick(); });
  }
}

bool Tqel_Role::CancelToolCursor() {
  const bool released = ReleaseTool();
  FToolKind = 0;
  return released;
}

bool Tqel_Role::CancelComposeCursor() {
  if (FComposeToolCode <= 0 || FComposeToolCode > 0xFFFF) return false;
  return ReleaseState(static_cast<uint16_t>(FComposeToolCode),
                      static_cast<uint16_t>(FComposeToolValue), kStateToolArmed, FComposeToolGrade);
}

void Tqel_Role::OnToolCursorClick() {
  Tqel_MapObject* hovered = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (hovered && hovered->ObjectClass == TMapObjectClass::ItemNpc) return;
  const TPoint at = MouseMapPoint();
  if (OneOf(kHoes, FToolCode)) {
    const int32_t slot = Spots().FindSpotAt(at.X, at.Y, 4);
    if (slot >= 0 && Spots().SlotOccupied(slot)) {
      // A sown field takes no hoe: a third-stage hoe also stops the
      // advanced work there.
      const uint8_t state = qel_RoleSkillService ? qel_RoleSkillService->WorkState() : 0;
      const bool third = OneOf(kThirdStageHoes, FToolCode);
      if ((state == 3 && !third) || (state == 2 && !OneOf(kSecondStageHoes, FToolCode))) {
        PostNoticeUtf8("锄头工具不符");
        return;
      }
      if (state == 3) {
        if (qel_RoleSkillService) qel_RoleSkillService->SetState(1);
        PostNoticeUtf8("锄头工具不符");
        return;
      }
    }
  }
  if (!CursorOverSpot(*this, false)) return;
  if (!Spots().OwnRoleAtSea() && !IsInWorkRange(at.X, at.Y)) {
    PostNoticeUtf8("距离太远，无法工作");
    FWorkState = 0;
    ReleaseTool();
    return;
  }
  if (FWorkState == kWorkStateWorking) return;
  if (!Spots().StartOwnWork(at.X, at.Y, FToolGrade, FToolValue, FToolCode)) {
    ReleaseTool();
    FWorkState = 0;
    return;
  }
  if (IsBusyWorkItem(FToolCode)) {
    FWorkToolA = static_cast<int16_t>(FToolCode);
    if (qel_StageValueService)
      qel_StageValueService->KeepResumeTool(static_cast<uint16_t>(FToolCode));
    return;
  }
  FWorkState = kWorkStateWorking;
  SetCursorKind(kToolWorking);
  if (const uint8_t mode = AutoWorkModeOfTool(FToolCode)) FWorkMode = mode;
  FWorkSpotX = static_cast<uint16_t>(at.X);
  FWorkSpotY = static_cast<uint16_t>(at.Y);
  const int8_t spotKind = Spots().CursorSpotKind();
  FWorkSpotKind = static_cast<uint8_t>(spotKind);
  FWorkValue = Spots().CursorSpotValue();
  FAutoMode = 2;
  if (qel_StageValueService)
    qel_StageValueService->KeepRoleWork(FWorkMode, FWorkSpotX, FWorkSpotY, FWorkSpotKind,
                                        FWorkValue, FAutoMode, static_cast<uint16_t>(FToolCode));
  PostNoticeUtf8("自动做技能启动");
}

bool Tqel_Role::ReequipAutoTool(int type) {
  if (FWorkMode == 0 || FWorkMode >= 5) return false;
  if (type != 1 && type != 2) return false;
  int32_t tool = 0;
  if (type == 1) {
    FWorkToolB = static_cast<int16_t>(FToolCode);
    tool = static_cast<uint16_t>(FWorkToolA);
  } else {
    if (IsKeptSecondTool(FToolCode)) FWorkToolB = static_cast<int16_t>(FToolCode);
    tool = static_cast<uint16_t>(FWorkToolB);
  }
  uint16_t value = 0;
  uint8_t grade = 0;
  if (tool == 0 || FindToolInBags(static_cast<uint16_t>(tool), value, grade) < 0) {
    CheckAutoWork(false);
    return false;
  }
  if (type == 2) FWorkState = 0;
  ArmToolCursorQuiet(tool, value, grade);
  Spots().SetCursorSpotKind(static_cast<int8_t>(FWorkSpotKind));
  SetCursorKind(kToolOverSpot);
  ContinueAutoWork();
  return true;
}

void Tqel_Role::ContinueAutoWork() {
  if (!CursorOverSpot(*this, true) || FWorkState == kWorkStateWorking) return;
  if (!Spots().StartOwnWork(FWorkSpotX, FWorkSpotY, FToolGrade, FToolValue, FToolCode)) {
    ReleaseTool();
    FWorkState = 0;
    return;
  }
  if (IsBusyWorkItem(FToolCode)) return;
  SetCursorKind(kToolWorking);
  FWorkState = kWorkStateWorking;
}

void Tqel_Role::CheckAutoWork(bool keepGoing) {
  if (FWorkMode == 0) return;
  bool notice = !keepGoing;
  if (keepGoing) {
    if (FWorkMode == 1) {
      const bool haveA = FWorkToolA != 0 && CountItemEntries(static_cast<uint16_t>(FWorkToolA)) > 0;
      const bool haveB = FWorkToolB != 0 && CountItemEntries(static_cast<uint16_t>(FWorkToolB)) > 0;
      if (haveA && haveB) {
        ReequipAutoTool(1);
        return;
      }
      // Without the second tool the player hears why the work ended; with
      // the first gone it simply ends.
      notice = haveA;
    } else if (FWorkMode <= 4 && FToolCode > 0 && FToolCode <= 0xFFFF &&
               CountItemEntries(static_cast<uint16_t>(FToolCode)) > 0) {
      ReequipAutoTool(2);
      return;
    }
  }
  if (notice) PostNoticeUtf8("取消自动");
  FWorkMode = 0;
  FWorkSpotX = FWorkSpotY = 0;
  FWorkToolA = FWorkToolB = 0;
  FWorkValue = 0;
  FAutoMode = 0;
  if (qel_StageValueService) qel_StageValueService->ClearResumeActivity();
  FToolKind = 0;
  if (qel_Cursor && (qel_Cursor->WorkState == 1 || qel_Cursor->WorkState == 2)) {
    qel_Cursor->WorkState = 0;
    SendWorkStep(3);
  }
}

void Tqel_Role::OnComposeCursorClick() {
  const auto release = [this] { CancelComposeCursor(); };
  if (CursorKind() != kSecondToolOn) {
    release();
    return;
  }
  const TPoint at = MouseMapPoint();
  if (!IsInComposeRange(at.X, at.Y)) {
    release();
    PostNoticeUtf8("距离太远，无法合成物品");
    return;
  }
  Tqel_MapObject* hovered = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  const int32_t object = hovered ? hovered->Number : 0;
  const bool cookingTool = FComposeToolCode == 45013 || FComposeToolCode == 45025;
  if (cookingTool && (object == 41002 || object == 41008 || object == 41026)) {
    OpenCategoryPickerForTool(41002);
    return;
  }
  const int32_t range = ComposeRecipeRange(FComposeToolCode);
  if (range != 0) OpenRecipeWindowForTool(static_cast<uint16_t>(range));
}

void Tqel_Role::SetToolGrade(uint16_t code, uint16_t value, uint8_t oldGrade, uint8_t newGrade) {
  if (FToolCode == code && FToolValue == value && FToolGrade == oldGrade) FToolGrade = newGrade;
  // Work tools live in bag 3. The armed entry is the one in use; failing
  // that, one held by a shortcut; failing that, an idle one.
  BagEntry* entries = Bag(3);
  const int n = FBagLength[3];
  auto find = [&](uint8_t state) -> BagEntry* {
    for (int i = 0; i < n; ++i) {
      BagEntry& e = entries[i];
      if (e.ItemCode == code && e.Value == value && e.Grade == oldGrade && EntryState(e) == state)
        return &e;
    }
    return nullptr;
  };
  if (BagEntry* e = find(kStateToolArmed)) {
    e->Grade = newGrade;
    e->State = static_cast<uint8_t>(e->State & kBagEntryPriced);
    return;
  }
  if (BagEntry* e = find(kStateInShortcut)) {
    e->Grade = newGrade;
    SetCursorShortcutGrade(code, value, oldGrade, newGrade);
    return;
  }
  if (BagEntry* e = find(kStateIdle)) e->Grade = newGrade;
}

void Tqel_Role::SetCursorShortcutGrade(uint16_t code, uint16_t value, uint8_t oldGrade,
                                       uint8_t newGrade) {
  if (!qel_Cursor || qel_Cursor->ItemSlot < 0 || qel_Cursor->ItemSlot > 7) return;
  const size_t slot = static_cast<size_t>(qel_Cursor->ItemSlot);
  ShortcutSlot& s = FShortcuts[slot];
  if (s.BoundToEntry == 0 || s.ItemCode != code || s.Value != value || s.Grade != oldGrade)
    return;
  s.Grade = newGrade;
  // The saved copy of the page shown keeps the same grade.
  if (ShortcutSlot* saved = shortcutpages::Slots(shortcutpages::Current())) saved[slot].Grade = newGrade;
}
