#include "gui/cursor/qel_cursor.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/files/program_logs.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_image.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/cursor_file.h"
#include "platform/fs.h"
#include "gui/cursor/map_object.h"

Tqel_Cursor* qel_Cursor = nullptr;

using namespace cursor_kind;

namespace {

Tqel_CursorHost& NeutralHost() {
  static Tqel_CursorHost host;
  return host;
}

bool InRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

bool OneOf(int v, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The three cursor files of a work tool (slots 20, 21, 22), after "cursor\cur".
struct ToolFiles {
  const char* slot20;
  const char* slot21;
  const char* slot22;
};

const ToolFiles* ToolCursorFiles(int item) {
  static const ToolFiles kGather{"45_01.ani", "44_01.ani", "44_01.ani"};
  static const ToolFiles kAxe{"42_02.ani", "42_01.ani", "43_01.ani"};
  static const ToolFiles kPick{"14_04.ani", "14_03.ani", "14_02.ani"};
  static const ToolFiles kRod{"08_02.cur", "08_04.ani", "08_03.ani"};
  static const ToolFiles kHoe{"01_02.cur", "01_04.ani", "01_03.ani"};
  static const ToolFiles kKnife{"12_01.cur", "12_04.ani", "12_02.ani"};
  if (InRange(item, 16121, 16125) || InRange(item, 44201, 44205) || item == 44211 ||
      InRange(item, 44218, 44222) || InRange(item, 44226, 44229) || item == 44231 ||
      InRange(item, 55001, 55003) || InRange(item, 55028, 55048) || InRange(item, 59601, 59630) ||
      InRange(item, 59634, 59663) || InRange(item, 59667, 59696))
    return &kGather;
  if (OneOf(item, {45001, 45018, 45033, 45037})) return &kAxe;
  if (OneOf(item, {45002, 45405, 45425})) return &kPick;
  if (OneOf(item, {45007, 45021, 45034, 45038, 45401, 45421})) return &kRod;
  if (OneOf(item, {45010, 45023, 45035, 45039, 45403, 45423})) return &kHoe;
  if (OneOf(item, {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428})) return &kKnife;
  return nullptr;
}

}  // namespace

Tqel_Cursor::Tqel_Cursor() {
  static const char* const kFixed[] = {"18_02", "38_02", "22_02", "19_02", "21_02", "24_02",
                                       "25_02", "26_02", "41_01", nullptr, "40_02", "47_01"};
  for (int slot = 1; slot <= 12; ++slot)
    if (const char* name = kFixed[slot - 1])
      LoadSlot(slot, std::string("cursor\\cur") + name + ".ani");
  LoadSlot(10, "cursor\\cur38_01.cur");
  LoadSlot(31, "cursor\\cur49_01.ani");
  LoadSlot(105, "cursor\\cur18_02.ani");
}

Tqel_Cursor::~Tqel_Cursor() {
  // The system arrow comes back before the slots' cursors go.
  plat::ShowOsCursor(nullptr, 0);
  if (qel_Cursor == this) qel_Cursor = nullptr;
}

Tqel_CursorHost& Tqel_Cursor::H() {
  return Host ? *Host : NeutralHost();
}

TPoint Tqel_Cursor::Mouse() const {
  return qel_MenuHandler ? TPoint{qel_MenuHandler->MouseX, qel_MenuHandler->MouseY} : TPoint{};
}

void Tqel_Cursor::LoadSlot(int slot, const std::string& file) {
  slotFiles_[slot] = file;
  slots_[slot].reset();
  std::string bytes;
  const std::string path = plat::ResolvePath(plat::ExeFolder() + file);
  if (!plat::ReadWholeFile(path, bytes)) {
    WriteErrorLogLine("Cannot open cursor file " + file);
    return;
  }
  try {
    const plat::CursorAnimation animation = plat::ParseCursorFile(bytes);
    std::string error;
    // Without a video system (headless runs) there is no cursor to make;
    // the slot stays empty and the system default shows.
    slots_[slot] = plat::OsCursor::Create(animation, error);
  } catch (const plat::ECursorFileError& e) {
    WriteErrorLogLine(std::string(e.what()) + ": " + file);
  }
  // A slot reloaded while it shows takes effect at once.
  if (slot == appliedIndex_) Apply(slot);
}

std::string Tqel_Cursor::SlotFile(int slot) const {
  auto it = slotFiles_.find(slot);
  return it == slotFiles_.end() ? std::string() : it->second;
}

void Tqel_Cursor::Apply(int index) {
  appliedIndex_ = index;
  appliedAt_ = qel_NowTime;
  auto it = slots_.find(index);
  plat::ShowOsCursor(index != 0 && it != slots_.end() ? it->second.get() : nullptr, 0);
}

void Tqel_Cursor::SetKind(int kind) {
  if (Locked || kind == Kind) return;
  Kind = kind;
  Apply(DisplayMode == 2 ? 0 : kind);
}

void Tqel_Cursor::SetActionMode(bool flag) {
  if (flag == ActionMode) return;
  ActionMode = flag;
  if (!flag) SetKind(kArrow);
}

void Tqel_Cursor::SetCommandArgs(uint16_t a1, int16_t a2, uint8_t a3) {
  CommandArg1 = a1;
  CommandArg2 = a2;
  CommandArg3 = a3;
}

void Tqel_Cursor::BeginPickTarget(std::function<void()> callback) {
  // The pick's start is what the kind-15 expiry counts from; a running timed
  // action keeps its own start.
  if (!TimedRunning) ActionStart = qel_NowTime;
  PickArmed = true;
  PickCallback = std::move(callback);
  ItemSlot = -1;
}

void Tqel_Cursor::UseCursorFile(int mode, int slot, const std::string& file) {
  LoadSlot(slot, file);
  SetKind(slot);
  SetActionMode(true);
  if (mode == 2) {
    H().StampSceneActionStart();
    H().SetSceneWorkStarted(true);
  }
}

void Tqel_Cursor::StartTimedAction(int32_t durationMs, std::function<void(uint32_t)> callback) {
  if (durationMs == 0) return;
  TimedCallback = std::move(callback);
  TimedRunning = true;
  SetActionMode(true);
  Counter = durationMs;
  ActionStart = qel_NowTime;
  SetKind(kTimed);
  H().FocusChatEditor();
}

void Tqel_Cursor::LoadToolCursors() {
  const int item = H().HeldToolItem();
  if (InRange(item, 37007, 37011)) LoadSlot(kCommand, "cursor\\cur46_01.ani");
  const ToolFiles* files = ToolCursorFiles(item);
  if (!files) return;
  LoadSlot(20, std::string("cursor\\cur") + files->slot20);
  LoadSlot(21, std::string("cursor\\cur") + files->slot21);
  LoadSlot(22, std::string("cursor\\cur") + files->slot22);
}

void Tqel_Cursor::LoadSecondToolCursors() {
  const int item = H().HeldSecondToolItem();
  const char* first = nullptr;
  const char* second = nullptr;
  if (item == 45003 || item == 45019) {
    first = "15_01.cur", second = "15_02.ani";
  } else if (item == 45004) {
    first = "16_01.cur", second = "16_02.ani";
  } else if (item == 45009 || item == 45022) {
    first = "04_01.cur", second = "04_02.ani";
  } else if (item == 45012) {
    first = "02_01.cur", second = "02_02.ani";
  } else if (item == 45013 || item == 45025) {
    first = "10_01.cur", second = "10_02.ani";
  } else {
    return;
  }
  LoadSlot(23, std::string("cursor\\cur") + first);
  LoadSlot(24, std::string("cursor\\cur") + second);
}

void Tqel_Cursor::SetNpcCursor(int32_t npcCode) {
  const char* name = nullptr;
  if (OneOf(npcCode, {41003, 41006, 41027}))
    name = "04_02.ani";
  else if (npcCode == 41008)
    name = "06_02.cur";
  else if (npcCode == 42001 || npcCode == 42116)
    name = "03_02.ani";
  else if (npcCode == 42003 || npcCode == 42115)
    name = "09_02.ani";
  if (name) LoadSlot(kNpc, std::string("cursor\\cur") + name);
}

void Tqel_Cursor::SetEffectCursor(int type) {
  static const char* const kNames[] = {"29_02", "28_02", "30_02", "31_02", "32_02", "33_02",
                                       "34_02", "35_02", "36_02", "37_02", "39_02"};
  const std::string name = type >= 0 && type <= 10 ? kNames[type] : "";
  LoadSlot(kEffectPick, "cursor\\cur" + name + ".ani");
}

bool Tqel_Cursor::InSeaSafeZone(int32_t mapX, int32_t mapY) const {
  Tqel_CursorHost& host = const_cast<Tqel_Cursor*>(this)->H();
  const int scene = host.SceneNumber();
  if (!OneOf(scene, {9801, 9804, 9812, 9813, 9823})) return false;
  return host.SeaSafeRect(scene).Contains(mapX, mapY);
}

void Tqel_Cursor::Reset() {
  if (Locked) return;
  if (Carrying) {
    const TPoint m = Mouse();
    if (CarriedObject) H().DropCarriedObject(*CarriedObject, m.X, m.Y);
    if (qel_MenuHandler && qel_MenuHandler->Dragged) {
      Tqel_GrBasic* dragged = qel_MenuHandler->Dragged;
      // The item picture ends its own drag (and fires its one drop); the
      // tag and command buttons end theirs on the right release.
      if (dynamic_cast<Tqel_Image*>(dragged))
        dragged->MouseUp(0, m.X, m.Y);
      else if (H().IsTagOrCommandButton(*dragged))
        dragged->RightMouseUp(0, m.X, m.Y);
    }
  }
  LastAction = 0;
  SetKind(kArrow);
  PickArmed = false;
  SetActionMode(false);
  Carrying = false;
  ShowCarriedIcon = false;
  PickCallback = nullptr;
  CarriedObject = nullptr;
}

void Tqel_Cursor::Tick() {
  [this] {
    if (TimedRunning &&
        (Counter < 0 || qel_NowTime - ActionStart > static_cast<uint32_t>(Counter))) {
      const uint32_t elapsed = qel_NowTime - ActionStart;
      TimedRunning = false;
      auto callback = TimedCallback;
      if (callback) callback(elapsed);
      // A callback that starts the next timed action keeps it armed.
      if (!TimedRunning) SetActionMode(false);
    }
    if (ActionMode) return;
    if (Kind == kSecondTool || Kind == kSecondToolOn) {
      const bool on = H().SecondToolOn();
      if (Kind == kSecondTool && on) SetKind(kSecondToolOn);
      if (Kind == kSecondToolOn && !on) SetKind(kSecondTool);
      return;
    }
    if (Kind == kEffectPick && qel_NowTime - ActionStart > PickTimeout) PickArmed = false;
    if (PickArmed || Carrying) return;
    if (Kind == kToolWorking || Kind == kItemNpcWork) return;
    Tqel_HoverTarget* hovered = qel_MenuHandler ? qel_MenuHandler->Hovered : nullptr;
    if (hovered && hovered->IsWidget()) {
      const int32_t tag = static_cast<Tqel_GrBasic*>(hovered)->GetTag();
      if (tag != Kind) SetKind(tag);
      return;
    }
    if (hovered) {
      // A game's own button or box claims the hover without a cursor of
      // its own.
      if (!hovered->IsMapObject()) return;
      const auto& object = *static_cast<Tqel_MapObject*>(hovered);
      if (object.ObjectClass == TMapObjectClass::Npc && Kind == kArrow &&
          (OneOf(object.Number, {41003, 41006, 41027, 42115, 42116}) ||
           InRange(object.Number, 42001, 42003))) {
        SetNpcCursor(object.Number);
        SetKind(kNpc);
      }
      return;
    }
    if (Kind != kArrow && Kind != kKeepOnNothing) SetKind(kArrow);
  }();
  // Animated cursors step on the frame clock.
  auto it = slots_.find(appliedIndex_);
  if (appliedIndex_ != 0 && it != slots_.end() && it->second)
    plat::ShowOsCursor(it->second.get(), qel_NowTime - appliedAt_);
}

void Tqel_Cursor::DrawCarriedIcon() {
  if (!Carrying || !ShowCarriedIcon || !qel_ItemPicDB || !qel_BackSurface) return;
  const TPoint m = Mouse();
  qel_ItemPicDB->DrawCursorIcon(*qel_BackSurface, m.X - 18, m.Y - 18);
}
