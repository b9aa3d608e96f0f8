// The map-object list: reading it, the hit tests, the objects at a point,
// the lists derived for the NPC manager and the objects the server adds.
#include "scene/map_objects/pelk_event_obj.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/lzss.h"
#include "graphics/archive/qel_file.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "scene/world_map/pelk_draw.h"
#include "scene/world_map/world_map_archives.h"
#include "world/housing_service.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

TPelk_objArray* Pelk_ObjArray = nullptr;

namespace {

constexpr const char* kNpcArchive3 = "pic\\NpcMrg3.mrg";
constexpr const char* kNpcArchive2 = "pic\\NpcMrg2.mrg";
// A packed map entry may not claim more than this.
constexpr uint32_t kMaxEntryBytes = 32u << 20;
// The smallest stored object record (no events, no requirements).
constexpr size_t kMinObjectRecord = 73;
constexpr int32_t kWorldCell = 48;
constexpr int32_t kElementCell = 20;
// The worn-equipment slot and the items that hide the own character from
// objects.
constexpr size_t kDisguiseSlot = 8;

bool WearsDisguise() {
  if (!qel_Role1) return false;
  const uint16_t code = qel_Role1->FWorn[kDisguiseSlot].ItemCode;
  return code == 23045 || code == 23046;
}

bool OwnAuraOn() {
  const Tqel_Man* own = OwnMan();
  return own && own->FAura != 0;
}

int32_t CellSize() {
  return Pelk_Event && Pelk_Event->FElementScene ? kElementCell : kWorldCell;
}

// The villages' and towns' land maps, on their element scenes.
bool OnLandMap() {
  if (!Pelk_Event || !Pelk_Event->FElementScene || !qel_SceneCtrl) return false;
  const int32_t thousands = qel_SceneCtrl->FMapNo / 1000;
  return thousands == 21 || thousands == 22;
}

std::string ShortStringAt(const std::string& field) {
  const size_t len = std::min<size_t>(static_cast<uint8_t>(field[0]), field.size() - 1);
  return field.substr(1, len);
}

}  // namespace

bool ReadPackedMapEntry(Tqel_MrgFile* first, Tqel_MrgFile* second, const std::string& name,
                        const char* mismatchText, std::string& out) {
  for (Tqel_MrgFile* archive : {first, second}) {
    if (!archive) continue;
    const int32_t i = archive->IndexOf(name);
    if (i < 0) continue;
    std::string packed;
    try {
      const int32_t size = archive->EntrySize(i);
      packed.resize(static_cast<size_t>(std::max(size, 0)));
      if (size > 0) archive->ReadAt(i, packed.data(), size, 0);
    } catch (const std::exception& e) {
      WriteErrorLogLine(archive->DiskPath() + " " + name + ": " + e.what());
      return false;
    }
    const auto* in = lebytes::Bytes(packed);
    const uint32_t unpacked = LzssUnpackedSize(in, static_cast<int32_t>(packed.size()));
    out.assign(std::min(unpacked, kMaxEntryBytes), '\0');
    const int32_t produced =
        LzssDecode(static_cast<int32_t>(packed.size()), in, reinterpret_cast<uint8_t*>(out.data()),
                   static_cast<int32_t>(out.size()));
    if (static_cast<uint32_t>(produced) != unpacked) {
      // The block and its header disagree: the player is told, and what
      // came out is read.
      WriteErrorLogLine(std::string(mismatchText) + ": " + name);
      plat::MessageBox(mismatchText, "");
      out.resize(static_cast<size_t>(std::max(produced, 0)));
    }
    return true;
  }
  return false;
}

// --- one object

void TPelk_Object::Clear() {
  FId = -1;
  FCellX = 0;
  FCellY = 0;
  FShown = 0;
  FSlot = 0;
  FObjType = 0;
  FName.clear();
  FEvents.clear();
  FReqCode1 = FReqOp1 = FReqCode2 = FReqOp2 = 0;
  FReqValue1 = FReqValue2 = 0;
}

bool TPelk_Object::HitTest(int32_t x, int32_t y) const {
  if (FCellX == -1) return false;
  // The cells come from the map's object file: far ones must not wrap.
  const int64_t s = CellSize();
  const int64_t dx = x - FCellX * s, dy = y - FCellY * s;
  if (FObjType == kObjectEvent) {
    if (!(dx >= 0 && dx < FWidth && dy >= 0 && dy < FHeight)) return false;
    // On a village or town an object is a lot's door: housing hears which
    // house it leads to (the owner's label under the mouse), and a door
    // into a lot without a house is no door at all.
    if (!OnLandMap() || !qel_HousingService) return true;
    const int32_t target =
        FEvents.empty() ? 0 : Pelk_Event->EventTable.GetShowValue(FEvents.front());
    return qel_HousingService->HoverDoor(target);
  }
  if (WearsDisguise() || OwnAuraOn()) return false;
  return std::abs(dx) < FWidth / 2 && std::abs(dy) < FHeight / 2;
}

bool TPelk_Object::MeetsRequirements() const {
  if (qel_Role1 && qel_EventRoleIds.IsReserved(qel_Role1->FRoleId)) return false;
  if (WearsDisguise() || OwnAuraOn()) return false;
  if (!qel_Role1) return false;
  if (FReqCode1 != 0 && !qel_Role1->CompareAttribute(FReqCode1, FReqOp1, FReqValue1)) return false;
  if (FReqCode2 == 0) return true;
  return qel_Role1->CompareAttribute(FReqCode2, FReqOp2, FReqValue2);
}

// --- the list

TPelk_objArray::TPelk_objArray()
    : FSlots(static_cast<size_t>(kMaxObjectSlots)), FPack(std::make_unique<TPelk_EventPack>()) {
  Pelk_Event = FPack.get();
  qel_EventRoleIds.Load(qel_SharePath + "setting\\Setting.ini");
  FArchive3 = worldmap::OpenArchiveIfPresent(kNpcArchive3);
  FArchive2 = worldmap::OpenArchiveIfPresent(kNpcArchive2);
}

TPelk_objArray::~TPelk_objArray() {
  if (Pelk_Event == FPack.get()) Pelk_Event = nullptr;
}

std::string TPelk_objArray::EntryName(uint16_t map) {
  std::string name = std::to_string(map);
  if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
  return name;
}

void TPelk_objArray::ClearSlots() {
  for (TPelk_Object& o : FSlots) o.Clear();
  FCount = 0;
  FTouched.clear();
}

int32_t TPelk_objArray::FindFreeSlot() const {
  for (int32_t i = 0; i < kMaxObjectSlots; ++i)
    if (!Slot(i).Used()) return i;
  return -1;
}

bool TPelk_objArray::ReadObjectList(const std::string& data, std::string& error) {
  ClearSlots();
  try {
    TNetMsgReader r(data);
    const std::string header = ShortStringAt(r.ReadBytes(30));
    const std::string tail = header.size() >= 3 ? header.substr(header.size() - 3) : header;
    FPack->FElementScene = !(tail == "Map" || tail == "map");
    const uint32_t count = r.ReadUInt32();
    if (count > r.Remaining() / kMinObjectRecord)
      throw std::runtime_error(std::to_string(count) + " objects run past the data");
    for (uint32_t k = 0; k < count; ++k) {
      TPelk_Object o;
      const uint16_t slot = r.ReadWord();
      o.FCellX = r.ReadInt32();
      o.FCellY = r.ReadInt32();
      o.FShown = r.ReadByte();
      o.FId = r.ReadWord();
      o.FName = ShortStringAt(r.ReadBytes(20));
      o.FWord2 = r.ReadWord();
      o.FObjType = r.ReadByte();
      o.FWidth = r.ReadInt32();
      o.FHeight = r.ReadInt32();
      o.FByte3 = r.ReadByte();
      o.FValue1 = r.ReadInt32();
      o.FValue2 = r.ReadInt32();
      o.FChance = r.ReadByte();
      o.FValue3 = r.ReadInt32();
      for (auto& b : o.FFrom) b = r.ReadByte();
      for (auto& b : o.FTo) b = r.ReadByte();
      o.FFlag = r.ReadByte() == 1;
      const uint32_t n = r.ReadUInt32();
      if (n > r.Remaining() / 4)
        throw std::runtime_error("object " + std::to_string(slot) + ": event list past the data");
      o.FEvents.resize(n);
      for (auto& e : o.FEvents) e = r.ReadInt32();
      if (o.FObjType == kObjectConditional) {
        o.FReqCode1 = r.ReadByte();
        o.FReqOp1 = r.ReadByte();
        o.FReqValue1 = r.ReadInt32();
        o.FReqCode2 = r.ReadByte();
        o.FReqOp2 = r.ReadByte();
        o.FReqValue2 = r.ReadInt32();
      }
      if (slot >= kMaxObjectSlots) {
        // The table holds slots 0..3199: the record is read past and dropped.
        WriteRepeatedErrorLogLine("map objects slot dropped",
                                  "map objects: slot " + std::to_string(slot) + " dropped");
        continue;
      }
      o.FSlot = slot;
      if (!Slot(slot).Used()) ++FCount;
      Slot(slot) = std::move(o);
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    ClearSlots();
    return false;
  }
}

bool TPelk_objArray::LoadMapObjects(uint16_t map) {
  const std::string name = EntryName(map);
  ClearSlots();
  FPack->ClearTables();
  FPack->EventTable.Count = FPack->ConditionTable.Count = FPack->EffectTable.Count = 0;
  FPack->LoadNpcLists(name);
  std::string data;
  if (!ReadPackedMapEntry(FArchive3.get(), FArchive2.get(), name, "NpC express error", data)) {
    // No objects: no script either.
    FPack->BuildObjectLists();
    return false;
  }
  std::string error;
  if (!ReadObjectList(data, error)) WriteErrorLogLine("map objects " + name + " refused: " + error);
  FPack->LoadEvents(name);
  return true;
}

bool TPelk_objArray::RunObjectEvents(TPelk_Object& object, TPelk_Object* trigger) {
  TPelk_EventPack& pack = *FPack;
  pack.FObjectEvents = object.FEvents;
  for (size_t i = 0; i < pack.FObjectEvents.size(); ++i) {
    pack.FObjectEventPos = static_cast<int32_t>(i);
    if (pack.Happen1(pack.FObjectEvents[i], trigger) || pack.FEventRan) return true;
  }
  return false;
}

// --- the pack's object services

int32_t TPelk_EventPack::ObjectsAt(int32_t ownX, int32_t ownY, int32_t mouseX, int32_t mouseY,
                                   std::vector<int32_t>& slots) const {
  slots.clear();
  int32_t result = -1;
  if (!Pelk_ObjArray) return result;
  const TPelk_objArray& objects = *Pelk_ObjArray;
  bool walkable = false;
  if (FElementScene) {
    walkable = qel_SceneHandle && mouseX >= 0 && mouseY >= 0 &&
               !qel_SceneHandle->IsBlocked(mouseY / kElementCell, mouseX / kElementCell);
  } else if (qel_PelkDraw && mouseX >= 0 && mouseY >= 0) {
    // SEAM: at sea (maps 9800-9899 with the role's sea flag) any point that
    // is not water counts as walkable; the sea flag comes with the sea.
    walkable = !qel_PelkDraw->IsBlockedCell(mouseX / 16, mouseY / 16);
  }
  for (int32_t i = 0; i < kMaxObjectSlots; ++i) {
    const TPelk_Object& o = objects.Slot(i);
    if (!o.Used()) continue;
    if (walkable && result == -1 && o.FObjType == kObjectEvent && o.HitTest(mouseX, mouseY))
      result = 1;
    if (o.HitTest(ownX, ownY)) slots.push_back(i);
  }
  return result;
}

bool TPelk_EventPack::CheckObjectRequirements(int32_t slot) const {
  if (!Pelk_ObjArray || slot < 0 || slot >= kMaxObjectSlots) return false;
  return Pelk_ObjArray->Slot(slot).MeetsRequirements();
}

namespace {

// The nine values of an object's first event: when it is off, has no
// conditions and exactly one talk-text effect, its first nine list values
// that are not negative.
std::array<int32_t, 9> FirstEventValues(const TPelk_EventPack& pack, const TPelk_Object& o) {
  std::array<int32_t, 9> values{};
  if (o.FEvents.empty()) return values;
  const int32_t ev = o.FEvents.front();
  if (ev < 0 || ev >= pack.EventTable.Count) return values;
  const TPelk_Event& e = pack.EventTable.Items[static_cast<size_t>(ev)];
  if (e.Status || !e.FConditions.empty() || e.FEffects.size() != 1) return values;
  const TPelk_Effect& effect = pack.EffectTable.Items[static_cast<size_t>(e.FEffects.front())];
  if (effect.FType != 1) return values;
  for (size_t i = 0; i < 9 && i < effect.FList1.size(); ++i)
    if (effect.FList1[i] >= 0) values[i] = effect.FList1[i];
  return values;
}

TItemSourceEntry ItemSourceOf(const TPelk_EventPack& pack, const TPelk_Object& o, int32_t slot) {
  TItemSourceEntry e;
  e.Slot = static_cast<int16_t>(slot);
  e.Id = static_cast<int16_t>(o.FId);
  e.Name = o.FName;
  e.CellX = o.FCellX;
  e.CellY = o.FCellY;
  e.Shown = o.FShown;
  e.Flag = o.FCellX == -1 ? 0 : o.FFlag;
  e.Byte3 = o.FCellX == -1 ? 0 : o.FByte3;
  e.Value1 = o.FValue1;
  e.Value2 = o.FValue2;
  e.From = o.FFrom;
  e.To = o.FTo;
  e.Values = FirstEventValues(pack, o);
  return e;
}

}  // namespace

void TPelk_EventPack::BuildObjectLists() {
  FItemSources.clear();
  FConditionals.clear();
  if (!Pelk_ObjArray) return;
  for (int32_t i = 0; i < kMaxObjectSlots; ++i) {
    const TPelk_Object& o = Pelk_ObjArray->Slot(i);
    if (!o.Used()) continue;
    if (o.FObjType == kObjectItemSource) {
      if (FItemSources.size() >= kMaxItemSources) return;
      FItemSources.push_back(ItemSourceOf(*this, o, i));
    } else if (o.FObjType == kObjectConditional) {
      if (FConditionals.size() >= kMaxConditionals) return;
      TConditionalEntry c;
      c.Slot = static_cast<uint16_t>(i);
      c.Id = static_cast<uint16_t>(o.FId);
      c.Name = o.FName;
      c.CellX = o.FCellX;
      c.CellY = o.FCellY;
      c.Shown = o.FShown;
      c.Flag = o.FFlag;
      c.From = o.FFrom;
      c.To = o.FTo;
      c.Values = FirstEventValues(*this, o);
      FConditionals.push_back(c);
    }
  }
}

void TPelk_EventPack::AddServerObject(uint8_t code, const std::string& body) {
  if (code != 41 || !Pelk_ObjArray) return;
  TPelk_objArray& objects = *Pelk_ObjArray;
  TNetMsgReader r(body);
  TPelk_Object& o = objects.FSpare;
  o = TPelk_Object();
  r.Skip(3);
  o.FId = r.ReadWord();
  o.FCellX = r.ReadWord();
  o.FCellY = r.ReadWord();
  o.FShown = r.ReadByte();
  o.FSlot = r.ReadWord();
  const std::string name = r.ReadBytes(r.ReadByte());
  o.FName = name.substr(0, 20);
  o.FEvents.resize(r.ReadByte());
  for (auto& e : o.FEvents) e = r.ReadWord();
  o.FObjType = kObjectItemSource;
  const int32_t slot = objects.FindFreeSlot();
  if (slot < 0 || objects.FCount + 1 > kMaxObjectSlots) {
    WriteRepeatedErrorLogLine(
        "map objects no free slot",
        "map objects: no free slot for the server's object " + std::to_string(o.FId));
    return;
  }
  objects.Slot(slot) = o;
  objects.Slot(slot).FSlot = slot;
  ++objects.FCount;
  if (FItemSources.size() >= kMaxItemSources) return;
  const TItemSourceEntry& source =
      FItemSources.emplace_back(ItemSourceOf(*this, objects.Slot(slot), slot));
  if (!qel_NPCManager) return;
  TNpcEntry npc;
  npc.NpcNo = source.Id;
  npc.Code = static_cast<uint16_t>(source.Id);
  npc.Name = source.Name;
  npc.X = npc.AltX = source.CellX;
  npc.Y = npc.AltY = source.CellY;
  npc.ShowFrom = source.From;
  npc.ShowTo = source.To;
  qel_NPCManager->AddObjectNpc(npc, source.Shown);
}
