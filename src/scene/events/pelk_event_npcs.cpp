// The NPC and monster entries of the map's event pack, and whether a map
// object's events may run.
#include "foundation/files/program_logs.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "world/npcs/npc_entries.h"

namespace {

// Where a map's entries lie in the event archives: beside its script, under
// the script's name with these endings.
constexpr const char* kNpcListEnding = ".npc";
constexpr const char* kMonsterListEnding = ".mon";

std::string PackLineText(int32_t id) {
  return Pelk_Event ? Pelk_Event->GetText(id) : std::string();
}

}  // namespace

void AttachNpcLists(bool on) {
  if (on) {
    qel_NpcLineText = &PackLineText;
    return;
  }
  if (qel_NpcLineText == &PackLineText) qel_NpcLineText = nullptr;
  qel_MapNpcEntries.clear();
  qel_MapMonsterEntries.clear();
}

void TPelk_EventPack::LoadNpcLists(const std::string& entryName) {
  qel_MapNpcEntries.clear();
  qel_MapMonsterEntries.clear();
  std::string data, note;
  const std::string npcs = entryName + kNpcListEnding;
  if (ReadPackedMapEntry(FEvtArchive3.get(), FEvtArchive2.get(), npcs, "Evt express error", data)) {
    qel_MapNpcEntries = ReadNpcEntryList(data, note);
    if (!note.empty()) WriteErrorLogLine("NPC entries " + npcs + ": " + note);
  }
  const std::string monsters = entryName + kMonsterListEnding;
  if (ReadPackedMapEntry(FEvtArchive3.get(), FEvtArchive2.get(), monsters, "Evt express error",
                         data)) {
    qel_MapMonsterEntries = ReadMonsterEntryList(data, note);
    if (!note.empty()) WriteErrorLogLine("monster entries " + monsters + ": " + note);
  }
}

bool TPelk_EventPack::CanTrigger(int32_t slot) {
  if (!Pelk_ObjArray || slot < 0 || slot >= kMaxObjectSlots) return false;
  const TPelk_Object& object = Pelk_ObjArray->Slot(slot);
  if (!object.Used()) return false;
  for (int32_t event : object.FEvents) {
    if (event < 0 || event >= EventTable.Count) continue;
    if (!EventTable.Items[static_cast<size_t>(event)].Status) continue;
    if (CheckConditions(event)) return true;
  }
  return false;
}
