// Reading the NPC and monster entries of a map's event pack.
#include "world/npcs/npc_entries.h"

#include <algorithm>

#include "net/net_common.h"
#include "platform/errors.h"

std::vector<TNpcEntry> qel_MapNpcEntries;
std::vector<TMonsterEntry> qel_MapMonsterEntries;
std::string (*qel_NpcLineText)(int32_t) = nullptr;

namespace {

// A short string of a fixed field: the length byte, then 20 text bytes.
std::string ReadNpcEntryName(TNetMsgReader& r) {
  const uint8_t len = r.ReadByte();
  const std::string text = r.ReadBytes(20);
  return text.substr(0, std::min<size_t>(len, 20));
}

template <class Entry>
std::vector<Entry> ReadNpcOrMonsterList(const std::string& data, size_t recordSize, int32_t limit,
                                        Entry (*parse)(const std::string&), std::string& note) {
  note.clear();
  std::vector<Entry> out;
  if (data.size() < 4) {
    if (!data.empty()) note = "the count is cut short";
    return out;
  }
  TNetMsgReader r(data);
  const uint32_t count = r.ReadUInt32();
  const size_t whole = r.Remaining() / recordSize;
  const size_t kept = std::min<size_t>({count, whole, static_cast<size_t>(limit)});
  out.reserve(kept);
  for (size_t i = 0; i < kept; ++i) out.push_back(parse(r.ReadBytes(recordSize)));
  if (count > kept)
    note = std::to_string(count - kept) + " of " + std::to_string(count) + " entries left out";
  return out;
}

}  // namespace

TNpcEntry ParseNpcEntry(const std::string& bytes) {
  if (bytes.size() < kNpcEntrySize) throw ERangeError();
  TNetMsgReader r(bytes);
  TNpcEntry e;
  e.NpcNo = r.ReadInt16();
  e.Code = r.ReadWord();
  e.Name = ReadNpcEntryName(r);
  e.X = r.ReadInt32();
  e.Y = r.ReadInt32();
  e.Dir = r.ReadByte();
  r.Skip(1);
  e.Wander = r.ReadByte();
  e.AltX = r.ReadInt32();
  e.AltY = r.ReadInt32();
  for (uint8_t& b : e.ShowFrom) b = r.ReadByte();
  for (uint8_t& b : e.ShowTo) b = r.ReadByte();
  e.LineTextId = r.ReadInt32();
  return e;
}

TMonsterEntry ParseMonsterEntry(const std::string& bytes) {
  if (bytes.size() < kMonsterEntrySize) throw ERangeError();
  TNetMsgReader r(bytes);
  TMonsterEntry e;
  e.EventNo = r.ReadWord();
  e.Code = r.ReadWord();
  e.Name = ReadNpcEntryName(r);
  e.X = r.ReadInt32();
  e.Y = r.ReadInt32();
  e.Dir = r.ReadByte();
  r.Skip(1);
  for (uint8_t& b : e.ShowFrom) b = r.ReadByte();
  for (uint8_t& b : e.ShowTo) b = r.ReadByte();
  return e;
}

std::vector<TNpcEntry> ReadNpcEntryList(const std::string& data, std::string& note) {
  return ReadNpcOrMonsterList<TNpcEntry>(data, kNpcEntrySize, kMaxNpcEntries, &ParseNpcEntry, note);
}

std::vector<TMonsterEntry> ReadMonsterEntryList(const std::string& data, std::string& note) {
  return ReadNpcOrMonsterList<TMonsterEntry>(data, kMonsterEntrySize, kMaxMonsterEntries,
                                             &ParseMonsterEntry, note);
}
