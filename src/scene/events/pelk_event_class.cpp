// Reading the map event scripts and the dialogue-text tables.
#include "scene/events/pelk_event_class.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/file_keys.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "net/net_common.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "scene/battle_view_service.h"
#include "scene/events/pelk_event_check.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/world_map/world_map_archives.h"

TPelk_EventPack* Pelk_Event = nullptr;
TEventRoleIds qel_EventRoleIds;
bool qel_TestMode = false;

namespace {

constexpr const char* kEvtArchive3 = "pic\\EvtMrg3.mrg";
constexpr const char* kEvtArchive2 = "pic\\EvtMrg2.mrg";
constexpr const char* kTextArchive = "pic\\TextMrg.mrg";
constexpr const char* kTextArchive2 = "pic\\TextMrg2.mrg";
// A text table may not claim more than this many unpacked bytes.
constexpr uint32_t kMaxTextBytes = 64u << 20;

// A script error: the script is refused whole.
struct TScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a u32 count of items of itemSize bytes; a count the rest of the data
// cannot hold is refused before anything is allocated.
uint32_t ReadCount(TNetMsgReader& r, size_t itemSize) {
  const uint32_t n = r.ReadUInt32();
  if (itemSize > 0 && n > r.Remaining() / itemSize)
    throw TScriptError("a list of " + std::to_string(n) + " entries runs past the data");
  return n;
}

std::vector<TPelk_CodeValue> ReadCodeValues(TNetMsgReader& r) {
  std::vector<TPelk_CodeValue> out(ReadCount(r, 6));
  for (auto& e : out) {
    e.Code = r.ReadWord();
    e.Value = r.ReadInt32();
  }
  return out;
}

std::vector<TPelk_KongfuTest> ReadKongfuTests(TNetMsgReader& r) {
  std::vector<TPelk_KongfuTest> out(ReadCount(r, 10));
  for (auto& e : out) {
    e.Code = r.ReadWord();
    e.Value = r.ReadInt32();
    e.Value2 = r.ReadInt32();
  }
  return out;
}

std::vector<int32_t> ReadInts(TNetMsgReader& r) {
  std::vector<int32_t> out(ReadCount(r, 4));
  for (auto& v : out) v = r.ReadInt32();
  return out;
}

// The tagged lists of condition types 1-4 and 11-14 and of effect types 4
// and 5: tag 0 items, 1 martial arts, 2 attributes, 255 ends; a list read
// again replaces the earlier one; any other tag stands alone.
void ReadTaggedLists(TNetMsgReader& r, std::vector<TPelk_CodeValue>& items,
                     std::vector<TPelk_KongfuTest>& kongfu, std::vector<TPelk_CodeValue>& attrs) {
  for (;;) {
    const uint8_t tag = r.ReadByte();
    if (tag == 255) return;
    if (tag == 0) items = ReadCodeValues(r);
    if (tag == 1) kongfu = ReadKongfuTests(r);
    if (tag == 2) attrs = ReadCodeValues(r);
  }
}

void ReadCondition(TNetMsgReader& r, TPelk_Condition& c) {
  c.Reset();
  c.FType = r.ReadByte();
  switch (c.FType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 14:
      c.FMode = r.ReadByte();
      ReadTaggedLists(r, c.FItemTests, c.FKongfuTests, c.FAttrTests);
      break;
    case 5:
      c.FMode = r.ReadByte();
      for (auto& w : c.FWorn) w = r.ReadInt16();
      break;
    case 6:
      for (auto& b : c.FFrom) b = r.ReadByte();
      for (auto& b : c.FTo) b = r.ReadByte();
      break;
    case 7:
      c.FArg0 = r.ReadInt32();
      c.FArg1 = r.ReadInt32();
      c.FArg2 = r.ReadInt32();
      c.FArg3 = r.ReadInt32();
      c.FArg4 = r.ReadInt32();
      c.FArg5 = r.ReadInt32();
      break;
    case 8:
      c.FMode = r.ReadByte();
      c.FAttrTests = ReadCodeValues(r);
      break;
    case 9:
      c.FMode = r.ReadByte();
      break;
    case 10:
    case 20:
      c.FArg1 = r.ReadInt32();
      break;
    case 15:
      c.FArg1 = r.ReadInt32();
      c.FArg3 = r.ReadInt32();
      c.FArg5 = r.ReadInt32();
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 27:
    case 28:
      c.FArg3 = r.ReadInt32();
      c.FArg5 = r.ReadInt32();
      break;
    case 22:
      c.FArg1 = r.ReadInt32();
      c.FArg0 = r.ReadInt32();
      c.FArg3 = r.ReadInt32();
      break;
    case 23:
    case 24:
    case 25:
    case 26:
      c.FAttrTests = ReadCodeValues(r);
      break;
    case 31:
      c.FArg1 = r.ReadInt32();
      c.FArg2 = r.ReadInt32();
      c.FArg3 = r.ReadInt32();
      break;
    case 32:
      c.FArg1 = r.ReadInt32();
      c.FArg2 = r.ReadInt32();
      c.FArg3 = r.ReadInt32();
      c.FArg4 = r.ReadInt32();
      c.FArg5 = r.ReadInt32();
      break;
    default:  // 29, 30, 0 and above 32 carry nothing
      break;
  }
}

void ReadWarEntries(TNetMsgReader& r, std::vector<TPelk_WarEntry>& out) {
  out.resize(ReadCount(r, 15));
  for (auto& e : out) {
    e.A = r.ReadByte();
    e.B = r.ReadInt16();
    e.C = r.ReadInt32();
    e.D = r.ReadInt32();
    e.E = r.ReadInt32();
  }
}

void ReadWar(TNetMsgReader& r, TPelk_War& w) {
  w.FWarA = r.ReadInt32();
  w.FWarNext1 = r.ReadInt32();
  w.FWarNext2 = r.ReadInt32();
  w.FWarByte1 = r.ReadByte();
  w.FWarByte2 = r.ReadByte();
  w.FSides.resize(ReadCount(r, 26));
  for (auto& s : w.FSides) {
    s.A = r.ReadInt16();
    const std::string name = r.ReadBytes(21);
    const size_t len = std::min<size_t>(static_cast<uint8_t>(name[0]), 20);
    s.Name = name.substr(1, len);
    s.B = r.ReadByte();
    s.C = r.ReadByte();
    s.D = r.ReadByte();
  }
  w.FWarByte3 = r.ReadByte();
  w.FWarB = r.ReadInt32();
  ReadWarEntries(r, w.FList15a);
  ReadWarEntries(r, w.FList15b);
}

void ReadEffect(TNetMsgReader& r, TPelk_Effect& e, int32_t index) {
  e.Reset();
  e.FType = r.ReadByte();
  e.FIndex = index;
  switch (e.FType) {
    case 1:
    case 21:
      e.FList1 = ReadInts(r);
      break;
    case 2:
      ReadWar(r, e.FWar);
      break;
    case 3:
      e.FShow1 = r.ReadInt32();
      e.FShow2 = r.ReadInt32();
      e.FShow3 = r.ReadInt32();
      e.FShowFlag = r.ReadByte();
      break;
    case 4:
    case 5:
      e.FByte1 = r.ReadByte();
      e.FByte2 = r.ReadByte();
      ReadTaggedLists(r, e.FItemList, e.FKongfuList, e.FAttrList);
      break;
    case 9: {
      e.FValueA = r.ReadInt32();
      const uint32_t n = ReadCount(r, 8);
      for (uint32_t i = 0; i < n; ++i) {
        const int32_t a = r.ReadInt32();
        e.AddPair(a, r.ReadInt32());
      }
      break;
    }
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
      e.FValueA = r.ReadInt32();
      break;
    case 11:
    case 36:
      e.FValueB = r.ReadInt32();
      break;
    case 13:
      e.FPair1 = r.ReadInt32();
      e.FPair2 = r.ReadInt32();
      e.FPairFlag = r.ReadByte() == 0;
      break;
    case 16:
      e.FList2 = ReadInts(r);
      break;
    case 25:
    case 26:
      e.FValueA = r.ReadInt32();
      e.FWar.FWarNext1 = r.ReadInt32();
      e.FWar.FWarNext2 = r.ReadInt32();
      break;
    case 27:
    case 34:
      e.FValueA = r.ReadInt32();
      e.FValueB = r.ReadInt32();
      break;
    case 28:
      e.FAttrList = ReadCodeValues(r);
      break;
    case 29:
    case 30:
    case 31:
    case 35:
      e.FValueB = r.ReadInt32();
      e.FValueA = r.ReadInt32();
      break;
    case 32:
      e.FValueA = r.ReadInt32();
      e.FList2 = ReadInts(r);
      break;
    default:  // 6, 7, 8, 12, 15, 17, 24, 33 and unknown types carry nothing
      break;
  }
}

uint32_t ReadTableCount(TNetMsgReader& r, int32_t limit, const char* what) {
  const uint32_t n = r.ReadUInt32();
  if (n > static_cast<uint32_t>(limit))
    throw TScriptError(std::to_string(n) + " " + what + " (at most " + std::to_string(limit) + ")");
  return n;
}

std::string ReadArchiveEntry(Tqel_MrgFile* archive, const std::string& name) {
  if (!archive) return std::string();
  const int32_t i = archive->IndexOf(name);
  if (i < 0) return std::string();
  const int32_t size = archive->EntrySize(i);
  std::string out(static_cast<size_t>(std::max(size, 0)), '\0');
  if (size > 0) archive->ReadAt(i, out.data(), size, 0);
  return out;
}

}  // namespace

// --- records

void TPelk_Condition::Reset() {
  FType = 0;
  FMode = 0;
  FFrom.fill(255);
  FTo.fill(255);
  FWorn.fill(0);
  FArg0 = -1;
  FArg2 = -1;
  FArg4 = -1;
  FItemTests.clear();
  FKongfuTests.clear();
  FAttrTests.clear();
}

TPelk_War::TPelk_War() : FList15a(1), FList15b(1) {}

void TPelk_War::Reset() {
  FWarA = 0;
  FWarNext1 = -1;
  FWarNext2 = -1;
  FWarByte1 = FWarByte2 = FWarByte3 = 0;
  FWarB = 0;
  FSides.clear();
  FList15a.clear();
  FList15b.clear();
}

void TPelk_Effect::Reset() {
  FType = 0;
  FByte1 = 0;
  FItemList.clear();
  FKongfuList.clear();
  FAttrList.clear();
  FValueA = 0;
  FValueB = 0;
  FShow1 = -1;
  FShow2 = 0;
  FShow3 = 0;
  FShowFlag = 0;
  FPair1 = -1;
  FPair2 = -1;
  FPairFlag = true;
  FList1.clear();
  FList2.clear();
  FPairs.clear();
  FWar.Reset();
  FFromEvent = 0;
}

void TPelk_Event::Reset() {
  Status = true;
  FConditions.clear();
  FEffects.clear();
}

int32_t TPelk_EventTable::GetShowValue(int32_t event) const {
  if (event < 0 || event >= Count || !FEffects || !FEffectCount) return 0;
  const TPelk_Event& e = Items[static_cast<size_t>(event)];
  if (e.FEffects.empty()) return 0;
  const int32_t id = e.FEffects.front();
  if (id < 0 || id >= *FEffectCount) return 0;
  const TPelk_Effect& effect = (*FEffects)[static_cast<size_t>(id)];
  return effect.FType == 3 ? effect.FShow1 : 0;
}

// --- the text tables

void TPelk_TextTable::Clear() {
  FIndex.clear();
  FData.clear();
  FFirst.clear();
}

bool TPelk_TextTable::Load(const std::string& stored, std::string& error) {
  Clear();
  try {
    TNetMsgReader r(stored);
    const uint32_t unpacked = r.ReadUInt32();
    const uint32_t packed = r.ReadUInt32();
    const uint32_t n = ReadCount(r, 10);
    if (unpacked > kMaxTextBytes) throw TScriptError("text size " + std::to_string(unpacked));
    std::vector<TextIndexEntry> index(n);
    for (auto& e : index) {
      e.Id = r.ReadUInt32();
      e.Length = r.ReadWord();
      e.Offset = r.ReadUInt32();
    }
    if (packed > r.Remaining()) throw TScriptError("the packed text runs past the entry");
    const std::string stream = r.ReadBytes(packed);
    // Inflate (gzip header) into exactly the stated size; a longer stream
    // stops there.
    std::string data(unpacked, '\0');
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) throw TScriptError("inflate");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(data.data());
    z.avail_out = static_cast<uInt>(data.size());
    const int rc = data.empty() ? Z_STREAM_END : inflate(&z, Z_FINISH);
    const size_t produced = data.size() - z.avail_out;
    inflateEnd(&z);
    if (rc != Z_STREAM_END && !(rc == Z_BUF_ERROR && produced == data.size()) && rc != Z_OK)
      throw TScriptError("the text stream is damaged");
    if (produced != data.size())
      throw TScriptError("the text stream gives " + std::to_string(produced) + " of " +
                         std::to_string(unpacked) + " bytes");
    // An entry outside the text is dropped; the others stay readable.
    size_t dropped = 0;
    for (uint32_t i = 0; i < n; ++i) {
      const TextIndexEntry& e = index[i];
      if (static_cast<uint64_t>(e.Offset) + e.Length > data.size()) {
        ++dropped;
        continue;
      }
      FFirst.emplace(e.Id, static_cast<uint32_t>(FIndex.size()));
      FIndex.push_back(e);
    }
    FData = std::move(data);
    if (dropped > 0) error = std::to_string(dropped) + " entries outside the text dropped";
    return true;
  } catch (const std::exception& e) {
    Clear();
    error = e.what();
    return false;
  }
}

bool TPelk_TextTable::Find(int32_t id, std::string& out) const {
  if (id < 0) return false;
  const auto it = FFirst.find(static_cast<uint32_t>(id));
  if (it == FFirst.end()) return false;
  const TextIndexEntry& e = FIndex[it->second];
  out = FData.substr(e.Offset, e.Length);
  return true;
}

void TPelk_TextLookup::Build(const TPelk_TextTable& first, const TPelk_TextTable& second) {
  FSlots.clear();
  FTexts.clear();
  const size_t entries = first.Size() + second.Size();
  if (entries == 0) return;
  uint32_t bits = 1;
  while ((size_t{1} << bits) < entries * 2) ++bits;
  FSlots.assign(size_t{1} << bits, Slot{});
  FShift = 32 - bits;
  const size_t mask = FSlots.size() - 1;
  for (const TPelk_TextTable* table : {&first, &second}) {
    for (const TPelk_TextTable::TextIndexEntry& e : table->FIndex) {
      size_t i = (e.Id * 0x9E3779B1u) >> FShift;
      while (FSlots[i].Text != kEmptySlot && FSlots[i].Id != e.Id) i = (i + 1) & mask;
      if (FSlots[i].Text != kEmptySlot) continue;  // an earlier entry answers
      FSlots[i] = {e.Id, static_cast<uint32_t>(FTexts.size())};
      FTexts.push_back(
          TPelk_EventPack::UnscrambleText(table->FData.substr(e.Offset, e.Length)));
    }
  }
}

const std::string& TPelk_TextLookup::Find(int32_t id) const {
  static const std::string kNone;
  if (id < 0 || FSlots.empty()) return kNone;
  const auto key = static_cast<uint32_t>(id);
  const size_t mask = FSlots.size() - 1;
  for (size_t i = (key * 0x9E3779B1u) >> FShift;; i = (i + 1) & mask) {
    const Slot& s = FSlots[i];
    if (s.Text == kEmptySlot) return kNone;
    if (s.Id == key) return FTexts[s.Text];
  }
}

// --- role ids

void TEventRoleIds::Load(const std::string& settingFile) {
  if (!plat::FileExists(plat::ResolvePath(settingFile))) return;
  const plat::IniFile ini(plat::ResolvePath(settingFile));
  constexpr const char* kSection = "EventRoleIds";
  StaffFirst = ini.ReadInteger(kSection, "StaffFirst", StaffFirst);
  StaffLast = ini.ReadInteger(kSection, "StaffLast", StaffLast);
  FightStaffId = ini.ReadInteger(kSection, "FightStaffId", FightStaffId);
  ReservedFirst = ini.ReadInteger(kSection, "ReservedFirst", ReservedFirst);
  ReservedLast = ini.ReadInteger(kSection, "ReservedLast", ReservedLast);
  TestFirst = ini.ReadInteger(kSection, "TestFirst", TestFirst);
  TestLast = ini.ReadInteger(kSection, "TestLast", TestLast);
  qel_TestMode = ini.ReadInteger(kSection, "TestMode", qel_TestMode ? 1 : 0) != 0;
}

// --- the pack

TPelk_EventPack::TPelk_EventPack() : FCheck(std::make_unique<TPelk_Check>()) {
  EventTable.FEffects = &EffectTable.Items;
  EventTable.FEffectCount = &EffectTable.Count;
  FEvtArchive3 = worldmap::OpenArchiveIfPresent(kEvtArchive3);
  FEvtArchive2 = worldmap::OpenArchiveIfPresent(kEvtArchive2);
  // "Text2" first: its texts win over the base table's.
  const std::pair<const char*, const char*> tables[] = {{kTextArchive2, "Text2"},
                                                        {kTextArchive, "Text"}};
  for (int which = 1; which >= 0; --which) {
    const auto& [path, name] = tables[1 - which];
    try {
      std::unique_ptr<Tqel_MrgFile> archive = worldmap::OpenArchiveIfPresent(path);
      const std::string stored = ReadArchiveEntry(archive.get(), name);
      if (!stored.empty()) LoadTextTable(which, stored);
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string(path) + " " + name + ": " + e.what());
    }
  }
  uint32_t seed = 0x2545F491u;
  Random = [seed](int32_t n) mutable -> int32_t {
    seed = seed * 134775813u + 1u;
    return n <= 0 ? 0 : static_cast<int32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  };
  MemoryNotEnough = [] {
    return qel_BattleViewService && qel_BattleViewService->MemoryNotEnough(false);
  };
  AttachNpcLists(true);
}

TPelk_EventPack::~TPelk_EventPack() {
  AttachNpcLists(false);
}

void TPelk_EventPack::LoadTextTable(int which, const std::string& stored) {
  std::string error;
  const char* name = which == 1 ? "Text2" : "Text";
  if (!FTexts[static_cast<size_t>(which)].Load(stored, error))
    WriteErrorLogLine(std::string("text table ") + name + " refused: " + error);
  else if (!error.empty())
    WriteErrorLogLine(std::string("text table ") + name + ": " + error);
  FTextLookup.Build(FTexts[1], FTexts[0]);
}

std::string TPelk_EventPack::UnscrambleText(const std::string& in) {
  const size_t n = in.size();
  std::string out = in;
  const auto key = static_cast<char>(filekeys::kEventTextKey);
  // Positions counted from 1: odd position i takes the byte of n + 1 - i.
  if (n % 2 == 1) {
    for (size_t i = 1; i <= n; i += 2) out[i - 1] = static_cast<char>(in[n - i] ^ key);
  } else {
    for (size_t i = 1; i <= n / 2; i += 2) {
      out[i - 1] = static_cast<char>(in[n - i] ^ key);
      out[n - i] = static_cast<char>(in[i - 1] ^ key);
    }
  }
  return out;
}


void TPelk_EventPack::ClearTables() {
  FSpareEffect.Reset();
  FCheckCondition.Reset();
  for (int32_t i = 0; i < EventTable.Count; ++i) EventTable.Items[static_cast<size_t>(i)].Reset();
  for (int32_t i = 0; i < ConditionTable.Count; ++i)
    ConditionTable.Items[static_cast<size_t>(i)].Reset();
  for (int32_t i = 0; i < EffectTable.Count; ++i) EffectTable.Items[static_cast<size_t>(i)].Reset();
}

bool TPelk_EventPack::ReadScript(const std::string& data, std::string& error) {
  ClearTables();
  EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
  try {
    TNetMsgReader r(data);
    const uint32_t events = ReadTableCount(r, kMaxEvents, "events");
    for (uint32_t i = 0; i < events; ++i) {
      TPelk_Event& e = EventTable.Items[i];
      e.Reset();
      r.Skip(20);  // the label
      e.Status = r.ReadByte() == 1;
      e.FConditions = ReadInts(r);
      e.FEffects = ReadInts(r);
      EventTable.Count = static_cast<int32_t>(i + 1);
    }
    const uint32_t conditions = ReadTableCount(r, kMaxConditions, "conditions");
    for (uint32_t i = 0; i < conditions; ++i) {
      ReadCondition(r, ConditionTable.Items[i]);
      ConditionTable.Count = static_cast<int32_t>(i + 1);
    }
    const uint32_t effects = ReadTableCount(r, kMaxEffects, "effects");
    for (uint32_t i = 0; i < effects; ++i) {
      ReadEffect(r, EffectTable.Items[i], static_cast<int32_t>(i));
      EffectTable.Count = static_cast<int32_t>(i + 1);
    }
    // Every id an event names must lie in its table.
    for (int32_t i = 0; i < EventTable.Count; ++i) {
      const TPelk_Event& e = EventTable.Items[static_cast<size_t>(i)];
      for (int32_t id : e.FConditions)
        if (id < 0 || id >= ConditionTable.Count)
          throw TScriptError("event " + std::to_string(i) + " names condition " +
                             std::to_string(id));
      for (int32_t id : e.FEffects)
        if (id < 0 || id >= EffectTable.Count)
          throw TScriptError("event " + std::to_string(i) + " names effect " + std::to_string(id));
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    ClearTables();
    EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
    return false;
  }
}

void TPelk_EventPack::LoadEvents(const std::string& entryName) {
  ClearTables();
  EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
  std::string data;
  if (ReadPackedMapEntry(FEvtArchive3.get(), FEvtArchive2.get(), entryName, "Evt express error",
                         data)) {
    std::string error;
    if (!ReadScript(data, error))
      WriteErrorLogLine("event script " + entryName + " refused: " + error);
  }
  BuildObjectLists();
}
